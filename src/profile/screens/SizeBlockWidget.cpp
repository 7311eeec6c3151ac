/*
 * Shows height, spread and flower size as three rows of boxes and ticks, with the values
 * themselves held by a SizeBlock. A tick or typed summary goes to the block at once, while a typed
 * number waits in its box until the focus leaves or Return is pressed. After a tick or a number
 * the row is redrawn from the block, so the boxes show what the block made of the input. The typed
 * flags of each row tell a changed box from one merely passed through.
 */
#include "profile/screens/SizeBlockWidget.h"

#include "frame/screens/NamedWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace mb::profile {

namespace {

// The caption and widget object names of one row. A null large marks the flower size, which has a
// single unit label, named by small, instead of two unit ticks.
struct Names {
    const char* caption;
    const char* from;
    const char* to;
    const char* dash;
    const char* small;
    const char* large;
    const char* fractions;
    const char* text;
    const char* summary;
};
// Indexed by int(SizeGroup), as rows_ is, so the entries must stay in the order of that enum.
const Names kNames[3] = {
    {"Height ", "Height1", "Height2", "dashHT", "uomH1", "uomH2", "FractionHT", "TextHT", "cHeights"},
    {"Spread", "Spread1", "Spread2", "dashSP", "UOMsp1", "UOMsp2", "FractionSP", "TextSP", "cspread"},
    {"Flower size", "Flowersiz1", "FlowerSiz2", "dashFL", "uomFL", nullptr, "FractionFL", "TextFL",
     "cflowersize"},
};

// The boxes' masks: three whole digits (two for a flower size), one
// decimal, or two in quarters.
QValidator* boxMask(QObject* parent, SizeGroup g, bool quarters)
{
    // The mask limits digits, not values: a height in decimals takes 120.5, and a flower size in
    // quarters takes 12.25 but also 12.30. An empty box passes too and is read as 0 in left().
    const QString whole = g == SizeGroup::Flower ? QStringLiteral("2") : QStringLiteral("3");
    const QString decimals = quarters ? QStringLiteral("2") : QStringLiteral("1");
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^\\d{0,%1}(\\.\\d{0,%2})?$").arg(whole, decimals)), parent);
}

QString boxText(double v, bool quarters)
{
    return QString::number(v, 'f', quarters ? 2 : 1);
}

} // namespace

SizeBlockWidget::SizeBlockWidget(SizeBlock& block, QWidget* parent) : QWidget(parent), block_(block)
{
    setObjectName(QStringLiteral("SizeBlock"));
    build();
}

void SizeBlockWidget::build()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (SizeGroup g : kSizeGroups) {
        const Names& n = kNames[int(g)];
        Row& r = rows_[int(g)];
        r.caption = new QLabel(QLatin1String(n.caption), this);
        r.from = entryBox(this, QLatin1String(n.from));
        r.to = entryBox(this, QLatin1String(n.to));
        // Both masks are made once and kept, so that showRow() can switch between them when
        // Fractions changes.
        r.decimals = boxMask(this, g, false);
        r.quarters = boxMask(this, g, true);
        r.dash = namedLabel(this, QLatin1String(n.dash), QStringLiteral("--"));
        if (g == SizeGroup::Flower) {
            r.unit = namedLabel(this, QLatin1String(n.small), block_.flowerUnitCaption());
        } else {
            r.small = tickBox(this, QLatin1String(n.small), block_.smallUnitCaption());
            r.large = tickBox(this, QLatin1String(n.large), block_.largeUnitCaption());
            // The two boxes are one choice of two.
            connect(r.small, &QCheckBox::clicked, this, [this, g](bool on) {
                // The second argument says whether the large unit is wanted. Clicking the small
                // box off therefore chooses the large unit, and showRow() then sets both ticks to
                // match.
                block_.chooseUnit(g, !on);
                showRow(g);
                emit edited();
            });
            connect(r.large, &QCheckBox::clicked, this, [this, g](bool on) {
                block_.chooseUnit(g, on);
                showRow(g);
                emit edited();
            });
        }
        r.fractions = tickBox(this, QLatin1String(n.fractions), QStringLiteral("Fractions"));
        r.text = tickBox(this, QLatin1String(n.text), QStringLiteral("Text"));
        r.summary = entryBox(this, QLatin1String(n.summary));
        for (QLineEdit* box : {r.from, r.to}) {
            box->installEventFilter(this);
            // textEdited is sent for the user's typing but not for setText(), so redrawing a row
            // does not mark its boxes as typed.
            connect(box, &QLineEdit::textEdited, this, [this, g, box] {
                Row& row = rows_[int(g)];
                (box == row.from ? row.typedFrom : row.typedTo) = true;
                emit edited();
            });
            connect(box, &QLineEdit::returnPressed, this,
                    [this, g, box] { left(g, box == rows_[int(g)].from); });
        }
        connect(r.fractions, &QCheckBox::clicked, this, [this, g](bool on) {
            block_.setFractions(g, on);
            showRow(g);
            rows_[int(g)].from->setFocus();
            emit edited();
        });
        connect(r.text, &QCheckBox::clicked, this, [this, g](bool on) {
            block_.setText(g, on);
            // The row is redrawn before the focus moves, because the box that is to receive it may
            // still be hidden in the other mode.
            showRow(g);
            (on ? rows_[int(g)].summary : rows_[int(g)].from)->setFocus();
            emit edited();
        });
        connect(r.summary, &QLineEdit::textEdited, this, [this, g](const QString& t) {
            block_.typeText(g, t);
            emit edited();
        });
        const int row = int(g);
        int col = 0;
        grid->addWidget(r.caption, row, col++);
        grid->addWidget(r.from, row, col++);
        grid->addWidget(r.dash, row, col++);
        grid->addWidget(r.to, row, col++);
        if (r.unit) {
            // The single unit label spans the two columns that the unit ticks use in the other
            // rows, which keeps the columns after it in line.
            grid->addWidget(r.unit, row, col, 1, 2);
            col += 2;
        } else {
            grid->addWidget(r.small, row, col++);
            grid->addWidget(r.large, row, col++);
        }
        grid->addWidget(r.fractions, row, col++);
        grid->addWidget(r.text, row, col++);
        grid->addWidget(r.summary, row, col++);
        setTabOrder(r.from, r.to);
    }
    refresh();
}

void SizeBlockWidget::load(const plantadd::PlantSizes& sizes)
{
    block_.load(sizes);
    // Typing not yet handed over belongs to the sizes shown before; without this reset it could be
    // treated as input for the new ones.
    for (Row& r : rows_)
        r.typedFrom = r.typedTo = false;
    refresh();
}

void SizeBlockWidget::refresh()
{
    for (SizeGroup g : kSizeGroups)
        showRow(g);
}

void SizeBlockWidget::showRow(SizeGroup g)
{
    const SizeGroupState& st = block_.group(g);
    Row& r = rows_[int(g)];
    // Hiding a box that has the focus sends it a FocusOut in the middle of the redraw. quiet_
    // keeps eventFilter() from answering with left(), which would change the block and start
    // another redraw.
    quiet_ = true;
    const bool numeric = !st.text;
    for (QWidget* w :
         {static_cast<QWidget*>(r.from), static_cast<QWidget*>(r.to), static_cast<QWidget*>(r.dash)})
        w->setVisible(numeric);
    if (r.unit)
        r.unit->setVisible(numeric);
    for (QCheckBox* box : {r.small, r.large})
        if (box)
            box->setVisible(numeric);
    r.fractions->setVisible(numeric && block_.imperial());
    r.fractions->setChecked(st.fractions);
    r.text->setChecked(st.text);
    if (r.small) {
        r.small->setChecked(!st.large);
        r.large->setChecked(st.large);
    }
    // Mask and text follow the same flag: a value such as 2.25 would not pass the one-decimal
    // mask.
    r.from->setValidator(st.fractions ? r.quarters : r.decimals);
    r.to->setValidator(st.fractions ? r.quarters : r.decimals);
    r.from->setText(boxText(st.from, st.fractions));
    r.to->setText(boxText(st.to, st.fractions));
    // In number mode the summary comes from the block and cannot be typed over; only in text mode
    // does the user write it.
    r.summary->setReadOnly(numeric);
    r.summary->setText(st.summary);
    quiet_ = false;
}

QString SizeBlockWidget::summary(SizeGroup g) const
{
    return block_.group(g).summary;
}

void SizeBlockWidget::left(SizeGroup g, bool fromBox)
{
    Row& r = rows_[int(g)];
    bool& typed = fromBox ? r.typedFrom : r.typedTo;
    // An untouched box is not read back, because its text may be rounded: a stored 12.34 shows as
    // 12.3 and has to stay 12.34 when the user only tabs through.
    if (!typed)
        return;
    // Cleared before the value is handed over, so that leaving the box after pressing Return does
    // not submit the same number twice.
    typed = false;
    const double v = (fromBox ? r.from : r.to)->text().toDouble();
    if (fromBox)
        block_.leaveFrom(g, v);
    else
        block_.leaveTo(g, v);
    showRow(g);
    emit edited();
}

bool SizeBlockWidget::eventFilter(QObject* watched, QEvent* e)
{
    for (SizeGroup g : kSizeGroups) {
        Row& r = rows_[int(g)];
        if (watched != r.from && watched != r.to)
            continue;
        // Each visit to a box starts as untyped. The focus events are only observed and still
        // passed on, since the line edit needs them itself.
        if (e->type() == QEvent::FocusIn)
            (watched == r.from ? r.typedFrom : r.typedTo) = false;
        else if (e->type() == QEvent::FocusOut && !quiet_)
            left(g, watched == r.from);
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace mb::profile
