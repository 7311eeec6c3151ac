#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photolink/screens/PlantUsageContract.h"

namespace mb {

// ZK604S04 "Usage for this Plant": the gardener and area of every place of
// one plant.
class PlantUsageScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantUsageContract::name);

    PlantUsageScreen(ScreenContext& context, const PlantUsageContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();
};

} // namespace mb
