/*
 * Pairs each screen name with a factory, so that a screen can be asked for by name, and hands each
 * factory the services it takes.
 */
#include "labels/screens/LabelsScreens.h"

#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "labels/screens/LabelPickerScreen.h"
#include "labels/screens/LabelPrintScreen.h"
#include "labels/screens/LabelSheetsScreen.h"
#include "labels/screens/SendPlantScreen.h"

namespace mb {

void registerLabelsScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    using labels::LabelPickerScreen;
    // One class serves all four pickers: the name and the factory come from the same kind, so a
    // kind left out of this list is not registered.
    for (const auto kind : {LabelPickerScreen::Kind::CommonName, LabelPickerScreen::Kind::LabelData,
                            LabelPickerScreen::Kind::Colour, LabelPickerScreen::Kind::Previous})
        registry.add(LabelPickerScreen::nameOf(kind), LabelPickerScreen::factory(kind, services.links));
    registry.add(QString::fromLatin1(BrotherLabelContract::name),
                 labels::LabelPrintScreen::factory(labels::LabelPrintScreen::Printer::Tape, services.links));
    registry.add(QString::fromLatin1(DymoLabelContract::name),
                 labels::LabelPrintScreen::factory(labels::LabelPrintScreen::Printer::Small, services.links));
    registry.add(labels::LabelSheetsScreen::kName, labels::LabelSheetsScreen::factory());
    // The factory keeps the launcher and links as plain pointers, so both must outlive it.
    registry.add(labels::SendPlantScreen::kName,
                 labels::SendPlantScreen::factory(services.launcher, services.drives, services.links));
}

} // namespace mb
