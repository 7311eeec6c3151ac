/*
 * Runs care operations against the fixture's database and compares three results: the rows left in
 * careplan, the entries in the CareLog and the outcome handed back. Rows are written as short
 * text, so S2:F5 is a species row for species 2, activity F, month 5. start() sets up table and
 * log, run() turns plant numbers into a CareAction and executes it, and undoCare() reads the same
 * log to take the latest action back. Table and log carry over from step to step, so a case that
 * skipped start() would go on from the previous one's rows and numbers. The last test covers the
 * text lines built from those rows.
 */
#include "CultureFixture.h"

#include "culture/CareChanges.h"
#include "culture/CareLines.h"
#include "culture/CultureSet.h"

#include <gtest/gtest.h>

namespace mb::culture {
namespace {

using test::CultureFixture;

class CareChangesTest : public ::testing::Test {
protected:
    CultureFixture fx;
    CareLog log;

    const db::Database& db() { return fx.db(); }

    // Sets the whole careplan table from short row texts. A leading minus marks a removed row:
    // "-G:F3" becomes careRow("G:F3", true).
    void start(const QStringList& rows)
    {
        // The rows go outright instead of being marked deleted, because an apply recalls a marked
        // row (logged R) where it would otherwise add one (logged A).
        db().exec("DELETE FROM careplan");
        // Clearing brings changeno() back to 0, so the first action of a case is number 1, which
        // logOf(1) relies on.
        log.clear();
        for (QString r : rows) {
            const bool removed = r.startsWith('-');
            fx.careRow(removed ? r.mid(1) : r, removed);
        }
    }
    CareAction action(QVector<int> months, bool overwrite, const QVector<qint64>& plantnos)
    {
        CareAction a{CultureFixture::kGenus, "F", std::move(months), overwrite, {}};
        for (qint64 p : plantnos) {
            const qint64 sp = db().scalar("SELECT speciescd FROM plants WHERE plantno = ?", {p}).toLongLong();
            a.lines.append({{p, sp, 0}, QStringLiteral("line %1").arg(p)});
        }
        return a;
    }
    CareOutcome run(CareOp op, QVector<int> months, bool overwrite, const QVector<qint64>& plantnos)
    {
        return runCareOperation(db(), log, op, action(std::move(months), overwrite, plantnos));
    }
    // Renders the entries of change n in log order as letter, level and month. Species and plant
    // entries carry their code, as in "D S2:4" or "A P101:7"; a genus entry has none, as in "A
    // G:3". A number without entries gives an empty string.
    std::string logOf(int n) const
    {
        QStringList out;
        for (const CareLogRow& r : log.rows()) {
            if (r.changeno != n)
                continue;
            QString who(QLatin1Char(r.level));
            if (r.level == kSpecies)
                who += QString::number(r.speciescd);
            if (r.level == kPlant)
                who += QString::number(r.plantno);
            out << QString(QLatin1Char(r.addordel)) + ' ' + who + ':' + QString::number(r.monthno);
        }
        return out.join(' ').toStdString();
    }
};

TEST_F(CareChangesTest, EachButtonWritesItsLevelInKeepOrOverwriteMode)
{
    struct Case {
        const char* what;
        QStringList start;
        CareOp op;
        QVector<int> months;
        bool overwrite;
        QVector<qint64> lines;
        const char* rows; // every row afterwards, removed ones marked "-"
        const char* log;
    };
    // The expected row text lists removed rows first, then live ones. Keep mode replaces the
    // months of the chosen level alone: applying 3 and 4 to the genus drops G:F9 and leaves S2 and
    // P101. Overwrite also removes the narrower levels, logged before the level itself. A month
    // the level already had is logged as D and then R, so the row ends as it began and the action
    // still counts as a change. An empty month list just clears the level.
    const Case cases[] = {
        {"genus, keep",
         {"S2:F5", "P101:F6", "G:F9"},
         CareOp::ApplyGenus,
         {3, 4},
         false,
         {},
         "-G:F9 G:F3 G:F4 P101:F6 S2:F5",
         "D G:9 A G:3 A G:4"},
        {"genus, overwrite",
         {"S2:F5", "P101:F6", "G:F9"},
         CareOp::ApplyGenus,
         {3, 4},
         true,
         {},
         "-G:F9 -P101:F6 -S2:F5 G:F3 G:F4",
         "D S2:5 D P101:6 D G:9 A G:3 A G:4"},
        {"a month removed earlier comes back",
         {"-G:F3"},
         CareOp::ApplyGenus,
         {3},
         false,
         {},
         "G:F3",
         "R G:3"},
        {"a month kept is removed and brought back",
         {"G:F3"},
         CareOp::ApplyGenus,
         {3},
         false,
         {},
         "G:F3",
         "D G:3 R G:3"},
        {"genus with no month clears the genus",
         {"G:F3", "S2:F4"},
         CareOp::ApplyGenus,
         {},
         false,
         {},
         "-G:F3 S2:F4",
         "D G:3"},
        {"one species however many of its lines",
         {},
         CareOp::ApplySpecies,
         {5},
         false,
         {101, 102},
         "S2:F5",
         "A S2:5"},
        {"species, keep",
         {"S2:F4", "P101:F6", "G:F1"},
         CareOp::ApplySpecies,
         {5},
         false,
         {101},
         "-S2:F4 G:F1 P101:F6 S2:F5",
         "D S2:4 A S2:5"},
        {"species, overwrite",
         {"S2:F4", "P101:F6", "G:F1"},
         CareOp::ApplySpecies,
         {5},
         true,
         {101},
         "-P101:F6 -S2:F4 G:F1 S2:F5",
         "D S2:4 D P101:6 A S2:5"},
        {"plants with no month fall back",
         {"P101:F6", "S2:F4"},
         CareOp::ApplyPlants,
         {},
         false,
         {101},
         "-P101:F6 S2:F4",
         "D P101:6"},
        {"plants, a month they had",
         {"P101:F6"},
         CareOp::ApplyPlants,
         {6, 7},
         false,
         {101, 103},
         "P101:F6 P101:F7 P103:F6 P103:F7",
         "D P101:6 R P101:6 A P101:7 A P103:6 A P103:7"},
        {"remove the genus rows only",
         {"G:F3", "S2:F4", "P101:F5"},
         CareOp::RemoveGenus,
         {},
         false,
         {},
         "-G:F3 P101:F5 S2:F4",
         "D G:3"},
        {"remove species rows of each line",
         {"S2:F4", "S3:F4", "P101:F5"},
         CareOp::RemoveSpecies,
         {},
         false,
         {101, 102},
         "-S2:F4 P101:F5 S3:F4",
         "D S2:4"},
        {"remove a plant's rows",
         {"P101:F5", "P101:F6", "P102:F1"},
         CareOp::RemovePlants,
         {},
         false,
         {101},
         "-P101:F5 -P101:F6 P102:F1",
         "D P101:5 D P101:6"},
        {"remove for plants that have none", {"S2:F4"}, CareOp::RemovePlants, {}, false, {101}, "S2:F4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.start);
        const CareOutcome out = run(c.op, c.months, c.overwrite, c.lines);
        // Passing true brings the removed rows into the text, so a row deleted outright instead of
        // marked would show up as missing.
        EXPECT_EQ(fx.careRows(true), c.rows);
        EXPECT_EQ(logOf(1), c.log);
        // The std::string is needed: comparing c.log with "" directly would compare two pointers,
        // not their text.
        EXPECT_EQ(out.changed, std::string(c.log) != "");
        // An action that changed nothing takes no number, as when RemovePlants meets a plant
        // without rows.
        EXPECT_EQ(log.changeno(), out.changed ? 1 : 0);
    }
}

TEST_F(CareChangesTest, TheWatchNoticesTellWhichLevelNowApplies)
{
    struct Case {
        QStringList start;
        CareOp op;
        QVector<qint64> lines;
        const char* notice; // "" for none
        const char* title;
    };
    const Case cases[] = {
        {{"S2:F4"}, CareOp::RemoveSpecies, {101}, "", ""},
        {{"S2:F4", "G:F1"},
         CareOp::RemoveSpecies,
         {103, 101},
         "line 101\n\nRemoving Species definitions:-\n\nGenus definitions exist and now will apply for this "
         "species\n\nWatch the line and see it happen!!",
         "Info..."},
        {{"S2:F4", "G:F1"}, CareOp::RemoveSpecies, {103}, "", ""},
        {{"P101:F4", "S2:F1"},
         CareOp::RemovePlants,
         {103, 101},
         "line 101\n\nSpecies definitions exist and will now apply for this species\n\nWatch the line and "
         "see it "
         "happen!!",
         "Info"},
        {{"P101:F4", "G:F1"},
         CareOp::RemovePlants,
         {101},
         "line 101\n\nSpecies definitions do NOT exist for this Plant\n\nGenus definitions DO exist and will "
         "now "
         "apply for this Plant\n\nWatch the line and see it happen!!",
         "Info..."},
        {{"P101:F4"}, CareOp::RemovePlants, {101}, "", ""},
        {{"G:F1"}, CareOp::RemovePlants, {101}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.join(' ').toStdString());
        start(c.start);
        const CareOutcome out = run(c.op, {}, false, c.lines);
        // A missing notice is turned into an empty string, so "" in the table stands for no
        // notice.
        EXPECT_EQ(out.notice.value_or(QString()).toStdString(), c.notice);
        EXPECT_EQ(out.noticeTitle.toStdString(), c.title);
    }
}

TEST_F(CareChangesTest, UndoTakesEachActionBackWhole)
{
    // One step and the state expected right after it. Undo and Elsewhere steps still fill in op,
    // months and lines to reach the later fields, but the loop ignores those values.
    struct Step {
        // Elsewhere runs plain SQL, so the table changes without the log knowing.
        enum Kind { Act, Undo, Elsewhere } kind;
        CareOp op = CareOp::ApplyGenus;
        QVector<int> months = {};
        bool overwrite = false;
        QVector<qint64> lines = {};
        const char* sql = "";
        // Live rows only, unlike the table in the first test: careRows() is called here without
        // true.
        const char* rows = "";
        int count = 0;
        int notices = 0;
    };
    struct Sequence {
        const char* what;
        QStringList start;
        QVector<Step> steps;
    };
    // Undo reverses the latest action entry by entry: a row logged A or R is removed again, a row
    // logged D comes back. In the removals sequence the second RemovePlants finds nothing, so the
    // count stays at 2, and an undo on an empty log changes nothing. Where month 2 was deleted by
    // SQL, the undo reports that one row, still removes month 3 and still restores G:F1.
    const Sequence sequences[] = {
        {"an overwrite genus apply",
         {"S2:F5", "P101:F6", "G:F9"},
         {{Step::Act, CareOp::ApplyGenus, {3}, true, {}, "", "G:F3", 1},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "G:F9 P101:F6 S2:F5", 0}}},
        {"a month removed and brought back in one action",
         {"G:F9"},
         {{Step::Act, CareOp::ApplyGenus, {9}, false, {}, "", "G:F9", 1},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "G:F9", 0}}},
        {"a plant apply that recalled a removed month",
         {"-P101:F6"},
         {{Step::Act, CareOp::ApplyPlants, {6}, false, {101}, "", "P101:F6", 1},
          {Step::Undo, CareOp::ApplyPlants, {}, false, {}, "", "", 0}}},
        {"removals come back, one action at a time",
         {"G:F1", "S2:F2", "P101:F3"},
         {{Step::Act, CareOp::RemoveGenus, {}, false, {}, "", "P101:F3 S2:F2", 1},
          {Step::Act, CareOp::RemovePlants, {}, false, {101}, "", "S2:F2", 2},
          {Step::Act, CareOp::RemovePlants, {}, false, {101}, "", "S2:F2", 2},
          {Step::Act, CareOp::RemoveSpecies, {}, false, {102}, "", "", 3},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "S2:F2", 2},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "P101:F3 S2:F2", 1},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "G:F1 P101:F3 S2:F2", 0},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "G:F1 P101:F3 S2:F2", 0}}},
        {"a row gone meanwhile is told and the rest undone",
         {"G:F1"},
         {{Step::Act, CareOp::ApplyGenus, {2, 3}, false, {}, "", "G:F2 G:F3", 1},
          {Step::Elsewhere,
           CareOp::ApplyGenus,
           {},
           false,
           {},
           "UPDATE careplan SET deleted = 1 WHERE monthno = 2",
           "G:F3",
           1},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "G:F1", 0, 1}}},
        {"a new action takes the freed number",
         {},
         {{Step::Act, CareOp::ApplyGenus, {2}, false, {}, "", "G:F2", 1},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "", 0},
          {Step::Act, CareOp::ApplySpecies, {4}, false, {103}, "", "S3:F4", 1},
          {Step::Undo, CareOp::ApplyGenus, {}, false, {}, "", "", 0}}},
    };
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.what);
        start(seq.start);
        int i = 0;
        for (const Step& st : seq.steps) {
            // Steps are counted from 1, so a failure names the sequence and the step within it.
            SCOPED_TRACE(++i);
            int notices = 0;
            if (st.kind == Step::Act)
                run(st.op, st.months, st.overwrite, st.lines);
            else if (st.kind == Step::Undo)
                notices = int(undoCare(db(), log).notices.size());
            else
                db().exec(st.sql);
            EXPECT_EQ(fx.careRows(), st.rows);
            EXPECT_EQ(log.changeno(), st.count);
            EXPECT_EQ(notices, st.notices);
        }
        // No key ever has two live rows.
        EXPECT_EQ(
            db().scalar("SELECT count(*) FROM (SELECT 1 FROM careplan WHERE deleted = 0 GROUP BY "
                        "applicflag, genuscd, speciescd, plantno, culturecd, monthno HAVING count(*) > 1)")
                .toInt(),
            0);
    }
}

TEST_F(CareChangesTest, AFailureAtAnyStepWritesNothingAndLogsNothing)
{
    // The removed G:F3 makes the apply recall one row as well as insert one, so both kinds of
    // write are made to fail.
    start({"S2:F5", "P101:F6", "G:F9", "-G:F3"});
    const int writes = test::failAtEachStep(
        fx, {"careplan"},
        [&] {
            run(CareOp::ApplyGenus, {3, 4}, true, {});
        },
        [&] { EXPECT_EQ(log.changeno(), 0); });
    // Three removals (S2:F5, P101:F6, G:F9), one recall (G:F3) and one insert (G:F4).
    EXPECT_EQ(writes, 5);
    // The undo needs a logged action, so this relies on the call above ending with a run that
    // succeeds. After a failed undo the change must still be in the log, ready to be tried again.
    test::failAtEachStep(
        fx, {"careplan"}, [&] { undoCare(db(), log); }, [&] { EXPECT_EQ(log.changeno(), 1); });
    EXPECT_EQ(fx.careRows(), "G:F9 P101:F6 S2:F5");
}

// The months column is as wide as the longest month text among the lines, so the names start in
// the same column whichever level applies.
TEST_F(CareChangesTest, CareLinesLineTheNamesUp)
{
    start({"P101:F3", "P101:F4", "P101:F5", "S3:F7"});
    CultureSet set(fx.s(), "ZK641S01", CultureFixture::kGenus, 0);
    const QVector<CareLine> lines =
        careLines(db(), CultureFixture::kGenus, "F", set.plants(), false, "N", fx.s().mths);
    QStringList texts;
    for (const CareLine& l : lines)
        texts << l.text;
    const QString blank(15 + 5, ' '); // the widest months, and "(L) " and a blank
    EXPECT_EQ(texts, (QStringList{blank + "A.", "(P) March April May A. palmatum 'Bloodgood'",
                                  blank + "A. palmatum 'Osakazuki'", "(S) July            A. rubrum"}));
    // The months field itself is not padded: without a level it holds four blanks, the width of
    // "(P) ", while text is filled up to the common width.
    EXPECT_EQ(lines[0].months, "    ");

    // Southern months show shifted; no months at all gives four blanks.
    const QVector<CareLine> south =
        careLines(db(), CultureFixture::kGenus, "F", set.plants(), false, "S", fx.s().mths);
    // Six months are added, wrapping at the year's end: March (3) becomes September (9), and July
    // (7) becomes January (1).
    EXPECT_EQ(south[1].text, "(P) September October November A. palmatum 'Bloodgood'");
    // 26 is the length of "September October November", now the widest month text.
    EXPECT_EQ(south[3].text, "(S) " + QString("January").leftJustified(26) + " A. rubrum");
    // No row has activity P, so the month width is 0 and only the four blanks precede the name.
    const QVector<CareLine> none =
        careLines(db(), CultureFixture::kGenus, "P", set.plants(), false, "N", fx.s().mths);
    EXPECT_EQ(none[1].text, "    A. palmatum 'Bloodgood'");
    EXPECT_EQ(none[1].level, 0);
    // An empty plant list still yields one line, marked as a placeholder, so first() has something
    // to return.
    EXPECT_TRUE(
        careLines(db(), CultureFixture::kGenus, "F", {}, false, "N", fx.s().mths).first().placeholder);

    // Each month brings its own leading blank after "Feed:- ", hence two blanks before March and
    // one trailing blank when there are no months.
    EXPECT_EQ(careSummary("Feed", {3, 4}, fx.s().mths), "Feed:-  March April");
    EXPECT_EQ(careSummary("Feed", {}, fx.s().mths), "Feed:- ");
}

} // namespace
} // namespace mb::culture
