/*
 * Runs PlantFinder and the functions beside it against two small databases, the user's and a
 * master attached to the same connection, and checks the lines they return. The Finder fixture
 * writes the shared rows and attaches the master; a test then adds its own rows, makes a finder
 * and compares texts, markers and record numbers. The smaller tests compare with literal lines,
 * while the larger ones work out the answer a second way, one plant or species at a time, and
 * require the listing to agree. Several tests change the databases as they go, so the order of
 * their steps and cases matters.
 */
#include "plantadd/PlantFinder.h"

#include "Fixture.h"
#include "plantdata/Masters.h"
#include "plantdata/PlantLists.h"
#include "plantdata/Settings.h"
#include "platform/db/TextRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <tuple>
#include <utility>

// GoogleTest finds this printer through the namespace of its argument, so it has to stay in the
// global namespace, where QString is declared. It gives failed comparisons a readable text, and
// the quotes make leading and trailing blanks visible, which matter in several expected lines
// here.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::plantadd {
namespace {

using test::PlantAddFolders;

// Keeps the order of the lines, so comparing the result with a literal list checks the sort order
// as well as the wording.
QStringList textsOf(const QVector<FinderLine>& lines)
{
    QStringList out;
    for (const FinderLine& l : lines)
        out << l.text;
    return out;
}

// Takes a vector of any line type with a text member, which is how the genus, match and detail
// lines share it.
template <class Line>
QStringList lineTexts(const QVector<Line>& lines)
{
    QStringList out;
    for (const Line& l : lines)
        out << l.text;
    return out;
}

// Rosa (user genus 1, master genus 10) with the species gallica (2 in both).
class Finder : public ::testing::Test, public PlantAddFolders {
protected:
    // Species code 1 is the row without a name: plants with no species point to it, as
    // plantRow(..., 1, "", ...) does throughout. The codes of the genus differ between the
    // databases (1 and 10), so a plant can only be matched across them by its names, not by its
    // genus code.
    Finder()
    {
        add("gendata", {{"genuscd", 1}, {"genus", "Rosa"}});
        add("specdata", {{"genuscd", 1}, {"speciescd", 1}});
        add("specdata", {{"genuscd", 1}, {"speciescd", 2}, {"species", "gallica"}});
        addMaster("gendata", {{"genuscd", 10}, {"genus", "Rosa"}});
        addMaster("specdata", {{"genuscd", 10}, {"speciescd", 1}});
        addMaster("specdata", {{"genuscd", 10}, {"speciescd", 2}, {"species", "gallica"}});
        attachMaster();
    }
    // Makes a new finder from the current settings at each call, so a test that attaches or
    // detaches the master calls it again afterwards instead of keeping an earlier one.
    PlantFinder finder() const { return PlantFinder(s); }
};

TEST_F(Finder, MarkersCompareWithEveryNamesakeOfTheSameCollector)
{
    // Each case sets some user's plants of one name against a single master plant of that name and
    // gives the marker expected on the master's line. A match needs the same collector and the
    // same colour, with case and trailing blanks ignored: "RED " matches "Red". Two blank colours
    // also match, while one blank colour gives a marker of its own for either side.
    const struct {
        const char* what;
        QVector<std::pair<const char*, const char*>> mine; // colour, collector of user namesakes
        const char* colour;                                // of the master plant
        const char* marker;
        int matched; // 1-based user namesake matched, 0 none
    } cases[] = {
        {"none in MY database", {}, "Red", "***NEW", 0},
        {"same colour, other case", {{"RED ", ""}}, "Red", "", 1},
        {"a later namesake has the colour", {{"White", ""}, {"red", ""}}, "Red", "", 2},
        {"only another collector", {{"Red", "Hort."}}, "Red", "***NEW", 0},
        {"MY colour blank", {{"", ""}}, "Red", "(MY colour= Blank)", 0},
        {"master colour blank", {{"Red", ""}}, "", "(MY has colour defined)", 0},
        {"both blank", {{"", ""}}, "", "", 1},
        {"another colour", {{"White", ""}}, "Red", "***NEW COLOUR", 0},
        {"the first of another collector is passed over",
         {{"Red", "X"}, {"White", ""}},
         "Red",
         "***NEW COLOUR",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The schema is named because the attached master has a plants table too. Both tables are
        // emptied for each case, since plants left from the case before would count as namesakes.
        db().exec("DELETE FROM main.plants");
        master->exec("DELETE FROM plants");
        // Holds the record numbers in the order the user's plants were added, so the 1-based
        // matched field finds its record at matched - 1. In the case of a later namesake, matched
        // is 2 and the line has to point to recnos[1], the red plant, not to the white one before
        // it.
        QVector<qint64> recnos;
        qint64 no = 1;
        for (const auto& [colour, collector] : c.mine)
            recnos << add("plants", plantRow(no++, 1, "Rosa", 2, "gallica", "Charles", colour, collector));
        addMaster("plants", plantRow(100, 10, "Rosa", 2, "gallica", "Charles", c.colour));
        const QVector<FinderLine> lines = finder().listGenus(LookIn::Master, 10, DisplayOrder::PlantName);
        // Stops the test here if the count is wrong, because the checks below index the first
        // line.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].marker, c.marker);
        EXPECT_EQ(lines[0].present, c.matched > 0);
        EXPECT_EQ(lines[0].otherRecno, c.matched > 0 ? recnos[c.matched - 1] : 0);
    }
}

// The other direction has its own wording: 'Charles' is in the user's database alone, and
// 'Tuscany' has a colour only in the master. With no master there is nothing to compare with, so
// every line counts as present with an empty marker, and a listing of the master gives no lines
// instead of failing.
TEST_F(Finder, MyPlantsAreComparedWithTheMasterAndEverythingIsPresentWithoutOne)
{
    add("plants", plantRow(1, 1, "Rosa", 2, "gallica", "Charles", "Red"));
    add("plants", plantRow(2, 1, "Rosa", 2, "gallica", "Tuscany", ""));
    addMaster("plants", plantRow(100, 10, "Rosa", 2, "gallica", "Tuscany", "Maroon"));
    QVector<FinderLine> lines = finder().listGenus(LookIn::My, 1, DisplayOrder::PlantName);
    EXPECT_EQ(textsOf(lines), QStringList({"Rosa gallica 'Charles' (Red) ***NOT IN MASTER",
                                           "Rosa gallica 'Tuscany' (MASTER has colour defined)"}));

    detachMaster();
    lines = finder().listGenus(LookIn::My, 1, DisplayOrder::PlantName);
    ASSERT_EQ(lines.size(), 2);
    for (const FinderLine& l : lines) {
        EXPECT_TRUE(l.present);
        EXPECT_TRUE(l.marker.isEmpty());
        EXPECT_GT(l.plantno, 0);
    }
    EXPECT_TRUE(finder().listGenus(LookIn::Master, 10, DisplayOrder::PlantName).isEmpty());
}

// Lists the same four plants in both orders. The trade name plant carries "Heritage" as its
// subspecies with the type code T, and the cultivar order has to file it under that name and not
// under its cultivar "Ausblush".
TEST_F(Finder, DisplayOrdersAndTheirTexts)
{
    add("ssptypes", {{"sspcode", "T"}, {"ssptype", "trade"}});
    add("plants", plantRow(1, 1, "Rosa", 2, "gallica", "Versicolor", "Striped"));
    add("plants", plantRow(2, 1, "Rosa", 2, "gallica", ""));
    add("plants", plantRow(3, 1, "Rosa", 1, "", "Albertine", "Pink", "Barbier"));
    QVariantMap trade = plantRow(4, 1, "Rosa", 1, "", "Ausblush");
    trade.insert("subspecies", "Heritage");
    trade.insert("sspcode", "T");
    add("plants", trade);
    detachMaster();

    const QStringList byName = textsOf(finder().listGenus(LookIn::My, 1, DisplayOrder::PlantName));
    ASSERT_EQ(byName.size(), 4);
    EXPECT_EQ(byName[0], "Rosa 'Albertine' Barbier (Pink)");
    EXPECT_EQ(byName[1], "Rosa gallica");
    EXPECT_EQ(byName[2], "Rosa gallica 'Versicolor' (Striped)");

    const QStringList byCultivar = textsOf(finder().listGenus(LookIn::My, 1, DisplayOrder::CultivarName));
    ASSERT_EQ(byCultivar.size(), 4);
    // Real names carry a leading blank in the cultivar form. A blank (32) sorts before an opening
    // parenthesis (40), so the line for a plant that is not a cultivar ends up after the named
    // ones.
    EXPECT_EQ(byCultivar[0], " Albertine : Rosa 'Albertine' Barbier (Pink)");
    EXPECT_TRUE(byCultivar[1].startsWith(" Heritage : ")) << byCultivar[1].toStdString();
    EXPECT_EQ(byCultivar[2], " Versicolor : Rosa gallica 'Versicolor' (Striped)");
    EXPECT_EQ(byCultivar[3], "(Not a cultivar) : Rosa gallica");

    // One plant picked from the cultivar list shows in the plant-name form.
    const QVector<FinderLine> one = finder().listPlant(LookIn::My, 1);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].text, "Rosa gallica 'Versicolor' (Striped)");
}

// A listing reads the marks and divisions of its genera once and names its
// plants from them on several threads: every line is the plant's name as a
// plant read alone gives it, in the order of their keys.
TEST_F(Finder, ListedNamesAreThoseOfEachPlantReadAlone)
{
    const QString times = QString(QChar(0xd7)); // the intergeneric mark
    // The same rows in both databases, the master's genus codes ten times the user's.
    auto fill = [&](const db::Database& d, qint64 g) {
        // Returns the new record number, which markDeleted needs for the rows that are added only
        // to be deleted.
        auto addRow = [&](const char* table, const QVariantMap& values) { return d.insert(table, values); };
        addRow("ssptypes", {{"sspcode", "T"}, {"ssptype", "trade"}});
        addRow("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}, {"partofname", 1}, {"addadot", 1}});
        addRow("ssptypes", {{"sspcode", "F"}, {"ssptype", "f"}, {"partofname", 1}});
        addRow("gendata", {{"genuscd", 2 * g}, {"genus", "Crinodonna"}, {"hybridg", times}});
        addRow("specdata", {{"genuscd", g}, {"speciescd", 3}, {"species", "alba"}, {"hybridsp", times}});
        // The deleted row for species 4 comes first and has a "+" mark, the live one after it has
        // none. A reader that ignored the deleted flag and took the first row would put the mark
        // into the name of plant no + 6.
        d.markDeleted(
            "specdata",
            addRow("specdata", {{"genuscd", g}, {"speciescd", 4}, {"species", "canina"}, {"hybridsp", "+"}}));
        addRow("specdata", {{"genuscd", g}, {"speciescd", 4}, {"species", "canina"}});
        addRow("specdata", {{"genuscd", 2 * g}, {"speciescd", 1}});
        addRow("specdata", {{"genuscd", 2 * g}, {"speciescd", 2}, {"species", "moorei"}});
        // Division 5 has a short description and division 6 only a long one, so the plants that
        // refer to them cover both ways of naming a division.
        addRow("genstru",
               {{"genuscd", g}, {"soncd", 5}, {"divdesc", "Section Caninae"}, {"abrdesc", "Cani"}});
        addRow("genstru", {{"genuscd", g}, {"soncd", 6}, {"divdesc", "Section Unnamed"}});

        const qint64 no = g * 100;
        addRow("plants", plantRow(no + 1, g, "Rosa", 2, "gallica", "Versicolor", "Striped"));
        addRow("plants", plantRow(no + 2, g, "Rosa", 2, "gallica", ""));
        addRow("plants", plantRow(no + 3, g, "Rosa", 1, "", "Albertine", "Pink", "Barbier"));
        QVariantMap trade = plantRow(no + 4, g, "Rosa", 1, "", "Ausblush");
        trade.insert("subspecies", "Heritage");
        trade.insert("sspcode", "T");
        addRow("plants", trade);
        QVariantMap variety = plantRow(no + 5, g, "Rosa", 3, "alba", "Maxima", "White");
        variety.insert("subspecies", "semiplena");
        variety.insert("sspcode", "V");
        addRow("plants", variety);
        QVariantMap form = plantRow(no + 6, g, "Rosa", 4, "canina", "", "", "Hort.");
        form.insert("subspecies", "lutetiana");
        form.insert("sspcode", "F");
        form.insert("divcd", 5);
        addRow("plants", form);
        // Three asterisks part the long and the short form of an odd name. The cultivar is set to
        // "Ignored" because the odd name stands in place of the composed one.
        QVariantMap odd = plantRow(no + 7, g, "Rosa", 1, "", "Ignored");
        odd.insert("oddname", "Rosa Long form***Short");
        addRow("plants", odd);
        // Species code 9 has no row in specdata, and the next plant has a subspecies type Q that
        // ssptypes does not know. Both still have to be listed, under the same name a single read
        // gives them.
        addRow("plants", plantRow(no + 8, g, "Rosa", 9, "mystery", "No Species Row"));
        QVariantMap unknownType = plantRow(no + 9, g, "Rosa", 2, "gallica", "Tuscany", "Maroon");
        unknownType.insert("subspecies", "Superb");
        unknownType.insert("sspcode", "Q");
        unknownType.insert("divcd", 6);
        addRow("plants", unknownType);
        d.markDeleted("plants", addRow("plants", plantRow(no + 10, g, "Rosa", 2, "gallica", "Deleted")));
        addRow("plants", plantRow(no + 11, 2 * g, "Crinodonna", 2, "moorei", "Dorothy Hannibal", "Pink"));
        addRow("plants", plantRow(no + 12, 2 * g, "Crinodonna", 1, "", "", "", "Howard"));
    };
    fill(db(), 1);
    fill(*master, 10);

    plantdata::NamePreferences prefs;
    prefs.pufullname = false; // odd names in their short form, unless the list asks for the full one

    enum class Kind { Genus, Species, Within };
    const struct {
        const char* what;
        LookIn in;
        Kind kind;
        qint64 genuscd;
        DisplayOrder order;
        // The number of live plants expected. Plants no + 1 to no + 9 give 9 for the first genus,
        // and no + 1, no + 2 and no + 9 give 3 for species 2; the deleted plant is in neither.
        // Eleven plants are live in all, but the search within names for "a" expects 10: 'No
        // Species Row' of species mystery has that letter only in its genus name, Rosa, which is
        // not searched.
        int plants;
    } cases[] = {
        {"my genus by name", LookIn::My, Kind::Genus, 1, DisplayOrder::PlantName, 9},
        {"my genus by cultivar", LookIn::My, Kind::Genus, 1, DisplayOrder::CultivarName, 9},
        {"my intergeneric genus", LookIn::My, Kind::Genus, 2, DisplayOrder::PlantName, 2},
        {"a species, full names", LookIn::My, Kind::Species, 1, DisplayOrder::CultivarName, 3},
        {"within every genus", LookIn::My, Kind::Within, 0, DisplayOrder::PlantName, 10},
        {"the master's genus", LookIn::Master, Kind::Genus, 10, DisplayOrder::PlantName, 9},
        {"the master's genus by cultivar", LookIn::Master, Kind::Genus, 10, DisplayOrder::CultivarName, 9},
    };
    // The attached round has to run first, because the master is detached once and not attached
    // again.
    for (const bool attached : {true, false}) {
        if (!attached)
            detachMaster();
        for (const auto& c : cases) {
            if (c.in == LookIn::Master && !attached)
                continue;
            SCOPED_TRACE(std::string(c.what) + (attached ? ", master attached" : ", no master"));
            // Made inside the loop with the attached flag of this round, and with the preferences
            // passed directly instead of being read from the settings.
            const PlantFinder f(db(), attached, prefs);
            const QVector<FinderLine> lines = c.kind == Kind::Genus ? f.listGenus(c.in, c.genuscd, c.order)
                                              : c.kind == Kind::Species
                                                  ? f.listSpecies(c.in, c.genuscd, 2, c.order)
                                                  : f.listWithin(c.in, QStringLiteral("a"), 0, c.order);
            ASSERT_EQ(lines.size(), c.plants);

            const QString schema = f.schema(c.in);
            const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db(), schema);
            plantdata::NamePreferences named = prefs;
            // A listing of one species is compared with names in their full form whatever the
            // preferences say; the other kinds follow the short form set above.
            named.pufullname = c.kind == Kind::Species;
            plantdata::NameSwitches switches;
            switches.colour = true;
            switches.full = true;
            const bool byCultivar = c.order == DisplayOrder::CultivarName;
            // Empty until the first line has been handled, so that line is not compared with a
            // predecessor it does not have.
            std::optional<plantdata::PlantOrderRow> before;
            QString beforeCultivar;
            for (const FinderLine& l : lines) {
                // Read by plant number from the same schema the listing used. The user's numbers
                // start at 101 and the master's at 1001, so a read from the wrong database finds
                // no plant and the assertion stops the test.
                const auto parts = plantdata::readPlantNameParts(db(), l.plantno, schema);
                ASSERT_TRUE(parts) << l.text.toStdString();
                const QString name = plantdata::getPlname(*parts, switches, named, types);
                const QString cultivar = cultivarText(*parts);
                // The marker is joined with a blank and the right end trimmed, so a plant with an
                // empty marker does not keep a trailing blank. In the cultivar order the text is
                // the cultivar, " : " and then the name, as in " Versicolor : Rosa gallica
                // 'Versicolor' (Striped)".
                EXPECT_EQ(l.text, text::rtrim((byCultivar ? cultivar + QStringLiteral(" : ") : QString()) +
                                              name + QLatin1Char(' ') + l.marker));
                EXPECT_EQ(l.cultxname, cultivar);
                // The marker and the present flag are two forms of one verdict: an empty marker
                // goes with a plant found in the other database, or with no master to compare
                // with.
                EXPECT_EQ(l.marker.isEmpty(), l.present);
                // In the order of the keys.
                plantdata::PlantOrderRow row;
                // The parts are cut to the widths of the sort key. Longer parts would let
                // characters beyond the key decide, and two plants the finder treats as equal
                // could then look out of order.
                row.plixname =
                    plantdata::getPlxname(*parts, named, types).left(plantdata::PlantOrderWidths::plixname);
                row.abrcollect = parts->collector.trimmed().left(plantdata::PlantOrderWidths::abrcollect);
                row.colour = parts->colour.trimmed().left(plantdata::PlantOrderWidths::colour);
                if (byCultivar) {
                    EXPECT_LE(beforeCultivar, cultivar) << l.text.toStdString();
                } else if (before) {
                    // Asks only that a line does not sort before the one above it, so equal keys
                    // pass in either order. The order of equal keys is checked in a later test, by
                    // plant number.
                    EXPECT_FALSE(plantdata::disporderLess(row, *before)) << l.text.toStdString();
                }
                before = row;
                beforeCultivar = cultivar;
            }
        }
    }
}

// The search ignores case but the comparison of genera between the databases does not: the
// master's Rosa (code 10) is left out because the user has a genus spelt that way, while ROSA
// (code 11) is listed as an extra one.
TEST_F(Finder, GenusListsOfBothDatabases)
{
    add("gendata", {{"genuscd", 2}, {"genus", "Rosmarinus"}});
    add("gendata", {{"genuscd", 3}, {"genus", "Rosmarinus"}}); // a twin row: listed once
    addMaster("gendata", {{"genuscd", 11}, {"genus", "ROSA"}});
    addMaster("gendata", {{"genuscd", 12}, {"genus", "Roscoea"}});
    add("gendata", {{"genuscd", 4}, {"genus", "Acer"}});

    const QVector<GenusLine> lines = finder().genusList("ros");
    EXPECT_EQ(lineTexts(lines),
              QStringList({kMyGeneraHeading, "Rosa", "Rosmarinus", kExtraGeneraHeading, "ROSA", "Roscoea"}));
    EXPECT_TRUE(lines[0].heading());
    // The source letter is G for a genus of the user's and M for one of the master's. The genus
    // code has a meaning only together with it, as the two databases number their genera
    // independently.
    EXPECT_EQ(lines[1].from, QChar('G'));
    EXPECT_EQ(lines[1].genuscd, 1);
    EXPECT_EQ(lines[5].from, QChar('M'));
    EXPECT_EQ(lines[5].genuscd, 12);

    EXPECT_TRUE(finder().genusList("r").isEmpty()); // one letter with a master open
    // With no match among the user's genera the list has the master's heading in place of the one
    // for extra genera, and the empty user's section is dropped with its heading.
    EXPECT_EQ(lineTexts(finder().genusList("rosc")), QStringList({kMasterGeneraHeading, "Roscoea"}));

    detachMaster();
    EXPECT_EQ(lineTexts(finder().genusList("r")), QStringList({kMyGeneraHeading, "Rosa", "Rosmarinus"}));
    // An empty text lists everything: the heading, Acer, Rosa and the single line for the two
    // Rosmarinus rows make 4. A text that matches nothing gives no heading either.
    EXPECT_EQ(finder().genusList("").size(), 4);
    EXPECT_TRUE(finder().genusList("z").isEmpty());
}

// Genus code 0 asks for every genus, and any other code limits the list to that genus. One letter
// is too little for either list here, while two letters give lines.
TEST_F(Finder, SpeciesAndCultivarLists)
{
    add("gendata", {{"genuscd", 2}, {"genus", "Acer"}});
    add("specdata", {{"genuscd", 2}, {"speciescd", 2}, {"species", "griseum"}});
    add("specdata", {{"genuscd", 9}, {"speciescd", 2}, {"species", "gracilis"}}); // no genus row
    add("specdata", {{"genuscd", 1}, {"speciescd", 3}, {"species", "glauca"}});
    add("ssptypes", {{"sspcode", "T"}, {"ssptype", "trade"}});
    add("plants", plantRow(1, 1, "Rosa", 2, "gallica", "Graham Thomas"));
    add("plants", plantRow(2, 2, "Acer", 2, "griseum", "Gredo"));
    QVariantMap trade = plantRow(3, 1, "Rosa", 1, "", "Auswith");
    trade.insert("subspecies", "Gertrude Jekyll");
    trade.insert("sspcode", "T");
    add("plants", trade);
    add("plants", plantRow(4, 1, "Rosa", 1, "", "Grouse"));

    const PlantFinder f = finder();
    EXPECT_TRUE(f.speciesList(LookIn::My, "g", 0).isEmpty());
    EXPECT_EQ(lineTexts(f.speciesList(LookIn::My, "g", 0)), QStringList());
    // The species of genus 9 has no genus row, so a placeholder takes the place of the name. It
    // ends in a blank and another one separates it from the species, which gives the two blanks. A
    // question mark sorts before the letters, so the line comes first.
    EXPECT_EQ(lineTexts(f.speciesList(LookIn::My, "GR", 0)),
              QStringList({"??BAD GENUS??  gracilis", "Acer griseum"}));
    EXPECT_EQ(lineTexts(f.speciesList(LookIn::My, "g ", 1)), QStringList());
    EXPECT_EQ(lineTexts(f.speciesList(LookIn::My, "gl", 1)), QStringList({"Rosa glauca"}));
    const QVector<MatchLine> ga = f.speciesList(LookIn::My, "Ga", 1);
    ASSERT_EQ(ga.size(), 1);
    EXPECT_EQ(ga[0].speciescd, 2);

    EXPECT_EQ(
        lineTexts(f.cultivarList(LookIn::My, "gr", 0)),
        QStringList({"'Graham Thomas'  (Genus: Rosa)", "'Gredo'  (Genus: Acer)", "'Grouse'  (Genus: Rosa)"}));
    EXPECT_EQ(lineTexts(f.cultivarList(LookIn::My, "G", 1)), QStringList());
    EXPECT_EQ(lineTexts(f.cultivarList(LookIn::My, "g", 1)), QStringList());
    EXPECT_EQ(lineTexts(f.cultivarList(LookIn::My, "ge", 1)), QStringList({"'Gertrude Jekyll'"}));
    // The suffix changes with the scope: over every genus it names the genus, within one genus the
    // species. 'Grouse' has no species name and so gets no suffix.
    EXPECT_EQ(lineTexts(f.cultivarList(LookIn::My, "gr", 1)),
              QStringList({"'Graham Thomas'  (Species: gallica)", "'Grouse'"}));
    EXPECT_TRUE(f.cultivarList(LookIn::Master, "gr", 0).isEmpty());

    // A page at a time, cultivars and trade names merged in one order.
    QVariantMap grace = plantRow(9, 1, "Rosa", 1, "", "Ausgrace");
    grace.insert("subspecies", "Grace");
    grace.insert("sspcode", "T");
    add("plants", grace);
    // The last two arguments are the page size and the line after which the next page starts.
    // 'Grace' is a trade name and sorts before the cultivar 'Graham Thomas', so the first page
    // takes one line of each kind and the second has to go on correctly in both.
    const QVector<MatchLine> page = f.cultivarList(LookIn::My, "gr", 0, 2);
    EXPECT_EQ(lineTexts(page), QStringList({"'Grace'  (Genus: Rosa)", "'Graham Thomas'  (Genus: Rosa)"}));
    // The pointer refers to an element of page, so page has to stay alive and unchanged during
    // this call.
    EXPECT_EQ(lineTexts(f.cultivarList(LookIn::My, "gr", 0, 2, &page.last())),
              QStringList({"'Gredo'  (Genus: Acer)", "'Grouse'  (Genus: Rosa)"}));
}

// The cultivar list of one genus, read along the genus' tag or, in an older
// file without it, along the name index keeping the genus' rows: a page at a
// time or whole, it holds the same lines in the same order, in either
// database.
TEST_F(Finder, CultivarListOfAGenusIsTheSameReadInPagesOrWhole)
{
    auto fill = [](const db::Database& d, qint64 g) {
        auto row = [&](qint64 no, qint64 genuscd, const char* genus, const char* cultivar) {
            return d.insert("plants", plantRow(no, genuscd, genus, 2, "gallica", cultivar));
        };
        auto trade = [&](qint64 no, qint64 genuscd, const char* name) {
            // The cultivar "Aus" is the same on every trade plant and does not begin with the text
            // typed, so such a plant can be found only by its trade name.
            QVariantMap r = plantRow(no, genuscd, "Rosa", 1, "", "Aus");
            r.insert("subspecies", name);
            r.insert("sspcode", "T");
            return d.insert("plants", r);
        };
        d.insert("ssptypes", {{"sspcode", "T"}, {"ssptype", "trade"}});
        row(1, g, "Rosa", "Grace");
        row(2, g, "Rosa", "grace");     // the same name in capitals: by record
        row(3, g, "rosa", "Grace");     // the plant's genus spelt otherwise: by genus
        row(4, 2 * g, "Acer", "Grace"); // another genus
        row(5, g, "Rosa", "Gq");        // just before the prefix
        row(6, g, "Rosa", "Gs");        // just after it
        row(7, g, "Rosa", "GR");        // the prefix itself
        d.markDeleted("plants", row(8, g, "Rosa", "Gr Deleted"));
        trade(9, g, "Graham");    // a trade name between the cultivars
        trade(10, 2 * g, "Grey"); // of another genus
        d.markDeleted("plants", trade(11, g, "Gra Gone"));
        row(12, g, "Rosa", "Grouse");
    };
    db().exec("DELETE FROM main.plants");
    master->exec("DELETE FROM plants");
    fill(db(), 1);
    fill(*master, 10);

    // Plants 7, 1, 2, 3, 9 and 12 in this order. The 'grace' of plant 2 stands between two lines
    // that read the same, so a page that ends among these three has to continue by more than the
    // folded name. Gq, Gs, the deleted rows and the plants of the other genus are absent.
    const QStringList rosa = {"'GR'  (Species: gallica)",
                              "'Grace'  (Species: gallica)",
                              "'grace'  (Species: gallica)",
                              "'Grace'  (Species: gallica)",
                              "'Graham'",
                              "'Grouse'  (Species: gallica)"};
    const struct {
        const char* what;
        LookIn in;
        qint64 genuscd;
        const char* typed;
        QStringList lines;
        // Once dropped, the index is not made again, so the cases that set this have to stay at
        // the end of the table.
        bool masterWithoutTag = false; // the tag taken from the master first (the last cases)
    } cases[] = {
        {"ties, case, deleted rows and edges", LookIn::My, 1, "gr", rosa},
        {"the master's tables", LookIn::Master, 10, "Gr", rosa},
        {"a longer prefix", LookIn::My, 1, "gra", {rosa[1], rosa[2], rosa[3], rosa[4]}},
        {"another genus", LookIn::My, 2, "gr", {"'Grace'  (Species: gallica)", "'Grey'"}},
        {"a genus without plants", LookIn::My, 3, "gr", {}},
        {"a master without the genus tag", LookIn::Master, 10, "Gr", rosa, true},
        {"another genus of it", LookIn::Master, 20, "gr", {"'Grace'  (Species: gallica)", "'Grey'"}, true},
    };
    // The index name is the table and the tag joined by an underscore. DROP INDEX needs the whole
    // name, while hasIndex takes the two apart.
    const QString tag = QStringLiteral("plants_gcxcultivar");
    auto tagged = [&](const QString& schema) {
        return db().hasIndex(QStringLiteral("plants"), QStringLiteral("gcxcultivar"), schema);
    };
    // Makes sure both databases start with the index. Otherwise the earlier cases would read by
    // the other path without anyone noticing, and the two ways of reading would not both be
    // covered.
    ASSERT_TRUE(tagged(QStringLiteral("main")));
    ASSERT_TRUE(tagged(plantdata::kMasterSchema));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.masterWithoutTag)
            master->exec(QStringLiteral("DROP INDEX IF EXISTS ") + tag);
        // Checks through the user's connection that the drop made on the master's own handle has
        // taken effect, before the finder for this case is made.
        ASSERT_EQ(tagged(plantdata::kMasterSchema), !c.masterWithoutTag);
        const PlantFinder f = finder();
        // A page of 1000 lines is far more than the test data holds, so this one call returns the
        // whole list.
        const QVector<MatchLine> whole = f.cultivarList(c.in, c.typed, c.genuscd, 1000);
        EXPECT_EQ(lineTexts(whole), c.lines);
        // Size 1 ends a page after each line, so also between the equal names; the larger sizes
        // move the ends elsewhere. For the six lines of the first genus, size 5 gives pages of 5
        // and 1 and then an empty one.
        for (int size : {1, 2, 3, 5}) {
            SCOPED_TRACE(size);
            QVector<MatchLine> paged;
            // Each page starts after the last line collected so far, and an empty page ends the
            // loop. It relies on the finder moving past the line it is given: a page that returned
            // that line again would keep the loop going.
            for (QVector<MatchLine> page = f.cultivarList(c.in, c.typed, c.genuscd, size); !page.isEmpty();
                 page = f.cultivarList(c.in, c.typed, c.genuscd, size, &paged.constLast()))
                paged += page;
            ASSERT_EQ(paged.size(), whole.size());
            for (qsizetype i = 0; i < paged.size(); ++i) {
                EXPECT_EQ(paged[i].text, whole[i].text);
                // The texts of plants 1 and 3 are identical, so only the record number shows that
                // neither was skipped or repeated where two pages meet.
                EXPECT_EQ(paged[i].recno, whole[i].recno);
                EXPECT_EQ(paged[i].genuscd, c.genuscd);
            }
        }
    }
}

// The text is looked for as a plain substring of the name parts, with case folded. The plants are
// chosen so that a pattern search would give other results: "1%" has to find nothing, although
// "100%" would fit it as a wildcard, and "0%" finds the plant whose name ends in those two
// characters.
TEST_F(Finder, WithinSearchesTheNamePartsApartAndBindsTheText)
{
    add("plants", plantRow(1, 1, "Rosa", 2, "gallica", "Belle", "", "Smith"));
    QVariantMap sub = plantRow(2, 1, "Rosa", 2, "gallica", "Officinalis");
    sub.insert("subspecies", "var_x 100%");
    add("plants", sub);
    QVariantMap odd = plantRow(3, 1, "Rosa", 1, "", "Ignored");
    odd.insert("oddname", "Rosa Long form***Short");
    add("plants", odd);
    add("gendata", {{"genuscd", 2}, {"genus", "Acer"}});
    add("plants", plantRow(4, 2, "Acer", 1, "", "Belle Époque"));
    add("plants", plantRow(5, 2, "Acer", 1, "", "Variegata"));
    detachMaster();

    const struct {
        const char* text;
        qint64 genuscd;
        // Given in ascending order; the numbers found are sorted before the comparison, because
        // the listing puts its lines in name order.
        QList<qint64> plantnos;
    } cases[] = {
        // clang-format off
        {"belle", 0, {1, 4}},
        {"belle", 1, {1}},
        {"BELLESMITH", 0, {}},   // cultivar and collector stay apart
        {"belle  smith", 0, {1}}, // the two blanks between them
        {"gallica var", 0, {}},  // one blank never spans two parts
        {"var_x 100%", 0, {2}},  // wildcards are plain characters
        {"var_", 0, {2}},        // not 'Variegata'
        {"1%", 0, {}},
        {"0%", 0, {2}},
        {"%", 0, {2}},
        {"long form", 0, {3}},   // the odd name alone
        {"ignored", 0, {}},
        {"ÉPOQUE", 0, {4}},      // letters beyond ASCII fold too
        {"époque", 0, {4}},
        {"", 0, {}},
        {"   ", 0, {}},
        // clang-format on
    };
    for (const auto& c : cases) {
        QList<qint64> found;
        // The texts are decoded as UTF-8 explicitly, since two of them begin with a letter outside
        // ASCII.
        for (const FinderLine& l :
             finder().listWithin(LookIn::My, QString::fromUtf8(c.text), c.genuscd, DisplayOrder::PlantName))
            found << l.plantno;
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.plantnos) << c.text;
    }
}

// Follows one master plant through three states: namesakes of other colours, an exact match, and a
// user's plant that the master lacks. Plant 9 has the same name but another collector, so it
// appears in neither the namesake lines nor their count of 2.
TEST_F(Finder, DetailsOfAMasterPlantAndTheUsersPlantItStandsFor)
{
    add("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrub"}});
    addMaster("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrubs of the master"}});
    // A colour of 45 letters is longer than the details show: the line holds the first 40 and then
    // three dots. The match further down still uses all 45.
    QVariantMap m = plantRow(100, 10, "Rosa", 2, "gallica", "Charles", QString(45, 'c'));
    m.insert("comname", "Charles rose");
    m.insert("group", "SHRUB");
    m.insert("agm", true);
    addMaster("plants", m);
    add("plants", plantRow(7, 1, "Rosa", 2, "gallica", "Charles", "White"));
    add("plants", plantRow(8, 1, "Rosa", 2, "gallica", "Charles", ""));
    add("plants", plantRow(9, 1, "Rosa", 2, "gallica", "Charles", "Pink", "Other"));

    const PlantFinder f = finder();
    const QVector<FinderLine> lines = f.listGenus(LookIn::Master, 10, DisplayOrder::PlantName);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines[0].present);
    const QVector<DetailLine> d = f.details(LookIn::Master, lines[0]);
    // The same group code has a different name in each database, and the expected line shows the
    // master's name, so the details have to look it up where the plant comes from.
    EXPECT_EQ(lineTexts(d),
              QStringList({"MASTER DATABASE details", "Rosa gallica 'Charles'", "Common name: Charles rose",
                           "Colour: " + QString(40, 'c') + "...", "Plant Type= Shrubs of the master",
                           "Has the RHS Award of Garden Merit", QString(60, '='), "IN MY DATABASE",
                           "P/No: 7: Same name, Colour= White", "P/No: 8: Same Name, Colour Not defined",
                           "(2 with same Name in MY database)"}));
    EXPECT_EQ(d[1].where, "MA");
    EXPECT_EQ(d[0].where, "");
    EXPECT_EQ(d[8].where, "MY");
    // Select and Duplicate take the last user's plant of the list.
    EXPECT_EQ(f.myPlantOf(d), 8);

    // The same plant: the one match only.
    db().exec("UPDATE main.plants SET colour = ? WHERE plantno = 7", {QString(45, 'c')});
    // The lines have to be listed again after the update, because each one carries the verdict and
    // the matching record found at the time of its listing.
    const QVector<FinderLine> again = f.listGenus(LookIn::Master, 10, DisplayOrder::PlantName);
    const QVector<DetailLine> same = f.details(LookIn::Master, again[0]);
    EXPECT_EQ(lineTexts(same).mid(7),
              QStringList({"IN MY DATABASE", "You already have this plant in MY database"}));
    EXPECT_EQ(f.myPlantOf(same), 7);

    // A user's plant the master lacks.
    const QVector<FinderLine> mine = f.listPlant(LookIn::My, again[0].otherRecno + 2);
    ASSERT_EQ(mine.size(), 1);
    const QVector<DetailLine> alone = f.details(LookIn::My, mine[0]);
    EXPECT_EQ(alone[0].text, "MY DATABASE details");
    EXPECT_EQ(alone.last().text, "NOT IN the MASTER DATABASE");
    EXPECT_EQ(f.myPlantOf({}), 0);

    detachMaster();
    // Takes a line listed while the master was still attached. Without a master the details end at
    // the separator, and the section on the other database is left out.
    const QVector<DetailLine> noMaster = finder().details(LookIn::My, mine[0]);
    EXPECT_EQ(noMaster.last().text, QString(60, '='));
}

// The finder keeps its state in one settings record: n1 is the order (1 by plant name, 2 by
// cultivar), c1 the short name of the master and c2 its serial. With no such record, reading gives
// the defaults and writing has no effect.
TEST_F(Finder, TheRememberedOrderAndMaster)
{
    FinderMemory m = readFinderMemory(db());
    EXPECT_EQ(m.order, DisplayOrder::PlantName);
    EXPECT_TRUE(m.serial.isEmpty());
    // Without the record nothing is written.
    rememberFinder(s, DisplayOrder::CultivarName, PickRow{"Second", "ABCD1234", {}});
    EXPECT_FALSE(plantdata::readSetting(db(), kFinderSettingKey));

    add("settings", {{"settingcd", kFinderSettingKey},
                     {"settingn1", 2},
                     {"settingc1", "RHS"},
                     {"settingc2", "1111AAAA"}});
    m = readFinderMemory(db());
    EXPECT_EQ(m.order, DisplayOrder::CultivarName);
    EXPECT_EQ(m.shortname, "RHS");
    EXPECT_EQ(m.serial, "1111AAAA");

    // The cases run against one record and depend on their order. A row with an empty serial, such
    // as the notice that no master is defined, keeps the master stored by the case before it,
    // while no pick at all clears both fields.
    const struct {
        std::optional<PickRow> picked;
        const char* c1;
        const char* c2;
    } cases[] = {
        {PickRow{"Second", "ABCD1234", {}}, "Second", "ABCD1234"},
        {PickRow{"No Master databases defined on this computer", "", {}}, "Second", "ABCD1234"},
        {std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        rememberFinder(s, DisplayOrder::PlantName, c.picked);
        const auto r = plantdata::readSetting(db(), kFinderSettingKey);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->n1, 1);
        EXPECT_EQ(r->c1, c.c1);
        EXPECT_EQ(r->c2, c.c2);
    }
    // In read-only mode nothing is stored: the cultivar order would have written 2, and the record
    // still holds 1.
    s.VQreadonly = true;
    rememberFinder(s, DisplayOrder::CultivarName, std::nullopt);
    EXPECT_EQ(plantdata::readSetting(db(), kFinderSettingKey)->n1, 1);
}

// The spelling comes from the plants and the code and the mark from the genus row:
// "cupressocyparis" typed in small letters becomes the capitals that plant 1 has. A genus that no
// plant uses is taken as new, with code 0 and the name and mark as typed.
TEST_F(Finder, AddNewPlantStartsFromTheGenusAsItsPlantsHoldIt)
{
    const QString x(plantdata::kIntergenericMark);
    add("gendata", {{"genuscd", 5}, {"genus", "Cupressocyparis"}, {"hybridg", x}});
    add("plants", plantRow(1, 5, "CUPRESSOCYPARIS", 1, "", "Castlewellan"));
    add("plants", plantRow(2, 1, "Rosa", 1, "", "Peace"));
    add("plants", plantRow(3, 6, "Malus", 1, "", "Evereste")); // no genus row

    // For a known genus the mark of its row wins over the typed one, and a difference gives one of
    // three warnings: no mark typed, a conflicting one, or a mark on a genus that has none. Plants
    // without a genus row are an error, and the remaining fields of that case are not compared.
    const struct {
        const char* genus;
        QString typedMark;
        const char* startGenus;
        qint64 genuscd;
        QString mark;
        const char* warning; // its last line
        const char* error;
    } cases[] = {
        {"", "", "", 0, "", "", ""},
        {"Pyrus", "+", "Pyrus", 0, "+", "", ""},
        {"cupressocyparis", x, "CUPRESSOCYPARIS", 5, x, "", ""},
        {"Cupressocyparis", "", "CUPRESSOCYPARIS", 5, x, "Note that this is an Inter-Generic Genus", ""},
        {"Cupressocyparis", "+", "CUPRESSOCYPARIS", 5, x,
         "Note that there is a conflict with the Inter-Generic symbol you have entered", ""},
        {"rosa", x, "Rosa", 1, "", "Note that it is NOT an Inter-Generic Genus", ""},
        {"Malus", "", "Malus", 0, "", "", "ERROR: GENDATA record not found for this Genus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.genus);
        const NewPlantStart r = newPlantStart(db(), c.genus, c.typedMark);
        EXPECT_EQ(r.error, c.error);
        if (!r.error.isEmpty())
            continue;
        EXPECT_EQ(r.genus, c.startGenus);
        EXPECT_EQ(r.genuscd, c.genuscd);
        EXPECT_EQ(r.addingenus, c.genuscd == 0);
        EXPECT_EQ(r.hybridG, c.mark);
        // Takes the text after the last line break, which is the whole warning if it has one line
        // and is empty if there is none.
        EXPECT_EQ(r.warning.section('\n', -1), c.warning);
    }
}

} // namespace
} // namespace mb::plantadd

namespace mb::plantadd {
namespace {

// Compares the verdicts of a listing of 150 plants with those compare gives for each plant on its
// own, so the two ways of comparing have to be changed together.
TEST_F(Finder, ALongListIsComparedAsEachPlantAlone)
{
    // Enough plants of one genus for the listing to read the other database's
    // genus at once, and to name them in several batches.
    const char* colours[] = {"Red", "red ", "", "White", "Pink", "", "Blue", "Gold", "Red", "Cream"};
    for (int i = 0; i < 150; ++i) {
        const QString cultivar = QStringLiteral("C%1").arg(i % 4);
        // Only four cultivar names are used, so each has many namesakes, and the colours run in
        // opposite directions on the two sides. For i = 3 the master has 'C3' in white and the
        // user 'c3' in blue. The user's names differ in case as well, and the master plants with i
        // % 10 = 7 have a collector.
        addMaster("plants", plantRow(1000 + i, 10, "Rosa", 2, "gallica", cultivar, colours[i % 10],
                                     i % 10 == 7 ? "X" : ""));
        if (i % 3 == 0)
            add("plants", plantRow(1 + i, 1, "ROSA", 2, "GALLICA", cultivar.toLower(), colours[9 - i % 10]));
    }
    const PlantFinder f = finder();
    const QVector<FinderLine> lines = f.listGenus(LookIn::Master, 10, DisplayOrder::PlantName);
    ASSERT_EQ(lines.size(), 150);
    for (const FinderLine& l : lines) {
        const auto id = f.plantAt(LookIn::Master, l.recno);
        ASSERT_TRUE(id);
        const Comparison alone = f.compare(LookIn::Master, *id);
        EXPECT_EQ(l.present, alone.present) << l.text.toStdString();
        EXPECT_EQ(l.marker, alone.marker) << l.text.toStdString();
        EXPECT_EQ(l.otherRecno, alone.otherRecno) << l.text.toStdString();
    }
    // And not all alike.
    QSet<QString> markers;
    for (const FinderLine& l : lines)
        markers << l.marker;
    // Guards against an agreement that means nothing: if every plant got the same marker, the loop
    // above would pass without testing the choice between them.
    EXPECT_GE(markers.size(), 3);
}

// A genus of many plants is compared with the other database's plants of the
// genus read at once, their keys made in the listing: each line's verdict is
// the one each plant's own look-up gives, in both directions, over names that
// differ only in case, blanks, marks, divisions, codes or deleted rows.
TEST_F(Finder, AGenusReadAtOnceIsComparedAsEachPlantsOwnLookUp)
{
    // The defaults at the end let a case leave out the deleted flag and the genus spelling unless
    // it is about them.
    struct P {
        const char* species;
        const char* subspecies;
        const char* cultivar;
        const char* collector;
        const char* colour;
        bool deleted = false;
        const char* genus = "Rosa";
    };
    // All the cases go into the two databases together before anything is listed, so each uses a
    // name that no other case has. A new case with a name already used would change the verdict of
    // the older one.
    const struct {
        const char* what;
        std::vector<P> mine;
        std::vector<P> masters;
    } cases[] = {
        {"another case and blanks after",
         {{"gallica", "", "Charles ", "", "Red"}},
         {{"GALLICA", "", "charles", "", "red ", false, "ROSA"}}},
        {"the later namesake has the colour",
         {{"damascena", "", "Kazanlik", "", "White"}, {"damascena", "", "Kazanlik", "", "Pink"}},
         {{"damascena", "", "Kazanlik", "", "pink"}}},
        {"another collector only",
         {{"canina", "", "", "Hort.", "Pink"}},
         {{"canina", "", "", "Wild", "Pink"}}},
        {"the collector in another case",
         {{"arvensis", "", "", "hort. ", ""}},
         {{"arvensis", "", "", "HORT.", ""}}},
        {"the first of another collector is passed over",
         {{"moschata", "", "Mush", "", "Red"}},
         {{"moschata", "", "Mush", "X", "Red"}, {"moschata", "", "Mush", "", "White"}}},
        {"no colour here", {{"glauca", "", "", "", ""}}, {{"glauca", "", "", "", "Purple"}}},
        {"no colour there", {{"rugosa", "", "Alba", "", "White"}}, {{"rugosa", "", "Alba", "", " "}}},
        {"the namesake there is deleted",
         {{"foetida", "", "Bicolor", "", "Orange"}},
         {{"foetida", "", "Bicolor", "", "Orange", true}}},
        {"the plant here is deleted",
         {{"banksiae", "", "Lutea", "", "Yellow", true}},
         {{"banksiae", "", "Lutea", "", "Yellow"}}},
        {"no species or subspecies", {{"", "", "Iceberg", "", "White"}}, {{"", "", "ICEBERG", "", "white"}}},
        {"a subspecies only there",
         {{"alba", "", "Maxima", "", ""}},
         {{"alba", "semiplena", "Maxima", "", ""}}},
        {"parts that run together are other names",
         {{"alba", "semi", "plena", "", ""}},
         {{"alba", "", "semiplena", "", ""}, {"albasemi", "", "plena", "", ""}}},
        {"letters beyond ASCII",
         {{"straße", "", "Épine", "", "Rouge"}},
         {{"STRASSE", "", "épine", "", "rouge"}}},
        {"the same plant twice there",
         {{"chinensis", "", "Mutabilis", "", "Mixed"}},
         {{"chinensis", "", "Mutabilis", "", "Mixed"}, {"chinensis", "", "Mutabilis", "", "MIXED"}}},
        {"a mark and a division here only",
         {{"hybrida", "", "Gloire", "", "Red"}},
         {{"hybrida", "", "Gloire", "", "Red"}}},
        {"the genus spelt another way here",
         {{"pendulina", "", "", "", "Pink", false, " ROSA "}},
         {{"pendulina", "", "", "", "pink"}}},
    };
    // The hybrid's species row carries a mark and its plant a division in
    // the user's database only; every code differs between the two.
    add("specdata",
        {{"genuscd", 1}, {"speciescd", 3}, {"species", "hybrida"}, {"hybridsp", QString(QChar(0xd7))}});
    add("genstru", {{"genuscd", 1}, {"soncd", 5}, {"divdesc", "Section Hybridae"}, {"abrdesc", "Hyb"}});
    addMaster("specdata", {{"genuscd", 10}, {"speciescd", 7}, {"species", "hybrida"}});
    qint64 no = 1;
    // Writes one plant to the given database. Genus code 1 marks the user's side, where the hybrid
    // has species code 3 and a division; in the master it has code 7 and no division. The counter
    // is shared by both sides, so no two plants get the same number.
    auto put = [&](const db::Database& d, const P& p, qint64 genuscd) {
        const bool hybrid = QByteArray(p.species) == "hybrida";
        QVariantMap row =
            plantRow(no, genuscd, QString::fromUtf8(p.genus), hybrid ? (genuscd == 1 ? 3 : 7) : 1 + no % 5,
                     QString::fromUtf8(p.species), QString::fromUtf8(p.cultivar), QString::fromUtf8(p.colour),
                     QString::fromUtf8(p.collector));
        row.insert("subspecies", QString::fromUtf8(p.subspecies));
        if (hybrid && genuscd == 1)
            row.insert("divcd", 5);
        ++no;
        const qint64 recno = d.insert("plants", row);
        if (p.deleted)
            d.markDeleted("plants", recno);
    };
    for (const auto& c : cases) {
        for (const P& p : c.mine)
            put(db(), p, 1);
        no += 1000;
        for (const P& p : c.masters)
            put(*master, p, 10);
    }
    // A genus of few plants beside it, each looked up alone in a listing of both.
    for (const char* cultivar : {"Osakazuki", ""})
        add("plants", plantRow(no++, 2, "Acer", 2, "palmatum", cultivar, "Red"));
    // One of the two user's Acer plants matches this one in spite of the case and of another
    // species code; the one without a cultivar has no namesake.
    addMaster("plants", plantRow(no++, 20, "Acer", 4, "palmatum", "osakazuki", "red"));

    const PlantFinder f = finder();
    for (const bool within : {false, true})
        for (const LookIn in : {LookIn::My, LookIn::Master}) {
            SCOPED_TRACE(std::string(in == LookIn::My ? "mine" : "the master's") +
                         (within ? ", within every genus" : ", the genus"));
            const QVector<FinderLine> lines =
                within ? f.listWithin(in, QStringLiteral("a"), 0, DisplayOrder::PlantName)
                       : f.listGenus(in, in == LookIn::My ? 1 : 10, DisplayOrder::PlantName);
            ASSERT_GE(lines.size(), 8); // enough to read the other database's genus at once
            QSet<QString> markers;
            for (const FinderLine& l : lines) {
                const auto id = f.plantAt(in, l.recno);
                ASSERT_TRUE(id) << l.text.toStdString();
                const Comparison alone = f.compare(in, *id);
                EXPECT_EQ(l.present, alone.present) << l.text.toStdString();
                EXPECT_EQ(l.marker, alone.marker) << l.text.toStdString();
                EXPECT_EQ(l.otherRecno, alone.otherRecno) << l.text.toStdString();
                markers << l.marker;
            }
            // Every verdict is met.
            EXPECT_EQ(markers.size(), 5)
                << QStringList(markers.begin(), markers.end()).join('|').toStdString();
        }
}

// The listing sorts by the keys' first bytes past what the genus' keys share,
// then by whole keys: the same order as whole keys compared, padded with
// blanks, equal keys in reading order.
TEST_F(Finder, AGenusIsInTheOrderOfItsWholeKeys)
{
    // Plants of one genus by name, and of another whose keys share all the
    // name but its last letters and the colour (a key ends without its
    // blanks, so a shorter key meets a tab); equal names under several
    // species codes; names that part only past their first sixteen letters.
    const struct {
        qint64 genuscd;
        const char* genus;
        std::vector<const char*> cultivars;
        std::vector<const char*> colours;
        std::vector<const char*> species;
    } genera[] = {
        {3,
         "Crinodonnabellissima",
         {"",
          "A",
          "A\tB",
          "A B",
          "AB",
          "Abcdefgh",
          "Abcdefghi",
          "Abcdefgh",
          "Abcdefgha",
          "Ab cdefgh",
          "Zz",
          "zz",
          "Épine",
          "E",
          "Abcdefgh ",
          "Abcdefgh\t1",
          "Abcdefghijklmnopqrstu2",
          "Abcdefghijklmnopqrstu",
          "Abcdefghijklmnopqrstu\t",
          "Abcdefghijklmnopqrstu1",
          "Abcdefghijklmnopq"},
         {"", "Red", "", "red"}, // more plants than a batch names at once
         {"", "moorei"}},
        {4,
         "Acer",
         {"Osakazuki", "Osakazuki\tB", "Osakazuki B", "OsakazukiB", "Osakazuki\xc3\xa9"},
         {"", "Red", "Red\tX", "Red X", "RED", "Re"},
         {"palmatum"}},
    };
    qint64 no = 1;
    for (const auto& g : genera) {
        add("gendata", {{"genuscd", g.genuscd}, {"genus", g.genus}});
        for (const char* cv : g.cultivars)
            for (const char* colour : g.colours)
                for (const char* species : g.species) {
                    // Named species rotate through codes 2, 3 and 4, so plants with equal keys are
                    // read in an order that differs from the one they were added in.
                    const qint64 speciescd = species[0] ? 2 + no % 3 : 1;
                    add("plants", plantRow(no++, g.genuscd, g.genus, speciescd, QString::fromUtf8(species),
                                           QString::fromUtf8(cv), QString::fromUtf8(colour)));
                }
    }
    // A genus of more plants than one part of the sort holds: parts sorted
    // apart are merged, equal keys from different parts in reading order.
    const qint64 manyPlants = 5;
    {
        db::Transaction tx(db());
        add("gendata", {{"genuscd", manyPlants}, {"genus", "Zelkova"}});
        // Read by species code, the names of the two codes interleave in the order.
        for (int i = 0; i < 8400; ++i)
            add("plants", plantRow(no++, manyPlants, "Zelkova", 2 + i % 2, "serrata",
                                   QStringLiteral("C%1").arg(i % 2100), i % 7 ? "" : "Red"));
        tx.commit();
    }
    detachMaster();
    const PlantFinder f = finder();
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db());
    for (const qint64 genuscd : {genera[0].genuscd, genera[1].genuscd, manyPlants}) {
        SCOPED_TRACE(genuscd);
        const QVector<FinderLine> lines = f.listGenus(LookIn::My, genuscd, DisplayOrder::PlantName);
        // The plants in reading order, sorted by their whole keys.
        std::vector<std::pair<QByteArray, qint64>> keyed;
        // The ORDER BY gives the reading order that equal keys have to keep. Ordering by record
        // alone would mix the species codes and give another expected result for ties.
        for (const QVariantList& r : db().rows("SELECT plantno FROM plants WHERE genuscd = ? AND deleted = 0 "
                                               "ORDER BY genuscd, speciescd, recno",
                                               {genuscd})) {
            const auto parts = plantdata::readPlantNameParts(db(), r.value(0).toLongLong());
            ASSERT_TRUE(parts);
            plantdata::PlantOrderRow row;
            row.plixname = plantdata::getPlxname(*parts, plantdata::NamePreferences(), types)
                               .left(plantdata::PlantOrderWidths::plixname);
            row.abrcollect = parts->collector.trimmed().left(plantdata::PlantOrderWidths::abrcollect);
            row.colour = parts->colour.trimmed().left(plantdata::PlantOrderWidths::colour);
            keyed.emplace_back(plantdata::disporderKey(row), parts->plantno);
        }
        // It has to be a stable sort: equal keys stay in the order of the query above, and the
        // comparison below checks exactly that.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return plantdata::compareDisporderKeys(a.first, b.first) < 0;
        });
        ASSERT_EQ(lines.size(), qsizetype(keyed.size()));
        // Compares plant numbers, because plants with equal keys have the same text and a swap
        // between them would not show there.
        for (size_t i = 0; i < keyed.size(); ++i)
            EXPECT_EQ(lines[qsizetype(i)].plantno, keyed[i].second)
                << i << ": " << lines[qsizetype(i)].text.toStdString();
    }
}

// The species box over every genus names each species by its genus' first
// live row, a missing or unnamed genus as a bad one, in the order of the
// text and, for equal texts, of the species records; the same in the master.
TEST_F(Finder, SpeciesOfEveryGenusAreNamedAsEachSpeciesReadAlone)
{
    // The two callbacks write and delete rows, so the same data can go into either database
    // through the fixture's own functions.
    const auto fill = [](const std::function<qint64(const QString&, const QVariantMap&)>& put,
                         const std::function<void(const QString&, qint64)>& drop) {
        drop(QStringLiteral("gendata"),
             put("gendata", {{"genuscd", 3}, {"genus", "Abies"}})); // deleted first row
        put("gendata", {{"genuscd", 3}, {"genus", "Acer"}});
        put("gendata", {{"genuscd", 3}, {"genus", "Zelkova"}}); // a later row of the same code
        put("gendata", {{"genuscd", 4}, {"genus", "Acer"}});    // another code of the same name
        put("gendata", {{"genuscd", 5}});                       // a genus of a blank name
        const struct {
            qint64 genuscd;
            qint64 speciescd;
            const char* species;
            bool deleted;
        } species[] = {{4, 1, "grosseri", false},
                       {3, 1, "grosseri", false},
                       {3, 2, "Griseum", false},
                       {3, 3, "griseum", false},
                       {5, 1, "grandis", false},
                       {7, 1, "grandis", false},
                       {3, 4, "grandidentatum", true},
                       {3, 5, " gracilis ", false},
                       {3, 6, "gs", false},
                       {4, 2, "gq", false},
                       {3, 7, "grönlandica", false}};
        // Enough genera that they are read in one pass, not sought one by one.
        for (qint64 code = 100; code < 410; ++code) {
            if (code % 7 == 0)
                drop(QStringLiteral("gendata"), put("gendata", {{"genuscd", code}, {"genus", "Old"}}));
            if (code < 400)
                put("gendata", {{"genuscd", code}, {"genus", QStringLiteral("G%1").arg(code % 13)}});
            put("specdata",
                {{"genuscd", code}, {"speciescd", 1}, {"species", QStringLiteral("gz%1").arg(code % 11)}});
        }
        for (const auto& sp : species) {
            const qint64 recno = put(
                "specdata", {{"genuscd", sp.genuscd}, {"speciescd", sp.speciescd}, {"species", sp.species}});
            if (sp.deleted)
                drop(QStringLiteral("specdata"), recno);
        }
    };
    fill([this](const QString& t, const QVariantMap& v) { return add(t, v); },
         [this](const QString& t, qint64 recno) { db().markDeleted(t, recno); });
    detachMaster();
    fill([this](const QString& t, const QVariantMap& v) { return addMaster(t, v); },
         [this](const QString& t, qint64 recno) { master->markDeleted(t, recno); });
    attachMaster();

    // Each species with its genus looked up on its own, as one statement would.
    const auto alone = [this](const QString& schema, const QString& typed) {
        const QString k = text::foldKey(typed);
        auto st = db().prepare(
            QStringLiteral("SELECT sp.recno, sp.species, (SELECT g.genus FROM %1gendata g WHERE g.genuscd = "
                           "sp.genuscd AND g.deleted = 0 ORDER BY g.recno LIMIT 1), sp.speciescd FROM "
                           "%1specdata sp WHERE sp.upper_species >= ? AND sp.upper_species < ? AND "
                           "sp.deleted = 0 ORDER BY sp.upper_species, sp.recno")
                .arg(schema));
        st.bind(1, k).bind(2, text::prefixUpperBound(k));
        QVector<std::tuple<QString, qint64, qint64>> rows;
        // A null genus means that no live row was found. A live row with a blank name is not null:
        // genus 5 leaves only the separating blank in front, which gives " grandis".
        while (st.next())
            rows.append({(st.isNull(2) ? QStringLiteral("??BAD GENUS?? ") : st.text(2).trimmed()) +
                             QLatin1Char(' ') + st.text(1).trimmed(),
                         st.integer(0), st.integer(3)});
        // Sorts by the text alone. Being stable, it leaves equal texts in the order of the query,
        // by species and then by record.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
        return rows;
    };
    const PlantFinder f = finder();
    for (const auto& [in, schema] :
         {std::pair{LookIn::My, QString()}, std::pair{LookIn::Master, QString("master.")}})
        for (const char* typed : {"gr", "GR", "gri", "gs", "gq", "grö", "zz", "gz", "GZ1"}) {
            SCOPED_TRACE(std::string(schema.isEmpty() ? "mine " : "master ") + typed);
            QVector<std::tuple<QString, qint64, qint64>> listed;
            for (const MatchLine& m : f.speciesList(in, QString::fromUtf8(typed), 0))
                listed.append({m.text, m.recno, m.speciescd});
            // Compares text, record and species code together, so two species with the same text
            // also have to come in the right order.
            EXPECT_EQ(listed, alone(schema, QString::fromUtf8(typed)));
        }
    // Genus 5 sorts first because its text starts with a blank, then genus 7, which has no row at
    // all. The deleted grandidentatum also begins with these letters and is not listed.
    EXPECT_EQ(lineTexts(f.speciesList(LookIn::My, "grand", 0)),
              QStringList({" grandis", "??BAD GENUS??  grandis"}));
    EXPECT_EQ(lineTexts(f.speciesList(LookIn::My, "gros", 0)),
              QStringList({"Acer grosseri", "Acer grosseri"}));
}

} // namespace
} // namespace mb::plantadd
