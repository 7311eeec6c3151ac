/*
 * Offers the photo sets and talk sets held by the session in two drop-down lists and opens the
 * notes of the chosen one. The constructor fills the lists, and place() then puts them in the
 * host's grid. choose() selects the stored numbers without announcing a change, while a selection
 * made by the user is passed on through changed(). The numbers to save are read back from the item
 * data of the current rows.
 */
#include "plantphotos/screens/PhotoSetPickers.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "plantphotos/PhotoSets.h"
#include "plantphotos/screens/PhotoSetContract.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace mb {

namespace {

// Each item carries the set's key as its data, so later lookups go by key and not by row or text.
// An empty session list still gets one row with key 0, so row 0 always exists.
QComboBox* setList(QWidget* parent, const QString& name, const PickList& rows)
{
    auto* box = pickBox(parent, name);
    for (const PickRow& r : rows)
        box->addItem(r.text.trimmed(), r.key);
    if (box->count() == 0)
        box->addItem(QStringLiteral("Undefined"), 0);
    return box;
}

// Takes the first row whose key matches and falls back to row 0. With keys 0, 4 and 9, number 9
// selects row 2 and number 7 selects row 0.
void chooseNumber(QComboBox* box, qint64 number)
{
    int row = 0;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toLongLong() == number) {
            row = i;
            break;
        }
    // Blocked so that loading a photo's stored sets does not emit changed() as if the user had
    // picked them.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(row);
}

} // namespace

PhotoSetPickers::PhotoSetPickers(Screen& host, QWidget* parent, bool details) : QObject(parent), host_(host)
{
    const Session& s = host.session();
    picSet_ = setList(parent, QStringLiteral("PicSetX"), s.picset);
    talkSet_ = setList(parent, QStringLiteral("TLKSETx"), s.tlkset);
    picDets_ = pushButton(parent, QStringLiteral("cmdPICSETdets"), QStringLiteral("Details"));
    talkDets_ = pushButton(parent, QStringLiteral("cmdTLKSETdets"), QStringLiteral("Details"));
    picDets_->setEnabled(details);
    talkDets_->setEnabled(details);
    // Connected after the lists are filled, because adding the first item already moves the
    // current index from -1 to 0.
    connect(picSet_, &QComboBox::currentIndexChanged, this, &PhotoSetPickers::changed);
    connect(talkSet_, &QComboBox::currentIndexChanged, this, &PhotoSetPickers::changed);
    // The constructor's bool parameter hides the method of the same name, hence this->.
    connect(picDets_, &QPushButton::clicked, this, [this] { this->details(true); });
    connect(talkDets_, &QPushButton::clicked, this, [this] { this->details(false); });
}

void PhotoSetPickers::place(QGridLayout* grid, int row, int column)
{
    QWidget* parent = picSet_->parentWidget();
    grid->addWidget(new QLabel(QStringLiteral("Photo Set"), parent), row, column);
    grid->addWidget(picSet_, row, column + 1);
    grid->addWidget(picDets_, row, column + 2);
    grid->addWidget(new QLabel(QStringLiteral("Talk Set"), parent), row + 1, column);
    grid->addWidget(talkSet_, row + 1, column + 1);
    grid->addWidget(talkDets_, row + 1, column + 2);
}

void PhotoSetPickers::choose(qint64 photosetno, qint64 talksetno)
{
    chooseNumber(picSet_, photosetno);
    chooseNumber(talkSet_, talksetno);
}

qint64 PhotoSetPickers::photoSet() const
{
    return picSet_->currentData().toLongLong();
}

qint64 PhotoSetPickers::talkSet() const
{
    return talkSet_->currentData().toLongLong();
}

// Both kinds share one reader and one notes screen; the flag only picks the list and the wording.
void PhotoSetPickers::details(bool photoSet)
{
    QComboBox* list = photoSet ? picSet_ : talkSet_;
    const qint64 number = list->currentData().toLongLong();
    // Row 0 is the undefined entry and -1 means no row, so neither has notes to open.
    if (list->currentIndex() <= 0) {
        host_.prompter().message(
            (photoSet ? QStringLiteral("Select a PHOTO Set") : QStringLiteral("Select a Talk Set")) +
                QStringLiteral("\n\nCreate new PHOTO sets and TALK sets using Program ZK024"),
            QStringLiteral("Information..."), Icon::Question);
        list->setFocus();
    } else if (plantphotos::readPhotoSet(host_.session().data(), number)) {
        host_.openChild<PhotoSetContract>(QStringLiteral("XXXX"), {number});
    }
}

} // namespace mb
