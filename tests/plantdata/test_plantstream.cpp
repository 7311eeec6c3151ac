/*
 * Holds the plant list that is read in parts to the one built in one go, row for row. The fixture
 * stores plants, photos and lookup rows; buildPlantList then gives the wanted rows, and a
 * PlantStream opened on the same database with the same query and preferences must give the same
 * ones for different batch sizes. Further tests change or close the database while a stream is
 * half read. The last two compare keys and names made directly from stored bytes with those made
 * from strings.
 */
#include "plantdata/PlantStream.h"

#include "plantdata/PlantLists.h"
#include "platform/db/RawQuery.h"

#include "Fixture.h"
#include "platform/db/TextRules.h"

#include <QStringBuilder>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace mb::plantdata {

// The stream's batch sizes, set small to cross every group edge.
struct PlantStreamTesting {
    // openStream calls this right after opening, before a row is placed. It skips the call when
    // first is 0, so the pair {0, 0} in the tests means the stream's own sizes.
    static void setBatchSizes(PlantStream& s, int first, int most) { s.setBatchSizes(first, most); }
};

} // namespace mb::plantdata

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;

namespace {

constexpr char16_t kTimes = u'\u00D7';

// Writes as another program would, past the table layer: its triggers still
// mark a changed name's key stale unless the statement sets the key too.
void writeElsewhere(const QString& file, const char* sql, const QStringList& texts, qint64 recno)
{
    // The statement's placeholders must be the texts in order and then the record number, which is
    // bound last. With no texts the record number is the first placeholder. The ASSERT lines leave
    // this function only, and the calling test goes on.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    int i = 0;
    for (const QString& t : texts) {
        const QByteArray b = t.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text. The byte array ends with each turn of the
        // loop, before the statement is run.
        sqlite3_bind_text(st, ++i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_int64(st, ++i, recno);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(h);
    // The statement has to be finalized first, because sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(st);
    sqlite3_close(h);
}

struct Plants : OpenedFolders {
    // Numbers are given in the order plants are added, also to plants deleted later, so a test can
    // name a plant by its place in the fixture.
    int nextPlantno = 1;

    // Returns the record number, not the plant number; plantnoOf turns one into the other. Names
    // and number replace those in extra, while a genuscd given there is kept and otherwise becomes
    // 1.
    qint64 plant(const QString& genus, const QString& species, const QString& cultivar = {},
                 const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("plantno", nextPlantno++);
        v.insert("genus", genus);
        v.insert("species", species);
        v.insert("cultivar", cultivar);
        if (!v.contains("genuscd"))
            v.insert("genuscd", 1);
        return add("plants", v);
    }
    qint64 common(const QString& comname, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("comname", comname);
        return plant(QString(), QString(), QString(), v);
    }
    // A genus as only another program can write it; the key left as it
    // would be filled, or stale.
    qint64 rawGenus(const QString& genus, const QString& comname, bool keyStale = false)
    {
        // The row is first stored under its common name with an empty genus, and the genus is then
        // written past the table layer. The stale form leaves upper_genus out of the statement, so
        // the trigger clears the key; the other form writes the folded key along with the name.
        const qint64 recno = common(comname);
        if (keyStale)
            writeElsewhere(dataFile(), "UPDATE plants SET genus = ? WHERE recno = ?", {genus}, recno);
        else
            writeElsewhere(dataFile(), "UPDATE plants SET genus = ?, upper_genus = ? WHERE recno = ?",
                           {genus, text::foldKey(genus)}, recno);
        return recno;
    }
    void photo(qint64 plantno, int picno, const QString& oleflag, bool linkDeleted = false)
    {
        // linkDeleted removes the link between plant and photo but leaves the photo's own row
        // live, so a reader that looks at picheads alone would still count it.
        const qint64 link = add("plantpic", {{"plantno", plantno}, {"picno", picno}});
        if (linkDeleted)
            db().markDeleted("plantpic", link);
        add("picheads", {{"picno", picno}, {"picfname", QString("p%1").arg(picno)}, {"oleflag", oleflag}});
    }
    qint64 plantnoOf(qint64 recno) const
    {
        return db().scalar("SELECT plantno FROM plants WHERE recno = ?", {recno}).toLongLong();
    }
};

// Rows the name index alone would put in the wrong place, and rows only the
// tie or the record tells apart.
void addAwkwardRows(Plants& f)
{
    // Genus 2, species 3 and division 4 are the codes the Quercus plants below refer to. Most
    // other plants keep genus code 1, which has no gendata row.
    f.add("gendata", {{"genuscd", 2}, {"genus", "Quercus"}, {"hybridg", QString(kTimes)}});
    f.add("specdata",
          {{"genuscd", 2}, {"speciescd", 3}, {"species", "robur"}, {"hybridsp", QString(kTimes)}});
    f.add("genstru", {{"genuscd", 2}, {"soncd", 4}, {"abrdesc", "Dwf"}});
    f.add("ssptypes", {{"sspcode", "S"}, {"ssptype", "subsp"}, {"partofname", true}, {"addadot", true}});
    f.add("ssptypes", {{"sspcode", "T"}, {"ssptype", "trade"}, {"partofname", false}});

    // Plants are numbered from 1 in the order of these lines, and the photos at the end go by
    // those numbers: 3 is the common name "Acer" and 40 the second Pinus. A plant put in anywhere
    // above the photos shifts the numbers after it and moves the photos to other plants.
    f.plant("Acer", "palmatum", "Bloodgood");
    f.plant("Acer", ""); // the same key as the common name "Acer"
    f.common("Acer");    // ... which its folded genus puts first
    f.common("Aster", {{"colour", "blue"}});
    f.common("apple");           // a small letter: its own letter's list
    f.plant("acer", "rubrum");   // the same
    f.plant("Acer", "Palmatum"); // differs from palmatum only by case: by record
    f.plant("Acer", "palmatum");
    f.plant("Acer", "palmatum", "", {{"colour", "red"}});
    f.plant("Acer", "palmatum", "", {{"colour", "blue"}, {"collector", "Wilson"}});
    f.plant("Acer", "griseum", "Red-Leaf"); // cultivars equal once squeezed:
    f.plant("Acer", "griseum", "Red Leaf"); // the folded names decide
    f.plant("Acer", "griseum", "Red-Leaf", {{"collector", "Forrest"}});
    f.rawGenus("   ", "Beech"); // blank genus: by its common name
    f.rawGenus(QString(QChar(0x00A0)), "Alder");
    f.rawGenus(QString(QChar(0x3000)) + "Acer", "Larch");
    f.rawGenus(" Acer", "Rowan"); // a leading blank
    f.rawGenus("\tTab", "Tab");
    f.rawGenus("Zelkova", "Stale", true); // keys left stale by another program
    f.rawGenus("Carpinus", "Stale too", true);
    f.plant("Érica", "carnea");
    f.plant("Erica", "arborea");
    f.plant("Eßkraut", "");
    f.plant("ılex", ""); // dotless i: upper case is plain I
    f.plant("Ilex", "aquifolium");
    f.plant(QString::fromUcs4(U"\U0001D538cer"), ""); // sorts after U+E000 by code point,
    f.plant(QString(QChar(0xE000)) + "bc", "");       // before it by UTF-16 unit
    f.common(QString::fromUcs4(U"\U0001D539"));       // read first, sorts between them
    f.plant("Ab", "");                                // sorts after the next, its key blank-padded
    f.plant(QString("Ab") + QChar(1) + "c", "");
    f.plant("Abcdefghijklmnopqrstuvwxyzabcd", "x"); // a full-width genus
    f.plant("Abcdefghijklmnopqrstuvwxyzabc", "y");
    f.plant("Quercus", "robur", "", {{"genuscd", 2}, {"speciescd", 3}, {"divcd", 4}});
    f.plant("Quercus", "robur", "Fastigiata", {{"genuscd", 2}, {"speciescd", 3}, {"pbr", true}});
    f.plant("Quercus", "petraea", "", {{"genuscd", 7}}); // no genus row of its own
    // Trade names under each preference.
    f.plant("Rosa", "", "Korbin", {{"subspecies", "ICEBERG"}, {"sspcode", "T"}, {"pbr", true}});
    f.plant("Rosa", "", "Auswith", {{"subspecies", "Gertrude Jekyll"}, {"sspcode", "T"}});
    f.plant("Rosa", "canina", "", {{"subspecies", "dumalis"}, {"sspcode", "S"}});
    for (int i = 0; i < 12; ++i) // a long group crosses the batches
        f.plant("Pinus", QString("sp%1").arg(i % 5), "", {{"colour", i % 2 ? "green" : ""}});
    f.common("Pine", {{"genuscd", 9}});
    // Both deleted plants would fall among the live rows, one under Acer and one under D, so a
    // reader that forgets the deleted mark gives a list that is too long.
    f.db().markDeleted("plants", f.plant("Acer", "deleted"));
    f.db().markDeleted("plants", f.common("Deleted"));
    // Photos on disc, on the web, both, through a deleted link, of a deleted photo.
    f.photo(1, 101, "L");
    f.photo(2, 102, "W");
    f.photo(3, 103, "L");
    f.photo(3, 104, "W");
    f.photo(4, 105, "L", true);
    f.photo(5, 106, "M");
    // The reverse of a deleted link: here the link is live and the photo it leads to is deleted,
    // so plant 6 has no photo to show.
    f.add("plantpic", {{"plantno", 6}, {"picno", 107}});
    f.db().markDeleted("picheads",
                       f.add("picheads", {{"picno", 107}, {"picfname", "gone"}, {"oleflag", "W"}}));
    f.photo(40, 108, "L"); // a Pinus
}

std::string describe(const PlantOrderRow& r)
{
    // Made for failure messages and shorter than what sameRow compares. It leaves out haspics, the
    // quantity and the calculated amounts, and trims plixname, so two rows may print alike and
    // still differ.
    return QString("%1|%2|%3|%4|%5|%6|%7%8|%9")
        .arg(r.plname, QString::number(r.plantno), r.plixname.trimmed(), r.abrcollect, r.plgroup, r.colour)
        .arg(r.lhaslpics ? "L" : "-", r.lhaswpics ? "W" : "-", QString::number(r.recnum))
        .toStdString();
}

bool sameRow(const PlantOrderRow& a, const PlantOrderRow& b)
{
    // Keys are compared with their padding blanks. A field added to PlantOrderRow has to be added
    // here too, or the tests will not notice when it differs.
    return a.plname == b.plname && a.plantno == b.plantno && a.plixname == b.plixname &&
           a.abrcollect == b.abrcollect && a.plgroup == b.plgroup && a.colour == b.colour &&
           a.haspics == b.haspics && a.lhaslpics == b.lhaslpics && a.lhaswpics == b.lhaswpics &&
           a.recnum == b.recnum && a.qty == b.qty && a.calcedcost == b.calcedcost &&
           a.calcedsell == b.calcedsell && a.calcedsmns == b.calcedsmns;
}

PlantOrder eager(const Plants& f, const PlantListQuery& q, const NamePreferences& prefs)
{
    PlantListBuild build;
    // Rows with equal keys can be ordered in more than one way. The stream is held to the folded
    // name, so the whole build must break ties the same way or equal rows could come out swapped.
    build.ties = PlantTies::FoldedName;
    return buildPlantList(f.db(), q, prefs, SubspeciesTypes::load(f.db()), build);
}

// The stream's rows against the whole build's, read in one go.
void expectSameAs(const PlantOrder& want, const QVector<PlantOrderRow>& got, const std::string& what)
{
    // Sizes are compared first so that the loop can index both lists. A failed ASSERT ends this
    // helper, not the test that called it.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (int i = 0; i < want.size(); ++i)
        ASSERT_TRUE(sameRow(got[i], want.rows()[i])) << what << " row " << i << "\n got  " << describe(got[i])
                                                     << "\n want " << describe(want.rows()[i]);
}

PlantListQuery queryOf(QChar letter, const NameSwitches& switches = NameSwitches::all(), bool kinds = true)
{
    // A null letter stands for the whole list, which lets the tests loop over it together with the
    // real letters.
    PlantListQuery q;
    q.kind = letter.isNull() ? PlantListQuery::Kind::All : PlantListQuery::Kind::Letter;
    q.letter = letter;
    q.switches = switches;
    q.photoKinds = kinds;
    return q;
}

class Awkward : public ::testing::Test {
protected:
    // The rows are stored once and shared by the tests of this suite. Those tests take the fixture
    // as const and must not write to it, since a change would reach the tests that run later.
    static void SetUpTestSuite()
    {
        fixture = new Plants;
        addAwkwardRows(*fixture);
    }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }
    static Plants* fixture;
};
Plants* Awkward::fixture = nullptr;

std::unique_ptr<PlantStream> openStream(const Plants& f, const PlantListQuery& q,
                                        const NamePreferences& prefs, int first = 0, int most = 0)
{
    auto st = PlantStream::open(f.s, q, prefs, SubspeciesTypes::load(f.db()));
    // A failed open is passed on as null, for the caller's own check to report.
    if (st && first > 0)
        PlantStreamTesting::setBatchSizes(*st, first, most);
    return st;
}

} // namespace

TEST_F(Awkward, EveryListAndBatchSizeGivesTheWholeBuildsRows)
{
    const Plants& f = *fixture;
    // Two genera were written with stale keys. Had something filled those keys in the meantime,
    // the lists below would no longer cover rows whose key is missing.
    ASSERT_GT(f.db().scalar("SELECT count(*) FROM plants WHERE upper_genus IS NULL").toInt(), 1)
        << "the fixture keeps its stale keys";
    // The list is the whole one, the letters A to Z, and then a small a, É and the dotless i. That
    // makes 30 lists, each opened with five pairs of batch sizes.
    QVector<QChar> lists{QChar()};
    for (char c = 'A'; c <= 'Z'; ++c)
        lists << QLatin1Char(c);
    lists << QLatin1Char('a') << QChar(0x00C9) << QChar(0x0131);
    const std::pair<int, int> batches[] = {{1, 1}, {1, 2}, {2, 3}, {3, 7}, {0, 0}};
    for (const QChar letter : lists)
        for (const auto& [first, most] : batches) {
            const PlantListQuery q = queryOf(letter);
            const std::string what = "list '" + QString(letter).toStdString() + "' batches " +
                                     std::to_string(first) + "/" + std::to_string(most);
            auto st = openStream(f, q, NamePreferences{}, first, most);
            ASSERT_TRUE(st);
            const PlantOrder want = eager(f, q, NamePreferences{});
            // The size has to be read before orderSome. An untested list is counted in its first
            // idle part, so from then on size() gives the full number although few rows are
            // placed. An empty list has nothing to order, hence the exception for it in the next
            // check.
            EXPECT_EQ(st->size(), 0) << what << ": nothing counted or placed at open";
            EXPECT_TRUE(st->orderSome() || want.isEmpty());
            EXPECT_EQ(st->size(), want.size()) << what << ": counted in the first idle part";
            expectSameAs(want, st->rowsAt(0, want.size()), what);
            st->orderAll();
            EXPECT_TRUE(st->complete()) << what;
            EXPECT_EQ(st->size(), want.size()) << what << ": read";
        }
}

TEST_F(Awkward, NamePreferencesSwitchesAndPhotoKindsAreThoseOfTheWholeBuild)
{
    const Plants& f = *fixture;
    NamePreferences shortTrade;
    shortTrade.pufullname = false;
    NamePreferences ownMarks;
    ownMarks.tradebit1 = " «";
    ownMarks.tradebit2 = "»";
    ownMarks.showPBR = false;
    ownMarks.showDIV = false;
    const struct {
        NamePreferences prefs;
        NameSwitches switches;
        bool kinds;
    } cases[] = {
        {shortTrade, NameSwitches::all(), true},
        {ownMarks, NameSwitches::all(), true},
        {NamePreferences{}, NameSwitches{}, false},
    };
    for (const auto& c : cases)
        for (const QChar letter : {QChar(), QChar('R'), QChar('Q'), QChar('A')}) {
            // R holds the roses with trade names, Q the oaks with hybrid marks and a division, and
            // A the maples, so each setting meets rows that it can change.
            const PlantListQuery q = queryOf(letter, c.switches, c.kinds);
            auto st = openStream(f, q, c.prefs, 2, 3);
            const PlantOrder want = eager(f, q, c.prefs);
            expectSameAs(want, st->rowsAt(0, want.size()), "list '" + QString(letter).toStdString() + "'");
        }
}

TEST_F(Awkward, OrderingInPiecesGivesTheSameRows)
{
    const Plants& f = *fixture;
    const PlantListQuery q = queryOf(QChar());
    const PlantOrder want = eager(f, q, NamePreferences{});
    const QVector<PlantOrderRow>& rows = want.rows();

    auto st = openStream(f, q, NamePreferences{}, 2, 4);
    EXPECT_EQ(st->ordered(), 0) << "nothing is placed before it is asked for";
    // The argument is a row position counted from 0, so placing row 5 takes at least six rows. The
    // list must also remain unfinished, or the reads across the edge below would find everything
    // placed already.
    st->orderTo(5);
    const int placed = st->ordered();
    EXPECT_GE(placed, 6);
    EXPECT_LT(placed, want.size());
    // Rows across the ordered edge: the rest is read as they are asked for.
    QVector<PlantOrderRow> got = st->rowsAt(placed - 2, 5);
    ASSERT_EQ(got.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(sameRow(got[i], rows[placed - 2 + i])) << describe(got[i]);
    // The rows just read end at placed + 2. This position is the next one, so asking for a plant
    // or record number must also read on when the row is not placed yet.
    EXPECT_EQ(st->plantnoAt(placed + 3), rows[placed + 3].plantno);
    EXPECT_EQ(st->recnoAt(placed + 3), rows[placed + 3].recnum);
    // A plant near the end is found by reading on.
    const PlantOrderRow& late = rows[want.size() - 2];
    // The expected answer is the first row with that plant number, should the number occur more
    // than once.
    int firstOfLate = 0;
    while (rows[firstOfLate].plantno != late.plantno)
        ++firstOfLate;
    EXPECT_EQ(st->rowOfPlant(late.plantno), firstOfLate);
    // That a plant is missing is known only once the list has been read to its end, which is why
    // the stream is complete afterwards.
    EXPECT_EQ(st->rowOfPlant(999999), -1);
    EXPECT_TRUE(st->complete());
    EXPECT_FALSE(st->orderSome());

    auto idle = openStream(f, q, NamePreferences{}, 1, 2);
    int calls = 0;
    while (idle->orderSome())
        ++calls;
    EXPECT_GT(calls, 3) << "each call reads a part";
    EXPECT_TRUE(idle->complete());
    expectSameAs(want, idle->rowsAt(0, want.size()), "in idle parts");
    // Positions outside the list give 0 instead of failing, and a range reaching past the end is
    // cut: ten rows asked for from the last position give one.
    EXPECT_EQ(idle->plantnoAt(want.size()), 0);
    EXPECT_EQ(idle->plantnoAt(-1), 0);
    EXPECT_TRUE(idle->rowsAt(want.size() - 1, 10).size() == 1);
}

TEST(PlantStream, WritesAfterOpeningLeaveTheOrderOfThatMoment)
{
    Plants f;
    for (const char* genus : {"Abies", "Betula", "Carpinus", "Fagus", "Malus", "Prunus", "Sorbus", "Tilia"})
        for (int i = 0; i < 3; ++i)
            f.plant(genus, QString("s%1").arg(i));
    const PlantListQuery q = queryOf(QChar());
    const PlantOrder before = eager(f, q, NamePreferences{});
    auto st = openStream(f, q, NamePreferences{}, 2, 2);
    st->orderTo(1);
    // The stream must be unfinished here, otherwise the write below could not show that it makes
    // the stream read the rest first.
    ASSERT_FALSE(st->complete());

    const qint64 abies = f.db().scalar("SELECT recno FROM plants WHERE genus = 'Abies' LIMIT 1").toLongLong();
    // The rename would move the plant from the first genus to the last. As the stream finishes
    // before the change is made, the plant keeps its old place.
    f.db().update("plants", abies, {{"genus", "Zelkova"}}); // from the top to the bottom
    EXPECT_TRUE(st->complete()) << "read whole before the first write";
    f.db().markDeleted("plants",
                       f.db().scalar("SELECT recno FROM plants WHERE genus = 'Malus'").toLongLong());
    f.plant("Aaron", "new");

    ASSERT_EQ(st->size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        // The deleted Malus keeps its row, and the new Aaron, which would sort to the top, gets
        // none: the 24 rows are those of the moment before the first write.
        EXPECT_EQ(st->recnoAt(i), before.rows()[i].recnum) << i;
        EXPECT_EQ(st->plantnoAt(i), before.rows()[i].plantno) << i;
    }
    // Texts are read when asked for: the renamed plant shows its new name where it stood.
    const QVector<PlantOrderRow> rows = st->rowsAt(0, before.size());
    // The row is found by record number because its name is no longer the one it was sorted under.
    const auto renamed =
        std::find_if(rows.begin(), rows.end(), [&](const PlantOrderRow& r) { return r.recnum == abies; });
    ASSERT_NE(renamed, rows.end());
    EXPECT_TRUE(renamed->plname.startsWith("Zelkova"));
}

TEST(PlantStream, AClosedOrReplacedDatabaseLeavesUnreadRowsEmpty)
{
    Plants f;
    // The zero padding makes name order equal to the order of adding: Genus02 comes before
    // Genus10, and plant number n stands in row n - 1.
    for (int i = 0; i < 20; ++i)
        f.plant(QString("Genus%1").arg(i, 2, 10, QLatin1Char('0')), "x");
    auto st = openStream(f, queryOf(QChar()), NamePreferences{}, 2, 2);
    st->orderTo(3);
    ASSERT_TRUE(st->orderSome()); // the count
    ASSERT_EQ(st->size(), 20);
    const int placed = st->ordered();
    ASSERT_LT(placed, 20);
    const qint64 first = st->plantnoAt(0);

    f.s.closeDatabases();
    EXPECT_FALSE(st->orderSome());
    EXPECT_EQ(st->plantnoAt(placed + 1), 0);
    // Plant 19 stands in row 18, near the end and not yet placed. With the database closed the
    // stream cannot read on to it, so it is reported as not found.
    EXPECT_EQ(st->rowOfPlant(19), -1);
    EXPECT_EQ(st->plantnoAt(0), first) << "a placed row keeps its plant";
    const QVector<PlantOrderRow> rows = st->rowsAt(0, 20);
    // The count was taken before closing, so 20 rows still come back. Placed rows keep their plant
    // number, unplaced ones have 0, and the texts are empty throughout, because they are read when
    // asked for.
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows[0].plantno, first);
    for (const PlantOrderRow& r : rows)
        EXPECT_TRUE(r.plname.isEmpty() && r.plixname.isEmpty());
    EXPECT_EQ(rows[placed + 1].plantno, 0);

    // Another database in the session is not read in its place.
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {});
    // The folders are the same as before, yet the stream belongs to the database it was opened on
    // and does not pick up the new one.
    EXPECT_EQ(st->plantnoAt(placed + 1), 0);
    EXPECT_TRUE(st->rowsAt(0, 1).at(0).plname.isEmpty());
    st.reset(); // its write watch went with the old database
    // A write with the stream gone: a watch it had left behind would be called here.
    f.plant("Acer", "after");
}

TEST(PlantStream, LettersWithoutPlantsOrWithOnlyCommonNames)
{
    Plants f;
    f.plant("Acer", "palmatum");
    f.common("Mint");
    f.common("mallow");
    f.common("Marigold", {{"colour", "orange"}});
    // Q has no plants at all, while the M and m lists can hold only common names, since the one
    // genus stored is Acer.
    for (const QChar letter : {QChar('Q'), QChar('M'), QChar('m')}) {
        const PlantListQuery q = queryOf(letter);
        auto st = openStream(f, q, NamePreferences{});
        const PlantOrder want = eager(f, q, NamePreferences{});
        st->orderSome();
        EXPECT_EQ(st->size(), want.size());
        // More rows are asked for than exist, so the range is cut to the size of the list.
        expectSameAs(want, st->rowsAt(0, 100), QString(letter).toStdString());
        EXPECT_EQ(st->plantnoAt(0), want.isEmpty() ? 0 : want.rows()[0].plantno);
    }
    PlantListQuery genus;
    genus.kind = PlantListQuery::Kind::Genus;
    genus.genuscd = 404;
    const auto none = PlantStream::open(f.s, genus, NamePreferences{}, SubspeciesTypes::load(f.db()));
    ASSERT_TRUE(none);
    // Checked before any ordering call: a genus without plants is finished as soon as it is
    // opened.
    EXPECT_TRUE(none->complete()) << "a genus without plants";
    EXPECT_EQ(none->size(), 0);
    EXPECT_FALSE(none->orderSome());
}

TEST(PlantStream, PhotoKindsAreReadForTheRowsAskedForAcrossReads)
{
    Plants f;
    // More plants than one read of the rows' photos holds.
    std::vector<qint64> plantnos;
    for (int i = 0; i < 450; ++i)
        plantnos.push_back(f.plantnoOf(f.plant(QString("Genus%1").arg(i, 3, 10, QLatin1Char('0')), "x")));
    int picno = 1000;
    // The names are padded to three digits, so position and row agree. The chosen rows are the
    // first, the last, and neighbours on both sides of 200 and 400.
    for (const int at : {0, 198, 199, 200, 201, 399, 400, 449}) {
        const qint64 plantno = plantnos[size_t(at)];
        f.photo(plantno, ++picno, "M");
        // The live kind differs from a kind that must not count. At 200 it is L, so a W in the row
        // could only come through the deleted link; at 199 it is W, so an L could only come from
        // the deleted photo.
        f.photo(plantno, ++picno, at % 2 ? "W" : "L");
        f.photo(plantno, ++picno, "W", true); // through a deleted link
        f.add("plantpic", {{"plantno", plantno}, {"picno", ++picno}});
        f.db().markDeleted("picheads",
                           f.add("picheads", {{"picno", picno}, {"picfname", "gone"}, {"oleflag", "L"}}));
        if (at % 3 == 0) // both kinds through two links to one photo number
            f.photo(plantno, ++picno, at % 2 ? "L" : "W");
    }
    const PlantListQuery q = queryOf(QChar());
    const PlantOrder want = eager(f, q, NamePreferences{});
    // Rows 0, 198, 201 and 399 divide by 3 and get both kinds. Without such rows the comparison
    // would not show whether the second kind is kept.
    ASSERT_GT(std::count_if(want.rows().begin(), want.rows().end(),
                            [](const PlantOrderRow& r) { return r.lhaslpics && r.lhaswpics; }),
              0);
    auto st = openStream(f, q, NamePreferences{});
    const QVector<PlantOrderRow> all = st->rowsAt(0, want.size());
    expectSameAs(want, all, "whole");
    // These parts, rows 190 to 204 and 395 to 409, start at other places than the full read did,
    // so the photos must follow the rows and not their place in a read.
    for (const int first : {190, 395}) {
        const QVector<PlantOrderRow> part = st->rowsAt(first, 15);
        for (int i = 0; i < part.size(); ++i)
            EXPECT_TRUE(sameRow(part[i], want.rows()[first + i])) << describe(part[i]);
    }
}

TEST(PlantStream, AGroupLongerThanABatchIsReadInRangesWithoutLosingARow)
{
    Plants f;
    f.plant("Abies", "alba");
    std::vector<qint64> salix, taxus;
    for (int i = 0; i < 9; ++i) {
        // Adding the two genera in turn leaves gaps in the record numbers of each, so neither
        // group is one unbroken run of records.
        salix.push_back(f.plant("Salix", QString("s%1").arg(i % 4)));
        taxus.push_back(f.plant("Taxus", QString("t%1").arg(i % 3)));
    }
    f.plant("Ulmus", "glabra");
    // Plants sharing a number across a range's edge, one without a number,
    // and a group whose number another program wrote as text.
    for (const int i : {2, 3, 4, 5})
        writeElsewhere(f.dataFile(), "UPDATE plants SET plantno = 500 WHERE recno = ?", {}, salix[size_t(i)]);
    // In SQL a comparison with NULL is not true, so a plant without a number falls outside any
    // range given by numbers and would be lost unless it is read separately.
    writeElsewhere(f.dataFile(), "UPDATE plants SET plantno = NULL WHERE recno = ?", {}, salix[7]);
    // SQLite cannot turn 'x7' into a number and keeps it as text, which sorts after any number. A
    // range with a numeric upper end would miss it.
    writeElsewhere(f.dataFile(), "UPDATE plants SET plantno = 'x7' WHERE recno = ?", {}, taxus[4]);
    const PlantListQuery q = queryOf(QChar(), NameSwitches::all(), false);
    const PlantOrder want = eager(f, q, NamePreferences{});
    // One Abies, nine Salix, nine Taxus and one Ulmus, all live: the odd plant numbers must not
    // cost a row in the whole build either.
    ASSERT_EQ(want.size(), 20);
    for (const auto& [first, most] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}}) {
        auto st = openStream(f, q, NamePreferences{}, first, most);
        int calls = 0;
        while (st->orderSome())
            ++calls;
        EXPECT_GT(calls, 3) << "a long group takes several calls";
        expectSameAs(want, st->rowsAt(0, want.size()), "batches " + std::to_string(most));
    }
}

namespace {

// A test as a filtered list asks it: some plants refused by their colour,
// number or photo kinds, with the plant numbers told before each read noted.
struct CountingTest {
    int asked = 0;
    int refused = 0;
    std::vector<qint64> told;
    PlantListBuild build(bool byKinds)
    {
        // The functions stored below hold a pointer to this object, so it must outlive the build
        // and the stream that was given it. In the test both counters are declared before the
        // stream and so go after it.
        PlantListBuild b;
        b.ties = PlantTies::FoldedName;
        b.acceptWithLookups = false;
        b.acceptKinds = byKinds;
        b.beforeAccept = [this](const std::vector<qint64>& plantnos) {
            told.insert(told.end(), plantnos.begin(), plantnos.end());
        };
        b.accept = [this, byKinds](const PlantNameParts& p, int kinds) {
            ++asked;
            // By kinds, a plant passes with a photo of any kind. By names, it needs an empty
            // colour and a number that does not leave 1 when divided by 3: plant 2 passes, plant 4
            // is refused for its number and plant 10 for both reasons. Colour and number are in
            // the plant's own row, so no lookups are needed first.
            const bool pass = byKinds ? kinds != 0 : (p.colour.isEmpty() && p.plantno % 3 != 1);
            refused += pass ? 0 : 1;
            return pass;
        };
        return b;
    }
};

PlantListQuery genusQuery(qint64 genuscd)
{
    PlantListQuery q;
    q.kind = PlantListQuery::Kind::Genus;
    q.genuscd = genuscd;
    return q;
}

} // namespace

// Every list, with and without a test, in every batch size: the rows of the
// whole build, each plant asked about once, and the count the size shows.
TEST_F(Awkward, ListsOfAGenusOrWithATestGiveTheWholeBuildsRows)
{
    const Plants& f = *fixture;
    std::vector<std::pair<std::string, PlantListQuery>> lists{{"all", queryOf(QChar())}};
    for (const char c : {'A', 'P', 'R', 'Q', 'a', 'Z'})
        lists.push_back({std::string("letter ") + c, queryOf(QLatin1Char(c))});
    for (const qint64 g : {1, 2, 7, 9, 404}) // 7: no genus row; 9: a common name only; 404: none
        lists.push_back({"genus " + std::to_string(g), genusQuery(g)});
    // Twelve lists, three kinds of test and these four pairs give 144 streams.
    const std::pair<int, int> batches[] = {{1, 1}, {2, 3}, {3, 7}, {0, 0}};
    const SubspeciesTypes types = SubspeciesTypes::load(f.db());
    for (const auto& [name, q] : lists)
        for (const int testKind : {0, 1, 2}) // none, by names, by photo kinds
            for (const auto& [first, most] : batches) {
                const std::string what = name + " test " + std::to_string(testKind) + " batches " +
                                         std::to_string(first) + "/" + std::to_string(most);
                CountingTest wholeTest, streamTest;
                PlantListBuild whole = testKind ? wholeTest.build(testKind == 2) : PlantListBuild{};
                // Set here again because the build without a test starts from the defaults,
                // whereas CountingTest sets it itself.
                whole.ties = PlantTies::FoldedName;
                const PlantOrder want = buildPlantList(f.db(), q, NamePreferences{}, types, whole);
                auto st = PlantStream::open(f.s, q, NamePreferences{}, types,
                                            testKind ? streamTest.build(testKind == 2) : PlantListBuild{});
                ASSERT_TRUE(st) << what;
                if (first > 0)
                    PlantStreamTesting::setBatchSizes(*st, first, most);
                if (testKind) {
                    st->orderTo(1);
                    // How many plants pass is not known until they have been asked about, so a
                    // list with a test shows the number placed so far where an untested one shows
                    // its full count.
                    EXPECT_EQ(st->size(), st->ordered()) << what << ": a tested list counts what it placed";
                }
                // One row more than wanted is asked for, so a surplus row in the stream shows up
                // as a wrong size.
                expectSameAs(want, st->rowsAt(0, want.size() + 1), what);
                st->orderAll();
                EXPECT_EQ(st->size(), want.size()) << what;
                // The counts are compared after orderAll, when the stream has asked about its last
                // plant. Without a test both are 0.
                EXPECT_EQ(streamTest.asked, wholeTest.asked) << what << ": each plant asked once";
                EXPECT_EQ(streamTest.refused, wholeTest.refused) << what;
                std::vector<qint64> a = streamTest.told, b = wholeTest.told;
                // Batches may announce the plants in another order than the whole build does, so
                // the numbers are compared sorted. Duplicates stay in, which lets a plant told
                // twice show.
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                if (q.kind != PlantListQuery::Kind::All) { // the whole build reads the whole list's own way
                    EXPECT_EQ(a, b) << what << ": told of the plants asked about";
                }
                EXPECT_EQ(int(a.size()), streamTest.asked) << what;
            }
}

// A list keys its rows from their stored bytes where it can: every key is
// the one the row's names make, at any place in the bytes it is added to.
TEST(PlantListRows, KeysFromStoredBytesAreThoseTheNamesMake)
{
    Plants f;
    addAwkwardRows(f);
    // Every part at its full width (the key cut at its own), colours beyond
    // the key's width and with blanks about them, a tab in a trade name.
    f.plant(QString(30, 'G'), QString(30, 's'), QString(40, 'c'),
            {{"subspecies", QString(30, 'u')}, {"colour", " " + QString(48, 'k') + " "}});
    // Blanks and tabs at the ends of a colour, and a colour made of nothing else, must be trimmed
    // in the same way by both routes.
    f.plant("Acer", "palmatum", "", {{"colour", "  red\t"}});
    f.plant("Acer", "palmatum", "", {{"colour", "\t "}});
    f.plant("Rosa", "", "Kor-bin 'x'", {{"subspecies", "ICE\tBERG "}, {"sspcode", "T"}, {"pbr", true}});
    // The one trade name here with a letter beyond ASCII, where bytes and characters no longer
    // match one to one.
    f.plant("Rosa", "", "", {{"subspecies", "Café"}, {"sspcode", "T"}});

    PlantListRows rows;
    // The query filters and sorts nothing, so the deleted plants get keys too.
    db::RawQuery st(f.db(),
                    QStringLiteral("SELECT ") % plantListColumns() % QStringLiteral(" FROM plants p"));
    while (st.next())
        rows.append(st);
    // The shared rows make 53 plants and this test adds five, so 58 rows are expected. The check
    // guards against a loop that compares little or nothing.
    ASSERT_GT(rows.size(), 50u);
    const SubspeciesTypes types = SubspeciesTypes::load(f.db());
    NamePreferences shortTrade;
    shortTrade.pufullname = false;
    NamePreferences ownMarks; // not ASCII
    ownMarks.tradebit1 = " «";
    ownMarks.tradebit2 = "»";
    NamePreferences noPbr;
    noPbr.showPBR = false;
    for (const NamePreferences& prefs : {NamePreferences{}, shortTrade, ownMarks, noPbr})
        for (const bool genusList : {false, true}) {
            // Neither buffer is emptied between rows. Each key is added behind the earlier ones,
            // which checks that adding works from any position and leaves the bytes before it
            // alone, including the two blanks at the end of this start.
            QByteArray got("earlier key  ");
            QByteArray want = got;
            PlantNameParts p;
            PlantOrderRow row;
            for (size_t i = 0; i < rows.size(); ++i) {
                // The start of this row's key, taken from the wanted buffer. Because the previous
                // round found both buffers equal, it holds for the other one as well.
                const qsizetype before = want.size();
                rows.partsOf(i, p);
                setPlantListKey(row, p, genusList, prefs, types);
                appendDisporderKey(want, row);
                rows.appendKeyOf(i, got, genusList, prefs, types, p, row);
                // If the buffer had become shorter than it was, first and sliced would be called
                // out of range. Taking the smaller length turns that into a failed comparison
                // instead.
                ASSERT_EQ(got.first(std::min(before, got.size())), want.first(before));
                ASSERT_EQ(got.sliced(std::min(before, got.size())).toStdString(),
                          want.sliced(before).toStdString())
                    << "row " << i << (genusList ? " of a genus list" : "");
            }
        }
}

// A row whose texts are all ASCII is named from its bytes: the display name
// and the finder's order key are those its parts as strings give.
TEST(PlantListRows, AsciiRowsNameAsTheirParts)
{
    Plants f;
    addAwkwardRows(f);
    f.add("ssptypes", {{"sspcode", "G"}, {"ssptype", "Group"}, {"partofname", false}});
    // One stored name has *** between a long and a short form, and the next has a single form, so
    // preferences that choose the short form meet both.
    f.plant("Acer", "palmatum", "", {{"oddname", "Acer palmatum long form *** short\t"}, {"collector", "X"}});
    f.plant("Acer", "", "", {{"oddname", "  one form for both "}});
    f.plant("Ilex", "crenata", "Golden Gem",
            {{"subspecies", "Convexa"},
             {"sspcode", "G"},
             {"group", " SHRUB"},
             {"aas", "G"},
             {"agm", true},
             {"doublefl", true},
             {"male", true},
             {"fruit", true}});
    f.plant("Ilex", "crenata", "",
            {{"aas", "A"},
             {"variegated", true},
             {"female", true},
             {"collector", " KR 123\t"},
             {"colour", QString(45, 'y')}});
    f.plant("Ilex", "crenata", "", {{"group", "Grüppe"}}); // not ASCII: named from strings alone
    f.plant("Quercus", "robur", "Pendula",
            {{"genuscd", 2}, {"speciescd", 3}, {"divcd", 4}, {"sspcode", "S"}, {"subspecies", " x "}});

    PlantListRows rows;
    db::RawQuery st(f.db(),
                    QStringLiteral("SELECT ") % plantListColumns() % QStringLiteral(" FROM plants p"));
    while (st.next())
        rows.append(st);
    const SubspeciesTypes types = SubspeciesTypes::load(f.db());
    // One set of lookups fills both forms of a row, so a difference in the names comes from how
    // they are put together and not from what was looked up.
    PlantNameLookups lookups(f.db(), PlantNameLookups::Mode::Whole);
    NamePreferences shortTrade;
    shortTrade.pufullname = false;
    NamePreferences noPbr;
    noPbr.showPBR = false;
    NamePreferences plain;
    plain.showSYMBOL = plain.showAGM = plain.showDIV = false;
    NameSwitches finder;
    finder.colour = finder.full = true;
    size_t fromBytes = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        PlantNameParts p;
        rows.partsOf(i, p);
        lookups.fill(p);
        AsciiNameParts a;
        // Rows with a text beyond ASCII have no byte form and are left out. The counter below
        // keeps this from passing over too many unnoticed.
        if (!rows.asciiPartsOf(i, a))
            continue;
        ++fromBytes;
        lookups.fill(a);
        for (const NamePreferences& prefs : {NamePreferences{}, shortTrade, noPbr, plain}) {
            for (const NameSwitches& sw : {NameSwitches::all(), NameSwitches{}, finder}) {
                // The name is added behind text already present, which must stay as it is.
                QString got = "earlier ";
                appendPlname(got, a, sw, prefs, types);
                ASSERT_EQ(got.toStdString(), ("earlier " + getPlname(p, sw, prefs, types)).toStdString())
                    << "row " << i;
            }
            QByteArray want("earlier key");
            QByteArray got = want;
            // The wanted key is made from strings, with collector and colour trimmed by the
            // caller. The byte form below gets them trimmed as well, since the two functions are
            // meant to receive the same parts.
            appendDisporderKey(want, getPlxname(p, prefs, types), QStringView(p.collector).trimmed(),
                               QStringView(p.colour).trimmed());
            const QLatin1String colour = text::trimmedAscii(a.colour);
            ASSERT_TRUE(appendDisporderKey(got, a, text::trimmedAscii(a.collector),
                                           QByteArrayView(colour.data(), colour.size()), prefs, types));
            ASSERT_EQ(got.toStdString(), want.toStdString()) << "row " << i;
        }
    }
    // Of the 59 plants nine have a text beyond ASCII: Alder, Larch, Érica, Eßkraut, the dotless
    // ılex, the three with rare code points and Grüppe. That leaves 50, which lies between the two
    // limits of 45 and 54. Plants added to the shared rows shift these numbers.
    EXPECT_GT(fromBytes, 45u);
    EXPECT_LT(fromBytes, rows.size() - 5); // the rows that are not ASCII
}
