#include "plantdata/Sizes.h"

#include "frame/Session.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace mb::plantdata {

namespace {

constexpr double kFoot = 304.8;
constexpr double kQuarterFoot = 76.2;
constexpr double kInch = 25.4;
constexpr double kQuarterInch = 6.35;

// Beyond this the millimetres no longer fit the whole numbers the texts are
// made from; no plant is a light year tall.
constexpr double kLargestSize = 1e18;

// A size that is no number, or too large to be one, counts as not given.
double given(double size)
{
    return std::isfinite(size) && std::fabs(size) <= kLargestSize ? size : 0;
}

bool isImperial(QStringView uomsystem)
{
    return uomsystem.startsWith(u'I');
}

// Halves away from zero. Millimetres divided by 304.8 or 25.4 land a hair off
// an exact half (381 mm is 1.25 ft), so a tiny allowance keeps them halves.
double roundHalfAway(double x)
{
    const double a = std::fabs(x);
    if (a >= 4503599627370496.0) // 2^52: every double from here on is whole
        return x;
    const double r = std::floor(a + 0.5 + std::max(1.0, a) * 1e-11);
    return x < 0 && r != 0 ? -r : r;
}

// A value given in tenths, written without decimals when whole.
QString tenthsText(double tenths)
{
    const qint64 t = qint64(roundHalfAway(tenths));
    const qint64 a = t < 0 ? -t : t;
    QString s = QString::number(a / 10);
    if (a % 10 != 0)
        s += QLatin1Char('.') % QChar(char16_t(u'0' + a % 10));
    return t < 0 ? QLatin1Char('-') % s : s;
}

struct Quarters {
    qint64 whole = 0;
    int quarters = 0;
};

Quarters toQuarters(double size, double unit, double quarter)
{
    const double a = std::fabs(size);
    double whole = std::trunc(a / unit);
    qint64 q = qint64(roundHalfAway((a - whole * unit) / quarter));
    // A remainder close to a whole unit rounds to four quarters: one unit more.
    if (q >= 4) {
        whole += double(q / 4);
        q %= 4;
    }
    if (q < 0)
        q = 0;
    return {qint64(whole), int(q)};
}

QString quarterText(double size, double unit, double quarter)
{
    const Quarters v = toQuarters(size, unit, quarter);
    QString s;
    if (size < 0 && (v.whole != 0 || v.quarters != 0))
        s += QLatin1Char('-');
    if (v.whole != 0)
        s += QString::number(v.whole);
    if (v.quarters > 0)
        s += QChar(char16_t(0x00BB + v.quarters)); // ¼ ½ ¾
    return s;
}

double quarterValue(double size, double unit, double quarter)
{
    const Quarters v = toQuarters(size, unit, quarter);
    const double value = double(v.whole) + 0.25 * v.quarters;
    return size < 0 ? -value : value;
}

} // namespace

QString sizeRangeText(double size1, double size2, QStringView uom, QStringView uomsystem)
{
    size1 = given(size1);
    size2 = given(size2);
    const QStringView code = uom.trimmed();
    if (code.isEmpty())
        return {};
    QChar last = code.back();
    QString v1;
    QString v2;
    QLatin1String unit("");
    if (isImperial(uomsystem)) {
        if (last == u'M')
            last = u'F';
        else if (last == u'C' || last == u'm')
            last = u'I';
        double whole;
        double quarter;
        if (last == u'F') {
            whole = kFoot;
            quarter = kQuarterFoot;
            unit = QLatin1String("ft");
        } else if (last == u'I') {
            whole = kInch;
            quarter = kQuarterInch;
            unit = QLatin1String("in");
        } else {
            return {};
        }
        if (code.front() == u'Q') {
            v1 = quarterText(size1, whole, quarter);
            v2 = quarterText(size2, whole, quarter);
        } else {
            v1 = tenthsText(size1 * 10 / whole);
            v2 = tenthsText(size2 * 10 / whole);
        }
    } else {
        if (last == u'F')
            last = u'M';
        else if (last == u'I')
            last = u'C';
        if (last == u'M') {
            v1 = tenthsText(size1 * 10 / 1000);
            v2 = tenthsText(size2 * 10 / 1000);
            unit = QLatin1String("m");
        } else if (last == u'C') {
            v1 = tenthsText(size1);
            v2 = tenthsText(size2);
            unit = QLatin1String("cm");
        } else if (last == u'm') {
            v1 = QString::number(qint64(roundHalfAway(size1)));
            v2 = QString::number(qint64(roundHalfAway(size2)));
            unit = QLatin1String("mm");
        } else {
            return {};
        }
    }
    // One value or a range goes by the stored millimetres, not the rounded text.
    if (size1 == size2)
        return v1 % unit;
    return v1 % QLatin1Char('-') % v2 % unit;
}

QString sizeRangeText(const Session& s, double size1, double size2, QStringView uom)
{
    return sizeRangeText(size1, size2, uom, s.uomsystem);
}

QString editUnit(QStringView uom, QStringView uomsystem)
{
    const QStringView code = uom.trimmed();
    if (code.isEmpty())
        return uom.toString();
    if (!isImperial(uomsystem)) {
        if (code == u"Dm" || code == u"DI" || code == u"QI")
            return QStringLiteral("DC");
        if (code == u"DF" || code == u"QF")
            return QStringLiteral("DM");
    } else {
        if (code == u"DM")
            return QStringLiteral("DF");
        if (code == u"DC" || code == u"Dm")
            return QStringLiteral("DI");
    }
    return code.toString();
}

QString editUnit(const Session& s, QStringView uom)
{
    return editUnit(uom, s.uomsystem);
}

EditNumbers NumsForEdit(double size1, double size2, QStringView uom)
{
    EditNumbers n;
    size1 = given(size1);
    size2 = given(size2);
    const QStringView code = uom.trimmed();
    if (code.isEmpty() || size1 == 0 || size2 == 0)
        return n;
    auto decimals = [&](double unit) {
        n.edit1 = roundHalfAway(size1 * 10 / unit) / 10;
        n.edit2 = roundHalfAway(size2 * 10 / unit) / 10;
        n.mm1 = unit * n.edit1;
        n.mm2 = unit * n.edit2;
    };
    auto quarters = [&](double whole, double quarter) {
        n.edit1 = quarterValue(size1, whole, quarter);
        n.edit2 = quarterValue(size2, whole, quarter);
        n.mm1 = size1;
        n.mm2 = size2;
    };
    if (code == u"DM")
        decimals(1000);
    else if (code == u"DC")
        decimals(10);
    else if (code == u"DF")
        decimals(kFoot);
    else if (code == u"DI")
        decimals(kInch);
    else if (code == u"QF")
        quarters(kFoot, kQuarterFoot);
    else if (code == u"QI")
        quarters(kInch, kQuarterInch);
    return n;
}

double roundToQuarter(double value)
{
    value = given(value);
    const double a = std::fabs(value);
    const double whole = std::floor(a);
    // The quarter thresholds are eighths, which doubles hold exactly.
    const double rounded = whole + std::floor((a - whole) * 4 + 0.5) / 4;
    return value < 0 ? -rounded : rounded;
}

} // namespace mb::plantdata

// ------------------------------------------------------------- size entry

namespace mb::plantdata {

namespace {

// A typed value in thousandths; the boxes never hold more decimals.
qint64 thousandths(double v)
{
    return std::llround(v * 1000);
}

// ceil(milli / 1000 * num / den) in whole numbers.
qint64 ceilScaled(qint64 milli, qint64 num, qint64 den)
{
    const qint64 top = milli * num;
    const qint64 bottom = 1000 * den;
    if (top <= 0)
        return top / bottom; // no size, or below it: nothing rounds up
    return (top + bottom - 1) / bottom;
}

// One size in millimetres: decimals by the unit, or whole units and quarters.
qint64 entered(qint64 milli, int quarters, bool inQuarters, QStringView uom)
{
    if (!inQuarters) {
        if (uom == u"F")
            return ceilScaled(milli, 3048, 10);
        if (uom == u"I")
            return ceilScaled(milli, 254, 10);
        if (uom == u"M")
            return ceilScaled(milli, 1000, 1);
        if (uom == u"C")
            return ceilScaled(milli, 10, 1);
        return ceilScaled(milli, 1, 1);
    }
    // In hundred-thousandths of a millimetre a foot is 30480000, an inch
    // 2540000, and their quarters a quarter of that.
    const qint64 unit = uom == u"F" ? 30480 : 2540;
    return ceilScaled(milli * unit + qint64(quarters) * (unit / 4) * 1000, 1, 100);
}

// Millimetres in one of a unit.
double unitSize(QStringView uom, bool inQuarters)
{
    if (uom == u"F")
        return kFoot;
    if (uom == u"I" || inQuarters)
        return kInch;
    return uom == u"M" ? 1000 : uom == u"C" ? 10 : 1;
}

// A size in millimetres: the whole-number sums above stay far inside their range.
qint64 millimetres(double typed, int quarters, bool inQuarters, QStringView uom)
{
    constexpr double kLargestEntered = 1e12;
    if (!std::isfinite(typed) || std::fabs(typed) * unitSize(uom, inQuarters) > kLargestEntered)
        return kSizeTooLarge;
    return entered(thousandths(typed), quarters, inQuarters, uom);
}

} // namespace

StoredSize sizeFromEntry(const SizeEntry& e, const StoredSize& before)
{
    StoredSize out = before;
    if (e.DorQ == u"D") {
        static const QStringList units{QStringLiteral("F"), QStringLiteral("I"), QStringLiteral("M"),
                                       QStringLiteral("C"), QStringLiteral("m")};
        if (!units.contains(e.uom))
            return out;
        out.sz1 = millimetres(e.size1, 0, false, e.uom);
        out.sz2 = millimetres(e.size2, 0, false, e.uom);
        out.csz = QLatin1Char('D') + e.uom;
    } else if (e.DorQ == u"Q") {
        const bool feet = e.uom == u"F";
        out.sz1 = millimetres(e.size1, std::clamp(e.quarter1, 0, 3), true, e.uom);
        out.sz2 = millimetres(e.size2, std::clamp(e.quarter2, 0, 3), true, e.uom);
        out.csz = feet ? QStringLiteral("QF") : QStringLiteral("QI");
    }
    return out;
}

} // namespace mb::plantdata
