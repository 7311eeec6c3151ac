#pragma once

#include "commands/screens/SpreesPage.h"
#include "commands/screens/WindowCommands.h"
#include "mainwindow/screens/MainWindowFixture.h"

namespace mb::test {

// The main window's fixture with the commands attached and the Sprees page.
class CommandsTest : public MainWindowTest {
protected:
    MainWindow& openWithCommands()
    {
        MainWindowServices services;
        services.links = &links;
        services.launcher = &launcher;
        services.menu = &menu;
        services.drives = drives;
        services.browser = [this](QWidget* parent) {
            auto view = std::make_unique<NullBrowserView>(parent);
            browser = view.get();
            return view;
        };
        commands::addTo(services);
        window = std::make_unique<MainWindow>(ctx, services);
        window->show();
        processEvents();
        return *window;
    }

    MainWindow& startWithCommands()
    {
        const ZK604Opened o = start();
        EXPECT_TRUE(o.ok);
        return openWithCommands();
    }

    WindowCommands& commands() { return *commands::commandsOf(*window); }
    SpreesPage& sprees() { return *static_cast<SpreesPage*>(window->spreesPage()); }
};

} // namespace mb::test
