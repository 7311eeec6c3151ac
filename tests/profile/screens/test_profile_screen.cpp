/*
 * Tests the plant profile screen: its header and pages, stepping between plants, saving, garden
 * places, reviews, labels and the child screens it opens. A test opens the profile on a plant
 * number, works its widgets and then compares the boxes with the stored rows. Child screens are
 * replaced on the opener by functions that record their arguments, change the database or return a
 * result, which shows both what the profile hands over and what it reads again afterwards. A
 * recurring rule is that the profile works on its own plant and place, while the caller's choice
 * in the session stays as it was.
 */
#include "ProfileScreenFixture.h"

#include "frame/screens/WebPhotoSearchContract.h"
#include "gardens/screens/CatalogueItemContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "labels/screens/BrotherLabelContract.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "plantadd/screens/AddPlantContract.h"
#include "profile/screens/PlantProfileScreen.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "taxonomy/screens/PlantRenameContract.h"
#include "taxonomy/screens/SynonymsContract.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace mb;
using namespace mb::profile;
using namespace mb::test;

namespace {

using Profile = PlantProfileScreen;

struct ProfileScreen : ProfileScreenTest {
    std::unique_ptr<Profile> open(qint64 plantno, const QString& caller = QStringLiteral("ZK604S01"))
    {
        return show<Profile>(PlantProfileContract::Args{caller, plantno}.toMap());
    }
    QString field(qint64 plantno, const char* name) { return fx.field(plantno, QString::fromLatin1(name)); }
    // Clicks a tick box on its box, as a wide box's middle may be past its caption.
    static void tick(QWidget* root, const char* name)
    {
        // The tick mark sits at the left edge, hence 6 pixels in at half height; a name that finds
        // no widget clicks nothing.
        if (auto* box = widget<QCheckBox>(root, name))
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Tells whether the screen counts anything as unsaved, since cmdCHANGE is hidden while there
    // is nothing to save.
    static bool saveShown(Profile& p) { return !widget<QPushButton>(&p, "cmdCHANGE")->isHidden(); }
};

TEST_F(ProfileScreen, TheHeaderShowsThePlantAndSaveWritesWhatWasTyped)
{
    auto p = open(101);
    EXPECT_EQ(widget<QLineEdit>(p.get(), "plantno")->text(), "101");
    EXPECT_EQ(widget<QLineEdit>(p.get(), "PLNAME")->text(), "Acer palmatum 'Bloodgood'");
    EXPECT_EQ(widget<QLineEdit>(p.get(), "Colour")->text(), "Red");
    EXPECT_EQ(widget<QComboBox>(p.get(), "Grpsindx")->currentText(), "Tree");
    // Filling the boxes from the database changes them as well, so the screen has to tell loading
    // apart from editing.
    EXPECT_FALSE(saveShown(*p)) << "nothing is edited on opening";

    typeText(p.get(), "Comname", "Japanese maple");
    click(p.get(), "Fragrant");
    EXPECT_TRUE(saveShown(*p));
    click(p.get(), "cmdCHANGE");
    EXPECT_FALSE(saveShown(*p));
    EXPECT_EQ(field(101, "comname"), "Japanese maple");
    EXPECT_EQ(field(101, "fragrant"), "1");
    EXPECT_EQ(field(102, "comname"), "") << "no other plant is written";
}

TEST_F(ProfileScreen, FloweringMonthsAreShownAndStoredInTheUsersHemisphere)
{
    fx.db().exec(
        QStringLiteral("UPDATE plants SET flowerjan = 1, flowerfrom = 1, flowerto = 2 WHERE plantno = 101"));
    // The stored months are northern; a southern user sees them six months on. For S the stored
    // January ticks chkJul, and ticking chkJan writes flowerjul, so a tick box and its column have
    // different names.
    struct Case {
        const char* hemisphere;
        const char* shownBox;  // the stored January
        const char* tickedBox; // ticked by the user
        const char* storedField;
        const char* fromShown; // the stored period's first month
    } cases[] = {
        {"N", "chkJan", "chkMar", "flowermar", "January"},
        {"S", "chkJul", "chkJan", "flowerjul", "July"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hemisphere);
        s().hemisphere = QString::fromLatin1(c.hemisphere);
        // Undoes the tick saved in the round before, so each hemisphere starts without a stored
        // March or July.
        fx.db().exec(QStringLiteral("UPDATE plants SET flowermar = 0, flowerjul = 0 WHERE plantno = 101"));
        auto p = open(101);
        // Both boxes are checked in both hemispheres: exactly one of them may be ticked.
        for (const char* box : {"chkJan", "chkJul"})
            EXPECT_EQ(widget<QCheckBox>(p.get(), box)->isChecked(), qstrcmp(box, c.shownBox) == 0) << box;
        EXPECT_EQ(widget<QComboBox>(p.get(), "Fmthindx")->currentText(), c.fromShown);
        tick(p.get(), c.tickedBox);
        EXPECT_TRUE(widget<QCheckBox>(p.get(), c.tickedBox)->isChecked());
        EXPECT_TRUE(saveShown(*p));
        click(p.get(), "cmdCHANGE");
        EXPECT_EQ(field(101, c.storedField), "1");
        EXPECT_EQ(field(101, "flowerjan"), "1") << "the shown January stays";
        // The from box shows July for S, yet the save has to turn it back to 1; storing what is
        // shown would move the period by half a year with each save.
        EXPECT_EQ(field(101, "flowerfrom"), "1") << "the period is stored as it was";
    }
}

TEST_F(ProfileScreen, ThePageArrowsGoRoundInTheButtonsCycle)
{
    auto p = open(101);
    auto* frame = widget<QStackedWidget>(p.get(), "PageFrame");
    EXPECT_EQ(p->pageShowing(), Profile::PlantPage);
    // Each step first jumps to a page by its button and then takes one arrow, so a wrong neighbour
    // in the cycle does not spoil the steps after it.
    struct Step {
        const char* from; // the page button clicked first
        const char* arrow;
        int to;
    } steps[] = {
        {"cmdLabel", "NextData", Profile::REVUpage}, {"cmdReview", "NextData", Profile::ALLpage},
        {"cmdCG", "PrevData", Profile::PlantPage},   {"cmdPlant", "NextData", Profile::CultProps},
        {"CmdAll", "PrevData", Profile::REVUpage},   {"cmdSpec", "NextData", Profile::PlantPage},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.from);
        click(p.get(), st.from);
        click(p.get(), st.arrow);
        EXPECT_EQ(p->pageShowing(), st.to);
        // Page numbers start at 1 and the stacked widget's index at 0.
        EXPECT_EQ(frame->currentIndex(), st.to - 1);
    }
}

TEST_F(ProfileScreen, TheSpeciesPageFollowsThePlantsDivisionAndSpecies)
{
    // Acer gets division 5 with notes: rubrum's plant stands in it, and a
    // plant of the division alone.
    fx.add("genstru", {{"genuscd", 10}, {"soncd", 5}, {"divdesc", "Palmata"}});
    // A division's notes are kept in a specdata row whose species code is the division code and
    // whose species name is empty.
    fx.species(10, 5, "", {{"spknowledg", "Division notes"}});
    fx.db().exec(QStringLiteral("UPDATE plants SET divcd = 5 WHERE plantno = 103"));
    fx.plant(105, 10, 5, "Acer", "", "Divided", {{"divcd", 5}, {"group", "TREE"}});
    // Three situations: 101 has a species and no division, 103 has both, 105 has a division only.
    // The buttons that switch between the two kinds of notes are shown just for 103, which opens
    // on its species notes, and these are empty.
    struct Case {
        qint64 plant;
        bool speciesNotes, divisionNotes, showButtons;
        const char* notes;
    } cases[] = {
        {101, true, false, false, "Japanese maples"},
        {103, true, true, true, ""},
        {105, false, true, false, "Division notes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        auto p = open(c.plant);
        click(p.get(), "cmdSpec");
        EXPECT_EQ(!widget(p.get(), "EDSpecNote")->isHidden(), c.speciesNotes);
        EXPECT_EQ(!widget(p.get(), "EdDivNotes")->isHidden(), c.divisionNotes);
        EXPECT_EQ(!widget(p.get(), "ShSpecNote")->isHidden(), c.showButtons);
        EXPECT_EQ(!widget(p.get(), "ShDivNotes")->isHidden(), c.showButtons);
        EXPECT_EQ(widget<QPlainTextEdit>(p.get(), "DivSpNotes")->toPlainText(), c.notes);
        if (c.showButtons) {
            click(p.get(), "ShDivNotes");
            EXPECT_EQ(widget<QPlainTextEdit>(p.get(), "DivSpNotes")->toPlainText(), "Division notes");
        }
        if (c.divisionNotes) {
            // The notes editor names the plant's own division.
            QVariantMap handed;
            // Captures what the notes editor is handed; the result carries no accepted text, so
            // the notes are left as they are.
            opener.standIn(QStringLiteral("ZK100S09"), [&handed](const QVariantMap& args, Screen&) {
                handed = args;
                return ChildResult{0, {}};
            });
            click(p.get(), "EdDivNotes");
            EXPECT_EQ(handed.value("mode").toString(), "Division");
            EXPECT_EQ(handed.value("divdesc").toString(), "Palmata");
        }
    }
}

TEST_F(ProfileScreen, TheNotesEditorsNameThePlantsOwnMarks)
{
    // Genus 10 and species 2 are those of plant 101. The genus mark is expected in all three
    // modes, the species mark only in Species mode.
    fx.db().exec(QStringLiteral("UPDATE gendata SET hybridg = '×' WHERE genuscd = 10"));
    fx.db().exec(QStringLiteral("UPDATE specdata SET hybridsp = '×' WHERE genuscd = 10 AND speciescd = 2"));
    auto p = open(101);
    QVariantMap handed;
    opener.standIn(QStringLiteral("ZK100S09"), [&handed](const QVariantMap& args, Screen&) {
        handed = args;
        // acceptchg tells the screen to take over the text in info; the Cultivar round is the one
        // checked at the end, in the plant's pknowledg.
        return ChildResult{0, {{"acceptchg", true}, {"info", QStringLiteral("Notes")}}};
    });
    const struct {
        const char* page;
        const char* button;
        const char* mode;
        const char* hybridsp;
    } cases[] = {
        {"cmdGenus", "EdGenusNote", "Genus", ""},
        {"cmdSpec", "EDSpecNote", "Species", "×"},
        {"cmdPlant", "EDPlantNote", "Cultivar", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        handed.clear();
        click(p.get(), c.page);
        click(p.get(), c.button);
        EXPECT_EQ(handed.value("mode").toString(), c.mode);
        EXPECT_EQ(handed.value("plantno").toLongLong(), 101);
        EXPECT_EQ(handed.value("hybridg").toString(), "×");
        EXPECT_EQ(handed.value("hybridsp").toString(), QString::fromUtf8(c.hybridsp));
    }
    EXPECT_EQ(field(101, "pknowledg"), "Notes");
}

TEST_F(ProfileScreen, SteppingGoesInNameOrderAndSaysWhenAtEitherEnd)
{
    // Name order: 104 Acer, 101 'Bloodgood', 102 'Osakazuki', 103 rubrum.
    auto p = open(101);
    // Queued once for two clicks: the first moves from 101 to 104 without a word, the second finds
    // nothing before 104, gives the message and stays.
    prompter.expectMessage("FIRST Plant is already displayed");
    for (qint64 expected : {104, 104}) {
        click(p.get(), "Prev");
        EXPECT_EQ(p->plantOnShow(), expected);
    }
    // Walks forward from 104 to the last plant, so the plants come in name order and not by
    // number.
    for (qint64 expected : {101, 102, 103}) {
        click(p.get(), "Next");
        EXPECT_EQ(p->plantOnShow(), expected);
        EXPECT_EQ(widget<QLineEdit>(p.get(), "plantno")->text(), QString::number(expected));
    }
    prompter.expectMessage("Last Plant is already displayed");
    click(p.get(), "Next");
    EXPECT_EQ(p->plantOnShow(), 103);
}

TEST_F(ProfileScreen, UnsavedChangesAreAskedForBeforeTheyAreLost)
{
    auto p = open(101);
    // typeText adds to what the box holds, so Red becomes Red Crimson.
    typeText(p.get(), "Colour", " Crimson");
    ASSERT_TRUE(saveShown(*p));

    // Stepping: No keeps the plant and the edit; Yes drops it.
    prompter.answer(Answer::No, "Your changes have not been saved");
    click(p.get(), "Next");
    EXPECT_EQ(p->plantOnShow(), 101);
    EXPECT_EQ(widget<QLineEdit>(p.get(), "Colour")->text(), "Red Crimson");
    prompter.answer(Answer::Yes, "Your changes have not been saved");
    click(p.get(), "Next");
    EXPECT_EQ(p->plantOnShow(), 102);
    EXPECT_FALSE(saveShown(*p));
    EXPECT_EQ(field(101, "colour"), "Red");

    // Closing: No keeps the screen open.
    typeText(p.get(), "Comname", "x");
    prompter.answer(Answer::No, "Changes have not been saved");
    click(p.get(), "cmdClose");
    EXPECT_TRUE(p->isVisible());
    // Print is refused outright.
    prompter.expectMessage("PRINT not allowed in this state");
    click(p.get(), "PRT");
    // Yes closes without saving; the x typed on plant 102 must not reach its row.
    prompter.answer(Answer::Yes, "Changes have not been saved");
    click(p.get(), "cmdClose");
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(field(102, "comname"), "");
}

TEST_F(ProfileScreen, BackFromSynonymsOnlyTheSynonymMarksAreReadAgain)
{
    auto p = open(101);
    typeText(p.get(), "Comname", "Maple");
    // The link is written while the synonyms screen is open. Reading the whole plant again on
    // return would show the mark too, but would wipe the unsaved Maple.
    opener.standIn(SynonymsContract::name, [this](const QVariantMap&, Screen&) {
        fx.add("synonyms", {{"plantno", 101}, {"synplantno", 102}});
        return ChildResult{};
    });
    click(p.get(), "cmdSyns");
    EXPECT_EQ(widget<QLineEdit>(p.get(), "Comname")->text(), "Maple") << "the edit stays";
    EXPECT_TRUE(saveShown(*p));
    EXPECT_TRUE(widget<QCheckBox>(p.get(), "chkHasSyns")->isChecked());
}

TEST_F(ProfileScreen, EveryWriteIsRefusedOnAReadOnlyDatabase)
{
    auto p = open(101);
    // Turned read-only after the screen is open, so the refusal has to come from the writes
    // themselves and not from opening.
    fx.readOnly();
    const QString before = fx.snapshot();
    typeText(p.get(), "Comname", "Maple");
    prompter.expectMessage("This database is READ ONLY");
    click(p.get(), "cmdCHANGE");
    // The garden places.
    const int gr = fx.gardenerRow(21);
    auto* gardeners = widget<QComboBox>(p.get(), "Grindx");
    // gardenerRow counts from 1 and the combo box from 0. setCurrentIndex does not emit activated,
    // which Qt sends when a user picks an entry, so it is sent by hand.
    gardeners->setCurrentIndex(gr - 1);
    emit gardeners->activated(gr - 1);
    widget<QSpinBox>(p.get(), "Qty")->setValue(3);
    prompter.expectMessage("This database is READ ONLY");
    click(p.get(), "addtogard");
    // The plant's notes, from their editor.
    opener.standIn(QStringLiteral("ZK100S09"), [](const QVariantMap&, Screen&) {
        return ChildResult{0, {{"acceptchg", true}, {"info", QStringLiteral("Notes")}}};
    });
    prompter.expectMessage("This database is READ ONLY");
    // A right click on the page button opens the notes editor directly, and its accepted text is
    // what the read-only check has to stop.
    click(p.get(), "cmdPlant", Qt::RightButton);
    // One snapshot covers the three refused writes: the plant, the garden place and the notes.
    EXPECT_EQ(fx.snapshot(), before);
}

TEST_F(ProfileScreen, GardenPlacesAreWrittenAtOnceAndTabbingThroughPlacesNothing)
{
    auto p = open(101);
    const int gr = fx.gardenerRow(21);
    auto* gardeners = widget<QComboBox>(p.get(), "Grindx");
    gardeners->setCurrentIndex(gr - 1);
    emit gardeners->activated(gr - 1);
    auto* qty = widget<QSpinBox>(p.get(), "Qty");
    qty->setFocus();
    // Tabbing out leaves the number as it was, so leaving the box may write only when the quantity
    // was changed.
    QTest::keyClick(qty, Qt::Key_Tab);
    processEvents();
    EXPECT_EQ(fx.value(QStringLiteral("SELECT count(*) FROM gardens")).toInt(), 0);

    typeAndLeave(p.get(), "Qty", "4");
    // Unlike the plant's own fields, a place is written on leaving the box, with no click on
    // cmdCHANGE.
    EXPECT_EQ(fx.value(QStringLiteral("SELECT qty FROM gardens WHERE plantno = 101 AND deleted = 0")).toInt(),
              4);
    EXPECT_EQ(widget<QLineEdit>(p.get(), "cIN1")->text(), "Yes");
    EXPECT_FALSE(saveShown(*p)) << "places are no unsaved change";

    // The move screen is opened on the place chosen, named by its keys.
    opener.standIn(QStringLiteral("ZK604S09"), ChildResult{});
    // Kept to show that the plant type goes to the move screen as text in its arguments and not
    // through the session.
    const int typeRowBefore = s().grpsindx;
    click(p.get(), "MOVEarea");
    // The arguments are read from the last call, so there has to be exactly one.
    ASSERT_EQ(opener.calls().size(), 1);
    const QVariantMap a = opener.calls().last().args;
    EXPECT_EQ(a.value("grno").toLongLong(), 21);
    EXPECT_EQ(a.value("gnareacd").toLongLong(), 1);
    EXPECT_EQ(a.value("plantno").toLongLong(), 101);
    EXPECT_EQ(a.value("qty").toLongLong(), 4);
    EXPECT_EQ(a.value("plantType").toString(), widget<QComboBox>(p.get(), "Grpsindx")->currentText());
    EXPECT_EQ(s().grpsindx, typeRowBefore) << "no row is left in the session for it";
}

TEST_F(ProfileScreen, GardenPlacesStartOnTheCallersPlaceAndTheSessionKeepsItsOwn)
{
    fx.add("gardener", {{"grno", 22}, {"firstname", "Bob"}, {"surname", "Hill"}, {"profilecd", "G"}});
    fx.area(22, 7, "Lawn", 1);
    // Plant 101 stands in Ann's area 3, the Orchard, which is neither the session's area row nor
    // its place in hand. Finding it on opening proves that the arguments were used.
    fx.add("gardens", {{"grno", 21}, {"gnareacd", 3}, {"plantno", 101}, {"qty", 2}, {"active", true}});
    // A main window's choice: Ann's Front border, and a place in hand of its own.
    const int ann = fx.gardenerRow(21);
    const int bob = fx.gardenerRow(22);
    // Called once more so that Ann is the last gardener looked up before the session's area list
    // is copied.
    fx.gardenerRow(21);
    s().grindx = ann;
    s().areaindx = 2;
    s().flow().grno = 21;
    s().flow().gnareacd = 1;
    const PickList areasBefore = s().area;

    auto p = show<Profile>(PlantProfileContract::Args{QStringLiteral("ZK604S01"), 101, 21, 3}.toMap());
    EXPECT_EQ(widget<QComboBox>(p.get(), "Grindx")->currentIndex(), ann - 1);
    EXPECT_EQ(widget<QComboBox>(p.get(), "Areaindx")->currentText(), "Orchard");
    EXPECT_EQ(widget<QLineEdit>(p.get(), "cIN1")->text(), "Yes");
    EXPECT_EQ(widget<QSpinBox>(p.get(), "Qty")->value(), 2);

    auto* gardeners = widget<QComboBox>(p.get(), "Grindx");
    gardeners->setCurrentIndex(bob - 1);
    emit gardeners->activated(bob - 1);
    // Area 7 is the one area given to Bob, and plant 101 has no row there, so cIN1 turns to No.
    EXPECT_EQ(widget<QComboBox>(p.get(), "Areaindx")->currentText(), "Lawn");
    EXPECT_EQ(widget<QLineEdit>(p.get(), "cIN1")->text(), "No");
    // Its photos start a garden link where the header stands.
    QVariantMap handed;
    opener.standIn(QStringLiteral("ZK604S15"), [&handed](const QVariantMap& args, Screen&) {
        handed = args;
        return ChildResult{};
    });
    const QVariantMap inHand = s().flow().plantFields;
    click(p.get(), "cmdPHOTOS");
    // The place follows the header, now Bob's Lawn, and not the Orchard the screen was opened with
    // or the place in the session.
    EXPECT_EQ(handed.value("grno").toLongLong(), 22);
    EXPECT_EQ(handed.value("gnareacd").toLongLong(), 7);
    // They take the plant by number; the plant in hand stays the caller's.
    EXPECT_EQ(handed.value("plantno").toLongLong(), 101);
    EXPECT_EQ(s().flow().plantFields, inHand);
    // The adding screen starts its Holding Bed on the header's gardener, handed
    // over as its number; the session's chosen row is left alone.
    qint64 addingGardener = 0;
    // Read inside the child, so that setting the session's row for the call and restoring it later
    // would be noticed.
    int sessionRowMeanwhile = 0;
    opener.standIn(AddPlantContract::name, [&](const QVariantMap& args, Screen&) {
        addingGardener = AddPlantContract::Args::fromMap(args).grno;
        sessionRowMeanwhile = s().grindx;
        return ChildResult{};
    });
    click(p.get(), "cmddupe");
    EXPECT_EQ(addingGardener, 22);
    EXPECT_EQ(sessionRowMeanwhile, ann);
    EXPECT_EQ(s().grindx, ann);
    EXPECT_EQ(widget<QComboBox>(p.get(), "Areaindx")->currentText(), "Lawn");

    click(p.get(), "cmdClose");
    EXPECT_EQ(s().grindx, ann);
    EXPECT_EQ(s().areaindx, 2);
    // Stops on a different size, as the loop below could otherwise read past the end of the list.
    ASSERT_EQ(s().area.size(), areasBefore.size());
    for (int i = 0; i < areasBefore.size(); ++i)
        EXPECT_EQ(s().area.at(i).key, areasBefore.at(i).key) << i;
    EXPECT_EQ(s().flow().grno, 21);
    EXPECT_EQ(s().flow().gnareacd, 1);
}

// A supplier's line opens its own catalogue item, of the profile's plant.
TEST_F(ProfileScreen, ASourceLineOpensItsCatalogueItemOfThePlant)
{
    fx.add("gardener", {{"grno", 31}, {"firstname", "Hillier Nurseries Ltd"}, {"profilecd", "P"}});
    // A second item of the same supplier, for plant 102, shows whether the list and the opened
    // item are limited to the profile's plant.
    fx.add("catalogs", {{"suppno", 31}, {"plantno", 102}, {"catref", "OS1"}});
    const qint64 item = fx.add("catalogs", {{"suppno", 31}, {"plantno", 101}, {"catref", "AP1"}});
    // Stays empty unless the child is opened, which keeps the checks below from reading default
    // values.
    std::optional<CatalogueItemContract::Args> opened;
    qint64 inHand = 0;
    opener.standIn(CatalogueItemContract::name, [&](const QVariantMap& args, Screen&) {
        opened = CatalogueItemContract::Args::fromMap(args);
        inHand = s().plant(QStringLiteral("plantno")).toLongLong();
        return ChildResult{};
    });
    // The caller's plant in hand, which the item does not need.
    plantdata::makePlantCurrent(s(), 102);
    auto p = open(101);
    click(p.get(), "cmdsources");
    auto* sources = widget<QListWidget>(p.get(), "OTHRindx");
    ASSERT_EQ(lines(sources).size(), 1);
    doubleClickRow(sources, 0);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->adding);
    EXPECT_EQ(opened->suppname, "Hillier Nurseries Ltd");
    EXPECT_EQ(opened->suppno, 31);
    EXPECT_EQ(opened->plantno, 101);
    EXPECT_EQ(opened->recno, item);
    EXPECT_EQ(inHand, 102);
    click(p.get(), "cmdClose");
}

TEST_F(ProfileScreen, AReviewIsAddedOncePerReviewerAndTitleAndItsNotesSaved)
{
    // The review title belongs to a reviewer: revuer 21 is Ann Gray, and code 1 is the title
    // offered in REVUSx.
    fx.add("revucds", {{"revuer", 21}, {"revucd", 1}, {"revude", "Autumn colour"}, {"seq", 1}});
    auto p = open(101);
    click(p.get(), "cmdReview");
    auto* notes = widget<QPlainTextEdit>(p.get(), "REVUnotes");
    // No review yet: the empty line takes no notes.
    QTest::keyClicks(notes, "Good");
    prompter.expectMessage("There is no review to save these notes to");
    click(p.get(), "ChangeReview");
    EXPECT_EQ(fx.value(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 0);

    // The same reviewer and title are added twice. Round 0 creates the row; round 1 must be
    // refused and leave the count at one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        click(p.get(), "NEWreview");
        EXPECT_EQ(widget<QComboBox>(p.get(), "REVUERSx")->currentText(), "Ann Gray");
        EXPECT_EQ(widget<QComboBox>(p.get(), "REVUSx")->currentText(), "Autumn colour");
        // Removes any text left from earlier typing, as keyClicks adds to what is there.
        notes->clear();
        QTest::keyClicks(notes, "Fiery red");
        if (round == 1)
            prompter.expectMessage("A Review record already exist for this Reviewer and Review");
        else
            prompter.expectNotice("Review has been added");
        click(p.get(), "AddReview");
    }
    EXPECT_EQ(fx.value(QStringLiteral("SELECT count(*) FROM reviews WHERE deleted = 0")).toInt(), 1);
    // Leaves the adding state before a saved review is picked from the list.
    click(p.get(), "AbortADD");

    auto* list = widget<QListWidget>(p.get(), "REVULISTx");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(notes->toPlainText(), "Fiery red");
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, " leaves");
    prompter.expectNotice("Review changes have been saved");
    click(p.get(), "ChangeReview");
    EXPECT_EQ(fx.value(QStringLiteral("SELECT revunotes FROM reviews WHERE deleted = 0")).toString(),
              "Fiery red leaves");
}

} // namespace

namespace {

TEST_F(ProfileScreen, SizesTypedInTheBoxesAreStoredInMillimetresAndTooLargeOnesRefused)
{
    s().uomsystem = QStringLiteral("I");
    {
        // The block closes the first screen before the unit system changes for the second.
        auto p = open(101);
        typeAndLeave(p.get(), "Height1", "6");
        typeAndLeave(p.get(), "Height2", "12");
        EXPECT_TRUE(saveShown(*p));
        click(p.get(), "cmdCHANGE");
        // 6 inches are 152.4 mm and 12 inches 304.8 mm, stored as 153 and 305: a fraction goes up
        // to the next whole millimetre, since rounding to the nearest would give 152.
        EXPECT_EQ(field(101, "height1") + "/" + field(101, "height2") + " " + field(101, "heightuom"),
                  "153/305 DI");
    }
    s().uomsystem = QStringLiteral("M");
    auto p = open(102);
    tick(p.get(), "UOMsp2");
    typeAndLeave(p.get(), "Spread1", "100");
    // No text is named for this message; what counts is that the save is refused and the column
    // keeps 0.
    prompter.expectMessage();
    click(p.get(), "cmdCHANGE");
    EXPECT_EQ(field(102, "spread1"), "0");
    // The to box took the 100 as well.
    EXPECT_EQ(widget<QLineEdit>(p.get(), "Spread2")->text(), "100.0");
    // Both boxes have to be typed again, because the to box had copied the 100. 99.9 metres are
    // 99900 mm and are accepted, while 100 metres, 100000 mm, are not.
    typeAndLeave(p.get(), "Spread1", "99.9");
    typeAndLeave(p.get(), "Spread2", "99.9");
    click(p.get(), "cmdCHANGE");
    EXPECT_EQ(field(102, "spread1"), "99900");
    EXPECT_EQ(field(101, "height1"), "153") << "the other plant's sizes stay";
}

} // namespace

namespace {

TEST_F(ProfileScreen, TheLabelIsBuiltFromTheHeaderSavedAndPrintedFromMemory)
{
    auto p = open(101);
    click(p.get(), "cmdLabel");
    click(p.get(), "cmdRefresh");
    auto* label = widget<QPlainTextEdit>(p.get(), "LabelData");
    // The label is put together from the header's name, colour and type, one to a line.
    EXPECT_EQ(label->toPlainText(), "Acer palmatum 'Bloodgood'\nColour:- Red\nTree");
    EXPECT_TRUE(saveShown(*p));
    // Printing asks about the unsaved label first, then prints the sheet as
    // the box shows it; no file is left in the working folder.
    const QStringList before = QDir::current().entryList(QDir::Files);
    tick(p.get(), "chkLBLprvw");
    tick(p.get(), "chkLBLprt");
    // The PDF goes to the fixture's temporary folder, so it does not count as a new file in the
    // working folder.
    const QString pdf = fx.f.tmp.file(QStringLiteral("labels.pdf"));
    // Yes goes on to print without saving, so the label is still unsaved afterwards and the later
    // click on cmdCHANGE is what stores it.
    prompter.answer(Answer::Yes, "Changes have not been saved").answerPrint(true, pdf);
    click(p.get(), "cmdLBLprint");
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(QDir::current().entryList(QDir::Files), before);
    click(p.get(), "cmdCHANGE");
    // Line ends are stored as carriage returns, where the box has newlines.
    EXPECT_EQ(field(101, "labeldata"), "Acer palmatum 'Bloodgood'\rColour:- Red\rTree");
}

TEST_F(ProfileScreen, DuplicateHandsOverThePlantsOwnGenusAndShowsTheCopy)
{
    // A plant known by its common name has a genus row of its own.
    fx.add("gendata", {{"genuscd", 30}, {"genus", "Common Name Plants"}, {"comname", "Lily"}});
    // Its genus text is empty although the genus row 30 has a name, so the duplicate must hand
    // over the empty text and not Common Name Plants.
    fx.plant(120, 30, 1, "", "", "", {{"comname", "Lily"}, {"group", "SHRUB"}});
    struct Case {
        qint64 plant;
        const char* genus;
    } cases[] = {{101, "Acer"}, {120, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        auto p = open(c.plant);
        QVariantMap handed;
        opener.standIn(AddPlantContract::name, [&](const QVariantMap& args, Screen&) {
            handed = args;
            AddedPlantResult copy;
            // An existing plant plays the copy, so the profile has something to load when the
            // child returns.
            copy.added = 102;
            copy.pubvar1 = true;
            return ChildResult{0, copy.toMap()};
        });
        click(p.get(), "cmddupe");
        EXPECT_EQ(handed.value("genus").toString(), c.genus);
        EXPECT_EQ(handed.value("plantno").toLongLong(), c.plant);
        EXPECT_EQ(handed.value("sizesPlantno").toLongLong(), c.plant)
            << "a species added there takes this plant's sizes";
        EXPECT_EQ(p->plantOnShow(), 102) << "the copy is shown";
    }
}

TEST_F(ProfileScreen, ScreensOfThePlantOpenOnItsNumberAndNotOnceItIsGone)
{
    const struct {
        const char* page; // the page the button is on; none for the buttons below the pages
        const char* button;
        const char* child;
        const char* refusal; // told when the plant is gone; none opens nothing quietly
    } cases[] = {
        {nullptr, "cmdRHS", RhsFinderContract::name, nullptr},
        {nullptr, "cmdgoogle", WebPhotoSearchContract::name, nullptr},
        {nullptr, "PRT", KnowledgeReportContract::name, nullptr},
        {nullptr, "cmdBroPrint", BrotherLabelContract::name, nullptr},
        {nullptr, "editgenus", PlantRenameContract::name, nullptr},
        {"cmdLabel", "cmdTapePrint", BrotherLabelContract::name, nullptr},
        {"cmdSpecim", "cmdAddSmn", SpecimenProfileContract::name, "Not found in PLANTS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto p = open(101);
        opener.standIn(QString::fromLatin1(c.child), ChildResult{});
        // Counts the openings of this one child. The count is compared with the one before the
        // click, because two buttons open the label screen and the opener keeps its record over
        // the rounds.
        const auto opened = [&] { return int(opener.openedNames().count(QString::fromLatin1(c.child))); };
        const int before = opened();
        if (c.page)
            click(p.get(), c.page);
        click(p.get(), c.button);
        processEvents();
        ASSERT_EQ(opened(), before + 1);
        EXPECT_EQ(opener.calls().last().args.value("plantno").toLongLong(), 101);

        // Another program deletes the plant while it is on show.
        const qint64 recno =
            fx.value(QStringLiteral("SELECT recno FROM plants WHERE plantno = 101")).toLongLong();
        // markDeleted takes the record number, so the recno is looked up first. The row stays in
        // the table with its mark set, which is why it can be restored below.
        fx.db().markDeleted(QStringLiteral("plants"), recno);
        if (c.refusal)
            prompter.expectMessage(c.refusal);
        click(p.get(), c.button);
        processEvents();
        EXPECT_EQ(opened(), before + 1) << "nothing opens on a plant that is gone";
        // The next round opens plant 101 again, so it has to be live.
        fx.db().exec(QStringLiteral("UPDATE plants SET deleted = 0 WHERE recno = ?"), {recno});
    }
}

TEST_F(ProfileScreen, ThePlantInHandStaysTheCallersWhileTheProfileWorksOnItsOwn)
{
    // Birches differs from the text accepted for Acer, so genus notes taken from the caller's
    // plant 150 would be recognised.
    fx.add("gendata", {{"genuscd", 12}, {"genus", "Betula"}, {"genusrem", "Birches"}});
    fx.plant(150, 12, 1, "Betula", "", "", {{"colour", "White"}});
    // The caller's plant in hand.
    plantdata::makePlantCurrent(s(), 150);
    auto p = open(101);
    QVariantMap handed;
    opener.standIn(QStringLiteral("ZK100S09"), [&handed](const QVariantMap& args, Screen&) {
        handed = args;
        return ChildResult{0, {{"acceptchg", true}, {"info", QStringLiteral("Autumn colour")}}};
    });
    // The notes editor names the plant on show, also after stepping on.
    const struct {
        // In the second round Next moves the same screen from 101 to 102, whose colour is empty;
        // Red there would be left over from the first plant.
        bool stepFirst;
        qint64 plantno;
        const char* species;
        const char* colour;
    } cases[] = {{false, 101, "palmatum", "Red"}, {true, 102, "palmatum", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plantno);
        if (c.stepFirst)
            click(p.get(), "Next");
        handed.clear();
        click(p.get(), "cmdPlant");
        click(p.get(), "EDPlantNote");
        EXPECT_EQ(handed.value("plantno").toLongLong(), c.plantno);
        EXPECT_EQ(handed.value("genus").toString(), "Acer");
        EXPECT_EQ(handed.value("species").toString(), c.species);
        EXPECT_EQ(handed.value("colour").toString(), c.colour);
    }
    // The genus notes shown again after an edit are those of the plant's genus.
    click(p.get(), "cmdGenus");
    click(p.get(), "EdGenusNote");
    const QString all = widget<QPlainTextEdit>(p.get(), "AllData")->toPlainText();
    EXPECT_TRUE(all.contains("Autumn colour")) << all.toStdString();
    EXPECT_FALSE(all.contains("Birches"));
    // Saving and the synonyms leave the caller's plant where it was.
    typeText(p.get(), "Comname", "Maple");
    click(p.get(), "cmdCHANGE");
    // The save goes to plant 102, which is on show since the step, and not to 150 in hand.
    EXPECT_EQ(field(102, "comname"), "Maple");
    opener.standIn(SynonymsContract::name, ChildResult{});
    click(p.get(), "cmdSyns");
    click(p.get(), "cmdClose");
    EXPECT_EQ(p->plantOnShow(), 102);
    EXPECT_EQ(s().plant("plantno").toLongLong(), 150);
    EXPECT_EQ(s().plant("colour").toString(), "White");
    // Still empty, so the Maple saved on 102 was not copied into the plant in hand.
    EXPECT_EQ(s().plant("comname").toString(), "");
}

TEST_F(ProfileScreen, BackFromCultureEditingTheSizesAreReadFromThePlantItself)
{
    const struct {
        const char* page; // the page the button is on; none for the header's
        const char* button;
        const char* screen;
    } cases[] = {{nullptr, "cmdglobalHT", "PD"}, {"cmdCG", "cmdDefCG", "CG"}, {"cmdtasks", "cmdDefPC", "PC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each round's child writes new sizes, so they are reset here; without that a later round
        // would pass without any rereading.
        fx.db().exec(QStringLiteral(
            "UPDATE plants SET height1 = 0, height2 = 0, heightuom = 'DC' WHERE plantno = 101"));
        // The caller's plant in hand, which the set does not need.
        plantdata::makePlantCurrent(s(), 102);
        auto p = open(101);
        QVariantMap handed;
        qint64 inHand = 0;
        opener.standIn(QStringLiteral("ZK100S30"), [&](const QVariantMap& args, Screen&) {
            handed = args;
            inHand = s().plant(QStringLiteral("plantno")).toLongLong();
            // The set changes the plant's sizes and leaves a line's plant of its own in hand.
            fx.db().exec(QStringLiteral(
                "UPDATE plants SET height1 = 1500, height2 = 3000, heightuom = 'DM' WHERE plantno = 101"));
            // Leaves yet another plant in hand, so a screen that reads the sizes from the session
            // would show those of 103.
            plantdata::makePlantCurrent(s(), 103);
            return ChildResult{};
        });
        if (c.page)
            click(p.get(), c.page);
        click(p.get(), c.button);
        EXPECT_EQ(handed.value("screen").toString(), c.screen);
        EXPECT_EQ(handed.value("plantno").toLongLong(), 101);
        EXPECT_EQ(handed.value("genuscd").toLongLong(), ProfileFixture::kAcer);
        EXPECT_EQ(inHand, 102);
        const QString height = widget<QLineEdit>(p.get(), "Height2")->text();
        // A freshly opened profile gives the expected text, so no unit or format is fixed here.
        // The last check makes sure that this text differs from 103's, as the comparison would
        // otherwise prove little.
        auto fresh = open(101);
        EXPECT_EQ(height, widget<QLineEdit>(fresh.get(), "Height2")->text());
        // The temporary screen lives until the end of the full expression, long enough for its box
        // to be read.
        EXPECT_NE(height, widget<QLineEdit>(open(103).get(), "Height2")->text());
    }
}

} // namespace
