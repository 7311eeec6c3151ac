#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QWidget;

namespace mb {

class Screen;

// Shows a page of the user guide: `where` is "R" (online), "L" (local) or
// the user's chosen place.
using ShowGuide = std::function<void(const QString& code, const QString& where)>;

struct ScreenHelp {
    QCheckBox* balloons = nullptr;   // chkBalloons
    QLabel* uglink = nullptr;        // UGlink
    QMenu* guideMenu = nullptr;      // UGlinkMenu, the link's shortcut menu
    QMenu* balloonMenu = nullptr;    // chkBalloonsMenu, the switch's shortcut menu
    std::function<void()> openGuide; // what a click on the link does
};

// The "Show Help Balloons" switch and the "User Guide (for this screen)" link
// of a screen's bottom row. A click on the link shows `guideCode` where the
// user keeps the guide; its shortcut menu shows `guideMenuCode` online or
// local or opens the guide options (ZK100S68), the switch's shows the
// balloons' own page. Both carry their balloons. `menuKeys` marks the menu
// captions with their & keys.
ScreenHelp wireScreenHelp(Screen& form, const QString& guideCode, const QString& guideMenuCode,
                          ShowGuide show, bool menuKeys);

// Another "User Guide (for this screen)" link, for a screen that shows one on
// each of its pages: it answers a click and its shortcut menu as the first.
QLabel* addGuideLink(const ScreenHelp& help, QWidget* parent);

// The bottom row: the switch and the link on the left, the two buttons on the
// right (a screen without a help button passes none).
QHBoxLayout* screenHelpRow(const ScreenHelp& help, QWidget* helpButton, QWidget* closeButton);

} // namespace mb
