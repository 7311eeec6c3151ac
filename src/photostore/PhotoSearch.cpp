#include "photostore/PhotoSearch.h"

#include "platform/prompter/Prompter.h"

namespace mb::photostore {

namespace {

// A drive tried shows its notice until the next drive's replaces it.
DriveTried showing(Prompter& prompter, std::unique_ptr<PassingNotice>& notice)
{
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

} // namespace mb::photostore
