#pragma once

#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "gardens/Growers.h"
#include "gardens/screens/GrowersContract.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mb::gardens {

// ZK100S58 "Growers and Suppliers for this Plant": who holds the plant in
// hand in a garden, or who sells it as plants or seed (offers, catalogue
// items, specimens bought); a line's web addresses; a supplier's offer
// edited in the edit panel (right click on it, or at once in Direct Edit
// Mode).
class GrowersScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GrowersContract::name);

    // `directEdit` is the Direct Edit Mode box, kept over the screen's openings.
    GrowersScreen(ScreenContext& context, const GrowersContract::Args& args, const ProgramServices& services,
                  std::shared_ptr<bool> directEdit, QWidget* parent = nullptr);
    // The screen's three openers are in three folders, so the box's value
    // stays with the factory: one per program, and one per test that
    // registers the screens.
    static ScreenFactory factory(const ProgramServices& services);

    GrowerView view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showGardeners();
    void showSuppliers(GrowerView view, bool relabel);
    void rebuild();
    void lineClicked();
    void editOffer();
    void saveOffer();
    void supplierChosen();
    void editSupplier();
    void fillSuppliers();
    void showLinks(bool on);
    void endEditing();
    void takeAddress(bool first);
    const OwnerLine* chosenLine() const;

    ProgramServices services_;
    std::shared_ptr<bool> directEditMode_;
    qint64 plantno_ = 0;
    QString oPlinfo_;
    GrowerView view_ = GrowerView::Gardeners;
    QVector<OwnerLine> lines_;
    PickList gso_;
    bool allowChgs_ = false;
    qint64 oRevuRecno_ = 0;

    QListWidget* ownr_ = nullptr;
    QPushButton* viewButtons_[4] = {};
    QPlainTextEdit* notes_ = nullptr;
    QLabel* siteLabel_ = nullptr;
    QLineEdit* site_ = nullptr;
    QPushButton* siteButton_ = nullptr;
    QWidget* links_ = nullptr;
    QLineEdit* suppname_ = nullptr;
    QPushButton* buy_ = nullptr;
    QPushButton* photo_ = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* webpage_ = nullptr;
    QLineEdit* webpic_ = nullptr;
    QComboBox* gsox_ = nullptr;
    QComboBox* sorpx_ = nullptr;
    QCheckBox* directEdit_ = nullptr;
};

} // namespace mb::gardens
