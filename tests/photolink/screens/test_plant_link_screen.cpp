#include "frame/screens/HelpDrop.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "photolink/screens/PlantLinkScreen.h"
#include "photolink/screens/SelectPlantScreen.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/MatchLookup.h"
#include "plantdata/PickLists.h"

#include <QApplication>
#include <QDrag>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

namespace {

// Rows and files the cases share. Plants 7 and 8 are both Rosa canina and differ only in the
// cultivar, while plant 9 is the only Rodgersia, so a pick can lead to one plant or to several.
// Changing these rows changes what the type-ahead boxes find below.
struct PlantLink : PhotoScreenTest {
    // Members are initialised in the order they are declared: mkdir needs the folder to exist, and
    // the drive table needs the path that mkdir returned.
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    PlantLink()
    {
        // Folder code 1 is P:\Photos\. Through the drive table, P:\Photos\rose.jpg is the file
        // Photos/rose.jpg below mount, which is written further down.
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        f.add("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
        f.add("gendata", {{"genuscd", 6}, {"genus", "Rodgersia"}});
        f.add("specdata", {{"genuscd", 5}, {"speciescd", 2}, {"species", "canina"}});
        f.add("plants",
              {{"plantno", 7}, {"genuscd", 5}, {"speciescd", 2}, {"genus", "Rosa"}, {"species", "canina"}});
        f.add("plants", {{"plantno", 8},
                         {"genuscd", 5},
                         {"speciescd", 2},
                         {"genus", "Rosa"},
                         {"species", "canina"},
                         {"cultivar", "Albertine"}});
        f.add("plants", {{"plantno", 9}, {"genuscd", 6}, {"genus", "Rodgersia"}, {"species", "pinnata"}});
        f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Pond"}});
        // Only plant 7 has a specimen. The specimen page is expected to be usable for it and
        // disabled once plant 8 is chosen.
        f.add("specimen", {{"plantno", 7},
                           {"specimenno", 3},
                           {"grno", 20},
                           {"gnareacd", 1},
                           {"smnsqty", 1},
                           {"gardref", "A1"},
                           {"specimende", "big"}});
        f.add("photogrs", {{"picowner", 4}, {"picownerna", "Ann"}, {"piccredits", "(c) Ann"}});
        // A real picture, so that ADD does not first ask whether to link a file it cannot show.
        writeJpeg(mount + "/Photos/rose.jpg", 40, 30);
        // Has to come after the paths row is added. A case that adds another folder calls it
        // again.
        plantdata::Q6FillPTHS(f.s);
        opener.runReal(PlantLinkScreen::kName, PlantLinkScreen::factory(drives));
        opener.runReal(SelectPlantScreen::kName, SelectPlantScreen::factory());
    }
    // Arguments for rose.jpg in folder 1, to be linked to plant 7. Owner 4 is the photographer
    // Ann; a case passes 0 to have none, and ADD then asks about the photographer too.
    static PhotoLinkArgs file(qint64 owner = 4)
    {
        return {QDate(), owner, 0, 0, 0, {"P:\\Photos\\rose.jpg", 1, "ROSE", "jpg"}, 7};
    }
};

// Follows one new photo from opening to the stored rows: a specimen is picked on the second page,
// the title and description are filled by buttons, and ADD writes one picheads row and one
// plantpic row.
TEST_F(PlantLink, ANewPhotoIsLinkedToThePlantAndAChosenSpecimen)
{
    run<PlantLinkContract>(file(), [&](Screen& s) {
        EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().startsWith("Rosa canina"));
        EXPECT_EQ(find<QLineEdit>(s, "phototitle")->text(), "ROSE");
        EXPECT_EQ(find<QLineEdit>(s, "specimenDE")->text(), "SPECIMEN:- Not identified");
        EXPECT_TRUE(find<QLabel>(s, "lblPhotoCount")->text().startsWith("0 photos"));
        auto* pages = find<QTabWidget>(s, "pages");
        pages->setCurrentIndex(1);
        auto* list = find<QListWidget>(s, "SMNSindx");
        // Queued before the click on applySO, because the divider is no specimen and the screen
        // answers with this message instead of going back to the first page.
        prompter.expectMessage("Invalid selection");
        clickRow(list, 0); // the divider
        click(&s, "applySO");
        clickRow(list, 3);
        click(&s, "applySO");
        EXPECT_EQ(pages->currentIndex(), 0);
        // The text joins the specimen's gardref and specimende: A1 and big give "A1 : big".
        EXPECT_EQ(find<QLineEdit>(s, "specimenDE")->text(), "SPECIMEN:-A1 : big");
        click(&s, "cmdGeneral");
        EXPECT_EQ(find<QLineEdit>(s, "phototitle")->text(), "General view of plant");
        click(&s, "ComposeDe");
        // The credits of photographer 4, followed by two line ends. They show as \n in the editor
        // but are stored as \r, which is why the database check below expects "(c) Ann\r\r".
        EXPECT_EQ(find<QPlainTextEdit>(s, "photodesc")->toPlainText(), "(c) Ann\n\n");
        // The arguments name no location, so ADD asks before it writes. The photographer is known
        // and is not asked about.
        prompter.answer(Answer::Yes, "A Location has not been selected");
        prompter.expectNotice("Photo has been added");
        click(&s, "ADD");
    });
    EXPECT_EQ(get("SELECT phototitle || '|' || photodesc || '|' || oleflag || '|' || picowner FROM picheads")
                  .toString(),
              "General view of plant|(c) Ann\r\r|L|4");
    // Plant 7 had no photos, so this link gets seq 1 and becomes the main picture; the last 3 is
    // the specimen chosen above.
    EXPECT_EQ(
        get("SELECT plantno || '/' || seq || '/' || mainpic || '/' || specimenno FROM plantpic").toString(),
        "7/1/1/3");
}

// Chooses a plant by cultivar, by genus and by species in turn, with a plant finder that hands
// back nothing in between, then leaves without adding.
TEST_F(PlantLink, TheTypeAheadBoxesAndTheSelectionScreenChooseAnotherPlant)
{
    run<PlantLinkContract>(file(), [&](Screen& s) {
        auto* arx = find<QListWidget>(s, "arx");
        QTest::keyClicks(find<QLineEdit>(s, "TC"), "al");
        ASSERT_TRUE(arx->isVisible());
        EXPECT_EQ(texts(arx), QStringList({"' Albertine' (in Rosa canina)"}));
        clickRow(arx, 0);
        EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().contains("Albertine"));
        EXPECT_EQ(find<QLineEdit>(s, "specimenDE")->text(), "Specimens not defined");
        EXPECT_FALSE(find<QTabWidget>(s, "pages")->isTabEnabled(1));

        QTest::keyClicks(find<QLineEdit>(s, "GEN"), "ro");
        EXPECT_EQ(texts(arx), QStringList({"Rodgersia", "Rosa"}));
        // These keys are added to the "ro" already in the box, which makes it "rod " and leaves
        // Rodgersia alone. Its only plant is 9, so no selection screen is needed.
        QTest::keyClicks(find<QLineEdit>(s, "GEN"), "d ");
        EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().startsWith("Rodgersia"))
            << "one plant: chosen at once";
        // The plant finder starts on the genus picked here last.
        QVariantMap finderArgs;
        // Records the arguments and returns an empty result, as if the finder had been left
        // without a choice. The plant on the screen must then stay as it was.
        opener.standIn("ZK100S00", [&](const QVariantMap& args, Screen&) {
            finderArgs = args;
            return ChildResult{};
        });
        click(&s, "cmdGetPlant");
        EXPECT_EQ(finderArgs.value("genus").toString(), "Rodgersia");
        EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().startsWith("Rodgersia"));

        opener.onOpen([](Screen& child) {
            if (child.formName() != "ZK630S04")
                return;
            // The zero timer puts the clicks off until the event loop runs again, rather than
            // closing the child from inside the hook that announces it. With the child as context,
            // the timer is dropped if the child goes first.
            QTimer::singleShot(0, &child, [&child] {
                clickRow(find<QListWidget>(child, "List1"), 1);
                click(&child, "cmdSelect");
            });
        });
        // Rosa canina covers plants 7 and 8, so picking the species opens the selection screen,
        // where the hook above makes the choice.
        QTest::keyClicks(find<QLineEdit>(s, "TS"), "can");
        clickRow(arx, 0);
        EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().startsWith("Rosa canina"));
        opener.onOpen({});
        click(&s, "cmdClose");
    });
    // Just the species pick asked which plant: the cultivar belonged to plant 8 alone and
    // Rodgersia had a single plant.
    EXPECT_EQ(opener.openedNames().count("ZK630S04"), 1);
    EXPECT_EQ(get("SELECT count(*) FROM plantpic").toInt(), 0) << "Back writes nothing";
}

// A plant chosen here is the screen's own: the finder and the web search
// start on it, the caller hears of it, and the program's current plant
// stays the caller's.
TEST_F(PlantLink, AChosenPlantIsTheScreensOwnAndHandedBack)
{
    // The current plant is 9 while the arguments name plant 7. The different genera show which of
    // them the finder starts on: Rodgersia before a choice is made here, Rosa after it.
    plantdata::makePlantCurrent(f.s, 9);
    QStringList finderGenera;
    opener.standIn("ZK100S00", [&](const QVariantMap& args, Screen&) {
        finderGenera << PlantFinderContract::Args::fromMap(args).genus;
        return ChildResult{};
    });
    QList<qint64> searched;
    opener.standIn("ZK100S33", [&](const QVariantMap& args, Screen&) {
        searched << WebPhotoSearchContract::Args::fromMap(args).plantno;
        return ChildResult{};
    });
    const PlantLinkContract::Result r = run<PlantLinkContract>(file(), [&](Screen& s) {
        click(&s, "cmdGetPlant");
        QTest::keyClicks(find<QLineEdit>(s, "TC"), "al");
        clickRow(find<QListWidget>(s, "arx"), 0);
        EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().contains("Albertine"));
        click(&s, "cmdGetPlant");
        click(&s, "cmdGoogle");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(finderGenera, (QStringList{"Rodgersia", "Rosa"}))
        << "the current plant's, then the chosen one's";
    EXPECT_EQ(searched, QList<qint64>{8});
    // The chosen plant 8 travels in the result, while the session still holds plant 9 with its
    // genus.
    EXPECT_EQ(r.plantno, 8);
    EXPECT_EQ(f.s.plant("plantno").toLongLong(), 9);
    EXPECT_EQ(f.s.plant("genus").toString(), "Rodgersia");
    // Opened and left alone, it hands back none.
    EXPECT_EQ(run<PlantLinkContract>(file(), [&](Screen& s) { click(&s, "cmdClose"); }).plantno, 0);
}

TEST_F(PlantLink, ThePointerMovesTheFocusAndTheHelpDropsNowhere)
{
    run<PlantLinkContract>(file(), [&](Screen& s) {
        // A widget reports hasFocus only in the active window, so the screen is made active before
        // any focus is checked.
        s.activateWindow();
        QApplication::setActiveWindow(&s);
        processEvents();
        auto* arx = find<QListWidget>(s, "arx");
        // Sends the bare event straight to the widget, without moving a real pointer. sendEvent
        // returns after the event is handled, so the focus can be checked on the next line.
        auto send = [](QWidget* w, QEvent::Type type) {
            QEvent e(type);
            QCoreApplication::sendEvent(w, &e);
        };
        for (const char* name : {"GEN", "TS", "TC"}) {
            send(find<QLineEdit>(s, name), QEvent::Enter);
            EXPECT_TRUE(find<QLineEdit>(s, name)->hasFocus()) << name;
            send(find<QLineEdit>(s, name), QEvent::Leave);
            EXPECT_TRUE(find<QLineEdit>(s, name)->hasFocus()) << name << ": no list, the focus stays";
        }
        QTest::keyClicks(find<QLineEdit>(s, "TC"), "al");
        ASSERT_TRUE(arx->isVisible());
        send(find<QLineEdit>(s, "TC"), QEvent::Leave);
        EXPECT_TRUE(arx->hasFocus()) << "into the list that shows";
        send(find<QLineEdit>(s, "GEN"), QEvent::Enter);
        EXPECT_TRUE(find<QLineEdit>(s, "GEN")->hasFocus());
        EXPECT_FALSE(arx->isVisible()) << "the list hides as it loses the focus";

        EXPECT_EQ(find<QPushButton>(s, "cmdHelp")->toolTip(), "Help");
        auto* drop = s.findChild<HelpDrop*>();
        ASSERT_TRUE(drop);
        // No widget on either page may give a help code, which is what "the help drops nowhere"
        // means here.
        for (const char* page : {"Page1", "Page2"})
            for (const QWidget* w : find<QWidget>(s, page)->findChildren<QWidget*>())
                EXPECT_EQ(drop->codeAt(w), "") << w->objectName().toStdString();
        bool dragged = false;
        // Takes the place of the real drag, which would wait for the mouse to be released. The
        // flag shows that the runner was called; without it the pointer check inside could be
        // skipped unnoticed.
        drop->setDragRunner([&](QDrag& drag) {
            dragged = true;
            // QPixmap has no comparison by content, so both pointers are compared as images.
            EXPECT_EQ(drag.dragCursor(Qt::IgnoreAction).toImage(), HelpDrop::noDropPointer().toImage());
        });
        QTest::mousePress(find<QPushButton>(s, "cmdHelp"), Qt::LeftButton);
        EXPECT_TRUE(dragged);
        click(&s, "cmdClose");
    });
}

// A long cultivar or species list shows a page at the keystroke and reads on
// as it is scrolled, row for row as the whole look-up; a row of a later page
// picks its own plant or species.
TEST_F(PlantLink, ALongCultivarOrSpeciesListIsReadOnAsItIsScrolled)
{
    // Adds 250 cultivars and 250 species, which with the fixture's Albertine and canina makes 251
    // matches for each box. The three-digit numbers keep text order and number order the same, and
    // species codes from 10 upwards stay clear of code 2.
    for (int i = 0; i < 250; ++i) {
        const QString name = QString("Ca%1").arg(i, 3, 10, QChar('0'));
        f.add("plants", {{"plantno", 100 + i},
                         {"genuscd", 5},
                         {"speciescd", 2},
                         {"genus", "Rosa"},
                         {"species", "canina"},
                         {"cultivar", QString("Alba %1").arg(i, 3, 10, QChar('0'))}});
        f.add("specdata", {{"genuscd", 5}, {"speciescd", 10 + i}, {"species", name}});
    }
    // Albertine sorts after "Alba 249" and canina after "Ca249", so the row to pick is the last
    // one in both lists.
    const struct {
        const char* box;
        const char* typed;
        const char* last; // the last row, picked
        const char* plant;
    } cases[] = {{"TC", "al", "' Albertine' (in Rosa canina)", "Albertine"},
                 {"TS", "ca", "Rosa canina", "Rosa canina"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // The look-up without paging serves as the yardstick for the list on the screen. The box
        // name is wrapped in QByteArray because == on two char pointers would compare addresses,
        // not text.
        const MatchRows whole =
            QByteArray(c.box) == "TC"
                ? lookupCultivars(f.db(), matchKey(c.typed), MatchSource::Mine, f.s.hasSSPindx)
                : lookupSpecies(f.db(), matchKey(c.typed), MatchSource::Mine);
        ASSERT_EQ(whole.size(), 251);
        QStringList wholeTexts;
        for (const MatchRow& r : whole)
            wholeTexts << r.text;
        ASSERT_EQ(wholeTexts.last(), c.last);
        run<PlantLinkContract>(file(), [&](Screen& s) {
            // Needed for the species case: Rosa canina has many plants by now, so the selection
            // screen opens and its first row is taken. The cultivar pick leads to one plant.
            opener.onOpen([](Screen& child) {
                if (child.formName() == "ZK630S04")
                    QTimer::singleShot(0, &child, [&child] {
                        clickRow(find<QListWidget>(child, "List1"), 0);
                        click(&child, "cmdSelect");
                    });
            });
            auto* arx = find<QListWidget>(s, "arx");
            QTest::keyClicks(find<QLineEdit>(s, c.box), c.typed);
            ASSERT_EQ(arx->count(), 100) << "one page at the keystroke";
            // Each jump to the bottom makes the list read on, and processEvents lets that finish
            // before the new, larger maximum is read. Three rounds are enough for the 251 rows.
            for (int i = 0; i < 3; ++i) {
                arx->verticalScrollBar()->setValue(arx->verticalScrollBar()->maximum());
                processEvents();
            }
            EXPECT_EQ(texts(arx), wholeTexts);
            // Row 250 is the 251st and was not in the first page of 100, so this shows that rows
            // read later carry their own plant or species.
            clickRow(arx, 250);
            EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().contains(c.plant))
                << find<QLineEdit>(s, "plname")->text().toStdString();
            opener.onOpen({});
            click(&s, "cmdClose");
        });
    }
}

TEST_F(PlantLink, AKnownPhotoIsSharedAndAPlantFinderCancelKeepsThePlant)
{
    // The name and type differ in case from the ROSE and jpg in the arguments, yet in folder 1
    // they count as the same file.
    f.add("picheads", {{"picno", 5},
                       {"picpathcd", 1},
                       {"picfname", "rose"},
                       {"picftype", "JPG"},
                       {"phototitle", "Roses"},
                       {"photodesc", "June"},
                       {"picdate", QDate(2025, 6, 1)}});
    f.add("plantpic", {{"plantno", 8}, {"picno", 5}, {"seq", 1}, {"mainpic", true}});
    // Plant 7 already has a photo with seq 3, so the shared photo must be put behind it.
    f.add("plantpic", {{"plantno", 7}, {"picno", 6}, {"seq", 3}});
    opener.standIn("ZK100S00", ChildResult{});
    prompter.expectMessage("This photo in this folder has already been linked");
    // Owner 0 makes ADD ask about the photographer as well as the location. The title and
    // description come from the stored record, not from the file name.
    run<PlantLinkContract>(file(0), [&](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "phototitle")->text(), "Roses");
        EXPECT_EQ(find<QPlainTextEdit>(s, "photodesc")->toPlainText(), "June");
        click(&s, "cmdGetPlant");
        EXPECT_TRUE(find<QLineEdit>(s, "plname")->text().startsWith("Rosa canina"));
        prompter.answer(Answer::Yes, "A Photographer has not been selected")
            .answer(Answer::Yes, "A Location has not been selected")
            .expectMessage("Photo has been UPDATED");
        click(&s, "ADD");
    });
    // The two columns run together: seq 4, the next after 3, and mainpic 0.
    EXPECT_EQ(get("SELECT seq || mainpic FROM plantpic WHERE plantno = 7 AND picno = 5").toString(), "40");
    EXPECT_EQ(get("SELECT picowner FROM picheads").toInt(), 0);
}

// A file whose name a photo of another folder has is told of, that folder named.
TEST_F(PlantLink, ANamesakeInAnotherFolderIsToldOfByItsFolder)
{
    f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Other\\"}, {"pathp", true}});
    f.add("picheads", {{"picno", 5}, {"picpathcd", 2}, {"picfname", "rose"}, {"picftype", "jpg"}});
    // The fixture filled the folder list before folder 2 was added, so it is filled again for the
    // message to name that folder.
    plantdata::Q6FillPTHS(f.s);
    // Raised as the screen opens, so it is queued before run; the lambda only closes the screen.
    prompter.expectMessage("A DUPLICATE file name exists");
    run<PlantLinkContract>(file(), [&](Screen& s) { click(&s, "cmdClose"); });
    const QStringList told = prompter.texts(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("exists in:- P:\\Other\\\n")) << told[0].toStdString();
}

} // namespace

// A file that does not decode as a picture is asked about before the other
// questions: No writes nothing and leaves the screen open.
TEST_F(PlantLink, AFileThatIsNoPictureIsAskedAboutAtAdd)
{
    // The folder is the one mounted as P:, and the file has a jpg name but plain text inside, so
    // only decoding can tell that it is no picture.
    disk.write("disk/Photos/notes.jpg", "plain words, no picture");
    const QString question = "This file is not a picture it can show: link it anyway?";
    run<PlantLinkContract>({QDate(), 4, 0, 0, 0, {"P:\\Photos\\notes.jpg", 1, "NOTES", "jpg"}, 7},
                           [&](Screen& s) {
                               // No other reply is queued, as No has to end the ADD at once. The
                               // second ADD below asks the same question again and, after Yes,
                               // goes on to the location.
                               prompter.answer(Answer::No, question);
                               click(&s, "ADD");
                               EXPECT_TRUE(s.isVisible());
                               EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 0);
                               prompter.answer(Answer::Yes, question)
                                   .answer(Answer::Yes, "A Location has not been selected")
                                   .expectNotice("Photo has been added");
                               click(&s, "ADD");
                           });
    EXPECT_EQ(get("SELECT picfname || '/' || oleflag FROM picheads").toString(), "NOTES/L");
    EXPECT_EQ(get("SELECT count(*) FROM plantpic").toInt(), 1);
}
