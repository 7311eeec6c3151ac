#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace mb {

namespace volumes {
class DriveTable;
}

class BrowserView;
class Launcher;
class LinkOpener;
class ShortcutMenu;

// What a program's screens reach outside it, made once at start and handed
// to every subsystem's registration; tests put recorders in. A service left
// empty falls back as each says.
struct ProgramServices {
    LinkOpener* links = nullptr;  // web pages and mail: the desktop's browser; none: nothing opens
    Launcher* launcher = nullptr; // video players; none: videos play in the embedded browser
    // The embedded browser; a null view when not given.
    std::function<std::unique_ptr<BrowserView>(QWidget* parent)> browser = {};
    ShortcutMenu* menu = nullptr; // the host's shortcut menu; a popup menu when not given
    // The drives photo and database folders are looked for on (from the start); none: no drives.
    std::shared_ptr<const volumes::DriveTable> drives = {};
};

} // namespace mb
