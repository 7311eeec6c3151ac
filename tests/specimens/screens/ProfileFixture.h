#pragma once

#include "../SpecimenFixture.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/PickLists.h"
#include "platform/links/Links.h"
#include "specimens/screens/SpecimenProfileScreen.h"
#include "support/screen/ScreenTest.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace mb::test {

// The specimen screens over a small garden: plant 57 (Acer palmatum
// 'Osakazuki') and plant 60 (Pinus mugo), gardener 20 (Ann Lee) with the areas
// Front (1), a heading (2) and Back (3), gardener 21 (Bob Day) with Pond (1),
// and a supplier (30, Green Ltd). A caller screen opens them through the
// opener, as the main window does; `act` drives the screen inside its loop.
struct ProfileTest : ScreenTest {
    SpecimenFixture fx;
    RecordingLinkOpener links;
    ScriptedOpener opener;
    ScreenContext ctx{fx.s, prompter, opener};
    Screen caller{ctx, QStringLiteral("ZK604S01")};

    ProfileTest()
    {
        fx.gardener(20, "Ann", "Lee");
        fx.gardener(21, "Bob", "Day");
        fx.gardener(30, "Green", "Ltd", "P");
        fx.area(20, 1, "Front");
        fx.area(20, 2, "Shrubs", 2, true);
        fx.area(20, 3, "Back");
        fx.area(21, 1, "Pond");
        fx.plant(57, "Acer", "palmatum", "Osakazuki");
        fx.plant(60, "Pinus", "mugo");
        fx.s.setConfigValue("param1", "Gardener");
        fx.s.setConfigValue("param2", "Garden Area");
        plantdata::fillGardenerList(fx.s);
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(specimens::SpecimenProfileScreen::kName,
                       specimens::SpecimenProfileScreen::factory(ProgramServices{&links}));
        caller.setMainWindow(true);
        caller.resize(300, 200);
        caller.show();
        processEvents();
    }

    Session& s() { return fx.s; }
    const db::Database& db() { return fx.db(); }

    // The row of gardener `grno` in gr.
    int grRow(qint64 grno)
    {
        for (int i = 0; i < s().gr.size(); ++i)
            if (s().gr[i].key.toLongLong() == grno)
                return i + 1;
        return 0;
    }

    // Opens the screen `name` of the caller through its contract; `act` runs
    // inside its loop and should close it (one left open is closed without
    // a question and counts as a failure).
    template <class C>
    typename C::Result run(const typename C::Args& args, std::function<void(Screen&)> act)
    {
        const QString name = QString::fromLatin1(C::name);
        opener.onOpen([act, name](Screen& child) {
            if (child.formName() != name && !(name == "ZK604S09" && child.formName() == "ZK004S09"))
                return;
            QTimer::singleShot(0, &child, [&child, act] {
                act(child);
                if (child.isVisible()) {
                    ADD_FAILURE() << "the screen stayed open";
                    child.setProperty("leaving", true);
                    child.done(0);
                }
            });
        });
        const auto r = caller.openChild<C>(QStringLiteral("XXXX"), args);
        opener.onOpen({});
        return r;
    }

    SpecimenProfileContract::Result profile(const SpecimenProfileContract::Args& args,
                                            std::function<void(specimens::SpecimenProfileScreen&)> act)
    {
        return run<SpecimenProfileContract>(
            args, [act](Screen& child) { act(static_cast<specimens::SpecimenProfileScreen&>(child)); });
    }

    // The page widget of the profile (1 to 7), where names repeat between pages.
    static QWidget* page(Screen& p, int n) { return widget(&p, QStringLiteral("Page%1").arg(n)); }
    static QString text(QWidget* root, const QString& name)
    {
        auto* b = widget<QLineEdit>(root, name);
        return b ? b->text() : QString();
    }
    static bool shown(QWidget* root, const QString& name)
    {
        QWidget* w = widget(root, name);
        return w && !w->isHidden();
    }
    // Replaces a box's text as a user does and leaves it.
    static void retype(QWidget* root, const QString& name, const QString& value)
    {
        auto* b = widget<QLineEdit>(root, name);
        if (!b)
            return;
        b->setFocus();
        b->selectAll();
        if (value.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, value);
        QTest::keyClick(b, Qt::Key_Tab);
    }
    // A click on a tick box's box: a click beside its caption misses it.
    static void tick(QWidget* root, const QString& name)
    {
        processEvents();
        if (QWidget* w = widget(root, name))
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    static void clickRow(QWidget* root, const QString& name, int row, bool twice = false)
    {
        auto* view = widget<QAbstractItemView>(root, name);
        if (!view)
            return;
        const QModelIndex i = view->model()->index(row, 0);
        view->scrollTo(i);
        const QPoint at = view->visualRect(i).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    static QStringList rows(QWidget* root, const QString& name)
    {
        QStringList out;
        if (auto* l = widget<QListWidget>(root, name))
            for (int i = 0; i < l->count(); ++i)
                out << l->item(i)->text();
        return out;
    }
};

} // namespace mb::test
