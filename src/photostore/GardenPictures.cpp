/*
 * Does the work behind picking photos and linking them to garden areas, without widgets.
 * startPicking fills the session's lists, listFolderFiles joins a folder's files with the photo
 * records, and showphoto tells what is known of one file. gardenerChoice and linkRequest turn
 * chosen rows into a request, which addGardenLink checks and writes. The rest opens or removes
 * links, and lists, counts and adds folders. Files and records meet by name and type in capitals,
 * and the queries here pass over rows marked deleted.
 */
#include "photostore/GardenPictures.h"

#include "frame/FieldWidths.h"
#include "frame/PickKeys.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photostore/DriveList.h"
#include "photostore/FolderEntries.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoUsage.h"
#include "photostore/PicDate.h"
#include "photostore/PictureCheck.h"
#include "plantdata/Media.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <future>

namespace mb::photostore {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kWARNING = QStringLiteral("WARNING");
constexpr int kMaxName = 100;

// Any two types that begin with TIF count as the same, so choosing TIF also shows TIFF files and
// the other way round.
bool typeMatches(const QString& ext, const QString& chosen)
{
    const QString e = ext.toUpper(), c = chosen.trimmed().toUpper();
    if (e == c)
        return true;
    return e.startsWith(QLatin1String("TIF")) && c.startsWith(QLatin1String("TIF"));
}

// One file of the folder with every form of its name that the listing compares or sorts by. Where
// the type is too long, key and folded stay empty, since the listing turns such a file away before
// it uses them.
struct PlainFile {
    QString name;
    QString lower; // the sort key
    qint64 size = 0;
    qint64 modified = 0; // seconds since the epoch
    bool writable = true;
    // Worked out with the listing, off the thread that queries the records.
    QString ext, extUpper;
    QString stemUpper; // the whole name part in capitals, only when it is too long
    QString key;       // name part (cut to its longest) and type in capitals, as records are keyed
    QString folded;    // the name case-folded, for the list's order
};

// The record key of a name part and a type: both in capitals.
QString recordKey(const QString& stem, const QString& type)
{
    // The separator keeps the two parts distinct: without it name AB with type C and name A with
    // type BC would share a key.
    return stem.toUpper() + QLatin1Char('\x01') + type.toUpper();
}

// The plain files of a folder (no hidden files, no folders), one statx each
// relative to the open folder asking only what the list shows.
QVector<PlainFile> plainFiles(const QString& folder)
{
    QVector<PlainFile> out;
    for (const FolderEntry& e : folderEntries(folder)) {
        PlainFile f;
        f.name = e.name;
        f.lower = f.name.toLower();
        f.size = e.size;
        f.modified = e.modifiedSecs();
        f.writable = e.writable;
        f.ext = extensionOf(f.name);
        f.extUpper = f.ext.toUpper();
        if (f.ext.size() <= kMaxTypeLength) {
            // The extra 1 is the dot: rose.jpg has 8 characters, less 3 and 1 leaves "rose". A
            // file without a type is all name.
            QString stem = f.ext.isEmpty() ? f.name : f.name.left(f.name.size() - f.ext.size() - 1);
            // The key uses the first 100 characters only, while the full name in capitals is kept
            // for the warning. stemUpper being filled is also the sign that the name was too long.
            if (stem.size() > kMaxName) {
                f.stemUpper = stem.toUpper();
                stem = stem.left(kMaxName);
            }
            f.key = recordKey(stem, f.ext);
            f.folded = f.name.toCaseFolded();
        }
        out.push_back(std::move(f));
    }
    // This order matters beyond looks: listFolderFiles walks the files in it when it carries a
    // photographer and location from one file to the next.
    std::sort(out.begin(), out.end(),
              [](const PlainFile& a, const PlainFile& b) { return a.lower < b.lower; });
    return out;
}

// "hh:mm:ss" of a second of the day.
QString clockText(int second)
{
    // For example 3661 gives the parts 1, 1 and 1, shown as 01:01:01. The second must lie within
    // one day.
    const int parts[3] = {second / 3600, second / 60 % 60, second % 60};
    QChar out[8];
    for (int i = 0; i < 3; ++i) {
        out[i * 3] = QLatin1Char(char('0' + parts[i] / 10 % 10));
        out[i * 3 + 1] = QLatin1Char(char('0' + parts[i] % 10));
        if (i < 2)
            out[i * 3 + 2] = QLatin1Char(':');
    }
    return QString(out, 8);
}

// Local time of a file date. The zone's offset changes only on quarter
// hours, so it is asked once per quarter hour met.
constexpr qint64 kEpochJulianDay = 2440588; // 1 January 1970

qint64 localSecs(qint64 secs, QHash<qint64, int>& offsets)
{
    // A time of 1000 seconds falls in quarter 1; the offset is looked up at 900 and then serves
    // every time from 900 to 1799.
    const qint64 quarter = secs / 900;
    auto it = offsets.constFind(quarter);
    if (it == offsets.constEnd())
        it = offsets.insert(quarter, QDateTime::fromSecsSinceEpoch(quarter * 900).offsetFromUtc());
    return secs + *it;
}

// What the listing needs of a photo record. recno is kept to settle duplicates: of records 40 and
// 12 with the same name and type, 12 stays whichever is read first.
struct Record {
    qint64 recno, picno, picowner, locationno;
    bool linked;
};

} // namespace

// The drives and folders are read again at each start, but the file types only while the session
// has none.
void startPicking(Session& s, const volumes::DriveTable& drives)
{
    fillDRVS(s, drives);
    plantdata::Q6FillPTHS(s);
    if (s.ftyp.isEmpty())
        plantdata::fillFileTypes(s);
}

// Joins files to records by key, applies the filter, sorts, marks the linked files and fills in
// photographers and locations. The counts in the caption are taken before the filter, so they tell
// of the folder and not of the shown list. Messages about unusable names come up while the files
// are gone through.
FolderListing listFolderFiles(const db::Database& db, Prompter& prompter, const QString& localFolder,
                              qint64 pathcd, const ListFilter& filter, const QString& datefmt)
{
    FolderListing out;
    const QString notFound = QStringLiteral("Drive/Folder not found  -OR-  NO Files in this folder");
    // Leaves before the reading thread is started and before the records are queried.
    if (localFolder.isEmpty()) {
        out.caption = notFound;
        return out;
    }
    // The plain files in name order, case aside, as the folder lists them:
    // read off this thread while the records are queried on it.
    std::future<QVector<PlainFile>> listing = std::async(std::launch::async, plainFiles, localFolder);

    // The folder's photo records by upper-case name and type, each with
    // whether a plant or a garden area uses it (web pages alone do not count):
    // one query.
    QHash<QString, Record> records;
    // The table is looked for first because a query that names a table the database lacks cannot
    // be prepared. The text begins with OR and extends the column that tells whether the photo is
    // used.
    const QString containers =
        filter.containerLinksUsed && db.tableExists(QStringLiteral("potpics"))
            ? QStringLiteral(" OR EXISTS (SELECT 1 FROM potpics c WHERE c.picno = h.picno AND c.deleted = 0)")
            : QString();
    db::Statement st = db.prepare(
        QStringLiteral("SELECT h.recno, h.picno, h.picfname, h.picftype, h.picowner, h.locationno, "
                       "EXISTS (SELECT 1 FROM plantpic p WHERE p.picno = h.picno AND p.deleted = 0) OR "
                       "EXISTS (SELECT 1 FROM gardpics g WHERE g.picno = h.picno AND g.deleted = 0)%1 "
                       "FROM picheads h WHERE h.deleted = 0 AND h.picpathcd = ?")
            .arg(containers));
    st.bind(1, pathcd);
    while (st.next()) {
        const QString key = recordKey(st.text(2), st.text(3).trimmed());
        // The first record of a name wins; read in index order, not record order.
        auto found = records.find(key);
        if (found == records.end())
            records.insert(key,
                           {st.integer(0), st.integer(1), st.integer(4), st.integer(5), st.integer(6) != 0});
        else if (st.integer(0) < found->recno)
            *found = {st.integer(0), st.integer(1), st.integer(4), st.integer(5), st.integer(6) != 0};
    }
    // Waits for the reading thread. An unreadable folder gives an empty list just as one without
    // files does, which is why the caption names both.
    const QVector<PlainFile> entries = listing.get();
    if (entries.isEmpty()) {
        out.caption = notFound;
        return out;
    }

    const QString shownFolder = QDir::toNativeSeparators(localFolder);
    QMap<QString, int> extensions;
    int fileCount = 0, recordCount = 0;
    qint64 carryOwner = 0, carryLocation = 0;
    QHash<qint64, int> offsets;                      // the zone's offset by quarter hour
    QHash<QDate, std::pair<QString, QString>> dates; // shown, and case-folded for the sort
    QVector<std::pair<QString, int>> keys;           // the sort key of each file listed
    keys.reserve(entries.size());
    const bool typed = !filter.type.trimmed().isEmpty();
    for (const PlainFile& fi : std::as_const(entries)) {
        const QString& name = fi.name;
        const QString& ext = fi.ext;
        const QString& extUpper = fi.extUpper;
        // Such a file is told of and then left out altogether: it is neither listed nor counted in
        // the caption.
        if (ext.size() > kMaxTypeLength) {
            prompter.message(
                QStringLiteral("File stem %1 cannot be used\nFile name: %2\nIn folder: %3*.*\n\nReason:\n"
                               "File stem length must be 5 or less")
                    .arg(extUpper, name, shownFolder),
                kWarning, Icon::Question);
            continue;
        }
        ++fileCount;
        extensions[extUpper]++;
        // This is only a warning; the file goes on to be counted and may be listed, with its
        // record sought under the shortened name.
        if (!fi.stemUpper.isEmpty() && filter.warnLongNames)
            prompter.message(
                QStringLiteral("File name %1 cannot be used\nFile name: %2\nIn folder: %3*.*\n\nReason:\n"
                               "File name length must be 100 or less")
                    .arg(fi.stemUpper, name, shownFolder),
                kWarning, Icon::Question);
        FolderFile f;
        const auto it = records.constFind(fi.key);
        if (it != records.constEnd()) {
            ++recordCount;
            f.picno = it->picno;
            f.linked = it->linked;
            // The last known photographer and location are handed on to the files that follow.
            // This comes before the filters, so a linked file hidden by unusedOnly still passes
            // its values on.
            if (it->picowner > 0)
                carryOwner = it->picowner;
            if (it->locationno > 0)
                carryLocation = it->locationno;
        }
        if (filter.unusedOnly && f.linked)
            continue;
        if (typed && !typeMatches(ext, filter.type))
            continue;
        f.name = name;
        f.size = fi.size;
        const qint64 local = localSecs(fi.modified, offsets);
        // Rounds down to whole days so that the second is never negative. A local time of -1 gives
        // day -1 and second 86399, which is 23:59:59 on 31 December 1969; plain division would
        // give day 0 and second -1.
        const qint64 day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
        const int second = int(local - day * 86400);
        f.date = QDate::fromJulianDay(kEpochJulianDay + day);
        f.time = clockText(second);
        f.attributes = fi.writable ? QStringLiteral("A") : QStringLiteral("R");
        // Many photos of a folder share a date, so each date is formatted and folded once.
        auto shown = dates.constFind(f.date);
        if (shown == dates.constEnd()) {
            const QString text = f.date.toString(datefmt);
            shown = dates.insert(f.date, {text, text.toCaseFolded()});
        }
        if (filter.withSize) {
            f.text = fileLineText(name, f.size, shown->first, true);
            // The key is the shown line case-folded. The name was folded by the reading thread, so
            // only the part after the name and its blank is folded here. The number is the place
            // this file is about to take in out.files, so a key must be added only for a file that
            // is appended below.
            keys.push_back({fi.folded + QLatin1Char(' ') + f.text.mid(name.size() + 1).toCaseFolded(),
                            int(out.files.size())});
        } else {
            f.text = name + QLatin1Char(' ') + shown->first;
            keys.push_back({fi.folded + QLatin1Char(' ') + shown->second, int(out.files.size())});
        }
        f.picowner = carryOwner;
        f.locationno = carryLocation;
        out.files << std::move(f);
    }

    // The map keeps the types in alphabetical order, giving for example "12 x JPG's, 1 x PNG's".
    QStringList parts;
    for (auto it = extensions.cbegin(); it != extensions.cend(); ++it)
        parts << QStringLiteral("%1 x %2's").arg(it.value()).arg(it.key());
    // Counts files that have a photo record, used or not. That is wider than a file's linked flag,
    // which needs a plant, a garden area or, where asked for, a container.
    const QString linked = recordCount == 0   ? QStringLiteral("None are linked")
                           : recordCount == 1 ? QStringLiteral("One is linked")
                                              : QStringLiteral("%1 are linked").arg(recordCount);
    // A folder whose files were all passed over still has files: it counts none.
    out.caption = QStringLiteral("%1 Files in this folder :: %2 :: %3")
                      .arg(fileCount)
                      .arg(parts.join(QStringLiteral(", ")), linked);

    {
        // Sorted by the shown text, case aside.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Each index occurs once in keys, so moving the files out one by one is sound.
        QVector<FolderFile> sorted;
        sorted.reserve(out.files.size());
        for (const auto& k : std::as_const(keys))
            sorted.push_back(std::move(out.files[k.second]));
        out.files = std::move(sorted);
    }
    // The marks go on after the sort, so they do not affect the order. With no linked file in the
    // list the lines stay without the four-character margin.
    const bool anyLinked =
        std::any_of(out.files.cbegin(), out.files.cend(), [](const FolderFile& f) { return f.linked; });
    if (anyLinked)
        for (FolderFile& f : out.files)
            f.text = (f.linked ? QStringLiteral("*** ") : QStringLiteral("    ")) + f.text;
    // The forward pass leaves 0 for files ahead of the first known value; these take it from the
    // nearest file below. Photographers 0, 0, 7, 7 become 7, 7, 7, 7. Going upwards does this in
    // one pass.
    qint64 below = 0, belowLoc = 0;
    for (auto it = out.files.rbegin(); it != out.files.rend(); ++it) {
        if (it->picowner == 0)
            it->picowner = below;
        else
            below = it->picowner;
        if (it->locationno == 0)
            it->locationno = belowLoc;
        else
            belowLoc = it->locationno;
    }
    return out;
}

// Gives a row counted from 0: the latest valid time, and the first of equals. It is row 0 when no
// folder has a time, and -1 when the list is empty or its first row stands for no record.
int lastUsedFolderRow(const Session& s)
{
    if (s.pths.isEmpty() || s.isNoRecord(s.pths.first().key))
        return -1;
    int recent = 0;
    QDateTime latest;
    for (int i = 0; i < s.pths.size(); ++i) {
        const QDateTime t = s.pths[i].more.value(0).toDateTime();
        if (t.isValid() && (!latest.isValid() || t > latest)) {
            recent = i;
            latest = t;
        }
    }
    return recent;
}

// The size is set right in 8 places and a longer one widens the line. listFolderFiles cuts the
// line after the name and one blank to build its sort key, so the name must stay in front.
QString fileLineText(const QString& name, qint64 size, const QString& date, bool withSize)
{
    if (!withSize)
        return name + QLatin1Char(' ') + date;
    return name + QLatin1Char(' ') + QStringLiteral("%1").arg(size, 8) + QLatin1Char(' ') + date;
}

// Readers find the extra values by position: date, time, attributes, name, linked, photo number,
// photographer, location. The "None" row carries the same eight, so it can be read like any other.
PickList filsRows(const FolderListing& listing)
{
    PickList out;
    if (listing.files.isEmpty()) {
        out << PickRow{QStringLiteral("None"), 0, {QDate(), QString(), QString(), QString(), false, 0, 0, 0}};
        return out;
    }
    out.reserve(listing.files.size());
    for (const FolderFile& f : listing.files)
        out << PickRow{f.text,
                       f.size,
                       {f.date, f.time, f.attributes, f.name, f.linked, f.picno, f.picowner, f.locationno}};
    return out;
}

// Lists plants first, then garden areas, then up to three web counts. The number in a plant or
// garden line is the link's own record, not the plant or area; web lines and plants that are gone
// carry the session's initno in its place.
QVector<LinkLine> photoUseLines(const Session& s, qint64 picno)
{
    const db::Database& db = s.data();
    QVector<LinkLine> out;
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    plantdata::NameSwitches sw;
    sw.group = true;
    // Whether the plant still exists is asked in the same query, so a name is looked up only for a
    // plant that is there.
    db::Statement pl = db.prepare(QStringLiteral(
        "SELECT pp.recno, pp.plantno, EXISTS (SELECT 1 FROM plants p WHERE p.deleted = 0 AND p.plantno = "
        "pp.plantno) "
        "FROM plantpic pp WHERE pp.deleted = 0 AND pp.picno = ? ORDER BY pp.plantno, pp.recno"));
    pl.bind(1, picno);
    while (pl.next()) {
        if (pl.integer(2))
            out << LinkLine{QStringLiteral("PLANT:- ") +
                                plantdata::getPlname(db, pl.integer(1), sw, prefs, types),
                            pl.integer(0), 'P'};
        else
            out << LinkLine{QStringLiteral("PLANT :- ERROR: Not found in PLANTS"), s.initno, 'P'};
    }
    // Gardener and area are looked up inside the columns and not joined, so a link whose gardener
    // or area is gone still gives a line, only a shorter one.
    db::Statement ga = db.prepare(QStringLiteral(
        "SELECT g.recno, (SELECT firstname FROM gardener r WHERE r.deleted = 0 AND r.grno = g.grno), "
        "(SELECT surname FROM gardener r WHERE r.deleted = 0 AND r.grno = g.grno), "
        "(SELECT areadesc FROM gnareas a WHERE a.deleted = 0 AND a.grno = g.grno AND a.gnareacd = "
        "g.gnareacd) "
        "FROM gardpics g WHERE g.deleted = 0 AND g.picno = ? ORDER BY g.grno, g.gnareacd, g.recno"));
    ga.bind(1, picno);
    while (ga.next()) {
        QString t = QStringLiteral("GDN:-");
        if (!ga.text(1).trimmed().isEmpty())
            t += QLatin1Char(' ') + ga.text(1).trimmed();
        if (!ga.text(2).trimmed().isEmpty())
            t += QLatin1Char(' ') + ga.text(2).trimmed();
        if (!ga.text(3).trimmed().isEmpty())
            t += QLatin1Char(':') + ga.text(3).trimmed();
        out << LinkLine{t, ga.integer(0), 'G'};
    }
    const PhotoUsage u = testPHDSusage(db, picno);
    if (u.countwpdets > 0)
        out << LinkLine{QStringLiteral("WEB:- Linked to %1 web project(s)").arg(u.countwpdets), s.initno,
                        'W'};
    if (u.countwpgga > 0)
        out << LinkLine{
            QStringLiteral("WEB:- Linked to %1 Garden Photos in WPG1 project(s)").arg(u.countwpgga), s.initno,
            'W'};
    if (u.countwpgpl > 0)
        out << LinkLine{
            QStringLiteral("WEB:- Linked to %1 Plant Photos in WPG1 project(s)").arg(u.countwpgpl), s.initno,
            'W'};

    return out;
}

// Looks for the file's record in its own folder. If found, its links, date, photographer and
// location are gathered; if not, the date comes from the file, the people from the listing's
// guess, and a namesake in another folder is reported. The only thing written is a missing date of
// a found record.
ShownPhoto showphoto(Session& s, qint64 pathcd, const QString& fname, const QString& ftype,
                     const QString& localFile, const FolderFile& guess)
{
    const db::Database& db = s.data();
    ShownPhoto out;
    out.picture = showsAsPicture(s, localFile, ftype);
    const QString name = fname.trimmed().toUpper();
    const QString type = ftype.trimmed().toUpper();
    QDate stored;
    {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT recno, picno, picpathcd, picftype, picdate, picowner, "
                                      "locationno, picfname FROM picheads WHERE deleted = 0 AND "
                                      "upper(picfname) = ? ORDER BY recno"));
        st.bind(1, name);
        qint64 otherPath = 0;
        while (st.next()) {
            // The query asks for the name alone, so the type is checked here.
            if (st.text(7).toUpper() != name || st.text(3).trimmed().toUpper() != type)
                continue;
            // In this folder the lowest record number wins. Of records in other folders the last
            // one read is kept, and it matters only when this folder has none.
            if (st.integer(2) == pathcd) {
                if (out.recno == 0) {
                    out.recno = st.integer(0);
                    out.picno = st.integer(1);
                    stored = st.value(4).toDate();
                    out.picowner = st.integer(5);
                    out.locationno = st.integer(6);
                }
            } else {
                otherPath = st.integer(2);
            }
        }
        // The folder's text comes from the session's folder list, so a path code that is not in
        // that list leaves the "not found" text.
        if (out.recno == 0 && otherPath != 0) {
            out.otherFolderKnown = true;
            out.otherFolder = QStringLiteral("Path name not found in PATHS file");
            for (const PickRow& p : s.pths)
                if (p.key.toLongLong() == otherPath && !s.isNoRecord(p.key)) {
                    out.otherFolder = p.text;
                    break;
                }
        }
    }

    if (out.recno != 0) {
        out.links = photoUseLines(s, out.picno);
        // Web lines alone do not switch this on; it takes at least one plant or garden line.
        out.linkControls = std::any_of(out.links.cbegin(), out.links.cend(),
                                       [](const LinkLine& l) { return l.kind != 'W'; });

        // A stored date comes before the file's own. Once the branch below has stored one, the
        // next showing takes this way and reads "PICHEADS date".
        if (stored.isValid()) {
            out.date = stored;
            out.dateSource = QStringLiteral("PICHEADS date");
        } else {
            const DateTaken d = dateTaken(localFile);
            out.date = d.date;
            out.dateSource =
                d.picmethod == QLatin1String("1") ? QStringLiteral("EXIF date") : QStringLiteral("File date");
            // Stored once; a read-only database shows the date without storing it.
            if (d.date.isValid() && !db.isReadOnly()) {
                db.update(QStringLiteral("picheads"), out.recno,
                          {{QStringLiteral("picdate"), d.date}, {QStringLiteral("picmethod"), d.picmethod}});
                out.dateStored = true;
            }
        }
        // The guess, carried over from neighbouring files by the listing, fills only what the
        // record lacks.
        if (out.picowner <= 0)
            out.picowner = guess.picowner;
        if (out.locationno <= 0)
            out.locationno = guess.locationno;
    } else {
        // Without a record there is nothing to store the date in, so it is shown only.
        const DateTaken d = dateTaken(localFile);
        out.date = d.date;
        out.dateSource =
            d.picmethod == QLatin1String("1") ? QStringLiteral("EXIF date") : QStringLiteral("File date");
        out.picowner = guess.picowner;
        out.locationno = guess.locationno;
    }
    return out;
}

QString duplicateNameNotice(const QString& otherFolder)
{
    return QStringLiteral(
               "A DUPLICATE file name exists\nYou should RENAME this disk file\n\nTHE PROBLEM IS:\n"
               "A Photo with this disk FILE NAME exists on your computer in ANOTHER folder\n\n"
               "The other photo with this FILE NAME exists in:- %1\n"
               "You have already linked the other photo into you database using Marrowby\n\nSOLUTION:\n"
               "You may re-use this name in the current folder if you wish but to avoid confusion\n"
               "you should rename the file (strongly recommended)\n"
               "Click on the SUGGEST button and Marrowby will find a unique name\n")
        .arg(otherFolder);
}

// An update is told only when the caller asks for it; otherwise nothing is shown.
void tellPhotoLinked(Prompter& prompter, bool newPhoto, bool toldUpdated)
{
    const QString confirmation = QStringLiteral("Confirmation");
    if (newPhoto)
        prompter.notice(QStringLiteral("Photo has been added\n\nNext photo will be selected"), confirmation,
                        Icon::Question, 900);
    else if (toldUpdated)
        prompter.message(QStringLiteral("Photo has been UPDATED\n\nNext photo will be selected"),
                         confirmation, Icon::Question);
}

// Rows count from 1 here and 0 means no gardener. With five gardeners, row 5 reads entry 4 and row
// 6 falls back to 0, for which the areas of gardener 0 are fetched.
GardenerChoice gardenerChoiceOfRow(const Session& s, const PickList& gardeners, int grRow)
{
    GardenerChoice g;
    g.grRow = grRow >= 1 && grRow <= gardeners.size() ? grRow : 0;
    g.areas = plantdata::gardenerAreas(s, g.grRow == 0 ? 0 : gardeners.at(g.grRow - 1).key.toLongLong(),
                                       QStringLiteral("None"));
    return g;
}

GardenerChoice gardenerChoiceOfRow(const Session& s, int grRow)
{
    return gardenerChoiceOfRow(s, s.gr, grRow);
}

// An unknown gardener falls back to the main gardener's row. The area is then sought among that
// gardener's areas, so an area code that is not among them leaves the area row at its default.
GardenerChoice gardenerChoice(const Session& s, const plantdata::GardenerRows& gardeners, qint64 grno,
                              qint64 gnareacd)
{
    const int row = recordRowOf(s, gardeners.rows, grno);
    GardenerChoice g = gardenerChoiceOfRow(s, gardeners.rows, row != 0 ? row : gardeners.mainRow);
    if (const int area = recordRowOf(s, g.areas, gnareacd))
        g.areaRow = area;
    return g;
}

GardenerChoice gardenerChoice(const Session& s, qint64 grno, qint64 gnareacd)
{
    return gardenerChoice(s, {s.gr, s.maingrx}, grno, gnareacd);
}

// Rows count from 0 here, unlike those of GardenerChoice, and a negative row means nothing is
// chosen. Only the gardener, the area and the file are filled in; the photographer, location, date
// and texts are left for the caller.
LinkRequest linkRequest(const Session& s, const PickList& gardeners, const PickList& areas, int grRow,
                        int areaRow, const FileInHand& file)
{
    LinkRequest r;
    r.areaChosen = grRow >= 0 && areaRow >= 0 && areaRow < areas.size();
    if (grRow >= 0 && grRow < gardeners.size())
        r.grno = s.isNoRecord(gardeners[grRow].key) ? 0 : gardeners[grRow].key.toLongLong();
    if (r.areaChosen) {
        // The key is taken over unchecked. A row that stands for no area, or a division, is turned
        // down later by areaRefused.
        r.gnareacd = areas[areaRow].key.toLongLong();
        r.division = areas[areaRow].more.value(1).toBool();
    }
    r.pathcd = file.pathcd;
    r.fname = file.fname;
    r.ftype = file.ftype;
    return r;
}

LinkRequest linkRequest(const Session& s, const PickList& areas, int grRow, int areaRow,
                        const FileInHand& file)
{
    return linkRequest(s, s.gr, areas, grRow, areaRow, file);
}

namespace {

// The two questions of a link made without a photographer or a location.
bool askPeople(Prompter& prompter, const LinkRequest& r)
{
    // Only a value that was left unset raises a question. One that stands for "no record" passes
    // without asking and is stored as 0 by addGardenLink. The answer No to the first question
    // skips the second.
    const QString question = QStringLiteral("Confirmation Required");
    if (!r.picowner &&
        prompter.ask(QStringLiteral("A Photographer has not been selected\n\nDo you wish to continue"),
                     question, Icon::Exclamation, Buttons::YesNo, Answer::No) != Answer::Yes)
        return false;
    if (!r.locationno &&
        prompter.ask(QStringLiteral("A Location has not been selected\n\nDo you wish to continue"), question,
                     Icon::Exclamation, Buttons::YesNo, Answer::No) != Answer::Yes)
        return false;
    return true;
}

// Returns true when the area cannot take the link, and has then told the user why. The tests on
// the request come first; the database is asked last, as the lists on screen may be older than its
// rows.
bool areaRefused(Session& s, Prompter& prompter, const LinkRequest& r)
{
    const db::Database& db = s.data();
    if (r.grno == 0 || !r.areaChosen) {
        prompter.message(QStringLiteral("Invalid garden area"), kWARNING, Icon::Exclamation);
        return true;
    }
    if (r.division) {
        prompter.message(QStringLiteral("This is a garden DIVISION\n\nSelect a garden area and try again"),
                         kWARNING, Icon::Exclamation);
        return true;
    }
    if (s.isNoRecord(r.gnareacd)) {
        prompter.message(QStringLiteral("Invalid garden area"), kWARNING, Icon::Exclamation);
        return true;
    }
    // Never a gardener with another's area.
    if (db.scalar(QStringLiteral(
                      "SELECT count(*) FROM gnareas WHERE deleted = 0 AND grno = ? AND gnareacd = ? AND "
                      "sectioner = 0"),
                  {r.grno, r.gnareacd})
            .toInt() == 0) {
        prompter.message(QStringLiteral("Invalid garden area"), kWARNING, Icon::Exclamation);
        return true;
    }
    return false;
}

} // namespace

// Gives the photo's number, or 0 when the link was refused or the user said No. All questions come
// before the transaction, so a No leaves nothing half written and no transaction waits for an
// answer. r.linker selects between two callers with their own order: the linker asks about people
// first, the other only after the area and the photo have passed.
qint64 addGardenLink(Session& s, Prompter& prompter, const LinkRequest& r)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return 0;
    if (r.linker && !askPeople(prompter, r))
        return 0;
    if (areaRefused(s, prompter, r))
        return 0;
    if (r.linker) {
        // Asked only when the location belongs to a garden and that garden is another gardener's
        // than the chosen one.
        if (r.locationGarden > 0 && r.locationGarden != r.grno &&
            prompter.ask(QStringLiteral("Location and Gardener selections are conflicting\n\nDo you wish to "
                                        "continue?"),
                         QStringLiteral("Confirmation Required"), Icon::Question, Buttons::YesNo,
                         Answer::No) != Answer::Yes)
            return 0;
        if (r.fname.trimmed().isEmpty() || r.ftype.trimmed().isEmpty()) {
            prompter.message(QStringLiteral("Select a photo and try again"), QStringLiteral("Tip"),
                             Icon::Information);
            return 0;
        }
        if (r.notPicture && !linkAnyway(prompter))
            return 0;
    } else {
        if (r.pathcd == 0 || r.fname.trimmed().isEmpty()) {
            prompter.message(QStringLiteral("Select a Photograph"), kWARNING, Icon::Exclamation);
            return 0;
        }
        if (r.notPicture && !linkAnyway(prompter))
            return 0;
        if (!askPeople(prompter, r))
            return 0;
    }
    // Both an unset value and one that stands for no record are stored as 0.
    const qint64 owner = r.picowner && !s.isNoRecord(*r.picowner) ? *r.picowner : 0;
    const qint64 location = r.locationno && !s.isNoRecord(*r.locationno) ? *r.locationno : 0;
    // The linker's title is its box, else the file name; both cut to the field.
    const QString title =
        fields::fitToField(QStringLiteral("picheads"), QStringLiteral("phototitle"),
                           r.linker && !r.title.trimmed().isEmpty() ? r.title.trimmed() : r.fname.trimmed());

    db::Transaction tx(db);
    qint64 picno = 0;
    // The record is read again here. If it was deleted since the photo was shown, picno stays 0
    // and the photo is added as a new one.
    if (r.picHeadsRecno != 0)
        picno = db.scalar(QStringLiteral("SELECT picno FROM picheads WHERE recno = ? AND deleted = 0"),
                          {r.picHeadsRecno})
                    .toLongLong();
    const bool newPhoto = picno == 0;
    if (newPhoto)
        picno = newPicno(db);
    // Keeps a photo from being linked twice to the same area of a gardener.
    if (db.scalar(QStringLiteral(
                      "SELECT count(*) FROM gardpics WHERE deleted = 0 AND grno = ? AND gnareacd = ? AND "
                      "picno = ?"),
                  {r.grno, r.gnareacd, picno})
            .toInt() > 0) {
        // Rolled back before the message, so the transaction is not held open while the box waits.
        tx.rollback();
        prompter.message(r.linker
                             ? QStringLiteral("This photo is already linked to this area\n\nUse another "
                                              "Photograph or close this screen")
                             : QStringLiteral("This photo is already linked to this area\n\nSelect another "
                                              "Photograph and try again"),
                         kWARNING, Icon::Exclamation);
        return 0;
    }
    // The sequence runs separately for each area of each gardener.
    const qint64 seq = db.nextKey(QStringLiteral("gardpics"), QStringLiteral("seq"), false,
                                  QStringLiteral("grno = ? AND gnareacd = ?"), {r.grno, r.gnareacd});
    db.insert(QStringLiteral("gardpics"), {{QStringLiteral("picno"), picno},
                                           {QStringLiteral("grno"), r.grno},
                                           {QStringLiteral("gnareacd"), r.gnareacd},
                                           {QStringLiteral("seq"), seq},
                                           {QStringLiteral("mainpic"), false},
                                           {QStringLiteral("background"), false}});
    // A date that is not valid is stored as null.
    const QVariant date = r.date.isValid() ? QVariant(r.date) : QVariant();
    if (newPhoto) {
        const bool video = plantdata::checkIfVideo(s, r.ftype);
        db.insert(QStringLiteral("picheads"),
                  {{QStringLiteral("picno"), picno},
                   {QStringLiteral("picpathcd"), r.pathcd},
                   {QStringLiteral("picfname"), r.fname.trimmed()},
                   {QStringLiteral("picftype"), r.ftype.trimmed()},
                   {QStringLiteral("phototitle"), title},
                   {QStringLiteral("photodesc"), r.linker ? r.description : QString()},
                   {QStringLiteral("picdate"), date},
                   {QStringLiteral("picowner"), owner},
                   {QStringLiteral("locationno"), location},
                   {QStringLiteral("photosetno"), 0},
                   {QStringLiteral("talksetno"), 0},
                   {QStringLiteral("oleflag"), video ? QStringLiteral("M") : QStringLiteral("L")}});
    } else {
        // The folder, file name and type of an existing record stay as they are. Title and
        // description are changed for the linker only; the other caller gives none, and writing
        // them would blank what is stored.
        QVariantMap changed{{QStringLiteral("picowner"), owner},
                            {QStringLiteral("locationno"), location},
                            {QStringLiteral("picdate"), date}};
        if (r.linker) {
            changed.insert(QStringLiteral("phototitle"), title);
            changed.insert(QStringLiteral("photodesc"), r.description);
        }
        db.update(QStringLiteral("picheads"), r.picHeadsRecno, changed);
    }
    // Part of the same transaction, so the folder's time moves only together with a link that was
    // written.
    db.exec(QStringLiteral("UPDATE paths SET lastdttime = ? WHERE deleted = 0 AND pathcd = ?"),
            {QDateTime::currentDateTime(), r.pathcd});
    tx.commit();
    return picno;
}

// Removes a plant link and, when nothing else uses the photo, its record as well. Returns false
// with no message of its own if the link is already gone.
bool removeBrokenLink(const Session& s, Prompter& prompter, qint64 plantpicRecno)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT picno FROM plantpic WHERE recno = ? AND deleted = 0"), {plantpicRecno});
    if (rows.isEmpty())
        return false;
    const qint64 picno = rows[0][0].toLongLong();
    db::Transaction tx(db);
    db.markDeleted(QStringLiteral("plantpic"), plantpicRecno);
    // The use is counted after the link is marked deleted; counted before, this very link would
    // still make the photo look used.
    const PhotoUsage u = testPHDSusage(db, picno);
    if (u.deletable())
        db.markDeleted(QStringLiteral("picheads"), u.wfphrecno);
    tx.commit();
    return true;
}

// Changes the name in the record only; the file on disk is not touched.
void renamePhotoRecord(const db::Database& db, qint64 recno, const QString& stem)
{
    db.update(QStringLiteral("picheads"), recno, {{QStringLiteral("picfname"), stem.trimmed()}});
}

// A link that is gone gives a default-made GardenLink, not an error.
GardenLink readGardenLink(const db::Database& db, qint64 gardpicsRecno)
{
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT grno, gnareacd, picno FROM gardpics WHERE recno = ? AND deleted = 0"),
                {gardpicsRecno});
    if (rows.isEmpty())
        return {};
    return {rows[0][0].toLongLong(), rows[0][1].toLongLong(), rows[0][2].toLongLong()};
}

// Gives 0 both when the link is gone and when its plant is, which linkOpening reports as
// GonePlant.
qint64 plantOfLink(const db::Database& db, qint64 plantpicRecno)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT pp.plantno FROM plantpic pp WHERE pp.recno = ? AND pp.deleted = 0 AND EXISTS "
                    "(SELECT 1 FROM plants p WHERE p.deleted = 0 AND p.plantno = pp.plantno)"),
                {plantpicRecno})
        .toLongLong();
}

// Web lines never open, and neither do lines whose number stands for no record.
bool opensLink(const Session& s, const LinkLine& line)
{
    return line.recno > 0 && !s.isNoRecord(line.recno) && (line.kind == 'P' || line.kind == 'G');
}

// Reads the link afresh, so a plant deleted after the lines were drawn is noticed. The mark is
// asked for only when the plant is still there.
LinkOpening linkOpening(const Session& s, qint64 picno, const LinkLine& line)
{
    LinkOpening out;
    if (!opensLink(s, line))
        return out;
    const db::Database& db = s.data();
    if (line.kind == 'G') {
        out.kind = LinkOpening::GardenArea;
        out.garden = readGardenLink(db, line.recno);
    } else if (line.kind == 'P') {
        out.plantno = plantOfLink(db, line.recno);
        out.kind = out.plantno == 0 ? LinkOpening::GonePlant : LinkOpening::Plant;
        out.marked = out.plantno != 0 && getLasooed(db, picno, out.plantno);
    }
    return out;
}

// Finds the typed text anywhere in an area's name, case aside; an empty text matches every area.
// Divisions are left out but still count in the row number, so a match at index 4 gives row 5 of
// the full list.
QVector<Match> areaMatches(const PickList& area, const QString& typed)
{
    QVector<Match> out;
    const QString t = typed.trimmed().toUpper();
    for (int i = 0; i < area.size(); ++i)
        if (!area[i].more.value(1).toBool() && area[i].text.toUpper().contains(t))
            out.push_back({area[i].text, i + 1});
    return out;
}

// Rows count from 1, leaving 0 to say that the file is not listed.
int findFileLine(const QVector<FolderFile>& files, const QString& fileName)
{
    for (int i = 0; i < files.size(); ++i)
        if (files[i].name.compare(fileName, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

// ---- page 2

QString lastFolderName(const QString& folder)
{
    QString t = folder;
    if (t.endsWith(QLatin1Char('\\')))
        t.chop(1);
    const int last = t.lastIndexOf(QLatin1Char('\\'));
    return last < 0 ? t : t.mid(last + 1);
}

// The inverse of optionsFromCode for the four layouts. Other combinations, such as no option at
// all, give 1, which reads back as the date order.
int optionsCode(const FolderOptions& o)
{
    if (!o.dateOrder && o.folderFirst && !o.withDrive)
        return 2;
    if (!o.dateOrder && !o.folderFirst && o.withDrive)
        return 3;
    if (!o.dateOrder && o.folderFirst && o.withDrive)
        return 4;
    return 1;
}

FolderOptions optionsFromCode(int code)
{
    // An unknown code falls to the date order, so an odd stored value still gives a usable list.
    switch (code) {
    case 2:
        return {false, true, false};
    case 3:
        return {false, false, true};
    case 4:
        return {false, true, true};
    default:
        return {true, false, false};
    }
}

// Turns the folder rows into shown lines in the chosen layout. The rows are ordered first, then
// their texts are made and the widest measured, and only then padded into columns. Each row keeps
// its key and time, so the caller can find the folder whatever the order.
PickList filterFolderList(const PickList& pths, const FolderOptions& o, const QString& datefmt,
                          const QDateTime& now, const FolderLineRules& rules)
{
    const QString stamp = datefmt + QStringLiteral(" hh:mm:ss");
    // Under the emptyStamp rule a folder without a time gets today's stamp with letters and digits
    // blanked. The separators stay, so the column keeps its width. Without the rule an invalid
    // time gives an empty text.
    const auto stampOf = [&](const QDateTime& t) {
        if (t.isValid() || !rules.emptyStamp)
            return t.toString(stamp);
        QString blank = now.toString(stamp);
        for (QChar& c : blank)
            if (c.isLetterOrNumber())
                c = QLatin1Char(' ');
        return blank;
    };
    PickList out;
    // An empty list, or a single blank or "None" row, gives one "None" row. It keeps the key of
    // the row it replaces, if there was one.
    if (pths.isEmpty() || (pths.size() == 1 && pths[0].text.trimmed().isEmpty()) ||
        (pths.size() == 1 && pths[0].text == QLatin1String("None"))) {
        const QString text = o.dateOrder ? QStringLiteral("None").leftJustified(20) + QStringLiteral(" | ") +
                                               now.toString(stamp)
                                         : QStringLiteral("None");
        out << PickRow{text, pths.isEmpty() ? QVariant() : pths[0].key, {now}};
        return out;
    }
    // Each folder's time read once, and only for the date order, not at every
    // comparison of the sort.
    struct Timed {
        QDateTime time;
        PickRow row;
    };
    std::vector<Timed> timed;
    timed.reserve(size_t(pths.size()));
    for (const PickRow& r : pths)
        timed.push_back(Timed{o.dateOrder ? r.more.value(0).toDateTime() : QDateTime(), r});
    // The sort is stable, so folders with the same time stay in the order they came in. The latest
    // come first.
    if (o.dateOrder)
        std::stable_sort(timed.begin(), timed.end(),
                         [](const Timed& a, const Timed& b) { return a.time > b.time; });
    PickList rows;
    rows.reserve(pths.size());
    for (const Timed& t : timed)
        rows << t.row;
    // The width must be known for all rows before any can be padded. texts, rows and timed share
    // one index from here on, so none of them may be reordered alone.
    int width = 0;
    QVector<QString> texts;
    for (const PickRow& r : rows) {
        QString t;
        if (o.folderFirst) {
            t = lastFolderName(r.text.trimmed());
            if (o.withDrive)
                t = (r.text.startsWith(QLatin1String(" \\")) ? QStringLiteral(" Network drive ")
                                                             : r.text.left(1) + QStringLiteral(" drive ")) +
                    t;
            width = std::max(width, int(t.size()));
        } else {
            t = rules.trimmed ? r.text.trimmed() : r.text;
            if (o.dateOrder)
                width = std::max(width, int(t.size()));
        }
        texts << t;
    }
    // With folder names first and a widest name of 8 characters, "Roses" is padded by 3 and, after
    // one more blank, followed by its full path.
    for (int i = 0; i < rows.size(); ++i) {
        QString t = texts[i];
        if (o.dateOrder)
            t = t.leftJustified(width) + QStringLiteral(" | ") + stampOf(timed[size_t(i)].time);
        else if (o.folderFirst)
            t = t.leftJustified(width) + QLatin1Char(' ') + rows[i].text;
        out << PickRow{t, rows[i].key, {rows[i].more.value(0)}};
    }
    // Sorted by the finished text, so the layouts with the folder name in front go by that name
    // and not by the path.
    if (!o.dateOrder)
        std::stable_sort(out.begin(), out.end(), [](const PickRow& a, const PickRow& b) {
            return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
        });
    return out;
}

// Gives one line for each code in the order asked, repeated codes included; the counts of a
// repeated code are taken from the first time. Whether a folder is on disk is left to the caller's
// exists function.
QVector<UsageLine> calculateUsage(const db::Database& db, const QVector<qint64>& codes,
                                  const std::function<bool(const QString&)>& exists)
{
    // Only the listed folders are read, each along its own index.
    struct Counts {
        int photos = 0, gardens = 0, plants = 0;
    };
    QHash<qint64, Counts> counted;
    const auto countsOf = [&](qint64 code) {
        if (const auto c = counted.constFind(code); c != counted.constEnd())
            return *c;
        // The last two numbers are links, so one photo can add several. A sum over no photos is
        // null in SQL, hence the coalesce to 0.
        db::Statement st =
            db.prepare(QStringLiteral("SELECT count(*), "
                                      "coalesce(sum((SELECT count(*) FROM gardpics g WHERE g.deleted = 0 AND "
                                      "g.picno = h.picno)), 0), "
                                      "coalesce(sum((SELECT count(*) FROM plantpic p WHERE p.deleted = 0 AND "
                                      "p.picno = h.picno)), 0) "
                                      "FROM picheads h WHERE h.deleted = 0 AND h.picpathcd = ?"));
        st.bind(1, code);
        Counts c;
        if (st.next())
            c = {int(st.integer(0)), int(st.integer(1)), int(st.integer(2))};
        counted.insert(code, c);
        return c;
    };
    QVector<UsageLine> out;
    for (qint64 code : codes) {
        UsageLine l;
        l.pathcd = code;
        db::Statement ps = db.prepare(QStringLiteral(
            "SELECT picpath FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY recno LIMIT 1"));
        ps.bind(1, code);
        // A code with no live folder row is only marked missing; it has no prefix and exists is
        // not asked.
        if (!ps.next()) {
            l.missing = true;
            out << l;
            continue;
        }
        const QString folder = ps.text(0);
        // Both words are 8 characters wide, so the numbers after them line up.
        const QString word =
            exists(folder.trimmed()) ? QStringLiteral("Exists  ") : QStringLiteral("NotFound");
        const Counts c = countsOf(code);
        l.unused = c.photos == 0;
        // Both forms are 20 characters wide: three numbers of 6 places and two slashes, such as "
        // 12/     3/     4" for 12 photos, 3 garden links and 4 plant links. A number of more than
        // 6 digits would widen it.
        const QString numbers =
            c.photos == 0 ? QStringLiteral("   ** Not used **   ")
                          : QStringLiteral("%1/%2/%3").arg(c.photos, 6).arg(c.gardens, 6).arg(c.plants, 6);
        l.prefix = word + QLatin1Char(' ') + numbers + QStringLiteral("  ");
        out << l;
    }
    return out;
}

// Gives the folder's code and whether it was added just now. A folder that is missing and not
// added gives a default-made FolderCode.
FolderCode findOrAddFolder(const Session& s, Prompter& prompter, const QString& storedFolder,
                           bool addWhenMissing, NewFolderStamp stamp)
{
    const db::Database& db = s.data();
    QString folder = storedFolder.trimmed();
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    const QString key = folder.toUpper();
    db::Statement st = db.prepare(
        QStringLiteral("SELECT pathcd, picpath FROM paths WHERE deleted = 0 AND pathp <> 0 ORDER BY pathcd"));
    while (st.next())
        if (st.text(1).trimmed().toUpper() == key)
            return {st.integer(0), false};
    // The read-only test comes only when a row would have to be added, so finding a known folder
    // works on a read-only database without a message.
    if (!addWhenMissing || refuseReadOnly(s, prompter))
        return {};
    db::Transaction tx(db);
    const qint64 code = db.nextKey(QStringLiteral("paths"), QStringLiteral("pathcd"), false);
    QVariantMap row{{QStringLiteral("pathcd"), code},     {QStringLiteral("picpath"), folder},
                    {QStringLiteral("pathp"), true},      {QStringLiteral("pathd"), false},
                    {QStringLiteral("mainpathp"), false}, {QStringLiteral("mainpathd"), false}};
    if (stamp == NewFolderStamp::Now)
        row.insert(QStringLiteral("lastdttime"), QDateTime::currentDateTime());
    db.insert(QStringLiteral("paths"), row);
    tx.commit();
    return {code, true};
}

int readFolderOption(const db::Database& db)
{
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT settingn1 FROM settings WHERE deleted = 0 AND settingcd = "
                               "'ZK630S0101' ORDER BY recno LIMIT 1"));
    if (rows.isEmpty())
        return 1;
    // The whole part, as another program may have stored it: 2.7 is layout 2.
    const double stored = rows[0][0].toDouble();
    // The range is checked before the conversion, because turning a double that does not fit into
    // an int is undefined in C++; 1e9 fits. A value that is not finite or too large gives layout
    // 1.
    return std::isfinite(stored) && std::fabs(stored) < 1e9 ? int(std::trunc(stored)) : 1;
}

// On a read-only database the choice is dropped without a message. Where no row exists yet, the
// caller decides whether the new one takes the chosen code or starts at 1.
void saveFolderOption(const db::Database& db, int code, MissingLayoutRow missing)
{
    if (db.isReadOnly())
        return;
    const QVector<QVariantList> rows = db.rows(QStringLiteral(
        "SELECT recno FROM settings WHERE deleted = 0 AND settingcd = 'ZK630S0101' ORDER BY recno LIMIT 1"));
    if (rows.isEmpty())
        db.insert(QStringLiteral("settings"),
                  {{QStringLiteral("settingcd"), QStringLiteral("ZK630S0101")},
                   {QStringLiteral("settingn1"), missing == MissingLayoutRow::TakesCode ? code : 1}});
    else
        db.update(QStringLiteral("settings"), rows[0][0].toLongLong(), {{QStringLiteral("settingn1"), code}});
}

} // namespace mb::photostore
