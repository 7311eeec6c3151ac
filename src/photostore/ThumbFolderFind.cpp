/*
 * Looks for the recorded thumbnail folder within a time limit and decides what stands in for it.
 * usableRow0 sorts row 0 into network or lettered, a Search carries copies of what the worker
 * needs, and look tries the paths in order. findThumbFolder serves the start of a screen and
 * explains a failure in notReady. chosenThumbFolder serves the moment after a choice: it gives no
 * message and falls back for a network folder too.
 */
#include "photostore/ThumbFolderFind.h"

#include "photostore/FolderRows.h"
#include "photostore/PhotoFinder.h"
#include "photostore/ThumbFolder.h"

#include <QDir>
#include <QStringBuilder>

#include <optional>

namespace mb::photostore {

namespace {

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString ending(const QString& folder, bool server, bool setupProgram)
{
    return QStringLiteral("Could not find Thumbnails Folder: ") % folder %
           QStringLiteral("\n\nSuggestions:\n1. ") %
           (server ? QStringLiteral("Start the Server") : QStringLiteral("Connect the device")) %
           QStringLiteral(" you have defined for Thumbnails\n2. ") %
           (setupProgram ? QStringLiteral("Under Setup tab, use the program ZK697 to select another location "
                                          "for Thumbnails")
                         : QStringLiteral("Select another location for Thumbnails"));
}

// In a value from usableRow0 exactly one of the two flags is set.
struct Recorded {
    FolderRow row;
    bool network = false;
    bool lettered = false;
};

// Row 0 when it names a folder that can be looked for.
std::optional<Recorded> usableRow0(const Session& s)
{
    const auto row = readFolderRow(s.data(), 0);
    if (!row || row->serial.trimmed().isEmpty())
        return std::nullopt;
    Recorded r{*row};
    const QString letter = row->drvletter.trimmed();
    r.network = letter == u"\\" && !row->folderPath.trimmed().isEmpty();
    // Each kind needs its own path column: a network row without folderPath, or a lettered one
    // without noDrvPath, counts as nothing recorded.
    r.lettered = !letter.isEmpty() && letter != u"\\" && !row->noDrvPath.trimmed().isEmpty();
    if (!r.network && !r.lettered)
        return std::nullopt;
    return r;
}

// Where to look, worked out on the window's thread; looked at on a worker.
struct Search {
    std::shared_ptr<const volumes::DriveTable> drives;
    PickList drvs;
    QString stored;    // the recorded folder at the letter of its serial, or the network path
    QString noDrvPath; // lettered: tried on every drive when the serial's drive lacks it
};

QString existing(const PhotoFinder& finder, const QString& stored, const volumes::Probe& probe)
{
    if (stored.isEmpty())
        return {};
    const QString local = finder.localFolder(stored);
    // Both steps must succeed: the finder has to map the stored path to a local one, and the probe
    // has to confirm it.
    return !local.isEmpty() && probe(local) ? withSlash(local) : QString();
}

QString look(const Search& search, const volumes::Probe& probe)
{
    const PhotoFinder finder(search.drives, {}, {}, {});
    QString found = existing(finder, search.stored, probe);
    // The drive of the serial wins. An empty noDrvPath, as for a network folder or with
    // otherDrives off, ends the search here.
    if (!found.isEmpty() || search.noDrvPath.isEmpty())
        return found;
    // A new disk or a copied card no longer shows the serial: the first drive
    // of the list that holds the folder, whatever its serial.
    for (const PickRow& d : search.drvs) {
        const QString letter = d.text.trimmed();
        if (letter.isEmpty())
            continue;
        found = existing(finder, letter + QLatin1Char(':') + search.noDrvPath, probe);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString lookBounded(Search search, const ThumbFolderLookup& lookup)
{
    // Built before the lambda takes search over, since its strings must not be read after the
    // move.
    const QString key = QStringLiteral("thumbfolder:") + search.stored + QLatin1Char('|') + search.noDrvPath;
    const auto answer = volumes::runWithDeadline<QString>(
        std::function<QString()>(
            [search = std::move(search), probe = lookup.probe] { return look(search, probe); }),
        volumes::Clock::now() + lookup.timeout, key);
    // No answer in time and not found look the same to the callers: an empty string.
    return answer.value_or(QString());
}

QString fallback(const Session& s)
{
    const QString folder = defaultThumbnailFolder(s);
    // With an empty fipath the default folder would be relative to the current directory; testing
    // it before mkpath keeps one from being made there.
    return !s.fipath.isEmpty() && QDir().mkpath(folder) ? folder : QString();
}

} // namespace

bool recordsNetworkFolder(const Session& s)
{
    const auto r = usableRow0(s);
    return r && r->network;
}

ThumbFolderFound findThumbFolder(const Session& s, const volumes::DriveTable& drives,
                                 const ThumbFolderLookup& lookup)
{
    ThumbFolderFound out;
    const auto r = usableRow0(s);
    if (!r) {
        out.choose = true;
        return out;
    }
    out.network = r->network;
    // getTNpath is empty when the serial is not in drvs; a lettered folder can then still turn up
    // through noDrvPath.
    Search search{std::make_shared<const volumes::DriveTable>(drives), s.drvs, getTNpath(s), {}};
    if (r->lettered && lookup.otherDrives)
        search.noDrvPath = r->row.noDrvPath.trimmed();
    out.folder = lookBounded(std::move(search), lookup);
    // Set before the fallback fills folder, so that a fallback never passes for the recorded
    // folder.
    out.recorded = !out.folder.isEmpty();
    if (!out.recorded) {
        out.notReady =
            r->network
                ? QString(QStringLiteral("The server: ") % r->row.trypath %
                          QStringLiteral(" is NOT ready\n\n") %
                          ending(r->row.folderPath.trimmed(), true, lookup.setupProgram))
                : QString(QStringLiteral("Drive is NOT ready\n\n") %
                          ending(r->row.drvletter.trimmed() % QLatin1Char(':') % r->row.noDrvPath.trimmed(),
                                 false, lookup.setupProgram));
        // A server that is away keeps its folder: the screen goes on without
        // thumbnails rather than making them all again in the fallback.
        out.recorded = r->network;
        if (!r->network)
            out.folder = fallback(s);
    }
    return out;
}

ThumbFolderFound chosenThumbFolder(const Session& s, const volumes::DriveTable& drives,
                                   const ThumbFolderLookup& lookup)
{
    ThumbFolderFound out;
    const auto r = usableRow0(s);
    out.network = r && r->network;
    if (r)
        out.folder =
            lookBounded({std::make_shared<const volumes::DriveTable>(drives), {}, getTNpath(s), {}}, lookup);
    out.recorded = !out.folder.isEmpty();
    if (!out.recorded)
        out.folder = fallback(s);
    return out;
}

} // namespace mb::photostore
