#include "profile/screens/SizeBlockWidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace mb::profile {

namespace {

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
        const auto name = [](QWidget* w, const char* object) {
            w->setObjectName(QLatin1String(object));
            return w;
        };
        r.caption = new QLabel(QLatin1String(n.caption), this);
        r.from = new QLineEdit(this);
        r.to = new QLineEdit(this);
        name(r.from, n.from);
        name(r.to, n.to);
        r.decimals = boxMask(this, g, false);
        r.quarters = boxMask(this, g, true);
        r.dash = new QLabel(QStringLiteral("--"), this);
        name(r.dash, n.dash);
        if (g == SizeGroup::Flower) {
            r.unit = new QLabel(block_.flowerUnitCaption(), this);
            name(r.unit, n.small);
        } else {
            r.small = new QCheckBox(block_.smallUnitCaption(), this);
            r.large = new QCheckBox(block_.largeUnitCaption(), this);
            name(r.small, n.small);
            name(r.large, n.large);
            // The two boxes are one choice of two.
            connect(r.small, &QCheckBox::clicked, this, [this, g](bool on) {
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
        r.fractions = new QCheckBox(QStringLiteral("Fractions"), this);
        name(r.fractions, n.fractions);
        r.text = new QCheckBox(QStringLiteral("Text"), this);
        name(r.text, n.text);
        r.summary = new QLineEdit(this);
        name(r.summary, n.summary);
        for (QLineEdit* box : {r.from, r.to}) {
            box->installEventFilter(this);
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
    r.from->setValidator(st.fractions ? r.quarters : r.decimals);
    r.to->setValidator(st.fractions ? r.quarters : r.decimals);
    r.from->setText(boxText(st.from, st.fractions));
    r.to->setText(boxText(st.to, st.fractions));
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
    if (!typed)
        return;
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
        if (e->type() == QEvent::FocusIn)
            (watched == r.from ? r.typedFrom : r.typedTo) = false;
        else if (e->type() == QEvent::FocusOut && !quiet_)
            left(g, watched == r.from);
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace mb::profile
