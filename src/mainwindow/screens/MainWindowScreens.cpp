/*
 * Registers the main window with the program's services, leaving its page and attach hooks empty.
 */
#include "mainwindow/screens/MainWindowScreens.h"

#include "mainwindow/screens/MainWindow.h"

namespace mb {

void registerMainWindowScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    MainWindow::registerIn(registry, MainWindowServices(services));
}

} // namespace mb
