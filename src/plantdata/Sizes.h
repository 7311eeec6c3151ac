#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <limits>

namespace mb {
class Session;
}

// Sizes are stored in millimetres with a two-letter, case-sensitive unit code
// that records how they were entered: D decimals or Q quarters, then M metres,
// C centimetres, m millimetres, F feet or I inches. Blank = no size. A size
// that is not a finite number, or is beyond 10^18 mm, is read as 0 (not given).
namespace mb::plantdata {

// A stored range as text in the user's unit system (`uomsystem` "I" imperial,
// anything else metric): "30-45cm", "1.5m", "2¼-3ft". Empty when size 1 is 0
// and the code is blank, or the code has no unit the system can show.
QString sizeRangeText(double size1, double size2, QStringView uom, QStringView uomsystem); // cvsizes
QString sizeRangeText(const Session& s, double size1, double size2, QStringView uom);

// The code to edit a stored size with in the user's unit system.
QString editUnit(QStringView uom, QStringView uomsystem); // uomsetter
QString editUnit(const Session& s, QStringView uom);

// What an edit screen puts in its two boxes, and the millimetres those values
// stand for (whose sizeRangeText text therefore matches the boxes).
struct EditNumbers {
    double edit1 = 0;
    double edit2 = 0;
    double mm1 = 0;
    double mm2 = 0;
};

// `uom` is a code already mapped by editUnit. All zeros for a blank or
// unknown code, or when either size is 0.
EditNumbers NumsForEdit(double size1, double size2, QStringView uom);

// The number rounded to the nearest quarter, half-way going up.
double roundToQuarter(double value); // dectofract

} // namespace mb::plantdata

// ------------------------------------------------------------- size entry

namespace mb::plantdata {

// A size range being typed: the two boxes, the unit (F feet, I inches, M
// metres, C centimetres, m millimetres), decimals (D) or whole units and
// quarters (Q), and the quarter (0 to 3) marked after each box.
struct SizeEntry {
    double size1 = 0;
    double size2 = 0;
    QString uom;
    QString DorQ;
    int quarter1 = 0;
    int quarter2 = 0;
};

// The range as stored: whole millimetres and the unit code.
struct StoredSize {
    qint64 sz1 = 0;
    qint64 sz2 = 0;
    QString csz;
    bool operator==(const StoredSize&) const = default;
};

// What a typed size that no field can hold comes back as: a value that is not
// a finite number, or is beyond 10^12 mm. It is larger than every field's
// limit, so the entry's check refuses it before anything is written.
inline constexpr qint64 kSizeTooLarge = std::numeric_limits<qint64>::max();

// The entry in millimetres, each rounded up to a whole millimetre and worked
// in exact decimals (the boxes hold at most three decimal places), so 1.5 in
// is 39 and 16.1 m is 16100. Quarters count only in quarter entry, where
// feet give QF and any other unit QI. A unit or entry kind the table does not
// know leaves `before` as it was.
StoredSize sizeFromEntry(const SizeEntry& entry, const StoredSize& before = {}); // getsizes

} // namespace mb::plantdata
