#pragma once

#include "commands/screens/SpreeSpecimensContract.h"
#include "frame/screens/Screen.h"
#include "mainwindow/ListLines.h"

class QLineEdit;
class QListWidget;

namespace mb::commands {

// ZK604S27: the existing specimens of one plant, to link one of them to the
// spree chosen on the Sprees page or to go on and add a new one.
// Its arguments and results: SpreeSpecimensContract, set afresh at opening;
// Cancel and Escape leave "cancelled".
class SpreeSpecimens : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpreeSpecimensContract::name);
    static inline const QString kCaption = QStringLiteral("ZK604S27- Existing Specimens");

    SpreeSpecimens(ScreenContext& context, const SpreeSpecimensContract::Args& args,
                   QWidget* parent = nullptr);
    static ScreenFactory factory();

    const mainwindow::ListLines& lines() const { return smns_; }

    void reject() override;

private:
    void useThis();
    void addNew();
    void finish(qint64 smnRecno, bool cancelled);

    mainwindow::ListLines smns_;
    QLineEdit* plantname_ = nullptr;
    QListWidget* list_ = nullptr;
};

} // namespace mb::commands
