#pragma once

#include "frame/Session.h"

namespace mb {
class Prompter;
}

namespace mb::plantdata {

// The plant of the receiving database that a copy stands for.
struct NuPlant {
    qint64 nuplantno = 0;   // plant number; 0 when none
    qint64 myrecnum = 0;    // its record number in the receiving plants; 0 when none
    QString myormaster;     // "MY" whenever a plant of the user's database is returned
    bool cancelled = false; // the user declined both the own plant and a new one
    bool added = false;     // the plant was copied as a new plant

    bool found() const { return myrecnum != 0; }
};

// Which way a plant goes between the user's database and the open master.
enum class CopyWay { FromMaster, ToMaster };

// Who asks: the main window's match list, which asks the user about plants
// of the same name in another colour, or the plant finder, which has compared
// the plant with the receiving database itself and copies without a question.
enum class CopyCaller { MatchList, Finder };

struct MasterCopy {
    CopyWay way = CopyWay::FromMaster;
    CopyCaller caller = CopyCaller::MatchList;
    qint64 plantno = 0;       // the plant in the giving database
    qint64 recno = 0;         // or its record there (the finder's list); 0: by plantno
    bool showMessages = true; // the match list's "Found in MY database" notice
};

// Copies a plant between the user's database and the master attached to it,
// with its family, genus and species when the receiving database has none
// of that name (found by name, so a genus or species row without plants is
// reused, never twinned). The copy keeps the plant's own names, colour, common
// name, sizes and notes; its plant type is its species' default (else its
// own), left out when the receiving database lacks it; a plant known by its
// common name gets a genus row of its own. Every question and check comes
// first; the writes are one transaction with their keys taken inside it, so
// on any failure nothing is written. A plant of the same name, collector and
// colour in the receiving database is handed back, not copied.
//
// The user's database must be writable to receive a plant. The master is
// written only through a connection opened writable for that one copy, and
// refused with the read-only message when it cannot be. DbError escapes for
// a failed write.
NuPlant copyWithMaster(Session& s, Prompter& prompter, const MasterCopy& copy);

// The match list's copy from the master: a user plant of the same names
// whose collector begins with the master's is that plant when its colour
// agrees (or either colour is blank, after asking whether to take the
// master's colour); every such plant is looked at before the user is asked
// about a plant of another colour. `showMessages` governs only the "Found in
// MY database" notice.
NuPlant addFromMaster(Session& s, Prompter& prompter, qint64 masterPlantno, bool showMessages = true);

} // namespace mb::plantdata
