#pragma once

#include <QString>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// What the plant photo manager's Add a Photo and Edit menus offer, and the
// removal of a link whose photo row has gone.
namespace mb::plantphotos {

struct AddChoices {
    qint64 lastFolder = 0;  // the most recently used photo folder, 0 none
    qint64 photoFolder = 0; // the folder of the chosen photo, 0 unknown
    QString photoFolderName;
};

// `picno` is the chosen photo, 0 none.
AddChoices addChoices(const db::Database& db, qint64 picno);

struct GardenState {
    bool gardenPhoto = false; // linked to a garden area
    bool lassoed = false;     // and a rectangle on it marks the plant
};
GardenState gardenState(const db::Database& db, qint64 picno, qint64 plantno);

// Asks whether to delete the plant's link to a photo whose row is missing
// and deletes it on Yes, handing the main mark on. True when it went.
bool removeOrphan(const Session& s, Prompter& prompter, qint64 plantno, qint64 picno);

} // namespace mb::plantphotos
