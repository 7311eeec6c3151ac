#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"

#include <QString>

namespace mb {
class Prompter;
}

// Choosing the database's thumbnail folder: the recommended VQ_thumbnails
// under the database folder, made on the spot, or any existing folder on a
// lettered or network drive. Row 0 of wpfoldrs keeps it with its drive's
// volume serial, so the folder is found again under another letter.
namespace mb::photostore {

// The recommended folder as a stored path: the database folder's stored form
// followed by "VQ_thumbnails\"; empty when the database folder has no stored form.
QString recommendedThumbFolder(const Session& s, const volumes::DriveTable& drives);

// What the validation of a folder found; a refusal leaves `accepted` false
// with the message to show (empty for a refusal without one).
struct FolderCheck {
    bool accepted = false;
    QString message;
    QString serial;
    QString trypath; // a network folder's share root
    int devicetype = 0;
};
FolderCheck validateThumbFolder(const volumes::DriveTable& drives, const QString& folder);

// "Create this folder": makes the local folder, then records row 0 when the
// database folder is lettered and its drive in drvs has a serial. Gives true
// when row 0 was written; the screen closes either way.
bool createThumbFolder(Session& s, Prompter& prompter, const volumes::DriveTable& drives);

// "Use this folder" for the folder shown and its last validation. Gives
// true when row 0 was written; otherwise "Changes have not been applied".
bool useThumbFolder(Session& s, Prompter& prompter, const QString& folder, const FolderCheck& check);

} // namespace mb::photostore
