#pragma once

#include "culture/CultureLevels.h"
#include "culture/WorkList.h"

#include <QString>
#include <QVector>

#include <array>

namespace mb::db {
class Database;
class Statement;
} // namespace mb::db

// The size lines of the Plant Dimensions screen: each listed plant's height,
// spread and flower size, each at plant level or at its species' level.
namespace mb::culture {

enum class Dimension { Height = 0, Spread = 1, Flower = 2 };
inline constexpr std::array<Dimension, 3> kDimensions{Dimension::Height, Dimension::Spread,
                                                      Dimension::Flower};

// The four fields of a dimension, on plants and on specdata alike.
struct DimensionFields {
    QString size1;
    QString size2;
    QString uom;
    QString text;
    qint64 largest = 0; // the most the size fields hold, in millimetres
    QString mode;       // "Height", "Spread", "Flowersize"
};
const DimensionFields& dimensionFields(Dimension d);

// One dimension's value: a range with its unit code, a text, or nothing.
struct SizeValue {
    qint64 size1 = 0;
    qint64 size2 = 0;
    QString uom;
    QString text;
    bool operator==(const SizeValue&) const = default;
};

// The twelve size fields of a row.
using RowSizes = std::array<SizeValue, 3>;

// The twelve columns in Dimension order (size1, size2, uom, text each), and
// the row read back from them.
QString sizeColumns(const QString& alias = {});
RowSizes sizesAt(const db::Statement& st, int firstColumn);

struct SizeLine {
    QString name;
    PlantCodes plant;
    std::array<QString, 3> shown{}; // the text, else the range in the user's units, else blank
    std::array<char, 3> levels{};   // 'P', 'S', 'D', or 0 without a value
    std::array<QString, 3> texts{}; // the text alternatives, trimmed
    bool placeholder = false;       // "None": no plant listed
};

// The level of a plant's value beside its species' value: the texts are
// compared ignoring case when the plant has one, else the numbers and code.
char sizeLevel(const SizeValue& plant, const SizeValue& species, char speciesLevelLetter);

// The lines of the listed plants that still have their plants row.
QVector<SizeLine> sizeLines(const db::Database& db, qint64 genuscd, const QVector<const WorkRow*>& plants,
                            bool genusHasDivisions, const QString& uomsystem);

// The level message of a size line: "PLANT Height definitions apply".
QString sizeLineStatus(char level, Dimension d);

} // namespace mb::culture
