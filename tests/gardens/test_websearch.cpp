/*
 * Checks how plant names become web addresses, how the list of search engines is kept, and which
 * local files may be handed to the desktop. The address tests are table driven: a name goes in,
 * and both its split into words and its percent encoding are compared as exact text. The engine
 * tests work on the sebits table of the fixture's system database and read it back after a change.
 * The document tests pass real temporary files to openLocalDocument with a recording launcher, so
 * a refusal is proved by an empty call list and nothing is really started.
 */
#include "GardensFixture.h"
#include "gardens/LocalDocument.h"
#include "gardens/WebSearch.h"
#include "platform/launch/Launcher.h"

#include <QFile>

namespace mb::test {
namespace {

using namespace gardens;

// Default constructed, so the tests using it pin the built-in addresses; SiteBasesAreSettings
// covers the changed ones.
const SiteBases kBases;
const QString kRhs = "https://www.rhs.org.uk/Search?query=";

TEST(WebSearch, TheSocietysSiteSearchJoinsThePartsOfTheName)
{
    // Empty parts of the name drop out: here the third part is empty and leaves no extra join
    // between palmatum and Red.
    const PlantWords redDragon{"Acer", "palmatum", "", "Red Dragon"};
    const struct {
        PlantWords plant;
        RhsSearch which;
        const char* box;
        // The encoded words, joined by " and ". The split is at single blanks, so the two blanks
        // in "var.  officinalis" give an empty word between two joins,
        // "var.%20and%20%20and%20officinalis", while boxText keeps the blanks as they were.
        const char* words;
    } cases[] = {
        {redDragon, RhsSearch::All, "Acer palmatum Red Dragon",
         "Acer%20and%20palmatum%20and%20Red%20and%20Dragon"},
        {redDragon, RhsSearch::Genus, "Acer", "Acer"},
        {redDragon, RhsSearch::GenusCultivar, "Acer Red Dragon", "Acer%20and%20Red%20and%20Dragon"},
        {{"Acer", "", "", "Red Dragon"}, RhsSearch::GenusSpecies, "Acer", "Acer"},
        {{"Rosa", "gallica", "var.  officinalis", ""},
         RhsSearch::All,
         "Rosa gallica var.  officinalis",
         "Rosa%20and%20gallica%20and%20var.%20and%20%20and%20officinalis"},
        {{"", "", "", ""}, RhsSearch::All, "", ""},
        // A word's own query characters never cut the address.
        {{"Acer", "", "", "Black & White"},
         RhsSearch::GenusCultivar,
         "Acer Black & White",
         "Acer%20and%20Black%20and%20%26%20and%20White"},
    };
    for (const auto& c : cases) {
        const SiteSearch r = rhsSiteSearch(kBases, c.plant, c.which);
        EXPECT_EQ(r.boxText, c.box) << c.words;
        EXPECT_EQ(r.address, kRhs + c.words);
    }
}

TEST(WebSearch, TheSocietysPlantFinderQueryTakesTheTypedText)
{
    // Unlike the site search, this query trims the typed text and collapses double blanks: " Acer
    // palmatum " gives two words and one join. The first word is repeated as Genus, and empty text
    // still yields both parameters with empty values.
    const QString base = "http://www.rhs.org.uk/rhsplantfinder/plantfinder2.asp?crit=";
    EXPECT_EQ(rhsFinderQuery(kBases, " Acer  palmatum "), base + "Acer%20and%20palmatum&Genus=Acer");
    EXPECT_EQ(rhsFinderQuery(kBases, "Acer"), base + "Acer&Genus=Acer");
    EXPECT_EQ(rhsFinderQuery(kBases, ""), base + "&Genus=");
    EXPECT_EQ(rhsFinderQuery(kBases, "Rosa #1 100%"), base + "Rosa%20and%20%231%20and%20100%25&Genus=Rosa");
    EXPECT_EQ(rhsFinderHome(kBases), "http://www.rhs.org.uk/rhsplantfinder/plantfinder.asp");
}

TEST(WebSearch, TheBbcTermIsTheLongestCultivarWordElseSpeciesElseGenus)
{
    // The cultivar is split into words and the longest wins, in lower case: "Shishigashira Red
    // Leaf" gives the 13-letter word. Without a cultivar the species is taken, then the genus. An
    // entirely empty name has no term, which is nullopt and not an empty string.
    const struct {
        PlantWords plant;
        std::optional<QString> term;
    } cases[] = {
        {{"Acer", "palmatum", "", "Shishigashira Red Leaf"}, "shishigashira"},
        {{"Acer", "palmatum", "", "Red Oak"}, "red"}, // of equal words the first
        {{"Acer", "palmatum", "", "Bloodgood"}, "bloodgood"},
        {{"Acer", "palmatum", "", "  Red   Emperor "}, "emperor"},
        {{"Acer", "Palmatum", "", ""}, "palmatum"},
        {{"Acer", "", "", ""}, "acer"},
        {{"", "", "", ""}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bbcOpeningTerm(c.plant), c.term) << c.plant.cultivar.toStdString();
    // The genus term ignores the species even when the genus is empty; there is no falling back
    // here.
    EXPECT_EQ(bbcGenusTerm({"Acer", "x", "", ""}), "acer");
    EXPECT_EQ(bbcGenusTerm({"", "x", "", ""}), std::nullopt);
}

TEST(WebSearch, TheBbcQueryHasTheTermBetweenItsFixedParts)
{
    // The blank in the term stays a blank, and the plus after it belongs to the fixed part. A plus
    // or equals sign inside the term is encoded, so "a+b=c" cannot be mistaken for a further
    // parameter.
    const QString q = bbcFinderQuery(kBases, "Red Emperor");
    EXPECT_TRUE(q.startsWith("http://www.bbc.co.uk/apps/ifl/gardening/plants/plant_finder/queryengine?config="
                             "plantfinder_db_simple&templatestyle=plantfinder_fuzzy&page=1&sort_1=genus"));
    EXPECT_TRUE(q.endsWith("&range_start=1&range_length=10&val_1_1=Red Emperor+&submit=Search+Plant+finder"));
    EXPECT_TRUE(bbcFinderQuery(kBases, "a+b=c").contains("val_1_1=a%2Bb%3Dc+&submit"));
    EXPECT_EQ(bbcHome(kBases), "http://www.bbc.co.uk/gardening");
}

TEST(WebSearch, EngineAndFixedQueriesCarryTheNameAsTypedSaveItsQueryCharacters)
{
    // The name is set between the engine's two address parts, with blanks and quotes left alone.
    // The second part may be empty, in which case the address ends with the name.
    const SearchEngine e{"Google", "https://www.google.com/search?q=", "&tbm=isch", 1};
    EXPECT_EQ(engineSearch(e, "Acer palmatum 'Red Dragon'"),
              "https://www.google.com/search?q=Acer palmatum 'Red Dragon'&tbm=isch");
    EXPECT_EQ(engineSearch({"X", "https://x.example/?q=", "", 2}, "Acer"), "https://x.example/?q=Acer");
    EXPECT_EQ(fixedQuery(kBases, "Acer 'Red'"),
              "http://www.google.com/search?q=Acer 'Red'&ie=UTF-8&oe=UTF-8&hl=en&meta=");
    // The characters that would split or cut a query are encoded, and so are non-ASCII letters,
    // byte by byte in UTF-8: é becomes %C3%A9. Blanks and apostrophes pass through.
    const struct {
        const char* word;
        const char* address;
    } words[] = {{"a&b", "a%26b"}, {"#1", "%231"},        {"x=y", "x%3Dy"},        {"a+b", "a%2Bb"},
                 {"50%", "50%25"}, {"Rosé", "Ros%C3%A9"}, {"it's a b", "it's a b"}};
    for (const auto& w : words)
        EXPECT_EQ(addressWord(QString::fromUtf8(w.word)), w.address) << w.word;
}

TEST(WebSearch, SiteBasesAreSettings)
{
    Session s;
    EXPECT_EQ(SiteBases::from(s).rhs, "http://www.rhs.org.uk");
    // The blanks around the setting and its closing slash must go, since the page paths are
    // appended with a slash of their own. The search base is not set here and keeps its default.
    s.rhsbase = " https://plants.example/ ";
    s.bbcbase = "https://bbc.example";
    const SiteBases b = SiteBases::from(s);
    EXPECT_EQ(rhsFinderHome(b), "https://plants.example/rhsplantfinder/plantfinder.asp");
    EXPECT_EQ(bbcHome(b), "https://bbc.example/gardening");
    EXPECT_EQ(b.search, kBases.search);
}

struct Engines : ::testing::Test, Gardens {
    // Asked for at each call and not stored, because one test replaces the system database halfway
    // and the helpers must then see the new one.
    const db::Database& sys() const { return f.s.system(); }
    void engine(const QString& name, bool main, const QString& first = "https://e.example/?q=")
    {
        sys().insert("sebits", {{"serchengin", name}, {"sebit1", first}, {"sebit2", ""}, {"main", main}});
    }
    QString marked() const
    {
        // Joins the names of the marked rows with commas, so equality with a single name also
        // proves that no second row is marked.
        return sys().scalar("SELECT group_concat(serchengin) FROM sebits WHERE main <> 0").toString();
    }
};

TEST_F(Engines, TheListIsInNameOrderCapitalsFirstWithTheLastMarkedRowAsDefault)
{
    // An emptied table still yields one engine, a placeholder named "None", so the list can be
    // indexed without a check for zero rows.
    sys().exec("DELETE FROM sebits");
    EngineList none = loadEngines(sys());
    ASSERT_EQ(none.engines.size(), 1);
    EXPECT_EQ(none.engines[0].name, "None");
    EXPECT_EQ(none.engines[0].first, "None");

    // Inserted out of name order on purpose. The sort is case sensitive, which puts "Google"
    // before "bing".
    engine("bing", false);
    engine("Google", false);
    engine("Ask", false);
    EngineList l = loadEngines(sys());
    ASSERT_EQ(l.engines.size(), 3);
    EXPECT_EQ(l.engines[0].name, "Ask");
    EXPECT_EQ(l.engines[1].name, "Google");
    EXPECT_EQ(l.engines[2].name, "bing");
    EXPECT_EQ(l.defaultRow, 0) << "none marked: the first name";

    // bing was inserted first and Ask last, so Ask wins although it comes first by name.
    // defaultRow is a position in the sorted list, not in the table.
    sys().exec("UPDATE sebits SET main = 1 WHERE serchengin IN ('bing', 'Ask')");
    l = loadEngines(sys());
    EXPECT_EQ(l.engines[l.defaultRow].name, "Ask") << "of two marked the later in file order";

    // The row is named by its record number, not by its place in the list. Setting it also clears
    // the two marks made above.
    ASSERT_TRUE(setDefaultEngine(sys(), l.engines[1].recno));
    EXPECT_EQ(marked(), "Google");
}

TEST_F(Engines, SetOnAReadOnlyTableChangesNothing)
{
    // Read before the database is swapped, for comparison with the same file opened read-only.
    const QString before = marked();
    const QString file = sys().file();
    s().setSystem(db::Database::open(file, db::Location::Program, {.readOnly = true}));
    EXPECT_TRUE(hasEngineTable(sys()));
    EXPECT_FALSE(setDefaultEngine(sys(), 2));
    EXPECT_EQ(marked(), before);
    EXPECT_EQ(engineReadOnlyText(), "Cannot set as default. This file is READ ONLY");
}

TEST(LocalDocuments, OnlyAnExistingRegularFileThatIsNoProgramOpens)
{
    TempFolder tmp;
    const QString doc = tmp.file("notes.pdf");
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(doc).open(QIODevice::WriteOnly);
    const QString prog = tmp.file("run.sh");
    {
        QFile f(prog);
        f.open(QIODevice::WriteOnly);
        // The execute permission leads to the "is a program" refusal. A script without it is
        // refused too, but for its type, as the next test shows with plan.sh.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    RecordingLauncher launcher;
    EXPECT_FALSE(openLocalDocument(launcher, tmp.file("missing.pdf")).opened);
    EXPECT_FALSE(openLocalDocument(launcher, tmp.path()).opened) << "a folder";
    EXPECT_TRUE(openLocalDocument(launcher, prog).error.contains("is a program"));
    EXPECT_TRUE(launcher.calls.isEmpty());
    EXPECT_TRUE(openLocalDocument(launcher, doc).opened);
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].program, "xdg-open");
    // The path travels as one separate argument, so blanks in it would not split it.
    EXPECT_EQ(launcher.calls[0].arguments, QStringList{doc});

    for (const char* local : {"/home/a/b.pdf", "C:\\Docs\\b.pdf", "c:/docs/b.pdf", "\\\\server\\share\\b.pdf",
                              "file:///home/a/b.pdf"})
        EXPECT_TRUE(isLocalAddress(local)) << local;
    for (const char* web : {"https://example.com/a", "www.example.com", "mailto:a@example.com"})
        EXPECT_FALSE(isLocalAddress(web)) << web;
    EXPECT_EQ(localPathOf("file:///home/a/b.pdf", nullptr), "/home/a/b.pdf");
}

TEST(LocalDocuments, OnlyDocumentsAndPicturesGoToTheDesktop)
{
    TempFolder tmp;
    // The last suffix decides, whatever its case: Plan.PDF opens and plan.pdf.desktop does not. A
    // name without a suffix is refused, and docm is refused where docx is accepted.
    const struct {
        const char* name;
        bool opens;
    } cases[] = {
        {"plan.pdf", true},
        {"Plan.PDF", true},
        {"notes.txt", true},
        {"site.html", true},
        {"old.htm", true},
        {"beds.docx", true},
        {"sowing.ods", true},
        {"letter.rtf", true},
        {"border.JPG", true},
        {"bed.png", true},
        {"scan.tiff", true},
        {"plan.desktop", false},
        {"Planting-Plan.exe", false},
        {"plan.jar", false},
        {"plan.sh", false},
        {"plan.py", false},
        {"macros.docm", false},
        {"plan.pdf.desktop", false},
        {"plan", false},
        {"plan.svg", false},
        {"plan.lnk", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written with mode 644: nothing marks them as programs.
        const QString file = tmp.write(c.name, "[Desktop Entry]\nExec=sh -c true\n");
        // A fresh launcher for each name keeps the call count at 0 or 1.
        RecordingLauncher launcher;
        const DocumentOpened r = openLocalDocument(launcher, file);
        EXPECT_EQ(r.opened, c.opens);
        EXPECT_EQ(launcher.calls.size(), c.opens ? 1 : 0);
        if (!c.opens) {
            EXPECT_TRUE(r.error.contains(c.name)) << r.error.toStdString();
            EXPECT_TRUE(r.error.contains("only documents")) << r.error.toStdString();
        }
    }

    // A link is judged by its target as well: a document's name is not enough.
    const QString entry = tmp.write("run.desktop", "[Desktop Entry]\nExec=sh -c true\n");
    // Asserted because a link that was not made would be refused as a missing file, and the check
    // below would pass for the wrong reason.
    ASSERT_TRUE(QFile::link(entry, tmp.file("looks-like.pdf")));
    RecordingLauncher launcher;
    EXPECT_FALSE(openLocalDocument(launcher, tmp.file("looks-like.pdf")).opened);
    EXPECT_FALSE(openLocalDocument(launcher, localPathOf("file://" + entry, nullptr)).opened);
    EXPECT_TRUE(launcher.calls.isEmpty());
}

} // namespace
} // namespace mb::test
