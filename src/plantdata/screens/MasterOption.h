#pragma once

#include "frame/screens/Screen.h"

class QLineEdit;
class QRadioButton;

namespace mb::plantdata {

// ZK100S78: what a newly found database folder becomes. Choosing an option
// is the only way out; its number is handed back as "optPicked" (1 a master,
// 2 the main master, 3 cancel).
class MasterOption : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK100S78");
    static inline const QString kHelpCode = QStringLiteral("ZK100S7801");

    // `args`: "foldername", the folder picked.
    MasterOption(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

    void reject() override;

private:
    void pick(int option);

    bool picked_ = false;
};

} // namespace mb::plantdata
