#pragma once

#include <QString>

namespace mb {

namespace db {
class Database;
}

// The data-format versions the installation recorded for a program in the
// program folder's `proglog`; 0 when the program has no row.
int getFMT(const db::Database& system, const QString& program);
int getOKF(const db::Database& system, const QString& program);

// Put between a main window's caption and its release number.
inline const QString kVersionCaptionText = QStringLiteral("   Prog.Version:-  ");

// "ZK604S01 - Plants and Gardens" and 34 give "...Gardens   Prog.Version:-  34".
QString withRelease(const QString& caption, int release);

// What a main window does with the data-format check at its start.
struct VersionCheck {
    bool compatible = false;
    QString caption;  // the window's caption: with the release only when compatible
    QString progname; // program, slash, release: the name errors are logged under from now on
    // When not compatible: the warning, shown with a question icon, an OK button
    // and this title; start-up goes on afterwards.
    QString warningText;
    QString warningTitle;
};

// Compares the accepted version recorded for `program` (getOKF) with the
// program's own data format.
VersionCheck checkDataFormat(const db::Database& system, const QString& program, const QString& caption,
                             int dataFormat, int release);

// The warning for a program whose installed data do not match it.
QString outOfDateWarning(const QString& caption);

} // namespace mb
