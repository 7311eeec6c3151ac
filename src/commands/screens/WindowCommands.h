#pragma once

#include "mainwindow/screens/MainWindow.h"

#include <QObject>
#include <QString>

namespace mb {

class ScreenRegistry;

// The toolbar dispatcher of ZK604S01: the window's timer codes, the
// toolbar channel wf604 and the commands its buttons and menus run. It lives
// as a child of the window it serves.
class WindowCommands : public QObject {
    Q_OBJECT
public:
    explicit WindowCommands(MainWindow& window);

    MainWindow& window() const { return window_; }

    // A timer code of the window ("DoZK100S70", "BACKS70PLT", ...).
    void timerCode(const QString& code);
    // A command of the window's buttons and menus; true when it is one of ours.
    bool command(const QString& command);

private:
    MainWindow& window_;
};

namespace commands {

// Adds the commands' parts to the window's services: the Sprees page and the
// dispatcher, attached when the window is built.
void addTo(MainWindowServices& services);
// The dispatcher attached to `window`; null when the window has none.
WindowCommands* commandsOf(MainWindow& window);
// ZK604S01 with its commands, and the screens of the commands, into `registry`.
void registerZK604(ScreenRegistry& registry, MainWindowServices services);

} // namespace commands
} // namespace mb
