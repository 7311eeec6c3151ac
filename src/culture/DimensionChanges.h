#pragma once

#include "culture/SizeLines.h"
#include "plantdata/Sizes.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace mb::db {
class Database;
}

// The four buttons of the Plant Dimensions screen and their undo: one
// dimension set or cleared for every plant of a species with the species' own
// row, or for chosen plants.
namespace mb::culture {

// One row's dimension before a change wrote it.
struct PlantDimensionEntry {
    int changeno = 0;
    char applicflag = 'P'; // 'S' written by a species button, 'P' by a plants button
    qint64 plantno = 0;
    Dimension dimension = Dimension::Height;
    SizeValue before;
    bool operator==(const PlantDimensionEntry&) const = default;
};

struct SpeciesDimensionEntry {
    int changeno = 0;
    qint64 speciescd = 0;
    Dimension dimension = Dimension::Height;
    SizeValue before;
    bool operator==(const SpeciesDimensionEntry&) const = default;
};

class DimensionLog {
public:
    int changeno() const { return changeno_; }
    const QVector<PlantDimensionEntry>& plants() const { return plants_; }
    const QVector<SpeciesDimensionEntry>& species() const { return species_; }
    void clear();

private:
    friend struct DimensionLogAccess;
    int changeno_ = 0;
    QVector<PlantDimensionEntry> plants_;
    QVector<SpeciesDimensionEntry> species_;
};

// What a button writes: a range, a text, or (to remove) nothing.
SizeValue rangeValue(const plantdata::StoredSize& size);
SizeValue textValue(const QString& text);

// The refusals of an apply before anything is written, in the order asked.
enum class SizeCheck { Ok, NoFirstSize, EmptyText, FirstTooLarge, SecondTooLarge };
SizeCheck checkSizeEntry(Dimension d, bool textEntry, const plantdata::StoredSize& size, const QString& text);
// The message and title of a refusal.
QString sizeCheckMessage(SizeCheck c);

// Writes `value` as dimension `d` of every live plant of species `speciescd`
// of the genus (filtered out or not), then of the species row when it exists
// and a plant was written. One transaction; true when a plant was written.
bool setSpeciesDimension(const db::Database& db, DimensionLog& log, qint64 genuscd, qint64 speciescd,
                         Dimension d, const SizeValue& value);
// The same for the chosen plants that still exist; no species row.
bool setPlantsDimension(const db::Database& db, DimensionLog& log, const QVector<qint64>& plantnos,
                        Dimension d, const SizeValue& value);

struct DimensionUndo {
    bool undone = false;
    int plantsPutBack = 0;
    QStringList notices;
};
// Puts back the latest change's dimension on the rows it wrote (only the four
// fields of that dimension, so later edits of the others stay), in one
// transaction. A change whose plants are all gone still puts back its species
// row and leaves the log, so the changes before it stay reachable.
DimensionUndo undoDimensions(const db::Database& db, DimensionLog& log, qint64 genuscd);

} // namespace mb::culture
