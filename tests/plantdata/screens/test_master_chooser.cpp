/*
 * Drives the master database chooser and its option dialog against register tables in the
 * session's system database, with a made-up drive table in place of the machine's disks. A test
 * first writes its dblist and mydisks rows, then opens the chooser, works its widgets by object
 * name, and compares texts, results and stored rows. Folder answers, expected messages and child
 * screens are queued before the click that uses them, because one click can run the whole chain
 * from folder prompt to saved row.
 */
#include "frame/Session.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/screens/MasterChooser.h"
#include "plantdata/screens/MasterOption.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "support/screen/ScreenTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <ostream>

// Readable failures: gtest finds this by the argument's namespace.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::plantdata;
using namespace mb::test;

namespace {

// Serial number that ties a dblist row, a mydisks row and the drive table together. Since rows are
// matched by it, the card can turn up under another letter and still be found.
const QString kCard = QStringLiteral("CA4D0001");

// The register and the drives of one machine: "/" is C:, the card a removable
// disk under `cardLetter` (absent when null), a share \\nas\garden\.
struct ChooserTest : SessionTest {
    ScriptedOpener opener;
    // Built from opener, so it stays declared below it; session and prompter come from the base
    // fixture.
    ScreenContext ctx{session, prompter, opener};
    QString card = tmp.mkdir(QStringLiteral("card"));
    QString nas = tmp.mkdir(QStringLiteral("nas"));
    // Read each time drives() runs, so a test moves or removes the card by setting this before
    // open().
    QChar cardLetter = QLatin1Char('E');
    RecordingLinkOpener links;

    ChooserTest()
    {
        // Turns a failure reported by the opener into a test failure, so it can't pass unnoticed.
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        // These folders really exist on disk, which lets the chooser report "Folder Exists" and
        // lets tests answer the folder prompt with them.
        QDir().mkpath(QDir(card).filePath("Masters/RHS"));
        QDir().mkpath(QDir(card).filePath("Masters/Bulbs"));
        QDir().mkpath(QDir(nas).filePath("Ref/Roses"));
    }
    // Builds the table afresh from the current cardLetter. With a null letter both the card's
    // volume and its mapping are left out, so the serial is unknown to the machine, not merely
    // without a letter.
    volumes::DriveTable drives() const
    {
        QVector<volumes::Volume> vols;
        volumes::Volume root;
        root.mountPoint = QStringLiteral("/");
        root.serial = QStringLiteral("11110000");
        vols << root;
        QVector<volumes::DriveMapping> letters;
        if (!cardLetter.isNull()) {
            volumes::Volume c;
            c.mountPoint = card;
            c.serial = kCard;
            c.type = volumes::DriveType::Removable;
            vols << c;
            letters << volumes::DriveMapping{cardLetter, kCard, {}};
        }
        return volumes::DriveTable(vols, letters, {{"\\\\nas\\garden\\", nas, "5A5A0000"}});
    }
    std::unique_ptr<MasterChooser> open()
    {
        // The chooser gets a callback and not a finished table, so it sees the drives as they are
        // when it asks. The callback and the links pointer refer to this fixture, which must
        // outlive the returned chooser.
        auto s = std::make_unique<MasterChooser>(
            ctx, [this] { return drives(); }, &links);
        s->show();
        return s;
    }
    // Adds one register row for a folder on the card and returns its key. Keys come from nextKey,
    // so in an empty register the first two calls give 1 and 2, the numbers the tests expect. Both
    // letter columns start as E, so a changed cdrvletter shows that the chooser wrote it.
    qint64 reg(const QString& folderpath, const QString& name, bool master, bool main)
    {
        const qint64 dbno = session.system().nextKey("dblist", "dbno");
        session.system().insert("dblist", {{"dbno", dbno},
                                           {"odrvletter", "E"},
                                           {"cdrvletter", "E"},
                                           {"vserialno", kCard},
                                           {"folderpath", folderpath},
                                           {"shortname", name},
                                           {"masterdb", master},
                                           {"mainmaster", main}});
        return dbno;
    }
    // Makes the card a disk the register already knows; tests that leave this out start with no
    // mydisks row.
    void disk()
    {
        session.system().insert("mydisks", {{"vserialno", kCard}, {"drvletter", "E"}, {"devicetype", 2}});
    }
    QString sys(const QString& sql) const { return session.system().scalar(sql).toString(); }
    // Flattens the register to one string in recno order, each row as
    // dbno:shortname:masterdb:mainmaster. "1:RHS:1:0,2:Bulbs:1:1" means that both are masters and
    // Bulbs is the main one.
    QString rows() const
    {
        return sys(
            "SELECT group_concat(x, ',') FROM (SELECT dbno || ':' || shortname || ':' || masterdb || ':' || "
            "mainmaster AS x FROM dblist ORDER BY recno)");
    }
};

// A failed ASSERT here only leaves this helper; the calling test carries on.
void clickRow(QWidget* screen, int row)
{
    auto* list = widget<QListWidget>(screen, "KDBSindx");
    ASSERT_TRUE(list && list->item(row));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Tries a label first, then a line edit, so callers needn't know which kind shows the value. An
// unknown name fails the test and gives an empty string.
QString text(QWidget* screen, const char* name)
{
    if (auto* l = screen->findChild<QLabel*>(name))
        return l->text();
    if (auto* e = screen->findChild<QLineEdit*>(name))
        return e->text();
    ADD_FAILURE() << "no text widget " << name;
    return {};
}

// Qt counts a widget as visible only when its parents are too, so ask while the screen is open.
bool shown(QWidget* screen, const char* name)
{
    return widget(screen, name)->isVisible();
}

bool enabled(QWidget* screen, const char* name)
{
    return widget(screen, name)->isEnabled();
}

QStringList listTexts(QWidget* screen)
{
    QStringList out;
    auto* list = widget<QListWidget>(screen, "KDBSindx");
    // A missing list yields no texts, as the loop condition checks the pointer first.
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Picks `option` in the ZK100S78 that the chooser opens next.
void pickOption(ScriptedOpener& opener, int option)
{
    opener.runReal(MasterOption::kName, MasterOption::factory());
    opener.onOpen([option](Screen& child) {
        // The zero timer holds the click back until the event loop runs, by which time the dialog
        // can be up. With the child as context, the click is dropped if the child is destroyed
        // first.
        QTimer::singleShot(0, &child, [&child, option] {
            click(&child, QString("Option%1").arg(option));
            if (child.isVisible()) {
                ADD_FAILURE() << "choosing option " << option << " did not close ZK100S78";
                // Ends the dialog by force, as a modal one left open would block the test. It uses
                // done() because this dialog stays open on close() and Escape.
                child.done(QDialog::Rejected);
            }
        });
    });
}

} // namespace

TEST_F(ChooserTest, AnEmptyRegisterShowsOnlyThePlaceholder)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "ZK100S77 - Choosing a Master Dataabse");
    EXPECT_EQ(listTexts(s.get()), QStringList{"Click the NEW button to begin"});
    EXPECT_FALSE(enabled(s.get(), "cmdUseThis"));
    EXPECT_FALSE(shown(s.get(), "cmdSaveChanges"));
    EXPECT_FALSE(shown(s.get(), "cmdClear"));
    // The placeholder is an ordinary row that can be clicked, but it stands for no database: it
    // only brings a hint, and "use this" stays disabled.
    prompter.expectMessage("Click the SELECT A FOLDER button");
    clickRow(s.get(), 0);
    EXPECT_FALSE(enabled(s.get(), "cmdUseThis"));
}

TEST_F(ChooserTest, TheFirstDatabaseIsTestedWhereItsDiskIsNow)
{
    // The one row is carried through all the cases, so each starts from the letter the previous
    // one stored: E stays E, then becomes F, and is emptied once the card is gone.
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    const struct {
        QChar letter;
        const char* drive;
        const char* path;
        const char* cdrv;
        bool useThis;
    } cases[] = {
        {'E', "Drive is ready", "E:\\Masters\\RHS\\", "E", true},
        {'F', "Drive is ready", "F:\\Masters\\RHS\\", "F", true},
        {QChar(), "Drive is NOT READY or INVALID", "", "", false},
    };
    for (const auto& c : cases) {
        cardLetter = c.letter;
        auto s = open();
        EXPECT_EQ(text(s.get(), "Drivemsg"), c.drive);
        EXPECT_EQ(text(s.get(), "bupathmsg"), c.path);
        // A folder longer than the box shows its drive, not its last letters.
        EXPECT_EQ(widget<QLineEdit>(s.get(), "bupathmsg")->cursorPosition(), 0);
        // Nothing has been clicked yet: opening the chooser is enough to store the letter found.
        EXPECT_EQ(sys("SELECT cdrvletter FROM dblist"), c.cdrv);
        EXPECT_EQ(enabled(s.get(), "cmdUseThis"), c.useThis);
        EXPECT_EQ(shown(s.get(), "foldermsg"), c.useThis);
        if (c.useThis) {
            EXPECT_EQ(text(s.get(), "foldermsg"), "Folder Exists");
        } else {
            EXPECT_EQ(widget(s.get(), "Drivemsg")->property("messageStyle").toString(), "warning");
        }
        // The name and the main flag come from the register, so they show even when the disk is
        // absent.
        EXPECT_EQ(text(s.get(), "shortname"), "RHS");
        EXPECT_TRUE(widget<QCheckBox>(s.get(), "chkMainMaster")->isChecked());
        s->close();
    }
}

TEST_F(ChooserTest, UseThisHandsBackTheChosenMaster)
{
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    auto s = open();
    // No row is clicked beforehand; the entry shown on opening is the one handed back.
    click(s.get(), "cmdUseThis");
    EXPECT_EQ(s->result(), QDialog::Accepted);
    EXPECT_EQ(s->results().value("vsno").toString(), kCard);
    EXPECT_EQ(s->results().value("shortname").toString(), "RHS");
}

TEST_F(ChooserTest, ClearingMainOfTheMainMasterIsRefusedWithNothingWritten)
{
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    reg("\\Masters\\Bulbs\\", "Bulbs", true, false);
    auto s = open();
    // Bulbs sorts ahead of RHS by path, so the main master is in the second row. "MainMaster" is
    // ten characters long, hence left(10) compares the tag alone.
    ASSERT_EQ(listTexts(s.get()).value(1).left(10), "MainMaster");
    clickRow(s.get(), 1);
    widget<QLineEdit>(s.get(), "shortname")->clear();
    typeText(s.get(), "shortname", "Renamed");
    // The box is ticked for the main master, so this click clears it.
    click(s.get(), "chkMainMaster");
    EXPECT_TRUE(shown(s.get(), "cmdSaveChanges"));
    EXPECT_TRUE(shown(s.get(), "cmdClear"));
    EXPECT_FALSE(enabled(s.get(), "cmdUseThis"));
    prompter.expectMessage("Assign Main status to another database before taking this action");
    click(s.get(), "cmdSaveChanges");
    EXPECT_EQ(prompter.last()->title, "Information");
    // The refusal covers the whole save: the new name is not stored either, though only the flag
    // was at fault.
    EXPECT_EQ(rows(), "1:RHS:1:1,2:Bulbs:1:0");

    // The clear button drops the unsaved edits.
    click(s.get(), "cmdClear");
    EXPECT_EQ(text(s.get(), "shortname"), "RHS");
    EXPECT_TRUE(widget<QCheckBox>(s.get(), "chkMainMaster")->isChecked());
    EXPECT_FALSE(shown(s.get(), "cmdSaveChanges"));
}

TEST_F(ChooserTest, TickingMainOnAnotherRowMakesItTheOnlyMainMaster)
{
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    reg("\\Masters\\Bulbs\\", "Bulbs", false, false);
    auto s = open();
    clickRow(s.get(), 0); // Bulbs sorts first by its path
    ASSERT_EQ(text(s.get(), "shortname"), "Bulbs");
    click(s.get(), "chkMainMaster");
    click(s.get(), "cmdSaveChanges");
    // Saving changes both rows. Bulbs was no master at all and gains both flags, while RHS loses
    // only the main one and stays a master, which the list tags below repeat.
    EXPECT_EQ(rows(), "1:RHS:1:0,2:Bulbs:1:1");
    EXPECT_EQ(listTexts(s.get()).value(0).left(10), "MainMaster");
    EXPECT_EQ(listTexts(s.get()).value(1).left(10), "**Master**");
    EXPECT_EQ(widget<QListWidget>(s.get(), "KDBSindx")->currentRow(), 0);
    EXPECT_FALSE(shown(s.get(), "cmdSaveChanges"));
    EXPECT_TRUE(enabled(s.get(), "cmdUseThis"));
}

TEST_F(ChooserTest, ASearchedFolderRegisteredAsMainLeavesOneMainMaster)
{
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    auto s = open();
    prompter.answerFolder(QDir(card).filePath("Masters/Bulbs"));
    pickOption(opener, 2);
    click(s.get(), "cmdNew");
    EXPECT_EQ(opener.openedNames(), QStringList{"ZK100S78"});
    EXPECT_EQ(opener.calls()[0].args.value("foldername").toString(), "E:\\Masters\\Bulbs\\");
    // Option 2 registers the folder as main master, named after its last folder, and takes the
    // main flag from RHS.
    EXPECT_EQ(rows(), "1:RHS:1:0,2:Bulbs:1:1");
    EXPECT_EQ(s->odbno2(), 2);
    EXPECT_EQ(text(s.get(), "shortname"), "Bulbs");
    // The card's serial was already in mydisks, so no second disk row is added.
    EXPECT_EQ(sys("SELECT count(*) FROM mydisks"), "1");
    click(s.get(), "cmdUseThis");
    EXPECT_EQ(s->results().value("shortname").toString(), "Bulbs");
}

TEST_F(ChooserTest, CancellingTheOptionRegistersNothing)
{
    auto s = open();
    prompter.answerFolder(QDir(card).filePath("Masters/Bulbs"));
    pickOption(opener, 3);
    click(s.get(), "cmdNew");
    EXPECT_EQ(sys("SELECT count(*) FROM dblist"), "0");
    // The button stays enabled after the cancelled pick, so the click itself has to look the
    // folder up; it is refused and the chooser stays open.
    EXPECT_TRUE(enabled(s.get(), "cmdUseThis"));
    prompter.expectMessage("ERROR: Not found in DBLISTS");
    click(s.get(), "cmdUseThis");
    EXPECT_TRUE(s->isVisible());
    s->close();
}

TEST_F(ChooserTest, ARegisteredFolderIsFoundWithoutAskingAgain)
{
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    reg("\\Masters\\Bulbs\\", "Bulbs", false, false);
    auto s = open();
    prompter.answerFolder(QDir(card).filePath("Masters/Bulbs"));
    click(s.get(), "cmdNew");
    // The folder matches row 2, so that row becomes current and the option dialog is skipped.
    EXPECT_TRUE(opener.calls().isEmpty());
    EXPECT_EQ(s->odbno2(), 2);
    // Bulbs is registered but not flagged as a master, so being found is not enough to be used.
    prompter.expectMessage("Select a Master database and try again");
    click(s.get(), "cmdUseThis");
    EXPECT_EQ(prompter.last()->title, "Tip");

    // The same steps with a folder that is a master are accepted, and the register still holds two
    // rows.
    prompter.answerFolder(QDir(card).filePath("Masters/RHS"));
    click(s.get(), "cmdNew");
    click(s.get(), "cmdUseThis");
    EXPECT_EQ(s->results().value("shortname").toString(), "RHS");
    EXPECT_EQ(sys("SELECT count(*) FROM dblist"), "2");
}

TEST_F(ChooserTest, FoldersThatCannotBeMastersAreRefusedBeforeAsking)
{
    const struct {
        QString folder;
        const char* message;
    } cases[] = {
        {nas, "Select a sub folder on the server"},
        {card, "Select another folder to use as a Master database"},
    };
    auto s = open();
    for (const auto& c : cases) {
        prompter.answerFolder(c.folder);
        prompter.expectMessage(c.message);
        click(s.get(), "cmdNew");
        EXPECT_FALSE(enabled(s.get(), "cmdUseThis")) << c.message;
    }
    // The refusals come before the option dialog and before any write.
    EXPECT_TRUE(opener.calls().isEmpty());
    EXPECT_EQ(sys("SELECT count(*) FROM dblist"), "0");
    s->close();
}

TEST_F(ChooserTest, ANetworkFolderTwoLevelsDownIsNamedByItsLastFolder)
{
    auto s = open();
    prompter.answerFolder(QDir(nas).filePath("Ref/Roses"));
    pickOption(opener, 1);
    click(s.get(), "cmdNew");
    // A share has no letter, so a backslash fills that column. Unlike a card row, folderpath holds
    // the full network path, and trypath keeps just the share, \\nas\garden\.
    EXPECT_EQ(sys("SELECT shortname || '|' || odrvletter || '|' || folderpath || '|' || trypath FROM dblist"),
              "Roses|\\|\\\\nas\\garden\\Ref\\Roses\\|\\\\nas\\garden\\");
    // No disk was set up here, so this row comes from the registration and takes the server's
    // name.
    EXPECT_EQ(sys("SELECT mydiskname || '|' || devicetype FROM mydisks"), "nas|3");
    EXPECT_EQ(text(s.get(), "Drivemsg"), "Drive is ready");
    EXPECT_EQ(text(s.get(), "bupathmsg"), "\\\\nas\\garden\\Ref\\Roses\\");
    s->close();
}

TEST_F(ChooserTest, TheRegisterIsNotWrittenWhenItIsReadOnly)
{
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    const QString file = session.system().file();
    // The row has to be written first, as the same file is then reopened read-only in place of the
    // session's system database.
    session.setSystem(db::Database::open(file, db::Location::Program, {.readOnly = true}));
    auto s = open();
    // The drive is still tested and shown; only storing is ruled out.
    EXPECT_EQ(text(s.get(), "Drivemsg"), "Drive is ready");
    typeText(s.get(), "shortname", " 2");
    prompter.expectMessage("This database is READ ONLY");
    click(s.get(), "cmdSaveChanges");
    EXPECT_EQ(rows(), "1:RHS:1:1");
    s->close();
}

TEST_F(ChooserTest, HelpAndUserGuideLinks)
{
    session.system().insert("uglinks", {{"callcode", "UG481S0101"}, {"ugremurl", "masters.html"}});
    session.system().insert("uglinks", {{"callcode", "UG681S0101"}, {"ugremurl", "options.html"}});
    session.ugrempath = "https://guide.example.org/";
    session.puUserGuid = "R";
    auto s = open();
    click(s.get(), "UGlink");
    s->findChild<QAction*>("actGuideOnline")->trigger();
    ASSERT_EQ(links.opened.size(), 2);
    // Each address is ugrempath followed by the ugremurl of the row with the matching callcode:
    // the button uses the first row, the menu action the second.
    EXPECT_EQ(links.opened[0].toString(), "https://guide.example.org/masters.html");
    EXPECT_EQ(links.opened[1].toString(), "https://guide.example.org/options.html");

    opener.standIn("ZK000S01", ChildResult{});
    opener.standIn("ZK100S68", ChildResult{});
    click(s.get(), "cmdHelpMeths");
    EXPECT_EQ(HelpContract::Args::fromMap(opener.calls().last().args).callcode, "ZK100S7701");
    s->findChild<QAction*>("actGuideOptions")->trigger();
    EXPECT_EQ(opener.openedNames(), (QStringList{"ZK000S01", "ZK100S68"}));
    EXPECT_TRUE(s->isVisible());
    s->close();
}

TEST_F(ChooserTest, TheOptionDialogClosesOnlyByAnOption)
{
    // Created directly, without the opener, so its arguments are passed here as the map the
    // chooser would send.
    MasterOption dialog(ctx, {{"foldername", "E:\\Masters\\Bulbs\\"}});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Adding a  new Master database - ZK100S78");
    EXPECT_EQ(widget<QLineEdit>(&dialog, "foldername")->text(), "E:\\Masters\\Bulbs\\");
    EXPECT_FALSE(enabled(&dialog, "foldername"));
    // No option is ticked at the start, so a result can only come from a real choice.
    for (const char* o : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(widget<QRadioButton>(&dialog, o)->isChecked());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());

    opener.standIn("ZK000S01", ChildResult{});
    click(&dialog, "cmdHelp");
    EXPECT_EQ(HelpContract::Args::fromMap(opener.calls().last().args).callcode, "ZK100S7801");
    EXPECT_TRUE(dialog.isVisible());

    // Picking an option is itself the confirmation: the dialog closes at once and returns the
    // number as optPicked.
    click(&dialog, "Option2");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.results().value("optPicked").toInt(), 2);
}

TEST_F(ChooserTest, ShortNameStopsAtItsFieldsWidth)
{
    disk();
    reg("\\Masters\\RHS\\", "RHS", true, true);
    auto s = open();
    clickRow(s.get(), 0);
    widget<QLineEdit>(s.get(), "shortname")->clear();
    // Fifty characters are typed and the first forty kept; the box stops taking input and no
    // message is expected.
    typeText(s.get(), "shortname", QString(50, 'n'));
    EXPECT_EQ(text(s.get(), "shortname"), QString(40, 'n'));
    // Drops the unsaved name before the chooser is destroyed.
    click(s.get(), "cmdClear");
}
