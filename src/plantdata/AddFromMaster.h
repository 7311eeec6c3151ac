#pragma once

#include "frame/Session.h"

namespace mb {
class Prompter;
}

namespace mb::plantdata {

// The plant of the user's database that a pick from the master stands for.
struct NuPlant {
    qint64 nuplantno = 0;   // plant number; 0 when none
    qint64 myrecnum = 0;    // its record number in plants; 0 when none
    QString myormaster;     // "MY" whenever a plant is returned
    bool cancelled = false; // the user declined both the own plant and a new one
    bool added = false;     // the master plant was copied as a new plant

    bool found() const { return myrecnum != 0; }
};

// Makes sure the master plant `masterPlantno` exists in the user's database.
// A user plant of the same genus, species, subspecies and cultivar whose
// collector begins with the master's is that plant when its colour agrees (or
// either colour is blank, after asking whether to take the master's colour);
// every such plant is looked at before the user is asked about a plant of
// another colour. Otherwise, or when the user asks for a new plant, the
// master plant is copied with its family, genus and species when those are
// new here, all in one transaction: on any failure nothing is written.
// Genera and species are found by name in gendata and specdata. Every
// question and check comes before the first write. `showMessages` governs only
// the "Found in MY database" notice. DbError escapes for a failed write.
NuPlant addFromMaster(Session& s, Prompter& prompter, qint64 masterPlantno, bool showMessages = true);

} // namespace mb::plantdata
