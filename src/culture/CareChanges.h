#pragma once

#include "culture/CultureLevels.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// The six care buttons of the Plant Care screen and their undo. A month
// applied again where a removed row of its key still lies brings that row
// back, so no key ever has two rows.
namespace mb::culture {

enum class CareOp { ApplyGenus, ApplySpecies, ApplyPlants, RemoveGenus, RemoveSpecies, RemovePlants };

struct CareLogRow {
    int changeno = 0;
    char level = kGenus; // for 'R' the level the row had before it came back
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 plantno = 0;
    QString culturecd;
    int monthno = 0;
    char addordel = 'A'; // 'A' added, 'D' a live row removed, 'R' a removed row brought back
    bool operator==(const CareLogRow&) const = default;
};

class CareLog {
public:
    int changeno() const { return changeno_; }
    const QVector<CareLogRow>& rows() const { return rows_; }
    void clear();

private:
    friend struct CareLogAccess;
    int changeno_ = 0;
    QVector<CareLogRow> rows_;
};

// A line the action is given: its plant and its text (for the notices).
struct CareTarget {
    PlantCodes plant;
    QString text;
};

struct CareAction {
    qint64 genuscd = 0;
    QString culturecd;
    QVector<int> months;       // stored months, in list order
    bool overwrite = false;    // "Overwrite all"; else "Keep Existing Settings"
    QVector<CareTarget> lines; // selected lines in line order
};

struct CareOutcome {
    bool changed = false;          // took a change number
    std::optional<QString> notice; // to show after the writing, before the lines are rebuilt
    QString noticeTitle;
};

// Runs one button's work in one transaction with its log entries.
CareOutcome runCareOperation(const db::Database& db, CareLog& log, CareOp op, const CareAction& action);

// Takes back the latest action in one transaction: its added and recalled
// rows go first, its removed rows come back after. The notices are for rows
// that were no longer there.
struct CareUndo {
    bool undone = false;
    QStringList notices;
};
CareUndo undoCare(const db::Database& db, CareLog& log);

} // namespace mb::culture
