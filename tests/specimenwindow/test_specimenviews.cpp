#include "events/EventsFixture.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "specimenwindow/SpecimenFacts.h"
#include "specimenwindow/SpecimenViews.h"
#include "specimenwindow/ViewReading.h"
#include "support/CommitBetweenParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::EventsFixture;

namespace {

struct Views : ::testing::Test, EventsFixture {
    const QDate jan{2024, 1, 1};
    ViewOptions o;

    Views()
    {
        s.datefmt = "dd/MM/yyyy";
        add("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
        add("cultures",
            {{"culturecd", "*"}, {"culturede", "*Add to container"}, {"culturedea", "*Added to container"}});
        gardener(20, "Ann");
        area(20, 1, "Rose Border", 1);
        area(20, 2, "Greenhouse", 2);
    }

    QStringList texts(const ViewLines& v) const
    {
        QStringList out;
        for (const SpecimenLine& l : v.lines)
            out << l.text;
        return out;
    }
    // A plant with one specimen in area 20/1, watered on `when`.
    void wateredRose(qint64 plantno, const QString& ref, const QDate& when)
    {
        plant(plantno, "Rosa", "gallica");
        place(20, 1, plantno, 1);
        specimen(plantno, 1, ref, {{"grno", 20}, {"gnareacd", 1}});
        event(plantno, 1, when, "W");
    }
};

} // namespace

TEST(SpecimenValues, QuantityTextAndValue)
{
    const std::pair<qint64, QString> quantities[] = {{1, "Qty:1x   "},
                                                     {25, "Qty:25x  "},
                                                     {1234, "Qty:1234x"},
                                                     {12345, "Qty:12345x"},
                                                     {123456, "Qty:123456x"}};
    for (const auto& [qty, text] : quantities)
        EXPECT_EQ(quantityText(qty), text) << qty;

    struct Case {
        double price;
        qint64 qty, priceQty;
        double value;
    };
    const Case cases[] = {
        {10.0, 3, 2, 15.0}, {1.0, 1, 3, 0.33}, {2.0, 1, 3, 0.67}, {5.0, 4, 0, 0.0}, {0.0, 9, 1, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(specimenValue(c.price, c.qty, c.priceQty), c.value) << c.price << "x" << c.qty;
}

// A plant in two container items and out of any has three plant lines, one
// per group, each container group under its heading; a multiple-pot filling
// says so in its heading and plant line.
TEST_F(Views, AreaViewGroupsByContainerItem)
{
    plant(5, "Acer", "palmatum");
    place(20, 1, 5, 3);
    pot(12, "Clay pot", 4);
    pot(14, "Seed tray", 2);
    add("potfills", {{"potcd", 12}, {"potno", 3}, {"fillno", 1}, {"fillde", "John Innes 2"}});
    for (int no : {1, 2, 3, 4})
        specimen(5, no, QString("A%1").arg(no), {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", no}});
    event(5, 1, jan, "W");
    stay(5, 2, jan, {}, 12, 3, 1);
    stay(5, 3, jan.addDays(-30), jan, 12, 1, 1); // left that item: in no container
    stay(5, 3, jan.addDays(5), {}, 14, 1, 2, "*", {{"multino", 7}, {"potsused", 2}, {"qtyperpot", 5}});
    stay(5, 4, jan.addDays(-9), {}, 12, 2, 1); // two open stays: the later wins
    stay(5, 4, jan.addDays(9), {}, 12, 3, 1);

    const ViewLines v = areaView(s, 20, 1, o);
    const QStringList expected{
        "Acer palmatum ",
        QString(22, ' ') + "Qty:1x    SM: A1              " + QString(40, ' ') + " Watered:-01/01/2024",
        "---------- C#12-3-1 Container#: 12 (Clay pot) - Item#3- Fill No: 1 (Fill Desc. John Innes 2) "
        "--------------------",
        "C#12-3-1 Acer palmatum ",
        QString(22, ' ') + "Qty:2x    SM: A2              " + QString(40, ' ') +
            " *Added to container:-01/01/2024",
        QString(22, ' ') + "Qty:4x    SM: A4              " + QString(40, ' ') +
            " *Added to container:-10/01/2024",
        "---------- C#14- in 2 Pots with 5 per pot Container#: 14 (Seed tray) (Fill Desc. ) "
        "--------------------",
        "C#14 (Multi Pots) Acer palmatum ",
        QString(22, ' ') + "Qty:3x    SM: A3              " + QString(40, ' ') +
            " *Added to container:-06/01/2024",
    };
    EXPECT_EQ(texts(v), expected);
    EXPECT_EQ(v.plantCount, 1);
    ASSERT_EQ(v.lines.size(), expected.size());
    EXPECT_EQ(v.lines[0].kind, LineKind::Plant);
    EXPECT_EQ(v.lines[1].kind, LineKind::Specimen);
    EXPECT_EQ(v.lines[2].kind, LineKind::ContainerHeading);
    EXPECT_EQ(v.lines[2].plantno, kInitNo);
    EXPECT_EQ(v.lines[4].pot.potcd, 12);
    EXPECT_EQ(v.lines[4].pot.potno, 3);
    EXPECT_GT(v.lines[4].pot.potEvRecno, 0);
    EXPECT_EQ(v.lines[8].pot.multino, 7);
    EXPECT_EQ(chkForPots(db(), 5, 4).potno, 3) << "the later open stay";
    EXPECT_EQ(chkForPots(db(), 5, 1).potsrecno, 0);
}

// The views read of a specimen's events only its last open stay and its
// last done event: each the last in date order, ties to the later row,
// deleted rows left out, as a read of every event (chkForPots) finds them.
TEST_F(Views, TheLastOpenStayAndTheLastDoneEventOfEveryEvent)
{
    plant(5, "Acer", "palmatum");
    place(20, 1, 5, 1);
    pot(12, "Clay pot", 4);
    const QDate feb = jan.addMonths(1);
    const QVariantMap planned{{"statuscd", "P"}};
    struct Case {
        const char* name;
        std::function<void()> events;
        QString container; // the plant line's lead; "" in none
        QString event;     // the specimen line's; "": passed over
    };
    const Case cases[] = {
        {"two open stays on one date, watered after",
         [&] {
             stay(5, 1, jan, {}, 12, 1, 1);
             stay(5, 1, jan, {}, 12, 2, 1);
             event(5, 1, feb, "W");
         },
         "C#12-2-1 ", "Watered:-01/02/2024"},
        {"the later open stay deleted",
         [&] {
             stay(5, 1, jan, {}, 12, 1, 1);
             deleted("spevents", stay(5, 1, feb, {}, 12, 2, 1));
         },
         "C#12-1-1 ", "*Added to container:-01/01/2024"},
        {"a closed stay after the open one, then water planned",
         [&] {
             stay(5, 1, feb, {}, 12, 1, 1, "*", planned);
             stay(5, 1, feb.addDays(1), feb.addDays(9), 12, 3, 1);
             event(5, 1, feb.addDays(20), "W", planned);
         },
         "C#12-1-1 ", "*Added to container:-02/02/2024"},
        {"out dates empty, blank and null",
         [&] {
             stay(5, 1, jan, {}, 12, 1, 1, "*", {{"outdate", ""}});
             db().exec(
                 "INSERT INTO spevents (plantno, specimenno, eventdt, culturecd, statuscd, potcd, potno, "
                 "fillno, outdate) VALUES (5, 1, '2024-01-01', '*', 'D', 12, 2, 1, ' ')");
             stay(5, 1, jan.addDays(-1), {}, 12, 3, 1, "*", {{"outdate", QVariant()}});
         },
         "C#12-1-1 ", "*Added to container:-01/01/2024"},
        {"container codes read as 0",
         [&] {
             stay(5, 1, jan, {}, 12, 1, 1);
             db().exec(
                 "INSERT INTO spevents (plantno, specimenno, eventdt, culturecd, statuscd, potcd, potno) "
                 "VALUES (5, 1, '2024-02-01', 'W', 'D', NULL, 7), (5, 1, '2024-02-01', 'W', 'D', 0.5, 8)");
         },
         "C#12-1-1 ", "Watered:-01/02/2024"},
        {"the last done event deleted",
         [&] {
             event(5, 1, jan, "W");
             deleted("spevents", event(5, 1, feb, "*"));
         },
         "", "Watered:-01/01/2024"},
        {"nothing done", [&] { stay(5, 1, jan, {}, 12, 1, 1, "*", planned); }, "C#12-1-1 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec("DELETE FROM specimen");
        db().exec("DELETE FROM spevents");
        specimen(5, 1, "A1", {{"grno", 20}, {"gnareacd", 1}});
        c.events();
        const ViewLines v = areaView(s, 20, 1, o);
        const PotPlace all = chkForPots(db(), 5, 1);
        if (c.event.isEmpty()) {
            EXPECT_EQ(texts(v), QStringList{"None"});
        } else {
            ASSERT_GE(v.lines.size(), 2);
            const SpecimenLine& plantLine = v.lines[v.lines.size() - 2];
            EXPECT_EQ(plantLine.text, c.container + "Acer palmatum ");
            EXPECT_TRUE(v.lines.last().text.endsWith(" " + c.event)) << v.lines.last().text.toStdString();
            EXPECT_EQ(v.lines.last().pot.potEvRecno, all.potEvRecno);
            EXPECT_EQ(v.lines.last().pot.potno, all.potno);
        }
        EXPECT_EQ(all.potcd != 0, !c.container.isEmpty());
    }
}

// What each view writes for the event of a specimen, by display option.
TEST_F(Views, EventTextsByOptionAndView)
{
    plant(5, "Acer", "palmatum");
    place(20, 1, 5, 1);
    specimen(5, 1, "A1", {{"grno", 20}, {"gnareacd", 1}});
    event(5, 1, QDate(2023, 5, 1), "W");
    event(5, 1, QDate(2023, 5, 1), "Z"); // equal dates: the later row wins
    add("tasks", {{"taskno", 4}, {"culturecd", "W"}});
    add("tasks", {{"taskno", 6}, {"culturecd", "Q"}}); // a code without a cultures row
    add("taskdats", {{"taskno", 4}, {"taskdateno", 1}, {"taskdt", QDate(2024, 9, 1)}});
    add("taskdats", {{"taskno", 6}, {"taskdateno", 1}, {"taskdt", QDate(2024, 8, 20)}});
    add("tasktodo", {{"plantno", 5}, {"specimenno", 1}, {"taskno", 6}, {"taskdateno", 1}});
    add("tasktodo", {{"plantno", 5}, {"specimenno", 1}, {"taskno", 4}, {"taskdateno", 1}});

    struct Case {
        ShowMode mode;
        bool thisYear;
        QString area;  // nothing: passed over
        QString plant; // the genus, species and plant views
    };
    const Case cases[] = {
        {ShowMode::LastDone, false, "UNKNOWN-EVENT:-01/05/2023", "UNKNOWN-EVENT:-01/05/2023"},
        {ShowMode::LastDone, true, {}, "No Past Events"},
        {ShowMode::NextTask, false, "Task# 6 UNKNOWN-CULTURE:-20/08/2024", "UNKNOWN-CULTURE:-20/08/2024"},
        {ShowMode::OnlyWithTasks, true, "Task# 6 UNKNOWN-CULTURE:-20/08/2024", "UNKNOWN-CULTURE:-20/08/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode) * 10 + c.thisYear);
        o.mode = c.mode;
        o.thisYear = c.thisYear;
        const ViewLines area = areaView(s, 20, 1, o);
        if (c.area.isEmpty())
            EXPECT_EQ(texts(area), QStringList{"None"});
        else
            EXPECT_TRUE(area.lines.last().text.endsWith(" " + c.area))
                << area.lines.last().text.toStdString();
        const ViewLines garden = gardenView(s, 20, o);
        if (c.area.isEmpty())
            EXPECT_EQ(texts(garden), QStringList{"None"});
        else
            EXPECT_TRUE(garden.lines.last().text.endsWith(" " + c.plant))
                << garden.lines.last().text.toStdString();
        for (View pv : {View::SPxGe, View::SPxSp, View::SPxPl}) {
            const ViewLines p = plantView(s, pv, 5, o);
            ASSERT_EQ(p.lines.size(), 2);
            EXPECT_TRUE(p.lines[1].text.contains(" " + c.plant + "  (Area 20/1)"))
                << p.lines[1].text.toStdString();
        }
    }
    // Removing the unknown task: the known one, then none.
    db().exec("UPDATE tasktodo SET deleted = 1 WHERE taskno = 6");
    o.mode = ShowMode::NextTask;
    o.thisYear = false;
    EXPECT_TRUE(areaView(s, 20, 1, o).lines.last().text.endsWith(" Task# 4 Water:-01/09/2024"));
    db().exec("UPDATE tasktodo SET deleted = 1");
    EXPECT_TRUE(areaView(s, 20, 1, o).lines.last().text.endsWith(" No Tasks To Do"));
    o.thisYear = true;
    EXPECT_TRUE(plantView(s, View::SPxPl, 5, o).lines.last().text.contains(" No Tasks To Do THIS year "));
    o.mode = ShowMode::OnlyWithTasks;
    EXPECT_EQ(texts(plantView(s, View::SPxPl, 5, o)), QStringList{"None"});
}

TEST_F(Views, EqualTaskDatesGoToTheFirstInKeyOrder)
{
    wateredRose(5, "R1", jan);
    for (int task : {8, 3}) {
        add("tasks", {{"taskno", task}, {"culturecd", "W"}});
        add("taskdats", {{"taskno", task}, {"taskdateno", 1}, {"taskdt", QDate(2024, 9, 1)}});
        add("tasktodo", {{"plantno", 5}, {"specimenno", 1}, {"taskno", task}, {"taskdateno", 1}});
    }
    o.mode = ShowMode::NextTask;
    EXPECT_TRUE(areaView(s, 20, 1, o).lines.last().text.endsWith(" Task# 3 Water:-01/09/2024"));
}

// The value is counted for every specimen past the dead and location filters,
// also those the event option leaves out; the count is of garden rows or plants.
TEST_F(Views, ValueAndCounts)
{
    wateredRose(5, "R1", jan);
    db().exec("UPDATE specimen SET cost = 10, costqty = 2, smnsqty = 3, sellprice = 1, sellqty = 3");
    plant(6, "Rosa", "gallica");
    place(20, 1, 6, 1);
    specimen(6, 1, "R2", {{"grno", 20}, {"gnareacd", 1}, {"cost", 4}, {"costqty", 0}}); // no events
    specimen(6, 2, "R3", {{"grno", 20}, {"gnareacd", 2}, {"cost", 4}, {"costqty", 1}}); // another area
    specimen(6, 3, "R4", {{"grno", 20}, {"gnareacd", 1}, {"cost", 4}, {"costqty", 1}, {"perished", true}});
    plant(7, "Rosa", "canina", "", {{"speciescd", 2}});
    place(20, 2, 7, 1);

    ViewLines v = areaView(s, 20, 1, o);
    EXPECT_DOUBLE_EQ(v.value, 15.0);
    EXPECT_EQ(v.plantCount, 2);
    EXPECT_EQ(v.lines.size(), 2) << "the plant without a done event is left out";
    o.showDeads = true;
    EXPECT_DOUBLE_EQ(areaView(s, 20, 1, o).value, 19.0);
    o.showDeads = false;
    o.sell = true;
    EXPECT_DOUBLE_EQ(areaView(s, 20, 1, o).value, 1.0);
    o.sell = false;
    v = gardenView(s, 20, o);
    EXPECT_EQ(v.plantCount, 3);
    EXPECT_DOUBLE_EQ(v.value, 15.0) << "a specimen counts only under a garden row of its own area";
    v = plantView(s, View::SPxSp, 5, o);
    EXPECT_EQ(v.plantCount, 2) << "both plants of the species";
    EXPECT_DOUBLE_EQ(v.value, 19.0);
    EXPECT_EQ(plantView(s, View::SPxGe, 5, o).plantCount, 3);
    EXPECT_EQ(plantView(s, View::SPxPl, 5, o).plantCount, 1);
}

TEST_F(Views, GardenViewHeadsEachAreaAndNamesItsContainer)
{
    wateredRose(5, "R1", jan);
    plant(6, "Buxus", "sempervirens");
    place(20, 2, 6, 1);
    specimen(6, 1, "B1", {{"grno", 20}, {"gnareacd", 2}, {"batchno", 3}});
    add("batches", {{"batchno", 3}, {"batchref", "SEED24"}, {"plantno", 6}});
    pot(12, "Clay pot", 4);
    stay(6, 1, jan, {}, 12, 2, 3);
    o.common = true;
    db().exec("UPDATE plants SET comname = 'Box' WHERE plantno = 6");
    const QString stars(90, '*');
    const QStringList expected{
        stars,
        QString("Rose Border").leftJustified(50),
        stars,
        "Rosa gallica ",
        "   " + QString(18, ' ') + " SM: R1              " + QString(40, ' ') + " Watered:-01/01/2024",
        stars,
        QString("Greenhouse").leftJustified(50),
        stars,
        "Buxus sempervirens [Box]",
        "   Btch: SEED24       SM: B1              " + QString(40, ' ') +
            " *Added to container:-01/01/2024 C#12-2-3 ",
    };
    const ViewLines v = gardenView(s, 20, o);
    EXPECT_EQ(texts(v), expected);
    EXPECT_EQ(v.lines[0].kind, LineKind::AreaHeading);
    EXPECT_EQ(v.lines[9].gnareacd, 2);
}

// The genus, species and plant views sort on their keys: a plant line before
// its specimens, those without a batch first.
TEST_F(Views, PlantViewsSortPlantsAndSpecimens)
{
    plant(5, "Rosa", "gallica", "", {{"speciescd", 1}});
    plant(6, "Rosa", "canina", "", {{"speciescd", 2}});
    plant(7, "Acer", "palmatum", "", {{"genuscd", 11}});
    add("batches", {{"batchno", 3}, {"batchref", "B"}, {"plantno", 5}});
    specimen(5, 1, "Z9", {{"batchno", 3}, {"grno", 20}, {"gnareacd", 1}});
    specimen(5, 2, "Z1", {{"grno", 20}, {"gnareacd", 2}});
    specimen(6, 1, "C1", {{"grno", 0}, {"gnareacd", 0}});
    specimen(7, 1, "X1");
    for (auto [p, n] : {std::pair{5, 1}, {5, 2}, {6, 1}, {7, 1}})
        event(p, n, jan, "W");
    const ViewLines v = plantView(s, View::SPxGe, 5, o);
    ASSERT_EQ(v.lines.size(), 5);
    EXPECT_EQ(v.lines[0].text, "Rosa canina ");
    EXPECT_EQ(v.lines[1].kind, LineKind::Specimen);
    EXPECT_TRUE(v.lines[1].text.contains("SM: C1 ")) << v.lines[1].text.toStdString();
    EXPECT_EQ(v.lines[2].text, "Rosa gallica ");
    EXPECT_TRUE(v.lines[3].text.contains("SM: Z1 ")) << "no batch first";
    EXPECT_TRUE(v.lines[4].text.startsWith("   Btch: B            SM: Z9 ")) << v.lines[4].text.toStdString();
    EXPECT_EQ(plantView(s, View::SPxSp, 5, o).lines.size(), 3);
    EXPECT_EQ(texts(plantView(s, View::SPxPl, 99, o)), QStringList{"None"});
}

TEST_F(Views, PlaceholdersAndWhatIsLeftOut)
{
    EXPECT_EQ(texts(areaView(s, 20, 1, o)), QStringList{"None"});
    EXPECT_EQ(texts(areaView(s, 0, 1, o)), QStringList{"None"});
    EXPECT_EQ(texts(gardenView(s, 0, o)), QStringList{"None"});
    wateredRose(5, "R1", jan);
    specimen(5, 2, "R2", {{"grno", 20}, {"gnareacd", 1}, {"perished", true}});
    event(5, 2, jan, "W");
    EXPECT_EQ(areaView(s, 20, 1, o).lines.size(), 2) << "the dead one is left out";
    o.showDeads = true;
    const ViewLines v = areaView(s, 20, 1, o);
    ASSERT_EQ(v.lines.size(), 3);
    EXPECT_TRUE(v.lines[2].text.endsWith(" (DEAD)"));
    EXPECT_EQ(v.lines[0].kind, LineKind::Plant);
}

namespace {

// All a line carries, as one text.
QString everything(const SpecimenLine& l)
{
    return QStringList{l.text,
                       QString::number(int(l.kind)),
                       QString::number(l.plantno),
                       QString::number(l.specimenRecno),
                       QString::number(l.specimenno),
                       l.sortKey,
                       l.plname,
                       QString::number(l.grno),
                       QString::number(l.gnareacd),
                       QString::number(l.pot.potsrecno),
                       QString::number(l.pot.potcd),
                       QString::number(l.pot.potno),
                       QString::number(l.pot.fillno),
                       QString::number(l.pot.multino),
                       QString::number(l.pot.potEvRecno),
                       l.pot.potde}
        .join('|');
}

QStringList everything(const QVector<SpecimenLine>& lines)
{
    QStringList out;
    for (const SpecimenLine& l : lines)
        out << everything(l);
    return out;
}

// A garden of three areas, the first and third alike in position and name
// (their rows sort together), and the second before them in neither.
struct Slices : Views {
    Slices()
    {
        area(20, 3, "Rose Border", 1);
        add("cultures", {{"culturecd", "F"}, {"culturede", "Feed"}, {"culturedea", "Fed"}});
        pot(12, "Clay pot", 4);
        add("potfills", {{"potcd", 12}, {"potno", 1}, {"fillno", 1}, {"fillde", "Grit"}});
        add("batches", {{"batchno", 3}, {"batchref", "SEED24"}, {"plantno", 5}});
        add("tasks", {{"taskno", 4}, {"culturecd", "F"}});
        add("taskdats", {{"taskno", 4}, {"taskdateno", 1}, {"taskdt", QDate(2024, 9, 1)}});
        plant(5, "Rosa", "gallica", "", {{"comname", "Apothecary rose"}});
        plant(6, "Rosa", "canina", "", {{"speciescd", 2}, {"collector", "Kew"}});
        plant(7, "Buxus", "sempervirens", "", {{"genuscd", 11}});
        plant(8, "Rosa", "moyesii", "", {{"speciescd", 3}}); // placed, never a specimen
        place(20, 1, 5, 1);
        place(20, 1, 5, 2); // placed twice: its specimens count and list twice
        place(20, 1, 8, 1);
        deleted("gardens", place(20, 1, 7, 1));
        place(20, 3, 6, 1);
        place(20, 2, 7, 1);
        for (int no = 1; no <= 4; ++no)
            specimen(
                5, no, QString("R%1").arg(no),
                {{"grno", 20}, {"gnareacd", 1}, {"cost", 2}, {"costqty", 1}, {"batchno", no == 2 ? 3 : 0}});
        db().exec("UPDATE specimen SET perished = 1 WHERE plantno = 5 AND specimenno = 4");
        specimen(6, 1, "C1", {{"grno", 20}, {"gnareacd", 3}, {"sellprice", 5}, {"sellqty", 1}});
        specimen(6, 2, "C2", {{"grno", 20}, {"gnareacd", 1}}); // not where its plant is placed
        specimen(7, 1, "B1", {{"grno", 20}, {"gnareacd", 2}});
        for (auto [p, n] : {std::pair{5, 1}, {5, 2}, {5, 4}, {6, 1}, {6, 2}, {7, 1}})
            event(p, n, jan, "W");
        stay(5, 3, jan, {}, 12, 1, 1);
        stay(7, 1, jan.addDays(3), {}, 12, 2, 1);
        add("tasktodo", {{"plantno", 5}, {"specimenno", 1}, {"taskno", 4}, {"taskdateno", 1}});
    }
};

struct Slice {
    const char* name;
    View view;
    qint64 gnareacd;
    qint64 plantno;
};
const Slice kSlices[] = {
    {"area 1", View::SPxGA, 1, 0},     {"area 3", View::SPxGA, 3, 0},  {"garden", View::SPxGRDN, 0, 0},
    {"genus", View::SPxGe, 0, 5},      {"species", View::SPxSp, 0, 5}, {"plant", View::SPxPl, 0, 5},
    {"greenhouse", View::SPxGA, 2, 0}, // its one specimen under a container heading
};

} // namespace

// Read a line at a time, each view shows its first line at once, only ever
// adds lines after those shown, and ends with the lines and totals of its
// whole read, for every option that changes what it lists.
TEST_F(Slices, ReadInPartsGivesTheWholeReadLineForLine)
{
    struct Options {
        const char* name;
        ViewOptions o;
    };
    ViewOptions deads;
    deads.showDeads = true;
    deads.common = true;
    ViewOptions tasks;
    tasks.mode = ShowMode::NextTask;
    tasks.sell = true;
    ViewOptions onlyTasks;
    onlyTasks.mode = ShowMode::OnlyWithTasks;
    onlyTasks.thisYear = true;
    const Options options[] = {
        {"last done", {}}, {"dead, common", deads}, {"next task, sell", tasks}, {"only tasks", onlyTasks}};
    for (const Options& opt : options)
        for (const Slice& v : kSlices) {
            SCOPED_TRACE(std::string(v.name) + ", " + opt.name);
            const ViewLines whole = buildView(s, v.view, 20, v.gnareacd, v.plantno, opt.o);
            const QStringList expected = everything(whole.lines);
            const auto r = ViewReading::open(s, v.view, 20, v.gnareacd, v.plantno, opt.o, ReadPace{1, 1});
            ASSERT_FALSE(r->lines().isEmpty());
            if (expected.size() > 2) {
                EXPECT_LT(r->lines().size(), expected.size())
                    << "the first screen holds the first lines only";
            }
            int slices = 0;
            for (;;) {
                const QStringList now = everything(r->lines());
                ASSERT_LE(now.size(), expected.size());
                EXPECT_EQ(now, expected.mid(0, now.size())) << "after " << slices << " slices";
                if (r->totalsKnown()) {
                    EXPECT_EQ(r->plantCount(), whole.plantCount);
                    EXPECT_DOUBLE_EQ(r->value(), whole.value);
                }
                if (!r->readSome())
                    break;
                ++slices;
            }
            EXPECT_TRUE(r->complete());
            EXPECT_TRUE(r->totalsKnown());
            EXPECT_EQ(everything(r->lines()), expected);
            EXPECT_EQ(r->plantCount(), whole.plantCount);
            EXPECT_DOUBLE_EQ(r->value(), whole.value);
        }
}

// Each view names its plants as the plant data names them, the hybrid marks
// of the genus and species too, whether read whole or a line at a time.
TEST_F(Slices, EveryViewNamesItsPlantsWithTheirHybridMarks)
{
    const QString times(QChar(0x00D7));
    add("gendata", {{"genuscd", 10}, {"genus", "Rosa"}, {"hybridg", times}});
    add("specdata", {{"genuscd", 10}, {"speciescd", 2}, {"species", "canina"}, {"hybridsp", times}});
    plantdata::NameSwitches sw;
    sw.colour = true;
    sw.full = true;
    const auto prefs = plantdata::NamePreferences::from(s);
    const auto types = plantdata::SubspeciesTypes::load(db());
    for (const Slice& v : kSlices) {
        SCOPED_TRACE(v.name);
        const auto r = ViewReading::open(s, v.view, 20, v.gnareacd, v.plantno, o, ReadPace{1, 1});
        while (r->readSome()) {
        }
        const ViewLines whole = buildView(s, v.view, 20, v.gnareacd, v.plantno, o);
        EXPECT_EQ(everything(r->lines()), everything(whole.lines));
        bool marked = false;
        for (const SpecimenLine& l : r->lines()) {
            if (l.kind != LineKind::Plant && l.kind != LineKind::Specimen)
                continue;
            EXPECT_EQ(l.plname, plantdata::getPlname(db(), l.plantno, sw, prefs, types).left(120));
            marked = marked || l.plname.contains(times);
        }
        const bool roses = v.view != View::SPxGA || v.gnareacd != 2;
        EXPECT_EQ(marked, roses) << "the greenhouse holds the box alone";
    }
}

// The lines of the fixture, as the whole read gives them: the placement made
// twice lists twice, the areas alike in position and name sort their plants
// together under one heading, and a specimen away from its plant's
// placement is not listed.
TEST_F(Slices, WholeReadsOfTheFixture)
{
    const QString stars(90, '*');
    const QString none(18, ' ');
    const QString blank(40, ' ');
    const auto line = [&](const QString& batch, const QString& qty, const QString& ref, const QString& rest) {
        return "   " + batch + " " + qty + "SM: " + ref.leftJustified(15) + " " + blank + " " + rest;
    };
    const QString watered = "Watered:-01/01/2024";
    const QString potted = "*Added to container:-01/01/2024";
    const ViewLines garden = gardenView(s, 20, o);
    EXPECT_EQ(texts(garden), (QStringList{
                                 stars,
                                 QString("Rose Border").leftJustified(50),
                                 stars,
                                 "Rosa canina Kew ",
                                 line(none, "", "C1", watered),
                                 "Rosa gallica ",
                                 "Rosa gallica ",
                                 line(none, "", "R1", watered),
                                 line(none, "", "R1", watered),
                                 line(none, "", "R3", potted + " C#12-1-1 "),
                                 line(none, "", "R3", potted + " C#12-1-1 "),
                                 line("Btch: SEED24      ", "", "R2", watered),
                                 line("Btch: SEED24      ", "", "R2", watered),
                                 stars,
                                 QString("Greenhouse").leftJustified(50),
                                 stars,
                                 "Buxus sempervirens ",
                                 line(none, "", "B1", "*Added to container:-04/01/2024 C#12-2-1 "),
                             }));
    EXPECT_EQ(garden.plantCount, 5);
    EXPECT_DOUBLE_EQ(garden.value, 12.0) << "R1, R2 and R3 each counted under both placements";
    const ViewLines area = areaView(s, 20, 1, o);
    EXPECT_EQ(texts(area),
              (QStringList{
                  "Rosa gallica ",
                  line(none, "Qty:1x    ", "R1", watered),
                  line(none, "Qty:1x    ", "R1", watered),
                  line("Btch: SEED24      ", "Qty:1x    ", "R2", watered),
                  line("Btch: SEED24      ", "Qty:1x    ", "R2", watered),
                  "---------- C#12-1-1 Container#: 12 (Clay pot) - Item#1- Fill No: 1 (Fill Desc. "
                  "Grit) --------------------",
                  "C#12-1-1 Rosa gallica ",
                  line(none, "Qty:1x    ", "R3", potted),
                  line(none, "Qty:1x    ", "R3", potted),
              }));
    EXPECT_EQ(area.plantCount, 3);
}

// The garden view reads an area group at a time: its first screen is there
// before the later areas are read, with the totals left until they are.
// The area view's order needs every row of the area: its totals come with
// its first screen.
TEST_F(Slices, TheGardenViewReadsAnAreaAtATime)
{
    const QStringList whole = texts(gardenView(s, 20, o));
    const int greenhouse = int(whole.indexOf(QString("Greenhouse").leftJustified(50)));
    ASSERT_GT(greenhouse, 4);
    const auto garden = ViewReading::open(s, View::SPxGRDN, 20, 0, 0, o, ReadPace{3, 1});
    EXPECT_EQ(garden->lines().size(), 4) << "the first area's heading and its first plant";
    EXPECT_FALSE(garden->totalsKnown());
    garden->readTo(greenhouse - 3); // the first area's last line
    EXPECT_EQ(garden->lines().size(), greenhouse - 2);
    EXPECT_FALSE(garden->totalsKnown()) << "the next area is not read yet";
    garden->readTo(greenhouse);
    EXPECT_TRUE(garden->totalsKnown());
    EXPECT_EQ(garden->plantCount(), gardenView(s, 20, o).plantCount);
    garden->readAll();
    EXPECT_EQ(texts(ViewLines{garden->lines()}), whole);

    const auto area = ViewReading::open(s, View::SPxGA, 20, 1, 0, o, ReadPace{1, 1});
    EXPECT_FALSE(area->complete());
    EXPECT_TRUE(area->totalsKnown());
    EXPECT_EQ(area->plantCount(), 3);
    area->readAll();
    EXPECT_TRUE(area->complete());
    EXPECT_EQ(texts(ViewLines{area->lines()}), texts(areaView(s, 20, 1, o)));
}

// A write of this program while a view is read: the rows not yet read are
// read first, so the lines are those of the database before the write, never
// a specimen both where it was and where it went.
TEST_F(Slices, AWriteMidReadLeavesTheViewAsItStood)
{
    const QStringList before = everything(gardenView(s, 20, o).lines);
    const auto r = ViewReading::open(s, View::SPxGRDN, 20, 0, 0, o, ReadPace{1, 1});
    ASSERT_FALSE(r->complete());
    // Buxus B1 goes from the Greenhouse, not read yet, to the Rose Border, read;
    // the roses, read but not yet listed, gain a hybrid mark.
    db().exec("UPDATE specimen SET gnareacd = 1 WHERE plantno = 7");
    db().exec("UPDATE gardens SET gnareacd = 1 WHERE plantno = 7 AND deleted = 0");
    add("gendata", {{"genuscd", 10}, {"genus", "Rosa"}, {"hybridg", QString(QChar(0x00D7))}});
    r->readAll();
    EXPECT_EQ(everything(r->lines()), before);
    EXPECT_NE(everything(gardenView(s, 20, o).lines), before) << "a new read sees the move";
}

// An area of a few hundred specimens reads its events and plants in parts,
// each on a connection of its own: the lines are those of one connection,
// with every kind of event and plant spread over the parts.
TEST_F(Views, ALargeAreaReadInPartsListsWhatOneConnectionLists)
{
    pot(12, "Clay pot", 4);
    const QVariantMap planned{{"statuscd", "P"}};
    {
        db::Transaction t(db());
        const auto addSpecimen = [&](int i, int no) {
            specimen(
                i, no, QString("S%1-%2").arg(i).arg(no),
                {{"grno", 20}, {"gnareacd", 1}, {"cost", i % 4}, {"costqty", 1}, {"perished", i % 23 == 0}});
            if (i % 2)
                stay(i, no, jan.addDays(i % 9), {}, 12, i % 5 + 1, 1);
            if (i % 5 == 0)
                deleted("spevents", stay(i, no, jan.addDays(20), {}, 12, 9, 1));
            event(i, no, jan.addDays(i % 30), "W", i % 11 ? QVariantMap{} : planned);
        };
        for (int i = 1; i <= 260; ++i) {
            // Plants named out of number order; every seventh has a second
            // specimen, its row made long before the first one's.
            plant(i, i % 3 ? "Acer" : "Rosa", QString("sp%1").arg((i * 37) % 101));
            if (i % 13 == 0) // a later record of the plant: the first live one names it
                plant(i, "Later", "record");
            if (i % 17 == 0) // its first record deleted: the later one names it
                db().exec("UPDATE plants SET deleted = 1 WHERE plantno = ? AND genus <> 'Later'", {i});
            place(20, 1, i, 1);
            addSpecimen(i, i % 7 ? 1 : 2);
        }
        for (int i = 7; i <= 260; i += 7)
            addSpecimen(i, 1);
        deleted("specimen", specimen(3, 2, "GONE", {{"grno", 20}, {"gnareacd", 1}}));
        t.commit();
    }
    struct Options {
        const char* name;
        ViewOptions o;
    };
    ViewOptions deads;
    deads.showDeads = true;
    ViewOptions tasks;
    tasks.mode = ShowMode::NextTask;
    const Options options[] = {{"last done", {}}, {"dead ones", deads}, {"next task", tasks}};
    for (const Options& opt : options) {
        SCOPED_TRACE(opt.name);
        const ViewLines parts = areaView(s, 20, 1, opt.o);
        QStringList one;
        double oneValue = 0;
        {
            // A transaction open: every read stays on this connection.
            db::Transaction t(db());
            const ViewLines v = areaView(s, 20, 1, opt.o);
            one = everything(v.lines);
            oneValue = v.value;
        }
        EXPECT_GT(parts.lines.size(), 400);
        for (const SpecimenLine& l : parts.lines)
            EXPECT_FALSE(l.text.contains("GONE")) << "a deleted specimen";
        QList<qint64> named;
        for (const SpecimenLine& l : parts.lines)
            if (l.kind == LineKind::Plant && l.text.contains("Later record"))
                named << l.plantno;
        EXPECT_EQ(named, QList<qint64>{221}) << "only the plant whose first record is deleted";
        EXPECT_EQ(everything(parts.lines), one);
        EXPECT_DOUBLE_EQ(parts.value, oneValue);
    }
    // The facts themselves, read in parts and in one statement each, are
    // the same rows in the same order: specimens in number order, events in
    // date order.
    const auto facts = [&](size_t partRows, bool lastEventsOnly) {
        const detail::FactsFilter f{
            "s.grno = ? AND s.gnareacd = ?", {20, 1}, {}, true, lastEventsOnly, partRows};
        const QHash<qint64, QVector<detail::Specimen>> read = detail::readSpecimenFacts(db(), f);
        QList<qint64> plants = read.keys();
        std::sort(plants.begin(), plants.end());
        QStringList out;
        for (qint64 p : plants)
            for (const detail::Specimen& sp : read.value(p)) {
                QStringList e;
                for (const detail::EventRow& ev : sp.events)
                    e << QString("%1 %2 %3%4 %5")
                             .arg(ev.recno)
                             .arg(ev.date.toString())
                             .arg(ev.open)
                             .arg(ev.done)
                             .arg(ev.potno);
                out << QString("%1/%2 %3 %4: %5")
                           .arg(p)
                           .arg(sp.specimenno)
                           .arg(sp.gardref)
                           .arg(sp.perished)
                           .arg(e.join(", "));
            }
        return out;
    };
    for (const bool lastOnly : {true, false}) {
        SCOPED_TRACE(lastOnly ? "the last events" : "every event");
        const QStringList one = facts(0, lastOnly);
        EXPECT_EQ(one.size(), 297);
        EXPECT_EQ(facts(96, lastOnly), one);
    }
}

// Another program commits while a large area is read in parts: its first
// part has read the specimens as they stood, the others see the commit,
// which changes a specimen of the first part and one of the last together.
// The view is read again and lists what one read in one transaction lists.
TEST_F(Views, ALargeAreaThatACommitCrossesIsReadAgain)
{
    {
        db::Transaction t(db());
        for (int i = 1; i <= 200; ++i) {
            plant(i, i % 2 ? "Acer" : "Rosa", QString("sp%1").arg(i));
            place(20, 1, i, 1);
            specimen(i, 1, QString("S%1").arg(i),
                     {{"grno", 20}, {"gnareacd", 1}, {"cost", 2}, {"costqty", 1}});
            event(i, 1, jan.addDays(i % 30), "W");
        }
        t.commit();
    }
    struct Case {
        const char* what;
        const char* sql;
        int first, last; // plants of the first part and of the last
    };
    const Case cases[] = {
        {"two specimens moved together", "UPDATE specimen SET gnareacd = 2 WHERE plantno IN (?, ?)", 1, 200},
        {"an event inserted for each",
         "INSERT INTO spevents (plantno, specimenno, eventdt, culturecd, statuscd) VALUES "
         "(?, 1, '2024-06-01', 'W', 'D'), (?, 1, '2024-06-01', 'W', 'D')",
         2, 199},
        {"two specimens deleted", "UPDATE specimen SET deleted = 1 WHERE plantno IN (?, ?)", 3, 198},
    };
    const auto writer = db::Database::open(db().file(), db::Location::User, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = everything(areaView(s, 20, 1, o).lines);
        ViewLines read;
        {
            const test::CommitBetweenParts commits(db(), [&] {
                writer->exec(QString::fromLatin1(c.sql), {c.first, c.last});
            });
            read = areaView(s, 20, 1, o);
            EXPECT_EQ(commits.commits(), 1);
        }
        db::Transaction one(db());
        const ViewLines v = areaView(s, 20, 1, o);
        EXPECT_NE(everything(v.lines), before);
        EXPECT_EQ(everything(read.lines), everything(v.lines));
        EXPECT_DOUBLE_EQ(read.value, v.value);
        EXPECT_EQ(read.plantCount, v.plantCount);
    }
}
