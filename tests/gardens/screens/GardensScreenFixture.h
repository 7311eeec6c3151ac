#pragma once

#include "frame/Session.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "gardens/GardensRows.h"
#include "gardens/screens/GardensScreens.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/browser/Browser.h"
#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "support/screen/ChildScreenTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace mb::test {

// A caller screen that opens the garden screens through a scripted opener:
// every garden screen real, the children of other subsystems stood in; the
// program's services record what they are asked.
struct GardensScreenTest : ChildScreenTest, GardensRows<GardensScreenTest> {
    RecordingLinkOpener links;
    RecordingLauncher launcher;
    NullBrowserView* view = nullptr; // the browser of the screen made last
    bool asRoot = false;             // the program runs as root: the desktop's browser
    LinkOpener* desktop = &links;    // what hands the pages to it
    ProgramServices services{.links = &links,
                             .launcher = &launcher,
                             .browser = [this](QWidget* parent) -> std::unique_ptr<BrowserView> {
                                 if (asRoot)
                                     return makeBrowserView(parent, *desktop, 0);
                                 auto v = std::make_unique<NullBrowserView>(parent);
                                 view = v.get();
                                 return v;
                             }};

    GardensScreenTest()
    {
        plantdata::loadSessionVariables(session);
        plantdata::Q6openfiles(session);
        prompter.setMessagesAllowed(false);
        for (const auto& [name, factory] : gardens::screens(services))
            opener.runReal(name, factory);
        showHost(QStringLiteral("ZK604S01"));
    }

    const db::Database& db() const { return session.data(); }
    // The session's lists as a caller leaves them: gr, and area for the gardener `grno`.
    int pick(qint64 grno)
    {
        plantdata::fillGardenerList(session);
        int row = 0;
        for (int i = 0; i < session.gr.size(); ++i)
            if (session.gr[i].key.toLongLong() == grno)
                row = i + 1;
        EXPECT_GT(row, 0) << "gardener " << grno << " is not in gr";
        session.grindx = row;
        plantdata::fillarea(session, row);
        session.areaindx = 1;
        return row;
    }
    void reopenReadOnly()
    {
        session.closeDatabases();
        plantdata::openDatabaseFolder(session, databaseFolder, programFolder, {.readOnly = true});
        plantdata::Q6openfiles(session);
    }

    // Named here too: the combo box's overload would hide the list's.
    static QStringList texts(QListWidget* list) { return test::texts(list); }
    static QStringList texts(QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // A right click as the user makes it: press, release and the context menu event.
    static void rightClick(QWidget* w, QPoint at = {})
    {
        if (at.isNull())
            at = w->rect().center();
        QTest::mouseClick(w, Qt::RightButton, {}, at);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &e);
    }
    // Chooses row `index` of a drop-down as the user does: opens its popup and clicks the row.
    static void choose(QComboBox* box, int index)
    {
        box->showPopup();
        QAbstractItemView* v = box->view();
        const QModelIndex row = v->model()->index(index, box->modelColumn(), v->rootIndex());
        v->scrollTo(row);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(row).center());
        processEvents();
    }
    static void setText(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

} // namespace mb::test
