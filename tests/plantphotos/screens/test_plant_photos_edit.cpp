#include "frame/screens/ShortcutMenu.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/PlantPhotosScreen.h"

using namespace mb;
using namespace mb::test;

namespace {

// The menu is a member because the constructor gives its address to the screen factory: choices
// queued here are the ones the manager's commands receive.
struct ManagerEdits : PhotoScreenTest {
    ScriptedShortcutMenu menu;
    // No drive letter is mapped and no picture is written, so these tests rest on rows, menus and
    // arguments, not on an image being found.
    std::shared_ptr<const volumes::DriveTable> drives = test::table({test::volume("/", "11112222")});

    ManagerEdits()
    {
        f.add("paths", {{"pathcd", 1},
                        {"picpath", "P:\\Photos\\"},
                        {"pathp", true},
                        {"lastdttime", "2024-01-01T10:00:00"}});
        // Folder 2 lies inside folder 1 and has the later date, 2025 against 2024. That makes it
        // the one expected when the last folder is asked for.
        f.add("paths", {{"pathcd", 2},
                        {"picpath", "P:\\Photos\\Roses\\"},
                        {"pathp", true},
                        {"lastdttime", "2025-05-01T10:00:00"}});
        plantdata::Q6FillPTHS(f.s);
        f.add("plants", {{"plantno", 7}, {"genus", "Rosa"}});
        // Trouble reported by the scripted menu becomes a test failure instead of passing
        // unnoticed.
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(PlantPhotosScreen::kName, PlantPhotosScreen::factory(drives, &menu));
        // No thumbnail folder is recorded: the location screen is asked first,
        // and closed without a choice the database folder's own is used.
        opener.standIn("ZK100S75", ChildResult{});
    }
    // The kind decides how the manager treats the row: the tests use "L" for a photo on disk, "M"
    // for a video and "W" for an internet photo. No description is given, so photodesc starts
    // empty.
    void photo(qint64 picno, qint64 pathcd = 2, const QString& kind = "L")
    {
        f.add("picheads", {{"picno", picno},
                           {"picpathcd", pathcd},
                           {"picfname", QStringLiteral("p%1").arg(picno)},
                           {"picftype", "jpg"},
                           {"oleflag", kind},
                           {"phototitle", QStringLiteral("Photo %1").arg(picno)}});
    }
    // The position is given apart from the photo number, so a test can put photo 40 ahead of photo
    // 12 in the list.
    qint64 link(qint64 picno, qint64 seq, bool main = false)
    {
        return f.add("plantpic", {{"plantno", 7}, {"picno", picno}, {"seq", seq}, {"mainpic", main}});
    }
    static QStringList lines(Screen& s) { return texts(find<QListWidget>(s, "Picsindx")); }
    qint64 grno = 0, gnareacd = 0; // the caller's gardener and area
    // The caller's place is read when the manager is opened, so a test that needs one sets grno
    // and gnareacd before this call.
    void manage(const std::function<void(Screen&)>& act)
    {
        run<PlantPhotosContract>({0, 7, grno, gnareacd}, act);
    }
    // Calls come out in the order they were made, so [1] is the second opening of that screen. The
    // result is a copy and does not grow with later openings.
    QVector<QVariantMap> argsOf(const QString& name) const
    {
        QVector<QVariantMap> out;
        for (const ScriptedOpener::Call& c : opener.calls())
            if (c.name == name)
                out << c.args;
        return out;
    }
};

TEST_F(ManagerEdits, AddAPhotoOffersTheFoldersItKnowsAndStandsOnThePhotoAdded)
{
    opener.standIn("ZK604S16", [&](const QVariantMap&, Screen&) {
        photo(3);
        link(3, 3);
        // What is handed back is the photo number, 3, and the manager has to select the line for
        // it.
        return ChildResult{1, {{"puNewRecno", 3}}};
    });
    manage([&](Screen& s) {
        // One queued entry is used for each menu shown: the first click is cancelled, the second
        // takes the first choice.
        menu.cancel().choose(1);
        click(&s, "AddPhoto"); // no photo: its folder is unknown and its line greyed
        // Choices count from 1 and the recorded lines from 0, so [4] is the line that choose(5)
        // takes further down.
        EXPECT_TRUE(isMenuGreyed(menu.shown().last()[4]));
        EXPECT_EQ(menuText(menu.shown().last()[4]), "Select another photo from folder: UNKNOWN");
        EXPECT_TRUE(argsOf("ZK604S16").isEmpty());
        click(&s, "AddPhoto");
        ASSERT_EQ(argsOf("ZK604S16").size(), 1);
        EXPECT_EQ(argsOf("ZK604S16")[0].value("goOption"), "FINDPHOTO");
        EXPECT_EQ(find<QListWidget>(s, "Picsindx")->currentRow(), 0);
        EXPECT_TRUE(lines(s)[0].contains("Photo 3"));

        // Choices 5 and 3 both end in folder 2, for different reasons: the first is the folder of
        // the photo shown, the second the folder with the latest date.
        menu.choose(5).choose(3).cancel();
        click(&s, "AddPhoto");
        // Now that a photo is shown the line is no longer greyed, and it names just the last part
        // of P:\Photos\Roses\.
        EXPECT_EQ(menu.shown().last()[4], "Select another photo from folder: Roses");
        EXPECT_EQ(argsOf("ZK604S16")[1].value("goOption"), "GOTOFOLDER");
        EXPECT_EQ(argsOf("ZK604S16")[1].value("parmPathCd").toLongLong(), 2);
        click(&s, "AddPhoto");
        EXPECT_EQ(argsOf("ZK604S16")[2].value("goOption"), "LASTFOLDER");
        EXPECT_EQ(argsOf("ZK604S16")[2].value("parmPathCd").toLongLong(), 2);
        click(&s, "AddPhoto"); // closed without a choice: the list is read again
        // The cancelled menu opened nothing, so the count is still the three from before.
        EXPECT_EQ(argsOf("ZK604S16").size(), 3);
        click(&s, "cmdClose");
    });
}

TEST_F(ManagerEdits, AnOrphanedMainLinkIsDeletedOnYesAndTheMainMarkHandedOn)
{
    photo(40);
    photo(12);
    link(5, 1, true); // its photo row is gone
    link(40, 2);
    link(12, 3);
    manage([&](Screen& s) {
        auto* list = find<QListWidget>(s, "Picsindx");
        // Selecting the line is enough to raise this message, so it is queued before the click.
        prompter.expectMessage("ERROR: Not found in PICHEADS");
        clickRow(list, 0);
        EXPECT_FALSE(find(s, "cmdEdit")->isEnabled());
        // The double click leads to the question; No leaves all three links in place.
        prompter.answer(Answer::No, "Do you wish to delete this orphaned record?");
        doubleClickRow(list, 0);
        EXPECT_EQ(lines(s).size(), 3);
        prompter.answer(Answer::Yes, "Do you wish to delete this orphaned record?")
            .expectMessage("NOTE: BEST PIC for this plant has been automatically reset");
        doubleClickRow(list, 0);
        EXPECT_EQ(lines(s).size(), 2);
        click(&s, "cmdClose");
    });
    // The mark goes to 12 although 40 comes before it in the list, so position does not decide.
    // Joining the numbers also shows that only one link is marked: two would give a list with a
    // comma.
    EXPECT_EQ(get("SELECT group_concat(picno) FROM plantpic WHERE deleted = 0 AND mainpic <> 0").toString(),
              "12");
}

TEST_F(ManagerEdits, EditOffersWhatSuitsAGardenPhotoInWhichThePlantIsMarked)
{
    photo(1);
    link(1, 1, true);
    f.add("gardpics", {{"picno", 1}, {"grno", 1}, {"gnareacd", 1}});
    // This row places plant 7 inside a rectangle on photo 1, and it is what turns the menu's
    // information line into the lassoed wording.
    f.add("picdets", {{"picno", 1}, {"plantno", 7}, {"x1", 1}, {"y1", 1}, {"x2", 9}, {"y2", 9}});
    opener.standIn("ZK605S04", [](const QVariantMap& a, Screen&) {
        EXPECT_EQ(a.value("picno").toLongLong(), 1) << "the editor is given its photo";
        return ChildResult{};
    });
    manage([&](Screen& s) {
        // The first click only shows the menu so that its lines can be read; the second takes
        // choice 5, the garden photo editor.
        menu.cancel().choose(5);
        click(&s, "cmdEdit");
        EXPECT_EQ(menu.shown().last()[2],
                  "INFO: Photo is also linked to a Garden Area: This Plant is lasooed");
        // Lassoed: the plant photo record is greyed; a garden photo already: no area link.
        const QStringList shown = menu.shown().last();
        EXPECT_EQ((QVector<bool>{isMenuGreyed(shown[0]), isMenuGreyed(shown[4]), isMenuGreyed(shown[6])}),
                  (QVector<bool>{true, false, true}));
        click(&s, "cmdEdit");
        ASSERT_EQ(argsOf("ZK605S04").size(), 1);
        EXPECT_EQ(argsOf("ZK605S04")[0].value("plantoption").toInt(), 2);
        EXPECT_EQ(argsOf("ZK605S04")[0].value("plantno").toLongLong(), 7);
        EXPECT_EQ(argsOf("ZK605S04")[0].value("finderPlantno").toLongLong(), 7)
            << "its finder starts on this plant's genus, whatever plant is in hand";
        // The manager, the location screen it asked first and the garden photo editor only.
        EXPECT_EQ(opener.openedNames(), (QStringList{"ZK604S15", "ZK100S75", "ZK605S04"}));
        click(&s, "cmdClose");
    });
}

// The garden photo editor, from Edit and from the quick edit, and the adder
// it hands on to open on the caller's place, whatever place the program has
// in hand, and a garden link made here does not move them.
TEST_F(ManagerEdits, TheGardenEditorsAndTheAdderOpenOnTheCallersPlace)
{
    // Photo 1 is already in the caller's area and photo 2 in none, so the first can go to the
    // garden editor and the second can be linked to an area.
    photo(1);
    photo(2);
    link(1, 1, true);
    link(2, 2);
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 1}});
    f.add("picdets", {{"picno", 1}, {"plantno", 7}, {"x1", 1}, {"y1", 1}, {"x2", 9}, {"y2", 9}});
    opener.standIn("ZK605S04", ChildResult{});
    opener.standIn("ZK604S16", ChildResult{});
    // Three places are in play, all different: 3 and 4 from the link made here, 5 and 6 from the
    // program's own state, 20 and 1 from the caller. A value taken from the wrong source cannot
    // pass by chance.
    opener.standIn("ZK630S02", ChildResult{1, {{"grno", 3}, {"gnareacd", 4}}});
    f.s.flow().grno = 5;
    f.s.flow().gnareacd = 6;
    grno = 20;
    gnareacd = 1;
    manage([&](Screen& s) {
        // The link is made before any editor opens, so a place left over from it would show in all
        // the openings that follow.
        clickRow(find<QListWidget>(s, "Picsindx"), 1); // a photo of no area: linked to one
        menu.choose(7);
        click(&s, "cmdEdit");
        clickRow(find<QListWidget>(s, "Picsindx"), 0);
        menu.choose(5);
        click(&s, "cmdEdit");
        // A right click on the picture is the quick edit. It goes straight to the garden editor,
        // without a menu choice queued for it.
        click(&s, "Image1", Qt::RightButton);
        menu.choose(1);
        click(&s, "AddPhoto");
        click(&s, "cmdClose");
    });
    const QVector<QVariantMap> opened[] = {argsOf("ZK605S04"), argsOf("ZK604S16")};
    ASSERT_EQ(opened[0].size(), 2) << "Edit and the quick edit";
    ASSERT_EQ(opened[1].size(), 1);
    for (const QVector<QVariantMap>& calls : opened)
        for (const QVariantMap& a : calls)
            EXPECT_EQ((QList<qint64>{a.value("grno").toLongLong(), a.value("gnareacd").toLongLong()}),
                      (QList<qint64>{20, 1}));
}

// Link to a garden area hands over the path of the disk photo shown, and
// none for a line that shows no disk photo: never the path shown before it.
// The first link starts on the caller's gardener and area, the next where
// the one before went.
TEST_F(ManagerEdits, LinkToAGardenAreaHandsOverThePathOfThePhotoShown)
{
    photo(1);
    // A video in the same folder: it has a folder and a file name, but it is not a disk photo, so
    // no path may be handed over for it.
    photo(2, 2, "M");
    link(1, 1, true);
    link(2, 2);
    int links = 0;
    // The first opening reports a link to gardener 3, area 4; the second closes without one.
    opener.standIn("ZK630S02", [&](const QVariantMap&, Screen&) {
        return ++links == 1 ? ChildResult{1, {{"grno", 3}, {"gnareacd", 4}}} : ChildResult{};
    });
    grno = 20;
    gnareacd = 1;
    // The expected start moves with the links: the first opens on the caller's 20 and 1, the
    // second on the 3 and 4 that the first handed back.
    const struct {
        int row;
        QString pathxname;
        qint64 grno, gnareacd;
    } cases[] = {{0, "P:\\Photos\\Roses\\p1.jpg", 20, 1}, {1, "", 3, 4}};
    manage([&](Screen& s) {
        for (const auto& c : cases) {
            clickRow(find<QListWidget>(s, "Picsindx"), c.row);
            menu.choose(7);
            click(&s, "cmdEdit");
            // last() must not be called on an empty list, so the test stops here if the screen was
            // never opened.
            ASSERT_FALSE(argsOf("ZK630S02").isEmpty()) << c.row;
            const QVariantMap args = argsOf("ZK630S02").last();
            EXPECT_EQ(args.value("pathxname").toString(), c.pathxname) << c.row;
            EXPECT_EQ((QList<qint64>{args.value("grno").toLongLong(), args.value("gnareacd").toLongLong()}),
                      (QList<qint64>{c.grno, c.gnareacd}))
                << c.row;
        }
        click(&s, "cmdClose");
    });
}

TEST_F(ManagerEdits, TheQuickEditOfAVideoIsNotCodedAndTypingLeadsToEdit)
{
    photo(1, 2, "M");
    link(1, 1, true);
    manage([&](Screen& s) {
        prompter.expectMessage("Not coded yet for this type of file");
        click(&s, "Image1", Qt::RightButton);
        prompter.expectNotice("You can edit the Photo Description in the next screen");
        // Typing in the description shows the Edit menu after the notice, so a menu answer has to
        // be queued although no button is clicked.
        menu.cancel();
        find<QPlainTextEdit>(s, "PhotoDesc")->setFocus();
        QTest::keyClick(find<QPlainTextEdit>(s, "PhotoDesc"), Qt::Key_A);
        // One menu in all: the refused quick edit before it showed none.
        EXPECT_EQ(menu.shown().size(), 1);
        EXPECT_EQ(menu.shown().last()[2], "INFO: Photo is NOT linked to a garden area");
        // The key that led to the menu was not stored as a description.
        EXPECT_EQ(get("SELECT photodesc FROM picheads WHERE picno = 1").toString(), "");
        click(&s, "cmdClose");
    });
}

} // namespace

namespace {

TEST_F(ManagerEdits, ASpecimenAddedInThePhotoDetailsBecomesTheChosenOne)
{
    photo(1);
    link(1, 1, true);
    f.add("specimen", {{"plantno", 7}, {"specimenno", 1}, {"gardref", "S1"}});
    opener.standIn("ZK100S20", [&](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("picno").toLongLong(), 1);
        EXPECT_EQ(args.value("plantno").toLongLong(), 7);
        // The result below carries this recno, while the link is updated with the specimenno, 2;
        // the manager has to bring both to the same specimen.
        const qint64 added = f.add("specimen", {{"plantno", 7}, {"specimenno", 2}, {"gardref", "S2"}});
        f.db().exec("UPDATE plantpic SET specimenno = 2");
        return ChildResult{1, {{"nwSMNrecno", added}, {"waschanged", true}}};
    });
    manage([&](Screen& s) {
        auto* chooser = find<QComboBox>(s, "SMNSx");
        // One entry more than there are specimens: the first row is not a specimen, so S1 makes
        // two and S2 three.
        ASSERT_EQ(chooser->count(), 2);
        menu.choose(1);
        click(&s, "cmdEdit");
        ASSERT_EQ(chooser->count(), 3);
        EXPECT_TRUE(chooser->currentText().contains("S2"));
        EXPECT_EQ(lines(s).size(), 1); // the photo now shows that specimen
        click(&s, "cmdClose");
    });
}

} // namespace

namespace {

TEST_F(ManagerEdits, EditThisSpecimenAndAddASpecimenOpenTheProfileAndReadTheChooserAgain)
{
    photo(1);
    link(1, 1, true);
    QVector<QVariantMap> profiles;
    opener.standIn("ZK100S23", [&](const QVariantMap& args, Screen&) {
        profiles << args;
        // Only an opening for adding creates a row, so the later edit must not change the number
        // of specimens.
        if (args.value("adding").toBool())
            f.add("specimen", {{"plantno", 7}, {"specimenno", 2}, {"gardref", "A0"}});
        return ChildResult{1, {}};
    });
    manage([&](Screen& s) {
        auto* chooser = find<QComboBox>(s, "SMNSx");
        // With no specimens the command is refused before the profile opens, so the single profile
        // counted below belongs to the add.
        prompter.expectMessage("This plant does not have specimens yet");
        click(&s, "EDITspecimen");
        click(&s, "ADDspecimen");
        ASSERT_EQ(profiles.size(), 1);
        EXPECT_TRUE(profiles[0].value("adding").toBool());
        EXPECT_EQ(profiles[0].value("plantno").toLongLong(), 7);
        ASSERT_EQ(chooser->count(), 2);
        EXPECT_EQ(chooser->currentIndex(), 0); // the chooser keeps its row
        // The chooser still stands on row 0, which is not a specimen, so there is now a different
        // reason to refuse.
        prompter.expectMessage("Select a specimen and try again");
        click(&s, "EDITspecimen");
        chooser->setCurrentIndex(1);
        click(&s, "EDITspecimen");
        ASSERT_EQ(profiles.size(), 2);
        EXPECT_FALSE(profiles[1].value("adding").toBool());
        // The profile is told which specimen by recno, not by the specimenno 2 used to look it up
        // here.
        EXPECT_EQ(profiles[1].value("specimen").toLongLong(),
                  get("SELECT recno FROM specimen WHERE specimenno = 2").toLongLong());
        // The chooser is read again after the edit and has to return to the row it was on.
        EXPECT_EQ(chooser->currentIndex(), 1);
        click(&s, "cmdClose");
    });
}

} // namespace

namespace {

TEST_F(ManagerEdits, AnInternetPhotoAddedIsTheOneChosenAfterwards)
{
    photo(1);
    link(1, 1, true);
    opener.standIn("ZK100S31", [&](const QVariantMap& args, Screen&) {
        EXPECT_TRUE(args.value("adding").toBool());
        EXPECT_EQ(args.value("plantno").toLongLong(), 7);
        // An internet photo belongs to no folder, so its path code is 0.
        photo(6, 0, "W");
        link(6, 2);
        return ChildResult{1, {{"puNewRecno", 6}}};
    });
    manage([&](Screen& s) {
        click(&s, "cmdAddWeb");
        EXPECT_EQ(lines(s).size(), 2);
        // The new photo has position 2, after photo 1, which makes it row 1 counted from 0.
        EXPECT_EQ(find<QListWidget>(s, "Picsindx")->currentRow(), 1);
        click(&s, "cmdClose");
    });
}

} // namespace

namespace {

// The other program may delete the plant, or the plant's link to a photo,
// while the manager shows them: each command that would open a screen for
// them checks first, says what has gone and opens nothing.
TEST_F(ManagerEdits, CommandsCheckThatThePlantAndItsLinkStillStand)
{
    photo(1);
    photo(2, 0, "W");
    link(1, 1, true);
    link(2, 2);
    // The three ways a text can reach the user, each of which the prompter expects through a call
    // of its own.
    enum class Told { Message, Notice, Passing };
    struct Case {
        const char* what;
        const char* gone; // the rows marked deleted meanwhile
        int row;
        std::function<void(Screen&)> act;
        Told told;
        QString text;
    };
    const auto rightClick = [](Screen& s) { click(&s, "Image1", Qt::RightButton); };
    // Each case names the table whose rows go and the line to stand on: row 0 is the disk photo,
    // row 1 the internet photo. Edit reports the missing link at once for the internet photo, but
    // for the disk photo only after choice 1 in the menu.
    const Case cases[] = {
        {"Add a Photo", "plants", 0, [](Screen& s) { click(&s, "AddPhoto"); }, Told::Message,
         "ERROR:- Original record not found in PLANTS"},
        {"Add Internet Photo", "plants", 0, [](Screen& s) { click(&s, "cmdAddWeb"); }, Told::Message,
         "ERROR:- Original record not found in PLANTS"},
        {"quick edit, the plant gone", "plants", 0, rightClick, Told::Message, "Record not found in PLANTS"},
        {"quick edit, the link gone", "plantpic", 0, rightClick, Told::Passing,
         "Record not found in PLANTPIC"},
        {"Edit on an internet photo", "plantpic", 1, [](Screen& s) { click(&s, "cmdEdit"); }, Told::Notice,
         "Web Record not found in PLANTPIC\n\nPlantno:-          7  Picno:-          2"},
        {"Edit Plant Photo record", "plantpic", 0,
         [this](Screen& s) {
             menu.choose(1);
             click(&s, "cmdEdit");
         },
         Told::Notice, "Disk Record not found in PLANTPIC\n\nPlantno:-          7  Picno:-          1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The opener keeps its record through all the cases, so the count taken here marks where
        // this run's openings begin.
        const qsizetype opened = opener.openedNames().size();
        manage([&](Screen& s) {
            clickRow(find<QListWidget>(s, "Picsindx"), c.row);
            // Marked only after the manager has read its lists and the row is selected, as if
            // another program had done it meanwhile. Every row of the table is marked.
            db().exec(QStringLiteral("UPDATE %1 SET deleted = 1").arg(QLatin1String(c.gone)));
            if (c.told == Told::Message)
                prompter.expectMessage(c.text);
            else if (c.told == Told::Notice)
                prompter.expectNotice(c.text);
            else
                prompter.expectPassing(c.text);
            c.act(s);
            EXPECT_EQ(prompter.messageTexts().last(), c.text);
            // Restored before the screen closes, so the next case starts with the plant and both
            // links in place.
            db().exec(QStringLiteral("UPDATE %1 SET deleted = 0").arg(QLatin1String(c.gone)));
            click(&s, "cmdClose");
        });
        // The manager and the location screen it asked first; nothing else.
        EXPECT_EQ(opener.openedNames().mid(opened), (QStringList{"ZK604S15", "ZK100S75"}));
    }
    // Refusing a command must not remove anything: both photo rows are still there after all the
    // cases.
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 2);
}

} // namespace
