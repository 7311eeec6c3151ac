#pragma once

#include "frame/Session.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "support/TestPrompter.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mb::test {

// Screen tests run in one mb::Application (offscreen) made by the harness's
// main(). A fixture gets a scripted prompter whose unexpected prompts, and
// scripted steps left unused at the end, fail the running test, and a clock
// for the screens' timers that stands still until the test steps it.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest();
    void TearDown() override;

    TestPrompter prompter;
    ManualClock clock;
};

// Adds a temporary program folder and database folder, each with a database
// holding every table of the built-in layouts, and a session over them.
class SessionTest : public ScreenTest {
protected:
    SessionTest();

    TempFolder tmp;
    QString programFolder;  // holds system.sqlite
    QString databaseFolder; // holds marrowby.sqlite
    Session session;
};

// The widget named `name` under `root`; a test failure when there is none.
QWidget* widget(QWidget* root, const QString& name);
template <class T>
T* widget(QWidget* root, const QString& name)
{
    T* w = root ? root->findChild<T*>(name) : nullptr;
    if (!w)
        ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << name.toStdString();
    return w;
}

// Acts as a user on the widget named `name` under `root`.
void click(QWidget* root, const QString& name, Qt::MouseButton button = Qt::LeftButton);
void typeText(QWidget* root, const QString& name, const QString& text);
void pressKey(QWidget* root, const QString& name, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Chooses the whole text of the box with Ctrl+A, types `text` over it and
// leaves the box with Tab.
void typeOver(QWidget* root, const QString& name, const QString& text);

// Drives the next modal dialog: call before the code that exec()s it. `act`
// runs once the dialog is up (inside its event loop); a dialog that never
// comes is a test failure and nothing blocks.
void whenModal(std::function<void(QWidget* dialog)> act);
template <class D>
void whenModal(std::function<void(D* dialog)> act)
{
    whenModal([act](QWidget* w) {
        D* d = qobject_cast<D*>(w);
        if (!d) {
            ADD_FAILURE() << "the modal dialog is a " << w->metaObject()->className() << ", not a "
                          << D::staticMetaObject.className();
            w->close();
            return;
        }
        act(d);
    });
}

// Lets queued events run (deferred deletes and posted calls).
void processEvents();

// The rows of a list as shown (none for no list).
QStringList texts(QListWidget* list);
// Clicks a row of a list where the user would, scrolling it into view first.
void clickRow(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = {});
void doubleClickRow(QListWidget* list, int row);
// Turns the mouse wheel one notch over a control, as the user does over Close
// to go back to the main window.
void wheelOver(QWidget* w);

} // namespace mb::test
