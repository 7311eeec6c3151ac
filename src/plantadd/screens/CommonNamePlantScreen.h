#pragma once

#include "frame/screens/Screen.h"
#include "plantadd/screens/CommonNamePlantContract.h"

class QComboBox;
class QLineEdit;

namespace mb::plantadd {

// ZK100S03: a plant known only by its common name (the caller's), with its
// colour and plant type, under a genus row of its own.
class CommonNamePlantScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(CommonNamePlantContract::name);

    CommonNamePlantScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void add();

    QString comname_;
    QLineEdit* colour_ = nullptr;
    QComboBox* types_ = nullptr;
};

} // namespace mb::plantadd
