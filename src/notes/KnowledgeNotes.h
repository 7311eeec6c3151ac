#pragma once

#include "plantdata/PlantNames.h"
#include "platform/prompter/Prompter.h"

#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}

// The knowledge notes of one plant, read and written one record at a time:
// the notes of its genus, division, species and of the plant itself, the
// genus' cultivation, propagation and pest notes, and the genus' notes on each
// culture requirement and care activity; the plants of the genus to step
// through; the main photo; the articles linked to the plant and its genus.
namespace mb::notes {

// The six display switches the screen is opened with.
struct DisplayFlags {
    bool colour = false;
    bool pltyp = false;
    bool divs = false;
    bool pbr = false;
    bool agm = false;
    bool symbol = false;
};

struct GenusPlant {
    QString name;
    qint64 plantno = 0;
};

// The plants whose genus is `genus` (letter case and trailing blanks aside),
// in the order of upper-case genus, species, subspecies and cultivar, each
// with its display name.
QVector<GenusPlant> genusPlants(const db::Database& db, const QString& genus, const DisplayFlags& flags,
                                const plantdata::NamePreferences& prefs,
                                const plantdata::SubspeciesTypes& types);

enum class RecordKind {
    Genus,
    Division,
    Species,
    Plant,
    Cultivation,
    Separator,
    Requirement,
    Care,
    Propagation,
    Pests
};

struct RecordRow {
    QString text;
    QString code; // GENUS, DIV, ...; a requirement's or activity's code; initchar for a separator
    RecordKind kind = RecordKind::Separator;
    QString topic; // the requirement's or activity's description
};

// The DATA RECORDS list: rows 1 to 5, a separator, one row per culture
// requirement (by description, hidden ones too), a separator, one row per
// care activity (by description), a separator, propagation and pests.
// Row numbers count from 1.
struct RecordList {
    QVector<RecordRow> rows;
    int lastcondno = 6;
    int lastcareno = 7;
};
RecordList dataRecords(const db::Database& db, const QString& initchar);

// The plant shown and the codes its records are found by.
struct ShownPlant {
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
    QString genus;
    QString species;
};

// What the rest of the screen needs to name a plant, read once.
struct NameRules {
    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    QString supportAddress; // where the pests-field message sends the user
};

// The plant's row, when it is there.
std::optional<ShownPlant> readShownPlant(const db::Database& db, qint64 plantno);

// What choosing a row shows.
struct RecordView {
    // A refused row: a message, and the list goes back to the row before.
    bool refused = false;
    QString message;
    QString title;
    Icon icon = Icon::Exclamation;
    // A record that is not there: its notice, an empty box, and nothing to save.
    QString notice;
    bool missing = false;
    QString text;
    QString heading;
    QString nameLine;
    ShownPlant plant; // the codes after the choice (the division and plant rows read them again)
};
RecordView loadRecord(const db::Database& db, const NameRules& names, const RecordRow& row,
                      const ShownPlant& plant);

// Writes the text into the record of `row`, found again by its key; the
// requirement and care notes keep their one-row rule. Refused on a read-only
// database, and when the record is not there (nothing is written then).
struct SaveOutcome {
    bool saved = false;
    QString message; // when not saved
    QString title;
    Icon icon = Icon::Question;
};
SaveOutcome saveRecord(const db::Database& db, bool readOnly, const RecordRow& row, const ShownPlant& plant,
                       const QString& text);

// "Best Pic": the plant's main photo, marking its first photo main when none
// is; every message has the question icon and the title "Warning".
struct BestPicture {
    QStringList messages;
    qint64 picno = 0; // the photo to show; 0 for none
};
BestPicture bestPicture(const db::Database& db, bool readOnly, qint64 plantno);

// The articles page's list: the articles linked to the plant, then to its
// genus, with their heading and dash lines; article lines carry their row.
struct ArticleLine {
    QString text;
    qint64 recno = 0; // the articles row; 0 for every other line
};
QVector<ArticleLine> articleLines(const db::Database& db, qint64 plantno, const QString& genus);
QString articleNotes(const db::Database& db, qint64 recno);
// Writes an article's notes; the message to tell (read-only, or saved).
struct ArticleSaved {
    bool saved = false;
    QString message;
};
ArticleSaved saveArticleNotes(const db::Database& db, bool readOnly, qint64 recno, const QString& notes);

// The text "Read all" shows: the genus, species, plant and cultivation notes,
// the genus' notes per requirement and per activity, and the propagation
// notes, in blocks with their headings, lines broken by carriage returns.
QString readAllText(const db::Database& db, qint64 genuscd, qint64 speciescd, qint64 plantno);

} // namespace mb::notes
