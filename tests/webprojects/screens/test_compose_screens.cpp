#include "WebScreenFixture.h"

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
    qint64 projno = webprojects::createProject(db(), "roses", std::nullopt).projno;
    qint64 recno = 0;
    QString file = disk + "/Photos/ROSE.jpg";

    ComposeTest()
    {
        opener.runReal(LinkChoiceScreen::kName, LinkChoiceScreen::factory());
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
        recno = db().insert("wpdets", {{"projno", projno}, {"wspageno", 1}, {"wspicno", 1}, {"seq", 1}});
        db().insert("plants", {{"plantno", 12}, {"genuscd", 5}, {"genus", "Rosa"}});
        db().insert("specimen", {{"plantno", 12}, {"specimenno", 2}, {"gardref", "A-7"}});
        db().insert("gardener", {{"grno", 3}, {"firstname", "Ann"}, {"surname", "Lee"}});
        db().insert("gnareas", {{"grno", 3}, {"gnareacd", 7}, {"areadesc", "Border"}});
    }
    ComposeArgs args(qint64 plantno, qint64 specimenno, qint64 grno = 0, qint64 gnareacd = 0)
    {
        return {file, 1, recno, "Old  title", "Old text", plantno, specimenno, grno, gnareacd};
    }
};

} // namespace

TEST_F(ComposeTest, TheChooserMarksOneLinkAndWhetherTheProjectTakesIt)
{
    const LinkChoiceContract::Args withLinks{file, 1, {{12, 2, 0, 0}, {40, 0, 0, 0}, {0, 0, 3, 7}}};
    prompter.expectMessage("ERROR:- Not found in PLANTS");
    auto r = run<LinkChoiceContract>(withLinks, [this](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "txtImageName")->text(), "ROSE.jpg");
        QListWidget* list = find<QListWidget>(s, "lstLinks");
        EXPECT_EQ(texts(list), QStringList({"Rosa", "      Specimen Accession No: A-7", "Ann Lee : Border"}));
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
    EXPECT_EQ(r.picked, -1);
}

TEST_F(ComposeTest, APlantPhotosTextIsComposedFromTheChosenLinksPlantAndSpecimen)
{
    opener.standIn("ZK648S04", ChildResult{1, {{"inscode", 2}, {"instext", "Dog rose"}}});
    const auto r = run<PlantTextContract>(args(12, 2), [this](Screen& s) {
        auto& c = static_cast<ComposeTextScreen&>(s);
        EXPECT_EQ(c.source(), ComposeTextScreen::Source::Specimen);
        EXPECT_EQ(find<QPlainTextEdit>(s, "txtCopy")->toPlainText(), "Accession No: A-7");
        EXPECT_FALSE(find(s, "cmdEdit")->isEnabled());
        EXPECT_FALSE(find(s, "cmdSave")->isEnabled());
        click(&s, "cmdPhotoDesc");
        EXPECT_EQ(find<QPlainTextEdit>(s, "txtCopy")->toPlainText(), "My own words");
        EXPECT_TRUE(find(s, "cmdEdit")->isEnabled());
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
        prompter.answer(Answer::No, "Discard changes?");
        click(&s, "cmdClose");
        EXPECT_TRUE(s.isVisible());
        click(&s, "cmdSave");
    });
    EXPECT_TRUE(r.wasChanged);
    EXPECT_EQ(r.title, "Rosa");
    EXPECT_EQ(get("SELECT wpictitle || '|' || wphotodesc FROM wpdets").toString(),
              "Rosa|Old text\rRosa\rCommon Name: Dog rose");

    // Without a specimen the specimen source is off; closing unchanged asks nothing.
    run<PlantTextContract>(args(12, 0), [](Screen& s) {
        EXPECT_FALSE(find(s, "cmdSpecimen")->isEnabled());
        EXPECT_EQ(static_cast<ComposeTextScreen&>(s).source(), ComposeTextScreen::Source::PhotoDesc);
        click(&s, "cmdClose");
    });
}

TEST_F(ComposeTest, AnAreaPhotosTextOffersTheGardenerTheAreaAndItsPlants)
{
    db().insert("picdets", {{"picno", 1}, {"plantno", 12}});
    const auto r = run<AreaTextContract>(args(0, 0, 3, 7), [this](Screen& s) {
        EXPECT_EQ(static_cast<ComposeTextScreen&>(s).source(), ComposeTextScreen::Source::PlantsList);
        EXPECT_TRUE(find<QPlainTextEdit>(s, "txtCopy")->toPlainText().contains("Rosa\n\n----- Other plants"));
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
    run<AreaTextContract>(args(0, 0, 3, 7), [this](Screen& s) {
        prompter.expectMessage("Not found in GARDENER");
        click(&s, "cmdEdit");
        click(&s, "cmdClose");
    });
}
