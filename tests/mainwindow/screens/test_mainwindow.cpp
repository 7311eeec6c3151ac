/*
 * Tests the main window by driving it as a user would: keys and clicks go to real widgets, and the
 * results are read back from the window, the session and the database. A test normally changes the
 * fixture's rows first, opens the window with startAndOpen(), and then acts. Messages, menu
 * choices and child screens are queued on prompter, menu and opener before the click that raises
 * them, because the answer is taken while that click is still running. Work that the window puts
 * off needs processEvents() for Qt events or clock.runUntilIdle() for timed tasks before its
 * result can be read. The last tests call the list helpers, one of them on the session with no
 * window at all.
 */
#include "MainWindowFixture.h"

#include "mainwindow/AreaPlants.h"
#include "mainwindow/screens/PhotoPane.h"
#include "mainwindow/screens/PlantDetails.h"
#include "mainwindow/screens/PlantsPage.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "support/screen/CutTexts.h"
#include "support/screen/OpenByName.h"
#include "support/screen/WindowFit.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <sqlite3.h>

using namespace mb;
using namespace mb::test;

namespace {

// Gives a small picture as encoded PNG data, to be put into the strpic field of a picheads row. A
// photo stored that way shows without a picture file on disk.
QByteArray pngBytes()
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::green);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array has to be declared before it and outlive
    // it. QImage::save() needs the device open for writing and the format named, as there is no
    // file name to take it from.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

} // namespace

// ---------------------------------------------------------------- start-up

TEST_F(MainWindowTest, StartsOnTheGardensPageWithTheLastGardenerAndAreaAndSavesThemAtClose)
{
    MainWindow& w = startAndOpen();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZK604S01 - Plants and Gardens   Prog.Version:-  34"));
    EXPECT_EQ(w.pageFrame()->objectName(), QStringLiteral("PF"));
    EXPECT_EQ(w.pageFrame()->currentIndex(), int(MainWindow::PgG));
    EXPECT_EQ(w.state().PFactivepage(), QStringLiteral("GARDENS"));
    EXPECT_EQ(w.state().nowshowing(), QStringLiteral("GARDEN"));
    // grindx and areaindx count from 1 while the lists count from 0, hence the minus one here and
    // in the later tests.
    EXPECT_EQ(session.gr[session.grindx - 1].key.toLongLong(), 22) << "Bob's garden was the last view";
    EXPECT_EQ(session.area[session.areaindx - 1].text, QStringLiteral("Greenhouse"));
    EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), QStringLiteral("Greenhouse"));
    EXPECT_GE(rowOf("GPLTSx", "Acer palmatum"), 0);

    // The user picks the other area, then closes the program: by Close, or
    // by Escape, which does what Close does.
    const struct {
        const char* what;
        std::function<void(MainWindow&)> close;
    } closings[] = {
        {"Close", [](MainWindow& m) { click(&m, "cmdClose"); }},
        {"Escape", [](MainWindow& m) { QTest::keyClick(&m, Qt::Key_Escape); }},
    };
    // Each round starts from what the round before saved. The first opens on Greenhouse, the
    // second row, so Up picks Allotment and area 1 must be stored. The second opens on Allotment,
    // the first row, so Down picks Greenhouse and area 2 must be stored. A close that did not save
    // would therefore also upset the second round.
    for (const auto& c : closings) {
        SCOPED_TRACE(c.what);
        // The first round uses the window opened above; the second finds the pointer empty after
        // the reset and starts the program again.
        MainWindow& shown = window ? *window : startAndOpen();
        auto* areas = widget<QComboBox>(&shown, "Areaindx");
        const bool first = areas->currentIndex() == 0;
        // The key goes to the combo box as a user's would, so the change runs through the window's
        // own handling and not through a direct setCurrentIndex().
        areas->setFocus();
        QTest::keyClick(areas, first ? Qt::Key_Down : Qt::Key_Up);
        processEvents();
        ASSERT_EQ(areas->currentText(), first ? QStringLiteral("Greenhouse") : QStringLiteral("Allotment"));
        c.close(shown);
        processEvents();
        EXPECT_FALSE(shown.isVisible());
        EXPECT_EQ(field("settings", "settingn1", "settingcd = 'ZK604S0101'").toLongLong(), 22);
        EXPECT_EQ(field("settings", "settingn2", "settingcd = 'ZK604S0101'").toLongLong(), first ? 2 : 1);
        // The window is destroyed, not just hidden, so that the next round really reads the saved
        // view again.
        window.reset();
    }
}

TEST_F(MainWindowTest, AStartWithoutASavedViewOpensOnTheMainGardener)
{
    // The saved view lives in the settings row ZK604S0101, gardener in settingn1 and area in
    // settingn2. With the table empty there is nothing to return to.
    data().exec(QStringLiteral("DELETE FROM settings"));
    MainWindow& w = startAndOpen();
    EXPECT_EQ(session.gr[session.grindx - 1].key.toLongLong(), 21);
    EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), QStringLiteral("Front Border"));
    // The plant counts are put off to the clock, so they can be read only once it has run out of
    // tasks.
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(widget<QLineEdit>(&w, "pltsInGard")->text(), QStringLiteral("1"));
}

TEST_F(MainWindowTest, AStartWithoutGardenersCountsThePlantsAndNoGarden)
{
    data().exec(QStringLiteral("DELETE FROM gardener"));
    MainWindow& w = startAndOpen();
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(widget<QLineEdit>(&w, "totPTScount")->text(), QStringLiteral("3"));
    // With no gardener in hand the garden count stays blank and does not become 0, while the count
    // of all plants is still made.
    EXPECT_TRUE(widget<QLineEdit>(&w, "pltsInGard")->text().isEmpty());
}

// The start reads no long table whole: however many plants, placements and
// specimens another gardener holds, no statement on the way to the window
// steps through them; the counts that take a long table are filled in once
// the window has painted, and count the live rows, whoever deleted the others.
TEST_F(MainWindowTest, TheStartReadsNoLongTableWholeAndCountsOnceTheWindowAnswers)
{
    // This is both the number of rows added to each long table and the limit for the steps of one
    // statement. SQLite spends at least one virtual machine step on each row it visits, so a
    // statement that walks through a whole table takes 1500 steps or more and misses the limit.
    constexpr int kMany = 1500;
    gardener(23, "Cleo", "Field", false);
    area(23, 1, "Orchard", 1);
    {
        // One transaction holds all the inserts of the loop; without it SQLite would commit, and
        // wait for the disk, thousands of times.
        db::Transaction tx(data());
        for (int i = 0; i < kMany; ++i) {
            plant(1000 + i, "Zelkova", "serrata");
            place(23, 1, 1000 + i);
            // The seasons of gardener 23 run from 2000 to 2019. If they leaked into the year box
            // of gardener 22, it would offer far more than the four entries expected at the end.
            specimen(1000 + i, QStringLiteral("F%1").arg(i),
                     {{"grno", 23}, {"gnareacd", 1}, {"showfrom", 2000 + i % 20}});
        }
        tx.commit();
    }
    // The only specimen added for the window's own garden area: 2019 to 2021 gives three seasons,
    // and ALL makes the fourth entry of the year box.
    specimen(101, "G1", {{"grno", 22}, {"gnareacd", 2}, {"showfrom", 2019}, {"showto", 2021}});
    // markDeleted() takes the record number and not the plant number, so recno is looked up first.
    // Plants 1000 and 1001 are deleted in two different ways, and neither may be counted.
    data().markDeleted("plants", field("plants", "recno", "plantno = 1000").toLongLong());
    data().exec("UPDATE plants SET deleted = 1 WHERE plantno = 1001"); // as another program deletes
    // This placement is made and at once marked deleted, so the garden must still count 2 plants
    // and not 3.
    place(22, 2, 103);
    data().exec("UPDATE gardens SET deleted = 1 WHERE grno = 22 AND plantno = 103");

    // Every statement of the program's start, with the steps it took.
    struct Ran {
        QString sql;
        int steps;
    };
    // SQLite takes plain function pointers, so the callbacks below cannot capture anything; a
    // static variable is reachable without capture. Being static it also outlives the test, so it
    // is cleared in case the test is run again in the same process.
    static QVector<Ran> ran;
    ran.clear();
    // SQLite calls this entry point for each connection as it is opened. The trace is therefore in
    // place before the program runs its first statement, which could not be done from outside
    // after start() has returned.
    auto traceAll = [](sqlite3* db, const char**, const sqlite3_api_routines*) -> int {
        sqlite3_trace_v2(
            db, SQLITE_TRACE_PROFILE,
            [](unsigned, void*, void* p, void*) {
                // For a profile event the third argument is the finished statement and the fourth
                // its running time, which is not used here.
                auto* st = static_cast<sqlite3_stmt*>(p);
                char* sql = sqlite3_expanded_sql(st);
                // The last argument, 1, sets the counter back to zero after reading it. Without
                // that, a prepared statement that is run several times would report the sum of its
                // runs and could pass the limit without ever reading a long table.
                ran.append({QString::fromUtf8(sql), sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1)});
                // sqlite3_expanded_sql() returns memory that the caller owns and must give back
                // with sqlite3_free(); the text has been copied into the QString by then.
                sqlite3_free(sql);
                return 0;
            },
            nullptr);
        return SQLITE_OK;
    };
    using Entry = void (*)();
    // The plus turns the lambda into a function pointer, which is then cast to the signature
    // SQLite declares. The cancel call below has to pass the same pointer, or the entry point
    // stays registered for the tests that follow.
    sqlite3_auto_extension(reinterpret_cast<Entry>(+traceAll));
    ASSERT_TRUE(start().ok);
    // The window is built and shown step by step here, so that the counts can be looked at between
    // show() and the first round of events.
    window = std::make_unique<MainWindow>(ctx, services());
    MainWindow& w = *window;
    w.show();
    auto* total = widget<QLineEdit>(&w, "totPTScount");
    auto* inGarden = widget<QLineEdit>(&w, "pltsInGard");
    // The clock is run dry before any event is handled. The boxes must stay empty, which shows
    // that the counting waits for the paint and is not merely queued at the start.
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_TRUE(total->text().isEmpty()) << "not counted before the window has painted";
    EXPECT_TRUE(inGarden->text().isEmpty());
    processEvents();
    // Tracing ends on this side of the counts: the cancel covers connections opened later, and the
    // zero masks switch off the two already open. The counts made further down may step through
    // long tables, so they must not be recorded.
    sqlite3_cancel_auto_extension(reinterpret_cast<Entry>(+traceAll));
    sqlite3_trace_v2(data().handle(), 0, nullptr, nullptr);
    sqlite3_trace_v2(system().handle(), 0, nullptr, nullptr);
    // Guards the loop below, which would pass on an empty list if the trace had never been
    // installed.
    ASSERT_GT(ran.size(), 20);
    for (const Ran& r : std::as_const(ran)) {
        if (r.sql.contains(QLatin1String("sqlite_master")))
            continue; // the layout's own rows
        EXPECT_LT(r.steps, kMany) << "steps through a long table: " << r.sql.toStdString();
    }

    EXPECT_EQ(session.gr[session.grindx - 1].key.toLongLong(), 22);
    EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), QStringLiteral("Greenhouse"));
    EXPECT_TRUE(total->text().isEmpty()) << "counted in a round of events after the paint's";
    EXPECT_TRUE(inGarden->text().isEmpty());
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(total->text(), QString::number(field("plants", "count(*)", "deleted = 0").toInt()));
    // The three plants there before, plus 1500, less the two deleted ones, makes 1501. The line
    // above checks the box against the table, this one against a number worked out by hand.
    EXPECT_EQ(total->text(), QString::number(3 + kMany - 2));
    EXPECT_EQ(inGarden->text(), QStringLiteral("2"));
    EXPECT_EQ(widget<QLineEdit>(&w, "pltsinAREA")->text(), QStringLiteral("2"));
    auto* years = widget<QComboBox>(&w, "YERSx");
    QStringList offered;
    for (int i = 0; i < years->count(); ++i)
        offered << years->itemText(i);
    EXPECT_EQ(offered.size(), 4) << offered.join(" | ").toStdString(); // ALL and the three seasons
}

TEST_F(MainWindowTest, TheWindowFitsALaptopScreen)
{
    MainWindow& w = startAndOpen();
    const QRect laptop(0, 0, 1280, 760); // 1280x800 less a panel
    // A layout does not normally let its window shrink below this size, so a larger hint could not
    // be made to fit by fitToScreen().
    const QSize least = w.minimumSizeHint();
    EXPECT_LE(least.width(), laptop.width());
    EXPECT_LE(least.height(), laptop.height());

    // resize() sets the size without the frame, while move() places the corner of the frame. A
    // client as wide as the screen therefore still sticks out by its frame, which the last case is
    // about. In the second case the right edge starts at 900 + 1250 = 2150 on a screen 1280 wide.
    const struct {
        const char* what;
        QRect screen;
        QRect before; // the frame's corner and the client's size
        QRect after;  // empty: anywhere inside the screen
    } cases[] = {
        {"too big for the screen", laptop, QRect(300, 200, 1600, 1000), QRect()},
        {"off the right edge", laptop, QRect(900, 100, 1250, 650), QRect()},
        {"fits and stays", laptop, QRect(0, 40, 1270, 640), QRect(0, 40, 1270, 640)},
        {"its title bar above the screen", kLaptop, QRect(27, -20, 1200, 700), QRect()},
        {"below a panel", QRect(0, 32, 1366, 736), QRect(27, 0, 1200, 700), QRect()},
        {"wider than the screen, frame and all", kLaptop, QRect(0, 0, 1366, 600), QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.resize(c.before.size());
        w.move(c.before.topLeft());
        w.fitToScreen(c.screen);
        // The faults are joined into one text and compared with an empty one, so a failure prints
        // what sticks out and not just a count.
        EXPECT_EQ(outsideFaults(w, c.screen).join(QLatin1Char('\n')).toStdString(), "");
        if (!c.after.isEmpty()) {
            EXPECT_EQ(QRect(w.pos(), w.size()), c.after);
        }
    }

    // A plant with several photos, of long names: the steppers come, the
    // window does not widen for them and the hint still shows whole.
    w.fitToScreen(kLaptop);
    processEvents();
    const QString longName =
        QStringLiteral("C:\\Photos\\") + QString(200, QLatin1Char('x')) + QStringLiteral(".jpg");
    // The three photos differ in what the pane has to show: a very long file name without a stored
    // picture, a stored picture with a short name, and a long web address.
    add("picheads", {{"picno", 1}, {"oleflag", "L"}, {"picfname", longName}});
    add("picheads", {{"picno", 2}, {"oleflag", "L"}, {"picfname", "b"}, {"strpic", pngBytes()}});
    add("picheads", {{"picno", 3},
                     {"oleflag", "L"},
                     {"picfname", "https://example.org/" + QString(150, QLatin1Char('y'))}});
    add("plantpic", {{"plantno", 101}, {"picno", 1}, {"seq", 1}, {"mainpic", true}});
    add("plantpic", {{"plantno", 101}, {"picno", 2}, {"seq", 2}});
    add("plantpic", {{"plantno", 101}, {"picno", 3}, {"seq", 3}});
    // Taken before the plant is clicked, so that any widening caused by the photos, their names or
    // the steppers shows as a difference.
    const int width = w.width();
    clickPlant("GPLTSx", "Acer palmatum");
    processEvents();
    // The checks come before the click in each round. The main photo, number 1, is checked first,
    // then 2 and 3 after the two NEXTpic clicks.
    for (const char* step : {"NEXTpic", "NEXTpic", "FIRSTpic"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(w.width(), width) << "widened by what it shows";
        EXPECT_EQ(outsideFaults(w, kLaptop).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(cutTexts(w).join(QLatin1Char('\n')).toStdString(), "");
        click(&w, step);
        processEvents();
    }
}

TEST_F(MainWindowTest, AnOutOfDateProgramWarnsAndOpensTheDatabaseReadOnly)
{
    version(5);
    prompter.expectMessage(QStringLiteral("This program is out of date and incompatible"));
    // The databases are closed before each of the two reads of the file, so that the bytes are
    // compared with no connection of this session open on it.
    session.closeDatabases();
    // Read inside a lambda so that the file is closed again before the program opens the database.
    const QByteArray before = [&] {
        QFile f(QDir(databaseFolder).filePath(QString::fromLatin1(kDataFileName)));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    MainWindow& w = startAndOpen();
    EXPECT_TRUE(session.data().isReadOnly());
    EXPECT_TRUE(session.VQreadonly);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZK604S01 - Plants and Gardens"));

    // The saved view is not used on a read-only database: the main gardener shows.
    EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), QStringLiteral("Front Border"));
    // Nothing of the user's database can change: not the notes, not the view.
    clickPlant("GPLTSx", "Lavender");
    auto* notes = widget<QPlainTextEdit>(&w, "pknowledg");
    EXPECT_TRUE(notes->isReadOnly());
    widget<QComboBox>(&w, "Areaindx")->setFocus();
    // Moves to another area and then closes, which on a writable database would save the view. The
    // stored row must keep gardener 22 and area 2, although the window was showing the main
    // gardener.
    QTest::keyClick(widget<QComboBox>(&w, "Areaindx"), Qt::Key_Up);
    click(&w, "cmdClose");
    processEvents();
    EXPECT_EQ(field("settings", "settingn1", "settingcd = 'ZK604S0101'").toLongLong(), 22);
    EXPECT_EQ(field("settings", "settingn2", "settingcd = 'ZK604S0101'").toLongLong(), 2);
    // A write that gets past the window must fail with an exception and not pass silently as if it
    // had been stored.
    EXPECT_THROW(data().update(QStringLiteral("plants"), 1, {{"colour", "Blue"}}), db::DbError);
    session.closeDatabases();
    QFile f(QDir(databaseFolder).filePath(QString::fromLatin1(kDataFileName)));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before) << "the file was written";
}

TEST_F(MainWindowTest, ApplyUpdatesFillsTheFieldsOfAnOlderUserRowOnceAndOpensNothingExclusively)
{
    // A userpref row with none of its fields given stands for one that an older program left
    // behind. The session flags below are a mix of true and false, so the checks can tell values
    // copied from the session from a fixed default.
    userpref({});
    session.ShowDIV = false;
    session.ShowAGM = true;
    session.ShowPBR = false;
    session.ShowSYMBOL = true;
    session.ShowEQUAL = true;
    // Another connection holds the program folder open throughout, as the
    // other program of the suite may: the update must still go through.
    auto other = db::Database::open(QDir(programFolder).filePath(QString::fromLatin1(kSystemFileName)),
                                    db::Location::Program, {});
    // SQLite opens its file lazily; the query makes this connection really read it, so that the
    // update is tried beside a database in use.
    other->scalar(QStringLiteral("SELECT count(*) FROM userpref"));
    // The result tells whether there was anything to fill in: true for this first call, false for
    // the second one below.
    ASSERT_TRUE(applyUpdates(session));
    // A column name cannot be a bound parameter, so it is put into the SQL text. The names passed
    // are the literals below.
    auto row = [&](const char* f) {
        return system().scalar(
            QStringLiteral("SELECT %1 FROM userpref WHERE usercd = 1").arg(QLatin1String(f)));
    };
    EXPECT_EQ(row("dttakentxt").toString(), QStringLiteral("Date taken:-"));
    EXPECT_EQ(row("allowdiv").toInt(), 0);
    EXPECT_EQ(row("allowagm").toInt(), 1);
    EXPECT_EQ(row("allowpbr").toInt(), 0);
    EXPECT_EQ(row("allowsymb").toInt(), 1);
    EXPECT_EQ(row("allowequal").toInt(), 1);
    EXPECT_EQ(row("allowcolor").toInt(), 0);
    EXPECT_EQ(row("shopicinfo").toInt(), 1);
    EXPECT_EQ(row("og2setting").toInt(), 1);

    // The user's own choices afterwards are kept by the next start.
    system().exec(QStringLiteral("UPDATE userpref SET allowdiv = 1, dttakentxt = 'Shot on'"));
    // Were the fields filled again, allowdiv would go back to 0 from the session's ShowDIV and the
    // text back to its default.
    EXPECT_FALSE(applyUpdates(session));
    EXPECT_EQ(row("allowdiv").toInt(), 1);
    EXPECT_EQ(row("dttakentxt").toString(), QStringLiteral("Shot on"));
}

// ------------------------------------------------------ plant and notes

TEST_F(MainWindowTest, ALineClickShowsTheSizesNotesAndWebButtonOfItsPlant)
{
    MainWindow& w = startAndOpen();
    clickPlant("GPLTSx", "Acer palmatum");
    EXPECT_GT(w.state().editrecno(), 0);
    auto* sizes = widget<QLineEdit>(&w, "sizetext");
    EXPECT_EQ(sizes->text(), QStringLiteral("HT:- 3-4m     SP:- Not defined     FL:- Not defined"));
    // The layout gets its turn here, so that the width measured next is the one the user sees.
    processEvents();
    EXPECT_GE(sizes->width(), sizes->fontMetrics().horizontalAdvance(sizes->text()))
        << "the line shows whole";
    EXPECT_EQ(widget<QPlainTextEdit>(&w, "pknowledg")->toPlainText(), QStringLiteral("Shelter from wind"));
    EXPECT_FALSE(widget<QPushButton>(&w, "hyperbutP1")->isEnabled());
    EXPECT_FALSE(widget<QPushButton>(&w, "cmdChange")->isVisible());
    clickPlant("GPLTSx", "Rosa");
    // The button tells only that the plant has an address, not that it can be opened: the address
    // of this same plant is refused in a later test.
    EXPECT_TRUE(widget<QPushButton>(&w, "hyperbutP1")->isEnabled());
}

TEST_F(MainWindowTest, TypedNotesAreSavedOrDroppedAsTheUserSaysBeforeTheNextPlantShows)
{
    const struct {
        Answer answer;
        const char* stored; // the notes of the first plant afterwards
        bool movedOn;
    } cases[] = {
        {Answer::Yes, "Shelter from wind; mulch in May", true},
        {Answer::No, "Shelter from wind", true},
        {Answer::Cancel, "Shelter from wind", false},
    };
    // One window serves all three answers. The first two move on to the other plant, so the next
    // round can come back by a click; Cancel stays on the plant and therefore stands last.
    MainWindow& w = startAndOpen();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Puts the notes back behind the window's back. The click that follows reads the plant
        // afresh, so what an earlier round saved does not carry over.
        data().exec(QStringLiteral("UPDATE plants SET pknowledg = 'Shelter from wind' WHERE plantno = 101"));
        clickPlant("GPLTSx", "Acer palmatum");
        const qint64 acer = w.state().editrecno();
        auto* notes = widget<QPlainTextEdit>(&w, "pknowledg");
        // Typing goes in at the cursor, so it is moved to the end for the new words to follow the
        // stored ones.
        notes->moveCursor(QTextCursor::End);
        typeText(&w, "pknowledg", "; mulch in May");
        EXPECT_TRUE(widget<QPushButton>(&w, "cmdChange")->isVisible());

        // The question comes up inside the click on the next line, so the answer has to be waiting
        // before it.
        prompter.answer(c.answer, QStringLiteral("Save the changes?"));
        clickPlant("GPLTSx", "Rosa");
        EXPECT_EQ(field("plants", "pknowledg", "plantno = 101").toString(), QString::fromLatin1(c.stored));
        if (c.movedOn) {
            EXPECT_NE(w.state().editrecno(), acer);
            EXPECT_TRUE(notes->toPlainText().isEmpty());
        } else {
            // Cancel keeps both the plant and the typed words, and nothing has been stored yet.
            // Only the button then writes them.
            EXPECT_EQ(w.state().editrecno(), acer);
            EXPECT_EQ(notes->toPlainText(), QStringLiteral("Shelter from wind; mulch in May"));
            // Staying was the user's choice; now the notes are saved by the button.
            click(&w, "cmdChange");
            EXPECT_EQ(field("plants", "pknowledg", "plantno = 101").toString(),
                      QStringLiteral("Shelter from wind; mulch in May"));
        }
        EXPECT_TRUE(prompter.verifyDone());
    }
}

TEST_F(MainWindowTest, SaveChangesWithoutAPlantIsRefused)
{
    MainWindow& w = startAndOpen();
    // Without a plant in hand there is no row to take the typed text, so the button has to answer
    // with the message.
    w.showNoPlant();
    typeText(&w, "pknowledg", "loose text");
    prompter.expectMessage(QStringLiteral("Cannot save changes (No plant selected)"));
    click(&w, "cmdChange");
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(MainWindowTest, ABadWebAddressIsToldAndTheProgramGoesOn)
{
    MainWindow& w = startAndOpen();
    clickPlant("GPLTSx", "Rosa");
    prompter.expectMessage(QStringLiteral("Only web pages"));
    click(&w, "hyperbutP1");
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_TRUE(links.opened.isEmpty());
    EXPECT_TRUE(w.isVisible());

    // A plain address opens as a web page.
    w.showPlant(103);
    click(&w, "hyperbutP1");
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened.first().toString(), QStringLiteral("http://www.example.org/lavender"));
}

// ------------------------------------------------------------ photo pane

TEST_F(MainWindowTest, ThePhotoListShowsTheMainPhotoElseTheLastAndStepsToItsEnds)
{
    // Plant 101 has its main photo in the middle of three, so neither the first nor the last can
    // be taken for it by accident. Plant 102 has two photos and no main one.
    add("picheads", {{"picno", 1}, {"oleflag", "L"}, {"picfname", "a"}, {"strpic", pngBytes()}});
    add("picheads", {{"picno", 2}, {"oleflag", "L"}, {"picfname", "b"}, {"strpic", pngBytes()}});
    add("picheads", {{"picno", 3}, {"oleflag", "L"}, {"picfname", "c"}, {"strpic", pngBytes()}});
    add("plantpic", {{"plantno", 101}, {"picno", 1}, {"seq", 1}});
    add("plantpic", {{"plantno", 101}, {"picno", 2}, {"seq", 2}, {"mainpic", true}});
    add("plantpic", {{"plantno", 101}, {"picno", 3}, {"seq", 3}});
    add("plantpic", {{"plantno", 102}, {"picno", 1}, {"seq", 1}});
    add("plantpic", {{"plantno", 102}, {"picno", 3}, {"seq", 2}});
    MainWindow& w = startAndOpen();

    clickPlant("GPLTSx", "Acer palmatum");
    EXPECT_EQ(widget<QLineEdit>(&w, "PICID")->text(), QStringLiteral("2 of 3"));
    EXPECT_TRUE(w.photoPane().hasPicture());
    EXPECT_TRUE(widget(&w, "NEXTpic")->isVisible());
    click(&w, "NEXTpic");
    EXPECT_EQ(widget<QLineEdit>(&w, "PICID")->text(), QStringLiteral("3 of 3"));
    // Stepping past either end gives a notice and no message of error; each is queued just before
    // the click that goes too far.
    prompter.expectNotice(QStringLiteral("Last Photo is already shown"));
    click(&w, "NEXTpic");
    click(&w, "FIRSTpic");
    EXPECT_EQ(widget<QLineEdit>(&w, "PICID")->text(), QStringLiteral("1 of 3"));
    prompter.expectNotice(QStringLiteral("First Photo is now showing"));
    click(&w, "PREVpic");
    EXPECT_TRUE(prompter.verifyDone());

    clickPlant("GPLTSx", "Rosa");
    EXPECT_EQ(widget<QLineEdit>(&w, "PICID")->text(), QStringLiteral("2 of 2")) << "no main photo: the last";

    // With one photo left there is nothing to step through, so the steppers and the position box
    // go away. Clicking the line that is already selected is enough to have the photos read again.
    data().exec(QStringLiteral("UPDATE plantpic SET deleted = 1 WHERE plantno = 102 AND picno = 3"));
    clickPlant("GPLTSx", "Rosa");
    EXPECT_FALSE(widget(&w, "NEXTpic")->isVisible());
    EXPECT_FALSE(widget(&w, "PICID")->isVisible());
}

// A right click on a photo that marks the plant opens the garden photo
// editor on that photo and the window's gardener and area; the area chosen
// there is the window's area in hand afterwards.
TEST_F(MainWindowTest, ARightClickOnAMarkedPhotoEditsItOnTheWindowsArea)
{
    add("picheads", {{"picno", 1}, {"oleflag", "L"}, {"picfname", "a"}, {"strpic", pngBytes()}});
    add("plantpic", {{"plantno", 101}, {"picno", 1}, {"seq", 1}});
    // Photo 1 belongs to area 2 of gardener 21, which is not the window's area, and the picdets
    // row marks plant 101 on it. The editor must nevertheless be handed the window's own gardener
    // and area.
    add("gardpics", {{"picno", 1}, {"grno", 21}, {"gnareacd", 2}, {"seq", 1}});
    add("picdets", {{"picno", 1}, {"plantno", 101}, {"x1", 1}, {"y1", 1}, {"x2", 9}, {"y2", 9}});
    MainWindow& w = startAndOpen();
    clickPlant("GPLTSx", "Acer palmatum");
    const QString before = QStringLiteral("%1/%2").arg(session.flow().grno).arg(session.flow().gnareacd);
    // If the window already stood on 21/2, the last check of this test would hold without anything
    // having been taken over.
    ASSERT_NE(before, "21/2");
    QVariantMap given;
    opener.standIn(QStringLiteral("ZK605S04"), [&](const QVariantMap& a, Screen&) {
        given = a;
        return ChildResult{QDialog::Rejected, {{"grno", 21}, {"gnareacd", 2}}};
    });
    click(&w, "Image1", Qt::RightButton);
    EXPECT_EQ(given.value("picno").toLongLong(), 1);
    EXPECT_EQ(given.value("plantno").toLongLong(), 101);
    EXPECT_EQ(given.value("finderPlantno").toLongLong(), 101) << "its finders start on the window's plant";
    EXPECT_EQ(QStringLiteral("%1/%2")
                  .arg(given.value("grno").toLongLong())
                  .arg(given.value("gnareacd").toLongLong()),
              before);
    EXPECT_EQ(QStringLiteral("%1/%2").arg(session.flow().grno).arg(session.flow().gnareacd), "21/2");
}

// A photo that Plant Photos adds from a folder new to the session shows in
// the pane as soon as the window is back, though the pane had looked up
// photos of the folders known before.
TEST_F(MainWindowTest, APhotoAddedFromANewFolderShowsInThePaneAtOnce)
{
    const QString disk = tmp.mkdir(QStringLiteral("disk"));
    drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{{'E', QStringLiteral("E0E0E0E0"), disk}});
    // Makes the folder first, as QImage::save() does not create one. The lambda returns nothing
    // because ASSERT_TRUE leaves by a plain return; it ends only the lambda, not the test.
    auto picture = [&](const QString& file) {
        QDir().mkpath(QFileInfo(file).path());
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(file, "JPG"));
    };
    picture(disk + QStringLiteral("/Old/rose.jpg"));
    add("paths", {{"pathcd", 4}, {"picpath", "E:\\Old\\"}, {"pathp", true}});
    add("picheads",
        {{"picno", 1}, {"oleflag", "L"}, {"picfname", "rose"}, {"picftype", "jpg"}, {"picpathcd", 4}});
    add("plantpic", {{"plantno", 102}, {"picno", 1}, {"seq", 1}, {"mainpic", true}});
    MainWindow& w = startAndOpen();
    clickPlant("GPLTSx", "Rosa");
    ASSERT_TRUE(w.photoPane().hasPicture());

    opener.standIn(QStringLiteral("ZK604S15"), [&](const QVariantMap&, Screen&) {
        picture(disk + QStringLiteral("/New/acer.jpg"));
        add("paths", {{"pathcd", 5}, {"picpath", "E:\\New\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(session);
        add("picheads",
            {{"picno", 2}, {"oleflag", "L"}, {"picfname", "acer"}, {"picftype", "jpg"}, {"picpathcd", 5}});
        add("plantpic", {{"plantno", 101}, {"picno", 2}, {"seq", 1}, {"mainpic", true}});
        return ChildResult{1, {}};
    });
    clickPlant("GPLTSx", "Acer palmatum");
    // The plant has no photo yet. This first look-up, made with only the old folder known, must
    // not decide what the pane shows after the new photo is added.
    EXPECT_FALSE(w.photoPane().hasPicture());
    click(&w, "PlPhotos");
    // Checked straight after the click, with no events handled in between, so the pane has to be
    // renewed before the click returns.
    EXPECT_TRUE(w.photoPane().hasPicture());
}

TEST_F(MainWindowTest, AnInternetPhotoLoadsOnlyAWebPage)
{
    const struct {
        const char* address;
        bool shown;
    } cases[] = {
        {"https://photos.example.org/acer.jpg", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(document.cookie)", false},
    };
    // One photo row marked W serves all cases; only its address is changed, and the click on the
    // plant reads it again.
    add("plantpic", {{"plantno", 101}, {"picno", 7}, {"seq", 1}});
    add("picheads", {{"picno", 7}, {"oleflag", "W"}, {"picfname", ""}});
    MainWindow& w = startAndOpen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        data().exec(QStringLiteral("UPDATE picheads SET picfname = ? WHERE picno = 7"),
                    {QString::fromLatin1(c.address)});
        // Emptied in each round, so that the count below is that round's alone.
        browser->loaded.clear();
        if (!c.shown)
            prompter.expectNotice(QStringLiteral("Only web pages"));
        clickPlant("GPLTSx", "Acer palmatum");
        EXPECT_TRUE(prompter.verifyDone());
        EXPECT_EQ(browser->loaded.size(), c.shown ? 1 : 0);
        // For a web page the browser and its button take the place of the sizes line. A refused
        // address must leave the plain pane standing, with nothing loaded.
        EXPECT_EQ(widget(&w, "_WEBBROWSER41")->isVisible(), c.shown);
        EXPECT_EQ(widget(&w, "cmdWebpics")->isVisible(), c.shown);
        EXPECT_EQ(widget(&w, "sizetext")->isVisible(), !c.shown);
        EXPECT_TRUE(w.isVisible());
    }
    // The next plant's pane is a plain one again.
    clickPlant("GPLTSx", "Rosa");
    EXPECT_FALSE(widget(&w, "_WEBBROWSER41")->isVisible());
    EXPECT_TRUE(widget(&w, "sizetext")->isVisible());
}

TEST_F(MainWindowTest, AVideoPlaysThroughThePreferredPlayerWithAnArgumentList)
{
    const QString folder = tmp.mkdir(QStringLiteral("videos"));
    // The file is in capitals while the row below says clip and mp4, so on a file system that
    // tells case apart the photo is found only by a search that ignores it.
    QFile video(QDir(folder).filePath(QStringLiteral("CLIP.MP4")));
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.write("not really a film");
    video.close();
    system().insert(QStringLiteral("players"), {{"playerfile", "/usr/bin/true"}, {"preferred", true}});
    // The phototyp row is what marks MP4 as a video type; the preferred player is kept in the
    // other database, the one reached by system().
    add("phototyp", {{"phototyp", "MP4"}, {"videotype", true}});
    add("paths", {{"pathcd", 4}, {"picpath", "E:\\"}, {"pathp", true}});
    drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{},
        QVector<volumes::DriveMapping>{{'E', QStringLiteral("E0E0E0E0"), folder}});
    add("picheads",
        {{"picno", 9}, {"oleflag", "M"}, {"picfname", "clip"}, {"picftype", "mp4"}, {"picpathcd", 4}});
    add("plantpic", {{"plantno", 101}, {"picno", 9}, {"seq", 1}});
    MainWindow& w = startAndOpen();
    clickPlant("GPLTSx", "Acer palmatum");
    click(&w, "Image1");
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls.first().program, QStringLiteral("/usr/bin/true"));
    // The whole path has to be one entry of the argument list, so that a space or a special
    // character in a name cannot split it or be read by a shell.
    ASSERT_EQ(launcher.calls.first().arguments.size(), 1);
    EXPECT_TRUE(
        launcher.calls.first().arguments.first().endsWith(QStringLiteral("CLIP.MP4"), Qt::CaseInsensitive));
}

// ------------------------------------------------ focus and other screens

TEST_F(MainWindowTest, TheFocusAfterAToolbarArmsItsActionAndAQuitClosesTheWindow)
{
    MainWindow& w = startAndOpen();
    w.state().setPlantOption(QStringLiteral("GENUS"));
    w.state().setSpecimenOption(QStringLiteral("NOTES"));
    // The name left in offdoing is acted on at the next focus: it arms the timer code and starts
    // the timer, and is then cleared so that a further focus does not do it again.
    w.setOffdoing(QStringLiteral("wf604PLT"));
    w.gotFocus();
    EXPECT_EQ(w.timercode(), QStringLiteral("BACKS70PLT"));
    EXPECT_TRUE(w.pictimer()->isActive());
    EXPECT_TRUE(w.offdoing().isEmpty());

    // A child opened plain ended the program; the window acts on it at its focus.
    opener.standIn(QStringLiteral("ZKT01S01"), ChildResult{QDialog::Rejected, {}, false, QuitChain::program});
    OpenByName::plain(w, QStringLiteral("ZKT01S01"));
    // The quit reported by the child does not close the window at once; that waits for gotFocus()
    // below.
    EXPECT_TRUE(w.isVisible());
    w.setOffdoing(QStringLiteral("XXXX"));
    w.gotFocus();
    processEvents();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, TheAddingMethodMenuSetsThePreferenceAndAddsByIt)
{
    MainWindow& w = startAndOpen();
    opener.standIn(QStringLiteral("ZK100S00"), ChildResult{QDialog::Rejected, {}, false});
    // The choice is queued before the right click, as the menu is answered while the click runs.
    // Choosing a method both stores it as the preference and opens its adding screen.
    menu.choose(QStringLiteral("Method 2 - Search & Add from Master Database"));
    click(&w, "ADDaPlant", Qt::RightButton);
    EXPECT_EQ(session.puAddPref, 2);
    EXPECT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK100S00")});

    // Leaving the menu without a choice keeps the preference at 2.
    menu.cancel();
    click(&w, "ADDaPlant", Qt::RightButton);
    EXPECT_EQ(session.puAddPref, 2);

    // The plant the adding screen hands back becomes the window's plant.
    opener.standIn(QStringLiteral("ZK100S01"), ChildResult{QDialog::Accepted, {{"added", 54}}, false});
    menu.choose(QStringLiteral("Method 1 - Key every data field"));
    click(&w, "ADDaPlant", Qt::RightButton);
    EXPECT_EQ(session.puAddPref, 1);
    EXPECT_EQ(session.plant("plantno").toLongLong(), 54);
    EXPECT_TRUE(menu.verifyDone());
}

TEST_F(MainWindowTest, AScreenOfALaterPartIsToldAsNotAvailableAndTheWindowGoesOn)
{
    // An empty registry takes the place of the fixture's opener, so asking for a screen runs into
    // the program's own handling of one that is not there. These objects are declared before the
    // window and therefore outlive it.
    ScreenRegistry registry;
    ScreenContext real{session, prompter, registry, clock};
    ASSERT_TRUE(start().ok);
    MainWindowServices services;
    services.menu = &menu;
    MainWindow w(real, services);
    w.show();
    processEvents();
    prompter.expectMessage();
    menu.choose(QStringLiteral("Print (ZK100S18)"));
    click(&w, "cmdPRINT");
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_TRUE(w.isVisible());
    w.hide();
}

TEST_F(MainWindowTest, TheWindowsPrintAndTheGardensRefreshOfTheSameNameEachDoTheirOwnThing)
{
    MainWindow& w = startAndOpen();
    QWidget* buttons = widget(&w, "windowButtons");
    QWidget* gardens = widget(&w, "PgG");
    ASSERT_TRUE(buttons && gardens);

    // Refresh re-reads the area's plants and opens nothing.
    place(22, 2, 103);
    // Both buttons are named Command1, so each is looked for under its own part; a search from the
    // whole window could return either.
    click(gardens, "Command1");
    EXPECT_GE(rowOf("GPLTSx", "Lavender"), 0);
    EXPECT_TRUE(opener.openedNames().isEmpty());

    // The window's Print opens the print screen for the selected line.
    opener.standIn(QStringLiteral("ZK100S41"), ChildResult{QDialog::Rejected, {}, false});
    clickPlant("GPLTSx", "Acer palmatum");
    click(buttons, "Command1");
    EXPECT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK100S41")});
}

// Every button keeps its caption and tip, and Enter in a box never presses
// one; Command1 and the season steps stand twice, each under its own part.
TEST_F(MainWindowTest, TheWindowsAndPagesButtonsKeepTheirCaptionsAndTips)
{
    MainWindow& w = startAndOpen();
    const struct {
        const char* part;
        const char* name;
        const char* caption;
        const char* tip;
    } cases[] = {
        {"windowButtons", "PrevPlant", "-", "Previous plant"},
        {"windowButtons", "cmdGOauto", "GO", "Click to start slideshow, click again to stop"},
        {"windowButtons", "ADDaPlant", "Add a plant", "Add a new plant to this database"},
        {"windowButtons", "Command1", "Print", ""},
        {"windowButtons", "plusWebAddr", "+", "Add and Edit Web Address for this plant"},
        {"windowButtons", "Command9", "+", "Add or edit Web address for this plant"},
        {"windowButtons", "cmdSurfBord", "Surfboard", "Surf Board"},
        {"windowButtons", "COPYaPlant", "Copy THIS plant", "Copy this plant to another database"},
        {"windowButtons", "cmdoffdoing", "<", ""},
        {"windowButtons", "cmdClose", "Close", "Close this program"},
        {"PgG", "NextYear", "\u25B2", "A later season"},
        {"PgG", "PrevGr", "-", "Previous gardener"},
        {"PgG", "NextArea", "+", "Next garden area"},
        {"PgG", "Command1", "\u21BB", "Refresh this list of plants"},
        {"PgG", "cmdSelect", "Find a plant", "Select a plant to add to this garden area"},
        {"PgG", "cmdTrace", "Trace", "Use this button if plant exists in your database"},
        {"PgG", "GaRemove", "Remove", ""},
        {"PgP", "PrevYear", "\u25BC", "An earlier season"},
        {"PgP", "NextGenus", "+", "Next genus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.part) + "/" + c.name);
        QWidget* part = widget(&w, c.part);
        ASSERT_TRUE(part);
        auto* b = widget<QPushButton>(part, c.name);
        ASSERT_TRUE(b);
        // The arrows are not Latin-1 characters, so the captions are read as UTF-8.
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tip));
        // Qt turns autoDefault on for push buttons inside a QDialog, and Enter in an edit box then
        // presses one of them, so it has to be switched off on each button.
        EXPECT_FALSE(b->autoDefault());
    }
}

TEST_F(MainWindowTest, SendByEmailSaysSoWhenThePlantsListHasNoPlantChosen)
{
    MainWindow& w = startAndOpen();
    QWidget* buttons = widget(&w, "windowButtons");
    ASSERT_TRUE(buttons);
    // The plant is placed and the list refreshed only to have a line on the Gardens page that can
    // be clicked.
    place(22, 2, 103);
    click(widget(&w, "PgG"), "Command1");
    // A plant clicked on the Gardens page is not the Plants list's plant.
    clickPlant("GPLTSx", "Lavender");
    prompter.expectMessage("Select a plant in the Plants list");
    click(buttons, "cmdSEND");
    EXPECT_EQ(prompter.last()->title, "Hint");
    EXPECT_TRUE(opener.openedNames().isEmpty());

    opener.standIn(QStringLiteral("ZK100S46"), ChildResult{QDialog::Rejected, {}, false});
    w.showPage(MainWindow::PgP);
    // The letter brings the plants under A into the list, so that the line clicked next is there.
    click(w.plantsPage()->letterIndex(), "A");
    clickPlant("mypltsx", "Bloodgood");
    click(buttons, "cmdSEND");
    EXPECT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK100S46")});
}

TEST_F(MainWindowTest, PlacingAPlantThroughTheAreaScreenRefreshesTheAreasList)
{
    MainWindow& w = startAndOpen();
    w.showPlant(103);
    opener.standIn(QStringLiteral("ZK100S48"), [this](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("grno").toLongLong(), 22) << "the window's gardener and area go over";
        EXPECT_EQ(args.value("gnareacd").toLongLong(), 2);
        EXPECT_EQ(args.value("plantno").toLongLong(), 103);
        EXPECT_EQ(mainwindow::addPlantToArea(session, 22, 2, 103), mainwindow::AreaAdd::Added);
        return ChildResult{QDialog::Accepted, {}, false};
    });
    w.muaddtogarden();
    processEvents();
    EXPECT_GE(rowOf("GPLTSx", "Lavender"), 0);
    EXPECT_EQ(widget<QLineEdit>(&w, "pltsInGard")->text(), QStringLiteral("3"));

    // Once started, an activation reads the gardeners again (a screen may have added one).
    gardener(23, "Cleo", "Bed", false);
    plantdata::fillGardenerList(session);
    QEvent activate(QEvent::WindowActivate);
    // sendEvent() delivers the activation at once and inside this call, so the test does not
    // depend on a window manager giving the window the focus.
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(widget<QComboBox>(&w, "Grindx")->count(), session.gr.size());
}

TEST_F(MainWindowTest, AGardenerDeletedMeanwhileGivesTheFirstRowAfterTheRefresh)
{
    MainWindow& w = startAndOpen();
    clickPlant("GPLTSx", "Rosa");
    const qint64 inHand = w.state().editrecno();
    // The pair is called around a change to the gardener list: the first notes the gardener and
    // area codes, the second looks for them again. Row numbers would not do, since deleting a
    // gardener shifts the rows. When the noted gardener is gone, the first row is taken.
    w.freshenBefore();
    EXPECT_EQ(w.state().beforeGrno(), 22);
    EXPECT_EQ(w.state().beforeArea(), 2);
    data().exec(QStringLiteral("UPDATE gardener SET deleted = 1 WHERE grno = 22"));
    plantdata::fillGardenerList(session);
    w.freshenAfter();
    EXPECT_EQ(session.grindx, 1);
    EXPECT_EQ(session.gr[0].key.toLongLong(), 21);
    // Anne has an area 2 as well; it is not the area Bob's garden had.
    EXPECT_EQ(widget<QComboBox>(&w, "Areaindx")->currentText(), QStringLiteral("Front Border"));
    // The refresh clicks no line; the user's click works as before.
    EXPECT_EQ(w.state().editrecno(), inHand);
    clickPlant("GPLTSx", "Lavender");
    EXPECT_EQ(w.state().editrecno(), field("plants", "recno", "plantno = 103").toLongLong());
}

// ------------------------------------------------------- list helpers

TEST_F(MainWindowTest, PlacingAPlantTwiceMakesOneGardensRow)
{
    // The helper needs only an open session, so no window is made here.
    ASSERT_TRUE(start().ok);
    EXPECT_EQ(mainwindow::addPlantToArea(session, 21, 2, 101), mainwindow::AreaAdd::Added);
    EXPECT_EQ(mainwindow::addPlantToArea(session, 21, 2, 101), mainwindow::AreaAdd::AlreadyThere);
    // The table is counted as well, since the AlreadyThere result alone would not show that no
    // second row was written.
    EXPECT_EQ(
        field("gardens", "count(*)", "grno = 21 AND gnareacd = 2 AND plantno = 101 AND deleted = 0").toInt(),
        1);
}

TEST_F(MainWindowTest, SearchWithinJoinsOnlyTheFilledNameParts)
{
    // A search text has to match across empty name parts. If the missing subspecies still added
    // its space, "palmatum bloodgood" would be compared with a name holding two spaces and find
    // nothing. Where nothing matches, the list holds the single line None and is not empty; blank
    // text counts as no match, not as a match for all.
    const struct {
        const char* text;
        bool genusOnly;
        const char* found; // texts of the lines, "|" between
    } cases[] = {
        {"acer palm", false, "Acer palmatum 'Bloodgood'"},
        {"palmatum bloodgood", false, "Acer palmatum 'Bloodgood'"}, // no subspecies between them
        {"rosa peace", false, "Rosa 'Peace'"},                      // no species either
        {"PEACE", false, "Rosa 'Peace'"},
        {"a", true, "Acer palmatum 'Bloodgood'"}, // the genus shown last is Acer's
        {"bloodgood", true, "Acer palmatum 'Bloodgood'"},
        {"lavender", false, "None"}, // a common name is no name part
        {"   ", false, "None"},
    };
    MainWindow& w = startAndOpen();
    // The genus that a search with genusOnly keeps to. Without it "a" would also fit Rosa 'Peace',
    // so that case shows the limit at work.
    w.state().setLstgenuscd(201);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        w.findWithin(QString::fromLatin1(c.text), c.genusOnly);
        QStringList texts;
        for (const auto& l : w.state().myPLTS().lines)
            texts << l.text;
        EXPECT_EQ(texts.join('|').toStdString(), c.found);
    }
}
