/*
 * Checks how photo folders are read, saved, deleted and merged, by seeding table rows, calling one
 * function and counting the rows still live. The fixture holds the open database and a scripted
 * prompter: messages and answers are queued before the call that should raise them, and ok() at
 * the end reports what did not match. Delete and merge also run under a helper that fails their
 * writes, to show that they change everything or nothing. The merge tests start from one shared
 * pair of folders and look first at the plan, then at the rows the merge leaves.
 */
#include "photostore/PhotoFolders.h"

#include "Support.h"
#include "support/FailingWrite.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;

namespace {

// Tables watched by the failing-write runs and by the snapshot in the refused delete. A change to
// a table left out of this list would go unnoticed there.
const QStringList kTables{"paths",  "picheads", "plantpic", "gardpics", "picdets",
                          "wpdets", "potpics",  "wsgapics", "wsplpics"};

struct Folders : OpenedFolders {
    ScriptedPrompter p;
    // Gives back the record number of the new row, which is what markDeleted takes; the folder
    // code is a separate number. The path is stored in the case it is given, so that twins
    // differing in case can be set up.
    qint64 folder(qint64 code, const QString& path)
    {
        return add("paths", {{"pathcd", code}, {"picpath", path}, {"pathp", true}});
    }
    qint64 photo(qint64 picno, qint64 code, const QString& name, const QString& type = "jpg")
    {
        return add("picheads", {{"picno", picno},
                                {"picpathcd", code},
                                {"picfname", name},
                                {"picftype", type},
                                {"oleflag", "L"}});
    }
    // Specimen 0 is the plain link to a plant, and the merge rows below rely on that default.
    qint64 plant(qint64 picno, qint64 plantno, qint64 specimen = 0)
    {
        return add("plantpic", {{"picno", picno}, {"plantno", plantno}, {"specimenno", specimen}});
    }
    qint64 area(qint64 picno, qint64 grno, qint64 area)
    {
        return add("gardpics", {{"picno", picno}, {"grno", grno}, {"gnareacd", area}});
    }
    // One row can point at a plant, at an area or at neither; the part that is not meant is passed
    // as 0. The project is fixed at 1.
    qint64 page(qint64 picno, qint64 plantno, qint64 specimen, qint64 grno, qint64 area)
    {
        return add("wpdets", {{"wspicno", picno},
                              {"projno", 1},
                              {"plantno", plantno},
                              {"specimenno", specimen},
                              {"grno", grno},
                              {"gnareacd", area}});
    }
    // Counts rows not marked deleted. The brackets around the condition keep an OR in it from
    // reaching past the deleted test. Table and condition are pasted into the SQL, so values
    // belong in params.
    int live(const QString& table, const QString& where = "1", const QVariantList& params = {})
    {
        return db()
            .scalar(QString("SELECT count(*) FROM %1 WHERE deleted = 0 AND (%2)").arg(table, where), params)
            .toInt();
    }
    // Call it last: an expected message that never came can be known only when the work is over.
    // The failures are joined into the output so that a broken run shows what was asked.
    void ok()
    {
        EXPECT_TRUE(p.verifyDone());
        EXPECT_TRUE(p.failures().isEmpty()) << p.failures().join('\n').toStdString();
    }
};

} // namespace

TEST(PhotoFolders, TheDuplicateIsTheFirstOtherLiveRowOfTheSamePath)
{
    Folders f;
    // Folders 1 to 4 share a path if case is ignored. Folder 2 is deleted and so passed over,
    // which leaves 3 and 4, and 3 comes first. Folder 5 has no twin and must give 0.
    f.folder(1, "E:\\Photos\\");
    f.db().markDeleted("paths", f.folder(2, "e:\\photos\\"));
    const qint64 third = f.folder(3, "E:\\PHOTOS\\");
    f.folder(4, "e:\\Photos\\");
    f.folder(5, "E:\\Other\\");
    f.photo(10, 1, "a");
    f.plant(10, 100);
    f.plant(10, 101);
    f.plant(10, 102);
    f.area(10, 1, 5);
    f.page(10, 0, 0, 1, 5);
    f.add("wsgapics", {{"wspicno", 10}});
    f.add("picdets", {{"picno", 10}, {"plantno", 100}});
    f.db().markDeleted("plantpic", f.plant(10, 103));

    const auto info = readFolder(f.db(), 1);
    ASSERT_TRUE(info);
    // Code and record number are checked apart, as a merge needs the code and the row is found by
    // the number.
    EXPECT_EQ(info->dupPathcd, 3);
    EXPECT_EQ(info->dupRecno, third);
    EXPECT_EQ(info->picsPL, 3) << "links are counted, not photos";
    EXPECT_EQ(info->picsGA, 1);
    // One wpdets row and one wsgapics row make 2, so both kinds of web use go into the same count.
    // The deleted plant link 103 is missing from the 3 above.
    EXPECT_EQ(info->picsWP, 2);
    EXPECT_EQ(info->picsLASSO, 1);
    EXPECT_EQ(readFolder(f.db(), 5)->dupPathcd, 0);
    EXPECT_FALSE(readFolder(f.db(), 2)) << "a deleted folder is not opened";
}

TEST(PhotoFolders, SaveChecksThePathAndKeepsOneMainFolder)
{
    Folders f;
    f.folder(1, "E:\\Photos\\");
    const qint64 other = f.add("paths", {{"pathcd", 2}, {"picpath", "F:\\Main\\"}, {"mainpathp", true}});
    f.p.expectMessage("Path cannot be blank").expectMessage("Path must end with a backslash (\\)");
    // A path of blanks counts as empty. Both refusals ask for the focus to go back to the path
    // field, and neither may touch the row, which is still saved under its old path next.
    EXPECT_TRUE(saveFolder(f.s, f.p, 1, "  ", {}).focusPath);
    EXPECT_TRUE(saveFolder(f.s, f.p, 1, "E:\\Moved", {}).focusPath);
    // The blanks around the path are cut before it is stored, as the string read back below shows.
    EXPECT_EQ(saveFolder(f.s, f.p, 1, " F:\\Main\\ ", {true, false, true, true}).answer,
              FolderAnswer::Changed)
        << "another folder's path is accepted";
    EXPECT_EQ(
        f.db().scalar("SELECT picpath || mainpathp || mainpathd FROM paths WHERE pathcd = 1").toString(),
        "F:\\Main\\10")
        << "photos and main documents cannot go together";
    // Folder 2 was the main photos folder before; saving folder 1 as main has to clear its flag,
    // or two folders would hold it.
    EXPECT_EQ(f.db().scalar("SELECT mainpathp FROM paths WHERE recno = ?", {other}).toInt(), 0);
    f.p.expectNotice("Original record NOT FOUND in PATHS");
    // Code 9 has no row, so the save ends with a notice and reports None.
    EXPECT_EQ(saveFolder(f.s, f.p, 9, "G:\\", {}).answer, FolderAnswer::None);
    f.ok();
}

TEST(PhotoFolders, DeleteTakesThePhotosAndTheirLinksInOneTransaction)
{
    Folders f;
    f.folder(1, "E:\\Photos\\");
    f.folder(2, "E:\\Keep\\");
    f.photo(10, 1, "a");
    f.plant(10, 100);
    f.area(10, 1, 5);
    f.add("picdets", {{"picno", 10}, {"plantno", 100}});
    f.db().markDeleted("picheads", f.photo(11, 1, "b")); // a deleted record's links go too
    f.plant(11, 100);
    f.photo(12, 2, "c");
    f.plant(12, 100);

    f.p.expectMessage("Do not tamper with a name before attempting to delete");
    // The path on screen must still be the stored one. An added subfolder is refused before any
    // question, while a change of case alone, as in the next call, passes and reaches the
    // question.
    EXPECT_EQ(deleteFolder(f.s, f.p, 1, "E:\\Photos\\", "E:\\Photos\\x\\"), FolderAnswer::None);
    f.p.answer(Answer::No, "Do you wish to delete this Path").expectMessage("Path was NOT deleted");
    EXPECT_EQ(deleteFolder(f.s, f.p, 1, "E:\\Photos\\", "e:\\PHOTOS\\"), FolderAnswer::None);

    // The prompter is reset inside the lambda because the helper may run it more than once, and
    // leftovers of a failed run would spoil the next script.
    const int writes = test::failAtEachStep(f.db(), kTables, [&] {
        f.p.reset();
        f.p.answer(Answer::Yes).expectPassing("Please wait");
        // The 2 plant links are those of photo 10 and of the deleted photo 11; the link of photo
        // 12 belongs to folder 2 and is not counted.
        f.p.expectMessage("     2 Plant photos have been unlinked\n         1 Garden photos");
        EXPECT_EQ(deleteFolder(f.s, f.p, 1, "E:\\Photos\\", "E:\\Photos\\"), FolderAnswer::Deleted);
    });
    // Six rows go: the folder, photo 10, two plant links, one garden link and one picdets row.
    // Photo 11 was deleted beforehand and adds none.
    EXPECT_EQ(writes, 6);
    // What stays is photo 12 of folder 2 with its plant link.
    EXPECT_EQ(f.live("picheads"), 1);
    EXPECT_EQ(f.live("plantpic"), 1);
    EXPECT_EQ(f.live("gardpics") + f.live("picdets") + f.live("paths", "pathcd = 1"), 0);
    f.ok();
}

// A folder another program removed meanwhile is found gone inside the write,
// which is rolled back before the notice shows.
TEST(PhotoFolders, AFolderGoneBeforeTheWriteIsToldAfterTheRollback)
{
    static const QString kGone = "Original record NOT FOUND in PATHS";
    // Each case queues its own notice and then writes. Delete still asks and shows its wait
    // message before the row is missed; the merges ask nothing. Merging folder 1 with itself must
    // end the same way, as it would otherwise remove the folder that is to be kept.
    const struct {
        const char* what;
        std::function<FolderAnswer(Folders&)> write;
    } cases[] = {
        {"delete",
         [](Folders& f) {
             f.p.answer(Answer::Yes, "Do you wish to delete this Path").expectPassing("Please wait");
             f.p.expectNotice(kGone);
             return deleteFolder(f.s, f.p, 9, "E:\\Gone\\", "E:\\Gone\\");
         }},
        {"merge into a folder gone",
         [](Folders& f) { return mergeFolders(f.s, f.p.expectNotice(kGone), 9, 1); }},
        {"merge from a folder gone",
         [](Folders& f) { return mergeFolders(f.s, f.p.expectNotice(kGone), 1, 9); }},
        {"merge a folder with itself",
         [](Folders& f) { return mergeFolders(f.s, f.p.expectNotice(kGone), 1, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folders f;
        f.folder(1, "E:\\Photos\\");
        f.photo(10, 1, "a");
        f.p.setMessagesAllowed(false);
        const int paths = f.live("paths");
        EXPECT_EQ(c.write(f), FolderAnswer::None);
        EXPECT_EQ(f.live("paths"), paths);
        // Photo 10 must still sit in folder 1, which shows that no merge had moved or deleted it.
        EXPECT_EQ(f.live("picheads", "picpathcd = 1"), 1);
        f.ok();
    }
}

TEST(PhotoFolders, DeleteIsRefusedWhileContainersOrWebPagesUseItsPhotos)
{
    Folders f;
    f.folder(1, "E:\\Photos\\");
    f.photo(10, 1, "a");
    f.photo(11, 1, "b");
    f.add("potpics", {{"picno", 10}, {"potcd", 1}});
    f.page(11, 0, 0, 0, 0);
    // Photo 10 is held by a container and photo 11 by a web page. One such use is enough to block
    // the folder, and the message counts the two kinds apart.
    f.p.expectMessage("used by 1 container photo(s) and 1 web project photo(s)");
    const QString before = test::tableSnapshot(f.db(), kTables);
    EXPECT_EQ(deleteFolder(f.s, f.p, 1, "E:\\Photos\\", "E:\\Photos\\"), FolderAnswer::None);
    EXPECT_EQ(test::tableSnapshot(f.db(), kTables), before);
    f.ok();
}

namespace {

// Two rows of one folder: 1 kept, 2 its duplicate.
struct Merge : Folders {
    // The letters beside the rows are the verdicts the plan should give. Photo 20 is matched with
    // photo 10 although its name is in capitals, so its links are compared with those of photo 10:
    // plant 100 and area 1/5 are doubles, plant 101 and area 1/6 are new. Changing a row here
    // changes the counts in the three merge tests.
    Merge()
    {
        folder(1, "E:\\Photos\\");
        folder(2, "e:\\photos\\");
        // kept: rose linked to plant 100 (specimen 0), area 1/5 and a web page
        photo(10, 1, "rose");
        plant(10, 100);
        area(10, 1, 5);
        page(10, 100, 0, 0, 0);
        photo(11, 1, "lily"); // a record without links
        photo(12, 1, "iris");
        area(12, 1, 7);
        // duplicate
        photo(20, 2, "ROSE");
        plant(20, 100);         // Y
        plant(20, 101);         // D
        area(20, 1, 5);         // X
        area(20, 1, 6);         // B
        page(20, 100, 0, 0, 0); // Z
        photo(21, 2, "iris");
        page(21, 0, 0, 1, 7); // e: the kept iris' area link
        photo(22, 2, "rose", "png");
        plant(22, 102); // blank: no kept rose.png
        photo(23, 2, "lily");
        area(23, 2, 1); // blank: the kept lily has no links
    }
};

// Prints the rows of the duplicate folder, which carry scanflag '2'. In "ROSE.jpg PD>10" P is a
// plant link, D the verdict and 10 the photo that takes it over; >0 means no photo is named, and a
// blank verdict leaves a gap before the sign.
QString verdicts(const MergePlan& plan)
{
    QStringList out;
    for (const MergeLink& l : plan.rows)
        if (l.scanflag == '2')
            out << QString("%1.%2 %3%4>%5")
                       .arg(l.picfname, l.picftype)
                       .arg(QChar(l.linktype))
                       .arg(l.duplicate)
                       .arg(l.newpicno);
    return out.join(", ");
}

} // namespace

TEST(PhotoFolders, MergeVerdictsOverTwoFolders)
{
    Merge f;
    f.plant(12, 100);
    f.page(21, 100, 0, 0, 0); // E: the kept iris' plant link
    const MergePlan plan = planMerge(f.db(), 1, 2);
    // Kept are three links of the rose and two of the iris, counting plant 100 added above. The
    // duplicate has five for the rose, two pages for the iris and one each for rose.png and the
    // lily.
    EXPECT_EQ(plan.keptLinks, 5);
    EXPECT_EQ(plan.dupLinks, 9);
    EXPECT_EQ(verdicts(plan), "iris.jpg We>12, iris.jpg WE>12, lily.jpg G >0, ROSE.jpg PY>0, ROSE.jpg PD>10, "
                              "ROSE.jpg GX>0, ROSE.jpg GB>10, ROSE.jpg WZ>10, rose.png P >0");
}

TEST(PhotoFolders, MergeWithoutAMatchingLinkPlacesAPageOnAnyRowOfTheFile)
{
    Merge f;
    // Plant 300 is linked to no kept photo, but the kept iris has an area link, so photo 12 can
    // still take the page, under verdict V.
    f.page(21, 300, 0, 0, 0);
    const MergePlan plan = planMerge(f.db(), 1, 2);
    EXPECT_TRUE(verdicts(plan).contains("iris.jpg WV>12")) << verdicts(plan).toStdString();
}

TEST(PhotoFolders, AMergeCarriesEveryUseToTheKeptPhotoInOneTransaction)
{
    Merge f;
    f.add("potpics", {{"picno", 20}, {"potcd", 1}});
    f.add("picdets", {{"picno", 20}, {"plantno", 101}});
    f.add("wsplpics", {{"wspicno", 20}});
    f.photo(24, 2, "tulip"); // unlinked, its file not kept
    const int writes = test::failAtEachStep(f.db(), kTables, [&] {
        f.p.reset();
        f.p.expectMessage("Links to Path No:          2 have been merged into Path No:          1");
        EXPECT_EQ(mergeFolders(f.s, f.p, 1, 2), FolderAnswer::Deleted);
    });
    // A lower bound only, enough to show that the failures struck a merge of many steps.
    EXPECT_GT(writes, 10);
    EXPECT_EQ(f.live("paths"), 1);
    // The rose's links end on photo 10, without doubles; its record goes.
    EXPECT_EQ(f.live("plantpic", "picno = 10"), 2);
    // Area 1/5 was on both roses and stays once; 1/6 came over from photo 20.
    EXPECT_EQ(f.live("gardpics", "picno = 10"), 2);
    // Pages are not thinned out like plant and area links: the kept page and the equal one from
    // photo 20 both remain, since each is a use of its own.
    EXPECT_EQ(f.live("wpdets", "wspicno = 10"), 2);
    // One container, one picdets and one wsplpics row, all moved from photo 20.
    EXPECT_EQ(f.live("potpics", "picno = 10") + f.live("picdets", "picno = 10") +
                  f.live("wsplpics", "wspicno = 10"),
              3);
    EXPECT_EQ(f.live("picheads", "picno IN (20, 21)"), 0);
    EXPECT_EQ(f.live("wpdets", "wspicno = 12"), 1);
    // Photos whose file the kept folder lacks (or has only unlinked) move whole.
    EXPECT_EQ(f.live("picheads", "picno IN (22, 23, 24) AND picpathcd = 1"), 3);
    EXPECT_EQ(f.live("picheads", "picpathcd = 2"), 0);
    f.ok();
}

TEST(PhotoFolders, AFolderWithoutUsesGivesItsRecordsToTheOther)
{
    // The first argument of the merge is normally the folder that stays. When just folder 2 has
    // uses the roles turn round: folder 1 is deleted and its photo goes to folder 2. The message
    // names the code that went, stays the one left.
    const struct {
        const char* what;
        bool keptUsed, dupUsed;
        const char* message;
        qint64 stays;
    } cases[] = {
        {"neither has links", false, false,
         "Path No:          2 had no links and has been deleted (DupPathRno)", 1},
        {"only the duplicate has uses", false, true,
         "Path No:          1 had no links and has been deleted (oPathRecno)", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folders f;
        f.folder(1, "E:\\Photos\\");
        f.folder(2, "E:\\Photos\\");
        f.photo(10, 1, "a");
        f.photo(20, 2, "b");
        if (c.dupUsed)
            f.add("potpics", {{"picno", 20}, {"potcd", 1}}); // a container filling is a use too
        f.p.expectMessage(c.message);
        EXPECT_EQ(mergeFolders(f.s, f.p, 1, 2), FolderAnswer::Deleted);
        EXPECT_EQ(f.live("paths"), 1);
        EXPECT_EQ(f.live("paths", "pathcd = ?", {c.stays}), 1);
        // Both photos, 10 and 20, must end under the surviving code.
        EXPECT_EQ(f.live("picheads", "picpathcd = ?", {c.stays}), 2)
            << "no record is left on a deleted folder";
        f.ok();
    }
}
