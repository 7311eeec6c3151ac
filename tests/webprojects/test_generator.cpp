/*
 * Runs whole site generations on a temporary disk and checks the pages, image copies, reports and
 * messages that result. The cancel test shows the steps of a run: prepareGeneration gives the
 * plan, SiteGenerator carries it out and emits a report, and finishGeneration turns the report
 * into a message. The other tests call the fixture's generate() and look at what it left. Where
 * one test generates several times, each run meets the folders and rows left by the one before, so
 * the order of the steps matters.
 */
#include "webprojects/SiteRun.h"

#include "Support.h"
#include "platform/paths/WholeFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;
using End = SiteReport::End;

namespace {

// The marker begins with a quote and a bracket, which the + 2 skips. With the marker at 0 and the
// text "Page 1 of 2", the end tag is at 13 and 13 - 0 - 2 gives the 11 characters wanted. Without
// the marker the result is a null string.
QString counter(const QString& html)
{
    const int at = html.indexOf("\">Page ");
    return at < 0 ? QString() : html.mid(at + 2, html.indexOf("</SPAN>", at) - at - 2);
}

} // namespace

TEST(SiteGenerator, PagesFollowTheSiteOrderAndLinkEachOther)
{
    test::Site t;
    // Pages 1, 2, 3 with pageseq 1, 3 (page 2 was removed) and 5; page 3 is empty.
    t.db().exec("UPDATE wpagdets SET pagetitle = 'First'");
    // The first argument is the page number, the second its pageseq. By pageseq the site runs 1,
    // 5, 3; empty page 3 is dropped, so the counter below ends at 2.
    t.page(5, 3, "Fifth");
    t.page(3, 5, "Empty");
    t.photo(11, "albertine");
    t.photo(12, "banks", 640, 400);
    t.photo(13, "canary", 3000, 2000);
    t.photo(14, "dawn", 200, 300);
    t.place(1, 1, 11);
    t.place(1, 2, 12);
    t.place(1, 3, 13);
    t.place(1, 4, 11); // the same photo again
    t.place(5, 2, 14);
    t.place(5, 7, 12);
    const SiteReport r = t.generate();
    EXPECT_EQ(r.end, End::Generated) << t.prompter.messageTexts().join("\n").toStdString();
    EXPECT_EQ(r.pagesWritten, 6);
    EXPECT_TRUE(r.leftOut.isEmpty());
    EXPECT_EQ(t.prompter.messageTexts().last(), "Web pages have been generated");

    // Each placement has a page of its own, named by page number and sequence with the gaps kept,
    // as in 5-2 and 5-7. The first one is index.html instead of Garden-Photos-1-1.html, so links
    // to the start must use that name.
    const QStringList pages{"index.html",
                            "Garden-Photos-1-2.html",
                            "Garden-Photos-1-3.html",
                            "Garden-Photos-1-4.html",
                            "Garden-Photos-5-2.html",
                            "Garden-Photos-5-7.html"};
    for (const QString& p : pages)
        EXPECT_TRUE(t.files().contains(p)) << p.toStdString();
    EXPECT_EQ(counter(t.html("index.html")), "Page 1 of 2");
    EXPECT_EQ(counter(t.html("Garden-Photos-5-7.html")), "Page 2 of 2");
    // Previous and next pages: the last photo of the page before, the first of the page after.
    EXPECT_TRUE(
        t.html("Garden-Photos-1-3.html").contains("<A HREF= \"Garden-Photos-5-2.html\">Next Page</A>"));
    EXPECT_TRUE(
        t.html("Garden-Photos-5-2.html").contains("<A HREF= \"Garden-Photos-1-4.html\">Previous Page</A>"));
    // The last big photo leads back to the start; the first has no left arrow.
    EXPECT_TRUE(t.html("Garden-Photos-5-7.html").contains("<A HREF=\"index.html\"><P><IMG ID=\"Picture25\""));
    EXPECT_FALSE(t.html("Garden-Photos-5-7.html").contains("Arrow2_Right.gif"));
    EXPECT_FALSE(t.html("index.html").contains("Arrow2_Left.gif"));
    EXPECT_TRUE(
        t.html("Garden-Photos-5-2.html").contains("<SPAN STYLE=\"color: rgb(255,255,204);\">Fifth</SPAN>"));
    // A grid of three and one on the first site page; the same photo twice shares its copies.
    EXPECT_EQ(t.html("index.html").count("</TD></TR><TR><TD WIDTH=100>"), 1);
    // A copy is named after the photo's file name and number, not after its page and sequence, so
    // both placements of photo 11 lead to one file.
    EXPECT_EQ(t.html("Garden-Photos-1-4.html").count("SRC=\"albertine-11-650.jpg\""), 1);
    // Copies: 640 wide is copied unchanged, 3000 by 2000 becomes 850 by 567, a portrait fits the height.
    EXPECT_TRUE(t.html("Garden-Photos-1-2.html").contains("HEIGHT= 400 WIDTH= 640 SRC=\"banks-12-650.jpg\""));
    // The width sets the scale: 2000 * 850 / 3000 is 566.7, rounded to 567. The 650 in the name
    // marks the larger copy and is not its width.
    EXPECT_EQ(QImage(t.site() + "canary-13-650.jpg").size(), QSize(850, 567));
    EXPECT_TRUE(
        t.html("Garden-Photos-1-3.html").contains("HEIGHT= 567 WIDTH= 850 SRC=\"canary-13-650.jpg\""));
    EXPECT_TRUE(t.html("index.html").contains("HEIGHT= 67 WIDTH= 100 SRC=\"canary-13-100.jpg\""));
    EXPECT_TRUE(t.html("index.html").contains("HEIGHT= 75 WIDTH= 67 SRC=\"dawn-14-100.jpg\"") ||
                t.html("Garden-Photos-5-2.html").contains("HEIGHT= 75 WIDTH= 67 SRC=\"dawn-14-100.jpg\""));
    for (const char* support :
         {"Arrow2_Left.gif", "Arrow2_Right.gif", "brennock.gif", "style_wpg2.css", "PlayVideo-TN.gif"})
        EXPECT_TRUE(t.files().contains(support)) << support;

    // Again without refresh: no image is written, the pages are.
    const QDateTime made = QFileInfo(t.site() + "canary-13-650.jpg").lastModified();
    const SiteReport again = t.generate();
    EXPECT_EQ(again.imagesWritten, 0);
    EXPECT_EQ(again.pagesWritten, 6);
    EXPECT_EQ(QFileInfo(t.site() + "canary-13-650.jpg").lastModified(), made);
    // A refresh makes every copy again, without a question.
    EXPECT_EQ(t.generate(true).imagesWritten, 8);
    // The 8 images of the refresh are four photos in two sizes each; photo 11 is made once
    // although it is placed twice.
    EXPECT_TRUE(t.prompter.failures().isEmpty()) << t.prompter.failures().join('\n').toStdString();
}

TEST(SiteGenerator, OnePhotoAloneAndPhotosLeftOutWithTheirReasons)
{
    test::Site t;
    t.photo(11, "alone");
    t.photo(12, "missing", 0, 0);
    // The stored name would climb out of the photo folder. It is turned down for the name itself,
    // not reported as a missing file.
    t.photo(13, "..\\escape", 0, 0);
    t.place(1, 1, 11);
    t.place(1, 2, 12);
    t.place(1, 3, 13);
    t.place(1, 4, 99); // no photo row
    t.db().exec("UPDATE picheads SET picdate = '2024-05-03', phototitle = 'Alone' WHERE picno = 11");
    const SiteReport r = t.generate(false, true);
    ASSERT_EQ(r.end, End::Generated);
    EXPECT_EQ(r.pagesWritten, 1);
    // The reasons come in the order of placement. The size is asserted first because the next
    // lines index into the list.
    ASSERT_EQ(r.leftOut.size(), 3);
    EXPECT_EQ(r.leftOut[0].reason, "file not found: MISSING.jpg");
    EXPECT_TRUE(r.leftOut[1].reason.startsWith("its file name")) << r.leftOut[1].reason.toStdString();
    EXPECT_EQ(r.leftOut[2].reason, "NOT FOUND in PICHEADS");
    const QString html = t.html("index.html");
    EXPECT_EQ(counter(html), "Page 1 of 1");
    EXPECT_FALSE(html.contains("Arrow2_"));
    EXPECT_TRUE(html.contains("<A HREF=\"index.html\"><P><IMG"));
    EXPECT_TRUE(html.contains("<P>Date taken:- 03/05/2024<BR></P>"));
    EXPECT_TRUE(html.contains("<P>Alone</P>"));
    // The photos left out are told once, together; the project keeps the date choice.
    EXPECT_EQ(t.prompter.messageTexts().filter("left out").size(), 1);
    EXPECT_EQ(t.db().scalar("SELECT showdates FROM wpheds").toInt(), 1);

    // Nothing left to publish: no page is written.
    test::Site none;
    none.photo(12, "missing", 0, 0);
    none.place(1, 1, 12);
    // The only photo has no file, so nothing is left to plan. The report gives this an end of its
    // own, apart from Cancelled.
    EXPECT_EQ(none.generate().end, End::NothingToPublish);
    EXPECT_FALSE(none.files().contains("index.html"));
    EXPECT_TRUE(none.prompter.messageTexts().filter("Nothing to publish...").size() == 1);
}

TEST(SiteGenerator, SharedNamesGetNamesOfTheirOwn)
{
    test::Site t;
    t.photo(11, "a");
    t.photo(12, "b");
    t.place(1, 4, 11);
    t.place(1, 4, 12); // the same page and seq
    // Sorts first and so takes index.html. Both photos at sequence 4 then need a numbered name:
    // one keeps 1-4 and the other moves on to 1-5, which is free.
    t.place(1, 2, 11);
    const SiteReport r = t.generate();
    ASSERT_EQ(r.end, End::Generated);
    EXPECT_EQ(r.pagesWritten, 3);
    EXPECT_TRUE(t.files().contains("Garden-Photos-1-4.html"));
    EXPECT_TRUE(t.files().contains("Garden-Photos-1-5.html"));
    ASSERT_EQ(r.renamed.size(), 1);
    EXPECT_TRUE(r.renamed[0].contains("Garden-Photos-1-5.html"));
}

TEST(SiteGenerator, RefusesBeforeWritingAnything)
{
    test::Site t;
    t.photo(11, "a");
    t.place(1, 1, 11);
    // Another live project resolves to the same site folder, case aside.
    t.db().insert("wpheds", {{"projno", 3}, {"websitecd", "ROSES"}});
    // E:\web\ROSES and e:\Web\roses are one folder once letter case is ignored, and two projects
    // there would overwrite each other's index.html.
    photostore::recordFolderRow(t.db(), 3, {"E", "E0E0E0E0", "\\web\\", {}, {}});
    t.prompter.expectMessage("Another web project (ROSES, number 3)");
    EXPECT_EQ(t.generate().end, End::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(t.site()));
    t.db().exec("UPDATE wpheds SET deleted = 1 WHERE projno = 3");

    // A missing web folder is made only after a Yes.
    QDir(t.disk + "/Web").removeRecursively();
    t.prompter.answer(Answer::No, "The Web Projects folder does not exist");
    EXPECT_EQ(t.generate().end, End::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(t.disk + "/Web"));

    // A placement on a page without a live row aborts before any file.
    t.place(9, 1, 11);
    // The web folder is asked about first, then comes the notice for the site folder, and only
    // then the error for page 9. Folders may therefore be made by a run that ends as Cancelled,
    // but no page is.
    t.prompter.answer(Answer::Yes, "The Web Projects folder does not exist");
    t.prompter.expectMessage("A NEW folder of this name will now be created");
    t.prompter.expectMessage("ERROR: Not found in WPAGDETS");
    EXPECT_EQ(t.generate().end, End::Cancelled);
    EXPECT_FALSE(t.files().contains("index.html"));
    EXPECT_TRUE(t.prompter.verifyDone());
    EXPECT_TRUE(
        t.prompter.messageTexts().contains("e:\\Web\\roses\nA NEW folder of this name will now be created"))
        << "the site folder's path, a line break, the notice";

    // A page that cannot be written ends the run naming it.
    t.db().exec("UPDATE wpdets SET deleted = 1 WHERE wspageno = 9");
    // A folder stands where the page belongs, so it cannot be written as a file. The placement on
    // page 9 had to go first, or the run would have stopped at the earlier check.
    QDir().mkpath(t.site() + "index.html");
    const SiteReport r = t.generate();
    EXPECT_EQ(r.end, End::WriteFailed);
    EXPECT_TRUE(r.failure.contains("index.html"));
    EXPECT_EQ(t.prompter.messageTexts().filter("Web pages have been generated").size(), 0);
    EXPECT_TRUE(t.prompter.failures().isEmpty()) << t.prompter.failures().join('\n').toStdString();
}

TEST(SiteGenerator, ADescriptionIsMadeFromTheLinkedPlant)
{
    test::Site t;
    const qint64 plantno = 7;
    t.db().insert("plants", {{"plantno", plantno},
                             {"genus", "Rosa"},
                             {"cultivar", "Albertine"},
                             {"colour", "Pink"},
                             {"group", "SHRUB"}});
    t.db().insert(
        "specimen",
        {{"plantno", plantno}, {"specimenno", 2}, {"gardref", "R-001"}, {"purchasedt", "2019-04-01"}});
    t.photo(11, "a");
    t.place(1, 1, 11, {{"plantno", plantno}, {"specimenno", 2}});
    ASSERT_EQ(t.generate().end, End::Generated);
    const QString html = t.html("index.html");
    // Name, colour and type come from the plant row, accession number and year from the specimen.
    // Of 2019-04-01 only the year is shown.
    EXPECT_TRUE(
        html.contains("<P>Rosa 'Albertine'<BR> Colour: Pink      Plant Type: SHRUB<BR> Accession No: R-001"
                      "      Acquired in: 2019</P>"))
        << html.toStdString();
    // The title ends in prefix, page, sequence and photo number, here 1, 1 and 11, although the
    // file is called index.html.
    EXPECT_TRUE(html.contains("<TITLE>Rosa 'Albertine' - roses-1-1-11</TITLE>"));
    EXPECT_TRUE(html.contains("CONTENT=\"Rosa 'Albertine' ; Accession No: R-001 ; ;"));
}

TEST(SiteGenerator, VideosAreCopiedOnceAndShowTheirTile)
{
    test::Site t;
    // The session must know code 2, because the row of the second video names its folder only by
    // that code.
    t.f.s.pths.append(PickRow{QStringLiteral("E:\\Clips\\"), 2, {}});
    t.f.tmp.write("diskE/Photos/clip.mp4", "video one");
    t.f.tmp.write("diskE/Clips/clip.mp4", "video two");
    t.photo(21, "clip", 0, 0, "mp4", {{"oleflag", "M"}});
    const qint64 second = t.photo(22, "clip", 0, 0, "mp4", {{"oleflag", "M"}});
    t.db().update("picheads", second, {{"picpathcd", 2}});
    t.place(1, 1, 21);
    t.place(1, 2, 22);
    // Read-only: the site is still written, the date choice is not.
    t.f.s.VQreadonly = true;
    const SiteReport r = t.generate(false, true);
    ASSERT_EQ(r.end, End::Generated) << r.details().toStdString();
    // Both videos are called clip.mp4 in their own folders. The second gets its photo number
    // added, or it would overwrite the first in the site.
    EXPECT_EQ(test::fileBytes(t.site() + "clip.mp4"), "video one");
    EXPECT_EQ(test::fileBytes(t.site() + "clip-22.mp4"), "video two");
    ASSERT_EQ(r.renamed.size(), 1);
    EXPECT_TRUE(r.renamed[0].contains("clip-22.mp4"));
    const QString html = t.html("index.html");
    EXPECT_TRUE(html.contains("<EMBED SRC=\"clip.mp4\""));
    // A video has no small copy of its own: the page embeds the file and shows the shared tile at
    // 100 by 75 as its thumbnail.
    EXPECT_TRUE(html.contains("HEIGHT= 75 WIDTH= 100 SRC=\"PlayVideo-TN.gif\""));
    EXPECT_TRUE(t.files().contains("PlayVideo-TN.gif"));
    // The run was asked for dates, yet the stored choice stays 0 in a read-only session.
    EXPECT_EQ(t.db().scalar("SELECT showdates FROM wpheds").toInt(), 0);
}

TEST(SiteGenerator, CancelDropsTheQueuedCopiesAndEndsTheRun)
{
    test::Site t;
    for (int i = 1; i <= 6; ++i) {
        t.photo(10 + i, QString("p%1").arg(i));
        t.place(1, i, 10 + i);
    }
    GenerateRequest r;
    r.projno = t.projno;
    r.prefix = t.prefix;
    r.webDir = "e:\\Web\\";
    auto run = prepareGeneration(t.f.s, t.prompter, *t.drives, r);
    ASSERT_TRUE(run);
    SiteGenerator gen(run->plan, run->setup);
    std::optional<SiteReport> report;
    QObject::connect(&gen, &SiteGenerator::finished, [&](const SiteReport& rep) { report = rep; });
    gen.start();
    EXPECT_TRUE(gen.isRunning());
    gen.cancel();
    // No event loop runs between cancel and this check, so cancel has to emit finished before it
    // returns.
    ASSERT_TRUE(report);
    EXPECT_EQ(report->end, End::Cancelled);
    EXPECT_FALSE(gen.isRunning());
    EXPECT_FALSE(t.files().contains("index.html"));
    // The message is expected only now, since it comes from finishGeneration and not from the
    // generator.
    t.prompter.expectMessage("Generating was cancelled");
    finishGeneration(t.f.s, t.prompter, t.projno, false, *report);
    EXPECT_TRUE(t.prompter.verifyDone());
}

namespace {

// Every file and folder under `root` with its bytes, links as where they lead.
QMap<QString, QByteArray> treeOf(const QString& root)
{
    QMap<QString, QByteArray> out;
    // Hidden brings in names with a leading dot, and System brings in links that lead nowhere.
    // Without FollowSymlinks the walk does not enter linked folders, so a link to a folder above
    // cannot make it endless.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const QString name = QDir(root).relativeFilePath(fi.filePath());
        // Tested first, because isDir and reading the bytes would both follow the link and
        // describe its target.
        if (fi.isSymLink())
            out.insert(name, "-> " + fi.symLinkTarget().toUtf8());
        else
            out.insert(name, fi.isDir() ? QByteArray("<folder>") : test::fileBytes(fi.filePath()));
    }
    return out;
}

} // namespace

TEST(SiteGenerator, AStoredPrefixOrALinkNeverTakesTheSiteOutOfTheWebFolder)
{
    const QString outside = "The Web Page Prefix cannot name the site folder";
    const QString leads = "The site folder leads out of the web folder";
    // ".." names the folder above the web folder and "." the web folder itself; a blank or a comma
    // is refused as well. A link to the web folder itself also counts as leading out, since the
    // site would then write over the index.html that lies there.
    const struct {
        const char* prefix;
        const char* link; // Web/<prefix> made as a link to this folder of the disk first
        QString message;
    } cases[] = {
        {"..", nullptr, outside},         {".", nullptr, outside},   {". .", nullptr, outside},
        {"...", nullptr, outside},        {"a b", nullptr, outside}, {"a,b", nullptr, outside},
        {"roses", "Out", leads},          {"roses", "Web", leads},   {"roses", ".", leads},
        {"roses", "Web/real", QString()}, // a link that stays inside is the gardener's own choice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + (c.link ? std::string(" -> ") + c.link : std::string()));
        test::Site t;
        t.photo(11, "a");
        t.place(1, 1, 11);
        t.prefix = c.prefix;
        t.db().exec("UPDATE wpheds SET websitecd = ?", {t.prefix});
        // These two pages lie where a run with the prefix ".." or "." would write, so an overwrite
        // would show when the trees are compared.
        t.f.tmp.write("diskE/index.html", "the disk's own page");
        t.f.tmp.write("diskE/Web/index.html", "the web folder's own page");
        t.f.tmp.mkdir("diskE/Out");
        t.f.tmp.mkdir("diskE/Web/real");
        if (c.link) {
            ASSERT_TRUE(QFile::link(QDir(t.disk).filePath(c.link), t.disk + "/Web/" + c.prefix));
        }
        // Taken once the pages, folders and link are in place, so that a difference found later
        // comes from the run alone.
        const QMap<QString, QByteArray> before = treeOf(t.disk);
        if (c.message.isEmpty()) {
            t.prompter.setMessagesAllowed(true);
            EXPECT_EQ(t.generate().end, End::Generated);
            EXPECT_TRUE(QFileInfo::exists(t.disk + "/Web/real/index.html"));
            continue;
        }
        t.prompter.expectMessage(c.message);
        EXPECT_EQ(t.generate().end, End::Cancelled);
        EXPECT_TRUE(t.prompter.verifyDone());
        EXPECT_EQ(treeOf(t.disk), before) << "nothing written anywhere";
    }
}

TEST(SiteGenerator, WritesLeftByAStoppedRunAreRemovedAndNothingElse)
{
    test::Site t;
    t.photo(11, "a");
    t.place(1, 1, 11);
    ASSERT_EQ(t.generate().end, End::Generated);

    // What a run stopped as it wrote leaves: temporaries of the site's own names.
    QStringList left{".index.html.mb-AbCdEf",
                     ".Garden-Photos-1-2.html.mb-x9Y8z7",
                     ".Garden-Photos-7-3.html.mb-k2k2k2", // a page of an earlier plan
                     ".a-11-650.jpg.mb-QwErTy",
                     ".a-11-100.jpg.mb-abcdef",
                     ".old-4-650.jpg.mb-Zz9Zz9",
                     ".style_wpg2.css.mb-ZZZZZZ"};
    // One name comes from the function that makes temporaries, so the test fails if its pattern
    // and the one used for clearing drift apart.
    left << QFileInfo(paths::makeTemporaryBeside(t.site() + "index.html")).fileName();
    // A person's own files, however like a temporary they look; an older
    // version's temporary cannot be told from them.
    const QStringList kept{"index.html.backup",      "index.html.orig01",
                           "style_wpg2.css.backup",  "Garden-Photos-1-2.html.backup",
                           "a-11-100.jpg.backup",    "index.html.AbCdEf",
                           "index.html.mb-Ab12Cd",   ".notes.txt.mb-Ab12Cd",
                           ".holiday.jpg.mb-Ab12Cd", ".index.html.mb-Ab12C",
                           ".index.html.mb-Ab12Cd7", ".index.html.mb-Ab-2Cd",
                           ".index.html.Ab12Cd"};
    // A name is cleared if it has a leading dot, a name of the site's own form, ".mb-" and exactly
    // six letters or digits. The kept names each miss something: Ab12C is one short, Ab12Cd7 one
    // too long, Ab-2Cd has a hyphen, and notes.txt is no site name. old-4-650.jpg goes although
    // photo 4 is not in the plan, because its form is enough.
    for (const QString& f : left + kept)
        t.f.tmp.write(QDir(t.f.tmp.path()).relativeFilePath(t.site() + f), "left");
    // This folder and the link below fit the pattern in full and must still stay: only plain files
    // are removed.
    t.f.tmp.mkdir(QDir(t.f.tmp.path()).relativeFilePath(t.site() + ".index.html.mb-Qq1Qq1"));
    const QString elsewhere = t.f.tmp.write("elsewhere.txt", "not the site's");
    ASSERT_TRUE(QFile::link(elsewhere, t.site() + ".index.html.mb-Ln1Ln1"));

    ASSERT_EQ(t.generate().end, End::Generated);
    const QStringList now = QDir(t.site()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& f : left)
        EXPECT_FALSE(now.contains(f)) << f.toStdString();
    for (const QString& f : kept)
        EXPECT_EQ(test::fileBytes(t.site() + f), "left") << f.toStdString();
    for (const char* f : {".index.html.mb-Qq1Qq1", ".index.html.mb-Ln1Ln1", "index.html"})
        EXPECT_TRUE(now.contains(QString::fromLatin1(f))) << f;
    EXPECT_EQ(test::fileBytes(elsewhere), "not the site's");
    // Accounts for every hidden entry: the kept names with a leading dot, the folder and the link.
    // Both lists are sorted the same way, as the directory listing may use another order.
    QStringList hidden = kept.filter(QRegularExpression("^\\.")) << ".index.html.mb-Qq1Qq1"
                                                                 << ".index.html.mb-Ln1Ln1";
    hidden.sort();
    QStringList hiddenNow = now.filter(QRegularExpression("^\\."));
    hiddenNow.sort();
    EXPECT_EQ(hiddenNow, hidden) << "the run leaves no temporary of its own";
}

// A file of the site that is a link, to a file outside the web folder, is
// replaced by the site's own file; the file it led to is left as it was.
TEST(SiteGenerator, AFileOfTheSiteThatIsALinkIsReplacedAndWhereItLedIsKept)
{
    const struct {
        const char* file;
        bool picture;
    } cases[] = {
        {"Garden-Photos-1-2.html", false},
        {"index.html", false},
        {"b-12-650.jpg", true},
        {"b-12-100.jpg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::Site t;
        t.photo(11, "a");
        t.photo(12, "b");
        t.place(1, 1, 11);
        // The first photo takes index.html, so a second is needed to get Garden-Photos-1-2.html
        // and the b-12 copies.
        t.place(1, 2, 12);
        ASSERT_EQ(t.generate().end, End::Generated);
        const QString outside = t.f.tmp.write("outside/index.html", "the gardener's own page");
        const QString site = t.site() + c.file;
        ASSERT_TRUE(QFile::remove(site));
        ASSERT_TRUE(QFile::link(outside, site));

        // Refresh matters for the two picture cases, because a plain run does not write a copy
        // that is already there.
        ASSERT_EQ(t.generate(true).end, End::Generated);
        EXPECT_EQ(test::fileBytes(outside), "the gardener's own page");
        // Only the page may be found here, hidden names included: the new file must not be
        // prepared beside the link's target.
        EXPECT_EQ(
            QDir(t.f.tmp.file("outside")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"index.html"});
        const QFileInfo made(site);
        // isFile follows links and would be true for the old link too, so it proves nothing
        // without this check.
        EXPECT_FALSE(made.isSymLink());
        EXPECT_TRUE(made.isFile());
        // The link's target holds plain text, so a picture that loads, or a page with an HTML tag,
        // can only be the site's own file.
        if (c.picture)
            EXPECT_FALSE(QImage(site).isNull());
        else
            EXPECT_TRUE(t.html(c.file).contains("<HTML", Qt::CaseInsensitive));
    }
}
