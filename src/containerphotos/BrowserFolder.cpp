#include "containerphotos/BrowserFolder.h"

#include "frame/Session.h"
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

} // namespace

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
    if (!row || st.text(1).trimmed().isEmpty() || (!network && !lettered)) {
        out.choose = true;
    } else {
        out.folder = photostore::thumbnailFolder(s, drives);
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
    return !s.fipath.isEmpty() && QDir().mkpath(fallback) ? fallback : QString();
}

} // namespace mb::containerphotos
