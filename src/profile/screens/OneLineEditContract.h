#pragma once

#include "plantadd/screens/AddPlantContract.h"

namespace mb {

// ZK100S40, the one-line plant editor: adds a plant (handed back as ZK100S01
// hands it back) or edits the plant in hand (nothing handed back).
struct OneLineEditContract {
    static constexpr const char* name = "ZK100S40";
    struct Args {
        bool adding = false;
        bool PLANTduping = false; // false whenever adding

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding}, {QStringLiteral("PLANTduping"), PLANTduping}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(),
                    m.value(QStringLiteral("PLANTduping")).toBool()};
        }
    };
    using Result = AddedPlantResult; // after adding; nothing when editing
};

} // namespace mb
