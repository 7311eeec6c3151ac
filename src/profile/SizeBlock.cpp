/*
 * Holds a plant's height, spread and flower size during editing and converts between the stored
 * numbers and those in the edit boxes. load fills the three groups, and the editing methods adjust
 * a group and end in recalc, which marks it changed and derives the stored value and the summary
 * from the boxes. For a save, limitRefusal comes first, then writeChanged, and markSaved once the
 * row is written. printedSize uses none of this state and formats stored columns directly.
 */
#include "profile/SizeBlock.h"

#include <cmath>

namespace mb::profile {

namespace {

// Rows follow index(g), and columns are first size, second size, unit and text. writeChanged
// relies on both orders.
const char* const kFields[3][4] = {
    {"height1", "height2", "heightuom", "heighttxt"},
    {"spread1", "spread2", "spreaduom", "spreadtxt"},
    {"flowersiz1", "flowersiz2", "flsizeuom", "flowertxt"},
};

// To one decimal, halves going up: a quarter box of 2.25 becomes 2.3.
double oneDecimal(double v)
{
    // For 2.75 this is 27.5 + 0.5 = 28, so 2.8. The tiny 1e-9 lifts a half that floating point
    // holds slightly too low, which floor would otherwise take down.
    return std::floor(v * 10 + 0.5 + 1e-9) / 10;
}

} // namespace

// The limits apply to the stored number, not to the one in the edit box, so they don't depend on
// the unit chosen. The final 0 is reached only by a value outside the enum.
qint64 sizeLimit(SizeGroup g)
{
    switch (g) {
    case SizeGroup::Height:
        return 999999;
    case SizeGroup::Spread:
        return 99999;
    case SizeGroup::Flower:
        return 999;
    }
    return 0;
}

// Only "I" means imperial; an empty or unknown system is treated as metric.
SizeBlock::SizeBlock(const QString& uomsystem)
    : uomsystem_(uomsystem), imperial_(uomsystem.trimmed() == QLatin1String("I"))
{
}

QString SizeBlock::smallUnitCaption() const
{
    return imperial_ ? QStringLiteral("Inches") : QStringLiteral("Cm");
}

QString SizeBlock::largeUnitCaption() const
{
    return imperial_ ? QStringLiteral("Feet") : QStringLiteral("Metres");
}

QString SizeBlock::flowerUnitCaption() const
{
    return imperial_ ? QStringLiteral("Inches") : QStringLiteral("Centimetres");
}

// Text wins over numbers: a group with a non-blank text opens in text mode, and its numbers don't
// go to the edit boxes.
void SizeBlock::load(const plantadd::PlantSizes& z)
{
    const struct {
        double a, b;
        const QString& uom;
        const QString& txt;
    } stored[3] = {{z.height1, z.height2, z.heightuom, z.heighttxt},
                   {z.spread1, z.spread2, z.spreaduom, z.spreadtxt},
                   {z.flowersiz1, z.flowersiz2, z.flsizeuom, z.flowertxt}};
    for (SizeGroup g : kSizeGroups) {
        const auto& in = stored[index(g)];
        SizeGroupState st;
        st.stored = {qint64(in.a), qint64(in.b), in.uom.trimmed()};
        if (!in.txt.trimmed().isEmpty()) {
            st.text = true;
            st.summary = in.txt;
        } else {
            // The unit may change here to one that suits the user's system, and the boxes then
            // show the size in that unit. The database keeps its own unit until the group is
            // edited, because writeChanged skips groups not marked as changed.
            const QString mapped = plantdata::editUnit(in.uom.trimmed(), uomsystem_);
            st.stored.csz = mapped;
            if (!mapped.isEmpty()) {
                const plantdata::EditNumbers n = plantdata::NumsForEdit(in.a, in.b, mapped);
                st.summary = plantdata::sizeRangeText(n.mm1, n.mm2, mapped, uomsystem_);
                // The unit code sets the switches: a leading Q means fractions, and DM, DF or QF
                // mean the large unit. "QF" thus opens as feet with fractions, "DC" as centimetres
                // with decimals. Flower size has no large unit.
                st.fractions = mapped.startsWith(QLatin1Char('Q'));
                st.large = g != SizeGroup::Flower &&
                           (mapped == QLatin1String("DM") || mapped == QLatin1String("DF") ||
                            mapped == QLatin1String("QF"));
                st.from = n.edit1;
                st.to = n.edit2;
            }
        }
        groups_[index(g)] = st;
    }
}

// Builds the two-letter code that load takes apart: number style first, then unit. Imperial gives
// QF, DF, QI or DI; metric gives DM or DC, whatever the fractions switch says.
QString SizeBlock::code(SizeGroup g) const
{
    const SizeGroupState& st = groups_[index(g)];
    const bool large = st.large && g != SizeGroup::Flower;
    if (!imperial_)
        return large ? QStringLiteral("DM") : QStringLiteral("DC");
    const QChar unit = large ? QLatin1Char('F') : QLatin1Char('I');
    return (st.fractions ? QLatin1Char('Q') : QLatin1Char('D')) + QString(unit);
}

void SizeBlock::recalc(SizeGroup g)
{
    SizeGroupState& st = groups_[index(g)];
    // Set before the early returns, so that a typed text or an emptied size is also written at the
    // next save.
    st.changed = true;
    // In text mode the summary is the user's own text, and going on would overwrite it with a
    // computed one.
    if (st.text)
        return;
    // Two zeros mean no size, so the unit is dropped as well; otherwise a bare zero with a unit
    // would be stored.
    if (st.from == 0 && st.to == 0) {
        st.stored = {};
        st.summary.clear();
        return;
    }
    const QString c = code(g);
    plantdata::SizeEntry entry;
    entry.size1 = st.from;
    entry.size2 = st.to;
    entry.uom = c.mid(1);
    entry.DorQ = c.left(1);
    st.stored = plantdata::sizeFromEntry(entry);
    st.summary =
        plantdata::sizeRangeText(double(st.stored.sz1), double(st.stored.sz2), st.stored.csz, uomsystem_);
}

// The value just entered leads and To follows: with To at 3, entering 5 gives 5 to 5. Entering 0
// or less empties both, while a To already above From stays.
void SizeBlock::leaveFrom(SizeGroup g, double value)
{
    SizeGroupState& st = groups_[index(g)];
    st.from = std::max(0.0, value);
    if (st.from == 0)
        st.to = 0;
    if (st.to < st.from)
        st.to = st.from;
    if (st.fractions) {
        st.from = plantdata::roundToQuarter(st.from);
        st.to = plantdata::roundToQuarter(st.to);
    }
    recalc(g);
}

// Here To leads: with From at 4, entering 3 gives 3 to 3. An empty From takes the value of To, and
// entering 0 pulls From down to 0 as well, which clears the size.
void SizeBlock::leaveTo(SizeGroup g, double value)
{
    SizeGroupState& st = groups_[index(g)];
    st.to = std::max(0.0, value);
    if (st.from == 0 || st.from > st.to)
        st.from = st.to;
    if (st.fractions) {
        st.from = plantdata::roundToQuarter(st.from);
        st.to = plantdata::roundToQuarter(st.to);
    }
    recalc(g);
}

// The numbers in the boxes are not converted: 5 centimetres become 5 metres, and recalc works out
// a new stored value.
void SizeBlock::chooseUnit(SizeGroup g, bool large)
{
    groups_[index(g)].large = large && g != SizeGroup::Flower;
    recalc(g);
}

// Metric sizes have no fractions, so the call returns before the group is touched or marked.
// Otherwise the boxes are rounded to what the new style can show, quarters or one decimal, before
// recalc stores them.
void SizeBlock::setFractions(SizeGroup g, bool on)
{
    SizeGroupState& st = groups_[index(g)];
    if (!imperial_)
        return;
    st.fractions = on;
    if (on) {
        st.from = plantdata::roundToQuarter(st.from);
        st.to = plantdata::roundToQuarter(st.to);
    } else {
        st.from = oneDecimal(st.from);
        st.to = oneDecimal(st.to);
    }
    recalc(g);
}

// Switching on keeps the current summary as the text to start from. From and To stay too, so
// switching off rebuilds the size from them, or clears the summary if both are 0.
void SizeBlock::setText(SizeGroup g, bool on)
{
    groups_[index(g)].text = on;
    recalc(g);
}

// Ignored outside text mode, where the summary is computed from the boxes.
void SizeBlock::typeText(SizeGroup g, const QString& text)
{
    SizeGroupState& st = groups_[index(g)];
    if (!st.text)
        return;
    st.summary = text;
    recalc(g);
}

bool SizeBlock::anyChanged() const
{
    for (const SizeGroupState& st : groups_)
        if (st.changed)
            return true;
    return false;
}

// Testing the second size is enough, since the edit methods keep it at or above the first. The
// limit itself is allowed: a stored flower size of 999 passes, 1000 is refused. Groups in text
// mode or not marked as changed are skipped, so an old oversized value doesn't block saving
// something else.
std::optional<QString> SizeBlock::limitRefusal() const
{
    static const char* const names[3] = {"HEIGHT", "SPREAD", "FLOWER SIZE"};
    for (SizeGroup g : kSizeGroups) {
        const SizeGroupState& st = groups_[index(g)];
        if (!st.changed || st.text || st.stored.sz2 <= sizeLimit(g))
            continue;
        const QString name = QLatin1String(names[index(g)]);
        return QStringLiteral("Maximum %1 has been exceeded\n\nUse a smaller %1, or enter the %1 as TEXT")
            .arg(name);
    }
    return std::nullopt;
}

// Each changed group writes all four of its columns, either numbers or text, and blanks the other
// side. load depends on this, as a leftover text would hide newer numbers.
void SizeBlock::writeChanged(plantdata::RowMap& row) const
{
    for (SizeGroup g : kSizeGroups) {
        const SizeGroupState& st = groups_[index(g)];
        if (!st.changed)
            continue;
        const auto& f = kFields[index(g)];
        if (st.text) {
            row.insert(QLatin1String(f[0]), 0);
            row.insert(QLatin1String(f[1]), 0);
            row.insert(QLatin1String(f[2]), QString());
            row.insert(QLatin1String(f[3]), st.summary);
        } else {
            row.insert(QLatin1String(f[0]), st.stored.sz1);
            row.insert(QLatin1String(f[1]), st.stored.sz2);
            row.insert(QLatin1String(f[2]), st.stored.csz);
            row.insert(QLatin1String(f[3]), QString());
        }
    }
}

// Only the marks are cleared; the sizes stay as edited, so further changes start from them.
void SizeBlock::markSaved()
{
    for (SizeGroupState& st : groups_)
        st.changed = false;
}

// A blank unit means there is no numeric size to print. Zero sizes are dropped for flowers only;
// for height and spread they go on to sizeRangeText.
QString printedSize(SizeGroup g, double size1, double size2, const QString& uom, const QString& uomsystem)
{
    QString code = uom.trimmed();
    if (code.isEmpty())
        return {};
    if (g == SizeGroup::Flower && size1 == 0 && size2 == 0)
        return {};
    // Only height switches to a unit of the user's system; spread and flower are passed on with
    // their stored unit. For an imperial user a height of 4000 stored as DM is printed as DF, and
    // one of 2500 as DI. Exactly 3000 still takes the small unit, and a unit that already fits is
    // kept whatever the size.
    if (g == SizeGroup::Height) {
        const bool imperial = uomsystem.trimmed() == QLatin1String("I");
        const bool big = size1 > 3000;
        if (imperial && code != QLatin1String("DI") && code != QLatin1String("DF"))
            code = big ? QStringLiteral("DF") : QStringLiteral("DI");
        else if (!imperial && code != QLatin1String("DC") && code != QLatin1String("DM"))
            code = big ? QStringLiteral("DM") : QStringLiteral("DC");
    }
    return plantdata::sizeRangeText(size1, size2, code, uomsystem);
}

} // namespace mb::profile
