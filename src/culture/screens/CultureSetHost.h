#pragma once

#include "culture/CultureSet.h"

namespace mb {
class Screen;
}

namespace mb::culture {

// What a screen of the culture set asks of the set's window. The screens know
// the window and each other only through it; the window (CultureSetScreen)
// implements it and alone knows the three screens.
class CultureSetHost {
public:
    virtual ~CultureSetHost() = default;

    // The set's window as a screen: the screens' parent.
    virtual Screen& hostScreen() = 0;
    virtual CultureSet& set() const = 0;
    // Brings another screen of the set forward on the same line.
    virtual void showPage(CultureScreen which) = 0;
    // The display order on every screen, as the set has it.
    virtual void showOrder() = 0;
    // The genus and the undo counts on every screen again, after the profile.
    virtual void afterProfile() = 0;
    // Done: the position is kept under the closing screen's code.
    virtual void keepPosition(CultureScreen from) = 0;
    // Closes the three screens and the set.
    virtual void closeSet() = 0;
    // The hide-groups screen's choice: this set and its later openings leave
    // out the hidden groups, or offer every group.
    virtual void chooseHiding(bool usehide) = 0;
};

} // namespace mb::culture
