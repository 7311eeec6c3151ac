/*
 * Opens the venue, spree and existing-specimen screens from a host window, acts on them as a user
 * would, and checks both the result handed back and the rows left in the database. The fixture
 * seeds rows through small helpers and registers the real screens with a scripted opener; open
 * then blocks while a callback works inside the screen's own event loop. Prompts have to be queued
 * on the prompter before the click that raises them. Result values carry record numbers, while
 * rows refer to one another by spreevno and spreeno, so the two kinds of number must not be mixed.
 */
#include "commands/screens/SpreeSpecimens.h"
#include "commands/screens/SpreesScreen.h"
#include "commands/screens/VenuesScreen.h"
#include "frame/Session.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/ScreenOpener.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/screen/OpenByName.h"
#include "support/screen/ScreenTest.h"

#include <QCalendarWidget>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace mb;
using namespace mb::commands;
using namespace mb::test;

namespace {

// A host window that opens the screens through the opener, as the Sprees
// page does, and drives each one once it is up.
struct SpreeScreenTest : SessionTest {
    // The order of these three members matters: ctx is built from opener and host from ctx, and
    // C++ constructs members in the order they are declared.
    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener};
    Screen host{ctx, QStringLiteral("ZK604S01")};

    SpreeScreenTest()
    {
        // A fixed date makes the default spree dates predictable; the tests below look for
        // 2024-08-15.
        session.today = QDate(2024, 8, 15);
        // Prompts must be scripted by the test that causes them, so a question or warning nobody
        // expected does not pass silently.
        prompter.setMessagesAllowed(false);
        // A screen that fails to open becomes a test failure here, with the opener's own text as
        // the reason.
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(VenuesScreen::kName, VenuesScreen::factory());
        opener.runReal(SpreesScreen::kName, SpreesScreen::factory());
        opener.runReal(SpreeSpecimens::kName, SpreeSpecimens::factory());
        // The host is shown and its events are handled before a test opens a child on top of it.
        host.resize(900, 700);
        host.show();
        processEvents();
    }

    const db::Database& db() const { return session.data(); }

    // Opens `name` with `args`; `act` runs inside the screen's event loop.
    // A screen that `act` leaves open is closed, and that is a failure.
    ChildResult open(const QString& name, const QVariantMap& args, std::function<void(Screen&)> act,
                     bool staysOpen = false)
    {
        // The zero timer fires once the child's event loop is running, so act meets a screen that
        // is already up. Both values are captured by copy because the inner lambda runs after this
        // one has returned. Passing &child as the timer's context drops the call if the screen is
        // destroyed first.
        opener.onOpen([act, staysOpen](Screen& child) {
            QTimer::singleShot(0, &child, [&child, act, staysOpen] {
                act(child);
                // Visibility is the test for whether act closed the screen.
                if (child.isVisible()) {
                    if (!staysOpen)
                        ADD_FAILURE() << "the screen stayed open";
                    // Without this the screen's loop would go on and open would not return. It
                    // also ends the tests that pass staysOpen, so they too get a result to check.
                    child.reject();
                } else if (staysOpen) {
                    // The opposite mistake: the test expected a refusal that keeps the screen up,
                    // but the click closed it.
                    ADD_FAILURE() << "the screen closed";
                }
            });
        });
        return OpenByName::child(host, name, QStringLiteral("XXXX"), args);
    }

    // Returns the new row's record number, not the venue number. Sprees point at a venue through
    // spreevno, whereas the venue screen reports the record number in newVRecno.
    qint64 venue(qint64 no, const QString& name)
    {
        return db().insert("sprevens", {{"spreevno", no}, {"venue", name}});
    }
    // By default a two-day spree on 4 and 5 May 2024 with nothing spent. The return value is the
    // record number, which the spree screen takes as spreeRecno; specimens link by the spree
    // number instead.
    qint64 spree(qint64 no, qint64 vno, const QDate& from = QDate(2024, 5, 4),
                 const QDate& to = QDate(2024, 5, 5), double spent = 0)
    {
        return db().insert("sprees", {{"spreeno", no},
                                      {"spreevno", vno},
                                      {"spreedtfr", from},
                                      {"spreedtto", to},
                                      {"totalspent", spent}});
    }
    // A spreeno of 0 means the specimen belongs to no spree, which is also the value left behind
    // when a spree or venue is deleted.
    qint64 specimen(qint64 plantno, const QString& ref, qint64 spreeno = 0, const QVariantMap& extra = {})
    {
        // The named arguments are inserted after the copy, so they win over the same keys in
        // extra. The quantity works the other way round: 1 is filled in just when extra has no
        // smnsqty.
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("gardref", ref);
        v.insert("spreeno", spreeno);
        if (!v.contains("smnsqty"))
            v.insert("smnsqty", 1);
        return db().insert("specimen", v);
    }
    // A null or invalid value converts to 0, so lookups of a record number can be tested with a
    // plain "greater than 0".
    qint64 number(const char* sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params).toLongLong();
    }

    static QString text(Screen& s, const char* name) { return widget<QLineEdit>(&s, name)->text(); }
    // Replaces the text by key presses, so the box emits textEdited as it does for a user;
    // QLineEdit::setText would not emit it.
    static void setText(Screen& s, const char* name, const QString& t)
    {
        auto* box = widget<QLineEdit>(&s, name);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(&s, name, t);
    }
};

// The venue and spree screens leave newVRecno and wasDeleted.
void expectResult(const ChildResult& r, qint64 newVRecno, bool wasDeleted)
{
    // A key that is absent also reads as 0 or false here, so a test that cares whether the key was
    // set must check contains as well.
    EXPECT_EQ(r.values.value("newVRecno").toLongLong(), newVRecno);
    EXPECT_EQ(r.values.value("wasDeleted").toBool(), wasDeleted);
}

// Picks `d` in the calendar of a date field, as a click in the calendar would.
void pick(Screen& s, const char* field, const QDate& d)
{
    // Alt+Down drops the calendar down, which is then found under the field's name plus
    // "Calendar", for example fromdateCalendar.
    pressKey(&s, field, Qt::Key_Down, Qt::AltModifier);
    auto* calendar = widget<QCalendarWidget>(&s, QString(field) + "Calendar");
    ASSERT_TRUE(calendar);
    // Setting the date only moves the selection. The Return key on the calendar's inner table is
    // what activates the date, so both steps are needed for the field to take it.
    calendar->setSelectedDate(d);
    auto* view = calendar->findChild<QTableView*>();
    ASSERT_TRUE(view);
    QTest::keyClick(view, Qt::Key_Return);
}

// Reads the date value itself, so the checks do not depend on how the box formats it.
QDate dateOf(Screen& s, const char* field)
{
    return widget<DateBox>(&s, field)->date();
}

} // namespace

// ---------------------------------------------------------------- venues

TEST_F(SpreeScreenTest, VenueAddAddsTheVenueWithADefaultSpree)
{
    // Venue 4 and spree 9 exist so that the next numbers can be foretold: the new venue must get 5
    // and its default spree 10.
    venue(4, "Flower Show");
    spree(9, 4);
    prompter.expectMessage(
        "New venue has been added\n\nA default spree has also been added with todays date\n"
        "Edit this spree if you need to change the spree date");
    const ChildResult r = open(VenuesScreen::kName, {{"adding", true}}, [](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK604S28  -  Working with Venues");
        EXPECT_EQ(text(s, "modemsg"), "Adding a Venue");
        EXPECT_EQ(text(s, "venue"), "");
        // While adding there is no record to count purchases for, so the count is hidden, and the
        // buttons that need an existing record are disabled.
        EXPECT_FALSE(widget(&s, "NOP")->isVisible());
        EXPECT_FALSE(widget(&s, "CHANGE")->isEnabled());
        EXPECT_FALSE(widget(&s, "DELETE")->isEnabled());
        typeText(&s, "venue", "Riverside Nursery");
        click(&s, "ADD");
    });
    // Name and number are matched together, so a venue stored under a wrong number gives 0 and
    // stops the test at the assertion.
    const qint64 recno =
        number("SELECT recno FROM sprevens WHERE venue = 'Riverside Nursery' AND spreevno = 5");
    ASSERT_GT(recno, 0);
    expectResult(r, recno, false);
    // The default spree starts and ends on the session's date and has no amount.
    EXPECT_EQ(number("SELECT count(*) FROM sprees WHERE spreeno = 10 AND spreevno = 5 AND "
                     "spreedtfr = '2024-08-15' AND spreedtto = '2024-08-15' AND totalspent = 0"),
              1);
    EXPECT_EQ(prompter.last()->title, "Information");
    EXPECT_EQ(prompter.last()->icon, Icon::Information);
}

TEST_F(SpreeScreenTest, VenueAddRefusesBlankAndTakenNames)
{
    venue(1, "Garden Centre");
    // Four spaces count as blank, and "GARDEN CENTRE" clashes with "Garden Centre", so the name
    // check has to ignore surrounding blanks and letter case.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "Venue cannot be blank"},
        {"    ", "Venue cannot be blank"},
        {"GARDEN CENTRE", "Cannot ADD\n\nA Venue with this name already exists"},
    };
    for (const auto& c : cases) {
        prompter.expectMessage(c.message);
        const ChildResult r = open(
            VenuesScreen::kName, {{"adding", true}},
            [&c](Screen& s) {
                typeText(&s, "venue", c.typed);
                click(&s, "ADD");
            },
            true);
        // The title, icon and text are checked after the screen has closed, from the last prompt
        // recorded.
        EXPECT_EQ(prompter.last()->text, c.message) << c.typed;
        EXPECT_EQ(prompter.last()->icon, Icon::Exclamation) << c.typed;
        EXPECT_EQ(prompter.last()->title, "Warning") << c.typed;
        expectResult(r, 0, false);
        // The one venue left is the seeded one, and no default spree was written ahead of the
        // refusal.
        EXPECT_EQ(number("SELECT count(*) FROM sprevens"), 1) << c.typed;
        EXPECT_EQ(number("SELECT count(*) FROM sprees"), 0) << c.typed;
    }
}

TEST_F(SpreeScreenTest, VenueChangeRenames)
{
    const qint64 gc = venue(1, "Garden Centre");
    venue(2, "Flower Show");

    // Venue 1 tries to take the name of venue 2 in lower case, which is refused like an exact
    // match.
    prompter.expectMessage("Cannot change\n\nA Venue with this name already exists");
    open(
        VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}},
        [](Screen& s) {
            EXPECT_EQ(text(s, "modemsg"), "Changing a Venue");
            EXPECT_FALSE(widget(&s, "ADD")->isVisible());
            setText(s, "venue", "flower show");
            click(&s, "CHANGE");
        },
        true);
    EXPECT_EQ(prompter.last()->text, "Cannot change\n\nA Venue with this name already exists");

    // Opening the venue again shows that the refused name was not stored. The second change
    // differs from the venue's own name in case alone and must pass, so the duplicate check has to
    // leave out the row being edited.
    const ChildResult r = open(VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}}, [](Screen& s) {
        EXPECT_EQ(text(s, "venue"), "Garden Centre");
        setText(s, "venue", "GARDEN CENTRE");
        click(&s, "CHANGE");
    });
    // A change reports the record number of the same row, as an add does for a new one.
    expectResult(r, gc, false);
    EXPECT_EQ(db().scalar("SELECT venue FROM sprevens WHERE recno = ?", {gc}).toString(), "GARDEN CENTRE");
}

TEST_F(SpreeScreenTest, VenueDeleteAsksAndKeepsTheSpecimens)
{
    const qint64 v = venue(1, "Garden Centre");
    const qint64 a = spree(1, 1);
    const qint64 b = spree(2, 1);
    // Indexes 0 to 2 go to spree 1 and indexes 3 and 4 to spree 2. The question must therefore add
    // up specimens over both sprees, 3 + 2 = 5.
    QVector<qint64> linked;
    for (int i = 0; i < 5; ++i)
        linked << specimen(7, QString("G%1").arg(i), i < 3 ? 1 : 2);
    const QString question =
        "There are 2 sprees at this Venue\nA total of 5 specimen items were purchased\n\n"
        "NOTE: Specimen records will NOT be deleted\n\n"
        "Are you sure you wish to delete this Venue and Spree Event records ?";

    // No: nothing changes and the screen stays.
    prompter.answer(Answer::No, question);
    open(
        VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}},
        [](Screen& s) {
            EXPECT_EQ(text(s, "NOP"), "2 sprees with 5 items purchased");
            click(&s, "DELETE");
        },
        true);
    EXPECT_EQ(prompter.last()->text, question);
    // No is the default, so deleting has to be chosen on purpose.
    EXPECT_EQ(prompter.last()->defaultAnswer, Answer::No);
    EXPECT_EQ(number("SELECT count(*) FROM specimen WHERE spreeno <> 0"), 5);
    EXPECT_EQ(number("SELECT count(*) FROM sprees WHERE deleted = 0"), 2);

    prompter.answer(Answer::Yes, question);
    // The earlier No closed nothing, but open rejected that screen afterwards, so the Yes case
    // starts from a fresh one.
    const ChildResult r = open(VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}},
                               [](Screen& s) { click(&s, "DELETE"); });
    // After a delete there is no record to point at: newVRecno is 0 and wasDeleted alone tells the
    // caller what happened.
    expectResult(r, 0, true);
    // Deleting marks the venue and both sprees with deleted = 1 and keeps the rows. The five
    // specimens stay live and are merely unlinked, with spreeno set back to 0.
    EXPECT_EQ(number("SELECT deleted FROM sprevens WHERE recno = ?", {v}), 1);
    EXPECT_EQ(number("SELECT count(*) FROM sprees WHERE deleted = 1 AND recno IN (?, ?)", {a, b}), 2);
    EXPECT_EQ(number("SELECT count(*) FROM specimen WHERE deleted = 0 AND spreeno = 0"), 5);
}

TEST_F(SpreeScreenTest, VenueDeleteWithoutSpreesOrAfterTyping)
{
    venue(1, "Garden Centre");
    spree(1, 1);
    const qint64 bare = venue(2, "Old Show");
    // Venue 2 has a spree, but a deleted one, so it must count as 0 sprees and raise no question.
    db().markDeleted("sprees", spree(2, 2));

    // Typing in the box first is refused, whatever was typed.
    const QString refusal = "Do NOT change Venue before attempting to delete a record\n\n"
                            "You cannot be sure what you are going to delete\n\n"
                            "If you wish to delete this record, Press Close button and try again";
    prompter.expectMessage(refusal);
    open(
        VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}},
        [](Screen& s) {
            // Garden Centre still has a live spree, yet the refusal about the typed name is the
            // only prompt expected; it has to come before the delete question.
            setText(s, "venue", "Garden Centre 2");
            click(&s, "DELETE");
        },
        true);
    EXPECT_EQ(prompter.last()->text, refusal);
    EXPECT_EQ(number("SELECT count(*) FROM sprevens WHERE deleted = 0"), 2);

    // A venue whose sprees were all deleted before, with no items, goes at
    // once; the old name in another case counts as unchanged.
    const ChildResult r = open(VenuesScreen::kName, {{"adding", false}, {"spreeVno", 2}}, [](Screen& s) {
        EXPECT_EQ(text(s, "NOP"), "0 sprees with 0 items purchased");
        // The trailing space is ignored along with the letter case, so "OLD SHOW " still equals
        // "Old Show" and the delete goes ahead.
        setText(s, "venue", "OLD SHOW ");
        click(&s, "DELETE");
    });
    expectResult(r, 0, true);
    EXPECT_EQ(number("SELECT deleted FROM sprevens WHERE recno = ?", {bare}), 1);
}

TEST_F(SpreeScreenTest, VenueAndSpreeCloseLeaveTheResultAsCreated)
{
    venue(1, "Garden Centre");
    const qint64 sp = spree(1, 1);
    // Both screens are tried in both modes, adding and changing, since each must set its result
    // values before the user does anything.
    const struct {
        QString name;
        QVariantMap args;
    } screens[] = {
        {VenuesScreen::kName, {{"adding", true}}},
        {VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}}},
        {SpreesScreen::kName, {{"adding", true}, {"spreeVno", 1}}},
        {SpreesScreen::kName, {{"adding", false}, {"spreeRecno", sp}}},
    };
    for (const auto& c : screens) {
        const ChildResult r = open(c.name, c.args, [](Screen& s) {
            setText(s, "venue", "Something");
            // Closing with altered text neither asks a question nor saves.
            click(&s, "cmdClose");
        });
        expectResult(r, 0, false);
        // expectResult cannot tell an absent key from 0 or false, so the presence of both keys is
        // checked separately.
        EXPECT_TRUE(r.values.contains("newVRecno")) << c.name.toStdString();
        EXPECT_TRUE(r.values.contains("wasDeleted")) << c.name.toStdString();
    }
    EXPECT_EQ(number("SELECT count(*) FROM sprevens"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM sprees"), 1);
}

TEST_F(SpreeScreenTest, VenueAndSpreeWritesRefuseOnAReadOnlyDatabase)
{
    venue(1, "Garden Centre");
    const qint64 sp = spree(1, 1);
    // The linked specimen means that DELETE on either screen would normally ask first, which lets
    // the cases below prove that the read-only refusal comes earlier.
    specimen(3, "A1", 1);
    // Set after the rows are seeded and before any screen opens.
    session.VQreadonly = true;
    const struct {
        QString name;
        QVariantMap args;
        const char* button;
    } cases[] = {
        {VenuesScreen::kName, {{"adding", true}}, "ADD"},
        {VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}}, "CHANGE"},
        {VenuesScreen::kName, {{"adding", false}, {"spreeVno", 1}}, "DELETE"},
        {SpreesScreen::kName, {{"adding", true}, {"spreeVno", 1}}, "ADD"},
        {SpreesScreen::kName, {{"adding", false}, {"spreeRecno", sp}}, "CHANGE"},
        {SpreesScreen::kName, {{"adding", false}, {"spreeRecno", sp}}, "DELETE"},
    };
    for (const auto& c : cases) {
        // The refusal comes first: no question is asked.
        prompter.expectMessage("This database is READ ONLY");
        const ChildResult r = open(
            c.name, c.args,
            [&c](Screen& s) {
                // The venue box opens empty and a blank name has its own refusal, so a name is
                // typed to leave read-only as the sole reason. The spree screen opens with usable
                // dates and needs no typing.
                if (s.formName() == VenuesScreen::kName && QString(c.button) == "ADD")
                    typeText(&s, "venue", "New Fair");
                click(&s, c.button);
            },
            true);
        // Compares the whole message with the shared constant, for each button in turn.
        EXPECT_EQ(prompter.last()->text, db::kReadOnlyRefusal) << c.button;
        expectResult(r, 0, false);
    }
    // Venue, spree and the specimen's link are all still as seeded after the six attempts.
    EXPECT_EQ(number("SELECT count(*) FROM sprevens WHERE deleted = 0"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM sprees WHERE deleted = 0"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM specimen WHERE spreeno = 1"), 1);
}

// ---------------------------------------------------------------- sprees

TEST_F(SpreeScreenTest, SpreeAddOpensOnTodayAndAddsAtTheVenue)
{
    venue(3, "Garden Centre");
    // The deleted spree 8 still uses up its number: the new spree must get 9, so numbers are not
    // given out twice.
    db().markDeleted("sprees", spree(8, 3));
    const ChildResult r = open(SpreesScreen::kName, {{"adding", true}, {"spreeVno", 3}}, [](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK604S29  -  Working with Sprees");
        EXPECT_EQ(text(s, "modemsg"), "Adding a Spree");
        EXPECT_EQ(text(s, "venue"), "Garden Centre");
        // The venue comes from the caller's spreeVno and cannot be altered on this screen.
        EXPECT_FALSE(widget(&s, "venue")->isEnabled());
        EXPECT_EQ(dateOf(s, "fromdate"), QDate(2024, 8, 15));
        EXPECT_EQ(dateOf(s, "todate"), QDate(2024, 8, 15));
        EXPECT_EQ(widget<QDoubleSpinBox>(&s, "totalspent")->text(), "0.00");
        EXPECT_FALSE(widget(&s, "NOP")->isVisible());
        EXPECT_FALSE(widget(&s, "CHANGE")->isEnabled());
        EXPECT_FALSE(widget(&s, "DELETE")->isEnabled());
        // Selecting the "0.00" first lets the typed amount replace it.
        widget<QDoubleSpinBox>(&s, "totalspent")->selectAll();
        typeText(&s, "totalspent", "23.40");
        click(&s, "ADD");
    });
    // Spree 8 is marked deleted, so the new row is the only live one and can be found without its
    // number.
    const qint64 recno = number("SELECT recno FROM sprees WHERE deleted = 0");
    expectResult(r, recno, false);
    EXPECT_EQ(number("SELECT count(*) FROM sprees WHERE recno = ? AND spreeno = 9 AND spreevno = 3 AND "
                     "spreedtfr = '2024-08-15' AND spreedtto = '2024-08-15' AND totalspent = 23.4",
                     {recno}),
              1);
}

TEST_F(SpreeScreenTest, SpreeChangeWritesDatesAndAmountOnly)
{
    venue(3, "Garden Centre");
    // The seeded dates and amount all differ from what is typed later, so an unwritten field would
    // show up in the final query.
    const qint64 sp = spree(6, 3, QDate(2024, 5, 4), QDate(2024, 5, 5), 12.5);
    // Capturing by reference is sound because open does not return until the callback has run.
    const ChildResult r = open(SpreesScreen::kName, {{"adding", false}, {"spreeRecno", sp}}, [&](Screen& s) {
        EXPECT_EQ(text(s, "modemsg"), "Changing or deleting a Spree");
        EXPECT_FALSE(widget(&s, "ADD")->isVisible());
        EXPECT_EQ(text(s, "venue"), "Garden Centre");
        EXPECT_EQ(dateOf(s, "fromdate"), QDate(2024, 5, 4));
        EXPECT_EQ(widget<QDoubleSpinBox>(&s, "totalspent")->text(), "12.50");
        EXPECT_EQ(text(s, "NOP"), "0 specimens purchased on this spree");
        // "Same" after changing the start date makes a one-day spree.
        pick(s, "fromdate", QDate(2024, 5, 1));
        widget<QDoubleSpinBox>(&s, "totalspent")->selectAll();
        typeText(&s, "totalspent", "99");
        // An end date that is no date is refused before anything is written.
        typeOver(&s, "todate", "31/04/2024");
        prompter.expectMessage("Please enter a valid date");
        click(&s, "CHANGE");
        // The start date and the amount were valid at this point, yet the row still holds the old
        // end date and 12.5: a single bad field stops the whole write.
        EXPECT_EQ(number("SELECT count(*) FROM sprees WHERE spreedtto = '2024-05-05' AND totalspent = 12.5"),
                  1);
        // Copies the start date, 1 May, over the invalid end date, which is why the second CHANGE
        // succeeds.
        click(&s, "cmdSame");
        click(&s, "CHANGE");
    });
    expectResult(r, sp, false);
    // The spree number 6 and venue 3 must come through the change untouched.
    EXPECT_EQ(number("SELECT count(*) FROM sprees WHERE recno = ? AND spreeno = 6 AND spreevno = 3 AND "
                     "spreedtfr = '2024-05-01' AND spreedtto = '2024-05-01' AND totalspent = 99",
                     {sp}),
              1);
}

TEST_F(SpreeScreenTest, SpreeCalendarsKeepTheStartBeforeTheEnd)
{
    venue(3, "Garden Centre");
    const qint64 sp = spree(6, 3, QDate(2024, 5, 4), QDate(2024, 5, 10));
    open(
        SpreesScreen::kName, {{"adding", false}, {"spreeRecno", sp}},
        [](Screen& s) {
            // The picked start, 20 May, lies after the end, 10 May, so the end is moved to 20 May
            // as well.
            pick(s, "fromdate", QDate(2024, 5, 20));
            EXPECT_EQ(dateOf(s, "fromdate"), QDate(2024, 5, 20));
            EXPECT_EQ(dateOf(s, "todate"), QDate(2024, 5, 20));
            // Now the picked end, 2 May, lies before the start, 20 May, so the start is pulled
            // back to 2 May.
            pick(s, "todate", QDate(2024, 5, 2));
            EXPECT_EQ(dateOf(s, "fromdate"), QDate(2024, 5, 2));
            EXPECT_EQ(dateOf(s, "todate"), QDate(2024, 5, 2));
            // 9 May is after the start, so the order already holds and the start stays put.
            pick(s, "todate", QDate(2024, 5, 9));
            EXPECT_EQ(dateOf(s, "fromdate"), QDate(2024, 5, 2));
            // Typing changes its own field alone.
            typeOver(&s, "fromdate", "12/05/2024");
            // The start is now 12 May and the end 9 May; typing does not trigger the correction
            // that a calendar pick does.
            EXPECT_EQ(dateOf(s, "fromdate"), QDate(2024, 5, 12));
            EXPECT_EQ(dateOf(s, "todate"), QDate(2024, 5, 9));
        },
        true);
}

TEST_F(SpreeScreenTest, SpreeDeleteAsksWhenItHasSpecimens)
{
    venue(3, "Garden Centre");
    const qint64 sp = spree(6, 3);
    const qint64 bare = spree(7, 3);
    // The three specimens belong to two different plants, so the 3 in the question counts
    // specimens and not plants.
    QVector<qint64> linked{specimen(1, "A", 6), specimen(1, "B", 6), specimen(2, "C", 6)};
    const qint64 other = specimen(2, "D", 7);
    // The single specimen of spree 7 is deleted, so that spree must count as having none.
    db().markDeleted("specimen", other);
    const QString question = "There are 3 specimens linked to this Spree\n\n"
                             "NOTE: Specimen records will NOT be deleted\n\n"
                             "Are you sure you wish to delete this Spree ?";

    prompter.answer(Answer::No, question);
    open(
        SpreesScreen::kName, {{"adding", false}, {"spreeRecno", sp}},
        [](Screen& s) {
            EXPECT_EQ(text(s, "NOP"), "3 specimens purchased on this spree");
            click(&s, "DELETE");
        },
        true);
    // After No the links are intact; after Yes the same specimens must be live with spreeno 0.
    EXPECT_EQ(number("SELECT count(*) FROM specimen WHERE spreeno = 6"), 3);

    prompter.answer(Answer::Yes, question);
    // Kept in a variable that can be assigned again, because the second delete below reuses it.
    ChildResult r = open(SpreesScreen::kName, {{"adding", false}, {"spreeRecno", sp}},
                         [](Screen& s) { click(&s, "DELETE"); });
    expectResult(r, 0, true);
    EXPECT_EQ(number("SELECT deleted FROM sprees WHERE recno = ?", {sp}), 1);
    EXPECT_EQ(number("SELECT count(*) FROM specimen WHERE deleted = 0 AND spreeno = 0"), 3);

    // Without live specimens: no question.
    r = open(SpreesScreen::kName, {{"adding", false}, {"spreeRecno", bare}},
             [](Screen& s) { click(&s, "DELETE"); });
    expectResult(r, 0, true);
    EXPECT_EQ(number("SELECT deleted FROM sprees WHERE recno = ?", {bare}), 1);
}

// ---------------------------------------------------------------- existing specimens

TEST_F(SpreeScreenTest, ExistingSpecimensListInQuantityOrder)
{
    // Inserted as 10, 2, 1 and expected as 1, 2, 10. Sorting the quantities as text would put 10
    // ahead of 2.
    specimen(5, "B", 0, {{"smnsqty", 10}, {"specimenno", 1}});
    const qint64 two = specimen(5, "C", 0, {{"smnsqty", 2}, {"specimenno", 2}});
    specimen(5, "D", 0, {{"smnsqty", 1}, {"specimenno", 3}});
    const ChildResult r =
        open(SpreeSpecimens::kName, {{"plantno", 5}, {"plname", "Rosa canina"}}, [](Screen& s) {
            EXPECT_EQ(s.windowTitle(), "ZK604S27- Existing Specimens");
            EXPECT_EQ(text(s, "plantname"), "Rosa canina");
            auto* list = widget<QListWidget>(&s, "SMNSx");
            EXPECT_EQ(texts(list), QStringList({"  1x D: No More Info :Location: Not defined",
                                                "  2x C: No More Info :Location: Not defined",
                                                "  10x B: No More Info :Location: Not defined"}));
            // The first row is chosen on opening, so the click on row 1 proves that the result
            // follows the user's choice.
            EXPECT_EQ(list->currentRow(), 0);
            // visualItemRect gives viewport coordinates, so the click has to go to the viewport
            // and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
            click(&s, "cmdUseThis");
        });
    EXPECT_EQ(r.values.value("smnRecno").toLongLong(), two);
    EXPECT_FALSE(r.values.value("cancelled").toBool());
}

TEST_F(SpreeScreenTest, ExistingSpecimensButtons)
{
    // Plant 5 has one specimen and plant 6 has none, which brings up the placeholder row in the
    // cases that use plant 6.
    specimen(5, "A");
    const QString newScreen = "A new screen will now appear\nallowing you to create a new specimen";
    const QString placeholder =
        "No specimens selected\n\nA new screen will appear (next)\nallowing you to create a new specimen";
    // The message column holds just a piece of the expected text; the full wording is compared
    // after the screen has closed.
    const struct {
        const char* what;
        qint64 plantno;
        std::function<void(Screen&)> act;
        const char* message; // nullptr: none
        bool cancelled;
    } cases[] = {
        {"add new", 5, [](Screen& s) { click(&s, "cmdAddNew"); }, "A new screen", false},
        {"cancel", 5, [](Screen& s) { click(&s, "cmdCancel"); }, nullptr, true},
        {"escape", 5, [](Screen& s) { QTest::keyClick(widget(&s, "SMNSx"), Qt::Key_Escape); }, nullptr, true},
        {"placeholder", 6,
         [](Screen& s) {
             EXPECT_EQ(texts(widget<QListWidget>(&s, "SMNSx")),
                       QStringList{"This plant does not have specimens "});
             click(&s, "cmdUseThis");
         },
         "No specimens selected", false},
        {"placeholder, add new", 6, [](Screen& s) { click(&s, "cmdAddNew"); }, "A new screen", false},
    };
    for (const auto& c : cases) {
        if (c.message)
            prompter.expectMessage(c.message);
        const ChildResult r =
            open(SpreeSpecimens::kName, {{"plantno", c.plantno}, {"plname", "Rosa"}}, c.act);
        // The record number is 0 in all five cases, so cancelled is what separates "create a new
        // one" from "do nothing".
        EXPECT_EQ(r.values.value("smnRecno").toLongLong(), 0) << c.what;
        EXPECT_EQ(r.values.value("cancelled").toBool(), c.cancelled) << c.what;
        if (c.message) {
            EXPECT_EQ(prompter.last()->text, QString(c.message) == "A new screen" ? newScreen : placeholder)
                << c.what;
            EXPECT_EQ(prompter.last()->icon, Icon::Information) << c.what;
            EXPECT_EQ(prompter.last()->title, "Information") << c.what;
        }
    }
}

TEST_F(SpreeScreenTest, ExistingSpecimensLeaveOutTheNameOfTheCallersGardenerNotTheSessions)
{
    db().insert("gardener", {{"grno", 3}, {"firstname", "Ann"}, {"surname", "Bell"}});
    db().insert("gnareas", {{"grno", 3}, {"gnareacd", 2}, {"areadesc", "Top bed"}});
    // The specimen lies in area 2 of gardener 3, so its line can name Ann Bell, Top bed, or both.
    specimen(5, "A", 0, {{"smnsqty", 1}, {"grno", 3}, {"gnareacd", 2}});
    // The name is left out just when the caller passes the owner's number, 3. With another
    // gardener, 4, or none, 0, the line says whose bed it is.
    const struct {
        qint64 grno;
        const char* line;
    } cases[] = {
        {3, "  1x A: No More Info: Top bed"},
        {4, "  1x A: No More Info: Ann Bell:Top bed"},
        {0, "  1x A: No More Info: Ann Bell:Top bed"},
    };
    for (const auto& c : cases) {
        // Another gardener stands in the session than the one the caller names.
        session.flow().grno = c.grno == 3 ? 4 : 3;
        open(SpreeSpecimens::kName, {{"plantno", 5}, {"plname", "Rosa"}, {"grno", c.grno}}, [&](Screen& s) {
            EXPECT_EQ(texts(widget<QListWidget>(&s, "SMNSx")), QStringList{c.line}) << c.grno;
            click(&s, "cmdCancel");
        });
    }
}

TEST_F(SpreeScreenTest, ExistingSpecimensWithNoRowChosen)
{
    specimen(5, "A");
    prompter.expectMessage("Invalid selection");
    open(
        SpreeSpecimens::kName, {{"plantno", 5}, {"plname", "Rosa"}},
        [](Screen& s) {
            // In Qt clearSelection leaves the current row where it was, so the screen has to look
            // at the selection and not at the current row to notice that nothing is chosen.
            widget<QListWidget>(&s, "SMNSx")->clearSelection();
            click(&s, "cmdUseThis");
        },
        true);
    EXPECT_EQ(prompter.last()->text, "Invalid selection");
    EXPECT_EQ(prompter.last()->title, "Warning");
    EXPECT_EQ(prompter.last()->icon, Icon::Question);
}

// ---------------------------------------------------------------- entry widths

TEST_F(SpreeScreenTest, EntryBoxesStopAtTheirFieldsWidths)
{
    venue(3, "Garden Centre");
    open(VenuesScreen::kName, {{"adding", true}}, [](Screen& s) {
        // Of 70 typed letters the box keeps 60. Typing matters here, because the limit acts on
        // what the user enters.
        typeText(&s, "venue", QString(70, 'v'));
        EXPECT_EQ(text(s, "venue").size(), 60);
        EXPECT_EQ(boundField(widget(&s, "venue")), "sprevens.venue");
        // Closes the screen without saving, since open reports one that is left up as a failure.
        s.reject();
    });
    open(SpreesScreen::kName, {{"adding", true}, {"spreeVno", 3}}, [](Screen& s) {
        auto* total = widget<QDoubleSpinBox>(&s, "totalspent");
        EXPECT_EQ(boundField(total), "sprees.totalspent");
        // The largest amount has seven digits before the decimal point and two after it.
        EXPECT_DOUBLE_EQ(total->maximum(), 9999999.99);
        s.reject();
    });
}
