/*
 * Checks how a plant is loaded for the profile and how its neighbours in name order are found.
 * loadProfilePlant reads the plant, genus, species, family, division and synonym data into a
 * result of its own, with flowering months already turned to the session's hemisphere. Several
 * tests first make another plant current with makePlantCurrent, because that plant is shared
 * through the session and must survive the load. neighbourInNameOrder needs only the database and
 * gives an empty result where there is no neighbour.
 */
#include "profile/ProfileLoad.h"

#include "ProfileFixture.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantIdentity.h"

#include <gtest/gtest.h>

namespace mb::profile {
namespace {

using test::ProfileFixture;

TEST(ProfileLoading, TheHeaderAndTheMonthsInTheUsersHemisphere)
{
    ProfileFixture fx;
    // The update goes by row number, so the plant number is looked up first.
    fx.db().update("plants", fx.value("SELECT recno FROM plants WHERE plantno = 101").toLongLong(),
                   {{"flowerfrom", 1}, {"flowerto", 3}, {"flowerjan", true}, {"flowerfeb", true}});
    // Stored are January to March, with January and February ticked. In the south six months are
    // added, so 1 to 3 shows as 7 to 9 and boxes 0 and 1 become 6 and 7. The period counts months
    // from 1, the boxes from 0.
    const struct {
        const char* hemisphere;
        int from, to;
        int ticked[2]; // the month boxes shown ticked, 0 January
    } cases[] = {{"N", 1, 3, {0, 1}}, {"S", 7, 9, {6, 7}}};
    // Another screen's plant in hand.
    plantdata::makePlantCurrent(fx.s(), 103);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hemisphere);
        fx.s().hemisphere = QString::fromLatin1(c.hemisphere);
        const auto p = loadProfilePlant(fx.s(), 101, fx.types());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name, "Acer palmatum 'Bloodgood'");
        EXPECT_EQ(p->fromMonth, c.from);
        EXPECT_EQ(p->toMonth, c.to);
        // The month row is session state that other code can see, so loading has to leave it at 0.
        EXPECT_EQ(fx.s().fmthindx, 0) << "no month row is left in the session";
        // All twelve boxes are compared, so a tick left behind in the unshifted place fails as
        // well.
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(p->months[m], m == c.ticked[0] || m == c.ticked[1]) << m;
        // groupRow counts from 1 and 0 means no group. The assertion has to come before the
        // lookup, which would otherwise ask for row -1.
        ASSERT_GT(p->groupRow, 0);
        EXPECT_EQ(fx.s().grps.at(p->groupRow - 1).text, "Tree");
        EXPECT_EQ(p->family, "Sapindaceae");
        EXPECT_EQ(p->plantno, 101);
        EXPECT_EQ(fx.s().plant("plantno").toLongLong(), 103) << "the plant in hand is left alone";
    }
    // No flowering period shows none, in either hemisphere.
    const auto none = loadProfilePlant(fx.s(), 103, fx.types());
    EXPECT_EQ(none->fromMonth, 0);
    EXPECT_EQ(none->toMonth, 0);
    EXPECT_EQ(none->groupRow, 0);
}

// Plant and genus rows both have genus and comname columns. text reads the plant's own and
// genusText the genus row's, so one must never fill in for the other.
TEST(ProfileLoading, ThePlantsOwnFieldsStayApartFromItsGenusRow)
{
    ProfileFixture fx;
    // A plant known by its common name owns a genus row "Common Name Plants".
    const qint64 genus = 30;
    // "Old name" sits in the genus row as a decoy: it would turn up in comname if the genus row
    // overwrote the plant's field.
    fx.add("gendata", {{"genuscd", genus},
                       {"genus", plantdata::kCommonNameGenus},
                       {"comname", "Old name"},
                       {"familycd", "I  7"}});
    fx.species(genus, 1, "");
    fx.plant(130, genus, 1, "", "", "", {{"comname", "Sweet pea"}});
    const auto p = loadProfilePlant(fx.s(), 130, fx.types());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text("genus"), "");
    EXPECT_EQ(p->text("comname"), "Sweet pea");
    EXPECT_EQ(p->genusText("genus"), plantdata::kCommonNameGenus);
    EXPECT_EQ(p->name, "Sweet pea");

    // A missing plant gives none and leaves the plant in hand as it was.
    plantdata::makePlantCurrent(fx.s(), 101);
    EXPECT_FALSE(loadProfilePlant(fx.s(), 999, fx.types()));
    EXPECT_EQ(fx.s().plant("plantno").toLongLong(), 101);
}

// Both genera have remarks, and the current plant is the birch. A load that took its genus or
// species from the current plant would therefore show the wrong notes instead of none.
TEST(ProfileLoading, TheNotesAreThoseOfThePlantsOwnGenusAndSpeciesWhateverPlantIsInHand)
{
    ProfileFixture fx;
    fx.db().exec(QStringLiteral("UPDATE gendata SET genusrem = 'Maples colour in autumn' WHERE genuscd = ?"),
                 {ProfileFixture::kAcer});
    fx.add("gendata", {{"genuscd", 12}, {"genus", "Betula"}, {"genusrem", "Birches"}});
    fx.species(12, 2, "pendula", {{"spknowledg", "Silver birch"}});
    fx.plant(150, 12, 2, "Betula", "pendula", "");
    // Another screen's plant in hand.
    plantdata::makePlantCurrent(fx.s(), 150);
    const auto p = loadProfilePlant(fx.s(), 101, fx.types());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->species.text(), "Japanese maples");
    // The remark only has to be contained in genusdata, so other text around it does not matter.
    EXPECT_TRUE(p->genusdata.contains("Maples colour in autumn")) << p->genusdata.toStdString();
    EXPECT_FALSE(p->genusdata.contains("Birches"));
    EXPECT_EQ(fx.s().plant("plantno").toLongLong(), 150);
}

TEST(ProfileLoading, FamiliesDivisionsAndTheSpeciesPage)
{
    ProfileFixture fx;
    // Acer gets divisions: 40 "Palmata" with a notes row, 41 "Rubra" without.
    fx.add("genstru", {{"genuscd", ProfileFixture::kAcer}, {"soncd", 40}, {"divdesc", "Palmata"}});
    fx.add("genstru", {{"genuscd", ProfileFixture::kAcer}, {"soncd", 41}, {"divdesc", "Rubra"}});
    // Division notes are kept like species notes, in a row whose species code is the division's
    // code, here 40.
    fx.species(ProfileFixture::kAcer, 40, "", {{"spknowledg", "Notes on Palmata"}});
    fx.plant(140, ProfileFixture::kAcer, 2, "Acer", "palmatum", "Garnet", {{"divcd", 40}});
    fx.plant(141, ProfileFixture::kAcer, 40, "Acer", "", "Hangs", {{"divcd", 40}});
    fx.plant(142, ProfileFixture::kAcer, 3, "Acer", "rubrum", "October", {{"divcd", 41}});
    fx.plant(143, ProfileFixture::kAcer, 3, "Acer", "rubrum", "Nowhere", {{"divcd", 77}});
    // Plant 140 has a species of its own and a division with notes, so both apply. Plant 141 has
    // species code 40, equal to its division, so the page is the division's. Division 41 has no
    // notes row, which leaves 142 with the plain species page, and division 77 does not exist at
    // all.
    const struct {
        qint64 plantno;
        const char* divdesc;
        SpeciesMode mode;
        const char* caption;
        const char* label;
        const char* text;
    } cases[] = {
        {140, "Palmata", SpeciesMode::SpeciesWithDivision, "Species.", "Species Notes", "Japanese maples"},
        {141, "Palmata", SpeciesMode::Division, "Div.", "Division Notes for this Plant", "Notes on Palmata"},
        {142, "Rubra", SpeciesMode::Species, "Species.", "Species data", ""},
        {143, "Not defined", SpeciesMode::Species, "Species.", "Species data", ""},
        {101, "Not defined", SpeciesMode::Species, "Species.", "Species data", "Japanese maples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plantno);
        const auto p = loadProfilePlant(fx.s(), c.plantno, fx.types());
        ASSERT_TRUE(p);
        // hasdivs belongs to the genus: it is true even for plant 101, which has no division
        // itself.
        EXPECT_TRUE(p->hasdivs);
        EXPECT_EQ(p->divdesc, c.divdesc);
        EXPECT_EQ(p->species.mode, c.mode);
        EXPECT_EQ(p->species.caption(), c.caption);
        EXPECT_EQ(p->species.label(), c.label);
        EXPECT_EQ(p->species.text(), c.text);
    }

    // Families: none, one that is not there.
    fx.add("gendata", {{"genuscd", 12}, {"genus", "Betula"}});
    // An empty family code and a code without a family row give different texts, so the two cases
    // stay distinguishable.
    fx.add("gendata", {{"genuscd", 13}, {"genus", "Carpinus"}, {"familycd", "I 99"}});
    fx.plant(150, 12, 1, "Betula", "", "");
    fx.plant(151, 13, 1, "Carpinus", "", "");
    EXPECT_EQ(loadProfilePlant(fx.s(), 150, fx.types())->family, "Not defined");
    EXPECT_EQ(loadProfilePlant(fx.s(), 151, fx.types())->family, "Not found in FAMILIES");
    EXPECT_FALSE(loadProfilePlant(fx.s(), 150, fx.types())->hasdivs);
}

TEST(ProfileLoading, SynonymMarks)
{
    ProfileFixture fx;
    fx.add("synonyms", {{"plantno", 101}, {"synplantno", 102}});
    fx.db().update("plants", fx.value("SELECT recno FROM plants WHERE plantno = 104").toLongLong(),
                   {{"synonym", true}});
    // The one synonyms row makes 102 a synonym and gives 101 its synonyms. Plant 104 has no row,
    // only the flag on the plant, and that alone makes it a synonym too.
    const struct {
        qint64 plantno;
        bool flagged, isSynonym, hasSynonyms;
    } cases[] = {{101, false, false, true},
                 {102, false, true, false},
                 {104, true, true, false},
                 {103, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plantno);
        const auto p = loadProfilePlant(fx.s(), c.plantno, fx.types());
        EXPECT_EQ(p->synonyms.flagged, c.flagged);
        EXPECT_EQ(p->synonyms.isSynonym, c.isSynonym);
        EXPECT_EQ(p->synonyms.hasSynonyms, c.hasSynonyms);
    }
}

TEST(ProfileStepping, ThroughTheWholeDatabaseInNameOrder)
{
    ProfileFixture fx;
    // Common-name plants have no genus and come first; equal names keep
    // the order they were entered in; deleted plants are passed over.
    fx.add("gendata", {{"genuscd", 30}, {"genus", plantdata::kCommonNameGenus}});
    fx.plant(130, 30, 1, "", "", "", {{"comname", "Sweet pea"}});
    // Apart from case, this name equals that of plant 101. The comparison ignores case, so the two
    // tie and 105 follows 101 as the later entry.
    fx.plant(105, ProfileFixture::kAcer, 2, "ACER", "Palmatum", "bloodgood", {{"colour", "Pink"}});
    // "Beni" would stand between 104 and 101, so a step that failed to skip deleted plants would
    // stop there.
    const qint64 gone = fx.plant(106, ProfileFixture::kAcer, 2, "Acer", "palmatum", "Beni");
    fx.db().markDeleted("plants", gone);
    fx.add("gendata", {{"genuscd", 14}, {"genus", "Betula"}});
    fx.plant(160, 14, 1, "Betula", "", "");
    // The list is walked in both directions, so each plant's next and previous must agree. Plant
    // 104 has a blank species and comes before the palmatum plants.
    const QVector<qint64> order{130, 104, 101, 105, 102, 103, 160};
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const auto next = neighbourInNameOrder(fx.db(), order[i], true);
        const auto previous = neighbourInNameOrder(fx.db(), order[i], false);
        // At either end there is no neighbour, and value_or turns that into 0.
        EXPECT_EQ(next.value_or(0), i + 1 < order.size() ? order[i + 1] : 0);
        EXPECT_EQ(previous.value_or(0), i > 0 ? order[i - 1] : 0);
    }
    EXPECT_FALSE(neighbourInNameOrder(fx.db(), 106, true)) << "a deleted plant has no place";
}

} // namespace
} // namespace mb::profile
