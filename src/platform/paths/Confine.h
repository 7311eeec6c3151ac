#pragma once

#include <QString>

// Keeping a file inside the folder it belongs to.
namespace mb::paths {

// One file or folder name: not empty, no slash or backslash, not "." or "..", no
// NUL or other control character.
bool isPlainName(const QString& name);

// `relative` under `folder`, when it cannot leave it: empty for an absolute
// path, a drive letter, a share root, or a ".." segment. Backslashes count as
// separators, since names come from stored Windows-style paths.
QString confinedPath(const QString& folder, const QString& relative);

// True when `path` lies in `folder` once the links that exist are followed, so
// a link inside the folder that points out of it is caught.
bool staysInside(const QString& folder, const QString& path);

} // namespace mb::paths
