#pragma once

#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "gardens/Catalogues.h"
#include "gardens/screens/CataloguesContract.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace mb::gardens {

// ZK604S20: a plant or seed supplier's catalogue, sortable by page,
// reference or plant name, an item's details beside the other suppliers'
// prices of its plant, and the user's buy list for that supplier. Leaves in
// its result the buy-list area of the supplier worked on last (suppno).
class CataloguesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(CataloguesContract::name);

    CataloguesScreen(ScreenContext& context, const CataloguesContract::Args& args,
                     const ProgramServices& services, QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);

private:
    void applySupplier();
    void showCatalogue(int line);
    void showItem();
    void fillBuyList();
    void sortBy(CatalogueOrder order);
    void addToBuy();
    void removeFromBuy();
    void changeQty();
    void editSupplier();
    void newSupplier();
    void editItem();
    void getPlant();
    void report(qint64 gnareacd);
    int rowOfItem(qint64 recno) const;
    QString supplierName() const;

    ProgramServices services_;
    qint64 supplier_ = 0;
    CatalogueOrder order_ = CatalogueOrder::Name;
    QVector<CatalogueLine> catp_;
    BuyList buy_;
    QString itemPage_;
    bool opening_ = true;
    // The genus of the plant whose item was opened last: the plant finder
    // starts on it; none yet, on the one its caller named.
    std::optional<QString> finderGenus_;
    QString callerGenus_;
    qint64 sizesPlantno_ = 0; // whose sizes a species added under the finder takes

    QComboBox* supp_ = nullptr;
    QLineEdit* catHeading_ = nullptr;
    QLineEdit* buyHeading_ = nullptr;
    QPushButton* headings_[3] = {};
    QListWidget* catList_ = nullptr;
    QLineEdit* lineDets_ = nullptr;
    QListWidget* others_ = nullptr;
    QListWidget* plts_ = nullptr;
    QSpinBox* qty_ = nullptr;
    QPushButton* site_ = nullptr;
    QPushButton* page_ = nullptr;
};

} // namespace mb::gardens
