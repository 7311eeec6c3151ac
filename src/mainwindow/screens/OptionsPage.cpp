/*
 * Builds the page of tick boxes and option groups and carries each choice into one of two stores:
 * fields of the session, or the list preferences held by the window's state. The constructor lays
 * out the controls, connects their handlers and ends with loadFromWindow, which sets the controls
 * from those stores and runs several handlers by hand. That is needed because clicked and
 * idClicked come from the user and not from setChecked, which also lets one handler set another
 * box without starting a loop. saveSettings hands the preferences on for keeping, and refuses when
 * there is no system or it is read-only.
 */
#include "mainwindow/screens/OptionsPage.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/Screen.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/screens/WindowHost.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

namespace {

// An option group: a box named `name` holding Option1, Option2, ... in order.
QButtonGroup* optionGroup(QWidget* parent, QLayout* into, const char* name, const QStringList& captions,
                          const QStringList& tips = {})
{
    // The box belongs to `parent` and the button group to the box, so the returned pointer stays
    // good as long as the box lives and the caller must not delete it.
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* option = optionButton(box, QStringLiteral("Option%1").arg(i + 1), captions.at(i));
        // `tips` may be shorter than `captions`: the options past its end get no tooltip.
        if (i < tips.size())
            option->setToolTip(tips.at(i));
        // Ids count from 1 to match the object names: "Full" and "Short" become Option1 with id 1
        // and Option2 with id 2. The handlers and choose() rely on these numbers, so reordering
        // the captions changes what a stored choice means.
        group->addButton(option, i + 1);
        layout->addWidget(option);
    }
    into->addWidget(box);
    return group;
}

// Ticks the option with this id; an id with no button changes nothing. No idClicked follows, so a
// caller that needs the handler's effects must call the handler too.
void choose(QButtonGroup* group, int id)
{
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

} // namespace

OptionsPage::OptionsPage(WindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host), screen_(host.hostScreen())
{
    auto* show = new QVBoxLayout;
    show->addWidget(headingLabel(this, QStringLiteral("SHOW Options for plant listings")));
    plantType_ = tickBox(this, QStringLiteral("chkPLTYP"), QStringLiteral("Show plant type"));
    plantType_->setToolTip(QStringLiteral("Show plant type in listings"));
    colour_ = tickBox(this, QStringLiteral("chkCOLOR"), QStringLiteral("Show Color"));
    colour_->setToolTip(QStringLiteral("Show Colour in listings"));
    divisions_ = tickBox(this, QStringLiteral("chkDIVS"), QStringLiteral("Show Division/Classification"));
    divisions_->setToolTip(QStringLiteral("Show Plant Divisions in listings"));
    pbr_ = tickBox(this, QStringLiteral("chkPBR"), QStringLiteral("Show PBR info"));
    symbols_ = tickBox(this, QStringLiteral("chkSYMBOL"), QStringLiteral("Show Symbol info"));
    agm_ = tickBox(this, QStringLiteral("chkAGM"), QStringLiteral("Show AGM info"));
    // These six boxes share nameBoxChanged, which tells them apart by the captured pointer. A new
    // box needs a branch there and an entry in loadFromWindow as well.
    for (QCheckBox* b : {plantType_, colour_, divisions_, pbr_, symbols_, agm_}) {
        show->addWidget(b);
        connect(b, &QCheckBox::clicked, this, guarded([this, b](bool on) { nameBoxChanged(b, on); }));
    }
    auto* names = new QHBoxLayout;
    fullOrShort_ = optionGroup(this, names, "FullorShort", {QStringLiteral("Full"), QStringLiteral("Short")});
    QPushButton* helpNames = pushButton(this, QStringLiteral("cmdHelpForS"), QStringLiteral("Help"));
    names->addWidget(helpNames, 0, Qt::AlignTop);
    show->addLayout(names);
    showEqual_ =
        tickBox(this, QStringLiteral("SHOWequal"), QStringLiteral("Show = sign in Full Trade Names"));
    show->addWidget(showEqual_);
    connect(fullOrShort_, &QButtonGroup::idClicked, this, guarded([this](int id) { fullOrShortChosen(id); }));
    connect(showEqual_, &QCheckBox::clicked, this, guarded([this](bool on) { showEqualChanged(on); }));

    show->addWidget(headingLabel(this, QStringLiteral("SHOW Options for photo info")));
    photoInfo_ = tickBox(this, QStringLiteral("chkPhoInfo"), QStringLiteral("Show photo info"));
    show->addWidget(photoInfo_);
    connect(photoInfo_, &QCheckBox::clicked, this,
            guarded([this](bool on) { nameBoxChanged(photoInfo_, on); }));
    show->addStretch(1);

    auto* acts = new QVBoxLayout;
    acts->addWidget(headingLabel(this, QStringLiteral("SPECIMENS")));
    auto* specRow = new QHBoxLayout;
    showSpec_ = tickBox(this, QStringLiteral("chkShowSpec"), QStringLiteral("Show specimens on click"));
    showSpec_->setToolTip(QStringLiteral("Show specimens when you click on  a Plant name"));
    QPushButton* helpSpec = pushButton(this, QStringLiteral("cmdHelpSMNS"), QStringLiteral("Help"));
    specRow->addWidget(showSpec_, 1);
    specRow->addWidget(helpSpec);
    acts->addLayout(specRow);
    connect(showSpec_, &QCheckBox::clicked, this, guarded([this](bool on) { showSpecimensChanged(on); }));

    auto* doRow = new QHBoxLayout;
    doRow->addWidget(headingLabel(this, QStringLiteral("Choose \"Do\" options from:")), 1);
    QPushButton* helpDo = pushButton(this, QStringLiteral("cmdHelpDoOpts"), QStringLiteral("Help"));
    doRow->addWidget(helpDo);
    acts->addLayout(doRow);
    showMenu_ =
        tickBox(this, QStringLiteral("chkShowMenu"), QStringLiteral("Shortcut menu (on right click)"));
    showPopUp_ = tickBox(this, QStringLiteral("chkShowPopUp"), QStringLiteral("Toolbar window"));
    clickTwice_ =
        tickBox(this, QStringLiteral("chkClickTwice"), QStringLiteral("Click twice to show Toolbar"));
    acts->addWidget(showMenu_);
    acts->addWidget(showPopUp_);
    acts->addWidget(clickTwice_);
    // The first argument says which box of the pair was clicked: true for the shortcut menu, false
    // for the toolbar window.
    connect(showMenu_, &QCheckBox::clicked, this, guarded([this](bool on) { doOptionChanged(true, on); }));
    connect(showPopUp_, &QCheckBox::clicked, this, guarded([this](bool on) { doOptionChanged(false, on); }));
    connect(clickTwice_, &QCheckBox::clicked, this,
            guarded([this](bool on) { screen_.session().puClickTwice = on; }));

    auto* addRow = new QHBoxLayout;
    addRow->addWidget(headingLabel(this, QStringLiteral("Adding Plants")), 1);
    QPushButton* helpAdd = pushButton(this, QStringLiteral("cmdHelpMeths"), QStringLiteral("Help"));
    addRow->addWidget(helpAdd);
    acts->addLayout(addRow);
    addOptions_ =
        optionGroup(this, acts, "OGaddopts",
                    {QStringLiteral("Key every data field"), QStringLiteral("Search & Add from Master"),
                     QStringLiteral("One line data entry")},
                    {QStringLiteral("Uses screen ZK100S01 with predictive text"),
                     QStringLiteral("Uses screen ZK100S01 referring to the Master Database"),
                     QStringLiteral("Uses screen ZK100S40 - One line entry")});
    // The button id, 1 to 3, is itself the stored preference, so the order of the captions above
    // is part of its meaning.
    connect(addOptions_, &QButtonGroup::idClicked, this,
            guarded([this](int id) { screen_.session().puAddPref = id; }));

    auto* gardensRow = new QHBoxLayout;
    gardensRow->addWidget(headingLabel(this, QStringLiteral("GARDENS")), 1);
    QPushButton* helpCosts = pushButton(this, QStringLiteral("cmdCosts"), QStringLiteral("Help"));
    gardensRow->addWidget(helpCosts);
    acts->addLayout(gardensRow);
    totCost_ = tickBox(this, QStringLiteral("chkTotCost"), QStringLiteral("Show Total Cost Price"));
    totSell_ = tickBox(this, QStringLiteral("chkTotSell"), QStringLiteral("Show Total Sell Price"));
    acts->addWidget(totCost_);
    acts->addWidget(totSell_);
    // True stands for the cost box and false for the sell box; priceBoxChanged uses it to find the
    // other one.
    connect(totCost_, &QCheckBox::clicked, this, guarded([this](bool on) { priceBoxChanged(true, on); }));
    connect(totSell_, &QCheckBox::clicked, this, guarded([this](bool on) { priceBoxChanged(false, on); }));

    auto* shrinkRow = new QHBoxLayout;
    shrinkRow->addWidget(headingLabel(this, QStringLiteral("Shrink Options")), 1);
    QPushButton* helpShrink = pushButton(this, QStringLiteral("cmdShrink"), QStringLiteral("Help"));
    shrinkRow->addWidget(helpShrink);
    acts->addLayout(shrinkRow);
    shrink_ = optionGroup(this, acts, "OGshrink", {QStringLiteral("Dock"), QStringLiteral("Float")});
    connect(shrink_, &QButtonGroup::idClicked, this,
            guarded([this](int id) { screen_.session().puShrinkDock = id == 1; }));
    acts->addStretch(1);

    // Pairs each Help button with the code it passes to help(). The table is gone when the
    // constructor returns, so the loop gives each connection its own QString copy.
    const std::pair<QPushButton*, const char*> helps[] = {
        {helpAdd, "ZK604S0101"}, {helpSpec, "ZK604S0102"},  {helpNames, "ZK604S0103"},
        {helpDo, "ZK604S0104"},  {helpCosts, "ZK604S0108"}, {helpShrink, "ZK604S0109"},
    };
    for (const auto& [b, code] : helps) {
        const QString c = QString::fromLatin1(code);
        connect(b, &QPushButton::clicked, this, guarded([this, c] { help(c); }));
    }

    QPushButton* refresh = pushButton(this, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"));
    QPushButton* save = pushButton(this, QStringLiteral("cmdSaveSets"), QStringLiteral("Save Settings"));
    connect(refresh, &QPushButton::clicked, this, guarded([this] { host_.refreshFilter(); }));
    connect(save, &QPushButton::clicked, this, guarded([this] { saveSettings(); }));

    // Where the photo pane places its buttons.
    buttsLine_ = new QFrame(this);
    buttsLine_->setObjectName(QStringLiteral("ButtsLine"));
    buttsLine_->setFrameShape(QFrame::HLine);
    // A hidden widget gets no room in the layout, so the line costs no space between the columns
    // and the buttons.
    buttsLine_->setVisible(false);

    auto* columns = new QHBoxLayout;
    columns->addLayout(show, 1);
    columns->addLayout(acts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(refresh);
    buttons->addWidget(save);
    auto* top = new QVBoxLayout(this);
    top->addLayout(columns, 1);
    top->addWidget(buttsLine_);
    top->addLayout(buttons);

    // The three "Show specimens on click" boxes are one switch.
    connect(&host_.state(), &mainwindow::WindowState::showSpecimensChanged, this,
            [this](bool on) { showSpec_->setChecked(on); });

    // Must stay last: it uses the controls made above, and it relies on the connection just made
    // to tick showSpec_, which it does not set directly.
    loadFromWindow();
}

// Reads the preferences, lets `change` alter the copy and writes the whole set back with one
// setPrefs. Starting from the current set is what keeps the fields that `change` does not touch.
template <class Change>
void OptionsPage::changePrefs(Change change)
{
    mainwindow::ListPreferences p = host_.state().listOptions().prefs;
    change(p);
    host_.state().setPrefs(p);
}

void OptionsPage::loadFromWindow()
{
    Session& s = screen_.session();
    // A copy, taken before the handlers below start writing preferences back, so the later
    // controls are still set from the values held at the start.
    const mainwindow::ListPreferences p = host_.state().listOptions().prefs;
    // choose() does not set off idClicked, so the handler is called by hand; it also shows or
    // hides the "=" box to suit.
    choose(fullOrShort_, s.pufullname ? 1 : 2);
    fullOrShortChosen(s.pufullname ? 1 : 2);
    showEqual_->setChecked(p.allowEqual);
    showEqualChanged(p.allowEqual);
    const std::pair<QCheckBox*, bool> boxes[] = {
        {plantType_, p.allowPltyp},  {colour_, p.allowColor}, {divisions_, p.allowDiv},
        {agm_, p.allowAgm},          {pbr_, p.allowPbr},      {symbols_, p.allowSymbol},
        {photoInfo_, p.showPicInfo},
    };
    // Running the handler has an effect beyond the tick: a preference that is on also turns on its
    // session switch. With allowPbr true, ShowPBR becomes true; with it false, ShowPBR is left as
    // it was.
    for (const auto& [box, on] : boxes) {
        box->setChecked(on);
        nameBoxChanged(box, on);
    }
    // The price boxes just mirror the preferences, so priceBoxChanged is not run for them.
    totCost_->setChecked(p.totalCost);
    totSell_->setChecked(p.totalSell);

    chooseToolbar(s.puShowS6970);
    // Ticks showSpec_ indirectly, through the state's showSpecimensChanged signal.
    host_.state().setShowSpecimens(s.puShowSpmns);
    clickTwice_->setChecked(s.puClickTwice);
    // A stored number outside the three options is pulled to the nearest one: 0 gives 1 and 7
    // gives 3. Without this, choose() would find no button and leave the group as it was.
    choose(addOptions_, std::clamp(s.puAddPref, 1, 3));
    choose(shrink_, s.puShrinkDock ? 1 : 2);
}

// Copies the current preferences, changes the one field that belongs to `box` and writes the set
// back. Plant type, colour and photo info have no session switch here; the other four do.
void OptionsPage::nameBoxChanged(QCheckBox* box, bool on)
{
    Session& s = screen_.session();
    mainwindow::ListPreferences p = host_.state().listOptions().prefs;
    // Unticking hides a mark in this window only; ticking turns the session's
    // switch on as well, until the window closes.
    if (box == plantType_) {
        p.allowPltyp = on;
    } else if (box == colour_) {
        p.allowColor = on;
    } else if (box == divisions_) {
        p.allowDiv = on;
        // One way on purpose of the rule above: tick and then untick this box, and allowDiv ends
        // false while ShowDIV stays true.
        if (on)
            s.ShowDIV = true;
    } else if (box == pbr_) {
        p.allowPbr = on;
        if (on)
            s.ShowPBR = true;
    } else if (box == symbols_) {
        p.allowSymbol = on;
        if (on)
            s.ShowSYMBOL = true;
    } else if (box == agm_) {
        p.allowAgm = on;
        if (on)
            s.ShowAGM = true;
    } else if (box == photoInfo_) {
        p.showPicInfo = on;
    }
    host_.state().setPrefs(p);
}

// Option 1 is the full name. The "=" box matters to full names, so it is hidden for short ones;
// hiding does not untick it, and its value is back when "Full" is chosen again.
void OptionsPage::fullOrShortChosen(int option)
{
    screen_.session().pufullname = option == 1;
    showEqual_->setVisible(option == 1);
}

// Keeps three things in step: the session flag, the list preference and the two pieces of
// punctuation. Changing one alone would let them disagree.
void OptionsPage::showEqualChanged(bool on)
{
    Session& s = screen_.session();
    s.ShowEQUAL = on;
    changePrefs([on](mainwindow::ListPreferences& p) { p.allowEqual = on; });
    // The opening and closing pieces must be switched together. Text placed between them reads
    // (='Name') when on and 'Name' when off, each after a leading space.
    s.tradebit1 = on ? QStringLiteral(" (='") : QStringLiteral(" '");
    s.tradebit2 = on ? QStringLiteral("')") : QStringLiteral("'");
}

// Tells the state and leaves the box alone: the state's signal comes back to the connection made
// in the constructor, which sets showSpec_. That setChecked emits no clicked, so the round ends
// there.
void OptionsPage::showSpecimensChanged(bool on)
{
    host_.state().setShowSpecimens(on);
}

// Turns a click on either box into one question, whether the toolbar is wanted. Unticking the menu
// box (true, false) gives true, ticking it (true, true) gives false, and the toolbar box passes
// its own value through.
void OptionsPage::doOptionChanged(bool menuBox, bool on)
{
    // Exactly one of the pair stays ticked: unticking one chooses the other.
    chooseToolbar(menuBox ? !on : on);
}

// One value drives both boxes, so they cannot end up alike. The click-twice box applies to the
// toolbar and is hidden with it, keeping its tick.
void OptionsPage::chooseToolbar(bool toolbar)
{
    screen_.session().puShowS6970 = toolbar;
    showMenu_->setChecked(!toolbar);
    showPopUp_->setChecked(toolbar);
    clickTwice_->setVisible(toolbar);
}

// At most one price box stays ticked after a click, though both may be off. Ticking cost while
// sell is on clears sell, and the preferences then get totalCost true and totalSell false.
void OptionsPage::priceBoxChanged(bool cost, bool on)
{
    if (on)
        (cost ? totSell_ : totCost_)->setChecked(false);
    // Both fields are read from the boxes, so this has to come after the other box has been
    // cleared.
    changePrefs([this](mainwindow::ListPreferences& p) {
        p.totalCost = totCost_->isChecked();
        p.totalSell = totSell_->isChecked();
    });
}

// The preferences saved come from the window's state and not from the controls, because the
// handlers have already written each choice there.
void OptionsPage::saveSettings()
{
    Session& s = screen_.session();
    // hasSystem() is tested first so that system() is not called when there is none. Either case
    // tells the user and saves nothing.
    if (!s.hasSystem() || s.system().isReadOnly()) {
        tellReadOnly(screen_.prompter());
        return;
    }
    mainwindow::saveListOptions(s, host_.state().listOptions().prefs);
    screen_.prompter().message(QStringLiteral("Your settings have been saved\n\n"
                                              "These settings will be restored next time you start Marrowby"),
                               QStringLiteral("Confirmation"), Icon::Question);
}

// Shared by the Help buttons of this page; the code travels as callcode, and the other arguments
// keep their defaults.
void OptionsPage::help(const QString& code)
{
    screen_.openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = code});
}

} // namespace mb
