#pragma once

#include "commands/screens/SpreeForms.h"
#include "commands/screens/SpreesContract.h"
#include "frame/screens/Screen.h"

#include <QDate>

class QDoubleSpinBox;
class QLineEdit;

namespace mb {
class DateBox;
}

namespace mb::commands {

// ZK604S29: adds a spree to a venue, changes a spree's dates and amount, or
// deletes a spree; its specimens stay and lose the link.
// Its arguments and results: SpreesContract.
class SpreesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpreesContract::name);
    static inline const QString kCaption = QStringLiteral("ZK604S29  -  Working with Sprees");
    static inline const QString kHelpCode = QStringLiteral("ZK604S2901");

    SpreesScreen(ScreenContext& context, const SpreesContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

    // The dates as they stand; invalid for an empty field.
    QDate fromDate() const;
    QDate toDate() const;

private:
    DateBox* dateField(const QString& name);
    void setDate(DateBox* field, const QDate& d);
    // Both dates whole or empty; otherwise the message, and false.
    bool datesChecked();
    // A date picked from a field's calendar (1 start, 2 end) keeps the start
    // not later than the end; an empty date counts as the earliest.
    void picked(int datepickerNo, const QDate& d);
    void add();
    void change();
    void remove();

    bool adding_ = true;
    RecordFormResult result_;
    qint64 ospreeVno_ = 0;
    qint64 oRecno_ = 0;
    qint64 ospreeno_ = 0;

    QLineEdit* venue_ = nullptr;
    QLineEdit* modemsg_ = nullptr;
    DateBox* from_ = nullptr;
    DateBox* to_ = nullptr;
    QDoubleSpinBox* total_ = nullptr;
    RecordForm form_;
};

} // namespace mb::commands
