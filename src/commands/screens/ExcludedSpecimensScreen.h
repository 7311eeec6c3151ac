#pragma once

#include "frame/screens/Screen.h"

class QListWidget;

namespace mb::commands {

// ZK100S86: shows the specimens of a plant that its specimen lines leave
// out, grouped by where they are. Changes nothing, hands nothing back.
// Arguments, as the Plants and Gardens pages pass them:
//   "lines"   the rows to show (mainwindow::excludedScreenLines: group
//             headings and one text per specimen);
//   "plantno", "flags"  the plant and the rows' groups; not needed to show.
// It is a pop-up: a click outside it, on the main window, closes it.
class ExcludedSpecimensScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK100S86");
    static inline const QString kCaption = QStringLiteral("ZK100S86- Excluded specimens");

    ExcludedSpecimensScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    QListWidget* list_ = nullptr;
};

} // namespace mb::commands
