/*
 * Follows a specimen through the contlist table: addToList lists it or says why not, and
 * cleanContainerList later removes the used rows. Both leave the table alone when the session is
 * read-only.
 */
#include "specimenwindow/ListForContainers.h"

#include "events/EventsFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::EventsFixture;

namespace {

struct ContList : ::testing::Test, EventsFixture {
    SpecimenLine lineOf(qint64 recno, qint64 plantno, LineKind kind = LineKind::Specimen) const
    {
        SpecimenLine l;
        l.kind = kind;
        l.plantno = plantno;
        l.specimenRecno = recno;
        return l;
    }
};

} // namespace

TEST_F(ContList, AddToListByLineKind)
{
    plant(5, "Acer");
    // The quantity 4 turns up in clistqty only when the specimen is listed again; the first
    // listing leaves 0.
    const qint64 free = specimen(5, 1, "A1", {{"smnsqty", 4}});
    const qint64 potted = specimen(5, 2, "A2");
    pot(12, "Clay pot", 2);
    // This stay in pot 12 is what gets A2 refused as InAContainer; A1 has none and is accepted.
    stay(5, 2, QDate(2024, 1, 1), {}, 12, 1, 1);

    EXPECT_EQ(addToList(s, lineOf(0, kInitNo, LineKind::ContainerHeading)), Listed::Nothing);
    EXPECT_EQ(addToList(s, lineOf(0, 5, LineKind::Plant)), Listed::NotASpecimen);
    EXPECT_EQ(addToList(s, lineOf(potted, 5)), Listed::InAContainer);
    EXPECT_EQ(addToList(s, lineOf(free, 5)), Listed::Added);
    EXPECT_EQ(count("contlist"), 1);
    EXPECT_EQ(get("SELECT clistqty FROM contlist").toInt(), 0);
    // Puts the row in the used state by hand, so the 4 and the cleared flag below can only come
    // from the second addToList, which reuses the row.
    db().exec("UPDATE contlist SET isused = 1, clistqty = 0");
    EXPECT_EQ(addToList(s, lineOf(free, 5)), Listed::ListedAgain);
    EXPECT_EQ(count("contlist"), 1);
    EXPECT_EQ(get("SELECT clistqty FROM contlist").toInt(), 4);
    EXPECT_EQ(get("SELECT isused FROM contlist").toInt(), 0);

    s.VQreadonly = true;
    EXPECT_EQ(addToList(s, lineOf(free, 5)), Listed::ReadOnly);
}

TEST_F(ContList, TheCloseDropsThePlacedRows)
{
    add("contlist", {{"plantno", 5}, {"specimenno", 1}, {"isused", true}});
    add("contlist", {{"plantno", 5}, {"specimenno", 2}, {"isused", false}});
    const qint64 gone = add("contlist", {{"plantno", 5}, {"specimenno", 3}});
    deleted("contlist", gone);
    s.VQreadonly = true;
    EXPECT_EQ(cleanContainerList(s), 0);
    // The condition "1 = 1" makes the count include the row marked deleted.
    EXPECT_EQ(count("contlist", "1 = 1"), 3);
    s.VQreadonly = false;
    // The two removed are the used row and the one marked deleted; specimen 2, still unused,
    // stays.
    EXPECT_EQ(cleanContainerList(s), 2);
    EXPECT_EQ(count("contlist", "1 = 1"), 1);
}
