/*
 * Shows one of four views of the growers or sellers of a plant and lets a supplier's offer be
 * edited in place. A view button loads `lines_` and fills the list in the same order, so the
 * list's current row indexes `lines_`. The selected line then goes to lineClicked for reading, or
 * to editOffer on a right click or in Direct Edit Mode. Both write to the same notes, site and
 * address boxes, so each clears what the other left there. Saving an offer either closes the
 * screen or reloads the view.
 */
#include "gardens/screens/GrowersScreen.h"

#include "frame/PickKeys.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/SurfboardContract.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "gardens/screens/GardensWidgets.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantNames.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace mb::gardens {

namespace {

const QString kXXXX = QStringLiteral("XXXX");

} // namespace

// Builds every widget before loading any data, because the first view writes into the list, the
// notes, the link block and the edit panel.
GrowersScreen::GrowersScreen(ScreenContext& context, const GrowersContract::Args& args,
                             const ProgramServices& services, std::shared_ptr<bool> directEdit,
                             QWidget* parent)
    : Screen(context, kName, parent), services_(services), directEditMode_(std::move(directEdit))
{
    Session& s = session();
    const db::Database& db = s.data();
    setWindowTitle(QStringLiteral("Growers and Suppliers for this Plant- ZK100S58"));
    plantno_ = args.plantno;
    // A plant with no record gives an empty map, so its description and common name are blank and
    // the screen still opens.
    const QVariantMap plant = plantdata::plantRecord(db, plantno_).value_or(QVariantMap{});
    oPlinfo_ = plant.value(QStringLiteral("pknowledg")).toString();
    plantdata::NameSwitches withType;
    withType.colour = true;
    withType.group = true;
    const QString name = plantdata::getPlname(db, plantno_, withType, plantdata::NamePreferences::from(s),
                                              plantdata::SubspeciesTypes::load(db));

    ownr_ = namedList(this, QStringLiteral("Ownrindx"));
    // The filter sits on the viewport because mouse events of a scrolling list arrive there, and
    // their positions are in the coordinates itemAt() expects.
    ownr_->viewport()->installEventFilter(this);
    connect(ownr_, &QListWidget::itemClicked, this, &GrowersScreen::lineClicked);
    // The order is tied to GrowerView: showSuppliers highlights the button whose index equals
    // int(view), and showGardeners highlights index 0. Reordering one without the other lights the
    // wrong button.
    const char* viewNames[] = {"cmdGARD", "cmdNURS", "cmdSEED", "cmdBOTH"};
    const char* viewCaptions[] = {"Gardeners", "Plant Suppliers", "Seed Suppliers", "<-BOTH->"};
    for (int i = 0; i < 4; ++i)
        viewButtons_[i] =
            pushButton(this, QString::fromLatin1(viewNames[i]), QString::fromLatin1(viewCaptions[i]));
    connect(viewButtons_[0], &QPushButton::clicked, this, &GrowersScreen::showGardeners);
    connect(viewButtons_[1], &QPushButton::clicked, this,
            [this] { showSuppliers(GrowerView::Plants, true); });
    connect(viewButtons_[2], &QPushButton::clicked, this, [this] { showSuppliers(GrowerView::Seed, true); });
    connect(viewButtons_[3], &QPushButton::clicked, this, [this] { showSuppliers(GrowerView::Both, true); });

    notes_ = textBox(this, QStringLiteral("RevuNotes"));
    notes_->setReadOnly(true);
    siteLabel_ = namedLabel(this, QStringLiteral("lblWebaddr"), QStringLiteral("Suppliers Web Site"));
    site_ = readOnlyBox(this, QStringLiteral("webaddr"));
    siteButton_ = pushButton(this, QStringLiteral("hyperbutGR"), QStringLiteral("GoTo Supplier Web Site"));
    siteButton_->setEnabled(false);
    connect(siteButton_, &QPushButton::clicked, this, [this] {
        openStoredAddress(services_, prompter(), site_->text(),
                          QStringLiteral("Supplier Web Address has not been defined"));
    });

    // These widgets share a parent so that showLinks can show or hide them together; suppname_
    // disappears with them.
    links_ = new QWidget(this);
    links_->setObjectName(QStringLiteral("hyplinks"));
    suppname_ = readOnlyBox(links_, QStringLiteral("suppname"));
    buy_ = pushButton(links_, QStringLiteral("hyperbutWS"), QStringLiteral("BUY this plant"));
    photo_ = pushButton(links_, QStringLiteral("hyperbutWP"), QStringLiteral("Show Web Photo"));
    auto* linksLayout = new QGridLayout(links_);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addWidget(suppname_, 0, 0, 1, 2);
    linksLayout->addWidget(readOnlyBox(links_, QStringLiteral("PlName2"),
                                       plant.value(QStringLiteral("comname")).toString().trimmed()),
                           1, 0, 1, 2);
    linksLayout->addWidget(buy_, 2, 0);
    linksLayout->addWidget(photo_, 2, 1);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("setmakeviz"));
    auto* info =
        namedLabel(panel_, QStringLiteral("InfoMsg"), QStringLiteral("You are EDITING an EXISTING record"));
    info->setStyleSheet(QStringLiteral("color: blue"));
    auto* save = pushButton(panel_, QStringLiteral("SaveChanges"), QStringLiteral("Save Changes"));
    webpage_ = entryBox(panel_, QStringLiteral("webpage"));
    webpic_ = entryBox(panel_, QStringLiteral("WebPic"));
    auto* takePage = pushButton(panel_, QStringLiteral("fillWebPage"), QStringLiteral("<"));
    auto* takePic = pushButton(panel_, QStringLiteral("fillWebPic"), QStringLiteral("<"));
    gsox_ = dropDown(panel_, QStringLiteral("GSOx"), 25);
    auto* editSupp = pushButton(panel_, QStringLiteral("EditSupp"), QStringLiteral("Edit"));
    sorpx_ = dropDown(panel_, QStringLiteral("SorPx"), 2);
    sorpx_->addItems({QStringLiteral("Plant"), QStringLiteral("Seed")});
    auto* surf = pushButton(panel_, QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"));
    auto* clear = pushButton(panel_, QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    directEdit_ = new QCheckBox(QStringLiteral("Direct Edit Mode"), panel_);
    directEdit_->setObjectName(QStringLiteral("chkDirectEdit"));
    // The box is set before its toggled signal is connected, so opening the screen only reads the
    // shared value.
    directEdit_->setChecked(*directEditMode_);
    auto* fillRevu = pushButton(panel_, QStringLiteral("cmdfillRevu"), QStringLiteral(">"));
    // With a blank plant description there is nothing to copy into the notes, so the button is
    // hidden.
    fillRevu->setVisible(!oPlinfo_.trimmed().isEmpty());
    auto* panelLayout = new QGridLayout(panel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(info, 0, 0, 1, 2);
    panelLayout->addWidget(save, 0, 2);
    panelLayout->addWidget(new QLabel(QStringLiteral("Web Page where this plant can be bought"), panel_), 1,
                           0, 1, 3);
    panelLayout->addWidget(webpage_, 2, 0, 1, 2);
    panelLayout->addWidget(takePage, 2, 2);
    panelLayout->addWidget(new QLabel(QStringLiteral("Web Photo for this plant"), panel_), 3, 0, 1, 3);
    panelLayout->addWidget(webpic_, 4, 0, 1, 2);
    panelLayout->addWidget(takePic, 4, 2);
    panelLayout->addWidget(namedLabel(panel_, QStringLiteral("lblGSO"), s.param1()), 5, 0);
    panelLayout->addWidget(gsox_, 5, 1);
    panelLayout->addWidget(editSupp, 5, 2);
    panelLayout->addWidget(new QLabel(QStringLiteral("Type of Supply"), panel_), 6, 0);
    panelLayout->addWidget(sorpx_, 6, 1);
    panelLayout->addWidget(fillRevu, 6, 2);
    panelLayout->addWidget(surf, 7, 0);
    panelLayout->addWidget(clear, 7, 1);
    panelLayout->addWidget(directEdit_, 7, 2);
    panel_->hide();

    // The buy and photo buttons read webpage_ and webpic_, which sit in the edit panel. That is
    // why lineClicked fills those two boxes even while the panel is hidden.
    connect(buy_, &QPushButton::clicked, this, [this] {
        openStoredAddress(services_, prompter(), webpage_->text(),
                          QStringLiteral("BUY Web Page has not been defined for this plant"));
    });
    connect(photo_, &QPushButton::clicked, this, [this] {
        openStoredAddress(services_, prompter(), webpic_->text(),
                          QStringLiteral("Photo web address has not been defined for this plant"));
    });
    connect(save, &QPushButton::clicked, this, &GrowersScreen::saveOffer);
    connect(takePage, &QPushButton::clicked, this, [this] { takeAddress(true); });
    connect(takePic, &QPushButton::clicked, this, [this] { takeAddress(false); });
    // activated fires on a user's pick and not on setCurrentIndex(), so editOffer can preselect
    // the supplier without supplierChosen clearing the supply type.
    connect(gsox_, &QComboBox::activated, this, &GrowersScreen::supplierChosen);
    connect(editSupp, &QPushButton::clicked, this, &GrowersScreen::editSupplier);
    connect(surf, &QPushButton::clicked, this, [this] { openChild<SurfboardContract>(kXXXX); });
    connect(clear, &QPushButton::clicked, this, &GrowersScreen::rebuild);
    // The value is shared with later screens from the same factory. Ticking the box does not open
    // an offer by itself; showSuppliers reads the value the next time it fills the list.
    connect(directEdit_, &QCheckBox::toggled, this, [this](bool on) { *directEditMode_ = on; });
    // The plant's own description is copied only into empty notes, so text already there is not
    // overwritten.
    connect(fillRevu, &QPushButton::clicked, this, [this] {
        if (notes_->toPlainText().isEmpty())
            notes_->setPlainText(oPlinfo_);
    });

    auto* google = pushButton(this, QStringLiteral("cmdGoogle"), QStringLiteral("Google Search"));
    auto* rhs = pushButton(this, QStringLiteral("cmdRHS"), QStringLiteral("RHS"));
    auto* done = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Done"));
    wireCloseButton(done);
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuit);
    connect(google, &QPushButton::clicked, this, [this] {
        openChild<WebPhotoSearchContract>(kXXXX, {QStringLiteral("MY"), plantno_});
    });
    connect(rhs, &QPushButton::clicked, this, [this] { openChild<RhsFinderContract>(kXXXX, {plantno_}); });

    auto* top = new QHBoxLayout;
    top->addWidget(readOnlyBox(this, QStringLiteral("cPlantno"), QStringLiteral("#%1").arg(plantno_)));
    top->addWidget(readOnlyBox(this, QStringLiteral("PLname"), name), 1);
    top->addWidget(flag());
    auto* views = new QHBoxLayout;
    for (QPushButton* b : viewButtons_)
        views->addWidget(b);
    auto* site = new QHBoxLayout;
    site->addWidget(siteLabel_);
    site->addWidget(site_, 1);
    site->addWidget(siteButton_);
    auto* bottom = footRow({google, rhs}, {tutorial, done});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Growers and Suppliers of this plant"), this));
    layout->addWidget(ownr_, 1);
    layout->addLayout(views);
    layout->addWidget(links_);
    layout->addWidget(new QLabel(QStringLiteral("Suppliers Description for this plant"), this));
    layout->addWidget(notes_);
    layout->addLayout(site);
    layout->addWidget(panel_);
    layout->addLayout(bottom);
    resize(760, 720);

    // The supplier list must be loaded before the first view, because in Direct Edit Mode
    // showSuppliers goes straight to editOffer, which looks up its supplier in `gso_`.
    fillSuppliers();
    const GrowerView first = growerViewOf(args.page);
    if (first == GrowerView::Gardeners)
        showGardeners();
    else
        showSuppliers(first, false);
    finishInit();
}

ScreenFactory GrowersScreen::factory(const ProgramServices& services)
{
    // The lambda captures the pointer, so each screen it makes, and each copy of the factory, uses
    // this one flag. Another call to factory() starts a separate flag at false.
    auto directEdit = std::make_shared<bool>(false);
    return [services, directEdit](ScreenContext& context, const QVariantMap& args,
                                  QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<GrowersScreen>(context, GrowersContract::Args::fromMap(args), services,
                                               directEdit, parent);
    };
}

// Turns a right click on the list into editing. The line under the pointer becomes current first,
// since editOffer works on the current line; a click below the last line leaves the earlier choice
// in force. setCurrentItem() does not emit itemClicked, so lineClicked does not run in between.
bool GrowersScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ownr_->viewport() && e->type() == QEvent::ContextMenu) {
        const QPoint at = static_cast<QContextMenuEvent*>(e)->pos();
        if (QListWidgetItem* item = ownr_->itemAt(at))
            ownr_->setCurrentItem(item);
        editOffer();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// Gives null when no line is current. The pointer refers into `lines_` and must not be kept once
// showGardeners or showSuppliers replaces that vector.
const OwnerLine* GrowersScreen::chosenLine() const
{
    const int row = ownr_->currentRow();
    return row >= 0 && row < lines_.size() ? &lines_[row] : nullptr;
}

// The drop-down has the same order as `gso_`, so a row from chosenRow(gsox_) minus 1 indexes it.
// Refill both together.
void GrowersScreen::fillSuppliers()
{
    gso_ = offerSuppliers(session().data(), session().initno);
    fillDropDown(gsox_, gso_, 1);
}

void GrowersScreen::showLinks(bool on)
{
    links_->setVisible(on);
}

// Returns the screen to reading with everything switched off; lineClicked then enables what the
// new line supports. webpage_ and webpic_ keep their text here, so disabling buy_ and photo_ is
// what stops a click from opening the previous line's address.
void GrowersScreen::endEditing()
{
    allowChgs_ = false;
    panel_->hide();
    notes_->setReadOnly(true);
    suppname_->clear();
    notes_->clear();
    site_->clear();
    buy_->setEnabled(false);
    photo_->setEnabled(false);
    siteButton_->setEnabled(false);
}

void GrowersScreen::showGardeners()
{
    siteLabel_->setText(QStringLiteral("Gardeners Web Site"));
    siteButton_->setText(QStringLiteral("Go to Gardeners Website"));
    site_->clear();
    siteButton_->setEnabled(false);
    // Must be set before lineClicked below, which uses it to decide that a gardener gets a web
    // address but no purchase links.
    view_ = GrowerView::Gardeners;
    for (int i = 0; i < 4; ++i)
        highlight(viewButtons_[i], i == 0);
    lines_ = gardenersOf(session().data(), plantno_, session().initno);
    QStringList texts;
    for (const OwnerLine& l : lines_)
        texts << l.text;
    // fillLines blocks the list's signals, so the first line's details have to be loaded by the
    // explicit call that follows.
    fillLines(ownr_, texts, 1);
    lineClicked();
    notes_->clear();
}

void GrowersScreen::showSuppliers(GrowerView view, bool relabel)
{
    // Switching views passes true to replace captions left by the gardeners view. The first
    // opening and a rebuild pass false, as the captions already fit.
    if (relabel) {
        siteLabel_->setText(QStringLiteral("Suppliers Web Site"));
        siteButton_->setText(QStringLiteral("Go to Suppliers Website"));
        site_->clear();
        siteButton_->setEnabled(false);
    }
    view_ = view;
    for (int i = 0; i < 4; ++i)
        highlight(viewButtons_[i], i == int(view));
    lines_ = suppliersOf(session().data(), prompter(), plantno_, view, session().initno);
    QStringList texts;
    for (const OwnerLine& l : lines_)
        texts << l.text;
    fillLines(ownr_, texts, 1);
    // In Direct Edit Mode the first line is opened for editing at once; editOffer stops early if
    // that line is not an editable offer.
    if (*directEditMode_)
        editOffer();
    else
        lineClicked();
}

// Reads the current view from the database again and selects its first line, dropping unsaved
// edits. It serves the Clear button, a finished save and a supplier that vanished from the list.
void GrowersScreen::rebuild()
{
    if (view_ == GrowerView::Gardeners)
        showGardeners();
    else
        showSuppliers(view_, false);
}

// Shows the selected line in stages: the web address if the line has a profile, then the link
// block for supplier views, then the notes and addresses of the source. Each early return leaves
// the later parts as endEditing cleared them.
void GrowersScreen::lineClicked()
{
    endEditing();
    const OwnerLine* line = chosenLine();
    if (!line) {
        showLinks(false);
        return;
    }
    const db::Database& db = session().data();
    const bool hasProfile = !session().isNoRecord(line->profileRecno);
    if (hasProfile) {
        site_->setText(profileWebAddress(db, line->profileRecno));
        siteButton_->setEnabled(!site_->text().isEmpty());
    }
    if (view_ == GrowerView::Gardeners || !hasProfile) {
        showLinks(false);
        return;
    }
    showLinks(true);
    // This "S" is a line type meaning a specimen, not the "S" for seed in an offer's flag. Such a
    // line gets a fixed note, and its buy and photo buttons stay disabled.
    if (line->type == QLatin1String("S")) {
        notes_->setPlainText(specimenLineNotes());
        webpage_->clear();
        webpic_->clear();
        return;
    }
    // If the source can't be read, the link block stays visible with an empty name and both
    // buttons disabled.
    const std::optional<SourceDetails> d = sourceDetails(db, *line);
    if (!d)
        return;
    suppname_->setText(line->text);
    notes_->setPlainText(d->notes);
    webpic_->setText(d->webpic);
    photo_->setEnabled(!d->webpic.isEmpty());
    webpage_->setText(d->webpage);
    buy_->setEnabled(!d->webpage.isEmpty());
}

// Loads the selected offer into the edit panel. The shared boxes are cleared before the checks, so
// a line that can't be edited doesn't leave another line's text on show.
void GrowersScreen::editOffer()
{
    showLinks(false);
    allowChgs_ = false;
    suppname_->clear();
    notes_->clear();
    site_->clear();
    siteButton_->setEnabled(false);
    const OwnerLine* line = chosenLine();
    // Only "R" lines have an offer record to edit; gardeners, specimens and other sources end
    // here.
    if (view_ == GrowerView::Gardeners || !line || line->type != QLatin1String("R"))
        return;
    const std::optional<Offer> offer = readOffer(session().data(), line->sourceRecno);
    if (!offer)
        return;
    panel_->show();
    suppname_->setText(line->text);
    notes_->setReadOnly(false);
    notes_->setPlainText(offer->notes);
    webpage_->setText(offer->webpage);
    webpic_->setText(offer->webpic);
    allowChgs_ = true;
    // saveOffer writes to this record number and does not look at the list's selection again.
    oRevuRecno_ = offer->recno;
    // recordRowOf counts from 1 and gives 0 when the supplier is not listed, so row 3 selects
    // index 2 and 0 gives -1, no selection.
    gsox_->setCurrentIndex(recordRowOf(session(), gso_, offer->revuer) - 1);
    // These indexes follow the order in which the constructor added "Plant" and "Seed". saveOffer
    // maps them back, so all three places must change together; another flag selects nothing.
    sorpx_->setCurrentIndex(offer->flag == QLatin1String("P")   ? 0
                            : offer->flag == QLatin1String("S") ? 1
                                                                : -1);
    // The error text lands in the same box as an address, but siteButton_ was disabled above and
    // stays so, so it can't be opened as a link.
    site_->setText(webAddressOf(session().data(), offer->revuer)
                       .value_or(QStringLiteral("ERROR: Not found in GARDENER")));
}

// Collects the panel's values and leaves checking and writing to the free function of the same
// name; the `gardens::` prefix is needed because this member hides it. When that returns false the
// panel stays open with its text, so the user can correct it and try again.
void GrowersScreen::saveOffer()
{
    const int kind = sorpx_->currentIndex();
    const QString flag = kind == 0 ? QStringLiteral("P") : kind == 1 ? QStringLiteral("S") : QString();
    if (!gardens::saveOffer(session(), prompter(), oRevuRecno_, gso_, chosenRow(gsox_), flag,
                            notes_->toPlainText(), webpage_->text(), webpic_->text()))
        return;
    // In Direct Edit Mode a successful save ends the visit. Otherwise the list is read again,
    // since the saved offer may now show differently.
    if (*directEditMode_) {
        accept();
        return;
    }
    rebuild();
}

void GrowersScreen::supplierChosen()
{
    site_->clear();
    siteButton_->setEnabled(false);
    const int row = chosenRow(gsox_);
    // Row 0 means no selection, and a row whose key is the no-record value has no supplier behind
    // it; both leave the site box empty.
    if (row < 1 || session().isNoRecord(gso_.at(row - 1).key))
        return;
    // The first value in `more` is used as the profile's record number; value(0) turns a missing
    // one into 0 instead of reading past the end.
    site_->setText(profileWebAddress(session().data(), gso_.at(row - 1).more.value(0).toLongLong()));
    siteButton_->setEnabled(!site_->text().isEmpty());
    // The supply type belonged to the earlier supplier, so it is cleared for a fresh choice.
    sorpx_->setCurrentIndex(-1);
}

void GrowersScreen::editSupplier()
{
    Session& s = session();
    const int row = chosenRow(gsox_);
    if (row < 1) {
        prompter().message(QStringLiteral("Select a Supplier and try again"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (row > gso_.size()) {
        prompter().message(QStringLiteral("Click on a Supplier and try again"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (s.isNoRecord(gso_.at(row - 1).key)) {
        prompter().message(QStringLiteral("Click on New to add a Supplier"), QStringLiteral("Tip"),
                           Icon::Question);
        return;
    }
    // The key is kept rather than the row, because `gso_` is replaced after the editor closes.
    const qint64 grno = gso_.at(row - 1).key.toLongLong();
    if (!webAddressOf(s.data(), grno)) {
        prompter().message(QStringLiteral("ERROR. Not found in Gardener"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (openChild<ProfileEditorContract>(kXXXX, {false, QStringLiteral("P"), grno}).quitting)
        return;
    // An edit may rename or move the supplier, so its row is looked up again by key: a supplier at
    // row 4 may come back at row 2.
    gso_ = offerSuppliers(s.data(), s.initno);
    const int again = recordRowOf(s, gso_, grno);
    fillDropDown(gsox_, gso_, again);
    // The supplier is no longer listed. The drop-down now has no selection, and the lines are
    // reloaded because they may have named it.
    if (again == 0) {
        rebuild();
        return;
    }
    site_->setText(profileWebAddress(s.data(), gso_.at(again - 1).more.value(0).toLongLong()));
    siteButton_->setEnabled(!site_->text().isEmpty());
}

// Copies an address found in the notes into the page box (`first`) or the photo box, then selects
// it in the notes so the user sees which text was taken.
void GrowersScreen::takeAddress(bool first)
{
    QTextCursor c = notes_->textCursor();
    c.movePosition(QTextCursor::End);
    // textCursor() returns a copy, so it has to be set back. Moving to the end also drops an old
    // selection, which would otherwise remain if no address is found.
    notes_->setTextCursor(c);
    const QString text = notes_->toPlainText();
    const FoundAddress a = first ? firstWebAddress(text) : lastWebAddress(text);
    if (a.start < 0) {
        prompter().message(QStringLiteral("Web Page not found"), QStringLiteral("Information"),
                           Icon::Exclamation);
        return;
    }
    (first ? webpage_ : webpic_)->setText(a.address);
    // The first call puts the anchor at the start and the second extends from it: start 10 and
    // length 20 select positions 10 to 30.
    c.setPosition(a.start);
    c.setPosition(a.start + a.length, QTextCursor::KeepAnchor);
    notes_->setTextCursor(c);
}

} // namespace mb::gardens
