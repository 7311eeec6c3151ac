#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S06, adding a species to the session's genus, or changing or deleting
// the species in speciescd and species. Nothing is read back: the picker
// fills its list again.
struct SpeciesEditorContract {
    static constexpr const char* name = "ZK100S06";
    struct Args {
        bool addingsp = false;

        QVariantMap toMap() const { return {{QStringLiteral("addingsp"), addingsp}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("addingsp")).toBool()}; }
    };
    using Result = NoResult;
};

} // namespace mb
