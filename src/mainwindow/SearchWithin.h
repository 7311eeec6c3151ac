#pragma once

#include "frame/Session.h"
#include "mainwindow/PlantsList.h"
#include "plantdata/PlantNames.h"

#include <QString>

// "Search Within" of the Search page: plants whose name parts contain a text.
namespace mb::mainwindow {

struct WithinQuery {
    QString text;           // as typed; trimmed and upper-cased here
    bool genusOnly = false; // "Genus": only the plants of genuscd; else the whole database
    qint64 genuscd = 0;     // lstgenuscd
    bool photoInfo = false; // showpicinfo: " (Disc+Web)" and the like after each name
    plantdata::NameSwitches switches;
};

// What the text is looked for in: genus, species, subspecies, cultivar and
// collector, trimmed, the parts that are not empty joined by one blank, upper-cased.
QString withinText(const plantdata::PlantNameParts& plant);

// fillwithin: the matching plants in name order, one line each (the
// placeholder "None" when none matches; an empty text matches nothing).
// `showing` is left empty: the listing code does not change.
PlantsList findWithin(const Session& s, const WithinQuery& q);

} // namespace mb::mainwindow
