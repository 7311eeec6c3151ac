/*
 * Feeds errors to ErrorHandler and checks four things for them: the outcome returned, the boxes
 * shown, the rows in errfile and the shutdown steps run. The fixture gives each test new databases
 * in a temporary folder, a prompter that records its boxes, and a fixed clock. The shutdown
 * callbacks do not end anything; they append words to a string list, so the order of the steps can
 * be compared. The later tests cover describe, which turns an exception into an ErrorInfo, and the
 * helpers that catch expected failures near their step, which leave no row in the log.
 */
#include "frame/ErrorHandler.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include "support/TestPrompter.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

class ErrorHandlerTest : public ::testing::Test {
protected:
    // The handler is built while the session still has no database; the body adds them afterwards.
    // The handler therefore has to find the log database through the session when an error
    // arrives, not when it is constructed.
    ErrorHandlerTest() : handler(session, boxes, "ZK604/34")
    {
        openSystem(false);
        session.setData(
            db::Database::open(tmp.file("marrowby.sqlite"), db::Location::User, {.create = true}));
        configure(handler);
    }
    // A handler that has shut the program down stays shut: each case of a
    // table gets its own.
    void configure(ErrorHandler& h)
    {
        // A fixed time lets a test compare the stored errdate and errtime exactly, as 2024-03-09
        // and 14:05:07.
        h.setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)); });
        ErrorHandler::Shutdown steps;
        steps.closeScreens = [this] { shutdown << "close"; };
        // Looks at the form list at the moment the screen would appear, not after the handler
        // returns. With one row left its name is kept; with more, the text "rows: 2" or the like
        // puts the wrong count into the failure message.
        steps.showShutdownScreen = [this](const QString& mesage) {
            shutdown << "ZK000S00";
            shutdownMesage = mesage;
            pfrmsAtScreen = session.pfrms.size() == 1 ? session.pfrms[0].name
                                                      : QString("rows: %1").arg(session.pfrms.size());
        };
        steps.quit = [this] { shutdown << "quit"; };
        h.setShutdown(steps);
    }
    // Opens the same file again and replaces the session's database, so rows logged earlier are
    // still there. The constructor has already created the file when a test asks for a read-only
    // one.
    void openSystem(bool readOnly)
    {
        session.setSystem(db::Database::open(tmp.file("system.sqlite"), db::Location::Program,
                                             {.create = true, .readOnly = readOnly}));
    }
    // The tests pick columns by position: 0 program, 1 errnum, 2 ermesage, 3 linenumb, 4 progcode,
    // 5 progproc, 6 errdate, 7 errtime. A change to the SELECT list must be carried into those
    // indexes. Ordering by recno puts the oldest error first.
    QVector<QVariantList> logRows() const
    {
        return session.system().rows(
            "SELECT program, errnum, ermesage, linenumb, progcode, progproc, errdate, errtime "
            "FROM errfile WHERE deleted = 0 ORDER BY recno");
    }
    // Filled by position: code, message, line, statement, procedure. The answered flag is left at
    // its default, and a test that needs it sets it afterwards.
    ErrorInfo error(int code, const QString& message = "boom") const
    {
        return ErrorInfo{code, message, 42, "SELECT 1", "loadPlants"};
    }

    // The order of these members matters, because they are destroyed from the bottom up: the
    // handler goes before the session and prompter it was given, and the session with its open
    // databases goes before the folder that holds their files.
    test::TempFolder tmp;
    Session session;
    test::TestPrompter boxes;
    ErrorHandler handler;
    QStringList shutdown;
    QString pfrmsAtScreen;
    QString shutdownMesage;
};

} // namespace

TEST_F(ErrorHandlerTest, PrinterNotReadyPassesWithAWarningAndNoLog)
{
    // Passed is the mildest outcome: one warning, then the caller goes on with neither a log row
    // nor a shutdown step. Continued, in contrast, does leave a row.
    EXPECT_EQ(handler.handle(error(errcode::PrinterNotReady)), ErrorHandler::Outcome::Passed);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, "Printer is not ready");
    EXPECT_EQ(boxes.shown()[0].title, "Warning");
    EXPECT_EQ(boxes.shown()[0].icon, Icon::Exclamation);
    EXPECT_TRUE(logRows().isEmpty());
    EXPECT_TRUE(shutdown.isEmpty());
}

TEST_F(ErrorHandlerTest, InvalidFolderPassesOnlyUnderAWholeProtocolCode)
{
    // The session's callcode decides how an invalid folder is treated. Trailing blanks do not
    // count, so "ALLOWGOBACK   " passes, but length and case do: "ALLOWGOBAC" and "allowgoback"
    // both end in a shutdown. The warning is compared as a beginning, so a case may give just the
    // first words of the text.
    struct Case {
        const char* callcode;
        bool passes;
        const char* warning;
    };
    const Case cases[] = {
        {"ALLOWGOBACK", true,
         "Most recently used photos folder not found\n\nDrive may not be connected\n\n"
         "Marrowby will now allow you to choose a photo from another folder"},
        {"BADSTARTFOLDER", true, "The START folder is Invalid.\n\nMarrowby will use another setting"},
        {"ALLOWGOBACK   ", true, "Most recently used photos folder not found"},
        {"", false, "SYSTEM ERROR. See Error File for details"},
        {"ZK604S0101", false, "SYSTEM ERROR"},
        // Parts of a protocol code, as a ten-character variable would cut it, announce nothing.
        {"ALLOWGOBAC", false, "SYSTEM ERROR"},
        {"BADSTARTFO", false, "SYSTEM ERROR"},
        {"GO", false, "SYSTEM ERROR"},
        {"allowgoback", false, "SYSTEM ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callcode);
        // The log, the prompter and the list of steps are shared by the cases, so they are emptied
        // here; otherwise the counts of one would include the rows and boxes of the case before.
        session.system().exec("DELETE FROM errfile");
        boxes.reset();
        shutdown.clear();
        session.callcode = c.callcode;
        ErrorHandler h(session, boxes, "ZK604/34");
        configure(h);
        const auto outcome = h.handle(error(errcode::InvalidFolder));
        // err202 tells the caller that the folder was the problem, so it is true exactly in the
        // cases that pass.
        EXPECT_EQ(h.err202(), c.passes);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.shown()[0].text.startsWith(c.warning)) << boxes.shown()[0].text.toStdString();
        if (c.passes) {
            EXPECT_EQ(outcome, ErrorHandler::Outcome::Passed);
            EXPECT_TRUE(logRows().isEmpty());
            EXPECT_TRUE(shutdown.isEmpty());
        } else {
            EXPECT_EQ(outcome, ErrorHandler::Outcome::ShutDown);
            EXPECT_EQ(logRows().size(), 1);
        }
    }
}

TEST_F(ErrorHandlerTest, OneLogRowWithTextsCutToAHundredCharacters)
{
    // The message is 150 small letters followed by 100 capitals, so its first 100 characters are
    // all "m". A cut that kept the end instead would store capitals and fail the comparison.
    const QString longMessage = QString("m").repeated(150) + QString("M").repeated(100);
    const QString longStatement = QString("s").repeated(250);
    ErrorInfo e{1526, longMessage, 321, longStatement, QString("ZK604S01.Load")};
    handler.handle(e);
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    const QVariantList& r = rows[0];
    EXPECT_EQ(r[0].toString(), "ZK604/34");
    EXPECT_EQ(r[1].toInt(), 1526);
    EXPECT_EQ(r[2].toString(), longMessage.left(100));
    EXPECT_EQ(r[3].toInt(), 321);
    EXPECT_EQ(r[4].toString(), longStatement.left(100));
    EXPECT_EQ(r[5].toString(), "ZK604S01.Load");
    EXPECT_EQ(r[6].toString(), "2024-03-09");
    EXPECT_EQ(r[7].toString(), "14:05:07");
}

TEST_F(ErrorHandlerTest, LogsUnderTheSessionsPrognameAndShutsDownWithItsMesage)
{
    // Constructing the handler has already written its program name into the session. The log row
    // takes the name from there when the error is handled, so the later change to ZK629/35 is what
    // gets stored.
    EXPECT_EQ(session.progname, "ZK604/34") << "the handler's program is the session's";
    session.progname = "ZK629/35";
    session.mesage = "See https://example.org/help";
    handler.handle(error(1526));
    // value(0) yields an empty value when there is no row, so a missing log entry fails the
    // comparison instead of stopping the run on a bad index.
    EXPECT_EQ(logRows().value(0).value(0).toString(), "ZK629/35");
    EXPECT_EQ(shutdownMesage, "See https://example.org/help");
    handler.setProgram("ZK604");
    EXPECT_EQ(session.progname, "ZK604");
}

TEST_F(ErrorHandlerTest, OverlongNamesAreCutSoTheRowIsNeverLost)
{
    // The names are 80 and 400 characters long. The exact widths are not fixed here: what counts
    // is that the row exists and that the stored procedure is a beginning of the one given.
    handler.setProgram(QString("P").repeated(80));
    handler.handle(ErrorInfo{7, "x", 0, {}, QString("proc").repeated(100)});
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0][0].toString().isEmpty());
    EXPECT_TRUE(QString("proc").repeated(100).startsWith(rows[0][5].toString()));
}

TEST_F(ErrorHandlerTest, ExplainsEachCodeAndShutsDownAfterAllButTwo)
{
    struct Case {
        int code;
        const char* text;
        bool continues;
    };
    const Case cases[] = {
        {errcode::AccessDenied,
         "File access is denied\n\nCheck if Marrowby files are in use in another session", true},
        {errcode::Hyperlink, "Error in hyperlink\n\nEdit the hyperlink", true},
        {errcode::DeviceNotReady, "Device is not ready\n\nCheck if CD has been inserted in the correct drive",
         false},
        {errcode::WriteRecord,
         "Error writing record \n\nTo update files on a CD drive you must use a Rewritable drive", false},
        {errcode::ReadOnlyMedia, "Critical Error:\n\nYou cannot change the files on this media e.g. CD",
         false},
        {errcode::FileNotFound,
         "File does not exist on this Drive or in this Directory\n-OR-\nServer is not ready\n\n"
         "If attempting to read from CD check if correct CD has been inserted",
         false},
        {1526, "SYSTEM ERROR. See Error File for details", false},
        {errcode::Unexpected, "SYSTEM ERROR. See Error File for details", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        session.system().exec("DELETE FROM errfile");
        boxes.reset();
        shutdown.clear();
        // Two rows and a raised flag make the effects of a shutdown visible: it cuts the list to
        // one row and clears puDoShutCode. An error that continues must leave both rows in place.
        session.pfrms = {OpenForm{"MAINFRM4", false, nullptr}, OpenForm{"ZK604S01", true, nullptr}};
        session.puDoShutCode = true;
        ErrorHandler h(session, boxes, "ZK604/34");
        configure(h);
        const auto outcome = h.handle(error(c.code));
        // The two codes that continue are logged as well, which sets Continued apart from Passed.
        EXPECT_EQ(logRows().size(), 1);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, c.text);
        EXPECT_EQ(boxes.shown()[0].title, "Warning");
        EXPECT_EQ(boxes.shown()[0].icon, Icon::Exclamation);
        if (c.continues) {
            EXPECT_EQ(outcome, ErrorHandler::Outcome::Continued);
            EXPECT_TRUE(shutdown.isEmpty());
            EXPECT_EQ(session.pfrms.size(), 2);
        } else {
            EXPECT_EQ(outcome, ErrorHandler::Outcome::ShutDown);
            EXPECT_EQ(shutdown, (QStringList{"close", "ZK000S00", "quit"}));
            // The seeded first row was MAINFRM4, so the cut also sets the name of the row that
            // stays.
            EXPECT_EQ(pfrmsAtScreen, "MAINFORM") << "the list is cut to one row before the shutdown screen";
            EXPECT_FALSE(session.puDoShutCode);
        }
    }
}

TEST_F(ErrorHandlerTest, AfterAccessDeniedTheTablesStayOpen)
{
    // The row is written before the error and counted after it through the same session, which
    // works only if the handler left the databases open.
    session.data().insert("origins", {});
    EXPECT_EQ(handler.handle(error(errcode::AccessDenied)), ErrorHandler::Outcome::Continued);
    ASSERT_TRUE(session.hasData());
    ASSERT_TRUE(session.hasSystem());
    EXPECT_EQ(session.data().scalar("SELECT COUNT(*) FROM origins").toInt(), 1);
    EXPECT_EQ(logRows().size(), 1);
}

TEST_F(ErrorHandlerTest, ALogThatCannotBeWrittenIsToldAndTheProgramStillEnds)
{
    // With the log database read-only, the insert into errfile fails. The handler must add that
    // failure to the box it was going to show anyway, so there is still one box, and the three
    // shutdown steps run as usual.
    openSystem(true);
    EXPECT_EQ(handler.handle(error(1526)), ErrorHandler::Outcome::ShutDown);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("SYSTEM ERROR. See Error File for details"));
    EXPECT_TRUE(boxes.shown()[0].text.contains("could not be written to the error file"));
    EXPECT_TRUE(boxes.shown()[0].text.contains(db::kReadOnlyMessage));
    EXPECT_EQ(shutdown.size(), 3);

    // This handler has no system database to log into and no shutdown steps, since configure is
    // not called for it. A hyperlink error continues, so none are needed.
    Session bare; // no program folder at all
    test::TestPrompter b;
    ErrorHandler h(bare, b, "ZK629");
    EXPECT_EQ(h.handle(error(errcode::Hyperlink)), ErrorHandler::Outcome::Continued);
    ASSERT_EQ(b.shown().size(), 1);
    EXPECT_TRUE(b.shown()[0].text.contains("could not be written"));
}

// The program's prompter reports a box shown while it holds a write lock:
// one row with the box's text, nothing shown, never a shutdown, and a log
// that cannot be written costs nothing more.
TEST_F(ErrorHandlerTest, ABoxShownUnderAWriteLockIsLoggedAndNothingElse)
{
    // The writable pass comes first and leaves one row. The read-only pass opens the same file and
    // must add none, so the count after the loop is one, not two.
    for (const bool readOnlyLog : {false, true}) {
        SCOPED_TRACE(readOnlyLog ? "log read-only" : "log writable");
        openSystem(readOnlyLog);
        {
            // The transaction holds the lock on the data database, while the log row goes into the
            // system database, a separate file. Ending the transaction without a commit therefore
            // does not take the row away.
            db::Transaction tx(session.data());
            handler.logPromptUnderLock(session.data().file(), "This area is already linked to this photo");
        }
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_TRUE(shutdown.isEmpty());
        EXPECT_FALSE(handler.shuttingDown());
    }
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1) << "the row outlives the write it was shown in";
    EXPECT_EQ(rows[0][0].toString(), "ZK604/34");
    EXPECT_EQ(rows[0][1].toInt(), errcode::Unexpected);
    // The message carries the bare file name, without its folder. The text of the box goes into
    // the column for the statement, and "Prompter" stands where the procedure would.
    EXPECT_EQ(rows[0][2].toString(), "A box showed while the write lock of marrowby.sqlite was held");
    EXPECT_EQ(rows[0][4].toString(), "This area is already linked to this photo");
    EXPECT_EQ(rows[0][5].toString(), "Prompter");
}

TEST_F(ErrorHandlerTest, ABusyDatabaseNeverShutsDownAndADamagedOneIsNamed)
{
    // The user already chose Cancel at the busy question: nothing more is said.
    ErrorInfo answered = error(errcode::DatabaseBusy, db::kBusyMessage);
    // This flag alone separates the two busy cases: set, the error passes with no box and no row;
    // not set, the same code and message give one of each and the program continues.
    answered.answered = true;
    EXPECT_EQ(handler.handle(answered), ErrorHandler::Outcome::Passed);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(logRows().isEmpty());

    // Busy where no one was asked: logged and explained, and the program goes on.
    EXPECT_EQ(handler.handle(error(errcode::DatabaseBusy, db::kBusyMessage)),
              ErrorHandler::Outcome::Continued);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("The database is in use by another program"));
    EXPECT_EQ(logRows().size(), 1);
    EXPECT_TRUE(shutdown.isEmpty());

    // A damaged file: its own message, then the usual shutdown.
    const QString damaged =
        db::damagedMessage(tmp.file("marrowby.sqlite"), "database disk image is malformed");
    // Boxes and rows are not cleared between the parts of this test, so the damaged file brings
    // the second of each, found at index 1.
    EXPECT_EQ(handler.handle(error(errcode::DatabaseDamaged, damaged)), ErrorHandler::Outcome::ShutDown);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, damaged);
    EXPECT_TRUE(damaged.contains(tmp.file("marrowby.sqlite")));
    EXPECT_TRUE(damaged.contains("integrity_check"));
    EXPECT_EQ(logRows().size(), 2);
    EXPECT_EQ(logRows()[1][1].toInt(), 15);
    EXPECT_EQ(shutdown, (QStringList{"close", "ZK000S00", "quit"}));

    // The mark set on the exception must survive describe, or the user would be told again about a
    // question already answered.
    EXPECT_TRUE(describe(std::make_exception_ptr(db::DbError(1502, "busy").markAnswered())).answered);
    EXPECT_FALSE(describe(std::make_exception_ptr(db::DbError(1502, "busy"))).answered);
}

TEST_F(ErrorHandlerTest, ASecondErrorWhileShuttingDownIsLoggedWithoutAnotherShutdown)
{
    // The screen step raises an error of its own, so handle is entered again while the first call
    // is still running. closeScreens is left unset, and the handler has to skip a step it was not
    // given.
    ErrorHandler::Shutdown steps;
    steps.showShutdownScreen = [this](const QString&) {
        handler.handle(ErrorInfo{1526, "again", 0, {}, {}});
    };
    steps.quit = [this] { shutdown << "quit"; };
    handler.setShutdown(steps);
    handler.handle(error(1526));
    // The outer call logs, shows its box and starts the steps; the inner one adds the second row
    // and returns without a box or a second round of steps. That leaves two rows, one box and one
    // "quit".
    EXPECT_EQ(logRows().size(), 2);
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(shutdown, QStringList{"quit"});
}

TEST(ErrorDescription, CarriesCodeMessageStatementProcedureAndLine)
{
    // A generic lambda keeps the concrete type of each exception. A parameter of type
    // std::exception would slice it, and describe could no longer find the code and statement.
    auto of = [](auto&& e) { return describe(std::make_exception_ptr(e)); };
    const ErrorInfo dbe =
        of(db::DbError(db::code::ReadOnly, "This database is READ ONLY", "insert plants", "INSERT"));
    EXPECT_EQ(dbe.code, 111);
    EXPECT_EQ(dbe.message, "This database is READ ONLY");
    EXPECT_EQ(dbe.procedure, "insert plants");
    EXPECT_EQ(dbe.statement, "INSERT");

    // AppError records the line on which it is constructed, so the next statement must stay
    // directly below this one. A comment or blank line between the two makes the expected number
    // wrong by one.
    const int line = __LINE__ + 1;
    const AppError raised(errcode::Hyperlink, "bad link", "open(url)");
    const ErrorInfo app = of(raised);
    EXPECT_EQ(app.code, 1881);
    EXPECT_EQ(app.line, line);
    // The procedure is the name of the enclosing function, and GoogleTest compiles the body of a
    // test into a method named TestBody.
    EXPECT_TRUE(app.procedure.contains("TestBody")) << app.procedure.toStdString();

    // A standard exception brings no code, so it gets Unexpected and its what() text as the
    // message. isCoded tells the two kinds apart.
    const ErrorInfo other = of(std::out_of_range("index 7"));
    EXPECT_EQ(other.code, errcode::Unexpected);
    EXPECT_EQ(other.message, "index 7");
    EXPECT_FALSE(isCoded(std::make_exception_ptr(std::out_of_range("x"))));
    EXPECT_TRUE(isCoded(std::make_exception_ptr(raised)));
}

TEST_F(ErrorHandlerTest, GuardHandlesWhatEscapesAStep)
{
    bool after = false;
    // guard returns false when the step threw and has then already handled the error, so the
    // caller must not handle it again. The throw leaves the lambda at once, which keeps after
    // false.
    EXPECT_FALSE(handler.guard([&] {
        throw db::DbError(1526, "disk I/O error", "save");
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(logRows().size(), 1);
    // The 1526 above has shut this handler down, yet a step that succeeds still runs, returns true
    // and logs nothing.
    EXPECT_TRUE(handler.guard([] {}));
    EXPECT_EQ(logRows().size(), 1);
}

TEST_F(ErrorHandlerTest, FolderProtocolTellsTheCallerAndClearsCallcode)
{
    const QString missing = tmp.file("no-such-folder");
    // The protocol code applies for the length of this call. requireFolder reports the missing
    // folder, the handler passes it with its warning, and callcode is blank again on return, so a
    // later invalid folder is not excused by mistake.
    EXPECT_FALSE(handler.tryFolder(kAllowGoBack, [&] { requireFolder(missing); }));
    EXPECT_TRUE(handler.err202());
    EXPECT_TRUE(session.callcode.trimmed().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("Most recently used photos folder not found"));

    EXPECT_TRUE(handler.tryFolder(kBadStartFolder, [&] { requireFolder(tmp.path()); }));
    // A call that succeeds also resets err202, so the flag speaks of the latest call and not of an
    // earlier failure.
    EXPECT_FALSE(handler.err202());
    EXPECT_TRUE(logRows().isEmpty());

    // Any other failure is not the protocol's: it goes on up, callcode cleared.
    EXPECT_THROW(handler.tryFolder(kBadStartFolder, [] { throw db::DbError(1526, "x"); }), db::DbError);
    EXPECT_TRUE(session.callcode.trimmed().isEmpty());
    EXPECT_TRUE(logRows().isEmpty());
    // Still the one box from the first call: the error that went on up was neither shown nor
    // logged on its way.
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(ErrorHandlerTest, ExpectedFailuresAreCaughtAtTheirStep)
{
    // A share that does not answer: silently "not ready".
    EXPECT_FALSE(errtrapUNC([] { throw AppError(errcode::DeviceNotReady, "not ready"); }));
    EXPECT_TRUE(errtrapUNC([] {}));
    EXPECT_THROW(errtrapUNC([] { throw std::logic_error("a fault of ours"); }), std::logic_error)
        << "no silent catch-all";

    // Another database's tables.
    session.ERRtrapd = true;
    // ERRtrapd starts out true, so this shows that a successful step clears it; the flag has to
    // describe the latest step.
    EXPECT_TRUE(errtrapFileInUse(session, boxes, [] {}));
    EXPECT_FALSE(session.ERRtrapd);
    EXPECT_FALSE(errtrapFileInUse(session, boxes, [] { throw db::DbError(db::code::FileInUse, "busy"); }));
    EXPECT_TRUE(session.ERRtrapd);
    EXPECT_FALSE(errtrapFileInUse(session, boxes, [] { throw db::DbError(db::code::NotATable, "damaged"); }));

    // Mail.
    EXPECT_FALSE(errtrap46(boxes, [] { throw AppError(errcode::MailControl, "user cancelled"); }));
    // An error that has nothing to do with mail is caught here too. It is not thrown on, but shown
    // in a box with its code, message and line.
    EXPECT_FALSE(errtrap46(boxes, [] { throw db::DbError(1526, "no such table"); }));

    // The four boxes come in call order: file in use, file not openable, mail cancelled, other
    // error. The share that did not answer showed none.
    ASSERT_EQ(boxes.shown().size(), 4);
    EXPECT_EQ(boxes.shown()[0].text, "Operation cancelled. File is in use");
    EXPECT_EQ(boxes.shown()[0].icon, Icon::Question);
    EXPECT_EQ(boxes.shown()[0].title, "Warning");
    EXPECT_EQ(boxes.shown()[1].text, "Operation cancelled. File cannot be opened");
    EXPECT_EQ(boxes.shown()[2].text, "Email was not sent. Cancelled");
    EXPECT_EQ(boxes.shown()[2].title, "Information");
    EXPECT_EQ(boxes.shown()[2].icon, Icon::Question);
    EXPECT_EQ(boxes.shown()[2].ms, 1000);
    // The numbers are padded with blanks to a common width, so the blanks belong to the expected
    // text. The line is 0 because the DbError was given none.
    EXPECT_EQ(boxes.shown()[3].text, "Error trapped. In error trapping routine\nerror()=       1526\n"
                                     "Error message= no such table\nLine No=          0");
    EXPECT_TRUE(logRows().isEmpty()) << "errors under a local handler are never logged";
}
