#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"
#include "platform/volumes/Probe.h"

#include <QString>

#include <chrono>

// Where a photo screen finds the database's thumbnails when it starts: the
// folder row 0 of wpfoldrs records, when its drive or share answers; a
// network folder whose server is not ready stays the folder (none on this
// machine for now); otherwise the database folder's VQ_thumbnails (made when
// missing), with what to tell the user. The screens' side (the notice, the location screen, the message) is
// photostore/screens/ThumbFolderStart.
namespace mb::photostore {

struct ThumbFolderFound {
    QString folder;        // on this machine, ending with a slash; empty when it cannot be made
                           // or its server is not ready
    bool choose = false;   // nothing usable is recorded: the thumbnail location screen comes first
    bool recorded = false; // `folder` is the recorded folder, not the fallback
    bool network = false;  // the recorded folder is on a server
    QString notReady;      // the status message when the recorded folder was not found
};

struct ThumbFolderLookup {
    // The file system is asked off the window's thread: a share that has
    // gone quiet since the drive scan must not freeze the window. A folder
    // that has not answered by then is not ready.
    std::chrono::milliseconds timeout{1500};
    // Asked on that worker of a folder found, before it counts.
    volumes::Probe probe = volumes::defaultProbe;
    // A lettered folder missing from the drive of its serial is looked for
    // on every drive of the list; off: on that drive only.
    bool otherDrives = true;
    // The status message's second suggestion names the set-up program that
    // records another folder (the garden and container photo browsers);
    // off: plainly another location (the plant photo screens).
    bool setupProgram = true;
};

// The recorded folder is on a server, which may take a while to answer.
bool recordsNetworkFolder(const Session& s);

// A lettered folder is looked for on the drive of its serial, then on the
// first drive of the list that holds it; a network folder at its own path.
// Nothing usable recorded (no row 0, no serial, no path): `choose`, no folder.
ThumbFolderFound findThumbFolder(const Session& s, const volumes::DriveTable& drives,
                                 const ThumbFolderLookup& lookup = {});

// Once the location screen has closed: the folder it recorded when it
// answers, else VQ_thumbnails (made when missing). `recorded` as above.
ThumbFolderFound chosenThumbFolder(const Session& s, const volumes::DriveTable& drives,
                                   const ThumbFolderLookup& lookup = {});

} // namespace mb::photostore
