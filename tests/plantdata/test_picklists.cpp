/*
 * Fills a session's pick lists from rows put into a test database and compares each list as one
 * line of text. A test adds rows through the fixture, runs a fill function, then reads the list
 * back: rowsOf gives "text=key" for each row with bars between, textsOf the texts alone. Row
 * numbers handed in or kept by the session count from 1, while the lists themselves are indexed
 * from 0. An area list depends on the gardener list, because fillarea takes a row of s.gr, so the
 * gardeners must be filled first.
 */
#include "plantdata/PickLists.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>
#include <stdexcept>
#include <tuple>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;
using mb::test::rowsOf;
using mb::test::textsOf;

namespace {

// A session whose database is open and whose sentinels are in force.
struct Lists : OpenedFolders {
    // Placeholder rows are expected to carry these two values as their keys, so both must be set
    // before the first fill.
    Lists()
    {
        s.initno = kInitNo;
        s.initchar = QString::fromLatin1(kInitChar);
    }

    // The named arguments go in after extra is copied, so they win over entries of the same name
    // in extra. The result is the record number that markDeleted needs.
    qint64 gardener(int grno, const QString& first, const QString& profile, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("grno", grno);
        v.insert("firstname", first);
        v.insert("profilecd", profile);
        return add("gardener", v);
    }

    // The code becomes the row's key and seq its place in the list, so a test can set the two
    // against each other.
    qint64 areaRow(int grno, int code, const QString& desc, int seq, bool heading = false)
    {
        return add(
            "gnareas",
            {{"grno", grno}, {"gnareacd", code}, {"areadesc", desc}, {"seq", seq}, {"sectioner", heading}});
    }
};

} // namespace

// Three of the seven gardeners remain: profiles S, O and P are left out, and so is the deleted
// Aaron. Carol stays although she is a system item, since that flag is carried along and does not
// filter. The place is built from whichever of addr3 and addr4 are filled, each after a comma.
TEST(FillGr, ListsGardenersOfProfileBOrGInNameOrderWithTheirPlace)
{
    Lists f;
    f.gardener(1, "bob", "G", {{"surname", "Marsh"}, {"addr3", "Ely"}, {"addr4", "England"}});
    f.gardener(2, "Alice", "B", {{"addr4", "Wales"}});
    f.gardener(3, "Seeds Ltd", "S");
    f.gardener(4, "Other", "O");
    f.gardener(5, "Plants Ltd", "P");
    f.gardener(6, "Carol", "G", {{"sysitem", true}});
    f.db().markDeleted("gardener", f.gardener(7, "Aaron", "G"));

    fillGardenerList(f.s);
    // Names fold case for the order: "bob" sorts after "Alice", before "Carol".
    EXPECT_EQ(rowsOf(f.s.gr), "Alice, Wales=2|bob Marsh, Ely, England=1|Carol=6");
    // Text and key are columns 1 and 2, so more.value(n) is column n + 3.
    EXPECT_EQ(f.s.gr[2].more.value(0).toBool(), true) << "sysitem travels in column 3";
    EXPECT_EQ(f.s.gr[0].more.value(0).toBool(), false);
    EXPECT_EQ(f.s.maingrx, 1) << "no main gardener";
}

// Zoe is added first but sorts third. Adam (row 1) and Zoe (row 3) are both marked, and the later
// row in the sorted list wins, so maingrx is 3, a position in the list and not a record number.
TEST(FillGr, MainGardenerRowIsTheLastMarkedInNameOrder)
{
    Lists f;
    f.gardener(1, "Zoe", "G", {{"maingr", true}});
    f.gardener(2, "Adam", "G", {{"maingr", true}});
    f.gardener(3, "Mia", "G");
    fillGardenerList(f.s);
    EXPECT_EQ(textsOf(f.s.gr), "Adam|Mia|Zoe");
    EXPECT_EQ(f.s.maingrx, 3);
}

// With nobody to list, one row with blank text and the no-record key remains, and maingrx stays 1,
// so it still points at an existing row.
TEST(FillGr, NoGardenerLeavesThePlaceholder)
{
    Lists f;
    f.gardener(1, "Seeds Ltd", "S");
    fillGardenerList(f.s);
    ASSERT_EQ(f.s.gr.size(), 1);
    EXPECT_EQ(f.s.gr[0].text, "");
    EXPECT_TRUE(f.s.isNoRecord(f.s.gr[0].key));
    EXPECT_EQ(f.s.maingrx, 1);
}

// Column 5 gives each row the text of the latest heading at or above it. In the "before the first
// heading" case Shed has none above it and gets the x filler, while the heading row itself and
// Pots get "-- Back --". The returned row is the first one that is not a heading, and falls back
// to 1 when there is no such row.
TEST(FillArea, RowsHeadingsAndFirstRealArea)
{
    const struct {
        const char* name;
        QVector<std::tuple<QString, int, bool>> areas; // desc, seq, heading (gardener 1)
        std::string expectRows;                        // desc=code in list order
        std::string expectHeadings;                    // column 5 per row
        int expectFirst;
    } cases[] = {
        {"no areas", {}, "None=99999999999", "", 1},
        {"plain areas in sequence order",
         {{"Pond", 20, false}, {"Border", 10, false}},
         "Border=2|Pond=1",
         "xxxxxxxxxxxxxx|xxxxxxxxxxxxxx",
         1},
        {"first area is a heading",
         {{"-- Front --", 1, true}, {"Lawn", 2, false}, {"Bed", 3, false}},
         "-- Front --=1|Lawn=2|Bed=3",
         "-- Front --|-- Front --|-- Front --",
         2},
        {"areas before the first heading",
         {{"Shed", 1, false}, {"-- Back --", 2, true}, {"Pots", 3, false}},
         "Shed=1|-- Back --=2|Pots=3",
         "xxxxxxxxxxxxxx|-- Back --|-- Back --",
         1},
        {"every area a heading",
         {{"-- A --", 1, true}, {"-- B --", 2, true}},
         "-- A --=1|-- B --=2",
         "-- A --|-- B --",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lists f;
        f.gardener(1, "Ann", "G");
        f.gardener(2, "Ben", "G");
        // Codes count up in the order the case lists its areas, not in sequence order. Pond gets 1
        // with sequence 20 and Border gets 2 with sequence 10, hence "Border=2|Pond=1".
        int code = 0;
        for (const auto& [desc, seq, heading] : c.areas)
            f.areaRow(1, ++code, desc, seq, heading);
        f.areaRow(2, 1, "Ben's area", 1); // another gardener's area never shows
        // Sequence 0 would put this row at the top, so a deleted area that slipped through would
        // change both the rows and the first area.
        f.db().markDeleted("gnareas", f.areaRow(1, 99, "Gone", 0));
        fillGardenerList(f.s);

        // Row 1 of the gardener list is Ann, because she sorts before Ben; the argument is that
        // row and not her grno.
        const int first = fillarea(f.s, 1);
        EXPECT_EQ(rowsOf(f.s.area), c.expectRows);
        // The placeholder is skipped here, so a gardener without areas compares against an empty
        // text.
        QStringList headings;
        for (const PickRow& r : f.s.area)
            if (!f.s.isNoRecord(r.key))
                headings << r.more.value(2).toString();
        EXPECT_EQ(headings.join('|').toStdString(), c.expectHeadings);
        EXPECT_EQ(first, c.expectFirst);
        // The placeholder is included in this check, so code that reads the extra columns need not
        // ask first which kind of row it has.
        for (const PickRow& r : f.s.area)
            EXPECT_EQ(r.more.size(), 3) << "five columns on every row";
    }
}

// The extra columns are sequence, heading flag and heading text. Codes 5 and 6 differ from
// sequences 1 and 2, so a swap of key and sequence would show.
TEST(FillArea, HeadingFlagAndSequenceTravelInTheirColumns)
{
    Lists f;
    f.gardener(1, "Ann", "G");
    f.areaRow(1, 5, "-- Front --", 1, true);
    f.areaRow(1, 6, "Lawn", 2);
    fillGardenerList(f.s);
    fillarea(f.s, 1);
    ASSERT_EQ(f.s.area.size(), 2);
    EXPECT_EQ(f.s.area[0].more.value(0).toInt(), 1);
    EXPECT_TRUE(f.s.area[0].more.value(1).toBool());
    EXPECT_EQ(f.s.area[1].more.value(0).toInt(), 2);
    EXPECT_FALSE(f.s.area[1].more.value(1).toBool());
}

// Row 0 stands for no gardener chosen and is a valid argument that returns 1. The gardener list
// has a single row here, so row 2 lies past its end and throws.
TEST(FillArea, RowZeroGivesThePlaceholderAndARowBeyondTheListIsAnError)
{
    Lists f;
    f.gardener(1, "Ann", "G");
    f.areaRow(1, 1, "Lawn", 1);
    fillGardenerList(f.s);
    EXPECT_EQ(fillarea(f.s, 0), 1);
    ASSERT_EQ(f.s.area.size(), 1);
    EXPECT_EQ(f.s.area[0].text, "None");
    // A real area ahead of the first heading has the x filler in this column, so the two cases can
    // be told apart.
    EXPECT_EQ(f.s.area[0].more.value(2).toString(), "") << "placeholder heading column is empty text";
    EXPECT_THROW(fillarea(f.s, 2), std::out_of_range);
}

// A network share is listed with a blank in front, and a blank sorts below any drive letter, so
// the share comes first. photoFilePath has to drop that blank again; it also trims the name and
// the extension and puts the dot between them, so "rose " and " JPG" become "rose.JPG".
TEST(FillPths, PhotoFoldersSortedNetworkFirstWithoutDocumentFolders)
{
    Lists f;
    f.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
    f.add("paths", {{"pathcd", 2},
                    {"picpath", "\\\\nas\\pics\\"},
                    {"pathp", true},
                    {"lastdttime", "2024-05-01T10:00:00"}});
    // A folder flagged pathd without pathp is a document folder and must not appear.
    f.add("paths", {{"pathcd", 3}, {"picpath", "c:\\docs\\"}, {"pathd", true}});
    f.add("paths", {{"pathcd", 4}, {"picpath", "C:\\Camera\\"}, {"pathp", true}});
    // This path would sort ahead of the drives C and E if deleted rows were read.
    f.db().markDeleted("paths", f.add("paths", {{"pathcd", 5}, {"picpath", "A:\\"}, {"pathp", true}}));

    Q6FillPTHS(f.s);
    EXPECT_EQ(rowsOf(f.s.pths), " \\\\nas\\pics\\=2|C:\\Camera\\=4|E:\\Photos\\=1");
    EXPECT_EQ(f.s.pths[0].more.value(0).toDateTime(),
              QDateTime::fromString("2024-05-01T10:00:00", Qt::ISODate));
    // The blank that sorts a share first is not part of a photo's path.
    EXPECT_EQ(photoFilePath(f.s.pths[0], "rose ", " JPG"), "\\\\nas\\pics\\rose.JPG");
}

// The table has a row but none that qualifies, which must look the same as an empty table.
TEST(FillPths, NoPhotoFolderLeavesNone)
{
    Lists f;
    f.add("paths", {{"pathcd", 1}, {"picpath", "C:\\Docs\\"}, {"pathd", true}});
    Q6FillPTHS(f.s);
    EXPECT_EQ(rowsOf(f.s.pths), "None=99999999999");
}

// These two fills write to a list the caller passes in. The first round runs on empty tables and
// the second reuses the same lists, so it also shows that a refill removes the placeholder.
TEST(FillPhotogsAndLocns, SortedByNameWithRecordNumberAndNoneWhenEmpty)
{
    Lists f;
    PickList photogs;
    PickList locns;
    fillPHOTOGS(f.s, photogs);
    fillLOCNS(f.s, locns);
    for (const PickList* l : {&photogs, &locns}) {
        ASSERT_EQ(l->size(), 1);
        EXPECT_EQ(l->at(0).text, "None");
        EXPECT_EQ(l->at(0).key.toLongLong(), kInitNo);
        // The record number column of the placeholder holds the sentinel too, so it cannot be
        // taken for a real record.
        EXPECT_EQ(l->at(0).more.value(0).toLongLong(), kInitNo);
    }

    // The record numbers are kept because column 3 must hold them, while the key holds the
    // picowner code. In plain character order "Zed" would come before "amy"; folding reverses
    // that.
    const qint64 zed = f.add("photogrs", {{"picowner", 1}, {"picownerna", "Zed"}});
    const qint64 amy = f.add("photogrs", {{"picowner", 2}, {"picownerna", "amy"}});
    f.db().markDeleted("photogrs", f.add("photogrs", {{"picowner", 3}, {"picownerna", "Bea"}}));
    f.add("locatns", {{"locationno", 7}, {"locationna", "Kew"}});
    const qint64 ash = f.add("locatns", {{"locationno", 8}, {"locationna", "Ashford"}});
    fillPHOTOGS(f.s, photogs);
    fillLOCNS(f.s, locns);
    EXPECT_EQ(rowsOf(photogs), "amy=2|Zed=1");
    EXPECT_EQ(photogs[0].more.value(0).toLongLong(), amy);
    EXPECT_EQ(photogs[1].more.value(0).toLongLong(), zed);
    EXPECT_EQ(rowsOf(locns), "Ashford=8|Kew=7");
    EXPECT_EQ(locns[0].more.value(0).toLongLong(), ash);
}

// Three rules apply in turn: the folded name, the name as typed, the record order. "rose", "Rose"
// and "ROSE" fold alike, and capitals have lower character codes than small letters, so the typed
// order is ROSE, Rose, rose, which gives codes 3, 2, 1. The two rows "Ann" are equal even as typed
// and keep record order, 1 before 3. The accented names follow Zed because their first letter has
// a higher code than z.
TEST(FillPhotogsAndLocns, NamesThatFoldAlikeGoInTypedOrderThenRecordOrder)
{
    const struct {
        const char* name;
        QStringList names; // in record order, coded 1, 2, ...
        std::string expect;
    } cases[] = {
        {"case alone differs", {"rose", "Rose", "ROSE"}, "ROSE=3|Rose=2|rose=1"},
        {"the same name twice", {"Ann", "ann", "Ann"}, "Ann=1|Ann=3|ann=2"},
        {"ties among other names", {"kew", "Ash", "Kew", "ash", "Kew"}, "Ash=2|ash=4|Kew=3|Kew=5|kew=1"},
        {"accented letters fold too",
         {"\u00e9t\u00e9", "\u00c9T\u00c9", "Zed"},
         "Zed=3|\u00c9T\u00c9=2|\u00e9t\u00e9=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lists f;
        for (int i = 0; i < c.names.size(); ++i)
            f.add("photogrs", {{"picowner", i + 1}, {"picownerna", c.names[i]}});
        PickList photogs;
        fillPHOTOGS(f.s, photogs);
        EXPECT_EQ(rowsOf(photogs), c.expect);
    }
}

// The genus comes from the plant held in the session, so setPlant has to run before the fill. A
// blank species is shown as N/A and sorted under that text, which places it between campestre and
// palmatum.
TEST(FillSpcy, SpeciesOfTheGenusInHandSortedWithNA)
{
    Lists f;
    f.add("specdata", {{"genuscd", 10}, {"speciescd", 1}, {"species", ""}});
    f.add("specdata", {{"genuscd", 11}, {"speciescd", 2}, {"species", "other"}});
    f.s.setPlant("genuscd", 10);
    fillSpeciesList(f.s);
    EXPECT_EQ(rowsOf(f.s.spcy), "N/A=1") << "only the blank species";

    f.add("specdata", {{"genuscd", 10}, {"speciescd", 3}, {"species", "palmatum"}});
    f.add("specdata", {{"genuscd", 10}, {"speciescd", 2}, {"species", "campestre"}});
    f.db().markDeleted("specdata",
                       f.add("specdata", {{"genuscd", 10}, {"speciescd", 4}, {"species", "gone"}}));
    fillSpeciesList(f.s);
    EXPECT_EQ(rowsOf(f.s.spcy), "campestre=2|N/A=1|palmatum=3");
}

// Profiles B and P count as suppliers; G, S and O do not. Blanks around a name are trimmed, column
// 3 carries the system flag, and column 4 tells whether a web address is filled in.
TEST(FillSupp, SuppliersOfProfileBOrPWithWebFlag)
{
    Lists f;
    f.gardener(1, "Grower", "G");
    f.gardener(2, "  Both  ", "B", {{"webaddr", "www.both.example"}});
    f.gardener(3, "Nursery", "P", {{"sysitem", true}});
    f.gardener(4, "Seeds", "S");
    f.gardener(5, "Other", "O");
    fillsupp04(f.s);
    EXPECT_EQ(rowsOf(f.s.supp), "Both=2|Nursery=3");
    EXPECT_TRUE(f.s.supp[0].more.value(1).toBool());
    EXPECT_FALSE(f.s.supp[1].more.value(1).toBool());
    EXPECT_TRUE(f.s.supp[1].more.value(0).toBool());

    // A second fixture gives a database without suppliers. This list's placeholder has blank text,
    // unlike the "None" of other lists, but the same sentinel key.
    Lists empty;
    fillsupp04(empty.s);
    EXPECT_EQ(rowsOf(empty.s.supp), "=99999999999");
}

// Each type gets a dot after its text, and "None of these" is put at the end without being sorted
// in; by name it would fall between "f." and "subsp.". An empty table is still a success.
TEST(FillSsp, TypesSortedThenNoneOfTheseOrNFWithoutTheTable)
{
    Lists f;
    EXPECT_TRUE(fillSubspeciesTypes(f.s));
    EXPECT_EQ(rowsOf(f.s.ssp), "None of these=z") << "an empty table";

    f.add("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}});
    f.add("ssptypes", {{"sspcode", "F"}, {"ssptype", "f"}});
    f.add("ssptypes", {{"sspcode", "S"}, {"ssptype", "subsp"}});
    EXPECT_TRUE(fillSubspeciesTypes(f.s));
    EXPECT_EQ(rowsOf(f.s.ssp), "f.=F|subsp.=S|var.=V|None of these=z");

    // Without the table the fill must return false and leave the single N/F row, whose key is
    // blank, instead of throwing.
    f.db().exec("DROP TABLE ssptypes");
    EXPECT_FALSE(fillSubspeciesTypes(f.s));
    EXPECT_EQ(rowsOf(f.s.ssp), "N/F=");
}

// A set goes to picset when its type is exactly "P". The other rows here, with a blank type, a
// small p or a T, go to tlkset. "Undefined" with key 0 keeps its place at the top of both lists,
// although it would sort last by name.
TEST(FillPhotosets, PhotoSetsAndTalkSetsKeepUndefinedFirst)
{
    Lists f;
    fillPhotoSets(f.s);
    EXPECT_EQ(rowsOf(f.s.picset), "Undefined=0");
    EXPECT_EQ(rowsOf(f.s.tlkset), "Undefined=0");

    f.add("photoset", {{"photosetno", 1}, {"photosetid", "Roses"}, {"settype", "P"}});
    f.add("photoset", {{"photosetno", 2}, {"photosetid", "Club talk"}, {"settype", ""}});
    f.add("photoset", {{"photosetno", 3}, {"photosetid", "Autumn"}, {"settype", "P"}});
    f.add("photoset", {{"photosetno", 4}, {"photosetid", "Lower p"}, {"settype", "p"}});
    f.add("photoset", {{"photosetno", 5}, {"photosetid", "Bonsai"}, {"settype", "T"}});
    fillPhotoSets(f.s);
    EXPECT_EQ(rowsOf(f.s.picset), "Undefined=0|Autumn=3|Roses=1");
    EXPECT_EQ(rowsOf(f.s.tlkset), "Undefined=0|Bonsai=5|Club talk=2|Lower p=4");
}

// The keys of this list are text, so its placeholder carries the character sentinel and not the
// number.
TEST(FillGrps, PlantTypesByNameWithTextPlaceholder)
{
    Lists f;
    fillPlantTypes(f.s);
    EXPECT_EQ(rowsOf(f.s.grps), "None=xxxxxxxxxxxxxx");

    f.add("plantgrp", {{"group", "TREE"}, {"groupname", "Tree"}});
    f.add("plantgrp", {{"group", "BULB"}, {"groupname", "Bulb"}});
    fillPlantTypes(f.s);
    EXPECT_EQ(rowsOf(f.s.grps), "Bulb=BULB|Tree=TREE");
}

// File types are not sorted. In the last case rows 2 and 4 are marked as main and the later one
// wins, giving 4; without a mark the result is 1, even for an empty table. The chosen type, ftypx,
// is set to the same row as the main type.
TEST(FillFtyp, RecordOrderAndTheLaterMainType)
{
    const struct {
        const char* name;
        QVector<std::pair<QString, bool>> types;
        std::string expect;
        int expectMain;
    } cases[] = {
        {"no types", {}, "", 1},
        {"no main type", {{"jpg", false}, {"png", false}}, "jpg|png", 1},
        {"two main types",
         {{"tif", false}, {"jpg", true}, {"avi", false}, {"png", true}},
         "tif|jpg|avi|png",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lists f;
        for (const auto& [type, main] : c.types)
            f.add("phototyp", {{"phototyp", type}, {"maintyp", main}});
        fillFileTypes(f.s);
        EXPECT_EQ(textsOf(f.s.ftyp), c.expect);
        EXPECT_EQ(f.s.mainftypx, c.expectMain);
        EXPECT_EQ(f.s.ftypx, c.expectMain);
    }
}

// For each list a short value is stored first and then overwritten in place with 100000
// characters. What is added around a field comes on top of its width: "Ann, " stands before 20
// characters of addr4, and the dot of a subspecies type follows its 20.
TEST(PickLists, AStoredTextPastItsFieldIsListedCutToTheField)
{
    // Another program may have written a value far past the layout; a list
    // shows only the field's width of it.
    const QString huge = QString(100000, QLatin1Char('W'));
    const struct {
        const char* table;
        const char* field;
        QVariantMap row;
        // The result refers to a list inside the fixture, so the lambdas spell out their reference
        // return type; without it they would return a copy that is gone before the check reads it.
        // The comma runs the fill first and then yields the list.
        std::function<const PickList&(Lists&)> fill;
        // Counted from 0. It is 1 for species and photo sets, where the fill itself puts a row
        // ahead of the single stored one.
        int shownRow;
        QString expect;
    } cases[] = {
        {"gardener",
         "firstname",
         {{"grno", 1}, {"firstname", "x"}, {"profilecd", "G"}},
         [](Lists& f) -> const PickList& { return fillGardenerList(f.s), f.s.gr; },
         0,
         QString(40, 'W')},
        {"gardener",
         "addr4",
         {{"grno", 1}, {"firstname", "Ann"}, {"addr4", "x"}, {"profilecd", "G"}},
         [](Lists& f) -> const PickList& { return fillGardenerList(f.s), f.s.gr; },
         0,
         "Ann, " + QString(20, 'W')},
        {"gardener",
         "firstname",
         {{"grno", 1}, {"firstname", "x"}, {"profilecd", "P"}},
         [](Lists& f) -> const PickList& { return fillsupp04(f.s), f.s.supp; },
         0,
         QString(40, 'W')},
        {"gnareas",
         "areadesc",
         {{"grno", 1}, {"gnareacd", 1}, {"areadesc", "x"}, {"seq", 1}},
         [](Lists& f) -> const PickList& {
             // The area's gardener has to exist and be listed before fillarea can look up row 1.
             f.gardener(1, "Ann", "G");
             fillGardenerList(f.s);
             return fillarea(f.s, 1), f.s.area;
         },
         0,
         QString(50, 'W')},
        {"paths",
         "picpath",
         {{"pathcd", 1}, {"picpath", "x"}, {"pathp", true}},
         [](Lists& f) -> const PickList& { return Q6FillPTHS(f.s), f.s.pths; },
         0,
         QString(254, 'W')},
        {"photogrs",
         "picownerna",
         {{"picowner", 1}, {"picownerna", "x"}},
         [](Lists& f) -> const PickList& { return fillPHOTOGS(f.s, f.s.photogs), f.s.photogs; },
         0,
         QString(60, 'W')},
        {"locatns",
         "locationna",
         {{"locationno", 1}, {"locationna", "x"}},
         [](Lists& f) -> const PickList& { return fillLOCNS(f.s, f.s.locns), f.s.locns; },
         0,
         QString(60, 'W')},
        {"specdata",
         "species",
         {{"genuscd", 10}, {"speciescd", 2}, {"species", "x"}},
         [](Lists& f) -> const PickList& {
             f.s.setPlant("genuscd", 10);
             return fillSpeciesList(f.s), f.s.spcy;
         },
         1,
         QString(30, 'W')},
        {"ssptypes",
         "ssptype",
         {{"sspcode", "V"}, {"ssptype", "x"}},
         [](Lists& f) -> const PickList& { return fillSubspeciesTypes(f.s), f.s.ssp; },
         0,
         QString(20, 'W') + '.'},
        {"photoset",
         "photosetid",
         {{"photosetno", 1}, {"photosetid", "x"}, {"settype", "P"}},
         [](Lists& f) -> const PickList& { return fillPhotoSets(f.s), f.s.picset; },
         1,
         QString(30, 'W')},
        {"plantgrp",
         "groupname",
         {{"group", "TREE"}, {"groupname", "x"}},
         [](Lists& f) -> const PickList& { return fillPlantTypes(f.s), f.s.grps; },
         0,
         QString(20, 'W')},
        {"phototyp",
         "phototyp",
         {{"phototyp", "x"}},
         [](Lists& f) -> const PickList& { return fillFileTypes(f.s), f.s.ftyp; },
         0,
         QString(10, 'W')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        Lists f;
        const qint64 recno = f.add(c.table, c.row);
        // Table and field names cannot be bound as SQL parameters, so they are placed into the
        // statement text, while the long value and the record number are bound.
        f.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE recno = ?").arg(c.table, c.field),
                    {huge, recno});
        const PickList& list = c.fill(f);
        // Stops the test here if the row is absent, since at() must not be called past the end.
        ASSERT_GT(list.size(), c.shownRow);
        EXPECT_EQ(list.at(c.shownRow).text, c.expect);
    }
}

// The first check fails without folding, because a capital B has a lower code than a small a. "b"
// and "B" fold alike, so the typed text decides and the capital goes first. In the accented pair
// the first letters fold alike and t comes before z; unfolded, the small accented letter would be
// the greater one.
TEST(PickTextLess, FoldsCaseThenKeepsTypedOrder)
{
    EXPECT_TRUE(pickTextLess("apple", "Banana"));
    EXPECT_TRUE(pickTextLess(" \\\\nas", "A:\\"));
    EXPECT_FALSE(pickTextLess("b", "B"));
    EXPECT_TRUE(pickTextLess("B", "b"));
    EXPECT_TRUE(pickTextLess("\u00e9t\u00e9", "\u00c9Z")) << "Unicode case folding";
}
