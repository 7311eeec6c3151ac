/*
 * Shows one catalogue item in a form and passes its fields to the functions that add, change or
 * delete it. The constructor fills the boxes from the stored row, or from a blank item when
 * adding, and only then starts to watch for edits. The Change button's enabled state is the record
 * of unsaved edits, and closing relies on it. Each button's outcome goes through after(), which
 * closes the screen or flashes the mode line and moves the focus; the flash runs in steps driven
 * by a timer.
 */
#include "gardens/screens/CatalogueItemScreen.h"

#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/SurfboardContract.h"
#include "gardens/screens/GardensWidgets.h"
#include "plantdata/PlantNames.h"
#include "platform/clock/Clock.h"
#include "platform/prompter/Prompter.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mb::gardens {

namespace {

// The mode line's flash: each step's font size, colour and boldness and the
// pause after it, about a quarter of a second in all.
struct FlashStep {
    int size;
    const char* colour; // null: as it was
    bool bold;
    // 0 means the next step is applied at once, in the same call of flashStep().
    int pauseMs;
};
// The pauses are 30, 30, 100, 30, 30 and 30, or 250 ms together. Size 13 red has no pause, so size
// 14 replaces it before the line is painted. The last step is the look that stays: size 10, blue
// and bold.
const FlashStep kFlash[] = {{11, nullptr, false, 30}, {12, nullptr, false, 30}, {13, "red", false, 0},
                            {14, "red", true, 100},   {13, "blue", true, 30},   {12, "blue", true, 30},
                            {11, "blue", true, 30},   {10, "blue", true, 0}};

} // namespace

CatalogueItemScreen::CatalogueItemScreen(ScreenContext& context, const CatalogueItemContract::Args& args,
                                         const ProgramServices& services, QWidget* parent)
    : Screen(context, kName, parent), services_(services), args_(args)
{
    Session& s = session();
    setWindowTitle(QStringLiteral("ZK604S21  -  Working with Suppliers Catalog Items"));
    const db::Database& db = s.data();
    const QString plantname =
        plantdata::getPlname(db, args.plantno, plantdata::NameSwitches::all(),
                             plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(db));
    mode_ = readOnlyBox(this, QStringLiteral("modemsg"),
                        args.adding ? QStringLiteral("Adding a Catalog Item")
                                    : QStringLiteral("Changing a Catalog Item"));
    catref_ = new QLineEdit(this);
    catref_->setObjectName(QStringLiteral("catref"));
    bindToField(catref_, QStringLiteral("catalogs"), QStringLiteral("catref"));
    pageno_ = new QSpinBox(this);
    pageno_->setObjectName(QStringLiteral("pageno"));
    bindToField(pageno_, QStringLiteral("catalogs"), QStringLiteral("pageno"));
    cost_ = new QDoubleSpinBox(this);
    cost_->setObjectName(QStringLiteral("cost"));
    bindToField(cost_, QStringLiteral("catalogs"), QStringLiteral("cost"));
    uom_ = new QLineEdit(this);
    uom_->setObjectName(QStringLiteral("UOM"));
    bindToField(uom_, QStringLiteral("catalogs"), QStringLiteral("uom"));
    qty_ = new QSpinBox(this);
    qty_->setObjectName(QStringLiteral("QTY"));
    bindToField(qty_, QStringLiteral("catalogs"), QStringLiteral("qty"));
    suppdets_ = textBox(this, QStringLiteral("suppdets"));
    suppdets_->setAcceptDrops(true);
    webpage_ = textBox(this, QStringLiteral("webpage"));
    webpage_->setAcceptDrops(true);
    picurl_ = textBox(this, QStringLiteral("PicURL"));
    picurl_->setAcceptDrops(true);

    auto* addButton = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    change_ = pushButton(this, QStringLiteral("CHANGE"), QStringLiteral("Change"));
    auto* deleteButton = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    auto* goPage = pushButton(this, QStringLiteral("hyperbutWP"), QStringLiteral("Go to Catalog Web Page"));
    auto* goPic = pushButton(this, QStringLiteral("hyperbutPIC"), QStringLiteral("Go to Photo URL"));
    auto* surf = pushButton(this, QStringLiteral("cmdSurfBord"), QStringLiteral("Surfboard"),
                            QStringLiteral("Surf Board"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    // A plain click asks first when there are unsaved changes; the wheel and right-click quit as ever.
    disconnect(close, &QPushButton::clicked, nullptr, nullptr);
    // Has to follow the disconnect, which drops every clicked connection of this button and would
    // take this one with it.
    connect(close, &QPushButton::clicked, this, &CatalogueItemScreen::closeAsked);

    // Stays a default item when adding, and also when the row to be changed is not found.
    CatalogueItem start;
    if (!args.adding) {
        if (const std::optional<CatalogueItem> stored = readCatalogueItem(db, args.recno))
            start = *stored;
        // Kept trimmed and in upper case, while the box shows the reference as stored: " ab12 " is
        // remembered as "AB12".
        shownRef_ = start.catref.trimmed().toUpper();
    }
    catref_->setText(start.catref);
    // The spin boxes hold int, hence the casts, and a value outside a box's range is brought to
    // the nearest end of it.
    pageno_->setValue(int(start.pageno));
    cost_->setValue(start.cost);
    uom_->setText(start.uom);
    qty_->setValue(int(start.qty));
    suppdets_->setPlainText(start.suppdets);
    webpage_->setPlainText(start.webpage);
    picurl_->setPlainText(start.picurl);

    addButton->setEnabled(args.adding);
    deleteButton->setEnabled(!args.adding);
    change_->setEnabled(false);
    // Connected only after the boxes are filled: valueChanged and textChanged also fire when code
    // sets a value, so connecting earlier would enable Change as soon as the screen opened. When
    // adding, Change stays disabled.
    if (!args.adding) {
        auto typed = [this] { change_->setEnabled(true); };
        connect(catref_, &QLineEdit::textEdited, this, typed);
        connect(uom_, &QLineEdit::textEdited, this, typed);
        connect(pageno_, &QSpinBox::valueChanged, this, typed);
        connect(cost_, &QDoubleSpinBox::valueChanged, this, typed);
        connect(qty_, &QSpinBox::valueChanged, this, typed);
        for (QPlainTextEdit* box : {suppdets_, webpage_, picurl_})
            connect(box, &QPlainTextEdit::textChanged, this, typed);
    }
    connect(addButton, &QPushButton::clicked, this, &CatalogueItemScreen::add);
    connect(change_, &QPushButton::clicked, this, &CatalogueItemScreen::change);
    connect(deleteButton, &QPushButton::clicked, this, &CatalogueItemScreen::remove);
    // This button and the photo one read their box at the click, so they open an address just
    // typed even if it has not been saved.
    connect(goPage, &QPushButton::clicked, this, [this] {
        openStoredAddress(services_, prompter(), webpage_->toPlainText(),
                          QStringLiteral("Web Page has not been defined"));
    });
    connect(goPic, &QPushButton::clicked, this, [this] {
        openStoredAddress(services_, prompter(), picurl_->toPlainText().trimmed(),
                          QStringLiteral("Photo URL has not been defined"));
    });
    connect(surf, &QPushButton::clicked, this,
            [this] { openChild<SurfboardContract>(QStringLiteral("XXXX")); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Supplier Name"),
                 readOnlyBox(this, QStringLiteral("suppname"), args.suppname));
    form->addRow(QStringLiteral("Plant Name"), readOnlyBox(this, QStringLiteral("plantname"), plantname));
    form->addRow(mode_);
    form->addRow(QStringLiteral("Catalog Reference"), catref_);
    form->addRow(QStringLiteral("Page No"), pageno_);
    form->addRow(QStringLiteral("Cost"), cost_);
    form->addRow(QStringLiteral("Pack Desc"), uom_);
    form->addRow(QStringLiteral("Qty in Pack"), qty_);
    form->addRow(QStringLiteral("Suppliers Notes"), suppdets_);
    form->addRow(QStringLiteral("Suppliers on-line Catalog Web Page Address for this Plant"), webpage_);
    form->addRow(QStringLiteral("Photo URL"), picurl_);
    form->addRow(
        new QLabel(QStringLiteral("Note:- You can drag and drop data into the Suppliers Notes and Web Site "
                                  "Fields from the Web Site or Web Address Bar"),
                   this));
    auto* buttons = footRow({addButton, change_, deleteButton, goPage, goPic, surf}, {close, flag()});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
    resize(640, 640);

    // Each tick goes back into flashStep(), which carries on from flashAt_.
    flashTimer_ = context.clock.timer([this] { flashStep(); });
    finishInit();
}

// Defined here because the header only declares Timer, and deleting flashTimer_ needs the full
// type.
CatalogueItemScreen::~CatalogueItemScreen() = default;

ScreenFactory CatalogueItemScreen::factory(const ProgramServices& services)
{
    // Captures services by value, so the factory does not depend on the caller's object staying
    // alive.
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<CatalogueItemScreen>(context, CatalogueItemContract::Args::fromMap(args),
                                                     services, parent);
    };
}

// Takes the boxes as they stand, with no trimming. The supplier, plant and row numbers are not
// part of what it fills in; the callers pass them separately from args_.
CatalogueItem CatalogueItemScreen::item() const
{
    CatalogueItem i;
    i.catref = catref_->text();
    i.pageno = pageno_->value();
    i.cost = cost_->value();
    i.uom = uom_->text();
    i.qty = qty_->value();
    i.suppdets = suppdets_->toPlainText();
    i.webpage = webpage_->toPlainText();
    i.picurl = picurl_->toPlainText();
    return i;
}

// A finished action closes the screen and nothing else happens. Otherwise the flash and the move
// to the reference box are independent: an outcome may ask for either, both or neither.
void CatalogueItemScreen::after(const ItemOutcome& r)
{
    if (r.done) {
        accept();
        return;
    }
    if (r.flash)
        flash();
    if (r.focusRef)
        catref_->setFocus();
}

void CatalogueItemScreen::add()
{
    after(addCatalogueItem(session(), prompter(), args_.suppno, args_.plantno, item()));
}

// The row is found by recno, and shownRef_ goes along so that the reference as it was at the start
// is known beside the one now typed.
void CatalogueItemScreen::change()
{
    after(changeCatalogueItem(session(), prompter(), args_.recno, args_.suppno, shownRef_, item()));
}

void CatalogueItemScreen::remove()
{
    after(deleteCatalogueItem(session(), prompter(), args_.recno));
}

void CatalogueItemScreen::closeAsked()
{
    // With Change disabled the question is skipped and the screen closes at once. Otherwise a No
    // keeps it open with the edits still in the boxes, and a Yes leaves without saving.
    if (change_->isEnabled() &&
        !prompter().askYesNo(QStringLiteral("Changes have not been saved\n\nDo you wish to continue?"),
                             QStringLiteral("Confirmation required")))
        return;
    reject();
}

void CatalogueItemScreen::flash()
{
    // Back to the first step, so a new refusal during a flash starts it over.
    flashAt_ = 0;
    flashStep();
}

void CatalogueItemScreen::flashStep()
{
    // Applies steps until one has a pause, then starts the timer and returns, so the window stays
    // responsive. A full flash takes seven calls: the first two apply one step each, the third
    // applies steps 2 and 3 together, the next three one each, and the seventh applies step 7 and
    // ends.
    while (flashAt_ >= 0 && flashAt_ < int(std::size(kFlash))) {
        // The index moves on before the timer starts, so the next tick finds the following step.
        const FlashStep& step = kFlash[flashAt_++];
        QFont f = mode_->font();
        f.setPointSize(step.size);
        f.setBold(step.bold);
        mode_->setFont(f);
        // A null colour leaves the style sheet alone, so a second flash begins in the blue the
        // first one ended with.
        if (step.colour)
            mode_->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(step.colour)));
        if (step.pauseMs > 0) {
            flashTimer_->start(step.pauseMs);
            return;
        }
    }
    // No flash is running; the test for flashAt_ >= 0 makes a further call do nothing.
    flashAt_ = -1;
}

} // namespace mb::gardens
