#pragma once

#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "specimens/screens/MovePlantContract.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace mb::specimens {

// ZK604S09 "Moving a Plant" (its own form name ZK004S09): some or all of a
// plant from one garden area to another: garden quantities only.
class PlantMoveScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(MovePlantContract::name);
    static inline const QString kFormName = QStringLiteral("ZK004S09");

    PlantMoveScreen(ScreenContext& context, const MovePlantContract::Args& args, QWidget* parent = nullptr);
    ~PlantMoveScreen() override;
    static ScreenFactory factory();

private:
    void fillnarea(int grRow);
    void gardenerChosen(int row);
    void areaPicked();
    void quantityChanged();
    void apply();

    MovePlantContract::Args args_;
    qint64 plantno_ = 0;
    qint64 fromGrno_ = 0;
    qint64 fromArea_ = 0;
    PickList narea_;
    qint64 presentQty_ = 0;
    bool quiet_ = false;

    QComboBox* ngr_ = nullptr;
    QListWidget* narea_list_ = nullptr;
    QLineEdit* in2_ = nullptr;
    QLineEdit* present_ = nullptr;
    QSpinBox* moveQty_ = nullptr;
    QLineEdit* newQty_ = nullptr;
    QPushButton* apply_ = nullptr;
};

} // namespace mb::specimens
