/*
 * Builds a demo database with drawn photos, a master database and the list entries for both.
 * makeDemoDatabase orders the steps so that a stopped run can be started again: an existing master
 * is kept, registration finds its own rows again, and the demo folder is put in place last. Both
 * databases are filled inside folders in the making, so a path stored in them has to be worked out
 * for the final place. Each is opened in a block of its own that ends before its folder is put in
 * place.
 */
#include "plantdata/DemoDatabase.h"

#include "plantdata/FolderInMaking.h"

#include "frame/Session.h"
#include "platform/db/DbError.h"
#include "platform/db/Seed.h"
#include "platform/paths/Confine.h"
#include "platform/paths/PathMap.h"
#include "platform/paths/WinPath.h"
#include "platform/volumes/Serial.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace mb::plantdata {

namespace {

// Left out of the genus look-up in fillMasterDatabase, so a listed plant is not filed under the
// existing row of this name.
const QString kCommonNameGenus = QStringLiteral("Common Name Plants");
const QString kMasterList = QStringLiteral(":/seed/demo/master/plants.tsv");

// A folder as stored paths hold it: local folders resolved, with a final slash.
QString localFolder(const QString& folder)
{
    // A folder not made yet is named from its nearest real ancestor, as it will be once made.
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Gathers the part that does not exist yet. If /home/a is there but /home/a/new/db is not,
    // this ends as "new/db" and path as /home/a. The loop also stops at a root, whose parent is
    // itself.
    QString rest;
    while (!QFileInfo::exists(path) && QFileInfo(path).absolutePath() != path) {
        rest = QFileInfo(path).fileName() + (rest.isEmpty() ? QString() : QLatin1Char('/') + rest);
        path = QFileInfo(path).absolutePath();
    }
    // canonicalFilePath gives an empty string for a path that is not there, so only the existing
    // part is resolved and the rest is joined on again.
    if (QFileInfo::exists(path))
        path = QFileInfo(path).canonicalFilePath();
    if (!rest.isEmpty())
        path = QDir(path).filePath(rest);
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

// The master list: tab-separated, a header line naming the columns.
QVector<QHash<QString, QString>> readList(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(db::code::FileNotFound, QStringLiteral("The file %1 cannot be read.").arg(file),
                          QStringLiteral("fillMasterDatabase"));
    // Empty lines are dropped here, but the split into cells below keeps empty ones, so a row with
    // blank values still has its full count.
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QVector<QHash<QString, QString>> out;
    if (lines.isEmpty())
        return out;
    const QStringList header = lines.first().split('\t');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        if (cells.size() != header.size())
            throw db::DbError(db::code::Sql,
                              QStringLiteral("%1, line %2: %3 values for %4 columns")
                                  .arg(file)
                                  .arg(i + 1)
                                  .arg(cells.size())
                                  .arg(header.size()),
                              QStringLiteral("fillMasterDatabase"));
        QHash<QString, QString> row;
        for (qsizetype c = 0; c < header.size(); ++c)
            row.insert(header[c], cells[c]);
        out << row;
    }
    return out;
}

// Pads the number to three places after the letter: 7 gives "U  7" and 42 gives "U 42". A number
// above 999 is not cut and makes the code longer.
QString familyCode(qint64 famno)
{
    return QStringLiteral("U") + QString::number(famno).rightJustified(3, ' ');
}

// The genus code is part of the key because species names repeat across genera: 12 with "alba"
// gives "12|ALBA", and a blank species gives "12|".
QString speciesKey(qint64 genuscd, const QString& species)
{
    return QString::number(genuscd) + '|' + species.toUpper();
}

// Paints in layers, each over the one before: background, leaf, midrib, veins, caption. The image
// is saved as JPEG whatever extension the file name has.
void drawPhoto(const QString& file, const QString& title)
{
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, img.height());
    sky.setColorAt(0, QColor(226, 238, 214));
    sky.setColorAt(1, QColor(120, 156, 96));
    p.fillRect(img.rect(), sky);

    // The leaf's colour follows the name, so each photo looks different: reds
    // through yellows to greens, as leaves go.
    const int hue = int(qHash(title) % 130u);
    // Moves the origin to the middle of the leaf, so its path can be written around 0,0 and turned
    // about its own centre, by -25 to 24 degrees.
    p.translate(320, 230);
    p.rotate(int(qHash(title, 7) % 50u) - 25);
    QPainterPath leaf;
    leaf.moveTo(0, -180);
    leaf.cubicTo(150, -100, 140, 110, 0, 180);
    leaf.cubicTo(-140, 110, -150, -100, 0, -180);
    p.setPen(QPen(QColor::fromHsv(hue, 200, 90), 4));
    p.setBrush(QColor::fromHsv(hue, 150, 190));
    p.drawPath(leaf);
    p.setPen(QPen(QColor::fromHsv(hue, 120, 240), 3));
    // Drawn before the clip is set, so it runs past the leaf's end at 180 and makes a stalk down
    // to 215, while the veins stay inside the outline.
    p.drawLine(0, -170, 0, 215);
    p.setClipPath(leaf);
    for (int y = -110; y <= 110; y += 55) {
        p.drawLine(0, y, 80, y - 45);
        p.drawLine(0, y, -80, y - 45);
    }
    // The caption is placed in image coordinates, so the clip and the turned origin have to go
    // first.
    p.setClipping(false);
    p.resetTransform();

    // Text needs the font system of a running GUI application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        p.fillRect(QRect(0, 420, img.width(), 60), QColor(0, 0, 0, 120));
        QFont font = p.font();
        font.setPixelSize(24);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(10, 420, img.width() - 20, 60), Qt::AlignCenter, title);
    }
    p.end();
    if (!img.save(file, "JPG", 85))
        throw db::DbError(db::code::FileInUse, QStringLiteral("The photo %1 cannot be written.").arg(file),
                          QStringLiteral("drawDemoPhotos"));
}

} // namespace

// Returns the file of each row with an acceptable name, including photos that were already there
// and are not drawn again. Rows are chosen by pathcd, but the files go to photoFolder, which need
// not be the folder stored under that code.
QStringList drawDemoPhotos(const db::Database& db, int pathcd, const QString& photoFolder)
{
    if (!QDir().mkpath(photoFolder))
        throw db::DbError(
            db::code::FileNotFound,
            QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(photoFolder)),
            QStringLiteral("drawDemoPhotos"));
    QStringList out;
    const auto rows =
        db.rows(QStringLiteral("SELECT picfname, picftype, phototitle FROM picheads "
                               "WHERE deleted = 0 AND oleflag = 'L' AND picpathcd = ? ORDER BY picno"),
                {pathcd});
    for (const QVariantList& r : rows) {
        const QString name = r[0].toString() + '.' + r[1].toString();
        // A stored name may not leave its folder.
        if (!paths::isPlainName(name) || name.startsWith('.'))
            continue;
        const QString file = QDir(photoFolder).filePath(name);
        if (!QFileInfo::exists(file))
            drawPhoto(file, r[2].toString().isEmpty() ? r[0].toString() : r[2].toString());
        out << file;
    }
    return out;
}

// Loads the seeds, then adds the listed plants, matching families, genera and species by name
// without regard to case. Everything is committed once, at the end. The result counts all live
// plants, those from the seeds included.
int fillMasterDatabase(const db::Database& m)
{
    db::Transaction tx(m);
    db::loadSeedFolder(m, db::kNewDatabaseSeed);
    for (const char* t : {"families", "gendata", "specdata", "genstru", "plants"}) {
        const QString table = QString::fromLatin1(t);
        db::loadSeedFile(m, table, db::kDemoSeed + '/' + table + QStringLiteral(".tsv"));
    }

    QHash<QString, qint64> families;
    for (const auto& r : m.rows(QStringLiteral("SELECT family, famno FROM families")))
        families.insert(r[0].toString().toUpper(), r[1].toLongLong());
    QHash<QString, qint64> genera;
    for (const auto& r :
         m.rows(QStringLiteral("SELECT genus, genuscd FROM gendata WHERE genus <> ?"), {kCommonNameGenus}))
        genera.insert(r[0].toString().toUpper(), r[1].toLongLong());
    QHash<QString, qint64> species;
    QHash<qint64, qint64> lastSpecies;
    // A division's row has a blank species too; the lowest code, 1, is the blank species.
    for (const auto& r : m.rows(QStringLiteral(
             "SELECT genuscd, speciescd, species FROM specdata ORDER BY genuscd, speciescd"))) {
        // Rows come by rising code, so the first one kept for a name is the lowest. If genus 5 has
        // blank names at codes 1 and 2, "5|" stands for 1.
        const QString key = speciesKey(r[0].toLongLong(), r[2].toString());
        if (!species.contains(key))
            species.insert(key, r[1].toLongLong());
        // Kept per genus, because species codes are counted within each one. A genus whose highest
        // code is 4 gives its next new species 5.
        lastSpecies[r[0].toLongLong()] = std::max(lastSpecies.value(r[0].toLongLong()), r[1].toLongLong());
    }
    // The next keys are asked for once and then counted up in memory, which holds only while
    // nothing else adds to these tables before the commit.
    qint64 nextFamily = m.nextKey(QStringLiteral("families"), QStringLiteral("famno"));
    qint64 nextGenus = m.nextKey(QStringLiteral("gendata"), QStringLiteral("genuscd"));
    qint64 nextPlant = m.nextKey(QStringLiteral("plants"), QStringLiteral("plantno"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);

    for (const auto& r : readList(kMasterList)) {
        const QString genus = r.value(QStringLiteral("genus"));
        const QString group = r.value(QStringLiteral("group"));
        // value gives 0 for a name that is not in the map, so 0 means "not found" here and for the
        // family and species below.
        qint64 genuscd = genera.value(genus.toUpper());
        if (!genuscd) {
            const QString family = r.value(QStringLiteral("family"));
            qint64 famno = families.value(family.toUpper());
            if (!famno) {
                famno = nextFamily++;
                m.insert(QStringLiteral("families"),
                         {{"family", family}, {"famno", famno}, {"ucode", QStringLiteral("U")}});
                families.insert(family.toUpper(), famno);
            }
            genuscd = nextGenus++;
            m.insert(QStringLiteral("gendata"), {{"genuscd", genuscd},
                                                 {"genus", genus},
                                                 {"hybridg", r.value(QStringLiteral("hybridg"))},
                                                 {"familycd", familyCode(famno)},
                                                 {"comname", r.value(QStringLiteral("gcomname"))}});
            // A new genus gets its blank species as code 1 at once, so plants without a species
            // have a row to point to and the first named species becomes 2.
            m.insert(QStringLiteral("specdata"), {{"genuscd", genuscd}, {"speciescd", 1}, {"group", group}});
            genera.insert(genus.toUpper(), genuscd);
            species.insert(speciesKey(genuscd, {}), 1);
            lastSpecies[genuscd] = 1;
        }
        const QString sp = r.value(QStringLiteral("species"));
        qint64 speciescd = species.value(speciesKey(genuscd, sp));
        // A new species takes its group from the first listed row that needs it, while each plant
        // keeps the group of its own row.
        if (!speciescd) {
            speciescd = ++lastSpecies[genuscd];
            m.insert(QStringLiteral("specdata"), {{"genuscd", genuscd},
                                                  {"speciescd", speciescd},
                                                  {"species", sp},
                                                  {"hybridsp", r.value(QStringLiteral("hybridsp"))},
                                                  {"group", group}});
            species.insert(speciesKey(genuscd, sp), speciescd);
        }
        // Every listed row becomes a plant with a number of its own; only the family, genus and
        // species rows are shared.
        m.insert(QStringLiteral("plants"), {{"plantno", nextPlant++},
                                            {"genuscd", genuscd},
                                            {"speciescd", speciescd},
                                            {"genus", genus},
                                            {"species", sp},
                                            {"subspecies", r.value(QStringLiteral("subspecies"))},
                                            {"sspcode", r.value(QStringLiteral("sspcode"))},
                                            {"cultivar", r.value(QStringLiteral("cultivar"))},
                                            {"comname", r.value(QStringLiteral("comname"))},
                                            {"group", group},
                                            {"lastupdate", today}});
    }
    tx.commit();
    return m.scalar(QStringLiteral("SELECT count(*) FROM plants WHERE deleted = 0")).toInt();
}

// Enters a database folder in dblist, or brings its entry up to date, and returns its number.
// Volume serial and folder path together identify the entry. The drive letter is only stored, so a
// volume that comes up under another letter is still matched.
qint64 registerDatabase(const db::Database& system, const volumes::DriveTable& drives, const QString& folder,
                        const QString& shortname, bool master)
{
    const QString stored = paths::toStored(drives, localFolder(folder));
    const paths::WinPath wp = paths::WinPath::parse(stored);
    if (!wp.isValid())
        throw db::DbError(
            db::code::FileNotFound,
            QStringLiteral("The folder %1 is on no known drive.").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("registerDatabase"));
    QString letter, folderpath, trypath, serial, diskname;
    int devicetype = 0;
    if (wp.kind == paths::WinPath::Kind::Letter) {
        letter = wp.letter;
        folderpath = wp.text().mid(2); // without the letter and colon
        const volumes::Drive* d = drives.drive(wp.letter);
        serial = d ? d->serial : volumes::kNoVolume;
        devicetype = d ? int(d->type) : int(volumes::DriveType::Fixed);
        diskname = volumes::getDiskType(devicetype);
    } else {
        // A share has no drive letter, so a backslash fills that field. The whole path is kept,
        // and trypath holds just the server and share.
        letter = QStringLiteral("\\");
        folderpath = wp.text();
        trypath = QStringLiteral("\\\\%1\\%2\\").arg(wp.server, wp.share);
        serial = volumes::GetSerial(drives, folderpath);
        devicetype = 3; // what a share root reports as its drive type
        diskname = wp.server;
    }

    db::Transaction tx(system);
    qint64 dbno = 0;
    qint64 recno = 0;
    const auto found =
        system.rows(QStringLiteral("SELECT recno, dbno FROM dblist WHERE deleted = 0 AND vserialno = ? "
                                   "AND mupper(folderpath) = mupper(?) ORDER BY recno LIMIT 1"),
                    {serial, folderpath});
    // This folder's own row is not counted, so registering the main master again does not take its
    // mark away. A master becomes the main one only when no other entry is.
    const QVariant otherMains =
        system.scalar(QStringLiteral("SELECT count(*) FROM dblist WHERE deleted = 0 AND mainmaster <> 0 "
                                     "AND NOT (vserialno = ? AND mupper(folderpath) = mupper(?))"),
                      {serial, folderpath});
    const bool noMain = otherMains.toInt() == 0;
    QVariantMap values{{"odrvletter", letter}, {"cdrvletter", letter},
                       {"vserialno", serial},  {"folderpath", folderpath},
                       {"trypath", trypath},   {"shortname", shortname},
                       {"masterdb", master},   {"mainmaster", master && noMain}};
    // The values carry no dbno at this point, so an update leaves the database its number; only a
    // new row draws one.
    if (!found.isEmpty()) {
        recno = found.first()[0].toLongLong();
        dbno = found.first()[1].toLongLong();
        system.update(QStringLiteral("dblist"), recno, values);
    } else {
        dbno = system.nextKey(QStringLiteral("dblist"), QStringLiteral("dbno"));
        values.insert(QStringLiteral("dbno"), dbno);
        system.insert(QStringLiteral("dblist"), values);
    }
    // One row per volume: a second database on the same disk adds none, and an existing row is not
    // changed.
    if (system
            .scalar(QStringLiteral("SELECT count(*) FROM mydisks WHERE deleted = 0 AND vserialno = ?"),
                    {serial})
            .toInt() == 0)
        system.insert(QStringLiteral("mydisks"), {{"vserialno", serial},
                                                  {"drvletter", letter},
                                                  {"mydiskname", diskname},
                                                  {"devicetype", devicetype},
                                                  {"trypath", trypath}});
    tx.commit();
    return dbno;
}

DemoDatabases makeDemoDatabase(const QString& programFolder, const QString& databaseFolder,
                               const DemoOptions& options)
{
    DemoDatabases out;
    const QString dataName = QString::fromLatin1(kDataFileName);
    const QString dataFile = QDir(databaseFolder).filePath(dataName);
    // The demo goes only where nothing can be lost: into a folder that is
    // missing or empty. What a stopped making left is beside it, not in it.
    auto refuseExisting = [&] {
        if (QFileInfo::exists(dataFile))
            throw db::DbError(
                db::code::FileInUse,
                QStringLiteral("The folder %1 already holds a Marrowby database; the demo is made only "
                               "in a new folder.")
                    .arg(QDir::toNativeSeparators(databaseFolder)),
                QStringLiteral("makeDemoDatabase"));
        // exists is false for a link whose target is missing, so isSymLink is asked as well; such
        // a link is refused, as is a plain file. Hidden and system entries count as content.
        const QFileInfo folder(databaseFolder);
        if ((folder.exists() || folder.isSymLink()) &&
            (!folder.isDir() ||
             !QDir(databaseFolder)
                  .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)))
            throw db::DbError(
                db::code::FileInUse,
                QStringLiteral("The folder %1 is not empty; the demo is made only in a new or empty folder, "
                               "so that nothing in it is replaced.")
                    .arg(QDir::toNativeSeparators(databaseFolder)),
                QStringLiteral("makeDemoDatabase"));
    };
    // The first of three checks: before any work, again once the folder in the making is set up,
    // and once more just before the demo is put in place.
    refuseExisting();
    // The callback is optional; when set, it hears the name of each stage just after that stage is
    // done.
    auto step = [&options](const char* name) {
        if (options.step)
            options.step(QString::fromLatin1(name));
    };

    // Holds the scan for the whole function, because drives is only a reference, either to this or
    // to the caller's table.
    std::optional<volumes::DriveTable> scanned;
    if (!options.drives)
        scanned = volumes::DriveTable::scan();
    const volumes::DriveTable& drives = options.drives ? *options.drives : *scanned;

    // The master first, kept when it is there: the demo is put in place last,
    // so a making stopped before that is made again by the next start.
    out.masterFolder =
        options.masterFolder.isEmpty()
            ? QDir::cleanPath(QDir(databaseFolder).absoluteFilePath(QStringLiteral("../master")))
            : QDir(options.masterFolder).absolutePath();
    const QString masterFile = QDir(out.masterFolder).filePath(dataName);
    // A master file that is already there is neither filled nor changed, yet it is still
    // registered below.
    out.masterCreated = !QFileInfo::exists(masterFile);
    if (out.masterCreated) {
        FolderInMaking master(out.masterFolder);
        {
            auto m = db::Database::open(master.file(dataName), db::Location::User, {.create = true});
            fillMasterDatabase(*m);
        }
        step("master made");
        master.putInPlace(dataName);
        step("master in place");
    }

    FolderInMaking demo(databaseFolder);
    refuseExisting(); // another program made it meanwhile
    {
        auto data = db::Database::open(demo.file(dataName), db::Location::User, {.create = true});
        // Stored as the folder it becomes.
        const QString photoFolder = QDir(databaseFolder).filePath(QStringLiteral("Photos"));
        db::Transaction tx(*data);
        db::loadSeedFolder(*data, db::kNewDatabaseSeed);
        db::loadSeedFolder(*data, db::kDemoSeed);
        // Code 1 is the one passed to drawDemoPhotos below, which draws the pictures filed under
        // this path.
        data->insert(QStringLiteral("paths"), {{"pathcd", 1},
                                               {"picpath", paths::toStored(drives, localFolder(photoFolder))},
                                               {"pathp", true},
                                               {"mainpathp", true},
                                               {"lastdttime", QDateTime::currentDateTime()},
                                               {"picowner", 1}});
        tx.commit();
        step("demo filled");
        // The photos are drawn in the folder in the making, but out.photos has to name them where
        // they will stand afterwards, so only the file names are carried over.
        const QStringList drawn = drawDemoPhotos(*data, 1, demo.file(QStringLiteral("Photos")));
        for (const QString& f : drawn)
            out.photos << QDir(photoFolder).filePath(QFileInfo(f).fileName());
    }
    step("demo photos drawn");

    out.systemFile = QDir(programFolder).filePath(QString::fromLatin1(kSystemFileName));
    // Comes before the open below, which, unlike the two above, does not ask for the file to be
    // created.
    out.systemCreated = makeSystemFile(programFolder);
    step("system in place");
    {
        auto system = db::Database::open(out.systemFile, db::Location::Program, {});
        // Encloses both registrations, each of which opens a transaction of its own, so the two
        // entries are committed together. The demo folder need not exist yet, as localFolder names
        // it from its nearest existing parent.
        db::Transaction tx(*system);
        out.demoDbno =
            registerDatabase(*system, drives, databaseFolder, QStringLiteral("Marrowby Demo"), false);
        out.masterDbno =
            registerDatabase(*system, drives, out.masterFolder, QStringLiteral("Marrowby Master"), true);
        tx.commit();
    }
    step("registered");

    // If this stops the run, the entries just committed stay. A later run for the same folders
    // finds them by serial and path and keeps their numbers.
    refuseExisting(); // nothing came into the folder meanwhile
    demo.putInPlace(dataName);
    out.dataFile = dataFile;
    step("demo in place");
    return out;
}

} // namespace mb::plantdata
