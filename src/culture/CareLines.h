#pragma once

#include "culture/CultureLevels.h"
#include "culture/WorkList.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace mb::db {
class Database;
}

// The care lines of the Plant Care screen: for one activity, each listed
// plant's months and the level they come from.
namespace mb::culture {

struct CareActivity {
    QString culturede;
    QString culturecd;
};

// Every care activity, by description.
QVector<CareActivity> careActivities(const db::Database& db);

struct CareLine {
    QString text; // as shown
    PlantCodes plant;
    char level = 0;           // 'P', 'S', 'D', 'G', or 0 when no month applies
    QString months;           // the month names; four blanks on a line without months
    bool placeholder = false; // "None": no plant listed
};

// The lines of the listed plants for activity `culturecd`. Months show by the
// user's hemisphere and month names; plant names start in one column: lines
// with months read "(L) months name", the others blanks and the name.
QVector<CareLine> careLines(const db::Database& db, qint64 genuscd, const QString& culturecd,
                            const QVector<const WorkRow*>& plants, bool genusHasDivisions,
                            const QString& hemisphere, const QStringList& mths);

// "Feed:-  March April": the activity and the months chosen (the user's
// months, 1 for the user's January, in list order); empty with no activity.
QString careSummary(const QString& culturede, const QVector<int>& userMonths, const QStringList& mths);

} // namespace mb::culture
