#pragma once

#include <QString>

namespace mb {

class Session;

// The folder of the local user guide as the options screen shows it: the
// start folder's relative forms expanded.
QString userGuideFolderShown(const Session& session);

// "Save this setting": puUserGuid becomes "R" (on-line) or "L" (local copy)
// and is stored in the userpref row of puUsercd. The session keeps the
// choice also when the user has no row; gives whether the row was found.
// Throws the read-only error, changing nothing, when the program folder
// cannot be written.
bool saveUserGuideChoice(Session& session, bool online);

// "Save this Location": a blank folder is refused (false). Otherwise the
// trimmed folder becomes UGlocpath and is written into the first row of
// syspaths (made when the table has none).
bool saveUserGuideLocation(Session& session, const QString& folder);

} // namespace mb
