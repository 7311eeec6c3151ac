/*
 * Checks the functions behind adding a plant directly against a database: the choice of sellers
 * page, look-ups by record and plant number, telling plant lines from other lines, and placing a
 * plant in an area. Each test writes the rows it needs, calls the function and compares the
 * answer. Rows are marked deleted and not removed, so several tests repeat a question after such a
 * mark to see that the row no longer counts.
 */
#include "commands/PlantAdding.h"

#include "mainwindow/MainFixture.h"
#include "plantdata/TaxonPlacement.h"

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using commands::Placement;
using mainwindow::GardenChoice;
using mainwindow::ListLine;

struct PlantAddingCore : MainFixture, ::testing::Test {
    // Sets only the text, the plant number and the reference; these are what tell the kinds of
    // line apart in the cases below.
    static ListLine line(const char* text, qint64 plantno, qint64 ref)
    {
        return ListLine{QString::fromLatin1(text), plantno, ref, 0, 0, 0, false};
    }
    int gardensRows(qint64 plantno) const
    {
        // Counts live rows only, so a row marked deleted does not hide whether a new one was
        // written.
        return db()
            .scalar("SELECT count(*) FROM gardens WHERE plantno = ? AND deleted = 0", {plantno})
            .toInt();
    }
};

TEST_F(PlantAddingCore, TheSellersPageFollowsTheKindsOfOfferThePlantHas)
{
    // Seed offers alone give S and plant offers alone give P; both kinds, or neither, give B. An
    // empty or blank flag counts as no offer, so two seed offers and a plain review still give S.
    const struct {
        const char* what;
        QStringList flags; // sorpflag of each reviews row
        const char* page;
    } cases[] = {
        {"no reviews", {}, "B"},
        {"plain reviews only", {"", " "}, "B"},
        {"seed offers only", {"S", "S", ""}, "S"},
        {"plant offers only", {"P"}, "P"},
        {"both kinds", {"S", "P"}, "B"},
    };
    qint64 plantno = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh number for each case, 501 to 505, keeps the rows of earlier cases out of the
        // answer.
        ++plantno;
        for (const QString& f : c.flags)
            add("reviews", {{"plantno", plantno}, {"sorpflag", f}});
        // Goes to plants 1501 to 1505. If the query lost its plant condition, this P would turn
        // the seed-only answer from S into B.
        add("reviews", {{"plantno", plantno + 1000}, {"sorpflag", "P"}}); // another plant's offer
        EXPECT_EQ(commands::sellersPage(db(), plantno), QString::fromLatin1(c.page));
    }
    // A withdrawn plant offer no longer counts.
    const qint64 gone = add("reviews", {{"plantno", 600}, {"sorpflag", "P"}});
    add("reviews", {{"plantno", 600}, {"sorpflag", "S"}});
    // With both rows live the answer would be B; S shows that the deleted one is skipped.
    db().markDeleted("reviews", gone);
    EXPECT_EQ(commands::sellersPage(db(), 600), QStringLiteral("S"));
}

TEST_F(PlantAddingCore, PlantLookUpsSeeOnlyLiveRows)
{
    const qint64 acer = plant("acer", "palmatum", {{"plantno", 11}, {"genuscd", 7}});
    const qint64 lavender = plant("", "", {{"plantno", 12}, {"comname", "lavender"}});
    const qint64 nameless = plant("", "", {{"plantno", 13}});
    // plant() hands back the plant number, so the record number has to be read separately.
    const qint64 acerRec = db().scalar("SELECT recno FROM plants WHERE plantno = ?", {acer}).toLongLong();
    EXPECT_EQ(commands::plantnoOfRecord(db(), acerRec), 11);
    EXPECT_EQ(commands::plantnoOfRecord(db(), 0), 0);
    EXPECT_EQ(commands::letterOfPlantNo(db(), acer), QStringLiteral("A"));
    // With no genus the letter comes from the common name, in upper case; with neither name, or no
    // such plant, it is empty.
    EXPECT_EQ(commands::letterOfPlantNo(db(), lavender), QStringLiteral("L"));
    EXPECT_EQ(commands::letterOfPlantNo(db(), nameless), QString());
    EXPECT_EQ(commands::letterOfPlantNo(db(), 99), QString());
    // Marked only after the live checks, since the same plant is asked about again.
    db().markDeleted("plants", acerRec);
    EXPECT_EQ(commands::plantnoOfRecord(db(), acerRec), 0);
    EXPECT_EQ(commands::letterOfPlantNo(db(), acer), QString());

    EXPECT_FALSE(plantdata::genusHasDivisions(db(), 7));
    const qint64 div = add("genstru", {{"genuscd", 7}, {"soncd", 2}, {"divdesc", "Dissectum"}});
    // Stays live to the end, so the last answer for genus 7 is false only if the other genus's row
    // is left out.
    add("genstru", {{"genuscd", 8}, {"soncd", 2}, {"divdesc", "Other"}});
    EXPECT_TRUE(plantdata::genusHasDivisions(db(), 7));
    db().markDeleted("genstru", div);
    EXPECT_FALSE(plantdata::genusHasDivisions(db(), 7));
}

TEST_F(PlantAddingCore, OnlyPlantLinesMakeAListOfPlants)
{
    const qint64 initno = s.initno;
    // A plant line has a real plant number and a reference of 0. The adding line and the specimen
    // line carry plant 5 too, but their reference is set. The last case needs a search past the
    // header line at the top.
    const struct {
        const char* what;
        mainwindow::ListLines lines;
        bool plants;
    } cases[] = {
        {"nothing", {}, false},
        {"the placeholder", {line("None", initno, 0)}, false},
        {"filter header lines", {line("-----", initno, 0), line("FILTER is ON", initno, 0)}, false},
        {"an adding line", {line("Click to ADD a specimen", 5, initno)}, false},
        {"a specimen line", {line("  A1", 5, 40)}, false},
        {"a plant under the headers", {line("-----", initno, 0), line("Acer", 5, 0)}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commands::listsPlants(c.lines, initno), c.plants) << c.what;
}

TEST_F(PlantAddingCore, PlacingInAnAreaAddsOneRowAndRefusesWhatItMayNot)
{
    const GardenChoice area{4, 2};
    // The old row has quantity 5, so the quantity of 1 checked at the end can only come from a new
    // row and not from this one brought back.
    const qint64 old = add("gardens", {{"grno", 4}, {"gnareacd", 2}, {"plantno", 9}, {"qty", 5}});
    db().markDeleted("gardens", old);
    EXPECT_FALSE(commands::areaHoldsPlant(db(), area, 9)) << "a deleted row holds nothing";

    EXPECT_EQ(commands::placeInArea(s, GardenChoice{}, 9), Placement::NoArea);
    // Has to be switched off again before the real placing, which would otherwise be refused as
    // well.
    s.VQreadonly = true;
    EXPECT_EQ(commands::placeInArea(s, area, 9), Placement::ReadOnly);
    s.VQreadonly = false;
    // Covers both refusals at once: neither may leave a row behind.
    EXPECT_EQ(gardensRows(9), 0);

    EXPECT_EQ(commands::placeInArea(s, area, 9), Placement::Added);
    // The same call again must report the plant and write nothing, which the count of 1 on the
    // next line confirms.
    EXPECT_EQ(commands::placeInArea(s, area, 9), Placement::AlreadyThere);
    EXPECT_EQ(gardensRows(9), 1);
    EXPECT_TRUE(commands::areaHoldsPlant(db(), area, 9));
    const QVariantList row =
        db().rows("SELECT qty, active FROM gardens WHERE plantno = 9 AND deleted = 0").first();
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_TRUE(row.value(1).toBool());
    // Gardener 4 matches but area 3 does not, so both parts of the choice have to be compared.
    EXPECT_FALSE(commands::areaHoldsPlant(db(), GardenChoice{4, 3}, 9)) << "another area of the gardener";
}

} // namespace
} // namespace mb::test
