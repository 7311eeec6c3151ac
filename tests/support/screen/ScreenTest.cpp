/*
 * Plays the user for the screen tests: finds widgets by name, sends them clicks, keys and wheel
 * turns, and answers modal dialogs from a timer that polls while exec() holds up the test.
 * whenModal must be called before the code that opens the dialog. Its timers sit in one list
 * shared by the tests of the program, which TearDown checks and empties. When a helper that takes
 * a name finds no widget, widget() records the failure and nothing is sent.
 */
#include "support/screen/ScreenTest.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace mb::test {

namespace {
// Dialogs awaited by whenModal that have not come up yet.
QList<QPointer<QTimer>>& awaited()
{
    static QList<QPointer<QTimer>> timers;
    return timers;
}
} // namespace

ScreenTest::ScreenTest() = default;

void ScreenTest::TearDown()
{
    prompter.verifyDone();
    for (const QPointer<QTimer>& t : awaited())
        if (t && t->isActive()) {
            // A timer still active has neither met its dialog nor given up. Deleting it keeps it
            // from acting on a dialog of a later test.
            ADD_FAILURE() << "a dialog awaited by whenModal never came up";
            delete t.data();
        }
    awaited().clear();
    if (QWidget* w = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a modal dialog is still open: " << w->objectName().toStdString();
        w->close();
    }
    processEvents();
}

// tmp is declared before the folders and the session, so it is ready for mkdir here and is
// destroyed after the session.
SessionTest::SessionTest()
    : programFolder(tmp.mkdir(QStringLiteral("program"))), databaseFolder(tmp.mkdir(QStringLiteral("data")))
{
    session.setSystem(db::Database::open(QDir(programFolder).filePath(QString::fromLatin1(kSystemFileName)),
                                         db::Location::Program, {.create = true, .readOnly = false}));
    session.setData(db::Database::open(QDir(databaseFolder).filePath(QString::fromLatin1(kDataFileName)),
                                       db::Location::User, {.create = true, .readOnly = false}));
    session.fipath = databaseFolder + QLatin1Char('/');
    session.stpath = programFolder + QLatin1Char('/');
}

QWidget* widget(QWidget* root, const QString& name)
{
    // The explicit template argument picks the template; without it this function would call
    // itself.
    return widget<QWidget>(root, name);
}

void click(QWidget* root, const QString& name, Qt::MouseButton button)
{
    if (QWidget* w = widget(root, name))
        QTest::mouseClick(w, button);
}

void typeText(QWidget* root, const QString& name, const QString& text)
{
    if (QWidget* w = widget(root, name)) {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
}

void pressKey(QWidget* root, const QString& name, Qt::Key key, Qt::KeyboardModifiers mods)
{
    if (QWidget* w = widget(root, name))
        QTest::keyClick(w, key, mods);
}

void typeOver(QWidget* root, const QString& name, const QString& text)
{
    if (QWidget* w = widget(root, name)) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Tab);
    }
}

void whenModal(std::function<void(QWidget*)> act)
{
    // The dialog in front now is not the one awaited: wait for the next.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, before, tries] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != before && w->isVisible()) {
            // Stopped before act runs: act may start an event loop of its own, in which a live
            // timer would fire again and act twice.
            timer->stop();
            timer->deleteLater();
            act(w);
            return;
        }
        // 1000 tries 5 ms apart give the dialog about five seconds. The stopped timer is no longer
        // active, so TearDown does not report it again.
        if (++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog came up";
        }
    });
    awaited().append(timer);
    timer->start(5);
}

void processEvents()
{
    // processEvents() alone leaves deferred deletes pending when no event loop is running, so they
    // are sent by hand first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void clickRow(QListWidget* list, int row, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    // visualItemRect is in viewport coordinates, so the row must be in view before its centre is
    // taken.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), button, mods, list->visualItemRect(list->item(row)).center());
}

void doubleClickRow(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void wheelOver(QWidget* w)
{
    // An angle delta of 120 is one notch, in eighths of a degree.
    QWheelEvent ev(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &ev);
}

} // namespace mb::test
