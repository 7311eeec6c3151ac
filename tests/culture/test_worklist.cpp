/*
 * Checks the plant list behind the culture screens: how a plant is named and keyed, how the
 * division tree is numbered, how rows are ordered and filtered, and how caller codes are read.
 * WorkList::build takes a genus, its loaded DivisionTree and the subspecies types and reads the
 * plants itself; filters then mark rows hidden, and visible returns the rest in either order.
 * workListName, workListKey and workListCultivar work on one plant and are the yardstick for rows
 * built in bulk. Plants, divisions and types are written before the tree and types are loaded and
 * the list is built.
 */
#include "CultureFixture.h"

#include "culture/CultureSet.h"
#include "culture/WorkList.h"
#include "frame/Session.h"
#include "plantdata/CurrentPlant.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace mb::culture {
namespace {

using test::CultureFixture;

// Builds a plant in memory, without a database, for testing the naming functions alone. The genus
// is Acer unless a case changes it.
plantdata::PlantNameParts parts(const char* species, const char* subspecies = "", const char* cultivar = "",
                                const char* sspcode = "")
{
    plantdata::PlantNameParts p;
    p.genus = "Acer";
    p.species = species;
    p.subspecies = subspecies;
    p.cultivar = cultivar;
    p.sspcode = sspcode;
    return p;
}

// The three codes cover three ways of showing a subspecies: S adds its word with a dot, V its word
// without one, and T shows the subspecies alone and drops the cultivar. Static, because a
// reference to it is returned.
const plantdata::SubspeciesTypes& types()
{
    static const plantdata::SubspeciesTypes t(
        {{"S", "subsp", true, true}, {"V", "var", true, false}, {"T", "Trade designation", false, false}});
    return t;
}

TEST(WorkListNames, NamesAndKeys)
{
    struct Case {
        const char* what;
        plantdata::PlantNameParts plant;
        QString hybridg;
        bool divisions;
        QString abr;
        const char* name;
    };
    auto with = [](plantdata::PlantNameParts p, auto change) {
        change(p);
        return p;
    };
    // With divisions on, the short name takes four characters before a bar; a plant without a
    // division gets four blanks, so the names still line up. An odd name replaces the species
    // part, and where it holds *** just the text after that is used. Without a genus the common
    // name stands in, still followed by the colour in brackets.
    const Case cases[] = {
        {"species and cultivar", parts("palmatum", "", "Bloodgood"), "", false, "",
         "A. palmatum 'Bloodgood'"},
        {"blank species", parts(""), "", false, "", "A."},
        {"both hybrid marks", with(parts("freemanii"), [](auto& p) { p.hybridsp = "×"; }), "×", false, "",
         "×A. × freemanii"},
        {"type word with a dot", parts("palmatum", "amoenum", "", "S"), "", false, "",
         "A. palmatum subsp. amoenum"},
        {"type word without", parts("palmatum", "dissectum", "", "V"), "", false, "",
         "A. palmatum var dissectum"},
        {"trade name drops the cultivar", parts("palmatum", "EMBERGLOW", "Emb", "T"), "", false, "",
         "A. palmatum EMBERGLOW"},
        {"collector and colour",
         with(parts("pictum"),
              [](auto& p) {
                  p.collector = "BSWJ 123";
                  p.colour = "red";
              }),
         "", false, "", "A. pictum BSWJ 123 ( red )"},
        {"odd name's short form", with(parts("x"), [](auto& p) { p.oddname = "Acer long form***short one"; }),
         "", false, "", "A. short one"},
        {"odd name whole", with(parts("x"), [](auto& p) { p.oddname = "Whole odd"; }), "", false, "",
         "A. Whole odd"},
        {"division short name", parts("palmatum"), "", true, "Japo", "Japo| A. palmatum"},
        {"no division in a genus with them", parts("palmatum"), "", true, "", "    | A. palmatum"},
        {"no genus",
         with(parts(""),
              [](auto& p) {
                  p.genus = "";
                  p.comname = "Lavender";
                  p.colour = "blue";
              }),
         "", false, "", "Lavender ( blue )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(workListName(c.plant, c.hybridg, c.divisions, c.abr, types()), QString::fromUtf8(c.name));
    }
    EXPECT_TRUE(workListCultivar(parts("p", "EMBERGLOW", "Emb", "T"), types()).isEmpty());
    EXPECT_EQ(workListCultivar(parts("p", "", "Emb", "T"), types()), "Emb");

    // The key has fixed columns: the species from 0, the cultivar from 30, the collector from 70,
    // 109 characters in total. Species and cultivar are put in capitals, so their case makes no
    // difference to the order.
    const QString key =
        workListKey(with(parts("palmatum", "", "bloodgood"), [](auto& p) { p.collector = "ab"; }));
    EXPECT_EQ(key.size(), 109);
    EXPECT_EQ(key.left(30).trimmed(), "PALMATUM");
    EXPECT_EQ(key.mid(30, 40).trimmed(), "BLOODGOOD");
    EXPECT_EQ(key.mid(70).trimmed(), "ab"); // the collector keeps its case
}

class WorkListTest : public ::testing::Test {
protected:
    CultureFixture fx;
    const db::Database& db() { return fx.db(); }

    // Rhododendron (20) with divisions on three levels:
    //   1 Azaleas > 2 Evergreen > 3 Kurume ; 4 Hybrids (top)
    void divisions()
    {
        // The codes are 11 for Azaleas, 12 Evergreen, 13 Kurume, 14 Hybrids and 15 Deciduous. In
        // the calls below the code is followed by the parent's code, 0 for the top, and the last
        // number orders divisions under one parent: Evergreen and Deciduous are 1 and 2 under 11.
        fx.genus(20, "Rhododendron");
        fx.division(20, 11, 0, "Azaleas", "Azal", 1);
        fx.division(20, 14, 0, "Hybrids", "Hybr", 2);
        fx.division(20, 12, 11, "Evergreen", "Ever", 1);
        fx.division(20, 15, 11, "Deciduous", "Deci", 2);
        fx.division(20, 13, 12, "Kurume", "Kuru", 1);
        // The divcd field places a plant in the tree at whatever depth: 205 sits on the top
        // division 11 itself, 201 two levels below it. 204 has no divcd and covers plants outside
        // the divisions.
        fx.plant(201, 20, 13, "Rhododendron", "", "Hinode-giri", {{"divcd", 13}});
        fx.plant(202, 20, 2, "Rhododendron", "yakushimanum", "", {{"divcd", 12}});
        fx.plant(203, 20, 14, "Rhododendron", "", "Cunningham's White", {{"divcd", 14}});
        fx.plant(204, 20, 3, "Rhododendron", "ponticum", "");
        fx.plant(205, 20, 11, "Rhododendron", "", "", {{"divcd", 11}});
    }

    // Joins plant numbers in the order given, so comparing the text checks both which rows are
    // there and how they are sorted.
    static std::string plants(const QVector<const WorkRow*>& rows)
    {
        std::string out;
        for (const WorkRow* r : rows)
            out += (out.empty() ? "" : " ") + std::to_string(r->plantno);
        return out;
    }
};

TEST_F(WorkListTest, TheDivisionTreeNumbersThreeLevelsAndCollectsWhatLiesBelow)
{
    divisions();
    const DivisionTree tree = DivisionTree::load(db(), 20);
    ASSERT_TRUE(tree.hasDivisions());
    QStringList order;
    // The three numbers are the position at each level, with 0 below the division's own: Kurume,
    // first under the first of the first, is 1.1.1. Deciduous follows as 1.2.0, although its code
    // 15 was added before 13.
    for (const Division& d : tree.divisions())
        order << QStringLiteral("%1:%2.%3.%4").arg(d.divcd).arg(d.seq1).arg(d.seq2).arg(d.seq3);
    EXPECT_EQ(order.join(' ').toStdString(), "11:1.0.0 12:1.1.0 13:1.1.1 15:1.2.0 14:2.0.0");
    // The division itself comes first, then its children, then theirs, so 15 stands before 13
    // here, unlike in the display order above.
    EXPECT_EQ(*tree.subtreeCodes(11), (QVector<qint64>{11, 12, 15, 13}));
    EXPECT_EQ(*tree.subtreeCodes(12), (QVector<qint64>{12, 13}));
    EXPECT_EQ(*tree.subtreeCodes(13), (QVector<qint64>{13}));
    EXPECT_FALSE(tree.subtreeCodes(99));

    // The key passed in goes on the closing ALL row, and choosing that key later lifts the
    // division filter. Each level indents the text by four blanks.
    const PickList picker = tree.picker(fx.s().initno);
    QStringList texts;
    for (const PickRow& r : picker)
        texts << r.text;
    EXPECT_EQ(texts,
              (QStringList{"Azaleas", "    Evergreen", "        Kurume", "    Deciduous", "Hybrids", "ALL"}));
    EXPECT_EQ(picker.last().key.toLongLong(), fx.s().initno);

    EXPECT_EQ(DivisionTree::load(db(), CultureFixture::kGenus).picker(fx.s().initno).first().text,
              "No Divisions");
    // No division 9 is added for this genus, so division 5 can't be reached from the top. The
    // genus still counts as having divisions, but the picker has nothing to show and says None.
    fx.division(30, 5, 9, "Orphan", "Orph", 1);
    const DivisionTree orphan = DivisionTree::load(db(), 30);
    EXPECT_TRUE(orphan.hasDivisions());
    EXPECT_EQ(orphan.picker(fx.s().initno).first().text, "None");
}

TEST_F(WorkListTest, OrdersByNameOrByDivision)
{
    // Species, subspecies, cultivar in capitals, then the collector as typed, then the colour.
    fx.plant(105, CultureFixture::kGenus, 2, "Acer", "Palmatum", "bloodgood", {{"colour", "Red"}});
    fx.plant(106, CultureFixture::kGenus, 2, "Acer", "palmatum", "Bloodgood", {{"collector", "b"}});
    fx.plant(107, CultureFixture::kGenus, 2, "Acer", "palmatum", "Bloodgood", {{"collector", "B"}});
    const WorkList acer = WorkList::build(db(), CultureFixture::kGenus, {}, DivisionTree::load(db(), 10),
                                          plantdata::SubspeciesTypes::load(db()));
    // 104 has no species and comes first. 101 and 105 have the same key, and 101's missing colour
    // sorts before RED. Collector B precedes b because the collector keeps its case and capitals
    // have the lower codes.
    EXPECT_EQ(plants(acer.visible(DisplayOrder::ByName)), "104 101 105 107 106 102 103");

    divisions();
    const WorkList rh =
        WorkList::build(db(), 20, {}, DivisionTree::load(db(), 20), plantdata::SubspeciesTypes::load(db()));
    // Without a division first, then in tree order.
    EXPECT_EQ(plants(rh.visible(DisplayOrder::ByDivision)), "204 205 202 201 203");
    EXPECT_EQ(rh.find(201)->plname.toStdString(), "Kuru| R. 'Hinode-giri'");
    // Subtracting pointers gives the index because find points into the array that rows() returns.
    // It needs a plant that is in the list.
    auto rowOf = [&](qint64 plantno) { return rh.find(plantno) - rh.rows().constData(); };
    // Blanks sort before padded numbers, so plants without a division lead the division order. A
    // level takes three characters, which keeps position 10 after position 9 when the text is
    // compared.
    EXPECT_EQ(rh.seq123(rowOf(204)), QString(9, ' '));
    EXPECT_EQ(rh.seq123(rowOf(201)), "  1  1  1");
}

TEST_F(WorkListTest, RowsAreNamedAsEachPlantReadAlone)
{
    // The list reads its species' marks once and names its plants from the
    // rows' bytes: each row is named and keyed as the plant read alone gives it.
    divisions();
    const QString times = QString(QChar(0xd7));
    fx.f.add("ssptypes", {{"sspcode", "T"}, {"ssptype", "Trade designation"}});
    fx.f.add("ssptypes", {{"sspcode", "S"}, {"ssptype", "subsp"}, {"partofname", 1}, {"addadot", 1}});
    fx.species(20, 2, "yakushimanum", {{"hybridsp", times}});
    // This row carries a + and is marked deleted at once; the live one that follows has no mark. A
    // + in the name of 207 would mean that deleted species rows are read.
    db().markDeleted("specdata", fx.species(20, 3, "ponticum", {{"hybridsp", "+"}}));
    fx.species(20, 3, "ponticum");
    fx.plant(206, 20, 2, "Rhododendron", "yakushimanum", "Koichiro Wada",
             {{"subspecies", "makinoi"}, {"sspcode", "S"}, {"colour", "pink"}});
    fx.plant(207, 20, 3, "Rhododendron", "ponticum", "Emb",
             {{"subspecies", "EMBERGLOW"}, {"sspcode", "T"}, {"divcd", 14}});
    fx.plant(208, 20, 4, "Rhododendron", "mystery", "", {{"collector", "KW 123"}}); // no species row
    fx.plant(209, 20, 2, "Rhododendron", "", "",
             {{"oddname", "Rhododendron long***short"}, {"divcd", 99}}); // a division not in the tree
    fx.plant(210, 20, 1, "", "", "", {{"comname", "Azalea"}, {"colour", "red"}}); // no genus
    db().markDeleted("plants", fx.plant(211, 20, 2, "Rhododendron", "gone", ""));
    {
        // Enough plants for several threads.
        db::Transaction tx(db());
        // Cultivar numbers run down while plant numbers run up, so read order and name order
        // differ. Species codes rotate through 2, 3 and 4, which scatters each species over the
        // table.
        for (int i = 0; i < 600; ++i)
            fx.plant(1000 + i, 20, 2 + i % 3, "Rhododendron", i % 3 == 1 ? "ponticum" : "yakushimanum",
                     QStringLiteral("Cultivar %1").arg(599 - i), {{"colour", i % 5 ? "" : "white"}});
        tx.commit();
    }

    const DivisionTree tree = DivisionTree::load(db(), 20);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db());
    const WorkList w = WorkList::build(db(), 20, times, tree, types);
    // These are 201 to 205, 206 to 210 and the 600 from the loop; 211 is marked deleted and must
    // not count.
    ASSERT_EQ(w.rows().size(), 610);
    EXPECT_EQ(w.find(206)->plname,
              QString::fromUtf8("    | ×R. × yakushimanum subsp. makinoi 'Koichiro Wada' ( pink )"));
    EXPECT_EQ(w.find(207)->plname, QString::fromUtf8("Hybr| ×R. ponticum EMBERGLOW"));
    // Holds the previous row's species code, for the check that codes don't fall from one row to
    // the next. rows() is in read order, not in a display order.
    qint64 speciescd = 0;
    for (qsizetype i = 0; i < w.rows().size(); ++i) {
        const WorkRow& r = w.rows()[i];
        SCOPED_TRACE(r.plantno);
        const auto p = plantdata::readPlantNameParts(db(), r.plantno);
        ASSERT_TRUE(p);
        // A plant without a division and 209, whose code 99 the tree doesn't hold, both end up
        // with nullptr, and so with a blank short name and a blank position.
        const Division* d = p->divcd != 0 ? tree.find(p->divcd) : nullptr;
        EXPECT_EQ(r.plname, workListName(*p, times, true, d ? d->abrdesc : QString(), types));
        EXPECT_EQ(w.key(i), workListKey(*p));
        EXPECT_EQ(w.cultivar(i), workListCultivar(*p, types));
        EXPECT_EQ(w.species(i), p->species);
        EXPECT_EQ(w.colour(i), p->colour.toUpper());
        EXPECT_EQ(w.seq123(i).trimmed().isEmpty(), d == nullptr);
        EXPECT_EQ(r.speciescd, p->speciescd);
        EXPECT_EQ(r.divcd, p->divcd);
        // In the genus' species order.
        EXPECT_GE(r.speciescd, speciescd);
        speciescd = r.speciescd;
    }
}

TEST_F(WorkListTest, RowsAndOrdersMatchEachPlantNamedAloneAndSortedOnItsBytes)
{
    // Rows read as bytes and put in order a word at a time must give what
    // naming each plant alone and sorting on UTF-8 bytes gives: every field
    // (a NULL field stays null, as the filters tell it from a blank one),
    // both orders, ties kept as read.
    fx.f.add("ssptypes", {{"sspcode", "T"}, {"ssptype", "Trade designation"}});
    fx.f.add("ssptypes", {{"sspcode", "S"}, {"ssptype", "subsp"}, {"partofname", 1}, {"addadot", 1}});
    fx.f.add("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}, {"partofname", 1}});
    // A default QVariant binds as SQL NULL, which is not the same as the empty strings in other
    // cases.
    const QVariant null;
    struct Case {
        const char* what;
        qint64 speciescd;
        qint64 divcd;
        QVariantMap fields; // written as given, past the table layer's trimming
        int list;           // 0: every list; 1: the lists with other characters; 2: past U+FFFF too
    };
    // Several cases work as pairs. Key columns are filled with blanks, so the control character
    // after AB (code 1) sorts before the blank (32) that follows a plain AB. U+1D538 and U+FF21
    // change places with the encoding: in UTF-16 the first begins with D835, below FF21, but in
    // UTF-8 with F0, above EF. The cultivar of 39 letters plus U+1D538 needs 41 units for 40
    // places, so its column ends in half a surrogate pair.
    const Case cases[] = {
        {"plain", 2, 0, {{"species", "palmatum"}, {"cultivar", "Bloodgood"}, {"colour", "red"}}, 0},
        {"the same plant again",
         2,
         0,
         {{"species", "palmatum"}, {"cultivar", "Bloodgood"}, {"colour", "red"}},
         0},
        {"the same key and colour in other cases",
         2,
         11,
         {{"species", "Palmatum"}, {"cultivar", "bloodgood"}, {"colour", "RED"}},
         0},
        {"a shorter colour", 2, 0, {{"species", "palmatum"}, {"cultivar", "Bloodgood"}, {"colour", "Re"}}, 0},
        {"no colour", 2, 0, {{"species", "palmatum"}, {"cultivar", "Bloodgood"}, {"colour", null}}, 0},
        {"species NULL", 1, 13, {{"species", null}, {"cultivar", "Zed"}}, 0},
        {"species blank", 1, 0, {{"species", ""}, {"cultivar", "Alpha"}, {"colour", ""}}, 0},
        {"species of blanks, cultivar NULL", 1, 0, {{"species", "   "}, {"cultivar", null}}, 0},
        {"type word with a dot",
         2,
         0,
         {{"species", "palmatum"}, {"subspecies", "amoenum"}, {"sspcode", "S"}},
         0},
        {"type word without",
         3,
         0,
         {{"species", "rubrum"}, {"subspecies", "dissectum"}, {"sspcode", "V"}},
         0},
        {"trade name",
         3,
         14,
         {{"species", "rubrum"}, {"subspecies", "EMBERGLOW"}, {"sspcode", "T"}, {"cultivar", "Emb"}},
         0},
        {"trade code without a subspecies",
         3,
         0,
         {{"species", "rubrum"}, {"subspecies", " "}, {"sspcode", " T "}, {"cultivar", "Emb"}},
         0},
        {"a code in small letters", 3, 0, {{"species", "rubrum"}, {"subspecies", "x"}, {"sspcode", "s"}}, 0},
        {"collector with blanks and a tab",
         2,
         0,
         {{"species", "palmatum"}, {"collector", " BSWJ 123 \t"}, {"cultivar", ""}},
         0},
        {"collector past the key",
         2,
         0,
         {{"species", "palmatum"}, {"cultivar", "Bloodgood"}, {"collector", QString(60, 'k') + "z"}},
         0},
        {"species past its width", 4, 0, {{"species", "abcdefghijklmnopqrstuvwxyzabcdefgh"}}, 0},
        {"odd name's short form",
         2,
         0,
         {{"species", "palmatum"}, {"oddname", "Acer long form***  short"}},
         0},
        {"odd name whole", 2, 0, {{"species", "palmatum"}, {"oddname", " Whole odd "}}, 0},
        {"no genus: the common name",
         2,
         0,
         {{"genus", ""}, {"comname", " Lavender "}, {"colour", "blue"}, {"species", "palmatum"}},
         0},
        {"genus of blanks, no common name", 2, 99, {{"genus", "  "}, {"comname", null}}, 0},
        {"a division not in the tree", 2, 99, {{"species", "palmatum"}, {"cultivar", "Ninety-nine"}}, 0},
        {"a control character sorts before the blanks",
         2,
         0,
         {{"species", "palmatum"}, {"cultivar", "AB\x01"}},
         0},
        {"before it", 2, 0, {{"species", "palmatum"}, {"cultivar", "AB"}}, 0},
        {"punctuation after the letters", 2, 0, {{"species", "palmatum"}, {"cultivar", "~tilde"}}, 0},
        {"a capital from outside ASCII", 2, 0, {{"species", "palmatum"}, {"cultivar", "Ämber"}}, 1},
        {"capitals that grow longer", 3, 0, {{"species", "straße"}, {"cultivar", "Emb"}}, 1},
        {"a no-break blank trimmed",
         2,
         0,
         {{"species", "palmatum"}, {"collector", QString::fromUtf8("KW 1\u00a0")}, {"colour", "rosé"}},
         1},
        {"a common name outside ASCII", 2, 0, {{"genus", ""}, {"comname", "Étoile"}}, 1},
        {"a letter past U+FFFF",
         2,
         0,
         {{"species", "palmatum"}, {"cultivar", QString::fromUtf8("\U0001D538lpha")}},
         2},
        {"a letter past U+FFFF cut in two by the cultivar's width",
         2,
         0,
         {{"species", "palmatum"}, {"cultivar", QString(39, 'c') + QString::fromUtf8("\U0001D538")}},
         2},
        {"a wide letter below it",
         2,
         0,
         {{"species", "palmatum"}, {"cultivar", QString::fromUtf8("\uFF21lpha")}},
         2},
    };

    // Three genera: ASCII alone without divisions; with other characters; past U+FFFF.
    const QString times = QString(QChar(0xd7));
    for (const qint64 genus : {20, 30, 40}) {
        fx.genus(genus, "Rhododendron", times);
        fx.species(genus, 2, "palmatum", {{"hybridsp", times}});
        db().markDeleted("specdata", fx.species(genus, 3, "rubrum", {{"hybridsp", "+"}}));
        fx.species(genus, 3, "rubrum");
        // Genus 20 stays without divisions although its plants keep codes such as 11 and 99. Its
        // names then have no division column, and the positions are blank.
        if (genus != 20) {
            fx.division(genus, 11, 0, "Azaleas", "Azal", 1);
            fx.division(genus, 14, 0, "Hybrids", "Hybr", 2);
            fx.division(genus, 12, 11, "Evergreen", "Ever", 1);
            fx.division(genus, 13, 12, "Kurume", "Kuru", 1);
        }
        // Each genus takes the cases up to its own level: 20 plain ASCII, 30 other characters as
        // well, 40 the whole table. One wide character in genus 20 would take away the check of a
        // list in ASCII alone.
        const int lists = genus == 20 ? 0 : genus == 30 ? 1 : 2;
        qint64 plantno = genus * 100;
        for (const Case& c : cases) {
            if (c.list > lists)
                continue;
            const qint64 no = ++plantno;
            fx.plant(no, genus, c.speciescd, "Rhododendron", "", "", {{"divcd", c.divcd}});
            // Values go in by UPDATE so that outer blanks reach the table untrimmed. A column name
            // can't be bound, so it is put into the statement's text; the value is bound, which
            // lets NULL through.
            for (auto it = c.fields.constBegin(); it != c.fields.constEnd(); ++it)
                db().prepare(QStringLiteral("UPDATE plants SET %1 = ? WHERE plantno = ?").arg(it.key()))
                    .bindAll({it.value(), no})
                    .run();
        }
        db().markDeleted("plants", fx.plant(++plantno, genus, 2, "Rhododendron", "gone", ""));
    }

    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db());
    // QString treats a null and an empty string as equal, so a plain comparison would miss a NULL
    // turned into a blank. Spelling null out makes the two differ.
    auto text = [](const QString& s) { return s.isNull() ? std::string("(null)") : s.toStdString(); };
    for (const qint64 genus : {20, 30, 40}) {
        SCOPED_TRACE(genus);
        const DivisionTree tree = DivisionTree::load(db(), genus);
        const WorkList w = WorkList::build(db(), genus, times, tree, types);

        // The plants in read order, each read and named alone.
        struct Want {
            qint64 plantno = 0;
            QString plname, key, cultivar, species, colour, seq123;
        };
        QVector<Want> want;
        // This is the order rows() has to keep: by species code, then by record. Index i then
        // means the same plant in want and in w.
        db::Statement st = db().prepare(
            "SELECT plantno FROM plants WHERE genuscd = ? AND deleted = 0 ORDER BY speciescd, recno");
        st.bind(1, genus);
        while (st.next()) {
            const auto p = plantdata::readPlantNameParts(db(), st.integer(0));
            ASSERT_TRUE(p);
            const Division* d = p->divcd != 0 ? tree.find(p->divcd) : nullptr;
            Want r;
            r.plantno = p->plantno;
            r.plname = workListName(*p, times, tree.hasDivisions(), d ? d->abrdesc : QString(), types);
            r.key = workListKey(*p);
            r.cultivar = workListCultivar(*p, types);
            r.species = p->species;
            r.colour = p->colour.toUpper();
            r.seq123 = d ? QStringLiteral("%1%2%3").arg(d->seq1, 3).arg(d->seq2, 3).arg(d->seq3, 3)
                         : QString(9, ' ');
            want.append(r);
        }
        ASSERT_EQ(w.rows().size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i) {
            const WorkRow& got = w.rows()[i];
            const Want& r = want[i];
            SCOPED_TRACE(r.plantno);
            EXPECT_EQ(got.plantno, r.plantno);
            EXPECT_EQ(text(got.plname), text(r.plname));
            EXPECT_EQ(w.key(i), r.key); // as text: a lone surrogate stays itself
            EXPECT_EQ(text(w.cultivar(i)), text(r.cultivar));
            EXPECT_EQ(text(w.species(i)), text(r.species));
            EXPECT_EQ(text(w.colour(i)), text(r.colour));
            EXPECT_EQ(text(w.seq123(i)), text(r.seq123));
        }

        QVector<int> byName(want.size());
        std::iota(byName.begin(), byName.end(), 0);
        // Stable, because equal keys must stay in read order: the first three cases share species
        // and cultivar in capitals and the colour RED, and have to come out as 2001, 2002, 2003 in
        // genus 20.
        std::stable_sort(byName.begin(), byName.end(), [&](int a, int b) {
            return std::pair(want[a].key.toUtf8(), want[a].colour.toUtf8()) <
                   std::pair(want[b].key.toUtf8(), want[b].colour.toUtf8());
        });
        // Starts from the name order; with a stable sort, plants of one division then stay sorted
        // by name.
        QVector<int> byDivision = byName;
        std::stable_sort(byDivision.begin(), byDivision.end(),
                         [&](int a, int b) { return want[a].seq123 < want[b].seq123; });
        auto plantsIn = [&](const QVector<int>& order) {
            std::string out;
            for (const int i : order)
                out += (out.empty() ? "" : " ") + std::to_string(want[i].plantno);
            return out;
        };
        EXPECT_EQ(plants(w.visible(DisplayOrder::ByName)), plantsIn(byName));
        EXPECT_EQ(plants(w.visible(DisplayOrder::ByDivision)), plantsIn(byDivision));
    }
}

TEST_F(WorkListTest, FiltersStartAgainFromTheWholeList)
{
    divisions();
    CultureFixture& f = fx;
    CultureSet set(f.s(), "ZK641S01", 20, 0);
    EXPECT_TRUE(set.hasDivisions());
    // Set to true so that the checks can see which of them a filter on the Care screen clears:
    // filledGlins and filledZlins, not filledLins.
    set.filledGlins = set.filledLins = set.filledZlins = true;
    ASSERT_TRUE(plantdata::makePlantCurrent(f.s(), 204));
    const QVariantMap inHand = f.s().flow().plantFields;

    // Division 11 takes in 12 and 13 below it. The rows come out in name order: 205 and 201 have
    // no species, and 205 has no cultivar either, so it leads.
    ASSERT_TRUE(set.filterByDivision(CultureScreen::Care, 11));
    EXPECT_EQ(plants(set.plants()), "205 201 202"); // Azaleas and everything below
    EXPECT_EQ(f.s().flow().plantFields, inHand) << "the division chosen is the set's own";
    EXPECT_TRUE(set.filledLins);
    EXPECT_FALSE(set.filledGlins);
    EXPECT_FALSE(set.filledZlins);
    ASSERT_TRUE(set.filterByDivision(CultureScreen::Care, 13));
    EXPECT_EQ(plants(set.plants()), "201");

    // A name filter after a division filter starts from every plant.
    set.filterCultivar(CultureScreen::Care, " h ");
    EXPECT_EQ(plants(set.plants()), "201");
    // 203 is not in division 13, the last one chosen, nor does its cultivar begin with h. Finding
    // it shows that a new filter replaces the one before.
    set.filterCultivar(CultureScreen::Care, "c");
    EXPECT_EQ(plants(set.plants()), "203");
    set.filterSpecies(CultureScreen::Care, "");
    EXPECT_EQ(plants(set.plants()), "205 203 201 204 202");
    set.filterSpecies(CultureScreen::Care, "PON");
    EXPECT_EQ(plants(set.plants()), "204");
    ASSERT_TRUE(set.filterByDivision(CultureScreen::Care, f.s().initno));
    EXPECT_EQ(set.plants().size(), 5);
    // A code not in the tree leaves nothing listed.
    EXPECT_FALSE(set.filterByDivision(CultureScreen::Care, 99));
    // The failed choice still replaces the list; it doesn't leave the previous five plants
    // standing. showAll then brings them back.
    EXPECT_TRUE(set.plants().isEmpty());
    set.showAll(CultureScreen::Care);
    EXPECT_EQ(set.plants().size(), 5);
}

TEST_F(WorkListTest, NameFiltersKeepWhatTheTextRulesKeep)
{
    // Each row's field, trimmed at its end and in capitals, begins with the
    // text trimmed and in capitals; an empty or blank text keeps every row, a
    // NULL field meets no other text, a trade name held in the subspecies is
    // no cultivar, and characters from outside ASCII may have capitals in it
    // (or two of them).
    fx.f.add("ssptypes", {{"sspcode", "T"}, {"ssptype", "Trade designation"}});
    const QVariant null;
    // These become plants 301 to 311 beside the fixture's own. Some letters change in capitals: ß
    // gives SS, the long s gives S, and the dotless i gives a plain I.
    const QVariantMap fields[] = {
        {{"species", "palmatum"}, {"cultivar", "Bloodgood"}},
        {{"species", "Palmatum "}, {"cultivar", "bloodgood  "}},
        {{"species", " palmatum"}, {"cultivar", " Bloodgood"}},
        {{"species", null}, {"cultivar", null}},
        {{"species", ""}, {"cultivar", ""}},
        {{"species", "   "}, {"cultivar", " \t "}},
        {{"species", "rubrum"}, {"cultivar", "Emb"}, {"subspecies", "EMBERGLOW"}, {"sspcode", "T"}},
        {{"species", "rubrum"}, {"cultivar", "ab\x01"}},
        {{"species", QString::fromUtf8("straße")}, {"cultivar", QString::fromUtf8("Ämber")}},
        {{"species", QString::fromUtf8("ſtar")}, {"cultivar", QString::fromUtf8("ırmak")}},
        {{"species", QString::fromUtf8("amœna")}, {"cultivar", QString::fromUtf8("Am\U0001D538er")}},
    };
    qint64 plantno = 300;
    for (const QVariantMap& f : fields) {
        const qint64 no = ++plantno;
        fx.plant(no, CultureFixture::kGenus, 2, "Acer", "", "");
        for (auto it = f.constBegin(); it != f.constEnd(); ++it)
            db().prepare(QStringLiteral("UPDATE plants SET %1 = ? WHERE plantno = ?").arg(it.key()))
                .bindAll({it.value(), no})
                .run();
    }
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db());
    WorkList w = WorkList::build(db(), CultureFixture::kGenus, {}, DivisionTree::load(db(), 10), types);

    // bloodgoodx is longer than the field it resembles and must not match. STRAS ends in the
    // middle of the two letters that ß turns into.
    const QString texts[] = {QString(),
                             "",
                             "  ",
                             "b",
                             " BLOOD ",
                             "Bloodgood",
                             "bloodgoodx",
                             "AB",
                             "ab\x01",
                             "A",
                             "AM",
                             QString::fromUtf8("äm"),
                             "I",
                             "IRM",
                             "S",
                             "STRASSE",
                             "STRAS",
                             "STAR",
                             "PAL",
                             "EMB",
                             QString::fromUtf8("AMŒ"),
                             QString::fromUtf8("am\U0001D538")};
    for (const bool byCultivar : {true, false}) {
        for (const QString& t : texts) {
            SCOPED_TRACE(std::string(byCultivar ? "cultivar " : "species ") +
                         (t.isNull() ? "(null)" : "'" + t.toStdString() + "'"));
            byCultivar ? w.filterCultivar(t) : w.filterSpecies(t);
            std::string want;
            for (const WorkRow& r : w.rows()) {
                const auto p = plantdata::readPlantNameParts(db(), r.plantno);
                ASSERT_TRUE(p);
                const QString field = byCultivar ? workListCultivar(*p, types) : p->species;
                // A blank text is decided before the prefix rule, because it keeps every row, NULL
                // fields included. Otherwise the text is passed on trimmed and in capitals.
                if (t.trimmed().isEmpty() || text::keyStartsWith(field, t.trimmed().toUpper()))
                    want += (want.empty() ? "" : " ") + std::to_string(r.plantno);
            }
            std::string got;
            // Reads the hidden flags in row order, the order want is built in; visible() would
            // return the rows sorted.
            for (const WorkRow& r : w.rows())
                if (!r.hidden)
                    got += (got.empty() ? "" : " ") + std::to_string(r.plantno);
            EXPECT_EQ(got, want);
        }
    }
    // What the rules give for a few of them: nothing typed keeps the NULL
    // fields (304) and the trade name (307) too.
    for (const QString& blank : {QString(), QString(""), QString(" \t ")}) {
        w.filterCultivar(blank);
        EXPECT_EQ(w.visible(DisplayOrder::ByName).size(), w.rows().size());
        w.filterSpecies(blank);
        EXPECT_EQ(w.visible(DisplayOrder::ByName).size(), w.rows().size());
    }
    // 303 is left out: its cultivar begins with a blank, and a field is trimmed at its end, not at
    // its start.
    w.filterCultivar(" BLOOD ");
    EXPECT_EQ(plants(w.visible(DisplayOrder::ByName)), "101 301 302");
    w.filterCultivar("I");
    EXPECT_EQ(plants(w.visible(DisplayOrder::ByName)), "310");
    w.filterSpecies("STRASSE");
    EXPECT_EQ(plants(w.visible(DisplayOrder::ByName)), "309");
    w.filterSpecies("S");
    EXPECT_EQ(plants(w.visible(DisplayOrder::ByName)), "310 309");
}

TEST_F(WorkListTest, ATradeNameIsNeverFoundByCultivar)
{
    fx.f.add("ssptypes", {{"sspcode", "T"}, {"ssptype", "Trade designation"}});
    fx.plant(105, CultureFixture::kGenus, 2, "Acer", "palmatum", "Emb",
             {{"subspecies", "EMBERGLOW"}, {"sspcode", "T"}});
    WorkList w = WorkList::build(db(), CultureFixture::kGenus, {}, DivisionTree::load(db(), 10),
                                 plantdata::SubspeciesTypes::load(db()));
    // The cultivar of 105, Emb, begins with E, and so does its trade name, yet neither is found.
    // The search for B then shows that the filter does find cultivars in this list.
    w.filterCultivar("E");
    EXPECT_EQ(plants(w.visible(DisplayOrder::ByName)), "");
    w.filterCultivar("B");
    EXPECT_EQ(plants(w.visible(DisplayOrder::ByName)), "101");
}

TEST_F(WorkListTest, CallerCodesPickAGroupOrActivityOnlyInTheirOwnShape)
{
    // The choice is the one character after ZK022S02. No character, two characters or another
    // caller's code gives nothing.
    EXPECT_EQ(callerChoice("ZK022S02S"), QString("S"));
    EXPECT_EQ(callerChoice("ZK022S02*"), QString("*"));
    EXPECT_FALSE(callerChoice("ZK022S02"));
    EXPECT_FALSE(callerChoice("ZK022S02SS"));
    EXPECT_FALSE(callerChoice("ZK641S01S"));
    EXPECT_EQ(cultureScreenOf("PD"), CultureScreen::Dimensions);
    EXPECT_FALSE(cultureScreenOf("XX"));
    EXPECT_EQ(lineOfPlant({5, 7, 9}, 9), 3);
    EXPECT_EQ(lineOfPlant({5, 7, 9}, 4), 1);
}

} // namespace
} // namespace mb::culture
