/*
 * Types into the boxes of the search page as a user would, then checks the matches offered, the
 * plants a pick lists and the state the window is left in. Rows go into the database first, from
 * the fixture's constructor or the head of a test, and startAndOpen() follows. A test then brings
 * the search tab forward, types, and picks by click, Enter or a blank. A pick or a search can turn
 * the window to the plants page, so tests that search again call showTab() before they type. One
 * test needs no window: it compares the accession look-up read in pages with the same look-up read
 * whole.
 */
#include "mainwindow/screens/MainWindowFixture.h"
#include "mainwindow/screens/MatchList.h"
#include "mainwindow/screens/SearchPage.h"
#include "support/MatchRowsOf.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

namespace {

// Clicks a tick box or option button on its indicator, where a click toggles
// it whatever width the layout gives the button.
void tick(QWidget* root, const QString& name)
{
    // A null from widget() skips the click, so the tick is then simply not made.
    if (auto* b = widget<QAbstractButton>(root, name))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

// Besides the fixture's plants: a second maple, a plant whose cultivar looks
// like an accession number, one with a per cent sign in its name, and
// specimens with accession numbers.
struct SearchPageTest : MainWindowTest {
    // No window is opened here: a test that needs one calls startAndOpen() after adding rows of
    // its own. The genus codes tie the tables together, and tests name 201 (Acer) and 204
    // (Achillea) directly.
    SearchPageTest()
    {
        add("gendata", {{"genuscd", 201}, {"genus", "Acer"}});
        // Acer under two codes must still be offered once: "ac" is expected to give Acer and
        // Achillea, and the pick lists genus 201.
        add("gendata", {{"genuscd", 211}, {"genus", "Acer"}}); // a second row of the same name
        add("gendata", {{"genuscd", 202}, {"genus", "Rosa"}});
        add("gendata", {{"genuscd", 204}, {"genus", "Achillea"}});
        add("specdata", {{"genuscd", 201}, {"speciescd", 1}, {"species", "palmatum"}});
        // Begins with 2019 like specimen 2019-0042, so a look-up of "20" that also read cultivars
        // would give a third row.
        plant(104, "Achillea", "millefolium", {{"cultivar", "2019 Gold"}});
        plant(105, "Acer", "palmatum", {{"cultivar", "100% Red"}});
        // Has to follow plant(), which makes the row; with code 201 the plant is listed beside 101
        // when Acer is picked.
        data().exec("UPDATE plants SET genuscd = 201 WHERE plantno = 105"); // the maples' genus
        specimen(102, 1, "2019-0042");
        specimen(101, 1, "2020-0001");
        specimen(101, 2, "AB-7");
    }
    // The number typed in the Accession box is matched against gardref. A specimenno may repeat
    // from plant to plant, as 101 and 102 both have a number 1.
    void specimen(int plantno, int no, const QString& gardref) const
    {
        add("specimen", {{"plantno", plantno}, {"specimenno", no}, {"gardref", gardref}, {"smnsqty", 1}});
    }

    QWidget* search() const { return window->pageFrame()->widget(MainWindow::PgS); }
    MatchList& matches() const { return MatchList::of(window.get()); }
    QStringList matchTexts() const
    {
        // A hidden list gives the same empty result as one without rows, so tests of closing ask
        // isVisible() themselves. Of a long list this holds the rows read so far, the first page
        // until the idle reading is done.
        QStringList t;
        if (matches().isVisible())
            for (const MatchRow& r : matches().rows())
                t << r.text;
        return t;
    }
    // Types into a box of the page, one key at a time, after emptying it.
    void type(const QString& box, const QString& text)
    {
        auto* edit = widget<QLineEdit>(search(), box);
        // Without this the new text would be added to the old. A test that wants just that calls
        // typeText() itself.
        edit->clear();
        typeText(search(), box, text);
        processEvents();
    }
    void clickMatch(int row)
    {
        // The row must be in view, because the click goes to the middle of its rectangle in the
        // viewport. An invalid row ends this helper but not the test that called it, as ASSERT
        // returns from the function it stands in.
        QListView& list = matches();
        const QModelIndex i = list.model()->index(row, 0);
        ASSERT_TRUE(i.isValid());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(i).center());
        processEvents();
    }
    QVector<qint64> plantsListed() const
    {
        // Keeps the order of the listing and drops lines that are no plants, such as the line None
        // of an empty search.
        QVector<qint64> out;
        for (const mainwindow::ListLine& l : window->state().myPLTS().lines)
            if (mainwindow::isPlantLine(l, session.initno))
                out << l.plantno;
        return out;
    }
    QStringList plantTexts() const
    {
        QStringList out;
        for (const mainwindow::ListLine& l : window->state().myPLTS().lines)
            out << l.text;
        return out;
    }
};

} // namespace

TEST_F(SearchPageTest, TheAccessionBoxSearchesAccessionNumbersAndShowsTheSpecimensPlant)
{
    startAndOpen();
    showTab(MainWindow::PgS);
    type("Accession", "2");
    EXPECT_TRUE(matchTexts().isEmpty()) << "one character finds nothing";
    type("Accession", "20");
    const QStringList found = matchTexts();
    ASSERT_EQ(found.size(), 2) << found.join(" | ").toStdString();
    EXPECT_TRUE(found[0].startsWith("2019-0042") && found[0].contains("Peace")) << found[0].toStdString();
    EXPECT_TRUE(found[1].startsWith("2020-0001") && found[1].contains("Bloodgood")) << found[1].toStdString();
    EXPECT_FALSE(found.join(" ").contains("Gold")) << "a cultivar is no accession number";
    EXPECT_EQ(window->state().ctrlInUse(), kMatchSearchAccession);
    type("Accession", "ab-");
    EXPECT_EQ(matchTexts().size(), 1) << "case does not count";

    // Leaves one match, so row 0 is sure to be specimen 2019-0042, which belongs to plant 102.
    type("Accession", "2019-");
    ASSERT_EQ(matchTexts().size(), 1);
    clickMatch(0);
    // The pick goes from the specimen to its plant: 102 is listed alone, its line becomes current
    // and the session's plant record moves to it.
    EXPECT_EQ(plantsListed(), (QVector<qint64>{102}));
    EXPECT_EQ(window->state().nowshowing(), "*CULT");
    EXPECT_EQ(window->pageFrame()->currentIndex(), MainWindow::PgP);
    EXPECT_EQ(widget<QAbstractItemView>(window.get(), "mypltsx")->currentIndex().row(), 0);
    EXPECT_EQ(session.plant("plantno").toLongLong(), 102) << "the line was clicked";
    EXPECT_TRUE(widget<QLineEdit>(search(), "Accession")->text().isEmpty());
    EXPECT_FALSE(matches().isVisible());
}

// The accession look-up read a page at a time gives the whole read's rows,
// text for text and record for record, in pages of any size: one number on
// many specimens, numbers in either case, a specimen whose plant is gone or
// has two live rows, deleted specimens.
TEST_F(SearchPageTest, TheAccessionPagesGiveTheWholeLookUpRowForRow)
{
    // Every third specimen goes to plant 101, so it gets ten and plant 102 twenty, numbered 10 to
    // 39. Eight are "ab-7", eight "AB-7" and fourteen "Ab-8".
    for (int i = 0; i < 30; ++i)
        specimen(i % 3 == 0 ? 101 : 102, 10 + i, i % 4 == 0 ? "ab-7" : (i % 4 == 1 ? "AB-7" : "Ab-8"));
    specimen(103, 1, "AB-70"); // Lavender
    // AB-70 matches "ab" and "AB-7" by its number, but with its plant deleted it must give no row.
    data().exec("UPDATE plants SET deleted = 1 WHERE plantno = 103");
    plant(101, "Acer", "palmatum", {{"cultivar", "Second Row"}}); // plant 101 twice
    specimen(101, 50, "ab-9");
    // Number 13 is i = 3, an Ab-8 of plant 101. No other specimen has that number, so one row is
    // deleted.
    data().exec("UPDATE specimen SET deleted = 1 WHERE specimenno = 13");
    for (const char* typed : {"ab", "AB-7", "ab-8", "20", "zz"}) {
        SCOPED_TRACE(typed);
        const MatchRows whole = mainwindow::lookupAccessions(session, matchKey(typed));
        // Small pages break between rows that belong together, such as the two of one specimen of
        // plant 101; 100 is more than the largest result, 42, and takes it in one go.
        for (const int page : {1, 2, 3, 100}) {
            SCOPED_TRACE(page);
            mainwindow::AccessionMatches pages(session, matchKey(typed));
            MatchRows paged;
            while (!pages.atEnd()) {
                const MatchRows rows = pages.next(page);
                // A short page is allowed at the end alone. An empty page before the end fails
                // here too, which keeps the loop from running for ever.
                ASSERT_TRUE(rows.size() == page || (rows.size() < page && pages.atEnd()));
                paged += rows;
            }
            EXPECT_EQ(textsOf(paged), textsOf(whole));
            // Rows may read alike, so equal texts would not show two of them swapped; the record
            // numbers do.
            EXPECT_EQ(recnosOf(paged), recnosOf(whole));
        }
    }
    // Plant 101 has 10 - 1 + 2 = 11 live specimens, which its two rows double to 22; plant 102's
    // 20 make 42.
    EXPECT_EQ(mainwindow::lookupAccessions(session, matchKey("ab")).size(), 42)
        << "plant 101's ten specimens less the deleted one, its AB-7 and ab-9 under both its rows; "
           "plant 102's twenty; none of AB-70";
}

TEST_F(SearchPageTest, EachBoxOffersItsOwnMatches)
{
    // One letter offers nothing, and neither does "10", although plants 101 to 105 begin with it.
    // "1x02" finds plant 102 because the x is dropped.
    const struct {
        const char* box;
        const char* typed;
        QStringList rows;
        const char* mode;
    } cases[] = {
        {"Abrname", "A", {}, "G"},
        {"Abrname", "ac", {"Acer", "Achillea"}, "G"},
        {"Abrname", "ro", {"Rosa"}, "G"},
        {"TS", "pal", {"Acer palmatum"}, "S"},
        {"TC", "pe", {"' Peace' (in Rosa )"}, "C"},
        {"COMN", "la", {"Lavender"}, "M"},
        {"COMN", "JAP", {"Japanese maple (in Acer)"}, "M"},
        {"PlantNum", "1", {}, "U"},
        {"PlantNum", "10", {}, "U"},
        {"PlantNum", "1x02", {"    102 Rosa 'Peace' (Yellow)"}, "U"}, // digits only
        {"PlantNum", "99", {}, "U"},
    };
    startAndOpen();
    showTab(MainWindow::PgS);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        type(c.box, c.typed);
        EXPECT_EQ(matchTexts(), c.rows) << matchTexts().join(" | ").toStdString();
        // Compared for cases without rows too, so the mode must follow the box typed in, not the
        // result.
        EXPECT_EQ(window->state().ctrlInUse(), c.mode);
    }
}

// Many cultivars or common names of two letters: the box shows the first
// page at the keystroke and reads the rest while the window is idle, row for
// row as the whole look-up (common names with capitals first, as they sort);
// a row of a later page picks its own plant.
TEST_F(SearchPageTest, ALongListShowsItsFirstPageAtOnceAndTheRestWhileIdle)
{
    // Cultivars run from Pe 000 at plant 300 to Pe 249 at 549. Common names run backwards, Ha 249
    // at plant 600 down to Ha 000 at 849, so rows left in plant number order would fail.
    for (int i = 0; i < 250; ++i) {
        plant(300 + i, "Rosa", "", {{"cultivar", QStringLiteral("Pe %1").arg(i, 3, 10, QLatin1Char('0'))}});
        plant(600 + i, "Rosa", "",
              {{"comname", QStringLiteral("Ha %1").arg(249 - i, 3, 10, QLatin1Char('0'))}});
    }
    plant(900, "Rosa", "", {{"comname", "ha last"}});
    plant(901, "Rosa", "", {{"comname", "HA first"}});
    data().exec("UPDATE plants SET genuscd = 202 WHERE plantno >= 300"); // the roses' genus
    // The whole look-ups run while this table is filled, so the plants and their genus code must
    // be in place by now. In the expected order a blank comes before a letter, which puts Pe 000
    // ahead of Peace.
    const struct {
        const char* box;
        const char* typed;
        MatchRows whole;
        qsizetype size;
        const char* first;
        const char* last;
        qint64 lastPlant;
    } cases[] = {
        {"TC", "pe", lookupCultivars(data(), matchKey("pe"), MatchSource::Mine, session.hasSSPindx),
         251, // and the fixture's Peace
         "' Pe 000' (in Rosa )", "' Peace' (in Rosa )", 102},
        {"COMN", "ha", lookupCommonNames(data(), matchKey("ha")), 252, "HA first (in Rosa)",
         "ha last (in Rosa)", 900},
    };
    startAndOpen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        showTab(MainWindow::PgS);
        type(c.box, c.typed);
        EXPECT_EQ(matchTexts().size(), MatchList::kFirstPage);
        EXPECT_FALSE(matches().complete());
        // Runs the waiting idle work to its end; before it the list holds kFirstPage rows and is
        // not complete.
        EXPECT_TRUE(clock.runUntilIdle());
        EXPECT_TRUE(matches().complete());
        ASSERT_EQ(c.whole.size(), c.size);
        EXPECT_EQ(matchTexts(), textsOf(c.whole));
        EXPECT_EQ(recnosOf(matches().rows()), recnosOf(c.whole));
        EXPECT_EQ(c.whole.first().text, c.first);
        ASSERT_EQ(c.whole.last().text, c.last);
        // Brings the last row into the viewport, where clickMatch() can hit it.
        matches().scrollToBottom();
        clickMatch(int(c.size) - 1);
        EXPECT_EQ(plantsListed(), (QVector<qint64>{c.lastPlant}));
    }
}

TEST_F(SearchPageTest, ABlankAfterAGenusPicksTheFirstMatchAndListsTheGenus)
{
    startAndOpen();
    showTab(MainWindow::PgS);
    type("Abrname", "ace");
    ASSERT_EQ(matchTexts(), (QStringList{"Acer"}));
    // Added with typeText(), since type() would empty the box and leave a blank on its own.
    typeText(search(), "Abrname", " ");
    processEvents();
    EXPECT_EQ(window->state().nowshowing(), "*GEN");
    EXPECT_EQ(window->state().lstgenuscd(), 201);
    EXPECT_EQ(window->state().lstStarGenuscd(), 201);
    EXPECT_EQ(plantsListed(), (QVector<qint64>{105, 101}));
    EXPECT_TRUE(widget<QLineEdit>(search(), "Abrname")->text().isEmpty());
    EXPECT_FALSE(matches().isVisible());

    // In the cultivar box a blank is part of the name.
    showTab(MainWindow::PgS);
    type("TC", "pe ");
    // Still the value left by the genus pick above, so typing the blank has not changed the
    // listing.
    EXPECT_EQ(window->state().nowshowing(), "*GEN");
}

TEST_F(SearchPageTest, EnterTakesTheChosenMatchAndTabOrEscapeCloseTheList)
{
    startAndOpen();
    showTab(MainWindow::PgS);
    // Return comes last because its pick leaves "*GEN" behind, which would make the check of a key
    // that picks nothing fail.
    const struct {
        Qt::Key key;
        bool picks;
    } cases[] = {{Qt::Key_Escape, false}, {Qt::Key_Tab, false}, {Qt::Key_Return, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        type("Abrname", "ac");
        ASSERT_EQ(matchTexts(), (QStringList{"Acer", "Achillea"}));
        pressKey(search(), "Abrname", c.key);
        processEvents();
        EXPECT_FALSE(matches().isVisible());
        EXPECT_TRUE(window->isVisible()) << "the list closed, not the window";
        EXPECT_EQ(window->state().nowshowing() == "*GEN", c.picks);
    }
    EXPECT_EQ(window->state().lstgenuscd(), 201) << "Enter took the first match, Acer";
    EXPECT_EQ(plantsListed(), (QVector<qint64>{105, 101}));
}

TEST_F(SearchPageTest, AGenusPickWarnsWhenTheGardenFilterMayHidePlants)
{
    startAndOpen();
    {
        // Changes one flag in a copy of the filters in force, so the others stay as they are.
        mainwindow::FilterFlags f = window->state().listOptions().prefs.filters;
        f.pthisGP = true;
        window->state().setFilters(f);
    }
    showTab(MainWindow::PgS);
    type("Abrname", "ro");
    // Announced before the click, because the message comes up while the pick is handled.
    prompter.expectMessage("This filter is active:\n\"Show only plants which are in the selected garden\"");
    clickMatch(0);
    EXPECT_TRUE(prompter.last()->text.startsWith("WARNING:  Search results may be limited by FILTER(S)\n\n"));
    EXPECT_EQ(prompter.last()->icon, Icon::Question);
    EXPECT_EQ(window->state().nowshowing(), "*GEN");
}

TEST_F(SearchPageTest, ASpeciesPickListsItsPlantsAndClicksTheFirst)
{
    startAndOpen();
    showTab(MainWindow::PgS);
    type("TS", "palm");
    clickMatch(0);
    EXPECT_EQ(plantsListed(), (QVector<qint64>{105, 101}));
    EXPECT_EQ(window->state().nowshowing(), "*GEN");
    // Plant 105 heads the list, and the session's record shows that its line was clicked as well
    // as listed.
    EXPECT_EQ(session.plant("plantno").toLongLong(), 105);
}

TEST_F(SearchPageTest, SearchWithinFindsTextInNamesWithWildcardsTakenLiterally)
{
    // "er pal" runs from the genus into the species of Acer palmatum. As a wildcard "r_p" would
    // match that same place, "_" any character; an empty text finds nothing rather than
    // everything.
    const struct {
        const char* text;
        QVector<qint64> found;
    } cases[] = {
        {"er pal", {105, 101}},
        {"%", {105}}, // not "anything"
        {"0% r", {105}},
        {"r_p", {}}, // not "R, any character, P"
        {"_", {}},
        {"\\", {}},
        {"", {}},
    };
    startAndOpen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        showTab(MainWindow::PgS);
        type("WithinTxt", c.text);
        // Read before the search, as each round must leave this value unchanged whether or not it
        // finds plants.
        const QString before = window->state().nowshowing();
        click(search(), "cmdGoWithin");
        EXPECT_EQ(window->pageFrame()->currentIndex(), MainWindow::PgP);
        EXPECT_EQ(plantsListed(), c.found) << plantTexts().join(" | ").toStdString();
        if (c.found.isEmpty()) {
            EXPECT_EQ(plantTexts(), (QStringList{"None"}));
        }
        EXPECT_EQ(window->state().nowshowing(), before) << "the listing in view is left as it was";
    }
}

TEST_F(SearchPageTest, SearchWithinTheGenusLooksAtTheGenusLastListed)
{
    startAndOpen();
    // Set by hand in place of listing Achillea first; the search then has to keep to code 204.
    window->state().setLstgenuscd(204);
    showTab(MainWindow::PgS);
    type("WithinTxt", "i");
    // Looked up inside OG2, so a button of the same name elsewhere on the page cannot be taken for
    // it.
    tick(widget(search(), "OG2"), "Option2");
    click(search(), "cmdGoWithin");
    EXPECT_EQ(plantsListed(), (QVector<qint64>{104}));
}
