/*
 * Shows a supplier's catalogue beside the user's buy list for that supplier and lets both be
 * changed. applySupplier is the hub: it takes the supplier from the drop-down, reads catp_ and
 * buy_, fills the lists and reports the buy-list area as the screen's result. Edits are made in
 * child screens, after which the lists are read again and the old line is found by key, because
 * its row may have moved. Rows are counted from 1, with 0 for none, so vectors and Qt widgets are
 * indexed with row - 1. A child that reports quitting ends the handler at once.
 */
#include "gardens/screens/CataloguesScreen.h"

#include "frame/PickKeys.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/Growers.h"
#include "gardens/screens/CatalogueItemContract.h"
#include "gardens/screens/GardensWidgets.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mb::gardens {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
const QString kWarning = QStringLiteral("Warning");

void noRecordToEdit(Prompter& p)
{
    p.message(QStringLiteral("No record to edit"), kWarning, Icon::Exclamation);
}

} // namespace

CataloguesScreen::CataloguesScreen(ScreenContext& context, const CataloguesContract::Args& args,
                                   const ProgramServices& services, QWidget* parent)
    : Screen(context, kName, parent), services_(services), callerGenus_(args.finderGenus),
      sizesPlantno_(args.sizesPlantno)
{
    Session& s = session();
    setWindowTitle(kName);
    supp_ = dropDown(this, QStringLiteral("suppindx"), 25);
    catHeading_ = readOnlyBox(this, QStringLiteral("catHeading"));
    buyHeading_ = readOnlyBox(this, QStringLiteral("BUYheading"));
    const char* headNames[] = {"lblCATREF", "lblPAGE", "lblNAME"};
    const char* headCaptions[] = {"CatRef", "Page", "Plant Name"};
    for (int i = 0; i < 3; ++i) {
        headings_[i] =
            pushButton(this, QString::fromLatin1(headNames[i]), QString::fromLatin1(headCaptions[i]));
        headings_[i]->setFlat(true);
        headings_[i]->setAutoFillBackground(true);
        // Heading 0 gives order code 2, heading 1 gives 3 and heading 2 gives 4. sortBy compares
        // with the same i + 2, so the two arrays above and the enum's values must stay in step.
        const auto order = CatalogueOrder(i + 2);
        connect(headings_[i], &QPushButton::clicked, this, [this, order] { sortBy(order); });
    }
    catList_ = namedList(this, QStringLiteral("CATPindx"));
    lineDets_ = readOnlyBox(this, QStringLiteral("LineDets"));
    others_ = namedList(this, QStringLiteral("OTHRindx"));
    plts_ = namedList(this, QStringLiteral("pltsindx"));
    qty_ = new QSpinBox(this);
    qty_->setObjectName(QStringLiteral("QTY"));
    // Bounds what addToBuy and changeQty can pass on, since a spin box keeps its value within its
    // range.
    qty_->setRange(0, 99999999);
    site_ = pushButton(this, QStringLiteral("hyperbutWS"), QStringLiteral("Go to suppliers Web Site"));
    page_ = pushButton(this, QStringLiteral("hyperbutWP"), QStringLiteral("Go to Catalog Web Page"));
    // Stays disabled until showItem meets an item whose web page is usable.
    page_->setEnabled(false);
    auto* edit = pushButton(this, QStringLiteral("EditGr"), QStringLiteral("Edit"));
    auto* add = pushButton(this, QStringLiteral("NewGr"), QStringLiteral("New"));
    auto* getPlant = pushButton(this, QStringLiteral("GetaPlant"), QStringLiteral("Add/Get a plant"));
    auto* addToBuy =
        pushButton(this, QStringLiteral("addtoBUY"), QStringLiteral(">"), QStringLiteral("Add to Buy List"));
    auto* remove = pushButton(this, QStringLiteral("Remove"), QStringLiteral("Remove"));
    auto* changeQty = pushButton(this, QStringLiteral("ChgQTY"), QStringLiteral("Change Qty"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuitOrHome);

    connect(supp_, &QComboBox::activated, this, &CataloguesScreen::applySupplier);
    connect(catList_, &QListWidget::itemClicked, this, &CataloguesScreen::showItem);
    connect(catList_, &QListWidget::itemDoubleClicked, this, &CataloguesScreen::editItem);
    connect(addToBuy, &QPushButton::clicked, this, &CataloguesScreen::addToBuy);
    connect(remove, &QPushButton::clicked, this, &CataloguesScreen::removeFromBuy);
    connect(changeQty, &QPushButton::clicked, this, &CataloguesScreen::changeQty);
    connect(edit, &QPushButton::clicked, this, &CataloguesScreen::editSupplier);
    connect(add, &QPushButton::clicked, this, &CataloguesScreen::newSupplier);
    connect(getPlant, &QPushButton::clicked, this, &CataloguesScreen::getPlant);
    // The address is looked up at each click from supplier_, so a change made through editSupplier
    // is used without wiring the button again.
    connect(site_, &QPushButton::clicked, this, [this] {
        openStoredAddress(services_, prompter(),
                          webAddressOf(session().data(), supplier_).value_or(QString()),
                          QStringLiteral("Supplier Web Address has not been defined"));
    });
    connect(page_, &QPushButton::clicked, this, [this] {
        openStoredAddress(services_, prompter(), itemPage_, QStringLiteral("Web Page has not been defined"));
    });

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Plant and Seed Suppliers"), this));
    auto* who = new QHBoxLayout;
    who->addWidget(supp_, 1);
    who->addWidget(edit);
    who->addWidget(add);
    left->addLayout(who);
    left->addWidget(catHeading_);
    auto* heads = new QHBoxLayout;
    // Page is placed first although the array holds CatRef first; the indexes here affect only the
    // placing, not the order codes.
    heads->addWidget(headings_[1]);
    heads->addWidget(headings_[0]);
    heads->addWidget(headings_[2], 1);
    left->addLayout(heads);
    left->addWidget(catList_, 1);
    left->addWidget(new QLabel(QStringLiteral("Double click on  a line to edit"), this));
    left->addWidget(lineDets_);
    left->addWidget(new QLabel(QStringLiteral("Same Plant - Other Suppliers"), this));
    left->addWidget(others_);
    auto* webs = new QHBoxLayout;
    webs->addWidget(site_);
    webs->addWidget(page_);
    webs->addWidget(getPlant);
    left->addLayout(webs);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(new QLabel(QStringLiteral("Add to Buy List"), this));
    middle->addWidget(addToBuy);
    middle->addWidget(new QLabel(QStringLiteral("Quantity to buy"), this));
    middle->addWidget(qty_);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(buyHeading_);
    right->addWidget(plts_, 1);
    auto* buyButtons = new QHBoxLayout;
    buyButtons->addWidget(remove);
    buyButtons->addWidget(changeQty);
    right->addLayout(buyButtons);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(middle);
    body->addLayout(right, 2);
    auto* bottom = footRow({}, {tutorial, close, flag()});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    resize(1000, 680);

    // The result starts at 0. sortBy then sets order_ and colours the headings while catp_ is
    // still empty, so that applySupplier below reads the catalogue in that order.
    report(0);
    sortBy(CatalogueOrder::Name);
    plantdata::fillsupp04(s);
    fillDropDown(supp_, s.supp, 1);
    // A caller that names a buy-list area opens on that area's supplier. The function counts rows
    // from 1 and the combo box from 0, so row 4 becomes index 3.
    if (args.gnareacd > 0)
        supp_->setCurrentIndex(supplierRowOfBuyList(s.data(), s.supp, args.gnareacd) - 1);
    // Setting the index in code does not emit activated, so the supplier has to be applied by
    // hand. opening_ is still true here, which keeps the result at 0 until the user does something
    // that reports an area.
    applySupplier();
    opening_ = false;
    finishInit();
}

ScreenFactory CataloguesScreen::factory(const ProgramServices& services)
{
    // The services are captured by value, so the factory does not depend on the caller's variable
    // staying alive.
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<CataloguesScreen>(context, CataloguesContract::Args::fromMap(args), services,
                                                  parent);
    };
}

// suppno carries the area code of a buy list, not the supplier's key. Each call sets a whole new
// result, so the last area reported is the one handed back.
void CataloguesScreen::report(qint64 gnareacd)
{
    CataloguesContract::Result r;
    r.suppno = gnareacd;
    setResults(r);
}

// Reads the session's list at the drop-down's row, so the two must match: after fillsupp04 refills
// supp, fillDropDown has to run before this is called.
QString CataloguesScreen::supplierName() const
{
    return textAt(session().supp, chosenRow(supp_));
}

void CataloguesScreen::applySupplier()
{
    Session& s = session();
    const PickRow* chosen = pickRowAt(s.supp, chosenRow(supp_));
    if (!chosen) {
        prompter().message(QStringLiteral("Click on a Supplier"), QStringLiteral("Hint"), Icon::Exclamation);
        supplier_ = 0;
        return;
    }
    supplier_ = chosen->key.toLongLong();
    site_->setEnabled(chosen->more.value(1).toBool());
    // One tally serves both reads below, so skipped orphan rows are told in a single call rather
    // than once for each list.
    OrphanRows orphans;
    catp_ = catalogueOf(s, prompter(), supplier_, order_, orphans);
    const QString name = chosen->text;
    catHeading_->setText(QStringLiteral("Listing of items in ") + name + QStringLiteral(" catalog"));
    buyHeading_->setText(QStringLiteral("My Buy list from ") + name + QStringLiteral(" catalog"));
    showCatalogue(1);
    buy_ = buyListOf(s, prompter(), name, orphans);
    tellSkippedOrphans(prompter(), orphans);
    QStringList texts;
    for (const BuyLine& l : buy_.lines)
        texts << l.text;
    fillLines(plts_, texts, 0);
    if (!opening_)
        report(buy_.gnareacd);
}

// The rows on screen must match catp_ one for one, since showItem finds the item by row alone.
// Call this whenever catp_ has been replaced or sorted.
void CataloguesScreen::showCatalogue(int line)
{
    QStringList texts;
    for (const CatalogueLine& l : catp_)
        texts << l.text;
    fillLines(catList_, texts, line);
    showItem();
}

// Works from the list's current row, so it serves clicks as well as rows chosen in code. Row 3
// reads catp_.at(2), and a line that stands for no record ends it before any details are looked
// up.
void CataloguesScreen::showItem()
{
    const int row = chosenRow(catList_);
    if (row < 1) {
        prompter().message(QStringLiteral("No record selected"), kWarning, Icon::Exclamation);
        return;
    }
    const CatalogueLine& line = catp_.at(row - 1);
    if (session().isNoRecord(line.recno))
        return;
    const std::optional<ItemDetails> d = itemDetails(session().data(), line.recno, session().supp, supplier_);
    if (!d)
        return;
    // Kept for the web page button, which reads it when clicked.
    itemPage_ = d->webpage;
    page_->setEnabled(d->webpageUsable);
    lineDets_->setText(d->lineDets);
    fillLines(others_, d->others, 0);
}

// Reads only the buy list again and leaves the catalogue and its chosen line alone. It does not
// touch the screen's result, so addToBuy reports its area itself.
void CataloguesScreen::fillBuyList()
{
    OrphanRows orphans;
    buy_ = buyListOf(session(), prompter(), supplierName(), orphans);
    tellSkippedOrphans(prompter(), orphans);
    QStringList texts;
    for (const BuyLine& l : buy_.lines)
        texts << l.text;
    fillLines(plts_, texts, 0);
}

void CataloguesScreen::sortBy(CatalogueOrder order)
{
    order_ = order;
    for (int i = 0; i < 3; ++i) {
        const bool on = int(order) == i + 2;
        headings_[i]->setStyleSheet(
            on ? QStringLiteral("color: rgb(252,254,218); background-color: rgb(18,112,39)")
               : QStringLiteral("color: white; background-color: rgb(112,143,135)"));
    }
    // The constructor calls this before any catalogue is read; going on would reach showItem,
    // which warns when no row is chosen.
    if (catp_.isEmpty())
        return;
    // Sorts the lines already in memory; order_ carries the choice to the next read in
    // applySupplier.
    sortCatalogue(catp_, order);
    showCatalogue(1);
}

int CataloguesScreen::rowOfItem(qint64 recno) const
{
    for (int i = 0; i < catp_.size(); ++i)
        if (catp_.at(i).recno == recno)
            return i + 1;
    return 0;
}

// addToBuyList returns a buy-list area, or 0 when there is nothing to refresh, and asks through
// focusQty for the quantity box. The focus is handled first so that it also takes effect when the
// area is 0.
void CataloguesScreen::addToBuy()
{
    bool focusQty = false;
    const qint64 area = addToBuyList(session(), prompter(), supplierName(), catp_, chosenRow(catList_),
                                     qty_->value(), &focusQty);
    if (focusQty)
        qty_->setFocus();
    if (area == 0)
        return;
    fillBuyList();
    report(area);
}

// The buy list is read again only when removeFromBuyList returns true, but its request for the
// focus is honoured either way.
void CataloguesScreen::removeFromBuy()
{
    bool focusList = false;
    if (removeFromBuyList(session(), prompter(), buy_, chosenRow(plts_), &focusList))
        fillBuyList();
    if (focusList)
        plts_->setFocus();
}

// Applies the quantity box that addToBuy also uses to the chosen line of the buy list, not to the
// catalogue's line.
void CataloguesScreen::changeQty()
{
    bool focusQty = false;
    if (changeBuyQuantity(session(), prompter(), buy_, chosenRow(plts_), qty_->value(), &focusQty))
        fillBuyList();
    if (focusQty)
        qty_->setFocus();
}

void CataloguesScreen::editSupplier()
{
    Session& s = session();
    const PickRow* chosen = pickRowAt(s.supp, chosenRow(supp_));
    if (!chosen || s.isNoRecord(chosen->key)) {
        noRecordToEdit(prompter());
        return;
    }
    // The key is kept because the drop-down's rows are rebuilt after the edit. The supplier is
    // found again by it, and one no longer listed falls back to row 1.
    const qint64 grno = supplier_;
    // The address itself is not used: a missing value is taken to mean that the supplier's record
    // is gone.
    if (!webAddressOf(s.data(), grno)) {
        prompter().notice(QStringLiteral("Original record not found"), QString(), Icon::None, 1000);
        return;
    }
    if (openChild<ProfileEditorContract>(kXXXX, {false, QStringLiteral("P"), grno}).quitting)
        return;
    plantdata::fillsupp04(s);
    const int again = rowOf(s.supp, grno);
    fillDropDown(supp_, s.supp, again > 0 ? again : 1);
    applySupplier();
}

// The drop-down is refilled even when nothing was added, and then goes back to row 1. A new
// supplier's buy list has to be made before applySupplier, which reads it.
void CataloguesScreen::newSupplier()
{
    Session& s = session();
    const ProfileEditorContract::Result r =
        openChild<ProfileEditorContract>(kXXXX, {true, QStringLiteral("P"), 0});
    if (r.quitting)
        return;
    plantdata::fillsupp04(s);
    int row = 1;
    if (r.added(s)) {
        // The supplier just added, and no other, is given its buy list.
        buyListForNewSupplier(s, prompter(), r.newgr);
        if (const int added = rowOf(s.supp, r.newgr))
            row = added;
    }
    fillDropDown(supp_, s.supp, row);
    applySupplier();
}

void CataloguesScreen::editItem()
{
    Session& s = session();
    const int row = chosenRow(catList_);
    // The row test must come first, since with no row chosen at(row - 1) would be out of range.
    if (row < 1 || s.isNoRecord(catp_.at(row - 1).recno)) {
        noRecordToEdit(prompter());
        return;
    }
    // A copy, not a reference: applySupplier replaces catp_, and the recno is needed after that to
    // find the item again.
    const CatalogueLine line = catp_.at(row - 1);
    const std::optional<QVariantMap> plant = plantdata::plantRecord(s.data(), line.plantno);
    if (!plant) {
        prompter().message(QStringLiteral("PLANTS record not found"), kWarning, Icon::Exclamation);
        return;
    }
    finderGenus_ = plant->value(QStringLiteral("genus")).toString();
    if (openChild<CatalogueItemContract>(kXXXX, {false, supplierName(), supplier_, line.plantno, line.recno})
            .quitting)
        return;
    applySupplier();
    const int again = rowOfItem(line.recno);
    showCatalogue(again > 0 ? again : 1);
}

// Takes a plant from the finder and either shows where the catalogue already has it or opens a new
// item for it. A plantno of 0 means that no plant came back, and then only the buy list is read
// again.
void CataloguesScreen::getPlant()
{
    Session& s = session();
    // The stored genus takes precedence; the caller's is used only while none has been stored.
    PlantFinderContract::Args args{QStringLiteral("A"), finderGenus_.value_or(callerGenus_)};
    args.sizesPlantno = sizesPlantno_;
    const PlantFinderContract::Result r = openChild<PlantFinderContract>(kXXXX, args);
    if (r.quitting)
        return;
    const qint64 plantno = r.newplantno;
    if (plantno != 0) {
        QVector<int> rows;
        for (int i = 0; i < catp_.size(); ++i)
            if (catp_.at(i).plantno == plantno && !s.isNoRecord(catp_.at(i).recno))
                rows << i + 1;
        if (!rows.isEmpty()) {
            // Choosing a row in code does not emit itemClicked, so showItem is called for each
            // one. With matches in rows 3 and 6 both are shown in turn and row 6 stays chosen.
            for (int row : rows) {
                catList_->setCurrentRow(row - 1);
                showItem();
            }
            prompter().message(QStringLiteral("Selected plant is already included in the Catalog List"),
                               QStringLiteral("Information"), Icon::Exclamation);
        } else if (const std::optional<QVariantMap> plant = plantdata::plantRecord(s.data(), plantno)) {
            finderGenus_ = plant->value(QStringLiteral("genus")).toString();
            const bool quitting =
                openChild<CatalogueItemContract>(kXXXX, {true, supplierName(), supplier_, plantno, 0})
                    .quitting;
            if (quitting)
                return;
            applySupplier();
            // The new item was opened with recno 0, so it is looked for by plant instead. The loop
            // stops at the first match: index 4 gives first = 5.
            int first = 0;
            for (int i = 0; i < catp_.size() && first == 0; ++i)
                if (catp_.at(i).plantno == plantno)
                    first = i + 1;
            showCatalogue(first > 0 ? first : 1);
        }
    }
    fillBuyList();
}

} // namespace mb::gardens
