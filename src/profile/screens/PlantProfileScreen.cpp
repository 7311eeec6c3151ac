/*
 * Shows one plant's full profile as a header of fields above thirteen numbered pages, and writes
 * the edits back. Loading runs from initforchg(), which reads the record into plant_, to
 * showHeader(), which spreads it over the widgets; save() goes the other way, gathering the
 * widgets into a ProfileEdits for saveProfile(). The visibility of the Save button is the one mark
 * of unsaved edits, so paths that would lose them test it and ask first. Child screens work on the
 * stored plant by its number oplantno_, so after most of them the record is read again. Closing
 * passes through release(), which stops a second question.
 */
#include "profile/screens/PlantProfileScreen.h"

#include "culture/screens/CultureSetContract.h"
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/MemoEditorContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/SurfboardContract.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "labels/screens/BrotherLabelContract.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "plantadd/screens/AddPlantContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "plantphotos/screens/WebPhotoContract.h"
#include "platform/prompter/Prompter.h"
#include "profile/ProfileNotes.h"
#include "profile/ProfileSave.h"
#include "profile/screens/ProfileLists.h"
#include "profile/screens/SizeBlockWidget.h"
#include "taxonomy/screens/PlantRenameContract.h"
#include "taxonomy/screens/SynonymsContract.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace mb::profile {

namespace {

// Handed as the first argument to the child screens opened below, alongside their own Args.
const QString kXXXX = QStringLiteral("XXXX");
const QString kDropQuestion =
    QStringLiteral("Changes have not been saved\n\nDo you wish to continue (Changes will "
                   "NOT be saved");

// Object names of the twelve month boxes. Index 0 is January here, in kMonthLabels, in months_,
// and in the month arrays of ProfilePlant and ProfileEdits, so the order must stay the same in all
// of them.
const char* const kMonthBoxes[12] = {"chkJan", "chkFeb", "chkMar", "chkApr", "chkMay", "chkJun",
                                     "chkJul", "chkAug", "chkSep", "chkOct", "chkNov", "chkDec"};
const char* const kMonthLabels[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

// The order matters: build() makes the widgets that initforchg() fills, and Save is hidden right
// after the build because a visible Save means unsaved edits. If the record is not found, plant_
// stays empty and the screen still opens, which is why later code tests plant_ or plantStands()
// before relying on the plant.
PlantProfileScreen::PlantProfileScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives,
                                       LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent), guide_(std::move(drives), links),
      types_(plantdata::SubspeciesTypes::load(context.session.data())), sizes_(context.session.uomsystem)
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S36 - Work with a plant profile"));
    Session& s = session();
    const PlantProfileContract::Args a = PlantProfileContract::Args::fromMap(args);
    calledby_ = a.caller;
    startPlace(a.grno, a.gnareacd);
    build();
    // Set before initforchg(), which loads whatever plant number stands here.
    oplantno_ = a.plantno;
    setSaveShown(false);
    // The captions of the membership row come from the configuration.
    for (QLineEdit* caption : {param1_, param2_}) {
        caption->setText(caption == param1_ ? s.param1() : s.param2());
        caption->setCursorPosition(0);
        widenFor(*caption, caption->text());
    }
    initforchg();
    // Coming from this caller the screen opens on the Reviews page instead of the Plant page. The
    // caller's code is then overwritten, so it decides the opening page only and later tests of
    // calledby_ no longer see it.
    if (calledby_ == QLatin1String("ZK032S01")) {
        showPage(REVUpage);
        calledby_ = QStringLiteral("xxxxxxxx");
    } else {
        showPage(PlantPage);
    }
    fillsmns();
    labelPrinter_->setChecked(false);
    labelPreview_->setChecked(true);
    finishInit();
}

PlantProfileScreen::~PlantProfileScreen() = default;

// The lambda keeps its own copy of drives, but links only as a bare pointer, so the caller must
// keep that object alive for as long as screens made by this factory can use it.
ScreenFactory PlantProfileScreen::factory(DriveSource drives, LinkOpener* links)
{
    return [drives, links](ScreenContext& context, const QVariantMap& args,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantProfileScreen>(context, args, drives, links, parent);
    };
}

// Gives the page the arrow buttons go to, wrapping at both ends. Pages run in number order except
// that 13, Reviews, comes between 5 and 6: forward from 5 gives 13, from 13 gives 6, and from 12
// gives 1. Backward adds 12 modulo 13, which is one step back without a negative index: from page
// 1, at is 0, (0 + 12) % 13 is 12, and cycle[12] is page 12.
int PlantProfileScreen::nextPage(int page, bool forward)
{
    static const int cycle[13] = {1, 2, 3, 4, 5, 13, 6, 7, 8, 9, 10, 11, 12};
    int at = 0;
    // The bound stops the search for a page that is not in the cycle. Then at is 13, and the
    // modulo below still lands inside the array.
    while (at < 13 && cycle[at] != page)
        ++at;
    at = (at + (forward ? 1 : 12)) % 13;
    return cycle[at];
}

bool PlantProfileScreen::hasUnsavedChanges() const
{
    // Asks isHidden() rather than isVisible(): a button that has not been hidden itself still
    // counts as shown while its window is not on the screen, so the answer does not depend on the
    // window's state.
    return !save_->isHidden();
}

// ------------------------------------------------------------------ set-up

void PlantProfileScreen::build()
{
    // Creates everything loading needs, top to bottom: header, membership row, page buttons,
    // pages, then the bottom buttons. The widgets keep fixed object names because other code finds
    // them by name, such as save() when it puts the focus on a refused field.
    auto* top = new QVBoxLayout(this);
    top->addWidget(buildHeader());
    top->addWidget(buildMembership());

    // The page buttons and arrows.
    static const struct {
        const char* name;
        const char* caption;
    } buttons[13] = {
        {"cmdCG", "Cult/Properties"},   {"cmdtasks", "Plant care"},  {"cmdsources", "Sources"},
        {"cmdSpecim", "Specimens"},     {"cmdLabel", "Plant Label"}, {"CmdAll", "All Genus Data"},
        {"cmdGenus", "Genus"},          {"cmdCult", "Cultivation"},  {"cmdProp", "Propagation"},
        {"cmdPest", "Pest & Diseases"}, {"cmdSpec", "Species"},      {"cmdPlant", "Plant"},
        {"cmdReview", "Reviews"}};
    auto* row = new QHBoxLayout;
    auto* prevData = pushButton(this, QStringLiteral("PrevData"), QStringLiteral("<"));
    row->addWidget(prevData);
    // The place in this table fixes the page number: button i opens page i + 1, and pageButtons_
    // keeps the same order. A button moved or inserted here therefore needs the page numbers and
    // the cycle in nextPage() changed with it. The event filter adds the right click handled in
    // eventFilter().
    for (int i = 0; i < 13; ++i) {
        auto* b = pushButton(this, QLatin1String(buttons[i].name), QLatin1String(buttons[i].caption));
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { showPage(i + 1); });
        pageButtons_ << b;
        row->addWidget(b);
    }
    auto* nextData = pushButton(this, QStringLiteral("NextData"), QStringLiteral(">"));
    row->addWidget(nextData);
    // The arrows take no more than their captions: the thirteen buttons
    // between them fill a laptop's display.
    narrowToCaption(*prevData);
    narrowToCaption(*nextData);
    // Goes through the page button's own click, so an arrow and a button take the same route. Page
    // numbers start at 1 and the list at 0, hence the - 1: forward from page 5, nextPage() gives
    // 13 and button 12 is clicked, which shows page 13.
    connect(prevData, &QPushButton::clicked, this,
            [this] { pageButtons_[nextPage(pageshowing_, false) - 1]->click(); });
    connect(nextData, &QPushButton::clicked, this,
            [this] { pageButtons_[nextPage(pageshowing_, true) - 1]->click(); });
    top->addLayout(row);
    top->addWidget(buildPages());

    // The buttons outside the pages.
    auto* bottom = new QHBoxLayout;
    save_ = pushButton(this, QStringLiteral("cmdCHANGE"), QStringLiteral("Save Changes"));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    save_->installEventFilter(this);
    auto* prev = pushButton(this, QStringLiteral("Prev"), QStringLiteral("<"));
    auto* next = pushButton(this, QStringLiteral("Next"), QStringLiteral(">"));
    connect(prev, &QPushButton::clicked, this, [this] { step(false); });
    connect(next, &QPushButton::clicked, this, [this] { step(true); });
    prev->installEventFilter(this);
    next->installEventFilter(this);
    auto* editGenus = pushButton(this, QStringLiteral("editgenus"), QStringLiteral("Edit Name"));
    connect(editGenus, &QPushButton::clicked, this, [this] { editName(); });
    auto* dupe = pushButton(this, QStringLiteral("cmddupe"), QStringLiteral("Duplicate (Same Genus)"),
                            QStringLiteral("Duplicate this plant"));
    connect(dupe, &QPushButton::clicked, this, [this] { duplicate(); });
    auto* photosButton = pushButton(this, QStringLiteral("cmdPHOTOS"), QStringLiteral("Photos"),
                                    QStringLiteral("Photos for this plant"));
    connect(photosButton, &QPushButton::clicked, this, [this] { photos(); });
    auto* prt = pushButton(this, QStringLiteral("PRT"), QStringLiteral("Print"),
                           QStringLiteral("Print plant details"));
    connect(prt, &QPushButton::clicked, this, [this] { printKnowledge(); });
    auto* googleButton = pushButton(this, QStringLiteral("cmdgoogle"), QStringLiteral("Google"),
                                    QStringLiteral("Search Google for info on this plant"));
    connect(googleButton, &QPushButton::clicked, this, [this] { google(); });
    auto* rhs = pushButton(this, QStringLiteral("cmdRHS"), QStringLiteral("RHS"),
                           QStringLiteral("Search the RHS website for Suppliers and to verify Plant Name"));
    // The plant may have been deleted since it was loaded, so the record is looked up before the
    // child opens; if it has gone, the click does nothing.
    connect(rhs, &QPushButton::clicked, this, [this] {
        if (plantStands(session().data(), oplantno_))
            openChild<RhsFinderContract>(kXXXX, {oplantno_});
    });
    auto* bro = pushButton(this, QStringLiteral("cmdBroPrint"), QStringLiteral("Print Label (PT2730)"),
                           QStringLiteral("Print label using a Brother printer"));
    bro->installEventFilter(this);
    connect(bro, &QPushButton::clicked, this, [this] { tapeLabel(); });
    auto* mainPic = pushButton(this, QStringLiteral("cmdshowMAINpic"), QStringLiteral("Show MAIN Photo"),
                               QStringLiteral("Show main photo for this plant"));
    connect(mainPic, &QPushButton::clicked, this, [this] { showMainPhoto(); });
    auto* surf = pushButton(this, QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"),
                            QStringLiteral("View the surfboard"));
    connect(surf, &QPushButton::clicked, this, [this] { openChild<SurfboardContract>(kXXXX); });
    close_ = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    close_->installEventFilter(this);
    connect(close_, &QPushButton::clicked, this, [this] { closeAsked(0); });
    // Escape is tied to the Close button; a reject() that arrives by another way is sent through
    // closeAsked() too, so both ask about unsaved edits.
    setEscapeButton(close_);
    for (QWidget* w :
         {static_cast<QWidget*>(save_), static_cast<QWidget*>(prev), static_cast<QWidget*>(next),
          static_cast<QWidget*>(editGenus), static_cast<QWidget*>(dupe), static_cast<QWidget*>(photosButton),
          static_cast<QWidget*>(prt), static_cast<QWidget*>(googleButton), static_cast<QWidget*>(rhs),
          static_cast<QWidget*>(bro), static_cast<QWidget*>(mainPic), static_cast<QWidget*>(surf)})
        bottom->addWidget(w);
    bottom->addStretch();
    help_ = wireScreenHelp(
        *this, QStringLiteral("UG100S3601"), QStringLiteral("UG100S3601"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);
    top->addLayout(bottom);
    top->addLayout(screenHelpRow(help_, nullptr, close_));
    // The help button is looked up by name among the children, so this has to come after
    // buildPages(). The two arrows get the same help codes that a right click on Prev and Next
    // opens.
    new HelpDrop(*this, findChild<QPushButton*>(QStringLiteral("cmdRevuHelp")),
                 {{QStringLiteral("PrevData"), QStringLiteral("ZK022S0203")},
                  {QStringLiteral("NextData"), QStringLiteral("ZK022S0204")}});
}

QWidget* PlantProfileScreen::buildHeader()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    const Session& s = session();
    int r = 0;
    plantno_ = shownBox(box, QStringLiteral("plantno"), {});
    plname_ = shownBox(box, QStringLiteral("PLNAME"), {});
    grid->addWidget(new QLabel(QStringLiteral("Plant No"), box), r, 0);
    grid->addWidget(plantno_, r, 1);
    grid->addWidget(new QLabel(QStringLiteral("Plant Name"), box), r, 2);
    grid->addWidget(plname_, r, 3, 1, 5);
    ++r;
    comname_ = entryBox(box, QStringLiteral("Comname"));
    bindToField(comname_, QStringLiteral("plants"), QStringLiteral("comname"));
    // Tidies the name when the field is left. setText() does not emit textEdited, so the trimming
    // by itself does not mark the plant as changed; only typing does.
    connect(comname_, &QLineEdit::editingFinished, this, [this] {
        if (comname_->text() != comname_->text().trimmed())
            comname_->setText(comname_->text().trimmed());
    });
    colour_ = entryBox(box, QStringLiteral("Colour"));
    bindToField(colour_, QStringLiteral("plants"), QStringLiteral("colour"));
    leafColour_ = entryBox(box, QStringLiteral("LeafColour"));
    bindToField(leafColour_, QStringLiteral("plants"), QStringLiteral("leafcolour"));
    for (QLineEdit* e : {colour_, leafColour_})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            // Takes off leading spaces only and keeps trailing ones: "  red " becomes "red ". The
            // text is set again only when it differs, which leaves the cursor alone in a box that
            // was already tidy.
            QString t = e->text();
            while (t.startsWith(QLatin1Char(' ')))
                t.remove(0, 1);
            if (t != e->text())
                e->setText(t);
        });
    for (QLineEdit* e : {comname_, colour_, leafColour_})
        connect(e, &QLineEdit::textEdited, this, [this] { markChanged(); });
    auto* plusColour = pushButton(box, QStringLiteral("plusColour"), QStringLiteral("+"));
    connect(plusColour, &QPushButton::clicked, this,
            [this] { editColour(colour_, QStringLiteral("Flower colour")); });
    auto* plusLeaf = pushButton(box, QStringLiteral("plusLeafColour"), QStringLiteral("+"));
    connect(plusLeaf, &QPushButton::clicked, this,
            [this] { editColour(leafColour_, QStringLiteral("Leaf Colour")); });
    grid->addWidget(new QLabel(QStringLiteral("Common Name"), box), r, 0);
    grid->addWidget(comname_, r, 1);
    grid->addWidget(new QLabel(QStringLiteral("Flower colour"), box), r, 2);
    grid->addWidget(colour_, r, 3);
    grid->addWidget(plusColour, r, 4);
    grid->addWidget(new QLabel(QStringLiteral("Leaf Colour"), box), r, 5);
    grid->addWidget(leafColour_, r, 6);
    grid->addWidget(plusLeaf, r, 7);
    ++r;
    grps_ = pickBox(box, QStringLiteral("Grpsindx"));
    ui::fillCombo(grps_, s.grps);
    // activated comes only from a choice by the user, not from setCurrentIndex(), so showing a
    // plant's type in showHeader() does not count as an edit. The check boxes use clicked for the
    // same reason.
    connect(grps_, &QComboBox::activated, this, [this] { markChanged(); });
    family_ = shownBox(box, QStringLiteral("family"), {});
    familyLabel_ = namedLabel(box, QStringLiteral("lblfamily"), QStringLiteral("Family"));
    divdesc_ = shownBox(box, QStringLiteral("divdesc"), {});
    divLabel_ = namedLabel(box, QStringLiteral("lbldivdesc"), QStringLiteral("Division"));
    grid->addWidget(new QLabel(QStringLiteral("Plant Type"), box), r, 0);
    grid->addWidget(grps_, r, 1);
    grid->addWidget(familyLabel_, r, 2);
    grid->addWidget(family_, r, 3);
    grid->addWidget(divLabel_, r, 5);
    grid->addWidget(divdesc_, r, 6);
    ++r;
    flowering_ =
        std::make_unique<MonthPair>(box, s.mths, MonthPair::Clear::ChangesWhenSet, [this] { markChanged(); });
    fmth_ = flowering_->from();
    tmth_ = flowering_->to();
    grid->addWidget(new QLabel(QStringLiteral("Flowers from"), box), r, 0);
    grid->addWidget(fmth_, r, 1);
    grid->addWidget(new QLabel(QStringLiteral("to"), box), r, 2);
    grid->addWidget(tmth_, r, 3);
    grid->addWidget(flowering_->clear(), r, 4);
    ++r;
    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(new QLabel(QStringLiteral("Repeat Flowers"), box));
    for (int m = 0; m < 12; ++m) {
        months_[m] = tickBox(box, QLatin1String(kMonthBoxes[m]), QLatin1String(kMonthLabels[m]));
        connect(months_[m], &QCheckBox::clicked, this, [this] { markChanged(); });
        monthRow->addWidget(months_[m]);
    }
    grid->addLayout(monthRow, r, 0, 1, 8);
    ++r;
    auto* attributes = new QHBoxLayout;
    // Each entry points at the member to fill, so one loop creates, names and connects all the
    // flag boxes. A new flag also has to be shown in showHeader() and collected in save(); the two
    // AAS boxes are absent from the table in showHeader() because they share a single field there.
    const struct {
        QCheckBox** box;
        const char* name;
        const char* caption;
    } flags[] = {{&fragrant_, "Fragrant", "Fragrant"},
                 {&cutflower_, "Cutflower", "Cut Flower/Flower arranging"},
                 {&dwarf_, "Dwarf", "Dwarf"},
                 {&agm_, "AGM", "AGM (RHS)"},
                 {&pbr_, "PBR", "PBR"},
                 {&male_, "Male", "Male"},
                 {&female_, "Female", "Female"},
                 {&doublefl_, "doublefl", "Double"},
                 {&variegated_, "Variegated", "Variegated"},
                 {&fruit_, "Fruit", "Fruit"},
                 {&aas_, "AAS", "AAS (All-America Selection)"},
                 {&aasGold_, "AASgold", "AAS Gold Medal"}};
    for (const auto& f : flags) {
        *f.box = tickBox(box, QLatin1String(f.name), QLatin1String(f.caption));
        connect(*f.box, &QCheckBox::clicked, this, [this] { markChanged(); });
        attributes->addWidget(*f.box);
    }
    grid->addLayout(attributes, r, 0, 1, 8);
    ++r;
    synonym_ = tickBox(box, QStringLiteral("Synonym"), QStringLiteral("Is a Synonym"));
    hasSyns_ = tickBox(box, QStringLiteral("chkHasSyns"), QStringLiteral("Has Synonym(s)"));
    // These two boxes only show a state. By the time clicked arrives the box has already toggled,
    // so both are put back to the last known marks before the Synonyms screen opens; vizsynonyms()
    // then sets them from what was stored.
    for (QCheckBox* c : {synonym_, hasSyns_})
        connect(c, &QCheckBox::clicked, this, [this] {
            synonym_->setChecked(oISaSYN_);
            hasSyns_->setChecked(oHASaSYN_);
            synonyms();
        });
    auto* syns = pushButton(box, QStringLiteral("cmdSyns"), QStringLiteral("Synonyms"));
    connect(syns, &QPushButton::clicked, this, [this] { synonyms(); });
    grid->addWidget(synonym_, r, 0);
    grid->addWidget(hasSyns_, r, 1);
    grid->addWidget(syns, r, 2);
    ++r;
    // The widget works on sizes_, the same block that save() hands to saveProfile(), so sizes are
    // not gathered into ProfileEdits with the other fields.
    sizeBlock_ = new SizeBlockWidget(sizes_, box);
    connect(sizeBlock_, &SizeBlockWidget::edited, this, [this] { markChanged(); });
    auto* global = pushButton(box, QStringLiteral("cmdglobalHT"), QStringLiteral("Global Edit"),
                              QStringLiteral("Global edit plant sizes"));
    connect(global, &QPushButton::clicked, this, [this] { globalEdit(); });
    grid->addWidget(sizeBlock_, r, 0, 1, 7);
    grid->addWidget(global, r, 7);
    return box;
}

// ------------------------------------------------------------------ loading

void PlantProfileScreen::initforchg()
{
    // Loads the plant numbered oplantno_ and shows it. It does not hide the Save button, so
    // callers do that themselves: step() through testmidchg(), editName(), duplicate() and
    // photos() right after the call. When the record is missing, a notice appears and plant_ and
    // the widgets keep what they had.
    Session& s = session();
    // While this is set markChanged() does nothing, so filling the widgets cannot show the Save
    // button. Both ways out of the function must clear it, or later edits would go unnoticed.
    loading_ = true;
    auto p = loadProfilePlant(s, oplantno_, types_);
    if (!p) {
        prompter().notice(QStringLiteral("Error. PLANTS record not found"), QStringLiteral("Warning"),
                          Icon::Information, 3000);
        loading_ = false;
        return;
    }
    plant_ = std::move(p);
    // Takes the number from the record that was loaded, so the number on screen and the one handed
    // to child screens agree.
    oplantno_ = plant_->plantno;
    showHeader();
    loading_ = false;
}

// Copies plant_ into the widgets. It expects plant_ to be set and is meant to run under loading_,
// as initforchg() does it.
void PlantProfileScreen::showHeader()
{
    const ProfilePlant& p = *plant_;
    Session& s = session();
    plantno_->setText(QString::number(p.plantno));
    plname_->setText(p.name);
    comname_->setText(p.text("comname"));
    colour_->setText(p.text("colour"));
    leafColour_->setText(p.text("leafcolour"));
    const struct {
        QCheckBox* box;
        const char* field;
    } flags[] = {{fragrant_, "fragrant"},
                 {cutflower_, "cutflower"},
                 {dwarf_, "dwarf"},
                 {agm_, "agm"},
                 {pbr_, "pbr"},
                 {male_, "male"},
                 {female_, "female"},
                 {doublefl_, "doublefl"},
                 {variegated_, "variegated"},
                 {fruit_, "fruit"}};
    for (const auto& f : flags)
        f.box->setChecked(p.flag(f.field));
    // One text field feeds two boxes: "A" ticks the first, "G" the gold medal, and other values
    // neither, so a loaded plant never shows both ticked.
    aas_->setChecked(p.text("aas") == QLatin1String("A"));
    aasGold_->setChecked(p.text("aas") == QLatin1String("G"));
    // groupRow counts from 1 and the combo from 0. A groupRow of 0 gives index -1, which leaves
    // the combo with nothing chosen, and save() then sends no group. The month combos need no
    // shift: their index is the month value itself, 0 included.
    grps_->setCurrentIndex(p.groupRow - 1);
    fmth_->setCurrentIndex(p.fromMonth);
    tmth_->setCurrentIndex(p.toMonth);
    for (int m = 0; m < 12; ++m)
        months_[m]->setChecked(p.months[m]);

    familyLabel_->setVisible(s.wwfamilies);
    family_->setVisible(s.wwfamilies);
    family_->setText(p.family);
    divLabel_->setVisible(p.hasdivs);
    divdesc_->setVisible(p.hasdivs);
    divdesc_->setText(p.divdesc);

    // The species page in its mode.
    dorsfocus_ = 1;
    const bool both = p.species.mode == SpeciesMode::SpeciesWithDivision;
    // Three modes are told apart here. With species only, just the species edit button shows; with
    // division only, just the division one; with both, both edit buttons and the two buttons for
    // switching the shown notes appear.
    edDivNotes_->setVisible(p.species.mode != SpeciesMode::Species);
    edSpecNote_->setVisible(p.species.mode != SpeciesMode::Division);
    shSpecNote_->setVisible(both);
    shDivNotes_->setVisible(both);
    divSpLabel_->setText(p.species.label());
    // The page constants count from 1 while the stacked widget counts from 0, so each access to a
    // page subtracts 1.
    pages_->widget(DivSpecPage - 1)->setProperty("caption", p.species.caption());
    divSpNotes_->setPlainText(shownText(p.species.text()));
    if (both)
        setcolors();

    if (p.genus) {
        allData_->setPlainText(shownText(p.genusdata));
        for (GenusNote n :
             {GenusNote::Genus, GenusNote::Cultivation, GenusNote::Propagation, GenusNote::Pests})
            genusNotes_[int(n)]->setPlainText(
                shownText(p.genusText(genusNoteField(n).toLatin1().constData())));
    }
    // The pest page can be used only when the plant has a genus and the pest field exists; page
    // and button are switched together so that both agree.
    pages_->widget(PestPage - 1)->setEnabled(p.genus && p.pestField);
    pageButtons_[PestPage - 1]->setEnabled(p.genus && p.pestField);
    pknowledg_->setPlainText(shownText(p.text("pknowledg")));

    sizeBlock_->load(plantadd::PlantSizes::of(p.row));
    fillMembershipLists();
    membershipTest();
    labelData_->setPlainText(shownText(p.text("labeldata")));
    // The label page is disabled when there is no label field, and save() leaves the label text
    // out of the edits in the same case.
    pages_->widget(LabelPage - 1)->setEnabled(p.labelField);
    prepareReviews();
    vizsynonyms(true);
}

void PlantProfileScreen::vizsynonyms(bool message)
{
    // Works out the two synonym marks from the flag in plant_ and from the data, keeps them in
    // oISaSYN_ and oHASaSYN_ so that a click on the boxes can be undone, and shows them. The
    // message depends on the plant's own flag and comes on loading only; after the Synonyms screen
    // the caller passes false.
    if (!plant_)
        return;
    const bool flagged = plant_->flag("synonym");
    const SynonymMarks m = synonymMarks(session().data(), oplantno_, flagged);
    oISaSYN_ = m.isSynonym;
    oHASaSYN_ = m.hasSynonyms;
    synonym_->setChecked(oISaSYN_);
    hasSyns_->setChecked(oHASaSYN_);
    if (flagged && message)
        prompter().message(synonymMessage(), QStringLiteral("Information"), Icon::Information);
}

void PlantProfileScreen::bakfromglobal()
{
    // Refreshes only what the global edit can have touched: the stored row, the two topic lists
    // and the sizes. The rest of the header stays as it is on screen, unlike after initforchg().
    const auto row = plantdata::plantRecord(session().data(), oplantno_);
    if (!row) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PLANTS"), QStringLiteral("Warning"),
                           Icon::Exclamation);
        return;
    }
    if (plant_)
        plant_->row = *row;
    // The chosen rows are noted before the lists are refilled and put back by position afterwards.
    // The clamp covers a list that has shrunk: row 4 in a list that now has 3 lines becomes row 2,
    // and no choice (-1) becomes row 0.
    const int linsRow = linsList_->currentRow();
    const int tsksRow = tsksList_->currentRow();
    filllins();
    filltsks();
    sizeBlock_->load(plantadd::PlantSizes::of(*row));
    linsList_->setCurrentRow(std::clamp(linsRow, 0, linsList_->count() - 1));
    tsksList_->setCurrentRow(std::clamp(tsksRow, 0, tsksList_->count() - 1));
    // Selecting a row from code does not replace the user's click, so the handler is run for both
    // lists to bring what depends on the chosen line up to date.
    lineClicked(false);
    lineClicked(true);
}

// The lists of the page on show are filled at once, the others when shown.
void PlantProfileScreen::afterStep()
{
    fillsmns();
    // Clearing the marks makes the lists of the previous plant count as not filled. It has to come
    // before the fills below, which serve the new plant.
    filledlins_ = filledtsks_ = filledothr_ = false;
    if (pageshowing_ == Sources)
        fillothr();
    else if (pageshowing_ == CultProps)
        filllins();
    else if (pageshowing_ == Tasks)
        filltsks();
}

// ----------------------------------------------------------- unsaved changes

void PlantProfileScreen::markChanged()
{
    // The common target of the edit signals. The loading_ test keeps changes made by the program
    // itself from counting as the user's.
    if (!loading_)
        setSaveShown(true);
}

void PlantProfileScreen::setSaveShown(bool shown)
{
    save_->setVisible(shown);
}

bool PlantProfileScreen::mayDropChanges(const QString& title)
{
    // Only asks; it does not clear the unsaved state. After a yes, callers that reload the plant
    // hide Save themselves. No is the default answer, and on refusal the focus goes to Save so
    // that the next key press can store the edits.
    if (!hasUnsavedChanges())
        return true;
    if (prompter().ask(kDropQuestion, title, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    save_->setFocus();
    return false;
}

bool PlantProfileScreen::mayPrintUnsaved()
{
    // Differs from mayDropChanges() in what a yes means: the edits stay on the screen and Save
    // stays visible, and only the printing goes ahead.
    if (!hasUnsavedChanges())
        return true;
    if (prompter().ask(QStringLiteral("Changes have not been saved\n\nDo you wish to continue"),
                       QStringLiteral("WARNING"), Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    save_->setFocus();
    return false;
}

// Asks, before moving to another plant, about each kind of pending work in turn: header edits, a
// new review, a changed review. For all three the visible button is the mark of pending work. A
// yes clears that mark and goes on to the next question; any other answer stops the move and takes
// the user to the work concerned.
bool PlantProfileScreen::testmidchg()
{
    if (hasUnsavedChanges()) {
        if (prompter().ask(
                QStringLiteral("Your changes have not been saved\n\nDo you wish to continue (changes "
                               "will not be saved)"),
                QStringLiteral("Warning"), Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes)
            return false;
        setSaveShown(false);
    }
    if (!addReview_->isHidden()) {
        if (prompter().ask(
                QStringLiteral("New Review has not been saved\n\nDo you wish to continue (New Review "
                               "will NOT be saved"),
                QStringLiteral("WARNING"), Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes) {
            showPage(REVUpage);
            return false;
        }
        abortAdd();
    }
    if (!changeReview_->isHidden()) {
        if (prompter().ask(
                QStringLiteral("Review changes have not been saved\n\nDo you wish to continue (Changes "
                               "will NOT be saved"),
                QStringLiteral("WARNING"), Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes) {
            changeReview_->setFocus();
            return false;
        }
        changeReview_->hide();
    }
    return true;
}

// ------------------------------------------------------------------ buttons

bool PlantProfileScreen::save()
{
    // Collects the widgets into e and lets saveProfile() decide. Returns true only when the plant
    // was written, which the right click on Save relies on before it closes the screen.
    ProfileEdits e;
    e.comname = comname_->text();
    e.colour = colour_->text();
    e.leafcolour = leafColour_->text();
    // The group is set only for a real choice: with nothing selected, or on the list's no-record
    // row, it keeps its initial value.
    if (grps_->currentIndex() >= 0 && !session().isNoRecord(grps_->currentData()))
        e.group = grps_->currentData().toString();
    // An empty combo has index -1, which is raised to 0, the same value a plant without a month is
    // shown with.
    e.fromMonth = std::max(0, fmth_->currentIndex());
    e.toMonth = std::max(0, tmth_->currentIndex());
    for (int m = 0; m < 12; ++m)
        e.months[m] = months_[m]->isChecked();
    e.fragrant = fragrant_->isChecked();
    e.cutflower = cutflower_->isChecked();
    e.dwarf = dwarf_->isChecked();
    e.agm = agm_->isChecked();
    e.pbr = pbr_->isChecked();
    e.male = male_->isChecked();
    e.female = female_->isChecked();
    e.doublefl = doublefl_->isChecked();
    e.fruit = fruit_->isChecked();
    e.variegated = variegated_->isChecked();
    e.aas = aas_->isChecked();
    e.aasGold = aasGold_->isChecked();
    e.pknowledg = storedText(pknowledg_->toPlainText());
    // When the plant has no label field the text is left unset rather than sent as empty. With no
    // plant loaded it is sent.
    if (!plant_ || plant_->labelField)
        e.labeldata = storedText(labelData_->toPlainText());
    const SaveOutcome out = saveProfile(session(), prompter(), oplantno_, e, sizes_);
    // Nothing can be written in this state, so the edits stop counting as unsaved and the screen
    // can be left without a question. The result is still false, since nothing was stored.
    if (out.stop == SaveStop::ReadOnly) {
        setSaveShown(false);
        return false;
    }
    if (!out.saved()) {
        // out.focus is the object name of the field to correct; a name that matches no widget
        // leaves the focus where it is. Save stays visible, so the edits remain pending.
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
        return false;
    }
    // Reads the row back so that later uses of plant_->row see what was stored and not the values
    // from loading.
    if (plant_)
        if (auto row = plantdata::plantRecord(session().data(), oplantno_))
            plant_->row = std::move(*row);
    // The focus moves away before Save is hidden; hiding a button that has the focus would make Qt
    // pass it on to another widget.
    apply_->setFocus();
    setSaveShown(false);
    return true;
}

void PlantProfileScreen::step(bool next)
{
    if (!testmidchg())
        return;
    const auto other = neighbourInNameOrder(session().data(), oplantno_, next);
    // No neighbour means the first or last plant is on show, and the message says which. If the
    // current plant itself has been deleted, nothing is said.
    if (!other) {
        if (plantStands(session().data(), oplantno_))
            prompter().message(next ? QStringLiteral("Last Plant is already displayed")
                                    : QStringLiteral("FIRST Plant is already displayed"),
                               QStringLiteral("Information.."), Icon::Question);
        return;
    }
    // The number has to change first, because initforchg() loads by it; afterStep() then refills
    // the lists of the page on show.
    oplantno_ = *other;
    initforchg();
    afterStep();
}

void PlantProfileScreen::editName()
{
    if (!mayDropChanges(QStringLiteral("Confirmation required")))
        return;
    // Noted before the rename so that the type after reloading can be compared with it; the offer
    // about the species' type is made only when the two differ.
    const int typeBefore = grps_->currentIndex();
    if (!plantStands(session().data(), oplantno_))
        return;
    // When a child reports quitting, this screen is on its way out as well, so the function
    // returns without reading or showing anything. The other openChild() calls that test quitting
    // follow the same rule.
    if (openChild<PlantRenameContract>(kXXXX, {oplantno_}).quitting)
        return;
    // The plant can be deleted in the rename screen. With nothing left to show the screen closes,
    // and release() comes first so that closeEvent() asks no question about edits to a plant that
    // no longer exists.
    if (!plantStands(session().data(), oplantno_)) {
        release();
        close();
        return;
    }
    initforchg();
    setSaveShown(false);
    if (plant_ && grps_->currentIndex() != typeBefore && grps_->currentIndex() >= 0)
        offerSpeciesType(session(), prompter(), oplantno_, grps_->currentText());
    afterStep();
}

void PlantProfileScreen::duplicate()
{
    if (!mayDropChanges(QStringLiteral("Confirmation required")) || !plant_)
        return;
    // Its Holding Bed starts on the header's gardener.
    const std::optional<qint64> grno = keyAt(session().gr, place_.grRow);
    AddPlantContract::Args args;
    // The plant's own genus: empty for a plant known by its common name.
    args.genus = plant_->text("genus").trimmed();
    args.plantno = oplantno_;
    // A header without a gardener, or on gardener 0, is passed as kNoGardener.
    args.grno = grno && *grno != 0 ? *grno : AddPlantContract::kNoGardener;
    // A species added on the way takes this plant's sizes, whatever the plant in hand.
    args.sizesPlantno = oplantno_;
    const AddPlantContract::Result r = openChild<AddPlantContract>(kXXXX, args);
    if (r.quitting)
        return;
    // The profile moves to the new plant only when the child both sets pubvar1 and reports a
    // record number; otherwise the original plant is loaded again.
    if (r.pubvar1 && r.added > 0)
        oplantno_ = r.added;
    initforchg();
    setSaveShown(false);
    afterStep();
}

void PlantProfileScreen::photos()
{
    if (!mayDropChanges(QStringLiteral("Confirmation required")))
        return;
    // The photos, and the finders under them, work on this plant whatever
    // plant is in hand; they open on the header's place, while it has none
    // on the place in hand.
    const FlowState& flow = session().flow();
    const PlaceKeys where = keysOf(session(), place_).value_or(PlaceKeys{flow.grno, flow.gnareacd});
    if (openChild<PlantPhotosContract>(kXXXX, {0, oplantno_, where.grno, where.gnareacd}).quitting)
        return;
    if (!plantStands(session().data(), oplantno_)) {
        release();
        close();
        return;
    }
    initforchg();
    setSaveShown(false);
}

void PlantProfileScreen::synonyms()
{
    if (!plantStands(session().data(), oplantno_)) {
        prompter().message(QStringLiteral("Not found in PLANTS"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (openChild<SynonymsContract>(kXXXX, {oplantno_}).quitting)
        return;
    // Only the synonym state is read again: the edits on the screen stay.
    if (const auto row = plantdata::plantRecord(session().data(), oplantno_); row && plant_)
        plant_->row.insert(QStringLiteral("synonym"), row->value(QStringLiteral("synonym")));
    // Reads the flag from plant_, which is why the fresh value was copied in just before.
    vizsynonyms(false);
}

void PlantProfileScreen::showMainPhoto()
{
    // No photo or no photo head ends here with a message. A main photo that is not set only gives
    // a warning, and the photo found is still shown. Kind "W" opens the web photo, "E" gets a
    // message alone, and other kinds open the viewer, which is modeless so that the profile stays
    // usable.
    const MainPhoto photo = mainPhotoOf(session().data(), oplantno_);
    if (photo.count == 0) {
        prompter().message(QStringLiteral("No photos found for this PLANT"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (!photo.mainSet)
        prompter().message(QStringLiteral("MAIN photo is not set for this PLANT"), QStringLiteral("Warning"),
                           Icon::Question);
    if (!photo.headFound) {
        prompter().message(QStringLiteral("Record not found in PICHEADS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (photo.kind == QLatin1String("E"))
        prompter().message(QStringLiteral("Embedded photos are no longer supported"),
                           QStringLiteral("Warning"), Icon::Question);
    else if (photo.kind == QLatin1String("W"))
        openChild<WebPhotoContract>(kXXXX, {false, photo.picno, oplantno_});
    else
        openModeless<PhotoViewerContract>(kXXXX, {photo.picno});
}

void PlantProfileScreen::globalEdit()
{
    if (!mayDropChanges(QStringLiteral("Confirmation required")))
        return;
    if (!plantStands(session().data(), oplantno_)) {
        prompter().message(QStringLiteral("ERROR:-PLANTS record not found"), QStringLiteral("Warning"),
                           Icon::Exclamation);
        return;
    }
    // For a profile opened from this caller the button closes the profile and goes back there
    // instead of opening the size screen. The question about unsaved edits has already been asked,
    // so release() prevents a second one.
    if (calledby_ == QLatin1String("ZK100S30")) {
        release();
        close();
        return;
    }
    if (openChild<CultureSetContract>(kXXXX,
                                      {QStringLiteral("PD"), kName, plant_->number("genuscd"), oplantno_})
            .quitting)
        return;
    bakfromglobal();
}

void PlantProfileScreen::editColour(QLineEdit* box, const QString& caption)
{
    const MemoEditorContract::Result r =
        openChild<MemoEditorContract>(kXXXX, {caption, box->text().trimmed(), oplantno_});
    // No text in the result means there is nothing to take over, so the box and the unsaved mark
    // are left alone. An empty text is a result too and clears the box.
    if (r.quitting || !r.text)
        return;
    box->setText(*r.text);
    // setText() from code emits neither editingFinished nor textEdited. The first is emitted by
    // hand to run the box's space trimming, and markChanged() stands in for the second.
    emit box->editingFinished();
    markChanged();
}

void PlantProfileScreen::printKnowledge()
{
    // The report receives only the plant number, so edits still on the screen could not appear in
    // it; printing is refused until they are saved.
    if (hasUnsavedChanges()) {
        prompter().message(QStringLiteral("Changes have not been saved\n\nPRINT not allowed in this state"),
                           QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    if (plantStands(session().data(), oplantno_))
        openModeless<KnowledgeReportContract>(kXXXX, {kName, oplantno_});
}

void PlantProfileScreen::google()
{
    if (plantStands(session().data(), oplantno_))
        openChild<WebPhotoSearchContract>(kXXXX, {QStringLiteral("MY"), oplantno_});
}

void PlantProfileScreen::tapeLabel()
{
    if (!mayPrintUnsaved())
        return;
    if (plantStands(session().data(), oplantno_))
        openChild<BrotherLabelContract>(kXXXX, {oplantno_});
}

// ------------------------------------------------------------------ closing

void PlantProfileScreen::closeAsked(int how)
{
    // The shared way out for the Close button: how is 0 for a left click, 1 for a right click,
    // which ends the program, and 2 for the mouse wheel, which goes back home. After the question,
    // release() is set before quitChain(), so the closing that follows does not ask again.
    if (!mayDropChanges(QStringLiteral("WARNING")))
        return;
    release();
    quitChain(how == 1 ? QuitChain::program : how == 2 ? QuitChain::home : QuitChain::none);
}

void PlantProfileScreen::release()
{
    released_ = true;
}

void PlantProfileScreen::done(int result)
{
    // The result is set before the base class finishes the dialog. It names the plant on show now,
    // which may differ from the one asked for after stepping or duplicating.
    PlantProfileContract::Result shown;
    shown.plantno = oplantno_;
    setResults(shown);
    Screen::done(result);
}

void PlantProfileScreen::reject()
{
    // Once released, the question has been dealt with and the base class may close. Otherwise the
    // call is sent through closeAsked(), which asks and, on a yes, sets the flag; without this
    // test the two would go round in a circle.
    if (released_) {
        Screen::reject();
        return;
    }
    closeAsked(0);
}

void PlantProfileScreen::closeEvent(QCloseEvent* e)
{
    if (!released_) {
        // Covers closing by the window itself. During a quit chain no question is asked here. A
        // refusal cancels the chain and ignores the event, so the window stays open with its
        // edits.
        if (!inQuitChain() && hasUnsavedChanges() &&
            prompter().ask(
                QStringLiteral("Your changes have not been saved\n\nDo you wish to continue (changes will "
                               "not be saved)"),
                QStringLiteral("Warning"), Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes) {
            cancelQuitChain();
            e->ignore();
            return;
        }
        // Needed before the base class runs: a dialog's close event calls reject(), which would
        // ask again if the flag were not set.
        release();
    }
    Screen::closeEvent(e);
}

bool PlantProfileScreen::eventFilter(QObject* watched, QEvent* e)
{
    const QString name = watched->objectName();
    // Right clicks give the buttons a second action: Close ends the program, Save saves and then
    // closes, Prev and Next open their help, the tape label button turns to the label page, and a
    // page button shows its page. Returning true keeps the press from the button.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == close_) {
            closeAsked(1);
            return true;
        }
        if (watched == save_) {
            // Closes only after a successful save; a refused one leaves the screen open with the
            // focus on the field concerned.
            if (save())
                closeAsked(0);
            return true;
        }
        if (name == QLatin1String("Prev") || name == QLatin1String("Next")) {
            openChild<HelpContract>(kXXXX, {name == QLatin1String("Prev") ? QStringLiteral("ZK022S0203")
                                                                          : QStringLiteral("ZK022S0204")});
            return true;
        }
        if (name == QLatin1String("cmdBroPrint")) {
            pages_->setCurrentIndex(LabelPage - 1);
            return true;
        }
        // A watched object that is not a push button casts to null, which is not in the list, so
        // the index is -1 and the event goes on to the tests below.
        const int page = int(pageButtons_.indexOf(qobject_cast<QPushButton*>(watched)));
        if (page >= 0) {
            showPage(page + 1, true);
            return true;
        }
    }
    // The filter runs before the spin box handles the event itself, so the selection is put off to
    // the next turn of the event loop; made at once, it could be undone by the box's own focus and
    // mouse handling.
    if (watched == qty_ && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, qty_, &QSpinBox::selectAll);
    if (e->type() == QEvent::Wheel && watched == close_) {
        closeAsked(2);
        return true;
    }
    // A right click can also raise a context menu event; it is swallowed on the two buttons whose
    // right click has already done something.
    if (e->type() == QEvent::ContextMenu && (watched == close_ || watched == save_))
        return true;
    // Typing in a notes box that only shows notes opens its editor.
    if (e->type() == QEvent::KeyPress) {
        if (watched == linsNotes_ || watched == tsksNotes_) {
            editTopicNotes(watched == tsksNotes_);
            return true;
        }
        for (GenusNote n :
             {GenusNote::Genus, GenusNote::Cultivation, GenusNote::Propagation, GenusNote::Pests})
            if (watched == genusNotes_[int(n)]) {
                editGenusNote(n);
                return true;
            }
        if (watched == divSpNotes_) {
            // With both kinds of notes present, dorsfocus_ decides: 1 edits the species notes,
            // other values the division's. With one kind only the mode settles it, and with no
            // plant loaded it counts as species.
            const bool division =
                plant_ && (plant_->species.mode == SpeciesMode::Division ||
                           (plant_->species.mode == SpeciesMode::SpeciesWithDivision && dorsfocus_ != 1));
            editSpeciesNotes(division);
            return true;
        }
    }
    return Screen::eventFilter(watched, e);
}

} // namespace mb::profile
