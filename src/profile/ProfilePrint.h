#pragma once

#include "frame/Session.h"
#include "platform/report/Report.h"

#include <QString>

namespace mb::db {
class Database;
}
namespace mb::plantdata {
class SubspeciesTypes;
}

// The printed profile of a plant: what its read-only screen shows, the
// photo it starts with, the disk photos another can be chosen from, and the
// report made from them.
namespace mb::profile {

struct PrintProfile {
    qint64 plantno = 0;
    QString plname;
    QString comname;
    QString colour;
    QString groupname;
    QString height; // the sizes as printed (numeric sizes only)
    QString spread;
    QString flower;
    bool dwarf = false;
    bool fragrant = false;
    bool cutflower = false;
    QString period;          // the flowering period in words
    bool hasSpecies = false; // the plant has a species of its own (code other than 1)
    QString spknowledg;      // the species' notes
    QString pknowledg;       // the plant's notes
};

// The profile of a live plant; a plant that is not there gives an empty one.
PrintProfile printProfileOf(const Session& s, qint64 plantno, const plantdata::SubspeciesTypes& types);

// "Flowers from May to July", "Flowers in May", or empty, for stored months
// shown in the user's hemisphere.
QString floweringPeriod(const Session& s, int from, int to);

// The photo the print starts with: the first row marked main in photo-number
// order, else the last row, of any kind; initno without photos.
qint64 mainPhotoOf(const Session& s, qint64 plantno);

// The photos another can be chosen from (files and videos on disk), by photo
// number: " ** " on the main photo, the set's short name and the title; key
// the photo's picno, more {the picheads record}. "None defined" keyed initno
// when there is none.
PickList printPhotoLines(const Session& s, qint64 plantno);

// What goes on paper.
struct PrintChoices {
    bool photo = true;
    bool species = true; // only when the plant has a species
    bool plant = true;
};

// The report through layout ZK027R01 with the photo file (by its path,
// never copied), or ZK027R02 without one; the texts cut to their fields'
// widths, empty notes replaced by their default texts.
Report profileReport(const PrintProfile& p, const PrintChoices& choices, const QString& photoFile);

} // namespace mb::profile
