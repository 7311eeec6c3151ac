/*
 * Drives the screen that mails a plant's details and photos, using a seeded database, a temporary
 * folder as the photo drive and a launcher that records its calls. The fixture seeds the plant's
 * details, the photo path and the gardeners; a test adds its photos before it opens the screen,
 * because the first attachment is chosen on opening. Messages are queued on the prompter before
 * the click that brings them up. Each act closes the screen itself with cmdClose.
 */
#include "labels/screens/LabelsScreenTest.h"
#include "labels/screens/SendPlantScreen.h"
#include "photostore/DriveList.h"
#include "photostore/Support.h"
#include "plantdata/PickLists.h"
#include "platform/launch/Launcher.h"
#include "platform/mail/MailHandOff.h"
#include "support/DeclaredPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace mb;
using namespace mb::test;

namespace {

// Members of the base, such as tmp, exist before these are initialised, and mount is set before
// the constructor body builds the folder and the drive table from it. The launcher belongs to the
// fixture because the screen factory is given its address and uses it whenever a screen opens.
struct SendPlant : LabelsScreenTest {
    QString mount = tmp.mkdir("disk");
    RecordingLauncher launcher;

    SendPlant()
    {
        QDir().mkpath(mount + "/Photos");
        auto drives = test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});
        opener.runReal(labels::SendPlantScreen::kName, labels::SendPlantScreen::factory(&launcher, drives));
        seed("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        // Has to come after the paths row is seeded, since the session takes its paths from there;
        // the drive test at the end changes the row and calls this again.
        plantdata::Q6FillPTHS(session);
        db().update("plants", get("SELECT recno FROM plants WHERE plantno = 7").toLongLong(),
                    {{"pknowledg", "Hips in autumn"}, {"flowerfrom", 6}, {"flowerto", 7}, {"agm", true}});
        seed("gardener",
             {{"firstname", "Anna"}, {"surname", "Bell"}, {"email", "anna@example.org"}, {"profilecd", "G"}});
        // Pat has an address too, but profile code P and no surname. The list of recipients is
        // expected to hold Anna alone below "None of these".
        seed("gardener", {{"firstname", "Pat"}, {"email", "pat@example.org"}, {"profilecd", "P"}});
    }
    // Writes two rows, one for the picture and one that links it to plant 7. With onDisk false the
    // rows exist without a file, which is how the tests get a photo that cannot be found.
    void photo(qint64 picno, const QString& name, bool onDisk = true, const QString& title = {},
               bool main = false)
    {
        seed("picheads", {{"picno", picno},
                          {"picpathcd", 1},
                          {"picfname", name},
                          {"picftype", "jpg"},
                          {"oleflag", "L"},
                          {"phototitle", title}});
        seed("plantpic", {{"plantno", 7}, {"picno", picno}, {"mainpic", main}});
        if (onDisk)
            writeJpeg(mount + "/Photos/" + name + ".jpg", 40, 30);
    }
    ChildResult sendPlant(std::function<void(Screen&)> act)
    {
        return open(labels::SendPlantScreen::kName, {}, act);
    }
    static labels::SendPlantScreen& screen(Screen& s) { return static_cast<labels::SendPlantScreen&>(s); }
    static QString count(Screen& s) { return widget<QLabel>(&s, "lblAttCount")->text(); }
    static QStringList listed(Screen& s) { return texts(widget<QListWidget>(&s, "Atts")); }
    // The box is cleared first because the screen fills some boxes on opening and typing would add
    // to that text. An empty text therefore leaves the box blank.
    static void setText(Screen& s, const QString& name, const QString& text)
    {
        auto* box = widget<QLineEdit>(&s, name);
        box->clear();
        typeText(&s, name, text);
    }
};

TEST_F(SendPlant, OpensWithThePlantTheHighestPhotoAttachedAndTheGardenersWithAnAddress)
{
    // Neither photo is marked as the main one, so the higher number decides: photo 2 is attached
    // and photo 1 stays out of the list.
    photo(1, "Aster");
    photo(2, "Rose", true, "In June");
    sendPlant([&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK100S46 - SENDing a Plant");
        EXPECT_EQ(widget<QLineEdit>(&s, "Subject")->text(), "Rosa canina");
        EXPECT_EQ(widget<QLineEdit>(&s, "Flowers")->text(), "Flowers from June to July");
        EXPECT_EQ(widget<QLineEdit>(&s, "PhotoTitle")->text(), "In June");
        EXPECT_EQ(listed(s), QStringList{"Rose.jpg"});
        EXPECT_EQ(count(s), "1 Photos attached");
        for (const char* box : {"chkPlantData", "chkPhotos", "chkPhotoDetails"})
            EXPECT_TRUE(widget<QCheckBox>(&s, box)->isChecked());
        auto* people = widget<QComboBox>(&s, "Recipients");
        ASSERT_EQ(people->count(), 2);
        EXPECT_EQ(people->itemText(0), "None of these");
        EXPECT_EQ(people->itemText(1), "Anna Bell");
        pressKey(&s, "Recipients", Qt::Key_Down);
        EXPECT_EQ(widget<QLineEdit>(&s, "EmailAddr")->text(), "anna@example.org");
        pressKey(&s, "Recipients", Qt::Key_Up);
        EXPECT_EQ(widget<QLineEdit>(&s, "EmailAddr")->text(), "anna@example.org") << "None of these keeps it";

        // Send Photos off: the list stays, the count says none.
        widget<QCheckBox>(&s, "chkPhotos")->click();
        EXPECT_EQ(count(s), "NO PHOTOS attached");
        EXPECT_TRUE(widget(&s, "Atts")->isHidden());
        widget<QCheckBox>(&s, "chkPhotos")->click();
        EXPECT_EQ(count(s), "1 Photos attached");
        EXPECT_FALSE(widget(&s, "cmdAttach")->isHidden());
        click(&s, "cmdClose");
    });
}

// A phone's 50-megapixel photo is past what Qt decodes whole: it shows
// scaled into the picture, decoded no larger than the screen needs.
TEST_F(SendPlant, APhotoTooLargeToDecodeWholeIsShownScaledDown)
{
    // onDisk is false so that the helper leaves no small JPEG here; the next line writes a file of
    // the same name that declares 8160 by 6120 pixels.
    photo(1, "Phone", false);
    ASSERT_FALSE(writeBytes(mount + "/Photos/Phone.jpg", declaredJpeg(8160, 6120)).isEmpty());
    sendPlant([&](Screen& s) {
        EXPECT_TRUE(screen(s).shownPhoto().endsWith("Phone.jpg"));
        const QPixmap shown = widget<QLabel>(&s, "Image1")->pixmap();
        EXPECT_FALSE(shown.isNull());
        // Cross-multiplying compares the shapes without rounding: 400 by 300 gives 2448000 -
        // 2448000 = 0, and one pixel more in height gives 8160, the most allowed. A null pixmap
        // would give 0 too, hence the check before it.
        EXPECT_LE(std::abs(shown.width() * 6120 - shown.height() * 8160), 8160) << "its shape kept";
        click(&s, "cmdClose");
    });
}

TEST_F(SendPlant, AttachAttachAllAndDetach)
{
    photo(1, "Cone");
    photo(2, "Bud");
    photo(3, "aster", true, {}, true);
    // The main mark outranks the number: photo 4 is higher, yet the screen opens with this one
    // attached.
    photo(4, "Gone", false);
    sendPlant([&](Screen& s) {
        EXPECT_EQ(listed(s), QStringList{"aster.jpg"}) << "the main photo";
        prompter.expectNotice("Already included");
        click(&s, "cmdAttach");
        EXPECT_EQ(listed(s), QStringList{"aster.jpg"});
        // Photo 4 has rows but no file. Attach All reports it and still lists the other three,
        // with aster.jpg there once although it was attached before.
        prompter.expectMessage("ERROR: File not found");
        click(&s, "cmdAttachAll");
        EXPECT_EQ(listed(s), QStringList({"Bud.jpg", "Cone.jpg", "aster.jpg"}))
            << "upper and lower case apart";
        EXPECT_EQ(count(s), "3 Photos attached");
        auto* list = widget<QListWidget>(&s, "Atts");
        // Row 2 is aster.jpg, the last one. After it goes, the selection moves up to row 1 and the
        // picture shown follows the selection.
        clickRow(list, 2);
        click(&s, "cmdDetach");
        EXPECT_EQ(listed(s), QStringList({"Bud.jpg", "Cone.jpg"}));
        EXPECT_EQ(list->currentRow(), 1) << "the new last row";
        EXPECT_TRUE(screen(s).shownPhoto().endsWith("Cone.jpg"));
        click(&s, "cmdDetachAll");
        // An empty list shows this text as a row of its own. It is no attachment, so the count
        // says none and the Detach below changes nothing.
        EXPECT_EQ(listed(s), QStringList{"No attachments"});
        EXPECT_EQ(count(s), "NO PHOTOS attached");
        click(&s, "cmdDetach");
        EXPECT_EQ(listed(s), QStringList{"No attachments"});

        // Another photo through the picker is shown and attached.
        opener.standIn("ZK100S49", [&](const QVariantMap& args, Screen&) {
            EXPECT_EQ(args.value("plantName").toString(), "Rosa canina");
            // Photo 2 is Bud. The second cmdSelect picks the same number again and gets the notice
            // instead of a second row.
            return ChildResult{1, {{"newpicno", 2}}, false};
        });
        click(&s, "cmdSelect");
        EXPECT_EQ(listed(s), QStringList{"Bud.jpg"});
        prompter.expectNotice("Already included");
        click(&s, "cmdSelect");
        click(&s, "cmdClose");
    });
}

TEST_F(SendPlant, AMissingMainPhotoIsSaidAndNothingIsAttached)
{
    photo(1, "Gone", false);
    prompter.expectMessage("Photo cannot be found.");
    sendPlant([&](Screen& s) {
        EXPECT_EQ(listed(s), QStringList{"No attachments"});
        // With no photo found there is nothing to show, and so nothing that Attach could add.
        EXPECT_FALSE(widget(&s, "cmdAttach")->isEnabled());
        click(&s, "cmdClose");
    });
}

TEST_F(SendPlant, SendHandsTheMessageToTheMailProgramWithCopiesOfThePhotos)
{
    photo(1, "Rose", true, "In June");
    const QString folder = QDir::currentPath();
    sendPlant([&](Screen& s) {
        // Each row replaces both boxes and names the message that must stop the send. Two
        // addresses in one box and a text that looks like a command option get the same refusal.
        const struct {
            const char* address;
            const char* subject;
            const char* message;
        } refusals[] = {
            {"", "Rosa", "Enter an E-mail address"},
            {"anna@example.org", "", "Enter a Subject for this email"},
            {"anna@example.org, pat@example.org", "Rosa", "Enter one E-mail address"},
            {"--attach=/etc/passwd", "Rosa", "Enter one E-mail address"},
        };
        for (const auto& r : refusals) {
            setText(s, "EmailAddr", r.address);
            setText(s, "Subject", r.subject);
            prompter.expectMessage(r.message);
            click(&s, "cmdSend");
        }
        // All refusals come before the launcher is reached.
        EXPECT_TRUE(launcher.calls.isEmpty());

        setText(s, "EmailAddr", "anna@example.org");
        setText(s, "Subject", "Rosa canina");
        click(&s, "cmdSend");
        ASSERT_EQ(launcher.calls.size(), 1);
        const auto& call = launcher.calls[0];
        EXPECT_EQ(call.program, "xdg-email");
        // One photo makes four arguments: the character set option, --attach with the path of the
        // copy, and the mailto address. Without photos the last send below has two.
        ASSERT_EQ(call.arguments.size(), 4);
        // Each field stands between its tag and the matching END tag and closes with \r. The
        // flowering months are padded to two places, so 6 and 7 give " 6 7", and photos are
        // numbered from 01 with the title in a tag of its own.
        const QString body = "PLNM:Rosa canina:ENDPLNM\rCOMN:Dog Rose:ENDCOMN\rCOLR:Pink:ENDCOLR\r"
                             "INFO:Hips in autumn:ENDINFO\rFLPD: 6 7:ENDFLPD\rAGM:T:ENDAGM\r"
                             "PIC01:Rose.jpg:ENDPIC01\rPICTITLE01:In June:ENDPICTITLE01\r";
        EXPECT_EQ(call.arguments[0], "--utf8");
        EXPECT_EQ(call.arguments[1], "--attach");
        EXPECT_EQ(call.arguments[3], mail::mailtoAddress("anna@example.org", "Rosa canina", body));
        const QString copy = call.arguments[2];
        EXPECT_EQ(QFileInfo(copy).fileName(), "Rose.jpg");
        EXPECT_EQ(fileBytes(copy), fileBytes(mount + "/Photos/Rose.jpg"));
        // The mail program is given a copy outside the photo drive, with the same name and bytes
        // as the original.
        EXPECT_FALSE(copy.startsWith(mount));
        EXPECT_TRUE(widget(&s, "lblWait")->isHidden());

        // A mail program that ends badly is heard of later.
        prompter.expectMessage("Unable to create an EMAIL SENDING session");
        // A non-zero exit code brings the message queued above; the zero that follows must bring
        // none.
        launcher.end(1);
        launcher.end(0);

        // Without photos nothing is attached; the list stays.
        widget<QCheckBox>(&s, "chkPhotos")->click();
        widget<QCheckBox>(&s, "chkPlantData")->click();
        click(&s, "cmdSend");
        ASSERT_EQ(launcher.calls.size(), 2);
        ASSERT_EQ(launcher.calls[1].arguments.size(), 2);
        // The body is percent-encoded inside the mailto address, so the tag's colon would appear
        // there as %3A. PIC01 has nothing to encode and is looked for as it is.
        EXPECT_FALSE(launcher.calls[1].arguments[1].contains("INFO%3A"));
        EXPECT_FALSE(launcher.calls[1].arguments[1].contains("PIC01"));
        EXPECT_EQ(listed(s), QStringList{"Rose.jpg"});

        // A mail program that cannot start.
        launcher.result = false;
        prompter.expectMessage("Unable to create an EMAIL SENDING session");
        click(&s, "cmdSend");
        launcher.result = true;

        // A body too long for one argument starts nothing.
        widget<QCheckBox>(&s, "chkPlantData")->click();
        // The notes change while the screen is open and the next send already meets them, so they
        // are read at that moment. At 200 * 1024 = 204800 characters they exceed the 128 KiB Linux
        // allows for one argument.
        db().update("plants", get("SELECT recno FROM plants WHERE plantno = 7").toLongLong(),
                    {{"pknowledg", QString(200 * 1024, QLatin1Char('x'))}});
        prompter.expectMessage("too long");
        click(&s, "cmdSend");
        // The three are the send with a photo, the one without and the one that could not start;
        // the launcher records a call even when its result is false. The long body added none.
        EXPECT_EQ(launcher.calls.size(), 3);
        click(&s, "cmdClose");
    });
    EXPECT_EQ(QDir::currentPath(), folder) << "sending never changes the current folder";
}

} // namespace

TEST_F(SendPlant, AMainPhotoOnAnotherDriveIsFoundThereAndAttachedWithThatPath)
{
    // The folder names drive F:, which has gone; the photo drive P: holds the file.
    auto drives = test::table({}, {{'P', "0000BEEF", mount}});
    // Replaces the factory set up by the fixture, so the screen works with this drive table and
    // not the one that also lists the root volume.
    opener.runReal(labels::SendPlantScreen::kName, labels::SendPlantScreen::factory(&launcher, drives));
    photostore::fillDRVS(session, *drives);
    session.photodrive = "P";
    // The fixture has already filled the session with the P: path, so the changed row has no
    // effect until the paths are filled again below. photo() still writes under mount, which
    // leaves the file on P: while its row points to F:.
    db().exec("UPDATE paths SET picpath = 'F:\\Photos\\'");
    plantdata::Q6FillPTHS(session);
    photo(1, "Rose");
    prompter.expectPassing("Searching for PHOTO on PHOTODRIVE drive= p:");
    sendPlant([&](Screen& s) {
        EXPECT_EQ(listed(s), QStringList{"Rose.jpg"});
        ASSERT_EQ(screen(s).attachments().size(), 1);
        EXPECT_TRUE(screen(s).attachments()[0].path.startsWith(mount));
        // Attach All looks in the photos' own folders only.
        prompter.expectMessage("ERROR: File not found");
        // Attach All builds the list anew instead of adding to it: Rose.jpg, found through the
        // photo drive a moment ago, is gone afterwards.
        click(&s, "cmdAttachAll");
        EXPECT_EQ(listed(s), QStringList{"No attachments"});
        click(&s, "cmdClose");
    });
}
