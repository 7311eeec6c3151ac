#include "mainwindow/PlantsList.h"
#include "mainwindow/WindowState.h"
#include "plantdata/PlantStream.h"
#include "platform/db/Database.h"

#include "MainFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace mb::plantdata {

// The stream's batch sizes, set small so that a list is read in many parts.
struct PlantStreamTesting {
    static void setBatchSizes(PlantStream& s, int first, int most) { s.setBatchSizes(first, most); }
    static void setNewBatchSizes(int first, int most) { PlantStream::setNewBatchSizes(first, most); }
};

} // namespace mb::plantdata

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;

namespace {

// Every column a reader of a line sees, one line a row.
std::string dump(const LinesView& lines)
{
    std::ostringstream out;
    for (const ListLine& l : lines)
        out << l.text.toStdString() << '|' << l.plantno << '|' << l.ref << '|' << l.orderRow << '|'
            << l.specimenno << '\n';
    return out.str();
}

// Common names among genera, equal keys, names beyond ASCII, photo marks on
// some plants and specimens on a few, in gardener 20's border.
struct Awkward : MainFixture {
    std::vector<qint64> all;
    qint64 rosa = 0;
    qint64 twin = 0;
    qint64 acer = 0;

    Awkward()
    {
        // Every list read in small parts from its first screen on.
        plantdata::PlantStreamTesting::setNewBatchSizes(3, 7);
        open();
        gardener(20, "Ann");
        area(20, 1, "Border");
        rosa = keep(plant("Rosa", "canina"));
        twin = keep(plant("Rosa", "canina")); // the same keys: ties fall to the records
        keep(plant("rosa", "gallica"));
        keep(plant("", "", {{"comname", "Rocket"}}));
        keep(plant("", "", {{"comname", "radish"}}));
        keep(plant("", "", {{"comname", "Rosa"}})); // a common name equal to a genus
        acer = keep(plant("Acer", "palmatum", {{"cultivar", "Bloodgood"}, {"colour", "Red"}}));
        keep(plant("Acer", "palmatum"));
        keep(plant("Œnothera", "biennis"));
        keep(plant("Ölbaum", "europaea"));
        keep(plant("Primula", "vulgaris", {{"cultivar", "Größe"}}));
        keep(plant("Paeonia", "lactiflora"));
        keep(plant("", "", {{"comname", "Æble"}}));
        // Enough small genera for letter R and the whole list to pass a block of lines.
        db::Transaction tx(db());
        for (int i = 0; i < 200; ++i)
            keep(plant(QStringLiteral("Ru") + QChar(u'a' + i % 26) + QChar(u'a' + i / 26),
                       QStringLiteral("sp"), {{"colour", i % 3 ? "" : "Black"}}));
        tx.commit();
        photo(rosa, 1, "L");
        photo(rosa, 2, "W");
        photo(acer, 3, "W");
        photo(all.back(), 4, "L");
        for (const qint64 p : {rosa, twin, acer})
            place(20, 1, p);
        specimen(rosa, "R1", {{"grno", 20}, {"gnareacd", 1}});
        specimen(rosa, "R2", {{"grno", 20}, {"gnareacd", 1}});
        specimen(acer, "A1", {{"grno", 20}, {"gnareacd", 1}});
        // For the specimen tests: perished and removed ones, another gardener's,
        // types, a deleted plant and a blank genus.
        area(21, 1, "Pond");
        for (int i = 0; i < 200; i += 7) {
            const qint64 p = all[size_t(13 + i)];
            specimen(p, QStringLiteral("D%1").arg(i),
                     {{"grno", i % 2 ? 20 : 21},
                      {"gnareacd", 1},
                      {"perished", i % 3 == 0},
                      {"removed", i % 3 == 1}});
            if (i % 5 == 0)
                place(20, 1, p);
        }
        keep(plant("Rubus", "idaeus", {{"group", "SHR"}}));
        keep(plant("Rubus", "fruticosus", {{"group", "SHR"}, {"colour", "black"}}));
        keep(plant("   ", "", {{"comname", "Beech"}}));
        db().markDeleted("plants", db().scalar("SELECT recno FROM plants WHERE plantno = ?",
                                               {keep(plant("Rubus", "gone"))})
                                       .toLongLong());
        const auto [gr, ar] = choose(20, 1);
        s.grindx = gr;
        s.areaindx = ar;
    }
    ~Awkward() { plantdata::PlantStreamTesting::setNewBatchSizes(0, 0); }
    qint64 keep(qint64 plantno)
    {
        all.push_back(plantno);
        return plantno;
    }
    qint64 lstgenuscd = 0; // the genus a genus listing lists
    PlantsList fill(const QString& code, bool stream)
    {
        o.streamLists = stream;
        PlantsList l = fillPlantsList(s, o, code, s.grindx, s.areaindx, lstgenuscd);
        if (l.streamed)
            readInParts(*l.streamed);
        return l;
    }
    static void readInParts(StreamedPlantLines& lines)
    {
        plantdata::PlantStreamTesting::setBatchSizes(lines.stream(), 3, 7);
    }
};

const char* const kCodes[] = {"*ALL", "R", "A", "P", "O", "Z", "X"};

} // namespace

TEST(StreamedPlantsList, GivesTheLinesCountsAndPlantsOfTheListBuiltWhole)
{
    Awkward f;
    for (const bool photoInfo : {false, true})
        for (const char* code : kCodes) {
            SCOPED_TRACE(std::string(code) + (photoInfo ? " with photo info" : ""));
            f.o.prefs.showPicInfo = photoInfo;
            const PlantsList built = f.fill(QLatin1String(code), false);
            const PlantsList streamed = f.fill(QLatin1String(code), true);
            EXPECT_EQ(bool(streamed.streamed), built.listed > 0) << "a list with plants is streamed";
            EXPECT_GE(streamed.listed, std::min(built.listed, int(StreamedPlantLines::kBlock)))
                << "the first screen's lines are read";
            EXPECT_LE(streamed.listed, built.listed);
            EXPECT_EQ(streamed.skipped(), built.skipped());
            EXPECT_EQ(countListedPlants(streamed.lines, f.s.initno),
                      countListedPlants(built.lines, f.s.initno));
            // Plants found by reading on, then every line, then the plants in order.
            for (const qint64 p : f.all)
                EXPECT_EQ(rowOfPlant(streamed.lines, p, f.s.initno), rowOfPlant(built.lines, p, f.s.initno))
                    << "plant " << p;
            EXPECT_EQ(rowOfPlant(streamed.lines, f.s.initno, f.s.initno), -1);
            EXPECT_EQ(dump(streamed.lines), dump(built.lines));
            EXPECT_EQ(plantsInOrder(streamed), plantsInOrder(built));
            EXPECT_EQ(plantsInOrder(f.fill(QLatin1String(code), true)), plantsInOrder(built))
                << "from the start";
        }
    EXPECT_TRUE(f.fill("*ALL", true).streamed);
}

// Every filter test, and a genus, streamed and built whole: line for line,
// header and its count included, with the plants found and the count of
// those left out; the header and the lines grow as the stream is read.
TEST(StreamedPlantsList, ListsWithATestOrOfAGenusGiveTheLinesOfTheListBuiltWhole)
{
    Awkward f;
    const qint64 rosa = f.genusCode("Rosa");
    const qint64 rubus = f.genusCode("Rubus");
    const struct {
        const char* what;
        std::function<void(ListOptions&)> set;
    } tests[] = {
        {"no test", [](ListOptions&) {}},
        {"colour", [](ListOptions& o) { o.colours = {QStringLiteral("BLACK")}; }},
        {"colours",
         [](ListOptions& o) {
             o.colours = {QStringLiteral("RED"), QStringLiteral("BLA")};
         }},
        {"type", [](ListOptions& o) { o.plantType = QStringLiteral("SHR"); }},
        {"this gardener's", [](ListOptions& o) { o.prefs.filters.pthisGP = true; }},
        {"alive", [](ListOptions& o) { o.prefs.filters.aliveP = true; }},
        {"alive or none",
         [](ListOptions& o) {
             o.prefs.filters.aliveP = true;
             o.prefs.filters.includeP = true;
         }},
        {"alive in a season",
         [](ListOptions& o) {
             o.prefs.filters.aliveP = true;
             o.snapyear = 2015;
         }},
        {"perished", [](ListOptions& o) { o.prefs.filters.deadP = true; }},
        {"removed", [](ListOptions& o) { o.prefs.filters.removedP = true; }},
        {"no specimens", [](ListOptions& o) { o.prefs.filters.noSmnsP = true; }},
        {"no specimens of this gardener",
         [](ListOptions& o) {
             o.prefs.filters.noSmnsP = true;
             o.prefs.filters.pthisGP = true;
         }},
        {"disc or web", [](ListOptions& o) { o.photos = PhotoFilter::DiscOrWeb; }},
        {"web", [](ListOptions& o) { o.photos = PhotoFilter::Web; }},
        {"no disc", [](ListOptions& o) { o.photos = PhotoFilter::NoDisc; }},
        {"as the tab opens, with photos",
         [](ListOptions& o) {
             o.prefs.filters = FilterFlags::defaults();
             o.photos = PhotoFilter::DiscOrWeb;
         }},
        {"a colour nothing has", [](ListOptions& o) { o.colours = {QStringLiteral("MAUVE")}; }},
    };
    const struct {
        const char* code;
        qint64 genuscd;
    } lists[] = {{"*ALL", 0},
                 {"R", 0},
                 {"A", 0},
                 {"P", 0},
                 {"Z", 0},
                 {kShowGenus, rosa},
                 {kShowGenus, rubus},
                 {kShowCultivar, rosa},
                 {kShowGenus, 4040}};
    for (const auto& t : tests)
        for (const auto& l : lists)
            for (const bool photoInfo : {false, true}) {
                SCOPED_TRACE(std::string(t.what) + " on " + l.code + " " + std::to_string(l.genuscd) +
                             (photoInfo ? " with photo info" : ""));
                f.o = ListOptions();
                t.set(f.o);
                f.o.prefs.showPicInfo = photoInfo;
                f.lstgenuscd = l.genuscd;
                const QString code = QLatin1String(l.code);
                const PlantsList built = f.fill(code, false);
                const PlantsList streamed = f.fill(code, true);
                EXPECT_EQ(bool(streamed.streamed), built.listed > 0) << "a list with plants is streamed";
                if (streamed.streamed) {
                    EXPECT_LE(streamed.listed, built.listed);
                    // Read in parts: the lines known grow, the header comes with the first plant left out.
                    const LinesView lines = streamed.lines;
                    qsizetype known = lines.size();
                    while (streamed.streamed->orderSome()) {
                        EXPECT_GE(lines.size(), known);
                        known = lines.size();
                        if (streamed.streamed->headLines() > 0) {
                            EXPECT_EQ(lines.at(1).text.left(20), built.lines.at(1).text.left(20));
                        }
                    }
                    EXPECT_EQ(lines.size(), built.lines.size());
                }
                EXPECT_EQ(dump(streamed.lines), dump(built.lines));
                EXPECT_EQ(streamed.skipped(), built.skipped());
                EXPECT_EQ(countListedPlants(streamed.lines, f.s.initno),
                          countListedPlants(built.lines, f.s.initno));
                for (const qint64 p : f.all)
                    EXPECT_EQ(rowOfPlant(streamed.lines, p, f.s.initno),
                              rowOfPlant(built.lines, p, f.s.initno))
                        << "plant " << p;
                EXPECT_EQ(plantsInOrder(streamed), plantsInOrder(built));
                // From the start, read by walking the lines and by finding a plant.
                EXPECT_EQ(dump(f.fill(code, true).lines), dump(built.lines));
                if (!f.all.empty()) {
                    const PlantsList again = f.fill(code, true);
                    EXPECT_EQ(rowOfPlant(again.lines, f.all.back(), f.s.initno),
                              rowOfPlant(built.lines, f.all.back(), f.s.initno));
                    EXPECT_EQ(again.skipped(), built.skipped());
                }
            }
}

// Without the gardens tag of a gardener's placements (a read-only file of an
// older layout) this gardener's plants are looked up read by read: the same lines.
TEST(StreamedPlantsList, ThisGardenersPlantsWithoutThePlacementsTagGiveTheSameLines)
{
    Awkward f;
    f.db().exec("DROP INDEX gardens_grxdxpno");
    for (const char* code : {"*ALL", "R"}) {
        SCOPED_TRACE(code);
        f.o = ListOptions();
        f.o.prefs.filters = FilterFlags::defaults();
        f.o.prefs.filters.pthisGP = true;
        const PlantsList built = f.fill(QLatin1String(code), false);
        const PlantsList streamed = f.fill(QLatin1String(code), true);
        ASSERT_TRUE(streamed.streamed);
        while (streamed.streamed->orderSome()) {
        }
        EXPECT_EQ(dump(streamed.lines), dump(built.lines));
        EXPECT_EQ(streamed.skipped(), built.skipped());
    }
}

// Specimen lines put under one plant line and then another, on the list
// streamed and the one built whole, before and after the order is read on.
TEST(StreamedPlantsList, SpecimenLinesGoUnderAPlantAsOnTheListBuiltWhole)
{
    for (const char* code : {"*ALL", "R", "A"}) {
        SCOPED_TRACE(code);
        Awkward f;
        WindowState built(f.s);
        WindowState streamed(f.s);
        for (WindowState* st : {&built, &streamed}) {
            st->setNowshowing(QLatin1String(code));
            st->setStreamLists(st == &streamed);
            st->setFilters(FilterFlags());
            st->fillPlantsList();
        }
        ASSERT_TRUE(streamed.myPLTS().streamed);
        Awkward::readInParts(*streamed.myPLTS().streamed);
        // A click before the order is read on: the lines about it are those of the whole list.
        EXPECT_EQ(streamed.showSpecimens(ListKind::Plants, 0), built.showSpecimens(ListKind::Plants, 0));
        EXPECT_EQ(dump(streamed.smns().lines), dump(built.smns().lines));
        ASSERT_LE(streamed.lines(ListKind::Plants).size(), built.lines(ListKind::Plants).size())
            << "the lines read so far";
        ASSERT_GE(streamed.lines(ListKind::Plants).size(),
                  std::min<qsizetype>(StreamedPlantLines::kBlock, built.lines(ListKind::Plants).size()));
        for (int row = 0; row < std::min<qsizetype>(6, built.lines(ListKind::Plants).size()); ++row) {
            EXPECT_EQ(dump(ListLines{streamed.lines(ListKind::Plants).at(row)}),
                      dump(ListLines{built.lines(ListKind::Plants).at(row)}));
        }
        if (built.lines(ListKind::Plants).size() > 2 * StreamedPlantLines::kBlock) {
            EXPECT_FALSE(streamed.myPLTS().streamed->complete()) << "only the first lines' part is read";
        }
        auto same = [&](const char* what) {
            SCOPED_TRACE(what);
            const LinesView a = built.lines(ListKind::Plants);
            const LinesView b = streamed.lines(ListKind::Plants);
            EXPECT_EQ(dump(b), dump(a));
            for (const qint64 p : f.all)
                EXPECT_EQ(rowOfPlant(b, p, f.s.initno), rowOfPlant(a, p, f.s.initno)) << "plant " << p;
            for (int row = -1; row <= int(a.size()); ++row) {
                const auto pa = pickAt(a, row);
                const auto pb = pickAt(b, row);
                ASSERT_EQ(bool(pb), bool(pa)) << "row " << row;
                if (pa) {
                    EXPECT_EQ(std::pair(pb->plantno, pb->specimen), std::pair(pa->plantno, pa->specimen));
                }
            }
            // The plants listed, without the lines put under one, as the list built whole counts them when
            // filled.
            EXPECT_EQ(countListedPlants(b, f.s.initno), built.myPLTS().listed);
        };
        same("as filled");
        // The last plant, then the first (its lines above the others now), then one between.
        const int n = int(built.lines(ListKind::Plants).size());
        for (const int row : {n - 1, 0, n / 2}) {
            const int at = rowOfPlant(built.lines(ListKind::Plants),
                                      built.lines(ListKind::Plants).at(row).plantno, f.s.initno);
            const int a = built.showSpecimens(ListKind::Plants, at);
            const int b = streamed.showSpecimens(ListKind::Plants, at);
            EXPECT_EQ(b, a);
            EXPECT_EQ(dump(streamed.smns().lines), dump(built.smns().lines));
            same("after a click");
        }
        // Lines made elsewhere, under the row below the inserted ones.
        const ListLines own{ListLine{QStringLiteral("  S1"), f.rosa, 77, 0, 0, 5, false}};
        const int below = std::min(n - 1, 3);
        EXPECT_EQ(streamed.putUnder(ListKind::Plants, below, own),
                  built.putUnder(ListKind::Plants, below, own));
        same("lines put under a plant");
        while (streamed.myPLTS().streamed->orderSome()) {
        }
        same("the order read to its end");
    }
}

// A source of `n` plant lines that counts the lines it was asked for.
struct CountingSource : LineSource {
    int n = 0;
    mutable int asked = 0;
    explicit CountingSource(int rows) : n(rows) {}
    int size() const override { return n; }
    ListLine lineAt(int row) override
    {
        ++asked;
        return ListLine{QStringLiteral("P%1").arg(row), 1000 + row, 0, 0, row + 1, 0, false};
    }
    int rowOfPlant(qint64 plantno) override
    {
        return plantno >= 1000 && plantno < 1000 + n ? int(plantno - 1000) : -1;
    }
    QList<qint64> plantnos() override { return {}; }
    bool complete() const override { return true; }
    bool orderSome() override { return false; }
};

TEST(PlantLines, InsertedLinesStandAndGoAsOnAVectorWithoutMakingEveryLine)
{
    constexpr int kRows = 10000;
    auto source = std::make_shared<CountingSource>(kRows);
    PlantLines lazy = PlantLines::streamed(source);
    ListLines eager;
    for (int i = 0; i < kRows; ++i)
        eager.append(source->lineAt(i));
    source->asked = 0;
    const ListLines two{ListLine{QStringLiteral("  s1"), 1, 11, 0, 0, 1, false},
                        ListLine{QStringLiteral("  add"), 1, kInitNo, 0, 0, kInitNo, false}};
    const ListLines none;
    // (under row, lines put there) in turn; -1 removes the inserted lines only.
    const struct {
        int row;
        const ListLines* lines;
    } steps[] = {{5, &two},     {7, &two}, {6, &two},     {0, &none},           {kRows - 1, &two},
                 {kRows, &two}, {3, &two}, {-1, nullptr}, {kRows + 1, nullptr}, {4, &two},
                 {5, nullptr}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.row);
        if (step.lines)
            EXPECT_EQ(showUnder(lazy, step.row, *step.lines), showUnder(eager, step.row, *step.lines));
        else
            EXPECT_EQ(removeInserted(lazy, step.row), removeInserted(eager, step.row));
        ASSERT_EQ(lazy.size(), eager.size());
        for (const int row : {0, 3, 4, 5, 6, 7, 8, kRows - 1, int(eager.size()) - 1})
            EXPECT_EQ(dump(ListLines{lazy.at(row)}), dump(ListLines{eager.at(row)})) << "row " << row;
        for (const int plant : {1000, 1004, 1005, 1006, 1000 + kRows - 1, 999, 1000 + kRows})
            EXPECT_EQ(rowOfPlant(lazy, plant, kInitNo), rowOfPlant(eager, plant, kInitNo)) << plant;
    }
    EXPECT_LT(source->asked, 200) << "only the lines read were made";
    EXPECT_EQ(dump(lazy), dump(eager));
}
