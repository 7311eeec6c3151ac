/*
 * Checks the look-ups that offer cultivar, species and common names beginning with a typed text,
 * and the list widget that shows them above a box. The tests write rows into the session's
 * database, turn the typed text into a key with matchKey and compare the rows found with a list
 * given in the test. Where a look-up can also be read in pages, next is called until atEnd, and
 * the joined pages must equal the look-up made in one go; for species and common names the record
 * numbers must agree too. Common names are measured against a plain version of their rule written
 * out here. The last test drives the widget with a test clock, so the rows read while idle arrive
 * when the test lets them.
 */
#include <QTest>

#include "plantdata/Masters.h"
#include "plantdata/screens/MatchList.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "support/MatchRowsOf.h"
#include "support/screen/ScreenTest.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>

using namespace mb;
using namespace mb::test;

namespace {

// The look-ups over a database written by the test.
class MatchLookupTest : public SessionTest {
protected:
    const db::Database& data() const { return session.data(); }

    // The database is a parameter so that the same helper can fill the session's database or a
    // separate master file.
    void genus(const db::Database& db, int code, const QString& name) const
    {
        db.insert(QStringLiteral("gendata"), {{"genuscd", code}, {"genus", name}});
    }
    // Returns the record number of the new row, which a test needs to mark the plant deleted. The
    // named arguments are put into the map after extra, so they win over an entry of the same name
    // in extra.
    qint64 plant(const db::Database& db, int genuscd, const QString& genus, const QString& species,
                 const QString& cultivar, const QVariantMap& extra = {}) const
    {
        // The counter is static and runs on through all tests of the process. Plant numbers
        // therefore never repeat, but a test must not expect a particular one.
        static int next = 1;
        QVariantMap v = extra;
        v.insert("plantno", next++);
        v.insert("genuscd", genuscd);
        v.insert("genus", genus);
        v.insert("species", species);
        v.insert("cultivar", cultivar);
        return db.insert(QStringLiteral("plants"), v);
    }
    // Drops the record numbers and sort keys, so a comparison made through this sees the shown
    // texts and their order and nothing more.
    static QStringList texts(const MatchRows& rows)
    {
        QStringList out;
        for (const MatchRow& r : rows)
            out << r.text;
        return out;
    }
};

} // namespace

TEST_F(MatchLookupTest, TheCultivarBoxFindsNamesThatBeginWithTheTextAndNothingElse)
{
    genus(data(), 1, "Acer");
    genus(data(), 2, "Rosa");
    plant(data(), 1, "Acer", "palmatum", "Bloodgood");
    plant(data(), 2, "Rosa", "", "Blush Noisette");
    plant(data(), 2, "Rosa", "", "Étoile de Hollande");
    plant(data(), 2, "Rosa", "", "B%dly Named");
    const qint64 gone = plant(data(), 1, "Acer", "palmatum", "Blue Gone");
    // The row stays in the table with its mark, so a look-up that forgot to test the mark would
    // still offer it for "blue".
    data().markDeleted(QStringLiteral("plants"), gone);
    // Both plants have a blank cultivar and a subspecies beginning with "Bla". They differ in
    // sspcode: the one with T is offered when trade names are asked for, and the one with S is not
    // offered in either case.
    plant(data(), 1, "Acer", "palmatum", "", {{"subspecies", "Blazing"}, {"sspcode", "T"}});
    plant(data(), 1, "Acer", "palmatum", "", {{"subspecies", "Blanda"}, {"sspcode", "S"}});

    // The blanks around "bl" and the case of the letters must make no difference to the rows
    // found. A cultivar is shown in quotes with genus and species, so a plant without a species
    // leaves a blank before the bracket, as in "(in Rosa )"; a trade name is shown with its genus
    // alone.
    const struct {
        const char* typed;
        bool tradeNames;
        QStringList found;
    } cases[] = {
        {"  bl ", false, {"' Bloodgood' (in Acer palmatum)", "' Blush Noisette' (in Rosa )"}},
        {"BL",
         true,
         {"Blazing (in Acer)", "' Bloodgood' (in Acer palmatum)", "' Blush Noisette' (in Rosa )"}},
        {"ood", false, {}},                           // a name is found by its beginning only
        {"b%", false, {"' B%dly Named' (in Rosa )"}}, // a wildcard is a character like any other
        {"b_", false, {}},
        {"ét", false, {"' Étoile de Hollande' (in Rosa )"}}, // case folded beyond ASCII
        {"ÉT", false, {"' Étoile de Hollande' (in Rosa )"}},
        {"blue", false, {}}, // deleted plants are never offered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The source holds UTF-8 bytes, so the typed text is decoded before the key is made;
        // otherwise the accented cases would not reach the look-up as single letters.
        const MatchRows rows =
            lookupCultivars(data(), matchKey(QString::fromUtf8(c.typed)), MatchSource::Mine, c.tradeNames);
        EXPECT_EQ(texts(rows), c.found);
    }
}

// The 150 plants called Same Name fall 50 to each genus: a remainder of 0 gives genus 3 Rosa, 1
// gives 2 Malus and 2 gives 1 Acer. With 120 numbered names and one trade name that makes 271
// rows.
TEST_F(MatchLookupTest, RowsComeInNameThenGenusOrderAcrossPagesWithoutLossOrRepeats)
{
    genus(data(), 1, "Acer");
    genus(data(), 2, "Malus");
    genus(data(), 3, "Rosa");
    // Many plants of one name in three genera, and names around them.
    for (int i = 0; i < 150; ++i)
        plant(data(), 3 - i % 3, i % 3 == 2 ? "Acer" : (i % 3 == 1 ? "Malus" : "Rosa"), "x", "Same Name");
    // The number is padded to three digits so that the order of the texts is also the order of the
    // numbers, and row 119 is "Sa 119".
    for (int i = 0; i < 120; ++i)
        plant(data(), 1, "Acer", "x", QStringLiteral("Sa %1").arg(i, 3, 10, QLatin1Char('0')));
    plant(data(), 2, "Malus", "x", "", {{"subspecies", "Sam Trade"}, {"sspcode", "T"}});

    // Pages of 70 end inside runs of equal texts: the second page ends at row 139, within the 50
    // Acer rows that run from 121 to 170. The next page can't find its place by the text alone
    // without losing or repeating rows.
    CultivarMatches pages(data(), matchKey("sa"), MatchSource::Mine, true);
    MatchRows all;
    QVector<int> sizes;
    while (!pages.atEnd()) {
        const MatchRows page = pages.next(70);
        // An empty page before the end would keep this loop going for ever. The check also demands
        // that atEnd turns true with the last row and not one call later.
        ASSERT_FALSE(page.isEmpty());
        sizes << int(page.size());
        all += page;
    }
    EXPECT_EQ(sizes, (QVector<int>{70, 70, 70, 61})) << "pages of the size asked for";
    ASSERT_EQ(all.size(), 271);
    // Rows are told apart by record number, because 50 plants share each of the Same Name texts.
    QSet<qint64> seen;
    for (const MatchRow& r : all)
        seen.insert(r.recno);
    EXPECT_EQ(seen.size(), 271) << "no row twice";
    // The upper-case names give the order: "SA 119" comes before "SAM TRADE", and that before
    // "SAME NAME", since a blank sorts before a letter. The three genera then follow at 121, 171
    // and 221, 50 rows apart.
    EXPECT_EQ(all[0].text, QStringLiteral("' Sa 000' (in Acer x)"));
    EXPECT_EQ(all[119].text, QStringLiteral("' Sa 119' (in Acer x)"));
    EXPECT_EQ(all[120].text, QStringLiteral("Sam Trade (in Malus)")) << "a trade name joins in its place";
    EXPECT_EQ(all[121].text, QStringLiteral("' Same Name' (in Acer x)"));
    EXPECT_EQ(all[171].text, QStringLiteral("' Same Name' (in Malus x)"));
    EXPECT_EQ(all[221].text, QStringLiteral("' Same Name' (in Rosa x)"));
    EXPECT_EQ(texts(lookupCultivars(data(), matchKey("sa"), MatchSource::Mine, true)), texts(all))
        << "the whole look-up gives the same rows";
}

TEST_F(MatchLookupTest, TheSpeciesBoxListsEachGenusAndSpeciesOnceInOrder)
{
    genus(data(), 1, "Acer");
    genus(data(), 2, "Pinus");
    // Acer palmatum is written twice and must be listed once. Pinus is written first and must
    // still come after Acer, and pensylvanicum lies outside the prefix "Pa".
    for (const auto& [g, sp] : {std::pair{2, "parviflora"}, std::pair{1, "palmatum"},
                                std::pair{1, "palmatum"}, std::pair{1, "pensylvanicum"}})
        data().insert(QStringLiteral("specdata"), {{"genuscd", g}, {"speciescd", 2}, {"species", sp}});
    EXPECT_EQ(texts(lookupSpecies(data(), matchKey("Pa"), MatchSource::Mine)),
              (QStringList{"Acer palmatum", "Pinus parviflora"}));
    // "alm" stands inside palmatum, and a match in the middle of a name does not count.
    EXPECT_TRUE(lookupSpecies(data(), matchKey("alm"), MatchSource::Mine).isEmpty());
}

// The species box read a page at a time gives the whole look-up's rows, row
// for row and record for record, in pages of any size, whether the prefix is
// read whole or walked genus by genus.
TEST_F(MatchLookupTest, TheSpeciesPagesGiveTheWholeLookUpRowForRow)
{
    struct Genus {
        int code;
        const char* name;
        bool deleted = false;
    };
    // One set of tables and one typed text. The expected rows are not listed here, because the
    // look-up made in one go supplies them.
    struct Case {
        const char* what;
        QVector<Genus> genera;
        QVector<std::pair<int, const char*>> species; // genus code, species
        const char* typed;
        SpeciesOrder order = SpeciesOrder::ByText;
    };
    // Names that differ in case alone, and pairs whose order depends on case: McVeigh comes before
    // Mcallister when capitals sort before small letters, and after it when both are read in upper
    // case. A reader that mixes the two orders returns rows out of place.
    const QVector<Genus> mixed{{1, "Acer"},       {2, "acer"},    {3, "ACER"},
                               {4, "Zelkova"},    {5, "zelkova"}, {6, "McVeigh"},
                               {7, "Mcallister"}, {8, "Malus"},   {9, "Étoile"}};
    // Nine genera with five species give 45 rows. Pendula lies outside the prefix "pa", so 36 of
    // them match, and pages of 5 end with a page of one row.
    QVector<std::pair<int, const char*>> everywhere;
    for (int g = 1; g <= 9; ++g)
        for (const char* sp : {"palmatum", "Palmatum", "parviflora", "pa", "pendula"})
            everywhere.append({g, sp});
    // In the case with blank and long genus names, Common is the beginning of Common Name Plants.
    // The shorter genus sorts first, yet "Common Name Plants zap" sorts before "Common zap",
    // because N comes before z. Rows can't be given out simply by finishing one genus before
    // starting the next.
    const QVector<Case> cases{
        {"one species name under several genera, and one text twice",
         {{1, "Acer"}, {2, "Rosa"}, {3, "Rosa"}, {4, "Malus"}},
         {{2, "palmatum"}, {1, "palmatum"}, {3, "palmatum"}, {4, "palmatum"}, {3, "pallida"}, {2, "pallida"}},
         "pa"},
        {"genera and species of every case", mixed, everywhere, "Pa"},
        {"the same typed in lower case", mixed, everywhere, "pa"},
        {"blank, spaced and long genus names",
         {{1, ""},
          {2, "  Rosa"},
          {3, "Rosa"},
          {4, "Common Name Plants"},
          {5, "Common"},
          {6, "A-b"},
          {7, "A"}},
         {{1, "alba"},
          {2, "alba"},
          {3, "alba"},
          {4, "Zalba"},
          {5, "Zalba"},
          {6, "zaza"},
          {5, "zap"},
          {7, "zap"},
          {7, "zaza"},
          {4, "zap"}},
         "za"},
        {"a genus under its first live row",
         {{1, "Pinus", true}, {1, "Abies"}, {1, "Picea"}, {2, "Larix"}},
         {{1, "alba"}, {2, "alba"}, {1, "alpina"}},
         "al"},
        {"in the index's order", mixed, everywhere, "pa", SpeciesOrder::BySpecies},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so each starts by emptying both tables; rows left from the
        // case before would join its matches.
        data().exec(QStringLiteral("DELETE FROM gendata"));
        data().exec(QStringLiteral("DELETE FROM specdata"));
        for (const Genus& g : c.genera) {
            const qint64 row =
                data().insert(QStringLiteral("gendata"), {{"genuscd", g.code}, {"genus", g.name}});
            // Written as it stands: an older file may hold blanks before a name.
            data().exec(QStringLiteral("UPDATE gendata SET genus = ? WHERE recno = ?"),
                        {QString::fromUtf8(g.name), row});
            // In the case with three rows for genus code 1, Pinus is marked deleted, so the name
            // is to come from Abies, the first row still live, and not from Picea.
            if (g.deleted)
                data().markDeleted(QStringLiteral("gendata"), row);
        }
        // Each species row gets a code of its own, counting from 2, even where two rows show the
        // same text. The deleted row below uses 99, which the longest case, ending at 46, does not
        // reach.
        int code = 2;
        for (const auto& [g, sp] : c.species)
            data().insert(QStringLiteral("specdata"),
                          {{"genuscd", g}, {"speciescd", code++}, {"species", sp}});
        // A deleted species whose name begins with "pa". In the cases that type those letters it
        // lies among the matches, where both ways of reading have to pass over it.
        const qint64 gone =
            data().insert(QStringLiteral("specdata"),
                          {{"genuscd", c.genera.first().code}, {"speciescd", 99}, {"species", "pa gone"}});
        data().markDeleted(QStringLiteral("specdata"), gone);

        // The names were changed with a plain UPDATE, so upper_genus has to follow the genus
        // without help from insert. One case has "  Rosa" as its second genus and expects the key
        // with its two leading blanks; in the others no such row exists and the answer is an empty
        // string.
        ASSERT_EQ(data()
                      .scalar(QStringLiteral("SELECT upper_genus FROM gendata WHERE genus = '  Rosa'"))
                      .toString(),
                  c.genera.size() > 1 && QByteArray(c.genera[1].name) == "  Rosa" ? QStringLiteral("  ROSA")
                                                                                  : QString())
            << "the name key kept in step";
        const MatchRows whole = lookupSpecies(data(), matchKey(c.typed), MatchSource::Mine, c.order);
        // Two empty lists would be equal, so a case that matched nothing would prove nothing.
        ASSERT_FALSE(whole.isEmpty());
        // With a limit of 0 the matches are walked genus by genus; with kWholeRead a prefix with
        // few enough matches is read in one go. Both ways have to give the same rows.
        for (const qint64 wholeRead : {qint64(0), SpeciesMatches::kWholeRead}) {
            for (const int page : {1, 2, 5, 100}) {
                SCOPED_TRACE(QStringLiteral("read whole up to %1, pages of %2")
                                 .arg(wholeRead)
                                 .arg(page)
                                 .toStdString());
                // A reader moves forward and is used up at its end, so each limit and page size
                // gets a new one.
                SpeciesMatches pages(data(), matchKey(c.typed), MatchSource::Mine, c.order, wholeRead);
                MatchRows paged;
                while (!pages.atEnd()) {
                    const MatchRows rows = pages.next(page);
                    // Short only at the end.
                    ASSERT_TRUE(rows.size() == page || (rows.size() < page && pages.atEnd()));
                    paged += rows;
                }
                // Texts alone are not enough here: where two rows show the same text, a reader
                // could keep the wrong one and still pass this line. The record numbers compared
                // next settle that.
                EXPECT_EQ(texts(paged), texts(whole));
                EXPECT_EQ(recnosOf(paged), recnosOf(whole))
                    << "each text names the record the whole look-up names";
            }
        }
    }
}

// A text found in several species rows is listed under the first of them in
// the species key's order, then the record's, whichever index SQLite reads:
// an index holding the genus or species code before the record walks those
// rows in another order.
TEST_F(MatchLookupTest, ASpeciesTextUnderSeveralRowsNamesTheFirstWhicheverIndexIsRead)
{
    data().exec(QStringLiteral("DELETE FROM gendata"));
    data().exec(QStringLiteral("DELETE FROM specdata"));
    genus(data(), 1, "Rosa");
    genus(data(), 2, "Rosa");
    genus(data(), 3, "Acer");
    // The leading 0 is a filler, so that r[1] is the first row written and r[6] the last.
    QVector<qint64> r{0};
    int code = 10;
    for (const auto& [g, sp] : {std::pair{2, "palmatum"}, std::pair{1, "palmatum"}, std::pair{3, "Palmatum"},
                                std::pair{3, "palmatum"}, std::pair{1, "pallida"}, std::pair{2, "pallida"}})
        r << data().insert(QStringLiteral("specdata"),
                           {{"genuscd", g}, {"speciescd", code++}, {"species", sp}});
    // Rosa palmatum is held by r[1] and r[2] and Rosa pallida by r[5] and r[6]; the lower record
    // stands for each text. Sorted by text the Acer rows come first, while by species pallida
    // comes before palmatum, so the list starts with r[5].
    const QStringList byText{"Acer Palmatum", "Acer palmatum", "Rosa pallida", "Rosa palmatum"};
    const QVector<qint64> byTextRows{r[3], r[4], r[5], r[1]};
    const QStringList bySpecies{"Rosa pallida", "Rosa palmatum", "Acer Palmatum", "Acer palmatum"};
    const QVector<qint64> bySpeciesRows{r[5], r[1], r[3], r[4]};

    const struct {
        const char* what;
        const char* index; // columns of an index made for the case; none when empty
    } cases[] = {
        {"the species tags alone", ""},
        {"an index with the genus code before the record",
         "upper_species, deleted, species, genuscd, speciescd"},
        {"an index with the species code descending",
         "upper_species, deleted, species, speciescd DESC, genuscd"},
    };
    // The order in which ties are settled: PALLIDA first with records 5 and 6, then PALMATUM with
    // 1 to 4, where Palmatum and palmatum share one key.
    const QString keyThenRecord =
        QStringList{QString::number(r[5]), QString::number(r[6]), QString::number(r[1]),
                    QString::number(r[2]), QString::number(r[3]), QString::number(r[4])}
            .join(QLatin1Char(','));
    // The query has no ORDER BY, so its rows come in whatever order SQLite's plan reads them. The
    // test on genuscd holds for all six rows and filters nothing, but makes the query need that
    // column.
    const QString tieOrder = QStringLiteral(
        "SELECT group_concat(recno) FROM (SELECT recno FROM specdata WHERE upper_species >= 'PA' AND "
        "upper_species < 'PB' AND deleted = 0 AND genuscd > 0)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The index of the case before is dropped first, so each case runs with its own index or
        // with none.
        data().exec(QStringLiteral("DROP INDEX IF EXISTS specdata_fortest"));
        if (*c.index) {
            data().exec(QStringLiteral("CREATE INDEX specdata_fortest ON specdata (%1)").arg(c.index));
            // Proves that the made index really changes the reading order, since otherwise the
            // case would test nothing new. With the genus code in the index, r[2] of genus 1 is
            // read before r[1] of genus 2; with the species code descending, 11 is read before 10,
            // which swaps the same two.
            ASSERT_NE(data().scalar(tieOrder).toString(), keyThenRecord)
                << "the fixture's plan reads the rows of one key out of record order";
        }
        const MatchRows whole = lookupSpecies(data(), matchKey("pa"), MatchSource::Mine);
        EXPECT_EQ(texts(whole), byText);
        EXPECT_EQ(recnosOf(whole), byTextRows);
        for (const qint64 wholeRead : {qint64(0), SpeciesMatches::kWholeRead}) {
            SpeciesMatches pages(data(), matchKey("pa"), MatchSource::Mine, SpeciesOrder::ByText, wholeRead);
            const MatchRows paged = pages.all();
            EXPECT_EQ(texts(paged), byText);
            EXPECT_EQ(recnosOf(paged), byTextRows);
        }
        const MatchRows inIndexOrder =
            lookupSpecies(data(), matchKey("pa"), MatchSource::Mine, SpeciesOrder::BySpecies);
        EXPECT_EQ(texts(inIndexOrder), bySpecies);
        EXPECT_EQ(recnosOf(inIndexOrder), bySpeciesRows);
        EXPECT_EQ(
            recnosOf(
                SpeciesMatches(data(), matchKey("pa"), MatchSource::Mine, SpeciesOrder::BySpecies).all()),
            bySpeciesRows);
    }
}

namespace {

// The common-name look-up as a plain reading of its rule: the matches in
// the order of the name index (upper-case name, then record), each text kept
// at its first row, then a stable sort on name, blank, genus.
MatchRows commonNamesByTheRule(const db::Database& db, const QString& key)
{
    // The range runs from the key up to, but not including, the first text beyond the prefix: for
    // "PA" that is "PB". It reads names by their beginning and treats no character as a wildcard.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, comname, genus FROM plants WHERE upper_comname >= ? AND "
                                  "upper_comname < ? AND deleted = 0 ORDER BY upper_comname, recno"));
    // Parameters are numbered from 1 here, while the result columns read below are numbered from
    // 0.
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    MatchRows rows;
    QSet<QString> seen;
    while (st.next()) {
        const QString name = st.text(1).trimmed();
        const QString genus = st.text(2).trimmed();
        // A genus that is blank after trimming leaves the name alone, without an empty bracket.
        const QString shown = genus.isEmpty() ? name : name + " (in " + genus + ")";
        // The shown text decides what counts as a repeat, not the sort key. Rows arrive in index
        // order, so the record kept is that of the first row with this text.
        if (seen.contains(shown))
            continue;
        seen.insert(shown);
        // The key differs from the shown text, and two texts may share one: "Aa B" with genus "C"
        // and "Aa" with genus "B C" both give "Aa B C".
        rows.append(MatchRow{shown, st.integer(0), name + ' ' + genus});
    }
    // The sort has to be stable, because rows with equal keys must stay in index order. The
    // comparison goes by character code, so "ROSE" comes before "Rock" and "rOck" after "Rose".
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MatchRow& a, const MatchRow& b) { return a.key < b.key; });
    return rows;
}

} // namespace

// The common-name box read a page at a time gives the rule's rows, text for
// text and record for record, in pages of any size.
TEST_F(MatchLookupTest, TheCommonNamePagesGiveTheWholeLookUpRowForRow)
{
    struct Plant {
        const char* comname;
        const char* genus;
        bool deleted = false;
    };
    struct Case {
        const char* what;
        QVector<Plant> plants;
        const char* typed;
        // Written out by hand to check the rule itself; the page reader and the look-up are then
        // compared with the rule.
        QStringList first; // the texts the rule gives first
    };
    // In the case of one key from two texts, "Aa (in B C)" comes before "Aa B (in C)": the keys
    // are equal, and the upper-case name AA stands before AA B in the index. "Aa B C" without a
    // genus comes last, since its key ends in one more blank.
    const QVector<Case> cases{
        {"case decides the order, not the index",
         {{"rOck", "Acer"}, {"Rose", "Rosa"}, {"ROSE", "Rosa"}, {"rose", "Rosa"}, {"Rock", "Acer"}},
         "ro",
         {"ROSE (in Rosa)", "Rock (in Acer)", "Rose (in Rosa)", "rOck (in Acer)", "rose (in Rosa)"}},
        {"one key from two texts: ties in index order",
         {{"Aa B", "C"}, {"Aa", "B C"}, {"Aa", "B C"}, {"Aa B C", ""}, {"Aa", ""}},
         "aa",
         {"Aa", "Aa (in B C)", "Aa B (in C)", "Aa B C"}},
        {"a blank genus, and a name that reads as a name with a genus",
         {{"Moss (in Rosa)", ""}, {"Moss", "Rosa"}, {"Moss", ""}, {"Moss", "  "}, {"Moss", " Abies"}},
         "mo",
         {"Moss", "Moss (in Abies)", "Moss (in Rosa)"}},
        {"one text twice, the first row in the index kept",
         {{"Lily\t", "Lilium"}, {"Lily ", "Lilium"}, {"Lily", "Lilium "}, {"Lily", "Lilium"}},
         "li",
         {"Lily (in Lilium)"}},
        {"deleted rows, and the bounds of the prefix",
         {{"Gone", "Acer", true},
          {"Go", "Acer"},
          {"Gn", "Acer"},
          {"Gp", "Acer"},
          {"G", "Acer"},
          {"Goat", "Salix"},
          {"Goat", "Acer", true},
          {" Go", "Acer"}},
         "GO",
         {"Go (in Acer)", "Goat (in Salix)"}},
        {"beyond ASCII",
         {{"Straße", "Rosa"}, {"Strauss", "Acer"}, {"STRASSE", "Abies"}, {"Stra\xef\xbd\x81", "Abies"}},
         "stra",
         {"STRASSE (in Abies)", "Strauss (in Acer)", "Straße (in Rosa)", "Stra\xef\xbd\x81 (in Abies)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().exec(QStringLiteral("DELETE FROM plants"));
        int plantno = 1;
        for (const Plant& p : c.plants) {
            const qint64 row =
                data().insert(QStringLiteral("plants"), {{"plantno", plantno++}, {"genuscd", 1}});
            // Written as it stands: an older file may hold blanks and tabs around a name.
            data().exec(QStringLiteral("UPDATE plants SET comname = ?, genus = ? WHERE recno = ?"),
                        {QString::fromUtf8(p.comname), QString::fromUtf8(p.genus), row});
            if (p.deleted)
                data().markDeleted(QStringLiteral("plants"), row);
        }
        // The names were written with a plain UPDATE. A row whose key stayed NULL would match no
        // range and be missing from the rule and the look-up alike, so the comparison below would
        // not show it.
        ASSERT_EQ(
            data().scalar(QStringLiteral("SELECT count(*) FROM plants WHERE upper_comname IS NULL")).toInt(),
            0)
            << "the name keys kept in step";
        const QString key = matchKey(QString::fromUtf8(c.typed));
        const MatchRows rule = commonNamesByTheRule(data(), key);
        EXPECT_EQ(texts(rule).mid(0, c.first.size()), c.first);
        const MatchRows whole = lookupCommonNames(data(), key);
        EXPECT_EQ(texts(whole), texts(rule));
        EXPECT_EQ(recnosOf(whole), recnosOf(rule)) << "each text names the record the rule names";
        for (const int page : {1, 2, 3, 100}) {
            SCOPED_TRACE(page);
            CommonNameMatches pages(data(), key);
            MatchRows paged;
            while (!pages.atEnd()) {
                const MatchRows rows = pages.next(page);
                // A short page is allowed at the end alone. An empty page before it fails here
                // too, which keeps the loop from running on for ever.
                ASSERT_TRUE(rows.size() == page || (rows.size() < page && pages.atEnd()));
                paged += rows;
            }
            EXPECT_EQ(texts(paged), texts(rule));
            EXPECT_EQ(recnosOf(paged), recnosOf(rule));
        }
    }
}

TEST_F(MatchLookupTest, TheMasterIsSearchedWhenItIsTheSource)
{
    // The master is a separate file in a folder of its own. The block below ends the life of its
    // handle before the file is attached to the session's database.
    const QString file =
        QDir(tmp.mkdir(QStringLiteral("master"))).filePath(QString::fromLatin1(kDataFileName));
    {
        auto master = db::Database::open(file, db::Location::User, {.create = true, .readOnly = false});
        genus(*master, 5, "Acer");
        plant(*master, 5, "Acer", "griseum", "Gingerbread");
        master->insert(QStringLiteral("specdata"),
                       {{"genuscd", 5}, {"speciescd", 2}, {"species", "griseum"}});
    }
    genus(data(), 1, "Acer");
    plant(data(), 1, "Acer", "palmatum", "Ginger Mine");
    // The attached file is read under the schema name kMasterSchema. Both databases hold an Acer
    // cultivar beginning with "Gi", so a look-up that read the wrong one or joined the two would
    // show it.
    data().attach(plantdata::kMasterSchema, file);
    EXPECT_EQ(texts(lookupCultivars(data(), matchKey("gi"), MatchSource::Master, true)),
              QStringList{"' Gingerbread' (in Acer griseum)"});
    EXPECT_EQ(texts(lookupCultivars(data(), matchKey("gi"), MatchSource::Mine, true)),
              QStringList{"' Ginger Mine' (in Acer palmatum)"});
    EXPECT_EQ(texts(lookupSpecies(data(), matchKey("gr"), MatchSource::Master)), QStringList{"Acer griseum"});
    data().detach(plantdata::kMasterSchema);
}

TEST_F(MatchLookupTest, TheListShowsTheFirstPageAtOnceAndReadsTheRestWhileIdle)
{
    genus(data(), 1, "Acer");
    // 260 plants are more than the first page holds, so that something is left to read while idle.
    for (int i = 0; i < 260; ++i)
        plant(data(), 1, "Acer", "x", QStringLiteral("Zz %1").arg(i, 3, 10, QLatin1Char('0')));
    QWidget window;
    window.resize(600, 400);
    QLineEdit box(&window);
    box.move(20, 300);
    window.show();
    window.activateWindow();
    // A widget gets the keyboard focus only in an active window, and the key presses and the
    // hiding of the list further down depend on that focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MatchList& list = MatchList::of(&window, clock);
    EXPECT_EQ(&MatchList::of(&window, clock), &list) << "one list for the window";
    QSignalSpy picks(&list, &MatchList::picked);

    // The list takes over ownership of the reader, because it goes on reading from it after this
    // call has returned.
    list.setFeed(QStringLiteral("H"),
                 std::make_unique<CultivarMatches>(data(), matchKey("zz"), MatchSource::Mine, false));
    list.showAt(&box);
    EXPECT_EQ(list.rows().size(), MatchList::kFirstPage);
    EXPECT_FALSE(list.complete());
    // The list takes its left edge from the box, at 20, and ends where the box begins: 130 plus a
    // height of 170 is 300.
    EXPECT_EQ(list.geometry(), QRect(20, 130, 300, 170)) << "directly above the box";
    EXPECT_EQ(list.chosenRow(), 0);
    // Advancing by nothing is enough to run work that is due at once. Until this call the test
    // sees the first page alone.
    clock.advance(0);
    EXPECT_TRUE(list.complete());
    EXPECT_EQ(list.rows().size(), 260);
    EXPECT_EQ(list.rows().last().text, QStringLiteral("' Zz 259' (in Acer x)"));

    // Enter picks the chosen row; a new look-up replaces every row.
    list.setFocus();
    // The first row is chosen at the start, so one step down makes it row 1, which the signal
    // carries together with the mode "H".
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0][0].toString(), QStringLiteral("H"));
    EXPECT_EQ(picks[0][1].toInt(), 1);
    list.setRows(QStringLiteral("J"), {MatchRow{QStringLiteral("Acer x"), 1, {}}});
    EXPECT_EQ(list.mode(), QStringLiteral("J"));
    EXPECT_EQ(list.rows().size(), 1);

    // No rows hide the list; so does the focus going elsewhere.
    list.setRows(QStringLiteral("J"), {});
    EXPECT_FALSE(list.isVisible());
    // The list was hidden by the empty rows, so it is filled and shown again before the loss of
    // focus is tried.
    list.setRows(QStringLiteral("J"), {MatchRow{QStringLiteral("Acer x"), 1, {}}});
    list.showAt(&box);
    list.setFocus();
    box.setFocus();
    // Lets the pending events run before the list is looked at, so that the change of focus has
    // taken effect.
    processEvents();
    EXPECT_FALSE(list.isVisible());
}
