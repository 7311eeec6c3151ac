#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/screens/MainWindow.h"
#include "platform/browser/Browser.h"
#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "platform/volumes/DriveTable.h"
#include "support/screen/ScreenTest.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace mb::test {

// A small garden written by the test: two gardeners with two areas each,
// three plants (one named by its common name only) and the window's saved view.
// The window runs on it with recorders for links, players and menus.
class MainWindowTest : public SessionTest {
protected:
    ScriptedOpener opener;
    ScriptedShortcutMenu menu;
    RecordingLinkOpener links;
    RecordingLauncher launcher;
    std::shared_ptr<const volumes::DriveTable> drives = std::make_shared<volumes::DriveTable>();
    ScreenContext ctx{session, prompter, opener, clock};
    NullBrowserView* browser = nullptr; // the window's embedded browser
    std::unique_ptr<MainWindow> window;

    MainWindowTest()
    {
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        version(6);
        userpref(shippedUserpref());
        gardener(21, "Anne", "Gard", true);
        gardener(22, "Bob", "Plot", false);
        area(21, 1, "Front Border", 1);
        area(21, 2, "Rose Bed", 2);
        area(22, 1, "Allotment", 1);
        area(22, 2, "Greenhouse", 2);
        add("plantgrp", {{"group", "SHR"}, {"groupname", "Shrub"}});
        plant(101, "Acer", "palmatum",
              {{"cultivar", "Bloodgood"},
               {"colour", "Red"},
               {"group", "SHR"},
               {"comname", "Japanese maple"},
               {"pknowledg", "Shelter from wind"},
               {"heightuom", "DM"},
               {"height1", 3000},
               {"height2", 4000}});
        plant(102, "Rosa", "",
              {{"cultivar", "Peace"}, {"colour", "Yellow"}, {"webaddr", "javascript:alert(1)"}});
        plant(103, "", "",
              {{"comname", "Lavender"}, {"colour", "Blue"}, {"webaddr", "www.example.org/lavender"}});
        place(22, 2, 101);
        place(22, 2, 102, 3);
        place(21, 1, 103);
        add("settings", {{"settingcd", "ZK604S0101"}, {"settingn1", 22}, {"settingn2", 2}});
    }

    void TearDown() override
    {
        if (window) {
            window->hide();
            window.reset();
        }
        SessionTest::TearDown();
    }

    const db::Database& data() const { return session.data(); }
    const db::Database& system() const { return session.system(); }
    qint64 add(const QString& table, const QVariantMap& v) const { return data().insert(table, v); }

    void version(int ok) const
    {
        system().exec(QStringLiteral("DELETE FROM proglog WHERE progname = 'ZK604'"));
        system().insert(QStringLiteral("proglog"),
                        {{"progname", "ZK604"}, {"fversion", 6}, {"okversion", ok}});
    }
    // The user row the program folder is shipped with (data/system/userpref.tsv),
    // but for the filter switches: they stay off, so every plant of the
    // fixture is listed until a test filters.
    static QVariantMap shippedUserpref()
    {
        QVariantMap row{{"fullname", true},    {"clicktwice", false}, {"showspmns", true},
                        {"shows6970", false},  {"addpref", 1},        {"shrinkdock", false},
                        {"calccost", false},   {"calcsell", false},   {"allowcolor", false},
                        {"allowpltyp", false}, {"allowdiv", true},    {"allowagm", true},
                        {"allowpbr", true},    {"allowsymb", true},   {"allowequal", true},
                        {"shopicinfo", true},  {"og2setting", 1},     {"dttakentxt", "Date taken:-"},
                        {"userguid", "R"}};
        return row;
    }
    // The shipped row with `changes`.
    void userprefWith(const QVariantMap& changes) const
    {
        QVariantMap row = shippedUserpref();
        row.insert(changes);
        userpref(row);
    }
    void userpref(const QVariantMap& v) const
    {
        system().exec(QStringLiteral("DELETE FROM userpref"));
        QVariantMap row = v;
        row.insert("usercd", 1);
        system().insert(QStringLiteral("userpref"), row);
    }
    void gardener(int grno, const QString& first, const QString& surname, bool main) const
    {
        add("gardener", {{"grno", grno},
                         {"firstname", first},
                         {"surname", surname},
                         {"profilecd", "G"},
                         {"maingr", main}});
    }
    void area(int grno, int code, const QString& desc, int seq) const
    {
        add("gnareas", {{"grno", grno}, {"gnareacd", code}, {"areadesc", desc}, {"seq", seq}});
    }
    void plant(int plantno, const QString& genus, const QString& species, QVariantMap extra = {}) const
    {
        extra.insert("plantno", plantno);
        extra.insert("genus", genus);
        extra.insert("species", species);
        extra.insert("genuscd", genus.isEmpty() ? 900 : 100 + plantno);
        extra.insert("speciescd", 1);
        add("plants", extra);
    }
    void place(int grno, int code, int plantno, double qty = 1) const
    {
        add("gardens",
            {{"grno", grno}, {"gnareacd", code}, {"plantno", plantno}, {"qty", qty}, {"active", true}});
    }

    // The program's start on the fixture's folders.
    ZK604Opened start()
    {
        session.closeDatabases();
        ZK604Start st;
        st.programFolder = programFolder;
        st.databaseFolder = databaseFolder;
        st.drives = drives;
        return openZK604(session, prompter, st);
    }

    // The window's services with the fixture's recorders and drives.
    MainWindowServices services()
    {
        MainWindowServices s;
        s.links = &links;
        s.launcher = &launcher;
        s.menu = &menu;
        s.drives = drives;
        s.browser = [this](QWidget* parent) {
            auto view = std::make_unique<NullBrowserView>(parent);
            browser = view.get();
            return view;
        };
        return s;
    }

    MainWindow& open() { return open(services()); }
    MainWindow& open(MainWindowServices s)
    {
        window = std::make_unique<MainWindow>(ctx, std::move(s));
        window->show();
        processEvents();
        return *window;
    }

    MainWindow& startAndOpen()
    {
        const ZK604Opened o = start();
        EXPECT_TRUE(o.ok);
        return open();
    }

    // The program's start for user `user`, as the host starts it.
    MainWindow& startAs(int user)
    {
        window.reset();
        session.closeDatabases();
        ZK604Start st;
        st.programFolder = programFolder;
        st.databaseFolder = databaseFolder;
        st.drives = drives;
        st.user = user;
        EXPECT_TRUE(openZK604(session, prompter, st).ok);
        return open();
    }

    // Clicks the tab of a page, as the user chooses it.
    void showTab(MainWindow::Page p)
    {
        QTabBar* bar = window->pageFrame()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(p).center());
        processEvents();
    }

    // A specimen of `plantno` (quantity 1 unless `extra` gives one).
    qint64 specimen(int plantno, const QString& gardref, const QVariantMap& extra = {}) const
    {
        static int next = 1;
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("gardref", gardref);
        v.insert("specimenno", next++);
        if (!v.contains("smnsqty"))
            v.insert("smnsqty", 1);
        return add("specimen", v);
    }

    // The toolbar codes the window's timer ran, so a slow run cannot lose one:
    // a command set that keeps them and runs no command.
    QStringList fired;
    struct TimerRecorder : WindowCommandSet {
        QStringList& fired;
        explicit TimerRecorder(QStringList& codes) : fired(codes) {}
        bool command(const QString&) override { return false; }
        void timerCode(const QString& code) override { fired << code; }
    };
    TimerRecorder recorder{fired};
    void recordTimer() { window->setCommandSet(&recorder); }
    QString armed() const
    {
        return !window->timercode().isEmpty() ? window->timercode() : fired.value(fired.size() - 1);
    }

    // "Show specimens on click" of `page` as the user ticks it.
    void showSpecimensOn(QWidget* page, bool on)
    {
        auto* box = widget<QCheckBox>(page, "chkSpecimens");
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(session.puShowSpmns, on);
    }

    // Clicks line `row` (from 0) of a list view of the window.
    void clickLine(const QString& list, int row)
    {
        auto* view = widget<QAbstractItemView>(window.get(), list);
        ASSERT_TRUE(view);
        const QModelIndex index = view->model()->index(row, 0);
        ASSERT_TRUE(index.isValid()) << "no line " << row << " in " << list.toStdString();
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        processEvents();
    }
    // The row of the first line of `list` whose text contains `text`; -1 when none.
    int rowOf(const QString& list, const QString& text)
    {
        auto* view = widget<QAbstractItemView>(window.get(), list);
        if (!view)
            return -1;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data().toString().contains(text))
                return r;
        return -1;
    }
    void clickPlant(const QString& list, const QString& text)
    {
        const int row = rowOf(list, text);
        ASSERT_GE(row, 0) << text.toStdString() << " is not in " << list.toStdString();
        clickLine(list, row);
    }

    QVariant field(const QString& table, const QString& f, const QString& where,
                   const QVariantList& params = {}) const
    {
        return data().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(f, table, where), params);
    }
};

} // namespace mb::test
