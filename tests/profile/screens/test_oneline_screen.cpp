/*
 * Drives the one-line plant entry screen by its widget names and checks what it shows, what it
 * writes to the test database and what it leaves in the session. A test opens the screen from
 * contract arguments in adding or editing mode, then types and clicks. Expected messages are
 * queued on the prompter, and child screens replaced on the opener, before the click that needs
 * them. Several tests first put a different plant or place in the session, so that a value wrongly
 * taken from there shows up as a mismatch.
 */
#include "ProfileScreenFixture.h"

#include "plantdata/PickLists.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "profile/screens/OneLineEntryScreen.h"
#include "profile/screens/ProfilePrintContract.h"
#include "taxonomy/screens/PlantRenameContract.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace mb;
using namespace mb::profile;
using namespace mb::test;

namespace {

using OneLine = OneLineEntryScreen;

struct OneLineScreen : ProfileScreenTest {
    OneLineScreen()
    {
        fx.add("ssptypes", {{"sspcode", "S"}, {"ssptype", "subsp"}, {"addadot", true}});
        fx.add("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}, {"addadot", true}});
        // Has to follow the two rows above, since the sspx box takes its kinds from this list:
        // ssptype var with addadot set appears as "var." and is stored on a plant as code V.
        plantdata::fillSubspeciesTypes(s());
    }
    std::unique_ptr<OneLine> adding() { return show<OneLine>(OneLineEditContract::Args{true}.toMap()); }
    std::unique_ptr<OneLine> editing(qint64 plantno)
    {
        return show<OneLine>(OneLineEditContract::Args{.plantno = plantno}.toMap());
    }

    // Types the whole line as a user does, key by key.
    static void typeLine(QWidget* root, const QString& text)
    {
        // Key events change the line once per character, so splitting and suggestions run on each
        // partial text; setText would replace it all in one change.
        auto* line = widget<QLineEdit>(root, "PLname");
        line->setFocus();
        QTest::keyClicks(line, text);
    }
    static QString box(QWidget* root, const char* name)
    {
        return widget<QLineEdit>(root, name)->text().trimmed();
    }
    QString field(qint64 plantno, const char* name)
    {
        return fx.field(plantno, QString::fromLatin1(name)).trimmed();
    }
    // A result that is null or not a whole number converts to 0, so a query passed here needs an
    // expected value that 0 cannot be mistaken for.
    qint64 count(const QString& sql) { return fx.value(sql).toLongLong(); }
    // isHidden asks for the button's own state, so the answer does not depend on whether its
    // parents are on screen.
    static bool saveShown(OneLine& o) { return !widget<QPushButton>(&o, "SAVECHGS")->isHidden(); }
};

TEST_F(OneLineScreen, TheLineIsSplitAsItIsTypedAndAddWritesThePlantThenEditsIt)
{
    auto o = adding();
    EXPECT_EQ(box(o.get(), "opmode"), "Adding a new NEW PLANT");
    // The text stops before the closing quote, which the screen supplies. The line itself keeps
    // the typed lower case while the split Genus box is capitalised.
    typeLine(o.get(), "quercus robur var. alba 'Golden");
    EXPECT_EQ(box(o.get(), "Genus"), "Quercus");
    EXPECT_EQ(box(o.get(), "Species"), "robur");
    EXPECT_EQ(box(o.get(), "SubSpecies"), "alba");
    EXPECT_EQ(widget<QComboBox>(o.get(), "sspx")->currentText(), "var.");
    EXPECT_EQ(box(o.get(), "Cultivar"), "'Golden'");
    EXPECT_EQ(widget<QLineEdit>(o.get(), "PLname")->text(), "quercus robur var. alba 'Golden'")
        << "the closing quote comes at once";

    typeText(o.get(), "Colour", "Yellow");
    EXPECT_FALSE(saveShown(*o)) << "nothing to save while adding";
    click(o.get(), "ADDplant");
    const AddedPlantResult handed =
        resultOf<OneLineEditContract>(ChildResult{o->result(), o->results()}, s());
    const qint64 plantno = handed.added;
    // Plants 101 to 104 are already in use, so a new number lies above them. The test stops here
    // on failure because the queries below need a valid plantno.
    ASSERT_GT(plantno, 104);
    EXPECT_TRUE(handed.pubvar1);
    // The quotes around the cultivar are display only: 'Golden' in the box is stored as Golden,
    // and the kind var. as V.
    EXPECT_EQ(field(plantno, "genus") + "|" + field(plantno, "species") + "|" + field(plantno, "subspecies") +
                  "|" + field(plantno, "sspcode") + "|" + field(plantno, "cultivar"),
              "Quercus|robur|alba|V|Golden");
    const qint64 genuscd =
        fx.value(QStringLiteral("SELECT genuscd FROM plants WHERE plantno = ?"), {plantno}).toLongLong();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM gendata WHERE genuscd = %1").arg(genuscd)), 1);
    // group_concat lists the species codes of the new genus, so one comparison checks both their
    // number and value: a lone code gives "2", while "1,2" would not convert to 2.
    EXPECT_EQ(
        count(QStringLiteral("SELECT group_concat(speciescd) FROM specdata WHERE genuscd = %1").arg(genuscd)),
        2)
        << "the typed species takes code 2 and no species-1 row is made";

    // The screen now edits the new plant.
    EXPECT_EQ(box(o.get(), "opmode"), "Editing an existing plant profile");
    EXPECT_TRUE(widget(o.get(), "ADDplant")->isHidden());
    EXPECT_FALSE(widget(o.get(), "PLname")->isEnabled());
    EXPECT_FALSE(widget(o.get(), "EDITPLANT")->isHidden());
    EXPECT_FALSE(widget(o.get(), "Grpsindx")->isHidden());
    EXPECT_EQ(widget<QComboBox>(o.get(), "sspx")->currentText(), "var.") << "the stored kind, read back";
    // plantRecord is the row's recno, not its plantno, hence the lookup.
    EXPECT_EQ(o->plantRecord(),
              fx.value(QStringLiteral("SELECT recno FROM plants WHERE plantno = ?"), {plantno}).toLongLong());
}

// A refusal is checked by its message, by the box that gets the focus, and by a database snapshot
// equal to the one taken before the screen opened.
TEST_F(OneLineScreen, AddRefusesInItsOrderAndWritesNothing)
{
    // The cases follow the order of the checks. With nothing typed the first one refuses; with
    // Lily as common name that one passes and the cultivar without a genus is refused; the third
    // has a genus but repeats plant 101, whose colour is Red, so " red " has to match after
    // trimming and ignoring case.
    struct Case {
        const char* line;
        const char* comname;
        const char* colour;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "", "", "Plant must have either a Common Name or a Genus name", "PLname"},
        {"'Red'", "Lily", "", "Genus name required if using Species, Subspecies or Cultuivar names",
         "PLname"},
        {"Acer palmatum 'Bloodgood'", "", " red ", "A plant with this name and colour already exists",
         "Colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString before = fx.snapshot();
        auto o = adding();
        typeLine(o.get(), QString::fromUtf8(c.line));
        typeText(o.get(), "Comname", QString::fromUtf8(c.comname));
        typeText(o.get(), "Colour", QString::fromUtf8(c.colour));
        prompter.expectMessage(QString::fromUtf8(c.message));
        click(o.get(), "ADDplant");
        EXPECT_EQ(fx.snapshot(), before);
        EXPECT_EQ(QApplication::focusWidget(), widget(o.get(), QString::fromLatin1(c.focus)));
        EXPECT_EQ(box(o.get(), "opmode"), "Adding a new NEW PLANT");
    }
}

TEST_F(OneLineScreen, AKnownGenusIsSuggestedAndTakenWithItsMark)
{
    fx.db().exec(QStringLiteral("UPDATE gendata SET hybridg = '×' WHERE genuscd = 10"));
    plantdata::makePlantCurrent(s(), 102); // the caller's plant in hand
    auto o = adding();
    typeLine(o.get(), "ac");
    EXPECT_EQ(box(o.get(), "autotext1"), "Acer");
    click(o.get(), "autotext1");
    // Taking the suggestion replaces the typed "ac" by the full genus, puts the mark and a space
    // ahead of it and ticks the genus box.
    EXPECT_EQ(widget<QLineEdit>(o.get(), "PLname")->text(), "× Acer");
    EXPECT_TRUE(widget<QCheckBox>(o.get(), "LHybridGx")->isChecked());
    EXPECT_EQ(box(o.get(), "autotext1"), "");
    // The species of the genus is suggested next.
    QTest::keyClicks(widget(o.get(), "PLname"), " pal");
    // The space typed before pal ends the genus, so the rest is matched against Acer's species.
    EXPECT_EQ(box(o.get(), "autotext1"), "palmatum");
    click(o.get(), "autotext2");
    EXPECT_EQ(box(o.get(), "Species"), "palmatum");
    // Unticking the mark composes the line again.
    click(o.get(), "LHybridGx");
    EXPECT_EQ(widget<QLineEdit>(o.get(), "PLname")->text(), "Acer palmatum");
    // The marks and the name stay the screen's own: the session keeps the plant it held.
    click(o.get(), "LHybridSP");
    EXPECT_EQ(widget<QLineEdit>(o.get(), "chybridSP")->text(), "×");
    EXPECT_EQ(s().plant(QStringLiteral("plantno")).toLongLong(), 102);
}

// One save covers two tables: the common name belongs to the plant row, the species notes to the
// specdata row found by genus and species code.
TEST_F(OneLineScreen, EditModeSavesTheProfileAndAsksBeforeChangesAreLost)
{
    auto o = editing(101);
    EXPECT_EQ(box(o.get(), "opmode"), "Editing an existing plant profile");
    EXPECT_EQ(widget<QLineEdit>(o.get(), "PLname")->text(), "Acer palmatum 'Bloodgood'");
    EXPECT_EQ(box(o.get(), "Cultivar"), "'Bloodgood'");
    EXPECT_EQ(widget<QPlainTextEdit>(o.get(), "spknowledg")->toPlainText(), "Japanese maples");
    EXPECT_FALSE(saveShown(*o));

    typeAndLeave(o.get(), "Comname", "  japanese MAPLE ");
    EXPECT_EQ(box(o.get(), "Comname"), "Japanese Maple") << "each word capitalised on leaving";
    widget<QPlainTextEdit>(o.get(), "spknowledg")->setFocus();
    // Typed text goes in at the cursor, so without this step the addition could land before the
    // existing notes.
    widget<QPlainTextEdit>(o.get(), "spknowledg")->moveCursor(QTextCursor::End);
    QTest::keyClicks(widget(o.get(), "spknowledg"), " of Japan");
    ASSERT_TRUE(saveShown(*o));
    // No means do not go on closing: the screen stays open with both edits, which the save below
    // then writes.
    prompter.answer(Answer::No, "Do you wish to continue (Changes will NOT be saved)");
    click(o.get(), "DONE");
    EXPECT_TRUE(o->isVisible());
    click(o.get(), "SAVECHGS");
    EXPECT_FALSE(saveShown(*o));
    EXPECT_EQ(field(101, "comname"), "Japanese Maple");
    EXPECT_EQ(fx.value(QStringLiteral("SELECT spknowledg FROM specdata WHERE genuscd = 10 AND speciescd = 2"))
                  .toString(),
              "Japanese maples of Japan");

    // A plant with no species shows no species notes; no type refuses.
    auto bare = editing(104);
    EXPECT_TRUE(widget(bare.get(), "spknowledg")->isHidden());
    typeText(bare.get(), "Colour", "Green");
    // A passing message waits for no click. The colour stays unwritten and the focus moves to the
    // box that has to be filled.
    prompter.expectPassing("Plant Group required");
    click(bare.get(), "SAVECHGS");
    EXPECT_EQ(field(104, "colour"), "");
    EXPECT_EQ(QApplication::focusWidget(), widget(bare.get(), "Grpsindx"));
}

TEST_F(OneLineScreen, AReadOnlyDatabaseRefusesAddAndSave)
{
    fx.readOnly();
    const QString before = fx.snapshot();
    {
        auto o = adding();
        typeLine(o.get(), "Quercus robur");
        prompter.expectMessage("This database is READ ONLY");
        click(o.get(), "ADDplant");
    }
    auto o = editing(101);
    typeText(o.get(), "Comname", "Maple");
    prompter.expectMessage("This database is READ ONLY");
    click(o.get(), "SAVECHGS");
    EXPECT_TRUE(saveShown(*o)) << "the changes stay pending";
    EXPECT_EQ(fx.snapshot(), before);
}

// The scripted rename screen writes straight to the plants table and returns an empty result, so
// the screen can only learn of the change by reading the plant again when the child closes.
TEST_F(OneLineScreen, EditNameShowsTheRenamedPlantOrClosesWhenItWasDeleted)
{
    auto o = editing(102);
    opener.standIn(PlantRenameContract::name, [this](const QVariantMap&, Screen&) {
        fx.db().exec(QStringLiteral("UPDATE plants SET cultivar = 'Osakazuki Red' WHERE plantno = 102"));
        return ChildResult{};
    });
    click(o.get(), "EDITPLANT");
    EXPECT_EQ(widget<QLineEdit>(o.get(), "PLname")->text(), "Acer palmatum 'Osakazuki Red'");
    opener.standIn(PlantRenameContract::name, [this](const QVariantMap&, Screen&) {
        fx.db().exec(QStringLiteral("UPDATE plants SET deleted = 1 WHERE plantno = 102"));
        return ChildResult{};
    });
    click(o.get(), "EDITPLANT");
    EXPECT_FALSE(o->isVisible());
}

} // namespace

TEST_F(OneLineScreen, PlantPhotosOpenOnTheCallersPlaceOrElseThePlaceInHand)
{
    // A main window's choice in its lists and a place in hand, both other
    // than the one handed over.
    s().grindx = fx.gardenerRow(21);
    // Three different areas are in play: row 2 of the list, area 1 in hand and area 3 handed over.
    // The area that reaches the photos screen thus tells which source was used.
    s().areaindx = 2;
    s().flow().grno = 21;
    s().flow().gnareacd = 1;
    QVariantMap handed;
    opener.standIn(QStringLiteral("ZK604S15"), [&handed](const QVariantMap& args, Screen&) {
        handed = args;
        return ChildResult{};
    });
    // A zero gardener and area mean that no place was handed over; the photos screen then gets 21
    // and 1, the place in hand.
    const struct {
        const char* name;
        qint64 grno, gnareacd; // handed over
        qint64 photosGrno, photosGnareacd;
    } cases[] = {
        {"the caller's place", 21, 3, 21, 3},
        {"none handed", 0, 0, 21, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that a click which opens nothing cannot pass on the arguments of the round
        // before.
        handed.clear();
        auto o = show<OneLine>(
            OneLineEditContract::Args{.plantno = 101, .grno = c.grno, .gnareacd = c.gnareacd}.toMap());
        click(o.get(), "cmdPhotos");
        EXPECT_EQ(handed.value("plantno").toLongLong(), 101);
        EXPECT_EQ(handed.value("grno").toLongLong(), c.photosGrno);
        EXPECT_EQ(handed.value("gnareacd").toLongLong(), c.photosGnareacd);
    }
    EXPECT_EQ(s().flow().grno, 21);
    EXPECT_EQ(s().flow().gnareacd, 1);
}

TEST_F(OneLineScreen, ThePlantIsTheScreensOwnAndItsChildrenTakeItInTheirArgs)
{
    // The window's plant in hand is another one.
    ASSERT_TRUE(plantdata::makePlantCurrent(s(), 102));
    const QVariantMap inHand = s().flow().plantFields;
    auto o = editing(101);
    EXPECT_EQ(widget<QLineEdit>(o.get(), "PLname")->text(), "Acer palmatum 'Bloodgood'");
    EXPECT_EQ(box(o.get(), "Colour"), "Red");
    EXPECT_EQ(s().flow().plantFields, inHand) << "opening";
    const struct {
        const char* button;
        const char* child;
    } cases[] = {
        {"cmdPhotos", PlantPhotosContract::name},
        {"PRINT2", ProfilePrintContract::name},
        {"EDITPLANT", PlantRenameContract::name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QVariantMap handed;
        QVariantMap inHandThere;
        // Reads the plant in hand while the child is open, so swapping it for the call and putting
        // it back afterwards would be noticed too.
        opener.standIn(QString::fromLatin1(c.child), [&](const QVariantMap& args, Screen&) {
            handed = args;
            inHandThere = s().flow().plantFields;
            return ChildResult{};
        });
        click(o.get(), c.button);
        EXPECT_EQ(handed.value("plantno").toLongLong(), 101);
        EXPECT_EQ(inHandThere, inHand);
        EXPECT_EQ(s().flow().plantFields, inHand);
    }

    // Saved, the plant keeps its values; the plant in hand keeps its own.
    typeAndLeave(o.get(), "Colour", "Crimson");
    click(o.get(), "SAVECHGS");
    // typeAndLeave replaces the Red that was in the box, so the stored colour is the new word
    // alone.
    EXPECT_EQ(field(101, "colour"), "Crimson");
    EXPECT_EQ(s().flow().plantFields, inHand);

    // A plant added is handed back, and the plant in hand stays.
    auto a = adding();
    typeLine(a.get(), "Quercus robur");
    click(a.get(), "ADDplant");
    EXPECT_GT(resultOf<OneLineEditContract>(ChildResult{a->result(), a->results()}, s()).added, 104);
    EXPECT_EQ(s().flow().plantFields, inHand);
}

TEST_F(OneLineScreen, APlantNotThereShowsNoOtherPlantsValues)
{
    // Plant 101 is in hand with a genus and a colour. If the screen fell back on it for the
    // unknown number 999, those boxes would not be empty.
    ASSERT_TRUE(plantdata::makePlantCurrent(s(), 101));
    auto o = editing(999);
    EXPECT_EQ(box(o.get(), "Colour"), "");
    EXPECT_EQ(box(o.get(), "Genus"), "");
    EXPECT_EQ(o->plantRecord(), 0);
}
