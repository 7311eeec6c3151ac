#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace mb {
class Prompter;
}

// The photo details panel ZK100S71: what it says of one photo record,
// where its file should be and why it may be missing, and its two writes.
namespace mb::photolink {

struct PanelPhoto {
    qint64 recno = 0;
    qint64 picno = 0;
    qint64 picpathcd = 0;
    QString picfname, picftype;
    QDate picdate;
    QString picmethod;
    QString phototitle, photodesc;
};
std::optional<PanelPhoto> readPanelPhoto(const db::Database& db, qint64 recno);

struct PanelDetails {
    QString text;     // lines ending with a carriage return
    qint64 pcd = 0;   // the photo's folder code when the folder list has it
    bool fix = false; // the folder is known but missing: Fix repairs it
};

// The details: file name, the folder of `paPaxFna` (or, without a folder
// part, a diagnosis over the folder list), the date, title and notes.
// `folderExists` tells whether a stored folder is there.
PanelDetails panelDetails(const Session& s, const PanelPhoto& photo, const QString& paPaxFna,
                          const std::function<bool(const QString& storedFolder)>& folderExists);

// Save Changes: both fields written; refused first on a read-only database.
bool savePanel(const Session& s, Prompter& prompter, qint64 recno, const QString& title,
               const QString& notes);

// How the folder list changed across a repair.
enum class FolderChange { None, Count, Text };
FolderChange folderChange(const PickList& before, const PickList& after);
// Reads the session's photo folders (pths) again after a repair and tells
// how they changed; when they did not, the list is left as it was.
FolderChange refreshFolders(Session& s);

// Whether a live photo folder row has this code.
bool folderLive(const db::Database& db, qint64 pathcd);

} // namespace mb::photolink
