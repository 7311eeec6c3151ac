/*
 * Opens the real photo editor over a seeded database and a JPEG on a temporary disk, with the
 * menu, the links and the other screens scripted. The constructor stores the rows, writes the
 * photo, fills the session's lists and registers the editor under its name. A test then calls
 * edit, whose callback works the open screen and closes it, and checks the tables or the recorded
 * calls afterwards. Rows added with rect before edit are there when the editor opens.
 */
#pragma once

#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/screens/GardenPhotoEditorScreen.h"
#include "photostore/screens/PhotoPointer.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "platform/links/Links.h"

#include <QRadioButton>

namespace mb::test {

// A garden photo (5) on disk, linked to two areas of Anne's garden, with
// two plants in the pond; the editor opened real over it.
struct EditorScreenTest : PhotoScreenTest {
    ScriptedShortcutMenu menu;
    RecordingLinkOpener links;
    TempFolder disk;
    // The order of these members matters: mount is a folder inside disk, and drives is built from
    // mount.
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    EditorScreenTest()
    {
        // Turns a failure reported by the scripted menu into a failure of the running test.
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}, {"profilecd", "G"}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Pond"}, {"seq", 1}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Beds"}, {"seq", 2}});
        f.add("plants", {{"plantno", 7}, {"genuscd", 5}, {"genus", "Rosa"}, {"colour", "Red"}});
        f.add("plants", {{"plantno", 8}, {"genuscd", 6}, {"genus", "Acer"}});
        for (qint64 plantno : {7, 8})
            f.add("gardens", {{"grno", 20}, {"gnareacd", 1}, {"plantno", plantno}, {"qty", 1}});
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        writeJpeg(mount + "/Photos/garden.jpg", 64, 48);
        f.add("picheads", {{"picno", 5},
                           {"picpathcd", 1},
                           {"picfname", "garden"},
                           {"picftype", "jpg"},
                           {"oleflag", "L"},
                           {"phototitle", "The pond"}});
        // Both links have the same seq, so seq alone does not settle the order of the two areas.
        f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 1}, {"seq", 1}});
        f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 2}, {"seq", 1}});
        // Both calls follow the inserts, so that what they fill from the tables includes the rows
        // above.
        plantdata::Q6FillPTHS(f.s);
        plantdata::fillGardenerList(f.s);
        // The editor keeps pointers to menu and links, so both are members that live as long as
        // the test.
        opener.runReal(GardenPhotoEditorScreen::kName,
                       GardenPhotoEditorScreen::factory(drives, &menu, &links));
    }
    // The photo and the caller's gardener and area the editor is opened on.
    qint64 picno = 5, grno = 20, gnareacd = 1;
    // Tests fill this by position: {1, 1, 0} is startpage 1, plantoption 1 and plantno 0, with
    // finderPlantno left at 0.
    struct Opening {
        int startpage = 1;
        int plantoption = 2;
        qint64 plantno = 0;
        qint64 finderPlantno = 0;
    };
    // The callback has to close the screen itself, which the tests do with cmdClose. The cast is
    // unchecked and relies on the contract opening the editor registered above.
    GardenPhotoEditorContract::Result edit(Opening o,
                                           const std::function<void(GardenPhotoEditorScreen&)>& act)
    {
        return run<GardenPhotoEditorContract>(
            {picno, grno, gnareacd, o.startpage, o.plantoption, o.plantno, o.finderPlantno},
            [&](Screen& s) { act(static_cast<GardenPhotoEditorScreen&>(s)); });
    }
    // Returns what f.add gives for the new row, which tests use as its recno.
    qint64 rect(qint64 plantno, int x1, int y1, int x2, int y2, qint64 specimenno = 0)
    {
        return f.add("picdets", {{"picno", 5},
                                 {"plantno", plantno},
                                 {"specimenno", specimenno},
                                 {"grno", 20},
                                 {"gnareacd", 1},
                                 {"x1", x1},
                                 {"y1", y1},
                                 {"x2", x2},
                                 {"y2", y2}});
    }
    // Writes each rectangle as plant:x1,y1-x2,y2 in the order of recno, such as "7:10,10-20,20",
    // with a blank between two. No rectangle gives an empty string.
    QString stored(const QString& where = QStringLiteral("1")) const
    {
        QStringList out;
        for (const QVariantList& r :
             db().rows(QStringLiteral("SELECT plantno, x1, y1, x2, y2 FROM picdets WHERE deleted = 0 AND %1 "
                                      "ORDER BY recno")
                           .arg(where)))
            out << QStringLiteral("%1:%2,%3-%4,%5")
                       .arg(r[0].toInt())
                       .arg(r[1].toInt())
                       .arg(r[2].toInt())
                       .arg(r[3].toInt())
                       .arg(r[4].toInt());
        return out.join(' ');
    }
};

} // namespace mb::test
