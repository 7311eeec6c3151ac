#pragma once

#include "culture/CultureLevels.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// The six grade operations of the Culture Grades screen and their undo. Each
// operation keeps one shape per genus and class: one genus row alone, or per
// species one species row or plant rows; a wider row met by a narrower change
// is pushed down so that every plant outside the target keeps its grade.
namespace mb::culture {

enum class GradeOp { ApplyGenus, ApplySpecies, ApplyPlants, RemoveGenus, RemoveSpecies, RemovePlants };

// One logged row change; `prefcd` is the added row's grade for ADD and the
// grade the row held before for UPD and DEL.
struct GradeLogRow {
    int changeno = 0;
    char level = kGenus;
    qint64 genuscd = 0;
    qint64 speciescd = 0; // 0 for a genus row
    qint64 plantno = 0;   // 0 for genus and species rows
    QString condcd;
    QString condclcd;
    QString prefcd;
    QString optype; // "ADD", "UPD", "DEL"
    bool operator==(const GradeLogRow&) const = default;
};

// The screen's undo log, for as long as the set is open.
class GradeLog {
public:
    int changeno() const { return changeno_; } // the latest action that can be undone; 0 none
    const QVector<GradeLogRow>& rows() const { return rows_; }
    void clear();

private:
    friend struct GradeLogAccess;
    int changeno_ = 0;
    QVector<GradeLogRow> rows_;
};

struct GradeAction {
    qint64 genuscd = 0;
    QString condcd;
    QString condclcd;
    QString prefcd;            // the grade applied; not read by the removals
    QVector<PlantCodes> lines; // the highlighted lines from the top; placeholders left out
};

// Runs one operation in one transaction with its log entries. True when it
// changed anything (it then took the next change number).
bool runGradeOperation(const db::Database& db, GradeLog& log, GradeOp op, const GradeAction& action);

// The two push-downs, for a caller already inside a transaction: a species
// row of grade `prefcd` for every other species of the genus (every specdata
// code, divisions included), and a plant row for every other plant of species
// `speciescd` (multisprecs, multiplrecs). Both add without looking for rows
// already there.
void pushGradeToSpecies(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& condcd,
                        const QString& condclcd, const QString& prefcd, QVector<GradeLogRow>* log = nullptr,
                        int changeno = 0);
void pushGradeToPlants(const db::Database& db, qint64 genuscd, qint64 plantno, qint64 speciescd,
                       const QString& condcd, const QString& condclcd, const QString& prefcd,
                       QVector<GradeLogRow>* log = nullptr, int changeno = 0);

// The group of the change Undo would take back; nothing when there is none.
std::optional<QString> gradeUndoGroup(const GradeLog& log);

struct UndoOutcome {
    bool undone = false; // a change was taken off the log
    int tookEffect = 0;  // rows put back
    QStringList notices; // to show once the writing is over, in order
};

// Takes back the latest change, the row logged last first, in one
// transaction. Rows that cannot be put back give their notices and are passed
// over; the change then leaves the log in any case, so earlier changes stay
// reachable.
UndoOutcome undoGrades(const db::Database& db, GradeLog& log);

} // namespace mb::culture
