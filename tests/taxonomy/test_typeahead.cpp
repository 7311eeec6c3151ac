/*
 * Checks the suggestions offered while a genus, species or cultivar name is typed, and the plant
 * list of the picker. The two paging tests work out the expected rows with a plain query and a
 * simple duplicate rule written in the test, then compare them with the whole read and with reads
 * in several page sizes. Texts are compared first, then codes or plant numbers, because rows with
 * equal text can come from different records. All tests start from the same small set of genera,
 * species and plants.
 */
#include "taxonomy/TypeAhead.h"

#include "TaxonomyFixture.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QSet>

#include <algorithm>

namespace mb::taxonomy {
namespace {

class TypeAheadTest : public ::testing::Test {
protected:
    // Plants 1 and 2 share genus, species and cultivar and differ only in colour, so they make one
    // cultivar suggestion but two picker rows. Plant 4 has a common name and no genus or species
    // name.
    void SetUp() override
    {
        g.genus(10, "Acer");
        g.genus(11, "ACER"); // a second row of the name
        g.genus(20, "Acanthus");
        g.genus(900, "Common Name Plants");
        g.species(10, 2, "palmatum");
        g.species(20, 2, "palmatus");
        g.species(10, 3, "pseudoplatanus");
        g.plant(1, 10, "Acer", 2, "palmatum", {{"cultivar", "Bloodgood"}, {"colour", "red"}});
        g.plant(2, 10, "Acer", 2, "palmatum", {{"cultivar", "Bloodgood"}});
        g.plant(3, 20, "Acanthus", 2, "palmatus", {{"cultivar", "Blue Heaven"}});
        g.plant(4, 900, "", 1, "", {{"comname", "Lavender"}});
    }

    template <class T>
    QStringList texts(const QVector<T>& v) const
    {
        QStringList out;
        for (const T& s : v)
            out << s.text;
        return out;
    }

    // Every row of `pages`, read `size` at a time: each read but the last
    // gives `size` rows.
    template <class Pages>
    static QVector<Suggestion> readInPages(Pages pages, int size)
    {
        QVector<Suggestion> out;
        while (!pages.atEnd()) {
            const QVector<Suggestion> rows = pages.next(size);
            // A short page is accepted only if the reader then says it is at the end: seven rows
            // read by threes come as 3, 3 and 1. Leaving the loop on failure also prevents an
            // endless run when a reader gives empty pages without reaching its end.
            if (!(rows.size() == size || (rows.size() < size && pages.atEnd()))) {
                ADD_FAILURE() << "a page of " << rows.size() << " rows, " << size << " asked";
                break;
            }
            out += rows;
        }
        return out;
    }

    test::Garden g;
};

TEST_F(TypeAheadTest, TwoLettersOfAPrefixNeverAPattern)
{
    // The blanks are trimmed before counting, which leaves one letter, too few for a look-up.
    EXPECT_TRUE(genusSuggestions(g.db(), " a ").isEmpty());
    // Acer and ACER are both kept, since names that differ only in case are different texts.
    EXPECT_EQ(texts(genusSuggestions(g.db(), "ac")), (QStringList{"Acanthus", "Acer", "ACER"}));
    EXPECT_TRUE(genusSuggestions(g.db(), "A_er").isEmpty());
    EXPECT_TRUE(genusSuggestions(g.db(), "a%").isEmpty());
    // The order is that of the species name and not of the whole text, so palmatum comes before
    // palmatus although Acanthus sorts before Acer.
    EXPECT_EQ(texts(speciesSuggestions(g.db(), "PALM")), (QStringList{"Acer palmatum", "Acanthus palmatus"}));
    const auto cultivars = cultivarSuggestions(g.db(), "bl");
    EXPECT_EQ(texts(cultivars), (QStringList{"'Bloodgood' in Acer", "'Blue Heaven' in Acanthus"}));
    EXPECT_EQ(cultivars[0].plantno, 1); // the first of the two in cultivar order
}

// The species suggestions read a page at a time give the rule's rows, text
// for text and species for species, in pages of any size: rows in the order
// of the species index, each text at its first row.
TEST_F(TypeAheadTest, TheSpeciesPagesGiveTheWholeReadRowForRow)
{
    g.species(11, 4, "PALMATUM");
    g.species(10, 5, "palmatum "); // the text of species 2 again
    g.species(30, 6, "palmata");   // a genus without its row
    g.species(20, 7, "Pallida");
    // This row falls inside the range for "pa", so it would show up if deleted rows were not
    // skipped.
    const qint64 gone =
        g.db().insert("specdata", {{"genuscd", 10}, {"speciescd", 8}, {"species", "palustris"}});
    g.db().markDeleted("specdata", gone);
    // The numbers fall as the rows are added, Pa39 first and Pa00 last, so reading in recno order
    // would give the wrong sequence. The genus alternates between 10 and 20.
    for (int i = 0; i < 40; ++i)
        g.species(10 + 10 * (i % 2), 20 + i, QStringLiteral("Pa%1").arg(39 - i, 2, 10, QLatin1Char('0')));
    // The expected result, worked out in one read: live rows whose folded name lies from the key
    // up to its upper bound, in index order, with a text dropped if it has been seen before. The
    // genus comes from the live row with the lowest recno.
    auto rule = [&](const QString& typed) {
        const QString key = text::foldKey(typed.trimmed());
        if (key.size() < 2)
            return QVector<Suggestion>{}; // one letter is no look-up
        db::Statement st = g.db().prepare(
            "SELECT s.species, s.genuscd, s.speciescd, (SELECT g.genus FROM gendata g WHERE g.genuscd = "
            "s.genuscd AND g.deleted = 0 ORDER BY g.recno LIMIT 1) FROM specdata s WHERE s.upper_species >= "
            "? "
            "AND s.upper_species < ? AND s.deleted = 0 ORDER BY s.upper_species, s.recno");
        st.bind(1, key).bind(2, text::prefixUpperBound(key));
        QVector<Suggestion> out;
        QSet<QString> seen;
        while (st.next()) {
            const QString t = text::rtrim(st.text(3)) + ' ' + text::rtrim(st.text(0));
            // Repeats need not be next to each other, as order follows the species name alone, so
            // a set of texts is kept.
            if (!seen.contains(t)) {
                seen.insert(t);
                out.append(Suggestion{t, st.integer(1), st.integer(2), 0});
            }
        }
        return out;
    };
    // Shows which row stands behind a text: "Acer palmatum" must carry species 2 and not species
    // 5, which reads the same.
    auto codes = [](const QVector<Suggestion>& v) {
        QVector<std::pair<qint64, qint64>> out;
        for (const Suggestion& s : v)
            out.append({s.genuscd, s.speciescd});
        return out;
    };
    for (const char* typed : {"pa", "PAL", "palm", "pa3", "ps", "zz", "p"}) {
        SCOPED_TRACE(typed);
        const QVector<Suggestion> whole = rule(QString::fromUtf8(typed));
        EXPECT_EQ(texts(speciesSuggestions(g.db(), typed)), texts(whole));
        // With pages of one row, a repeated text falls to a later read than its first row, so the
        // reader has to remember texts from one page to the next. A page of 100 takes everything
        // at once.
        for (const int page : {1, 2, 3, 100}) {
            SCOPED_TRACE(page);
            const QVector<Suggestion> paged = readInPages(SpeciesSuggestionPages(g.db(), typed), page);
            EXPECT_EQ(texts(paged), texts(whole));
            EXPECT_EQ(codes(paged), codes(whole));
        }
    }
}

// The cultivar suggestions read a page at a time give the whole read's rows
// in pages of any size: sorted on the whole text by character code, of
// equal texts the first row in the cultivar index's order.
TEST_F(TypeAheadTest, TheCultivarPagesGiveTheWholeReadRowForRow)
{
    qint64 no = 100;
    // Numbers start at 101, clear of the fixture's plants. The genus code just runs through 10 to
    // 12 and need not agree with the genus name, which is what the text shows.
    auto plant = [&](const QString& genus, const QVariant& cultivar) {
        ++no;
        return g.plant(no, 10 + no % 3, genus, 2, "x", {{"cultivar", cultivar}});
    };
    // Names that differ by case, blanks, accents or a quote make the order of the whole text part
    // from that of the index. The last two special characters test character code order: in UTF-16
    // the emoji starts with D83D and sorts before FF41, though its code point is higher.
    for (const char* c :
         {"Blue",  "blue",      "BLUE",         " Blue ",   "Blue Moon", "Blue-x", "Blue' in Acer",
          "Blue'", "Bl",        "Bm",           "Bk",       "B",         "Blüte",  "Blå",
          "BLÅ",   "Bl\u00e5x", "Bl\U0001F600", "Bl\uFF41", "bL",        ""})
        for (const char* genus : {"Acer", "acer", "Acer ", "Zelkova"})
            plant(genus, QString::fromUtf8(c));
    plant("Acer", QVariant()); // no cultivar at all
    plant("Acer", "Blue");     // a second row of a text: the first stays
    // Aaron would head the suggestions for 'Blue' if the deleted plant were counted.
    g.db().markDeleted("plants", plant("Aaron", "Blue"));
    g.db().markDeleted("plants", plant("Acer", "Blackout"));
    for (int i = 0; i < 150; ++i) // many names, read in more than one slice
        plant(i % 2 ? "Acer" : "Pinus", QStringLiteral("Bla%1").arg(149 - i, 3, 10, QLatin1Char('0')));
    // Within one name the index follows recno, G39 first, but the text order wants G00 first. All
    // forty rows must therefore be read before the first can be given.
    for (int i = 0; i < 40; ++i) // one name on many plants
        plant(QStringLiteral("G%1").arg(39 - i, 2, 10, QLatin1Char('0')), "Bloom");
    auto rule = [&](const QString& typed) {
        const QString key = text::foldKey(typed.trimmed());
        QVector<Suggestion> out;
        if (key.size() < 2)
            return out;
        db::Statement st = g.db().prepare(
            "SELECT cultivar, genus, genuscd, speciescd, plantno FROM plants WHERE upper_cultivar "
            ">= ? AND upper_cultivar < ? AND deleted = 0 ORDER BY upper_cultivar, recno");
        st.bind(1, key).bind(2, text::prefixUpperBound(key));
        while (st.next())
            out.append(Suggestion{"'" + st.text(0).trimmed() + "' in " + text::rtrim(st.text(1)),
                                  st.integer(2), st.integer(3), st.integer(4)});
        // The sort must be stable: rows with equal text keep their index order, so the erase below
        // leaves the first of them. The erase itself removes only neighbours and so depends on the
        // sort.
        std::stable_sort(out.begin(), out.end(),
                         [](const Suggestion& a, const Suggestion& b) { return a.text < b.text; });
        out.erase(std::unique(out.begin(), out.end(),
                              [](const Suggestion& a, const Suggestion& b) { return a.text == b.text; }),
                  out.end());
        return out;
    };
    auto plants = [](const QVector<Suggestion>& v) {
        QVector<qint64> out;
        for (const Suggestion& s : v)
            out.append(s.plantno);
        return out;
    };
    for (const char* typed : {"bl", "BLUE", "blue ", "Blue'", "bla1", "BLÅ", "blü", "bm", "b", "", "zz"}) {
        SCOPED_TRACE(typed);
        const QVector<Suggestion> whole = rule(QString::fromUtf8(typed));
        if (QByteArray(typed) == "bl") {
            // More than 200 rows means that even pages of 100 take at least three reads.
            ASSERT_GT(whole.size(), 200);
        }
        EXPECT_EQ(texts(cultivarSuggestions(g.db(), QString::fromUtf8(typed))), texts(whole));
        for (const int page : {1, 3, 100}) {
            SCOPED_TRACE(page);
            const QVector<Suggestion> paged =
                readInPages(CultivarSuggestionPages(g.db(), QString::fromUtf8(typed)), page);
            EXPECT_EQ(texts(paged), texts(whole));
            EXPECT_EQ(plants(paged), plants(whole));
        }
    }
}

TEST_F(TypeAheadTest, ThePlantsOfAGenusOrSpeciesWithTheirColour)
{
    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    // Species 0 asks for the whole genus. The rows follow the text, so plant 2, without a colour,
    // comes before plant 1.
    EXPECT_EQ(texts(pickerPlants(g.db(), 10, 0, prefs, types, g.s().initno)),
              (QStringList{"Acer palmatum 'Bloodgood'", "Acer palmatum 'Bloodgood'(red)"}));
    const auto none = pickerPlants(g.db(), 10, 3, prefs, types, g.s().initno);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "None");
    // The None row carries the session's initno in place of a plant number.
    EXPECT_EQ(none[0].plantno, g.s().initno);
    // A plant with no genus or species name is listed by its common name.
    EXPECT_EQ(texts(pickerPlants(g.db(), 900, 0, prefs, types, g.s().initno)), QStringList{"Lavender"});
}

} // namespace
} // namespace mb::taxonomy
