/*
 * Tests the label texts stored per plant, kind, tape and design, and the catalogue of tapes behind
 * them. The Labels fixture loads the label kinds into its database; tests then write through
 * saveLabel and read back through savedLabel for one key or previousLabels for a whole plant. Rows
 * in labldata refer to a kind in labelcds, and a missing kind matters: saving a tape label adds
 * its kind, while a listing stops there. The tests of key text, tape change and catalogue need no
 * database.
 */
#include "labels/SavedLabels.h"

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"
#include "platform/db/Seed.h"
#include "support/StopEachStep.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

using test::OpenedFolders;

struct Labels : ::testing::Test {
    OpenedFolders f;
    test::TestPrompter prompter;

    Labels()
    {
        // The label kinds a new database is given.
        db::loadSeedFile(f.db(), QStringLiteral("labelcds"),
                         db::kNewDatabaseSeed + QStringLiteral("/labelcds.tsv"));
        f.open();
        prompter.setMessagesAllowed(false);
    }
    const db::Database& db() const { return f.db(); }
    qint64 count(const QString& sql) const { return db().scalar(sql).toLongLong(); }
    // Fills the three fields the tests vary; the others keep the defaults of LabelKey.
    LabelKey key(int tape, const QString& design, qint64 plant = 15) const
    {
        LabelKey k;
        k.plantno = plant;
        k.tapesize = tape;
        k.designCd = design;
        return k;
    }
};

TEST(LabelKeyText, FiveNumbersAndTheDesignFilledToNine)
{
    // Five numbers, right-aligned in ten characters, and a design filled with blanks to nine make
    // 5 x 10 + 9 = 59 characters. An empty design still takes its nine.
    const struct {
        LabelKey key;
        const char* text;
    } cases[] = {
        {{15, 0, 16, 3, 9, "9-40-A"},
         "        15         0        16         3         9"
         "9-40-A   "},
        {{15, 0, 16, 3, 12, "12-40-A"},
         "        15         0        16         3        12"
         "12-40-A  "},
        {{7, 2, 1, 1, 0, ""},
         "         7         2         1         1         0"
         "         "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(labelKeyText(c.key), QString::fromLatin1(c.text));
        EXPECT_EQ(labelKeyText(c.key).size(), 59);
    }
}

TEST_F(Labels, TwoSavesOfOneKeyLeaveOneRowOfTheSecond)
{
    EXPECT_EQ(savedLabel(db(), key(9, "9-40-A")), "");
    ASSERT_TRUE(saveLabel(f.s, prompter, key(9, "9-40-A"), "  Acer\rRed  ", "Acer 'One'"));
    // The blank after the design makes no difference to the key, so this save replaces both the
    // text and the plant name of the first row.
    ASSERT_TRUE(saveLabel(f.s, prompter, key(9, "9-40-A "), "Acer\rCrimson", "Acer 'Two'"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM labldata"), 1);
    EXPECT_EQ(savedLabel(db(), key(9, "9-40-A")), "Acer\rCrimson");
    EXPECT_EQ(db().scalar("SELECT plname FROM labldata").toString(), "Acer 'Two'");

    ASSERT_TRUE(saveLabel(f.s, prompter, key(9, "9-45-A"), "Acer short", "Acer"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM labldata"), 2) << "another design of one tape is another row";
    EXPECT_EQ(savedLabel(db(), key(9, "9-40-A")), "Acer\rCrimson");
    EXPECT_EQ(savedLabel(db(), key(12, "9-40-A")), "") << "the tape is part of the key";
    EXPECT_EQ(savedLabel(db(), key(9, "9-40-A", 16)), "") << "and so is the plant";

    // A deleted row is hidden: the next save appends.
    db().markDeleted("labldata",
                     db().scalar("SELECT recno FROM labldata WHERE designcd = '9-45-A'").toLongLong());
    EXPECT_EQ(savedLabel(db(), key(9, "9-45-A")), "");
    ASSERT_TRUE(saveLabel(f.s, prompter, key(9, "9-45-A"), "Again", "Acer"));
    EXPECT_EQ(savedLabel(db(), key(9, "9-45-A")), "Again");
}

TEST_F(Labels, ReadOnlyDatabaseRefusesWithTheProfileMessage)
{
    f.s.VQreadonly = true;
    // The message is announced before the call that raises it, and verifyDone confirms it at the
    // end.
    prompter.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(saveLabel(f.s, prompter, key(9, "9-40-A"), "Acer", "Acer"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM labldata"), 0);
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(Labels, TheTapeLabelKindShipsAndAnOlderDatabaseGetsItWithItsFirstSave)
{
    EXPECT_EQ(count("SELECT COUNT(*) FROM labelcds WHERE labelcd = 16"), 1) << "a new database is given it";
    // Puts the database in the state of one made without the tape label kind.
    db().exec("DELETE FROM labelcds WHERE labelcd = 16");
    test::stopAtEachStep(db(), [&] { saveLabel(f.s, prompter, key(9, "9-40-A"), "Acer", "Acer"); });
    // After the run through stopAtEachStep, one live row of kind 16 and the label text must both
    // be there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM labelcds WHERE labelcd = 16 AND deleted = 0"), 1);
    EXPECT_EQ(savedLabel(db(), key(9, "9-40-A")), "Acer");
    ASSERT_TRUE(saveLabel(f.s, prompter, key(12, "12-40-A"), "Acer", "Acer"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM labelcds WHERE labelcd = 16"), 1) << "added once";
    EXPECT_EQ(previousLabels(db(), 15).rows.size(), 2);
}

TEST_F(Labels, PreviousLabelsListTheNonEmptyTextsOfThePlant)
{
    EXPECT_TRUE(previousLabels(db(), 15).rows.isEmpty());
    ASSERT_TRUE(saveLabel(f.s, prompter, key(9, "9-40-A"), "Tape text", " Acer palmatum "));
    // A label can be saved with an empty text, though the list leaves it out.
    ASSERT_TRUE(saveLabel(f.s, prompter, key(24, "24-50-B"), "", "Acer palmatum"));
    // Added directly, because these rows are of other kinds than the tape label that key() leads
    // to.
    f.add("labldata",
          {{"plantno", 15}, {"labelcd", 1}, {"prtoption", 1}, {"labeldata", "Garden"}, {"plname", "Acer"}});
    f.add("labldata",
          {{"plantno", 15}, {"labelcd", 2}, {"prtoption", 7}, {"labeldata", "Pot"}, {"plname", "Acer"}});
    f.add("labldata",
          {{"plantno", 16}, {"labelcd", 1}, {"prtoption", 1}, {"labeldata", "Other"}, {"plname", "Rosa"}});

    const PreviousLabels list = previousLabels(db(), 15);
    EXPECT_FALSE(list.kindMissing);
    QStringList rows, texts;
    for (const PreviousLabel& p : list.rows) {
        rows << p.row;
        texts << p.text;
        EXPECT_GT(p.recno, 0);
    }
    const QString garden = QStringLiteral("Garden label").leftJustified(30);
    const QString pot = QStringLiteral("Pot label").leftJustified(30);
    const QString tape = QStringLiteral("Tape label").leftJustified(30);
    // The order does not follow the time of saving: the tape label was saved first and comes last.
    // A row starts with the kind's name filled to 30 characters, and print option 7 shows as **DO
    // NOT USE**.
    EXPECT_EQ(rows, QStringList({garden + " Data and Photo Acer", pot + " **DO NOT USE** Acer",
                                 tape + "  9mm tape (9-40-A) Data ONLY      Acer palmatum"}))
        << "the empty text is passed over";
    EXPECT_EQ(texts, QStringList({"Garden", "Pot", "Tape text"}));

    // A kind missing from the label kinds stops the list there.
    db().exec("DELETE FROM labelcds WHERE labelcd = 2");
    // The kind of the tape label still exists, yet that label is not listed either, since it comes
    // after the missing kind 2.
    const PreviousLabels cut = previousLabels(db(), 15);
    EXPECT_TRUE(cut.kindMissing);
    ASSERT_EQ(cut.rows.size(), 1);
    EXPECT_EQ(cut.rows.first().text, "Garden");
}

TEST(TapeChange, KeepsTheLabelLengthAndDropsTheVariant)
{
    // The middle number is the length in millimetres. 12-55-A keeps its 55 on tape 24, but 9-45-A
    // becomes 18-50-A, so a length can also change. The variant ends as A: 18-50-B on tape 9 gives
    // 9-50-A. An empty design still yields one for the new tape.
    const struct {
        const char* before;
        int tape;
        const char* after;
    } cases[] = {
        {"12-55-A", 24, "24-55-A"}, {"18-50-B", 9, "9-50-A"}, {"9-45-A", 18, "18-50-A"},
        {"24-50-B", 18, "18-50-A"}, {"", 12, "12-40-A"},      {"9-40", 24, "24-50-A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(designAfterTapeChange(QString::fromLatin1(c.before), c.tape), QString::fromLatin1(c.after));
    }
}

TEST(TapeCatalogue, FourTapesAndThirteenDesigns)
{
    QStringList tapes;
    int designs = 0;
    for (const TapeSize& t : tapeSizes()) {
        tapes << t.caption;
        designs += designsOf(t.tape).size();
    }
    EXPECT_EQ(tapes, QStringList({" 9mm (0.36ins)", "12mm (0.48ins)", "18mm (0.72ins", "24mm (0.96ins"}));
    EXPECT_EQ(designs, 13);
    // The first and last captions also fix the order of the designs.
    EXPECT_EQ(designsOf(9).first().caption, "40mm (9-40-A) Helsinki 10pt Regular");
    EXPECT_EQ(designsOf(18).last().caption, "50mm (18-50-B) Arial 10pt Narrow");
    EXPECT_EQ(designsOf(24).last().caption, "55mm (24-55-A) Arial 10pt Bold");
}

} // namespace
} // namespace mb::labels
