/*
 * Keeps a list of one folder's files, each with the page it is placed on or tagged to, and turns
 * the tags into placements in the database. The constructor matches the files against the photo
 * and placement rows once; tagging then changes only the page in files_, and sort() restores the
 * chosen order after each change. Row numbers are positions in files_, so they hold only until the
 * next sort. A file marked used is already placed and is passed over by tagging and linking. Page
 * counts combine placements read afresh with the tags held in memory.
 */
#include "webprojects/FolderTagger.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photostore/FolderEntries.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoRename.h"
#include "photostore/PicDate.h"
#include "photostore/RenameFile.h"
#include "plantdata/Media.h"
#include "plantphotos/WebPagePhotos.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/ComposerAdd.h"
#include "webprojects/PageComposer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace mb::webprojects {

namespace {

const QString kWarning = QStringLiteral("Warning");

// The name part and the type of a file name: before and after the last dot.
std::pair<QString, QString> splitName(const QString& name)
{
    const QString type = photostore::extensionOf(name);
    // For "fern.jpg" this keeps 8 - 3 - 1 = 4 characters, the extra one being the dot. A name
    // without a type has no dot to drop and is kept whole.
    return {type.isEmpty() ? name : name.left(name.size() - type.size() - 1), type};
}

// With a limit of 21, 23 photos exceed it by 2, 21 make the page full and 18 leave room for
// another 3.
QString statusOf(int filled, int limit)
{
    if (filled > limit)
        return QStringLiteral("EXCEEDS RECOMMENDED count by %1 photos").arg(filled - limit);
    if (filled == limit)
        return QStringLiteral("This page is FULL");
    return QStringLiteral("You can TAG another %1 photos to this page").arg(limit - filled);
}

} // namespace

// The session is kept by reference and must outlive this object, since pageCounts() reads through
// it later.
FolderTagger::FolderTagger(const Session& s, qint64 projno, qint64 pathcd, const QString& localFolder)
    : s_(s), projno_(projno), pathcd_(pathcd), folder_(localFolder)
{
    // Hidden and system files are not listed; the listing's order is the names' in capitals.
    const QVector<photostore::FolderEntry> listed = photostore::folderEntries(localFolder);
    // The folder's photo rows by name and type, and the project's placed photos, each read once.
    QHash<QString, QVector<qint64>> rows; // "NAME|TYPE" -> picnos in record order
    const db::Database& db = s.data();
    {
        // Name and type are trimmed and put in capitals to form the same kind of key that is built
        // from each file name below.
        db::Statement st =
            db.prepare(QStringLiteral("SELECT picno, upper(trim(picfname)), upper(trim(picftype)) FROM "
                                      "picheads WHERE deleted = 0 AND picpathcd = ? ORDER BY recno"));
        st.bindAll({pathcd});
        while (st.next())
            rows[st.text(1) + QLatin1Char('|') + st.text(2)].push_back(st.integer(0));
    }
    QHash<qint64, qint64> placed; // picno -> its first page in the project
    {
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT wspicno, wspageno FROM wpdets WHERE deleted = 0 AND projno = ? ORDER BY recno"));
        st.bindAll({projno});
        // Rows come in record order and the first one is kept, so a photo placed on several pages
        // is shown on the page of its earliest placement.
        while (st.next())
            if (!placed.contains(st.integer(0)))
                placed.insert(st.integer(0), st.integer(1));
    }
    files_.reserve(listed.size());
    photostore::LocalTimes local;
    for (const photostore::FolderEntry& fi : listed) {
        TagFile f;
        f.name = fi.name;
        f.key = f.name.left(100).toUpper();
        f.size = fi.size;
        f.modified = local.at(fi.modifiedMs);
        const auto [name, type] = splitName(f.name);
        const auto it = rows.constFind(name.toUpper() + QLatin1Char('|') + type.trimmed().toUpper());
        if (it != rows.cend())
            for (qint64 picno : *it) {
                // The number is overwritten on each pass until a placed photo is found. With rows
                // 12, 15 and 19 and only 15 placed, the file gets 15 and its page; with none
                // placed it ends with 19, unused and on page 0.
                f.picno = picno;
                if (const auto p = placed.constFind(picno); p != placed.cend()) {
                    f.used = true;
                    f.page = *p;
                    break;
                }
            }
        files_.push_back(std::move(f));
    }
    // Names alike in their first 100 characters keep the order of the folder listing. The position
    // is then stored in listed, a unique number that the later sorts use in place of comparing
    // names.
    std::stable_sort(files_.begin(), files_.end(),
                     [](const TagFile& a, const TagFile& b) { return a.key < b.key; });
    for (int i = 0; i < files_.size(); ++i)
        files_[i].listed = i;
}

void FolderTagger::setOrder(TagOrder order)
{
    // The change stays pending until pageLines() runs, even if the order is switched back
    // meanwhile; linkOrder() depends on it.
    if (order != order_)
        orderChanged_ = true;
    order_ = order;
    sort();
}

void FolderTagger::sort()
{
    if (order_ == TagOrder::Alphabetical)
        std::stable_sort(files_.begin(), files_.end(),
                         [](const TagFile& a, const TagFile& b) { return a.listed < b.listed; });
    else
        std::stable_sort(files_.begin(), files_.end(), [](const TagFile& a, const TagFile& b) {
            // Files without a page have page 0 and so come first in page order.
            return a.page != b.page ? a.page < b.page : a.listed < b.listed;
        });
}

QStringList FolderTagger::fileLines(const QString& datefmt) const
{
    if (files_.isEmpty())
        return {kNoPhotosLine};
    QStringList out;
    out.reserve(files_.size());
    QHash<QDate, QString> dates; // a folder's files share few dates
    for (const TagFile& f : files_) {
        const QDate day = f.modified.date();
        auto d = dates.constFind(day);
        if (d == dates.cend())
            d = dates.insert(day, day.toString(datefmt));
        // Page and mark have fixed widths, with blanks where there is none, so that names start in
        // the same column: a placed file on page 7 begins with "  7  ***".
        QString line = (f.page > 0 ? QString::number(f.page).rightJustified(3) : QStringLiteral("   ")) +
                       QStringLiteral("  ") + (f.used ? QStringLiteral("***") : QStringLiteral("   ")) +
                       f.name.toUpper() + QLatin1Char(' ') + *d;
        if (f.picno != 0)
            line += QString::number(f.picno).rightJustified(6);
        line += QLatin1Char(' ') + QString::number(f.size).rightJustified(8);
        out << line;
    }
    return out;
}

// Placements come from the database and this folder's share and the tags from files_, so unsaved
// tags are included.
QVector<PageCount> FolderTagger::pageCounts() const
{
    QVector<PageCount> out(kTagPages);
    for (int p = 0; p < kTagPages; ++p)
        out[p].page = p + 1;
    const db::Database& db = s_.data();
    // The range in the statement keeps the index below valid: page 1 goes to element 0 and page 30
    // to element 29.
    for (const QVariantList& r :
         db.rows(QStringLiteral(
                     "SELECT wspageno, count(*) FROM wpdets WHERE deleted = 0 AND projno = ? AND wspageno "
                     "BETWEEN 1 AND ? GROUP BY wspageno"),
                 {projno_, kTagPages}))
        out[r[0].toInt() - 1].photos = r[1].toInt();
    // A used file may stand on a page beyond the last one counted here, hence the range check
    // before indexing.
    for (const TagFile& f : files_)
        if (f.page >= 1 && f.page <= kTagPages)
            ++(f.used ? out[f.page - 1].thisFolder : out[f.page - 1].tagged);
    QSet<int> pages;
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT DISTINCT wspageno FROM wpagdets WHERE deleted = 0 AND "
                                "projno = ?"),
                 {projno_}))
        pages.insert(r[0].toInt());
    // Set only for a page that has a row but no photos or tags, so that pageLines() can still show
    // it as empty.
    for (PageCount& c : out)
        c.exists = c.photos == 0 && c.thisFolder == 0 && c.tagged == 0 && pages.contains(c.page);
    return out;
}

QVector<PageLine> FolderTagger::pageLines(int limit)
{
    // From here on linkOrder() goes by page again, until the order is next changed.
    orderChanged_ = false;
    QVector<PageLine> out;
    for (const PageCount& c : pageCounts()) {
        const bool any = c.photos > 0 || c.thisFolder > 0 || c.tagged > 0 || c.exists;
        if (!any)
            continue;
        // The dashes go before every page shown except page 1, so the list opens with them when
        // page 1 has nothing to show.
        if (c.page > 1)
            out.push_back({QString(100, QLatin1Char('-')), 0});
        const QString head =
            QStringLiteral("Page: ") + QString::number(c.page).rightJustified(4) + QStringLiteral(" :: ");
        // The count of placements includes this folder's, which are taken off here: 10 photos with
        // 4 from this folder give 6 from others.
        if (c.photos > 0)
            out.push_back({head + QString::number(c.photos - c.thisFolder).rightJustified(5) +
                               QStringLiteral(" Already LINKED (OTHER folders)"),
                           c.page});
        if (c.thisFolder > 0)
            out.push_back({head + QString::number(c.thisFolder).rightJustified(5) +
                               QStringLiteral(" Already LINKED (THIS folder)"),
                           c.page});
        if (c.tagged > 0)
            out.push_back(
                {head + QString::number(c.tagged).rightJustified(5) + QStringLiteral(" TAGGED for Linking"),
                 c.page});
        // Tags count towards the limit as if already placed: 18 photos and 3 tags fill a page of
        // 21.
        if (c.photos + c.tagged > 0)
            out.push_back({head + statusOf(c.photos + c.tagged, limit), c.page});
        else if (c.exists)
            out.push_back({head + statusOf(0, limit), c.page});
    }
    if (out.isEmpty())
        out.push_back({QStringLiteral("Project has no photos linked"), 0});
    return out;
}

// Tags the given rows, replacing an earlier tag; rows out of range and files already placed are
// passed over. The page is stored unchecked. The result is the highest row tagged, as numbered
// before the sort.
int FolderTagger::tag(const QVector<int>& rows, int page)
{
    int last = -1;
    for (int r : rows)
        if (r >= 0 && r < files_.size() && !files_[r].used) {
            files_[r].page = page;
            last = std::max(last, r);
        }
    sort();
    return last;
}

// The counterpart of tag(), giving the lowest row it cleared, again as numbered before the sort.
int FolderTagger::untag(const QVector<int>& rows)
{
    int first = -1;
    for (int r : rows)
        if (r >= 0 && r < files_.size() && !files_[r].used) {
            files_[r].page = 0;
            if (first < 0 || r < first)
                first = r;
        }
    sort();
    return first;
}

QVector<int> FolderTagger::untagged() const
{
    QVector<int> out;
    for (int i = 0; i < files_.size(); ++i)
        if (files_[i].page == 0)
            out << i;
    return out;
}

// Fills pages upwards from start, which must be at least 1 because it indexes the counts. Only
// files with no page yet are tagged.
FolderTagger::AutoTagged FolderTagger::autoTag(const QVector<int>& rows, int start, int limit)
{
    if (limit <= 0)
        limit = kPageLimit;
    AutoTagged out;
    QVector<PageCount> counts = pageCounts();
    int current = start;
    QVector<int> sorted = rows;
    // Files are dealt out in list order however the rows were given, which also makes the last one
    // tagged the lowest in the list.
    std::sort(sorted.begin(), sorted.end());
    for (int r : sorted) {
        if (r < 0 || r >= files_.size() || files_[r].used || files_[r].page != 0)
            continue;
        int page = current;
        // The page is tested before the count is read, so the index stays in range. With a limit
        // of 21, a page holding 19 photos and 1 tag takes one more file, and the next moves on.
        while (page <= kTagPages && counts[page - 1].photos + counts[page - 1].tagged >= limit)
            ++page;
        if (page > kTagPages) {
            // Files tagged before the pages ran out keep their tags.
            out.exceeded = true;
            break;
        }
        files_[r].page = page;
        // The local count is kept up to date here, which saves reading the database again for each
        // file.
        ++counts[page - 1].tagged;
        // Pages only fill up during the loop, so the search for the next file need not look at
        // earlier ones.
        current = page;
        out.last = r;
    }
    // Sorting waits until the loop is done, because the rows still to be visited are positions in
    // the present order.
    sort();
    return out;
}

QVector<int> FolderTagger::linkOrder() const
{
    QVector<int> out;
    for (int i = 0; i < files_.size(); ++i)
        if (!files_[i].used && files_[i].page > 0)
            out << i;
    // Within a page both orders agree; they differ in which page is visited first. If file A is
    // tagged to page 2 and B to page 1, alphabetical order handles A first, so new photo numbers
    // and missing pages are given out in that order.
    const bool alphabetical = orderChanged_ && order_ == TagOrder::Alphabetical;
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const TagFile& x = files_[a];
        const TagFile& y = files_[b];
        if (alphabetical)
            return x.listed < y.listed;
        return x.page != y.page ? x.page < y.page : x.listed < y.listed;
    });
    return out;
}

// Works in two passes: the first checks the tagged files and collects those fit to link, the
// second writes them in one transaction. The state in files_ is marked as placed only after the
// commit.
FolderTagger::Applied FolderTagger::apply(Session& s, Prompter& prompter, qint64 paRecnum)
{
    Applied out;
    if (refuseReadOnly(s, prompter)) {
        out.refused = true;
        return out;
    }
    const photostore::ImageTypes pictures = photostore::ImageTypes::fromDatabase(s.data());
    struct Link {
        int row = 0;
        QString name, type;
        bool video = false;
        photostore::DateTaken date;
    };
    QVector<Link> links;
    QStringList tooLong, controlNames, notPictures;
    // Every question and every file read comes before the transaction.
    for (int row : linkOrder()) {
        // A reference, so that a new name given below is stored in the list; the file keeps its
        // place, as key and listed are not worked out again.
        TagFile& f = files_[row];
        auto [name, type] = splitName(f.name);
        Link l{row, name, type, false, {}};
        // A file that already has a photo row skips the checks and the date, since no new row is
        // written for it.
        if (f.picno == 0) {
            l.video = plantdata::checkIfVideo(s, type);
            if (!l.video && !pictures.allows(type)) {
                notPictures << f.name;
                continue;
            }
            if (name.endsWith(QLatin1Char(' '))) {
                const QString renamed = photostore::renameFile(prompter, QDir(folder_).filePath(f.name));
                // Without a new name the file is left out but keeps its tag.
                if (renamed.isEmpty())
                    continue;
                f.name = QFileInfo(renamed).fileName();
                std::tie(l.name, l.type) = splitName(f.name);
            }
            // Checked after the renaming, so that the name judged is the one that will be stored.
            if (const auto fault = photostore::photoNameFault(l.name, l.type);
                fault != photostore::PhotoNameFault::None) {
                (fault == photostore::PhotoNameFault::TooLong ? tooLong : controlNames) << f.name;
                continue;
            }
            // Reads the file itself, and so belongs in this pass and not in the transaction.
            l.date = photostore::dateTaken(QDir(folder_).filePath(f.name));
        }
        links.push_back(std::move(l));
    }
    // The messages also come before the transaction, so the database is not held while the user
    // reads them.
    if (!notPictures.isEmpty())
        prompter.message(QStringLiteral("These files are neither photos nor videos and were not linked:\n") +
                             notPictures.join(QLatin1Char('\n')),
                         kWarning, Icon::Question);
    if (!tooLong.isEmpty())
        prompter.message(QStringLiteral("These files must be renamed to allow them to be used:\n") +
                             tooLong.join(QLatin1Char('\n')) +
                             QStringLiteral("\n\nReason:\nFile name length must be 100 or less"),
                         kWarning, Icon::Question);
    if (!controlNames.isEmpty())
        prompter.message(QStringLiteral("These files must be renamed to allow them to be used:\n") +
                             controlNames.join(QLatin1Char('\n')) + QStringLiteral("\n\nReason:\n") +
                             photostore::photoNameReason(photostore::PhotoNameFault::ControlCharacter),
                         kWarning, Icon::Question);

    const db::Database& db = s.data();
    db::Transaction tx(db);
    // The folder is stamped even when no file was left to link.
    db.update(QStringLiteral("paths"), paRecnum,
              {{QStringLiteral("lastdttime"), QDateTime::currentDateTime()}});
    // The project's pages as they are now; each page added below joins the set, so several files
    // tagged to one missing page add it once.
    QSet<qint64> pages;
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT DISTINCT wspageno FROM wpagdets WHERE deleted = 0 AND projno = ?"),
                 {projno_}))
        pages.insert(r[0].toLongLong());
    QVector<std::pair<int, qint64>> made; // row, new picno: kept only once committed
    // The transaction holds the database: new photos take the numbers after
    // the highest, and each page's photos the seqs after its last, counted
    // here rather than read again for every file.
    qint64 nextPicno = 0;
    QHash<qint64, qint64> nextSeqs;
    for (const Link& l : links) {
        const TagFile& f = files_[l.row];
        qint64 picno = f.picno;
        if (picno == 0) {
            // Zero means no number has been fetched yet, so the query runs only if a new photo
            // turns up. If it gives 501, three new files get 501, 502 and 503.
            if (nextPicno == 0)
                nextPicno = photostore::newPicno(db);
            picno = nextPicno++;
            db.insert(QStringLiteral("picheads"),
                      {{QStringLiteral("picno"), picno},
                       {QStringLiteral("oleflag"), l.video ? QStringLiteral("M") : QStringLiteral("L")},
                       {QStringLiteral("picpathcd"), pathcd_},
                       {QStringLiteral("picfname"), l.name},
                       {QStringLiteral("picftype"), l.type},
                       {QStringLiteral("phototitle"),
                        fields::fitToField(QStringLiteral("picheads"), QStringLiteral("phototitle"), l.name)},
                       {QStringLiteral("photodesc"), l.name},
                       {QStringLiteral("photosetno"), 0},
                       {QStringLiteral("talksetno"), 0},
                       {QStringLiteral("picdate"), l.date.date},
                       {QStringLiteral("picmethod"), l.date.picmethod}});
            made.push_back({l.row, picno});
        }
        auto seq = nextSeqs.find(f.page);
        // The next place is read once per page, before this run adds to that page. If it is 8,
        // three files take 8, 9 and 10, the increment coming after each use.
        if (seq == nextSeqs.end())
            seq = nextSeqs.insert(f.page, plantphotos::nextSeq(db, projno_, f.page));
        plantphotos::insertPlacement(db, {.projno = projno_, .wsPageNo = f.page, .wspicno = picno}, (*seq)++);
        out.picsadded = true;
        if (!pages.contains(f.page)) {
            // The display place is worked out among this project's rows only.
            const qint64 pageseq = db.nextKey(QStringLiteral("wpagdets"), QStringLiteral("pageseq"), false,
                                              QStringLiteral("projno = ?"), {projno_});
            db.insert(QStringLiteral("wpagdets"), {{QStringLiteral("projno"), projno_},
                                                   {QStringLiteral("wspageno"), f.page},
                                                   {QStringLiteral("pageseq"), pageseq},
                                                   {QStringLiteral("pagetitle"), kNewPageTitle}});
            pages.insert(f.page);
            out.pageadded = true;
        }
    }
    tx.commit();
    // Done after the commit, so that the list never holds the number of a photo row that was not
    // stored.
    for (const auto& [row, picno] : made)
        files_[row].picno = picno;
    // Marks files with old and new photo rows alike. Their page now means a placement and they can
    // no longer be tagged, while files left out stay tagged and are tried again by the next call.
    for (const Link& l : links)
        files_[l.row].used = true;
    return out;
}

} // namespace mb::webprojects
