/*
 * Shows where one plant is used and lets the user close the list again. The constructor does all
 * the work: it reads the place lines through the session's database, fills the list with them and
 * sets the list above a foot row with the tutorial and Close buttons. It sets no result, so a
 * caller gets nothing back. The factory turns the argument map into typed arguments and builds the
 * screen from them.
 */
#include "photolink/screens/PlantUsageScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/screens/GardensWidgets.h"
#include "photolink/PlantPlaces.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

PlantUsageScreen::PlantUsageScreen(ScreenContext& context, const PlantUsageContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("Usage for this Plant- ZK604S04"));
    const QStringList lines = photolink::placesOf(session().data(), args.plantno);

    auto* list = namedList(this, QStringLiteral("Ownrindx"));
    gardens::fillLines(list, lines, 1);
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuit);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // Escape presses the button, so the key takes the same way out as a click.
    closeButton->setShortcut(Qt::Key_Escape);
    wireCloseButton(closeButton);

    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("Locations where this plant is used"), this));
    box->addWidget(list);
    box->addLayout(footRow({tutorial}, {closeButton}));
    resize(520, 300);
    finishInit();
}

ScreenFactory PlantUsageScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantUsageScreen>(context, PlantUsageContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
