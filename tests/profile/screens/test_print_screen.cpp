/*
 * Tests the profile print screen, its photo picker and the photo side of the one-line entry
 * screen. The fixture gives plant 101 four photos whose path in the database names drive E:, and a
 * drive table that maps E: to a temporary folder. The screens receive that table as a function, so
 * a stored Windows path ends up at a real file in that folder. Prompts, the printer dialog and
 * notices are scripted on the prompter before the action that raises them.
 */
#include "ProfileScreenFixture.h"

#include "photostore/DriveList.h"
#include "plantdata/PickLists.h"
#include "platform/volumes/DriveTable.h"
#include "profile/screens/OneLineEntryScreen.h"
#include "profile/screens/ProfilePrintScreen.h"
#include "support/DeclaredPictures.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>

using namespace mb;
using namespace mb::profile;
using namespace mb::test;

namespace {

// Drive E: is a temporary folder holding E:\Photos\ with the photos of
// plant 101: 1 a disk photo, 2 a disk photo marked main, 3 a web photo and
// 4 a disk photo whose file is missing.
struct PrintScreen : ProfileScreenTest {
    // Declared before photos and drives, as members are initialised in this order and both take
    // their value from the folder.
    TempFolder disk;
    QString photos = disk.mkdir(QStringLiteral("Photos"));
    volumes::DriveTable drives{{}, {{'E', QStringLiteral("0E0E0E0E"), disk.path()}}};

    PrintScreen()
    {
        fx.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        // The path list is filled only after its row is in; a photo's picpathcd 1 then leads to
        // E:\Photos\.
        plantdata::Q6FillPTHS(s());
        photostore::fillDRVS(s(), drives);
        photo(1, "LEAF", "L", "Leaf");
        photo(2, "FLOWER", "L", "Flower", true);
        photo(3, "http://example.org/a.jpg", "W", "Web");
        photo(4, "GONE", "L", "Gone");
        for (const char* name : {"LEAF", "FLOWER"})
            QImage(64, 48, QImage::Format_RGB32).save(photos + "/" + name + ".jpg");
    }
    // A photo takes two rows: picheads describes the file, and plantpic ties its number to plant
    // 101 and carries the main mark.
    void photo(qint64 picno, const QString& name, const QString& flag, const QString& title,
               bool main = false)
    {
        fx.add("picheads", {{"picno", picno},
                            {"picpathcd", 1},
                            {"picfname", name},
                            {"picftype", "jpg"},
                            {"oleflag", flag},
                            {"phototitle", title}});
        fx.add("plantpic", {{"plantno", 101}, {"picno", picno}, {"mainpic", main}});
    }
    // The returned function holds its own copy of the table, so later changes to the fixture's
    // drives do not reach a screen already built.
    DriveSource driveSource() const
    {
        return [d = drives] { return d; };
    }
    std::unique_ptr<ProfilePrintScreen> print(qint64 plantno)
    {
        // The drive source is a constructor argument beyond the context and the contract map, so
        // the screen is built here directly.
        auto screen = std::make_unique<ProfilePrintScreen>(ctx, ProfilePrintContract::Args{plantno}.toMap(),
                                                           driveSource());
        screen->show();
        processEvents();
        return screen;
    }
    std::unique_ptr<PrintPhotoPickerScreen> picker(qint64 plantno)
    {
        auto screen = std::make_unique<PrintPhotoPickerScreen>(
            ctx, PrintPhotoPickerContract::Args{QStringLiteral("Acer"), plantno}.toMap(), driveSource());
        screen->show();
        processEvents();
        return screen;
    }
    static QString box(QWidget* root, const char* name) { return widget<QLineEdit>(root, name)->text(); }
};

TEST_F(PrintScreen, TheProfileShowsThePrintedSizesPeriodAndMainPhoto)
{
    s().uomsystem = QStringLiteral("I");
    s().hemisphere = QStringLiteral("S");
    // 4000 mm divided by 304.8 is 13.12, shown as 13.1ft, and equal ends give one figure instead
    // of a range. Months 1 and 2 move by six for the southern hemisphere, to July and August.
    fx.db().exec(
        QStringLiteral("UPDATE plants SET height1 = 4000, height2 = 4000, heightuom = 'QI', flowerfrom = 1, "
                       "flowerto = 2 WHERE plantno = 101"));
    auto p = print(101);
    EXPECT_EQ(box(p.get(), "PLname"), "Acer palmatum 'Bloodgood'");
    EXPECT_EQ(box(p.get(), "cHeights"), "13.1ft");
    EXPECT_EQ(box(p.get(), "flperd"), "Flowers from July to August") << "a southern user's months";
    EXPECT_EQ(p->photoShown(), 2) << "the photo marked main";
    EXPECT_EQ(QFileInfo(p->photoFile()).fileName(), "FLOWER.jpg");
    EXPECT_FALSE(widget<QLabel>(p.get(), "Image1")->pixmap().isNull());
    EXPECT_FALSE(widget(p.get(), "chkSpecies")->isHidden());

    // A plant without a species of its own hides its species data.
    auto bare = print(104);
    EXPECT_TRUE(widget(bare.get(), "chkSpecies")->isHidden());
    EXPECT_TRUE(widget(bare.get(), "spknowledg")->isHidden());
    // With no photo to show, photoShown equals the session's initno.
    EXPECT_EQ(bare->photoShown(), s().initno);
}

// A phone's 50-megapixel photo is past what Qt decodes whole: both screens
// show it scaled into their picture box, decoded no larger than the box. The
// box's size follows the fonts, so it is read, not assumed.
TEST_F(PrintScreen, APhotoTooLargeToDecodeWholeIsShownScaledDown)
{
    // Overwrites the small FLOWER.jpg of photo 2, the main photo, which both screens show first.
    ASSERT_FALSE(writeBytes(photos + "/FLOWER.jpg", declaredJpeg(8160, 6120)).isEmpty());
    // An ASSERT in this lambda leaves only the lambda, so the rest of the test still runs.
    auto shows = [&](QWidget* screen) {
        const QLabel* box = widget<QLabel>(screen, "Image1");
        const QPixmap shown = box->pixmap();
        ASSERT_FALSE(shown.isNull());
        EXPECT_LE(shown.width(), box->width());
        EXPECT_LE(shown.height(), box->height());
        EXPECT_LT(shown.width(), 8160 / 4) << "reduced while decoding";
        // Compares the two ratios without division. At 400 by 300 both products are 2448000; one
        // row of pixels more or less changes the second by 8160, so the check allows a rounding
        // error of one row.
        EXPECT_LE(std::abs(shown.width() * 6120 - shown.height() * 8160), 8160) << "its shape kept";
    };
    auto p = print(101);
    ASSERT_EQ(p->photoShown(), 2);
    shows(p.get());

    OneLineEntryScreen o(ctx, OneLineEditContract::Args{.plantno = 101}.toMap(), driveSource());
    o.show();
    processEvents();
    ASSERT_EQ(o.photoShown(), 2);
    shows(&o);
}

TEST_F(PrintScreen, PrintingGoesThroughThePrinterAndPreviewLeavesNoFilesBehind)
{
    auto p = print(101);
    const QString pdf = disk.file(QStringLiteral("profile.pdf"));
    // Opening the screen may have shown something already; clearing makes the count of three and
    // the index below refer to this print alone.
    prompter.clearShown();
    prompter.expectPassing("Please wait");
    prompter.answerPrint(true, pdf);
    prompter.expectNotice("Printing completed");
    click(p.get(), "cmdPRINT");
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // The wait shows while the report is made and is gone before the printer dialog.
    ASSERT_EQ(prompter.shown().size(), 3);
    EXPECT_EQ(prompter.shown()[1].kind, ScriptedPrompter::Kind::Print);
    EXPECT_FALSE(prompter.shown()[1].overPassing);
    EXPECT_TRUE(prompter.passingUp().isEmpty());

    auto* preview = widget<QRadioButton>(p.get(), "optPreview");
    // Clicked near its left edge, where the round mark is; the middle of a wide button may lie
    // past its caption.
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(6, preview->height() / 2));
    ASSERT_TRUE(preview->isChecked());
    prompter.expectPassing("Please wait");
    // Set before the click, because the preview is modal and the click does not return until it
    // has been closed.
    whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        EXPECT_TRUE(prompter.passingUp().isEmpty()) << "the wait is gone before the preview";
        d->reject();
    });
    click(p.get(), "cmdPRINT");
    EXPECT_TRUE(QFileInfo::exists(photos + "/FLOWER.jpg")) << "the photo is printed from its own file";
    // Still just LEAF and FLOWER: neither printing nor previewing left a file in the photo folder.
    EXPECT_EQ(QDir(photos).entryList(QDir::Files).size(), 2);
}

TEST_F(PrintScreen, AnotherPhotoIsChosenFromTheDiskPhotosOnly)
{
    auto k = picker(101);
    auto* list = widget<QListWidget>(k.get(), "PICSindx");
    const QStringList lines = ProfileScreenTest::lines(list);
    // The rows are Leaf, Flower and Gone, so row 2 below is the photo without a file.
    ASSERT_EQ(lines.size(), 3) << "the web photo is left out";
    EXPECT_TRUE(lines[1].startsWith(" ** ")) << "the main photo is marked";
    EXPECT_TRUE(lines[1].endsWith("Flower"));

    // A photo whose file is on no drive cannot be used.
    prompter.expectMessage("Photo not found on any drive");
    list->setCurrentRow(2);
    // setCurrentRow does not emit itemClicked, so the signal is sent by hand in place of the
    // user's click.
    emit list->itemClicked(list->item(2));
    prompter.expectMessage("This photo cannot be used");
    click(k.get(), "cmdSelect");
    EXPECT_TRUE(k->isVisible());

    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    click(k.get(), "cmdSelect");
    EXPECT_FALSE(k->isVisible());

    // The print screen takes the chosen photo; a picker closed without a
    // choice leaves it.
    auto p = print(101);
    opener.standIn(PrintPhotoPickerContract::name, [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("plantno").toLongLong(), 101) << "the picker lists the printed plant's photos";
        return ChildResult{.values = {{"newpicno", 1}}};
    });
    click(p.get(), "SelPhoto");
    EXPECT_EQ(p->photoShown(), 1);
    EXPECT_EQ(QFileInfo(p->photoFile()).fileName(), "LEAF.jpg");
    opener.standIn(PrintPhotoPickerContract::name, ChildResult{});
    click(p.get(), "SelPhoto");
    EXPECT_EQ(p->photoShown(), 1);
}

TEST_F(PrintScreen, APhotoWhoseDriveHasGoneIsSearchedForDriveByDriveAndTheSearchIsTold)
{
    // The photo folder names drive F:, which has gone; its photos are on E:.
    s().pths = PickList{PickRow{"F:\\Photos\\", 1, {}}};
    s().photodrive = "G";
    const QString searching = "Searching for PHOTO on PHOTODRIVE drive= ";
    const auto expectSearch = [&] {
        // The photo drive G: is tried first although the drive table has no such drive; E: follows
        // and has the file. That makes two passing notices for one lookup.
        prompter.clearShown();
        prompter.expectPassing(searching + "g:").expectPassing(searching + "e:");
    };
    expectSearch();
    auto p = print(101);
    EXPECT_EQ(QFileInfo(p->photoFile()).fileName(), "FLOWER.jpg");
    EXPECT_TRUE(prompter.passingUp().isEmpty()) << "the notice goes with the search";
    EXPECT_EQ(prompter.shown().size(), 2) << "nothing waits for a click";

    expectSearch();
    OneLineEntryScreen o(ctx, OneLineEditContract::Args{.plantno = 101}.toMap(), driveSource());
    o.show();
    processEvents();
    EXPECT_FALSE(widget<QLabel>(&o, "Image1")->pixmap().isNull());
    EXPECT_TRUE(prompter.passingUp().isEmpty());
    EXPECT_EQ(prompter.shown().size(), 2);

    // The print screen's photo picker searches without a word.
    auto k = picker(101);
    auto* list = widget<QListWidget>(k.get(), "PICSindx");
    // Cleared after the picker is open, so that the empty list below speaks for the click on the
    // photo.
    prompter.clearShown();
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    EXPECT_TRUE(prompter.shown().isEmpty());
    click(k.get(), "cmdSelect");
    EXPECT_FALSE(k->isVisible()) << "the photo was found";
}

TEST_F(PrintScreen, TheOneLineScreenStepsThroughThePlantsDiskPhotos)
{
    OneLineEntryScreen o(ctx, OneLineEditContract::Args{.plantno = 101}.toMap(), driveSource());
    o.show();
    processEvents();
    // Photos 1, 2 (main) and 4 are on disk; the web photo is not listed.
    EXPECT_EQ(o.photoCount(), 3);
    // photoShown here counts places in the list, not photo numbers: photo 4 is the third and last,
    // so it reads 3.
    EXPECT_EQ(o.photoShown(), 2);
    EXPECT_EQ(widget<QLabel>(&o, "PICID")->text(), "2 of 3");
    EXPECT_FALSE(widget<QLabel>(&o, "Image1")->pixmap().isNull());
    // The steps run on one screen and each starts where the one before ended: from 2 to 1, two
    // clicks that stay at 1, on to 3, one that stays at 3, then back to 2.
    struct Step {
        const char* button;
        int shown;
        const char* notice;
    } steps[] = {
        {"cmdFirstPic", 1, nullptr},
        {"cmdPrevPic", 1, "First Photo is now showing"},
        {"cmdFirstPic", 1, "First Photo is already shown"},
        {"cmdLastPic", 3, nullptr},
        {"cmdNextPic", 3, "Last Photo is already shown"},
        {"cmdPrevPic", 2, nullptr},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.button);
        if (st.notice)
            prompter.expectNotice(QString::fromLatin1(st.notice));
        click(&o, st.button);
        EXPECT_EQ(o.photoShown(), st.shown);
    }
    // Checks that the queued notices were used up, so a button that stays silent at either end is
    // caught here.
    EXPECT_TRUE(prompter.verifyDone());
}

} // namespace
