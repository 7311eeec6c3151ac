#pragma once

#include "frame/Session.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

// The specimens of a plant that its specimen lines leave out, described one
// per line and grouped by where they are.
namespace mb::mainwindow {

// One row of wfexclusions.
struct ExclusionRow {
    qint64 recnum = 0;  // the specimen's record number
    qint64 plantno = 0; // 0 on "1" rows
    QString msg;        // EXCLmsg; empty on "1" rows
    QString gardref;    // empty on "1" rows
    QChar flag;         // '1' shown, 'A' same area, 'B' same garden, 'C' another garden, 'Z' unknown
    qint64 grno = 0;
    qint64 gnareacd = 0;
};

// The specimens of a plant that its lines leave out, described (showexclsmns):
// a "1" row for every specimen line of `smns` (the lines
// buildSpecimenLines made for the plant), then a described row for every other live
// specimen of the plant; ordered by flag and accession number. A specimen
// without a gardener is never "Same Garden Area", also when no area is chosen.
QVector<ExclusionRow> describeExcludedSpecimens(const Session& s, qint64 plantno, const ListLines& smns,
                                                const GardenChoice& choice);

// The group title of a flag: "Same Garden Area", "This Garden, another Garden
// Area", "In ANOTHER Garden", "Excluded: ?? Unknown"; empty for '1'.
QString exclusionGroupTitle(QChar flag);
// The lines of the "Excluded specimens" screen: before each group its title
// between two rules of fifty hyphens, then each row's trimmed text; "1" rows skipped.
QStringList excludedScreenLines(const QVector<ExclusionRow>& rows);

} // namespace mb::mainwindow
