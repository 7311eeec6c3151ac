#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"

#include <QString>
#include <QUrl>

namespace mb {
class LinkOpener;
class Launcher;
class Prompter;
} // namespace mb

// Videos and user-guide pages.
namespace mb::plantdata {

// Where a video's file is now.
struct VideoFile {
    QString pathxname;      // the file here when found; else its stored path in its own folder,
                            // "ZZ-Server" for a network folder without it, empty without a folder
    QString stored;         // the stored path that found it (or that was tried first)
    bool diffdrive = false; // found under another drive letter than its folder names
    bool gottit = false;
};

inline const QString kServerNotReady = QStringLiteral("ZZ-Server");

// Finds the file of photo `picno` (a picheads row): in its folder of s.pths,
// else, for a folder on a lettered drive, under every other drive of s.drvs
// (removable disks included: that is where a moved card turns up), each
// announced by a passing notice. The name is looked for trimmed, in upper
// case. A file name that would leave its folder is never looked for. The
// session is only read: the photo in hand stays the caller's.
VideoFile getVIDpaxnm(const Session& s, const volumes::DriveTable& drives, qint64 picno,
                      Prompter* prompter = nullptr);

// True when `type` (an extension without the dot) is a video type of phototyp;
// compared whole, letter case aside.
bool checkIfVideo(const Session& s, const QString& type);

// Plays a video with the first preferred player of `players`, started with the
// file as its one argument (never through a shell). Only an existing file of a
// video type, named by an absolute path without "..", is handed over.
// Gives whether the player was started.
bool playVideo(const Session& s, Prompter& prompter, Launcher& launcher, const QString& videoPath,
               const volumes::DriveTable* drives = nullptr);

// The click on a photo of kind "M": finds its file (getVIDpaxnm) and plays it
// (playVideo). "Server is not ready" when its network folder did not answer;
// a message when no player took it, for a local file never goes to a web
// view. `launcher` none: a real process.
void playPhotoVideo(const Session& s, Prompter& prompter, Launcher* launcher,
                    const volumes::DriveTable& drives, qint64 picno);

struct GuidePage {
    bool opened = false;
    QUrl url;        // the target, once built
    QString refusal; // why nothing was opened (shown to the user)
};

// The folder of the local user guide: the first syspaths row's uglocpath,
// else the session's; relative forms expanded from the start folder.
QString userGuideFolder(const Session& s, const volumes::DriveTable* drives = nullptr);

// Opens the user-guide page of `code` from uglinks: the on-line guide ("R":
// ugrempath + ugremurl, http or https only) or the local copy (anything else:
// a file inside the local guide's folder).
GuidePage showUGpage(Session& s, Prompter& prompter, LinkOpener& links, const QString& code,
                     const QString& where, const volumes::DriveTable* drives = nullptr);

} // namespace mb::plantdata
