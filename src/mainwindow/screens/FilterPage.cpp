/*
 * Lets the user choose which plants and specimens the lists show, by tick boxes, a photo option, a
 * plant type and colour words. Each change is written straight to the options in WindowState, but
 * the lists are filled again only by refresh. Boxes that contradict each other are cleared on the
 * way, in boxChanged and photoOptionChosen. The signals connected here come from user actions, not
 * from setting a widget in code, so a method that sets a widget must also write the matching
 * option itself.
 */
#include "mainwindow/screens/FilterPage.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/Screen.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/screens/WindowHost.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace mb {

namespace {

using mainwindow::FilterFlags;
using mainwindow::PhotoFilter;

// Indexed by option number less one; the order has to match the radio button captions in the
// constructor.
constexpr PhotoFilter kPhotoOptions[] = {PhotoFilter::All, PhotoFilter::DiscOrWeb, PhotoFilter::Disc,
                                         PhotoFilter::Web, PhotoFilter::NoDisc,    PhotoFilter::NoWeb};

} // namespace

// Option 3 reads index 2 and gives Disc; a number outside 1 to 6, such as 0 or 7, gives All.
PhotoFilter FilterPage::photoFilterOfOption(int option)
{
    return option >= 1 && option <= 6 ? kPhotoOptions[option - 1] : PhotoFilter::All;
}

// The inverse of photoFilterOfOption: NoDisc is found at index 4 and gives 5. A filter that is not
// in the table gives 1, the option for All.
int FilterPage::optionOfPhotoFilter(PhotoFilter f)
{
    for (int i = 0; i < 6; ++i)
        if (kPhotoOptions[i] == f)
            return i + 1;
    return 1;
}

FilterPage::FilterPage(WindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host), screen_(host.hostScreen())
{
    // Ties each box to its flag, its column and its kind. The column letter, not the end of the
    // box name, decides which boxes exclude each other: chkPthisG belongs to the Plants column
    // 'P'. The table must be filled before the rows are laid out, since boxRow looks its boxes up
    // here.
    switches_ = {
        {"chkAliveP", &FilterFlags::aliveP, 'P', Kind::Alive},
        {"chkAliveG", &FilterFlags::aliveG, 'G', Kind::Alive},
        {"chkIncludeP", &FilterFlags::includeP, 'P', Kind::Include},
        {"chkIncludeG", &FilterFlags::includeG, 'G', Kind::Include},
        {"chkDeadP", &FilterFlags::deadP, 'P', Kind::Dead},
        {"chkDeadG", &FilterFlags::deadG, 'G', Kind::Dead},
        {"chkRemovedP", &FilterFlags::removedP, 'P', Kind::Removed},
        {"chkRemovedG", &FilterFlags::removedG, 'G', Kind::Removed},
        {"chkNoSMNSp", &FilterFlags::noSmnsP, 'P', Kind::NoSmns},
        {"chkNoSMNSg", &FilterFlags::noSmnsG, 'G', Kind::NoSmns},
        {"chkPthisG", &FilterFlags::pthisGP, 'P', Kind::Garden},
        {"chkSThisGP", &FilterFlags::sthisGP, 'P', Kind::Garden},
        {"chkSThisGG", &FilterFlags::sthisGG, 'G', Kind::Garden},
        {"chkSThisGAG", &FilterFlags::sthisGAG, 'G', Kind::Garden},
    };

    auto* grid = new QGridLayout;
    grid->addWidget(headingLabel(this, QStringLiteral("View Tabs")), 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(headingLabel(this, QStringLiteral("Plants")), 1, 1, Qt::AlignHCenter);
    grid->addWidget(headingLabel(this, QStringLiteral("Gardens")), 1, 2, Qt::AlignHCenter);
    // Rows 0 and 1 hold the headings. Both lambdas advance this one counter, so the order of the
    // calls below is the order on the page: the first group heading lands in row 2 and the Alive
    // boxes in row 3.
    int row = 2;
    auto groupHeading = [&](const QString& text) { grid->addWidget(headingLabel(this, text), row++, 0); };
    auto boxRow = [&](const QString& label, const char* plantsBox, const char* gardensBox) {
        grid->addWidget(new QLabel(label, this), row, 0);
        for (const auto& [name, col] : {std::pair{plantsBox, 1}, std::pair{gardensBox, 2}}) {
            // A null name leaves that column's cell empty, for a choice that only one of the two
            // lists has.
            if (!name)
                continue;
            Switch& sw = switchNamed(name);
            sw.check = new QCheckBox(this);
            sw.check->setObjectName(QString::fromLatin1(name));
            grid->addWidget(sw.check, row, col, Qt::AlignHCenter);
        }
        ++row;
    };
    groupHeading(QStringLiteral("Show only Plants and Specimens which are:-"));
    boxRow(QStringLiteral("Alive"), "chkAliveP", "chkAliveG");
    boxRow(QStringLiteral("Count plants with NO specimens as alive"), "chkIncludeP", "chkIncludeG");
    groupHeading(QStringLiteral("Show a list of plants which:-"));
    boxRow(QStringLiteral("Have Perished"), "chkDeadP", "chkDeadG");
    boxRow(QStringLiteral("Were Removed"), "chkRemovedP", "chkRemovedG");
    boxRow(QStringLiteral("Do NOT have specimens"), "chkNoSMNSp", "chkNoSMNSg");
    groupHeading(QStringLiteral("Show only Plants which are:-"));
    boxRow(QStringLiteral("In the selected Garden"), "chkPthisG", nullptr);
    groupHeading(QStringLiteral("When a plant is clicked to show specimens,"));
    groupHeading(QStringLiteral("Show only Specimens which are:-"));
    boxRow(QStringLiteral("In the selected Garden"), "chkSThisGP", "chkSThisGG");
    boxRow(QStringLiteral("In the selected Garden AREA"), nullptr, "chkSThisGAG");

    // Each handler keeps a reference to its entry, so switches_ must not be refilled or resized
    // from here on. Every entry also needs its box by now, so a new switch needs a boxRow call
    // above as well.
    for (Switch& sw : switches_)
        connect(sw.check, &QCheckBox::clicked, this, guarded([this, &sw](bool on) { boxChanged(sw, on); }));

    // The photo filter.
    auto* og2 = new QGroupBox(this);
    og2->setObjectName(QStringLiteral("OG2"));
    auto* og2Layout = new QVBoxLayout(og2);
    photos_ = new QButtonGroup(this);
    const QString captions[] = {
        QStringLiteral("Show ALL"),
        QStringLiteral("Show plants with Disk OR Web photos OR Both"),
        QStringLiteral("Show plants with Disk photos (May also have Web photos)"),
        QStringLiteral("Show plants with Web photos (may also have Disk photos)"),
        QStringLiteral("Show plants with NO Disk photos"),
        QStringLiteral("Show plants with NO web photos"),
    };
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(captions[i], og2);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // The button id is the option number from 1 to 6, which idClicked delivers and
        // setPhotoOption looks up.
        photos_->addButton(option, i + 1);
        og2Layout->addWidget(option);
    }
    connect(photos_, &QButtonGroup::idClicked, this, guarded([this](int id) { photoOptionChosen(id); }));
    QPushButton* helpPics = pushButton(this, QStringLiteral("cmdHelpPics"), QStringLiteral("Help"));
    connect(helpPics, &QPushButton::clicked, this, guarded([this] { help(QStringLiteral("ZK604S0107")); }));

    // Plant type and colours.
    types_ = pickBox(this, QStringLiteral("Grpsindx"));
    connect(types_, &QComboBox::activated, this, guarded([this](int index) { typeChosen(index); }));
    QPushButton* clearType = pushButton(this, QStringLiteral("cmdClearGRPSx"), QStringLiteral("X"));
    clearType->setToolTip(QStringLiteral("Clear the plant type"));
    // Setting the index in code does not emit activated, so the choice is passed on by hand; -1
    // stands for no type.
    connect(clearType, &QPushButton::clicked, this, guarded([this] {
                types_->setCurrentIndex(-1);
                typeChosen(-1);
            }));
    colours_ = new QLineEdit(this);
    colours_->setObjectName(QStringLiteral("fColors"));
    connect(colours_, &QLineEdit::textEdited, this, guarded([this](const QString& t) { coloursEdited(t); }));
    QPushButton* clearColours = pushButton(this, QStringLiteral("cmdClearColrs"), QStringLiteral("X"));
    clearColours->setToolTip(QStringLiteral("Clear the colours"));
    // clear() does not emit textEdited, so without the second call the old colour words would stay
    // in the options.
    connect(clearColours, &QPushButton::clicked, this, guarded([this] {
                colours_->clear();
                coloursEdited(QString());
            }));
    QPushButton* helpColours = pushButton(this, QStringLiteral("cmdHelpColr"), QStringLiteral("Help"));
    connect(helpColours, &QPushButton::clicked, this,
            guarded([this] { help(QStringLiteral("ZK604S0106")); }));

    // Tools.
    QPushButton* clear =
        pushButton(this, QStringLiteral("cmdCLRfilter"), QStringLiteral("Clear all filters"));
    QPushButton* reset = pushButton(this, QStringLiteral("cmdReset"), QStringLiteral("Reset to default"));
    QPushButton* refreshButton = pushButton(this, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"));
    QPushButton* save =
        pushButton(this, QStringLiteral("cmdSaveSetts"), QStringLiteral("Save these settings"));
    connect(clear, &QPushButton::clicked, this, guarded([this] { clearAllFilters(); }));
    connect(reset, &QPushButton::clicked, this, guarded([this] { resetToDefault(); }));
    connect(refreshButton, &QPushButton::clicked, this, guarded([this] { refresh(); }));
    connect(save, &QPushButton::clicked, this, guarded([this] { saveSettings(); }));

    auto* right = new QVBoxLayout;
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(og2, 1);
    photoRow->addWidget(helpPics, 0, Qt::AlignTop);
    right->addLayout(photoRow);
    right->addWidget(new QLabel(QStringLiteral("Show only plants of this type:-"), this));
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(types_, 1);
    typeRow->addWidget(clearType);
    right->addLayout(typeRow);
    right->addWidget(new QLabel(QStringLiteral("Show only plants in these colours:-"), this));
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colours_, 1);
    colourRow->addWidget(clearColours);
    colourRow->addWidget(helpColours);
    right->addLayout(colourRow);
    right->addWidget(headingLabel(this, QStringLiteral("Filtering Tools")));
    auto* tools = new QGridLayout;
    tools->addWidget(clear, 0, 0);
    tools->addWidget(reset, 0, 1);
    tools->addWidget(refreshButton, 1, 0);
    tools->addWidget(save, 1, 1);
    right->addLayout(tools);
    right->addStretch(1);

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    // The grid was made without a parent; it and the boxes in it are laid out on the page only
    // through this chain of layouts.
    left->addLayout(grid);
    left->addStretch(1);
    top->addLayout(left, 1);
    top->addLayout(right, 1);

    // The type box gets its rows first; loading then leaves it with none selected and brings the
    // other controls into line with the window's options.
    requeryTypes();
    loadFromWindow();
}

mainwindow::WindowState& FilterPage::state() const
{
    return host_.state();
}

// The name must match a table entry exactly, case included, as in "chkNoSMNSp" and "chkNoSMNSg".
// An unknown name runs into Q_UNREACHABLE, which is undefined behaviour and not an error return,
// so the lists of names in this class must keep in step with the table.
FilterPage::Switch& FilterPage::switchNamed(const char* box)
{
    for (Switch& sw : switches_)
        if (qstrcmp(sw.box, box) == 0)
            return sw;
    Q_UNREACHABLE();
}

// Sets box and flag together without applying the exclusions, so boxChanged can call it for other
// boxes without setting off a chain. The flags are read afresh, changed in one place and written
// back, so that several calls in a row add up.
void FilterPage::setBox(Switch& sw, bool ticked)
{
    sw.check->setChecked(ticked);
    mainwindow::FilterFlags f = state().listOptions().prefs.filters;
    f.*sw.flag = ticked;
    state().setFilters(f);
}

// Expects the box itself to show `ticked` already and stores the flag. Ticking chkDeadP, for
// example, clears the Alive, Include, Removed and NoSmns boxes of the Plants column, leaves
// chkPthisG and the whole Gardens column alone, and sets the photo option to 1. Unticking a box
// changes no other box.
void FilterPage::boxChanged(Switch& sw, bool ticked)
{
    mainwindow::FilterFlags f = state().listOptions().prefs.filters;
    f.*sw.flag = ticked;
    // Must be stored before the loop: setBox reads the flags again from the window, and writing
    // `f` after it would bring the cleared flags back.
    state().setFilters(f);
    if (ticked) {
        // The "show a list of" views exclude each other and the alive view.
        auto excludes = [&](Kind other) {
            // Alive and Include may stand together, since Include only widens what counts as
            // alive. Each "list of" kind rules out everything but itself and the Garden kind,
            // which narrows by place and goes with any of them.
            switch (sw.kind) {
            case Kind::Alive:
            case Kind::Include:
                return other == Kind::Dead || other == Kind::Removed || other == Kind::NoSmns;
            case Kind::Dead:
            case Kind::Removed:
            case Kind::NoSmns:
                return other != Kind::Garden && other != sw.kind;
            case Kind::Garden:
                return false;
            }
            return false;
        };
        for (Switch& other : switches_)
            if (other.column == sw.column && excludes(other.kind))
                setBox(other, false);
        // There is one photo filter for both lists, so a "list of" box in either column puts it
        // back to All.
        if (sw.kind == Kind::Dead || sw.kind == Kind::Removed || sw.kind == Kind::NoSmns)
            setPhotoOption(1);
    }
    // Comes after the exclusions so that the "Filtered" marks are worked out from the final flags,
    // and runs for an unticked box too.
    checkForFilter();
}

// Checks the button and stores the filter without touching the boxes, which lets boxChanged use
// it. An option without a button leaves the buttons as they are and stores All.
void FilterPage::setPhotoOption(int option)
{
    if (QAbstractButton* b = photos_->button(option))
        b->setChecked(true);
    state().setPhotoFilter(photoFilterOfOption(option));
}

// Option 1 filters nothing and so can stay beside any box. Any other option unticks the Dead,
// Removed and NoSmns boxes in both columns, because the photo filter is not kept per list.
void FilterPage::photoOptionChosen(int option)
{
    setPhotoOption(option);
    if (option == 1)
        return;
    // A photo filter and the "show a list of" views do not mix.
    for (Switch& sw : switches_)
        if (sw.kind == Kind::Dead || sw.kind == Kind::Removed || sw.kind == Kind::NoSmns)
            setBox(sw, false);
}

// Index -1 and a row whose key counts as no record both give an empty code, which means no type
// filter. The code is stored trimmed, and requeryTypes compares it in that form.
void FilterPage::typeChosen(int index)
{
    Session& s = screen_.session();
    QString code;
    if (index >= 0) {
        const QVariant key = types_->itemData(index);
        if (!s.isNoRecord(key))
            code = key.toString().trimmed();
    }
    state().setPlantType(code);
}

void FilterPage::coloursEdited(const QString& text)
{
    state().setColours(mainwindow::colourWords(text));
}

// Fills the type box again from the session's groups and keeps the choice by its code, since the
// row of a type may differ in the new list. Signals are blocked because clearing and adding items
// moves the current index.
void FilterPage::requeryTypes()
{
    const QSignalBlocker block(types_);
    const QString chosen = state().listOptions().plantType;
    types_->clear();
    for (const PickRow& r : screen_.session().grps)
        types_->addItem(r.text.trimmed(), r.key);
    int row = -1;
    if (!chosen.isEmpty())
        for (int i = 0; i < types_->count(); ++i)
            if (types_->itemData(i).toString().trimmed() == chosen)
                row = i;
    // Set even when nothing was found, because Qt can select the first item added to an empty box
    // by itself.
    types_->setCurrentIndex(row);
    // A type that is no longer offered is dropped from the options too; otherwise the lists would
    // go on being filtered by a type the box does not show.
    if (row < 0)
        state().setPlantType(QString());
}

// Not only a read: boxes and photo option are set from the window's options, while plant type and
// colours are cleared in the controls and in those options. The boxes are set directly, so the
// exclusions of boxChanged are not applied to the flags loaded.
void FilterPage::loadFromWindow()
{
    const FilterFlags f = state().listOptions().prefs.filters;
    for (Switch& sw : switches_)
        sw.check->setChecked(f.*sw.flag);
    setPhotoOption(optionOfPhotoFilter(state().listOptions().photos));
    types_->setCurrentIndex(-1);
    state().setPlantType(QString());
    colours_->clear();
    state().setColours({});
    // The boxes stay hidden until a list fill finds a filter in force.
    state().markPlantsFiltered(false);
    state().markGardensFiltered(false);
}

void FilterPage::checkForFilter()
{
    // Set quietly by the pages: only the user's change of a box clears the filter.
    state().checkForFilter();
}

// Unticks each box in code and calls boxChanged by hand, as setChecked does not emit clicked. With
// false no exclusion applies, so the order of the names does not affect the result.
void FilterPage::clearAllFilters()
{
    static const char* const order[] = {
        "chkAliveP",   "chkAliveG",  "chkIncludeP", "chkIncludeG", "chkDeadP",   "chkDeadG",   "chkRemovedP",
        "chkRemovedG", "chkNoSMNSp", "chkNoSMNSg",  "chkPthisG",   "chkSThisGP", "chkSThisGG", "chkSThisGAG"};
    for (const char* name : order) {
        Switch& sw = switchNamed(name);
        sw.check->setChecked(false);
        boxChanged(sw, false);
    }
    photoOptionChosen(1);
    // The last check made in the loop came before the photo option was put back to 1, so the marks
    // are worked out once more.
    checkForFilter();
}

// Ends with the Alive, Include and Garden boxes ticked and the other six off. These kinds do not
// exclude each other, so a later entry does not undo an earlier one; an added entry that ticks a
// "list of" box would. The last boxChanged leaves the marks up to date.
void FilterPage::resetToDefault()
{
    static const std::pair<const char*, bool> order[] = {
        {"chkAliveP", true},   {"chkAliveG", true},   {"chkIncludeP", true},  {"chkIncludeG", true},
        {"chkDeadP", false},   {"chkDeadG", false},   {"chkRemovedP", false}, {"chkRemovedG", false},
        {"chkNoSMNSp", false}, {"chkNoSMNSg", false}, {"chkPthisG", true},    {"chkSThisGP", true},
        {"chkSThisGG", true},  {"chkSThisGAG", true},
    };
    for (const auto& [name, on] : order) {
        Switch& sw = switchNamed(name);
        sw.check->setChecked(on);
        boxChanged(sw, on);
    }
}

// Fills the list again with the current options and goes back to the same plant. The plant is
// noted by number before the fill, because its row can change or disappear when the filter does.
void FilterPage::refresh()
{
    Session& s = screen_.session();
    mainwindow::WindowState& st = state();
    const bool gardens = st.showingGarden();
    const WindowHost::Page page = gardens ? WindowHost::PgG : WindowHost::PgP;

    // The plant of the selected line; no line counts as line 1.
    PlantListPage* list = host_.listPage(page);
    const std::optional<ListPick> pick = list ? list->selectedLine() : std::nullopt;
    const mainwindow::LinesView before =
        st.lines(gardens ? mainwindow::ListKind::Gardens : mainwindow::ListKind::Plants);
    qint64 plantno = s.initno;
    if (pick)
        plantno = pick->plantno;
    else if (!before.isEmpty())
        plantno = before.first().plantno;
    // Stored as 0 when there is no plant, which selectAndClick takes as a request for the first
    // line.
    st.rememberPlant(s.isNoRecord(plantno) ? 0 : plantno);

    if (gardens) {
        host_.bringForward(WindowHost::PgG);
        // The area change would click its own first line; the noted plant's line is clicked below.
        host_.relistGardens(false);
    } else {
        host_.relistPlants();
        host_.bringForward(WindowHost::PgP);
    }
    selectAndClick(gardens, st.remembered().hPlantno);
}

// Must run after the fill, as it looks the plant up in the lines as they now stand. A plant that
// the filter has removed is not found, rowOfPlant gives a negative row, and the first line, row 0,
// is used instead.
void FilterPage::selectAndClick(bool gardens, qint64 plantno)
{
    const mainwindow::LinesView lines =
        state().lines(gardens ? mainwindow::ListKind::Gardens : mainwindow::ListKind::Plants);
    int row = 0;
    if (plantno != 0)
        if (const int r = mainwindow::rowOfPlant(lines, plantno, screen_.session().initno); r >= 0)
            row = r;
    if (PlantListPage* list = host_.listPage(gardens ? WindowHost::PgG : WindowHost::PgP)) {
        // The row is selected first because clickLine is not told which line to click.
        list->selectRow(row);
        list->clickLine();
    }
}

void FilterPage::saveSettings()
{
    Session& s = screen_.session();
    // hasSystem is asked first so that system() is not called when there is none; in both cases
    // the user is told and nothing is written.
    if (!s.hasSystem() || s.system().isReadOnly()) {
        tellReadOnly(screen_.prompter());
        return;
    }
    // Only the tick box flags are passed on; photo option, plant type and colours are not part of
    // what is saved here.
    mainwindow::saveFilterFlags(s, state().listOptions().prefs.filters);
    screen_.prompter().notice(QStringLiteral("Settings have been saved"), QStringLiteral("Information"),
                              Icon::Information, 1000);
}

void FilterPage::help(const QString& code)
{
    screen_.openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = code});
}

} // namespace mb
