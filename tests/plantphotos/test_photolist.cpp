/*
 * Checks a plant's photo list: the text and thumbnail of a link, narrowing to a specimen, moves
 * between lines and pages, and changes of order and marks. buildPhotoList takes a snapshot of the
 * links in seq order; nudge and markLine take that snapshot with a line number counted from 1 and
 * write to plantpic. They leave the snapshot as it was, so a test builds a new list to see the
 * outcome. The paging functions work on plain numbers and need no database.
 */
#include "plantdata/Fixture.h"
#include "plantdata/OpenDatabase.h"
#include "plantphotos/PhotoList.h"
#include "plantphotos/PhotoOrder.h"
#include "plantphotos/PhotoPaging.h"
#include "support/OlderLayouts.h"
#include "support/TestPrompter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace plantphotos;

struct PhotoLists : ::testing::Test {
    OpenedFolders f;
    TestPrompter p;
    QString thumbs = f.tmp.mkdir(QStringLiteral("thumbs")) + '/';

    const db::Database& db() const { return f.db(); }
    void photo(qint64 picno, const QString& title, const QString& kind = "L", qint64 set = 0)
    {
        f.add("picheads", {{"picno", picno},
                           {"picpathcd", 1},
                           {"picfname", QStringLiteral("file%1").arg(picno)},
                           {"picftype", "jpg"},
                           {"oleflag", kind},
                           {"phototitle", title},
                           {"photosetno", set}});
    }
    qint64 link(qint64 picno, qint64 seq, bool main = false, bool label = false, qint64 specimen = 0,
                qint64 plantno = 7)
    {
        return f.add("plantpic", {{"plantno", plantno},
                                  {"picno", picno},
                                  {"seq", seq},
                                  {"mainpic", main},
                                  {"labelpic", label},
                                  {"specimenno", specimen}});
    }
    PhotoList list(qint64 specimen = 0) const
    {
        return buildPhotoList(db(), 7, {specimen, "AC-1"}, thumbs, false);
    }
    QString seqs(const PhotoList& l) const
    {
        QStringList out;
        for (const PhotoLine& line : l.lines)
            out << QStringLiteral("%1:%2").arg(line.picno).arg(line.seq);
        return out.join(' ');
    }
};

// The set column is 30 wide, all blanks when a photo has no set; "Summer" takes 6 places and
// leaves 24.
const QString kNoSet(30, ' ');

// Links are added out of order and the lines come by seq. A gardpics row for the photo gives the
// G, but C needs a picdets row for the listed plant: photo 3 has one for plant 8 and shows G
// alone.
TEST_F(PhotoLists, EachKindOfLinkShowsItsTagMarksTitleAndSet)
{
    f.add("photoset", {{"photosetno", 4}, {"photosetid", "Summer"}});
    photo(1, "Rose in June");
    photo(2, "In the bed");
    photo(3, "Marked elsewhere");
    photo(4, "Clip", "M");
    photo(5, "Page", "W", 4);
    f.add("gardpics", {{"picno", 2}, {"grno", 1}, {"gnareacd", 1}});
    f.add("gardpics", {{"picno", 3}, {"grno", 1}, {"gnareacd", 1}});
    f.add("picdets", {{"picno", 2}, {"plantno", 7}});
    f.add("picdets", {{"picno", 3}, {"plantno", 8}});
    link(1, 3, true, true);
    link(2, 1);
    link(3, 2);
    link(4, 4);
    link(5, 5);
    link(6, 6);                     // its photo row is gone
    link(1, 1, false, false, 0, 8); // another plant's

    const PhotoList l = list();
    ASSERT_EQ(l.noOfPics(), 6);
    // After the tag come six places for the main mark, then the title at its own length, then six
    // places for the label mark, "(Lab) " or blanks. Titles are not padded, so the set column does
    // not line up between lines.
    const QStringList expected = {
        "  1 (DiskGC)      In the bed      " + kNoSet,
        "  2 (DiskG )      Marked elsewhere      " + kNoSet,
        "  3 (Disk  )  **  Rose in June(Lab) " + kNoSet,
        "  4 (Video )      Clip      " + kNoSet,
        "  5 (Web   )      Page      Summer" + QString(24, ' '),
        "  6 (blank )            " + kNoSet,
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(l.lines[i].text, expected[i]) << i;
    EXPECT_EQ(l.lines[2].fname, "FILE1");
    // A link whose photo row is missing keeps its line; an empty kind and a head recno of 0 tell
    // it apart.
    EXPECT_EQ(l.lines[5].kind, "");
    EXPECT_EQ(l.lines[5].headRecno, 0);

    // The thumbnail rows in the same order, each kind with its picture.
    ASSERT_EQ(l.thumbs.size(), 6);
    EXPECT_EQ(l.thumbs[2].picture, thumbs + "1-100.jpg");
    EXPECT_TRUE(l.thumbs[2].madeOnDemand);
    EXPECT_EQ(l.thumbs[3].picture, kVideoTile);
    EXPECT_EQ(l.thumbs[4].picture, kInternetTile);
    EXPECT_EQ(l.thumbs[5].picture, thumbs + kOtherTile);
}

TEST_F(PhotoLists, AnExistingThumbnailIsNotMadeAgain)
{
    photo(1, "a");
    link(1, 1);
    QFile t(thumbs + "1-100.jpg");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("x");
    t.close();
    EXPECT_FALSE(list().thumbs[0].madeOnDemand);
}

// Narrowing drops lines but does not renumber: specimen 3 has photos 1 and 4, and photo 4 keeps
// seq 4 instead of becoming 2. With nothing left, the text names the specimen's reference if one
// was asked for, otherwise the plant.
TEST_F(PhotoLists, ANarrowedListKeepsThePlantWideSeqsAndTellsWhenItIsEmpty)
{
    for (qint64 n = 1; n <= 4; ++n)
        photo(n, "p");
    link(4, 4, false, false, 3);
    link(1, 1, false, false, 3);
    link(2, 3);
    link(3, 2, false, false, 9);
    EXPECT_EQ(seqs(list()), "1:1 3:2 2:3 4:4");
    EXPECT_EQ(seqs(list(3)), "1:1 4:4");
    const PhotoList none = list(5);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_EQ(none.noOfPics(), 0);
    EXPECT_EQ(none.noPhotoText, "No photos linked to Specimen:- AC-1");
    EXPECT_EQ(buildPhotoList(db(), 99, {}, thumbs, false).noPhotoText, "No photos linked to this plant");
}

// Without labelpic in the layout, the six places for the label mark vanish altogether and the set
// column follows the title directly.
TEST(PhotoListsOlder, WithoutTheLabelFieldNoLineCarriesALabelText)
{
    TempFolder tmp;
    Session s;
    plantdata::openDatabaseFolder(
        s, tmp.mkdir("db"), tmp.mkdir("prog"),
        {.createDatabase = true, .createProgramDatabase = true, .schema = &layoutsWithout("labelpic")});
    s.data().insert("picheads", {{"picno", 1}, {"oleflag", "L"}, {"phototitle", "Rose"}});
    s.data().insert("plantpic", {{"plantno", 7}, {"picno", 1}, {"seq", 1}, {"mainpic", true}});
    const PhotoList l = buildPhotoList(s.data(), 7, {}, {}, false);
    EXPECT_EQ(l.lines[0].text, "  1 (Disk  )  **  Rose" + kNoSet);
    EXPECT_EQ(l.thumbs[0].picture, ""); // no thumbnail folder: a neutral slot

    TestPrompter p;
    p.expectMessage(
        "This feature was introduced in Feb 2006\n\nIt is easy to upgrade to Marrowby Pro to extend "
        "your labelling options\nPlease email info@example.org for information");
    // There is no labelpic to look at, so mainpic is compared: a refused label mark must not touch
    // the main mark instead.
    const QString before = s.data().scalar("SELECT group_concat(mainpic) FROM plantpic").toString();
    EXPECT_FALSE(markLine(s, p, l, 1, Mark::Label, "info@example.org"));
    EXPECT_EQ(s.data().scalar("SELECT group_concat(mainpic) FROM plantpic").toString(), before);
}

// markLine puts the address it is given into the message, and enquiryAddress finds that address:
// the enqemail field without outer blanks, or the built-in one while the syspaths row is missing
// or the field is empty.
TEST(PhotoListsOlder, TheUpgradeMessageNamesTheEnquiryAddressSetting)
{
    TempFolder tmp;
    Session s;
    plantdata::openDatabaseFolder(
        s, tmp.mkdir("db"), tmp.mkdir("prog"),
        {.createDatabase = true, .createProgramDatabase = true, .schema = &layoutsWithout("labelpic")});
    s.data().insert("picheads", {{"picno", 1}, {"oleflag", "L"}, {"phototitle", "Rose"}});
    s.data().insert("plantpic", {{"plantno", 7}, {"picno", 1}, {"seq", 1}});
    const PhotoList l = buildPhotoList(s.data(), 7, {}, {}, false);
    const auto message = [](const QString& address) {
        return "This feature was introduced in Feb 2006\n\nIt is easy to upgrade to Marrowby Pro to extend "
               "your labelling options\nPlease email " +
               address + " for information";
    };

    EXPECT_EQ(enquiryAddress(s), QString::fromLatin1(kEnquiryAddress)); // no system paths row yet
    const qint64 row = s.system().insert("syspaths", {{"uglocpath", "/guide"}});
    EXPECT_EQ(enquiryAddress(s), QString::fromLatin1(kEnquiryAddress)); // the field left empty
    s.system().update("syspaths", row, {{"enqemail", "  sales@example.net "}});
    TestPrompter p;
    p.expectMessage(message("sales@example.net"));
    EXPECT_FALSE(markLine(s, p, l, 1, Mark::Label, enquiryAddress(s)));
}

// Positions count from 1 and run over 15 slots: for 17, 16 mod 15 is 1, and adding 1 gives slot 2.
// Position 0 has slot 0.
TEST(PhotoPaging, TheSlotsOfAPageOfFifteen)
{
    struct Case {
        int k, slot;
    };
    for (const Case& c : {Case{1, 1}, Case{16, 1}, Case{17, 2}, Case{30, 15}, Case{31, 1}, Case{0, 0}})
        EXPECT_EQ(slotOf(c.k), c.slot) << c.k;
    EXPECT_EQ(positionText(17, 40), "17 of 40");
    // The pair is the first and last position of a page. Slot 2 of 16 to 30 is 16 + 2 - 1 = 17; on
    // a page holding 16 alone, 17 is past the end and gives 0.
    EXPECT_EQ(positionOfSlot({16, 30}, 2), 17);
    EXPECT_EQ(positionOfSlot({16, 16}, 2), 0); // beyond the last position
}

TEST(PhotoPaging, TheLineButtonsRefuseAtTheEnds)
{
    struct Case {
        LineButton button;
        int line, lines, to;
        QString refusal;
    };
    const Case cases[] = {
        {LineButton::First, 1, 1, 0, "First Photo is already shown"},
        {LineButton::Prev, 1, 1, 0, "First Photo is now showing"},
        {LineButton::Next, 1, 1, 0, "Last Photo is already shown"},
        {LineButton::Last, 1, 1, 0, "Last Photo is already shown"},
        {LineButton::Prev, 5, 9, 4, {}},
        {LineButton::Next, 5, 9, 6, {}},
        {LineButton::Last, 5, 9, 9, {}},
        {LineButton::First, 5, 9, 1, {}},
    };
    for (const Case& c : cases) {
        const LineMove m = moveLine(c.button, c.line, c.lines);
        EXPECT_EQ(m.line, c.to);
        EXPECT_EQ(m.refusal, c.refusal);
    }
}

// The neighbour is the next line of the list as shown, not of the plant. In specimen 3's list
// photo 5 stands right below photo 2, so moving it up swaps seqs 5 and 2 and leaves photos 3 and 4
// alone. The result is the line the photo now stands on, or 0 when refused.
TEST_F(PhotoLists, ANudgeExchangesSeqsWithTheNeighbourAsShown)
{
    for (qint64 n = 1; n <= 5; ++n)
        photo(n, "p");
    link(1, 1);
    link(2, 2, false, false, 3);
    link(3, 3);
    link(4, 4);
    link(5, 5, false, false, 3);

    // Two photos of one specimen among the plant's five: only they change.
    PhotoList l = list(3);
    EXPECT_EQ(nudge(f.s, p, l, 2, -1), 1);
    EXPECT_EQ(seqs(list()), "1:1 5:2 3:3 4:4 2:5");

    // The whole plant: down, and refused at the ends.
    l = list();
    EXPECT_EQ(nudge(f.s, p, l, 1, +1), 2);
    EXPECT_EQ(seqs(list()), "5:1 1:2 3:3 4:4 2:5");
    p.expectNotice("Cannot nudge down any further");
    EXPECT_EQ(nudge(f.s, p, list(), 5, +1), 0);
    p.expectNotice("Cannot nudge up any further");
    EXPECT_EQ(nudge(f.s, p, list(), 1, -1), 0);
    p.expectMessage("Click on a line to select");
    EXPECT_EQ(nudge(f.s, p, list(), 0, -1), 0);
    // The single no-photo line refuses both ways.
    p.expectNotice("Cannot nudge up any further");
    EXPECT_EQ(nudge(f.s, p, list(9), 1, -1), 0);
    p.expectNotice("Cannot nudge down any further");
    EXPECT_EQ(nudge(f.s, p, list(9), 1, +1), 0);
    EXPECT_EQ(seqs(list()), "5:1 1:2 3:3 4:4 2:5");
}

// Exchanging 2 with 2 leaves the table as it was, yet the result is still the neighbour's line.
TEST_F(PhotoLists, EqualSeqsStayAsTheyWereAndTheChosenLineMoves)
{
    photo(1, "a");
    photo(2, "b");
    link(1, 2);
    link(2, 2);
    EXPECT_EQ(nudge(f.s, p, list(), 1, +1), 2);
    EXPECT_EQ(db().scalar("SELECT group_concat(seq) FROM plantpic WHERE deleted = 0").toString(), "2,2");
}

// Marking one photo clears the mark on the plant's others. Specimen 3's list holds photo 2 alone,
// but photo 1, which belongs to specimen 4 and is not in that list, must lose both marks as well.
TEST_F(PhotoLists, MainAndLabelMoveToTheChosenLineAcrossSpecimens)
{
    photo(1, "a");
    photo(2, "b");
    link(1, 1, true, true, 4);
    link(2, 2, false, false, 3);
    const PhotoList l = list(3);
    ASSERT_TRUE(markLine(f.s, p, l, 1, Mark::Main, {}));
    ASSERT_TRUE(markLine(f.s, p, l, 1, Mark::Label, {}));
    EXPECT_EQ(db().scalar("SELECT group_concat(picno) FROM plantpic WHERE mainpic <> 0").toString(), "2");
    EXPECT_EQ(db().scalar("SELECT group_concat(picno) FROM plantpic WHERE labelpic <> 0").toString(), "2");
    // This 1 is an index from 0 into the whole plant's lines, so it means photo 2; the 1 given to
    // markLine counted from 1 in the narrowed list.
    EXPECT_TRUE(list().lines[1].text.contains(" **  b(Lab) "));

    p.expectMessage("Select a Photo");
    EXPECT_FALSE(markLine(f.s, p, l, 0, Mark::Main, {}));
    p.expectMessage("Add a Photo");
    EXPECT_FALSE(markLine(f.s, p, list(9), 1, Mark::Main, {}));
}

} // namespace
} // namespace mb::test
