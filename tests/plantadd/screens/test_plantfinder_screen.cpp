#include "DemoFixture.h"
#include "plantadd/PlantFinder.h"
#include "plantadd/screens/AddPlantContract.h"
#include "plantadd/screens/PlantFinderScreen.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument type. QString is global, so this
// must stay outside the namespaces below for a failed comparison to show readable text. Being
// inline, the same definition can stand in several test sources of one program.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace mb;
using namespace mb::plantadd;
using namespace mb::test;

namespace {

const QString kX(plantdata::kIntergenericMark);

// The static helpers take a plain QWidget pointer, so they work both for a screen from open() and
// for one built on the stack.
class FinderScreen : public DemoScreenTest {
protected:
    std::unique_ptr<PlantFinderScreen> open(const QString& mode, const QString& genus = {})
    {
        // The arguments pass through toMap(), so the contract's map form is exercised at each
        // opening. The caller owns the screen.
        auto f = std::make_unique<PlantFinderScreen>(ctx, PlantFinderContract::Args{mode, genus}.toMap(),
                                                     driveSource());
        // Qt reports a child of a hidden window as not visible, so without show() the isVisible()
        // checks in the tests would mean nothing.
        f->show();
        return f;
    }
    static QRadioButton* option(QWidget* f, const char* group, int n)
    {
        // Both OGlookin and OGdisporder hold an Option1 and an Option2, so the search has to start
        // at the group box and not at the screen.
        auto* g = widget<QGroupBox>(f, group);
        return g ? g->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n)) : nullptr;
    }
    static QString text(QWidget* f, const char* name)
    {
        // A label is tried first, then a line edit. If neither exists the failure is recorded and
        // an empty text returned, so the test runs on.
        if (auto* l = f->findChild<QLabel*>(name))
            return l->text();
        if (auto* e = f->findChild<QLineEdit*>(name))
            return e->text();
        ADD_FAILURE() << "no text widget " << name;
        return {};
    }
    static QListWidget* list(QWidget* f, const char* name) { return widget<QListWidget>(f, name); }
    // The line of PLTSx that begins with `start`.
    static int lineStarting(QWidget* f, const QString& start)
    {
        const QStringList all = lines(list(f, "PLTSx"));
        // The first match wins, and the caller may leave out the tail: "Rosa 'Albertine'" finds
        // "Rosa 'Albertine' (Salmon pink)". Without a match the result is -1 and a recorded
        // failure.
        for (int i = 0; i < all.size(); ++i)
            if (all[i].startsWith(start))
                return i;
        ADD_FAILURE() << "no line beginning " << start.toStdString();
        return -1;
    }
    // Types a genus and picks it from the type-ahead list.
    void chooseGenus(QWidget* f, const QString& typed, const QString& genus)
    {
        typeText(f, "Text1", typed);
        const int row = lines(list(f, "ar2x")).indexOf(genus);
        // A fatal assertion leaves just this helper, which is why it returns void; the calling
        // test goes on. indexOf gives -1 for a genus that is not listed.
        ASSERT_GE(row, 0) << genus.toStdString();
        clickLine(list(f, "ar2x"), row);
    }
};

// Mode A starts with the look-in on the master (option 2), mode S with it on the user's database
// (option 1). Both show whether the start genus exists on either side, but list no plants until
// asked.
TEST_F(FinderScreen, OpensOnTheStartGenusLookingInTheMasterWhenAdding)
{
    const struct {
        const char* mode;
        int lookin; // option checked
    } cases[] = {{"A", 2}, {"S", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto f = open(c.mode, "Rosa");
        EXPECT_EQ(text(f.get(), "Text1"), "Rosa");
        EXPECT_EQ(text(f.get(), "lb_FoundMY"), "This Genus FOUND in MY database");
        EXPECT_EQ(text(f.get(), "lb_FoundMA"), "This Genus FOUND in MASTER database");
        EXPECT_TRUE(option(f.get(), "OGlookin", c.lookin)->isChecked());
        EXPECT_EQ(f->lookingInMaster(), c.lookin == 2);
        EXPECT_FALSE(list(f.get(), "PLTSx")->isVisible()); // nothing listed yet
        EXPECT_EQ(widget<QComboBox>(f.get(), "MDBSx")->currentText(), "Demo Master");
        EXPECT_EQ(text(f.get(), "plantcount"), "0");
    }
}

// "x cupro" is split into a mark and a name: the name is capitalised, the hybrid box ticked, and
// the list searched for "Cupro" without the mark.
TEST_F(FinderScreen, TheGenusBoxReadsMarksAndListsBothDatabases)
{
    auto f = open("A");
    typeText(f.get(), "Text1", "x cupro");
    EXPECT_EQ(text(f.get(), "Text1"), "x Cupro");
    EXPECT_TRUE(widget<QCheckBox>(f.get(), "LHybridGx")->isChecked());
    EXPECT_EQ(f->hybridMark(), kX);
    // The heading is a line of the list too, so the first genus stands at row 1.
    EXPECT_EQ(lines(list(f.get(), "ar2x")), QStringList({kMyGeneraHeading, "Cuprocyparis"}));

    // The graft box replaces the mark; the list goes.
    click(f.get(), "LHybridGP");
    EXPECT_EQ(text(f.get(), "Text1"), "+ Cupro");
    EXPECT_FALSE(widget<QCheckBox>(f.get(), "LHybridGx")->isChecked());
    EXPECT_EQ(f->hybridMark(), "+");

    // One letter lists nothing while a master is open; two list the user's, then the master's extra genera.
    widget<QLineEdit>(f.get(), "Text1")->clear();
    // typeText adds to what the box holds, so the box is cleared first and the two calls build up
    // "c" and then "co".
    typeText(f.get(), "Text1", "c");
    EXPECT_FALSE(list(f.get(), "ar2x")->isVisible());
    typeText(f.get(), "Text1", "o");
    const QStringList genera = lines(list(f.get(), "ar2x"));
    // Six lines are the least that make the checks below valid: the user's heading, four genera
    // and the master's heading. Reading genera[5] from a shorter list would be out of range.
    ASSERT_GE(genera.size(), 6);
    EXPECT_EQ(genera.mid(0, 5),
              QStringList({kMyGeneraHeading, "Common Name Plants", "Cornus", "Cotinus", "Cotoneaster"}));
    EXPECT_EQ(genera[5], kExtraGeneraHeading);
    EXPECT_TRUE(genera.contains("Corylus"));
    EXPECT_TRUE(list(f.get(), "ar2x")->isVisible());

    // Typing chooses nothing: List all lists nothing.
    click(f.get(), "cmdListAll");
    EXPECT_EQ(text(f.get(), "plantcount"), "0");

    // A genus only the master holds: the look-in goes to the master and MY is disabled.
    clickLine(list(f.get(), "ar2x"), int(genera.indexOf("Corylus")));
    // Picking the line does what typing did not: it fixes the genus, closes the list and sets the
    // look-in to a database that holds it.
    EXPECT_EQ(text(f.get(), "Text1"), "Corylus");
    EXPECT_EQ(text(f.get(), "lb_FoundMY"), "This Genus NOT found in MY database");
    EXPECT_FALSE(option(f.get(), "OGlookin", 1)->isEnabled());
    EXPECT_TRUE(f->lookingInMaster());
    EXPECT_FALSE(list(f.get(), "ar2x")->isVisible());
}

// Looking in the master, a plant the user lacks carries ***NEW. The marker, the end of the details
// list and the copy buttons must agree for each line picked.
TEST_F(FinderScreen, ListAllComparesWithTheOtherDatabaseAndTheDetailsSaySo)
{
    auto f = open("A");
    chooseGenus(f.get(), "ros", "Rosa");
    ASSERT_TRUE(f->lookingInMaster());
    click(f.get(), "cmdListAll");
    EXPECT_EQ(text(f.get(), "plantcount"), "98");
    EXPECT_EQ(text(f.get(), "lblHeader"), "Plants in the MASTER Database");
    EXPECT_TRUE(list(f.get(), "PLTSx")->isVisible());

    // A plant the user has: no marker, no copy.
    clickLine(list(f.get(), "PLTSx"), lineStarting(f.get(), "Rosa 'Albertine' (Salmon pink)"));
    // Albertine is in both databases, so there is nothing to copy, yet it can still be selected.
    EXPECT_FALSE(widget(f.get(), "cmdAddFromMaster")->isEnabled());
    EXPECT_TRUE(widget(f.get(), "cmdSelect")->isEnabled());
    QStringList details = lines(list(f.get(), "DETSx"));
    EXPECT_EQ(details.first(), "MASTER DATABASE details");
    EXPECT_EQ(details.mid(details.size() - 2),
              QStringList({"IN MY DATABASE", "You already have this plant in MY database"}));

    // One the user lacks.
    const int barbier = lineStarting(f.get(), "Rosa 'Albéric Barbier' ***NEW");
    clickLine(list(f.get(), "PLTSx"), barbier);
    EXPECT_TRUE(widget(f.get(), "cmdAddFromMaster")->isEnabled());
    EXPECT_FALSE(widget(f.get(), "cmdAddToMaster")->isEnabled());
    // The details list is filled again for each picked line, so it has to be read again after the
    // click.
    details = lines(list(f.get(), "DETSx"));
    EXPECT_EQ(details.last(), "NOT IN MY DATABASE");

    // The cultivar order: the cultivar text first.
    clickRadio(option(f.get(), "OGdisporder", 2));
    // Changing the display order empties the listing instead of sorting it again, so List all is
    // needed before lines are read.
    EXPECT_EQ(text(f.get(), "plantcount"), "0");
    click(f.get(), "cmdListAll");
    // A trade name takes the cultivar's place.
    EXPECT_EQ(lines(list(f.get(), "PLTSx")).first(), " Abraham Darby : Rosa Abraham Darby 'Auscot' ***NEW");
    // Plants without a cultivar come last. A plain text sort would put the bracket ahead of the
    // letters, so their place is checked separately.
    EXPECT_TRUE(lines(list(f.get(), "PLTSx")).last().startsWith("(Not a cultivar) : Rosa"));
}

// Covers the three ends of Select on a master line: the user's own plant handed back, the copy
// declined, and the copy made.
TEST_F(FinderScreen, SelectHandsBackTheUsersPlantOrCopiesTheMastersOnce)
{
    // A master plant the user has: its user's plant, without a question.
    auto f = open("A", "Rosa");
    click(f.get(), "cmdListAll");
    clickLine(list(f.get(), "PLTSx"), lineStarting(f.get(), "Rosa 'Albertine'"));
    click(f.get(), "cmdSelect");
    EXPECT_FALSE(f->isVisible());
    // 54 is Albertine's number in the user's database. The line picked was the master's, so this
    // shows that the finder hands back the user's number, both in its list and in its results.
    EXPECT_EQ(f->tempPlants(), QList<qint64>{54});
    EXPECT_EQ(f->results().value("newplantno").toLongLong(), 54);

    // One the user lacks: asked; No keeps the finder, Yes copies it and closes.
    f = open("A", "Rosa");
    click(f.get(), "cmdListAll");
    const int barbier = lineStarting(f.get(), "Rosa 'Albéric Barbier' ***NEW");
    clickLine(list(f.get(), "PLTSx"), barbier);
    // The answer must be in place before the click that asks. After No the line stays picked, so
    // the second click needs no new choice.
    prompter.answer(Answer::No, "Add this NEW plant to YOUR database?");
    click(f.get(), "cmdSelect");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->tempPlants().isEmpty());
    prompter.answer(Answer::Yes, "Add this NEW plant to YOUR database?");
    prompter.expectMessage("Plant has been added from Master database");
    click(f.get(), "cmdSelect");
    EXPECT_FALSE(f->isVisible());
    // This must stop the test when the list is empty, because first() below needs an element.
    ASSERT_EQ(f->tempPlants().size(), 1);
    // SQLite looks up an unqualified table in the main database before an attached one, so both
    // queries read the user's tables. The copy must carry the user's code for Rosa.
    EXPECT_EQ(
        sql("SELECT cultivar || ':' || genuscd FROM plants WHERE plantno = ?", {f->tempPlants().first()}),
        "Albéric Barbier:" + sql("SELECT genuscd FROM gendata WHERE genus = 'Rosa'"));
}

TEST_F(FinderScreen, AddFromMasterRepeatsAndAddToMasterWritesTheMaster)
{
    auto f = open("A", "Rosa");
    click(f.get(), "cmdListAll");
    // With the repeat box ticked the finder stays open after a copy, so the same line can be used
    // again.
    widget<QCheckBox>(f.get(), "chkRepeat")->setChecked(true);
    clickLine(list(f.get(), "PLTSx"), lineStarting(f.get(), "Rosa 'Albéric Barbier' ***NEW"));
    prompter.expectMessage("Plant has been added from Master database");
    click(f.get(), "cmdAddFromMaster");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->tempPlants().size(), 1);
    // The marker stays until the next listing; the same plant is now handed back, not copied.
    const int plants = std::stoi(sql("SELECT count(*) FROM main.plants WHERE deleted = 0"));
    click(f.get(), "cmdAddFromMaster");
    EXPECT_EQ(f->tempPlants().size(), 2);
    // The list of handed back plants keeps repeats: one new plant used twice gives two equal
    // entries.
    EXPECT_EQ(f->tempPlants()[0], f->tempPlants()[1]);
    EXPECT_EQ(std::stoi(sql("SELECT count(*) FROM main.plants WHERE deleted = 0")), plants);

    // A plant of the user's the master lacks goes to the master.
    session.data().exec(
        "INSERT INTO plants (plantno, genuscd, speciescd, genus, cultivar, colour) SELECT 900, "
        "genuscd, 1, 'Rosa', 'Garden Find', 'Apricot' FROM gendata WHERE genus = 'Rosa'");
    clickRadio(option(f.get(), "OGlookin", 1));
    click(f.get(), "cmdListAll");
    // The marker depends on the look-in: ***NOT IN MASTER on the user's side, ***NEW on the
    // master's.
    clickLine(list(f.get(), "PLTSx"), lineStarting(f.get(), "Rosa 'Garden Find' (Apricot) ***NOT IN MASTER"));
    EXPECT_FALSE(widget(f.get(), "cmdAddFromMaster")->isEnabled());
    prompter.expectNotice("Plant has been added to Master database");
    click(f.get(), "cmdAddToMaster");
    EXPECT_EQ(sql("SELECT count(*) FROM master.plants WHERE cultivar = 'Garden Find' AND deleted = 0"), "1");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(FinderScreen, SpeciesAndCultivarBoxesListWithoutAGenus)
{
    auto f = open("S");
    ASSERT_FALSE(f->lookingInMaster());
    // One letter lists nothing. With the second the text is "pa", which finds species of different
    // genera, so each line leads with its genus.
    typeText(f.get(), "TS", "p");
    EXPECT_FALSE(list(f.get(), "arx")->isVisible());
    typeText(f.get(), "TS", "a");
    QStringList species = lines(list(f.get(), "arx"));
    ASSERT_FALSE(species.isEmpty());
    EXPECT_EQ(species.first(), "Acer palmatum");
    EXPECT_TRUE(species.contains("Ulmus parvifolia"));
    // A blank after the text takes the first line.
    typeText(f.get(), "TS", " ");
    // The blank accepts the line: its genus goes to the genus box, the species box is emptied and
    // the plants are listed without List all.
    EXPECT_EQ(text(f.get(), "Text1"), "Acer");
    EXPECT_EQ(text(f.get(), "TS"), "");
    const QStringList palmata = lines(list(f.get(), "PLTSx"));
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(palmata.isEmpty());
    for (const QString& l : palmata)
        EXPECT_TRUE(l.startsWith("Acer palmatum")) << l.toStdString();

    // A cultivar of any genus, each line with its genus; the pick fills the genus box.
    click(f.get(), "cmdClear");
    typeText(f.get(), "TC", "al");
    const QStringList cultivars = lines(list(f.get(), "arx"));
    ASSERT_GE(cultivars.size(), 3);
    EXPECT_EQ(cultivars.first(), "'Alba'  (Genus: Digitalis)");
    // The cultivar decides the order and the genus comes second: Digitalis 'Alba' is first, and
    // Rosa 'Alba' still comes before Rosa 'Albertine'.
    EXPECT_LT(cultivars.indexOf("'Alba'  (Genus: Rosa)"), cultivars.indexOf("'Albertine'  (Genus: Rosa)"));
    clickLine(list(f.get(), "arx"), int(cultivars.indexOf("'Albertine'  (Genus: Rosa)")));
    EXPECT_EQ(text(f.get(), "Text1"), "Rosa");
    EXPECT_EQ(text(f.get(), "plantcount"), "1");
    EXPECT_EQ(lines(list(f.get(), "PLTSx")), QStringList({"Rosa 'Albertine' (Salmon pink)"}));
    EXPECT_EQ(text(f.get(), "lb_FoundMA"), "This Genus FOUND in MASTER database");
}

TEST_F(FinderScreen, WithinSearchesTheWholeDatabaseWithoutAGenus)
{
    auto f = open("S");
    // Typed in capitals to show that the search ignores case: "ALBA" finds 'Alba'.
    typeText(f.get(), "txt", "ALBA");
    click(f.get(), "cmdWithin");
    const QStringList found = lines(list(f.get(), "PLTSx"));
    EXPECT_TRUE(found.contains("Rosa rugosa 'Alba' (White)")) << found.join('|').toStdString();
    EXPECT_EQ(text(f.get(), "plantcount"), QString::number(found.size()));
    // Nothing typed finds nothing.
    widget<QLineEdit>(f.get(), "txt")->clear();
    click(f.get(), "cmdWithin");
    EXPECT_EQ(text(f.get(), "plantcount"), "0");
}

TEST_F(FinderScreen, DuplicateOpensTheAddScreenOnTheUsersPlantOrTheMasters)
{
    QVariantMap seen;
    qint64 adds = 0;
    opener.standIn("ZK100S01", [&](const QVariantMap& args, Screen&) {
        seen = args;
        // With adds at 0 the child reports nothing added. With 777 it returns code 1 and that
        // number as the new plant.
        return ChildResult{adds ? 1 : 0, {{"added", adds}, {"pubvar1", adds != 0}}, false};
    });
    auto f = open("S", "Rosa");
    click(f.get(), "cmdListAll");
    clickLine(list(f.get(), "PLTSx"), lineStarting(f.get(), "Rosa 'Albertine'"));
    click(f.get(), "cmdDuplicate");
    EXPECT_EQ(seen.value("plantno").toLongLong(), 54);
    EXPECT_EQ(seen.value("genus").toString(), "");
    // Nothing added: the finder stays with its message line.
    EXPECT_TRUE(f->isVisible());
    // The message takes the place of the plant lines, so the plants must be listed again before
    // another is picked.
    EXPECT_EQ(lines(list(f.get(), "PLTSx")).size(), 2);
    EXPECT_TRUE(f->tempPlants().isEmpty());

    // A master plant the user lacks: a copy of the master's plant.
    clickRadio(option(f.get(), "OGlookin", 2));
    click(f.get(), "cmdListAll");
    const int barbier = lineStarting(f.get(), "Rosa 'Albéric Barbier'");
    clickLine(list(f.get(), "PLTSx"), barbier);
    adds = 777;
    click(f.get(), "cmdDuplicate");
    // initno in place of a plant number says that the plant is not one of the user's; masterRecno
    // then names the master's record.
    EXPECT_EQ(seen.value("plantno").toLongLong(), session.initno);
    EXPECT_GT(seen.value("masterRecno").toLongLong(), 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->tempPlants(), QList<qint64>{777});
}

TEST_F(FinderScreen, AddNewPlantStartsFromTheTypedGenus)
{
    QVariantMap seen;
    opener.standIn("ZK100S01", [&](const QVariantMap& args, Screen&) {
        seen = args;
        return ChildResult{0, {}, false};
    });
    auto f = open("A");
    auto* addNew = widget<QPushButton>(f.get(), "cmdAddNew");
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once, so the event can live on the stack and the hint's visibility can
    // be checked on the next line.
    QApplication::sendEvent(addNew, &enter);
    EXPECT_TRUE(widget(f.get(), "addMesage")->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(addNew, &leave);
    EXPECT_FALSE(widget(f.get(), "addMesage")->isVisible());

    // A copy taken before the add screen opens, compared at the end to show that Add New leaves
    // the plant in hand alone.
    const QVariantMap inHand = session.flow().plantFields;
    typeText(f.get(), "Text1", "x cuprocyparis");
    click(f.get(), "cmdAddNew");
    EXPECT_EQ(seen.value("genus").toString(), "Cuprocyparis");
    // Plant number 0 asks for a plain add, not a copy. The mark is not part of the genus argument;
    // the finder keeps it in hybridMark().
    EXPECT_EQ(seen.value("plantno").toLongLong(), 0);
    EXPECT_EQ(f->hybridMark(), kX);

    // A genus nobody has: a new genus, with the mark typed.
    widget<QLineEdit>(f.get(), "Text1")->clear();
    typeText(f.get(), "Text1", "+ Laburnocytisus");
    click(f.get(), "cmdAddNew");
    EXPECT_EQ(seen.value("genus").toString(), "Laburnocytisus");
    EXPECT_EQ(f->hybridMark(), "+");
    EXPECT_EQ(session.flow().plantFields, inHand) << "the plant in hand stays";
    EXPECT_TRUE(f->isVisible());
}

// The plant whose sizes a species added on the way takes goes on to the add
// screen, from Add New as from Duplicate; none given, none handed on.
TEST_F(FinderScreen, TheAddScreenTakesThePlantWhoseSizesANewSpeciesTakes)
{
    QVariantMap seen;
    opener.standIn("ZK100S01", [&](const QVariantMap& args, Screen&) {
        seen = args;
        return ChildResult{0, {}, false};
    });
    for (qint64 sizesPlantno : {qint64(54), qint64(0)}) {
        SCOPED_TRACE(sizesPlantno);
        PlantFinderContract::Args args{"S", "Rosa"};
        args.sizesPlantno = sizesPlantno;
        // Built here and not through open(), which takes a mode and a genus but no sizesPlantno.
        PlantFinderScreen f(ctx, args.toMap(), driveSource());
        f.show();
        click(&f, "cmdAddNew");
        EXPECT_EQ(AddPlantContract::Args::fromMap(seen).sizesPlantno, sizesPlantno) << "Add New";
        // Cleared so that the check after Duplicate cannot read the arguments left by Add New.
        seen.clear();
        click(&f, "cmdListAll");
        clickLine(list(&f, "PLTSx"), lineStarting(&f, "Rosa 'Albertine'"));
        click(&f, "cmdDuplicate");
        EXPECT_EQ(AddPlantContract::Args::fromMap(seen).sizesPlantno, sizesPlantno) << "Duplicate";
    }
}

TEST_F(FinderScreen, MoreAndTheMasterComboOpenTheMasterAgain)
{
    auto f = open("A");
    opener.standIn("ZK100S77", ChildResult{0, {}, false});
    prompter.expectMessage("In the next screen you can:");
    click(f.get(), "cmdOptions");
    EXPECT_TRUE(session.puMasterOpen);
    EXPECT_EQ(widget<QComboBox>(f.get(), "MDBSx")->currentText(), "Demo Master");
    EXPECT_TRUE(option(f.get(), "OGlookin", 2)->isEnabled());

    // The combo's line opens it again.
    auto* combo = widget<QComboBox>(f.get(), "MDBSx");
    QTest::keyClick(combo, Qt::Key_Down);
    emit combo->activated(0);
    EXPECT_TRUE(session.puMasterOpen);
    EXPECT_EQ(combo->currentText(), "Demo Master");
}

TEST_F(FinderScreen, WithoutAMasterEveryPlantIsPresentAndClosingHandsBackNothing)
{
    // The database list is emptied and the master closed before the finder opens, and the message
    // is scripted first because opening the finder raises it.
    session.system().exec("DELETE FROM dblist");
    plantdata::closeMaster(session);
    prompter.expectMessage("Your preferred Master Database has not been opened");
    // The stored display order starts as 1. Choosing option 2 and closing must change it, as the
    // last check reads.
    session.data().insert("settings", {{"settingcd", kFinderSettingKey}, {"settingn1", 1}});
    auto f = open("S", "Rosa");
    EXPECT_FALSE(option(f.get(), "OGlookin", 2)->isEnabled());
    click(f.get(), "cmdListAll");
    EXPECT_EQ(text(f.get(), "plantcount"), "13");
    for (const QString& l : lines(list(f.get(), "PLTSx")))
        EXPECT_FALSE(l.contains("***")) << l.toStdString();
    EXPECT_FALSE(widget(f.get(), "cmdAddFromMaster")->isEnabled());
    EXPECT_FALSE(widget(f.get(), "cmdAddToMaster")->isEnabled());
    // The details end at the ruled line: with no second database there is no line saying whether
    // it has the plant.
    EXPECT_EQ(lines(list(f.get(), "DETSx")).last(), QString(60, '='));

    clickRadio(option(f.get(), "OGdisporder", 2));
    click(f.get(), "cmdClose");
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->tempPlants().isEmpty());
    EXPECT_EQ(f->results().value("newplantno").toLongLong(), 0);
    EXPECT_EQ(plantdata::readSetting(session.data(), kFinderSettingKey)->n1, 2);
}

TEST_F(FinderScreen, GoogleOpensTheWebSearchForTheChosenPlant)
{
    QVariantMap seen;
    opener.standIn("ZK100S33", [&](const QVariantMap& args, Screen&) {
        seen = args;
        return ChildResult{};
    });
    auto f = open("A", "Rosa");
    click(f.get(), "cmdgoogle"); // no line: nothing
    EXPECT_TRUE(seen.isEmpty());
    click(f.get(), "cmdListAll");
    clickLine(list(f.get(), "PLTSx"), 0);
    click(f.get(), "cmdgoogle");
    // The mode names the database the plant number belongs to; mode A looks in the master.
    EXPECT_EQ(seen.value("mode").toString(), "MASTER");
    EXPECT_GT(seen.value("plantno").toLongLong(), 0);
}

} // namespace
