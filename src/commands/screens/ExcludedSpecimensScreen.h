#pragma once

#include "commands/screens/ExcludedSpecimensContract.h"
#include "frame/screens/Screen.h"

class QListWidget;

namespace mb::commands {

// ZK100S86: shows the specimens of a plant that its specimen lines leave
// out, grouped by where they are. Changes nothing, hands nothing back.
// Its arguments: ExcludedSpecimensContract (only the lines are needed to show).
// It is a pop-up: a click outside it, on the main window, closes it.
class ExcludedSpecimensScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ExcludedSpecimensContract::name);
    static inline const QString kCaption = QStringLiteral("ZK100S86- Excluded specimens");

    ExcludedSpecimensScreen(ScreenContext& context, const ExcludedSpecimensContract::Args& args,
                            QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    QListWidget* list_ = nullptr;
};

} // namespace mb::commands
