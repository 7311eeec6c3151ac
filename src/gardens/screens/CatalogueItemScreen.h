/*
 * Declares the catalogue item dialog, which keeps its arguments, its input boxes and the state of
 * its flash between button clicks.
 */
#pragma once

#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "gardens/CatalogueItems.h"
#include "gardens/screens/CatalogueItemContract.h"

#include <memory>

class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace mb {
class Timer;
}

namespace mb::gardens {

// ZK604S21 "Working with Suppliers Catalog Items": one item of a supplier's
// catalogue added, changed or deleted. A refused save flashes the mode line.
class CatalogueItemScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(CatalogueItemContract::name);

    CatalogueItemScreen(ScreenContext& context, const CatalogueItemContract::Args& args,
                        const ProgramServices& services, QWidget* parent = nullptr);
    // Has its body in the source file, since Timer is only declared here.
    ~CatalogueItemScreen() override;
    static ScreenFactory factory(const ProgramServices& services);

private:
    CatalogueItem item() const;
    void add();
    void change();
    void remove();
    void closeAsked();
    void after(const ItemOutcome& r);
    void flash();
    void flashStep();

    ProgramServices services_;
    // Kept because the buttons need the supplier, plant and row numbers after construction.
    CatalogueItemContract::Args args_;
    // The reference at opening, trimmed and in upper case; empty when adding.
    QString shownRef_;

    QLineEdit* mode_ = nullptr;
    QLineEdit* catref_ = nullptr;
    QSpinBox* pageno_ = nullptr;
    QDoubleSpinBox* cost_ = nullptr;
    QLineEdit* uom_ = nullptr;
    QSpinBox* qty_ = nullptr;
    QPlainTextEdit* suppdets_ = nullptr;
    QPlainTextEdit* webpage_ = nullptr;
    QPlainTextEdit* picurl_ = nullptr;
    // Enabled by the first edit of a stored item, which closeAsked() reads as unsaved changes.
    QPushButton* change_ = nullptr;
    std::unique_ptr<Timer> flashTimer_;
    // Index of the next flash step to apply, or -1 when none is running.
    int flashAt_ = -1;
};

} // namespace mb::gardens
