/*
 * Checks the specimen list of a plant, the linking of a photo file to a plant, and the genus
 * look-up that helps to find one. Most linking tests take the request() of the fixture, change a
 * few fields, script the expected messages or answers on a prompter, and then read the tables
 * back. A returned picno of 0 means that nothing was linked. Refusals have a fixed order ahead of
 * the questions, and the writes to picheads, plantpic and paths stand or fall together.
 */
#include "photolink/PlantLink.h"
#include "photolink/PlantPhotoLinks.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "support/FailingWrite.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace photolink;

struct PlantLinkCore : ::testing::Test {
    OpenedFolders f;
    TestPrompter p;
    PlantLinkCore()
    {
        f.open();
        f.add("plants", {{"plantno", 7}, {"genuscd", 5}, {"genus", "Rosa"}});
    }
    // Gives a request that passes without a question: picowner and locationno hold 0, which counts
    // as a choice, whereas an unset picowner makes linkFileToPlant ask. picHeadsRecno is not set
    // here, so the file is taken as a new photo unless a test names a known row.
    PlantLinkRequest request() const
    {
        PlantLinkRequest r;
        r.plantno = 7;
        r.pathcd = 1;
        r.fname = "rose";
        r.ftype = "jpg";
        r.picowner = 0;
        r.locationno = 0;
        r.picmethod = "2";
        return r;
    }
};

TEST_F(PlantLinkCore, SpecimensAreListedUnderTheirGardenerAndAreaHeadings)
{
    // The date is pinned because the years owned are worked out from it; with the real date the
    // expected text would change over time.
    f.s.today = QDate(2027, 1, 1);
    f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}});
    f.add("gardener", {{"grno", 21}, {"firstname", "Bert"}, {"surname", "Jones"}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Pond"}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Rose bed"}});
    f.add("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Orchard"}});
    // The rows are added out of order on purpose: Bert's specimen comes first here but must be
    // listed after Anne's two.
    f.add("specimen", {{"plantno", 7},
                       {"specimenno", 1},
                       {"grno", 21},
                       {"gnareacd", 1},
                       {"smnsqty", 2},
                       {"gardref", "B1"},
                       {"specimende", "old"}});
    f.add("specimen", {{"plantno", 7},
                       {"specimenno", 2},
                       {"grno", 20},
                       {"gnareacd", 1},
                       {"smnsqty", 1},
                       {"gardref", "A1"},
                       {"specimende", "first"},
                       {"purchasedt", QDate(2026, 12, 31)}});
    f.add("specimen", {{"plantno", 7},
                       {"specimenno", 3},
                       {"grno", 20},
                       {"gnareacd", 2},
                       {"smnsqty", 3},
                       {"gardref", "A2"},
                       {"specimende", "second"}});
    // Gardener 99 has no row and no area is given, so both heading levels read "Location Not
    // defined" and the group comes first. With no description the line still ends in " : ".
    f.add("specimen", {{"plantno", 7}, {"specimenno", 4}, {"grno", 99}, {"smnsqty", 1}, {"gardref", "X"}});
    const SpecimenList l = specimenLines(f.s, 7);
    QStringList texts;
    for (const SpecimenLine& line : l.lines)
        texts << line.text;
    // A line of 50 dashes opens each gardener's group, the first one included.
    const QString dashes(50, '-');
    const QStringList want{dashes,
                           "Location Not defined",
                           "  Location Not defined",
                           "    1 x X : ",
                           dashes,
                           "Anne Smith",
                           "  Pond",
                           "    1 x A1 : first : " + QDate(2026, 12, 31).toString(f.s.datefmt) +
                               ": Owned:1 yrs",
                           "  Rose bed",
                           "    3 x A2 : second",
                           dashes,
                           "Bert Jones",
                           "  Orchard",
                           "    2 x B1 : old"};
    EXPECT_EQ(texts, want);
    EXPECT_EQ(l.definitions, 4);
    // definitions counts the specimen rows, 4, while count adds up their quantities: 2 + 1 + 3 + 1
    // = 7.
    EXPECT_EQ(l.count, 7);
    EXPECT_EQ(l.lines[9].specimenno, 3);
    EXPECT_EQ(l.lines[9].shortText, "A2 : second");
    EXPECT_TRUE(f.s.isNoRecord(l.lines[8].recno));

    const SpecimenList none = specimenLines(f.s, 8);
    // empty() is true although lines holds the "None Defined" entry, so emptiness must not be
    // judged by the size of lines.
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(none.lines.size(), 1);
    EXPECT_EQ(none.lines[0].text, "None Defined");
}

TEST_F(PlantLinkCore, TheLinkWritesThePhotoThenTheLinkInOneTransaction)
{
    // The deleted row keeps number 8 in use, so the new photo has to get 9.
    f.db().markDeleted("picheads", f.add("picheads", {{"picno", 8}, {"picfname", "gone"}}));
    PlantLinkRequest r = request();
    r.title = QString(70, 't');
    const QStringList tables{"picheads", "plantpic"};
    // The two writes are the photo row and its link. The rows read below exist after the call, so
    // the action also ran through to success.
    EXPECT_EQ(failAtEachStep(f.db(), tables, [&] { linkFileToPlant(f.s, p, r); }), 2);
    EXPECT_EQ(f.db().scalar("SELECT picno FROM picheads WHERE deleted = 0").toInt(), 9)
        << "a deleted photo's number is not given again";
    // The 70-letter title is cut to 60, L is the flag this jpg gets, and 2 is the picmethod from
    // the request.
    EXPECT_EQ(f.db()
                  .scalar("SELECT length(phototitle) || oleflag || picmethod FROM picheads WHERE deleted = 0")
                  .toString(),
              "60L2");
    const QVector<PlantLink> links = plantLinks(f.db(), 7);
    ASSERT_EQ(links.size(), 1);
    // The request doesn't ask for a main photo; the link becomes main because it is the plant's
    // first.
    EXPECT_TRUE(links[0].mainpic);

    p.expectMessage("This photo is already linked to this plant");
    // This request names no known row and spells the file differently, yet it must be matched to
    // the linked file, since file names are compared without regard to case.
    r.fname = "ROSE";
    EXPECT_EQ(linkFileToPlant(f.s, p, r).picno, 0) << "the same file, by case";
}

TEST_F(PlantLinkCore, AKnownPhotoIsUpdatedAndRefusalsComeFirst)
{
    const qint64 rec = f.add("picheads", {{"picno", 3},
                                          {"picpathcd", 1},
                                          {"picfname", "rose"},
                                          {"picftype", "jpg"},
                                          {"phototitle", "old"},
                                          {"oleflag", "L"}});
    // With a link at place 4 that is not main, the next one must take place 5 and stay unmarked.
    // Together with specimen 2 that reads "520" below.
    f.add("plantpic", {{"plantno", 7}, {"picno", 11}, {"seq", 4}});
    PlantLinkRequest r = request();
    r.picHeadsRecno = rec;
    r.title = "New title";
    r.description = "notes";
    r.specimenNo = 2;
    // A known row is updated rather than added again: title and description from the request
    // overwrite the old ones, and newPhoto stays false.
    const PlantLinked done = linkFileToPlant(f.s, p, r);
    EXPECT_EQ(done.picno, 3);
    EXPECT_FALSE(done.newPhoto);
    EXPECT_EQ(f.db().scalar("SELECT phototitle || '|' || photodesc FROM picheads").toString(),
              "New title|notes");
    EXPECT_EQ(f.db().scalar("SELECT seq || specimenno || mainpic FROM plantpic WHERE picno = 3").toString(),
              "520");

    PlantLinkRequest none = request();
    none.plantno = 0;
    // The photographer is left unset through all three refusals. The plant and the file name are
    // checked first, so the question appears only once both are filled in, and No ends the call
    // without a write.
    none.picowner.reset();
    p.expectMessage("Select a Plant to link this photo to, and try again");
    EXPECT_EQ(linkFileToPlant(f.s, p, none).picno, 0);
    none.plantno = 7;
    none.fname = "  ";
    p.expectMessage("Select a photo and try again");
    EXPECT_EQ(linkFileToPlant(f.s, p, none).picno, 0);
    none.fname = "other";
    p.answer(Answer::No, "A Photographer has not been selected");
    EXPECT_EQ(linkFileToPlant(f.s, p, none).picno, 0);
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM picheads").toInt(), 1);
}

TEST_F(PlantLinkCore, TheAddersAddTitlesByNameAndTypeRecordsVideosAndStampsTheFolder)
{
    for (const char* t : {"ALL", "JPG", "MP4"})
        f.add("phototyp", {{"phototyp", t}, {"videotype", QString(t) == "MP4"}});
    // The types must be loaded after the phototyp rows are added; the video mark on MP4 is what
    // gives the photo the flag M below.
    plantdata::fillFileTypes(f.s);
    f.add("paths",
          {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}, {"picowner", 9}, {"locationno", 8}});
    PlantLinkRequest r = request();
    r.adder = true;
    // 100 letters is the longest name accepted, and the title made from it is cut to 60.
    r.fname = QString(100, 'v');
    r.ftype = "mp4";
    r.title = "ignored";
    r.description = "ignored";
    r.date = QDate(2025, 1, 2);
    // Both choices are left open, which may raise questions, and the action is repeated for the
    // failing steps, so two Yes answers are queued for each of eight runs.
    r.picowner.reset();
    r.locationno.reset();
    p.setMessagesAllowed(true);
    ScriptedPrompter yes;
    for (int i = 0; i < 8; ++i)
        yes.answer(Answer::Yes).answer(Answer::Yes);
    const QStringList tables{"picheads", "plantpic", "paths"};
    // An adder writes one table more than the plain link: the paths row is stamped in the same
    // transaction, which makes 3.
    EXPECT_EQ(failAtEachStep(f.db(), tables, [&] { linkFileToPlant(f.s, yes, r); }), 3);
    // Title, description and picmethod of the request are all passed over here: the title comes
    // from the name and the other two are empty. They must be empty rather than NULL, because in
    // SQL a NULL operand makes the whole || result NULL.
    EXPECT_EQ(f.db()
                  .scalar("SELECT length(phototitle) || oleflag || photodesc || picmethod FROM picheads")
                  .toString(),
              "60M");
    EXPECT_EQ(f.db().scalar("SELECT picowner || '/' || locationno FROM paths").toString(), "9/8")
        << "no photographer or location chosen: the folder keeps its own";
    EXPECT_NE(f.db().scalar("SELECT lastdttime FROM paths").toString(), "");

    const qint64 known = f.add("picheads", {{"picno", 20},
                                            {"picpathcd", 1},
                                            {"picfname", "known"},
                                            {"picftype", "jpg"},
                                            {"phototitle", "Kept"},
                                            {"picowner", 3},
                                            {"picdate", QDate(2020, 1, 1)}});
    PlantLinkRequest k = request();
    k.adder = true;
    k.fname = "known";
    k.picHeadsRecno = known;
    k.picowner = 5;
    const PlantLinked done = linkFileToPlant(f.s, p, k);
    EXPECT_EQ(done.picno, 20);
    // The request carries no date, so the stored 2020 date is cleared, while the title "Kept"
    // stays. The result "Kept/5/" ends in a slash for that reason.
    EXPECT_EQ(
        f.db()
            .scalar("SELECT phototitle || '/' || picowner || '/' || coalesce(picdate, '') FROM picheads "
                    "WHERE picno = 20")
            .toString(),
        "Kept/5/")
        << "only the photographer, location and date change, empty included";
    // A chosen photographer also becomes the folder's own, replacing the 9 that an unset one left
    // alone above.
    EXPECT_EQ(f.db().scalar("SELECT picowner FROM paths").toInt(), 5);

    p.expectMessage("Select a Photograph");
    PlantLinkRequest none = request();
    none.adder = true;
    // With a plant and a file name present, folder code 0 alone is enough for an adder to refuse.
    none.pathcd = 0;
    EXPECT_EQ(linkFileToPlant(f.s, p, none).picno, 0);
}

// The other program deleted the plant while the screen stood open: the Link
// of ZK630S03 and the adder's Add, of a new or a known photo, write nothing.
TEST_F(PlantLinkCore, APlantDeletedMeanwhileGetsNothingWritten)
{
    f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
    const qint64 known = f.add("picheads", {{"picno", 3},
                                            {"picpathcd", 1},
                                            {"picfname", "known"},
                                            {"picftype", "jpg"},
                                            {"phototitle", "Kept"},
                                            {"picowner", 2}});
    f.db().markDeleted("plants", f.db().scalar("SELECT recno FROM plants WHERE plantno = 7").toLongLong());
    for (const bool adder : {false, true})
        for (const qint64 recno : {qint64(0), known}) {
            SCOPED_TRACE(QStringLiteral("adder %1, known %2").arg(adder).arg(recno).toStdString());
            PlantLinkRequest r = request();
            r.adder = adder;
            // The known photo has photographer 2, so an update that slipped through before the
            // refusal would show up in the snapshot.
            r.picowner = 5;
            if (recno != 0) {
                r.fname = "known";
                r.picHeadsRecno = recno;
            }
            // paths is part of the snapshot because an adder would otherwise stamp the folder even
            // though no link came about.
            const QString before = tableSnapshot(f.db(), {"picheads", "plantpic", "paths"});
            p.reset();
            EXPECT_EQ(linkFileToPlant(f.s, p, r).picno, 0);
            EXPECT_EQ(p.messageTexts(), QStringList{kPlantGone});
            EXPECT_EQ(tableSnapshot(f.db(), {"picheads", "plantpic", "paths"}), before);
        }
}

TEST_F(PlantLinkCore, ANameNoLookUpTakesIsRefusedBeforeAnyQuestion)
{
    const QString control = "File name must not hold a line break or another control character";
    const struct {
        QString fname, ftype, reason;
    } cases[] = {
        {"new\nline", "jpg", control},  {"tab\there", "jpg", control},
        {"back\rward", "jpg", control}, {"del\x7f", "jpg", control},
        {"rose", "j\npg", control},     {QString(101, 'x'), "jpg", "File name length must be 100 or less"},
    };
    for (const auto& c : cases) {
        for (const bool adder : {true, false}) {
            // The name is traced as hex so that its line breaks and control characters stay
            // readable in the test output.
            SCOPED_TRACE(c.fname.toUtf8().toHex().toStdString() + (adder ? " Add" : " Link"));
            PlantLinkRequest r = request();
            r.adder = adder;
            r.fname = c.fname;
            r.ftype = c.ftype;
            r.picowner.reset(); // a question would come next
            p.expectMessage(c.reason);
            EXPECT_EQ(linkFileToPlant(f.s, p, r).picno, 0);
            EXPECT_TRUE(p.verifyDone());
        }
    }
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM picheads").toInt(), 0);
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM plantpic").toInt(), 0);
}

TEST_F(PlantLinkCore, TheGenusLookUpListsEachNameOnceAndCountsPlantsUpToTwo)
{
    f.add("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
    f.add("gendata", {{"genuscd", 6}, {"genus", "Rodgersia"}});
    // Rosa appears under codes 5 and 9 but must be listed once. Malus doesn't begin with the
    // search text, and the result is in alphabetical order.
    f.add("gendata", {{"genuscd", 9}, {"genus", "Rosa"}});
    f.add("gendata", {{"genuscd", 10}, {"genus", "Malus"}});
    QStringList names;
    for (const TaxonMatch& m : genusMatches(f.db(), "ro"))
        names << m.text;
    EXPECT_EQ(names, QStringList({"Rodgersia", "Rosa"}));
    // A single letter with blanks around it gives no matches, although two genera begin with R.
    EXPECT_TRUE(genusMatches(f.db(), " r ").isEmpty());
    // Plant 7 has no species code, so genus 5 alone finds plants 7 and 8, while genus 5 with
    // species 2 finds only plant 8 and can name it.
    f.add("plants", {{"plantno", 8}, {"genuscd", 5}, {"speciescd", 2}});
    EXPECT_EQ(countPlants(f.db(), 5, std::nullopt).count, 2);
    EXPECT_EQ(countPlants(f.db(), 5, 2).count, 1);
    EXPECT_EQ(countPlants(f.db(), 5, 2).plantno, 8);
    EXPECT_EQ(countPlants(f.db(), 6, std::nullopt).count, 0);
}

TEST(PlantLinkReadOnly, TheLinkIsRefusedBeforeAnyQuestion)
{
    OpenedFolders f;
    f.s.closeDatabases();
    // The folder is closed and opened again as read-only. Plant 7 has no row in it, so the one
    // message also shows that the read-only check comes before the plant check.
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    TestPrompter p;
    p.expectMessage("This database is READ ONLY");
    PlantLinkRequest r;
    r.plantno = 7;
    r.pathcd = 1;
    r.fname = "rose";
    r.ftype = "jpg";
    EXPECT_EQ(linkFileToPlant(f.s, p, r).picno, 0);
    EXPECT_EQ(p.messageTexts().size(), 1) << "no question was asked";
}

} // namespace
} // namespace mb::test
