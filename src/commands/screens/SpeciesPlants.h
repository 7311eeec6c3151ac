#pragma once

#include "frame/screens/Screen.h"

#include <QVector>

class QListWidget;
class QPushButton;

namespace mb::commands {

// ZK100S80: picks one plant of a species that has several. The caller hands
// over its candidates in the order it numbers them:
//   "mode"    "GARDEN" (the button reads "Add to Garden") or anything else
//             ("Add to Spree");
//   "plorder" a list of maps, one per candidate: plname, plixname,
//             abrcollect, colour (the sort keys), plantno; extra keys are ignored.
// Result: "selRecno", the chosen candidate's position in "plorder" counted
// from 1 (0 = nothing chosen, also after Cancel), and "cancelled" (false).
class SpeciesPlants : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK100S80");
    static inline const QString kCaption = QStringLiteral("ZK100S80- Plants in the selected species");

    SpeciesPlants(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void useThis();

    QListWidget* list_ = nullptr;
    QPushButton* useThis_ = nullptr;
};

} // namespace mb::commands
