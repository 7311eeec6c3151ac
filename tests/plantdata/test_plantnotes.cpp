/*
 * Checks four functions that work on a session: the text made from a genus's notes, the text of a
 * species's notes, the search for a plant in a gardener's area, and the adding of an area with
 * renumbering. The tests first store rows, then point the session's current plant or its pick
 * lists at them, and then call the function. That order matters, because the gardener and area
 * lists are filled from rows already stored and do not follow later writes.
 */
#include "plantdata/PlantNotes.h"

#include "Fixture.h"
#include "plantdata/PickLists.h"
#include "platform/db/DbError.h"
#include "support/OlderLayouts.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;

namespace {

const QString kSep = QStringLiteral("\r-----\r");

struct Notes : OpenedFolders {
    Notes()
    {
        s.initno = kInitNo;
        s.initchar = QString::fromLatin1(kInitChar);
    }

    // readGenusNotes is given no genus and goes by the session's plant, so the row and the session
    // must get the same code. The code is inserted after the copy and so replaces a genuscd that
    // came with the notes.
    void genus(const QVariantMap& notes, int genuscd = 5)
    {
        QVariantMap v = notes;
        v.insert("genuscd", genuscd);
        add("gendata", v);
        s.setPlant("genuscd", genuscd);
    }
};

} // namespace

TEST(GetGenData, BlocksOfTheNotesGiven)
{
    struct Case {
        const char* name;
        QVariantMap notes;
        QString text;
    };
    const Case cases[] = {
        {"none", {}, ""},
        {"cultivation only", {{"culture", "  Sun  "}}, "CULTIVATION NOTES\r\rSun"},
        {"genus and pests",
         {{"genusrem", "Maples"}, {"pestdiseas", "Aphids"}},
         "GENUS NOTES\r\rMaples" + kSep + "PEST & DISEASES NOTES\r\rAphids"},
        {"all four in order",
         {{"genusrem", "G"}, {"culture", "C"}, {"proponotes", "P"}, {"pestdiseas", "D"}},
         "GENUS NOTES\r\rG" + kSep + "CULTIVATION NOTES\r\rC" + kSep + "PROPAGATION NOTES\r\rP" + kSep +
             "PEST & DISEASES NOTES\r\rD"},
        {"blank notes count as none",
         {{"genusrem", " \r "}, {"proponotes", "Cuttings"}},
         "PROPAGATION NOTES\r\rCuttings"},
    };
    for (const Case& c : cases) {
        Notes f;
        QVariantMap notes = c.notes;
        // The family code is in each case's row and in no expected text. In the case "none" it is
        // the one field besides genuscd, and the result is still empty.
        notes.insert("familycd", "U 12");
        f.genus(notes);
        EXPECT_EQ(readGenusNotes(f.s, kSep), c.text) << c.name;
    }
}

TEST(GetGenData, NoGenusRowGivesEmptyText)
{
    Notes f;
    f.genus({{"genusrem", "Maples"}, {"familycd", "U  1"}}, 5);
    // Deletion goes by record number, and the genus row is the first one added. The session still
    // names genus 5, so the lookup has a code to search for but no live row to find.
    f.db().markDeleted("gendata", 1);
    EXPECT_EQ(readGenusNotes(f.s, kSep), "");
}

// Without the pestdiseas column the message takes the place of the pest block. Its separator is
// written even when no block stands before it, so a genus without notes gives a text that starts
// with the separator, unlike the ordinary blocks.
TEST(GetGenData, MissingPestFieldIsToldAfterASeparator)
{
    struct Case {
        QVariantMap notes;
        QString text;
    };
    const QString missing = "PEST & DISEASES NOTES\r\rP&D FIELD MISSING: Contact https://help.example";
    const Case cases[] = {
        {{}, kSep + missing},
        {{{"genusrem", "Maples"}}, "GENUS NOTES\r\rMaples" + kSep + missing},
    };
    for (const Case& c : cases) {
        test::TempFolder tmp;
        Session s;
        plantdata::openDatabaseFolder(s, tmp.mkdir("db"), tmp.mkdir("prog"),
                                      {.createDatabase = true,
                                       .createProgramDatabase = true,
                                       .schema = &test::layoutsWithout("pestdiseas")});
        // If the layout still had the column, the cases below would run the ordinary path and
        // prove nothing about the message.
        ASSERT_FALSE(s.data().hasField("gendata", "pestdiseas"));
        QVariantMap v = c.notes;
        v.insert("genuscd", 3);
        s.data().insert("gendata", v);
        s.setPlant("genuscd", 3);
        EXPECT_EQ(readGenusNotes(s, kSep, "https://help.example"), c.text);
    }
}

// The lookup needs both codes. Species 3 exists only under genus 6 and species 2 only under genus
// 5, so the pairs 5/3 and 6/2 would wrongly find a text if one of the codes were ignored.
TEST(GetSpecData, NotesOfTheSpeciesOrNothing)
{
    Notes f;
    f.add("specdata", {{"genuscd", 5}, {"speciescd", 2}, {"spknowledg", "Hardy"}});
    f.add("specdata", {{"genuscd", 6}, {"speciescd", 3}, {"spknowledg", "Other genus"}});
    struct Case {
        int genuscd;
        int speciescd;
        QString text;
    };
    for (const Case& c : {Case{5, 2, "Hardy"}, Case{5, 3, ""}, Case{6, 2, ""}}) {
        f.s.setPlant("genuscd", c.genuscd);
        f.s.setPlant("speciescd", c.speciescd);
        EXPECT_EQ(readSpeciesNotes(f.s), c.text);
    }
}

TEST(TestIn, FindsThePlantInTheChosenArea)
{
    Notes f;
    f.add("gardener", {{"grno", 20}, {"firstname", "Ann"}, {"profilecd", "G"}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 4}, {"areadesc", "Bed"}, {"seq", 1}});
    f.add("gardens", {{"grno", 20}, {"gnareacd", 4}, {"plantno", 9}, {"qty", 3}});
    fillGardenerList(f.s);
    // Positions in the gardener and area lists count from 1, and 0 means nothing is chosen. The
    // gardener is looked up by key because the list may hold others besides number 20.
    int gr = 0;
    for (int i = 0; i < f.s.gr.size(); ++i)
        if (f.s.gr[i].key.toLongLong() == 20)
            gr = i + 1;
    fillarea(f.s, gr);

    struct Case {
        int grindx;
        int areaindx;
        qint64 plantno;
        bool in;
        double qty;
        qint64 grno; // the session's grno and gnareacd afterwards
        qint64 gnareacd;
    };
    const Case cases[] = {
        {gr, 1, 9, true, 3, 20, 4},
        {gr, 1, 8, false, 0, 20, 4},
        {0, 1, 9, false, 0, 77, 66},
        {gr, 0, 9, false, 0, 77, 66},
    };
    for (const Case& c : cases) {
        // These values match no stored gardener or area. They are set again for each case, so 77
        // and 66 afterwards show that the call left the session alone, while 20 and 4 show that it
        // moved there, even when the plant was not found.
        f.s.flow().grno = 77;
        f.s.flow().gnareacd = 66;
        const PlantInArea here = checkPlantInArea(f.s, c.grindx, c.areaindx, c.plantno);
        EXPECT_EQ(here.in, c.in);
        EXPECT_EQ(here.qty, c.qty);
        EXPECT_EQ(f.s.flow().grno, c.grno);
        EXPECT_EQ(f.s.flow().gnareacd, c.gnareacd);
    }
    // The list has one area, so 5 lies past its end and throws, whereas 0 is accepted as no
    // choice.
    EXPECT_THROW(checkPlantInArea(f.s, gr, 5, 9), std::out_of_range);
}

// ----------------------------------------------------------- addandsetseq

namespace {

// Area codes and names run 1, 2, 3 in the order of seqs, whatever the sequence numbers are, so
// "Area 3" in a result is the third number given. The session's area list is filled once here, and
// addArea works from that copy.
struct Areas : Notes {
    int gr = 0;

    // A gardener whose areas have these sequence numbers, in list order.
    explicit Areas(const QList<int>& seqs)
    {
        add("gardener", {{"grno", 20}, {"firstname", "Ann"}, {"profilecd", "G"}});
        int code = 0;
        for (int seq : seqs)
            add("gnareas", {{"grno", 20},
                            {"gnareacd", ++code},
                            {"areadesc", QString("Area %1").arg(code)},
                            {"seq", seq}});
        fillGardenerList(s);
        for (int i = 0; i < s.gr.size(); ++i)
            if (s.gr[i].key.toLongLong() == 20)
                gr = i + 1;
        fillarea(s, gr);
    }

    void addArea(int areaindx, const QString& desc = "New", bool heading = false)
    {
        ScriptedPrompter prompter;
        prompter.setMessagesAllowed(false);
        // Deleted rows are not filtered out, so the code of a deleted area is not handed out
        // again. With no areas coalesce turns the null maximum into 0 and the first code is 1.
        const qint64 code =
            db().scalar("SELECT coalesce(max(gnareacd), 0) + 1 FROM gnareas WHERE grno = 20").toLongLong();
        addAreaAndRenumber(s, prompter, {20, code, s.area, areaindx}, desc, heading, "notes");
        EXPECT_TRUE(prompter.failures().isEmpty()) << prompter.failures().join("; ").toStdString();
    }

    // "name=seq" of the gardener's areas in list order.
    std::string order() const
    {
        QStringList out;
        for (const auto& r : db().rows("SELECT areadesc, seq FROM gnareas WHERE grno = 20 AND deleted = 0 "
                                       "ORDER BY seq, recno"))
            out << r[0].toString() + "=" + r[1].toString();
        return out.join('|').toStdString();
    }
};

} // namespace

TEST(AddAndSetSeq, NewAreaGoesBeforeTheChosenRowOrLast)
{
    struct Case {
        const char* name;
        QList<int> seqs;
        int areaindx;
        std::string order;
    };
    // Choosing a row before the last puts the new area at that row's place and moves the rest down
    // by one. Choosing 0, or the last of four, adds it at the end: {1, 2, 3, 4} with 4 chosen
    // gives New=5, not New=4.
    const Case cases[] = {
        {"second chosen", {1, 2, 3, 4}, 2, "Area 1=1|New=2|Area 2=3|Area 3=4|Area 4=5"},
        {"first chosen", {1, 2, 3}, 1, "New=1|Area 1=2|Area 2=3|Area 3=4"},
        {"last chosen", {1, 2, 3, 4}, 4, "Area 1=1|Area 2=2|Area 3=3|Area 4=4|New=5"},
        {"nothing chosen", {1, 2}, 0, "Area 1=1|Area 2=2|New=3"},
        {"no areas yet", {}, 1, "New=1"},
        // Gaps left by deleted areas close up; the new area still takes the
        // number left free before the chosen one.
        {"gaps", {1, 2, 5, 6}, 3, "Area 1=1|Area 2=2|New=3|Area 3=4|Area 4=5"},
        {"two areas with one number", {1, 2, 2, 3}, 3, "Area 1=1|Area 2=2|New=3|Area 3=4|Area 4=5"},
    };
    for (const Case& c : cases) {
        Areas f(c.seqs);
        f.addArea(c.areaindx);
        EXPECT_EQ(f.order(), c.order) << c.name;
    }
}

TEST(AddAndSetSeq, WritesTheCallersAreaWithItsNotes)
{
    Areas f({1});
    f.addArea(0, "---- Shade ----", true);
    // Index 0 adds at the end, so after the one existing area the new one has sequence number 2
    // and code 2.
    const auto rows =
        f.db().rows("SELECT gnareacd, areadesc, sectioner, areanotes FROM gnareas WHERE seq = 2");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toInt(), 2);
    EXPECT_EQ(rows[0][1].toString(), "---- Shade ----");
    EXPECT_EQ(rows[0][2].toInt(), 1);
    EXPECT_EQ(rows[0][3].toString(), "notes");
}

TEST(AddAndSetSeq, AListedAreaThatHasGoneIsToldAndSkipped)
{
    Areas f({1, 2, 3});
    f.db().markDeleted("gnareas", 2); // Area 2 went after the list was made
    ScriptedPrompter prompter;
    prompter.expectMessage("ERROR. Press a key");
    // The list still holds Area 2, which is also the chosen row. The new area takes number 2, and
    // Area 3 ends at 3 rather than 4, so the missing area uses up no number.
    addAreaAndRenumber(f.s, prompter, {20, 4, f.s.area, 2}, "New", false, {});
    EXPECT_TRUE(prompter.verifyDone());
    EXPECT_EQ(f.order(), "Area 1=1|New=2|Area 3=3");
}

TEST(AddAndSetSeq, ReadOnlyDatabaseChangesNothing)
{
    test::TempFolder tmp;
    const QString folder = tmp.mkdir("db");
    const QString prog = tmp.mkdir("prog");
    {
        // The inner block ends this session before the same folders are opened read-only.
        Session s;
        openDatabaseFolder(s, folder, prog, {.createDatabase = true, .createProgramDatabase = true});
        s.data().insert("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Bed"}, {"seq", 1}});
    }
    Session s;
    openDatabaseFolder(s, folder, prog, {.readOnly = true});
    s.initno = kInitNo;
    // The pick list is written by hand, as this session does not come from the fixture that fills
    // it.
    const PickList area = {PickRow{"Bed", 1, {1, false, QString()}}};
    ScriptedPrompter prompter;
    prompter.setMessagesAllowed(false);
    EXPECT_THROW(addAreaAndRenumber(s, prompter, {20, 2, area, 0}, "New", false, {}), db::DbError);
    EXPECT_EQ(s.data().scalar("SELECT count(*) FROM gnareas").toInt(), 1);
}
