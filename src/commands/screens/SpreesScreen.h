#pragma once

#include "commands/screens/SpreeForms.h"
#include "frame/screens/Screen.h"

#include <QDate>

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;

namespace mb::commands {

// ZK604S29: adds a spree to a venue, changes a spree's dates and amount, or
// deletes a spree; its specimens stay and lose the link.
// Arguments:
//   "adding"      true to add a spree; false to change or delete one
//   "spreeVno"    (adding) the venue the spree is added to
//   "spreeRecno"  (changing) the spree's record number in sprees; its venue
//                 is the spree's own
// Results (tempPlants), set afresh at opening:
//   "newVRecno"  record number in sprees of the spree added or changed; 0 otherwise
//   "wasDeleted" true when the spree was deleted
class SpreesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK604S29");
    static inline const QString kCaption = QStringLiteral("ZK604S29  -  Working with Sprees");
    static inline const QString kHelpCode = QStringLiteral("ZK604S2901");
    static inline const QString& kAdding = kFormAdding;
    static inline const QString kSpreeVno = QStringLiteral("spreeVno");
    static inline const QString kSpreeRecno = QStringLiteral("spreeRecno");
    static inline const QString& kNewVRecno = kFormNewVRecno;
    static inline const QString& kWasDeleted = kFormWasDeleted;

    SpreesScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

    // The dates as they stand; invalid for an empty field.
    QDate fromDate() const;
    QDate toDate() const;

private:
    QDateEdit* dateField(const QString& name);
    void setDate(QDateEdit* field, const QDate& d);
    // A date picked from a field's calendar (1 start, 2 end) keeps the start
    // not later than the end; an empty date counts as the earliest.
    void picked(int datepickerNo, const QDate& d);
    void add();
    void change();
    void remove();

    bool adding_ = true;
    qint64 ospreeVno_ = 0;
    qint64 oRecno_ = 0;
    qint64 ospreeno_ = 0;

    QLineEdit* venue_ = nullptr;
    QLineEdit* modemsg_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QDoubleSpinBox* total_ = nullptr;
    RecordForm form_;
};

} // namespace mb::commands
