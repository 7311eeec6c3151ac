#pragma once

#include "frame/screens/Screen.h"
#include "mainwindow/ListLines.h"

class QLineEdit;
class QListWidget;

namespace mb::commands {

// ZK604S27: the existing specimens of one plant, to link one of them to the
// spree chosen on the Sprees page or to go on and add a new one.
// Arguments:
//   "plantno"  the plant whose live specimens are listed
//   "plname"   the plant's display name, shown read-only
// Results (wf604S27), set afresh at opening:
//   "smnRecno"  record number in specimen of the chosen specimen; 0 = add a new one
//   "cancelled" true when the user left with Cancel (or Escape)
class SpreeSpecimens : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK604S27");
    static inline const QString kCaption = QStringLiteral("ZK604S27- Existing Specimens");
    static inline const QString kPlantno = QStringLiteral("plantno");
    static inline const QString kPlname = QStringLiteral("plname");
    static inline const QString kSmnRecno = QStringLiteral("smnRecno");
    static inline const QString kCancelled = QStringLiteral("cancelled");

    SpreeSpecimens(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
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
