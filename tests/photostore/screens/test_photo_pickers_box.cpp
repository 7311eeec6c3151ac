#include "frame/PhotoDate.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "plantdata/Fixture.h"
#include "support/screen/ScreenTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace mb::test {
namespace {

// A host screen carrying the pickers over a description box, shown.
struct Pickers : ScreenTest {
    OpenedFolders f;
    ScriptedOpener opener;
    // Built from f.s and opener, so it has to be declared after both: members are initialised in
    // order of declaration.
    ScreenContext ctx{f.s, prompter, opener};
    std::unique_ptr<Screen> host;
    // The box and the description are children of the host, which deletes them. These pointers are
    // valid until the next make() or the end of the test.
    PhotoPickersBox* box = nullptr;
    QPlainTextEdit* description = nullptr;

    Pickers()
    {
        f.open();
        // An opener failure is turned into a test failure here, so it cannot pass unnoticed.
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        f.add("photogrs", {{"picowner", 4}, {"picownerna", "Ann"}, {"piccredits", "Photo (c) Ann"}});
        f.add("photogrs", {{"picowner", 6}, {"picownerna", "Bob"}, {"piccredits", "By Bob"}});
        f.add("locatns", {{"locationno", 2},
                          {"locationna", "Rose walk"},
                          {"loctext", "On the rose walk"},
                          {"locatgrno", 20}});
        // This row has no garden number, so locationGarden() is 0 while it is chosen; Rose walk
        // has 20. The tests use that difference to tell whose details are in force.
        f.add("locatns", {{"locationno", 3}, {"locationna", "Front border"}, {"loctext", "Front"}});
        savePhotoDateText(f.s.system(), f.s.puUsercd, "Taken");
    }
    ~Pickers() override { host.reset(); }

    // May be called repeatedly in one test: the new screen is built first, then the old one is
    // destroyed by the assignment. The description is attached before start(), and zero for owner
    // or location means none is chosen.
    void make(const PhotoPickerOptions& options = {}, qint64 owner = 0, qint64 location = 0)
    {
        host = std::make_unique<Screen>(ctx, QStringLiteral("ZK630S02"));
        auto* layout = new QVBoxLayout(host.get());
        box = new PhotoPickersBox(*host, options, host.get());
        description = new QPlainTextEdit(host.get());
        description->setObjectName("photodesc");
        box->setDescription(description);
        layout->addWidget(box);
        layout->addWidget(description);
        box->start(owner, location);
        host->resize(700, 500);
        host->show();
        processEvents();
    }
    QComboBox* combo(const char* name) { return widget<QComboBox>(host.get(), name); }
    QListWidget* arx() { return widget<QListWidget>(host.get(), "arx"); }
    // Asks whether the widget itself is hidden, not whether it can be seen on the screen. A
    // missing button is a different case, tested with findChild.
    bool shown(const char* name) { return !widget(host.get(), name)->isHidden(); }
};

// The photo editors' buttons carry words; the linking screens' short captions.
TEST_F(Pickers, TheEditNewAndDateTextButtonsCarryTheirHostsCaptions)
{
    const struct {
        bool words;
        QStringList captions; // edit and new photographer, date text, edit and new location
    } cases[] = {{false, {"E", "+", "...", "E", "+"}}, {true, {"Edit", "New", "Edit", "Edit", "New"}}};
    for (const auto& c : cases) {
        PhotoPickerOptions o;
        o.wordButtons = c.words;
        make(o);
        QStringList got;
        for (const char* name :
             {"cmdEditPhotog", "cmdNewPhotog", "cmdEditPicDt", "cmdEditLocn", "cmdNewLocn"})
            got << widget<QPushButton>(host.get(), name)->text();
        EXPECT_EQ(got, c.captions) << c.words;
    }
}

TEST_F(Pickers, TheStartChoosesTheGivenNumbersAndTheLocationsTextAndGarden)
{
    // The numbers are picowner and locationno, not positions in the lists: 6 is Bob and 2 is Rose
    // walk.
    make({}, 6, 2);
    EXPECT_EQ(combo("PHOTOGSx")->currentText(), "Bob");
    EXPECT_EQ(combo("LOCNSx")->currentText(), "Rose walk");
    EXPECT_EQ(box->locationText(), "On the rose walk");
    EXPECT_EQ(box->locationGarden(), 20);
    EXPECT_EQ(box->photographerNumber(), 6);
    EXPECT_EQ(box->takenText(), "Taken");
    for (const char* undo : {"cmdUndo1", "cmdUndo2", "cmdUndo3"})
        EXPECT_FALSE(shown(undo)) << undo;
    EXPECT_FALSE(shown("arx"));
    EXPECT_FALSE(shown("location"));

    // The earlier choice of Bob must not survive a number that has no row, so the index falls to
    // -1 and the number to 0.
    box->preselect(99, 0);
    EXPECT_EQ(combo("PHOTOGSx")->currentIndex(), -1) << "no row of that number: nothing chosen";
    EXPECT_EQ(box->photographerNumber(), 0);
}

TEST_F(Pickers, InsertsGoIntoTheDescriptionAndTheLastCanBeUndone)
{
    make({}, 4, 3);
    description->setPlainText("old");
    click(host.get(), "cmdInsPTGR1");
    // Line ends are stored as \r. The credit goes above the old text, and the stored result ends
    // in \r although the box was given just "old".
    EXPECT_EQ(box->storedDescription(), "Photo (c) Ann\rold\r");
    EXPECT_TRUE(shown("cmdUndo1"));
    // The day name is part of the inserted text: 1 June 2026 is a Monday, hence "Taken Mon" before
    // the date in the session's format.
    box->setDate(QDate(2026, 6, 1));
    click(host.get(), "cmdInsDt2");
    EXPECT_EQ(box->storedDescription(),
              "Photo (c) Ann\rold\r\rTaken Mon " + QDate(2026, 6, 1).toString(f.s.datefmt));
    // There is one level of undo. The second insert takes it over, so the button beside the first
    // insert disappears and the one beside the date appears.
    EXPECT_FALSE(shown("cmdUndo1"));
    EXPECT_TRUE(shown("cmdUndo2"));
    click(host.get(), "cmdUndo2");
    EXPECT_EQ(box->storedDescription(), "Photo (c) Ann\rold\r") << "back to after the first insert";
    for (const char* undo : {"cmdUndo1", "cmdUndo2", "cmdUndo3"})
        EXPECT_FALSE(shown(undo));
    click(host.get(), "cmdInsLocn2");
    // A location added at the bottom is wrapped in \r on both sides, whereas the date above had
    // one in front and none behind.
    EXPECT_EQ(box->storedDescription(), "Photo (c) Ann\rold\r\rFront\r");
    EXPECT_TRUE(shown("cmdUndo3"));
}

TEST_F(Pickers, NothingChosenOrThePlaceholderIsRefusedByInsertsAndEdit)
{
    make();
    description->setPlainText("kept");
    // Queued in the order of the clicks below: insert then edit for the photographer, and the same
    // pair for the location. The refusal must come before a screen is opened, which the empty list
    // of opened names confirms.
    prompter.expectMessage("Select a Photographer and try again")
        .expectMessage("Select a Photographer and try again")
        .expectMessage("Select a Location and try again")
        .expectMessage("Select a Location and try again");
    click(host.get(), "cmdInsPTGR2");
    click(host.get(), "cmdEditPhotog");
    click(host.get(), "cmdInsLOCN1");
    click(host.get(), "cmdEditLocn");
    EXPECT_EQ(description->toPlainText(), "kept");
    EXPECT_TRUE(opener.openedNames().isEmpty());
}

TEST_F(Pickers, TheLookUpsListMatchesAnywhereAndAPickChoosesWithoutTheLocationsText)
{
    make({}, 0, 3);
    auto* lokup = widget<QLineEdit>(host.get(), "lokupLoc");
    QTest::keyClicks(lokup, "r");
    EXPECT_FALSE(arx()->isVisible()) << "one letter";
    // With "ro" typed the list opens, and both rows match: Rose walk at its start, Front border
    // inside "Front". Row 1, counted from zero, is therefore Rose walk.
    QTest::keyClicks(lokup, "o");
    ASSERT_TRUE(arx()->isVisible());
    EXPECT_EQ(texts(arx()), QStringList({"Front border", "Rose walk"}));
    clickRow(arx(), 1);
    EXPECT_EQ(combo("LOCNSx")->currentText(), "Rose walk");
    EXPECT_EQ(lokup->text(), "");
    EXPECT_FALSE(arx()->isVisible());
    EXPECT_EQ(box->locationText(), "Front")
        << "a pick from the match list keeps the text of the list's choice";
    // Rose walk would give 20. The 0 shows that the garden, like the text, still belongs to Front
    // border.
    EXPECT_EQ(box->locationGarden(), 0);

    QTest::keyClicks(lokup, "zz");
    EXPECT_FALSE(arx()->isVisible()) << "no match";

    bool heard = false;
    // The signal must also come when the photographer is picked from the match list and not from
    // the combo itself.
    QObject::connect(box, &PhotoPickersBox::photographerPicked, [&] { heard = true; });
    QTest::keyClicks(widget<QLineEdit>(host.get(), "LokupTxt"), "bo");
    clickRow(arx(), 0);
    EXPECT_EQ(combo("PHOTOGSx")->currentText(), "Bob");
    EXPECT_TRUE(heard);
}

TEST_F(Pickers, EditAndNewRebuildTheirListAndChooseTheRowTheScreenReported)
{
    make({}, 4, 0);
    opener.standIn("ZK100S82", [&](const QVariantMap& args, Screen&) {
        EXPECT_FALSE(args.value("adding").toBool());
        f.db().update("photogrs", args.value("recno").toLongLong(), {{"picownerna", "Anna"}});
        return ChildResult{0, {{"wasEdited", true}, {"photGrecno", args.value("recno")}}, false};
    });
    click(host.get(), "cmdEditPhotog");
    EXPECT_EQ(combo("PHOTOGSx")->currentText(), "Anna");

    opener.standIn("ZK100S84", [&](const QVariantMap& args, Screen&) {
        EXPECT_TRUE(args.value("adding").toBool());
        const qint64 rec =
            f.add("locatns", {{"locationno", 5}, {"locationna", "Pond"}, {"loctext", "By the pond"}});
        // The location screen reports its new row under photGrecno too, the same key as the
        // photographer screen. The box must turn that record number into location number 5.
        return ChildResult{0, {{"wasadded", true}, {"photGrecno", rec}}, false};
    });
    click(host.get(), "cmdNewLocn");
    EXPECT_EQ(combo("LOCNSx")->currentText(), "Pond");
    EXPECT_EQ(box->locationNumber(), 5);
    EXPECT_EQ(box->locationText(), "") << "the new choice does not take its text";
    EXPECT_EQ(combo("PHOTOGSx")->currentText(), "Anna") << "the other list keeps its choice";
}

TEST_F(Pickers, TheDateTextIsReadAgainAfterItsScreen)
{
    make();
    opener.standIn("ZK100S83", [&](const QVariantMap&, Screen&) {
        savePhotoDateText(f.s.system(), f.s.puUsercd, "  Snapped ");
        return ChildResult{};
    });
    click(host.get(), "cmdEditPicDt");
    EXPECT_EQ(box->takenText(), "Snapped");
}

TEST_F(Pickers, AHostWithoutInsertsHasNoInsertOrUndoButtons)
{
    PhotoPickerOptions o;
    o.photographerInserts = o.dateInserts = o.locationInserts = false;
    // Without the location choice the list still shows the starting row, but its garden, 20, is
    // not taken over.
    o.locationChoice = false;
    make(o, 0, 2);
    for (const char* name : {"cmdInsPTGR1", "cmdInsDt1", "cmdInsLOCN1", "cmdUndo1", "cmdUndo2", "cmdUndo3"})
        EXPECT_EQ(host->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(combo("LOCNSx")->currentText(), "Rose walk");
    EXPECT_EQ(box->locationGarden(), 0) << "the choice does nothing here";

    // A host can give the insert buttons its own object names, and they must then be found under
    // those names.
    PhotoPickerOptions named;
    named.insertBeginning = "ComposeDe";
    named.insertBottom = "Command5";
    make(named);
    EXPECT_NE(host->findChild<QWidget*>("ComposeDe"), nullptr);
    EXPECT_NE(host->findChild<QWidget*>("Command5"), nullptr);
}

} // namespace
} // namespace mb::test
