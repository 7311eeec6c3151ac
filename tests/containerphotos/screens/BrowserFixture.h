/*
 * Builds a seeded plant database and a temporary folder posing as drive P:, then opens the real
 * container photo browser on them as a modeless child of a plain caller screen. The constructor
 * adds the base rows and registers the browser with the opener. A test then adds its own stays and
 * photos, calls open(), and reads the outcome through static helpers that find widgets by object
 * name. Rows that should be listed at opening have to be in before open(). The browser is handed
 * the drive table, menu and launcher held here, so they have to outlive it.
 */
#pragma once

#include "containerphotos/screens/ContainerPhotosScreen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/Support.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "platform/db/Seed.h"
#include "platform/launch/Launcher.h"
#include "support/screen/ScreenTest.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb::test {

// The container photo browser over a small database: two containers with
// fills named by events, photo files on a drive P:, the thumbnail folder
// chosen (or not) by a stood-in location screen, and a scripted menu.
struct BrowserTest : ScreenTest {
    // Members are built in the order written, and some take earlier ones: ctx uses f and opener,
    // caller uses ctx, mount uses disk, and drives uses mount. Moving one above what it uses would
    // hand it an unbuilt object.
    OpenedFolders f;
    ScriptedOpener opener;
    ScriptedShortcutMenu menu;
    RecordingLauncher launcher; // video players: never a real one
    ScreenContext ctx{f.s, prompter, opener, clock};
    Screen caller{ctx, QStringLiteral("ZK629S01")};
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    BrowserTest()
    {
        db::loadSeedFolder(f.db(), db::kNewDatabaseSeed);
        f.open();
        caller.setMainWindow(true);
        // A failure the opener or the menu reports becomes a non-fatal test failure, so the test
        // body carries on.
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        QDir().mkpath(mount + "/Photos");
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
        f.add("pottypes", {{"pottypeno", 1}, {"pottypede", "Trays"}});
        f.add("pottypes", {{"pottypeno", 2}, {"pottypede", "Bonsai pots"}});
        f.add("pots", {{"potcd", 7}, {"potde", "Blue glaze"}, {"qty", 12}, {"pottypeno", 2}});
        f.add("pots", {{"potcd", 30}, {"potde", "Seed tray"}, {"qty", 4}, {"pottypeno", 1}});
        f.add("plants", {{"plantno", 5}, {"genuscd", 1}, {"genus", "Acer"}, {"species", "palmatum"}});
        f.add("specimen", {{"plantno", 5}, {"specimenno", 1}, {"gardref", "A-1"}, {"smnsqty", 2}});
        // These events name the fills 7/2/1, 7/2/3 and 30/1/1. Item 2 of container 7 has no fill
        // 2, so a fill's number there is not its position.
        stay(7, 2, 1);
        stay(7, 2, 3);
        stay(30, 1, 1);
        opener.standIn("ZK100S75", ChildResult{});
        ProgramServices services;
        services.drives = drives;
        services.menu = &menu;
        services.launcher = &launcher;
        opener.runReal(containerphotos::ContainerPhotosScreen::kName,
                       containerphotos::ContainerPhotosScreen::factory(services));
        caller.resize(300, 200);
        caller.show();
        processEvents();
    }
    // Closes the browsers a test left open while the members they use still exist, and runs the
    // event loop so pending work finishes before those members go.
    ~BrowserTest() override
    {
        for (Screen* s : caller.modelessChildren())
            s->close();
        processEvents();
        opener.onOpen({});
    }

    // Puts specimen 1 of plant 5 into a fill. The event date is fixed, so calls differ just in the
    // fill and the out date; without a valid out date the column is left out of the insert.
    void stay(qint64 potcd, qint64 potno, qint64 fillno, const QDate& out = {})
    {
        QVariantMap v{{"plantno", 5},     {"specimenno", 1}, {"eventdt", QDate(2024, 3, 1)},
                      {"culturecd", "*"}, {"statuscd", "D"}, {"potcd", potcd},
                      {"potno", potno},   {"fillno", fillno}};
        if (out.isValid())
            v.insert("outdate", out);
        f.add("spevents", v);
    }
    // A photo (on disk when asked) linked to a fill.
    void photo(qint64 picno, qint64 potcd, qint64 potno, qint64 fillno, const QString& kind = "L",
               bool onDisk = false, qint64 pathcd = 1)
    {
        const QString name = QStringLiteral("p%1").arg(picno);
        // The photo row is made on the first call for a picno. Later calls add just a link, so one
        // photo can belong to several fills, and their kind and pathcd do not change the row.
        if (!f.db().scalar("SELECT count(*) FROM picheads WHERE picno = ?", {picno}).toInt())
            f.add("picheads", {{"picno", picno},
                               {"picpathcd", pathcd},
                               {"picfname", name},
                               {"picftype", kind == "M" ? "mov" : "jpg"},
                               {"oleflag", kind},
                               {"phototitle", QStringLiteral("Photo %1").arg(picno)}});
        if (onDisk) {
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            image.save(mount + "/Photos/" + name + ".jpg", "JPG");
        }
        // Numbers run per fill from 1: photos 1 and 2 added to 7/2/1 get seq 1 and 2, and the one
        // with seq 1 becomes the main photo.
        const qint64 seq = f.db()
                               .scalar("SELECT coalesce(max(seq), 0) + 1 FROM potpics WHERE potcd = ? AND "
                                       "potno = ? AND fillno = ?",
                                       {potcd, potno, fillno})
                               .toLongLong();
        f.add("potpics", {{"potcd", potcd},
                          {"potno", potno},
                          {"fillno", fillno},
                          {"picno", picno},
                          {"seq", seq},
                          {"mainpic", seq == 1}});
    }

    // Zeros, the defaults, open the browser without naming a fill. The second round of events lets
    // the layout settle at the new size before a test looks at it.
    Screen* open(qint64 potcd = 0, qint64 potno = 0, qint64 fillno = 0)
    {
        Screen* s =
            caller.openModeless<ContainerPhotosContract>(QStringLiteral("XXXX"), {potcd, potno, fillno});
        processEvents();
        if (s)
            s->resize(1100, 820);
        processEvents();
        return s;
    }

    static QListWidget* list(Screen* s, const char* name) { return widget<QListWidget>(s, name); }
    static QStringList lines(Screen* s, const char* name) { return texts(list(s, name)); }
    static int row(Screen* s, const char* name) { return list(s, name)->currentRow(); }
    static QString box(Screen* s, const char* name) { return widget<QLineEdit>(s, name)->text(); }
    // The photo number at the end of the chosen line.
    static qint64 chosenPicno(Screen* s)
    {
        // Relies on the number filling the last six characters of the line: an ending of "    40"
        // gives 40. With no current line the result is 0.
        const QListWidget* l = list(s, "PICSindx");
        return l->currentItem() ? l->currentItem()->text().right(6).trimmed().toLongLong() : 0;
    }
    // Counts the widgets named img... that are visible, which in Qt also requires their parents to
    // be shown.
    static int tiles(Screen* s)
    {
        int n = 0;
        for (QWidget* w : s->findChildren<QWidget*>())
            if (w->objectName().startsWith("img") && w->isVisible())
                ++n;
        return n;
    }
};

} // namespace mb::test
