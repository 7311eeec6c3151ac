/*
 * Exercises the tutorial steps kept in the system database: opening a step, moving on between
 * screens, inserting and deleting steps, and writing texts in two languages. Each test fills the
 * tutorial table, and where needed the language table, in a fresh temporary database, calls
 * Tutorials or the session-level prime, then checks both the returned values and the rows left
 * behind. Rows are read back with plain SQL where the stored state itself matters, such as the
 * done marks and the deleted flag.
 */
#include "frame/Tutorial.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::tutorial;

namespace {

struct Row {
    int tutorno;
    int stepno;
    const char* formcd;
    const char* text;
    bool clickdone = false;
};

// Gives each test an empty system database of its own. The database is declared after the
// temporary folder, so it is destroyed first and its file is closed before the folder object goes.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true});
    }

    void language(int altlangno, const QString& name, const QString& pending)
    {
        db->insert("language", {{"altlangno", altlangno}, {"olangname", name}, {"pendingmsg", pending}});
    }
    // The second language's text is the first one's with "O: " in front, so a check can tell which
    // column a result came from. The language number defaults to 7, and no language row exists for
    // it until a test adds one.
    void add(const QVector<Row>& rows, int altlangno = 7)
    {
        for (const Row& r : rows)
            db->insert("tutorial", {{"tutorno", r.tutorno},
                                    {"stepno", r.stepno},
                                    {"formcd", r.formcd},
                                    {"tutortext", QString::fromUtf8(r.text)},
                                    {"otutortext", QStringLiteral("O: ") + QString::fromUtf8(r.text)},
                                    {"clickdone", r.clickdone},
                                    {"altlangno", altlangno}});
    }
    // Steps of a tutorial as "number:text" in key order, live rows only.
    QStringList steps(int tutorno) const
    {
        QStringList out;
        for (const auto& r :
             db->rows("SELECT stepno, tutortext FROM tutorial WHERE deleted = 0 AND tutorno = ? "
                      "ORDER BY stepno",
                      {tutorno}))
            out << QStringLiteral("%1:%2").arg(r[0].toInt()).arg(r[1].toString());
        return out;
    }
    bool done(int tutorno, int stepno) const
    {
        return db
            ->scalar("SELECT donethis FROM tutorial WHERE deleted = 0 AND tutorno = ? AND stepno = ?",
                     {tutorno, stepno})
            .toBool();
    }
    void fiveSteps()
    {
        add({{3, 1, "ZK604S01", "one"},
             {3, 2, "ZK604S01", "two"},
             {3, 3, "ZK100S23", "three"},
             {3, 4, "ZK100S23", "four"},
             {3, 5, "ZK100S24", "five"}});
    }

    test::TempFolder tmp;
    std::unique_ptr<db::Database> db;
};

} // namespace

// The caller is the screen the user is on. If it belongs to the requested step, that step is
// shown; if it belongs to the following step, the tutorial moves on and marks the requested one
// done; otherwise the step stays and a notice explains why.
TEST_F(TutorialTest, OpeningFollowsTheUserAcrossScreens)
{
    add({{1, 1, "ZK604S01", "Open the plant list"},
         {1, 2, "ZK604S01", "Click Add"},
         {1, 3, "ZK100S23", "Type the genus"},
         {1, 4, "ZK100S23", "Save"},
         {2, 1, "ZK700S01", "Another tutorial"}});
    struct Case {
        int stepno;
        int tutorno;
        const char* caller;
        int expectStep; // 0: no step
        const char* notice;
        int doneStep; // step marked done, 0 none
    };
    // Step 2 asked for from ZK100S23 gives step 3, because step 3 is on that screen. Step 1 from
    // the same place stays at 1, since step 2 is still on ZK604S01. Step 4 is followed by tutorial
    // 2's row while tutorial 2's only step has nothing after it, and the two ends have different
    // notices. The caller matches despite spaces and lower case.
    const Case cases[] = {
        {1, 1, "ZK604S01", 1, "", 0},
        {1, 1, " zk604s01 ", 1, "", 0},
        {2, 1, "ZK100S23", 3, "", 2},
        {1, 1, "ZK100S23", 1, "You have lost your way. Go Back to previous screen", 0},
        {4, 1, "ZK999S01", 4, "No more tutorial steps", 0},
        {1, 2, "ZK604S01", 1, "End of file. No more tutorial steps", 0},
        {9, 1, "ZK604S01", 0, "", 0},
    };
    for (const Case& c : cases) {
        // Opening can write a done mark, so the marks are cleared to keep one case from affecting
        // the next.
        db->exec("UPDATE tutorial SET donethis = 0");
        const Tutorials t(*db);
        const Opening o = t.open(c.tutorno, c.stepno, c.caller);
        SCOPED_TRACE(c.caller);
        SCOPED_TRACE(c.stepno);
        ASSERT_EQ(o.step.has_value(), c.expectStep != 0);
        if (o.step) {
            EXPECT_EQ(o.step->stepno, c.expectStep);
        }
        EXPECT_EQ(o.notice, QString::fromUtf8(c.notice));
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(done(1, s), s == c.doneStep) << "step " << s;
    }
    // Opening again from the same screen shows the step it moved to, quietly.
    const Opening again = Tutorials(*db).open(1, 3, "ZK100S23");
    EXPECT_EQ(again.step->stepno, 3);
    EXPECT_TRUE(again.notice.isEmpty());
}

TEST_F(TutorialTest, StepsListAndNextScreen)
{
    add({{1, 1, "ZK604S01", "one"},
         {1, 2, "ZK604S01", "A step text that runs on for well over fifty characters in all"},
         {1, 3, "ZK100S23", "three"},
         {1, 4, "ZK100S23", "four"},
         {2, 1, "ZK604S01", "not this tutorial"}});
    const Tutorials t(*db);
    EXPECT_EQ(t.stepsBefore(1, 1, false), QStringList{"None"});
    // The list shows the steps before the given one, with the number right-aligned in three places
    // and the text cut after 50 characters, which ends the second line at "chara".
    EXPECT_EQ(
        t.stepsBefore(1, 4, false),
        (QStringList{"  1 one", "  2 A step text that runs on for well over fifty chara", "  3 three"}));
    EXPECT_EQ(t.stepsBefore(1, 2, true), QStringList{"  1 O: one"});

    // The answer depends on the following step's screen: step 2 is on the same screen as step 1,
    // step 3 is on ZK100S23, and step 4 has no successor within its tutorial.
    EXPECT_EQ(t.nextScreen(*t.find(1, 1), "ZK604S01"), "Same");
    EXPECT_EQ(t.nextScreen(*t.find(1, 2), "ZK604S01"), "ZK100S23");
    EXPECT_EQ(t.nextScreen(*t.find(1, 4), "ZK100S23"), "None") << "the next tutorial's steps are not next";
    EXPECT_FALSE(t.previous(*t.find(1, 1)));
    EXPECT_EQ(t.previous(*t.find(1, 3))->stepno, 2);
}

TEST_F(TutorialTest, InsertAndDeleteKeepStepsWithoutGaps)
{
    fiveSteps();
    const Tutorials t(*db);
    // The new step takes its screen and other fields from step 2 but gets the text "New"; the old
    // steps 3 to 5 move up to 4 to 6 to make room.
    ASSERT_TRUE(t.insertAfter(*t.find(3, 2)));
    EXPECT_EQ(steps(3), (QStringList{"1:one", "2:two", "3:New", "4:three", "5:four", "6:five"}));
    const Step copy = *t.find(3, 3);
    EXPECT_EQ(copy.formcd, "ZK604S01");
    EXPECT_EQ(copy.otutortext, "O: two") << "the copy keeps the other fields";
    EXPECT_FALSE(t.insertAfter(*t.find(3, 6))) << "nothing to insert before after the last step";
    EXPECT_EQ(steps(3).size(), 6);

    // Removes the rows outright, so the numbering starts afresh and the later count of marked rows
    // sees just the one deletion.
    db->exec("DELETE FROM tutorial");
    fiveSteps();
    // The returned number is the step to show next. After a deletion in the middle it is the same
    // number, 3, which now holds "four"; after deleting the last step, 4, it is the new last step,
    // 3.
    const auto d = t.remove(*t.find(3, 3));
    EXPECT_EQ(d.result, Tutorials::Deleted::Middle);
    EXPECT_EQ(d.stepno, 3);
    EXPECT_EQ(steps(3), (QStringList{"1:one", "2:two", "3:four", "4:five"}));
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tutorial WHERE deleted <> 0").toInt(), 1)
        << "a deleted step stays in the table, marked";

    const auto last = t.remove(*t.find(3, 4));
    EXPECT_EQ(last.result, Tutorials::Deleted::Last);
    EXPECT_EQ(last.stepno, 3);
    EXPECT_EQ(steps(3), (QStringList{"1:one", "2:two", "3:four"}));
}

// The row of tutorial 5 shows that the steps are counted within one tutorial, not over the whole
// table.
TEST_F(TutorialTest, TheOnlyStepCannotBeDeleted)
{
    add({{4, 1, "ZK604S01", "alone"}, {5, 1, "ZK604S01", "other tutorial"}});
    const Tutorials t(*db);
    EXPECT_EQ(t.remove(*t.find(4, 1)).result, Tutorials::Deleted::Refused);
    EXPECT_EQ(steps(4), QStringList{"1:alone"});
}

TEST_F(TutorialTest, LanguageAndPendingTexts)
{
    struct Case {
        const char* what;
        bool rows;
        int altlangno;
        bool languageRow;
        TutorialLanguage::State state;
        const char* pendingAdd;
        const char* pendingUp;
    };
    // The language number is read from the tutorial rows and then looked up in the language table,
    // and each state is a different point where that chain stops. With number 0 the two pending
    // texts differ: the default for one flag value, an empty text for the other.
    const Case cases[] = {
        {"no rows", false, 0, false, TutorialLanguage::State::NoRows, "Pending Translation",
         "Pending Translation"},
        {"no code", true, 0, false, TutorialLanguage::State::NoCode, "Pending Translation", ""},
        {"no language row", true, 7, false, TutorialLanguage::State::NoLanguageRow, "Pending Translation",
         "Pending Translation"},
        {"found", true, 7, true, TutorialLanguage::State::Found, "A traduire", "A traduire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db->exec("DELETE FROM tutorial");
        db->exec("DELETE FROM language");
        if (c.rows)
            add({{1, 1, "ZK604S01", "x"}}, c.altlangno);
        if (c.languageRow)
            language(7, "French", "A traduire");
        const TutorialLanguage l = Tutorials(*db).language();
        EXPECT_EQ(l.state, c.state);
        EXPECT_EQ(l.notice().isEmpty(), c.state == TutorialLanguage::State::Found);
        EXPECT_EQ(l.pendingText(false), QString::fromUtf8(c.pendingAdd));
        EXPECT_EQ(l.pendingText(true), QString::fromUtf8(c.pendingUp));
    }
    // The last case left one tutorial row behind, which is now pointed at language 8. The name is
    // stored with spaces around it and comes back trimmed.
    language(8, "  Dutch  ", "Te vertalen");
    db->exec("UPDATE tutorial SET altlangno = 8");
    EXPECT_EQ(Tutorials(*db).prime(1).olangname, "Dutch");
}

TEST(TutorialPriming, PutsTheFirstStepAndTheLanguageNameInTheSession)
{
    test::TempFolder tmp;
    Session s;
    s.setSystem(db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true}));
    const db::Database& db = s.system();
    // The steps start at 3, so priming has to take the lowest existing number rather than assume
    // 1. Both are stored as done to show that priming clears the marks.
    for (int stepno : {3, 4})
        db.insert("tutorial", {{"tutorno", 2},
                               {"stepno", stepno},
                               {"formcd", "ZK604S01"},
                               {"altlangno", 8},
                               {"donethis", true}});
    s.tutorno = 2;
    prime(s);
    EXPECT_EQ(s.stepno, 3);
    EXPECT_EQ(s.olangname, s.initchar) << "no language row";
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM tutorial WHERE donethis = 1").toInt(), 0);

    db.insert("language", {{"altlangno", 8}, {"olangname", " Dutch "}, {"pendingmsg", "Te vertalen"}});
    // Tutorial 9 has no rows, so the step becomes 0, yet the language name is still found through
    // the rows of tutorial 2.
    s.tutorno = 9;
    prime(s);
    EXPECT_EQ(s.stepno, 0) << "a tutorial without steps";
    EXPECT_EQ(s.olangname, "Dutch");
}

TEST_F(TutorialTest, UpdateWritesOneLanguageAndOwesTheOther)
{
    db->insert("tutorial", {{"tutorno", 1}, {"stepno", 1}, {"formcd", "ZK604S01"}});
    const Tutorials t(*db);
    const qint64 recno = t.find(1, 1)->recno;
    // The last value in the braces picks the language being written: false writes tutortext, true
    // writes otutortext. The separate pending text goes into the other column only when that one
    // is still empty, as it is here.
    t.update(recno, {"ZK100S23", true, 10, 20, "English text", false}, QStringLiteral("A traduire"));
    Step s = *t.at(recno);
    EXPECT_EQ(s.tutortext, "English text");
    EXPECT_EQ(s.otutortext, "A traduire");
    EXPECT_EQ(s.formcd, "ZK100S23");
    EXPECT_TRUE(s.clickdone);
    EXPECT_EQ(s.leftposn, 10);
    EXPECT_EQ(s.topposn, 20);

    t.update(recno, {"ZK100S23", false, 0, 0, "Texte", true}, kPendingTranslation);
    s = *t.at(recno);
    EXPECT_EQ(s.otutortext, "Texte");
    EXPECT_EQ(s.tutortext, "English text") << "a written English text is not replaced";

    // With the English text emptied, the same kind of update fills it with the pending text
    // instead of leaving it alone.
    db->update("tutorial", recno, {{"tutortext", ""}});
    t.update(recno, {"ZK100S23", false, 0, 0, "Texte 2", true}, kPendingTranslation);
    EXPECT_EQ(t.at(recno)->tutortext, "Pending Translation");
}

TEST_F(TutorialTest, PrimingAndProgressOnAReadOnlyProgramFolder)
{
    add({{1, 1, "ZK604S01", "a"}, {1, 2, "ZK100S23", "b"}, {1, 3, "ZK100S23", "c"}});
    db->exec("UPDATE tutorial SET donethis = 1");
    EXPECT_EQ(Tutorials(*db).prime(1).stepno, 1);
    EXPECT_FALSE(done(1, 1));
    EXPECT_FALSE(done(1, 3));
    EXPECT_EQ(Tutorials(*db).prime(42).stepno, 0);

    // The writable database is closed before the same file is opened read-only.
    db.reset();
    auto ro = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.readOnly = true});
    const Tutorials t(*ro);
    EXPECT_EQ(t.prime(1).stepno, 1);
    // A user without write access still moves on through the tutorial.
    const Opening o = t.open(1, 1, "ZK100S23");
    // Step 1 cannot be marked done here, but the move to step 2 depends only on the caller's
    // screen, so it still happens and without a notice.
    ASSERT_TRUE(o.step);
    EXPECT_EQ(o.step->stepno, 2);
    EXPECT_TRUE(o.notice.isEmpty());
}
