#pragma once

#include "frame/HostMenu.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace mb {

class Launcher;
class Prompter;
namespace db {
class Database;
}

// The menu host of our own: a window whose menu bar comes from `nodefile`
// and whose lines start this system's programs, each a process of its own.
// Menus are named by their popup ("POPFILE"), lines by popup and position
// ("POPFILE_2"), so tests and scripts find them.
class LauncherWindow : public QMainWindow {
    Q_OBJECT
public:
    LauncherWindow(Prompter& prompter, Launcher& launcher, StartSettings settings, QWidget* parent = nullptr);

    // DoOtherMenu over the program folder's database; without one, the menu
    // of our programs. Gives false when the table holds no menu.
    bool buildMenu(const db::Database* system);
    void showMenu(const std::optional<HostMenu>& menu);

    const std::optional<HostMenu>& hostMenu() const { return menu_; }
    const StartSettings& settings() const { return settings_; }
    QMenu* popup(const QString& name) const;
    QAction* line(const QString& popup, int barno) const;

private:
    void chosen(const QString& popup, int barno, const QString& prompt);
    void editAction(const QString& action);

    Prompter& prompter_;
    Launcher& launcher_;
    StartSettings settings_;
    std::optional<HostMenu> menu_;
    QLabel* status_ = nullptr;
};

} // namespace mb
