#pragma once

#include <QString>

namespace mb::db {
class Database;
}
namespace mb::plantdata {
struct NamePreferences;
}

// The notes editor's modes: what its name line, colour box and heading show
// for the text a caller hands in.
namespace mb::notes {

// The names a mode may show, as the caller hands them over.
struct EditorNames {
    QString GRname;   // G_AREA_NOTES: the gardener
    QString areadesc; // Photo
    QString genus;
    QString hybridG; // empty: no mark
    QString species;
    QString hybridSP; // empty: no mark
    QString divdesc;
    QString family;
    QString conddesc;
    QString comname;
    QString plantName; // Cultivar and Specimen: the plant's display name
    QString colour;    // the plant's colour
    QString gardref;   // Specimen: the accession number, as stored
    QString specimende;

    // For a Cultivar or Specimen mode, plant `plantno`'s display name and,
    // for Specimen, the gardref and specimende of its specimen `specimenno`,
    // as stored; other modes read nothing.
    void readPlant(const db::Database& db, const plantdata::NamePreferences& prefs, const QString& mode,
                   qint64 plantno, qint64 specimenno = 0);
};

struct EditorView {
    QString nameLine;
    bool colourShown = false;
    QString colour;
    QString heading;
    bool headingReplaced = false; // the mode has its own heading, which datamode keeps afterwards
};

// The first row of the mode table that applies: a mode matches a row when it
// begins with the row's text, capitals as written.
EditorView editorView(const QString& mode, const QString& datamode, const EditorNames& names);

} // namespace mb::notes
