/*
 * Runs grade operations and their undo against a fixture database, then checks both the live rows
 * in plprefs and what a GradeLog has recorded. One log object goes to runGradeOperation and then
 * to undoGrades, so an undo works from what earlier operations recorded. Rows are compared as text
 * such as P101:A=n, meaning plant 101, class A, grade n; S and G mark a species row and the genus
 * row. Cases in a table share one database, so their loops empty plprefs and the log together
 * before a case begins.
 */
#include "CultureFixture.h"

#include "culture/GradeChanges.h"

#include <gtest/gtest.h>

namespace mb::culture {
namespace {

using test::CultureFixture;

class GradeChangesTest : public ::testing::Test {
protected:
    CultureFixture fx;
    GradeLog log;

    const db::Database& db() { return fx.db(); }

    void start(const QStringList& rows)
    {
        for (const QString& r : rows)
            fx.gradeRow("S", r);
    }
    // Builds an action in group S. The species code of a line is read from plants, so it matches
    // what the database holds: 101 and 102 give species 2, 103 gives species 3.
    GradeAction action(const char* cls, const char* grade, const QVector<qint64>& plantnos)
    {
        GradeAction a{CultureFixture::kGenus, "S", cls, grade, {}};
        for (qint64 p : plantnos) {
            const qint64 sp = db().scalar("SELECT speciescd FROM plants WHERE plantno = ?", {p}).toLongLong();
            a.lines.append({p, sp, 0});
        }
        return a;
    }
    bool run(GradeOp op, const char* cls, const char* grade, const QVector<qint64>& plantnos)
    {
        return runGradeOperation(db(), log, op, action(cls, grade, plantnos));
    }
    // The log rows of change `n`: "DEL G=a ADD S1=a ...".
    std::string logOf(int n) const
    {
        QStringList out;
        for (const GradeLogRow& r : log.rows()) {
            if (r.changeno != n)
                continue;
            QString who(QLatin1Char(r.level));
            if (r.level == kSpecies)
                who += QString::number(r.speciescd);
            if (r.level == kPlant)
                who += QString::number(r.plantno);
            // An UPD row carries the grade from before the change, which is what an undo needs:
            // P102 going from a to n is logged as UPD P102=a. A DEL row carries the grade removed,
            // an ADD row the grade written.
            out << r.optype + ' ' + who + '=' + r.prefcd;
        }
        return out.join(' ').toStdString();
    }
};

struct OpCase {
    const char* what;
    QStringList start;
    GradeOp op;
    const char* grade; // on class A
    QVector<qint64> lines;
    const char* rows; // live rows of the group afterwards
    const char* log;  // the change's log rows in order; "" when nothing changed
};

// A change below a wider row first breaks that row into rows for the others it covered, so their
// grade stays the same. When the wider row already holds the wanted grade nothing is written.
// Plant rows that come to agree are not merged: P101=n and P102=n stay two rows.
TEST_F(GradeChangesTest, EachOperationWritesAndLogsAsTheShapeDemands)
{
    // Lines are worked through one after the other. With G=a and plants 101 and 103 going to n,
    // the genus row is replaced by S1=a and S3=a, species 2 is written out as P102=a and P101=n,
    // and then the S3 row just added is deleted for P103=n.
    const OpCase cases[] = {
        {"a plant under a genus row breaks the genus row up",
         {"G:A=a"},
         GradeOp::ApplyPlants,
         "n",
         {101},
         "P101:A=n P102:A=a S1:A=a S3:A=a",
         "DEL G=a ADD S1=a ADD S3=a ADD P102=a ADD P101=n"},
        {"then a second plant of that species",
         {"P101:A=n", "P102:A=a", "S1:A=a", "S3:A=a"},
         GradeOp::ApplyPlants,
         "n",
         {102},
         "P101:A=n P102:A=n S1:A=a S3:A=a",
         "UPD P102=a"},
        {"two plants of two species under a genus row",
         {"G:A=a"},
         GradeOp::ApplyPlants,
         "n",
         {101, 103},
         "P101:A=n P102:A=a P103:A=n S1:A=a",
         "DEL G=a ADD S1=a ADD S3=a ADD P102=a ADD P101=n DEL S3=a ADD P103=n"},
        {"a plant whose species has a row",
         {"S2:A=a"},
         GradeOp::ApplyPlants,
         "n",
         {101},
         "P101:A=n P102:A=a",
         "DEL S2=a ADD P102=a ADD P101=n"},
        {"a plant whose species row holds the grade",
         {"S2:A=n"},
         GradeOp::ApplyPlants,
         "n",
         {101},
         "S2:A=n",
         ""},
        {"a plant with nothing yet", {}, GradeOp::ApplyPlants, "a", {103}, "P103:A=a", "ADD P103=a"},
        {"the genus row holds the grade already", {"G:A=a"}, GradeOp::ApplyPlants, "a", {101}, "G:A=a", ""},
        {"no line, genus row or not", {"G:A=a"}, GradeOp::ApplyPlants, "n", {}, "G:A=a", ""},

        {"two lines of one species", {}, GradeOp::ApplySpecies, "n", {101, 102}, "S2:A=n", "ADD S2=n"},
        {"a species row takes over its plant rows",
         {"P103:A=a", "P101:A=a"},
         GradeOp::ApplySpecies,
         "n",
         {103},
         "P101:A=a S3:A=n",
         "ADD S3=n DEL P103=a"},
        {"two species under a genus row",
         {"G:A=a"},
         GradeOp::ApplySpecies,
         "n",
         {101, 103},
         "S1:A=a S2:A=n S3:A=n",
         "DEL G=a ADD S1=a ADD S3=a ADD S2=n UPD S3=a"},
        {"species, genus row holding the grade", {"G:A=n"}, GradeOp::ApplySpecies, "n", {101}, "G:A=n", ""},
        {"species, no line", {"G:A=a"}, GradeOp::ApplySpecies, "n", {}, "G:A=a", ""},

        {"the genus over species and plant rows",
         {"S2:A=a", "P103:A=n", "S1:B=w"},
         GradeOp::ApplyGenus,
         "a",
         {},
         "G:A=a S1:B=w",
         "ADD G=a DEL P103=n DEL S2=a"},
        {"the genus row changes its grade", {"G:A=a"}, GradeOp::ApplyGenus, "n", {}, "G:A=n", "UPD G=a"},
        {"the genus row has the grade", {"G:A=a"}, GradeOp::ApplyGenus, "a", {}, "G:A=a", ""},

        {"remove a plant's own row",
         {"P101:A=a", "P102:A=a"},
         GradeOp::RemovePlants,
         "",
         {101},
         "P102:A=a",
         "DEL P101=a"},
        {"remove a plant under a species row",
         {"S2:A=a"},
         GradeOp::RemovePlants,
         "",
         {101},
         "P102:A=a",
         "DEL S2=a ADD P102=a"},
        {"remove a plant under the genus row",
         {"G:A=a"},
         GradeOp::RemovePlants,
         "",
         {101},
         "P102:A=a S1:A=a S3:A=a",
         "DEL G=a ADD S1=a ADD S3=a ADD P102=a"},
        {"remove a plant with nothing", {"S1:A=a"}, GradeOp::RemovePlants, "", {101}, "S1:A=a", ""},
        {"remove a species with only plant rows",
         {"P101:A=a", "P102:A=n"},
         GradeOp::RemoveSpecies,
         "",
         {101},
         "P101:A=a P102:A=n",
         ""},
        {"remove two species under the genus row",
         {"G:A=a"},
         GradeOp::RemoveSpecies,
         "",
         {101, 103},
         "S1:A=a",
         "DEL G=a ADD S1=a ADD S3=a DEL S3=a"},
        {"remove the genus row only", {"G:A=a", "G:B=w"}, GradeOp::RemoveGenus, "", {}, "G:B=w", "DEL G=a"},
        {"remove a genus row that is not there", {"S2:A=a"}, GradeOp::RemoveGenus, "", {}, "S2:A=a", ""},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log puts its number back to 0, so a case's change is number 1 whatever ran
        // before it.
        db().exec("DELETE FROM plprefs");
        log.clear();
        start(c.start);
        const bool changed = run(c.op, "A", c.grade, c.lines);
        EXPECT_EQ(fx.gradeRows(), c.rows);
        EXPECT_EQ(logOf(1), c.log);
        EXPECT_EQ(changed, std::string(c.log) != "");
        EXPECT_EQ(log.changeno(), changed ? 1 : 0);
    }
}

TEST_F(GradeChangesTest, ADivisionLineCountsAsItsSpeciesAndAmongTheOthers)
{
    // Plant 105 has species code 7, the same number as the division, and action() reads that code
    // from plants. The grade for its line therefore lands on S7.
    fx.division(CultureFixture::kGenus, 7, 0, "Japanese maples", "Jap", 1);
    fx.species(CultureFixture::kGenus, 7, "Jap");
    fx.plant(105, CultureFixture::kGenus, 7, "Acer", "", "Beni", {{"divcd", 7}});
    start({"G:A=a"});
    ASSERT_TRUE(run(GradeOp::ApplySpecies, "A", "n", {105}));
    EXPECT_EQ(fx.gradeRows(), "S1:A=a S2:A=a S3:A=a S7:A=n");
    // Folding everything back into one genus row sets up the second half: breaking it up for plant
    // 101 must write S7 beside S1 and S3.
    ASSERT_TRUE(run(GradeOp::ApplyGenus, "A", "a", {}));
    ASSERT_TRUE(run(GradeOp::ApplyPlants, "A", "n", {101}));
    EXPECT_EQ(fx.gradeRows(), "P101:A=n P102:A=a S1:A=a S3:A=a S7:A=a");
}

// One step of an undo sequence: an action, an undo, or a change made
// elsewhere meanwhile; then the rows and the count.
struct Step {
    // The kind decides what the loop reads: op, grade and lines for Act, sql for Elsewhere, none
    // of these for Undo. Rows, count and notices are checked after all three.
    enum Kind { Act, Undo, Elsewhere } kind;
    GradeOp op = GradeOp::ApplyGenus;
    const char* grade = "";
    QVector<qint64> lines = {};
    const char* sql = "";
    const char* rows = "";
    int count = 0;
    int notices = 0;
};

Step act(GradeOp op, const char* grade, QVector<qint64> lines, const char* rows, int count)
{
    return {Step::Act, op, grade, std::move(lines), "", rows, count, 0};
}
// The operation and grade merely fill their places here. An undo with nothing left to take back is
// a valid step: rows and count stay as they are, without a notice.
Step undo(const char* rows, int count, int notices = 0)
{
    return {Step::Undo, GradeOp::ApplyGenus, "", {}, "", rows, count, notices};
}
Step elsewhere(const char* sql, const char* rows, int count)
{
    return {Step::Elsewhere, GradeOp::ApplyGenus, "", {}, sql, rows, count, 0};
}

TEST_F(GradeChangesTest, UndoTakesActionsBackOneByOneLatestFirst)
{
    struct Sequence {
        const char* what;
        QStringList start;
        QVector<Step> steps;
    };
    // An undo uses up its change even if the rows can't be put back. After two genus applies whose
    // row is then marked deleted elsewhere, the first undo gives one notice and count 1, the
    // second one notice and count 0. A removed plant row is different: when its record is gone it
    // is written anew, still with a notice.
    const Sequence sequences[] = {
        {"two actions, two undos",
         {},
         {act(GradeOp::ApplyGenus, "a", {}, "G:A=a", 1),
          act(GradeOp::ApplyPlants, "n", {101}, "P101:A=n P102:A=a S1:A=a S3:A=a", 2), undo("G:A=a", 1),
          undo("", 0), undo("", 0)}},
        {"nothing written takes no number",
         {"G:A=a"},
         {act(GradeOp::ApplyPlants, "a", {101}, "G:A=a", 0), act(GradeOp::RemoveSpecies, "", {}, "G:A=a", 0),
          act(GradeOp::ApplyGenus, "n", {}, "G:A=n", 1), undo("G:A=a", 0)}},
        {"a plant apply under a genus row goes back to that row alone",
         {"G:A=a"},
         {act(GradeOp::ApplyPlants, "n", {101, 103}, "P101:A=n P102:A=a P103:A=n S1:A=a", 1),
          undo("G:A=a", 0)}},
        {"a species apply over two species under a genus row",
         {"G:A=a"},
         {act(GradeOp::ApplySpecies, "n", {101, 103}, "S1:A=a S2:A=n S3:A=n", 1), undo("G:A=a", 0)}},
        {"a species removal over two species under a genus row",
         {"G:A=a"},
         {act(GradeOp::RemoveSpecies, "", {101, 103}, "S1:A=a", 1), undo("G:A=a", 0)}},
        {"a genus apply brings back what it replaced",
         {"S2:A=a", "P103:A=n"},
         {act(GradeOp::ApplyGenus, "d", {}, "G:A=d", 1), undo("P103:A=n S2:A=a", 0)}},
        {"a genus removal comes back whatever grade is chosen",
         {"G:A=a"},
         {act(GradeOp::RemoveGenus, "n", {}, "", 1), undo("G:A=a", 0)}},
        {"a change none of whose rows can be put back leaves the log",
         {},
         {act(GradeOp::ApplyGenus, "a", {}, "G:A=a", 1), act(GradeOp::ApplyGenus, "n", {}, "G:A=n", 2),
          elsewhere("UPDATE plprefs SET deleted = 1", "", 2), undo("", 1, 1), undo("", 0, 1)}},
        {"a removed plant row comes back as it was, else as a new row",
         {"P101:A=a"},
         {act(GradeOp::RemovePlants, "", {101}, "", 1), elsewhere("DELETE FROM plprefs", "", 1),
          undo("P101:A=a", 0, 1)}},
    };
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.what);
        db().exec("DELETE FROM plprefs");
        log.clear();
        start(seq.start);
        int i = 0;
        for (const Step& st : seq.steps) {
            SCOPED_TRACE(++i);
            int notices = 0;
            if (st.kind == Step::Act)
                run(st.op, "A", st.grade, st.lines);
            else if (st.kind == Step::Undo)
                notices = int(undoGrades(db(), log).notices.size());
            else
                db().exec(st.sql);
            EXPECT_EQ(fx.gradeRows(), st.rows);
            EXPECT_EQ(log.changeno(), st.count);
            EXPECT_EQ(notices, st.notices);
        }
    }
}

TEST_F(GradeChangesTest, UndoneRowsComeBackAsTheyWere)
{
    // The record number is kept so that the check below can tell the same record coming back from
    // a new one with equal contents.
    const qint64 own = fx.gradeRow("S", "P103:A=n");
    start({"S2:A=a"});
    ASSERT_TRUE(run(GradeOp::ApplyGenus, "A", "d", {}));
    const UndoOutcome u = undoGrades(db(), log);
    EXPECT_TRUE(u.undone);
    EXPECT_TRUE(u.notices.isEmpty());
    // The plant row is recalled; the species row is written again.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM plprefs WHERE recno = ? AND deleted = 0", {own}).toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM plprefs WHERE plantno = 103").toInt(), 1);

    // The freed number is taken again, and only the new change's rows carry it.
    ASSERT_TRUE(run(GradeOp::ApplyGenus, "A", "a", {}));
    EXPECT_EQ(log.changeno(), 1);
    EXPECT_EQ(logOf(1), "ADD G=a DEL P103=n DEL S2=a");
    EXPECT_EQ(gradeUndoGroup(log), QString("S"));
}

TEST_F(GradeChangesTest, ChangeNumbersCountPastThreeDigits)
{
    start({"G:A=a"});
    // Even i gives n and odd i gives a, so from the starting a each run changes the grade and
    // takes a number. The last run, i = 1000, writes n, and undoing it brings back the a of i =
    // 999.
    for (int i = 0; i < 1001; ++i)
        ASSERT_TRUE(run(GradeOp::ApplyGenus, "A", i % 2 ? "a" : "n", {}));
    EXPECT_EQ(log.changeno(), 1001);
    EXPECT_EQ(fx.gradeRows(), "G:A=n");
    EXPECT_EQ(logOf(1001), "UPD G=a");
    undoGrades(db(), log);
    EXPECT_EQ(log.changeno(), 1000);
    EXPECT_EQ(fx.gradeRows(), "G:A=a");
}

TEST_F(GradeChangesTest, AFailureAtAnyStepWritesNothingAndLogsNothing)
{
    start({"G:A=a"});
    // The log must still be empty after a failed round; the final round goes through and leaves
    // change 1. The seven writes match the rows this action logs: DEL G, ADD S1, ADD S3, ADD P102,
    // ADD P101, DEL S3, ADD P103.
    const int writes = test::failAtEachStep(
        fx, {"plprefs"},
        [&] {
            run(GradeOp::ApplyPlants, "A", "n", {101, 103});
        },
        [&] { EXPECT_EQ(log.changeno(), 0); });
    EXPECT_EQ(writes, 7);
    ASSERT_EQ(log.changeno(), 1);
    // Undo has the same duty the other way round: a failed one must keep change 1 in the log, so
    // that it can be tried again.
    test::failAtEachStep(
        fx, {"plprefs"}, [&] { undoGrades(db(), log); }, [&] { EXPECT_EQ(log.changeno(), 1); });
    EXPECT_EQ(log.changeno(), 0);
    EXPECT_EQ(fx.gradeRows(), "G:A=a");
}

TEST_F(GradeChangesTest, AReadOnlyDatabaseRefusesBeforeAnything)
{
    start({"G:A=a"});
    // The starting row has to be written before this point, as the folder is opened again
    // read-only. db() asks the fixture on each call, so the test holds no reference across the
    // reopening.
    fx.s().closeDatabases();
    plantdata::openDatabaseFolder(fx.s(), fx.f.folder, fx.f.program, {.readOnly = true});
    try {
        run(GradeOp::ApplyGenus, "A", "n", {});
        ADD_FAILURE() << "no refusal";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.code(), db::code::ReadOnly);
    }
    EXPECT_EQ(log.changeno(), 0);
    EXPECT_EQ(fx.gradeRows(), "G:A=a");
}

} // namespace
} // namespace mb::culture
