/*
 * Fills two month lists, lets a choice in one complete the other, and reports changes through one
 * callback. Choosing and clearing both set the lists first and call back last, so the callback
 * reads the final pair.
 */
#include "frame/screens/MonthPair.h"

#include "frame/screens/Controls.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace mb {

void fillMonths(QComboBox* box, const QStringList& months)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(QString());
    for (const QString& m : months)
        box->addItem(m);
}

MonthPair::MonthPair(QWidget* parent, const QStringList& months, Clear rule, std::function<void()> changed)
    : from_(pickBox(parent, QStringLiteral("Fmthindx"))), to_(pickBox(parent, QStringLiteral("Tmthindx"))),
      rule_(rule), changed_(std::move(changed))
{
    fillMonths(from_, months);
    fillMonths(to_, months);
    // activated comes only from a user's choice, so setCurrentIndex in chosen() starts no second
    // round. The handlers hold `this`, so the pair must stay in place while its widgets can
    // signal.
    for (QComboBox* box : {from_, to_})
        QObject::connect(box, &QComboBox::activated, box, [this, box](int row) { chosen(box, row); });
    clear_ = pushButton(parent, QStringLiteral("ClearFLtimes"), QStringLiteral("Clear"));
    QObject::connect(clear_, &QPushButton::clicked, clear_, [this] { clearBoth(); });
}

void MonthPair::chosen(QComboBox* box, int row)
{
    QComboBox* other = box == from_ ? to_ : from_;
    // Row 0 is the empty entry and -1 means no row, so both count as empty; a month already in the
    // other list stays.
    if (row > 0 && other->currentIndex() <= 0)
        other->setCurrentIndex(row);
    if (changed_)
        changed_();
}

void MonthPair::clearBoth()
{
    if (rule_ == Clear::ChangesWhenSet && from_->currentIndex() <= 0 && to_->currentIndex() <= 0)
        return;
    from_->setCurrentIndex(0);
    to_->setCurrentIndex(0);
    if (changed_)
        changed_();
}

} // namespace mb
