#pragma once

#include "frame/Session.h"
#include "plantdata/PlantNotes.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// The lists of the profile's pages: the culture grades that apply to the
// plant, its care months, its suppliers' catalogue items and its specimens,
// with the genus' notes on a culture group or care activity.
namespace mb::profile {

// The plant a list is made for.
struct ListPlant {
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
};

// A line's mark that the genus has notes on its group or activity.
inline constexpr char kNotesFlag[] = "*** ";

// Culture lines: text, key condcd, more {condclcd, has notes}. Grades of the
// plant, its species and its genus side by side; grouped, one line per
// group and grade naming every class with that grade. "None" keyed initchar
// when there is none.
PickList cultureLines(const Session& s, const ListPlant& plant, bool grouped);

// Care lines: text, key culturecd, more {has notes}: each activity with the
// months of the first level that has any (plant, species, genus), named in
// the user's hemisphere. "None" keyed initchar when there is none.
PickList careLines(const Session& s, const ListPlant& plant);

// Source lines: text, key the supplier's number, more {the supplier's first
// name trimmed, the catalogue item's record}. "Not found in any catalog"
// keyed initno when there is none.
PickList sourceLines(const Session& s, qint64 plantno);

// Specimen lines grouped under their gardener and area: a specimen line is
// keyed by its record, the heading lines by initno. "None Defined" when
// there is none.
struct SpecimenLines {
    PickList lines;
    int specimens = 0;   // rows
    qint64 quantity = 0; // their smnsqty added up
    QString countText() const;
};
SpecimenLines specimenLines(const Session& s, qint64 plantno);

// The time text of a specimen line ("Grown for:    3 years", "Owned:    2 yrs").
QString specimenTime(const QDate& purchased, int showfrom, int showto, int thisYear);

// The notes box of the culture and care pages for a line.
QString topicNotesText(const Session& s, plantdata::GenusTopic topic, qint64 genuscd, const PickRow& line);

// Editing a group's or activity's notes from a line: what the notes editor
// is given, after the checks (a message shown and none given when a check
// stops it). A read-only database is refused first.
struct TopicNotesEdit {
    QString code;
    QString heading; // datamode
    QString notes;   // info
};
std::optional<TopicNotesEdit> beginTopicNotes(const Session& s, Prompter& prompter,
                                              plantdata::GenusTopic topic, qint64 genuscd,
                                              const PickRow& line);
// Stores what the editor gave back (the one-row rule of the genus' notes).
void storeTopicNotes(const Session& s, plantdata::GenusTopic topic, qint64 genuscd, const QString& code,
                     const QString& notes);

} // namespace mb::profile
