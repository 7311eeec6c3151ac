#pragma once

#include "events/ContainerHistory.h"
#include "events/screens/ContainerUsageContract.h"
#include "events/screens/PotHistoryContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QLabel;

namespace mb::events {

// ZK100S43 "Container usage history": the placings of one container, all or
// those still in, of every item or one, with or without their specimens.
class ContainerUsageScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ContainerUsageContract::name);

    ContainerUsageScreen(ScreenContext& context, const ContainerUsageContract::Args& args,
                         QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void fill();

    qint64 potcd_ = 0;
    bool now_ = false;
    QListWidget* hst_ = nullptr;
    QLineEdit* nop_ = nullptr;
    QRadioButton* allItems_ = nullptr;
    QRadioButton* oneItem_ = nullptr;
    QSpinBox* itemno_ = nullptr;
    QLabel* itemLabel_ = nullptr;
    QRadioButton* datesOnly_ = nullptr;
    QPushButton* all_ = nullptr;
    QPushButton* nowButton_ = nullptr;
};

// ZK100S44 "Pot History for a Specimen": the container stays of one specimen.
class PotHistoryScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PotHistoryContract::name);

    PotHistoryScreen(ScreenContext& context, const PotHistoryContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void fill();

    PotHistoryContract::Args args_;
    bool now_ = false;
    QListWidget* hst_ = nullptr;
    QLineEdit* nop_ = nullptr;
    QRadioButton* datesOnly_ = nullptr;
    QPushButton* all_ = nullptr;
    QPushButton* nowButton_ = nullptr;
};

// Shows one of the ALL/NOW pair bold in blue, the other plain in black.
void markAllNow(QPushButton* all, QPushButton* now, bool nowOn);

} // namespace mb::events
