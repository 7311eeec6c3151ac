#pragma once

#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "specimens/Splits.h"
#include "specimens/screens/BatchSplitContract.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace mb {
class DateBox;
}

namespace mb::specimens {

// ZK604S10 "Splitting a Batch of Specimens": part of a batch specimen's
// quantity becomes a new specimen of the batch, with its own number, name,
// place and a split event.
class BatchSplitScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(BatchSplitContract::name);

    BatchSplitScreen(ScreenContext& context, const BatchSplitContract::Args& args, QWidget* parent = nullptr);
    ~BatchSplitScreen() override;
    static ScreenFactory factory();

private:
    void fillnarea(int grRow);
    void areaPicked(bool tell);
    void gardenerChosen(int row);
    void quantityChanged();
    void suggest();
    void apply();
    bool samePlace() const;
    QDate eventDate() const;

    BatchSplitContract::Args args_;
    qint64 plantno_ = 0;
    qint64 sourceGrno_ = 0;
    qint64 sourceArea_ = 0;
    PickList narea_;
    QVector<EventCode> events_;
    int presentQty_ = 0;
    bool quiet_ = false;

    QComboBox* ngr_ = nullptr;
    QListWidget* narea_list_ = nullptr;
    QLineEdit* present_ = nullptr;
    QLineEdit* newQty_ = nullptr;
    QSpinBox* splitQty_ = nullptr;
    QLineEdit* gardref_ = nullptr;
    QLineEdit* name_ = nullptr;
    DateBox* date_ = nullptr;
    QListWidget* eventList_ = nullptr;
    QPushButton* apply_ = nullptr;
};

} // namespace mb::specimens
