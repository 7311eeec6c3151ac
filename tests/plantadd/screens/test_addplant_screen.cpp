/*
 * Drives the add-plant screens through their widgets and compares what the boxes show, what the
 * caller gets back and what lands in the database. A test opens a screen on its own copy of the
 * demo data, types and clicks into named widgets, then reads the result through the screen's
 * contract and the saved rows by SQL. Session, message prompter and screen opener are shared by
 * the fixture, so an expected message or a replaced child screen has to be set up before the click
 * that triggers it. Several tests also record the caller's session state first and check that the
 * screen leaves it alone.
 */
#include "DemoFixture.h"
#include "plantadd/screens/AddPlantContract.h"
#include "plantadd/screens/AddPlantScreen.h"
#include "plantadd/screens/CommonNamePlantScreen.h"
#include "plantadd/screens/PlantFinderScreen.h"
#include "plantdata/PlantIdentity.h"
#include "support/screen/CutTexts.h"
#include "taxonomy/screens/SpeciesPickerContract.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside QString. It makes a failed comparison print readable text in quotes, which also shows
// leading and trailing blanks.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::plantadd;
using namespace mb::test;

namespace {

const QString kX(plantdata::kIntergenericMark);

// The base constructor has already copied the databases, loaded the session and registered the
// copied master when this constructor runs. Members declared here are destroyed before the session
// and the temporary folder of the base class.
class AddScreen : public DemoScreenTest {
protected:
    // The main window has opened the main master when the screen opens.
    AddScreen()
    {
        plantdata::fillMDBS(session);
        plantdata::openMaster(session, master, drives);
    }

    // Builds and shows the screen without running it modally, so the test keeps control and can
    // look at it between steps. The caller owns the screen and can still read its result after it
    // has closed.
    std::unique_ptr<AddPlantScreen> open(const QString& genus, qint64 plantno, qint64 masterRecno = 0,
                                         qint64 grno = 0, qint64 sizesPlantno = 0)
    {
        QVariantMap args{{"genus", genus}, {"plantno", plantno}};
        // Zero means "not handed over": the key is left out of the map instead of being sent as 0.
        // The same holds for the two arguments below, so a test that wants to say "no gardener"
        // must pass kNoGardener, not 0.
        if (masterRecno)
            args.insert("masterRecno", masterRecno);
        if (grno)
            args.insert("grno", grno);
        if (sizesPlantno)
            args.insert("sizesPlantno", sizesPlantno);
        auto s = std::make_unique<AddPlantScreen>(ctx, args, driveSource());
        s->show();
        return s;
    }
    // A blank box and a box that is not found both give an empty string, so an expectation of ""
    // says little about whether the widget exists.
    static QString text(QWidget* w, const char* name)
    {
        auto* e = widget<QLineEdit>(w, name);
        return e ? e->text() : QString();
    }
    // isVisible() is true just when the parents are visible too. Once the screen has closed this
    // gives false for its widgets, whatever their own state.
    static bool shown(QWidget* w, const char* name) { return widget(w, name)->isVisible(); }
    // Leaves the box in focus as a user does, by moving on to the next.
    static void leave(QWidget* w, const char* name)
    {
        QWidget* box = widget(w, name);
        // The event is sent straight to the box, so its leave rules run even if the test window is
        // not active. The application's focus widget does not change; tests that check the focus
        // use real clicks instead.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // Typing adds to what the box already holds, so a test that wants a fresh value clears the box
    // first. The leave step is what runs the rules applied on moving on, such as the quotes around
    // a cultivar.
    static void type(QWidget* w, const char* name, const QString& text)
    {
        typeText(w, name, text);
        leave(w, name);
    }
    static void chooseType(QWidget* w, const QString& group)
    {
        auto* box = widget<QComboBox>(w, "Grpsindx");
        // findData gives -1 for a group that is not in the box, and setCurrentIndex(-1) then
        // leaves no type chosen.
        box->setCurrentIndex(box->findData(group));
    }
    qint64 genuscdOf(const QString& genus) const
    {
        return session.data().scalar("SELECT genuscd FROM gendata WHERE genus = ?", {genus}).toLongLong();
    }
    // What the screen hands back to its caller.
    AddedPlantResult handedBack(const AddPlantScreen& a) const
    {
        // Packs the screen's present result as a child result and decodes it through the contract,
        // the way a calling screen would receive it. It can be read while the screen is still
        // open, which the repeated adds rely on.
        return resultOf<AddPlantContract>(ChildResult{a.result(), a.results()}, session);
    }
    plantdata::MasterInUse master;
    QString someType() const
    {
        // Takes the first type in record order, so repeated calls in a test agree. The column name
        // is quoted because GROUP is an SQL keyword.
        return session.data()
            .scalar("SELECT \"group\" FROM plantgrp WHERE deleted = 0 ORDER BY recno LIMIT 1")
            .toString();
    }
};

TEST_F(AddScreen, TheFourOpenings)
{
    const qint64 albertine = 54;
    // The record number is looked up in the attached master schema, not in the user's own plants
    // table.
    const qint64 masterBarbier =
        session.data()
            .scalar("SELECT recno FROM master.plants WHERE cultivar = 'Albéric Barbier'")
            .toLongLong();
    // A missing row would turn into 0, and open() would then drop the argument and test a
    // different opening without notice.
    ASSERT_GT(masterBarbier, 0);
    const struct {
        const char* what;
        QString genus;
        qint64 plantno;
        const char* opmode;
        const char* genusBox;
        bool newGenus;
        bool getSpecies;
        const char* cultivar;
        const char* heading;
    } cases[] = {
        {"empty", "", 0, "Adding a plant to a NEW GENUS", "", false, false, "", "Plants list in HIDE mode"},
        {"a known genus", "ROSA", 0, "Adding another plant to a KNOWN genus", "Rosa", false, true, "",
         "Plants list in HIDE mode"},
        {"a genus nobody has", "Nonesuchia", 0, "Adding a plant to a NEW GENUS", "Nonesuchia", true, false,
         "", "Plants list in HIDE mode"},
        {"a copy of a user's plant", "", albertine, "Adding another plant to a KNOWN genus", "Rosa", false,
         true, "'Albertine'", "        13 Plants in this GENUS"},
        {"a copy of a master plant", "", -1, "Adding another plant to a KNOWN genus", "Rosa", false, true,
         "'Albéric Barbier'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A plantno of -1 in the table is just a flag for the master row: the screen then gets
        // session.initno with the master's record number. The other rows pass their plantno as it
        // is, 0 meaning no plant to copy.
        auto a = c.plantno < 0 ? open(c.genus, session.initno, masterBarbier) : open(c.genus, c.plantno);
        EXPECT_EQ(text(a.get(), "opmode"), c.opmode);
        EXPECT_EQ(text(a.get(), "Genus"), c.genusBox);
        EXPECT_EQ(shown(a.get(), "lblNewGenus"), c.newGenus);
        EXPECT_EQ(shown(a.get(), "SelSpec"), c.getSpecies);
        EXPECT_EQ(text(a.get(), "Cultivar"), c.cultivar);
        EXPECT_EQ(text(a.get(), "heading"), c.heading);
        // These defaults do not depend on how the screen was opened, so they are checked again for
        // each row.
        for (const char* proper : {"CULproper", "COMproper", "COLproper"})
            EXPECT_TRUE(widget<QCheckBox>(a.get(), proper)->isChecked());
        EXPECT_TRUE(widget<QRadioButton>(a.get(), "HoldYES")->isChecked());
        EXPECT_TRUE(shown(a.get(), "Grindx"));
        EXPECT_EQ(text(a.get(), "HoldBed"), "Holding Bed");
        EXPECT_FALSE(shown(a.get(), "lblAddCount"));
        // The master open at the start is the source of the predictive lists.
        EXPECT_EQ(widget<QComboBox>(a.get(), "MDBSx")->currentText(), "Demo Master");
    }
}

// One screen serves the whole test, so text and ticks carry over from one case to the next unless
// the loop resets them.
TEST_F(AddScreen, EntryRules)
{
    auto a = open("", 0);
    // The genus: its mark off the name, proper case; a known one takes its row.
    typeText(a.get(), "Genus", "x cuprocyparis");
    // The mark goes while the text is being typed, before the box is left: "x cuprocyparis"
    // becomes "Cuprocyparis" with the hybrid box ticked. Looking the genus up waits for the leave
    // below, which changes opmode.
    EXPECT_EQ(text(a.get(), "Genus"), "Cuprocyparis");
    EXPECT_TRUE(widget<QCheckBox>(a.get(), "LHybridGx")->isChecked());
    EXPECT_EQ(text(a.get(), "cHybridG"), kX);
    leave(a.get(), "Genus");
    EXPECT_EQ(text(a.get(), "opmode"), "Adding another plant to a KNOWN genus");
    EXPECT_EQ(text(a.get(), "cHybridG"), kX); // the stored mark

    const struct {
        const char* box;
        const char* typed;
        const char* proper; // the Proper box to untick first, or null
        const char* shown;
    } cases[] = {
        {"Species", "LEYLANDII", nullptr, "leylandii"},
        {"Cultivar", "blue moon", nullptr, "'Blue Moon'"},
        {"Cultivar", "blue moon", "CULproper", "'blue moon'"},
        {"Cultivar", "'Gold Rider'", nullptr, "'Gold Rider'"},
        {"Comname", "leyland cypress", nullptr, "Leyland Cypress"},
        {"Comname", "leyland cypress", "COMproper", "leyland cypress"},
        {"Colour", "golden yellow", nullptr, "Golden Yellow"},
        {"Subspecies", "  ssp  ", nullptr, "ssp"},
    };
    // Each round sets the three Proper boxes anew, ticking them except the one the row names.
    // Without this the box unticked for "'blue moon'" would stay off for the next cultivar.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        for (const char* p : {"CULproper", "COMproper", "COLproper"})
            widget<QCheckBox>(a.get(), p)->setChecked(c.proper == nullptr || QString(p) != c.proper);
        widget<QLineEdit>(a.get(), c.box)->clear();
        type(a.get(), c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(text(a.get(), c.box), QString::fromUtf8(c.shown));
    }

    // A cultivar of 41 characters is cut to 40, with the notice.
    widget<QLineEdit>(a.get(), "Cultivar")->clear();
    // The notice comes up while the box is being left, so it has to be announced before the typing
    // starts.
    prompter.expectMessage("Cultivar Name is too long to fit");
    type(a.get(), "Cultivar", QString(41, 'a'));
    // The limit counts the name without its quotes: 41 letters typed leave "A" and 39 times "a",
    // which is 40, and the box holds 42 characters with the quotes. The capital comes from
    // CULproper, which the last row of the table left ticked.
    EXPECT_EQ(text(a.get(), "Cultivar"), "'A" + QString(39, 'a') + "'");
}

TEST_F(AddScreen, PredictiveListsAndTheMastersGenus)
{
    auto a = open("", 0);
    // The list waits for a second letter: "c" alone opens nothing, and adding "o" to it opens the
    // list for "Co".
    typeText(a.get(), "Genus", "c");
    EXPECT_FALSE(shown(a.get(), "arx"));
    typeText(a.get(), "Genus", "o");
    QStringList names = lines(widget<QListWidget>(a.get(), "arx"));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), kClosePredictive);
    // The source is the master: a genus only it has stays new, without "Get a Species".
    ASSERT_TRUE(widget<QRadioButton>(widget(a.get(), "OGmaster"), "Option2")->isChecked());
    // indexOf gives -1 for a missing name, so the check below stops the test before a click on a
    // line that does not exist.
    const int corylus = int(names.indexOf("Corylus"));
    ASSERT_GE(corylus, 0);
    clickLine(widget<QListWidget>(a.get(), "arx"), corylus);
    EXPECT_EQ(text(a.get(), "Genus"), "Corylus");
    // Picking a line from the master fills in the name, but whether a genus is known is judged by
    // the user's own database. The genus therefore counts as new and offers no species to get.
    EXPECT_TRUE(shown(a.get(), "lblNewGenus"));
    EXPECT_FALSE(shown(a.get(), "SelSpec"));
    EXPECT_FALSE(shown(a.get(), "arx"));

    // The user's database as the source; a blank picks the first line.
    clickRadio(widget<QRadioButton>(widget(a.get(), "OGmaster"), "Option1"));
    EXPECT_FALSE(shown(a.get(), "MDBSx"));
    widget<QLineEdit>(a.get(), "Genus")->clear();
    typeText(a.get(), "Genus", "ros");
    EXPECT_EQ(lines(widget<QListWidget>(a.get(), "arx")), QStringList({"Rosa", kClosePredictive}));
    // The blank is taken as a key, not as text: with "ros" typed the first line is Rosa, so the
    // box ends as "Rosa" with no trailing space.
    typeText(a.get(), "Genus", " ");
    EXPECT_EQ(text(a.get(), "Genus"), "Rosa");
    EXPECT_TRUE(shown(a.get(), "SelSpec"));
    EXPECT_EQ(text(a.get(), "opmode"), "Adding another plant to a KNOWN genus");
}

// A stored name as wide as its field and the closing line both show whole,
// the list dropped from under its box and inside the window.
TEST_F(AddScreen, PredictiveListShowsItsLinesWhole)
{
    // Two letters and 28 capital W make 30 characters, in about the widest letter there is. The
    // name starts with "Co" so that typing "co" brings it into the list.
    const QString wide = QStringLiteral("Co") + QString(28, QLatin1Char('W'));
    // The code is one above the highest in use, so the new genus cannot share its number with an
    // existing one.
    session.data().insert(
        "gendata",
        {{"genuscd", session.data().scalar("SELECT max(genuscd) + 1 FROM gendata")}, {"genus", wide}});
    auto a = open("", 0);
    // The long name is written to the user's database, so the source has to be switched from the
    // master for the list to find it.
    clickRadio(widget<QRadioButton>(widget(a.get(), "OGmaster"), "Option1"));
    typeText(a.get(), "Genus", "co");
    auto* arx = widget<QListWidget>(a.get(), "arx");
    ASSERT_TRUE(arx->isVisible());
    ASSERT_TRUE(lines(arx).contains(wide));
    EXPECT_EQ(cutLines(*arx), QStringList());
    EXPECT_TRUE(a->rect().contains(arx->geometry())) << "outside the window";
    QWidget* genus = widget(a.get(), "Genus");
    // The lower left corner of the Genus box is translated into the screen's coordinates, because
    // the two widgets need not have the same parent.
    EXPECT_EQ(arx->y(), genus->mapTo(a.get(), QPoint(0, genus->height())).y()) << "not under its box";
}

TEST_F(AddScreen, EnterTakesTheChosenLineAndTabOrEscapeCloseTheList)
{
    auto a = open("", 0);
    clickRadio(widget<QRadioButton>(widget(a.get(), "OGmaster"), "Option1"));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        widget<QLineEdit>(a.get(), "Genus")->clear();
        typeText(a.get(), "Genus", "ros");
        ASSERT_TRUE(shown(a.get(), "arx"));
        pressKey(a.get(), "Genus", key);
        EXPECT_FALSE(shown(a.get(), "arx"));
        EXPECT_TRUE(a->isVisible()) << "the list closed, not the screen";
        // The text stays as typed, in proper case. "Rosa" here would mean that the key had picked
        // the first line as Return does below.
        EXPECT_EQ(text(a.get(), "Genus"), "Ros");
    }
    widget<QLineEdit>(a.get(), "Genus")->clear();
    typeText(a.get(), "Genus", "ros");
    pressKey(a.get(), "Genus", Qt::Key_Return);
    EXPECT_FALSE(shown(a.get(), "arx"));
    EXPECT_EQ(text(a.get(), "Genus"), "Rosa");
    EXPECT_EQ(text(a.get(), "opmode"), "Adding another plant to a KNOWN genus");
}

// Nothing typed is lost to the list: a click outside the open list closes
// it and reaches the box clicked, where the next keys go; Escape with the
// list open closes the list alone, the keyboard back in its box; Escape
// with none open does what Close does, which closes without a question.
TEST_F(AddScreen, AClickOutsideTheListReachesItsBoxAndEscapeClosesOnlyTheList)
{
    auto a = open("Rosa", 0);
    a->activateWindow();
    // focusWidget() reports a widget just for an active window, so the focus checks below depend
    // on this activation.
    QApplication::setActiveWindow(a.get());
    clickRadio(widget<QRadioButton>(widget(a.get(), "OGmaster"), "Option1"));
    processEvents();
    auto* arx = widget<QListWidget>(a.get(), "arx");
    auto* cultivar = widget<QLineEdit>(a.get(), "Cultivar");
    auto* colour = widget<QLineEdit>(a.get(), "Colour");
    // An ASSERT inside a lambda leaves the lambda alone, not the test. A failure here is recorded
    // and the steps after the call still run.
    const auto typeCultivar = [&] {
        cultivar->clear();
        typeText(a.get(), "Cultivar", "al");
        ASSERT_TRUE(arx->isVisible()) << "no list for the cultivar";
    };
    // The mouse passes over the list, which takes the keyboard.
    const auto hoverList = [&] {
        // The enter event is built by hand with the same point in list, window and global
        // coordinates, so the test does not depend on where the real mouse pointer is.
        QEnterEvent in(QPointF(2, 2), arx->mapTo(a.get(), QPointF(2, 2)), arx->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(arx, &in);
        ASSERT_EQ(QApplication::focusWidget(), arx);
    };

    typeCultivar();
    hoverList();
    const QPoint inColour = colour->rect().center();
    // The point to be clicked must lie clear of the open list. Otherwise a user could not reach
    // the Colour box there, and the click would prove nothing.
    ASSERT_FALSE(arx->geometry().contains(colour->mapTo(a.get(), inColour))) << "the box is under the list";
    QTest::mouseClick(colour, Qt::LeftButton, {}, inColour);
    EXPECT_FALSE(arx->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), colour) << "the click reached the Colour box";
    QTest::keyClicks(colour, "red");
    EXPECT_EQ(colour->text(), "red");
    // Leaving the box for Colour gave "al" its capital and quotes. A picked line would have put a
    // full cultivar name here.
    EXPECT_EQ(cultivar->text(), "'Al'") << "the cultivar as typed, no line picked";

    const struct {
        const char* what;
        bool overList; // the mouse went over the list
    } withList[] = {{"Escape in the list", true}, {"Escape in the box", false}};
    for (const auto& c : withList) {
        SCOPED_TRACE(c.what);
        typeCultivar();
        if (c.overList)
            hoverList();
        // The key goes to whichever widget has the focus, which is the list in the first case and
        // the Cultivar box in the second.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        processEvents();
        EXPECT_FALSE(arx->isVisible());
        EXPECT_TRUE(a->isVisible()) << "the list closed, not the screen";
        EXPECT_EQ(QApplication::focusWidget(), cultivar) << "the keys go on in the box";
    }
    // Close closes at once, and so does Escape without a list.
    pressKey(a.get(), "Cultivar", Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(a->isVisible());
}

TEST_F(AddScreen, SizesShownAndCleared)
{
    const qint64 genus = genuscdOf("Acer");
    // The sizes are set to known values so that the shown text can be worked out: 3000 to 5000
    // with 'DM' reads "3-5m", and 200 to 300 with 'DC' reads "20-30cm". The stored numbers are
    // thus millimetres and the unit code chooses how they are shown.
    session.data().exec(
        "UPDATE specdata SET height1 = 3000, height2 = 5000, heightuom = 'DM', spread1 = 200, "
        "spread2 = 300, spreaduom = 'DC', flowersiz1 = 0, flsizeuom = '' WHERE genuscd = ? AND "
        "species = 'palmatum'",
        {genus});
    auto a = open("Acer", 0);
    type(a.get(), "Species", "palmatum");
    click(a.get(), "ShowSPvals");
    EXPECT_EQ(text(a.get(), "Heights"), "3-5m");
    EXPECT_EQ(text(a.get(), "spread"), "20-30cm");
    click(a.get(), "ClearSpread");
    EXPECT_EQ(text(a.get(), "spread"), "");
    EXPECT_EQ(text(a.get(), "Heights"), "3-5m");
    widget<QLineEdit>(a.get(), "Species")->clear();
    type(a.get(), "Species", "nova");
    // A species without a record has no sizes to show, so the message comes up and the heights
    // from palmatum stay in their box.
    prompter.expectMessage("SPECIES record does not exist yet");
    click(a.get(), "ShowSPvals");
    EXPECT_EQ(text(a.get(), "Heights"), "3-5m");
}

TEST_F(AddScreen, TheListCopiesValuesAndADoubleClickHandsBackItsPlant)
{
    const QVariantMap inHand = session.flow().plantFields;
    auto a = open("Rosa", 0);
    EXPECT_FALSE(a->draft().list.shown);
    // This is a copy, taken before ShowList fills the screen's list, so a change to the session's
    // own list would show in the comparison below.
    const PickList callersPlants = session.plts;
    click(a.get(), "ShowList");
    auto* list = widget<QListWidget>(a.get(), "pltsindx");
    EXPECT_EQ(text(a.get(), "heading"), "        13 Plants in this GENUS");
    // The list is the screen's own: the session's plants list stays the caller's.
    ASSERT_EQ(session.plts.size(), callersPlants.size());
    for (int i = 0; i < callersPlants.size(); ++i)
        EXPECT_EQ(session.plts[i].key, callersPlants[i].key);
    const int albertine = int(lines(list).indexOf("Rosa 'Albertine' (Salmon pink)"));
    ASSERT_GE(albertine, 0);
    // A right click copies the plant's values into the boxes and leaves the screen open; the
    // double click further down closes it and returns the plant.
    clickLine(list, albertine, Qt::RightButton);
    EXPECT_EQ(text(a.get(), "Cultivar"), "'Albertine'");
    EXPECT_EQ(text(a.get(), "Colour"), "Salmon pink");
    doubleClickLine(list, albertine);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(handedBack(*a).added, 54);
    // Nothing was written in this run, so the picked plant comes back in added with the add mark
    // off and saved at 0.
    EXPECT_FALSE(handedBack(*a).pubvar1);
    EXPECT_EQ(handedBack(*a).saved, 0);

    // A hint line does nothing.
    auto again = open("Rosa", 5);
    doubleClickLine(widget<QListWidget>(again.get(), "pltsindx"), 0);
    EXPECT_TRUE(again->isVisible());

    // After an add, a plant picked from the list comes back still marked as an add.
    auto adder = open("Rosa", 0);
    // With RepeatADD ticked the screen stays open after a save, which the test needs to go on and
    // pick another plant from the list.
    widget<QCheckBox>(adder.get(), "RepeatADD")->setChecked(true);
    type(adder.get(), "Cultivar", "third light");
    chooseType(adder.get(), someType());
    click(adder.get(), "ADD");
    ASSERT_TRUE(handedBack(*adder).pubvar1);
    const qint64 third = handedBack(*adder).added;
    EXPECT_EQ(handedBack(*adder).saved, third);
    click(adder.get(), "ShowList");
    auto* after = widget<QListWidget>(adder.get(), "pltsindx");
    doubleClickLine(after, int(lines(after).indexOf("Rosa 'Albertine' (Salmon pink)")));
    EXPECT_FALSE(adder->isVisible());
    EXPECT_EQ(handedBack(*adder).added, 54);
    EXPECT_TRUE(handedBack(*adder).pubvar1);
    // The two numbers part ways here: added follows the last choice, now 54, while saved keeps the
    // plant that was written.
    EXPECT_EQ(handedBack(*adder).saved, third) << "the plant saved, beside the one picked";
    EXPECT_EQ(session.flow().plantFields, inHand) << "opening, saving and picking leave the plant in hand";
}

TEST_F(AddScreen, AddSavesIntoTheHoldingBedAndRepeatsCounting)
{
    const int areasBefore = std::stoi(sql("SELECT count(*) FROM gnareas WHERE deleted = 0"));
    const int callersArea = session.areaindx;
    const qint64 callersGrno = session.flow().grno, callersAreaCode = session.flow().gnareacd;
    const int callersGardener = session.grindx;
    // Reduces a pick list to its keys in order, so two lists can be compared with one expectation.
    const auto keys = [](const PickList& list) {
        QVariantList out;
        for (const PickRow& r : list)
            out << r.key;
        return out;
    };
    const QVariantList callersAreas = keys(session.area);
    auto a = open("Rosa", 0);
    // grindx counts from 1, with 0 for none, so one is taken off to index the list.
    const qint64 grno = session.gr.at(session.grindx - 1).key.toLongLong();
    widget<QCheckBox>(a.get(), "RepeatADD")->setChecked(true);
    type(a.get(), "Cultivar", "first light");
    chooseType(a.get(), someType());
    click(a.get(), "ADD");
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(widget<QLabel>(a.get(), "lblAddCount")->text(), "One plant has been added");
    EXPECT_TRUE(handedBack(*a).pubvar1);
    const qint64 first = handedBack(*a).added;
    EXPECT_EQ(sql("SELECT cultivar FROM plants WHERE plantno = ?", {first}), "First Light");
    // The join ties gardener and area together, because an area code is matched within its
    // gardener. A count of 1 shows that the plant went into that gardener's Holding Bed once and
    // not twice.
    EXPECT_EQ(
        sql("SELECT count(*) FROM gardens g JOIN gnareas a ON a.grno = g.grno AND a.gnareacd = g.gnareacd "
            "WHERE g.plantno = ? AND a.areadesc = 'Holding Bed' AND g.grno = ?",
            {first, grno}),
        "1");

    // The screen keeps its entries after a repeated add, so just the cultivar is replaced. The
    // plant type chosen for the first plant still applies.
    widget<QLineEdit>(a.get(), "Cultivar")->clear();
    type(a.get(), "Cultivar", "second light");
    click(a.get(), "ADD");
    EXPECT_EQ(widget<QLabel>(a.get(), "lblAddCount")->text(), "2 plants have been added");
    const qint64 second = handedBack(*a).added;
    EXPECT_NE(second, first) << "the plant added last is handed back";
    EXPECT_EQ(sql("SELECT cultivar FROM plants WHERE plantno = ?", {second}), "Second Light");
    // The gardener's Holding Bed was there: it is used, not made again.
    EXPECT_EQ(std::stoi(sql("SELECT count(*) FROM gnareas WHERE deleted = 0")), areasBefore);

    // The same name and colour again is refused, with the focus on the subspecies.
    prompter.expectMessage("Cannot add");
    // The boxes still hold "Second Light" from the last add, so pressing ADD again is the
    // duplicate. The count stays at 2 and the result still names the second plant.
    click(a.get(), "ADD");
    EXPECT_EQ(a->addedCount(), 2);
    EXPECT_EQ(handedBack(*a).added, second) << "a refused add hands back nothing new";
    EXPECT_EQ(handedBack(*a).saved, second);

    // Another gardener picked in the box takes the next plant into his Holding
    // Bed; the caller's gardener and area stay as they were.
    auto* gardeners = widget<QComboBox>(a.get(), "Grindx");
    ASSERT_GT(gardeners->count(), 1);
    // Picks a row next to the current one, so that one key press reaches it: row 0 moves to 1, and
    // row 2 would move to 1.
    const int other = gardeners->currentIndex() == 0 ? 1 : gardeners->currentIndex() - 1;
    gardeners->setFocus();
    // A key press makes the combo box signal a choice by the user through activated(), which
    // setCurrentIndex would not do.
    QTest::keyClick(gardeners, other > gardeners->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(gardeners->currentIndex(), other);
    widget<QLineEdit>(a.get(), "Cultivar")->clear();
    type(a.get(), "Cultivar", "third light");
    click(a.get(), "ADD");
    const qint64 third = handedBack(*a).added;
    EXPECT_NE(third, second);
    EXPECT_EQ(
        sql("SELECT count(*) FROM gardens g JOIN gnareas a ON a.grno = g.grno AND a.gnareacd = g.gnareacd "
            "WHERE g.plantno = ? AND a.areadesc = 'Holding Bed' AND g.grno = ?",
            {third, session.gr.at(other).key}),
        "1");
    // Checked once while the screen is still open and again after it closes, since either moment
    // could write the screen's gardener back to the session.
    EXPECT_EQ(session.grindx, callersGardener);
    EXPECT_EQ(keys(session.area), callersAreas);
    EXPECT_EQ(session.flow().grno, callersGrno);
    EXPECT_EQ(session.flow().gnareacd, callersAreaCode);

    // Closing leaves the caller's gardener and area as they were.
    click(a.get(), "cmdClose");
    EXPECT_EQ(session.grindx, callersGardener);
    EXPECT_EQ(session.areaindx, callersArea);
    EXPECT_EQ(session.flow().grno, callersGrno);
    EXPECT_EQ(session.flow().gnareacd, callersAreaCode);
    EXPECT_EQ(keys(session.area), callersAreas);
}

TEST_F(AddScreen, TheHoldingBedBoxStartsOnTheCallersGardener)
{
    ASSERT_GT(session.gr.size(), 1);
    const int chosen = session.grindx;
    ASSERT_GT(chosen, 0);
    // Both rows count from 1. With at least two gardeners there is always another: row 2 if the
    // first is chosen, else row 1.
    const int otherRow = chosen == 1 ? 2 : 1;
    const qint64 other = session.gr.at(otherRow - 1).key.toLongLong();
    struct Case {
        const char* what;
        qint64 grno;
        int row; // 0 none
    };
    const Case cases[] = {
        {"none handed over: the program's chosen gardener", 0, chosen},
        {"another gardener than the program's", other, otherRow},
        {"no gardener", AddPlantContract::kNoGardener, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = open("Rosa", 0, 0, c.grno);
        // Row 0 becomes index -1, which is how a combo box says that nothing is selected.
        EXPECT_EQ(widget<QComboBox>(a.get(), "Grindx")->currentIndex(), c.row - 1);
        EXPECT_EQ(session.grindx, chosen);
    }

    // A plant added goes into the handed gardener's Holding Bed, and the
    // program's chosen gardener stays as it was.
    auto a = open("Rosa", 0, 0, other);
    type(a.get(), "Cultivar", "other light");
    chooseType(a.get(), someType());
    click(a.get(), "ADD");
    const qint64 added = handedBack(*a).added;
    ASSERT_GT(added, 0);
    EXPECT_EQ(
        sql("SELECT count(*) FROM gardens g JOIN gnareas a ON a.grno = g.grno AND a.gnareacd = g.gnareacd "
            "WHERE g.plantno = ? AND a.areadesc = 'Holding Bed' AND g.grno = ?",
            {added, other}),
        "1");
    EXPECT_EQ(session.grindx, chosen);
}

TEST_F(AddScreen, AddWithoutHoldAndWithASpecimen)
{
    QVariantMap seen;
    // The lambda runs in place of the child screen and keeps its arguments, so the test can see
    // what the add screen would have handed over. The variable is captured by reference and has to
    // outlive the click on ADD.
    opener.standIn("ZK100S23", [&](const QVariantMap& args, Screen&) {
        seen = args;
        return ChildResult{};
    });
    auto a = open("", 0);
    type(a.get(), "Genus", "nonesuchia");
    type(a.get(), "Species", "serrata");
    clickRadio(widget<QRadioButton>(a.get(), "HoldNO"));
    EXPECT_FALSE(shown(a.get(), "Grindx"));
    EXPECT_FALSE(shown(a.get(), "HoldBed"));
    widget<QCheckBox>(a.get(), "chkAddSMN")->setChecked(true);
    chooseType(a.get(), someType());
    // Rows marked deleted are counted too, so the equal count after the add shows that no garden
    // row was written at all.
    const int gardens = std::stoi(sql("SELECT count(*) FROM gardens"));
    click(a.get(), "ADD");
    EXPECT_FALSE(a->isVisible());
    const qint64 added = handedBack(*a).added;
    EXPECT_EQ(seen.value("adding").toBool(), true);
    EXPECT_EQ(seen.value("grindx").toInt(), 0);
    EXPECT_EQ(seen.value("plantno").toLongLong(), added);
    EXPECT_EQ(std::stoi(sql("SELECT count(*) FROM gardens")), gardens);
    // Both the genus and the species are new here. The species gets number 2 within its genus;
    // number 1 is what a plant added without a species carries in the common name test.
    EXPECT_EQ(
        sql("SELECT g.genus || ':' || s.speciescd FROM plants p JOIN gendata g ON g.genuscd = p.genuscd JOIN "
            "specdata s ON s.genuscd = p.genuscd AND s.speciescd = p.speciescd WHERE p.plantno = ?",
            {added}),
        "Nonesuchia:2");
}

TEST_F(AddScreen, GetASpeciesTakesThePickersChoice)
{
    const qint64 acer = genuscdOf("Acer");
    const qint64 palmatum =
        session.data()
            .scalar("SELECT speciescd FROM specdata WHERE genuscd = ? AND species = 'palmatum'", {acer})
            .toLongLong();
    // The species is given a plant type so that choosing it has a default to set, which brings up
    // the message expected below.
    session.data().exec("UPDATE specdata SET \"group\" = ? WHERE genuscd = ? AND speciescd = ?",
                        {someType(), acer, palmatum});
    // The picker is handed the plant whose sizes a species added there takes.
    qint64 sizesPlantno = 0;
    // The number to compare with is captured by reference and set anew in each round, so one
    // handler serves both. With 0 given, open() leaves the argument out and the picker should
    // still receive 0.
    opener.standIn("ZK100S05", [&](const QVariantMap& args, Screen&) {
        EXPECT_EQ(SpeciesPickerContract::Args::fromMap(args).genuscd, acer);
        EXPECT_EQ(SpeciesPickerContract::Args::fromMap(args).plantno, sizesPlantno);
        SpeciesPickerContract::Result picked;
        picked.species = "palmatum";
        picked.speciescd = palmatum;
        return ChildResult{1, picked.toMap(), false};
    });
    for (qint64 given : {qint64(0), qint64(54)}) {
        SCOPED_TRACE(given);
        sizesPlantno = given;
        auto a = open("Acer", 0, 0, 0, given);
        prompter.expectMessage("Plant Type set to DEFAULT for this Species");
        click(a.get(), "SelSpec");
        EXPECT_EQ(text(a.get(), "Species"), "palmatum");
        EXPECT_FALSE(shown(a.get(), "lblNewSpecies"));
        EXPECT_EQ(widget<QComboBox>(a.get(), "Grpsindx")->currentData().toString(), someType());
    }
}

TEST_F(AddScreen, TheFindersAddNewPlantRunsTheRealAddScreen)
{
    opener.runReal("ZK100S01", AddPlantScreen::factory(driveSource()));
    PlantFinderScreen finder(ctx, PlantFinderContract::Args{"A", QString()}.toMap(), driveSource());
    finder.show();
    typeText(&finder, "Text1", "Rosa");
    const QString type = someType();
    // This has to be registered before the click on cmdAddNew, because the click returns only
    // after the modal add screen has closed. The ADD at its end closes that screen, since
    // RepeatADD is not ticked.
    whenModal<AddPlantScreen>([type](AddPlantScreen* a) {
        EXPECT_EQ(a->findChild<QLineEdit*>("Genus")->text(), "Rosa");
        typeText(a, "Cultivar", "finder's own");
        auto* box = a->findChild<QComboBox*>("Grpsindx");
        box->setCurrentIndex(box->findData(type));
        clickRadio(a->findChild<QRadioButton*>("HoldNO"));
        click(a, "ADD");
    });
    const QVariantMap inHand = session.flow().plantFields;
    click(&finder, "cmdAddNew");
    EXPECT_FALSE(finder.isVisible());
    EXPECT_EQ(session.flow().plantFields, inHand) << "the plant in hand stays the finder's caller's";
    // The new plant's number comes back through the finder's list. The name saved for it is
    // "Finder's Own", so the letter after an apostrophe is not made a capital.
    ASSERT_EQ(finder.tempPlants().size(), 1);
    EXPECT_EQ(sql("SELECT cultivar FROM plants WHERE plantno = ?", {finder.tempPlants().first()}),
              "Finder's Own");
}

TEST_F(AddScreen, CommonNamePlantScreen)
{
    // A plant is put in hand first, so that the checks below can tell whether the screen
    // overwrites it.
    session.setPlant("genus", "Rosa");
    CommonNamePlantScreen s(ctx, CommonNamePlantContract::Args{"Red Hot Poker"}.toMap());
    s.show();
    // Hides the fixture's method of the same name, which takes an AddPlantScreen and decodes
    // another contract.
    const auto handedBack = [this](const CommonNamePlantScreen& c) {
        return resultOf<CommonNamePlantContract>(ChildResult{c.result(), c.results()}, session);
    };
    EXPECT_EQ(text(&s, "opmode"), "Adding a plant with a COMMON NAME");
    EXPECT_EQ(text(&s, "Comname"), "Red Hot Poker");
    EXPECT_EQ(session.plant("genus").toString(), "Rosa") << "the plant in hand stays";
    EXPECT_EQ(widget<QComboBox>(&s, "Grpsindx")->currentIndex(), 0);
    typeText(&s, "Colour", "Orange and yellow, fading to cream at the base");
    // The 46 characters typed are cut to 30 without any notice, unlike a cultivar that is too long
    // on the add screen.
    EXPECT_EQ(text(&s, "Colour").size(), 30);
    prompter.expectMessage("Record has been added");
    click(&s, "ADD");
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(handedBack(s).pubvar1);
    const qint64 plantno = handedBack(s).plantno;
    EXPECT_GT(plantno, 0);
    EXPECT_EQ(session.plant("genus").toString(), "Rosa") << "the plant added comes back in the result only";
    EXPECT_EQ(sql("SELECT g.genus || ':' || p.comname || ':' || p.speciescd FROM plants p JOIN gendata g ON "
                  "g.genuscd = p.genuscd WHERE p.plantno = ?",
                  {plantno}),
              "Common Name Plants:Red Hot Poker:1");

    // The same common name in another case is refused; the screen stays.
    CommonNamePlantScreen again(ctx, CommonNamePlantContract::Args{"red hot poker"}.toMap());
    again.show();
    // The comparison ignores case: "red hot poker" meets the "Red Hot Poker" saved above. No
    // result is marked as an add.
    prompter.expectMessage("A Plant with this Common name already exists");
    click(&again, "ADD");
    EXPECT_TRUE(again.isVisible());
    EXPECT_FALSE(handedBack(again).pubvar1);
}

} // namespace

namespace {

// Every field of a genus row, as its stored bytes.
std::string genusRowBytes(Session& s, const QString& genus)
{
    // Builds the select list from the table's own columns, so a column added later is covered
    // without a change here. For columns a and b it gives quote(a) || '|' || quote(b). The quote()
    // matters: it turns NULL into the word NULL, where a plain NULL would make the whole joined
    // text NULL.
    const QString fields = s.data()
                               .scalar("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ') FROM "
                                       "pragma_table_info('gendata')")
                               .toString();
    return s.data()
        .scalar("SELECT " + fields + " FROM gendata WHERE genus = ?", {genus})
        .toString()
        .toStdString();
}

// Selects the whole box by a click and Ctrl+A and types over it, as a user does.
void retype(QWidget* root, const char* name, const QString& text)
{
    // Real mouse clicks move the focus, so the box left behind runs its leave rules by itself and
    // no focus event has to be sent. This needs the window to be active.
    auto* box = widget<QLineEdit>(root, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

} // namespace

TEST_F(AddScreen, AnotherKnownGenusTakesItsOwnFamilyUnlessTheUserGaveOne)
{
    const qint64 dahlia = session.data()
                              .scalar("SELECT plantno FROM plants WHERE cultivar = 'Bishop of Llandaff'")
                              .toLongLong();
    // Taken before any add, as the first case compares the row with it after saving. The order of
    // the cases matters: the second one stores another family for Acer, and the row would then no
    // longer match.
    const std::string acerBefore = genusRowBytes(session, "Acer");
    // An empty text would mean that the genus was not found, and comparing two empty texts would
    // pass for nothing.
    ASSERT_FALSE(acerBefore.empty());
    const struct {
        const char* what;
        const char* family; // typed into the Family box after the genus; null for none
        const char* savedFamily;
        const char* cultivar;
    } cases[] = {
        {"the family the copy brought gives way", nullptr, "Sapindaceae", "Autumn Fire"},
        {"a family the user typed stands", "Cupressaceae", "Cupressaceae", "Winter Fire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = open("", dahlia);
        QApplication::setActiveWindow(a.get());
        // Confirms that the copied Dahlia brought its family along, so that the change to
        // Sapindaceae further down is a real one.
        ASSERT_EQ(text(a.get(), "Family"), "Asteraceae");
        clickRadio(widget<QRadioButton>(widget(a.get(), "OGmaster"), "Option1"));
        retype(a.get(), "Genus", "Acer");
        // Leaving the box by a click on the next one.
        auto* species = widget<QLineEdit>(a.get(), "Species");
        // The click takes the focus from the Genus box, and leaving that box is what looks up Acer
        // and replaces the family.
        QTest::mouseClick(species, Qt::LeftButton, {}, QPoint(4, species->height() / 2));
        EXPECT_EQ(text(a.get(), "Family"), "Sapindaceae");
        if (c.family)
            retype(a.get(), "Family", c.family);
        retype(a.get(), "Species", "palmatum");
        // Each case uses its own cultivar, because the same name and colour a second time would be
        // refused as a duplicate.
        retype(a.get(), "Cultivar", c.cultivar);
        click(a.get(), "ADD");
        const qint64 added = handedBack(*a).added;
        EXPECT_EQ(
            sql("SELECT g.genus FROM plants p JOIN gendata g ON g.genuscd = p.genuscd WHERE p.plantno = ?",
                {added}),
            "Acer");
        const QString familycd =
            QString::fromStdString(sql("SELECT familycd FROM gendata WHERE genus = 'Acer'"));
        // The genus row holds a family code, so it is turned into a name before the comparison. In
        // the second case the typed Cupressaceae must have reached the genus itself, not just the
        // screen.
        EXPECT_EQ(plantdata::familyNameOf(session.data(), {}, familycd), c.savedFamily);
        if (!c.family) {
            EXPECT_EQ(genusRowBytes(session, "Acer"), acerBefore) << "the known genus is left as it was";
        }
    }
}
