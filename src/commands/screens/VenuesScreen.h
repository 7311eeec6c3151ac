#pragma once

#include "commands/screens/SpreeForms.h"
#include "frame/screens/Screen.h"

#include <QVector>

class QLineEdit;

namespace mb::commands {

// ZK604S28: adds a venue (with its default spree), renames one, or deletes
// one with its sprees; the specimens bought there stay and lose the link.
// Arguments:
//   "adding"    true to add a venue; false to change or delete one
//   "spreeVno"  (changing) the venue's number in sprevens
// Results (tempPlants), set afresh at opening:
//   "newVRecno"  record number in sprevens of the venue added or changed; 0 otherwise
//   "wasDeleted" true when the venue was deleted
class VenuesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK604S28");
    static inline const QString kCaption = QStringLiteral("ZK604S28  -  Working with Venues");
    static inline const QString kHelpCode = QStringLiteral("ZK604S2801");
    static inline const QString& kAdding = kFormAdding;
    static inline const QString kSpreeVno = QStringLiteral("spreeVno");
    static inline const QString& kNewVRecno = kFormNewVRecno;
    static inline const QString& kWasDeleted = kFormWasDeleted;

    VenuesScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void add();
    void change();
    void remove();

    bool adding_ = true;
    qint64 oRecno_ = 0;
    qint64 ospreeVno_ = 0;
    QString oVenue_;

    QLineEdit* venue_ = nullptr;
    QLineEdit* modemsg_ = nullptr;
    RecordForm form_;
};

} // namespace mb::commands
