/*
 * Exercises the list of open screens kept in the session, and the predicts table that stores a
 * switch per code. Registering a screen appends a row, and unwinding to a named screen closes what
 * was opened after it, last first, asking before pending changes are lost. The rows hold plain
 * pointers to screens, so a screen that goes away must be forgotten before the list is unwound.
 * The fixture replaces real closing with a callback that notes names, which makes the order
 * testable.
 */
#include "frame/FormList.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include "support/TestPrompter.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace mb;

namespace {

class FormListTest : public ::testing::Test {
protected:
    // Builds the list from names; a trailing '*' marks changes pending.
    void stack(const QStringList& names)
    {
        // The rows go first because they point at the objects that the next line destroys.
        s.pfrms.clear();
        objects.clear();
        for (QString n : names) {
            const bool pending = n.endsWith('*');
            if (pending)
                n.chop(1);
            auto obj = std::make_unique<QObject>();
            obj->setObjectName(n);
            // The row gets a plain pointer and the vector keeps the ownership. Moving the
            // unique_ptr does not move the QObject, so the pointer in the row stays valid.
            s.pfrms.append({n, pending, obj.get()});
            objects.push_back(std::move(obj));
        }
    }
    QStringList names() const
    {
        QStringList out;
        for (const OpenForm& f : s.pfrms)
            out << f.name;
        return out;
    }
    // The callback notes the name and destroys nothing, so the objects outlive the unwinding. A
    // row without a screen would be noted as "?".
    bool undo(const QString& name, FormListTrace* trace = nullptr)
    {
        return undoformlist(s, prompter, name, trace,
                            [this](QObject* o) { closed << (o ? o->objectName() : "?"); });
    }

    Session s;
    test::TestPrompter prompter;
    std::vector<std::unique_ptr<QObject>> objects;
    QStringList closed;
};

} // namespace

TEST_F(FormListTest, UnwindingClosesWhatWasOpenedAfterTheScreen)
{
    struct Case {
        const char* what;
        QStringList list;
        const char* focus;
        std::vector<Answer> answers;
        QStringList closed;
        QStringList after;
        bool done;
    };
    // The question comes before any closing. In the case answered No, ZK100S09 on top has no
    // changes, yet it stays open too and the call returns false. A focus name found in no row
    // closes everything down to the first row, which is never closed.
    const Case cases[] = {
        {"children closed, last opened first",
         {"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S09"},
         "ZK604S01",
         {},
         {"ZK100S09", "ZK100S36"},
         {"MAINFORM", "ZK604S01"},
         true},
        {"the set's companions stay",
         {"MAINFORM", "ZK604S01", "ZK100S30PD", "ZK100S30PC", "ZK100S09"},
         "ZK100S30PD",
         {},
         {"ZK100S09"},
         {"MAINFORM", "ZK604S01", "ZK100S30PD", "ZK100S30PC"},
         true},
        {"pending changes kept on No",
         {"MAINFORM", "ZK604S01", "ZK100S36*", "ZK100S09"},
         "ZK604S01",
         {Answer::No},
         {},
         {"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S09"},
         false},
        {"pending changes discarded on Yes",
         {"MAINFORM", "ZK604S01", "ZK100S36*"},
         "ZK604S01",
         {Answer::Yes},
         {"ZK100S36"},
         {"MAINFORM", "ZK604S01"},
         true},
        {"a name in no row leaves the host window only",
         {"MAINFORM", "ZK604S01", "ZK100S36"},
         "ZK999S99",
         {},
         {"ZK100S36", "ZK604S01"},
         {"MAINFORM"},
         true},
        {"the screen in front changes nothing",
         {"MAINFORM", "ZK604S01", "ZK100S36"},
         "ZK100S36",
         {},
         {},
         {"MAINFORM", "ZK604S01", "ZK100S36"},
         true},
        {"names are compared exactly",
         {"MAINFORM", "ZK604S01", "ZK604S011"},
         "ZK604S01",
         {},
         {"ZK604S011"},
         {"MAINFORM", "ZK604S01"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stack(c.list);
        closed.clear();
        for (Answer a : c.answers)
            prompter.answer(a);
        EXPECT_EQ(undo(c.focus), c.done);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(names(), c.after);
        // An answer still queued would mean that the expected question was not asked.
        EXPECT_EQ(prompter.pending(), 0);
    }
    // The prompter is not reset between cases, so this covers the questions of the whole table. No
    // as the default keeps the changes when the user just presses Enter.
    for (const auto& p : prompter.shown())
        EXPECT_EQ(p.defaultAnswer, Answer::No) << p.text.toStdString();
    EXPECT_EQ(prompter.titled(ScriptedPrompter::Kind::Question).value(0),
              "Confirmation required: Discard changes?");
}

TEST_F(FormListTest, TheHostWindowStaysAndRowOneTakesTheIssuesName)
{
    // With this issue the first row is called MAINFRM4 and keeps that name through the unwinding,
    // where the other tests have MAINFORM. Its screen pointer must stay the same as well.
    s.sysissue = "KQ";
    stack({"MAINFRM4", "ZK629S01", "ZK100S23"});
    ASSERT_TRUE(undo("ZK629S01"));
    EXPECT_EQ(names(), (QStringList{"MAINFRM4", "ZK629S01"}));
    EXPECT_EQ(s.pfrms[0].screen, objects[0].get());
}

TEST_F(FormListTest, RegisteringAppendsOrRestartsAtTheHostWindow)
{
    stack({"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S09", "ZK100S10"});
    QObject screen;
    addtoformlist(s, &screen, "ZK100S36");
    EXPECT_EQ(names(), (QStringList{"MAINFORM", "ZK604S01", "ZK100S36", "ZK100S09", "ZK100S10", "ZK100S36"}))
        << "no look-up: a name registered twice has two rows";
    // The mark is a dynamic property on the screen itself, so it can be read without searching the
    // list.
    EXPECT_TRUE(screen.property("formlogged").toBool());
    EXPECT_FALSE(s.pfrms.last().changesPending);

    QObject host;
    // Registering the host window drops all six rows and starts again with one, which points at
    // the new object and not at the earlier host.
    addtoformlist(s, &host, "MAINFORM");
    EXPECT_EQ(names(), QStringList{"MAINFORM"});
    EXPECT_EQ(s.pfrms[0].screen, &host);
}

TEST_F(FormListTest, TraceNumbersEachCallAndEndsWithASeparator)
{
    FormListTrace trace;
    QObject a, b;
    addtoformlist(s, &a, "ZK604S01", &trace);
    EXPECT_TRUE(trace.rows.isEmpty()) << "written only while the trace is on";

    s.putraceformlogs = true;
    // The call made with the trace off still added its row to the list, so the list is set back to
    // the host window here.
    s.pfrms = {{"MAINFORM", false, nullptr}};
    addtoformlist(s, &a, "ZK604S01", &trace);
    // One call writes a row for its action and then a separator with an empty name. Both carry the
    // same laps number, which ties them together.
    ASSERT_EQ(trace.rows.size(), 2);
    EXPECT_EQ(trace.rows[0].formname, "ZK604S01");
    EXPECT_TRUE(trace.rows[0].logged);
    EXPECT_EQ(trace.rows[0].actionflag, "Add");
    EXPECT_EQ(trace.rows[0].laps, 1);
    EXPECT_EQ(trace.rows[1].formname, "");
    EXPECT_FALSE(trace.rows[1].logged);
    EXPECT_EQ(trace.rows[1].laps, 1);

    addtoformlist(s, &b, "ZK100S36", &trace);
    EXPECT_EQ(trace.rows[2].laps, 2);
    EXPECT_EQ(trace.rows[3].laps, 2);

    // Emptying the trace also restarts the numbering: the next call is lap 1 again, not 3.
    trace.rows.clear();
    ASSERT_TRUE(undoformlist(s, prompter, "ZK604S01", &trace, [](QObject*) {}));
    QStringList seen;
    for (const auto& r : trace.rows)
        seen << QString("%1/%2/%3/%4").arg(r.formname).arg(r.logged).arg(r.actionflag).arg(r.laps);
    // Each entry reads name/logged/action/laps. The released screen comes first, then the rows
    // that remain in list order, then the separator.
    EXPECT_EQ(seen,
              (QStringList{"ZK100S36/0/Rele/1", "MAINFORM/1/Undo/1", "ZK604S01/1/Undo/1", "/0/Undo/1"}));
}

TEST_F(FormListTest, PendingChangesMarkTheLastRowOfThatNameOnly)
{
    // The name stands at index 1 and index 3. The later row belongs to the screen opened last, so
    // that is the one to be marked.
    stack({"MAINFORM", "ZK100S36", "ZK100S09", "ZK100S36"});
    setChangesPending(s, "ZK100S36", true);
    EXPECT_FALSE(s.pfrms[1].changesPending);
    EXPECT_TRUE(s.pfrms[3].changesPending);
    setChangesPending(s, "ZK100S3", true); // not a prefix match
    setChangesPending(s, "ZK100S99", true);
    EXPECT_FALSE(s.pfrms[2].changesPending);
}

TEST_F(FormListTest, AScreenThatWentAwayIsNotClosedAgain)
{
    stack({"MAINFORM", "ZK604S01", "ZK100S36"});
    s.objThisform = objects[2].get();
    // Both the pointer in the row and objThisform are set to null, so nothing is left that refers
    // to a destroyed screen. The row itself stays until the list is unwound.
    forgetScreen(s, objects[2].get());
    EXPECT_EQ(s.pfrms[2].screen, nullptr);
    EXPECT_EQ(s.objThisform, nullptr);
    EXPECT_EQ(names().size(), 3) << "its row is still released by the caller's focus";
}

namespace {

class PredictsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true});
    }
    // Declared before the database, so the file is closed before its folder goes.
    test::TempFolder tmp;
    std::unique_ptr<db::Database> db;
    Session s;
    test::TestPrompter prompter;
};

} // namespace

TEST_F(PredictsTest, ANewCodeIsAddedSwitchedOnAndThenKeepsItsSwitch)
{
    // Starts as false to show that getPredict sets the session's switch as well as returning it.
    s.usepredict = false;
    EXPECT_TRUE(getPredict(s, *db, "ZK100S09"));
    EXPECT_TRUE(s.usepredict);
    EXPECT_EQ(db->scalar("SELECT predictde FROM predicts WHERE predictcd = 'ZK100S09'").toString(),
              "Not coded in XJCOMMON");
    getPredict(s, *db, "XJ201S03");
    EXPECT_EQ(db->scalar("SELECT predictde FROM predicts WHERE predictcd = 'XJ201S03'").toString(),
              "Date and descriptions in XJ201S03");

    // Once the code has a row, its stored switch counts. The next call returns false and does not
    // add the code again as switched on, so the table still holds two rows.
    chgPredict(prompter, *db, "ZK100S09", false);
    EXPECT_FALSE(getPredict(s, *db, "ZK100S09"));
    EXPECT_FALSE(s.usepredict);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM predicts").toInt(), 2);
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(PredictsTest, ChangingAnUnknownCodeWarns)
{
    chgPredict(prompter, *db, "ZK100S09", true);
    EXPECT_EQ(prompter.titled(ScriptedPrompter::Kind::Message),
              QStringList{"Warning: Record not found in PREDICTS"});
    EXPECT_EQ(prompter.shown().value(0).icon, Icon::Question);
}

TEST_F(PredictsTest, AReadOnlyDatabaseAnswersWithoutAddingTheCode)
{
    // The writable database from SetUp is closed before the file is opened read-only. The result
    // of the next open is not kept, so that connection closes at the end of its statement.
    db.reset();
    db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true});
    auto ro = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.readOnly = true});
    // A new code counts as switched on even when it cannot be stored, so the caller gets the same
    // answer as with a writable database.
    EXPECT_TRUE(getPredict(s, *ro, "ZK100S09"));
    EXPECT_EQ(ro->scalar("SELECT count(*) FROM predicts").toInt(), 0);
}
