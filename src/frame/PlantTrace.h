#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace mb {

namespace db {
class Database;
}

// One row of the developer trace `testfile`: a plant with its genus and
// species rows as they stood at one stage of a rename or delete.
struct PlantTraceRow {
    QString fixcode;
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
    QString genus;
    QString species;
    QString subspecies;
    QString cultivar;
    QString colour;
    QString genusG; // genus_g
    QString genusrem;
    QString speciesS; // species_s
    QString spknowledg;
};

// One step of the rename screen's own trace `tracefil`.
struct StepTraceRow {
    QString codeblock;
    QString pointer;
    QString remarks;
};

// The developer trace of plant records, run only under `devmode`. The trace
// is kept in memory: writing `testfile` into whatever the current folder is
// would replace a user's file of that name without asking.
class PlantTrace {
public:
    // Rename keeps the division column (`test02`), Delete leaves it out (`test03`).
    enum class Kind { Rename, Delete };

    explicit PlantTrace(Kind kind) : kind_(kind) {}

    // The trace of one plant (shwrecord). With `wipe` the trace starts afresh with
    // the plant as it stands; without it the plant's present rows are added
    // together with the genus and species rows of the first ("Before") row,
    // and the trace is then ready to be shown.
    void tracePlant(const db::Database& data, qint64 plantno, bool wipe, const QString& fixcode);

    Kind kind() const { return kind_; }
    const QVector<PlantTraceRow>& rows() const { return rows_; }
    // Wait messages the calls raised, in order ("plants=fatal error", ...).
    const QStringList& notices() const { return notices_; }
    QStringList takeNotices();
    // True after a closing call: the caller shows testfile, tracefil, testfile.
    bool readyToShow() const { return ready_; }

    // The trace as a grid: column names of `testfile` and one list per row.
    QStringList columns() const;
    QVector<QVariantList> table() const;

private:
    void renameCall(const db::Database& data, qint64 plantno, bool wipe, const QString& fixcode);
    void deleteCall(const db::Database& data, qint64 plantno, bool wipe, const QString& fixcode);

    Kind kind_;
    QVector<PlantTraceRow> rows_;
    QStringList notices_;
    bool ready_ = false;
};

// Columns and rows of `tracefil` for the same kind of grid.
QStringList stepTraceColumns();
QVector<QVariantList> stepTraceTable(const QVector<StepTraceRow>& rows);

} // namespace mb
