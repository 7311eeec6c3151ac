#pragma once

#include "frame/Session.h"
#include "mainwindow/DbfWriter.h"
#include "mainwindow/ListLines.h"
#include "plantdata/PlantNames.h"

#include <QString>
#include <QVector>

// The export of the Gardens page's list to OUTFILE.DBF, for spreadsheets and
// word processors: one record per plant line.
namespace mb::mainwindow {

inline constexpr char kOutfileName[] = "OUTFILE.DBF";

// plantname C100, comname C30, groupname C20, colour C50, planttype C15.
const QVector<DbfField>& outfileFields();

// The records of the plant lines of `lines` (column 3 is 0 and column 2 is a
// plant), in list order: the display name by `switches`, the common name, the
// plant type's name, the colour and an empty type. A plant no longer in
// plants is left out.
QVector<QStringList> outfileRows(const Session& s, const LinesView& lines,
                                 const plantdata::NameSwitches& switches);

struct OutfileResult {
    bool written = false;
    QString file; // the file written
    int records = 0;
    QString error; // why nothing was written
};

// The folder the choice of OUTFILE.DBF's folder starts in: the user's
// documents folder when there is one (a new home may have none), else the
// home folder, else the working folder.
QString outfileStartFolder();

// Writes OUTFILE.DBF into `folder`, replacing the one there.
OutfileResult writeOutfile(const Session& s, const LinesView& lines, const plantdata::NameSwitches& switches,
                           const QString& folder);

} // namespace mb::mainwindow
