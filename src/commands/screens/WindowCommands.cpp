#include "commands/screens/WindowCommands.h"

#include "commands/screens/PlantCommands.h"
#include "commands/screens/SpreesPage.h"
#include "frame/screens/ScreenOpener.h"

namespace mb {

WindowCommands::WindowCommands(MainWindow& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("windowCommands"));
    window.onTimerCode = [this](const QString& code) { timerCode(code); };
    window.onCommand = [this](const QString& c) { return command(c); };
}

void WindowCommands::timerCode(const QString&) {}

bool WindowCommands::command(const QString&)
{
    return false;
}

namespace commands {

void addTo(MainWindowServices& services)
{
    services.spreesPage = [](MainWindow& window, QWidget* parent) -> QWidget* {
        return new SpreesPage(window, parent);
    };
    services.attach = [](MainWindow& window) { new WindowCommands(window); };
}

WindowCommands* commandsOf(MainWindow& window)
{
    return window.findChild<WindowCommands*>(QStringLiteral("windowCommands"), Qt::FindDirectChildrenOnly);
}

void registerZK604(ScreenRegistry& registry, MainWindowServices services)
{
    addTo(services);
    MainWindow::registerIn(registry, std::move(services));
}

} // namespace commands
} // namespace mb
