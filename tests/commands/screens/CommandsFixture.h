#pragma once

#include "commands/screens/SpreesPage.h"
#include "commands/screens/WindowCommands.h"
#include "mainwindow/screens/MainWindowFixture.h"

#include <memory>

namespace mb::test {

// The main window's fixture with the commands attached and the Sprees page.
class CommandsTest : public MainWindowTest {
protected:
    MainWindow& openWithCommands()
    {
        MainWindowServices s = services();
        commands::addTo(s);
        return open(std::move(s));
    }

    MainWindow& startWithCommands()
    {
        const ZK604Opened o = start();
        EXPECT_TRUE(o.ok);
        return openWithCommands();
    }

    WindowCommands& commands() { return *commands::commandsOf(*window); }
    SpreesPage& sprees() { return *static_cast<SpreesPage*>(window->spreesPage()); }

    qint64 recnoOf(int plantno) const
    {
        return field("plants", "recno", "plantno = ?", {plantno}).toLongLong();
    }
    // A live specimen of `plantno` located in gardener `grno`'s area `gnareacd`.
    qint64 specimen(int plantno, const QString& gardref, int grno, int gnareacd) const
    {
        const int next =
            int(field("specimen", "coalesce(max(specimenno), 0)", "plantno = ?", {plantno}).toInt()) + 1;
        return add("specimen", {{"plantno", plantno},
                                {"gardref", gardref},
                                {"specimenno", next},
                                {"smnsqty", 1},
                                {"grno", grno},
                                {"gnareacd", gnareacd}});
    }
    void genus(int code, const QString& name) const { add("gendata", {{"genuscd", code}, {"genus", name}}); }

    // Commands attached and the toolbars switched on.
    MainWindow& startWithToolbars()
    {
        MainWindow& w = startWithCommands();
        session.puShowS6970 = true;
        return w;
    }

    // ---- Toolbars and the timer.
    // The pop-up toolbar `name` stands in answering `codes` in turn under
    // `key` (an empty code is Close); once they are used up it closes empty.
    void toolbarAnswers(const QString& name, const QString& key, const QStringList& codes)
    {
        auto left = std::make_shared<QStringList>(codes);
        opener.standIn(name, [left, key](const QVariantMap&, Screen&) {
            ChildResult r;
            if (!left->isEmpty())
                r.values.insert(key, left->takeFirst());
            return r;
        });
    }
    int openedCount(const QString& name) const { return int(opener.openedNames().count(name)); }
    // The arguments of the last opening of `name`; empty when it never opened.
    QVariantMap lastArgs(const QString& name) const
    {
        const auto& calls = opener.calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name)
                return it->args;
        return {};
    }
    // Steps the clock timer by timer until `name` has been opened `times`
    // times in all; false when no timer is left to bring it.
    bool waitForOpened(const QString& name, int times = 1)
    {
        processEvents();
        while (openedCount(name) < times && clock.fireNext()) {
        }
        return openedCount(name) >= times;
    }
    // Runs every job armed, and those they arm, to the end.
    void settle()
    {
        processEvents();
        EXPECT_TRUE(clock.runUntilIdle()) << "a timer re-arms for ever";
        processEvents();
    }
};

} // namespace mb::test
