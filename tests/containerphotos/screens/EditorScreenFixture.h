/*
 * Prepares one container fill with three specimens and one linked photo, then runs the real
 * container photo editor on it. The constructor writes the rows and the picture file, fills the
 * path and drive lists from them, and registers the editor with the opener. A test may add marked
 * rectangles with rect(), drives the screen inside the callback it gives to edit(), and compares
 * the picdets rows through stored(). The session's date, date format, gardener and area are fixed,
 * so results do not depend on the day or the machine.
 */
#pragma once

#include "containerphotos/screens/ContainerPhotoEditorScreen.h"
#include "frame/PhotoDate.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/DriveList.h"
#include "photostore/screens/PhotoPointer.h"
#include "photostore/screens/PhotoScreenFixture.h"

namespace mb::test {

// Container 7, item 2, fill 1 holds two maples and a box; photo 40 of the
// fill is on drive P:. The editor opened real over it.
struct ContainerEditorTest : PhotoScreenTest {
    ScriptedShortcutMenu menu;
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    QString other = disk.mkdir("other");
    // P: holds the photo folder. G: is a second known drive with a folder of its own, for which
    // the constructor adds no paths row. Both folders must be declared above this table, which
    // takes their paths.
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}, {'G', "0000CAFE", other}});

    ContainerEditorTest()
    {
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        // A fixed today and date format keep date texts repeatable: the photo's date below reads
        // 25/12/2023 in this format.
        f.s.today = QDate(2024, 8, 15);
        f.s.datefmt = QStringLiteral("dd/MM/yyyy");
        f.add("pots", {{"potcd", 7}, {"potde", "Blue glaze"}, {"qty", 12}});
        f.add("plants", {{"plantno", 5},
                         {"genuscd", 1},
                         {"genus", "Acer"},
                         {"species", "palmatum"},
                         {"comname", "Japanese maple"},
                         {"colour", "Red"}});
        f.add("plants", {{"plantno", 6}, {"genuscd", 2}, {"genus", "Buxus"}});
        // The kMaple1, kMaple2 and kBox line numbers depend on the specimens placed in this fill,
        // so adding or removing one here means checking them again. Just the first maple has a
        // planting date.
        specimen(5, 1, "A-1", {{"planteddt", QDate(2019, 5, 1)}});
        specimen(5, 2, "A-2");
        specimen(6, 1, "X-1");
        // The first entry spells out std::pair to fix the element type; the bare braces after it
        // could not be deduced on their own.
        for (auto [plantno, specimenno] : {std::pair{5, 1}, {5, 2}, {6, 1}})
            f.add("spevents", {{"plantno", plantno},
                               {"specimenno", specimenno},
                               {"eventdt", QDate(2024, 3, 1)},
                               {"culturecd", "*"},
                               {"statuscd", "D"},
                               {"potcd", 7},
                               {"potno", 2},
                               {"fillno", 1}});
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        writeJpeg(mount + "/Photos/Tray.jpg", 64, 48);
        f.add("picheads", {{"picno", 40},
                           {"picpathcd", 1},
                           {"picfname", "Tray"},
                           {"picftype", "jpg"},
                           {"oleflag", "L"},
                           {"phototitle", "The tray"},
                           {"picdate", QDate(2023, 12, 25)},
                           {"picowner", 6}});
        f.add("potpics", {{"potcd", 7}, {"potno", 2}, {"fillno", 1}, {"picno", 40}, {"seq", 1}});
        // Photo 40 belongs to owner 6, Bob; owner 4 gives the tests a different photographer to
        // tell apart from him.
        f.add("photogrs", {{"picowner", 4}, {"picownerna", "Joanne"}, {"piccredits", "Photo (c) Joanne"}});
        f.add("photogrs", {{"picowner", 6}, {"picownerna", "Bob"}, {"piccredits", "By Bob"}});
        savePhotoDateText(f.s.system(), f.s.puUsercd, "Photo taken:");
        // The path and drive lists are filled after the paths row is in.
        plantdata::Q6FillPTHS(f.s);
        photostore::fillDRVS(f.s, *drives);
        // The gardener and area in hand for the session. stored() prints both columns, so a test
        // can see which place a rectangle was saved with.
        f.s.flow().grno = 20;
        f.s.flow().gnareacd = 3;
        ProgramServices services;
        services.drives = drives;
        services.menu = &menu;
        opener.runReal(containerphotos::ContainerPhotoEditorScreen::kName,
                       containerphotos::ContainerPhotoEditorScreen::factory(services));
    }
    // The fixed columns are inserted after extra is copied, so they replace entries of the same
    // name: extra can add a planting date but cannot change smnsqty from 1.
    qint64 specimen(qint64 plantno, qint64 specimenno, const QString& gardref, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("specimenno", specimenno);
        v.insert("gardref", gardref);
        v.insert("smnsqty", 1);
        return f.add("specimen", v);
    }
    using Editor = containerphotos::ContainerPhotoEditorScreen;
    void edit(ContainerPhotoEditorContract::Args args, const std::function<void(Editor&)>& act)
    {
        run<ContainerPhotoEditorContract>(args, [&](Screen& s) { act(static_cast<Editor&>(s)); });
    }
    // Opens photo 40 on the fixture's own fill, the closing 7, 2, 1 being container, item and
    // fill.
    void edit(const std::function<void(Editor&)>& act, int page = 1) { edit({40, page, 1, 7, 2, 1}, act); }
    // Marks a specimen on photo 40 directly in the table, without setting a gardener or area.
    qint64 rect(qint64 plantno, qint64 specimenno, int x1, int y1, int x2, int y2)
    {
        return f.add("picdets", {{"picno", 40},
                                 {"plantno", plantno},
                                 {"specimenno", specimenno},
                                 {"x1", x1},
                                 {"y1", y1},
                                 {"x2", x2},
                                 {"y2", y2}});
    }
    // Lists the undeleted rectangles in recno order, separated by blanks. Specimen 1 of plant 5,
    // saved for gardener 20 and area 3 with corners 10,20 and 30,40, reads "5/1 20/3:10,20-30,40";
    // no rows give an empty text.
    QString stored() const
    {
        QStringList out;
        for (const QVariantList& r : db().rows(
                 QStringLiteral("SELECT plantno, specimenno, grno, gnareacd, x1, y1, x2, y2 FROM picdets "
                                "WHERE deleted = 0 ORDER BY recno")))
            out << QStringLiteral("%1/%2 %3/%4:%5,%6-%7,%8")
                       .arg(r[0].toInt())
                       .arg(r[1].toInt())
                       .arg(r[2].toInt())
                       .arg(r[3].toInt())
                       .arg(r[4].toInt())
                       .arg(r[5].toInt())
                       .arg(r[6].toInt())
                       .arg(r[7].toInt());
        return out.join(' ');
    }
    // The specimen lines of the fixture: 1 and 2 the maples, 4 the box.
    static constexpr int kMaple1 = 1, kMaple2 = 2, kBox = 4;
};

} // namespace mb::test
