#pragma once

#include <QtGlobal>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::gardenphotos {
class EditorNames;
}

// Unlinking a container photo from the plants marked on it: the first
// question, a question per plant (Yes takes the link with every rectangle
// of the plant on the photo), and the photo row dropped once nothing uses
// it. Every question is asked first, then one transaction writes; the fill's
// own link stays, so a container photo keeps its row.
namespace mb::containerphotos {

// False when refused or the first question is not answered Yes: nothing
// changed and the editor stays open; true when the editor closes.
bool unlinkContainerPhoto(const Session& s, Prompter& prompter, const gardenphotos::EditorNames& names,
                          qint64 picno);

} // namespace mb::containerphotos
