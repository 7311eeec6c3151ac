#pragma once

#include "photostore/PhotoFinder.h"

namespace mb {
class Prompter;
}

namespace mb::photostore {

// The passing notice of a search on one drive: "Searching for PHOTO on
// PHOTODRIVE drive= e:".
QString searchingNotice(QChar letter);

// Looks for a photo as the finder does and, while each drive other than the
// folder's own is searched, shows that drive's passing notice; the last one
// goes when the search ends.
PhotoFile findShowingDrives(const PhotoFinder& finder, Prompter& prompter, qint64 picpathcd,
                            const QString& picfname, const QString& picftype);
PhotoFile findShowingDrives(const PhotoFinder& finder, Prompter& prompter, const PhotoRecord& photo);

} // namespace mb::photostore
