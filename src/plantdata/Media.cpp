/*
 * Locates the video file behind a photo record and starts the preferred player on it, and opens
 * User Guide pages from the web or from a local folder. playPhotoVideo joins the first two steps:
 * getVIDpaxnm searches the drives, then playVideo checks the file and launches the player.
 * showUGpage looks up a page by its call code and takes either the web branch or the local one,
 * which relies on userGuideFolder. Paths and addresses built from stored text are checked before a
 * process or link is started, and results come back as flags in VideoFile and GuidePage or as a
 * bool.
 */
#include "plantdata/Media.h"

#include "frame/StartFolders.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "platform/paths/CaseLookup.h"
#include "platform/paths/Confine.h"
#include "platform/paths/PathMap.h"
#include "platform/paths/WinPath.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace mb::plantdata {

namespace {

const QString kWarning = QStringLiteral("Warning");

// A stored Windows path through the drive table; a local path as it is.
QString localProgramPath(const QString& text, const volumes::DriveTable* drives)
{
    const QString t = text.trimmed();
    // The slash test keeps a local absolute path from ever being mapped. Without a drive table a
    // Windows path is returned unchanged, and the caller's file test then decides.
    if (drives && !t.startsWith(QLatin1Char('/')) && paths::WinPath::parse(t).isValid())
        return paths::toLocal(*drives, t);
    return t;
}

// Whole path parts are compared after both separators are made one, so "x\..\y" is caught while
// "a..b" passes.
bool hasParentStep(const QString& path)
{
    const QStringList parts =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

// A drive letter matches as well: "C:\guide" counts as having a scheme, "care.htm" does not.
bool hasScheme(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(text).hasMatch();
}

// The page is taken by value and handed back with its refusal set, so a caller can report and
// return in one statement. The other fields, such as the url, stay as the caller left them.
GuidePage refuse(Prompter& prompter, GuidePage page, const QString& why)
{
    page.refusal = why;
    prompter.message(QStringLiteral("Cannot show Web Page\n\n") + why, kWarning, Icon::Question);
    return page;
}

} // namespace

// Tries the stored path first, then the same path under other drive letters. An unknown photo, an
// unknown folder or an unsuitable file name returns the VideoFile untouched.
VideoFile getVIDpaxnm(const Session& s, const volumes::DriveTable& drives, qint64 picno, Prompter* prompter)
{
    VideoFile v;
    auto st = s.data().prepare(QStringLiteral("SELECT picpathcd, picfname, picftype FROM picheads "
                                              "WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"));
    st.bind(1, picno);
    if (!st.next())
        return v;
    const qint64 pathcd = st.integer(0);
    const QString fname = st.text(1).trimmed().toUpper();
    const QString ftype = st.text(2);
    st.reset();

    const PickRow* folder = nullptr;
    // Rows whose key stands for no record are passed over first, since a key that does not convert
    // to a number gives 0 and could match a path code of 0.
    for (const PickRow& r : s.pths)
        if (!s.isNoRecord(r.key) && r.key.toLongLong() == pathcd) {
            folder = &r;
            break;
        }
    // Only the name is upper-cased: " clip1 " with type "avi " becomes "CLIP1.avi". It must pass
    // as a plain name before it is joined to the folder.
    const QString fileName = fname + QLatin1Char('.') + ftype.trimmed();
    if (!folder || !paths::isPlainName(fileName))
        return v;

    const QString stored = photoFilePath(*folder, fname, ftype);
    // Both paths are filled in before the search, so a caller can still name the file looked for
    // when gottit stays unset.
    v.pathxname = stored;
    v.stored = stored;
    paths::CaseFinder finder;
    if (const QString here = finder.find(drives, stored); !here.isEmpty()) {
        v.pathxname = here;
        // A folder that begins with a backslash has no drive letter to vary, so no other drive is
        // tried. The marker put in pathxname is what playPhotoVideo compares against.
        v.gottit = true;
    } else if (folder->text.trimmed().startsWith(QLatin1Char('\\'))) {
        v.pathxname = kServerNotReady;
    } else {
        // A removable disk that came back under another letter is found too.
        const paths::WinPath own = paths::WinPath::parse(stored);
        QList<QChar> letters;
        for (const PickRow& d : s.drvs)
            if (!d.text.isEmpty())
                letters << d.text.at(0).toUpper();
        // The ready drives stand in only when the session's list is empty; a list holding nothing
        // but blank texts leaves no letters to try.
        if (s.drvs.isEmpty())
            for (const volumes::Drive& d : drives.drives())
                if (d.ready && d.letter != QLatin1Char('A'))
                    letters << d.letter;
        for (const QChar letter : letters) {
            // The file's own letter was already covered by the first find.
            if (own.isValid() && own.kind == paths::WinPath::Kind::Letter && letter == own.letter)
                continue;
            // The notice belongs to one turn of the loop, so it goes away before the next letter's
            // notice is shown. Without a prompter the search is silent.
            std::unique_ptr<PassingNotice> searching;
            if (prompter)
                searching = prompter->showWhile(QStringLiteral("Searching for VIDEO on drive= ") +
                                                    letter.toLower() + QLatin1Char(':'),
                                                QStringLiteral("Please wait"), Icon::Information);
            const QString there = paths::withDriveLetter(stored, letter);
            if (const QString here = finder.find(drives, there); !here.isEmpty()) {
                v.pathxname = here;
                // The stored path now carries the new letter, while pathxname holds the local path
                // as found. The first drive that has the file ends the search.
                v.stored = paths::WinPath::parse(there).text();
                v.gottit = true;
                v.diffdrive = true;
                break;
            }
        }
    }
    return v;
}

// A blank type, or a session without data, answers false before the database is touched. A null
// value converts to 0, so such a type is no video either.
bool checkIfVideo(const Session& s, const QString& type)
{
    const QString t = type.trimmed();
    if (t.isEmpty() || !s.hasData())
        return false;
    return s.data()
               .scalar(QStringLiteral("SELECT videotype FROM phototyp WHERE deleted = 0 AND "
                                      "upper_phototyp = mupper(?) ORDER BY upper_phototyp, recno LIMIT 1"),
                       {t})
               .toInt() != 0;
}

bool playVideo(const Session& s, Prompter& prompter, Launcher& launcher, const QString& videoPath,
               const volumes::DriveTable* drives)
{
    const QFileInfo video(videoPath);
    // The tests run from left to right, so the database is asked only about an absolute path to an
    // existing file. The suffix is what follows the last dot: "clip.old.avi" is checked as "avi".
    if (videoPath.trimmed().isEmpty() || !QDir::isAbsolutePath(videoPath) || hasParentStep(videoPath) ||
        !video.isFile() || !checkIfVideo(s, video.suffix())) {
        prompter.message(QStringLiteral("This file cannot be played as a video:\n") +
                             QDir::toNativeSeparators(videoPath),
                         kWarning, Icon::Exclamation);
        return false;
    }

    // Stays empty when there is no system database, no preferred row or no such program file; all
    // three end at the test below. In the last case the user therefore sees two messages.
    QString player;
    if (s.hasSystem()) {
        const QVariant preferred = s.system().scalar(QStringLiteral(
            "SELECT playerfile FROM players WHERE deleted = 0 AND preferred <> 0 ORDER BY recno LIMIT 1"));
        if (preferred.isValid() && !preferred.isNull()) {
            const QString file = localProgramPath(preferred.toString(), drives);
            if (!file.isEmpty() && QFileInfo(file).isFile())
                player = file;
            else
                prompter.message(QStringLiteral("Preferred Media Player not found on this computer\n\n"
                                                "Choose a Video player to play this video"),
                                 kWarning, Icon::Question);
        }
    }
    if (player.isEmpty()) {
        prompter.message(QStringLiteral("Preferred Media Player not found"), QStringLiteral("Bad news"),
                         Icon::Information);
        return false;
    }
    // The path is passed as one list element, so blanks in it need no quoting. True means that the
    // player started, not that the video played.
    return launcher.start(player, {video.absoluteFilePath()}).started;
}

void playPhotoVideo(const Session& s, Prompter& prompter, Launcher* launcher,
                    const volumes::DriveTable& drives, qint64 picno)
{
    const VideoFile video = getVIDpaxnm(s, drives, picno, &prompter);
    // A video that was not found is passed over without a message, except when the server marker
    // was set.
    if (!video.gottit) {
        if (video.pathxname == kServerNotReady)
            prompter.message(QStringLiteral("Server is not ready"), kWarning, Icon::Question);
        return;
    }
    // Used only when the caller gives no launcher of its own.
    ProcessLauncher processes;
    if (!playVideo(s, prompter, launcher ? *launcher : processes, video.pathxname, &drives))
        prompter.message(QStringLiteral("The video could not be played:\n%1").arg(video.pathxname), kWarning,
                         Icon::Exclamation);
}

// The system database's path comes first, then the session's when that one is missing or blank. An
// empty result means no usable folder, and showUGpage then refuses the local page.
QString userGuideFolder(const Session& s, const volumes::DriveTable* drives)
{
    QString folder;
    if (s.hasSystem()) {
        const QVariant v = s.system().scalar(
            QStringLiteral("SELECT uglocpath FROM syspaths WHERE deleted = 0 ORDER BY recno LIMIT 1"));
        if (v.isValid())
            folder = v.toString().trimmed();
    }
    if (folder.isEmpty())
        folder = s.uglocpath.trimmed();
    if (folder.isEmpty())
        return {};
    folder = getGoodPath(folder, s.DEFDIR43);
    // A Windows path cannot be resolved without the drive table, so it counts as no folder.
    if (!folder.startsWith(QLatin1Char('/')) && paths::WinPath::parse(folder).isValid())
        return drives ? paths::toLocal(*drives, folder) : QString();
    // A relative folder is resolved against DEFDIR43, never against the process's working
    // directory.
    if (QDir::isRelativePath(folder))
        return s.DEFDIR43.isEmpty() ? QString() : QDir(s.DEFDIR43).absoluteFilePath(folder);
    return folder;
}

GuidePage showUGpage(Session& s, Prompter& prompter, LinkOpener& links, const QString& code,
                     const QString& where, const volumes::DriveTable* drives)
{
    GuidePage page;
    QVariantList row;
    // Without a system database the row stays empty, which gives the same refusal as an unknown
    // code.
    if (s.hasSystem())
        row = s.system()
                  .rows(QStringLiteral(
                            "SELECT ugremurl, uglocurl FROM uglinks WHERE deleted = 0 AND callcode = ? "
                            "ORDER BY recno LIMIT 1"),
                        {code.trimmed()})
                  .value(0);
    if (row.isEmpty())
        return refuse(prompter, page,
                      QStringLiteral("ERROR reference: URL record not found in UGLINKS for ") + code +
                          QStringLiteral("\nPlease report this error, quoting the ERROR reference, at the "
                                         "Marrowby support web site"));
    const QString remote = row[0].toString().trimmed();
    const QString local = row[1].toString().trimmed();
    // This one case returns without any message or refusal text.
    if (remote.isEmpty() && s.hollisfernguy)
        return page;

    // Any value other than "R" leads to the local copy.
    if (where.trimmed() == QStringLiteral("R")) {
        // The two parts are joined as they are, with no slash added between them. Strict parsing
        // makes a malformed address invalid instead of repairing it, so the test below can turn it
        // down.
        page.url = QUrl(s.ugrempath.trimmed() + remote, QUrl::StrictMode);
        const QString scheme = page.url.scheme().toLower();
        if (!page.url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return refuse(prompter, page,
                          QStringLiteral("Only web pages (http, https) of the User Guide can be opened.\n"
                                         "This address was not opened: ") +
                              page.url.toDisplayString().left(200));
        const LinkResult r = openLink(links, page.url);
        page.opened = r.opened;
        if (!r.opened)
            return refuse(prompter, page, r.error);
        return page;
    }

    // The local copy: a file inside the guide's folder, whatever the row says.
    const QString folder = userGuideFolder(s, drives);
    QString relative = local;
    QString fragment;
    // "care.htm#pruning" splits into the file "care.htm" and the fragment "pruning". Left in
    // place, the mark would be taken by fromLocalFile as part of the file name.
    if (const int hash = int(relative.indexOf(QLatin1Char('#'))); hash >= 0) {
        fragment = relative.mid(hash + 1);
        relative = relative.left(hash);
    }
    // No folder, or a page text with a scheme or drive letter, leaves the file empty, so each of
    // these cases ends in the one refusal below.
    const QString file =
        folder.isEmpty() || hasScheme(relative) ? QString() : paths::confinedPath(folder, relative);
    if (file.isEmpty() || !paths::staysInside(folder, file))
        return refuse(prompter, page,
                      QStringLiteral("The page is not in the User Guide folder on this computer:\n") +
                          QDir::toNativeSeparators(folder) + QLatin1Char('\n') + local);
    page.url = QUrl::fromLocalFile(file);
    if (!fragment.isEmpty())
        page.url.setFragment(fragment);
    page.opened = links.open(page.url);
    if (!page.opened)
        return refuse(prompter, page,
                      QStringLiteral("The page could not be opened: ") + QDir::toNativeSeparators(file));
    return page;
}

} // namespace mb::plantdata
