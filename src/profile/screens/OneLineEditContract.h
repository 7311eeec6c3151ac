#pragma once

#include "plantadd/screens/AddPlantContract.h"

namespace mb {

// ZK100S40, the one-line plant editor: adds a plant (nPubVar1 and pubvar1
// as ZK100S01 leaves them) or edits the plant in hand (nothing read back).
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
        void handOver(Session& s) const
        {
            if (!adding)
                return;
            s.nPubVar1 = 0;
            s.pubvar1 = false;
        }
    };
    using Result = AddedPlantResult; // after adding; nothing when editing
};

} // namespace mb
