#pragma once

#include <QString>

namespace mb {

// Expands the two relative folder names a configuration may hold: ".\" is the
// start folder and ".\backup\" its backup folder, both ending in a separator.
// Any other text, even one that differs only by a blank or a capital, comes
// back unchanged. The separator follows the start folder's form: a backslash
// for a stored "D:\Garden\Prog", a slash for a local "/home/anne/marrowby".
QString getGoodPath(const QString& path, const QString& startFolder);

} // namespace mb
