/*
 * Shows the collected lines through the prompter, in the order added.
 */
#include "containers/Told.h"

namespace mb::containers {

void Told::show(Prompter& prompter) const
{
    for (const Line& l : lines)
        prompter.message(l.text, l.title, l.icon);
}

} // namespace mb::containers
