/*
 * Exercises the arranging of photos on a web project's pages: paging, nudging, moving, removing,
 * text saving, adding files and linking to plants or garden areas. A test fills a Site first and
 * then builds a PageComposer, which loads page 1 at once, so rows and expected messages must be in
 * place before it. Results are checked twice over where it matters: in the composer's own lines
 * and in the wpdets rows. Messages and answers are scripted on the prompter ahead of the call that
 * raises them. The link tests also work on a ComposerPhoto filled by hand.
 */
#include "Support.h"

#include "platform/db/DbError.h"
#include "support/StopEachStep.h"
#include "webprojects/ComposerAdd.h"
#include "webprojects/ComposerLinks.h"
#include "webprojects/PageComposer.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;
using mb::test::Site;

namespace {

// "picno:seq" of a page's live photos in order.
QString seqs(const Site& t, qint64 page)
{
    // Reads the table, not the composer, so it also shows rows the composer leaves out, such as a
    // photo without a picheads row. Equal seqs are settled by recno, which keeps the expected
    // strings stable.
    QStringList out;
    for (const QVariantList& r :
         t.db().rows("SELECT wspicno, seq FROM wpdets WHERE deleted = 0 AND projno = ? "
                     "AND wspageno = ? ORDER BY seq, recno",
                     {t.projno, page}))
        out << r[0].toString() + ":" + r[1].toString();
    return out.join(' ');
}

// Line numbers start at 1, as they do for photoAt and nudge. An empty page still counts as one
// line, the text None.
QStringList lines(const PageComposer& c)
{
    QStringList out;
    for (int i = 1; i <= c.lineCount(); ++i)
        out << c.lineText(i);
    return out;
}

// Photos 1..n of folder 1 placed on page 1 at the given seqs.
void placeAt(Site& t, qint64 page, const QVector<int>& seqList, int firstPicno = 1)
{
    // Photo numbers run on from firstPicno, so a second page needs its own start: four seqs with
    // 11 give photos 11 to 14.
    int picno = firstPicno;
    for (int seq : seqList) {
        t.photo(picno, QStringLiteral("P%1").arg(picno), 0);
        t.place(page, seq, picno);
        ++picno;
    }
}

} // namespace

TEST(PageComposer, PageButtonsFollowThePosition)
{
    // First and prev go together and need an index above 1; next and last go together and need an
    // index below the count. So 1 of 1 offers none of them, and 0 of 0, no page at all, has no
    // label either.
    const struct {
        int index, count;
        bool first, prev, next, last;
        const char* label;
    } cases[] = {
        {0, 0, false, false, false, false, ""},          {1, 1, false, false, false, false, "Page 1 of 1"},
        {1, 3, false, false, true, true, "Page 1 of 3"}, {2, 3, true, true, true, true, "Page 2 of 3"},
        {3, 3, true, true, false, false, "Page 3 of 3"},
    };
    for (const auto& c : cases) {
        const PageButtons b = pageButtons(c.index, c.count);
        EXPECT_EQ(b.first, c.first) << c.index << "/" << c.count;
        EXPECT_EQ(b.prev, c.prev) << c.index << "/" << c.count;
        EXPECT_EQ(b.next, c.next) << c.index << "/" << c.count;
        EXPECT_EQ(b.last, c.last) << c.index << "/" << c.count;
        EXPECT_EQ(b.label, c.label);
    }
}

TEST(PageComposer, PagesComeInDisplayOrderAndPhotosInSeqOrderWithMissingOnesTold)
{
    Site t;
    // Page number 5 stands third and page number 2 second, and they are inserted in the wrong
    // order, so number, position and insertion order can't be confused. The Site already brings
    // page number 1.
    t.page(5, 3, "third");
    t.page(2, 2, "second");
    // seq 1, 3, 3, 7 and a row whose photo has gone.
    t.photo(10, "ROSE   ", 0, 0, "jpg", {{"picdate", QDate(2019, 6, 30)}});
    t.photo(11, "LILY", 0);
    t.photo(12, "IRIS", 0);
    t.photo(13, "FERN", 0);
    t.place(1, 7, 13);
    // Photo 12 gets its row before photo 11. Both have seq 3, so the lower recno puts IRIS ahead
    // of LILY.
    t.place(1, 3, 12, {{"plantno", 4}});
    t.place(1, 1, 10, {{"grno", 2}, {"gnareacd", 3}});
    t.place(1, 3, 11);
    t.place(1, 2, 99);
    const qint64 gone = t.place(1, 4, 11);
    t.db().markDeleted("wpdets", gone);

    // The constructor raises this message while loading page 1. Only photo 99 is counted; the row
    // marked deleted is passed over without a word.
    t.prompter.expectMessage("Errors found\n\n         1 Records not found in PICHEADS");
    PageComposer c(t.f.s, t.prompter, t.projno);
    EXPECT_TRUE(t.prompter.verifyDone());
    ASSERT_EQ(c.pageCount(), 3);
    EXPECT_EQ(c.pages()[1].wsPageNo, 2);
    EXPECT_EQ(c.pageIndex(), 1);
    // A photo without a date leaves two blanks after the page number, and the blanks stored after
    // ROSE are trimmed. The gardener number is shown, but the area number 3 stored with it is not.
    EXPECT_EQ(lines(c), QStringList({"PG:1 30/06/2019 ROSE PH:10 GRno:2", "PG:1  IRIS PH:12 PLno:4",
                                     "PG:1  LILY PH:11", "PG:1  FERN PH:13"}));
    c.resequence();
    // Only the four photos on show are numbered 1 to 4. The row of the missing photo 99 keeps its
    // seq 2 and now shares it with photo 12.
    EXPECT_EQ(seqs(t, 1), "10:1 12:2 99:2 11:3 13:4");

    // Another page; an empty page shows the one line "None".
    c.goToPage(3);
    // goToPage takes a position, not a page number: position 3 is page number 5.
    EXPECT_EQ(c.pageTitle(), "third");
    EXPECT_EQ(lines(c), QStringList{"None"});
    EXPECT_EQ(c.photoAt(1), nullptr);
    // The other way round, from page number to position. Page number 7 does not exist and gives 0,
    // which is no valid position.
    EXPECT_EQ(c.indexOfPage(2), 2);
    EXPECT_EQ(c.indexOfPage(7), 0);
}

TEST(PageComposer, NudgesSwapNeighboursAndRepairEqualSeqs)
{
    const struct {
        const char* what;
        QVector<int> seqs;
        int line;
        bool up;
        const char* message; // empty: none
        // The line to select afterwards. It follows the photo after a swap, stays on the same line
        // after a renumbering, and is absent when nothing was changed.
        std::optional<int> select;
        const char* after;
    } cases[] = {
        {"no line", {1, 2}, 0, true, "Click on a line to select", std::nullopt, "1:1 2:2"},
        {"up on the first", {1, 2}, 1, true, "Cannot nudge up any further", std::nullopt, "1:1 2:2"},
        {"down on the last", {1, 2}, 2, false, "Cannot nudge down any further", std::nullopt, "1:1 2:2"},
        {"down on None", {}, 1, false, "Cannot nudge down any further", std::nullopt, ""},
        {"up on None", {}, 1, true, "", std::nullopt, ""},
        {"up swaps", {1, 4, 9}, 3, true, "", 2, "1:1 3:4 2:9"},
        {"down swaps", {1, 4, 9}, 1, false, "", 2, "2:1 1:4 3:9"},
        {"equal seqs renumber", {1, 2, 2}, 3, true, "Sequence error has been corrected", 3, "1:1 2:2 3:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Site t;
        placeAt(t, 1, c.seqs);
        PageComposer pc(t.f.s, t.prompter, t.projno);
        if (*c.message)
            t.prompter.expectMessage(c.message);
        else
            t.prompter.setMessagesAllowed(false);
        EXPECT_EQ(pc.nudge(c.line, c.up), c.select);
        EXPECT_TRUE(t.prompter.verifyDone());
        EXPECT_EQ(seqs(t, 1), c.after);
    }

    // After the repair a second nudge swaps lines 2 and 3, in one transaction.
    Site t;
    placeAt(t, 1, {1, 2, 2});
    PageComposer pc(t.f.s, t.prompter, t.projno);
    pc.nudge(3, true);
    test::failAtEachStep(t.db(), {"wpdets"}, [&] { pc.nudge(3, true); });
    EXPECT_EQ(seqs(t, 1), "1:1 3:2 2:3");
}

TEST(PageComposer, APhotoMovesToTheEndOfTheNextOrPreviousPage)
{
    Site t;
    t.page(2, 2);
    t.page(3, 3);
    placeAt(t, 1, {1, 2, 3});
    placeAt(t, 2, {1, 2, 3, 4}, 11);
    PageComposer c(t.f.s, t.prompter, t.projno);
    std::optional<int> moved;
    test::failAtEachStep(t.db(), {"wpdets"}, [&] { moved = c.moveToPage(2, true); });
    EXPECT_EQ(moved, 2);
    // The page left behind is not renumbered, so the gap at seq 2 remains. On the new page the
    // photo gets one more than the highest seq, here 4 + 1 = 5.
    EXPECT_EQ(seqs(t, 1), "1:1 3:3");
    EXPECT_EQ(seqs(t, 2), "11:1 12:2 13:3 14:4 2:5");
    EXPECT_EQ(c.pageIndex(), 1);
    EXPECT_EQ(c.photoAt(2)->picno, 3);
    // Another name for the same composer, not a reloaded one, so its position and the move above
    // carry over.
    PageComposer& fresh = c;

    // Order matters here. The last row is no refusal: it moves photo 11 from page 2 to the empty
    // page 3, and the checks after the loop need it there.
    const struct {
        int page, line;
        bool next;
        const char* message;
    } refusals[] = {
        {1, 0, true, "Click on a line to select"},
        {1, 1, false, "Already on Page ONE of project."},
        {3, 0, false, "Click on a line to select"}, // None on an empty page, backwards
        {2, 1, true, ""},                           // fine: moves on
    };
    for (const auto& r : refusals) {
        fresh.goToPage(r.page);
        if (*r.message)
            t.prompter.expectMessage(r.message);
        const auto moved = fresh.moveToPage(r.line, r.next);
        EXPECT_EQ(moved.has_value(), !*r.message) << r.message;
        EXPECT_TRUE(t.prompter.verifyDone());
    }
    // On the last page: no further; the only photo moved back leaves "None".
    fresh.goToPage(3);
    t.prompter.expectMessage("Already on LAST Page of project.");
    EXPECT_FALSE(fresh.moveToPage(1, true));
    // Photo 11 was the only one on page 3, so the line to select is 1, the None line.
    EXPECT_EQ(fresh.moveToPage(1, false), 1);
    EXPECT_EQ(lines(fresh), QStringList{"None"});
    EXPECT_EQ(fresh.moveToPage(1, true), std::nullopt); // None forwards does nothing
    // Photo 11 left page 2 at seq 1 and comes back at 6, behind photo 2, which took 5 in the first
    // move.
    EXPECT_EQ(seqs(t, 2), "12:2 13:3 14:4 2:5 11:6");
}

TEST(PageComposer, RemovingAPhotoOrAPageAsksFirst)
{
    Site t;
    t.page(2, 2, " Second ");
    t.page(3, 3, "Third");
    placeAt(t, 1, {1, 2});
    placeAt(t, 2, {1, 2}, 11);
    t.place(2, 3, 77); // a photo that has gone: not counted, still removed
    PageComposer c(t.f.s, t.prompter, t.projno);

    t.prompter.answer(Answer::No, "Remove this photo from this project?");
    // A refused question gives the same empty result as a line that does not exist, so the caller
    // keeps its selection in both cases.
    EXPECT_EQ(c.removePhoto(2), std::nullopt);
    t.prompter.answer(Answer::Yes, "Remove this photo from this project?");
    EXPECT_EQ(c.removePhoto(2), 1);
    EXPECT_EQ(seqs(t, 1), "1:1");
    EXPECT_EQ(c.removePhoto(5), std::nullopt); // past the end: nothing asked

    // The middle page with its photos; the page after it becomes current.
    c.goToPage(2);
    t.prompter.answer(Answer::No,
                      "Page: - 2\nPage Title:- Second\n\nThis page has 2 photos\nThese photos will "
                      "also be removed from the project\n\nRemove this page from this project?");
    EXPECT_FALSE(c.removeCurrentPage());
    t.prompter.answer(Answer::Yes);
    EXPECT_TRUE(c.removeCurrentPage());
    EXPECT_EQ(c.pageCount(), 2);
    EXPECT_EQ(c.currentPage()->wsPageNo, 3);
    EXPECT_EQ(t.db().scalar("SELECT count(*) FROM wpdets WHERE deleted = 0 AND wspageno = 2").toInt(), 0);
    // The last page: the new last one; then the only page stays.
    t.prompter.answer(Answer::Yes, "Page: - 2\nPage Title:- Third\n\nRemove this page");
    // The question names the page by its position: page number 3 now stands second and is shown as
    // 2. It holds no photos, so the paragraph about them is left out.
    EXPECT_TRUE(c.removeCurrentPage());
    EXPECT_EQ(c.currentPage()->wsPageNo, 1);
    t.prompter.expectMessage("The ONLY page in this project can NOT be removed");
    EXPECT_FALSE(c.removeCurrentPage());
    EXPECT_TRUE(t.prompter.verifyDone());
}

TEST(PageComposer, TextsAreCleanedAsTheyAreSaved)
{
    // Both functions shrink a run of blanks to one. The title keeps its line breaks, while the
    // description also joins a line that ends in a blank to the next one: "a", four blanks, a
    // return and "b" become "a b". A break without a blank before it is kept in both.
    const struct {
        const char* in;
        const char* title;
        const char* description;
    } cases[] = {
        {"Two  words   here", "Two words here", "Two words here"},
        {"line one \r\nline two", "line one \r\nline two", "line one line two"},
        {"line one\r\nline two", "line one\r\nline two", "line one\r\nline two"},
        {"a    \rb", "a \rb", "a b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(squeezeBlanks(c.in), c.title) << c.in;
        EXPECT_EQ(joinBlankEndedLines(c.in), c.description) << c.in;
    }
    Site t;
    placeAt(t, 1, {1});
    PageComposer pc(t.f.s, t.prompter, t.projno);
    EXPECT_TRUE(pc.savePhotoTexts(1, "My  rose", "Red \nand sweet"));
    // The composer's own copy of the photo must hold the cleaned text, not the text as typed. A
    // lone newline after a blank is joined just like a return and newline.
    EXPECT_EQ(pc.photoAt(1)->wpictitle, "My rose");
    EXPECT_EQ(pc.photoAt(1)->wphotodesc, "Red and sweet");
    EXPECT_FALSE(pc.savePhotoTexts(0, "x", "y"));
    EXPECT_TRUE(pc.savePageTitle(QString(90, 'T')));
    // Titles are cut to 80 characters, not refused.
    EXPECT_EQ(pc.pageTitle(), QString(80, 'T'));
}

TEST(PageComposer, AddRecordsTheFileOnceAndPlacesItAtTheEnd)
{
    Site t;
    placeAt(t, 1, {1, 2, 5});
    // The deleted row at seq 9 must not count. The new photo goes to 6, one past the highest live
    // seq, which is 5.
    const qint64 gone = t.place(1, 9, 1);
    t.db().markDeleted("wpdets", gone);
    const QString rose = test::writePicture(t.photos() + "New/Rose.JPG", 40, 30);
    test::writePicture(t.photos() + "New/Rose.JPEG", 40, 30);
    // Where the file system ignores letter case, the copy fails because the name is taken, and the
    // path rose.jpg then reaches Rose.JPG itself. Either way the path can be opened later on.
    QFile::copy(rose, t.photos() + "New/rose.jpg");

    AddedPhoto a;
    // A file from a folder not yet known writes to three tables: the folder, the photo and its
    // place on the page.
    test::failAtEachStep(t.db(), {"paths", "picheads", "wpdets"},
                         [&] { a = addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, rose); });
    EXPECT_TRUE(a.newPhoto);
    EXPECT_TRUE(a.newFolder);
    EXPECT_EQ(seqs(t, 1), QStringLiteral("1:1 2:2 3:5 %1:6").arg(a.picno));
    EXPECT_EQ(
        t.db()
            .scalar(
                "SELECT picpath FROM paths WHERE pathcd = (SELECT picpathcd FROM picheads WHERE picno = ?)",
                {a.picno})
            .toString(),
        "E:\\Photos\\New\\");
    // The extension keeps its letter case, and the photo title starts out as the file name without
    // it.
    EXPECT_EQ(t.db()
                  .scalar("SELECT picfname || '.' || picftype || '|' || oleflag || '|' || phototitle FROM "
                          "picheads WHERE picno = ?",
                          {a.picno})
                  .toString(),
              "Rose.JPG|L|Rose");
    // The list of folders held in memory must gain the new folder along with the paths table.
    EXPECT_TRUE(std::any_of(t.f.s.pths.begin(), t.f.s.pths.end(),
                            [](const PickRow& r) { return r.text == "E:\\Photos\\New\\"; }));

    // The same file again (another letter case): the same photo placed twice;
    // the JPEG beside it is a photo of its own.
    const AddedPhoto again =
        addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, t.photos() + "New/rose.jpg");
    EXPECT_EQ(again.picno, a.picno);
    EXPECT_FALSE(again.newPhoto || again.newFolder);
    const AddedPhoto jpeg =
        addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, t.photos() + "New/Rose.JPEG");
    EXPECT_TRUE(jpeg.newPhoto);
    // Two photos named Rose, the JPG and the JPEG: the extension is part of what identifies a
    // photo, letter case is not.
    EXPECT_EQ(t.db().scalar("SELECT count(*) FROM picheads WHERE picfname = 'Rose'").toInt(), 2);
    EXPECT_EQ(
        t.db().scalar("SELECT count(*) FROM wpdets WHERE deleted = 0 AND wspicno = ?", {a.picno}).toInt(), 2);

    // Refusals leave every table as it was.
    const QString before = test::tableSnapshot(t.db(), {"paths", "picheads", "wpdets"});
    // The name is one character over the limit of 100 even before its extension is counted.
    const QString longName = test::writePicture(t.photos() + QString(101, 'a') + ".jpg", 10, 10);
    QFile noExt(t.photos() + "README");
    ASSERT_TRUE(noExt.open(QIODevice::WriteOnly));
    noExt.close();
    t.prompter.expectMessage("File name length must be 100 or less");
    EXPECT_EQ(addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, longName).picno, 0);
    const QString brokenName = test::writePicture(t.photos() + "two\nlines.jpg", 10, 10);
    t.prompter.expectMessage("File name must not hold a line break or another control character");
    EXPECT_EQ(addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, brokenName).picno, 0);
    t.prompter.expectMessage("File does not have an extension");
    EXPECT_EQ(addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, noExt.fileName()).picno, 0);
    // The picture itself is a good one; it is refused for its folder, which lies outside the
    // photos folder.
    const QString outside = test::writePicture(t.f.tmp.mkdir("elsewhere") + "/x.jpg", 10, 10);
    t.prompter.expectMessage("Unable to locate this folder");
    EXPECT_EQ(addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, outside).picno, 0);
    const QString notPicture = t.photos() + "New/not an image.jpg";
    QFile text(notPicture);
    // The name ends in .jpg but the content is plain text, so the question depends on what the
    // file holds, not on its extension.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("only words");
    text.close();
    const QString question = "This file is not a picture it can show: link it anyway?";
    t.prompter.answer(Answer::No, question);
    // Answering No gives picno 0, the same result as the refusals by message.
    EXPECT_EQ(addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, notPicture).picno, 0);
    EXPECT_TRUE(t.prompter.verifyDone());
    EXPECT_EQ(test::tableSnapshot(t.db(), {"paths", "picheads", "wpdets"}), before);
    // Asked again, the gardener may still place it.
    t.prompter.answer(Answer::Yes, question);
    EXPECT_NE(addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, notPicture).picno, 0);
    EXPECT_TRUE(t.prompter.verifyDone());

    // The picker starts in the folder used last.
    EXPECT_EQ(QFileInfo(pickerStartFolder(t.f.s, *t.drives)).canonicalFilePath(),
              QFileInfo(t.photos() + "New").canonicalFilePath());
}

TEST(PageComposer, AVideoTakesAStillPictureButNotAnotherVideo)
{
    Site t;
    // This row makes MP4 a video type. The photo and the file to be refused carry it in lower
    // case.
    t.db().insert("phototyp", {{"phototyp", "MP4"}, {"videotype", true}});
    t.photo(3, "clip", 0, 0, "mp4", {{"oleflag", "M"}});
    const QString still = test::writePicture(t.photos() + "still.jpg", 20, 20);
    QFile video(t.photos() + "other.mp4");
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.close();
    t.prompter.expectMessage("NOT ADDED (wrong file type)");
    EXPECT_FALSE(setVideoPicture(t.f.s, t.prompter, *t.drives, 3, video.fileName()));
    EXPECT_TRUE(setVideoPicture(t.f.s, t.prompter, *t.drives, 3, still));
    // The still picture is kept as a full path in drive form on the video's own picheads row.
    EXPECT_EQ(t.db().scalar("SELECT vidpicname FROM picheads WHERE picno = 3").toString(),
              "E:\\Photos\\still.jpg");
}

TEST(ComposerLinks, TheSelectionShowsTheLinkAndWhichButtonsServe)
{
    Site t;
    t.db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    t.db().insert("specimen", {{"plantno", 12}, {"specimenno", 2}, {"gardref", "A-7  "}});
    t.db().insert("gardener", {{"grno", 3}, {"firstname", "Ann "}, {"surname", "Lee"}});
    t.db().insert("gnareas", {{"grno", 3}, {"gnareacd", 7}, {"areadesc", "Border "}});
    t.db().insert("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
    t.photo(1, "ONE", 0);
    t.photo(2, "TWO", 0);
    t.photo(3, "THREE", 0);
    // In the library photo 1 has a plant link and an area link, photo 3 only an area link and
    // photo 2 none. The expected photo lines below follow from this.
    t.db().insert("plantpic", {{"plantno", 12}, {"picno", 1}, {"seq", 1}});
    t.db().insert("gardpics", {{"grno", 3}, {"gnareacd", 7}, {"picno", 1}, {"seq", 1}});
    t.db().insert("gardpics", {{"grno", 3}, {"gnareacd", 7}, {"picno", 3}, {"seq", 2}});

    ComposerPhoto p;
    p.picno = 1;
    p.plantno = 12;
    // Link and unlink are opposites: unlink serves as soon as a plant or gardener number is set,
    // even when its record has gone. Compose needs a project link or a library link. ShowLinks
    // needs a library link other than the one in use: photo 3 linked to area 7 has no other, but
    // linked to area 0 it does, because its library link to 7 then differs.
    const struct {
        const char* what;
        qint64 picno, plantno, specimenno, grno, gnareacd;
        const char* linkLine;
        const char* photoLine;
        bool link, unlink, compose, showLinks;
    } cases[] = {
        {"plant with other links", 1, 12, 0, 0, 0, "Linked to: Rosa ", "Has other links", false, true, true,
         true},
        {"plant and specimen", 2, 12, 2, 0, 0, "Linked to: Rosa SMN:A-7", "NO other Links", false, true, true,
         false},
        {"a gone plant and specimen", 2, 40, 9, 0, 0,
         "Linked to: ERROR:- Not found in PLANTS ERROR in SPECIMEN", "NO other Links", false, true, true,
         false},
        {"no link, no library links", 2, 0, 0, 0, 0, "", "NO other Links", true, false, false, false},
        {"no link but library links", 1, 0, 0, 0, 0, "", "Has links", true, false, true, true},
        {"an area", 3, 0, 0, 3, 7, "Linked to: Border in Ann Lee", "NO other Links", false, true, true,
         false},
        {"an area without its code", 3, 0, 0, 3, 0, "Linked to an Invalid Garden/Garden Area",
         "Has other links", false, true, true, true},
        {"a gone gardener and area", 2, 0, 0, 8, 8,
         "Linked to: ERROR:N/F found in GNAREAS in ERROR:- Not found "
         "in GARDENER",
         "NO other Links", false, true, true, false},
        {"a gone photo", 50, 0, 0, 0, 0, "", "ERROR:N/F:PICHEADS", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComposerPhoto ph;
        ph.picno = c.picno;
        ph.plantno = c.plantno;
        ph.specimenno = c.specimenno;
        ph.grno = c.grno;
        ph.gnareacd = c.gnareacd;
        const LinkView v = linkView(t.f.s, ph);
        EXPECT_EQ(v.linkLine, c.linkLine);
        EXPECT_EQ(v.photoLine, c.photoLine);
        EXPECT_EQ(v.link, c.link);
        EXPECT_EQ(v.unlink, c.unlink);
        EXPECT_EQ(v.compose, c.compose);
        EXPECT_EQ(v.showLinks, c.showLinks);
    }
    EXPECT_EQ(linkView(t.f.s, p).fileLine, "picno: 1 E:\\Photos\\ONE.jpg PathCd: 1");
}

TEST(ComposerLinks, LinkingToAPlantAddsItsLibraryLinkOnlyWhenMissing)
{
    // A new library link gets the highest seq plus one, so three photos lead to 4, and it becomes
    // the main picture only when the plant had none. A link that is already there keeps its seq
    // and its main mark.
    const struct {
        const char* what;
        QVector<std::pair<int, int>> plantPics; // picno, seq of plant 12's library
        bool added;
        qint64 seq;
        bool mainpic;
    } cases[] = {
        {"plant without photos", {}, true, 1, true},
        {"plant with three photos", {{7, 1}, {8, 2}, {9, 3}}, true, 4, false},
        {"plant that has the photo", {{5, 1}}, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Site t;
        t.db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
        for (const auto& [pic, seq] : c.plantPics)
            t.db().insert("plantpic", {{"plantno", 12}, {"picno", pic}, {"seq", seq}, {"mainpic", seq == 1}});
        t.photo(5, "FIVE", 0);
        t.place(1, 1, 5);
        PageComposer pc(t.f.s, t.prompter, t.projno);
        const int before = t.db().scalar("SELECT count(*) FROM plantpic").toInt();
        // Only a missing library link makes this a change to two tables that must succeed or fail
        // together. Otherwise the project's row alone is written.
        if (c.added)
            test::failAtEachStep(t.db(), {"wpdets", "plantpic"},
                                 [&] { linkToPlant(t.f.s, t.prompter, *pc.photoAt(1), 12); });
        else
            EXPECT_TRUE(linkToPlant(t.f.s, t.prompter, *pc.photoAt(1), 12));
        EXPECT_EQ(t.db().scalar("SELECT count(*) FROM plantpic").toInt(), before + (c.added ? 1 : 0));
        EXPECT_EQ(t.db().scalar("SELECT seq || '|' || mainpic FROM plantpic WHERE picno = 5").toString(),
                  QStringLiteral("%1|%2").arg(c.seq).arg(c.mainpic ? 1 : 0));
        EXPECT_EQ(t.db().scalar("SELECT plantno FROM wpdets").toInt(), 12);

        // Unlinking asks, clears the project's link and keeps the library's.
        pc.fillPhotos();
        // The photos have just been loaded again, so photoAt(1) carries plant 12, the link that
        // this question has to name.
        t.prompter.answer(Answer::Yes,
                          "This photo is linked to this plant:\nRosa\n\nRemove this link?\n(Applies "
                          "to this project ONLY)");
        EXPECT_TRUE(unlink(t.f.s, t.prompter, *pc.photoAt(1)));
        EXPECT_EQ(t.db().scalar("SELECT plantno FROM wpdets").toInt(), 0);
        EXPECT_EQ(t.db().scalar("SELECT count(*) FROM plantpic WHERE picno = 5 AND deleted = 0").toInt(), 1);
        EXPECT_TRUE(t.prompter.verifyDone());
    }
}

TEST(ComposerLinks, APlantDeletedMeanwhileIsNotLinked)
{
    Site t;
    t.db().markDeleted("plants",
                       t.db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}}));
    t.photo(5, "FIVE", 0);
    t.place(1, 1, 5);
    PageComposer pc(t.f.s, t.prompter, t.projno);
    // Linking has two halves, the project's row and the library's. Neither may change once the
    // plant turns out to be deleted.
    const QString before = test::tableSnapshot(t.db(), {"wpdets", "plantpic"});
    t.prompter.expectMessage("ERROR:- Original record not found in PLANTS");
    EXPECT_FALSE(linkToPlant(t.f.s, t.prompter, *pc.photoAt(1), 12));
    EXPECT_EQ(test::tableSnapshot(t.db(), {"wpdets", "plantpic"}), before);
    EXPECT_TRUE(t.prompter.verifyDone());
}

TEST(ComposerLinks, UnlinkAsksByWhatTheLinkStillNames)
{
    Site t;
    t.db().insert("gardener", {{"grno", 3}, {"firstname", "Ann"}, {"surname", "Lee"}});
    t.db().insert("gnareas", {{"grno", 3}, {"gnareacd", 7}, {"areadesc", "Border"}});
    // The wording depends on what can still be found: a missing area is reported beneath its
    // gardener's name, but with a missing gardener the area is not mentioned at all. Some
    // questions are given here only in part.
    const struct {
        qint64 plantno, grno, gnareacd;
        const char* question;
    } cases[] = {
        {40, 0, 0, "This photo has a link to a non-existent plant\n\nRemove this link?"},
        {0, 3, 7,
         "This photo is linked to this Garden and Garden Area:\nAnn Lee\nGarden Area: Border\n\nRemove"},
        {0, 3, 9, "Ann Lee\nLinked to a non-existent Garden Area: \n\nRemove"},
        {0, 8, 1, "This photo has a link to a non-existent Garden\n\nRemove this link?"},
    };
    for (const auto& c : cases) {
        ComposerPhoto p;
        // No composer is used, so the row and the photo get the same numbers by hand. Unlinking
        // needs the real recno to find the row.
        p.recno = t.place(1, 1, 1, {{"plantno", c.plantno}, {"grno", c.grno}, {"gnareacd", c.gnareacd}});
        p.plantno = c.plantno;
        p.grno = c.grno;
        p.gnareacd = c.gnareacd;
        t.prompter.answer(Answer::No, c.question);
        EXPECT_FALSE(unlink(t.f.s, t.prompter, p));
        t.prompter.answer(Answer::Yes, c.question);
        EXPECT_TRUE(unlink(t.f.s, t.prompter, p));
        // None of the three numbers can be negative here, so a sum of 0 means that each was
        // cleared. The row is picked by recno because every case adds another one.
        EXPECT_EQ(
            t.db().scalar("SELECT plantno + grno + gnareacd FROM wpdets WHERE recno = ?", {p.recno}).toInt(),
            0);
        EXPECT_TRUE(t.prompter.verifyDone());
    }
}

TEST(ComposerLinks, TheChooserListsValidLinksWithASpecimensSecondLine)
{
    Site t;
    t.db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    t.db().insert("specimen", {{"plantno", 12}, {"specimenno", 2}, {"gardref", "A-7"}});
    t.db().insert("gardener", {{"grno", 3}, {"firstname", "Ann"}, {"surname", "Lee"}});
    t.db().insert("gnareas", {{"grno", 3}, {"gnareacd", 7}, {"areadesc", "Border"}});
    t.db().insert("plantpic", {{"plantno", 12}, {"picno", 1}, {"specimenno", 2}});
    t.db().insert("plantpic", {{"plantno", 40}, {"picno", 1}});
    t.db().insert("plantpic", {{"plantno", 12}, {"picno", 2}, {"specimenno", 9}});
    t.db().insert("gardpics", {{"grno", 3}, {"gnareacd", 7}, {"picno", 1}});
    t.db().insert("gardpics", {{"grno", 3}, {"gnareacd", 0}, {"picno", 1}});
    t.db().insert("gardpics", {{"grno", 8}, {"gnareacd", 1}, {"picno", 1}});
    t.db().insert("gardpics", {{"grno", 3}, {"gnareacd", 5}, {"picno", 1}});

    const QVector<PhotoLink> links = photoLinks(t.f.s, 1);
    ASSERT_EQ(links.size(), 6);
    // Plant links come first, then area links by gardener and area: 3/0, 3/5, 3/7 and 8/1. Hence
    // index 2 has area 0, and the one valid area link, 3/7, has index 4.
    EXPECT_EQ(links[0].specimenno, 2);
    EXPECT_EQ(links[2].gnareacd, 0);
    // Four of the six links have no valid target and give no line, but only three messages are
    // expected for them, in the order of the links.
    t.prompter.expectMessage("ERROR:- Not found in PLANTS")
        .expectMessage("ERROR:- Not found in GNAREAS")
        .expectMessage("ERROR:- Not found in GARDENER");
    const QVector<ChooserLine> l = chooserLines(t.f.s, t.prompter, links);
    EXPECT_TRUE(t.prompter.verifyDone());
    // Two valid links make three lines, since a plant link with a specimen takes two. The
    // specimen's line points back to link 0, the plant's own.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].text, "Rosa");
    EXPECT_EQ(l[1].text, "      Specimen Accession No: A-7            ") << "the accession number in its 15";
    EXPECT_EQ(l[1].link, 0);
    EXPECT_EQ(l[2].text, "Ann Lee : Border");
    EXPECT_EQ(l[2].link, 4);

    // Photo 2 has a valid plant but a specimen that does not exist. The plant stays in the list,
    // and the error stands in the second line instead of being a message.
    const QVector<ChooserLine> gone = chooserLines(t.f.s, t.prompter, photoLinks(t.f.s, 2));
    ASSERT_EQ(gone.size(), 2);
    EXPECT_EQ(gone[1].text, "      Specimen Accession No: ERROR: NOT FOUND in SPECIMEN");
    // With no links at all the list still has one line, which says so.
    EXPECT_EQ(chooserLines(t.f.s, t.prompter, {})[0].text, kNoValidLinks);
}

TEST(PageComposer, NothingIsWrittenToAReadOnlyDatabase)
{
    Site t;
    // Page 2, the two photos, plant 12 and the picture file give each write something valid to
    // work on, so that it is not turned down for another reason. They must be made before the
    // database is set to read-only.
    t.page(2, 2);
    placeAt(t, 1, {1, 2});
    t.db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
    PageComposer c(t.f.s, t.prompter, t.projno);
    const QString picture = test::writePicture(t.photos() + "ro.jpg", 10, 10);
    t.f.s.VQreadonly = true;
    const QString before = test::tableSnapshot(t.db(), test::allTables(t.db()));
    const std::function<void()> writes[] = {
        [&] { c.nudge(2, true); },
        [&] { c.moveToPage(1, true); },
        [&] { c.removePhoto(1); },
        [&] { c.savePhotoTexts(1, "t", "d"); },
        [&] { c.savePageTitle("t"); },
        [&] { c.removeCurrentPage(); },
        [&] { addPhotoFile(t.f.s, t.prompter, *t.drives, t.projno, 1, picture); },
        [&] { linkToPlant(t.f.s, t.prompter, *c.photoAt(1), 12); },
        [&] {
            setProjectLink(t.f.s, t.prompter, *c.photoAt(1), {1, 0, 0, 3, 7});
        },
    };
    for (const auto& w : writes) {
        t.prompter.clearShown();
        w();
        // Exactly one message, and it is the refusal. No answers are scripted, so removePhoto and
        // removeCurrentPage have to refuse before they ask their questions.
        ASSERT_EQ(t.prompter.shown().size(), 1);
        EXPECT_EQ(t.prompter.shown()[0].text, db::kReadOnlyRefusal);
    }
    EXPECT_EQ(test::tableSnapshot(t.db(), test::allTables(t.db())), before);
}
