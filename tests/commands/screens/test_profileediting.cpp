#include "commands/screens/CommandsFixture.h"
#include "frame/PickKeys.h"

#include "mainwindow/ScreenState.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/PlantsPage.h"

#include <QTabWidget>

#include <optional>

namespace mb::test {
namespace {

using mainwindow::ListLine;
using mainwindow::ListLines;

// The letter A holds Abelia, Acer palmatum (specimens B1 and B2 in Bob's
// Greenhouse), Aucuba and Azara; the plant toolbar closes empty unless a
// test scripts it.
class ProfileEditingTest : public CommandsTest {
protected:
    // The rows are inserted before the window starts, so the first listing already holds them. b1
    // and b2 keep the record numbers of the two specimens, which the tests compare with a line's
    // ref and with the smnRecno a profile returns.
    ProfileEditingTest()
    {
        plant(110, "Abelia", "grandiflora");
        plant(113, "Aucuba", "japonica");
        plant(112, "Azara", "microphylla");
        b1 = specimen(101, "B1", 22, 2);
        b2 = specimen(101, "B2", 22, 2);
    }
    qint64 b1 = 0;
    qint64 b2 = 0;

    PlantsPage* plants() const { return window->plantsPage(); }
    // A reference to the page's live state, so it shows the list as it is now. A test that
    // compares with an earlier list has to copy it or take its texts first.
    const mainwindow::PlantLines& lines() const { return window->state().myPLTS().lines; }
    // The list's own lines (plants and headings), without what a click put under a plant.
    static QStringList ownLines(const mainwindow::LinesView& l)
    {
        QStringList out;
        // Dropping the inserted lines lets a before-and-after comparison ignore specimens that
        // come and go, yet still fail when a plant or heading moves.
        for (const ListLine& line : l)
            if (!mainwindow::isInsertedLine(line))
                out << line.text;
        return out;
    }
    // The specimen lines listed under plant `plantno`'s line.
    int specimenLinesOf(int plantno) const
    {
        const int row = mainwindow::rowOfPlant(lines(), plantno, session.initno);
        int n = 0;
        // The block under a plant ends at the first line that was not inserted. Inserted lines of
        // another kind, such as the adding line, are stepped over without being counted. A plant
        // that is not listed gives row -1, which stops the loop at once and returns 0.
        for (int i = row + 1; row >= 0 && i < lines().size() && mainwindow::isInsertedLine(lines()[i]); ++i)
            if (mainwindow::kindOf(lines()[i], session.initno) == mainwindow::LineKind::Specimen)
                ++n;
        return n;
    }
    // Counted in the database, so the block on the page can be checked against the data instead of
    // a fixed number.
    int liveSpecimensOf(int plantno) const
    {
        return field("specimen", "count(*)", "plantno = ? AND deleted = 0", {plantno}).toInt();
    }
    // Hands back a copy, so the result stays valid when the list is rebuilt. It is empty when no
    // row is selected or the row lies past the end of the lines.
    std::optional<ListLine> selected() const
    {
        const int row = plants()->selectedRow();
        return row >= 0 && row < lines().size() ? std::optional<ListLine>(lines()[row]) : std::nullopt;
    }
    // The plant toolbar answers `code` once, for the plant of record `recno`.
    void plantToolbarFor(qint64 recno, const QString& code)
    {
        // The flag is shared because the lambda outlives this call and may be copied; the copies
        // must agree that the answer has been spent. If the toolbar kept answering, its return
        // after the profile would open the profile again.
        auto once = std::make_shared<bool>(true);
        opener.standIn(QStringLiteral("ZK100S70"), [recno, code, once](const QVariantMap& args, Screen&) {
            ChildResult r;
            // An opening for some other plant closes empty and leaves the answer unspent.
            if (*once && args.value("recno").toLongLong() == recno) {
                *once = false;
                r.values.insert(QStringLiteral("PLToption"), code);
            }
            return r;
        });
    }
    // The Plants page on letter A with Acer's specimens under its line.
    MainWindow& openOnAcer()
    {
        // Both toolbars are scripted empty before the first click, so opening the block starts no
        // profile. Tests replace these scripts afterwards.
        MainWindow& w = startWithToolbars();
        toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {});
        toolbarAnswers(QStringLiteral("ZK100S69"), QStringLiteral("SMNoption"), {});
        click(plants()->letterIndex(), "A");
        settle();
        clickPlant("mypltsx", "Acer palmatum");
        settle();
        return w;
    }
};

// The cases build on each other and must run in this order. Acer starts with two specimen lines;
// the rename keeps two, the split makes three and the delete brings it back to two. The third case
// clicks the name that the first one gave.
TEST_F(ProfileEditingTest, AnEditedOrDeletedSpecimenRebuildsOnlyItsPlantsLinesOnThePlantsPage)
{
    openOnAcer();
    const struct {
        const char* what;
        const char* line; // the specimen line clicked
        std::function<QVariantMap()> edit;
        bool deleted;
    } cases[] = {
        {"renamed", "B1 x",
         [&] {
             data().update(QStringLiteral("specimen"), b1, {{"gardref", "B1X"}});
             return QVariantMap{{"wasEdited", true}, {"smnRecno", b1}};
         },
         false},
        {"split: the block grows", "B2 x",
         [&] {
             // The new specimen is stored while the profile is open, and the result names both
             // halves. The line chosen afterwards has to be b2, the one clicked, and not the new
             // B3.
             const qint64 b3 = specimen(101, "B3", 22, 2);
             return QVariantMap{{"wasEdited", true}, {"smnRecno", b2}, {"splitRecno", b3}};
         },
         false},
        {"deleted: the block shrinks", "B1X x",
         [&] {
             data().markDeleted(QStringLiteral("specimen"), b1);
             return QVariantMap{{"wasdeleted", true}, {"smnRecno", b1}};
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList own = ownLines(lines());
        const qsizetype before = lines().size();
        const int specimensBefore = specimenLinesOf(101);
        opener.standIn(QStringLiteral("ZK100S23"), [&c](const QVariantMap&, Screen&) {
            return ChildResult{0, c.edit(), false};
        });
        // One answer is scripted, for the opening that the click causes. The toolbar that returns
        // after the edit is meant to find none left.
        toolbarAnswers(QStringLiteral("ZK100S69"), QStringLiteral("SMNoption"), {"PROFIL"});
        const int toolbars = openedCount("ZK100S69");
        const int profiles = openedCount("ZK100S23");
        clickPlant("mypltsx", c.line);
        // Row and record are read right after the click, before the profile's result rebuilds the
        // block. Afterwards the same row may hold another specimen.
        const int clickedRow = plants()->selectedRow();
        const qint64 clicked = lines()[clickedRow].ref;
        ASSERT_TRUE(waitForOpened("ZK100S23", profiles + 1));
        settle();

        EXPECT_EQ(ownLines(lines()), own) << "every other line stays, in its order";
        EXPECT_EQ(specimenLinesOf(101), liveSpecimensOf(101));
        if (c.deleted) {
            // The total falls by one along with Acer's block, so no line outside the block was
            // lost or gained.
            EXPECT_EQ(lines().size(), before - 1);
            EXPECT_EQ(specimenLinesOf(101), specimensBefore - 1);
            // The row number is kept, not the record: whatever line moved up into the deleted
            // one's place is now selected.
            EXPECT_EQ(plants()->selectedRow(), clickedRow) << "the place stays";
            EXPECT_EQ(openedCount("ZK100S69"), toolbars + 1) << "no toolbar after a delete";
        } else {
            ASSERT_TRUE(selected());
            EXPECT_EQ(selected()->ref, clicked) << "the edited specimen's line is chosen";
            // Two openings more than before: one for the click and one when the profile has
            // closed.
            EXPECT_TRUE(waitForOpened("ZK100S69", toolbars + 2)) << "its toolbar comes back";
            EXPECT_EQ(lastArgs("ZK100S69").value("recno").toLongLong(), clicked);
        }
    }
    // B3 from the split is still listed, while B1X, renamed and then deleted, is gone.
    EXPECT_GE(rowOf("mypltsx", "B3 x"), 0);
    EXPECT_EQ(rowOf("mypltsx", "B1X x"), -1);
}

// A new specimen is chosen only if the list shows it. With the filter on, N21 goes to garden 21
// and stays out of the list, so nothing is selected and no toolbar opens. With the filter off, N22
// is listed, selected and given its toolbar.
TEST_F(ProfileEditingTest, ASpecimenAddedFromThePlantsPageIsChosenUnderItsPlantUnlessTheFilterLeavesItOut)
{
    MainWindow& w = openOnAcer();
    const struct {
        const char* what;
        bool filtered; // only specimens of the chosen garden, the new one elsewhere
        int grno;
    } cases[] = {{"left out by the filter", true, 21}, {"listed", false, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The current filters are copied and one flag changed, so the others keep their values
            // when the whole set is written back.
            mainwindow::FilterFlags f = w.state().listOptions().prefs.filters;
            f.sthisGP = c.filtered;
            w.state().setFilters(f);
        }
        // The plant is clicked after the filter is set, so the block with its adding line stands
        // ready for the next click.
        clickPlant("mypltsx", "Acer palmatum");
        settle();
        const QStringList own = ownLines(lines());
        qint64 added = 0;
        opener.standIn(QStringLiteral("ZK100S23"), [&](const QVariantMap& args, Screen&) {
            EXPECT_TRUE(args.value("adding").toBool());
            EXPECT_EQ(args.value("page").toInt(), 1);
            added = specimen(101, QStringLiteral("N%1").arg(c.grno), c.grno, 1);
            return ChildResult{0, {{"wasadded", true}, {"smnRecno", added}}, false};
        });
        const int toolbars = openedCount("ZK100S69");
        clickPlant("mypltsx", "Click to ADD a specimen");
        settle();
        EXPECT_EQ(ownLines(lines()), own);
        if (c.filtered) {
            EXPECT_EQ(rowOf("mypltsx", "N21 x"), -1);
            EXPECT_EQ(plants()->selectedRow(), -1) << "nothing chosen";
            EXPECT_EQ(openedCount("ZK100S69"), toolbars) << "no toolbar";
        } else {
            ASSERT_TRUE(selected());
            EXPECT_EQ(selected()->ref, added);
            ASSERT_TRUE(waitForOpened("ZK100S69", toolbars + 1));
            EXPECT_EQ(lastArgs("ZK100S69").value("recno").toLongLong(), added);
        }
        // The result must be cleared once it has been used, even when the filter hid the new line.
        // A flag left set would make a later return look like another addition.
        EXPECT_EQ(w.lastSpecimenProfile().wasadded, false) << "taken once";
    }
}

// Takes the Gardens page through adding, editing from the toolbar and editing by double click, all
// in one window. The opening counts therefore carry over from one part to the next.
TEST_F(ProfileEditingTest, OnTheGardensPageTheAddedOrEditedSpecimenIsChosenUnderItsPlant)
{
    MainWindow& w = startWithToolbars();
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {});
    toolbarAnswers(QStringLiteral("ZK100S69"), QStringLiteral("SMNoption"), {});
    // Does for the garden's list what selected() does for the Plants page, reading the state
    // afresh at each call.
    auto chosen = [&]() -> std::optional<ListLine> {
        const int row = w.gardensPage()->selectedRow();
        if (row >= 0 && row < w.state().gPLTS().lines.size())
            return w.state().gPLTS().lines[row];
        return std::nullopt;
    };

    // Added through the adding line.
    clickPlant("GPLTSx", "Acer palmatum");
    settle();
    qint64 added = 0;
    opener.standIn(QStringLiteral("ZK100S23"), [&](const QVariantMap&, Screen&) {
        added = specimen(101, QStringLiteral("G9"), 22, 2);
        return ChildResult{0, {{"wasadded", true}, {"smnRecno", added}}, false};
    });
    int toolbars = openedCount("ZK100S69");
    clickPlant("GPLTSx", "Click to ADD a specimen");
    ASSERT_TRUE(waitForOpened("ZK100S69", toolbars + 1));
    ASSERT_TRUE(chosen().has_value());
    EXPECT_EQ(chosen()->ref, added);
    EXPECT_EQ(lastArgs("ZK100S69").value("recno").toLongLong(), added);
    settle();

    // Edited through the specimen toolbar.
    opener.standIn(QStringLiteral("ZK100S23"), [&](const QVariantMap&, Screen&) {
        data().update(QStringLiteral("specimen"), b2, {{"gardref", "B2E"}});
        return ChildResult{0, {{"wasEdited", true}, {"smnRecno", b2}}, false};
    });
    // NOTES leads to the same profile screen as PROFIL, but on page 5, as checked below.
    toolbarAnswers(QStringLiteral("ZK100S69"), QStringLiteral("SMNoption"), {"NOTES"});
    toolbars = openedCount("ZK100S69");
    clickPlant("GPLTSx", "Acer palmatum");
    clickPlant("GPLTSx", "B2 x");
    // The count runs from the start of the test: the first opening was the addition, the second is
    // this edit.
    ASSERT_TRUE(waitForOpened("ZK100S23", 2));
    EXPECT_EQ(lastArgs("ZK100S23").value("page").toInt(), 5);
    ASSERT_TRUE(waitForOpened("ZK100S69", toolbars + 2)) << "the edited line's click reopens its toolbar";
    ASSERT_TRUE(chosen().has_value());
    EXPECT_EQ(chosen()->ref, b2);
    EXPECT_TRUE(chosen()->text.contains(QStringLiteral("B2E")));
    const int plantRow = mainwindow::rowOfPlant(w.state().gPLTS().lines, 101, session.initno);
    EXPECT_LT(plantRow, w.gardensPage()->selectedRow()) << "under its plant";
    settle();

    // A double click on a specimen line edits it the same way, on the profile's first page.
    opener.standIn(QStringLiteral("ZK100S23"), ChildResult{});
    // From here the profile returns no values, so the double click is judged by the arguments it
    // passed and not by a change in the list.
    auto* view = widget<QAbstractItemView>(&w, "GPLTSx");
    const QModelIndex b1Line = view->model()->index(rowOf("GPLTSx", "B1 x"), 0);
    ASSERT_TRUE(b1Line.isValid());
    clickLine("GPLTSx", b1Line.row());
    // The item view takes mouse events on its viewport, and visualRect gives the line's place in
    // the viewport's coordinates.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(b1Line).center());
    settle();
    const QVariantMap a = lastArgs("ZK100S23");
    EXPECT_EQ(a.value("specimen").toLongLong(), b1);
    EXPECT_EQ(a.value("page").toInt(), 1);
    // The area passed must be the key of the session's current area. Without a current area the
    // expected value is -1, which a missing argument, read as 0, cannot match.
    EXPECT_EQ(a.value("gnareacd").toLongLong(), keyAt(session.area, session.areaindx).value_or(-1));
}

// A profile that returns no values must leave lines, selection and current garden alone.
TEST_F(ProfileEditingTest, ClosingTheSpecimenProfileWithoutChangesLeavesTheGardensListAsItWas)
{
    MainWindow& w = startWithToolbars();
    toolbarAnswers(QStringLiteral("ZK100S70"), QStringLiteral("PLToption"), {});
    toolbarAnswers(QStringLiteral("ZK100S69"), QStringLiteral("SMNoption"), {"PROFIL"});
    opener.standIn(QStringLiteral("ZK100S23"), ChildResult{});
    clickPlant("GPLTSx", "Acer palmatum");
    settle();
    // A copy, because the state's own lines may be rebuilt while the profile closes.
    const mainwindow::PlantLines before = w.state().gPLTS().lines;
    const int b1Row = rowOf("GPLTSx", "B1 x");
    ASSERT_GE(b1Row, 0);
    clickLine("GPLTSx", b1Row);
    ASSERT_TRUE(waitForOpened("ZK100S23", 1));
    settle();
    EXPECT_EQ(lastArgs("ZK100S23").value("specimen").toLongLong(), b1);
    QStringList was, now;
    for (const ListLine& l : before)
        was << l.text;
    for (const ListLine& l : w.state().gPLTS().lines)
        now << l.text;
    EXPECT_EQ(now, was) << "the specimen lines stay under their plant";
    EXPECT_EQ(w.gardensPage()->selectedRow(), b1Row);
    // The qualified name picks the look-up of garden 22 in session.gr, not the rowOf that finds a
    // line by its text.
    EXPECT_EQ(session.grindx, mb::rowOf(session.gr, 22));
}

// The cases share one database. Once Acer has become Buddleja, letter A holds Abelia, Aucuba and
// Azara. Deleting Aucuba puts Azara (112) in its place; deleting Azara, by then the last line,
// leaves Abelia (110) as the new last line.
TEST_F(ProfileEditingTest, AfterAPlantProfileTheListFollowsThePlantToItsLetterOrANeighbour)
{
    MainWindow& w = openOnAcer();
    const struct {
        const char* what;
        const char* letter;     // listed before
        int plantno;            // the plant edited
        const char* change;     // SQL on that plant
        const char* expectShow; // nowshowing afterwards
        int expectPlant;        // the plant chosen and clicked afterwards
    } cases[] = {
        {"renamed to another initial", "A", 101, "UPDATE plants SET genus = 'Buddleja' WHERE plantno = ?",
         "B", 101},
        {"deleted: the line at its place", "A", 113, "UPDATE plants SET deleted = 1 WHERE plantno = ?", "A",
         112},
        {"deleted last line: the new last line", "A", 112, "UPDATE plants SET deleted = 1 WHERE plantno = ?",
         "A", 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(plants()->letterIndex(), QString::fromLatin1(c.letter));
        settle();
        const qint64 recno = recnoOf(c.plantno);
        opener.standIn(QStringLiteral("ZK100S36"), [&](const QVariantMap& args, Screen&) {
            EXPECT_EQ(args.value("caller").toString(), QStringLiteral("ZK604S01"));
            EXPECT_EQ(args.value("plantno").toLongLong(), c.plantno);
            // The data changes but the result carries no values, so the page has to find the new
            // letter or the missing plant by reading the database again.
            data().exec(QString::fromLatin1(c.change), {c.plantno});
            return ChildResult{};
        });
        // The answer is good for one opening. The renamed plant keeps its record number, so its
        // returning toolbar would otherwise ask for the profile a second time.
        plantToolbarFor(recno, QStringLiteral("PROFIL"));
        const int toolbars = openedCount("ZK100S70");
        const int profiles = openedCount("ZK100S36");
        clickPlant("mypltsx", field("plants", "genus", "recno = ?", {recno}).toString());
        ASSERT_TRUE(waitForOpened("ZK100S36", profiles + 1));
        ASSERT_TRUE(waitForOpened("ZK100S70", toolbars + 2)) << "the plant toolbar comes back";
        EXPECT_EQ(w.state().nowshowing(), QString::fromLatin1(c.expectShow));
        ASSERT_TRUE(selected());
        EXPECT_EQ(selected()->plantno, c.expectPlant);
        // The selection alone is not enough: the neighbour must also become the record being
        // edited, as it would after a user's click.
        EXPECT_EQ(w.state().editrecno(), recnoOf(c.expectPlant)) << "and clicked";
        EXPECT_EQ(lastArgs("ZK100S70").value("recno").toLongLong(), recnoOf(c.expectPlant));
        settle();
    }
}

// Whichever menu entry is chosen, a specimen line must lead to ZK100S23. The entry naming ZK100S40
// opens no such screen, and Edit Profile on the adding line does not open the plant's profile.
TEST_F(ProfileEditingTest, TheListsMenuEditsASpecimenLineInTheSpecimenProfileWhateverTheScreenAsked)
{
    openOnAcer();
    opener.standIn(QStringLiteral("ZK100S23"), ChildResult{});
    auto rightClick = [&](const char* text) {
        const int row = rowOf("mypltsx", QString::fromLatin1(text));
        ASSERT_GE(row, 0);
        // rightClickLine takes no row, so the line has to be selected first.
        plants()->selectRow(row);
        plants()->rightClickLine();
        settle();
    };
    menu.choose(QStringLiteral("Edit (ZK100S40)"));
    rightClick("B2 x");
    QVariantMap a = lastArgs("ZK100S23");
    EXPECT_FALSE(a.value("adding").toBool());
    EXPECT_EQ(a.value("specimen").toLongLong(), b2);
    EXPECT_EQ(a.value("page").toInt(), 1);
    EXPECT_EQ(openedCount("ZK100S40"), 0);

    clickPlant("mypltsx", "Acer palmatum");
    settle();
    menu.choose(QStringLiteral("Edit Profile"));
    rightClick("Click to ADD a specimen");
    a = lastArgs("ZK100S23");
    EXPECT_TRUE(a.value("adding").toBool());
    // An addition must carry no specimen key at all, not merely a zero one.
    EXPECT_FALSE(a.contains("specimen"));
    EXPECT_EQ(openedCount("ZK100S36"), 0);
}

// With the database read-only, the profile still opens, but its return neither rebuilds the list
// nor brings the toolbar back.
TEST_F(ProfileEditingTest, AReadOnlyDatabaseLeavesTheListAsItWasAfterAProfile)
{
    version(5);
    // Announced before the window starts, since the message comes up during the start.
    prompter.expectMessage(QStringLiteral("This program is out of date and incompatible"));
    MainWindow& w = openOnAcer();
    ASSERT_TRUE(session.VQreadonly);
    const mainwindow::PlantLines before = lines();
    const int row = plants()->selectedRow();
    opener.standIn(QStringLiteral("ZK100S36"), ChildResult{});
    plantToolbarFor(recnoOf(101), QStringLiteral("PROFIL"));
    const int toolbars = openedCount("ZK100S70");
    // Channel and plant are set by hand and the timer armed with no delay, which opens the toolbar
    // without a click. The one opening counted below is this one.
    w.state().setToolbarChannel(Wf604{});
    w.state().setToolbarPlant(recnoOf(101));
    w.armTimer(QStringLiteral("DoZK100S70"), 0);
    ASSERT_TRUE(waitForOpened("ZK100S36"));
    settle();
    EXPECT_EQ(lines().size(), before.size());
    EXPECT_EQ(ownLines(lines()), ownLines(before));
    EXPECT_EQ(plants()->selectedRow(), row);
    EXPECT_EQ(openedCount("ZK100S70"), toolbars + 1) << "no toolbar again";

    // The favourite web address cannot be changed either.
    prompter.expectMessage(QStringLiteral("This database is READ ONLY"));
    // The option is set directly and the toolbar's return timer armed, as if the plant toolbar had
    // just answered ADDWEB. The message must appear in place of screen ZK100S54.
    w.state().setPlantOption(QStringLiteral("ADDWEB"));
    w.armTimer(QStringLiteral("BACKS70PLT"), 0);
    settle();
    EXPECT_EQ(openedCount("ZK100S54"), 0);
    EXPECT_TRUE(prompter.verifyDone());
}

} // namespace
} // namespace mb::test
