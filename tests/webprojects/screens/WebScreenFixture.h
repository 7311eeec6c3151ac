/*
 * Runs the real web-project screens in a test and drives them from inside their own event loops.
 * The constructor registers the screens with the opener and hooks its opening callback; a test
 * supplies an act by form name through run or when, and the callback schedules that act on the
 * screen as it opens. run blocks until the screen closes, so checks on a live screen belong in the
 * act and checks on stored results come after it.
 */
#pragma once

#include "frame/screens/ScreenOpener.h"
#include "photostore/DriveList.h"
#include "plantdata/Fixture.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "support/TempFolder.h"
#include "support/screen/ScreenTest.h"
#include "webprojects/screens/BuilderScreen.h"
#include "webprojects/screens/ProjectLinkScreen.h"
#include "webprojects/screens/WebProjectListScreen.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

namespace mb::test {

// The web-project screens, real, over a database whose folder lies on the
// disk E: (serial E0E0E0E0), with a photo folder E:\Photos\ (code 1), for a
// user whose documents folder is E:\anne\Documents\.
struct WebScreenTest : ScreenTest {
    // Order matters: disk, home and drives are initialised from members above them, as is ctx, and
    // caller needs ctx.
    OpenedFolders f;
    QString disk = f.tmp.mkdir("diskE");
    QString documents = f.tmp.mkdir("diskE/anne/Documents");
    HomeFolder home{disk + "/anne"};
    std::shared_ptr<const volumes::DriveTable> drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{volumeAt(disk)}, QVector<volumes::DriveMapping>{{'E', "E0E0E0E0", {}}});
    RecordingLinkOpener links;
    RecordingLauncher launcher;
    ScriptedOpener opener;
    ScreenContext ctx{f.s, prompter, opener, clock};
    Screen caller{ctx, QStringLiteral("ZK604S15")};
    QHash<QString, std::function<void(Screen&)>> acts;

    WebScreenTest()
    {
        f.open();
        QDir().mkpath(disk + "/Garden");
        f.s.fipath = disk + "/Garden/";
        photostore::fillDRVS(f.s, *drives);
        f.s.pths = PickList{PickRow{QStringLiteral("E:\\Photos\\"), 1, {}}};
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(BuilderScreen::kName, BuilderScreen::factory({drives, &links, &launcher}));
        opener.runReal(WebProjectListScreen::kName, WebProjectListScreen::factory(drives, &launcher));
        opener.runReal("ZK642S04", ProjectLinkScreen::factory(webprojects::ProjectLink::MainSite, &links));
        opener.runReal("ZK642S05", ProjectLinkScreen::factory(webprojects::ProjectLink::GoAfter, &links));
        opener.onOpen([this](Screen& child) {
            const auto act = acts.value(child.formName());
            if (!act)
                return;
            // The act may close and destroy the screen, which leaves this pointer null instead of
            // dangling.
            QPointer<Screen> screen(&child);
            // The zero timer puts the act off until the child's event loop runs; called directly,
            // it would act before openChild starts waiting. With child as context, the call lapses
            // if the screen is destroyed first.
            QTimer::singleShot(0, &child, [screen, act] {
                act(*screen);
                // A screen still open would keep run waiting, so it is reported as a failure and
                // closed.
                if (screen && screen->isVisible()) {
                    ADD_FAILURE() << "the screen stayed open: " << screen->formName().toStdString();
                    screen->close();
                }
            });
        });
        caller.resize(300, 200);
        caller.show();
        processEvents();
    }
    // The callback captures this, so it is dropped before the members it uses are destroyed.
    ~WebScreenTest() override { opener.onOpen({}); }

    static volumes::Volume volumeAt(const QString& mount)
    {
        volumes::Volume v;
        v.mountPoint = mount;
        v.serial = QStringLiteral("E0E0E0E0");
        v.type = volumes::DriveType::Fixed;
        v.ready = true;
        return v;
    }

    const db::Database& db() const { return f.db(); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return f.db().scalar(sql, params);
    }

    // Opens the screen of contract C from the caller; `act` runs inside its
    // event loop and must close it.
    template <class C>
    typename C::Result run(const typename C::Args& args, std::function<void(Screen&)> act)
    {
        acts.insert(QString::fromLatin1(C::name), std::move(act));
        auto r = caller.openChild<C>(QStringLiteral("XXXX"), args);
        // Removed so that a later opening of the same form does not repeat the act; acts set by
        // when stay.
        acts.remove(QString::fromLatin1(C::name));
        return r;
    }
    // What the screen `name` does when it opens from inside another one.
    void when(const QString& name, std::function<void(Screen&)> act) { acts.insert(name, std::move(act)); }
};

template <class T = QWidget>
T* find(Screen& s, const QString& name)
{
    return widget<T>(&s, name);
}

inline void wheelOver(QWidget* w)
{
    // An angle delta of 120 is one wheel notch; the event goes straight to the widget, wherever
    // the real pointer is.
    QWheelEvent ev(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &ev);
}

// Runs the event loop until `done` or a generous limit.
template <class Pred>
bool spinUntil(Pred done, int limitMs = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asked once more, so a condition met by the last batch of events counts even when the limit
    // has passed.
    return done();
}

} // namespace mb::test
