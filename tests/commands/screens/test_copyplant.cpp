/*
 * Checks copying a plant from the open garden into another database folder, both on the screen
 * that picks the target and through the command that makes the copy. The fixture keeps a real
 * second database in a temporary folder, and the tests read that database back to see what
 * arrived. Rows put into dblist with reg() decide what the target screen lists, so they go in
 * before the screen opens. Face then reads and clicks the screen as a user would. Menu choices,
 * stood-in answers and expected messages are scripted before the command is called, because it
 * runs to its end before returning.
 */
#include "commands/screens/CommandsFixture.h"
#include "commands/screens/CopyPlant.h"
#include "commands/screens/TargetDatabase.h"
#include "frame/screens/FieldBinding.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb::test {
namespace {

// The serial ties a dblist row to a mounted volume. A row with a serial that is neither of these
// two has no disk in the machine, whatever its letter says.
const QString kRootSerial = QStringLiteral("C0FFEE00");
const QString kCardSerial = QStringLiteral("ABCD1234");

// The stored form of a local folder on drive C ("/" is C:).
QString onC(const QString& local)
{
    // For example "/tmp/second" becomes "C:\tmp\second\". The argument is copied first because
    // replace() changes the string it is called on.
    return QStringLiteral("C:") + QString(local).replace(QLatin1Char('/'), QLatin1Char('\\')) +
           QLatin1Char('\\');
}

// A local folder as the screens show it.
QString here(const QString& local)
{
    // cleanPath drops doubled and trailing slashes, so two spellings of one folder compare equal.
    return QDir::toNativeSeparators(QDir::cleanPath(local));
}

// The garden of the window's fixture, a second database folder to copy into,
// and a machine whose "/" is C: with a card on E:.
class CopyPlantTest : public CommandsTest {
protected:
    // Both folders are made by member initialisers, so they exist before the constructor body,
    // which already uses them through machine() and secondDb().
    QString second = tmp.mkdir(QStringLiteral("second"));
    QString card = tmp.mkdir(QStringLiteral("card"));

    CopyPlantTest()
    {
        drives = std::make_shared<volumes::DriveTable>(machine());
        add("gendata", {{"genuscd", 201}, {"genus", "Acer"}, {"comname", "Maple"}});
        add("specdata", {{"genuscd", 201}, {"speciescd", 1}, {"species", "palmatum"}});
        add("gendata", {{"genuscd", 202}, {"genus", "Rosa"}});
        add("specdata", {{"genuscd", 202}, {"speciescd", 1}});
        // This first call creates the data file, so the folder counts as a database for every
        // test. The group row is there beforehand because the copied Acer is expected to keep its
        // group SHR.
        auto t = secondDb();
        t->insert("plantgrp", {{"group", "SHR"}, {"groupname", "Shrub"}});
    }

    // Volume c is the card: its drive type is removable, and the mapping gives it the letter E by
    // its serial. A new table is returned on each call, so a screen given this as a callback
    // shares no state with the test.
    volumes::DriveTable machine() const
    {
        volumes::Volume root;
        root.mountPoint = QStringLiteral("/");
        root.serial = kRootSerial;
        volumes::Volume c;
        c.mountPoint = card;
        c.serial = kCardSerial;
        c.type = volumes::DriveType::Removable;
        return volumes::DriveTable({root, c}, {volumes::DriveMapping{QLatin1Char('E'), kCardSerial, {}}});
    }
    // Each call opens a new connection that the caller owns, so a test reads what was stored and
    // not something held from before the copy.
    std::unique_ptr<db::Database> secondDb() const
    {
        return db::Database::open(QDir(second).filePath(QString::fromLatin1(kDataFileName)),
                                  db::Location::User, {.create = true});
    }
    int secondPlants() const
    {
        // Deleted plants stay in the table with a flag, so the flag has to be tested to count the
        // live ones.
        return secondDb()->scalar("SELECT count(*) FROM plants WHERE deleted = 0").toInt();
    }

    // The drive letter has a column of its own, so mid(2) cuts it off the path: "C:\tmp\second\"
    // is stored as "\tmp\second\". `stored` must therefore start with a letter and a colon.
    void reg(int dbno, const QString& letter, const QString& serial, const QString& stored,
             const QString& name, bool master = false) const
    {
        system().insert("dblist", {{"dbno", dbno},
                                   {"odrvletter", letter},
                                   {"vserialno", serial},
                                   {"folderpath", stored.mid(2)},
                                   {"shortname", name},
                                   {"masterdb", master}});
    }

    // Events are processed after show() so that work queued by the opening is finished before a
    // test reads the list.
    std::unique_ptr<commands::TargetDatabase> openTarget()
    {
        auto s = std::make_unique<commands::TargetDatabase>(
            ctx, [this] { return machine(); }, &links);
        s->show();
        processEvents();
        return s;
    }
};

// What a user sees of ZK604S30 and does on it.
struct Face {
    // Not owned: a Face must not outlive the screen it looks at.
    QWidget* screen;

    QListWidget* list() const { return widget<QListWidget>(screen, "KDBSindx"); }
    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; list() && i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // Clicks the first line containing the text. Callers pass the column bar too, as in "| Second
    // ", so that a folder path holding the same word is not matched by mistake. A failed match
    // ends this helper but not the calling test.
    void clickLine(const QString& containing) const
    {
        const QStringList all = lines();
        int row = 0;
        while (row < all.size() && !all[row].contains(containing))
            ++row;
        ASSERT_LT(row, all.size()) << containing.toStdString();
        QListWidget* l = list();
        // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
        processEvents();
    }
    // Labels are looked for first. A hidden one reads "(hidden)", which tells it apart from a
    // label shown empty; this relies on the screen being shown, as isVisible() is false for every
    // child of a hidden window.
    QString text(const char* name) const
    {
        if (auto* l = screen->findChild<QLabel*>(name))
            return l->isVisible() ? l->text() : QStringLiteral("(hidden)");
        if (auto* e = screen->findChild<QLineEdit*>(name))
            return e->text();
        ADD_FAILURE() << "no text control " << name;
        return {};
    }
    bool canCopy() const { return widget(screen, "cmdUseThis")->isEnabled(); }
};

TEST_F(CopyPlantTest, TargetScreenListsDriveCDatabasesAndTheCoreDatabase)
{
    const QString ref = tmp.mkdir(QStringLiteral("ref"));
    reg(1, "C", kRootSerial, onC(second), "Second");
    reg(2, "E", kCardSerial, "E:\\Card\\", "Card");
    reg(3, "C", kRootSerial, onC(ref), "Reference", true);
    reg(4, "C", kRootSerial, onC(tmp.file("gone")), "Gone");
    // The folder is the one of row 1, which exists, so a refusal here can come from the disk's
    // serial alone.
    reg(5, "C", QStringLiteral("DEAD0000"), onC(second), "Other disk");
    // The program folder holds a database of its own.
    db::Database::open(QDir(programFolder).filePath(QString::fromLatin1(kDataFileName)), db::Location::User,
                       {.create = true});
    auto s = openTarget();
    const Face f{s.get()};
    EXPECT_EQ(s->windowTitle(), "ZK604S30 - Copying a plant to another database");
    EXPECT_FALSE(s->windowFlags() & Qt::WindowCloseButtonHint);

    const QStringList lines = f.lines();
    // Five rows less the card on E, plus the Core Database: 5 - 1 + 1 = 5. Rows with a missing
    // folder or an unknown disk are still listed and are refused when clicked.
    EXPECT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.filter("Card").size(), 0);
    // The ten blanks fill the column where a master database shows "**Master**", which is ten
    // characters long.
    EXPECT_TRUE(lines.contains(QString(10, ' ') + " | Core Database | " + here(programFolder)))
        << lines.join('\n').toStdString();
    // The short name is padded to the longest one listed: "Reference" has 9 characters and gets 4
    // blanks to match the 13 of "Core Database".
    EXPECT_TRUE(lines.contains("**Master** | Reference     | " + here(ref)));

    f.clickLine("| Second ");
    EXPECT_EQ(f.text("Drivemsg"), "Drive is ready");
    EXPECT_EQ(f.text("foldermsg"), "Folder Exists");
    EXPECT_EQ(f.text("copypath"), here(second));
    // A folder longer than the box shows its start.
    EXPECT_EQ(widget<QLineEdit>(f.screen, "copypath")->cursorPosition(), 0);
    EXPECT_EQ(f.text("shortname"), "Second");
    EXPECT_TRUE(f.canCopy());
    // Clicking an entry also records the letter its disk was found under. Row 5, whose serial
    // matches no volume, reads back empty further down.
    EXPECT_EQ(system().scalar("SELECT cdrvletter FROM dblist WHERE dbno = 1").toString(), "C");

    // Typing a short name holds the choice back until the entry is examined again.
    typeText(s.get(), "shortname", "x");
    EXPECT_FALSE(f.canCopy());
    f.clickLine("| Second ");
    EXPECT_TRUE(f.canCopy());

    f.clickLine("| Reference ");
    EXPECT_EQ(f.text("foldermsg"), "Master database: cannot receive a copy");
    EXPECT_FALSE(f.canCopy());
    f.clickLine("| Gone ");
    EXPECT_EQ(f.text("foldermsg"), "Folder does not exist");
    EXPECT_FALSE(f.canCopy());
    f.clickLine("| Other disk ");
    EXPECT_EQ(f.text("Drivemsg"), "Drive is NOT READY or INVALID");
    EXPECT_EQ(f.text("foldermsg"), "(hidden)");
    EXPECT_FALSE(f.canCopy());
    EXPECT_EQ(system().scalar("SELECT cdrvletter FROM dblist WHERE dbno = 5").toString(), "");

    f.clickLine("| Core Database ");
    EXPECT_EQ(f.text("copypath"), here(programFolder));
    EXPECT_FALSE(widget(s.get(), "shortname")->isEnabled());
    ASSERT_TRUE(f.canCopy());
    click(s.get(), "cmdUseThis");
    EXPECT_EQ(s->result(), QDialog::Accepted);
    EXPECT_EQ(s->results().value("copypath").toString(), here(programFolder));
    // copypath holds the folder as displayed, while localpath may be spelt differently, so both
    // sides are cleaned before comparing.
    EXPECT_EQ(QDir::cleanPath(s->results().value("localpath").toString()), QDir::cleanPath(programFolder));
}

// The program folder holds the program's own tables, not a database: it is
// not offered, as a copy into it could only fail.
TEST_F(CopyPlantTest, TargetScreenOffersNoCoreDatabaseWithoutOne)
{
    reg(1, "C", kRootSerial, onC(second), "Second");
    auto s = openTarget();
    const Face f{s.get()};
    // With one short name the column is still ten wide: "Second" and 4 blanks.
    EXPECT_EQ(f.lines(), QStringList{QString(10, ' ') + " | Second     | " + here(second)});
    // Nothing has been clicked yet: the screen examines its first entry on opening.
    EXPECT_EQ(f.text("copypath"), here(second));
    EXPECT_TRUE(f.canCopy());
    EXPECT_EQ(boundField(widget(s.get(), "shortname")), "dblist.shortname");
    click(s.get(), "cmdClose");
}

TEST_F(CopyPlantTest, TargetScreenCloseAndNewChooseNothing)
{
    reg(1, "C", kRootSerial, onC(second), "Second");
    auto s = openTarget();
    prompter.expectMessage("Not coded yet");
    click(s.get(), "cmdNew");
    EXPECT_TRUE(s->isVisible());
    click(s.get(), "cmdClose");
    EXPECT_FALSE(s->isVisible());
    // An empty copypath is how the caller learns that nothing was chosen.
    EXPECT_TRUE(s->results().value("copypath").toString().isEmpty());
}

TEST_F(CopyPlantTest, TargetScreenWithNothingToOfferShowsThePlaceholder)
{
    // The program folder registered under another letter, and nothing on drive C.
    reg(1, "E", kRootSerial, onC(programFolder), "Home");
    auto s = openTarget();
    const Face f{s.get()};
    EXPECT_EQ(f.lines(), QStringList{QString(10, ' ') + " |  | Click the NEW button to begin"});
    EXPECT_FALSE(f.canCopy());
    // The placeholder is a list line like the others, so a click on it must neither enable the
    // choice nor bring a message.
    f.clickLine("Click the NEW button");
    EXPECT_FALSE(f.canCopy());
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(CopyPlantTest, CopiesThroughTheTargetScreenThenToTheSameFolderAgain)
{
    reg(1, "C", kRootSerial, onC(second), "Second");
    MainWindow& w = startWithCommands();
    clickPlant("GPLTSx", "Acer");
    ASSERT_GT(w.state().editrecno(), 0);

    opener.runReal(commands::TargetDatabase::kName,
                   commands::TargetDatabase::factory([this] { return machine(); }, &links));
    opener.onOpen([](Screen& child) {
        // The clicks wait for a zero timer so that they run once the screen is up and handling
        // events. Naming the child as context drops the timer if the child is destroyed first.
        QTimer::singleShot(0, &child, [&child] {
            Face{&child}.clickLine("| Second ");
            click(&child, "cmdUseThis");
            if (child.isVisible()) {
                ADD_FAILURE() << "ZK604S30 stayed open";
                // Without this a screen that refused the click would stay open and the test would
                // hang instead of failing.
                child.done(QDialog::Rejected);
            }
        });
    });
    // Menu lines are counted from 1, separators and blanks included: 3 is "Select a database", 5
    // the last copy's folder and 7 "Cancel".
    menu.choose(3);
    prompter.expectMessage("Plant has been added to the chosen database\n\nChose database details: \n" +
                           here(second));
    commands::mucopyplant(w);

    ASSERT_EQ(menu.shown().size(), 1);
    // The fourth and fifth entries are blank until a copy has been made, which keeps "Cancel" at 7
    // either way.
    EXPECT_EQ(menu.shown()[0], (QStringList{"Plant name: Acer palmatum 'Bloodgood'", kMenuSeparator,
                                            "Select a database to receive a copy of this plant", "", "",
                                            kMenuSeparator, "Cancel", ""}));
    EXPECT_EQ(w.state().lastCopyDBname(), here(second));
    EXPECT_EQ(secondPlants(), 1);
    EXPECT_EQ(secondDb()->scalar("SELECT cultivar || '/' || \"group\" FROM plants").toString(),
              "Bloodgood/SHR");

    // The folder of the last copy is offered, and taken without the target screen.
    menu.choose(5);
    prompter.expectMessage("Plant has been added to the chosen database");
    commands::mucopyplant(w);
    EXPECT_EQ(menu.shown()[1][3], kMenuSeparator);
    EXPECT_EQ(menu.shown()[1][4], "Copy this plant to this database: " + here(second));
    // The count stays at 1 from the first copy, which shows that the second one went past the
    // target screen.
    EXPECT_EQ(opener.openedNames().count(commands::TargetDatabase::kName), 1);
    // Copying the same plant again adds another row; the earlier copy is not replaced.
    EXPECT_EQ(secondPlants(), 2);
}

TEST_F(CopyPlantTest, CommandRefusalsAndChoicesOfNothing)
{
    MainWindow& w = startWithCommands();
    // No plant in hand.
    w.state().setPlantInHand(0);
    prompter.expectMessage("Select a Plant and try again");
    commands::mucopyplant(w);
    EXPECT_TRUE(menu.shown().isEmpty());

    clickPlant("GPLTSx", "Acer");
    const QString empty = tmp.mkdir(QStringLiteral("empty"));
    struct Case {
        const char* name;
        int line;          // chosen in the menu
        QString copypath;  // ZK604S30's answer
        QString message;   // empty: none
        QString lastAfter; // lastCopyDBname afterwards
    };
    // The two refusals differ in what they remember. The open database is recognised whatever its
    // case and leaves no last folder, while a folder without data files is trimmed of its blanks
    // and remembered although nothing was copied.
    const QVector<Case> cases{
        {"menu closed", 0, {}, {}, {}},
        {"plant name line", 1, {}, {}, {}},
        {"cancel", 7, {}, {}, {}},
        {"target screen closed", 3, {}, {}, {}},
        {"the open database in capitals",
         3,
         onC(databaseFolder).toUpper(),
         "Cannot copy to the same database",
         {}},
        {"a folder without a database", 3, "  " + onC(empty) + " ",
         "Marrowby files not found in this folder\n\nFolder details: \n" + onC(empty), onC(empty)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each round, because a remembered folder would fill the blank menu lines and
        // carry over into the next case's check.
        w.state().setLastCopyDBname({});
        prompter.reset();
        opener.standIn(commands::TargetDatabase::kName,
                       ChildResult{QDialog::Accepted, {{"copypath", c.copypath}}, false});
        if (c.line == 0)
            menu.cancel();
        else
            menu.choose(c.line);
        commands::mucopyplant(w);
        // The whole list is compared, so an extra message fails the case as well as a missing one.
        EXPECT_EQ(prompter.messageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(w.state().lastCopyDBname(), c.lastAfter);
    }
    EXPECT_EQ(secondPlants(), 0);
}

TEST_F(CopyPlantTest, TheWindowsButtonRunsTheCopy)
{
    MainWindow& w = startWithCommands();
    clickPlant("GPLTSx", "Acer");
    opener.standIn(commands::TargetDatabase::kName,
                   ChildResult{QDialog::Accepted, {{"copypath", onC(second)}}, false});
    menu.choose(3);
    prompter.expectMessage("Plant has been added to the chosen database");
    click(&w, "COPYaPlant");
    processEvents();
    EXPECT_EQ(secondPlants(), 1);
}

TEST_F(CopyPlantTest, AReadOnlyOpenDatabaseStillCopiesOut)
{
    MainWindow& w = startWithCommands();
    clickPlant("GPLTSx", "Rosa");
    // The flag guards the database being read from; the new row goes into the second one.
    session.VQreadonly = true;
    opener.standIn(commands::TargetDatabase::kName,
                   ChildResult{QDialog::Accepted, {{"copypath", onC(second)}}, false});
    menu.choose(3);
    prompter.expectMessage("Plant has been added to the chosen database");
    commands::mucopyplant(w);
    EXPECT_EQ(secondDb()->scalar("SELECT genus || '/' || cultivar FROM plants").toString(), "Rosa/Peace");
}

} // namespace
} // namespace mb::test
