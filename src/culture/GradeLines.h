#pragma once

#include "culture/CultureLevels.h"
#include "culture/WorkList.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace mb::db {
class Database;
}

// The grade matrix of the Culture Grades screen: a group's classes seven to a
// page, the grades of the chosen class, and one line per listed plant with the
// grade each shown class resolves to.
namespace mb::culture {

inline constexpr int kClassesPerPage = 7;

struct ClassColumn {
    QString heading; // condclabde
    QString condclcd;
    QString description;      // condclde
    bool placeholder = false; // "None": the group has no class
};

// The classes of a group in column order; "None" alone when it has none.
QVector<ClassColumn> groupClasses(const db::Database& db, const QString& condcd);

// The classes shown: frcolumn to tocolumn, 1-based.
struct ClassPage {
    int frcolumn = 1;
    int tocolumn = 1;
    bool arrows = false; // shown only for more than seven classes
    bool previousEnabled = false;
    bool nextEnabled = false;
};
ClassPage firstClassPage(int classes);
// The last page always shows the last seven classes.
ClassPage nextClassPage(const ClassPage& page, int classes);
ClassPage previousClassPage(const ClassPage& page, int classes);

// The seven headings from class `first` (1-based); blank past the last class.
std::array<QString, kClassesPerPage> classHeadings(const QVector<ClassColumn>& classes, int first);

struct GradeChoice {
    QString prefdesc;
    QString condcd;
    QString condclcd;
    QString prefcd;
    bool placeholder = false; // "None defined"
};

// The grades of a class in grade-code order; "None defined" alone when none.
QVector<GradeChoice> classGrades(const db::Database& db, const QString& condcd, const QString& condclcd);

// One line of the matrix.
struct GradeLine {
    QString name;
    PlantCodes plant;
    std::array<QString, kClassesPerPage> cells; // short grade forms
    std::array<char, kClassesPerPage> levels{}; // 'P', 'S', 'G', or 0 for an empty cell
    bool placeholder = false;                   // "None": no plant listed
};

// The lines of the listed plants for the classes of `page`; "None" alone when
// no plant is listed. A grade without a prefs row shows an empty short form.
QVector<GradeLine> gradeLines(const db::Database& db, qint64 genuscd, const QString& condcd,
                              const QVector<ClassColumn>& classes, const ClassPage& page,
                              const QVector<const WorkRow*>& plants);

// The condition, grade and class of the current choice: "Soil:- Acid pH".
QString gradeQueryText(const QString& conddesc, const QString& prefdesc, const QString& classDescription);

} // namespace mb::culture
