/*
 * Checks the lists, totals and texts that show sprees and the plants bought on them. The tests
 * fill the tables, call the functions and compare strings, so blanks and column widths count as
 * part of the result. spreeYears() and spreeList() offer the sprees by year and venue; for one
 * spree, spreePlants() merges its specimens into cost lines and plant totals, and spreePrintRows()
 * expands those plants into specimen lines. The last test covers the writes that set or clear
 * spreeno in a specimen. Some rows refer to missing plants, venues or gardeners, because the lists
 * must cope with them.
 */
#include "commands/SpreesList.h"

#include "mainwindow/MainFixture.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::commands;
using mb::test::MainFixture;
using mb::test::textsOfLines;

namespace {

struct SpreeData : MainFixture {
    qint64 venue(qint64 no, const QString& name)
    {
        return add("sprevens", {{"spreevno", no}, {"venue", name}});
    }
    // Without a valid end date the spree ends on the day it starts; if the start is invalid too,
    // the spree is undated. The venue number isn't checked, which lets tests refer to a venue that
    // doesn't exist.
    qint64 spree(qint64 no, qint64 vno, const QDate& from, const QDate& to = {}, double total = 0)
    {
        return add("sprees", {{"spreeno", no},
                              {"spreevno", vno},
                              {"spreedtfr", from},
                              {"spreedtto", to.isValid() ? to : from},
                              {"totalspent", total}});
    }
    // cost is the price of costqty items, so a specimen comes to qty * cost / costqty. The values
    // given here replace the same keys in extra.
    qint64 bought(qint64 spreeno, qint64 plantno, double qty, double cost, double costqty,
                  QVariantMap extra = {})
    {
        extra.insert("spreeno", spreeno);
        extra.insert("smnsqty", qty);
        extra.insert("cost", cost);
        extra.insert("costqty", costqty);
        const QString ref = extra.value("gardref", QString("B%1").arg(nextSpecimen)).toString();
        return specimen(plantno, ref, extra);
    }
    QStringList spreeTexts(const SpreeListRequest& r) const
    {
        QStringList out;
        for (const SpreeRow& row : spreeList(db(), r))
            out << row.text;
        return out;
    }
};

SpreeRow spreeRow(qint64 spreeno, qint64 recno)
{
    SpreeRow r;
    r.spreeno = spreeno;
    r.recno = recno;
    return r;
}

SpreeListRequest request(qint64 venue, int year, SpreeOption option)
{
    SpreeListRequest r;
    r.venue = venue;
    r.year = year;
    r.option = option;
    return r;
}

struct Cost {
    double qty, cost, costqty;
};

} // namespace

// The worked examples of a plant's cost: how specimens merge into cost lines
// and what the plant line shows.
TEST(SpreesList, CostLinesAndTotals)
{
    struct Case {
        const char* what;
        QVector<Cost> specimens;
        int costLines;
        double qty;
        double cost;
        bool marked;
    };
    // Each cost line is rounded before it's added up: two at 1.00 per 3 in one line give 2 / 3 =
    // 0.67, but separate lines for 1.00 per 3 and 2.00 per 6 give 0.33 each, 0.66 in all. Equal
    // ratios don't merge, and in A, B, B the two Bs stay apart. Cost 4 with cost quantity 0 can't
    // be divided, so its 2 items count towards the quantity of 3, while the cost is just the 3.00
    // of the other specimen.
    const Case cases[] = {
        {"two at the same cost make one line", {{1, 2.5, 1}, {1, 2.5, 1}}, 1, 2, 5.00, false},
        {"A, B, B make three lines", {{1, 1, 1}, {1, 2, 1}, {1, 2, 1}}, 3, 3, 5.00, false},
        {"1 and 1 at 1.00 per 3 make one line of 0.67", {{1, 1, 3}, {1, 1, 3}}, 1, 2, 0.67, false},
        {"1.00 per 3 and 2.00 per 6 make two lines of 0.33", {{1, 1, 3}, {1, 2, 6}}, 2, 2, 0.66, false},
        {"a cost without cost quantity marks the plant", {{2, 4, 0}, {1, 3, 1}}, 2, 3, 3.00, true},
        {"cost 0 adds its quantity only", {{5, 0, 0}, {1, 1.5, 1}}, 2, 6, 1.50, false},
        {"three at 10.00 per 4", {{3, 10, 4}}, 1, 3, 7.50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpreeData f;
        f.venue(1, "Show");
        f.spree(1, 1, QDate(2023, 5, 1));
        const qint64 p = f.plant("Acer", "palmatum", {{"cultivar", "Bloodgood"}});
        for (const Cost& sp : c.specimens)
            f.bought(1, p, sp.qty, sp.cost, sp.costqty);
        const SpreePlants list = spreePlants(f.s, 1, false);
        ASSERT_EQ(list.plants.size(), 1);
        EXPECT_EQ(list.costs.size(), c.costLines);
        EXPECT_EQ(list.items, c.specimens.size());
        const SpreePlant& plant = list.plants.first();
        EXPECT_DOUBLE_EQ(plant.qty, c.qty);
        // Sums of rounded amounts such as 0.33 + 0.33 aren't exact in binary, hence the tolerance.
        EXPECT_NEAR(plant.totcost, c.cost, 1e-9);
        EXPECT_NEAR(list.total, c.cost, 1e-9);
        EXPECT_EQ(plant.marked, c.marked);
        const QString text = list.lines.first().text;
        EXPECT_EQ(text.startsWith("** "), c.marked) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString(" %1 %2")
                                      .arg(QString::number(c.qty).rightJustified(4))
                                      .arg(QString::number(c.cost, 'f', 2).rightJustified(9))))
            << text.toStdString();
    }
}

TEST(SpreesList, PlantLinesOrderWidthPhotosAndMissingPlants)
{
    SpreeData f;
    f.venue(1, "Show");
    f.spree(1, 1, QDate(2023, 5, 1));
    const qint64 rosa = f.plant("Rosa", "", {{"cultivar", "Peace"}});
    const qint64 acer = f.plant("Acer", "palmatum", {{"cultivar", "A Very Long Cultivar Name Indeed"}});
    const qint64 lavender = f.plant("", "", {{"comname", "Lavender"}});
    f.bought(1, rosa, 1, 3, 1);
    f.bought(1, acer, 2, 0, 0);
    f.bought(1, lavender, 1, 1, 1);
    f.bought(1, 999, 1, 50, 1); // its plant is gone
    f.bought(2, rosa, 1, 9, 1); // another spree
    // Rosa has both kinds of photo and its line ends in (Disc+Web); acer has only the W one and
    // ends in (WebPhoto). The lavender has none, so its line ends with the cost.
    f.photo(rosa, 1, "L");
    f.photo(rosa, 2, "W");
    f.photo(acer, 3, "W");

    const SpreePlants list = spreePlants(f.s, 1, true);
    EXPECT_EQ(list.items, 4);
    EXPECT_EQ(list.missingPlants, 1);
    ASSERT_EQ(list.lines.size(), 3);
    // Sort keys: the genus, or the common name of a plant without one.
    EXPECT_EQ(list.lines[0].plantno, acer);
    EXPECT_EQ(list.lines[1].plantno, lavender);
    EXPECT_EQ(list.lines[2].plantno, rosa);
    // Names must fill the same width whether short or long. The loop checks this by looking for
    // the separating blank at one position in each line; if it moved, the number columns would no
    // longer line up.
    const int width = int(list.plants[0].plname.size());
    ASSERT_GT(width, 20);
    for (const mainwindow::ListLine& l : list.lines) {
        EXPECT_EQ(l.ref, 0);
        EXPECT_EQ(l.text.mid(width, 1), " ") << l.text.toStdString();
    }
    EXPECT_TRUE(list.lines[0].text.endsWith(" (WebPhoto)"));
    EXPECT_TRUE(list.lines[1].text.endsWith("1.00"));
    EXPECT_TRUE(list.lines[2].text.endsWith(" (Disc+Web)"));
    EXPECT_TRUE(list.lines[1].text.startsWith("Lavender "));
    // The missing plant's cost is no part of the total.
    EXPECT_NEAR(list.total, 4.00, 1e-9);
    EXPECT_EQ(calcTotalText(list.total), "Calculated Total: 4.00");

    EXPECT_EQ(textsOfLines(spreePlants(f.s, 0, false).lines), "None");
    EXPECT_TRUE(spreePlants(f.s, 7, false).empty());
}

TEST(SpreesList, YearsNewestFirstWithAll)
{
    SpreeData f;
    EXPECT_EQ(spreeYears(f.db()).size(), 1);
    f.venue(1, "Show");
    f.spree(1, 1, QDate(2021, 3, 1));
    f.spree(2, 1, QDate(2023, 5, 1));
    f.spree(3, 1, QDate(2021, 9, 9));
    f.spree(4, 1, QDate());
    f.db().markDeleted("sprees", f.spree(5, 1, QDate(2024, 1, 1)));
    QStringList texts;
    QList<int> years;
    for (const SpreeYear& y : spreeYears(f.db())) {
        texts << y.text;
        years << y.year;
    }
    // ALL comes first with year 0. The undated spree also has year 0, padded to four characters,
    // and sorts last; the two sprees of 2021 share one entry and the deleted one of 2024 has none.
    EXPECT_EQ(texts, QStringList({"ALL", "2023", "2021", "   0"}));
    EXPECT_EQ(years, QList<int>({0, 2023, 2021, 0}));
}

TEST(SpreesList, SpreeListsAndPlaceholders)
{
    SpreeData f;
    struct Empty {
        SpreeOption option;
        int year;
        const char* text;
    };
    // Runs before any rows are added, since these texts stand in for an empty list. The
    // placeholder row keeps 0 in spreeno and spreeVno, so it can't be taken for a spree.
    for (const Empty& e : {Empty{SpreeOption::OneVenue, 0, "No sprees at this venue yet"},
                           Empty{SpreeOption::OneVenue, 2022, "No sprees at this venue in 2022"},
                           Empty{SpreeOption::AllSprees, 0, "No sprees yet"}}) {
        const QVector<SpreeRow> rows = spreeList(f.db(), request(0, e.year, e.option));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].text, e.text);
        EXPECT_TRUE(rows[0].placeholder());
        EXPECT_EQ(rows[0].spreeno, 0);
        EXPECT_EQ(rows[0].spreeVno, 0);
    }

    f.venue(1, "Alpha Nursery");
    f.venue(2, "Zed Show");
    f.spree(1, 1, QDate(2023, 5, 1));
    f.spree(2, 2, QDate(2023, 5, 1));
    f.spree(3, 1, QDate(2022, 7, 4));
    f.spree(4, 1, QDate());
    f.spree(5, 1, QDate(1949, 12, 31));
    f.spree(6, 9, QDate(2020, 1, 1)); // its venue is missing

    // Every venue: dated 1950 to 2150, newest first; on one date the venue
    // later in the alphabet first.
    EXPECT_EQ(f.spreeTexts(request(0, 0, SpreeOption::AllSprees)),
              QStringList({"01/05/2023 Zed Show", "01/05/2023 Alpha Nursery", "04/07/2022 Alpha Nursery",
                           "01/01/2020 "}));
    EXPECT_EQ(f.spreeTexts(request(0, 2022, SpreeOption::AllSprees)),
              QStringList({"04/07/2022 Alpha Nursery"}));
    // One venue with ALL lists its sprees without a date and before 1950 too.
    EXPECT_EQ(f.spreeTexts(request(1, 0, SpreeOption::OneVenue)),
              QStringList({"01/05/2023 Alpha Nursery", "04/07/2022 Alpha Nursery", "31/12/1949 Alpha Nursery",
                           " Alpha Nursery"}));
    EXPECT_EQ(f.spreeTexts(request(1, 2023, SpreeOption::OneVenue)),
              QStringList({"01/05/2023 Alpha Nursery"}));

    const QVector<SpreeRow> all = spreeList(f.db(), request(0, 0, SpreeOption::AllSprees));
    EXPECT_EQ(all[0].spreeno, 2);
    EXPECT_EQ(all[0].venue, "Zed Show");
    // The date as yyyyMMdd followed by the venue in capitals. Descending order on this key puts
    // the newest date first and, on one date, Zed Show before Alpha Nursery.
    EXPECT_EQ(all[0].sortKey, "20230501 ZED SHOW");
    EXPECT_EQ(spreeVenueText(f.db(), all[0], 0), "Zed Show");
    EXPECT_EQ(spreeVenueText(f.db(), all[3], 0), "???");
    EXPECT_EQ(spreeVenueText(f.db(), all[3], 1), "Alpha Nursery");
}

TEST(SpreesList, TotalBox)
{
    SpreeData f;
    f.venue(1, "Show");
    const qint64 spent = f.spree(1, 1, QDate(2023, 5, 1), {}, 42.5);
    const qint64 none = f.spree(2, 1, QDate(2023, 6, 1));
    EXPECT_EQ(spreeTotalText(f.db(), spreeRow(1, spent)), "42.50");
    // A stored total of 0 counts as not entered and gives a prompt instead of 0.00, while a row
    // without a spree leaves the box empty.
    EXPECT_EQ(spreeTotalText(f.db(), spreeRow(2, none)), "Click Edit");
    EXPECT_EQ(spreeTotalText(f.db(), SpreeRow{}), "");
}

TEST(SpreesList, SpecimenLinesOfOnePlant)
{
    SpreeData f;
    f.gardener(21, "Anne", "Gard");
    f.gardener(22, "Bob", "Plot");
    f.area(21, 1, "Front Border");
    f.area(22, 2, "Greenhouse");
    // Makes 21 the session's own gardener: A1 then shows its area alone, while B2 shows the name
    // of gardener 22 before the area.
    f.s.flow().grno = 21;
    const qint64 p = f.plant("Acer", "palmatum");
    const qint64 planted = f.bought(1, p, 3, 0, 0,
                                    {{"gardref", "A1"},
                                     {"planteddt", QDate(2015, 4, 1)},
                                     {"purchasedt", QDate(2014, 1, 1)},
                                     {"grno", 21},
                                     {"gnareacd", 1}});
    f.bought(1, p, 1, 0, 0,
             {{"gardref", "B2"}, {"purchasedt", QDate(2016, 2, 2)}, {"grno", 22}, {"gnareacd", 2}});
    f.bought(1, p, 2, 0, 0, {{"gardref", "C3"}, {"showto", 2019}, {"planteddt", QDate(2017, 1, 1)}});
    f.bought(1, p, 10, 0, 0, {{"gardref", "D4"}, {"grno", 21}});
    f.bought(2, p, 1, 0, 0, {{"gardref", "E5"}}); // another spree

    const mainwindow::ListLines lines = spreeSpecimenLines(f.s, 1, p);
    // The expected order is that of the text, not of the quantity: 10x comes before 1x because the
    // digit 0 sorts before the letter x.
    EXPECT_EQ(textsOfLines(lines), "  10x D4: No More Info :Location: Not defined|"
                                   "  1x B2: Acqd:2016: Bob Plot:Greenhouse|"
                                   "  2x C3: LastSeason:2019: Plntd:2017 :Location: Not defined|"
                                   "  3x A1: Plntd:2015: Front Border");
    const mainwindow::ListLine& last = lines.last();
    EXPECT_EQ(last.plantno, p);
    EXPECT_EQ(last.ref, planted);
    EXPECT_GT(last.specimenno, 0);

    // The print rows: each plant, then its specimen lines.
    const SpreePlants list = spreePlants(f.s, 1, false);
    // Each plant found by spreePlants() is followed by its specimen lines, so 1 plant and 4
    // specimens make 5 rows. A specimen row carries its line text in plname and 0 in totcost, so a
    // sum over the rows counts no cost twice; specimenno 0 marks the plant row.
    const QVector<SpreePrintRow> rows = spreePrintRows(f.s, 1, list.plants);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].specimenno, 0);
    EXPECT_EQ(rows[0].plname, list.plants[0].plname);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(rows[i].plname, lines[i - 1].text);
        EXPECT_EQ(rows[i].totcost, 0);
        EXPECT_EQ(rows[i].specimenno, lines[i - 1].specimenno);
    }
}

TEST(SpreesList, PendingBoxText)
{
    struct Case {
        double qty, cost, costqty;
        const char* text;
    };
    // Cost 0 means not recorded, and a cost quantity of 0 leaves nothing to divide by. The working
    // follows in brackets when it isn't plain: 3 * 10 / 4 = 7.50, whereas 1 at 4.50 per 1 needs
    // none.
    const Case cases[] = {
        {1, 0, 1, "Cost? - NOT recorded"},
        {1, 4.5, 1, "Cost: 4.50"},
        {3, 10, 4, "Cost: 7.50(3 items @ 10.00 per 4)"},
        {2, 5, 0, "Cost? - Unable to calculate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pendingCostText(c.qty, c.cost, c.costqty), c.text);

    SpreeData f;
    f.gardener(21, "Anne", "Gard");
    f.gardener(30, "Green", "Grocer");
    f.area(21, 1, "Front Border");
    f.add("batches", {{"batchno", 4}, {"batchref", "BATCH-4"}});
    const qint64 p = f.plant("Acer", "palmatum", {{"cultivar", "Bloodgood"}});
    const qint64 sp = f.bought(0, p, 2, 3, 1,
                               {{"gardref", "X9"},
                                {"batchno", 4},
                                {"grno", 21},
                                {"gnareacd", 1},
                                {"suppliercd", 30},
                                {"purchasedt", QDate(2024, 3, 2)},
                                {"showto", 2023}});
    const QStringList lines = pendingText(f.s, sp).split('\n');
    EXPECT_EQ(lines.first(), "About this PENDING WINDOW");
    EXPECT_EQ(
        lines.mid(10),
        QStringList({"Accession No:- X9", "Quantity:- 2", "Cost: 6.00(2 items @ 3.00 per 1)",
                     "Batch:- BATCH-4", "Location:- Anne Gard - Front Border", "Source:- Green Grocer",
                     "Date obtained:- 02/03/2024", "Date Planted:- ", "LastSeason this specimen: 2023"}));
    EXPECT_TRUE(lines.at(9).contains("Bloodgood"));

    const qint64 bare = f.bought(0, p, 1, 0, 0, {{"gardref", "Y1"}, {"grno", 77}});
    const QStringList b = pendingText(f.s, bare).split('\n');
    // Starts at 13, where the text above had its batch line: a specimen without a batch has no
    // such line, so the location moves up by one. Gardener 77 doesn't exist and leaves the
    // location empty, whereas a missing supplier is written out as Not defined.
    EXPECT_EQ(b.mid(13), QStringList({"Location:- ", "Source:- Not defined", "Date obtained:- ",
                                      "Date Planted:- ", "Specimen is Alive"}));
    EXPECT_TRUE(pendingText(f.s, 12345).isEmpty());
}

TEST(SpreesList, PrintedHeading)
{
    SpreeData f;
    f.venue(1, " Garden Centre ");
    f.spree(1, 1, QDate(2023, 5, 1), QDate(2023, 5, 1), 12);
    f.spree(2, 1, QDate(2023, 5, 1), QDate(2023, 5, 3));
    f.spree(3, 8, QDate(2023, 6, 1)); // venue missing
    struct Case {
        qint64 spreeno;
        const char* name;
        double total;
    };
    for (const Case& c : {Case{1, "On 01/05/2023 at Garden Centre", 12},
                          Case{2, "From 01/05/2023 to 03/05/2023 at Garden Centre", 0},
                          Case{3, "On 01/06/2023", 0}, Case{9, "???", 0}}) {
        const SpreeHeading h = spreeHeading(f.db(), c.spreeno, "dd/MM/yyyy");
        EXPECT_EQ(h.spreeName, c.name);
        EXPECT_DOUBLE_EQ(h.totalspent, c.total);
    }
}

TEST(SpreesList, LinkingAndRemovingWriteOnlySpreeno)
{
    SpreeData f;
    const qint64 p = f.plant("Acer", "palmatum");
    // No spree rows are added here: linkToSpree() stores the number without needing the spree to
    // exist. Going from 3 to 5 takes no removal first.
    const qint64 sp = f.bought(3, p, 1, 2, 1);
    EXPECT_EQ(linkToSpree(f.db(), sp, 3), SpreeLink::AlreadyThere);
    EXPECT_EQ(linkToSpree(f.db(), sp, 5), SpreeLink::Linked);
    EXPECT_EQ(spreeOf(f.db(), sp), 5);
    EXPECT_TRUE(removeFromSpree(f.db(), sp));
    EXPECT_EQ(spreeOf(f.db(), sp), 0);
    EXPECT_EQ(f.db().scalar("SELECT COUNT(*) FROM specimen WHERE recno = ? AND deleted = 0", {sp}).toInt(),
              1);
    EXPECT_EQ(linkToSpree(f.db(), 999, 5), SpreeLink::Missing);
    EXPECT_FALSE(removeFromSpree(f.db(), 999));

    linkToSpree(f.db(), sp, 5);
    // A second handle opens the same file for reading only, while the first stays writable.
    // spreeno is 5 by now, so a removal that got through would show as 0 and a link as 7.
    const auto readOnly = db::Database::open(f.dataFile(), db::Location::User, {.readOnly = true});
    EXPECT_THROW(removeFromSpree(*readOnly, sp), db::DbError);
    EXPECT_THROW(linkToSpree(*readOnly, sp, 7), db::DbError);
    EXPECT_EQ(spreeOf(f.db(), sp), 5);
}
