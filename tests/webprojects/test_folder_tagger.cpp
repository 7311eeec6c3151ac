/*
 * Checks the path of photo files from a folder on disk to the pages of a web project: matched to
 * database rows, tagged to pages, then linked. Tags live in the tagger alone until apply writes
 * them to picheads, wpdets and wpagdets and stamps the folder's row in paths. Files are addressed
 * by their index in the tagger's current order, so the tests look an index up by name and must do
 * so again after a change of order.
 */
#include "Support.h"

#include "support/FailingWrite.h"
#include "webprojects/FolderTagger.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;
using mb::test::Site;

namespace {

// The photo folder E:\Photos\ as paths row 1 (code 1), its files written by the test.
struct Tagging : Site {
    // Inserted when the fixture is built; apply is later given this recno to stamp. Code 1 is also
    // what tagger() passes and what picpathcd holds for photos of this folder.
    qint64 paRecno = db().insert("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});

    QString file(const QString& name, bool picture = true)
    {
        const QString path = photos() + name;
        if (picture) {
            test::writePicture(path, 20, 20);
        } else {
            QDir().mkpath(photos());
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        return path;
    }
    FolderTagger tagger() { return FolderTagger(f.s, projno, 1, photos()); }
    // Gives -1 when no file has exactly this name, letter case included. The result holds for the
    // present order only.
    int rowOf(const FolderTagger& t, const QString& name)
    {
        for (int i = 0; i < t.count(); ++i)
            if (t.files()[i].name == name)
                return i;
        return -1;
    }
    // `n` placements of other folders' photos on a page.
    void fill(qint64 page, int n)
    {
        // Numbers start at 5000 + page * 100, so page 2 gets 5200, 5201 and 5202. Up to 100 photos
        // a page, no two pages share a number.
        for (int i = 0; i < n; ++i)
            place(page, i + 1, 5000 + page * 100 + i);
    }
    QVector<int> all(const FolderTagger& t)
    {
        QVector<int> rows;
        for (int i = 0; i < t.count(); ++i)
            rows << i;
        return rows;
    }
    QString pageLinesOf(FolderTagger& t, int limit = kPageLimit)
    {
        QStringList out;
        for (const PageLine& l : t.pageLines(limit))
            out << l.text;
        return out.join('\n');
    }
};

} // namespace

TEST(FolderTagger, FilesMatchTheirPhotoRowsByFolderNameAndWholeType)
{
    Tagging t;
    for (const char* n : {"ROSE.JPG", "rose.tif", "Lily.jpg", "IRIS.TIF", "notes.txt"})
        t.file(n, QString(n) != "notes.txt");
    // Letter case does not matter to a match: "rose" with "jpg" belongs to ROSE.JPG. The type
    // separates two files of the same name, so rows 11 and 12 go to different files.
    const struct {
        qint64 picno;
        const char* name;
        const char* type;
        qint64 pathcd;
        qint64 page; // placed on this page of the project, 0 not placed
    } rows[] = {
        {11, "rose", "jpg", 1, 2},
        {12, "ROSE", "TIF", 1, 0},
        {13, "IRIS", "TIFF", 1, 3},
        {14, "LILY", "JPG", 9, 1},
    };
    for (const auto& r : rows) {
        t.db().insert(
            "picheads",
            {{"picno", r.picno}, {"picpathcd", r.pathcd}, {"picfname", r.name}, {"picftype", r.type}});
        if (r.page)
            t.place(r.page, 1, r.picno);
    }
    FolderTagger tagger = t.tagger();
    const struct {
        const char* file;
        bool used;
        qint64 page, picno;
    } cases[] = {
        {"ROSE.JPG", true, 2, 11},  // placed: its page and "***"
        {"rose.tif", false, 0, 12}, // the TIF row, not placed
        {"IRIS.TIF", false, 0, 0},  // a TIFF row is another type
        {"Lily.jpg", false, 0, 0},  // the row of another folder
        {"notes.txt", false, 0, 0},
    };
    for (const auto& c : cases) {
        const int row = t.rowOf(tagger, c.file);
        ASSERT_GE(row, 0) << c.file;
        EXPECT_EQ(tagger.files()[row].used, c.used) << c.file;
        EXPECT_EQ(tagger.files()[row].page, c.page) << c.file;
        EXPECT_EQ(tagger.files()[row].picno, c.picno) << c.file;
    }
    const QStringList lines = tagger.fileLines("dd/MM/yyyy");
    // Both prefixes checked here are eight characters wide, so the names start in one column. The
    // name is listed in capitals: the file rose.tif comes out as ROSE.TIF.
    EXPECT_TRUE(lines[t.rowOf(tagger, "ROSE.JPG")].startsWith("  2  ***ROSE.JPG "));
    EXPECT_TRUE(lines[t.rowOf(tagger, "rose.tif")].startsWith("        ROSE.TIF "));
    EXPECT_TRUE(lines[t.rowOf(tagger, "rose.tif")].contains("    12 "));
    // Tagging leaves a placed file alone; the order by page puts untagged first.
    EXPECT_EQ(tagger.tag(t.all(tagger), 4), 4);
    EXPECT_EQ(tagger.files()[t.rowOf(tagger, "ROSE.JPG")].page, 2);
    tagger.setOrder(TagOrder::ByPage);
    EXPECT_EQ(tagger.files()[0].name, "ROSE.JPG");
    // The tags on page 4 come off, which leaves four files untagged. The 1 returned matches the
    // one placed file, not the number of tags removed.
    EXPECT_EQ(tagger.untag(t.all(tagger)), 1);
    EXPECT_EQ(tagger.untagged().size(), 4);
    EXPECT_EQ(FolderTagger(t.f.s, t.projno, 1, t.f.tmp.mkdir("empty")).fileLines("dd/MM/yyyy"),
              QStringList{"None"});
}

TEST(FolderTagger, PageLinesCountEachPageUnderTheLimit)
{
    Tagging t;
    for (int i = 0; i < 30; ++i)
        t.file(QStringLiteral("F%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    t.db().insert("picheads", {{"picno", 1}, {"picpathcd", 1}, {"picfname", "F00"}, {"picftype", "jpg"}});
    t.place(2, 1, 1); // this folder's photo on page 2
    t.fill(2, 3);
    t.page(4, 2);
    FolderTagger tagger = t.tagger();
    QVector<int> rows = t.all(tagger);
    // Row 0 is F00, already placed, which tag would pass over. Without it the ten rows taken next
    // are F01 to F10, and all ten get a tag.
    rows.removeFirst();
    tagger.tag(rows.mid(0, 10), 2);
    const QString dashes(100, '-');
    // Page 2 holds 3 + 1 linked and 10 tagged photos, 14 in all, and 21 - 14 leaves room for 7.
    // Pages 1 and 4 are empty and offer the full 21; page 3 has no row and gets no lines. Dashes
    // stand between pages, not after the last.
    EXPECT_EQ(
        t.pageLinesOf(tagger),
        "Page:    1 :: You can TAG another 21 photos to this page\n" + dashes +
            "\nPage:    2 ::     3 Already LINKED (OTHER folders)\nPage:    2 ::     1 Already LINKED (THIS "
            "folder)\nPage:    2 ::    10 TAGGED for Linking\nPage:    2 :: You can TAG another 7 photos to "
            "this page\n" +
            dashes + "\nPage:    4 :: You can TAG another 21 photos to this page");
    // 30 tagged to an empty page ignore the limit; a lower limit turns a page over it at once.
    Tagging u;
    for (int i = 0; i < 30; ++i)
        u.file(QStringLiteral("G%1.jpg").arg(i));
    FolderTagger many = u.tagger();
    many.tag(u.all(many), 5);
    EXPECT_TRUE(u.pageLinesOf(many).contains("Page:    5 :: EXCEEDS RECOMMENDED count by 9 photos"));
    EXPECT_TRUE(u.pageLinesOf(many, 35).contains("Page:    5 :: You can TAG another 5 photos to this page"));
    Tagging none;
    FolderTagger empty = none.tagger();
    // The rows go after the tagger was made, so the text expected below depends on pageLines
    // reading the project's pages when it is called.
    none.db().exec("DELETE FROM wpagdets");
    EXPECT_EQ(none.pageLinesOf(empty), "Project has no photos linked");
}

TEST(FolderTagger, AutoTagFillsPagesUpToTheLimitFromTheStartPage)
{
    // From page 3 with 15 photos, 6 files bring it to 21, full page 4 is passed over and the last
    // 4 go to page 5. From page 30 with 20 photos only one of three files fits: no page 31 is
    // opened, so the other two stay untagged and exceeded is set.
    const struct {
        const char* what;
        int start;
        QVector<std::pair<int, int>> filled; // page, photos
        int files;
        QVector<std::pair<int, int>> tagged; // page, files tagged
        bool exceeded;
    } cases[] = {
        {"from page 3", 3, {{3, 15}, {4, 21}}, 10, {{3, 6}, {5, 4}}, false},
        {"from page 30", 30, {{30, 20}}, 3, {{30, 1}}, true},
        {"pages below the start stay empty", 2, {}, 22, {{2, 21}, {3, 1}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tagging t;
        for (const auto& [page, n] : c.filled)
            t.fill(page, n);
        for (int i = 0; i < c.files; ++i)
            t.file(QStringLiteral("N%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        FolderTagger tagger = t.tagger();
        const FolderTagger::AutoTagged r = tagger.autoTag(t.all(tagger), c.start, kPageLimit);
        EXPECT_EQ(r.exceeded, c.exceeded);
        QVector<std::pair<int, int>> got;
        for (const PageCount& pc : tagger.pageCounts())
            if (pc.tagged > 0)
                got.push_back({pc.page, pc.tagged});
        EXPECT_EQ(got, c.tagged);
    }
}

TEST(FolderTagger, ApplyRecordsPlacesAndMakesPagesInOneTransaction)
{
    Tagging t;
    t.db().insert("phototyp", {{"phototyp", "MP4"}, {"videotype", true}});
    for (const char* n : {"b.jpg", "a.jpg", "clip.mp4"})
        t.file(n, QString(n) != "clip.mp4");
    t.file("readme.txt", false);
    t.file(QString(101, 'x') + ".jpg");
    t.file("line\nbreak.jpg");
    t.db().insert("picheads", {{"picno", 40}, {"picpathcd", 1}, {"picfname", "b"}, {"picftype", "jpg"}});
    t.place(1, 1, 300);
    FolderTagger tagger = t.tagger();
    tagger.tag({t.rowOf(tagger, "b.jpg")}, 7);
    tagger.tag({t.rowOf(tagger, "a.jpg"), t.rowOf(tagger, "clip.mp4")}, 6);
    // Tagging accepts all three; they are turned away only in apply. Page 1 must therefore still
    // hold just its one earlier placement at the end.
    tagger.tag({t.rowOf(tagger, "readme.txt"), t.rowOf(tagger, QString(101, 'x') + ".jpg"),
                t.rowOf(tagger, "line\nbreak.jpg")},
               1);
    // Changed to alphabetical since the last page list: a.jpg (page 6) is linked first.
    tagger.setOrder(TagOrder::ByPage);
    tagger.pageLines(kPageLimit);
    tagger.setOrder(TagOrder::Alphabetical);

    t.prompter.setMessagesAllowed(true);
    FolderTagger::Applied r;
    // r keeps the result of the last apply that returned. The same tagger serves each run, so its
    // tags have to outlast an apply that failed.
    const int steps = test::failAtEachStep(t.db(), {"paths", "picheads", "wpdets", "wpagdets"},
                                           [&] { r = tagger.apply(t.f.s, t.prompter, t.paRecno); });
    EXPECT_GT(steps, 0);
    EXPECT_TRUE(r.picsadded);
    EXPECT_TRUE(r.pageadded);
    // Read from the end, because earlier runs may have added messages too. The order checked is:
    // neither photo nor video, name too long, line break in the name.
    const QStringList said = t.prompter.messageTexts();
    EXPECT_TRUE(
        said.last().contains("used:\nline\nbreak.jpg\n\nReason:\nFile name must not hold a line break"));
    EXPECT_TRUE(said[said.size() - 2].contains("File name length must be 100 or less"));
    EXPECT_TRUE(said[said.size() - 3].contains("neither photos nor videos and were not linked:\nreadme.txt"));
    // Pages 6 and 7 keep the numbers they were tagged with, and 2 to 5 are not made to fill the
    // gap. Their pageseq goes on from the 1 of the existing page. The inner ORDER BY sets the
    // order in which group_concat joins the rows.
    EXPECT_EQ(
        t.db()
            .scalar("SELECT group_concat(wspageno || '@' || pageseq, ' ') FROM (SELECT * FROM wpagdets WHERE "
                    "deleted = 0 ORDER BY pageseq)")
            .toString(),
        "1@1 6@2 7@3");
    EXPECT_EQ(t.db().scalar("SELECT oleflag FROM picheads WHERE picfname = 'clip'").toString(), "M");
    EXPECT_EQ(t.db().scalar("SELECT oleflag || picmethod FROM picheads WHERE picfname = 'a'").toString(),
              "L2");
    EXPECT_EQ(t.db().scalar("SELECT wspageno FROM wpdets WHERE wspicno = 40").toInt(), 7);
    EXPECT_EQ(t.db().scalar("SELECT count(*) FROM wpdets WHERE wspageno = 1").toInt(), 1);
    EXPECT_FALSE(t.db().scalar("SELECT lastdttime FROM paths").isNull());
}

TEST(FolderTagger, ApplyAppendsAfterEachPagesLastPhotoAndNumbersNewPhotosAfterTheHighest)
{
    Tagging t;
    for (const char* n : {"x.jpg", "y.jpg", "z.jpg", "w.jpg"})
        t.file(n);
    // A deleted photo still holds its number; a deleted placement frees its seq.
    t.db().exec("UPDATE picheads SET deleted = 1 WHERE recno = ?",
                {t.db().insert("picheads", {{"picno", 90000}, {"picpathcd", 2}, {"picfname", "gone"}})});
    t.db().insert("picheads", {{"picno", 40}, {"picpathcd", 1}, {"picfname", "w"}, {"picftype", "jpg"}});
    t.place(3, 1, 300);
    t.place(3, 5, 301);
    t.db().exec("UPDATE wpdets SET deleted = 1 WHERE wspicno = 301");
    t.place(3, 2, 302);
    FolderTagger tagger = t.tagger();
    tagger.tag({t.rowOf(tagger, "x.jpg"), t.rowOf(tagger, "y.jpg"), t.rowOf(tagger, "w.jpg")}, 3);
    tagger.tag({t.rowOf(tagger, "z.jpg")}, 4);
    const FolderTagger::Applied r = tagger.apply(t.f.s, t.prompter, t.paRecno);
    EXPECT_TRUE(r.picsadded);
    // The highest live seq on page 3 is 2, so the new ones are 3, 4 and 5. The files go in list
    // order, not in the order passed to tag: w first with its own number 40, then x and y with
    // 90001 and 90002. Page 4 starts at 1, while photo numbers run on across pages.
    EXPECT_EQ(t.db()
                  .scalar("SELECT group_concat(line, ' ') FROM (SELECT w.wspageno || ':' || w.seq || '=' || "
                          "w.wspicno AS line FROM wpdets w WHERE w.deleted = 0 AND w.wspageno IN (3, 4) "
                          "ORDER BY w.wspageno, w.seq)")
                  .toString(),
              "3:1=300 3:2=302 3:3=40 3:4=90001 3:5=90002 4:1=90003");
    EXPECT_EQ(t.db()
                  .scalar("SELECT group_concat(picfname, ' ') FROM (SELECT picfname FROM picheads WHERE "
                          "picno > 90000 ORDER BY picno)")
                  .toString(),
              "x y z");
    // apply also brings the tagger's own list up to date, so new photos show their number without
    // a new tagger.
    for (const char* name : {"x.jpg", "y.jpg", "z.jpg", "w.jpg"})
        EXPECT_GT(tagger.files()[t.rowOf(tagger, name)].picno, 0) << name;
}

TEST(FolderTagger, ApplyWithNothingTaggedOnlyStampsTheFolder)
{
    Tagging t;
    t.file("a.jpg");
    FolderTagger tagger = t.tagger();
    // paths is left out of the snapshot, because apply stamps lastdttime there even with nothing
    // tagged.
    const QString before = test::tableSnapshot(t.db(), {"picheads", "wpdets", "wpagdets"});
    const FolderTagger::Applied r = tagger.apply(t.f.s, t.prompter, t.paRecno);
    EXPECT_FALSE(r.picsadded || r.pageadded);
    EXPECT_EQ(test::tableSnapshot(t.db(), {"picheads", "wpdets", "wpagdets"}), before);
    EXPECT_FALSE(t.db().scalar("SELECT lastdttime FROM paths").isNull());

    // In a read-only session the refusal comes from apply, not from tag, and the tables must stay
    // as they were.
    t.f.s.VQreadonly = true;
    tagger.tag({0}, 2);
    t.prompter.expectMessage();
    EXPECT_TRUE(tagger.apply(t.f.s, t.prompter, t.paRecno).refused);
    EXPECT_EQ(test::tableSnapshot(t.db(), {"picheads", "wpdets", "wpagdets"}), before);
}
