/*
 * Builds and runs the modal form that adds one plant or, in repeat mode, several. The draft d_
 * holds the state: showDraft() writes it to the boxes, collect() reads the boxes back, and the
 * handlers for names, species and saving collect first, let a rule function change the draft and
 * then show it again. Typing in a name box opens a popup list read from the user's database or the
 * attached master; taking a line or leaving the box runs that box's rules. Add saves the draft,
 * hands the plant to the caller at once and then closes the screen or prepares it for the next
 * plant.
 */
#include "plantadd/screens/AddPlantScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/PopupList.h"
#include "frame/screens/ScreenFoot.h"
#include "plantadd/AddPlantSave.h"
#include "plantadd/NameEntry.h"
#include "plantadd/PlantFinder.h"
#include "plantdata/PlantIdentity.h"
#include "platform/prompter/Prompter.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "taxonomy/screens/SpeciesPickerContract.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::plantadd {

namespace {

const QString kXXXX = QStringLiteral("XXXX");

// Replaces the rows of the box with the list's, in the same order and with the key as item data.
// Box row n is therefore list row n + 1 for the helpers that count from 1. Signals are held back
// while the rows change; the caller sets the current row afterwards.
void fillCombo(QComboBox* box, const PickList& list)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PickRow& r : list)
        box->addItem(r.text, r.key);
}

// Finds the first row whose key matches, blanks at either end ignored, or gives -1, which
// setCurrentIndex takes as no choice. A blank key is turned away first, since it would otherwise
// match a row whose own key is blank.
int rowOfKey(const QComboBox* box, const QString& key)
{
    if (key.trimmed().isEmpty())
        return -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toString().trimmed() == key.trimmed())
            return i;
    return -1;
}

} // namespace

// The order matters: guide_ gets the drives before the body runs, build() creates the widgets, and
// open() then fills them and uses the guide's drives.
AddPlantScreen::AddPlantScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives,
                               LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent), guide_(std::move(drives), links)
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S01 - Adding a new plant to the database"));
    build();
    open(args);
    finishInit();
}

AddPlantScreen::~AddPlantScreen() = default;

// The returned function keeps its own copy of the drive source, so it can make several screens. Of
// the link opener it keeps the pointer alone, so that object must outlive the screens that use it.
ScreenFactory AddPlantScreen::factory(DriveSource drives, LinkOpener* links)
{
    return [drives, links](ScreenContext& context, const QVariantMap& args,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<AddPlantScreen>(context, args, drives, links, parent);
    };
}

// Creates the widgets, wires them and lays them out, with no data in them yet. The loops take the
// member pointers as they are at that moment, so a widget must be created above the loop or layout
// line that names it.
void AddPlantScreen::build()
{
    opmode_ = shownBox(this, QStringLiteral("opmode"), {});

    genus_ = entryBox(this, QStringLiteral("Genus"));
    bindToField(genus_, QStringLiteral("plants"), QStringLiteral("genus"));
    // textEdited comes from the user's typing and not from setText, so genusTyped() can rewrite
    // the text of the box without calling itself again.
    connect(genus_, &QLineEdit::textEdited, this, [this] { genusTyped(); });
    newGenus_ = namedLabel(this, QStringLiteral("lblNewGenus"), QStringLiteral("New Genus"));
    QFont bold = newGenus_->font();
    bold.setBold(true);
    newGenus_->setFont(bold);
    hybridGx_ = tickBox(this, QStringLiteral("LHybridGx"), QStringLiteral("Intergeneric Hybrid(x)"));
    hybridGP_ = tickBox(this, QStringLiteral("LHybridGP"), QStringLiteral("Graft Hybrid(+)"));
    // The draft holds one mark for both boxes, so ticking one replaces the other's: with the graft
    // mark set, a click on the intergeneric box stores its mark, and sethybridg() then unticks the
    // graft box. Unticking clears the mark. clicked is used because setChecked in sethybridg()
    // does not emit it.
    for (QCheckBox* box : {hybridGx_, hybridGP_})
        connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
            d_.hybridG = !on                ? QString()
                         : box == hybridGx_ ? QString(plantdata::kIntergenericMark)
                                            : QString(plantdata::kGraftMark);
            sethybridg();
        });
    cHybridG_ = shownBox(this, QStringLiteral("cHybridG"), {});

    species_ = entryBox(this, QStringLiteral("Species"));
    bindToField(species_, QStringLiteral("plants"), QStringLiteral("species"));
    connect(species_, &QLineEdit::textEdited, this, [this] { speciesTyped(); });
    newSpecies_ = namedLabel(this, QStringLiteral("lblNewSpecies"), QStringLiteral("New Species"));
    selSpec_ = pushButton(this, QStringLiteral("SelSpec"), QStringLiteral("Get a Species"));
    connect(selSpec_, &QPushButton::clicked, this, [this] { getSpecies(); });
    hybridSP_ = tickBox(this, QStringLiteral("LHybridSP"), QStringLiteral("Hybrid Species"));
    connect(hybridSP_, &QCheckBox::clicked, this, [this](bool on) {
        d_.hybridSP = on ? QString(plantdata::kIntergenericMark) : QString();
        sethybridsp();
    });
    cHybridSP_ = shownBox(this, QStringLiteral("cHybridSP"), {});

    subspecies_ = entryBox(this, QStringLiteral("Subspecies"));
    bindToField(subspecies_, QStringLiteral("plants"), QStringLiteral("subspecies"));
    sspx_ = pickBox(this, QStringLiteral("sspx"));
    connect(sspx_, &QComboBox::activated, this, [this](int row) {
        // The last row, "None of these", clears the choice.
        if (row == sspx_->count() - 1)
            sspx_->setCurrentIndex(-1);
    });
    cultivar_ = entryBox(this, QStringLiteral("Cultivar"));
    connect(cultivar_, &QLineEdit::textEdited, this, [this] { cultivarTyped(); });
    culProper_ = tickBox(this, QStringLiteral("CULproper"), QStringLiteral("Proper"));
    comname_ = entryBox(this, QStringLiteral("Comname"));
    bindToField(comname_, QStringLiteral("plants"), QStringLiteral("comname"));
    connect(comname_, &QLineEdit::textEdited, this,
            [this] { predictive(PredictiveBox::CommonName, comname_); });
    comProper_ = tickBox(this, QStringLiteral("COMproper"), QStringLiteral("Proper"));
    colour_ = entryBox(this, QStringLiteral("Colour"));
    colour_->setMaxLength(40); // the adding screens take 40 of the field's characters
    // With this policy Qt sends right button presses to the box itself and opens no menu;
    // eventFilter() uses that press to put the colour in proper case.
    colour_->setContextMenuPolicy(Qt::PreventContextMenu);
    colProper_ = tickBox(this, QStringLiteral("COLproper"), QStringLiteral("Proper"));
    family_ = entryBox(this, QStringLiteral("Family"));
    bindToField(family_, QStringLiteral("families"), QStringLiteral("family"));
    // A blank typed at the end while the family list shows takes its first line; other typing
    // reads the list afresh.
    connect(family_, &QLineEdit::textEdited, this, [this] {
        d_.familyTyped = true;
        if (family_->text().endsWith(QLatin1Char(' ')) && arx_->isVisible() &&
            ctrlInUse_ == PredictiveBox::Family)
            pickPredictive(0);
        else
            predictive(PredictiveBox::Family, family_);
    });
    grps_ = pickBox(this, QStringLiteral("Grpsindx"));
    collector_ = entryBox(this, QStringLiteral("collector"));
    bindToField(collector_, QStringLiteral("plants"), QStringLiteral("collector"));
    dwarf_ = tickBox(this, QStringLiteral("Dwarf"), QStringLiteral("Dwarf"));
    fragrant_ = tickBox(this, QStringLiteral("Fragrant"), QStringLiteral("Fragrant"));
    cutflower_ = tickBox(this, QStringLiteral("CutFlower"), QStringLiteral("Cut Flower"));
    agm_ = tickBox(this, QStringLiteral("AGM"), QStringLiteral("AGM"));
    for (QLineEdit* box :
         {genus_, species_, subspecies_, cultivar_, comname_, colour_, family_, collector_}) {
        box->installEventFilter(this);
        // Qt calls slots in the order they were connected, so this one runs after the box's own
        // typing handler. When a typed blank takes a line, pickPredictive() clears changed_ and
        // this sets it again, so the box's rules still run when it is left. A line taken by mouse
        // or Enter leaves changed_ cleared.
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            changed_ = true;
            lastEdited_ = box;
        });
    }

    auto* inherited = namedLabel(this, QStringLiteral("lblInherited"),
                                 QStringLiteral("Inherited Values to be used for this Plant"));
    heights_ = shownBox(this, QStringLiteral("Heights"), {});
    spread_ = shownBox(this, QStringLiteral("spread"), {});
    flowersize_ = shownBox(this, QStringLiteral("flowersize"), {});
    auto* showSp = pushButton(this, QStringLiteral("ShowSPvals"), QStringLiteral("Show Species Values"));
    connect(showSp, &QPushButton::clicked, this, [this] {
        // The boxes are collected first because the species lookup works on the draft, and because
        // showDraft() below would otherwise overwrite text not yet collected.
        collect();
        const QString missing = showSpeciesSizes(session(), d_);
        if (!missing.isEmpty())
            prompter().message(missing, QStringLiteral("Information"), Icon::Question);
        showDraft();
    });
    auto* showPl =
        pushButton(this, QStringLiteral("ShowPLvals"), QStringLiteral("Show Selected Plant Values"));
    connect(showPl, &QPushButton::clicked, this, [this] {
        // The rows of plants_ and d_.list.lines match one to one, since showDraft() fills the
        // first from the second. With no row chosen currentRow() is -1 and nothing happens.
        const int row = plants_->currentRow();
        if (row < 0 || row >= d_.list.lines.size())
            return;
        const QString missing = showPlantSizes(session(), d_, d_.list.lines[row].key.toLongLong());
        if (!missing.isEmpty())
            prompter().message(missing, QStringLiteral("WARNING"), Icon::Question);
        showDraft();
    });
    const struct {
        const char* name;
        SizeGroup group;
    } clears[] = {{"ClearHeight", SizeGroup::Height},
                  {"ClearSpread", SizeGroup::Spread},
                  {"ClearFlower", SizeGroup::Flower}};
    // Filled in the order height, spread, flower, which the size grid below relies on when it
    // pairs buttons with boxes by index.
    QVector<QPushButton*> clearButtons;
    for (const auto& c : clears) {
        auto* b = pushButton(this, QLatin1String(c.name), QStringLiteral("Clear"));
        // Copied to a local so that the lambda holds the value; c refers to an array that is gone
        // when build() returns.
        const SizeGroup group = c.group;
        connect(b, &QPushButton::clicked, this, [this, group] {
            clearSize(session(), d_, group);
            showDraft();
        });
        clearButtons << b;
    }

    heading_ = shownBox(this, QStringLiteral("heading"), {});
    plants_ = new QListWidget(this);
    plants_->setObjectName(QStringLiteral("pltsindx"));
    // The filter sits on the viewport because that is where a list widget receives its mouse
    // events; on the list itself it would not see the right button press.
    plants_->viewport()->installEventFilter(this);
    connect(plants_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        plants_->setCurrentItem(item);
        listDoubleClicked();
    });
    showList_ = pushButton(this, QStringLiteral("ShowList"), QStringLiteral("Show"));
    connect(showList_, &QPushButton::clicked, this, [this] {
        collect();
        showList(session(), d_);
        showDraft();
    });
    hideList_ = pushButton(this, QStringLiteral("HideList"), QStringLiteral("Hide"));
    connect(hideList_, &QPushButton::clicked, this, [this] {
        hideList(d_);
        showDraft();
    });
    arx_ = new QListWidget(this);
    arx_->setObjectName(QStringLiteral("arx"));
    arx_->hide();
    arx_->installEventFilter(this);
    actAsPopup(*arx_);
    connect(arx_, &QListWidget::itemClicked, this, [this] { pickPredictive(arx_->currentRow()); });

    auto* sourceLabel =
        namedLabel(this, QStringLiteral("lblOGmaster"), QStringLiteral("Source for predictive text"));
    ogmaster_ = new QGroupBox(this);
    ogmaster_->setObjectName(QStringLiteral("OGmaster"));
    sourceMy_ = optionButton(ogmaster_, QStringLiteral("Option1"), QStringLiteral("MY database"));
    sourceMaster_ = optionButton(ogmaster_, QStringLiteral("Option2"), QStringLiteral("Master Database"));
    auto* sources = new QHBoxLayout(ogmaster_);
    sources->addWidget(sourceMy_);
    sources->addWidget(sourceMaster_);
    // clicked is not emitted when setmaster() moves the choice in code, so showing the state of
    // the master does not try to open it again.
    for (QRadioButton* r : {sourceMy_, sourceMaster_})
        connect(r, &QRadioButton::clicked, this, [this] { masterChoice(); });
    mastersLabel_ =
        namedLabel(this, QStringLiteral("lblMDBSx"), QStringLiteral("Using this database for lookup:"));
    masters_ = pickBox(this, QStringLiteral("MDBSx"));
    connect(masters_, &QComboBox::activated, this, [this](int row) { masterPicked(row); });

    auto* holdLabel = namedLabel(this, QStringLiteral("lblHold"), QStringLiteral("Hold"));
    auto* hold = new QGroupBox(this);
    hold->setObjectName(QStringLiteral("Hold"));
    holdYes_ = optionButton(hold, QStringLiteral("HoldYES"), QStringLiteral("Yes"));
    holdNo_ = optionButton(hold, QStringLiteral("HoldNO"), QStringLiteral("No"));
    auto* holds = new QHBoxLayout(hold);
    holds->addWidget(holdYes_);
    holds->addWidget(holdNo_);
    for (QRadioButton* r : {holdYes_, holdNo_})
        connect(r, &QRadioButton::clicked, this, [this] { holdChanged(); });
    gardeners_ = pickBox(this, QStringLiteral("Grindx"));
    holdBed_ = shownBox(this, QStringLiteral("HoldBed"), {});
    addSpecimen_ = tickBox(this, QStringLiteral("chkAddSMN"), QStringLiteral("Add a specimen"));
    addSpecimen_->setToolTip(QStringLiteral("Add a specimen after clicking Add"));
    repeatAdd_ = tickBox(this, QStringLiteral("RepeatADD"), QStringLiteral("Repeat ADD mode"));
    addCount_ = namedLabel(this, QStringLiteral("lblAddCount"), QStringLiteral("Number of Plants added"));
    auto* addButton = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    giveAccessKey(*addButton, QLatin1Char('d'));
    connect(addButton, &QPushButton::clicked, this, [this] { add(); });

    auto* home = homeButton(*this);
    auto* menu = menuButton(*this);
    auto* tutorial = tutorialButton(*this, AfterTutorial::Stays, QStringLiteral("tut"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    help_ = wireScreenHelp(
        *this, kGuideCode, kGuideCode,
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);

    // The names on the left, the genus' plants on the right; below them the
    // inherited sizes, the source of the predictive lists and the Holding Bed.
    auto* names = new QGridLayout;
    // The next free grid row, shared by both lambdas and the direct calls below, so the order of
    // these calls is the order on the screen.
    int r = 0;
    // One line of the names grid: caption in column 0, mark in 1, box in 2, extra widget in 3. The
    // mark and the extra may be null; the box may not.
    auto row = [&](const QString& name, const QString& caption, QWidget* mark, QWidget* box, QWidget* extra) {
        names->addWidget(namedLabel(this, name, caption), r, 0);
        if (mark)
            names->addWidget(mark, r, 1);
        names->addWidget(box, r, 2);
        if (extra)
            names->addWidget(extra, r, 3);
        ++r;
    };
    // Puts one or two widgets on a line of their own under the boxes, across columns 2 and 3. The
    // stretch keeps them to the left.
    auto pair = [&](QWidget* a, QWidget* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        if (b)
            h->addWidget(b);
        h->addStretch();
        names->addWidget(w, r++, 2, 1, 2);
    };
    for (QLineEdit* box : {cHybridG_, cHybridSP_})
        box->setMaximumWidth(24);
    names->addWidget(opmode_, r++, 0, 1, 4);
    row(QStringLiteral("lblGenus"), QStringLiteral("Genus"), cHybridG_, genus_, newGenus_);
    pair(hybridGx_, hybridGP_);
    row(QStringLiteral("lblSpecies"), QStringLiteral("Species"), cHybridSP_, species_, newSpecies_);
    pair(selSpec_, hybridSP_);
    row(QStringLiteral("lblSubspecies"), QStringLiteral("Sub Species"), nullptr, subspecies_, sspx_);
    row(QStringLiteral("lblCultivar"), QStringLiteral("Cultivar"), nullptr, cultivar_, culProper_);
    row(QStringLiteral("lblComname"), QStringLiteral("Common Name"), nullptr, comname_, comProper_);
    row(QStringLiteral("lblColour"), QStringLiteral("Colour"), nullptr, colour_, colProper_);
    row(QStringLiteral("lblFamily"), QStringLiteral("Family"), nullptr, family_, nullptr);
    row(QStringLiteral("lblGrpsindx"), QStringLiteral("Plant Type"), nullptr, grps_, nullptr);
    row(QStringLiteral("lblcollector"), QStringLiteral("Collector/Author"), nullptr, collector_, nullptr);
    auto* flags = new QHBoxLayout;
    for (QCheckBox* c : {dwarf_, fragrant_, cutflower_, agm_})
        flags->addWidget(c);
    names->addLayout(flags, r++, 0, 1, 4);

    auto* listSide = new QVBoxLayout;
    auto* listHead = new QHBoxLayout;
    listHead->addWidget(heading_, 1);
    listHead->addWidget(showList_);
    listHead->addWidget(hideList_);
    listSide->addLayout(listHead);
    listSide->addWidget(plants_, 1);

    auto* sizes = new QGridLayout;
    sizes->addWidget(inherited, 0, 0, 1, 3);
    // This array, the labels and clearButtons run in parallel. Grid row 0 holds the heading, so
    // index i goes to row i + 1: index 1 puts the spread box, its label and its Clear button in
    // row 2.
    const QLineEdit* sizeBoxes[] = {heights_, spread_, flowersize_};
    const char* sizeLabels[] = {"Height", "Spread", "Flower size"};
    for (int i = 0; i < 3; ++i) {
        sizes->addWidget(namedLabel(this, QStringLiteral("lbl") + sizeBoxes[i]->objectName(),
                                    QLatin1String(sizeLabels[i])),
                         i + 1, 0);
        sizes->addWidget(const_cast<QLineEdit*>(sizeBoxes[i]), i + 1, 1);
        sizes->addWidget(clearButtons[i], i + 1, 2);
    }
    sizes->addWidget(showSp, 4, 0, 1, 2);
    sizes->addWidget(showPl, 5, 0, 1, 2);

    auto* place = new QGridLayout;
    place->addWidget(sourceLabel, 0, 0, 1, 2);
    place->addWidget(ogmaster_, 1, 0, 1, 2);
    place->addWidget(mastersLabel_, 2, 0);
    place->addWidget(masters_, 2, 1);
    place->addWidget(holdLabel, 3, 0);
    place->addWidget(hold, 3, 1);
    place->addWidget(gardeners_, 4, 0);
    place->addWidget(holdBed_, 4, 1);
    place->addWidget(addSpecimen_, 5, 0);
    place->addWidget(repeatAdd_, 5, 1);
    place->addWidget(addCount_, 6, 0, 1, 2);

    auto* grid = new QGridLayout(this);
    grid->addLayout(names, 0, 0);
    grid->addLayout(listSide, 0, 1);
    grid->addLayout(sizes, 1, 0);
    grid->addLayout(place, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addStretch();
    buttons->addWidget(tutorial);
    buttons->addWidget(home);
    buttons->addWidget(menu);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->addLayout(screenHelpRow(help_, nullptr, close), 3, 0, 1, 2);
}

// ---------------------------------------------------------------- opening and closing

void AddPlantScreen::open(const QVariantMap& map)
{
    // Loads a freshly built screen from the caller's arguments. The drives are scanned before
    // setmaster(), which looks for the open master on them, and the combo boxes are filled before
    // showDraft(), which finds their rows by key.
    Session& s = session();
    const AddPlantContract::Args args = AddPlantContract::Args::fromMap(map);
    guide_.rescan();
    fillCombo(sspx_, s.ssp);
    fillCombo(grps_, s.grps);
    // Box rows count from 0, while the session's chosen row and rowOf count from 1, hence the 1
    // taken off when the starting gardener is set below: a chosen row of 3 becomes box row 2, and
    // 0 becomes -1, no gardener.
    fillCombo(gardeners_, s.gr);
    fillCombo(masters_, s.mdbs);
    arx_->hide();
    for (QCheckBox* c : {culProper_, comProper_, colProper_})
        c->setChecked(true);
    for (QCheckBox* c : {dwarf_, fragrant_, cutflower_, agm_})
        c->setChecked(false);
    setmaster();

    // Kept for getSpecies(), which passes it on to the species picker.
    sizesPlantno_ = args.sizesPlantno;
    d_ = openAddPlant(s, args.genus, args.plantno, args.masterRecno);
    showDraft();

    repeatAdd_->setChecked(false);
    addCount_->hide();
    holdYes_->setChecked(true);
    // Called by hand because setChecked does not emit clicked, which is what the Hold buttons are
    // wired to.
    holdChanged();
    addSpecimen_->setChecked(false);
    // The box starts on the caller's gardener, else the program's chosen
    // one, and keeps what is picked in it to itself.
    gardeners_->setCurrentIndex((args.grno != 0 ? rowOf(s.gr, args.grno) : s.grindx) - 1);
    holdBed_->setText(QStringLiteral("Holding Bed"));
}

// ---------------------------------------------------------------- draft and boxes

void AddPlantScreen::showDraft()
{
    opmode_->setText(d_.modeLine);
    genus_->setText(d_.genus);
    newGenus_->setVisible(d_.showNewGenus);
    sethybridg();
    species_->setText(d_.species);
    newSpecies_->setVisible(d_.showNewSpecies);
    selSpec_->setVisible(d_.showGetSpecies);
    sethybridsp();
    subspecies_->setText(d_.subspecies);
    sspx_->setCurrentIndex(rowOfKey(sspx_, d_.sspcode));
    // The draft keeps the name part alone. shown() turns it into the text of the box, and
    // collect() goes back the other way through leaveCultivar.
    cultivar_->setText(CultivarLeft{d_.cultivar, false}.shown());
    comname_->setText(d_.comname);
    colour_->setText(d_.colour);
    family_->setText(d_.familyName);
    collector_->setText(d_.collector);
    // No group, a blank key and a key missing from the list all leave the box without a choice.
    grps_->setCurrentIndex(d_.group ? rowOfKey(grps_, *d_.group) : -1);
    dwarf_->setChecked(d_.dwarf);
    fragrant_->setChecked(d_.fragrant);
    cutflower_->setChecked(d_.cutflower);
    agm_->setChecked(d_.agm);
    heights_->setText(d_.shownSizes.height);
    spread_->setText(d_.shownSizes.spread);
    flowersize_->setText(d_.shownSizes.flower);
    heading_->setText(d_.list.heading);
    plants_->clear();
    for (const PickRow& line : std::as_const(d_.list.lines))
        plants_->addItem(line.text);
    setcolors();
}

// Reads the text boxes, choices and ticks into the draft. The hybrid marks, codes, sizes and plant
// list are not read here, because their handlers keep them in the draft directly.
void AddPlantScreen::collect()
{
    d_.genus = genus_->text().trimmed();
    d_.species = species_->text().trimmed();
    d_.subspecies = subspecies_->text().trimmed();
    // Passes false where left() passes the Proper tick, and ignores whether the name was cut. The
    // casing choice and the warning belong to leaving the box, not to each collect.
    d_.cultivar = leaveCultivar(cultivar_->text(), false).name;
    d_.comname = comname_->text().trimmed();
    d_.colour = colour_->text().trimmed();
    d_.familyName = family_->text().trimmed();
    d_.collector = collector_->text().trimmed();
    const int ssp = sspx_->currentIndex();
    // The last row is "None of these" and counts as no choice. With five rows, 0 to 3 give their
    // key, while 4 and -1 give an empty code.
    d_.sspcode = ssp >= 0 && ssp < sspx_->count() - 1 ? sspx_->itemData(ssp).toString().trimmed() : QString();
    // No row chosen resets the optional, which the draft keeps apart from a chosen row with a
    // blank key.
    const int type = grps_->currentIndex();
    if (type >= 0)
        d_.group = grps_->itemData(type).toString().trimmed();
    else
        d_.group.reset();
    d_.dwarf = dwarf_->isChecked();
    d_.fragrant = fragrant_->isChecked();
    d_.cutflower = cutflower_->isChecked();
    d_.agm = agm_->isChecked();
}

// Shows the draft's genus mark in three widgets: the small mark box, hidden when there is none,
// and the two ticks. A mark that is neither empty nor the graft mark ticks the intergeneric box,
// so at most one of the two is ticked.
void AddPlantScreen::sethybridg()
{
    cHybridG_->setText(d_.hybridG);
    cHybridG_->setVisible(!d_.hybridG.isEmpty());
    const QSignalBlocker a(hybridGx_);
    const QSignalBlocker b(hybridGP_);
    hybridGP_->setChecked(d_.hybridG == QString(plantdata::kGraftMark));
    hybridGx_->setChecked(!d_.hybridG.isEmpty() && d_.hybridG != QString(plantdata::kGraftMark));
}

// The species counterpart: one tick box, ticked for a mark of either kind, and a mark box that
// hides when the mark is empty.
void AddPlantScreen::sethybridsp()
{
    cHybridSP_->setText(d_.hybridSP);
    cHybridSP_->setVisible(!d_.hybridSP.isEmpty());
    const QSignalBlocker quiet(hybridSP_);
    hybridSP_->setChecked(!d_.hybridSP.isEmpty());
}

void AddPlantScreen::setcolors()
{
    for (QPushButton* b : {showList_, hideList_}) {
        // Marks the button for the list's present state. With the list shown, Show compares true
        // with true and is current, while Hide compares false with true and is not. With it
        // hidden, Hide compares false with false and is current.
        const bool current = (b == showList_) == d_.list.shown;
        QFont f = b->font();
        f.setBold(current);
        b->setFont(f);
        b->setStyleSheet(current ? QStringLiteral("QPushButton { color: blue; }")
                                 : QStringLiteral("QPushButton { color: black; }"));
    }
}

// ---------------------------------------------------------------- typing and predictive lists

QString AddPlantScreen::source() const
{
    // The master is used when the session counts it as open, the database really has it attached
    // and its option is chosen; otherwise lookups stay with the user's own database. This is
    // worked out at each lookup, so a change of source counts from the next letter typed.
    return session().puMasterOpen && plantdata::masterAttached(session().data()) && sourceMaster_->isChecked()
               ? plantdata::kMasterSchema
               : QString();
}

void AddPlantScreen::genusTyped()
{
    const Typed t = typeAddGenus(genus_->text(), genus_->cursorPosition());
    // A mark typed before the name sets it; the name typed after it leaves it.
    if (t.markTyped) {
        d_.hybridG = t.mark;
        sethybridg();
    }
    genus_->setText(t.text);
    // setText moves the cursor to the end, so the caret is put back where the typing rules want
    // it; without this, typing in the middle of a name would jump.
    genus_->setCursorPosition(t.caret);
    // A blank at the end takes the first line of the list, but only while the list is showing for
    // this box and not left over from another.
    if (t.text.endsWith(QLatin1Char(' ')) && arx_->isVisible() && ctrlInUse_ == PredictiveBox::Genus) {
        pickPredictive(0);
        return;
    }
    predictive(PredictiveBox::Genus, genus_);
}

void AddPlantScreen::speciesTyped()
{
    // Decided on the text as typed, before typeSpecies() gives back its own version. The genus box
    // makes the same test on the text after its rules.
    const bool pick = species_->text().endsWith(QLatin1Char(' ')) && arx_->isVisible() &&
                      ctrlInUse_ == PredictiveBox::Species;
    const Typed t = typeSpecies(species_->text(), species_->cursorPosition());
    if (t.markTyped) {
        d_.hybridSP = t.mark;
        hybridSP_->show();
        sethybridsp();
    }
    species_->setText(t.text);
    species_->setCursorPosition(t.caret);
    // The pick comes after the box has its new text, since pickPredictive() collects the boxes
    // before it puts in the chosen species.
    if (pick) {
        pickPredictive(0);
        return;
    }
    predictive(PredictiveBox::Species, species_);
}

// Unlike in the genus, species and family boxes, a blank at the end takes no line here: it is part
// of the text, and the list is read again with it.
void AddPlantScreen::cultivarTyped()
{
    const Typed t = typeCultivar(cultivar_->text(), cultivar_->cursorPosition());
    cultivar_->setText(t.text);
    cultivar_->setCursorPosition(t.caret);
    predictive(PredictiveBox::Cultivar, cultivar_);
}

// Reads the list for the text of a box and opens it under that box. The box and its kind are noted
// even when nothing matches, because pickPredictive() and eventFilter() go by them.
void AddPlantScreen::predictive(PredictiveBox box, QLineEdit* from)
{
    ctrlInUse_ = box;
    predictiveBox_ = from;
    ar_ = predictiveList(session().data(), source(), box, from->text());
    arx_->clear();
    if (ar_.isEmpty()) {
        arx_->hide();
        return;
    }
    for (const PredictiveLine& l : std::as_const(ar_))
        arx_->addItem(l.text);
    // The closing line comes after the matches and has no entry in ar_: with three matches they
    // are rows 0 to 2, and row 3 just closes the list.
    arx_->addItem(kClosePredictive);
    // The first line is made current, so Enter takes it without a move through the list.
    arx_->setCurrentRow(0);
    dropListUnder(*arx_, *from, 160);
}

void AddPlantScreen::pickPredictive(int row)
{
    arx_->hide();
    // Row -1 and the closing line, whose row equals ar_.size(), end here with the list closed and
    // the box unchanged.
    if (row < 0 || row >= ar_.size())
        return;
    const PredictiveLine line = ar_[row];
    Session& s = session();
    // Collected before the choice is applied, so the other boxes keep their text through
    // showDraft(). The species case must then set the draft as well as the box, because the draft
    // still holds the letters typed so far.
    collect();
    switch (ctrlInUse_) {
    case PredictiveBox::Family:
        family_->setText(line.text);
        // Set by hand because setText does not emit textEdited, whose handler sets this flag for
        // typing.
        d_.familyTyped = true;
        break;
    case PredictiveBox::Genus:
        // The genus is read again by its record, as pickGenus() needs its hybrid mark as well as
        // its name. When the record is not found, the draft is not given a new genus.
        if (const auto g = predictiveGenus(s.data(), source(), line.recno)) {
            pickGenus(s, d_, g->value(QStringLiteral("genus")).toString().trimmed(),
                      g->value(QStringLiteral("hybridg")).toString().trimmed());
            showDraft();
        }
        break;
    case PredictiveBox::Species:
        species_->setText(line.text);
        d_.species = line.text;
        checkGenusSpecies(s, d_);
        showDraft();
        break;
    case PredictiveBox::Cultivar:
        cultivar_->setText(line.text);
        // The cultivar's leaving rules run at once, which also puts the chosen name into the
        // draft.
        left(cultivar_);
        break;
    case PredictiveBox::CommonName:
        comname_->setText(line.text);
        break;
    }
    // The rules for the chosen line have run, so leaving the box without more typing does not run
    // them again.
    changed_ = false;
}

// Leaving a box: the rules of each box, run after a change (the cultivar's always).
void AddPlantScreen::left(QLineEdit* box)
{
    Session& s = session();
    // Handled before the test of changed_, so the cultivar's rules run even when nothing was
    // typed. add() relies on this when it calls here just before saving.
    if (box == cultivar_) {
        const CultivarLeft c = leaveCultivar(cultivar_->text(), culProper_->isChecked());
        if (c.cut)
            prompter().message(cultivarTooLongMessage(), QStringLiteral("WARNING"), Icon::Question);
        cultivar_->setText(c.shown());
        d_.cultivar = c.name;
        return;
    }
    if (!changed_)
        return;
    // Cleared before the rules run, so leaving the box again without typing does nothing.
    changed_ = false;
    if (box == genus_) {
        collect();
        leaveGenus(s, d_);
        showDraft();
    } else if (box == species_) {
        collect();
        checkGenusSpecies(s, d_);
        showDraft();
    } else if (box == comname_) {
        comname_->setText(leaveProper(comname_->text(), comProper_->isChecked()));
    } else if (box == colour_) {
        colour_->setText(leaveProper(colour_->text(), colProper_->isChecked()));
    } else {
        // Subspecies, family and collector have no rules here beyond losing the blanks at their
        // ends.
        box->setText(box->text().trimmed());
    }
}

bool AddPlantScreen::eventFilter(QObject* watched, QEvent* e)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // While the list shows, its box keeps the keyboard: Enter takes the
    // chosen line, Tab and Escape close the list.
    if (box && box == predictiveBox_ && arx_->isVisible() &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Qt asks with ShortcutOverride before it tries shortcuts. Accepting it makes the key
        // arrive here as a normal KeyPress, so that the branches below can act on Enter and
        // Escape.
        if (e->type() == QEvent::ShortcutOverride) {
            if (enter || key == Qt::Key_Escape)
                e->accept();
        } else if (enter) {
            // With no current row the first line is taken. Returning true keeps Enter from the
            // dialog, where it could press a default button.
            pickPredictive(std::max(0, arx_->currentRow()));
            return true;
        } else if (key == Qt::Key_Escape) {
            // The key is used up here, because a dialog that received Escape would close.
            arx_->hide();
            return true;
        } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Does not return, so the key goes on and moves the focus as usual.
            arx_->hide();
        }
    }
    // Entering another box starts with no change noted. The box that owns the list is left out,
    // because the focus may be coming back from the list and what was typed before must still
    // count.
    if (box && box != opmode_ && e->type() == QEvent::FocusIn && box != predictiveBox_)
        changed_ = false;
    if (box && e->type() == QEvent::FocusOut) {
        // Into the predictive list: the box is left when the list is done with.
        if (QApplication::focusWidget() != arx_) {
            left(box);
            if (box == lastEdited_)
                lastEdited_ = nullptr;
        }
    }
    if (watched == colour_ && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        colour_->setText(plantdata::properCase(colour_->text().trimmed()));
        return true;
    }
    // This is the mouse pointer entering the list, not the Enter key. The list takes the focus, so
    // the box loses it without its leaving rules running yet.
    if (watched == arx_ && e->type() == QEvent::Enter)
        arx_->setFocus();
    // Completes the leave that was put off when the focus went into the list, unless the focus has
    // gone back to the box itself.
    if (watched == arx_ && e->type() == QEvent::FocusOut) {
        arx_->hide();
        if (predictiveBox_ && QApplication::focusWidget() != predictiveBox_)
            left(predictiveBox_);
    }
    // The filter sees the press before the list does, so the row under the pointer is made current
    // here. A press below the last line leaves the current row, and listRightClicked() uses that
    // one.
    if (watched == plants_->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (QListWidgetItem* item = plants_->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            plants_->setCurrentItem(item);
        listRightClicked();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// ---------------------------------------------------------------- species, the list, the master

void AddPlantScreen::getSpecies()
{
    // The picker is given the genus and species from the draft, so the typed text must be in it
    // first.
    collect();
    Session& s = session();
    const SpeciesPickerContract::Result r = openChild<SpeciesPickerContract>(
        kXXXX, {d_.genuscd, d_.genus, d_.speciescd, d_.species, sizesPlantno_});
    // The picker's result is not applied and the draft stays as collected.
    if (r.quitting)
        return;
    const SpeciesPicked picked = takePickedSpecies(s, d_, r.species, r.speciescd, r.hybridSP);
    if (picked.typeSet)
        prompter().message(QStringLiteral("Plant Type set to DEFAULT for this Species"),
                           QStringLiteral("Warning"), Icon::Question);
    // The species has a default plant type that differs in standing from one already set by the
    // pick: here the user is asked, and the group in the draft changes on Yes alone.
    if (picked.defaultType) {
        const int row = rowOfKey(grps_, *picked.defaultType);
        if (prompter().ask(QStringLiteral("DEFAULT Plant Type for this Species is:  ") +
                               grps_->itemText(row) +
                               QStringLiteral("\n\nDo you wish to change Plant Type to the DEFAULT?"),
                           QStringLiteral("Confirmation Required"), Icon::Stop, Buttons::YesNo,
                           Answer::No) == Answer::Yes)
            d_.group = picked.defaultType;
    }
    showDraft();
}

// Copies the listed plant into the draft, after collecting so that the copy works on what the
// boxes hold now. A line that stands for no record is ignored, and the boxes are redrawn only when
// the copy succeeds.
void AddPlantScreen::listRightClicked()
{
    const int row = plants_->currentRow();
    if (row < 0 || row >= d_.list.lines.size() || session().isNoRecord(d_.list.lines[row].key))
        return;
    collect();
    if (copyListedPlant(session(), d_, d_.list.lines[row].key.toLongLong()))
        showDraft();
}

// Gives the listed plant back as the result and closes the screen; the draft is dropped unsaved.
// Lines without a real record, or with a key of 0 or less, do nothing.
void AddPlantScreen::listDoubleClicked()
{
    const int row = plants_->currentRow();
    if (row < 0 || row >= d_.list.lines.size())
        return;
    const QVariant key = d_.list.lines[row].key;
    if (session().isNoRecord(key) || key.toLongLong() <= 0)
        return;
    handBack(key.toLongLong(), false);
    accept();
}

// Sets the source option and the master box by what is really attached, not by what was asked for.
// It runs after each attempt to open a master, so a failed attempt shows as the user's database
// with the master box hidden.
void AddPlantScreen::setmaster()
{
    const Session& s = session();
    const bool open = s.puMasterOpen && plantdata::masterAttached(s.data());
    {
        const QSignalBlocker a(sourceMy_);
        const QSignalBlocker b(sourceMaster_);
        (open ? sourceMaster_ : sourceMy_)->setChecked(true);
    }
    masters_->setVisible(open);
    mastersLabel_->setVisible(open);
    const QSignalBlocker quiet(masters_);
    // This row already counts from 0, so nothing is taken off; -1 leaves the box without a choice.
    masters_->setCurrentIndex(open ? mdbsRowOfOpenMaster(s, guide_.drives()) : -1);
}

void AddPlantScreen::masterChoice()
{
    Session& s = session();
    if (sourceMaster_->isChecked()) {
        // pickRowAt counts from 1, so box row 2 asks for list row 3. With nothing chosen it asks
        // for row 0, and a missing line or a blank key leads to a request that names no master.
        const PickRow* line = pickRowAt(s.mdbs, masters_->currentIndex() + 1);
        const bool chosen = line && !line->key.toString().trimmed().isEmpty();
        plantdata::openMaster(s, master_, guide_.rescan(),
                              chosen ? plantdata::MasterRequest{line->key.toString(), line->text}
                                     : plantdata::MasterRequest{},
                              &prompter());
        setmaster();
        return;
    }
    // Going back to the user's database detaches nothing: the master stays open, and source()
    // stops using it because its option is no longer chosen.
    const QSignalBlocker quiet(sourceMy_);
    sourceMy_->setChecked(true);
    masters_->hide();
    mastersLabel_->hide();
}

// Opens the master picked in the box. A line with a blank key brings a message and a request that
// names no master. setmaster() then moves the box to the master really open, whatever row was
// picked.
void AddPlantScreen::masterPicked(int row)
{
    Session& s = session();
    const PickRow* line = pickRowAt(s.mdbs, row + 1);
    if (!line)
        return;
    if (line->key.toString().trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Select another Master Database"), QStringLiteral("Warning"),
                           Icon::Question);
        plantdata::openMaster(s, master_, guide_.rescan(), {}, nullptr);
    } else {
        plantdata::openMaster(s, master_, guide_.rescan(), {line->key.toString(), line->text}, &prompter());
    }
    setmaster();
}

// Only hides or shows the gardener box. Its choice is kept while Hold is No, and add() tests the
// Hold button before using it.
void AddPlantScreen::holdChanged()
{
    const bool yes = holdYes_->isChecked();
    gardeners_->setVisible(yes);
    holdBed_->setVisible(yes);
}

// ---------------------------------------------------------------- the save

void AddPlantScreen::add()
{
    // The order is fixed: the leaving rules bring the boxes into their final form, collect()
    // copies them to the draft, and the save reads the draft. Collecting earlier would miss what
    // the rules changed.
    Session& s = session();
    // Add takes the focus: the box in hand is left first, and the cultivar's
    // rules hold whatever was left last.
    if (lastEdited_ && lastEdited_ != cultivar_)
        left(lastEdited_);
    left(cultivar_);
    lastEdited_ = nullptr;
    collect();
    SaveRequest rq;
    rq.draft = &d_;
    rq.noPlantTypes = holdsOnlyPlaceholder(s, s.grps);
    rq.groupName = grps_->currentIndex() >= 0 ? grps_->currentText() : QString();
    const int gardener = gardeners_->currentIndex();
    // Box rows count from 0 and list rows from 1: box row 2 reads list row 3, and no choice reads
    // row 0. A gardener goes into the request only when Hold is Yes and the row has a record.
    const std::optional<qint64> grno = recordAt(s, s.gr, gardener + 1);
    if (holdYes_->isChecked() && grno)
        rq.holdGardener = *grno;
    const SaveOutcome o = saveNewPlant(s, prompter(), rq);
    // When nothing was saved, the box named in the outcome gets the focus, and the screen stays
    // open with its text so the user can go on from there.
    if (!o.saved()) {
        if (QWidget* w = findChild<QWidget*>(o.focus))
            w->setFocus();
        return;
    }
    // Handed back before the specimen screen opens, so the saved plant is in the result even when
    // that screen ends with quitting and this method returns early.
    handBack(o.plantno, true);
    if (addSpecimen_->isChecked()) {
        SpecimenProfileContract::Args args;
        args.adding = true;
        args.page = 1;
        args.plantno = o.plantno;
        if (openChild<SpecimenProfileContract>(kXXXX, args).quitting)
            return;
    }
    if (!repeatAdd_->isChecked()) {
        accept();
        return;
    }
    ++addedcnt_;
    addCount_->setText(addedcnt_ == 1
                           ? QStringLiteral("One plant has been added")
                           : QString::number(addedcnt_) + QStringLiteral(" plants have been added"));
    addCount_->show();
    // Read again after the save, so that the list reflects the plants now in the database.
    if (d_.list.shown)
        showList(s, d_);
    // In repeat mode the next plant starts from the same names. A genus that was new is now saved,
    // so the draft changes to a known genus and looks up its code; left as it was, the next Add
    // would still treat the genus as new.
    d_.newGenus = false;
    d_.modeLine = kKnownGenusLine;
    d_.showNewGenus = false;
    if (const auto g = plantdata::genusByName(s.data(), {}, d_.genus))
        d_.genuscd = g->genuscd;
    // The save may have added the species too, so genus and species are checked again before the
    // boxes are redrawn.
    checkGenusSpecies(s, d_);
    showDraft();
    // The cultivar is selected whole, so typing replaces it and a run of cultivars of one species
    // needs no other box.
    cultivar_->setFocus();
    cultivar_->selectAll();
}

// Updates the result at once, not at closing, and keeps what earlier calls recorded. Saving plant
// 41 and then double-clicking plant 17 gives added 17, pubvar1 true and saved 41; double-clicking
// 17 alone gives added 17, pubvar1 false and saved 0.
void AddPlantScreen::handBack(qint64 plantno, bool added)
{
    handed_.added = plantno;
    handed_.pubvar1 = handed_.pubvar1 || added;
    if (added)
        handed_.saved = plantno;
    setResults(handed_);
}

} // namespace mb::plantadd
