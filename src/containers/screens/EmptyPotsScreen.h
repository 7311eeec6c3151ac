#pragma once

#include "containers/Emptying.h"
#include "containers/screens/EmptyPotsContract.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/DrivesAndGuide.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace mb {
class DateBox;
}

namespace mb::containers {

// ZK629S07: chosen pots of one multiple-pot placing emptied with one event.
// ZK604, which opens it from its events screen only, shows it without the
// user-guide link.
class EmptyPotsScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(EmptyPotsContract::name);

    EmptyPotsScreen(ScreenContext& context, const EmptyPotsContract::Args& args, bool withGuide,
                    std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links,
                    QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services, bool withGuide);

private:
    void fillList();
    void clicked(int line);
    void emptyPicked();

    EmptyPotsContract::Args args_;
    plantdata::DrivesAndGuide guide_;
    QString plname_;
    QVector<PlacingPot> pots_;
    QVector<int> listed_; // the pot of each line
    QVector<EventChoice> events_;
    QListWidget* list_ = nullptr;
    QCheckBox* showEmpty_ = nullptr;
    QLineEdit* counts_[4] = {};
    QComboBox* event_ = nullptr;
    DateBox* date_ = nullptr;
};

} // namespace mb::containers
