#pragma once

#include "frame/screens/Screen.h"
#include "plantdata/screens/MasterOptionContract.h"

class QLineEdit;
class QRadioButton;

namespace mb::plantdata {

// ZK100S78: what a newly found database folder becomes. Choosing an option
// is the only way out; its number is handed back (MasterOptionContract).
class MasterOption : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(MasterOptionContract::name);
    static inline const QString kHelpCode = QStringLiteral("ZK100S7801");

    MasterOption(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

    void reject() override;

private:
    void pick(int option);

    bool picked_ = false;
};

} // namespace mb::plantdata
