#pragma once

#include "frame/screens/ScreenOpener.h"
#include "plantdata/CurrentPlant.h"
#include "profile/ProfileFixture.h"
#include "support/screen/ScreenTest.h"

#include <QListWidget>
#include <QTest>

#include <memory>

namespace mb::test {

// The profile's small database behind a real screen: children of other
// screens are stood in by the opener; an unexpected one fails the test.
struct ProfileScreenTest : ScreenTest {
    ProfileFixture fx;
    ScriptedOpener opener;
    ScreenContext ctx{fx.s(), prompter, opener};

    ProfileScreenTest()
    {
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }

    Session& s() { return fx.s(); }

    // Shows screen T opened with `args`.
    template <class T>
    std::unique_ptr<T> show(const QVariantMap& args)
    {
        auto screen = std::make_unique<T>(ctx, args);
        screen->resize(1200, 800);
        screen->show();
        screen->activateWindow();
        processEvents();
        return screen;
    }

    static QStringList lines(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; list && i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Types into a box as a user does and leaves it with Tab.
    static void typeAndLeave(QWidget* root, const QString& name, const QString& text)
    {
        QWidget* w = widget(root, name);
        if (!w)
            return;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Tab);
        processEvents();
    }
};

} // namespace mb::test
