/*
 * Settles which thumbnail folder the browser uses, starting from the first live wpfoldrs row with
 * projno 0. browserFolder classes that row as network, lettered or unusable; for a usable row it
 * asks thumbnailFolder, then searches the listed drives for a lettered path, and finally falls
 * back on chosenFolder. An unusable row only sets choose and leaves the folder empty, so the
 * caller has to get a location recorded and then call chosenFolder. That last step may create a
 * directory on disk.
 */
#include "containerphotos/BrowserFolder.h"

#include "frame/Session.h"
#include "photostore/PhotoFinder.h"
#include "photostore/ThumbFolder.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QStringBuilder>

namespace mb::containerphotos {

namespace {

QString ending(const QString& folder, bool server)
{
    return QStringLiteral("Could not find Thumbnails Folder: ") % folder %
           QStringLiteral("\n\nSuggestions:\n1. ") %
           (server ? QStringLiteral("Start the Server") : QStringLiteral("Connect the device")) %
           QStringLiteral(
               " you have defined for Thumbnails\n2. Under Setup tab, use the program ZK697 to select "
               "another location for Thumbnails");
}

// A lettered folder whose drive no longer shows its serial (a new disk, a
// copied card): the first drive of the list that holds it, whatever its serial.
QString onAnyDrive(const Session& s, const volumes::DriveTable& drives, const QString& noDrvPath)
{
    const photostore::PhotoFinder finder(std::make_shared<const volumes::DriveTable>(drives), {}, {}, {});
    for (const PickRow& d : s.drvs) {
        const QString letter = d.text.trimmed();
        if (letter.isEmpty())
            continue;
        // The path is joined on as it stands, so letter E and path \Thumbs are looked up as
        // E:\Thumbs; the stored path has to bring its own leading slash.
        const QString local = finder.localFolder(letter + QLatin1Char(':') + noDrvPath);
        if (!local.isEmpty() && QDir(local).exists())
            return local.endsWith(QLatin1Char('/')) ? local : local + QLatin1Char('/');
    }
    return {};
}

} // namespace

bool recordsNetworkFolder(const Session& s)
{
    // Reads the same row as browserFolder but does not touch the folder itself, so the answer does
    // not wait for the server.
    db::Statement st = s.data().prepare(QStringLiteral("SELECT drvletter, folderpath FROM wpfoldrs WHERE "
                                                       "deleted = 0 AND projno = 0 ORDER BY recno LIMIT 1"));
    return st.next() && st.text(0).trimmed() == u"\\" && !st.text(1).trimmed().isEmpty();
}

BrowserFolder browserFolder(const Session& s, const volumes::DriveTable& drives)
{
    BrowserFolder out;
    db::Statement st = s.data().prepare(
        QStringLiteral("SELECT drvletter, vserialno, nodrvpath, folderpath, trypath FROM wpfoldrs "
                       "WHERE deleted = 0 AND projno = 0 ORDER BY recno LIMIT 1"));
    const bool row = st.next();
    const QString letter = row ? st.text(0).trimmed() : QString();
    const bool network = letter == u"\\" && !st.text(3).trimmed().isEmpty();
    const bool lettered = !letter.isEmpty() && letter != u"\\" && !st.text(2).trimmed().isEmpty();
    // A blank serial makes the row unusable even when a path is stored.
    if (!row || st.text(1).trimmed().isEmpty() || (!network && !lettered)) {
        out.choose = true;
    } else {
        out.folder = photostore::thumbnailFolder(s, drives);
        if (out.folder.isEmpty() && lettered)
            out.folder = onAnyDrive(s, drives, st.text(2).trimmed());
        // The message is set before the fallback below fills the folder, so a result can carry
        // both a folder and a message.
        if (out.folder.isEmpty())
            out.notReady =
                network ? QString(QStringLiteral("The server: ") % st.text(4) %
                                  QStringLiteral(" is NOT ready\n\n") % ending(st.text(3).trimmed(), true))
                        : QString(QStringLiteral("Drive is NOT ready\n\n") %
                                  ending(letter % QLatin1Char(':') % st.text(2).trimmed(), false));
    }
    if (out.folder.isEmpty() && !out.choose)
        out.folder = chosenFolder(s, drives);
    return out;
}

QString chosenFolder(const Session& s, const volumes::DriveTable& drives)
{
    const QString recorded = photostore::thumbnailFolder(s, drives);
    if (!recorded.isEmpty())
        return recorded;
    const QString fallback = photostore::defaultThumbnailFolder(s);
    // The fallback is made only when fipath is set; mkpath also succeeds for a folder that already
    // exists.
    return !s.fipath.isEmpty() && QDir().mkpath(fallback) ? fallback : QString();
}

} // namespace mb::containerphotos
