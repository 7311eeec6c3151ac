/*
 * Exercises the season text, the numbering of new profiles, and the adding, saving and deleting of
 * gardeners, suppliers and reviewers. Most of it concerns what hangs on a profile: a supplier's
 * buy list is an area of gardener 3 tied to the supplier by name alone, while its catalog items,
 * offers and page rows are tied by number. The Suppliers fixture sets up one such supplier and one
 * gardener, and the tests read the tables back after each call. The last tests make writes fail
 * part way or forbid them altogether.
 */
#include "GardensFixture.h"
#include "gardens/Profiles.h"

namespace mb::test {
namespace {

using namespace gardens;

// Fills only the names; the remaining fields keep their defaults.
ProfileFields named(const QString& first, const QString& surname = {})
{
    ProfileFields f;
    f.firstname = first;
    f.surname = surname;
    return f;
}

TEST(Profiles, SeasonsFollowTheSpringDateOnTheSameDay)
{
    const QStringList months = Session().mths;
    // Each season starts three months after the one before, running over the end of the year:
    // September, December, March, June.
    EXPECT_EQ(seasonText(QDate(2001, 9, 1), months),
              "1st September =Start of Spring\r1st December =Start of Summer\r1st March =Start of Autumn\r"
              "1st June =Start of Winter");
    // Only the month moves on. The day number is repeated as it stands, so 31 March gives 31st
    // June in the text.
    EXPECT_EQ(seasonText(QDate(1999, 3, 31), months),
              "31st March =Start of Spring\r31st June =Start of Summer\r31st September =Start of Autumn\r"
              "31st December =Start of Winter");
    EXPECT_EQ(seasonText(QDate(), months), "");
    // 11, 12 and 13 take th although they end in 1, 2 and 3; 21, 22 and 23 follow their last digit
    // again.
    const struct {
        int day;
        const char* text;
    } days[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {24, "24th"}, {31, "31st"}};
    for (const auto& d : days)
        EXPECT_EQ(ordinalDay(d.day), d.text);
}

TEST(Profiles, KeysStartAtTwentyAndCountRemovedProfiles)
{
    Gardens g;
    g.db().exec("DELETE FROM gardener"); // the shipped rows 3, 7 and 8
    // An empty table gives 20, and so does a highest number of 3: numbers below 20 do not move the
    // start.
    EXPECT_EQ(nextGrno(g.db()), 20);
    g.gardener(3, "Plants to Buy");
    EXPECT_EQ(nextGrno(g.db()), 20);
    const qint64 last = g.gardener(24, "Ann");
    // The removed profile 24 still counts, so the next number is 25. Specimens keep the number of
    // a deleted supplier, and a number given twice would join them to a stranger.
    g.db().markDeleted("gardener", last);
    EXPECT_EQ(nextGrno(g.db()), 25);
}

TEST(Profiles, AddRefusesBlankNamesByCodeAndClearsTheOtherMainGarden)
{
    Gardens g;
    g.gardener(20, "Ann", "G", {{"maingr", true}});
    g.prompter.expectMessage("Firstname cannot be blank")
        .expectMessage("Surname cannot be blank")
        .expectMessage("Name cannot be blank");
    // A single space counts as blank. Gardeners need both names and are told which one is missing;
    // a supplier gets the one message about its name.
    EXPECT_EQ(addProfile(g.s(), g.prompter, "G", named(" ", "Lee")).focus, ProfileOutcome::Focus::Firstname);
    EXPECT_EQ(addProfile(g.s(), g.prompter, "G", named("Bob")).focus, ProfileOutcome::Focus::Surname);
    EXPECT_FALSE(addProfile(g.s(), g.prompter, "P", named("")).done);
    const ProfileOutcome supplier = addProfile(g.s(), g.prompter, "P", named("Hilltop"));
    EXPECT_TRUE(supplier.done) << "a supplier needs no surname";
    // Ann has 20 and the three refusals used up no number, so the supplier gets 21.
    EXPECT_EQ(supplier.grno, 21);

    ProfileFields bob = named("Bob", "Ray");
    bob.maingr = true;
    bob.springdate = QDate(2020, 3, 21);
    const ProfileOutcome gardener = addProfile(g.s(), g.prompter, "G", bob);
    EXPECT_TRUE(gardener.done);
    EXPECT_EQ(gardener.grno, 22);
    // Only one profile may be the main garden: storing Bob as main has cleared Ann's mark.
    EXPECT_EQ(g.get("SELECT group_concat(grno) FROM gardener WHERE maingr <> 0").toString(), "22");
    const auto stored = readProfile(g.db(), 22);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->profilecd, "G");
    EXPECT_EQ(stored->fields.springdate, QDate(2020, 3, 21));
    EXPECT_FALSE(stored->sysitem);
}

// Hilltop (20, P) has a buy list under gardener 3; Ann (21, G) a garden.
struct Suppliers : ::testing::Test, Gardens {
    // Gardener 3 is among the shipped rows and is not added here; its areas serve as buy lists,
    // one for each supplier name.
    Suppliers()
    {
        gardener(20, "Hilltop", "P");
        gardener(21, "Ann", "G", {{"surname", "Lee"}});
        area(3, 1, "Hilltop", 1);
        area(3, 2, "Other Nursery", 2);
        place(3, 1, 100, 4);
        place(3, 2, 100, 1);
        area(21, 1, "Lawn", 1);
        place(21, 1, 100);
    }
    // Lists the areas of gardener 3 as code:name@place.
    QString buyLists() const { return areas(3); }
};

TEST_F(Suppliers, RenamingASupplierRenamesItsBuyListButNotAGardenersRename)
{
    EXPECT_TRUE(saveProfile(s(), prompter, "P", 20, "Hilltop", named("Hilltop Plants")).done);
    // The buy list keeps its code and place; only its name follows the supplier.
    EXPECT_EQ(buyLists(), "1:Hilltop Plants@1 2:Other Nursery@2");
    EXPECT_TRUE(saveProfile(s(), prompter, "G", 21, "Ann", named("Anne", "Lee")).done);
    EXPECT_EQ(buyLists(), "1:Hilltop Plants@1 2:Other Nursery@2");
    EXPECT_EQ(get("SELECT firstname FROM gardener WHERE grno = 21").toString(), "Anne");
}

TEST_F(Suppliers, ABuyListSharedByAnotherSupplierOfThatNameStaysOnRenameAndDelete)
{
    // A second supplier with the same name shares the one buy list, because the link is the name.
    gardener(22, "Hilltop", "B");
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(deleteProfile(s(), prompter, "P", 22, "Hilltop", "Hilltop", named("Hilltop")).done);
    EXPECT_EQ(buyLists(), "1:Hilltop@1 2:Other Nursery@2") << "20 still uses it";
    // Both placements under gardener 3 are still there, so the list was kept with its contents.
    EXPECT_EQ(count("gardens", "grno = 3"), 2);
    gardener(23, "Hilltop", "P");
    // Supplier 20 takes its new name while the shared list stays behind under the old one.
    EXPECT_TRUE(saveProfile(s(), prompter, "P", 20, "Hilltop", named("Hill Farm")).done);
    EXPECT_EQ(buyLists(), "1:Hilltop@1 2:Other Nursery@2") << "23 still uses it";
}

TEST_F(Suppliers, OnlyARowStoredAsASupplierTakesItsBuyListAlong)
{
    // This name matches a buy list, but the profile has code O, so the rename must leave that list
    // alone.
    gardener(23, "Other Nursery", "O");
    EXPECT_TRUE(saveProfile(s(), prompter, "O", 23, "Other Nursery", named("Other Reviews")).done);
    EXPECT_EQ(buyLists(), "1:Hilltop@1 2:Other Nursery@2");
}

TEST_F(Suppliers, BothKeepsItsRolesWhicheverListItWasEditedFrom)
{
    gardener(22, "Mill House", "B");
    // Saved from the gardeners' list with kind G, the row keeps its stored code B; the kind passed
    // in does not overwrite it.
    EXPECT_TRUE(saveProfile(s(), prompter, "G", 22, "Mill House", named("Mill House", "Farm")).done);
    EXPECT_EQ(get("SELECT profilecd FROM gardener WHERE grno = 22").toString(), "B");
    EXPECT_TRUE(saveProfile(s(), prompter, "P", 20, "Hilltop", named("Hilltop")).done);
    EXPECT_EQ(get("SELECT profilecd FROM gardener WHERE grno = 20").toString(), "P");
}

TEST_F(Suppliers, SaveOfAProfileThatHasGoneWritesNothing)
{
    prompter.expectNotice("Original record NOT FOUND in GARDENER");
    // The call reports done although no row was written, so done alone does not prove that
    // anything was stored.
    EXPECT_TRUE(saveProfile(s(), prompter, "P", 99, "Gone", named("Gone")).done);
    EXPECT_EQ(prompter.last()->ms, 2000);
    EXPECT_EQ(count("gardener", "grno = 99"), 0);
}

TEST_F(Suppliers, DeletingASupplierTakesItsBuyListItemsReviewsAndOlderPageRows)
{
    add("catalogs", {{"suppno", 20}, {"plantno", 100}, {"catref", "A1"}});
    // The same plant and catref under another supplier: this row must survive the delete.
    add("catalogs", {{"suppno", 30}, {"plantno", 100}, {"catref", "A1"}});
    add("reviews", {{"revuer", 20}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", "P"}});
    add("revucds", {{"revuer", 20}, {"revucd", 1}, {"revude", "Offers"}});
    add("wsgapics", {{"revuer", 20}, {"revucd", 1}});
    add("wsplpics", {{"revuer", 20}, {"revucd", 1}});
    add("specimen", {{"plantno", 100}, {"specimenno", 1}, {"suppliercd", 20}});

    // The names in the fields are compared with the name that was loaded, before any question is
    // asked.
    prompter.expectMessage("Do not tamper with a name before\nattempting to delete\nEscape and try again");
    EXPECT_FALSE(deleteProfile(s(), prompter, "P", 20, "Hilltop", "Hilltop", named("Hilltops")).done);
    // The wording of the warning depends on the kind: suppliers hear of Plants to Buy, gardeners
    // of Garden Areas and reviewers of Reviews.
    prompter.answer(Answer::No, "Any references to Plants to Buy from this Supplier will be lost")
        .expectNotice("Record was not deleted");
    EXPECT_FALSE(deleteProfile(s(), prompter, "P", 20, "Hilltop", "Hilltop", named("Hilltop")).done);
    EXPECT_EQ(count("gardener", "grno = 20"), 1);

    prompter.answer(Answer::Yes);
    EXPECT_TRUE(deleteProfile(s(), prompter, "P", 20, "Hilltop", "Hilltop", named("Hilltop")).done);
    EXPECT_EQ(count("gardener", "grno = 20"), 0);
    // The remaining list keeps code 2 and place 2; the delete does not renumber.
    EXPECT_EQ(buyLists(), "2:Other Nursery@2");
    EXPECT_EQ(count("gardens", "grno = 3"), 1);
    EXPECT_EQ(count("catalogs"), 1);
    for (const char* t : {"reviews", "revucds", "wsgapics", "wsplpics"})
        EXPECT_EQ(count(t), 0) << t;
    EXPECT_EQ(get("SELECT suppliercd FROM specimen").toInt(), 20) << "specimens keep their supplier";
    EXPECT_EQ(count("gardens", "grno = 21"), 1);
}

TEST_F(Suppliers, DeletingAGardenerTakesItsAreasAndPlacementsOnly)
{
    area(21, 2, "----------Back----------", 2, true);
    prompter.answer(Answer::Yes, "All Garden Area details etc will also be deleted");
    // Spaces around the typed names are not tampering: "Ann " and " Lee" still match the joined
    // name AnnLee.
    EXPECT_TRUE(deleteProfile(s(), prompter, "G", 21, "AnnLee", "Ann", named("Ann ", " Lee")).done);
    EXPECT_EQ(areas(21), "");
    EXPECT_EQ(count("gardens", "grno = 21"), 0);
    EXPECT_EQ(buyLists(), "1:Hilltop@1 2:Other Nursery@2");
}

TEST_F(Suppliers, AProfileThatHasGoneStillLosesWhatHangsOnItsKey)
{
    // No profile 25 is stored, only a row that refers to it. The delete reports the absent profile
    // and clears that row all the same.
    add("reviews", {{"revuer", 25}, {"revucd", 1}, {"plantno", 100}});
    prompter.answer(Answer::Yes, "Any Reviews by this Profile will be lost")
        .expectMessage("ERROR: Original record NOT FOUND in GARDENER");
    EXPECT_TRUE(deleteProfile(s(), prompter, "O", 25, "Gone", "Gone", named("Gone")).done);
    EXPECT_EQ(count("reviews"), 0);
}

TEST_F(Suppliers, ADeleteThatFailsPartWayRemovesNothing)
{
    add("catalogs", {{"suppno", 20}, {"plantno", 100}});
    add("reviews", {{"revuer", 20}, {"revucd", 1}, {"plantno", 100}});
    add("revucds", {{"revuer", 20}, {"revucd", 1}});
    add("wsgapics", {{"revuer", 20}, {"revucd", 1}});
    // The Yes is queued inside the action so that each run of it finds an answer waiting.
    const int writes = failAtEachStep(
        db(), {"gardener", "gnareas", "gardens", "catalogs", "reviews", "revucds", "wsgapics"}, [&] {
            prompter.answer(Answer::Yes);
            deleteProfile(s(), prompter, "P", 20, "Hilltop", "Hilltop", named("Hilltop"));
        });
    // One write for each table: the profile, its buy list, the placement on it, the catalog item,
    // the review, the title and the page row.
    EXPECT_EQ(writes, 7);
    // The count of 0 shows that the delete does go through in the end, once no step fails.
    EXPECT_EQ(count("gardener", "grno = 20"), 0);
}

TEST_F(Suppliers, ASaveThatFailsPartWayChangesNothing)
{
    ProfileFields f = named("Hilltop Plants");
    f.maingr = true;
    gardener(22, "Main", "G", {{"maingr", true}});
    const int writes = failAtEachStep(db(), {"gardener", "gnareas"},
                                      [&] { saveProfile(s(), prompter, "P", 20, "Hilltop", f); });
    // Three writes: the profile itself, the main mark taken from 22, and the renamed buy list.
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(buyLists(), "1:Hilltop Plants@1 2:Other Nursery@2");
}

TEST_F(Suppliers, AReadOnlyDatabaseRefusesBeforeAnyCheck)
{
    reopenReadOnly();
    const QString before = tableSnapshot(db(), {"gardener", "gnareas", "gardens"});
    for (int i = 0; i < 3; ++i)
        prompter.expectMessage("This database is READ ONLY");
    // The blank names and the tampered name would each be refused on a writable database; the
    // read-only message has to come first every time.
    EXPECT_FALSE(addProfile(s(), prompter, "G", named("")).done);
    EXPECT_FALSE(saveProfile(s(), prompter, "P", 20, "Hilltop", named("")).done);
    EXPECT_FALSE(deleteProfile(s(), prompter, "P", 20, "Hilltop", "Hilltop", named("tampered")).done);
    EXPECT_EQ(tableSnapshot(db(), {"gardener", "gnareas", "gardens"}), before);
}

} // namespace
} // namespace mb::test
