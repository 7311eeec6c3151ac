#pragma once

#include "events/PotUsage.h"
#include "events/screens/ContainerPhoto.h"
#include "events/screens/PotUsageContract.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb::events {

// ZK100S45 "Pot Usage": every item of every container with the specimens it
// holds now, narrowed to free items or items in use; a free item double
// clicked (or Select) is handed back.
class PotUsageScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PotUsageContract::name);

    PotUsageScreen(ScreenContext& context, std::shared_ptr<const photostore::PhotoFinder> finder,
                   const PotUsageContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);

    const UsageList& list() const { return list_; }

private:
    void fill(const QString& mode);
    void choose();
    void clicked(int row);
    void step(int by);

    QListWidget* hst_ = nullptr;
    QLineEdit* nop_ = nullptr;
    QPushButton* modes_[3] = {};
    ContainerPhoto photo_;
    QString nowshowing_;
    UsageList list_;
};

} // namespace mb::events
