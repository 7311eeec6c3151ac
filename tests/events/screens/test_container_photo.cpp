#include "EventsScreenFixture.h"
#include "photostore/DriveList.h"
#include "platform/volumes/DriveTable.h"

using namespace mb;
using namespace mb::test;

namespace {

// The pot usage screen over container 3, whose photo is `name`.jpg in the
// photo folder `folder`; the disk diskE holds Pots/`file`.
struct ContainerPhotos : EventsScreenTest {
    QString disk = tmp.mkdir("diskE");

    void potWithPhoto(const QString& folder, const QString& name, const QString& file)
    {
        tmp.write("diskE/Pots/" + file, "jpeg");
        opener.runReal(events::PotUsageScreen::kName, events::PotUsageScreen::factory(services));
        session.pths = PickList{PickRow{folder, 1, {}}};
        add("pots", {{"potcd", 3},
                     {"potde", "Maple"},
                     {"qty", 1},
                     {"picpathcd", 1},
                     {"picfname", name},
                     {"picftype", "jpg"}});
    }
    static void clickLine(QListWidget* list, int row)
    {
        list->setCurrentRow(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

} // namespace

// The photo's stored name is not in the file's letter case: it is found all
// the same, on a file system that tells the cases apart.
TEST_F(ContainerPhotos, AContainerPhotoIsFoundWhateverTheCaseOfItsName)
{
    volumes::Volume v;
    v.mountPoint = disk;
    v.serial = "E0E0E0E0";
    v.type = volumes::DriveType::Fixed;
    v.ready = true;
    services.drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{v}, QVector<volumes::DriveMapping>{{'E', "E0E0E0E0", {}}},
        QVector<volumes::ShareMapping>{});
    potWithPhoto("E:\\Pots\\", "Maple_Pot", "maple_pot.JPG");
    open("ZK100S45", {{"mode", "ALL"}}, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "HSTx");
        ASSERT_EQ(list->count(), 8);
        clickLine(list, 7);
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "maple_pot.JPG");
        clickLine(list, 2);
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "Photo Not found");
        click(&s, "ESC");
    });
}

// A folder added in the session while the screen is open, as a photo adder
// adds one, is looked in at the next look-up: the photo is found at once.
TEST_F(ContainerPhotos, AContainerPhotoOfAFolderAddedMeanwhileIsFoundAtOnce)
{
    services.drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{{'E', "E0E0E0E0", disk}});
    photostore::fillDRVS(session, *services.drives);
    potWithPhoto("E:\\Pots\\", "maple_pot", "maple_pot.jpg");
    // The screen opens before the photo's folder is known.
    session.pths = PickList{PickRow{"E:\\Other\\", 5, {}}};
    open("ZK100S45", {{"mode", "ALL"}}, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "HSTx");
        ASSERT_EQ(list->count(), 8);
        clickLine(list, 7);
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "Photo Not found");
        session.pths.append(PickRow{"E:\\Pots\\", 1, {}});
        clickLine(list, 2);
        clickLine(list, 7);
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "maple_pot.jpg");
        click(&s, "ESC");
    });
}

// A photo whose folder's letter has gone is looked for on the photo drive and
// then on each drive of the drive list, each search told while it runs.
TEST_F(ContainerPhotos, EachDriveSearchedForAContainerPhotoShowsItsPassingNotice)
{
    services.drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{{'E', "0E0E0E0E", disk}});
    photostore::fillDRVS(session, *services.drives);
    session.photodrive = "G";
    potWithPhoto("F:\\Pots\\", "maple_pot", "maple_pot.jpg");
    open("ZK100S45", {{"mode", "ALL"}}, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "HSTx");
        ASSERT_EQ(list->count(), 8);
        prompter.clearShown();
        prompter.expectPassing("Searching for PHOTO on PHOTODRIVE drive= g:")
            .expectPassing("Searching for PHOTO on PHOTODRIVE drive= e:");
        clickLine(list, 7);
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "maple_pot.jpg");
        EXPECT_TRUE(prompter.passingUp().isEmpty()) << "the notice goes with the search";
        EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Passing).size(), 2);
        for (const auto& shown : prompter.shown())
            EXPECT_EQ(shown.kind, ScriptedPrompter::Kind::Passing) << "nothing waits for a click";
        click(&s, "ESC");
    });
}
