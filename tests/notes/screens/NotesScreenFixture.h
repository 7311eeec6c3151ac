#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "notes/screens/NotesBox.h"
#include "notes/screens/NotesScreens.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "support/screen/ChildScreenTest.h"

#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A caller screen that opens the notes screens through a scripted opener,
// every notes screen real, the children of other subsystems stood in.
struct NotesScreenTest : ChildScreenTest {
    RecordingLinkOpener links;

    NotesScreenTest()
    {
        plantdata::loadSessionVariables(session);
        plantdata::Q6openfiles(session);
        prompter.setMessagesAllowed(false);
        ProgramServices services;
        services.links = &links;
        for (const auto& [name, factory] : notes::screens(services))
            opener.runReal(name, factory);
        showHost(QStringLiteral("ZK604S01"));
    }

    const db::Database& db() const { return session.data(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
    void current(qint64 plantno) { ASSERT_TRUE(plantdata::makePlantCurrent(session, plantno)); }

    // A right-click as the platform reports it: the press, then the menu request.
    static void rightClick(QWidget* w, QPoint at = {5, 5})
    {
        QTest::mouseClick(w, Qt::RightButton, {}, at);
        if (!w)
            return;
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &menu);
    }
    // The menu request of a right-click on a notes box (its viewport takes the mouse).
    static void rightClickNotes(NotesBox* box)
    {
        QWidget* port = box->viewport();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), port->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(port, &menu);
    }
    // Drops a text on a notes box before the character `at` it shows, as a drag would.
    static void dropText(NotesBox* box, const QMimeData* data, int at)
    {
        QTextCursor c = box->textCursor();
        c.setPosition(at);
        const QPoint point = box->cursorRect(c).center();
        QWidget* port = box->viewport();
        QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &drop);
    }
};

} // namespace mb::test
