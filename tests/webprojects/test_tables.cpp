/*
 * Exercises how web projects, their pages and their placed photos are numbered and stored, by
 * running the table functions on fresh folders and comparing the live rows that remain. Expected
 * states are compact strings built by two query helpers, so one comparison covers both identity
 * and order. Multi-row writes run through a helper that makes them fail step by step, and the
 * state checked afterwards must equal that of one completed call. Within a case the steps build on
 * each other: later expectations depend on the numbers and deleted rows left by earlier calls.
 */
#include "webprojects/WebHeader.h"
#include "webprojects/WebTables.h"

#include "plantphotos/WebPagePhotos.h"

#include "plantdata/Fixture.h"
#include "support/FailingWrite.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;
using namespace mb::plantphotos;
using mb::test::OpenedFolders;

namespace {

// Joins the live photos of one page as "wspicno:seq" in seq order, so "9:1 1:2" means photo 9
// comes first. Rows marked deleted drop out, and gaps in seq stay visible.
QString seqs(const db::Database& db, qint64 projno, qint64 page)
{
    QStringList out;
    for (const QVariantList& r :
         db.rows("SELECT wspicno, seq FROM wpdets WHERE deleted = 0 AND projno = ? AND "
                 "wspageno = ? ORDER BY seq",
                 {projno, page}))
        out << r[0].toString() + ":" + r[1].toString();
    return out.join(' ');
}

// Gives the live pages as "wspageno@pageseq" in display order. The two numbers are independent:
// "7@1 1@2" shows page 7 ahead of page 1.
QString pages(const db::Database& db, qint64 projno)
{
    QStringList out;
    for (const QVariantList& r :
         db.rows("SELECT wspageno, pageseq FROM wpagdets WHERE deleted = 0 AND projno = ? "
                 "ORDER BY pageseq",
                 {projno}))
        out << r[0].toString() + "@" + r[1].toString();
    return out.join(' ');
}

} // namespace

TEST(WebTables, ANewProjectNumberCountsDeletedRowsAndStartsAtTwo)
{
    const struct {
        QVector<std::pair<int, bool>> rows; // projno, deleted
        // One above the highest projno, but at least 2: a deleted 7 still gives 8, while a lone 0
        // or 1 gives 2.
        qint64 next;
    } cases[] = {
        {{}, 2},
        {{{2, false}, {5, false}, {7, true}}, 8},
        {{{0, false}}, 2},
        {{{1, true}}, 2},
    };
    for (const auto& c : cases) {
        OpenedFolders f;
        for (const auto& [n, deleted] : c.rows) {
            const qint64 recno = f.add("wpheds", {{"projno", n}, {"websitecd", "p"}});
            if (deleted)
                f.db().markDeleted("wpheds", recno);
        }
        EXPECT_EQ(newProjno(f.db()), c.next);
    }
}

TEST(WebTables, StepOneMakesProjectPageAndFolderRowInOneTransaction)
{
    OpenedFolders f;
    const photostore::FolderRow row1{"E", "E0E0E0E0", "\\VQ_webProjects\\", {}, {}};
    const int steps = test::failAtEachStep(f.db(), {"wpheds", "wpagdets", "wpfoldrs"},
                                           [&] { createProject(f.db(), "roses", row1); });
    EXPECT_EQ(steps, 4); // the default row, the project, its page, its folder row
    const auto p = readProjectNo(f.db(), 2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->websitecd, "roses");
    EXPECT_EQ(f.db().scalar("SELECT pagetitle || '|' || wspageno || '|' || pageseq FROM wpagdets").toString(),
              "Edit me...|1|1");
    const auto n = photostore::readFolderRow(f.db(), 2);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->drvletter + n->serial + n->noDrvPath, "EE0E0E0E0\\VQ_webProjects\\");

    // A second project keeps a folder row it already has; a new prefix keeps the number.
    photostore::recordFolderRow(f.db(), 3, {"\\", "CAFE0001", {}, "\\\\nas\\web\\", "\\\\nas\\web\\sites\\"});
    // Number 3 already has a folder row before its project exists. The path read back below is
    // that row's, not the empty one in row1, so creation must not overwrite it.
    const ProjectMade second = createProject(f.db(), "lilies", row1);
    EXPECT_EQ(second.projno, 3);
    EXPECT_EQ(photostore::readFolderRow(f.db(), 3)->trypath, "\\\\nas\\web\\");
    // The project is addressed by its recno here, not by its projno.
    savePrefix(f.db(), second.recno, "tulips", row1);
    EXPECT_EQ(readProject(f.db(), second.recno)->websitecd, "tulips");
    // The default row written with the first project is not listed as a project.
    EXPECT_EQ(listProjects(f.db()).size(), 2);
}

TEST(WebTables, APhotoIsPlacedBeforeOrAfterASeqOrAppended)
{
    const struct {
        const char* what;
        Placement where;
        qint64 seq;
        // Before and After renumber the whole page from 1 and close its gaps: placing before seq 5
        // turns 2, 5, 9 into 1, 3, 4 with the new photo at 2. Append leaves the existing numbers
        // alone and takes the highest plus one, 10.
        const char* after; // picno:seq after placing photo 9
    } cases[] = {
        {"append", Placement::Append, 0, "1:2 2:5 3:9 9:10"},
        {"before the middle", Placement::Before, 5, "1:1 9:2 2:3 3:4"},
        {"after the middle", Placement::After, 5, "1:1 2:2 9:3 3:4"},
        {"before the first", Placement::Before, 2, "9:1 1:2 2:3 3:4"},
        {"after the last", Placement::After, 9, "1:1 2:2 3:3 9:4"},
        {"a seq the page lacks appends", Placement::Before, 4, "1:2 2:5 3:9 9:10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenedFolders f;
        const qint64 projno = createProject(f.db(), "p", std::nullopt).projno;
        // The gaps between 2, 5 and 9 make a renumbered page distinguishable from an untouched
        // one.
        for (const auto& [pic, seq] : {std::pair{1, 2}, {2, 5}, {3, 9}})
            f.add("wpdets", {{"projno", projno}, {"wspageno", 1}, {"wspicno", pic}, {"seq", seq}});
        // A deleted photo at seq 3 lies between live ones; it must neither take up a number during
        // renumbering nor count as a match.
        const qint64 gone =
            f.add("wpdets", {{"projno", projno}, {"wspageno", 1}, {"wspicno", 7}, {"seq", 3}});
        f.db().markDeleted("wpdets", gone);
        const PlacedPhoto photo{.projno = projno, .wsPageNo = 1, .wspicno = 9, .plantno = 4};
        test::failAtEachStep(f.db(), {"wpdets"}, [&] { placePhoto(f.db(), photo, c.where, c.seq); });
        EXPECT_EQ(seqs(f.db(), projno, 1), c.after);
    }

    // One photo placed twice gives two rows; an empty page starts at 1.
    OpenedFolders f;
    const qint64 projno = createProject(f.db(), "p", std::nullopt).projno;
    // Page 2 has no photos, so seq 1 finds nothing to go before and the call falls back to
    // appending.
    EXPECT_EQ(placePhoto(f.db(), {.projno = projno, .wsPageNo = 2, .wspicno = 5}, Placement::Before, 1).seq,
              1);
    EXPECT_EQ(placePhoto(f.db(), {.projno = projno, .wsPageNo = 2, .wspicno = 5}, Placement::Append).seq, 2);
    EXPECT_EQ(seqs(f.db(), projno, 2), "5:1 5:2");
}

TEST(WebTables, PagesAreNumberedByTheirRules)
{
    OpenedFolders f;
    const qint64 projno = createProject(f.db(), "p", std::nullopt).projno;
    EXPECT_EQ(addPageAtEnd(f.db(), projno, "two").wsPageNo, 2);
    EXPECT_EQ(pages(f.db(), projno), "1@1 2@2");
    // Before the first page: its pageseq, the others up by one; the number counts deleted pages.
    const qint64 gone = f.add("wpagdets", {{"projno", projno}, {"wspageno", 6}, {"pageseq", 9}});
    f.db().markDeleted("wpagdets", gone);
    test::failAtEachStep(f.db(), {"wpagdets"}, [&] { insertPage(f.db(), projno, 1, Side::Before, "new"); });
    EXPECT_EQ(pages(f.db(), projno), "7@1 1@2 2@3");
    // The 1 is a wspageno, not a position: page 1 now sits at pageseq 2, so the new page takes 3
    // and page 2 moves from 3 to 4.
    insertPage(f.db(), projno, 1, Side::After, "after");
    EXPECT_EQ(pages(f.db(), projno), "7@1 1@2 8@3 2@4");
    // Removing a page removes its photos and leaves a gap; at the end counts live pages only.
    f.add("wpdets", {{"projno", projno}, {"wspageno", 8}, {"wspicno", 3}, {"seq", 1}});
    test::failAtEachStep(f.db(), {"wpagdets", "wpdets"}, [&] { removePage(f.db(), projno, 8); });
    EXPECT_EQ(pages(f.db(), projno), "7@1 1@2 2@4");
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM wpdets WHERE deleted = 0").toInt(), 0);
    removePage(f.db(), projno, 7);
    // Two live pages remain, so the new one is number 3 even though 6, 7 and 8 exist as deleted
    // rows. Its pageseq follows the highest live one instead, 4 plus 1.
    EXPECT_EQ(addPageAtEnd(f.db(), projno, "end").wsPageNo, 3);
    EXPECT_EQ(pages(f.db(), projno), "1@2 2@4 3@5");
}
