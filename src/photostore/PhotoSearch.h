#pragma once

#include "photostore/PhotoFinder.h"

#include <QImage>
#include <QSize>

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

// The photo an editor of one photo shows: a picture stored in the row
// decoded from memory ("Embedded"), else the file found as above, read at
// no more than `within`; when no file is found the editor's warning has been
// shown and `pathText` names the row's own path.
struct EditorPicture {
    QImage picture; // null when nothing was found
    PhotoFile file;
    QString pathText; // "Embedded", the path that held the file, or the not-found text
};
EditorPicture editorPicture(const Session& s, Prompter& prompter,
                            std::shared_ptr<const volumes::DriveTable> drives, const PhotoRecord& photo,
                            QSize within);

} // namespace mb::photostore
