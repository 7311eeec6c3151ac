/*
 * Exercises opening a master database beside the user's own, and the register of known databases
 * that decides which master is opened. Bench supplies real temporary folders and register rows,
 * while machine() describes the drives and shares those folders pretend to be. A test usually
 * creates folders, registers them, builds a drive table and then calls the code under test with
 * it. Swapping the drive table between calls imitates a disk that changes letter, goes missing or
 * is not ready, without touching the folders. Results are read from the returned outcome, the
 * session, the message boxes and the register tables themselves.
 */
#include "plantdata/Masters.h"

#include "Fixture.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/paths/PathMap.h"
#include "platform/volumes/Serial.h"
#include "support/TestPrompter.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures: gtest finds this by the argument's namespace.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::plantdata;
using mb::volumes::DriveType;

namespace {

// The serials differ from each other, so a match on the wrong volume shows up as a wrong serial or
// folder.
const QString kDiskSerial = QStringLiteral("ABCD1234");
const QString kRootSerial = QStringLiteral("C0FFEE00");
const QString kShareSerial = QStringLiteral("5A5A0001");

// One pretended disk: the letter it has now, the serial that identifies it, and the real folder
// that stands for its root. Unless a test says otherwise it is removable.
struct Disk {
    QChar letter;
    QString serial;
    QString folder;
    DriveType type = DriveType::Removable;
};

// "/" is C:; each disk a volume of its own mounted at a test folder.
volumes::DriveTable machine(const QVector<Disk>& disks, const QVector<volumes::ShareMapping>& shares = {},
                            const volumes::DriveTable::Readiness& ready = {})
{
    // The root volume comes first and gets no entry in the letters below; the disks passed in are
    // the only ones mapped explicitly.
    QVector<volumes::Volume> vols;
    volumes::Volume root;
    root.mountPoint = QStringLiteral("/");
    root.serial = kRootSerial;
    vols << root;
    QVector<volumes::DriveMapping> letters;
    for (const Disk& d : disks) {
        volumes::Volume v;
        v.mountPoint = d.folder;
        v.serial = d.serial;
        v.type = d.type;
        vols << v;
        // Letter and volume are joined by the serial alone, so the same disk can be given another
        // letter by changing only this entry.
        letters << volumes::DriveMapping{d.letter, d.serial, {}};
    }
    return volumes::DriveTable(vols, letters, shares, ready);
}

// A user's database, a program folder, a removable disk and a share folder.
struct Bench {
    // Holds the user's opened folders and the system database. It is declared first because the
    // folders below are made inside its temporary directory, and members are initialised in
    // declaration order.
    test::OpenedFolders f;
    QString disk = f.tmp.mkdir(QStringLiteral("usbdisk"));
    QString nas = f.tmp.mkdir(QStringLiteral("nas"));
    // Kept for the whole life of the Bench, so a test can see what one openMaster call leaves
    // behind for the next.
    MasterInUse inUse;
    test::TestPrompter boxes;

    // A master database folder under `base`, holding the tables a master must.
    QString makeMaster(const QString& base, const QString& below, const QStringList& without = {})
    {
        const QString folder = QDir(base).filePath(below);
        QDir().mkpath(folder);
        // The create option makes a new database file with its tables, which is why the plants row
        // can be inserted at once.
        auto db = db::Database::open(QDir(folder).filePath(QString::fromLatin1(kDataFileName)),
                                     db::Location::User, {.create = true});
        db->insert(QStringLiteral("plants"), {{"plantno", 7}, {"genus", "Rosa"}, {"cultivar", "Peace"}});
        // Tables named in `without` are dropped after creation, giving a database that opens but
        // is incomplete as a master.
        for (const QString& t : without)
            db->exec(QStringLiteral("DROP TABLE %1").arg(t));
        return folder;
    }
    // Adds one register row and returns its key. Keys follow on from the rows present: in an empty
    // register the first call gives 1 and the second 2, and several tests rely on those numbers.
    // Only dblist is written, never mydisks, so the disk itself stays unknown to the program.
    qint64 reg(const QString& letter, const QString& serial, const QString& folderpath, const QString& name,
               bool master, bool main)
    {
        const qint64 dbno = f.s.system().nextKey(QStringLiteral("dblist"), QStringLiteral("dbno"));
        f.s.system().insert(QStringLiteral("dblist"), {{"dbno", dbno},
                                                       {"odrvletter", letter},
                                                       {"cdrvletter", letter},
                                                       {"vserialno", serial},
                                                       {"folderpath", folderpath},
                                                       {"shortname", name},
                                                       {"masterdb", master},
                                                       {"mainmaster", main}});
        return dbno;
    }
    // Returns the first value of a query on the system database as a std::string, so it compares
    // directly with literals. A NULL result becomes the empty string.
    std::string sys(const QString& sql, const QVariantList& params = {})
    {
        return f.s.system().scalar(sql, params).toString().toStdString();
    }
};

// Lets TEST_F bodies use the Bench members directly. Bench remains a plain struct so that a
// table-driven test can build a new one for each case.
struct MasterTest : ::testing::Test, Bench {};

} // namespace

TEST_F(MasterTest, MainMasterIsFoundByItsDiskSerialUnderAnyLetter)
{
    makeMaster(disk, QStringLiteral("Masters/RHS"));
    reg("E", kDiskSerial, "\\Masters\\RHS\\", "RHS list", true, true);
    // The register keeps saying E while the disk turns up as E, F and K, so only the serial can
    // lead to the folder. The master is not closed between rounds, so each later call also has to
    // cope with one already attached.
    for (const QChar letter : {QChar('E'), QChar('F'), QChar('K')}) {
        const auto drives = machine({{letter, kDiskSerial, disk}});
        const MasterOutcome out = openMaster(f.s, inUse, drives, {}, &boxes);
        EXPECT_TRUE(out.opened) << out.reason.toStdString();
        EXPECT_TRUE(f.s.puMasterOpen);
        EXPECT_TRUE(masterAttached(f.db()));
        EXPECT_EQ(out.folder, QDir(disk).filePath("Masters/RHS"));
        EXPECT_EQ(inUse.vserialno, kDiskSerial);
        EXPECT_EQ(inUse.shortname, "RHS list");
        EXPECT_FALSE(inUse.usemy);
        // The user's own plants table has no such row; the value can only come from the attached
        // file.
        EXPECT_EQ(f.db().scalar("SELECT cultivar FROM master.plants WHERE plantno = 7").toString(), "Peace");
    }
    EXPECT_TRUE(boxes.messageTexts().isEmpty());
    closeMaster(f.s);
    EXPECT_FALSE(f.s.puMasterOpen);
    EXPECT_FALSE(masterAttached(f.db()));
}

TEST_F(MasterTest, MasterIsChosenBySerialAndShortNameOrAsTheFirstMain)
{
    const QString other = f.tmp.mkdir(QStringLiteral("otherdisk"));
    makeMaster(disk, QStringLiteral("A"));
    makeMaster(disk, QStringLiteral("B"));
    makeMaster(other, QStringLiteral("C"));
    reg("E", kDiskSerial, "\\A\\", "Alpines", false, true); // main, but no master: never chosen
    reg("E", kDiskSerial, "\\B\\", "Bulbs", true, true);
    reg("G", "77778888", "\\C\\", "Conifers", true, true);
    reg("E", kDiskSerial, "\\A\\", "Alpine masters", true, false);
    // Both disks are present in every case, so a refusal below comes from the choice of row and
    // not from a missing drive.
    const auto drives = machine({{'E', kDiskSerial, disk}, {'G', "77778888", other}});
    const struct {
        const char* serial;
        const char* name;
        const char* opened; // short name of the master opened, "" for none
    } cases[] = {
        {"", "", "Bulbs"},                        // the first master flagged main, in record order
        {"77778888", "", "Conifers"},             // an empty short name matches any
        {"ABCD1234", "alpine", "Alpine masters"}, // short name begins with, case aside
        {"ABCD1234", "  BUL ", "Bulbs"},
        {"ABCD1234", "Roses", ""},
        {"99999999", "", ""},
    };
    // For "alpine", the row "Alpines" also begins that way and comes earlier, but it is not
    // flagged as a master, so "Alpine masters" wins. "  BUL " finds "Bulbs" once the blanks are
    // trimmed and case is ignored.
    for (const auto& c : cases) {
        const MasterOutcome out = openMaster(f.s, inUse, drives, {c.serial, c.name});
        EXPECT_EQ(out.opened, QString(c.opened) != "") << c.serial << " " << c.name;
        if (out.opened)
            EXPECT_EQ(inUse.shortname, c.opened);
        else
            EXPECT_EQ(out.reason, "Select another database");
    }
}

TEST(Masters, FailuresLeaveNoMasterOpenAndSayWhy)
{
    // The expected text is built from the Bench because every one has its own temporary folder.
    // The path is shown with the platform's separators.
    const auto missing = [](const Bench& b) {
        return "Required Master Database files could not be found\n\nMaster Database details: \n" +
               QDir::toNativeSeparators(QDir(b.disk).filePath("Masters/RHS"));
    };
    const struct {
        const char* what;
        std::function<void(Bench&)> setUp;
        bool diskPresent;
        std::function<QString(const Bench&)> reason;
    } cases[] = {
        {"disk not connected", [](Bench& b) { b.makeMaster(b.disk, "Masters/RHS"); }, false,
         [](const Bench&) { return QString("E: Drive is not ready"); }},
        {"no genstru", [](Bench& b) { b.makeMaster(b.disk, "Masters/RHS", {"genstru"}); }, true, missing},
        {"no database file", [](Bench& b) { QDir().mkpath(QDir(b.disk).filePath("Masters/RHS")); }, true,
         missing},
        {"no folder", [](Bench&) {}, true, missing},
        {"not a database",
         [](Bench& b) {
             QDir().mkpath(QDir(b.disk).filePath("Masters/RHS"));
             // The file exists under the expected name but its content is no database, so a check
             // for existence alone would let it through.
             b.f.tmp.write("usbdisk/Masters/RHS/marrowby.sqlite", QByteArray(4096, 'x'));
         },
         true, missing},
    };
    for (const auto& c : cases) {
        // A new Bench per case keeps folders, register rows and message boxes from carrying over
        // into the next.
        Bench b;
        c.setUp(b);
        b.reg("E", kDiskSerial, "\\Masters\\RHS\\", "RHS", true, true);
        // The absent disk is missing from the drive table only; its folder and a complete master
        // still exist. That separates "drive not ready" from "files not found".
        const auto drives = c.diskPresent ? machine({{'E', kDiskSerial, b.disk}}) : machine({});
        const MasterOutcome out = openMaster(b.f.s, b.inUse, drives, {}, &b.boxes);
        EXPECT_FALSE(out.opened) << c.what;
        EXPECT_FALSE(b.f.s.puMasterOpen) << c.what;
        EXPECT_FALSE(masterAttached(b.f.db())) << c.what;
        EXPECT_EQ(out.reason, c.reason(b)) << c.what;
        // This must be an ASSERT: the lines below index the first box, which does not exist if
        // nothing was shown.
        ASSERT_EQ(b.boxes.messageTexts().size(), 1) << c.what;
        EXPECT_EQ(b.boxes.messageTexts()[0],
                  "Your preferred Master Database has not been opened\n\nPossible reason:\n" + c.reason(b))
            << c.what;
        EXPECT_EQ(b.boxes.shown()[0].icon, Icon::Information);
    }
}

TEST_F(MasterTest, TheDatabaseInUseOrAFolderInsideItIsNoMaster)
{
    // The user's own folder lies on drive C ("/").
    const QString sub = QDir(f.folder).filePath(QStringLiteral("inner"));
    // The inner folder holds a complete master, so its refusal can only come from where it lies:
    // inside the folder of the database in use.
    makeMaster(f.folder, QStringLiteral("inner"));
    const auto drives = machine({});
    for (const QString& folder : {f.folder, sub}) {
        // Each round registers a single row; a row left from the round before would be the first
        // main master and be chosen instead.
        f.s.system().exec("DELETE FROM dblist");
        const QString stored = paths::toStored(drives, folder + "/");
        ASSERT_TRUE(stored.startsWith("C:")) << stored.toStdString();
        // The stored form starts with "C:", and the register keeps the letter in its own column.
        // Dropping two characters leaves the path from its leading backslash on.
        reg("C", kRootSerial, stored.mid(2), "Mine", true, true);
        // Without this the second round would count the first round's box as well.
        boxes.clearShown();
        const MasterOutcome out = openMaster(f.s, inUse, drives, {}, &boxes);
        EXPECT_FALSE(out.opened);
        EXPECT_TRUE(out.inUse);
        EXPECT_FALSE(masterAttached(f.db()));
        ASSERT_EQ(boxes.messageTexts().size(), 1);
        EXPECT_TRUE(boxes.messageTexts()[0].startsWith("Database currently open:"));
        EXPECT_TRUE(
            boxes.messageTexts()[0].contains("This is also your current setting for MAIN Master Database"));
    }
}

TEST_F(MasterTest, RowsOfDriveCFollowTheSystemDiskBeforeTheSearch)
{
    // This row is neither a master nor main, yet it must get the new serial too, so the update may
    // not be limited to the rows a search would consider. The next row has a lower case "c" to
    // show that the letter's case does not matter.
    reg("C", "0BADF00D", "\\Old\\", "Old", false, false);
    reg("c", "0BADF00D", "\\Other\\", "Other", true, true);
    reg("E", "0BADF00D", "\\Card\\", "Card", true, false);
    // The outcome is ignored on purpose: none of these folders exist, and only the effect on the
    // register counts.
    openMaster(f.s, inUse, machine({}));
    // The inner select fixes the record order before group_concat joins the values. The E row
    // keeps its old serial although it is the same as the one replaced in the C rows.
    EXPECT_EQ(sys("SELECT group_concat(vserialno, ',') FROM (SELECT vserialno FROM dblist ORDER BY recno)"),
              (kRootSerial + "," + kRootSerial + ",0BADF00D").toStdString());
}

TEST_F(MasterTest, AFailedOpenKeepsTheLastMasterButUsesMyDatabase)
{
    makeMaster(disk, QStringLiteral("M"));
    reg("E", kDiskSerial, "\\M\\", "Mine", true, true);
    ASSERT_TRUE(openMaster(f.s, inUse, machine({{'E', kDiskSerial, disk}})).opened);
    // The same register row is tried with the disk gone, so this call fails where the previous one
    // succeeded.
    const MasterOutcome out = openMaster(f.s, inUse, machine({}));
    EXPECT_FALSE(out.opened);
    EXPECT_FALSE(f.s.puMasterOpen);
    EXPECT_EQ(inUse.vserialno, kDiskSerial);
    EXPECT_EQ(inUse.shortname, "Mine");
    // The serial and short name still describe the earlier master, so they do not show that one is
    // attached. Code that wants to know which database is being used has to look at usemy as well.
    EXPECT_TRUE(inUse.usemy);
}

TEST_F(MasterTest, ANetworkMasterOpensByItsShareRoot)
{
    makeMaster(nas, QStringLiteral("Reference/RHS"));
    // Written directly because reg() does not set trypath, the share root that a network row is
    // found by. The backslash as letter marks the row as a network one.
    f.s.system().insert("dblist", {{"dbno", 1},
                                   {"odrvletter", "\\"},
                                   {"vserialno", kShareSerial},
                                   {"folderpath", "\\\\nas\\Garden\\Reference\\RHS\\"},
                                   {"trypath", "\\\\nas\\Garden\\"},
                                   {"shortname", "RHS"},
                                   {"masterdb", true},
                                   {"mainmaster", true}});
    // The mapping spells the share differently from the register (NAS\garden against nas\Garden),
    // so the roots have to be compared without regard to case.
    const QVector<volumes::ShareMapping> shares{{"\\\\NAS\\garden\\", nas, kShareSerial}};
    // No lettered drive carries the share's serial: the root alone finds it.
    const MasterOutcome out = openMaster(f.s, inUse, machine({}, shares));
    EXPECT_TRUE(out.opened) << out.reason.toStdString();
    EXPECT_EQ(out.folder, QDir(nas).filePath("Reference/RHS"));

    // The share is still mapped here but its folder reports not ready. The last check has no
    // mapping at all, and both must end in the same reason.
    const auto down = machine({}, shares, [&](const QString& folder) { return folder != nas; });
    const MasterOutcome gone = openMaster(f.s, inUse, down);
    EXPECT_FALSE(gone.opened);
    EXPECT_EQ(gone.reason, "Network server is not available");
    EXPECT_EQ(openMaster(f.s, inUse, machine({})).reason, "Network server is not available");
}

TEST_F(MasterTest, AMasterIsAttachedReadOnlyUnlessMaintenanceAsks)
{
    makeMaster(disk, QStringLiteral("M"));
    reg("E", kDiskSerial, "\\M\\", "Mine", true, true);
    const auto drives = machine({{'E', kDiskSerial, disk}});
    ASSERT_TRUE(openMaster(f.s, inUse, drives).opened);
    // The statement is valid SQL on an existing table, so the error comes from the attachment
    // being read-only. The value read next proves that nothing changed.
    EXPECT_THROW(f.db().exec("UPDATE master.plants SET cultivar = 'Changed'"), db::DbError);
    EXPECT_EQ(f.db().scalar("SELECT cultivar FROM master.plants").toString(), "Peace");

    // Serial and short name stay empty, so the same main master is chosen as before and only the
    // write permission differs.
    MasterRequest maintenance;
    maintenance.writable = true;
    // The master is already attached read-only at this point; the call has to replace that
    // attachment, or the update below would throw.
    ASSERT_TRUE(openMaster(f.s, inUse, drives, maintenance).opened);
    f.db().exec("UPDATE master.plants SET cultivar = 'Changed'");
    EXPECT_EQ(f.db().scalar("SELECT cultivar FROM master.plants").toString(), "Changed");
    // The user's own tables are still the unqualified ones.
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM plants").toInt(), 0);
}

TEST_F(MasterTest, MasterListHoldsTheMastersInRegisterOrder)
{
    // With no masters registered the list still gets one entry, a notice with an empty key, so
    // callers cannot take a non-empty list to mean that a master exists.
    fillMDBS(f.s);
    ASSERT_EQ(f.s.mdbs.size(), 1);
    EXPECT_EQ(f.s.mdbs[0].text, "No Master databases defined on this computer");
    EXPECT_EQ(f.s.mdbs[0].key.toString(), "");

    reg("E", kDiskSerial, "\\Mine\\", "My own", false, false);
    reg("E", kDiskSerial, "\\B\\", "Bulbs", true, false);
    reg("F", "11112222", "\\R\\", "Roses", true, true);
    fillMDBS(f.s);
    // "My own" is left out because it is not flagged as a master. Each entry pairs the short name
    // with the disk's serial as its key.
    EXPECT_EQ(test::rowsOf(f.s.mdbs), "Bulbs=ABCD1234|Roses=11112222");
    // The first extra value of an entry carries the main flag: false for Bulbs, true for Roses.
    EXPECT_FALSE(f.s.mdbs[0].more.value(0).toBool());
    EXPECT_TRUE(f.s.mdbs[1].more.value(0).toBool());
}

// ---------------------------------------------------------------- the register

TEST_F(MasterTest, KnownDatabasesAreListedByPathWithTheirStatus)
{
    // An empty register gives a single hint row, which carries the number passed in (42) as its
    // dbno.
    EXPECT_EQ(knownDatabases(f.s.system(), 42).value(0).text, "Click the NEW button to begin");
    EXPECT_EQ(knownDatabases(f.s.system(), 42).value(0).dbno, 42);

    // The rows are added in another order than they are listed, so the result shows sorting by
    // path: the network path first, then D:, then E:.
    reg("E", kDiskSerial, "\\Z\\", "Zed", false, false);
    reg("\\", kShareSerial, "\\\\nas\\g\\Ref\\", "A much longer name", true, false);
    reg("D", "12121212", "\\Main\\", "Main", true, true);
    const auto rows = knownDatabases(f.s.system(), 42);
    ASSERT_EQ(rows.size(), 3);
    // Short names are padded to the longest one, here 18 characters, so the bars line up; the
    // status column is ten wide, and blank for a database that is no master. A network path
    // already starts with its server and gets no letter in front.
    EXPECT_EQ(rows[0].text, "**Master** | A much longer name |  \\\\nas\\g\\Ref\\");
    EXPECT_EQ(rows[1].text, "MainMaster | Main               | D:\\Main\\");
    EXPECT_EQ(rows[2].text, "           | Zed                | E:\\Z\\");
}

TEST_F(MasterTest, TheMainMasterIsNeverLostBySaving)
{
    reg("E", kDiskSerial, "\\A\\", "Alpha", true, true);
    reg("E", kDiskSerial, "\\B\\", "Beta", false, false);
    // The cases share the same two rows and build on one another, so their order matters. Row 1
    // may lose its master flag in the last case only because the case before it moved MAIN to row
    // 2.
    const struct {
        qint64 dbno;
        const char* name;
        bool master, main;
        RegisterSave result;
        const char* after; // shortname:masterdb:mainmaster of both rows
    } cases[] = {
        {1, "Renamed", true, false, RegisterSave::MainKept, "Alpha:1:1,Beta:0:0"},
        {1, "Renamed", false, true, RegisterSave::MainKept, "Alpha:1:1,Beta:0:0"},
        {2, "  ", true, true, RegisterSave::BlankName, "Alpha:1:1,Beta:0:0"},
        {9, "X", true, true, RegisterSave::NotFound, "Alpha:1:1,Beta:0:0"},
        {1, "Alpha 2", true, true, RegisterSave::Saved, "Alpha 2:1:1,Beta:0:0"},
        {2, "Beta", false, true, RegisterSave::Saved, "Alpha 2:1:0,Beta:1:1"}, // MAIN makes it a master
        {1, "Alpha", false, false, RegisterSave::Saved, "Alpha:0:0,Beta:1:1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saveKnownDatabase(f.s.system(), c.dbno, c.name, c.master, c.main), c.result) << c.name;
        // Both rows are compared after every save, refused ones included: a refusal must leave
        // even the new short name unwritten, and a successful move of MAIN must clear the flag on
        // the other row.
        EXPECT_EQ(
            sys("SELECT group_concat(x, ',') FROM (SELECT shortname || ':' || masterdb || ':' || mainmaster "
                "AS x FROM dblist ORDER BY recno)"),
            c.after)
            << c.name;
    }
}

TEST_F(MasterTest, ACheckFindsTheDiskUnderItsNewLetterAndNotesIt)
{
    QDir().mkpath(QDir(disk).filePath("Masters/RHS"));
    // The disk is noted with device type 2, which agrees with the removable type that Disk has by
    // default.
    f.s.system().insert("mydisks", {{"vserialno", kDiskSerial}, {"drvletter", "E"}, {"devicetype", 2}});
    reg("E", kDiskSerial, "\\masters\\rhs\\", "RHS", true, true);
    // Read once and reused for every check below, so it keeps the values from before the first
    // check even after the table has changed.
    const RegisterRow row = *registerRow(f.s.system(), 1);

    RegisterCheck c = checkRegistered(f.s.system(), machine({{'F', kDiskSerial, disk}}), row);
    EXPECT_TRUE(c.found);
    EXPECT_EQ(c.fullPath, "F:\\masters\\rhs\\");
    EXPECT_TRUE(c.folderExists); // found whatever the letter case on disk
    EXPECT_EQ(c.local, QDir(disk).filePath("Masters/RHS"));
    EXPECT_FALSE(c.typeMismatch);
    // The check writes the letter it found back to the register, as the current letter.
    EXPECT_EQ(sys("SELECT cdrvletter FROM dblist"), "F");

    c = checkRegistered(f.s.system(), machine({{'F', kDiskSerial, disk, DriveType::Fixed}}), row);
    ASSERT_TRUE(c.typeMismatch);
    // The pair gives the type found now first and the type noted in mydisks second: the disk is
    // fixed (3) but was noted as 2.
    EXPECT_EQ(*c.typeMismatch, std::make_pair(3, 2));

    c = checkRegistered(f.s.system(), machine({}), row);
    EXPECT_FALSE(c.found);
    // When the disk is not found the current letter is emptied, so the F from the earlier check
    // does not linger.
    EXPECT_EQ(sys("SELECT cdrvletter FROM dblist"), "");
}

TEST_F(MasterTest, ASearchedFolderIsExaminedBeforeAnythingIsWritten)
{
    QDir().mkpath(QDir(disk).filePath("Masters/RHS"));
    QDir().mkpath(QDir(nas).filePath("Ref/Roses"));
    // One lettered disk and one share, so that the cases can cover a root and a subfolder of each.
    const auto drives = machine({{'E', kDiskSerial, disk}}, {{"\\\\nas\\garden\\", nas, kShareSerial}});
    const struct {
        QString chosen;
        const char* question;
        const char* shortname;
        const char* stored;
    } cases[] = {
        {QDir(disk).filePath("Masters/RHS"), "", "RHS", "E:\\Masters\\RHS\\"},
        {disk, "Select another folder to use as a Master database", "", "E:\\"},
        {nas, "Select a sub folder on the server", "", "\\\\nas\\garden\\"},
        {QDir(nas).filePath("Ref/Roses"), "", "Roses", "\\\\nas\\garden\\Ref\\Roses\\"},
    };
    for (const auto& c : cases) {
        const FolderSearch s = examineFolder(f.s.system(), drives, c.chosen);
        EXPECT_EQ(s.question, c.question) << c.stored;
        EXPECT_EQ(s.accepted, QString(c.question).isEmpty()) << c.stored;
        // The stored path is filled in for refused folders too, for instance "E:\" for the disk's
        // root.
        EXPECT_EQ(s.path, c.stored);
        if (s.accepted) {
            EXPECT_EQ(s.shortname, c.shortname);
        }
    }
    // Examining must only read. Had any of the four searches added a row, it would show up in
    // these two counts.
    EXPECT_EQ(sys("SELECT count(*) FROM dblist"), "0");
    EXPECT_EQ(sys("SELECT count(*) FROM mydisks"), "0");

    // For a share, the server's name serves as the disk name and a backslash takes the place of
    // the drive letter.
    const FolderSearch net = examineFolder(f.s.system(), drives, QDir(nas).filePath("Ref/Roses"));
    EXPECT_TRUE(net.network);
    EXPECT_EQ(net.shareRoot, "\\\\nas\\garden\\");
    EXPECT_EQ(net.serial, kShareSerial);
    EXPECT_EQ(net.diskName, "nas");
    EXPECT_EQ(net.letter, "\\");
    EXPECT_EQ(net.driveType, 3);

    // The folder itself still exists; only the readiness callback says no, and that alone must be
    // enough to refuse it.
    const auto down =
        machine({}, {{"\\\\nas\\garden\\", nas, kShareSerial}}, [&](const QString& d) { return d != nas; });
    const FolderSearch notReady = examineFolder(f.s.system(), down, QDir(nas).filePath("Ref/Roses"));
    EXPECT_FALSE(notReady.accepted);
    EXPECT_EQ(notReady.question, "Selected folder is not ready");
    EXPECT_EQ(notReady.driveMessage.text, "NOR ready");
}

TEST_F(MasterTest, RegisteringAFolderAddsItsDiskOnceAndLeavesOneMainMaster)
{
    const QString rhs = QDir(disk).filePath("Masters/RHS");
    QDir().mkpath(rhs);
    // This main master gets key 1. Registering the new folder must take the main flag away from
    // it.
    reg("G", "99990000", "\\Old\\", "Old main", true, true);
    const auto drives = machine({{'E', kDiskSerial, disk}});

    FolderSearch s = examineFolder(f.s.system(), drives, rhs);
    ASSERT_TRUE(s.accepted);
    EXPECT_TRUE(s.newDisk);
    EXPECT_TRUE(s.newEntry);
    EXPECT_EQ(s.diskName, "Flash Disk");
    // Takes the result of the search as its input, so the folder has to be examined and accepted
    // first.
    const Registration r = registerFolder(f.s.system(), s, 2);
    EXPECT_TRUE(r.added);
    EXPECT_EQ(r.dbno, 2);
    // "1:0,2:1" means that the old row lost the main flag and the new one received it, leaving
    // exactly one main master.
    EXPECT_EQ(sys("SELECT group_concat(x, ',') FROM (SELECT dbno || ':' || mainmaster AS x FROM dblist ORDER "
                  "BY recno)"),
              "1:0,2:1");
    // A new row starts with the same letter in both letter columns, hence "EE"; they can differ
    // later, when a check finds the disk under another letter.
    EXPECT_EQ(
        sys("SELECT odrvletter || cdrvletter || '|' || vserialno || '|' || folderpath || '|' || shortname "
            "FROM dblist WHERE dbno = 2"),
        "EE|ABCD1234|\\Masters\\RHS\\|RHS");
    EXPECT_EQ(
        sys("SELECT vserialno || '|' || drvletter || '|' || mydiskname || '|' || devicetype FROM mydisks"),
        "ABCD1234|E|Flash Disk|2");

    // Searching the same folder again finds its registration and adds nothing.
    s = examineFolder(f.s.system(), drives, rhs);
    // An accepted search is not necessarily a new one: with newEntry false, dbno names the row
    // that already exists.
    EXPECT_TRUE(s.accepted);
    EXPECT_FALSE(s.newDisk);
    EXPECT_FALSE(s.newEntry);
    EXPECT_EQ(s.dbno, 2);
    EXPECT_EQ(sys("SELECT count(*) FROM dblist"), "2");
}

TEST_F(MasterTest, AFolderRegisteredWithoutItsDiskIsRefusedAfterTheDiskIsAdded)
{
    const QString rhs = QDir(disk).filePath("Masters/RHS");
    QDir().mkpath(rhs);
    // Leaves the disk out of mydisks, which gives the mixed state this test needs: a known folder
    // on an unknown disk.
    reg("E", kDiskSerial, "\\Masters\\RHS\\", "RHS", true, true);
    const FolderSearch s = examineFolder(f.s.system(), machine({{'E', kDiskSerial, disk}}), rhs);
    ASSERT_TRUE(s.accepted);
    ASSERT_TRUE(s.newDisk);
    // The disk is added before the folder is compared with the register, so a refusal does not
    // undo it: afterwards mydisks has one row while dblist still has just the original.
    const Registration r = registerFolder(f.s.system(), s, 1);
    EXPECT_FALSE(r.added);
    EXPECT_EQ(r.refusal,
              "Cannot ADD this path for this device\nAn identical record already exists with same details\n"
              "Volume Serial Number:ABCD1234\nPath name: \\Masters\\RHS\\");
    EXPECT_EQ(sys("SELECT count(*) FROM dblist"), "1");
    EXPECT_EQ(sys("SELECT count(*) FROM mydisks"), "1");
}

TEST_F(MasterTest, RegisterWritesAreRefusedOnAReadOnlyProgramFolder)
{
    reg("E", kDiskSerial, "\\A\\", "Alpha", true, false);
    // The path has to be fetched, and the row above written, before the system database is
    // replaced by a read-only connection to the same file.
    const QString file = f.s.system().file();
    f.s.setSystem(db::Database::open(file, db::Location::Program, {.readOnly = true}));
    EXPECT_THROW(saveKnownDatabase(f.s.system(), 1, "Beta", true, true), db::DbError);
    // Reading still works on the read-only connection, and the old name shows that the refused
    // save left no trace.
    EXPECT_EQ(sys("SELECT shortname FROM dblist"), "Alpha");
}
