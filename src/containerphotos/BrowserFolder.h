#pragma once

#include "platform/volumes/DriveTable.h"

#include <QString>

namespace mb {
class Session;
}

// Where the container photo browser finds its thumbnails: the recorded
// thumbnail folder when its drive or share is ready, else the database
// folder's VQ_thumbnails (made when missing), with what to tell the user.
namespace mb::containerphotos {

struct BrowserFolder {
    QString folder;      // on this machine, ending with a slash; empty when it cannot be made
    bool choose = false; // nothing usable is recorded: the thumbnail location screen comes first
    QString notReady;    // the status message when the recorded folder was not found
};

// A lettered folder is looked for on the drive of its serial, then on the
// first drive of the list that holds it.
BrowserFolder browserFolder(const Session& s, const volumes::DriveTable& drives);
// The recorded folder is on a server, which may take a while to answer.
bool recordsNetworkFolder(const Session& s);
// Once the location screen has closed: the folder it recorded, else VQ_thumbnails.
QString chosenFolder(const Session& s, const volumes::DriveTable& drives);

} // namespace mb::containerphotos
