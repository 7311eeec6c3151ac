#pragma once

#include "commands/screens/SpeciesPlantsContract.h"
#include "frame/screens/Screen.h"

#include <QVector>

class QListWidget;
class QPushButton;

namespace mb::commands {

// ZK100S80: picks one plant of a species that has several
// (SpeciesPlantsContract). The candidates are shown in display order (their
// sort keys plname, plixname, abrcollect, colour); the result counts them in
// the caller's order. Any mode but "GARDEN" reads "Add to Spree".
class SpeciesPlants : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpeciesPlantsContract::name);
    static inline const QString kCaption = QStringLiteral("ZK100S80- Plants in the selected species");

    SpeciesPlants(ScreenContext& context, const SpeciesPlantsContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void useThis();

    QListWidget* list_ = nullptr;
    QPushButton* useThis_ = nullptr;
};

} // namespace mb::commands
