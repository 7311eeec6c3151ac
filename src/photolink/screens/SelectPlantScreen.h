#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photolink/TaxonPlants.h"
#include "photolink/screens/SelectPlantContract.h"

class QListWidget;

namespace mb {

// ZK630S04 "Select a Plant": one plant of a genus or species chosen.
class SelectPlantScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SelectPlantContract::name);

    SelectPlantScreen(ScreenContext& context, const SelectPlantContract::Args& args,
                      QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void select();

    QVector<photolink::TaxonPlant> plants_;
    QListWidget* list_ = nullptr;
};

} // namespace mb
