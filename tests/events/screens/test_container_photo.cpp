#include "EventsScreenFixture.h"
#include "platform/volumes/DriveTable.h"

using namespace mb;
using namespace mb::test;

// The photo's stored name is not in the file's letter case: it is found all
// the same, on a file system that tells the cases apart.
TEST_F(EventsScreenTest, AContainerPhotoIsFoundWhateverTheCaseOfItsName)
{
    const QString disk = tmp.mkdir("diskE");
    tmp.write("diskE/Pots/maple_pot.JPG", "jpeg");
    volumes::Volume v;
    v.mountPoint = disk;
    v.serial = "E0E0E0E0";
    v.type = volumes::DriveType::Fixed;
    v.ready = true;
    services.drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{v}, QVector<volumes::DriveMapping>{{'E', "E0E0E0E0", {}}},
        QVector<volumes::ShareMapping>{});
    opener.runReal(events::PotUsageScreen::kName, events::PotUsageScreen::factory(services));
    session.pths = PickList{PickRow{"E:\\Pots\\", 1, {}}};
    add("pots", {{"potcd", 3},
                 {"potde", "Maple"},
                 {"qty", 1},
                 {"picpathcd", 1},
                 {"picfname", "Maple_Pot"},
                 {"picftype", "jpg"}});
    openNamed("ZK100S45", {{"mode", "ALL"}}, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "HSTx");
        ASSERT_EQ(list->count(), 8);
        list->setCurrentRow(7);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(7)).center());
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "maple_pot.JPG");
        list->setCurrentRow(2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "Photo Not found");
        click(&s, "ESC");
    });
}
