/*
 * Checks the data side of the garden photo browser without its screen: building the photo lines of
 * areas, counting seasons and years, changing the order of links, placing photos in web projects,
 * keeping settings and scanning for photo dates. A shared fixture seeds a gardener, areas, a photo
 * path and a temporary drive, and small helpers add photos and links and turn lists into short
 * strings to compare. Writes are checked by reading the tables back. The session's lists are
 * copies filled from the tables, so rows go in before the fill that reads them.
 */
#include "frame/PickKeys.h"
#include "gardenphotos/AreaPhotoList.h"
#include "gardenphotos/GardenPhotoBrowserStart.h"
#include "gardenphotos/GardenPhotoBrowserWrites.h"
#include "gardenphotos/PhotoSeasons.h"
#include "gardenphotos/PhotoSeasonsDateScan.h"
#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/PickLists.h"
#include "plantphotos/WebPlacement.h"
#include "support/StopEachStep.h"
#include "support/TestPrompter.h"

#include "photostore/Support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace gardenphotos;

// A gardener 20 with areas A, B, C, a heading and D under it; photos in
// E:\Photos\, which is a temporary folder.
struct GardenPhotos : ::testing::Test {
    OpenedFolders f;
    TestPrompter p;
    // Members are built in the order declared, so the folder has to come before the paths and the
    // drive table made from it.
    TempFolder disk;
    QString photos = disk.mkdir("Photos");
    // The closing slash is needed because thumbnail names are appended to this directly.
    QString thumbs = disk.mkdir("thumbs") + '/';
    std::shared_ptr<const volumes::DriveTable> drives = table({}, {{'E', "0E0E0E0E", disk.path()}});

    GardenPhotos()
    {
        f.s.initno = kInitNo;
        f.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
        photostore::fillDRVS(f.s, *drives);
        f.add("gardener",
              {{"grno", 20}, {"firstname", "Ann"}, {"profilecd", "G"}, {"springdate", QDate(2000, 3, 21)}});
        area(1, "A", 1);
        area(2, "B", 2);
        area(3, "C", 3);
        area(4, "-- Back --", 4, true);
        area(5, "D", 5);
        plantdata::fillGardenerList(f.s);
        // Needs the gardener list filled just before, since rowOf() looks for gardener 20 in it.
        plantdata::fillarea(f.s, rowOf(f.s.gr, 20));
    }
    const db::Database& db() const { return f.db(); }
    void area(qint64 code, const QString& name, int seq, bool heading = false)
    {
        f.add("gnareas",
              {{"grno", 20}, {"gnareacd", code}, {"areadesc", name}, {"seq", seq}, {"sectioner", heading}});
    }
    // Photo n gets the file name img<n>.jpg. Without a date picdate is left out altogether, which
    // is how the tests make an undated photo. Returns the record number, not picno.
    qint64 photo(qint64 picno, const QString& kind = "L", const QDate& date = {}, const QString& title = {})
    {
        QVariantMap v{
            {"picno", picno},    {"picpathcd", 1},  {"picfname", QStringLiteral("img%1").arg(picno)},
            {"picftype", "jpg"}, {"oleflag", kind}, {"phototitle", title}};
        if (date.isValid())
            v.insert("picdate", date);
        return f.add("picheads", v);
    }
    qint64 link(qint64 picno, qint64 area, qint64 seq)
    {
        return f.add("gardpics", {{"picno", picno}, {"grno", 20}, {"gnareacd", area}, {"seq", seq}});
    }
    std::shared_ptr<photostore::PhotoFinder> finder() const
    {
        return photostore::PhotoFinder::fromSession(f.s, drives);
    }
    // Rows count from 1 in the order seeded above: 1 is area A and 4 is the heading. An empty
    // range sets no limit on the dates.
    AreaPhotoList list(int areaRow, bool all = false, const DateRange& range = {}) const
    {
        return buildAreaPhotoList(f.s, 20, areasToCover(f.s, f.s.area, areaRow, all), range, thumbs);
    }
    // Writes a list as one string, photos as their numbers and separator lines in brackets, such
    // as "[A] 1 2 [C] 3".
    static QString shape(const AreaPhotoList& l)
    {
        QStringList out;
        for (const AreaPhotoRow& r : l.rows)
            out << (r.isPhoto() ? QString::number(r.picno) : QStringLiteral("[%1]").arg(r.text));
        return out.join(' ');
    }
    // Ordered by record and not by seq, so an exchange of two seqs shows as a changed order.
    QVector<qint64> seqs() const
    {
        QVector<qint64> out;
        for (const QVariantList& r : db().rows("SELECT seq FROM gardpics WHERE deleted = 0 ORDER BY recno"))
            out << r[0].toLongLong();
        return out;
    }
};

TEST_F(GardenPhotos, TheLinesOfAnAreaInSeqOrderWithTheirTagsAndThumbnails)
{
    f.add("picdets", {{"picno", 1234}, {"plantno", 7}});
    f.add("photoset", {{"photosetno", 4}, {"photosetid", "Roses"}});
    photo(1234, "L", {2015, 6, 21}, "Rose arch");
    f.db().update("picheads", f.db().scalar("SELECT recno FROM picheads WHERE picno = 1234").toLongLong(),
                  {{"photosetno", 4}});
    photo(5, "M");
    // 151 characters, longer than the 100 the file column is given.
    const QString address = "http://roses.example/" + QString(130, 'a');
    f.db().update("picheads", photo(6, "W"), {{"picfname", address}});
    photo(7, "E");
    photo(8, "L");
    writeJpeg(photos + "/img8.jpg", 40, 30);
    QFile::copy(photos + "/img8.jpg", thumbs + "8-100.jpg");
    link(1234, 1, 2);
    link(5, 1, 1000);
    link(6, 1, 3);
    // Has a link but no photo row. It must be counted as missing and make no line.
    link(7, 1, 4);
    link(8, 1, 1);
    link(99, 1, 5); // its photo row is gone

    const AreaPhotoList l = list(1);
    // Links are made out of order on purpose; their seqs 1, 2, 3, 4 and 1000 give this one.
    EXPECT_EQ(shape(l), "8 1234 6 7 5");
    EXPECT_EQ(l.missing, 1);
    EXPECT_EQ(missingPhotosText(1), "Errors found\n\n         1 Records not found in PICHEADS");
    const QString line = l.rows[1].text;
    EXPECT_TRUE(line.startsWith("  2 (DiskGC) 21/06/2015 Rose arch ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("  1234 Roses")) << line.toStdString();
    // The column widths with single spaces between them: seq, kind, date, title, file, photo
    // number and the set's name, "Roses", which takes its own length.
    EXPECT_EQ(line.size(), 3 + 1 + 8 + 1 + 10 + 1 + 60 + 1 + 100 + 1 + 6 + 1 + 5);
    // A photo without date or title keeps both columns as blanks, so the file name still starts in
    // its place.
    EXPECT_TRUE(
        l.rows[0].text.startsWith("  1 (DiskG ) " + QString(10, ' ') + ' ' + QString(60, ' ') + " img8"));
    EXPECT_TRUE(l.rows[2].text.startsWith("  3 (Web   ) "));
    EXPECT_TRUE(l.rows[2].text.endsWith(' ' + address + "      6 ")) << "an address past the width whole";
    EXPECT_TRUE(l.rows[3].text.startsWith("  4 (blank ) "));
    // Seq 1000 does not fit its three places and is shown as asterisks.
    EXPECT_TRUE(l.rows[4].text.startsWith("*** (Video ) "));

    EXPECT_EQ(l.rows[1].picture, thumbs + "1234-100.jpg");
    // The picture path is given even though the thumbnail does not exist yet, and the flag says it
    // has still to be made.
    EXPECT_TRUE(l.rows[1].madeOnDemand);
    EXPECT_FALSE(l.rows[0].madeOnDemand); // its thumbnail is there
    EXPECT_EQ(l.rows[4].picture, kVideoTile);
    EXPECT_EQ(l.rows[2].picture, kInternetTile);
    EXPECT_EQ(l.rows[3].picture, thumbs + kOtherTile);
    // The folder of a file found now; none for one that is gone or is an address.
    EXPECT_EQ(foundFolder(*finder(), l.rows[0]), "E:\\Photos\\");
    EXPECT_EQ(foundFolder(*finder(), l.rows[1]), "");
    EXPECT_EQ(foundFolder(*finder(), l.rows[2]), "");
}

TEST_F(GardenPhotos, AllAreasAndADivisionListSeparatorsOnlyBeforeAreasWithPhotos)
{
    for (qint64 n : {1, 2, 3, 4})
        photo(n, "L", {2015, 4, 1});
    photo(5, "L", {2014, 1, 1});
    link(1, 1, 1);
    link(2, 1, 2);
    link(3, 3, 1);
    link(4, 5, 1);
    link(3, 5, 2); // one photo in two areas

    const AreaPhotoList all = list(1, true);
    // B has no photos and gets no separator, and neither does the heading "-- Back --". Photo 3
    // appears under both its areas.
    EXPECT_EQ(shape(all), "[A] 1 2 [C] 3 [D] 4 3");
    EXPECT_EQ(shape(list(2, true)), shape(all)); // the chosen row plays no part
    EXPECT_EQ(shape(list(4)), "[D] 4 3");        // the heading's areas
    // A single area needs no separator, so its photos stand alone, and an area without photos
    // gives no lines.
    EXPECT_EQ(shape(list(1)), "1 2");
    EXPECT_EQ(shape(list(2)), "");

    const DateRange spring2015{{2015, 3, 21}, {2015, 6, 20}};
    link(5, 1, 3);
    // Photo 5 is dated 1 January 2014, outside the range, and drops out; photos 1 and 2, of 1
    // April 2015, stay.
    EXPECT_EQ(shape(list(1, false, spring2015)), "1 2");
    EXPECT_EQ(shape(list(1)), "1 2 5");

    EXPECT_EQ(areasToCover(f.s, f.s.area, 4, false).mode, AreasMode::OneDivision);
    // Row 9 is past the last area: nothing is covered, and no row is read.
    EXPECT_EQ(areasToCover(f.s, f.s.area, 9, false).areas.size(), 0);
    // Asking an empty list for its first row is allowed and gives a line reading "None".
    EXPECT_EQ(AreaPhotoList{}.at(1).text, "None");
}

TEST_F(GardenPhotos, SeasonAndYearBuildsCountEveryDatedLinkOnce)
{
    // Before 21 March, so it falls in the winter that began in 2014, together with photo 2 of 25
    // December.
    photo(1, "L", {2015, 3, 10});
    photo(2, "L", {2014, 12, 25});
    // The first day of spring already belongs to spring.
    photo(3, "L", {2015, 3, 21});
    photo(4, "L");
    link(1, 1, 1);
    link(2, 1, 2);
    link(3, 1, 3);
    link(3, 2, 1); // twice: counts in both areas
    link(4, 1, 4); // no date: no season
    f.add("gardpics", {{"picno", 1}, {"grno", 21}, {"gnareacd", 1}, {"seq", 1}}); // another gardener

    // Spring's day and month come from the gardener's date; its year, 2000, has no bearing on
    // photos from 2014 and 2015.
    const SeasonTable s = buildSeasons(db(), 20, QDate(2000, 3, 21));
    ASSERT_EQ(s.rows.size(), 2);
    EXPECT_EQ(s.rows[0].season.line, "Spring 2015");
    // Links are counted, not photos: photo 3 alone makes 2, one for each area it is in.
    EXPECT_EQ(s.rows[0].count, 2);
    EXPECT_EQ(s.rows[1].season.line, "Winter 2014-2015");
    EXPECT_EQ(s.rows[1].count, 2);
    EXPECT_EQ(s.perArea.value(2).value("Spring 2015"), 1);
    EXPECT_EQ(s.perArea.value(1).value("Winter 2014-2015"), 2);

    const SeasonTable y = buildYears(db(), 20);
    ASSERT_EQ(y.rows.size(), 2);
    EXPECT_EQ(y.rows[0].season.line, "2015");
    // Photo 1 once and photo 3 twice; photo 2 belongs to 2014 and photo 4 has no date.
    EXPECT_EQ(y.rows[0].count, 3);
    const QVector<SeasonListRow> years = seasonList(y, SeasonView::CalendarYears, QDate(2000, 3, 21));
    // The list keeps a row of its own ahead of the years, so the first year is at index 1.
    EXPECT_EQ(years[1].text, "Calendar Year:- 2015 (3)");
    EXPECT_EQ(years[2].text, "Calendar Year:- 2014 (1)");
}

TEST_F(GardenPhotos, ANudgeExchangesTwoSeqsInOneTransaction)
{
    photo(1);
    photo(2);
    link(1, 1, 5);
    link(2, 1, 9);
    const AreaPhotoList l = list(1);
    ASSERT_EQ(shape(l), "1 2");

    struct Case {
        int row, direction;
        int to;
        QString message;
    };
    // Rows count from 1 and 0 means none is chosen; direction -1 is up and 1 is down. A refusal
    // returns 0 and must leave both seqs as they were.
    const Case refusals[] = {
        {0, -1, 0, "Click on a line to select"},
        {0, 1, 0, "Click on a line to select"},
        {1, -1, 0, "Cannot nudge up any further"},
        {2, 1, 0, "Cannot nudge down any further"},
    };
    for (const Case& c : refusals) {
        p.expectMessage(c.message);
        EXPECT_EQ(nudge(f.s, p, l, c.row, c.direction, 20, 1), c.to);
        EXPECT_TRUE(p.verifyDone());
    }
    EXPECT_EQ(seqs(), (QVector<qint64>{5, 9}));
    // An empty list: down says so, up does nothing.
    p.expectMessage("Cannot nudge down any further");
    EXPECT_EQ(nudge(f.s, p, AreaPhotoList{}, 1, 1, 20, 1), 0);
    EXPECT_EQ(nudge(f.s, p, AreaPhotoList{}, 1, -1, 20, 1), 0);

    // Photo 2, with seq 9, goes up past photo 1, with seq 5. In record order the seqs then read 9,
    // 5.
    stopAtEachStep(db(), [&] { nudge(f.s, p, l, 2, -1, 20, 1); });
    EXPECT_EQ(seqs(), (QVector<qint64>{9, 5}));
    // Under a heading no link is of the heading's code: nothing written, the row moves.
    EXPECT_EQ(nudge(f.s, p, l, 1, 1, 20, 4), 2);
    EXPECT_EQ(seqs(), (QVector<qint64>{9, 5}));
}

TEST_F(GardenPhotos, WebPlacingRenumbersThePageAndAddsToPageOneAboveTheProjectsHighestSeq)
{
    f.add("wpheds", {{"projno", 2}, {"websitecd", "garden"}});
    f.add("wpagdets", {{"projno", 2}, {"wspageno", 1}});
    f.add("wpagdets", {{"projno", 2}, {"wspageno", 3}});
    // Pictures 105, 110 and 120, with gaps between their seqs, so that a renumbering of the page
    // can be seen.
    for (qint64 seq : {5, 10, 20})
        f.add("wpdets", {{"projno", 2}, {"wspageno", 1}, {"wspicno", 100 + seq}, {"seq", seq}});
    f.add("wpdets", {{"projno", 2}, {"wspageno", 3}, {"wspicno", 90}, {"seq", 7}});
    // Writes a page as picture:seq pairs in the order they are shown, leaving out deleted rows.
    auto page = [&](qint64 pg) {
        QStringList out;
        for (const QVariantList& r :
             db().rows("SELECT wspicno, seq, grno, gnareacd FROM wpdets WHERE deleted = 0 "
                       "AND projno = 2 AND wspageno = ? ORDER BY seq, recno",
                       {pg}))
            out << QStringLiteral("%1:%2").arg(r[0].toLongLong()).arg(r[1].toLongLong());
        return out.join(' ');
    };
    const plantphotos::PlacedLink link{2, 1, 0, 0, 55, 9, 20, 1};
    // Placed after the row with seq 10, which is picture 110. The page is then numbered from 1
    // without gaps, so 120 moves from seq 20 to 4.
    stopAtEachStep(db(), [&] { plantphotos::placeInProject(f.s, p, link, plantphotos::Where::After, 10); });
    EXPECT_EQ(page(1), "105:1 110:2 55:3 120:4");
    // Packs gardener and area into one number: 20 * 100 + 1 is 2001.
    EXPECT_EQ(db().scalar("SELECT grno * 100 + gnareacd FROM wpdets WHERE wspicno = 55").toLongLong(), 2001);
    // The link names page 1, yet appending goes to page 3, the project's last, one above that
    // page's highest seq of 7.
    plantphotos::placeInProject(f.s, p, link, plantphotos::Where::Append);
    EXPECT_EQ(page(3), "90:7 55:8");

    // Page 1 takes one above the project's highest seq (8, on page 3).
    EXPECT_EQ(stopAtEachStep(db(), [&] { addToPageOne(f.s, p, {2, 20, 1, 56, 10}); }) > 0, true);
    EXPECT_EQ(page(1), "105:1 110:2 55:3 120:4 56:9");
}

TEST_F(GardenPhotos, AReadOnlyDatabaseRefusesEveryWriteFirst)
{
    photo(1);
    photo(2);
    link(1, 1, 1);
    link(2, 1, 2);
    f.add("wpheds", {{"projno", 2}, {"websitecd", "garden"}});
    f.add("wpagdets", {{"projno", 2}, {"wspageno", 1}});
    const AreaPhotoList l = list(1);
    // A second session on the same folder that cannot write, while f stays writable. The list was
    // built with f, so the refusals come from the session passed in and not from the list.
    OpenedFolders ro;
    plantdata::openDatabaseFolder(ro.s, f.folder, f.program, {.readOnly = true});
    ASSERT_TRUE(ro.s.data().isReadOnly());
    p.expectMessage("This database is READ ONLY");
    EXPECT_EQ(nudge(ro.s, p, l, 0, -1, 20, 1), 0); // before the selection is looked at
    p.expectMessage("This database is READ ONLY");
    // The same call adds a row when the session can write; here it gives 0 after the message.
    EXPECT_EQ(addToPageOne(ro.s, p, {2, 20, 1, 1, 1}), 0);
    p.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(plantphotos::placeInProject(ro.s, p, {2, 1, 0, 0, 1, 1, 20, 1}, plantphotos::Where::Append));
    EXPECT_TRUE(p.verifyDone());
}

TEST_F(GardenPhotos, TheCallComesFromTheContractAndAWaitingHandOverIsTakenOnce)
{
    // Writes a settings row the way another window leaves its request: l1 says it is waiting, n1
    // and n2 hold the gardener and area, and c1 the caller's code.
    auto handOver = [&](const QString& key, bool waiting, qint64 grno, qint64 area, const QString& c1) {
        plantdata::writeSetting(
            db(), key, {{"settingl1", waiting}, {"settingn1", grno}, {"settingn2", area}, {"settingc1", c1}},
            true);
    };
    // Reads through the optional without a check, so the key's row must already have been written.
    auto l1 = [&](const QString& key) { return plantdata::readSetting(db(), key)->l1; };

    // Both waiting: the specimens window's row is taken and cleared alone.
    handOver(kFromSpecimensKey, true, 20, 3, "ZK629");
    handOver(kFromPlantsKey, true, 20, 2, {});
    BrowserEntry e = enterBrowser(f.s, "ZK629", 0, 0);
    EXPECT_TRUE(e.called);
    EXPECT_TRUE(e.fromSpecimens);
    EXPECT_EQ(e.view.gnareacd, 3);
    EXPECT_FALSE(l1(kFromSpecimensKey));
    EXPECT_TRUE(l1(kFromPlantsKey));

    // A ZK629 row without its caller code is not taken; ZK604's is next.
    handOver(kFromSpecimensKey, true, 20, 3, "OTHER");
    // The call itself names area 5, but the waiting row's area 2 goes before it.
    e = enterBrowser(f.s, "ZK604", 20, 5);
    EXPECT_FALSE(e.fromSpecimens);
    EXPECT_EQ(e.view.gnareacd, 2);
    EXPECT_TRUE(l1(kFromSpecimensKey));
    EXPECT_FALSE(l1(kFromPlantsKey));

    // Nothing waiting: the contract's own gardener and area; a 0 in either: none.
    handOver(kFromSpecimensKey, false, 20, 3, "ZK629");
    EXPECT_EQ(enterBrowser(f.s, "ZK604", 20, 5).view.gnareacd, 5);
    // An area of 0 takes the gardener with it: the view's grno is 0 although the call passed 20.
    EXPECT_EQ(enterBrowser(f.s, "ZK604", 20, 0).view.grno, 0);

    // On its own the kept row gives the view.
    plantdata::writeSetting(db(), kOwnViewKey, {{"settingn1", 20}, {"settingn2", 1}}, true);
    e = enterBrowser(f.s, {}, 0, 0);
    EXPECT_FALSE(e.called);
    EXPECT_EQ(e.view.gnareacd, 1);

    // A read-only database: nothing is read or cleared, and every opening
    // starts as on its own, on the row the browser kept.
    handOver(kFromPlantsKey, true, 20, 2, {});
    handOver(kFromSpecimensKey, true, 20, 3, "ZK629");
    OpenedFolders ro;
    plantdata::openDatabaseFolder(ro.s, f.folder, f.program, {.readOnly = true});
    // The calls carry areas 5, 4 and 0, and the waiting rows 2 and 3. An expected area of 1 can
    // therefore only come from the kept row.
    const struct {
        const char* caller;
        qint64 grno, gnareacd;
    } calls[] = {{"ZK604", 20, 5}, {"ZK629", 20, 4}, {"", 0, 0}};
    for (const auto& c : calls) {
        SCOPED_TRACE(c.caller);
        e = enterBrowser(ro.s, c.caller, c.grno, c.gnareacd);
        EXPECT_FALSE(e.called);
        EXPECT_FALSE(e.fromSpecimens);
        EXPECT_EQ(e.view.grno, 20);
        EXPECT_EQ(e.view.gnareacd, 1);
        EXPECT_TRUE(l1(kFromPlantsKey));
        EXPECT_TRUE(l1(kFromSpecimensKey));
    }
}

TEST_F(GardenPhotos, TheCloseKeepsTheProjectAndOnItsOwnTheViewWhenItsRowStands)
{
    f.add("wpheds", {{"projno", 2}, {"websitecd", "garden"}});
    // The flag is true when the browser was opened on its own. The project is written even when
    // its row does not exist yet, while the view is kept only in a row that is already there.
    keepChoice(f.s, true, {20, 1}, 0);
    EXPECT_FALSE(plantdata::readSetting(db(), kOwnViewKey)); // never made here
    ASSERT_TRUE(plantdata::readSetting(db(), kProjectKey));
    EXPECT_EQ(plantdata::readSetting(db(), kProjectKey)->n1, 0);
    EXPECT_EQ(rememberedProject(db()), 0);

    // Makes the row the browser would not make itself, so the next call has somewhere to keep the
    // view.
    plantdata::writeSetting(db(), kOwnViewKey, {{"settingn1", 0}}, true);
    keepChoice(f.s, true, {20, 3}, 2);
    EXPECT_EQ(plantdata::readSetting(db(), kOwnViewKey)->n2, 3);
    EXPECT_EQ(rememberedProject(db()), 2);
    keepChoice(f.s, false, {20, 1}, 0); // called: the view is the caller's
    EXPECT_EQ(plantdata::readSetting(db(), kOwnViewKey)->n2, 3);
    EXPECT_EQ(rememberedProject(db()), 2); // no project chosen keeps the last
    db().exec("UPDATE wpheds SET deleted = 1");
    // A project whose header is deleted is no longer offered, but the setting goes on holding its
    // number.
    EXPECT_EQ(rememberedProject(db()), 0);
    EXPECT_EQ(plantdata::readSetting(db(), kProjectKey)->n1, 2);
}

TEST_F(GardenPhotos, TheDateScanFillsMissingDatesInBatchesAndCountsEachKind)
{
    photo(1);                    // camera date
    photo(2);                    // file date
    photo(3, "L", {2010, 1, 1}); // had a date
    photo(4, "W");               // a web photo finds no file
    photo(5);                    // no file
    writeJpeg(photos + "/img1.jpg", 40, 30);
    writeExif(photos + "/img1.jpg", {{"Exif.Photo.DateTimeOriginal", "2015:06:21 10:15:00"}});
    // Written without a camera date, so the date has to come from the file itself, counted as
    // method 2.
    writeJpeg(photos + "/img2.jpg", 40, 30);

    // Takes its list of five photos now, before the other scan runs, and works through it two at a
    // time, which makes three batches.
    PhotoDateScan scan(f.s, finder(), 2);
    EXPECT_EQ(scan.total(), 5);
    // Uses a scan of its own for the interrupted runs, so the counts of the outer scan stay
    // untouched.
    stopAtEachStep(db(), [&] {
        PhotoDateScan again(f.s, finder(), 2);
        again.step();
    });
    // The first batch (photos 1 and 2) went; the scan goes on from its own list.
    db().exec("UPDATE picheads SET picdate = NULL, picmethod = '' WHERE picno IN (1, 2)");
    while (!scan.finished())
        scan.step();
    // In order: total, camera dates, file dates, already dated and not processed. The last two are
    // photo 4, a web address, and photo 5, whose file was never written.
    EXPECT_EQ(scan.counts(), (DateScanCounts{5, 1, 1, 1, 2}));
    auto dateOf = [&](qint64 picno) {
        return db().rows("SELECT picdate, picmethod FROM picheads WHERE picno = ?", {picno}).first();
    };
    // The first ten characters are the date, so the comparison holds whether or not a time is
    // stored after it.
    EXPECT_EQ(dateOf(1)[0].toString().left(10), "2015-06-21");
    EXPECT_EQ(dateOf(1)[1].toString(), "1");
    EXPECT_EQ(dateOf(2)[1].toString(), "2");
    EXPECT_EQ(dateOf(3)[0].toString().left(10), "2010-01-01");
    EXPECT_EQ(
        dateScanReport(scan.counts()).split('\n'),
        (QStringList{"       5Photos in total were scanned",
                     "       1 photos dates were found and added successfully to photo records (Method 1)",
                     "       1 photos dates were found and added successfully to photo records (Method 2)",
                     "", "       1 photos already had dates", "       2 photos could not be processed"}));
}

} // namespace
} // namespace mb::test
