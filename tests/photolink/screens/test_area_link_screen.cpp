/*
 * Drives the screen that links a photo or video file to a gardener's area, from its arguments to
 * the rows it leaves in the database. run opens the screen with the arguments, the lambda works
 * its fields while it is open, and the result comes back afterwards. Answers and messages are
 * queued in the prompter before the step that brings them up. One test calls the write directly,
 * without the screen.
 */
#include "photolink/screens/AreaLinkScreen.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantdata/PickLists.h"
#include "support/FailingWrite.h"

#include <QPlainTextEdit>

using namespace mb;
using namespace mb::test;

namespace {

struct AreaLink : PhotoScreenTest {
    // Members are initialised in the order written, and mount needs disk and drives needs mount,
    // so the order must stay. P: stands for the temporary folder, so P:\Photos\rose.jpg is the
    // file written below.
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    AreaLink()
    {
        for (const char* t : {"ALL", "JPG", "MP4"})
            f.add("phototyp", {{"phototyp", t}, {"videotype", QString(t) == "MP4"}});
        plantdata::fillFileTypes(f.s);
        f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"profilecd", "G"}});
        f.add("gardener", {{"grno", 21}, {"firstname", "Bert"}, {"profilecd", "G"}});
        // Area 1 exists for both gardeners, so an area is known only by grno and gnareacd
        // together. This one is a heading, which the screen refuses to link.
        f.add("gnareas",
              {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "---Beds---"}, {"seq", 1}, {"sectioner", true}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Pond"}, {"seq", 2}});
        f.add("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Orchard"}, {"seq", 1}});
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        f.add("photogrs", {{"picowner", 4}, {"picownerna", "Ann"}, {"piccredits", "(c) Ann"}});
        // The location belongs to gardener 21, so using it with gardener 20 brings up the conflict
        // question.
        f.add("locatns",
              {{"locationno", 2}, {"locationna", "Bert's orchard"}, {"loctext", "t"}, {"locatgrno", 21}});
        writeJpeg(mount + "/Photos/rose.jpg", 40, 30);
        disk.write("disk/Photos/clip.mp4", "video");
        plantdata::Q6FillPTHS(f.s);
        plantdata::fillGardenerList(f.s);
        // The caller's own rows, which the screen leaves alone.
        f.s.grindx = 1;
        plantdata::fillarea(f.s, 1);
        f.s.areaindx = 1;
        opener.runReal(AreaLinkScreen::kName, AreaLinkScreen::factory(drives));
    }
    // The defaults are a complete choice but for the location: owner Ann, gardener Anne and her
    // Pond. For an owner or location, 0 means not chosen, and Link then asks before it goes on.
    static PhotoLinkArgs file(const QString& name, const QString& type, qint64 owner = 4, qint64 location = 0,
                              qint64 grno = 20, qint64 area = 2)
    {
        return {QDate(), owner, location, grno, area, {"P:\\Photos\\" + name + "." + type, 1, name, type}};
    }
};

TEST_F(AreaLink, ANewFileIsRecordedAndLinkedToTheAreaChosenAtTheStart)
{
    const auto r = run<AreaLinkContract>(file("rose", "jpg"), [&](Screen& s) {
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Pond");
        EXPECT_EQ(find<QLineEdit>(s, "phototitle")->text(), "rose");
        EXPECT_EQ(find<QComboBox>(s, "PHOTOGSx")->currentText(), "Ann");
        find<QPlainTextEdit>(s, "photodesc")->setPlainText("By the pond");
        prompter.answer(Answer::Yes, "A Location has not been selected");
        click(&s, "cmdLink");
    });
    EXPECT_EQ(r.grno, 20);
    EXPECT_EQ(r.gnareacd, 2);
    EXPECT_EQ((QList<qint64>{f.s.flow().grno, f.s.flow().gnareacd, f.s.flow().picno}),
              (QList<qint64>{0, 0, 0}))
        << "the link is told in the result alone";
    EXPECT_EQ(f.s.areaindx, 1);
    EXPECT_EQ(get("SELECT phototitle || '|' || photodesc || '|' || oleflag || '|' || picowner FROM picheads")
                  .toString(),
              "rose|By the pond|L|4");
    // Gardener 20, area 2, and seq 1 as the first photo in that area.
    EXPECT_EQ(get("SELECT grno || '/' || gnareacd || '/' || seq FROM gardpics").toString(), "20/2/1");
    EXPECT_NE(get("SELECT lastdttime FROM paths WHERE pathcd = 1").toString(), "");
}

TEST_F(AreaLink, AVideoIsRecordedAsAVideoAndAnUnknownAreaStartsOnTheGardenersFirstRow)
{
    // The old row is only marked deleted and stays in the table, so the next number is 9 + 1 = 10
    // and the queries below filter on deleted.
    f.add("picheads", {{"picno", 9}, {"picfname", "old"}});
    f.db().markDeleted("picheads", 1);
    run<AreaLinkContract>(file("clip", "mp4", 4, 0, 20, 77), [&](Screen& s) {
        EXPECT_EQ(find<QComboBox>(s, "Grindx")->currentIndex(), 0) << "the gardener of the arguments";
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentIndex(), 0) << "the gardener's first row";
        // Row 0 is the heading, which can't be linked, so Pond is chosen. setCurrentIndex does not
        // emit activated, which Qt keeps for the user's own choice, so the test emits it.
        find<QComboBox>(s, "Areaindx")->setCurrentIndex(1);
        emit find<QComboBox>(s, "Areaindx")->activated(1);
        prompter.answer(Answer::Yes, "A Location has not been selected");
        click(&s, "cmdLink");
    });
    EXPECT_EQ(get("SELECT oleflag FROM picheads WHERE deleted = 0").toString(), "M");
    EXPECT_EQ(get("SELECT picno FROM picheads WHERE deleted = 0").toInt(), 10)
        << "a deleted number is not reused";
}

TEST_F(AreaLink, RefusalsAndTheConflictQuestionWriteNothing)
{
    // Location 2 is Bert's and gardener 20 is Anne, so Link asks; No leaves the screen open for
    // the next attempt, on the heading row.
    const auto r = run<AreaLinkContract>(file("rose", "jpg", 4, 2, 20, 2), [&](Screen& s) {
        prompter.answer(Answer::No, "Location and Gardener selections are conflicting");
        click(&s, "cmdLink");
        auto* areas = find<QComboBox>(s, "Areaindx");
        areas->setCurrentIndex(0);
        emit areas->activated(0);
        prompter.expectMessage("This is a garden DIVISION");
        click(&s, "cmdLink");
        find<QComboBox>(s, "Grindx")->setCurrentIndex(1);
        emit find<QComboBox>(s, "Grindx")->activated(1);
        EXPECT_EQ(areas->currentText(), "Orchard") << "another gardener chooses its first area";
        click(&s, "cmdClose");
    });
    EXPECT_FALSE(r.linked());
    EXPECT_EQ(get("SELECT count(*) FROM gardpics").toInt(), 0);
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 0);
    EXPECT_EQ(f.s.grindx, 1) << "the gardener chosen there stays the screen's";
}

TEST_F(AreaLink, AKnownPhotoShowsItsRecordAndTheLinkRewritesItsTitleAndNotes)
{
    // The record matches rose.jpg by path code and by name, whatever the case, and its picno 5 is
    // used again for the link instead of a new number.
    f.add("picheads", {{"picno", 5},
                       {"picpathcd", 1},
                       {"picfname", "ROSE"},
                       {"picftype", "JPG"},
                       {"phototitle", "Roses"},
                       {"photodesc", "June\rsun"},
                       {"locationno", 2}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 7}});
    prompter.expectMessage("This photo in this folder has already been linked");
    run<AreaLinkContract>(file("rose", "jpg", 0, 0, 21, 1), [&](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "phototitle")->text(), "Roses");
        EXPECT_EQ(find<QPlainTextEdit>(s, "photodesc")->toPlainText(), "June\nsun");
        EXPECT_EQ(find<QComboBox>(s, "LOCNSx")->currentText(), "Bert's orchard") << "from the record";
        EXPECT_TRUE(get("SELECT picdate FROM picheads").toDate().isValid())
            << "the file's date, stored at once";
        find<QLineEdit>(s, "phototitle")->setText("");
        // The arguments give owner 0 and the record has none either, so the photographer is asked
        // about. The location comes from the record and belongs to gardener 21, so it raises no
        // question.
        prompter.answer(Answer::Yes, "A Photographer has not been selected");
        click(&s, "cmdLink");
    });
    EXPECT_EQ(get("SELECT phototitle FROM picheads").toString(), "rose") << "an empty title is the file name";
    EXPECT_EQ(get("SELECT picno FROM gardpics").toInt(), 5);
}

TEST(AreaLinkWrite, TheLinkIsWholeOrNothing)
{
    OpenedFolders f;
    f.open();
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Pond"}});
    f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
    TestPrompter p;
    photostore::LinkRequest r;
    r.linker = true;
    r.grno = 20;
    r.gnareacd = 2;
    r.areaChosen = true;
    r.pathcd = 1;
    r.fname = "rose";
    r.ftype = "jpg";
    r.picowner = 0;
    r.locationno = 0;
    r.title = QString(80, 'x');
    r.description = "d";
    const QStringList tables{"gardpics", "picheads", "paths"};
    // The write is made to fail at each step in turn and must leave nothing half done; 3 matches
    // the three tables it touches: the link to the area, the photo's record and the path's row.
    EXPECT_EQ(failAtEachStep(f.db(), tables, [&] { photostore::addGardenLink(f.s, p, r); }), 3);
    EXPECT_EQ(f.db().scalar("SELECT length(phototitle) FROM picheads").toInt(), 60) << "cut to the field";
}

} // namespace

// A file that does not decode as a picture is asked about at Link: No
// writes nothing, Yes links it.
TEST_F(AreaLink, AFileThatIsNoPictureIsAskedAboutAtLink)
{
    disk.write("disk/Photos/notes.jpg", "plain words, no picture");
    const QString question = "This file is not a picture it can show: link it anyway?";
    run<AreaLinkContract>(file("notes", "jpg"), [&](Screen& s) {
        // The answers are queued in the order location, then picture. After No the screen stays
        // open, and the next click asks both again.
        prompter.answer(Answer::Yes, "A Location has not been selected").answer(Answer::No, question);
        click(&s, "cmdLink");
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 0);
        prompter.answer(Answer::Yes, "A Location has not been selected").answer(Answer::Yes, question);
        click(&s, "cmdLink");
    });
    // Once accepted, the file is recorded with L like a real photo, although its content does not
    // decode.
    EXPECT_EQ(get("SELECT picfname || '/' || oleflag FROM picheads").toString(), "notes/L");
    EXPECT_EQ(get("SELECT count(*) FROM gardpics").toInt(), 1);
}
