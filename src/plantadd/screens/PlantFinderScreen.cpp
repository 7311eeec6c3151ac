/*
 * Lays out the plant finder and runs its typing, popup lists, plant list and look-in choice.
 * build() makes and wires the widgets, then open() fills them and picks the starting database.
 * Typing a genus, species or cultivar asks finder_ for matches shown in a popup; choosing a genus
 * sets the genus codes and the database looked in, choosing a species or cultivar fills the plant
 * list. plts_ mirrors the list rows while listState_ is Listing, and the commands reach a row
 * through currentLine(). Plants chosen collect in tempPlants_, which done() turns into the result
 * however the screen closes.
 */
#include "plantadd/screens/PlantFinderScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/PopupList.h"
#include "frame/screens/ScreenFoot.h"
#include "plantadd/NameEntry.h"
#include "plantdata/PlantIdentity.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace mb::plantadd {

namespace {

const QString kMessageLine = QString(20, QLatin1Char(' ')) +
                             QStringLiteral("Use one of the options above to show plants in this Genus");

// An option group: a frame with its options named Option1, Option2.
QGroupBox* optionGroup(QWidget* parent, const QString& name, const QStringList& captions,
                       QVector<QRadioButton*>& options)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    auto* row = new QHBoxLayout(g);
    row->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < captions.size(); ++i) {
        // The buttons get the frame as parent, which makes each group exclusive by itself:
        // choosing a display order does not uncheck the look-in option.
        auto* r = new QRadioButton(captions[i], g);
        r->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        row->addWidget(r);
        // Appended in caption order, so the caller can pick the buttons out by index.
        options << r;
    }
    return g;
}

// Makes a list that starts hidden and is kept out of the grid layout. showGenusList() and
// placeMatchList() therefore set its geometry by hand and raise it above the other widgets.
QListWidget* popupList(QWidget* parent, const QString& name)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->hide();
    actAsPopup(*l);
    return l;
}

} // namespace

PlantFinderScreen::PlantFinderScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives,
                                     LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent), guide_(std::move(drives), links)
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S00"));
    const PlantFinderContract::Args a = PlantFinderContract::Args::fromMap(args);
    // The arguments are stored before open() runs, because it reads mode_ and startGenus_ to
    // choose the starting database.
    mode_ = a.mode;
    startGenus_ = a.genus.trimmed();
    sizesPlantno_ = a.sizesPlantno;
    build();
    open();
    finishInit();
}

PlantFinderScreen::~PlantFinderScreen() = default;

ScreenFactory PlantFinderScreen::factory(DriveSource drives, LinkOpener* links)
{
    // Each screen made gets its own copy of drives, but links is captured as a bare pointer, so
    // the object behind it must outlive the factory and its screens.
    return [drives, links](ScreenContext& context, const QVariantMap& args,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantFinderScreen>(context, args, drives, links, parent);
    };
}

void PlantFinderScreen::build()
{
    auto* genusLabel = namedLabel(this, QStringLiteral("lblText1"),
                                  QStringLiteral("Key the Genus name of a plant to add or find"));
    genus_ = entryBox(this, QStringLiteral("Text1"));
    genus_->setMaxLength(plantdata::kNameWidth);
    // textEdited is emitted for the user's typing and not for setText(), so genusTyped() and
    // chooseGenus() can rewrite the box without starting the search again.
    connect(genus_, &QLineEdit::textEdited, this, [this] { genusTyped(); });
    genus_->installEventFilter(this);
    ar2x_ = popupList(this, QStringLiteral("ar2x"));
    connect(ar2x_, &QListWidget::itemClicked, this, [this] { chooseGenus(ar2x_->currentRow()); });
    ar2x_->installEventFilter(this);
    hybridX_ = tickBox(this, QStringLiteral("LHybridGx"), QStringLiteral("Intergeneric Hybrid(x)"));
    // clicked is used because setChecked() does not emit it: genusTyped() can tick the box to
    // match the text without coming back into hybridBox().
    connect(hybridX_, &QCheckBox::clicked, this, [this](bool on) { hybridBox(true, on); });
    hybridP_ = tickBox(this, QStringLiteral("LHybridGP"), QStringLiteral("Graft Hybrid(+)"));
    connect(hybridP_, &QCheckBox::clicked, this, [this](bool on) { hybridBox(false, on); });
    foundMY_ = namedLabel(this, QStringLiteral("lb_FoundMY"), {});
    foundMA_ = namedLabel(this, QStringLiteral("lb_FoundMA"), {});

    auto* speciesLabel = namedLabel(this, QStringLiteral("lblTS"), QStringLiteral("Species"));
    species_ = entryBox(this, QStringLiteral("TS"));
    species_->setMaxLength(plantdata::kNameWidth);
    connect(species_, &QLineEdit::textEdited, this, [this] { matchTyped(species_, QLatin1Char('S')); });
    auto* cultivarLabel = namedLabel(this, QStringLiteral("lblTC"), QStringLiteral("Cultivar"));
    cultivar_ = entryBox(this, QStringLiteral("TC"));
    cultivar_->setMaxLength(plantdata::kCultivarWidth);
    connect(cultivar_, &QLineEdit::textEdited, this, [this] { matchTyped(cultivar_, QLatin1Char('C')); });
    arx_ = popupList(this, QStringLiteral("arx"));
    connect(arx_, &QListWidget::itemClicked, this, [this] { chooseMatch(arx_->currentRow()); });
    // A long cultivar list is read a page at a time, as the user scrolls to its end.
    connect(arx_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Adding a page raises the maximum, so the next page waits until the user has scrolled to
        // the new end.
        if (value == arx_->verticalScrollBar()->maximum())
            moreCultivars();
    });
    arx_->installEventFilter(this);

    auto* withinLabel = namedLabel(this, QStringLiteral("lbltxt"), QStringLiteral("Within"));
    within_ = entryBox(this, QStringLiteral("txt"));
    withinButton_ = pushButton(this, QStringLiteral("cmdWithin"), QStringLiteral("Within"));
    connect(withinButton_, &QPushButton::clicked, this, [this] { within(); });
    listAll_ = pushButton(this, QStringLiteral("cmdListAll"), QStringLiteral("List all"));
    connect(listAll_, &QPushButton::clicked, this, [this] { listAll(); });

    QVector<QRadioButton*> lookins;
    lookin_ = optionGroup(this, QStringLiteral("OGlookin"), {QStringLiteral("MY"), QStringLiteral("Master")},
                          lookins);
    // The indexes follow the captions given to optionGroup(): 0 is MY and 1 is Master.
    lookinMY_ = lookins[0];
    lookinMaster_ = lookins[1];
    for (QRadioButton* r : lookins)
        connect(r, &QRadioButton::clicked, this, [this] { lookinChanged(); });
    lookinLabel_ = namedLabel(this, QStringLiteral("lb_lookin"), {});
    auto* clear = pushButton(this, QStringLiteral("cmdClear"), QString());
    clear->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(clear, &QPushButton::clicked, this, [this] { clearGenus(); });
    auto* countLabel = namedLabel(this, QStringLiteral("lblplantcount"), QStringLiteral("Plant Count"));
    count_ = shownBox(this, QStringLiteral("plantcount"), {});

    heading_ = namedLabel(this, QStringLiteral("lblHeader"), {});
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("PLTSx"));
    // This signal also comes when code changes the row, so the methods that refill list_ block its
    // signals; otherwise rowClicked() would run on a half-filled list.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { rowClicked(); });
    details_ = new QListWidget(this);
    details_->setObjectName(QStringLiteral("DETSx"));
    comparison_ =
        namedLabel(this, QStringLiteral("lb_comparison"), QStringLiteral("Comparison: MY data to MASTER"));

    QVector<QRadioButton*> orders;
    orderLabel_ = namedLabel(this, QStringLiteral("lblDisplayOrder"), QStringLiteral("Display Order"));
    orderBox_ = optionGroup(this, QStringLiteral("OGdisporder"),
                            {QStringLiteral("Plant Name"), QStringLiteral("Cultivar Name")}, orders);
    orderBox_->setToolTip(QStringLiteral("Choose how the listing of plants are indexed"));
    orderName_ = orders[0];
    orderCultivar_ = orders[1];
    // A new order does not sort the rows already shown. It replaces them with the message, and the
    // order counts from the next search on.
    for (QRadioButton* r : orders)
        connect(r, &QRadioButton::clicked, this, [this] {
            order_ = orderCultivar_->isChecked() ? DisplayOrder::CultivarName : DisplayOrder::PlantName;
            showMsgInPLTS();
        });

    select_ = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    select_->setToolTip(QStringLiteral("Select this plant for use in previous screen"));
    connect(select_, &QPushButton::clicked, this, [this] { select(); });
    duplicate_ = pushButton(this, QStringLiteral("cmdDuplicate"), QStringLiteral("Duplicate"));
    connect(duplicate_, &QPushButton::clicked, this, [this] { duplicate(); });
    repeat_ = tickBox(this, QStringLiteral("chkRepeat"), QStringLiteral("Repeat"));
    repeat_->setToolTip(QStringLiteral("Stay in this screen to add more plants"));
    google_ = pushButton(this, QStringLiteral("cmdgoogle"), QStringLiteral("Google"));
    google_->setToolTip(QStringLiteral("Search Google for info on this plant"));
    connect(google_, &QPushButton::clicked, this, [this] { google(); });
    fromMaster_ = pushButton(this, QStringLiteral("cmdAddFromMaster"), QStringLiteral("Add from Master"));
    fromMaster_->setToolTip(QStringLiteral("Add this plant to your database"));
    connect(fromMaster_, &QPushButton::clicked, this, [this] { addFromMaster(false); });
    toMaster_ = pushButton(this, QStringLiteral("cmdAddToMaster"), QStringLiteral("Add to Master"));
    toMaster_->setToolTip(QStringLiteral("Add MY plant to Master Database"));
    connect(toMaster_, &QPushButton::clicked, this, [this] { addToMaster(); });

    auto* mastersLabel =
        namedLabel(this, QStringLiteral("lblMDBSx"), QStringLiteral("Using this database for lookup:"));
    masters_ = pickBox(this, QStringLiteral("MDBSx"));
    // activated comes only from a choice by the user, so filling the box or calling
    // setCurrentIndex() does not open a master.
    connect(masters_, &QComboBox::activated, this, [this](int row) { masterPicked(row); });
    auto* more = pushButton(this, QStringLiteral("cmdOptions"), QStringLiteral("More"));
    more->setToolTip(QStringLiteral("Continue to the Add screen"));
    // The local button is also named more and hides the method, so the call needs this-> in front.
    connect(more, &QPushButton::clicked, this, [this] { this->more(); });

    addMessage_ = namedLabel(this, QStringLiteral("addMesage"), {});
    addMessage_->setWordWrap(true);
    addMessage_->hide();
    addNew_ = pushButton(this, QStringLiteral("cmdAddNew"), QStringLiteral("Add NEW plant"));
    // The filter sees the mouse enter and leave this button, which shows and hides addMessage_.
    addNew_->installEventFilter(this);
    connect(addNew_, &QPushButton::clicked, this, [this] { addNew(); });

    auto* home = homeButton(*this);
    auto* menu = menuButton(*this);
    auto* tutorial = tutorialButton(*this, AfterTutorial::Stays, QStringLiteral("tut"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Exit this screen"));
    wireCloseButton(close);
    help_ = wireScreenHelp(
        *this, kGuideCode, kGuideCode,
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(genusLabel, 0, 0, 1, 3);
    grid->addWidget(genus_, 1, 0, 1, 2);
    grid->addWidget(clear, 1, 2);
    grid->addWidget(hybridX_, 2, 0);
    grid->addWidget(hybridP_, 2, 1);
    grid->addWidget(foundMY_, 3, 0, 1, 2);
    grid->addWidget(foundMA_, 4, 0, 1, 2);
    grid->addWidget(speciesLabel, 1, 3);
    grid->addWidget(species_, 1, 4);
    grid->addWidget(cultivarLabel, 2, 3);
    grid->addWidget(cultivar_, 2, 4);
    grid->addWidget(withinLabel, 3, 3);
    grid->addWidget(within_, 3, 4);
    grid->addWidget(withinButton_, 3, 5);
    grid->addWidget(listAll_, 4, 5);
    grid->addWidget(lookinLabel_, 5, 0, 1, 2);
    grid->addWidget(lookin_, 5, 2, 1, 2);
    grid->addWidget(countLabel, 5, 4);
    grid->addWidget(count_, 5, 5);
    grid->addWidget(heading_, 6, 0, 1, 4);
    grid->addWidget(orderLabel_, 6, 4);
    grid->addWidget(orderBox_, 6, 5);
    grid->addWidget(list_, 7, 0, 1, 4);
    auto* side = new QVBoxLayout;
    side->addWidget(select_);
    side->addWidget(duplicate_);
    side->addWidget(repeat_);
    side->addWidget(google_);
    side->addStretch();
    grid->addLayout(side, 7, 4, 1, 2);
    grid->addWidget(comparison_, 8, 0, 1, 4);
    grid->addWidget(details_, 9, 0, 1, 4);
    auto* copies = new QVBoxLayout;
    copies->addWidget(fromMaster_);
    copies->addWidget(toMaster_);
    copies->addStretch();
    grid->addLayout(copies, 9, 4, 1, 2);
    grid->addWidget(mastersLabel, 10, 0);
    grid->addWidget(masters_, 10, 1, 1, 2);
    grid->addWidget(more, 10, 3);
    grid->addWidget(addMessage_, 11, 0, 1, 6);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addNew_);
    buttons->addStretch();
    buttons->addWidget(tutorial);
    buttons->addWidget(home);
    buttons->addWidget(menu);
    grid->addLayout(buttons, 12, 0, 1, 6);
    grid->addLayout(screenHelpRow(help_, nullptr, close), 13, 0, 1, 6);
}

// ---------------------------------------------------------------- opening and closing

void PlantFinderScreen::open()
{
    Session& s = session();
    tempPlants_.clear();
    // The session's list of master databases is read first, as both the combo box and the search
    // for the open master's line depend on it.
    plantdata::fillMDBS(s);
    const FinderMemory memory = readFinderMemory(s.data());
    order_ = memory.order;
    (order_ == DisplayOrder::CultivarName ? orderCultivar_ : orderName_)->setChecked(true);
    guide_.rescan();
    // A master already open in the session is kept; the one remembered from the last use is opened
    // only when there is none.
    if (!s.puMasterOpen)
        plantdata::openMaster(s, master_, guide_.drives(), {memory.serial, memory.shortname}, &prompter());
    // Comes after the master is opened and before the first use of finder_, which the lines below
    // ask for the master's state and for genus codes.
    remakeFinder();
    masters_->clear();
    for (const PickRow& r : std::as_const(s.mdbs))
        masters_->addItem(r.text, r.key);
    lookinMaster_->setEnabled(finder_->masterOpen());
    selectOpenMasterLine();

    count_->setText(QStringLiteral("0"));
    hybridX_->setChecked(false);
    hybridP_->setChecked(false);
    hybridG_.clear();
    initplts();
    setviz(false);
    repeat_->setChecked(false);
    showAddMessage(false);

    LookIn in = LookIn::My;
    const QString start = startGenus_;
    if (!start.isEmpty()) {
        genus_->setText(start);
        // setText() does not run genusTyped(), so searchText_ is set by hand to keep it in step
        // with the box.
        searchText_ = start;
        myGenuscd_ = finder_->genusCode(LookIn::My, start);
        setFound(LookIn::My, myGenuscd_ != 0);
        lookinMY_->setEnabled(myGenuscd_ != 0);
        in = myGenuscd_ != 0 && mode_ != QLatin1String("A") ? LookIn::My : LookIn::Master;
        // The starting database depends on where the genus is found and on the mode. Found in
        // both, mode "A" starts in the master and mode "S" in MY database. Found in just one, that
        // one is used, and found in neither, or with no master open, it is MY database.
        if (finder_->masterOpen()) {
            maGenuscd_ = finder_->genusCode(LookIn::Master, start);
            setFound(LookIn::Master, maGenuscd_ != 0);
            lookinMaster_->setEnabled(maGenuscd_ != 0);
            if (maGenuscd_ == 0)
                in = LookIn::My;
            else if (mode_ == QLatin1String("A"))
                in = LookIn::Master;
        } else {
            in = LookIn::My;
        }
    }
    setLookIn(in, true);
    genus_->setFocus();
}

void PlantFinderScreen::remakeFinder()
{
    // Builds a new finder on the session as it stands. Listings and matches already read stay in
    // plts_, ar_ and ar2_, so a caller that changes the master has to see to them itself.
    finder_ = std::make_unique<PlantFinder>(session());
}

void PlantFinderScreen::selectOpenMasterLine()
{
    // -1 leaves the box without a line when no master is open.
    masters_->setCurrentIndex(finder_->masterOpen() ? mdbsRowOfOpenMaster(session(), guide_.drives()) : -1);
}

void PlantFinderScreen::done(int result)
{
    // accept() and reject() both end here, so plants handed back while Repeat was ticked are
    // returned even when the user then closes the screen. closing_ keeps the choices from being
    // saved and the results from being set a second time if done() is entered again.
    if (!closing_) {
        closing_ = true;
        Session& s = session();
        std::optional<PickRow> picked;
        if (const PickRow* line = pickRowAt(s.mdbs, masters_->currentIndex() + 1))
            picked = *line;
        rememberFinder(s, order_, picked);
        PlantFinderContract::Result r;
        r.tempPlants = tempPlants_;
        // With tempPlants_ holding 12 and then 40, newplantno is 40; with nothing chosen it is 0.
        r.newplantno = tempPlants_.isEmpty() ? 0 : tempPlants_.last();
        setResults(r);
    }
    Screen::done(result);
}

void PlantFinderScreen::handBack(qint64 plantno)
{
    // Adds at the end without looking for duplicates, so a plant handed back twice is in the
    // result twice. Closing the screen is left to the caller.
    tempPlants_ << plantno;
}

// ---------------------------------------------------------------- the plant list

void PlantFinderScreen::initplts()
{
    // Goes back to one blank row. The data behind the rows is dropped together with them, so
    // currentLine() gives null until the next listing.
    plts_.clear();
    dets_.clear();
    listState_ = ListState::Placeholder;
    // Blocked so that rowClicked() does not run for each change; the enabled state of the buttons
    // is left as it was.
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItem(QString());
    list_->setCurrentRow(-1);
    details_->clear();
    heading_->clear();
}

void PlantFinderScreen::showMsgInPLTS()
{
    plts_.clear();
    dets_.clear();
    // Two rows are put in, a blank one and the message. Neither is a plant, and the Message state
    // keeps currentLine() from treating them as such.
    listState_ = ListState::Message;
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItem(QString());
    list_->addItem(kMessageLine);
    list_->setCurrentRow(-1);
    count_->setText(QStringLiteral("0"));
    heading_->clear();
    details_->clear();
    // Signals are blocked, so rowClicked() does not switch the copy buttons off and it is done
    // here.
    fromMaster_->setEnabled(false);
    toMaster_->setEnabled(false);
}

void PlantFinderScreen::showListing(QVector<FinderLine> lines)
{
    plts_ = std::move(lines);
    listState_ = ListState::Listing;
    {
        const QSignalBlocker quiet(list_);
        list_->clear();
        // An empty result still gets one blank row. Row 0 is then current while plts_ has size 0,
        // so currentLine() gives null and rowClicked() disables the buttons.
        if (plts_.isEmpty())
            list_->addItem(QString());
        for (const FinderLine& l : std::as_const(plts_))
            list_->addItem(l.text);
        list_->setCurrentRow(0);
    }
    count_->setText(QString::number(plts_.size()));
    // The first listing brings up the widgets that open() and clearGenus() hide; later listings
    // find them shown already.
    if (!vizTorF_) {
        vizTorF_ = true;
        setviz(true);
    }
    showHeaderText();
    // Called by hand because the row was set with signals blocked. It runs once, after plts_, the
    // rows and the state agree, and fills the details of the first plant.
    rowClicked();
}

void PlantFinderScreen::setviz(bool shown)
{
    // Shows or hides the plant list and what belongs to it. vizTorF_ is not touched here, so a
    // caller has to set it along with the call.
    for (QWidget* w :
         std::initializer_list<QWidget*>{heading_, list_, repeat_, select_, duplicate_, orderLabel_,
                                         orderBox_, details_, google_, comparison_, fromMaster_, toMaster_})
        w->setVisible(shown);
    // The texts about finding the genus are emptied when the list goes, but do not come back when
    // it is shown again; setFound() writes them anew.
    if (!shown) {
        foundMY_->clear();
        foundMA_->clear();
    }
}

void PlantFinderScreen::showHeaderText()
{
    heading_->setText(doMA_ ? QStringLiteral("Plants in the MASTER Database")
                            : QStringLiteral("Plants in MY Database"));
}

bool PlantFinderScreen::haveLine() const
{
    return currentLine() != nullptr;
}

const FinderLine* PlantFinderScreen::currentLine() const
{
    const int row = list_->currentRow();
    // Rows and plts_ match only in the Listing state, and the range test also rules out the blank
    // row of an empty listing. The pointer goes into plts_ and is good only until the list is next
    // filled or emptied.
    if (listState_ != ListState::Listing || row < 0 || row >= plts_.size())
        return nullptr;
    return &plts_[row];
}

void PlantFinderScreen::rowClicked()
{
    // Off until a plant is known to be under the cursor; it comes back on at the end of the
    // checks.
    duplicate_->setEnabled(false);
    const FinderLine* line = currentLine();
    if (!line) {
        fromMaster_->setEnabled(false);
        toMaster_->setEnabled(false);
        select_->setEnabled(false);
        return;
    }
    // At most one copy button comes on, the one leading out of the database looked in, and none
    // for a plant marked present. With doMA_ true and present false, Add from Master is on and Add
    // to Master is off.
    fromMaster_->setEnabled(!line->present && doMA_);
    toMaster_->setEnabled(!line->present && !doMA_);
    select_->setEnabled(true);
    duplicate_->setEnabled(true);
    // dets_ is more than display text: select() and duplicate() give it to myPlantOf() to find the
    // user's plant matching a master row, so it has to follow the current row.
    dets_ = finder_->details(lookIn(), *line);
    details_->clear();
    for (const DetailLine& d : std::as_const(dets_))
        details_->addItem(d.text);
}

// ---------------------------------------------------------------- look-in and the genus

LookIn PlantFinderScreen::lookIn() const
{
    return doMA_ ? LookIn::Master : LookIn::My;
}

qint64& PlantFinderScreen::genusCodeOf(LookIn in)
{
    // Returns a reference, so chooseMatch() can store a code for either database through it.
    return in == LookIn::Master ? maGenuscd_ : myGenuscd_;
}

qint64 PlantFinderScreen::chosenGenus() const
{
    // 0 stands for no genus, either because none was chosen or because this database does not have
    // it.
    return doMA_ ? maGenuscd_ : myGenuscd_;
}

void PlantFinderScreen::setFound(LookIn in, bool found)
{
    if (in == LookIn::My)
        foundMY_->setText(found ? QStringLiteral("This Genus FOUND in MY database")
                                : QStringLiteral("This Genus NOT found in MY database"));
    else
        foundMA_->setText(found ? QStringLiteral("This Genus FOUND in MASTER database")
                                : QStringLiteral("This Genus NOT found in MASTER database"));
}

void PlantFinderScreen::setLookIn(LookIn in, bool runChange)
{
    // Looking in the master needs one open, so a caller may ask for it freely and gets MY database
    // instead.
    if (in == LookIn::Master && !finder_->masterOpen())
        in = LookIn::My;
    {
        const QSignalBlocker a(lookinMY_);
        const QSignalBlocker b(lookinMaster_);
        (in == LookIn::Master ? lookinMaster_ : lookinMY_)->setChecked(true);
    }
    // Set before the message is shown and before the label texts, which depend on it. With signals
    // blocked above, the option and doMA_ change together here.
    doMA_ = in == LookIn::Master;
    // The band behind the option takes the colour of the database looked in.
    lookin_->setStyleSheet(doMA_ ? QStringLiteral("QGroupBox { background: rgb(0,255,128); }")
                                 : QStringLiteral("QGroupBox { background: rgb(128,255,255); }"));
    lookinLabel_->setText(doMA_ ? QStringLiteral("Exploring the Master Database")
                                : QStringLiteral("Exploring MY database"));
    // Callers pass false when a listing should stand or has been dealt with already; true replaces
    // it with the message, since its rows belong to the former choice.
    if (runChange)
        showMsgInPLTS();
}

void PlantFinderScreen::lookinChanged()
{
    // Clicking the option that is already checked comes here too and also replaces the listing
    // with the message.
    setLookIn(lookinMaster_->isChecked() ? LookIn::Master : LookIn::My, true);
}

void PlantFinderScreen::setLookups(bool newMaster)
{
    // The database looked in on entry decides below whether the listing can stay, so it is taken
    // before anything changes.
    const LookIn before = lookIn();
    const bool masterOpen = finder_->masterOpen();
    // A blank genus leaves nothing to look up: both codes go to 0, MY is always enabled, the
    // master is enabled if open, and the master is the one looked in when it can be.
    if (genus_->text().trimmed().isEmpty()) {
        lookinMY_->setEnabled(true);
        lookinMaster_->setEnabled(masterOpen);
        myGenuscd_ = maGenuscd_ = 0;
        initplts();
        foundMY_->clear();
        foundMA_->clear();
        setLookIn(masterOpen ? LookIn::Master : LookIn::My, false);
        return;
    }
    // searchText_ goes first because it is the form the genus lists are searched with; the box is
    // used only when that is empty.
    const QString name = searchText_.isEmpty() ? genus_->text().trimmed() : searchText_;
    LookIn in = before;
    myGenuscd_ = finder_->genusCode(LookIn::My, name);
    setFound(LookIn::My, myGenuscd_ != 0);
    lookinMY_->setEnabled(myGenuscd_ != 0);
    if (myGenuscd_ == 0)
        in = LookIn::Master;
    // A genus missing from the open master, or no open master at all, leads back to MY database,
    // even if it was not found there either.
    if (masterOpen) {
        maGenuscd_ = finder_->genusCode(LookIn::Master, name);
        setFound(LookIn::Master, maGenuscd_ != 0);
        lookinMaster_->setEnabled(maGenuscd_ != 0);
        if (maGenuscd_ == 0)
            in = LookIn::My;
        else if (mode_ == QLatin1String("A"))
            in = LookIn::Master;
    } else {
        maGenuscd_ = 0;
        foundMA_->clear();
        lookinMaster_->setEnabled(false);
        in = LookIn::My;
    }
    // Now the choice is settled against the one on entry. A genus found in both, or only in the
    // database looked in, keeps that database, and a master listing is emptied only if the master
    // is new. Otherwise a switch empties the list: with myGenuscd_ 0, maGenuscd_ 7 and MY looked
    // in before, the master is taken and the old rows go.
    const bool inBoth = myGenuscd_ != 0 && maGenuscd_ != 0;
    if (inBoth) {
        in = before;
        if (before == LookIn::Master && newMaster)
            initplts();
    } else if (myGenuscd_ != 0 && before == LookIn::My) {
        in = before;
    } else if (maGenuscd_ != 0 && before == LookIn::Master) {
        in = before;
        if (newMaster)
            initplts();
    } else if (in != before) {
        initplts();
    }
    // false, because the cases above have already decided whether the listing stays.
    setLookIn(in, false);
}

// ---------------------------------------------------------------- typing

void PlantFinderScreen::genusTyped()
{
    // The codes belong to the genus chosen before and no longer fit the text being typed. They
    // stay 0 until a genus or a match is chosen or setLookups() runs.
    myGenuscd_ = maGenuscd_ = 0;
    {
        const QSignalBlocker a(hybridX_);
        const QSignalBlocker b(hybridP_);
        hybridX_->setChecked(false);
        hybridP_->setChecked(false);
    }
    const FinderGenus g = typeFinderGenus(genus_->text(), genus_->cursorPosition());
    // A mark found in the text becomes the current one and ticks its box: the graft mark the
    // second box, any other mark the first.
    if (!g.mark.isEmpty()) {
        hybridG_ = g.mark;
        const QSignalBlocker a(hybridX_);
        const QSignalBlocker b(hybridP_);
        (g.mark == QString(plantdata::kGraftMark) ? hybridP_ : hybridX_)->setChecked(true);
    }
    genus_->setText(g.text);
    // The caret always goes to the end of the rewritten text, wherever the user was typing.
    genus_->setCursorPosition(int(g.text.size()));
    searchText_ = g.searchText;
    // Takes the match list away from the species and cultivar boxes, so moreCultivars() adds
    // nothing while the genus is typed.
    ctrlInUse_ = QLatin1Char('G');
    if (!finder_->masterOpen())
        lookinMaster_->setEnabled(false);
    showGenusList();
}

void PlantFinderScreen::showGenusList()
{
    // ar2_ and the rows of ar2x_ are filled in the same order, so chooseGenus() can use the row
    // number as an index.
    ar2_ = finder_->genusList(searchText_);
    ar2x_->clear();
    if (ar2_.isEmpty()) {
        ar2x_->hide();
        return;
    }
    for (const GenusLine& l : std::as_const(ar2_))
        ar2x_->addItem(l.text);
    // The list hangs directly under the genus box and is as wide as it, as high as the plant list
    // but at least 120 pixels.
    const QPoint at = genus_->mapTo(this, QPoint(0, genus_->height()));
    ar2x_->setGeometry(at.x(), at.y(), genus_->width(), std::max(120, list_->height()));
    ar2x_->show();
    ar2x_->raise();
}

void PlantFinderScreen::chooseGenus(int row)
{
    // Headings take up rows among the genera but are no genus, so choosing one does nothing.
    if (row < 0 || row >= ar2_.size() || ar2_[row].heading())
        return;
    const GenusLine& line = ar2_[row];
    genus_->setText(line.text);
    searchText_ = line.text;
    const bool masterOpen = finder_->masterOpen();
    LookIn in = lookIn();
    // A line marked G brings the code of MY database and any other line the master's code. The
    // code for the other database is looked up by name, as each numbers its genera by itself.
    if (line.from == QLatin1Char('G')) {
        lookinMY_->setEnabled(true);
        myGenuscd_ = line.genuscd;
        setFound(LookIn::My, true);
        if (masterOpen) {
            maGenuscd_ = finder_->genusCode(LookIn::Master, line.text);
            setFound(LookIn::Master, maGenuscd_ != 0);
            lookinMaster_->setEnabled(maGenuscd_ != 0);
            if (maGenuscd_ == 0)
                in = LookIn::My;
            else if (mode_ == QLatin1String("A"))
                in = LookIn::Master;
        }
    } else {
        lookinMaster_->setEnabled(true);
        maGenuscd_ = line.genuscd;
        setFound(LookIn::Master, true);
        myGenuscd_ = finder_->genusCode(LookIn::My, line.text);
        setFound(LookIn::My, myGenuscd_ != 0);
        lookinMY_->setEnabled(myGenuscd_ != 0);
        // Mode "A" takes the master whenever the genus is there. Otherwise the current database is
        // kept unless it lacks the genus: a master line with code 31 that MY database does not
        // have leads to the master.
        if (myGenuscd_ == 0 || mode_ == QLatin1String("A"))
            in = LookIn::Master;
    }
    ar2x_->hide();
    setLookIn(in, true);
}

void PlantFinderScreen::hybridBox(bool intergeneric, bool ticked)
{
    const QString mark = !ticked        ? QString()
                         : intergeneric ? QString(plantdata::kIntergenericMark)
                                        : QString(plantdata::kGraftMark);
    const QString text = finderGenusWithMark(genus_->text(), mark);
    genus_->setText(text);
    genus_->setCursorPosition(int(text.size()));
    // Called by hand because setText() emits no textEdited. It sets the tick boxes from the new
    // text, zeroes the genus codes and shows the genus list again.
    genusTyped();
    // Only unticking empties the mark; typing it away leaves it.
    hybridG_ = mark;
    genus_->setFocus();
    // Needed in addition to setFocus(), because a box that already has the focus gets no new
    // FocusIn event to empty the list.
    initplts();
}

void PlantFinderScreen::matchTyped(QLineEdit* box, QChar which)
{
    const QString text = box->text();
    const int caret = box->cursorPosition();
    // A space typed while matches for this same box are showing takes the first one. After "alb"
    // with its list open, "alb " has the caret at 4 and the space at index 3, so row 0 is chosen.
    // The test caret > 0 keeps the index from becoming -1.
    if (caret > 0 && text.at(caret - 1) == QLatin1Char(' ') && arx_->isVisible() && ctrlInUse_ == which &&
        !ar_.isEmpty()) {
        chooseMatch(0);
        return;
    }
    // Records whose matches ar_ holds; chooseMatch() and moreCultivars() go by it, so it is set
    // before the list is filled.
    ctrlInUse_ = which;
    const QString typed = text.trimmed();
    if (typed.size() < kFinderMinMatch) {
        arx_->hide();
        return;
    }
    const qint64 genuscd = chosenGenus();
    ar_ = which == QLatin1Char('S') ? finder_->speciesList(lookIn(), typed, genuscd)
                                    : finder_->cultivarList(lookIn(), typed, genuscd);
    matchTyped_ = typed;
    // A full page means there may be more, a shorter one is the last. Species lists are not paged.
    morePages_ = which == QLatin1Char('C') && ar_.size() == kCultivarPage;
    arx_->clear();
    if (ar_.isEmpty()) {
        arx_->hide();
        return;
    }
    for (const MatchLine& l : std::as_const(ar_))
        arx_->addItem(l.text);
    placeMatchList(box);
    arx_->show();
    arx_->raise();
}

void PlantFinderScreen::moreCultivars()
{
    if (!morePages_ || ctrlInUse_ != QLatin1Char('C') || ar_.isEmpty())
        return;
    // The text of the first page is used again, and the last line held tells where to continue. It
    // is passed by pointer into ar_, which is extended only after the call has returned.
    const QVector<MatchLine> page =
        finder_->cultivarList(lookIn(), matchTyped_, chosenGenus(), kCultivarPage, &ar_.constLast());
    // If the matches end exactly with a full page, the next read comes back empty and stops the
    // paging.
    morePages_ = page.size() == kCultivarPage;
    for (const MatchLine& l : page) {
        ar_ << l;
        arx_->addItem(l.text);
    }
}

void PlantFinderScreen::placeMatchList(QLineEdit* box)
{
    constexpr int kWidth = 300;
    constexpr int kHeight = 170;
    QPoint at = box->mapTo(this, QPoint(0, box->height()));
    // The list goes above the box if it would pass the lower edge. In a screen 600 high with the
    // box from 426 to 450, 450 + 170 is 620, so the list starts at 426 - 170 = 256; it is never
    // placed above 0.
    if (at.y() + kHeight > height())
        at.setY(box->mapTo(this, QPoint(0, 0)).y() - kHeight);
    arx_->setGeometry(at.x(), std::max(0, at.y()), kWidth, kHeight);
}

void PlantFinderScreen::hideLists()
{
    ar2x_->hide();
    arx_->hide();
}

void PlantFinderScreen::chooseMatch(int row)
{
    if (row < 0 || row >= ar_.size())
        return;
    // Copied, so that the match stays whole whatever happens to ar_ while messages and listings
    // are shown.
    const MatchLine line = ar_[row];
    const LookIn in = lookIn();
    arx_->hide();
    bool filledGenus = false;
    if (ctrlInUse_ == QLatin1Char('S')) {
        // Clearing from code emits no textEdited, so matchTyped() does not start again.
        species_->clear();
        // A species matched without a chosen genus brings its genus along, after a check that the
        // genus record exists; on failure nothing has been changed but the emptied box.
        if (chosenGenus() == 0) {
            if (line.genus.isEmpty() ||
                !plantdata::genusByCode(finder_->database(), finder_->schema(in), line.genuscd)) {
                prompter().message(QStringLiteral("Not Found in GENDATA"), QStringLiteral("Warning"),
                                   Icon::Question);
                return;
            }
            genusCodeOf(in) = line.genuscd;
            setFound(in, true);
            const LookIn other = otherThan(in);
            // The same genus is looked up by name in the other database as well, which is always
            // possible for MY database and needs an open master otherwise.
            if (other == LookIn::My || finder_->masterOpen()) {
                genusCodeOf(other) = finder_->genusCode(other, line.genus);
                setFound(other, genusCodeOf(other) != 0);
                (other == LookIn::My ? lookinMY_ : lookinMaster_)->setEnabled(genusCodeOf(other) != 0);
            }
            genus_->setText(line.genus);
            searchText_ = line.genus;
        }
        showListing(finder_->listSpecies(in, chosenGenus(), line.speciescd, order_));
    } else {
        cultivar_->clear();
        if (chosenGenus() == 0) {
            const auto genus = plantdata::genusByCode(finder_->database(), finder_->schema(in), line.genuscd);
            if (!genus) {
                prompter().message(in == LookIn::My ? QStringLiteral("EROR: Not found in GENDATA")
                                                    : QStringLiteral("EROR: Not found in MGENDATA"),
                                   QStringLiteral("Warning"), Icon::Question);
                return;
            }
            genus_->setText(genus->genus);
            searchText_ = genus->genus;
            genusCodeOf(in) = line.genuscd;
            filledGenus = true;
        }
        // A cultivar match stands for one plant, so the listing is read by its record and not by
        // genus and species.
        showListing(finder_->listPlant(in, line.recno));
    }
    list_->setFocus();
    // Run after the listing, as it looks the new genus up in both databases and sets the options.
    // false tells it that the master is the same, so the listing just shown can stay.
    if (filledGenus)
        setLookups(false);
}

// ---------------------------------------------------------------- events

bool PlantFinderScreen::eventFilter(QObject* watched, QEvent* e)
{
    // Going back to the genus box starts a new search, so the old listing is emptied at once.
    if (watched == genus_ && e->type() == QEvent::FocusIn)
        initplts();
    // Moving the mouse onto a popup gives it the focus, and losing that focus again is what hides
    // it below.
    if ((watched == ar2x_ || watched == arx_) && e->type() == QEvent::Enter)
        static_cast<QWidget*>(watched)->setFocus();
    if ((watched == ar2x_ || watched == arx_) && e->type() == QEvent::FocusOut)
        static_cast<QWidget*>(watched)->hide();
    if (watched == addNew_ && e->type() == QEvent::Enter)
        showAddMessage(true);
    if (watched == addNew_ && e->type() == QEvent::Leave)
        showAddMessage(false);
    // The filter only watches: each event goes on to the base class, whose answer decides whether
    // it is swallowed.
    return Screen::eventFilter(watched, e);
}

void PlantFinderScreen::mousePressEvent(QMouseEvent* e)
{
    // A press on the bare screen closes popups that never had the focus, for which no FocusOut
    // would come.
    hideLists();
    Screen::mousePressEvent(e);
}

} // namespace mb::plantadd
