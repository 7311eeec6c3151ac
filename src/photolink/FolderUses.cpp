/*
 * Builds the list of uses for the photos of one folder and, apart from that, decides what a
 * plant's use can show. folderUses reads the folder and its photos, binds the photo numbers to
 * five use statements and gathers the rows by photo number. The plant names follow in one batch,
 * then the files are looked for, and last the lines are built, sorted and given their file-found
 * text. The order matters: the use statements need the photo numbers, and the name batch needs the
 * finished uses. useTarget shares none of this state and asks the database afresh.
 */
#include "photolink/FolderUses.h"

#include "frame/Session.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/paths/Confine.h"

#include <QDirIterator>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace mb::photolink {

namespace {

// The folder's photos, read first, are bound to each use statement as one list.
const QString kOfFolder = QStringLiteral("IN (SELECT value FROM json_each(?))");

// One use of a photo before its file-found text is known; a plant's name,
// read in one batch after every use, follows `head`.
struct Use {
    // Starts with a digit from 1 to 9 and a dot, which makes the final text sort group the lines
    // by sort of use.
    QString head;
    // Stays zero for garden and web-site garden photos. A project use carries its row's own
    // number, which is zero or less when no plant is linked.
    qint64 plantno = 0;
    char kind = 'G';
    // Left false for both kinds of web-site photo: a photo with no other use is missing from
    // totpics, while its uses still raise totPJpics.
    bool counts = false; // a garden, plant or web-page use makes the photo count
    // Set when a name must follow `head`. A plant link is named even when its plant has no live
    // row, and then gets the not-found text.
    bool named = false;
};

// The display names of the plants the uses name, read in one query.
QHash<qint64, QString> plantNames(const Session& s, const QVector<qint64>& plantnos)
{
    QHash<qint64, QString> names;
    // With no plant to name, the preferences, the subspecies types and the names query are all
    // skipped.
    if (plantnos.isEmpty())
        return names;
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    plantdata::NameSwitches sw;
    sw.colour = sw.group = true;
    db::Statement st = db.prepare(folderUseNamesStatement(db));
    st.bind(1, photostore::numberList(plantnos));
    while (st.next()) {
        const plantdata::PlantNameParts parts = plantdata::plantNamePartsAt(st);
        // Rows arrive in recno order, so when two live rows share a plant number the lower recno
        // gives the name and the later row is passed over.
        if (!names.contains(parts.plantno))
            names.insert(parts.plantno, plantdata::getPlname(parts, sw, prefs, types));
    }
    return names;
}

// The files at the folder's own place, read in one listing, so that a photo
// found there (its name as stored or in another letter case, as the finder
// matches it) needs no look-up of its own.
class OwnFiles {
public:
    // Holds no names, so has() answers false; used when the folder code is unknown.
    OwnFiles() = default;
    OwnFiles(const photostore::PhotoFinder& finder, const QString& folder)
    {
        const QString local = finder.localFolder(folder);
        // Without a local folder there is nothing to list: both sets stay empty and each photo
        // with a use goes to the finder instead.
        if (local.isEmpty())
            return;
        // Hidden and system files are asked for by name because QDir::Files alone would leave them
        // out. Subfolders are not entered.
        for (QDirIterator it(local, QDir::Files | QDir::Hidden | QDir::System); it.hasNext();) {
            it.next();
            const QString name = it.fileName();
            exact_.insert(name);
            // A file Rose.JPG is also kept as ROSE.JPG, so a photo stored as rose.jpg still
            // matches it.
            upper_.insert(name.toUpper());
        }
    }
    bool has(const QString& name) const { return exact_.contains(name) || upper_.contains(name.toUpper()); }

private:
    QSet<QString> exact_, upper_;
};

} // namespace

FolderUseStatements folderUseStatements()
{
    FolderUseStatements q;
    // Each join is tied to one row, the live one with the lowest recno, so a gardener or area held
    // twice cannot repeat a use and inflate totgapics. The outer joins keep a use whose gardener
    // or area has no live row; its name columns are then null.
    q.gardens = QStringLiteral("SELECT g.picno, r.firstname, r.surname, a.areadesc FROM gardpics g "
                               "LEFT JOIN gardener r ON r.recno = (SELECT min(x.recno) FROM gardener x "
                               "WHERE x.deleted = 0 AND x.grno = g.grno) "
                               "LEFT JOIN gnareas a ON a.recno = (SELECT min(y.recno) FROM gnareas y "
                               "WHERE y.deleted = 0 AND y.grno = g.grno AND y.gnareacd = g.gnareacd) "
                               "WHERE g.deleted = 0 AND g.picno ") +
                kOfFolder + QStringLiteral(" ORDER BY g.picno, g.grno, g.gnareacd, g.recno");
    q.plants = QStringLiteral("SELECT picno, plantno FROM plantpic WHERE deleted = 0 AND picno ") +
               kOfFolder + QStringLiteral(" ORDER BY picno, plantno, recno");
    // The fourth column is null when no live wpheds row has the project number, and also when the
    // chosen row has a null websitecd. folderUses words both cases alike.
    q.projects =
        QStringLiteral("SELECT w.wspicno, w.plantno, w.grno, (SELECT h.websitecd FROM wpheds h WHERE "
                       "h.deleted = 0 AND h.projno = w.projno ORDER BY h.recno LIMIT 1) FROM wpdets w "
                       "WHERE w.deleted = 0 AND w.wspicno ") +
        kOfFolder + QStringLiteral(" ORDER BY w.wspicno, w.recno");
    // The two statements have the same shape except for the table and the second column: click
    // text for garden photos, plant number for plant photos. The reading loop in folderUses must
    // treat that column accordingly.
    for (const bool plantPhotos : {false, true}) {
        const QString table = plantPhotos ? QStringLiteral("wsplpics") : QStringLiteral("wsgapics");
        const QString extra = plantPhotos ? QStringLiteral("w.plantno") : QStringLiteral("w.clicktext");
        (plantPhotos ? q.sitePlants : q.siteGardens) =
            QStringLiteral("SELECT w.wspicno, %1, (SELECT t.revude FROM revucds t WHERE t.deleted = 0 AND "
                           "t.revuer = w.revuer AND t.revucd = w.revucd ORDER BY t.recno LIMIT 1) FROM %2 w "
                           "WHERE w.deleted = 0 AND w.wspicno ")
                .arg(extra, table) +
            kOfFolder + QStringLiteral(" ORDER BY w.wspicno, w.recno");
    }
    // This one takes the folder code, since it produces the photo list the others are bound to.
    // Its order also decides how lines with equal text are placed in the end.
    q.photos = QStringLiteral("SELECT picno, picfname, picftype FROM picheads WHERE deleted = 0 "
                              "AND picpathcd = ? ORDER BY upper_picfname, recno");
    return q;
}

QStringList FolderUseStatements::uses() const
{
    // Leaves out `photos`, whose parameter is a folder code and not a number list.
    return {gardens, plants, projects, siteGardens, sitePlants};
}

QString folderUseNamesStatement(const db::Database& db)
{
    // The selected columns must be those plantNamePartsAt reads, so plantdata supplies them. The
    // recno order is what lets plantNames keep the first row of a plant.
    return QStringLiteral("SELECT ") + plantdata::plantNameColumns(db) +
           QStringLiteral(" FROM plants p WHERE p.deleted = 0 AND p.plantno IN (SELECT value FROM "
                          "json_each(?)) ORDER BY p.recno");
}

FolderUses folderUses(const Session& s, std::shared_ptr<const volumes::DriveTable> drives, qint64 pathcd)
{
    const db::Database& db = s.data();
    const FolderUseStatements q = folderUseStatements();
    FolderUses out;
    const QVector<QVariantList> folder = db.rows(
        QStringLiteral("SELECT picpath FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY recno LIMIT 1"),
        {pathcd});
    // Tells an unknown code from a known folder whose text is blank; `folder` is empty in both
    // cases.
    out.gotpath = !folder.isEmpty();
    if (out.gotpath)
        out.folder = folder[0][0].toString().trimmed();

    struct Photo {
        qint64 picno;
        QString fname, ftype;
    };
    QVector<Photo> photos; // in file-name order
    QVector<qint64> picnos;
    {
        db::Statement st = db.prepare(q.photos);
        st.bind(1, pathcd);
        while (st.next()) {
            photos << Photo{st.integer(0), st.text(1), st.text(2)};
            picnos << photos.back().picno;
        }
    }
    const QString ofFolder = photostore::numberList(picnos);

    QHash<qint64, QVector<Use>> uses;
    QVector<qint64> named; // the plants the lines name, each once
    QSet<qint64> seen;
    // Marks a use for a name and queues its plant at first sight, so ten photos of one plant ask
    // for one name.
    auto name = [&](Use& u, qint64 plantno) {
        u.named = true;
        if (!seen.contains(plantno)) {
            seen.insert(plantno);
            named << plantno;
        }
    };
    {
        db::Statement st = db.prepare(q.gardens);
        st.bind(1, ofFolder);
        while (st.next()) {
            uses[st.integer(0)] << Use{QStringLiteral("1.GARDEN PHOTO: ") + st.text(1).trimmed() +
                                           QLatin1Char(' ') + text::rtrim(st.text(2)) +
                                           QStringLiteral(" ** ") + st.text(3).trimmed(),
                                       0, 'G', true};
            // Counts use rows, not photos: one photo in three garden areas adds 3 here but 1 to
            // totpics.
            ++out.totgapics;
        }
    }
    {
        db::Statement st = db.prepare(q.plants);
        st.bind(1, ofFolder);
        while (st.next()) {
            Use u{QStringLiteral("2.PLANT PHOTO OF: "), st.integer(1), 'P', true};
            name(u, u.plantno);
            uses[st.integer(0)] << u;
            ++out.totPLpics;
        }
    }
    {
        db::Statement st = db.prepare(q.projects);
        st.bind(1, ofFolder);
        while (st.next()) {
            const QString project =
                st.isNull(3) ? QStringLiteral("Not Found in WPheds") : st.text(3).trimmed();
            const qint64 plantno = st.integer(1);
            Use u{{}, plantno, 'G', true};
            // The plant is tested before the garden. A row with plantno 12 and grno 5 becomes a
            // "3." line for plant 12, and its garden is not mentioned.
            if (plantno > 0) {
                u.kind = 'P';
                u.head =
                    QStringLiteral("3.Used in WP project: ") + project + QStringLiteral(" Linked to plant: ");
                name(u, plantno);
            } else if (st.integer(2) > 0) {
                u.head = QStringLiteral("4.Used in WP project: ") + project +
                         QStringLiteral(" Linked to a Garden ");
            } else {
                u.head = QStringLiteral("5.Used in WP project: ") + project +
                         QStringLiteral(" No links to Plants or Gardens");
            }
            uses[st.integer(0)] << u;
            ++out.totPJpics;
        }
    }
    for (const bool plantPhotos : {false, true}) {
        db::Statement st = db.prepare(plantPhotos ? q.sitePlants : q.siteGardens);
        st.bind(1, ofFolder);
        while (st.next()) {
            // A null, as when no live revucds row matches, chooses wording 7 over 6 for a garden
            // photo and 9 over 8 for a plant photo.
            const bool titled = !st.isNull(2);
            Use u;
            if (plantPhotos) {
                u.kind = 'P';
                u.plantno = st.integer(1);
                u.head = titled ? QStringLiteral("8.Used in WS project: ") + st.text(2).trimmed() +
                                      QStringLiteral(" Linked to a Plant ")
                                : QStringLiteral("9.Used in WS project (Not Found in REVUCDS) ") +
                                      QStringLiteral(" Linked to a Plant: ");
                name(u, u.plantno);
            } else {
                u.head = titled ? QStringLiteral("6.Used in WS project: ") + st.text(2).trimmed() +
                                      QStringLiteral(" Linked to a Garden ")
                                : QStringLiteral("7.Used in WS project (Not Found in REVUCDS) ") +
                                      st.text(1).trimmed();
            }
            uses[st.integer(0)] << u;
            // Web-site photos go into the same total as the wpdets projects above.
            ++out.totPJpics;
        }
    }
    // Must follow the last use statement, as `named` is complete from here on.
    const QHash<qint64, QString> names = plantNames(s, named);
    const QString missing = QStringLiteral("Plant Name not found in PLANTS");

    // The files, looked for only in this folder's own place and on the other drives.
    const photostore::PhotoFinder finder(std::move(drives), s.drvs, PickList{PickRow{out.folder, pathcd, {}}},
                                         QString());
    // The folder is listed once for all its photos. With an unknown code no file is looked for and
    // the lines keep the "X* " mark.
    const OwnFiles own = out.gotpath ? OwnFiles(finder, out.folder) : OwnFiles();
    for (const Photo& p : photos) {
        const auto it = uses.constFind(p.picno);
        // A photo without uses gives no line, so its file is not looked for either.
        if (it == uses.constEnd())
            continue;
        const QString fname = text::rtrim(p.fname);
        QString found = QStringLiteral("X* ");
        if (out.gotpath) {
            const QString stem = p.fname.trimmed(), type = p.ftype.trimmed();
            const QString name = stem + QLatin1Char('.') + type;
            // A hit in the listing settles the matter. A blank stem, a name isPlainName refuses or
            // a name not listed goes to the finder, which also covers the other drives.
            if (!stem.isEmpty() && paths::isPlainName(name) && own.has(name)) {
                found = QStringLiteral("File Exists: ");
            } else {
                const photostore::PhotoFile f = finder.find(pathcd, stem, type);
                found = f.where == photostore::PhotoFile::Where::Own ? QStringLiteral("File Exists: ")
                        : f.found()                                  ? QStringLiteral("Found on   : ")
                                                                     : QStringLiteral("NOT FOUND  : ");
            }
        }
        bool counts = false;
        for (const Use& u : *it) {
            QString line = u.head;
            if (u.named)
                line += names.value(u.plantno, missing);
            line += QStringLiteral(" ** ") + fname;
            out.lines << FolderUse{line, found, u.plantno, p.picno, u.kind};
            // One counting use is enough, and further ones do not raise totpics again for this
            // row.
            counts = counts || u.counts;
        }
        if (counts)
            ++out.totpics;
    }
    // Sorted before the file-found text goes in front; the other way round, the lines would group
    // by that text. Equal lines keep the file-name order of their photos.
    std::stable_sort(out.lines.begin(), out.lines.end(),
                     [](const FolderUse& a, const FolderUse& b) { return a.text < b.text; });
    for (FolderUse& l : out.lines)
        l.text = l.found + l.text;
    // A folder without uses therefore gives one line, not zero, and its totals stay 0.
    if (out.lines.isEmpty())
        out.lines << FolderUse{QStringLiteral("None"), QString(), 0, 0, 0};
    return out;
}

UseTarget useTarget(const db::Database& db, qint64 plantno, qint64 picno)
{
    // The checks stop at the first failure, so a missing plant is reported even when the link and
    // the photo are missing too.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM plants WHERE deleted = 0 AND plantno = ?"), {plantno})
            .toInt() == 0)
        return UseTarget::NoPlant;
    if (db.scalar(
              QStringLiteral("SELECT count(*) FROM plantpic WHERE deleted = 0 AND plantno = ? AND picno = ?"),
              {plantno, picno})
            .toInt() == 0)
        return UseTarget::NoLink;
    const QVector<QVariantList> photo = db.rows(
        QStringLiteral("SELECT oleflag FROM picheads WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"),
        {picno});
    if (photo.isEmpty())
        return UseTarget::NoPhoto;
    // Trimmed and upper-cased first, so "e " counts as E. An empty flag or another letter ends as
    // File.
    const QString kind = photo[0][0].toString().trimmed().toUpper();
    if (kind == QLatin1String("E"))
        return UseTarget::Stored;
    if (kind == QLatin1String("W"))
        return UseTarget::Internet;
    return UseTarget::File;
}

} // namespace mb::photolink
