/*
 * Checks the wording and order of the lists by which container photos are browsed, and the space
 * left for their thumbnails. Stays of specimens feed one path: fillsInUse gathers the fills they
 * name, and the container, item and fill pickers are all built from that one collection. Links in
 * potpics feed the other: listPhotos turns a scope and an order of containers into photo lines.
 * The database tests start from the same few containers, plants and specimens and add their own
 * stays, photos and links.
 */
#include "PickLineTexts.h"
#include "containerphotos/FillPickers.h"
#include "containerphotos/PhotoListing.h"
#include "containerphotos/TileArea.h"
#include "events/EventsFixture.h"
#include "photostore/ThumbGrid.h"

using namespace mb;
using namespace mb::containerphotos;
using mb::test::EventsFixture;
using mb::test::texts;

namespace {

// GoogleTest builds a new fixture for each test, so rows added by one test never reach the next.
// It holds no stays, photos or links, which lets a test ask for the empty state first.
struct Lists : ::testing::Test, EventsFixture {
    Lists()
    {
        add("pottypes", {{"pottypeno", 1}, {"pottypede", "Trays"}});
        add("pottypes", {{"pottypeno", 2}, {"pottypede", "Bonsai pots"}});
        pot(7, "Blue glaze", 12, {{"pottypeno", 2}});
        pot(30, "Seed tray", 4, {{"pottypeno", 1}});
        plant(5, "Acer", "palmatum", {}, {{"comname", "Japanese maple"}});
        plant(6, "Buxus");
        // Quantities 10 and 2 sort differently as text and as numbers, and only A-1 has a batch,
        // so both forms of the batch part appear in the expected lines.
        specimen(5, 1, "A-1", {{"smnsqty", 10}, {"batchref", "B7"}});
        specimen(5, 2, "A-2", {{"smnsqty", 2}, {"specimende", "tall"}});
        specimen(6, 1, "X-1", {{"smnsqty", 3}});
    }
    qint64 photo(qint64 picno, const QString& kind, const QString& name, const QVariantMap& extra = {})
    {
        // The fixed columns go in after the extra ones, so they win if a caller passes the same
        // key. The type is jpg even for a video or web photo, which leaves the kind to decide
        // label and thumbnail.
        QVariantMap v = extra;
        v.insert("picno", picno);
        v.insert("oleflag", kind);
        v.insert("picfname", name);
        v.insert("picftype", "jpg");
        v.insert("picpathcd", 1);
        return add("picheads", v);
    }
    // With the default seq of 1 the link is also the main picture; any other seq clears that flag.
    void link(qint64 potcd, qint64 potno, qint64 fillno, qint64 picno, qint64 seq = 1)
    {
        add("potpics", {{"potcd", potcd},
                        {"potno", potno},
                        {"fillno", fillno},
                        {"picno", picno},
                        {"seq", seq},
                        {"mainpic", seq == 1}});
    }
};

} // namespace

// The cascade's lists: containers by code with their quantity, each once
// and only for the type chosen; items once each in number order (2 before
// 10); fills with their descriptions; the placeholders of an empty level.
TEST_F(Lists, ThePickersListWhatTheEventsName)
{
    EXPECT_EQ(texts(typeLines(db())), "All=0|Bonsai pots=2|Trays=1");
    // Nothing is in use yet, so the picker holds one placeholder with code 0 in place of the "All"
    // line.
    EXPECT_EQ(texts(containerLines(db(), fillsInUse(db()), true, 0)), "No Pots with Photos=0");

    // Item 10 is added before item 2, so number order cannot come from the order of insertion.
    stay(5, 1, QDate(2024, 1, 1), {}, 7, 10, 1);
    stay(5, 2, QDate(2024, 1, 1), QDate(2024, 2, 1), 7, 2, 1);
    stay(6, 1, QDate(2024, 3, 1), {}, 7, 2, 3);
    stay(6, 1, QDate(2024, 2, 1), QDate(2024, 3, 1), 7, 2, 1);
    stay(5, 1, QDate(2024, 1, 1), {}, 30, 1, 1);
    stay(5, 1, QDate(2024, 1, 1), {}, 41, 1, 1); // no pots row
    add("potfills", {{"potcd", 7}, {"potno", 2}, {"fillno", 3}, {"fillde", "  Grit  "}});
    const QVector<FillKey> used = fillsInUse(db());
    // Six stays name five fills: the two in 7-2-1 count once, and that fill stays in use although
    // both have ended.
    ASSERT_EQ(used.size(), 5);

    struct Case {
        bool all;
        qint64 type;
        const char* lines;
    };
    // Type 0 lists the same as "all", though neither container with a row has that type. Container
    // 41 has no row, so it shows as code 0 and drops out once a real type is chosen. Type 3
    // matches nothing but keeps "All", because the placeholder is for when no fill is in use.
    const Case cases[] = {
        {true, 0, "All=0|C#    7  Qty=  12 Blue glaze=7|C#   30  Qty=   4 Seed tray=30|C#    0  Qty=   0 =0"},
        {false, 0,
         "All=0|C#    7  Qty=  12 Blue glaze=7|C#   30  Qty=   4 Seed tray=30|C#    0  Qty=   0 =0"},
        {false, 1, "All=0|C#   30  Qty=   4 Seed tray=30"},
        {false, 3, "All=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(texts(containerLines(db(), used, c.all, c.type)), c.lines);
    }
    EXPECT_EQ(texts(itemLines(used, 7)), "ALL=0|C#7  Item#2=2|C#7  Item#10=10");
    EXPECT_EQ(texts(itemLines(used, 99)), "No Pots with Photos=0");
    // Fill 1 has no description row and shows empty brackets; the blanks around "Grit" are
    // trimmed.
    EXPECT_EQ(texts(fillLines(db(), used, 7, 2)),
              "All Fills=0|C#    7  Item#   2 Fill No:   1 ()=1|C#    7  Item#   2 Fill No:   3 (Grit)=3");
    EXPECT_EQ(texts(fillLines(db(), used, 7, 5)), "No Fills Found=0");
}

// A fill's contents: each plant's heading before its specimen lines, plants
// by heading and a plant's specimens by their lines, whatever order the
// events came in; the information lines once everybody has left.
TEST_F(Lists, TheContentsOfAFill)
{
    // Buxus arrives first but is expected last, as plants are ordered by heading.
    stay(6, 1, QDate(2024, 3, 1), QDate(2024, 4, 2), 7, 2, 1);
    stay(5, 1, QDate(2024, 3, 1), {}, 7, 2, 1);
    stay(5, 2, QDate(2024, 3, 5), {}, 7, 2, 1);
    const std::string acer = "Acer palmatum (Japanese maple)";
    const std::string a1 = "     Qty 10 x B7 SM: A-1             10  IN: 01/03/2024 ";
    const std::string a2 = "     Qty 2 x                    SM: A-2             2 tall IN: 05/03/2024 ";
    const std::string buxus =
        "     Qty 3 x                    SM: X-1             3  IN: 01/03/2024 OUT: 02/04/2024";
    EXPECT_EQ(texts(fillContents(s, {7, 2, 1})), acer + "|" + a1 + "|" + a2 + "|Buxus |" + buxus)
        << "\"Qty 10\" sorts before \"Qty 2\" and both follow their heading";

    stay(6, 1, QDate(2024, 3, 1), QDate(2024, 4, 2), 7, 2, 2);
    const std::string gone = "******* FOR YOUR INFORMATION: *****|All Specimens have been removed from this "
                             "Container Item";
    // A fill that has been emptied still lists who was there, with the OUT date, before the
    // information lines. One that never had a stay gives those lines alone.
    EXPECT_EQ(texts(fillContents(s, {7, 2, 2})), "Buxus |" + buxus + "|" + gone);
    EXPECT_EQ(texts(fillContents(s, {7, 2, 9})), gone);

    // Only the accession number is a column (15); the batch stands as it is
    // or as 18 blanks, the description as it is, and a specimen whose row is
    // gone keeps the columns with nothing in them.
    struct Line {
        qint64 qty;
        QString batchref, gardref, specimende;
        std::string text;
    };
    // "AB-1" is filled up with 11 blanks to 15 and followed by one separating blank, while the
    // 15-letter number gets only the separator. An empty description leaves the line ending in a
    // blank.
    const Line lines[] = {
        {5, "", "AB-1", "Red", "     Qty 5 x                    SM: AB-1            5 Red"},
        {10, "B24", "AB-2", "", "     Qty 10 x B24 SM: AB-2            10 "},
        {3, "", "ABCDEFGHIJKLMNO", "tall", "     Qty 3 x                    SM: ABCDEFGHIJKLMNO 3 tall"},
        {0, "", "", "", "     Qty 0 x                    SM:                 0 "},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.text);
        FillRow r;
        r.qty = l.qty;
        r.batchref = l.batchref;
        r.gardref = l.gardref;
        r.specimende = l.specimende;
        // The dates are no part of this text; fillContents puts IN and OUT after it.
        EXPECT_EQ(fillSpecimenText(r).toStdString(), l.text);
    }
    specimen(6, 2, "AB-1", {{"smnsqty", 5}, {"specimende", "Red"}});
    stay(6, 2, QDate(2024, 5, 1), QDate(2024, 6, 1), 7, 2, 5);
    // The plant's row still exists, so the heading stands. This stay has no OUT date and counts as
    // present even without a specimen row, so no information lines follow.
    stay(6, 9, QDate(2024, 5, 1), {}, 7, 2, 5); // its specimen row is gone
    EXPECT_EQ(texts(fillContents(s, {7, 2, 5})),
              "Buxus |     Qty 0 x                    SM:                 0  IN: 01/05/2024 |"
              "     Qty 5 x                    SM: AB-1            5 Red IN: 01/05/2024 OUT: 01/06/2024");
    EXPECT_EQ(texts(hintLines(s)),
              "|      To show container contents:|Click on a \"Fills Made to this container\" line");
}

// The list: lines grouped by container in the order given, then item, fill
// and photo; a photo in two fills listed twice; a missing photo row left
// out and counted; the kind labels and thumbnails by kind.
TEST_F(Lists, ThePhotoListOfAScope)
{
    photo(12, "L", "rose", {{"picdate", QDate(2024, 5, 1)}, {"phototitle", " Rose "}});
    photo(13, "L", "tulip");
    photo(14, "M", "clip");
    photo(15, "W", "http://example.org/a.jpg");
    photo(16, "X", "odd");
    // This row is what sets photo 13 apart from photo 12: both are of kind L, but 13 is labelled
    // DiskGC and 12 DiskG.
    add("picdets", {{"picno", 13}, {"plantno", 5}, {"specimenno", 1}});
    link(30, 1, 1, 16);
    link(7, 10, 1, 12);
    link(7, 2, 1, 14);
    // Photo 12 has seq 2 and photo 14 seq 1 in the same fill, yet 12 is listed first: the photo
    // number decides, not seq.
    link(7, 2, 1, 12, 2);
    link(7, 2, 3, 13);
    link(7, 2, 3, 99); // its photo row is gone
    link(7, 2, 3, 15, 3);

    struct Case {
        FillKey scope;
        QVector<qint64> containers;
        const char* picnos;
        int missing;
    };
    // In the first case container 30 gives 16, container 0 gives nothing, and container 7 gives 12
    // 14 from fill 2-1, 13 15 from 2-3 and 12 again from 10-1. A scope without a container lists
    // nothing unless the containers are passed in, and a fill number without an item matches
    // nothing.
    const Case cases[] = {
        {{0, 0, 0}, {30, 0, 7}, "16 12 14 13 15 12", 1},
        {{7, 0, 0}, {}, "12 14 13 15 12", 1},
        {{7, 2, 0}, {}, "12 14 13 15", 1},
        {{7, 2, 1}, {}, "12 14", 0},
        {{7, 0, 1}, {}, "", 0},
        {{0, 0, 0}, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picnos);
        const Listing l = listPhotos(s, c.scope, c.containers, "/thumbs/");
        QStringList picnos;
        for (const ListedPhoto& p : l.photos)
            picnos << QString::number(p.picno);
        EXPECT_EQ(picnos.join(' ').toStdString(), c.picnos);
        EXPECT_EQ(l.missing, c.missing);
    }

    // The scope gives photos 12, 14, 13 and 15, so the indexes 0 to 3 below stand for those in
    // turn.
    const Listing l = listPhotos(s, {7, 2, 0}, {}, "/thumbs/");
    const QString pad = QString(96, QLatin1Char(' '));
    // The name and its 96 blanks take 100 columns, and the photo number stands right-aligned in
    // the next seven.
    EXPECT_EQ(l.photos[0].text, "C#7 I#2 Fill#1 (DiskG ) 01/05/2024 Rose rose" + pad + "     12");
    EXPECT_EQ(l.photos[0].thumb, "/thumbs/12-100.jpg");
    EXPECT_EQ(l.photos[0].fill, (FillKey{7, 2, 1}));
    EXPECT_FALSE(l.photos[0].mainpic);
    EXPECT_TRUE(l.photos[1].text.startsWith("C#7 I#2 Fill#1 (Video )   /  /     "));
    // Videos and web photos use a fixed picture name without the thumbnail folder; a disk photo's
    // name is built from the folder and its number.
    EXPECT_EQ(l.photos[1].thumb, "PlayVideo-TN.gif");
    EXPECT_TRUE(l.photos[2].text.startsWith("C#7 I#2 Fill#3 (DiskGC) "));
    EXPECT_TRUE(l.photos[3].text.startsWith("C#7 I#2 Fill#3 (Web   ) "));
    EXPECT_EQ(l.photos[3].thumb, "InternetPhoto-TN.gif");
    EXPECT_EQ(kindLabel("X", false), "(blank )");
    // Container 30 holds only photo 16, whose kind X is unknown, so it falls back to a general
    // picture inside the thumbnail folder.
    EXPECT_EQ(listPhotos(s, {30, 0, 0}, {}, "/thumbs/").photos[0].thumb, "/thumbs/webphoto.jpg");
    EXPECT_EQ(missingText(1), "Errors found\n\n         1 Records not found in PICHEADS");
}

// Where the tiles go: right of the list, between the large image and the
// page buttons (the grid that fits is photostore's).
TEST(Grid, TheTilesAreaLiesRightOfTheListAndBelowTheImage)
{
    struct Case {
        const char* name;
        int width, listRight, imageBottom, buttonTop;
        QSize area;
        int cols, colPadding, rows, rowPadding;
    };
    // The area is 2 wider than the space right of the list and 3 lower than the gap between image
    // and buttons: 500 - 200 + 2 = 302 and 333 - 100 - 3 = 230. Raising the gap by 20 leaves two
    // rows, each with 10 more padding. A width of 92 still gives two columns and a height of 97
    // one row.
    const Case cases[] = {
        {"500 wide, list to 200", 500, 200, 100, 333, {302, 230}, 3, 2, 2, 0},
        {"narrower than the list and 98", 290, 200, 100, 333, {92, 230}, 2, 1, 2, 0},
        {"spare height shared", 500, 200, 100, 353, {302, 250}, 3, 2, 2, 10},
        {"lower than one row", 500, 200, 100, 200, {302, 97}, 3, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize area = tileArea(c.width, c.listRight, c.imageBottom, c.buttonTop);
        EXPECT_EQ(area, c.area);
        // The computed area goes straight into calcRowCol, so a change to either function can fail
        // these cases.
        const photostore::Grid g = photostore::calcRowCol(area.width(), area.height());
        EXPECT_EQ(g.cols, c.cols);
        EXPECT_EQ(g.colPadding, c.colPadding);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.rowPadding, c.rowPadding);
    }
}
