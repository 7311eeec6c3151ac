#include "gardenphotos/FolderThumbMaker.h"
#include "gardenphotos/screens/FolderThumbsScreen.h"
#include "photolink/screens/PlantLinkContract.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantdata/OpenDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QScrollArea>

using namespace mb;
using namespace mb::test;

namespace {

// A folder of 45 landscape photos f01.jpg to f45.jpg: f03 is used by a plant,
// f02 has a record with photographer 7 and location 9 but no use.
struct FolderThumbs : PhotoScreenTest {
    TempFolder disk;
    // Built from disk, so it has to come after it. The slash at the end belongs to the folder's
    // name, since file names are simply appended.
    QString folder = disk.mkdir("photos") + '/';

    FolderThumbs()
    {
        // Twice as wide as high, so a quarter turn shows in the size of the picture.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        // Two digits with a leading zero make the order by name the order by number; without it
        // f10 would come before f2.
        for (int i = 1; i <= 45; ++i)
            image.save(folder + QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0')), "JPG");
        // The name is stored in capitals while the file is f02.jpg, so the screen has to find the
        // record whatever the case.
        f.add("picheads", {{"picno", 2},
                           {"picpathcd", 1},
                           {"picfname", "F02"},
                           {"picftype", "jpg"},
                           {"picowner", 7},
                           {"locationno", 9},
                           {"oleflag", "L"}});
        f.add("picheads",
              {{"picno", 3}, {"picpathcd", 1}, {"picfname", "F03"}, {"picftype", "jpg"}, {"oleflag", "L"}});
        f.add("plantpic", {{"picno", 3}, {"plantno", 1}});
        opener.runReal(FolderThumbsScreen::kName, FolderThumbsScreen::factory());
    }
    // The 1 is the path number, the same as picpathcd in the records above, and it reaches the
    // linking screens with the file. The callback runs while the screen is open and has to leave
    // it.
    FolderThumbsContract::Result open(int goTo, std::function<void(Screen&)> act)
    {
        return run<FolderThumbsContract>({folder, 1, goTo}, std::move(act));
    }
    // Waits for the workers: the thumbnails queued so far are made and shown.
    static void settle(Screen& s)
    {
        // A failed ASSERT leaves only this function, so the caller's checks still run after it.
        auto* maker = s.findChild<gardenphotos::FolderThumbMaker*>("thumbMaker");
        ASSERT_NE(maker, nullptr);
        ASSERT_TRUE(spinUntil([&] { return maker->pending() == 0; }));
        // When nothing is pending, results may still wait in the event queue; handling them here
        // lets the tiles show their pictures before a test reads them.
        processEvents();
    }
    // Depends on the session's fipath at the time of the call, so a test that changes fipath gets
    // the new place.
    QString thumbsOf(const QString& photoFolder) const
    {
        return gardenphotos::folderThumbsDir(f.s.fipath, photoFolder);
    }
    // Only the file names are kept, without their folders, and a file recorded twice appears
    // twice.
    QStringList kept() const
    {
        QStringList out;
        for (const QVariantList& r : db().rows("SELECT thumfilena FROM keepthumbs ORDER BY recno"))
            out << QFileInfo(r.value(0).toString()).fileName();
        out.sort(); // in the order the workers finished
        return out;
    }
    QStringList passing() const { return prompter.texts(ScriptedPrompter::Kind::Passing); }
    static QString box(Screen& s, const QString& name) { return find<QLineEdit>(s, name)->text(); }
    static bool enabled(Screen& s, const QString& name) { return find<QPushButton>(s, name)->isEnabled(); }
    // The large view, not a tile's picture of the same name.
    static QLabel* view(Screen& s) { return s.findChild<QLabel*>("Image1", Qt::FindDirectChildrenOnly); }
    // The row is the photo's place in the whole folder, not on the page: the second tile of page
    // two is row 22. Only tiles of the page shown can be found.
    static photostore::ThumbTile* tile(Screen& s, int row)
    {
        return find<photostore::ThumbTile>(s, photostore::thumbName(row));
    }
    static QString linkedBox(Screen& s, int row)
    {
        return tile(s, row)->findChild<QLineEdit*>("extra")->text();
    }
    // The buttons FIRSTpic, PREVpic, NEXTpic, LASTpic, cmdPrev, cmdNext as 0/1.
    static QString buttons(Screen& s)
    {
        // On the first photo this gives 011101: FIRSTpic and cmdPrev are off, while PREVpic stays
        // on to say that there is nothing before.
        QString out;
        for (const char* b : {"FIRSTpic", "PREVpic", "NEXTpic", "LASTpic", "cmdPrev", "cmdNext"})
            out += enabled(s, b) ? '1' : '0';
        return out;
    }
};

TEST_F(FolderThumbs, OpensOnThePageOfThePhotoToGoTo)
{
    struct Case {
        int goTo;
        const char* page;
        const char* name;
        const char* buttons;
    };
    // Photo 25 is on the page 21 to 40, and the last page holds only 41 to 45. At photo 3 FIRSTpic
    // is on although page one shows, because it goes by the photo and not by the page.
    const Case cases[] = {
        {1, "1 to 20 (of 45)", "f01.jpg", "011101"},   {3, "1 to 20 (of 45)", "f03.jpg (Linked)", "111111"},
        {25, "21 to 40 (of 45)", "f25.jpg", "111111"}, {45, "41 to 45 (of 45)", "f45.jpg", "111010"},
        {0, "1 to 20 (of 45)", "f01.jpg", "011101"},  // out of range: the first
        {99, "1 to 20 (of 45)", "f01.jpg", "011101"}, // out of range: the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goTo);
        const auto r = open(c.goTo, [&](Screen& s) {
            EXPECT_EQ(s.windowTitle(), "Thumbnails - ZK100S57");
            EXPECT_EQ(box(s, "PICID"), c.page);
            EXPECT_EQ(box(s, "JustFileNa"), c.name);
            EXPECT_EQ(buttons(s), c.buttons);
            click(&s, "QUIT");
        });
        // Numbers outside 1 to 45 fall back to the first photo, so 0 and 99 both hand back 1.
        EXPECT_EQ(r.nowShowing, c.goTo >= 1 && c.goTo <= 45 ? c.goTo : 1);
        EXPECT_FALSE(r.linked);
    }
}

TEST_F(FolderThumbs, PageAndStepButtonsMoveTwentyAtATime)
{
    const auto r = open(1, [&](Screen& s) {
        EXPECT_NE(s.findChild<QWidget*>("img20"), nullptr);
        EXPECT_EQ(s.findChild<QWidget*>("img21"), nullptr) << "only the page's tiles exist";
        EXPECT_EQ(tile(s, 1)->back(), photostore::kThumbChosen);
        // Prompts are queued before the click that shows them. The button is still on here, so it
        // has to answer with a notice and leave the page alone.
        prompter.expectNotice("Already at first images");
        click(&s, "PREVpic");
        EXPECT_EQ(box(s, "PICID"), "1 to 20 (of 45)");
        click(&s, "NEXTpic");
        EXPECT_EQ(box(s, "PICID"), "21 to 40 (of 45)");
        EXPECT_EQ(box(s, "JustFileNa"), "f21.jpg") << "its first photo";
        // Goes to the last photo and not just to the last page, so f45 is chosen among 41 to 45.
        click(&s, "LASTpic");
        EXPECT_EQ(box(s, "PICID"), "41 to 45 (of 45)");
        EXPECT_EQ(box(s, "JustFileNa"), "f45.jpg") << "its last photo";
        EXPECT_EQ(buttons(s), "111010");
        prompter.expectNotice("Already at LAST images");
        click(&s, "NEXTpic");
        EXPECT_EQ(box(s, "PICID"), "41 to 45 (of 45)");
        click(&s, "PREVpic");
        EXPECT_EQ(box(s, "PICID"), "21 to 40 (of 45)");
        EXPECT_EQ(box(s, "JustFileNa"), "f40.jpg") << "its last photo";
        click(&s, "cmdNext"); // off the page's end: the next page, its first photo
        EXPECT_EQ(box(s, "PICID"), "41 to 45 (of 45)");
        EXPECT_EQ(box(s, "JustFileNa"), "f41.jpg");
        // One step back from 41 crosses the page's edge again and lands on 40, the end of the page
        // before.
        click(&s, "cmdPrev");
        EXPECT_EQ(box(s, "PICID"), "21 to 40 (of 45)");
        EXPECT_EQ(box(s, "JustFileNa"), "f40.jpg");
        click(&s, "FIRSTpic");
        EXPECT_EQ(box(s, "JustFileNa"), "f01.jpg");
        EXPECT_EQ(buttons(s), "011101");
        QTest::mouseClick(tile(s, 7), Qt::LeftButton);
        EXPECT_EQ(box(s, "JustFileNa"), "f07.jpg");
        EXPECT_EQ(tile(s, 1)->back(), photostore::kThumbPlain);
        EXPECT_EQ(tile(s, 7)->back(), photostore::kThumbChosen);
        EXPECT_FALSE(view(s)->pixmap().isNull()) << "the photo itself shown large";
        click(&s, "QUIT");
    });
    // The photo clicked last is the one handed back, here f07.
    EXPECT_EQ(r.nowShowing, 7);
}

// Previous 20 and Next 20 stay on at the ends, where each says so for a
// second and moves nothing.
TEST_F(FolderThumbs, ThePageButtonsAtTheEndsSaySo)
{
    // Photos 7 and 41 lie on an end page without being its outermost photo: the notice goes by the
    // page, and the chosen photo must not move.
    const struct {
        int goTo;
        const char* button;
        const char* notice; // nullptr: the page moves
        const char* page;
        const char* name;
    } cases[] = {
        {1, "PREVpic", "Already at first images", "1 to 20 (of 45)", "f01.jpg"},
        {7, "PREVpic", "Already at first images", "1 to 20 (of 45)", "f07.jpg"},
        {45, "NEXTpic", "Already at LAST images", "41 to 45 (of 45)", "f45.jpg"},
        {41, "NEXTpic", "Already at LAST images", "41 to 45 (of 45)", "f41.jpg"},
        {25, "PREVpic", nullptr, "1 to 20 (of 45)", "f20.jpg"},
        {25, "NEXTpic", nullptr, "41 to 45 (of 45)", "f41.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goTo << " " << c.button);
        open(c.goTo, [&](Screen& s) {
            // Notices of the cases before would otherwise be counted in shown() below.
            prompter.clearShown();
            if (c.notice)
                prompter.expectNotice(c.notice);
            click(&s, c.button);
            if (c.notice) {
                ASSERT_EQ(prompter.shown().size(), 1);
                // The notice goes away by itself after 1000 ms.
                EXPECT_EQ(prompter.last()->ms, 1000);
                EXPECT_EQ(prompter.last()->title, "Warning");
                EXPECT_EQ(prompter.last()->icon, Icon::Question);
            }
            EXPECT_EQ(box(s, "PICID"), c.page);
            EXPECT_EQ(box(s, "JustFileNa"), c.name);
            click(&s, "QUIT");
        });
    }
}

TEST_F(FolderThumbs, TheLargeViewMaximisesTurnsAndStaysMaximisedAcrossPages)
{
    // Photo 20 ends the first page, so a single step forward changes the page while the view is
    // maximised.
    open(20, [&](Screen& s) {
        auto* tiles = s.findChild<QScrollArea*>();
        click(&s, "cmdMaximise");
        EXPECT_FALSE(tiles->isVisible());
        EXPECT_FALSE(find<QWidget>(s, "PICID")->isVisible());
        EXPECT_FALSE(enabled(s, "cmdMaximise"));
        EXPECT_TRUE(enabled(s, "cmdMinimise"));
        click(&s, "cmdNext");
        EXPECT_EQ(box(s, "JustFileNa"), "f21.jpg");
        EXPECT_FALSE(tiles->isVisible()) << "still maximised on the next page";
        click(&s, "cmdMinimise");
        EXPECT_TRUE(tiles->isVisible());
        EXPECT_TRUE(find<QWidget>(s, "FIRSTpic")->isVisible());
        // A click on the view works by its own flag, which the buttons leave.
        QTest::mouseClick(view(s), Qt::LeftButton);
        EXPECT_FALSE(tiles->isVisible());
        QTest::mouseClick(view(s), Qt::LeftButton);
        EXPECT_TRUE(tiles->isVisible());

        const QSize flat = view(s)->pixmap().size();
        // Every check after this compares width with height, which tells something only if the
        // unturned picture is wide.
        ASSERT_GT(flat.width(), flat.height());
        click(&s, "cmdRotRight");
        EXPECT_LT(view(s)->pixmap().width(), view(s)->pixmap().height());
        click(&s, "cmdRotLeft"); // sets the turn, does not add up
        // If turns added up, right and then left would cancel out and the picture would be wide
        // again; it is still tall.
        EXPECT_LT(view(s)->pixmap().width(), view(s)->pixmap().height());
        click(&s, "cmdRotNone");
        EXPECT_GT(view(s)->pixmap().width(), view(s)->pixmap().height());
        click(&s, "cmdRotRight");
        // Row 22 is on the second page, where the step from photo 20 led.
        QTest::mouseClick(tile(s, 22), Qt::LeftButton);
        EXPECT_GT(view(s)->pixmap().width(), view(s)->pixmap().height()) << "a chosen photo is unturned";
        click(&s, "QUIT");
    });
}

TEST_F(FolderThumbs, LinkingMarksThePhotoAndHandsBackThatALinkWasMade)
{
    opener.standIn("ZK630S03", [this](const QVariantMap& args, Screen&) {
        // Read back through the contract's own type, so a key missing or misnamed in the map shows
        // as a wrong value.
        const PhotoFileHandOver file = PlantLinkContract::Args::fromMap(args).file;
        EXPECT_EQ(file.pathxname, folder + "f04.jpg");
        // The name is handed over in capitals and without its ending, while pathxname keeps the
        // file's own spelling.
        EXPECT_EQ(file.picfname, "F04");
        EXPECT_EQ(file.picftype, "jpg");
        EXPECT_EQ(file.picpathcd, 1);
        // The name ends in a blank and the type is in capitals, unlike the file f04.jpg; the photo
        // is expected to be marked as linked all the same.
        f.add("picheads",
              {{"picno", 4}, {"picpathcd", 1}, {"picfname", "f04 "}, {"picftype", "JPG"}, {"oleflag", "L"}});
        return ChildResult{1, {}};
    });
    opener.standIn("ZK630S02", ChildResult{}); // leaves without a link
    const auto r = open(3, [&](Screen& s) {
        EXPECT_EQ(linkedBox(s, 3), "(Linked)");
        EXPECT_EQ(linkedBox(s, 4), "");
        // Photo 3 is linked already, so the message comes in place of the garden linker, which for
        // that reason appears only once in the opened names.
        prompter.expectMessage("This photo is already linked");
        click(&s, "mkGAphoto");
        QTest::mouseClick(tile(s, 5), Qt::LeftButton);
        click(&s, "mkGAphoto");
        EXPECT_EQ(box(s, "JustFileNa"), "f05.jpg") << "no record: not linked";
        QTest::mouseClick(tile(s, 4), Qt::LeftButton);
        click(&s, "mkPLphoto");
        EXPECT_EQ(box(s, "JustFileNa"), "f04.jpg (Linked)");
        EXPECT_EQ(linkedBox(s, 4), "(Linked)");
        prompter.expectMessage("This photo is already linked");
        click(&s, "mkPLphoto");
        // Choosing the tile again reads the folder's list, which was made before the link, so the
        // mark in the name box goes.
        QTest::mouseClick(tile(s, 4), Qt::LeftButton);
        EXPECT_EQ(box(s, "JustFileNa"), "f04.jpg") << "the folder's list is as it was";
        click(&s, "QUIT");
    });
    // That a link was made is remembered for the result, even though the mark is no longer in the
    // name box.
    EXPECT_TRUE(r.linked);
    EXPECT_EQ(r.nowShowing, 4);
    // The first name is the thumbnail screen itself, so the plant linker is call 2 below.
    ASSERT_EQ(opener.openedNames(), QStringList({"ZK100S57", "ZK630S02", "ZK630S03"}));
    // f04 and f05 have no photographer of their own: f02's is carried down.
    const QVariantMap args = opener.calls().at(2).args;
    EXPECT_EQ(args.value("picowner").toLongLong(), 7);
    EXPECT_EQ(args.value("locationno").toLongLong(), 9);
    // The screen was opened without a gardener, and 0 is passed on as it is.
    EXPECT_EQ(args.value("grno").toLongLong(), 0);

    // Opened on a gardener and area, both linking screens start there, not on the program's.
    f.s.gr = {{"Bob Hay", 5, {}}};
    // The session now stands on gardener 5 and area 9, so the 3 and 7 expected below can only come
    // from the screen's own arguments.
    f.s.grindx = 1;
    f.s.area = {{"Pond", 9, {}}};
    f.s.areaindx = 1;
    opener.standIn("ZK630S02", ChildResult{});
    opener.standIn("ZK630S03", ChildResult{});
    FolderThumbsContract::Args given{folder, 1, 5};
    given.grno = 3;
    given.gnareacd = 7;
    run<FolderThumbsContract>(given, [&](Screen& s) {
        click(&s, "mkGAphoto");
        click(&s, "mkPLphoto");
        click(&s, "QUIT");
    });
    // Three calls from the first round, then the screen opened again as call 3, which leaves 4 and
    // 5 for the two linking screens.
    ASSERT_EQ(opener.calls().size(), 6);
    for (const int call : {4, 5}) {
        EXPECT_EQ(opener.calls().at(call).args.value("grno").toLongLong(), 3);
        EXPECT_EQ(opener.calls().at(call).args.value("gnareacd").toLongLong(), 7);
    }
}

// The plant linker opens on the plant it was handed, then on the plant it
// took up last; the program's stays as it was and is never read.
TEST_F(FolderThumbs, ThePlantLinkerStartsOnThePlantItTookUpLast)
{
    f.s.setPlant("plantno", 4);
    QList<qint64> opened;
    opener.standIn("ZK630S03", [&](const QVariantMap& args, Screen&) {
        opened << PlantLinkContract::Args::fromMap(args).plantno;
        // Only the first opening reports a plant, 8; the later ones return an empty map, as a
        // linker that took none up.
        const QVariantMap took = opened.size() == 1 ? QVariantMap{{"plantno", 8}} : QVariantMap{};
        return ChildResult{1, took, false};
    });
    FolderThumbsContract::Args on4{folder, 1, 5};
    on4.plantno = 4;
    run<FolderThumbsContract>(on4, [&](Screen& s) {
        // None of these three photos is linked, so each click really opens the linker.
        for (const int row : {5, 6, 7}) {
            QTest::mouseClick(tile(s, row), Qt::LeftButton);
            click(&s, "mkPLphoto");
        }
        click(&s, "QUIT");
    });
    // The first opening gets the 4 handed over and gives back 8. The second gets 8 and gives back
    // nothing, so the third gets 8 again.
    EXPECT_EQ(opened, (QList<qint64>{4, 8, 8})) << "a linker that took none up leaves the plant as it was";
    EXPECT_EQ(f.s.plant("plantno").toLongLong(), 4);

    // Handed another plant, or none, it starts there whatever plant is in hand.
    for (const qint64 handed : {6, 0}) {
        SCOPED_TRACE(handed);
        // Emptied for each round, so that the first entry is what this round's linker was opened
        // on.
        opened.clear();
        FolderThumbsContract::Args args{folder, 1, 5};
        args.plantno = handed;
        run<FolderThumbsContract>(args, [&](Screen& s) {
            QTest::mouseClick(tile(s, 5), Qt::LeftButton);
            click(&s, "mkPLphoto");
            click(&s, "QUIT");
        });
        // The -1 stands for a linker that never opened, which keeps that apart from one opened on
        // plant 0.
        EXPECT_EQ(opened.value(0, -1), handed);
    }
    EXPECT_EQ(f.s.plant("plantno").toLongLong(), 4);
}

TEST_F(FolderThumbs, AReadOnlyDatabaseRefusesTheLinkBeforeTheLinkingScreen)
{
    // The databases are closed before the same folder is opened again read-only; the rows of the
    // fixture are still in it.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    prompter.expectMessage("This database is READ ONLY");
    const auto r = open(5, [&](Screen& s) {
        click(&s, "mkPLphoto");
        click(&s, "QUIT");
    });
    // Only the thumbnail screen was opened: the refusal comes before the linker and not from
    // inside it.
    EXPECT_EQ(opener.openedNames(), QStringList({"ZK100S57"}));
    EXPECT_FALSE(r.linked);
}

TEST_F(FolderThumbs, AnEmptyFolderShowsNothingAndAsksForAThumbnail)
{
    const auto r = run<FolderThumbsContract>({disk.mkdir("empty") + '/', 1, 1}, [&](Screen& s) {
        EXPECT_EQ(s.findChild<QWidget*>("img1"), nullptr);
        prompter.expectMessage("Click on a thumbnail to select a photo");
        click(&s, "mkGAphoto");
        click(&s, "QUIT");
    });
    // With no photo to show the result is 0, where a folder with photos would fall back to 1.
    EXPECT_EQ(r.nowShowing, 0);
}

TEST_F(FolderThumbs, TheLanguageFlagSwitchesTheCaptions)
{
    // Two different pictures, one for each language, stored as PNG bytes in the flags table.
    QImage red(30, 20, QImage::Format_RGB32), blue(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    auto png = [](const QImage& img) {
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return bytes;
    };
    f.s.system().insert("flags", {{"flagno", 1}, {"flagstrpic", png(blue)}});
    f.s.system().insert("flags", {{"flagno", 2}, {"flagstrpic", png(red)}});
    struct Row {
        const char *dad, *label, *other;
    };
    // A caption is found by the screen's name and the label's. The screen's own title is the one
    // row with an empty dadname and the screen as its label.
    for (const Row& r :
         {Row{"", "ZK100S57", "Vignettes - ZK100S57"}, Row{"ZK100S57", "mkGAphoto", "Jardin"},
          Row{"ZK100S57", "mkPLphoto", "Plante"}, Row{"ZK100S57", "lblKind", "<-- Quel genre ? -->"},
          Row{"ZK100S57", "QUIT", "Retour"}})
        f.s.system().insert("captions", {{"foname", "ZK100S57"},
                                         {"dadname", r.dad},
                                         {"labelname", r.label},
                                         {"ocaption", r.other},
                                         {"altlangno", 1}});
    // eflag and oflag hold the flag numbers of the two languages, and PA_altlang makes the screen
    // open in the other one, so flag 2 shows first.
    f.s.puShowflag = true;
    f.s.eflag = 1;
    f.s.oflag = 2;
    f.s.PA_altlang = true;
    open(1, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Vignettes - ZK100S57") << "opens in the other language";
        EXPECT_EQ(find<QPushButton>(s, "mkGAphoto")->text(), "Jardin");
        EXPECT_EQ(find<QLabel>(s, "lblKind")->text(), "<-- Quel genre ? -->");
        QLabel* flag = find<QLabel>(s, "FLAG");
        EXPECT_TRUE(flag->isVisible());
        EXPECT_EQ(flag->property("flagno").toInt(), 2);
        // A click on the flag changes every caption of the open screen and the flag with it, from
        // 2 to 1.
        QTest::mouseClick(flag, Qt::LeftButton);
        EXPECT_EQ(s.windowTitle(), "Thumbnails - ZK100S57");
        EXPECT_EQ(find<QPushButton>(s, "mkPLphoto")->text(), "Plant Photo");
        EXPECT_EQ(find<QLabel>(s, "lblKind")->text(), "<-- What kind of photo is this? -->");
        EXPECT_EQ(find<QPushButton>(s, "QUIT")->text(), "Back");
        EXPECT_EQ(flag->property("flagno").toInt(), 1);
        click(&s, "QUIT");
    });
}

// Returns nothing because ASSERT_TRUE can only be used in a void function. A failure ends this
// helper but not the test that called it.
void saveJpg(const QString& file, int w, int h, Qt::GlobalColor colour = Qt::darkGreen)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(file, "JPG"));
}

// A missing or unreadable file gives an invalid size, which equals none of the sizes expected by
// the tests.
QSize sizeOf(const QString& file)
{
    QImageReader reader(file);
    return reader.size();
}

TEST_F(FolderThumbs, MakingThumbnailsFollowsTheSizeRulesAndRecordsEachFile)
{
    // The thumb size left out as {} is an invalid QSize and marks a file for which no thumbnail
    // may appear.
    struct Case {
        const char* file;
        int w, h;
        QSize thumb; // invalid: no thumbnail
        bool copied;
    };
    // The longer side becomes 90 and the other follows: 3000 x 90 / 4000 = 67.5 gives 68, and 90 x
    // 90 / 200 = 40.5 gives 41. The photo of 80 x 40 already fits and is not enlarged.
    const Case cases[] = {
        {"a80.jpg", 80, 40, {80, 40}, true}, // within the limit: copied unchanged
        {"b4000x2000.JPG", 4000, 2000, {90, 45}, false},
        {"c4000x3000.jpg", 4000, 3000, {90, 68}, false}, // 67.5 rounded up
        {"d2000x3000.Jpg", 2000, 3000, {60, 90}, false}, // portrait: the height counts
        {"e1000.jpg", 1000, 1000, {90, 90}, false},      // square: as a portrait
        {"f90x200.jpg", 90, 200, {41, 90}, false},       // within the width, not the height
        {"g.jpeg", 400, 300, {}, false},                 // only JPG gets a thumbnail
        {"h.png", 400, 300, {}, false},
    };
    const QString photos = disk.mkdir("sizes") + '/';
    for (const Case& c : cases) {
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The .jpeg file holds real JPEG data, so it is left out for the ending of its name and
        // not for what is in it.
        ASSERT_TRUE(image.save(photos + c.file, QString::fromLatin1(c.file).endsWith("png") ? "PNG" : "JPG"));
    }
    const QString thumbs = thumbsOf(photos);
    // The second pass finds all thumbnails in place and still has to write them and record them
    // again, because the whole folder is asked for.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        prompter.clearShown();
        // The fourth value asks for the thumbnails of the whole folder, not only of the page
        // shown.
        run<FolderThumbsContract>({photos, 1, 1, true}, [&](Screen& s) {
            settle(s);
            EXPECT_FALSE(tile(s, 1)->image()->pixmap().isNull()) << "the tile shows its thumbnail";
            // Tiles follow the names, so row 7 is g.jpeg.
            EXPECT_TRUE(tile(s, 7)->image()->pixmap().isNull()) << "no thumbnail for a jpeg";
            click(&s, "QUIT");
        });
        ASSERT_FALSE(passing().isEmpty());
        EXPECT_EQ(passing().first(), "Making thumbnail No. 1 of 8");
        for (const QString& p : passing())
            EXPECT_TRUE(p.startsWith("Making thumbnail No. ")) << p.toStdString() << ": no failure to tell";
        QStringList expected;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            const QString thumb = thumbs + "thumb" + c.file;
            if (!c.thumb.isValid()) {
                EXPECT_FALSE(QFileInfo::exists(thumb));
                continue;
            }
            expected << "thumb" + QString::fromLatin1(c.file);
            EXPECT_EQ(sizeOf(thumb), c.thumb);
            if (c.copied) {
                // Comparing bytes proves a copy: a picture of the same size saved again as JPEG
                // could differ.
                EXPECT_EQ(fileBytes(thumb), fileBytes(photos + c.file)) << "the file itself";
            }
        }
        // Every file written gets a row, the second time again.
        QStringList want;
        // After the second pass each name is expected twice. Sorting afterwards puts the pairs in
        // the order that kept() returns.
        for (int i = 0; i < pass; ++i)
            want += expected;
        want.sort();
        EXPECT_EQ(kept(), want);
    }
}

TEST_F(FolderThumbs, TheNoticeCountsEveryFileAndOnlyJpgIsMade)
{
    const QString photos = disk.mkdir("three") + '/';
    saveJpg(photos + "a.JPG", 200, 100);
    saveJpg(photos + "b.jpeg", 200, 100);
    saveJpg(photos + "c.png", 200, 100);
    run<FolderThumbsContract>({photos, 1, 1, true}, [&](Screen& s) {
        settle(s);
        click(&s, "QUIT");
    });
    // The total is 3 although one file gets a thumbnail: the count is of the files looked at, not
    // of those made.
    EXPECT_EQ(passing(), QStringList{"Making thumbnail No. 1 of 3"});
    // The file's name is kept whole behind "thumb", capitals and ending included.
    EXPECT_EQ(QDir(thumbsOf(photos)).entryList(QDir::Files), QStringList{"thumba.JPG"});
    EXPECT_EQ(kept(), QStringList{"thumba.JPG"});
    EXPECT_EQ(db().scalar("SELECT thumfilena FROM keepthumbs").toString(), thumbsOf(photos) + "thumba.JPG")
        << "the full path";
}

TEST_F(FolderThumbs, EachPhotoFolderHasItsOwnThumbnails)
{
    // One name in two folders, one red and wide, one blue and tall.
    const QString one = disk.mkdir("one") + '/', two = disk.mkdir("two") + '/';
    saveJpg(one + "same.jpg", 400, 200, Qt::red);
    saveJpg(two + "same.jpg", 200, 400, Qt::blue);
    // Both folders are made before either is checked, so a shared place would have let the blue
    // picture overwrite the red one.
    for (const QString& photos : {one, two})
        run<FolderThumbsContract>({photos, 1, 1, true}, [&](Screen& s) {
            settle(s);
            click(&s, "QUIT");
        });
    ASSERT_NE(thumbsOf(one), thumbsOf(two));
    // 400 x 200 becomes 90 x 45, and 200 x 400 becomes 45 x 90, so the size alone tells the two
    // apart.
    EXPECT_EQ(sizeOf(thumbsOf(one) + "thumbsame.jpg"), QSize(90, 45));
    EXPECT_EQ(sizeOf(thumbsOf(two) + "thumbsame.jpg"), QSize(45, 90));
    // The first folder's tile still shows its own.
    run<FolderThumbsContract>({one, 1, 1}, [&](Screen& s) {
        const QImage shown = tile(s, 1)->image()->pixmap().toImage();
        ASSERT_FALSE(shown.isNull());
        // JPEG does not keep colours exactly, hence a pixel near red and not equal to it.
        EXPECT_TRUE(near(shown.pixelColor(shown.width() / 2, shown.height() / 2), Qt::red));
        EXPECT_GT(shown.width(), shown.height());
        click(&s, "QUIT");
    });
}

TEST_F(FolderThumbs, AnUnreadableJpgIsSkippedWithOneNotice)
{
    const QString photos = disk.mkdir("bad") + '/';
    saveJpg(photos + "a.jpg", 200, 100);
    for (const char* bad : {"b.jpg", "c.jpg"}) {
        QFile file(photos + bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The name says JPG but the content is plain text, so the file passes the test of its
        // ending and fails only when it is read.
        file.write("not a picture at all");
    }
    saveJpg(photos + "d.jpg", 200, 100);
    run<FolderThumbsContract>({photos, 1, 1, true}, [&](Screen& s) {
        settle(s);
        // Both failures are told in one notice, after the workers are through, so settle has to
        // come before this.
        EXPECT_EQ(passing().last(), "2 JPG file(s) could not be read as pictures: no thumbnail was made");
        EXPECT_FALSE(tile(s, 4)->image()->pixmap().isNull()) << "the files after them are made";
        EXPECT_TRUE(tile(s, 2)->image()->pixmap().isNull());
        // Showing the page again does not try them again, nor tell again.
        const int told = passing().size();
        // The four photos fit on one page, so this shows the same page again with the last photo
        // chosen.
        click(&s, "LASTpic");
        settle(s);
        EXPECT_EQ(passing().size(), told);
        QTest::mouseClick(tile(s, 2), Qt::LeftButton);
        EXPECT_EQ(box(s, "JustFileNa"), "b.jpg") << "the screen goes on";
        click(&s, "QUIT");
    });
    // The unreadable files leave no row in keepthumbs either.
    EXPECT_EQ(kept(), QStringList({"thumba.jpg", "thumbd.jpg"}));
}

TEST_F(FolderThumbs, APagesMissingThumbnailsAreMadeWhileItShowsAndOthersKept)
{
    // Opened without making: f01's thumbnail is there already (a yellow one), the rest are made.
    const QString thumbs = thumbsOf(folder);
    // The folder has to exist before the yellow thumbnail can be saved in it, since the screen has
    // not been opened yet.
    ASSERT_TRUE(gardenphotos::makeFolderThumbsDir(thumbs));
    // The photos are green, so a yellow tile proves that the file already there was used and not
    // made anew.
    saveJpg(thumbs + "thumbf01.jpg", 60, 30, Qt::yellow);
    open(1, [&](Screen& s) {
        settle(s);
        for (int r = 1; r <= 20; ++r)
            EXPECT_FALSE(tile(s, r)->image()->pixmap().isNull()) << r;
        const QImage first = tile(s, 1)->image()->pixmap().toImage();
        EXPECT_TRUE(near(first.pixelColor(first.width() / 2, first.height() / 2), Qt::yellow)) << "kept";
        // Photo 21 is the first of the next page; its thumbnail must wait until that page is
        // shown.
        EXPECT_FALSE(QFileInfo::exists(thumbs + "thumbf21.jpg")) << "only the page shown";
        click(&s, "NEXTpic");
        settle(s);
        EXPECT_TRUE(QFileInfo::exists(thumbs + "thumbf40.jpg"));
        click(&s, "QUIT");
    });
    // Two pages of 20 were shown and f01 was there already, so 39 were made and recorded.
    EXPECT_EQ(kept().size(), 39);
    EXPECT_FALSE(kept().contains("thumbf01.jpg"));
    EXPECT_TRUE(passing().isEmpty()) << "no notice without the whole folder made";
}

TEST_F(FolderThumbs, AThumbnailFolderThatCannotBeMadeIsToldAndTheScreenGoesOn)
{
    // With the parent folders missing too, making the thumbnail folder fails. thumbsOf reads the
    // same fipath, so the expected notice names the new place.
    f.s.fipath = disk.path() + "/gone/db/"; // two levels missing
    run<FolderThumbsContract>({folder, 1, 1, true}, [&](Screen& s) {
        // The failure is the only notice: no "Making thumbnail" comes with it.
        EXPECT_EQ(passing(), QStringList{"The thumbnail folder " + thumbsOf(folder) + " cannot be made"});
        EXPECT_TRUE(tile(s, 1)->image()->pixmap().isNull());
        QTest::mouseClick(tile(s, 2), Qt::LeftButton);
        EXPECT_EQ(box(s, "JustFileNa"), "f02.jpg");
        click(&s, "QUIT");
    });
    // The missing parents must not be created on the way.
    EXPECT_FALSE(QFileInfo::exists(disk.path() + "/gone"));
}

TEST_F(FolderThumbs, AReadOnlyDatabaseStillShowsThumbnailsAndRecordsNone)
{
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    run<FolderThumbsContract>({folder, 1, 1, true}, [&](Screen& s) {
        settle(s);
        // The thumbnail files lie outside the database, so they can be made and shown while it is
        // read-only.
        EXPECT_FALSE(tile(s, 20)->image()->pixmap().isNull());
        click(&s, "QUIT");
    });
    // Photo 45 is on a page that was never shown; its thumbnail comes from making the whole
    // folder.
    EXPECT_TRUE(QFileInfo::exists(thumbsOf(folder) + "thumbf45.jpg"));
    // The rows are left out without a message, since the prompter was told to expect none.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM keepthumbs").toInt(), 0);
}

} // namespace
