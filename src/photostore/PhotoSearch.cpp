/*
 * Joins the photo finder to the prompter, so that a look through several drives can be seen while
 * it runs. Both findShowingDrives overloads keep one notice in a local pointer and pass the finder
 * a callback that refills it; on return the pointer goes out of scope and takes the last notice
 * with it. editorPicture turns to that search only when the row's own picture does not serve.
 */
#include "photostore/PhotoSearch.h"

#include "frame/Session.h"
#include "photostore/StoredPicture.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"

namespace mb::photostore {

namespace {

// A drive tried shows its notice until the next drive's replaces it.
DriveTried showing(Prompter& prompter, std::unique_ptr<PassingNotice>& notice)
{
    // Both captures are references, so the callback must not outlive the caller's prompter and
    // notice pointer. The new notice is made before the assignment destroys the old one.
    return [&prompter, &notice](QChar letter, PhotoFile::Where) {
        notice =
            prompter.showWhile(searchingNotice(letter), QStringLiteral("Please wait"), Icon::Information);
    };
}

} // namespace

QString searchingNotice(QChar letter)
{
    return QStringLiteral("Searching for PHOTO on PHOTODRIVE drive= ") + letter.toLower() + QLatin1Char(':');
}

PhotoFile findShowingDrives(const PhotoFinder& finder, Prompter& prompter, qint64 picpathcd,
                            const QString& picfname, const QString& picftype)
{
    std::unique_ptr<PassingNotice> notice;
    return finder.find(picpathcd, picfname, picftype, showing(prompter, notice));
}

PhotoFile findShowingDrives(const PhotoFinder& finder, Prompter& prompter, const PhotoRecord& photo)
{
    std::unique_ptr<PassingNotice> notice;
    return finder.find(photo, showing(prompter, notice));
}

EditorPicture editorPicture(const Session& s, Prompter& prompter,
                            std::shared_ptr<const volumes::DriveTable> drives, const PhotoRecord& photo,
                            QSize within)
{
    EditorPicture out;
    // With FieldPIC off, or with strpic empty, the row falls through to the drive search.
    if (s.FieldPIC && !photo.strpic.isEmpty()) {
        out.picture = decodeStoredPicture(photo.strpic);
        out.file.where = PhotoFile::Where::Stored;
        out.pathText = QStringLiteral("Embedded");
        return out;
    }
    const auto finder = PhotoFinder::fromSession(s, std::move(drives));
    out.file = findShowingDrives(*finder, prompter, photo);
    // Once a file is found no warning follows, whatever readFitted makes of it.
    if (out.file.found()) {
        out.picture = imaging::readFitted(out.file.local, within);
        out.pathText = out.file.stored;
        return out;
    }
    out.pathText = QStringLiteral("Photo File NOT FOUND:- ") + out.file.expected;
    prompter.message(
        QStringLiteral("Photo not found on any drives\n\nIf Photo is on CD, make sure correct CD "
                       "is inserted and try again"),
        QStringLiteral("Warning"), Icon::Question);
    return out;
}

} // namespace mb::photostore
