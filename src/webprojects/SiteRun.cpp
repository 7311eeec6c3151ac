/*
 * Runs the steps before and after a site is generated. Preparation checks the request, looks for
 * another project with the same site folder, makes the folders, copies in missing support files
 * and only then reads the plan, so a refusal late in the chain can leave new folders and files
 * behind. The result carries the plan and the setup the generator needs. The closing step takes
 * the generator's report, tells the user how the run ended and stores the date choice only for a
 * run that generated the pages.
 */
#include "webprojects/SiteRun.h"

#include "frame/ReadOnly.h"
#include "photostore/PhotoFinder.h"
#include "platform/db/Database.h"
#include "platform/paths/Confine.h"
#include "platform/paths/PathMap.h"
#include "platform/paths/WholeFile.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/WebFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace mb::webprojects {

namespace {

const QString kWarning = QStringLiteral("Warning");

// Shows a refusal under the title "Warning" unless the caller passes another, as the missing page
// row does below.
void warn(Prompter& p, const QString& text, const QString& title = kWarning)
{
    p.message(text, title, Icon::Question);
}

// A folder made with every missing level; false after naming it and why.
bool makeFolder(Prompter& p, const QString& stored, const QString& local)
{
    // The empty path is tested first because it stands for a drive or share without a local path.
    // The closing isDir test confirms that a folder really is there after mkpath.
    if (!local.isEmpty() && QDir().mkpath(local) && QFileInfo(local).isDir())
        return true;
    warn(p, QStringLiteral("The folder cannot be made:\n") + stored + QStringLiteral("\n\n") +
                (local.isEmpty() ? QStringLiteral("Its drive or share is not connected")
                                 : QStringLiteral("It cannot be written here")));
    return false;
}

// The site folder, its links followed, lies below the web folder, not at it.
bool insideWebFolder(const QString& webLocal, const QString& siteLocal)
{
    // The second test rules out the web folder itself: a site folder that is a link back to its
    // parent would lie inside it in both directions, and the site's files would then land among
    // the other projects.
    return paths::staysInside(webLocal, siteLocal) && !paths::staysInside(siteLocal, webLocal);
}

// A file of the site is written whole, first under a temporary name of
// ours (paths::WholeFile). A run that was stopped leaves such temporaries
// behind, which would be published with the site; only those made for a
// name the site's own files have (this plan's, or an earlier plan's page or
// copy) are removed, and never a file a person named.
void removeLeftWrites(const QString& siteFolder, const SitePlan& plan)
{
    // Page names may still be empty at this point. They do no harm in the set, since an empty
    // owner is skipped in the loop below.
    QSet<QString> own{kIndexPage};
    for (const SupportFile& f : supportFiles())
        own.insert(f.writeAs);
    for (const PlannedPhoto& ph : plan.photos)
        own << ph.pageFile << ph.bigFile << ph.thumbFile;
    // Catches names from an earlier run that this plan no longer has, such as
    // Garden-Photos-3-14.html or rose-12-650.jpg. A file called notes.html matches neither form,
    // so its temporary stays unless the plan or the support list names it.
    static const QRegularExpression earlier(
        QStringLiteral("^(Garden-Photos-\\d+-\\d+\\.html|.+-\\d+-(650|100)\\.jpg)$"));
    const QDir dir(siteFolder);
    // The names begin with a dot, which makes them hidden files on Unix, so the listing has to ask
    // for hidden ones.
    for (const QFileInfo& fi : dir.entryInfoList(
             {QStringLiteral(".*.mb-*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        // The owner is the final name the temporary was being written for; an empty one means the
        // file is not in our form and is left alone.
        const QString base = paths::temporaryOwner(fi.fileName());
        if (base.isEmpty() || fi.isSymLink())
            continue;
        if (own.contains(base) || earlier.match(base).hasMatch())
            QFile::remove(fi.filePath());
    }
}

} // namespace

// Compares the stored folder texts, not the folders on disk, so a twin is found even when its
// drive is not connected. Projects come in project number order, so the lowest matching number is
// returned.
qint64 twinSiteProject(const Session& s, qint64 projno, const QString& siteFolder)
{
    // Read once, because each project without a folder row of its own writes under this default
    // row.
    const std::optional<photostore::FolderRow> fallback =
        photostore::readFolderRow(s.data(), kDefaultFolderRow);
    for (const ListedProject& p : listProjects(s.data())) {
        // A project without a prefix has no site folder yet and cannot clash.
        if (p.projno == projno || p.websitecd.trimmed().isEmpty())
            continue;
        const auto row = photostore::readFolderRow(s.data(), p.projno);
        if (!row && !fallback)
            continue;
        const QString dir = webDirOf(row ? *row : *fallback, s.drvs);
        if (isInvalidDir(dir))
            continue;
        if (siteFolderOf(dir, p.websitecd).compare(siteFolder, Qt::CaseInsensitive) == 0)
            return p.projno;
    }
    return 0;
}

// The order matters: the request is checked first, then the other projects, then the disk. Nothing
// is created before the prefix is known to be a valid folder name and no other project claims the
// folder.
std::optional<PreparedRun> prepareGeneration(const Session& s, Prompter& prompter,
                                             const volumes::DriveTable& drives, const GenerateRequest& r)
{
    const QString prefix = r.prefix.trimmed();
    if (prefix.isEmpty()) {
        warn(prompter,
             QStringLiteral(
                 "Step 1 is incomplete\n\nEnter a name in the Web Page Prefix field and try again"));
        return std::nullopt;
    }
    if (r.webDir.trimmed().isEmpty()) {
        warn(prompter,
             QStringLiteral(
                 "Select a parent Folder for the files which will be created for this Web Project"));
        return std::nullopt;
    }
    if (isInvalidDir(r.webDir)) {
        warn(prompter,
             QStringLiteral(
                 "Web Folder is Invalid\n\nTo begin:\nClick the Use Recommended Folder button\n- OR -\n"
                 "Click the Get another Folder button"));
        return std::nullopt;
    }
    // The stored prefix is held to the rules of a typed one: dots, commas and
    // blanks never reach the path, so ".." cannot name the web folder's parent.
    if (const PrefixCheck typed = cleanPrefix(prefix); typed.prefix != prefix) {
        warn(prompter, QStringLiteral("The Web Page Prefix cannot name the site folder:\n") + prefix +
                           QStringLiteral("\n\nIt may not hold dots, commas or blanks. Type it again in "
                                          "Step 1, Save Changes and try again"));
        return std::nullopt;
    } else if (!typed.refusal.isEmpty()) {
        warn(prompter, typed.refusal);
        return std::nullopt;
    }
    const QString site = siteFolderOf(r.webDir, prefix);
    // Two projects sharing a folder would overwrite each other's index page and style sheet, so
    // this comes before any folder is made.
    if (const qint64 twin = twinSiteProject(s, r.projno, site)) {
        const auto other = readProjectNo(s.data(), twin);
        warn(prompter,
             QStringLiteral("Another web project (%1, number %2) also writes its site into\n%3\n\n"
                            "Give this project another Web Page Prefix or another folder and try again")
                 .arg(other ? other->websitecd.trimmed() : QString())
                 .arg(twin)
                 .arg(site));
        return std::nullopt;
    }

    const QString webLocal = paths::toLocal(drives, r.webDir.trimmed());
    if (webLocal.isEmpty() || !QFileInfo(webLocal).isDir()) {
        // No is the preset answer, so the web folder is made only after a deliberate Yes. When the
        // path has no local form, makeFolder still refuses after the Yes and says why.
        const Answer a =
            prompter.ask(QStringLiteral("The Web Projects folder does not exist on this drive\n\n"
                                        "This NEW folder will be created\nDo you wish to continue?"),
                         QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo, Answer::No);
        if (a != Answer::Yes || !makeFolder(prompter, r.webDir, webLocal))
            return std::nullopt;
    }
    // QDir::filePath returns an absolute argument unchanged, so this line relies on the prefix
    // check above having refused slashes.
    const QString siteLocal = QDir(webLocal).filePath(prefix) + QLatin1Char('/');
    // Must come before the folder is made or filled, since an existing site folder may be a link
    // to somewhere else.
    if (!insideWebFolder(webLocal, siteLocal)) {
        warn(prompter, QStringLiteral("The site folder leads out of the web folder, so nothing is written "
                                      "into it:\n") +
                           site);
        return std::nullopt;
    }
    if (!QFileInfo(siteLocal).isDir()) {
        // The folder's path as the web folder and prefix make it, without the closing backslash.
        prompter.message(site.chopped(1) + QStringLiteral("\nA NEW folder of this name will now be created"),
                         QStringLiteral("Information"), Icon::Question);
        if (!makeFolder(prompter, site, siteLocal))
            return std::nullopt;
    }
    // Needs the site folder to exist, so it follows makeFolder.
    if (const QStringList failed = checkFiles(r.programFolder, siteLocal); !failed.isEmpty()) {
        warn(prompter, QStringLiteral("These files cannot be written into the site folder:\n") +
                           failed.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + site);
        return std::nullopt;
    }

    PreparedRun run;
    // The options are filled by position: refresh first, then showDates, as PlanOptions declares
    // them.
    run.plan = readSitePlan(s, r.projno, prefix, {r.refresh, r.showDates});
    // Tested before the empty plan, so a placement without its page row stops the run with its own
    // message.
    if (run.plan.pageMissing) {
        warn(prompter, QStringLiteral("ERROR: Not found in WPAGDETS"),
             QStringLiteral("Warning - Generation aborted"));
        return std::nullopt;
    }
    if (run.plan.photos.isEmpty()) {
        prompter.message(QStringLiteral("Click the Web Pages button to add some content, then try again"),
                         QStringLiteral("Tip"), Icon::Information);
        return std::nullopt;
    }
    if (!run.plan.header) {
        warn(prompter, QStringLiteral("ERROR:- NOT FOUND in WPHEDS"));
        return std::nullopt;
    }
    // Waits until each check has passed, because it needs the plan's file names and deletes files.
    removeLeftWrites(siteLocal, run.plan);
    run.setup.siteFolder = siteLocal;
    // The finder gets its own shared copy of the drive table, so the prepared run does not depend
    // on the caller's table staying alive.
    run.setup.finder =
        photostore::PhotoFinder::fromSession(s, std::make_shared<const volumes::DriveTable>(drives));
    run.setup.types = photostore::ImageTypes::fromDatabase(s.data());
    return run;
}

void finishGeneration(const Session& s, Prompter& prompter, qint64 projno, bool showDates,
                      const SiteReport& report)
{
    const QString details = report.details();
    // Each ending but Generated returns from the switch, so the date choice and the closing notice
    // below belong to complete sites only.
    switch (report.end) {
    case SiteReport::End::NothingToPublish:
        warn(prompter, QStringLiteral("Nothing to publish...") +
                           (details.isEmpty() ? QString() : QStringLiteral("\n\n") + details));
        return;
    case SiteReport::End::Cancelled:
        prompter.message(QStringLiteral("Generating was cancelled: the web pages are not complete"),
                         QStringLiteral("Information"), Icon::Information);
        return;
    case SiteReport::End::WriteFailed:
        warn(prompter,
             QStringLiteral("A web page could not be written, so generating stopped:\n") + report.failure);
        return;
    case SiteReport::End::Generated:
        break;
    }
    if (writable(s)) {
        // The header is read again by project number to get its record number; if the project has
        // gone in the meantime, nothing is written.
        if (const auto h = readProjectNo(s.data(), projno))
            s.data().update(QStringLiteral("wpheds"), h->recno, {{QStringLiteral("showdates"), showDates}});
    }
    if (!details.isEmpty())
        prompter.message(QStringLiteral("The web pages were generated with these notes:\n\n") + details,
                         QStringLiteral("Information"), Icon::Information);
    prompter.notice(QStringLiteral("Web pages have been generated"), QStringLiteral("Information"),
                    Icon::Question, 1000);
}

} // namespace mb::webprojects
