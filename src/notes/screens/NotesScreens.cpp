/*
 * Pairs the name of each notes screen with the factory that builds it, and enters the pairs in the
 * registry.
 */
#include "notes/screens/NotesScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "notes/screens/GenusNotesMergeScreen.h"
#include "notes/screens/KnowledgeNotesScreen.h"
#include "notes/screens/KnowledgeReportScreen.h"
#include "notes/screens/NotesEditor.h"
#include "notes/screens/ReadAllNotes.h"
#include "notes/screens/SourcePicker.h"

namespace mb {

QVector<std::pair<QString, ScreenFactory>> notes::screens(const ProgramServices& services)
{
    // The editor and read-all factories keep the links pointer itself, so the opener must outlive
    // them; null is allowed there and gives a screen with NoLinks. A new screen needs just a row
    // here, as registration walks this list.
    return {
        {NotesEditor::kName, NotesEditor::factory(services.links)},
        {SourcePicker::kName, SourcePicker::factory()},
        {GenusNotesMergeScreen::kName, GenusNotesMergeScreen::factory(services.links)},
        {KnowledgeNotesScreen::kName, KnowledgeNotesScreen::factory(services.links)},
        {ReadAllNotes::kName, ReadAllNotes::factory(services.links)},
        {KnowledgeReportScreen::kName, KnowledgeReportScreen::factory()},
    };
}

void registerNotesScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    for (const auto& [name, factory] : notes::screens(services))
        registry.add(name, factory);
}

} // namespace mb
