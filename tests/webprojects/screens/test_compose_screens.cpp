#include "WebScreenFixture.h"

#include "platform/db/DbError.h"
#include "webprojects/WebHeader.h"
#include "webprojects/screens/ComposeTextScreen.h"
#include "webprojects/screens/LinkChoiceScreen.h"

#include <QLabel>
#include <QTextBrowser>

using namespace mb;
using namespace mb::test;

namespace {

// A placed photo (number 1, file E:\Photos\ROSE.jpg) linked to plant 12
// (specimen 2, accession A-7) and to the area (3, 7) of Ann Lee.
struct ComposeTest : WebScreenTest {
    // Member initialisers run after the base fixture is built and before the constructor body, so
    // the project already exists when the wpdets row below needs its number.
    qint64 projno = webprojects::createProject(db(), "roses", std::nullopt).projno;
    qint64 recno = 0;
    // The same picture is known in two ways: the screens are handed this real path on the test
    // disk, while picheads holds the name in pieces, ROSE and jpg.
    QString file = disk + "/Photos/ROSE.jpg";

    ComposeTest()
    {
        opener.runReal(LinkChoiceScreen::kName, LinkChoiceScreen::factory());
        // One class serves both names, and the Kind given to the factory makes it the plant form
        // or the area form. Both share the fixture's links object, which is how a test can read
        // links.opened after a click on an address.
        opener.runReal("ZK642S08", ComposeTextScreen::factory(ComposeTextScreen::Kind::Plant, &links));
        opener.runReal("ZK642S09", ComposeTextScreen::factory(ComposeTextScreen::Kind::Area, &links));
        QDir().mkpath(disk + "/Photos");
        QImage(40, 30, QImage::Format_RGB32).save(file, "JPG");
        db().insert("picheads", {{"picno", 1},
                                 {"picpathcd", 1},
                                 {"picfname", "ROSE"},
                                 {"picftype", "jpg"},
                                 {"oleflag", "L"},
                                 {"photodesc", "My own words"}});
        // The row number is kept because args() passes it on. The row has no title or text of its
        // own, the starting texts come in through args(), so whatever is found in these columns
        // later was put there by a save.
        recno = db().insert("wpdets", {{"projno", projno}, {"wspageno", 1}, {"wspicno", 1}, {"seq", 1}});
        db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
        db().insert("specimen", {{"plantno", 12}, {"specimenno", 2}, {"gardref", "A-7"}});
        db().insert("gardener", {{"grno", 3}, {"firstname", "Ann"}, {"surname", "Lee"}});
        db().insert("gnareas", {{"grno", 3}, {"gnareacd", 7}, {"areadesc", "Border"}});
    }
    // Builds the arguments by position, so the order here must follow ComposeArgs. A zero means no
    // link of that sort: args(12, 2) is a plant with a specimen, args(12, 0) the plant alone, and
    // args(0, 0, 3, 7) an area. The double space in the title survives a save, as the area test
    // shows.
    ComposeArgs args(qint64 plantno, qint64 specimenno, qint64 grno = 0, qint64 gnareacd = 0)
    {
        return {file, 1, recno, "Old  title", "Old text", plantno, specimenno, grno, gnareacd};
    }
};

} // namespace

TEST_F(ComposeTest, TheChooserMarksOneLinkAndWhetherTheProjectTakesIt)
{
    // Plant 40 has no row in plants, so it gets no line, but it keeps its place among the links.
    // The three lines shown therefore belong to links 0, 0 and 2: the plant, its specimen and the
    // area.
    const LinkChoiceContract::Args withLinks{file, 1, {{12, 2, 0, 0}, {40, 0, 0, 0}, {0, 0, 3, 7}}};
    prompter.expectMessage("ERROR:- Not found in PLANTS");
    auto r = run<LinkChoiceContract>(withLinks, [this](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "txtImageName")->text(), "ROSE.jpg");
        QListWidget* list = find<QListWidget>(s, "lstLinks");
        EXPECT_EQ(texts(list),
                  QStringList({"Rosa", "      Specimen Accession No: A-7            ", "Ann Lee : Border"}));
        clickRow(list, 1); // the specimen's line chooses its plant
        click(&s, "cmdCompose");
    });
    EXPECT_EQ(r.picked, 0);
    EXPECT_FALSE(r.linktoproj);
    r = run<LinkChoiceContract>(withLinks, [](Screen& s) {
        clickRow(find<QListWidget>(s, "lstLinks"), 2);
        click(&s, "chkLinkProj");
    });
    EXPECT_EQ(r.picked, 2);
    EXPECT_TRUE(r.linktoproj);

    // Without links: both ask for a line, the box stays checked, Cancel chooses nothing.
    r = run<LinkChoiceContract>({file, 1, {}}, [this](Screen& s) {
        EXPECT_EQ(texts(find<QListWidget>(s, "lstLinks")), QStringList{"No valid links"});
        prompter.expectNotice("Select an item for use in Composing text");
        click(&s, "cmdCompose");
        prompter.expectNotice("Select an item in the list");
        click(&s, "chkLinkProj");
        EXPECT_TRUE(find<QCheckBox>(s, "chkLinkProj")->isChecked());
        click(&s, "cmdCancel");
    });
    // A cancelled choice is -1 and not 0, because 0 is a valid answer, the first link.
    EXPECT_EQ(r.picked, -1);
}

TEST_F(ComposeTest, APlantPhotosTextIsComposedFromTheChosenLinksPlantAndSpecimen)
{
    // The picker's answer is fixed here. The composer uses instext and puts "Common Name: " in
    // front of it before adding it to the description.
    opener.standIn("ZK648S04", ChildResult{1, {{"inscode", 2}, {"instext", "Dog rose"}}});
    const auto r = run<PlantTextContract>(args(12, 2), [this](Screen& s) {
        auto& c = static_cast<ComposeTextScreen&>(s);
        // Given a specimen, the composer opens on that source, where Edit is off. Switching to the
        // photo's own description below turns Edit on, so the button follows the active source.
        // Save is off because no text has changed yet.
        EXPECT_EQ(c.source(), ComposeTextScreen::Source::Specimen);
        EXPECT_EQ(find<QPlainTextEdit>(s, "txtCopy")->toPlainText(), "Accession No: A-7");
        EXPECT_FALSE(find(s, "cmdEdit")->isEnabled());
        EXPECT_FALSE(find(s, "cmdSave")->isEnabled());
        click(&s, "cmdPhotoDesc");
        EXPECT_EQ(find<QPlainTextEdit>(s, "txtCopy")->toPlainText(), "My own words");
        EXPECT_TRUE(find(s, "cmdEdit")->isEnabled());
        // The two targets behave differently. The title is replaced, "Old  title" becoming "Rosa",
        // while the description grows by a line at a time, joined with a carriage return: "Old
        // text", then "Rosa", then the picked common name.
        click(&s, "cmdFullToTitle");
        EXPECT_EQ(find<QLineEdit>(s, "wPicTitle")->text(), "Rosa");
        click(&s, "cmdFullToDesc");
        click(&s, "cmdCommonName");
        EXPECT_EQ(c.description(), "Old text\rRosa\rCommon Name: Dog rose");
        // With links enabled the box shows addresses as links and takes no typing.
        EXPECT_TRUE(find<QTextBrowser>(s, "wPhotoDesc")->isReadOnly());
        click(&s, "chkLinks");
        EXPECT_FALSE(find<QCheckBox>(s, "chkLinks")->isChecked());
        EXPECT_FALSE(find<QTextBrowser>(s, "wPhotoDesc")->isReadOnly());
        // Answering No leaves the composer open with its texts as they were, which is what lets
        // the cmdSave below still store them.
        prompter.answer(Answer::No, "Discard changes?");
        click(&s, "cmdClose");
        EXPECT_TRUE(s.isVisible());
        click(&s, "cmdSave");
    });
    EXPECT_TRUE(r.wasChanged);
    EXPECT_EQ(r.title, "Rosa");
    // Joining both columns checks them in one comparison. No WHERE is needed because the fixture
    // places a single photo. The carriage returns reach the table unchanged.
    EXPECT_EQ(get("SELECT wpictitle || '|' || wphotodesc FROM wpdets").toString(),
              "Rosa|Old text\rRosa\rCommon Name: Dog rose");
    // indexOf gives -1 when the picker was not opened, and the ASSERT stops the test before that
    // is used as an index.
    const qsizetype picker = opener.openedNames().indexOf("ZK648S04");
    ASSERT_GE(picker, 0);
    EXPECT_EQ(opener.calls()[picker].args.value("plantno").toLongLong(), 12)
        << "the picker is given the plant";

    // Without a specimen the specimen source is off; closing unchanged asks nothing.
    run<PlantTextContract>(args(12, 0), [](Screen& s) {
        EXPECT_FALSE(find(s, "cmdSpecimen")->isEnabled());
        EXPECT_EQ(static_cast<ComposeTextScreen&>(s).source(), ComposeTextScreen::Source::PhotoDesc);
        click(&s, "cmdClose");
    });
}

TEST_F(ComposeTest, AnAreaPhotosTextOffersTheGardenerTheAreaAndItsPlants)
{
    // This row marks plant 12 on the photo. With it, the copied text names the plant above the
    // line that heads the other plants.
    db().insert("picdets", {{"picno", 1}, {"plantno", 12}});
    const auto r = run<AreaTextContract>(args(0, 0, 3, 7), [this](Screen& s) {
        EXPECT_EQ(static_cast<ComposeTextScreen&>(s).source(), ComposeTextScreen::Source::PlantsList);
        EXPECT_TRUE(find<QPlainTextEdit>(s, "txtCopy")->toPlainText().contains("Rosa\n\n----- Other plants"));
        // findChild tells a widget that does not exist from one that is hidden: the area form has
        // no common name button at all.
        EXPECT_EQ(s.findChild<QWidget*>("cmdCommonName"), nullptr);
        click(&s, "cmdGardener");
        EXPECT_EQ(find<QPlainTextEdit>(s, "txtCopy")->toPlainText(),
                  "Gardener Name: Ann Lee\nNotes about this gardener\n");
        click(&s, "cmdGardenArea");
        EXPECT_TRUE(find(s, "cmdEdit")->isEnabled());
        typeText(&s, "wPicTitle", " here");
        click(&s, "cmdSave");
    });
    EXPECT_TRUE(r.wasChanged);
    EXPECT_EQ(get("SELECT wpictitle FROM wpdets").toString(), "Old  title here");
    // The area's gardener gone: Edit says so and opens nothing.
    db().exec("UPDATE gardener SET deleted = 1");
    // The gardener's row is still in the table, but one flagged as deleted counts as absent. The
    // composer opens on the plants list here, and even from that source Edit needs the gardener.
    run<AreaTextContract>(args(0, 0, 3, 7), [this](Screen& s) {
        prompter.expectMessage("Not found in GARDENER");
        click(&s, "cmdEdit");
        click(&s, "cmdClose");
    });
}

TEST_F(ComposeTest, PlantDataGoogleSearchAndSurfBoardOpenTheirScreensFromAPlantPhoto)
{
    db().exec("UPDATE plants SET pknowledg = 'Old notes', colour = 'Apricot' WHERE plantno = 12");
    // The plant in hand is another one.
    f.s.setPlant("genus", "Acer");
    f.s.setPlant("species", "palmatum");
    f.s.setPlant("comname", "Maple");
    f.s.setPlant("colour", "Blue");
    QString heading, notes;
    opener.standIn("ZK100S09", [&](const QVariantMap& a, Screen&) {
        EXPECT_EQ(a.value("mode").toString(), "Cultivar");
        EXPECT_EQ(a.value("plantno").toLongLong(), 12);
        EXPECT_EQ(a.value("colour").toString(), "Apricot") << "this plant's colour on the name line";
        EXPECT_EQ(a.value("genus").toString(), "Rosa") << "and its names";
        EXPECT_EQ(a.value("species").toString(), "");
        EXPECT_EQ(a.value("comname").toString(), "");
        heading = a.value("datamode").toString();
        notes = a.value("info").toString();
        return ChildResult{1, {{"acceptchg", true}, {"info", "New notes"}}, false};
    });
    opener.standIn("ZK100S33", ChildResult{});
    opener.standIn("SURFBORD", ChildResult{});
    run<PlantTextContract>(args(12, 2), [this](Screen& s) {
        click(&s, "cmdPlantData");
        click(&s, "cmdGoogle");
        EXPECT_TRUE(s.isVisible()) << "a search that leaves nothing behind keeps the screen";
        click(&s, "cmdSurfBoard");
        EXPECT_FALSE(find(s, "cmdSave")->isEnabled()) << "the notes go to the plant, not the text";
        click(&s, "cmdClose");
    });
    EXPECT_EQ(heading, "Specific Notes for this Plant/Cultivar");
    EXPECT_EQ(notes, "Old notes");
    EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 12").toString(), "New notes");
    QStringList names;
    for (const auto& c : opener.calls())
        names << c.name;
    EXPECT_EQ(names, (QStringList{"ZK642S08", "ZK100S09", "ZK100S33", "SURFBORD"}));
    EXPECT_EQ(opener.calls()[2].args.value("mode").toString(), "MY");
    EXPECT_EQ(opener.calls()[2].args.value("plantno").toLongLong(), 12);

    // A search the user leaves for the first screen closes the composer too.
    opener.standIn("ZK100S33", ChildResult{QDialog::Rejected, {}, false, QuitChain::home});
    // No cmdClose is needed: the child's result carries the home chain, which ends the composer
    // and is passed up in its own result.
    const auto left = run<PlantTextContract>(args(12, 2), [](Screen& s) { click(&s, "cmdGoogle"); });
    EXPECT_EQ(left.chain, QuitChain::home);
    EXPECT_TRUE(left.quitting);
    // Clears the chain this run left on the caller, so that the next composer does not start while
    // the program is leaving.
    caller.cancelQuitChain();

    // A read-only database keeps the plant's notes and says why.
    f.s.VQreadonly = true;
    run<PlantTextContract>(args(12, 2), [this](Screen& s) {
        prompter.expectMessage(db::kReadOnlyRefusal);
        click(&s, "cmdPlantData");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 12").toString(), "New notes");
}

TEST_F(ComposeTest, EditOpensThePhotosDetailsOnlyForAPhotoLinkedToThePlant)
{
    // Without the plant's link: told, nothing opened.
    run<PlantTextContract>(args(12, 0), [this](Screen& s) {
        prompter.expectNotice(
            "Disk Record not found in PLANTPIC\n\nPlantno:-         12  Picno:-          1");
        click(&s, "cmdEdit");
        click(&s, "cmdClose");
    });
    // The one call is the composer's own. An editor opened by mistake would make it 2.
    EXPECT_EQ(opener.calls().size(), 1);
    // Linked: the plant photo's details; marked on a garden photo: the garden photo editor.
    db().insert("plantpic", {{"plantno", 12}, {"picno", 1}});
    opener.standIn("ZK100S20", ChildResult{});
    opener.standIn("ZK605S04", ChildResult{});
    // The passes build on each other. The first has just the plantpic row and Edit goes to
    // ZK100S20. The second adds the gardpics and picdets rows, and the same click goes to
    // ZK605S04. Nothing removes the rows, so the order cannot be swapped.
    for (bool marked : {false, true}) {
        if (marked) {
            db().insert("gardpics", {{"picno", 1}, {"grno", 3}, {"gnareacd", 7}});
            db().insert("picdets", {{"picno", 1}, {"plantno", 12}});
        }
        run<PlantTextContract>(args(12, 0), [](Screen& s) {
            click(&s, "cmdEdit");
            EXPECT_EQ(static_cast<ComposeTextScreen&>(s).source(), ComposeTextScreen::Source::PhotoDesc);
            click(&s, "cmdClose");
        });
        const auto& call = opener.calls().last();
        EXPECT_EQ(call.name, marked ? "ZK605S04" : "ZK100S20");
        if (marked) {
            EXPECT_EQ(call.args.value("plantno").toLongLong(), 12);
        }
        EXPECT_EQ(call.args.value("picno").toLongLong(), 1);
    }
    // Opened from a plant's photos, the garden photo editor's finder starts on that plant's genus.
    ComposeArgs fromPhotos = args(12, 0);
    // args() does not set this field. The photo is still marked from the loop above, so Edit goes
    // to the garden photo editor again and now carries the plant number with it.
    fromPhotos.finderPlantno = 12;
    run<PlantTextContract>(fromPhotos, [](Screen& s) {
        click(&s, "cmdEdit");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(opener.calls().last().name, "ZK605S04");
    EXPECT_EQ(opener.calls().last().args.value("finderPlantno").toLongLong(), 12);
}

TEST_F(ComposeTest, ThePictureOpensTheViewerOnlyForADiskPhoto)
{
    opener.standIn("ZK100S07", ChildResult{});
    const struct {
        const char* oleflag;
        const char* notice; // none: the viewer opens
    } cases[] = {
        {"L", nullptr},
        {"E", "This type of image is no longer used (takes up too much memory)"},
        {"W", "Not coded yet"},
    };
    for (const auto& c : cases) {
        db().exec("UPDATE picheads SET oleflag = ? WHERE picno = 1", {c.oleflag});
        // The composer's own call will land at this index, so anything it opens starts one further
        // on. In the first case the count is 0, the composer is call 0 and the viewer call 1.
        const int before = int(opener.calls().size());
        run<PlantTextContract>(args(12, 2), [&](Screen& s) {
            if (c.notice)
                prompter.expectNotice(c.notice);
            QTest::mouseClick(find(s, "imgPhoto"), Qt::LeftButton);
            processEvents();
            click(&s, "cmdClose");
        });
        QStringList opened;
        for (int i = before + 1; i < opener.calls().size(); ++i)
            opened << opener.calls()[i].name;
        EXPECT_EQ(opened, c.notice ? QStringList{} : QStringList{"ZK100S07"}) << c.oleflag;
    }
}

TEST_F(ComposeTest, AnAddressInTheDescriptionOpensOnAClickAsAWebPageOnly)
{
    // Finds the text, puts a cursor two characters into it and clicks the middle of the cursor's
    // rectangle, which keeps the click inside the address and off its edge. cursorRect is in
    // viewport coordinates, hence the click goes to the viewport. A failed ASSERT leaves this
    // lambda but not the test.
    const auto clickAt = [](QTextBrowser* box, const QString& text) {
        const int at = box->toPlainText().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString();
        QTextCursor c(box->document());
        c.setPosition(at + 2);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(c).center());
    };
    auto a = args(12, 2);
    a.description = "Roses: https://example.org/roses or www.example.org/lily\rnot file:///etc/passwd";
    run<PlantTextContract>(a, [&](Screen& s) {
        auto* box = find<QTextBrowser>(s, "wPhotoDesc");
        clickAt(box, "https://example.org/roses");
        clickAt(box, "www.example.org/lily");
        clickAt(box, "file:///etc/passwd");
        // Links off: the addresses are text to edit.
        click(&s, "chkLinks");
        clickAt(box, "https://example.org/roses");
        click(&s, "cmdClose");
    });
    // Four clicks give two addresses. The one starting with www gains the http scheme, the file
    // address opens nothing, and neither does the click made after links were switched off.
    EXPECT_EQ(links.opened,
              (QList<QUrl>{QUrl("https://example.org/roses"), QUrl("http://www.example.org/lily")}));
}

TEST_F(ComposeTest, AnAreaPhotosEditOpensTheEditorOfTheActiveSource)
{
    for (const char* name : {"ZK100S11", "ZK100S12", "ZK605S04"})
        opener.standIn(name, ChildResult{});
    // Each case names one argument that tells it apart. The last two open the same editor and
    // differ in startpage alone: 2 for the photo's description, 1 for the plants list.
    const struct {
        const char* source; // the button made active first
        const char* opens;
        const char* arg;
        qint64 value;
    } cases[] = {
        {"cmdGardener", "ZK100S11", "grno", 3},
        {"cmdGardenArea", "ZK100S12", "gnareacd", 7},
        {"cmdPhotoDesc", "ZK605S04", "startpage", 2},
        {"cmdPlantList", "ZK605S04", "startpage", 1},
    };
    for (const auto& c : cases) {
        run<AreaTextContract>(args(0, 0, 3, 7), [&](Screen& s) {
            click(&s, c.source);
            click(&s, "cmdEdit");
            click(&s, "cmdClose");
        });
        EXPECT_EQ(opener.calls().last().name, c.opens) << c.source;
        EXPECT_EQ(opener.calls().last().args.value(c.arg).toLongLong(), c.value) << c.source;
    }
    // The last case was the plants list, whose table entry checks startpage, so the area handed to
    // that editor is checked here.
    const QVariantMap editor = opener.calls().last().args;
    EXPECT_EQ(editor.value("grno").toLongLong(), 3);
    EXPECT_EQ(editor.value("gnareacd").toLongLong(), 7);
}

TEST_F(ComposeTest, TheScreenWaitsForTheViewerAndClosesWhenTheGardenerLeftFromIt)
{
    db().exec("UPDATE picheads SET oleflag = 'L' WHERE picno = 1");
    const struct {
        QuitChain viewer; // the chain the viewer ends with
        bool closes;
    } cases[] = {
        {QuitChain::none, false},
        {QuitChain::program, true},
        {QuitChain::home, true},
    };
    for (const auto& c : cases) {
        // The viewer's answer is heard once it has closed, from the event loop.
        opener.standIn("ZK100S07", [&](const QVariantMap& a, Screen&) {
            EXPECT_EQ(a.value("picno").toLongLong(), 1);
            return ChildResult{0, {}, false, c.viewer};
        });
        // Both flags are read inside the run and judged after it. openAfter also decides whether
        // cmdClose may be clicked, since a chain has by then already closed the screen.
        bool openWhileViewing = false, openAfter = false;
        const auto r = run<PlantTextContract>(args(12, 2), [&](Screen& s) {
            QTest::mouseClick(find(s, "imgPhoto"), Qt::LeftButton);
            openWhileViewing = s.isVisible();
            // The viewer's end reaches the composer through queued events, so the state is read
            // again only after two passes of the loop. Before them the screen is still open, even
            // in the cases that close it.
            processEvents();
            processEvents();
            openAfter = s.isVisible();
            if (openAfter)
                click(&s, "cmdClose");
        });
        EXPECT_TRUE(openWhileViewing) << int(c.viewer);
        EXPECT_EQ(openAfter, !c.closes) << int(c.viewer);
        EXPECT_EQ(r.quitting, c.closes) << int(c.viewer);
        // The chain is handed on unchanged: none when cmdClose ended the run, otherwise the one
        // the viewer ended with.
        EXPECT_EQ(r.chain, c.viewer) << int(c.viewer);
        EXPECT_EQ(opener.calls().last().name, "ZK100S07");
        caller.cancelQuitChain();
    }
}
