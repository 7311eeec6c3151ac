/*
 * Finds, opens and maintains the reference databases listed in the system table dblist. A stored
 * row is turned into a folder on this computer by locateRegistered, which both openMaster and
 * checkRegistered build on; openMaster then attaches the database file to the session's open data
 * database under a fixed schema name. New folders go through two steps: examineFolder only reads
 * and gathers its findings in a FolderSearch, and registerFolder writes them. Local folders are
 * known by disk serial and path, network folders by path alone, and changes to the main master
 * keep a single row marked.
 */
#include "plantdata/Masters.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignLog.h"
#include "platform/paths/CaseLookup.h"
#include "platform/paths/PathMap.h"
#include "platform/paths/WinPath.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/Serial.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace mb::plantdata {

namespace {

const QString kBackslash = QStringLiteral("\\");
const QString kNoMasters = QStringLiteral("No Master databases defined on this computer");
const QString kNewPlaceholder = QStringLiteral("Click the NEW button to begin");

// Either sign is enough: a lone backslash in the drive letter column, or a path that begins with
// two backslashes.
bool isNetworkRow(const QString& odrvletter, const QString& folderpath)
{
    return odrvletter.trimmed() == kBackslash || folderpath.trimmed().startsWith(QStringLiteral("\\\\"));
}

QString upperTrim(const QString& s)
{
    return s.trimmed().toUpper();
}

// The folder `path` is `base` or lies inside it, with links followed.
bool liesInside(const QString& path, const QString& base)
{
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString b = QFileInfo(base).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, and two empty answers must not
    // count as the same folder.
    if (p.isEmpty() || b.isEmpty())
        return false;
    // The added slash keeps /data/plants2 from counting as inside /data/plants. The root has its
    // own test because it already ends with a slash, and adding one more would match nothing.
    return p == b || b == QStringLiteral("/") || p.startsWith(b + QLatin1Char('/'));
}

// Two places count as in use: the session's folder in fipath and the folder of the data file that
// is open. A folder nested inside either one counts as well.
bool isDatabaseInUse(const Session& s, const QString& folder)
{
    if (!s.fipath.isEmpty() && liesInside(folder, s.fipath))
        return true;
    return s.hasData() && liesInside(folder, QFileInfo(s.data().file()).absolutePath());
}

// Columns are read by position, so these numbers must follow the order of kRowColumns. A column
// added or moved there has to be changed here too, or values land in the wrong fields.
RegisterRow rowAt(const db::Statement& st)
{
    RegisterRow r;
    r.recno = st.integer(0);
    r.dbno = st.integer(1);
    r.odrvletter = st.text(2);
    r.cdrvletter = st.text(3);
    r.vserialno = st.text(4);
    r.folderpath = st.text(5);
    r.trypath = st.text(6);
    r.shortname = st.text(7);
    r.masterdb = st.integer(8) != 0;
    r.mainmaster = st.integer(9) != 0;
    return r;
}

const QString kRowColumns = QStringLiteral(
    "recno, dbno, odrvletter, cdrvletter, vserialno, folderpath, trypath, shortname, masterdb, mainmaster");

QVector<RegisterRow> registerRows(const db::Database& system)
{
    QVector<RegisterRow> out;
    auto st = system.prepare(
        QStringLiteral("SELECT %1 FROM dblist WHERE deleted = 0 ORDER BY recno").arg(kRowColumns));
    while (st.next())
        out << rowAt(st);
    return out;
}

// The share root of `drives` that holds a stored network path, deepest first.
const volumes::ShareRoot* shareHolding(const volumes::DriveTable& drives, const QString& stored)
{
    const QString key = stored.toUpper();
    const volumes::ShareRoot* best = nullptr;
    for (const volumes::ShareRoot& sr : drives.shares()) {
        const QString root = volumes::normalShareRoot(sr.root).toUpper();
        if (!root.isEmpty() && (key.startsWith(root) || key + kBackslash == root) &&
            (!best || root.size() > volumes::normalShareRoot(best->root).size()))
            best = &sr;
    }
    return best;
}

// The folder here for a stored folder: existing with its case on disk, or as mapped.
QString localFolderOf(const volumes::DriveTable& drives, const QString& stored, bool* exists)
{
    paths::CaseFinder finder;
    const QString found = finder.find(drives, stored);
    *exists = !found.isEmpty() && QFileInfo(found).isDir();
    if (*exists)
        return found;
    // The folder is not on disk, yet its mapped path is still given so that openMaster can name it
    // in its message. Callers must look at `exists` before they use the path.
    const QString mapped = paths::toLocal(drives, stored);
    return mapped.isEmpty() ? QString() : QDir::cleanPath(mapped);
}

void showMasterFailure(const Session& s, Prompter& prompter, const MasterOutcome& out)
{
    if (out.inUse) {
        prompter.message(
            QStringLiteral("Database currently open:") + QDir::toNativeSeparators(s.fipath) +
                QStringLiteral("\n\nThis is also your current setting for MAIN Master Database\n"
                               "It cannot be used for Reference purposes when adding another plant"),
            QStringLiteral("Warning"), Icon::Information);
        return;
    }
    prompter.message(
        QStringLiteral("Your preferred Master Database has not been opened\n\nPossible reason:\n") +
            out.reason,
        QStringLiteral("Warning"), Icon::Information);
}

// Register rows of drive C follow the system disk when it is replaced.
void followDriveC(const Session& s, const volumes::DriveTable& drives)
{
    const volumes::Drive* c = drives.drive(QLatin1Char('C'));
    if (!c || !c->ready)
        return;
    const QString serial = volumes::DiskSerial(drives, QStringLiteral("C"));
    if (serial == volumes::kNoVolume)
        return;
    const db::Database& system = s.system();
    // Only rows with a different serial are picked, so nothing is written while the disk stays the
    // same. This has to run before openMaster reads the register, since rows are matched to disks
    // by serial.
    const auto stale = system.rows(QStringLiteral("SELECT recno FROM dblist WHERE deleted = 0 AND "
                                                  "upper(odrvletter) = 'C' AND vserialno <> ?"),
                                   {serial});
    if (stale.isEmpty() || system.isReadOnly())
        return;
    // One transaction, so the rows of drive C take the new serial together or keep the old one.
    db::Transaction tx(system);
    for (const QVariantList& r : stale)
        system.update(QStringLiteral("dblist"), r[0].toLongLong(), {{QStringLiteral("vserialno"), serial}});
    tx.commit();
}

} // namespace

const QStringList& masterTables()
{
    static const QStringList tables{QStringLiteral("plants"),   QStringLiteral("gendata"),
                                    QStringLiteral("specdata"), QStringLiteral("ssptypes"),
                                    QStringLiteral("families"), QStringLiteral("plantgrp"),
                                    QStringLiteral("genstru")};
    return tables;
}

void fillMDBS(Session& s)
{
    // The list starts with a placeholder that the first master found overwrites, so it holds at
    // least one row even without a system database or without masters.
    s.mdbs = {PickRow{kNoMasters, QString(), {false}}};
    if (!s.hasSystem())
        return;
    auto st = s.system().prepare(QStringLiteral("SELECT shortname, vserialno, mainmaster FROM dblist WHERE "
                                                "deleted = 0 AND masterdb <> 0 ORDER BY recno"));
    bool first = true;
    while (st.next()) {
        PickRow row{st.text(0).trimmed(), st.text(1), {st.integer(2) != 0}};
        if (first)
            s.mdbs.first() = row;
        else
            s.mdbs << row;
        first = false;
    }
}

bool masterAttached(const db::Database& db)
{
    // Asks SQLite which schemas are attached instead of relying on puMasterOpen, so the answer
    // also holds in the middle of a failed opening, before that flag is set.
    return db.scalar(QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name = ?"),
                     {kMasterSchema})
               .toInt() > 0;
}

void closeMaster(Session& s)
{
    // Can be called when no master is attached: the detach is skipped and the flag is cleared all
    // the same.
    if (s.hasData() && masterAttached(s.data()))
        s.data().detach(kMasterSchema);
    s.puMasterOpen = false;
}

const volumes::Drive* driveWithSerial(const volumes::DriveTable& drives, const QString& serial)
{
    const QString want = serial.trimmed().toUpper();
    // A blank serial or the no-volume mark identifies no disk. Without this test, a row that has
    // no serial could be matched to whichever drive reports none.
    if (want.isEmpty() || want == volumes::kNoVolume)
        return nullptr;
    for (const volumes::Drive& d : drives.drives())
        if (d.letter != QLatin1Char('A') && d.ready && d.type != volumes::DriveType::NoDrive &&
            d.serial.toUpper() == want)
            return &d;
    return nullptr;
}

RegisteredPlace locateRegistered(const volumes::DriveTable& drives, const QString& odrvletter,
                                 const QString& vserialno, const QString& folderpath)
{
    RegisteredPlace p;
    const QString folder = folderpath.trimmed();
    // Gives where a register row lies now. `found` says that the disk or share is ready, `exists`
    // that the folder is there as well; a ready disk whose folder is gone has the first without
    // the second.
    p.network = isNetworkRow(odrvletter, folderpath);
    if (p.network) {
        p.letter = QLatin1Char('\\');
        p.stored = folder;
        const volumes::ShareRoot* share = shareHolding(drives, folder);
        p.found = share && share->ready;
        // The same value that examineFolder gives a network folder.
        p.driveType = 3;
    } else {
        // The serial decides, not the stored letter. A row saved with letter D whose disk is now E
        // gives a place on E: with the same folder path, so a disk may change its letter without
        // losing its databases.
        const volumes::Drive* d = driveWithSerial(drives, vserialno);
        if (d) {
            p.found = true;
            p.letter = d->letter;
            p.driveType = int(d->type);
            p.stored = QString(d->letter) + QLatin1Char(':') + folder;
        }
    }
    // A stored path that does not parse leaves `local` empty and `exists` false, which callers
    // treat as a missing folder.
    if (p.found && paths::WinPath::parse(p.stored).isValid())
        p.local = localFolderOf(drives, p.stored, &p.exists);
    return p;
}

// Attaches the requested master to the session's data database. The master open before is closed
// first and is not brought back when the new one fails. `master` is marked as unused at the start
// and takes the new serial and name only after a complete opening, so each early way out leaves it
// in the unused state. The outcome carries the reason for a failure, which is shown only when a
// prompter is given.
MasterOutcome openMaster(Session& s, MasterInUse& master, const volumes::DriveTable& drives,
                         const MasterRequest& request, Prompter* prompter)
{
    MasterOutcome out;
    master.usemy = true;
    closeMaster(s);
    out.reason = QStringLiteral("Select another database");
    if (!s.hasSystem() || !s.hasData()) {
        if (prompter)
            showMasterFailure(s, *prompter, out);
        return out;
    }
    followDriveC(s, drives);

    const QString serial = request.serial.trimmed().toUpper();
    const QString name = upperTrim(request.shortname);
    std::optional<RegisterRow> chosen;
    for (const RegisterRow& r : registerRows(s.system())) {
        if (!r.masterdb)
            continue;
        // With no serial, the row marked as main master is wanted. Otherwise serial and name are
        // compared as beginnings, so "gar" fits "Garden" and a blank name fits each master on that
        // disk; the first row in recno order wins.
        const bool fits = serial.isEmpty() ? r.mainmaster
                                           : r.vserialno.toUpper().startsWith(serial) &&
                                                 upperTrim(r.shortname).startsWith(name);
        if (fits) {
            chosen = r;
            break;
        }
    }

    if (chosen) {
        out.dbno = chosen->dbno;
        const RegisteredPlace place =
            locateRegistered(drives, chosen->odrvletter, chosen->vserialno, chosen->folderpath);
        out.folder = place.local;
        if (!place.found) {
            out.reason = place.network
                             ? QStringLiteral("Network server is not available")
                             : chosen->odrvletter.trimmed() + QStringLiteral(": Drive is not ready");
        } else if (place.exists && isDatabaseInUse(s, place.local)) {
            // Refused before any attach, because the master would be the very database that the
            // user is working in.
            out.inUse = true;
            out.reason = QStringLiteral("Database currently open:") + s.fipath;
        } else {
            const QString missing =
                QStringLiteral(
                    "Required Master Database files could not be found\n\nMaster Database details: \n") +
                QDir::toNativeSeparators(place.local.isEmpty() ? place.stored : place.local);
            // Stays empty when the folder is missing, so the file test below fails and the outcome
            // reports the missing files.
            const QString file =
                place.exists ? QDir(place.local).filePath(QString::fromLatin1(kDataFileName)) : QString();
            bool attached = false;
            QString refusal; // a master whose log is another database's is refused for what it is
            if (!file.isEmpty() && QFileInfo(file).isFile()) {
                const db::Database& data = s.data();
                try {
                    data.attach(kMasterSchema, file, !request.writable);
                    attached = true;
                    bool complete = true;
                    // Each of these tables must be there, or the file is detached again. Once one
                    // is missing, the && keeps the remaining names from being looked up.
                    for (const QString& t : masterTables())
                        complete = complete && data.tableExists(t, kMasterSchema);
                    if (!complete) {
                        data.detach(kMasterSchema);
                        attached = false;
                    }
                } catch (const db::DbError& e) {
                    // A damaged or foreign file is no master; nothing was written to it.
                    if (attached || masterAttached(data))
                        data.detach(kMasterSchema);
                    attached = false;
                    if (dynamic_cast<const db::ForeignLogError*>(&e))
                        refusal = e.message();
                }
            }
            if (attached) {
                out.opened = true;
                out.reason.clear();
                s.puMasterOpen = true;
                master.vserialno = chosen->vserialno;
                master.shortname = chosen->shortname;
                master.usemy = false;
            } else {
                out.reason = refusal.isEmpty() ? missing : refusal;
            }
        }
    }

    // Without a prompter the failure is silent, and the caller has to read `reason` and `inUse`
    // itself.
    if (prompter && !out.opened)
        showMasterFailure(s, *prompter, out);
    return out;
}

// ---------------------------------------------------------------- the register

std::optional<RegisterRow> registerRow(const db::Database& system, qint64 dbno)
{
    // Should two undeleted rows share a dbno, the one with the lowest recno is taken, so repeated
    // calls agree on the row.
    auto st = system.prepare(
        QStringLiteral("SELECT %1 FROM dblist WHERE deleted = 0 AND dbno = ? ORDER BY recno LIMIT 1")
            .arg(kRowColumns));
    st.bind(1, dbno);
    if (!st.next())
        return std::nullopt;
    return rowAt(st);
}

QVector<KnownDatabase> knownDatabases(const db::Database& system, qint64 initno)
{
    QVector<KnownDatabase> out;
    auto st = system.prepare(
        QStringLiteral("SELECT %1 FROM dblist WHERE deleted = 0 ORDER BY dbno, recno").arg(kRowColumns));
    while (st.next()) {
        const RegisterRow r = rowAt(st);
        KnownDatabase k;
        const QString folder = r.folderpath.trimmed();
        k.pathText = folder.startsWith(QStringLiteral("\\\\")) ? QLatin1Char(' ') + folder
                                                               : r.odrvletter + QLatin1Char(':') + folder;
        k.shortname = r.shortname.trimmed();
        k.recno = r.recno;
        k.dbno = r.dbno;
        k.masterdb = r.masterdb;
        k.mainmaster = r.mainmaster;
        out << k;
    }
    // An empty register still gives one line, with `initno` as both recno and dbno. Its text is
    // complete already, so it returns before the rows are lined up.
    if (out.isEmpty()) {
        KnownDatabase k;
        k.text = kNewPlaceholder;
        k.recno = initno;
        k.dbno = initno;
        out << k;
        return out;
    }
    lineUpKnownDatabases(out, &KnownDatabase::pathText);
    return out;
}

// The three markers are each ten characters wide, which keeps the columns straight. The name is
// padded or cut to `width`: "Orchids" with width 8 gets one space, while a name of twelve
// characters loses its last four. A main master shows only that marker, even though it is a master
// too.
QString knownDatabaseLine(bool mainmaster, bool masterdb, const QString& shortname, qsizetype width,
                          const QString& place)
{
    const QString marker = mainmaster ? QStringLiteral("MainMaster")
                           : masterdb ? QStringLiteral("**Master**")
                                      : QString(10, QLatin1Char(' '));
    return marker + QStringLiteral(" | ") + shortname.leftJustified(width, QLatin1Char(' '), true) +
           QStringLiteral(" | ") + place;
}

// The pair holds the type found first and the type stored in mydisks second, the order in which
// checkRegistered fills it.
QString driveTypeMismatchMessage(const QString& letter, const std::pair<int, int>& actualExpected)
{
    return QStringLiteral("ERROR: Drivetype found does not match value expected\n\nDrive letter: ") + letter +
           QStringLiteral("\nActual Device Type   : ") +
           QString::number(actualExpected.first).rightJustified(10) +
           QStringLiteral("\nExpected Device Type : ") +
           QString::number(actualExpected.second).rightJustified(10);
}

RegisterCheck checkRegistered(const db::Database& system, const volumes::DriveTable& drives,
                              const RegisterRow& row)
{
    RegisterCheck c;
    const bool canWrite = !system.isReadOnly();
    // The current letter is cleared before the search, so a row whose disk is not found does not
    // keep the letter of an earlier check. With a read-only system database the check still gives
    // its result but stores nothing.
    if (canWrite)
        system.update(QStringLiteral("dblist"), row.recno, {{QStringLiteral("cdrvletter"), QString()}});

    const RegisteredPlace place = locateRegistered(drives, row.odrvletter, row.vserialno, row.folderpath);
    if (!place.found)
        return c;

    if (!place.network) {
        const QVariant expected = system.scalar(
            QStringLiteral(
                "SELECT devicetype FROM mydisks WHERE deleted = 0 AND vserialno = ? ORDER BY recno LIMIT 1"),
            {row.vserialno.trimmed()});
        // A disk without a mydisks row, or with no type stored, has nothing to be compared with
        // and gives no mismatch. A mismatch is only reported: the place still counts as found and
        // its letter is stored below.
        if (expected.isValid() && !expected.isNull() && expected.toInt() != place.driveType)
            c.typeMismatch = std::make_pair(place.driveType, expected.toInt());
    }
    c.found = true;
    c.letter = place.letter;
    c.fullPath = place.stored;
    c.local = place.local;
    c.folderExists = place.exists;
    if (canWrite)
        system.update(QStringLiteral("dblist"), row.recno,
                      {{QStringLiteral("cdrvletter"), QString(place.letter)}});
    return c;
}

// The checks run in a fixed order and the first that fails decides the answer, with nothing
// written. The main master cannot be unmarked by itself; the mark moves when another row is saved
// with `mainmaster` set.
RegisterSave saveKnownDatabase(const db::Database& system, qint64 dbno, const QString& shortname, bool master,
                               bool mainmaster)
{
    const auto row = registerRow(system, dbno);
    if (!row)
        return RegisterSave::NotFound;
    if (shortname.trimmed().isEmpty())
        return RegisterSave::BlankName;
    // Checked before anything is written, so the main master is never lost.
    if (row->mainmaster && (!mainmaster || !master))
        return RegisterSave::MainKept;
    system.requireWritable(QStringLiteral("saveKnownDatabase"));
    db::Transaction tx(system);
    // A main master is stored as a master even when `master` is false, so the two columns cannot
    // disagree.
    system.update(QStringLiteral("dblist"), row->recno,
                  {{QStringLiteral("shortname"), shortname.trimmed()},
                   {QStringLiteral("masterdb"), master || mainmaster},
                   {QStringLiteral("mainmaster"), mainmaster}});
    // Runs in the same transaction as the update above, so no other connection sees two main
    // masters or none. The statement does not look at `deleted`, so deleted rows lose the mark as
    // well.
    if (mainmaster && !row->mainmaster)
        system.exec(QStringLiteral("UPDATE dblist SET mainmaster = 0 WHERE recno <> ? AND mainmaster <> 0"),
                    {row->recno});
    tx.commit();
    return RegisterSave::Saved;
}

// ---------------------------------------------------------------- searching for a folder

FolderSearch examineFolder(const db::Database& system, const volumes::DriveTable& drives,
                           const QString& chosen)
{
    // Decides step by step whether a chosen folder can be registered, writing nothing. Each early
    // return leaves `accepted` unset, with a message or question that tells why; only a search
    // that reaches the end may be passed on to registerFolder with effect.
    FolderSearch f;
    const QString invalid = QStringLiteral("Invalid or incomplete folder name");
    QString local = chosen.trimmed();
    if (local.isEmpty() || !QDir::isAbsolutePath(local)) {
        f.folderMessage = {invalid, MessageStyle::Plain};
        return f;
    }
    local = QDir::cleanPath(local);
    // cleanPath has removed a closing slash, so one is put back for the stored form; the root
    // still has its own and must not get a second.
    const QString stored =
        paths::toStored(drives, local == QStringLiteral("/") ? local : local + QLatin1Char('/'));
    f.path = stored.isEmpty() ? QDir::toNativeSeparators(local) : stored;
    // The shortest form let through has three characters, such as C:\, which also makes the reads
    // of the first two characters below valid. A folder with no stored form is empty and stops
    // here.
    if (stored.size() < 3) {
        f.folderMessage = {invalid, MessageStyle::Plain};
        return f;
    }

    f.network = stored.startsWith(QStringLiteral("\\\\"));
    if (f.network) {
        // The shortest root that answers; the whole path when none does.
        QString root;
        int from = 2;
        for (;;) {
            const int at = int(stored.indexOf(QLatin1Char('\\'), from));
            if (at < 0)
                break;
            root = stored.left(at + 1);
            from = at + 1;
            if (root.count(QLatin1Char('\\')) >= 3 &&
                volumes::getnwSerialNO(drives, root) != volumes::kNoAnswer)
                break;
        }
        const volumes::ShareRoot* share = drives.share(root);
        if (!share || !share->ready) {
            f.driveMessage = {QStringLiteral("NOR ready"), MessageStyle::Warning};
            f.question = QStringLiteral("Selected folder is not ready");
            return f;
        }
        f.shareRoot = volumes::normalShareRoot(share->root);
        f.driveType = 3;
        f.serial = volumes::getnwSerialNO(drives, root);
        f.letter = kBackslash;
        f.folderpath = stored;
    } else {
        if (stored.at(1) != QLatin1Char(':') || !stored.at(0).isLetter()) {
            f.folderMessage = {invalid, MessageStyle::Plain};
            return f;
        }
        if (!stored.endsWith(kBackslash)) {
            f.folderMessage = {QStringLiteral("Folder name must end with a backslash (i.e. \\)"),
                               MessageStyle::Red};
            return f;
        }
        const volumes::Drive* d = drives.drive(stored.at(0));
        // An absent drive and one that is not ready both become NoDrive, so the single test below
        // turns either away.
        f.driveType = d && d->ready ? int(d->type) : int(volumes::DriveType::NoDrive);
        f.serial = volumes::DiskSerial(drives, stored.left(1));
        f.letter = stored.left(1);
        f.folderpath = stored.mid(2);
    }
    if (f.driveType == int(volumes::DriveType::NoDrive)) {
        f.folderMessage = {QStringLiteral("Warning: ") + stored.left(1) +
                               QStringLiteral(" drive.  This Drive is Invalid or not conected"),
                           MessageStyle::Red};
        return f;
    }

    // Is the disk known, and the folder on it registered?
    const QVariantList disk =
        f.network
            ? system
                  .rows(QStringLiteral("SELECT mydiskname FROM mydisks WHERE deleted = 0 AND "
                                       "upper_trypath = mupper(?) ORDER BY recno LIMIT 1"),
                        {f.shareRoot.left(60)})
                  .value(0)
            : system
                  .rows(QStringLiteral("SELECT mydiskname FROM mydisks WHERE deleted = 0 AND vserialno = ? "
                                       "ORDER BY recno LIMIT 1"),
                        {f.serial})
                  .value(0);
    // value(0) of a result without rows is an empty list, so an empty `disk` means that the disk
    // or share is not in mydisks.
    if (!disk.isEmpty()) {
        f.diskName = disk[0].toString();
        const auto rows =
            f.network
                ? system.rows(QStringLiteral("SELECT dbno FROM dblist WHERE deleted = 0 AND "
                                             "mupper(trim(folderpath)) = mupper(?) ORDER BY recno LIMIT 1"),
                              {f.folderpath})
                : system.rows(
                      QStringLiteral("SELECT dbno FROM dblist WHERE deleted = 0 AND vserialno = ? AND "
                                     "mupper(trim(folderpath)) = mupper(?) ORDER BY recno LIMIT 1"),
                      {f.serial, f.folderpath});
        // A folder registered already gives its dbno and skips the naming steps below, so it is
        // accepted even where a new one would be questioned.
        if (!rows.isEmpty())
            f.dbno = rows.first()[0].toLongLong();
        else
            f.newEntry = true;
    } else {
        // On an unknown disk the folder is taken as new without a look in dblist; registerFolder
        // makes that look before it adds a row.
        f.diskName = f.network ? paths::WinPath::parse(stored).server : volumes::getDiskType(f.driveType);
        f.newDisk = true;
        f.newEntry = true;
    }
    f.folderMessage = {QStringLiteral("Drive is ready"), MessageStyle::Green};

    if (f.newEntry) {
        QString trimmed = f.folderpath;
        if (f.network) {
            if (stored.compare(f.shareRoot, Qt::CaseInsensitive) == 0) {
                f.question = QStringLiteral("Select a sub folder on the server");
                return f;
            }
            trimmed.chop(1);
        } else {
            // Removing the closing backslash tells a drive's root from a folder: "\" becomes empty
            // and is turned away, while "\Plants\" becomes "\Plants" and gives the short name
            // Plants.
            trimmed.chop(1);
            if (!trimmed.contains(kBackslash)) {
                f.question = QStringLiteral("Select another folder to use as a Master database");
                return f;
            }
        }
        f.shortname = trimmed.mid(trimmed.lastIndexOf(kBackslash) + 1).left(40);
        if (f.shortname.isEmpty()) {
            f.question = QStringLiteral("Select another folder");
            return f;
        }
    }
    f.accepted = true;
    return f;
}

Registration registerFolder(const db::Database& system, const FolderSearch& search, int option)
{
    Registration r;
    // Option 1 adds a master and option 2 adds it as the main master. Any other value, or a search
    // that was not accepted, returns before the database is touched.
    if (!search.accepted || (option != 1 && option != 2))
        return r;
    system.requireWritable(QStringLiteral("registerFolder"));
    db::Transaction tx(system);
    if (search.newDisk)
        system.insert(QStringLiteral("mydisks"), {{QStringLiteral("vserialno"), search.serial},
                                                  {QStringLiteral("drvletter"), search.letter},
                                                  {QStringLiteral("mydiskname"), search.diskName.left(40)},
                                                  {QStringLiteral("devicetype"), search.driveType},
                                                  {QStringLiteral("trypath"), search.shareRoot}});
    // The folder has its row already, so that row's dbno is given back. Its name and marks stay as
    // they are, whichever option was chosen.
    if (!search.newEntry) {
        tx.commit();
        r.dbno = search.dbno;
        return r;
    }
    // Looked up again inside the transaction, because the register may have changed since
    // examineFolder read it, and for a new disk the folder has not been looked up at all.
    const auto same =
        search.network
            ? system.rows(QStringLiteral("SELECT dbno FROM dblist WHERE deleted = 0 AND "
                                         "mupper(trim(folderpath)) = mupper(?) LIMIT 1"),
                          {search.folderpath})
            : system.rows(QStringLiteral("SELECT dbno FROM dblist WHERE deleted = 0 AND vserialno = ? AND "
                                         "mupper(trim(folderpath)) = mupper(?) LIMIT 1"),
                          {search.serial, search.folderpath});
    if (!same.isEmpty()) {
        // The missing disk row stays: the disk is known all the same.
        tx.commit();
        QString text = QStringLiteral("Cannot ADD this path for this device\n"
                                      "An identical record already exists with same details\n");
        if (!search.network)
            text += QStringLiteral("Volume Serial Number:") + search.serial + QLatin1Char('\n');
        text += QStringLiteral("Path name: ") + search.folderpath;
        r.refusal = text;
        return r;
    }
    // The number is drawn inside the transaction that inserts the row, so a failure in between
    // uses up no dbno in dblist.
    const qint64 dbno = system.nextKey(QStringLiteral("dblist"), QStringLiteral("dbno"));
    const qint64 recno =
        system.insert(QStringLiteral("dblist"), {{QStringLiteral("dbno"), dbno},
                                                 {QStringLiteral("odrvletter"), search.letter},
                                                 {QStringLiteral("cdrvletter"), search.letter},
                                                 {QStringLiteral("vserialno"), search.serial},
                                                 {QStringLiteral("folderpath"), search.folderpath},
                                                 {QStringLiteral("trypath"), search.shareRoot},
                                                 {QStringLiteral("shortname"), search.shortname},
                                                 {QStringLiteral("masterdb"), true},
                                                 {QStringLiteral("mainmaster"), option == 2}});
    // Comes after the insert because it needs the new recno to spare that row while it clears the
    // mark on the others.
    if (option == 2)
        system.exec(QStringLiteral("UPDATE dblist SET mainmaster = 0 WHERE recno <> ? AND mainmaster <> 0"),
                    {recno});
    tx.commit();
    r.added = true;
    r.dbno = dbno;
    return r;
}

} // namespace mb::plantdata
