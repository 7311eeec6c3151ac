/*
 * Builds and fills the screen where waiting specimens are moved into a container filling or out of
 * it, and keeps its boxes in step with what is pending. The constructor builds the widgets before
 * startUp() loads data into them; on a read-only database the screen closes itself instead. rows_
 * holds the pending contents and waiting_ the specimens to choose from. After a change to either,
 * fillContents() or fillWaiting() must redraw the list, because chosenContent() and
 * chosenWaiting() turn a list position back into an index. adding_ decides throughout whether a
 * new filling is made or an existing one edited.
 */
#include "containers/screens/ContainerScreen.h"

#include "containerphotos/screens/ContainerPhotosContract.h"
#include "containers/ContainerRows.h"
#include "containers/MultiPots.h"
#include "containers/Repairs.h"
#include "containers/screens/ScreenParts.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/SpecimenRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringBuilder>
#include <QTimer>
#include <QVBoxLayout>

namespace mb::containers {

namespace {

// The validator bounds only what can be typed; the moves still compare the number with the
// quantity at hand. An empty box reads as 0 through toInt().
QLineEdit* numberBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Whole numbers from 0: a minus sign is refused as it is typed.
    box->setValidator(new QIntValidator(0, 9999, box));
    return box;
}

// With 10, 3 and 7 the text is "Specimens available= 10 - 3 = 7". left is passed in and not worked
// out here, so build() can also ask for the widest text to size the box.
QString availableText(int available, int taken, int left)
{
    return QStringLiteral("Specimens available= ") % QString::number(available) % QStringLiteral(" - ") %
           QString::number(taken) % QStringLiteral(" = ") % QString::number(left);
}

} // namespace

// build() runs even when the screen is going to refuse, so the widgets exist whatever happens
// next. Without a drive table an empty one is made, so guide_ gets a table either way.
ContainerScreen::ContainerScreen(ScreenContext& context,
                                 std::shared_ptr<const photostore::PhotoFinder> finder,
                                 const ContainerScreenContract::Args& args,
                                 std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links,
                                 QWidget* parent)
    : Screen(context, kName, parent), args_(args),
      adding_(args.adding), filling_{args.potcd, args.potno, args.fillno}, photo_(this, std::move(finder)),
      guide_(plantdata::startDrives(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()),
             links)
{
    setWindowTitle(QStringLiteral("ZK100S90 - Working with Containers"));
    setWindowFlags(kCloseBoxOnly);
    build();
    if (!writable(session())) {
        // The container list is not open on a read-only database: nothing here can work.
        refused_ = true;
        // reject() is put off to the event loop, because closing from inside the constructor would
        // come before the screen is shown. refused_ is set first, as done() reads it when the
        // close arrives.
        tellReadOnly(prompter());
        QTimer::singleShot(0, this, [this] { reject(); });
    } else {
        startUp();
    }
    resize(1100, 760);
    finishInit();
}

// The returned function runs later than this one, so it captures copies of the two pointers and
// not the services reference. The photo finder is made per screen, from the session the screen is
// opened with.
ScreenFactory ContainerScreen::factory(const ProgramServices& services)
{
    auto drives = services.drives;
    LinkOpener* links = services.links;
    return [drives, links](ScreenContext& context, const QVariantMap& args,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        auto finder = photostore::PhotoFinder::fromSession(context.session, drives);
        return std::make_unique<ContainerScreen>(
            context, std::move(finder), ContainerScreenContract::Args::fromMap(args), drives, links, parent);
    };
}

// Makes the widgets, lays them out and connects them. Apart from the event choices it loads no
// data; that is left to startUp(). Widgets are created before the layouts that place them, and
// those that come and go during a move are set to keep their room.
void ContainerScreen::build()
{
    grindx_ = pickBox(this, QStringLiteral("Grindx"));
    areaindx_ = pickBox(this, QStringLiteral("Areaindx"));
    param1_ = shownBox(this, QStringLiteral("param1"), QString());
    param2_ = shownBox(this, QStringLiteral("param2"), QString());
    smns_ = new QListWidget(this);
    smns_->setObjectName(QStringLiteral("SMNSindx"));
    potlist_ = new QListWidget(this);
    potlist_->setObjectName(QStringLiteral("potlistx"));
    for (QListWidget* l : {smns_, potlist_})
        l->setFont(QFont(QStringLiteral("Monospace")));
    potListMsg_ = namedLabel(this, QStringLiteral("potListMsg"), QString());
    QPushButton* removeButton = pushButton(this, QStringLiteral("Command6"), QStringLiteral("Remove"));
    QPushButton* profileWaiting =
        pushButton(this, QStringLiteral("goto100023"), QStringLiteral("Specimen Profile"));
    QPushButton* profileContent =
        pushButton(this, QStringLiteral("cmdGoToProf"), QStringLiteral("Specimen Profile"));
    select_ = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("\u2193"),
                         QStringLiteral("Choose selected specimen(s) for Adding to Container"));
    remove_ = pushButton(this, QStringLiteral("cmdRemove"), QStringLiteral("\u2191"),
                         QStringLiteral("Remove selected specimen(s) from container"));
    addThis_ = pushButton(this, QStringLiteral("cmdaddthis"), QStringLiteral("\u2193"),
                          QStringLiteral("Add above specimen(s) to the Ready to Add list"));
    addCont_ = pushButton(this, QStringLiteral("cmdaddcont"), QStringLiteral("\u2191"),
                          QStringLiteral("Remove selected specimen(s) from container"));
    plname_ = shownBox(this, QStringLiteral("PLname"), QString());
    gardref_ = shownBox(this, QStringLiteral("gardref"), QString());
    lblQty_ = namedLabel(this, QStringLiteral("lblQty"), QStringLiteral("Quantity"));
    qty_ = numberBox(this, QStringLiteral("qty"));
    all_ = pushButton(this, QStringLiteral("cmdAll"), QStringLiteral("All"));
    smnsmsg_ = shownBox(this, QStringLiteral("smnsmsg"), QString());
    // Sized for the longest text numberBox() allows, so the message isn't cut off when the numbers
    // grow.
    widenFor(*smnsmsg_, availableText(9999, 9999, 9999));
    const db::Database& db = session().data();
    // The event boxes are filled from these two vectors in the same order, so moveIn(), moveOut()
    // and add() use the box position directly as the index.
    inEvents_ = eventChoices(db, false);
    outEvents_ = eventChoices(db, true);
    lbOut_ = namedLabel(this, QStringLiteral("lb_Culturedea"), QStringLiteral("Select an Event"));
    outList_ = eventBox(this, outEvents_, QStringLiteral("EVCDSx"));
    lbIn_ = namedLabel(this, QStringLiteral("lb_Cultured2"), QStringLiteral("Select an Event"));
    inList_ = eventBox(this, inEvents_, QStringLiteral("EVCDS2x"));
    lblDate_ = namedLabel(this, QStringLiteral("lblDATE"), QStringLiteral("Event Date"));
    // date_ belongs to a single move while editing; date2_ is the one date for the whole filling
    // when adding.
    date_ = dateBox(this, session().datefmt, QStringLiteral("EventDt"));
    lblDate2_ = namedLabel(this, QStringLiteral("lblEventDt2"), QStringLiteral("Event Date"));
    date2_ = dateBox(this, session().datefmt, QStringLiteral("EventDt2"));
    lblPots_ = namedLabel(this, QStringLiteral("lblPOTSx"), QStringLiteral("Select a container"));
    potsx_ = pickBox(this, QStringLiteral("POTSx"));
    potno_ = shownBox(this, QStringLiteral("potno"), QString());
    fillno_ = shownBox(this, QStringLiteral("fillno"), QString());
    potno_->setEnabled(false);
    fillno_->setEnabled(false);
    fillde_ = new QLineEdit(this);
    fillde_->setObjectName(QStringLiteral("FillDe"));
    bindToField(fillde_, QStringLiteral("potfills"), QStringLiteral("fillde"));
    showPH_ =
        pushButton(this, QStringLiteral("cmdSHOWPH"), QStringLiteral("Show current container contents"));
    free_ = pushButton(this, QStringLiteral("cmdFree"), QStringLiteral("Find an Empty Container"));
    multi_ = new QCheckBox(QStringLiteral("Use Multiple pots"), this);
    multi_->setObjectName(QStringLiteral("chkMulti"));
    multi_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    multiPart_ = new QWidget(this);
    perPot_ = numberBox(multiPart_, QStringLiteral("qtyperpot"));
    emptyPots_ = shownBox(multiPart_, QStringLiteral("emptypots"), QStringLiteral("0"));
    potsUsed_ = shownBox(multiPart_, QStringLiteral("potsUsed"), QStringLiteral("0"));
    perPot_->setText(QStringLiteral("0"));
    auto* multiGrid = new QGridLayout(multiPart_);
    multiGrid->addWidget(
        namedLabel(multiPart_, QStringLiteral("lbQperpot"), QStringLiteral("Specimens to add per Pot")), 0,
        0);
    multiGrid->addWidget(perPot_, 0, 1);
    multiGrid->addWidget(
        namedLabel(multiPart_, QStringLiteral("lbEmptypots"), QStringLiteral("Qty.Empty Pots")), 1, 0);
    multiGrid->addWidget(emptyPots_, 1, 1);
    multiGrid->addWidget(
        namedLabel(multiPart_, QStringLiteral("lbpotsUsed"), QStringLiteral("No. of Pots Reqd.")), 2, 0);
    multiGrid->addWidget(potsUsed_, 2, 1);
    add_ = pushButton(this, QStringLiteral("cmdADD"), QStringLiteral("Add"));
    change_ = pushButton(this, QStringLiteral("cmdCHANGE"), QStringLiteral("Save Changes"));
    empty_ = pushButton(this, QStringLiteral("cmdEmpty"), QStringLiteral("Empty this Container"));
    emptyMulti_ = pushButton(this, QStringLiteral("EmptyMulti"), QStringLiteral("Empty Multiple Pots"));
    photos_ = pushButton(this, QStringLiteral("contnrpics"), QStringLiteral("Container Photos"));
    QPushButton* clearButton = pushButton(this, QStringLiteral("cmdClear"), QStringLiteral("CLEAR"));
    QPushButton* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    QPushButton* help = helpButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    // Dragged, it shows the no-drop pointer over the whole screen: no control here gives help.
    new HelpDrop(*this, help, {});
    wireCloseButton(close);
    QPushButton* browCont = pushButton(this, QStringLiteral("browCont"), QStringLiteral("CONTLIST"));
    QPushButton* browWf = pushButton(this, QStringLiteral("browwf"), QStringLiteral("wfPOTLIST"));
    QPushButton* browMulti = pushButton(this, QStringLiteral("cmdwfMulti"), QStringLiteral("WFMULTI"));
    browMulti->setVisible(session().hollisfernguy);
    connect(browCont, &QPushButton::clicked, this, [this] { showContlist(); });
    connect(browWf, &QPushButton::clicked, this, [this] { showFilling(); });
    connect(browMulti, &QPushButton::clicked, this, [this] { showFreePots(); });
    plantno_ = namedLabel(this, QStringLiteral("plantno"), QString());
    specimenno_ = namedLabel(this, QStringLiteral("specimenno"), QString());
    specname_ = namedLabel(this, QStringLiteral("specname"), QString());

    auto* left = new QVBoxLayout;
    auto* places = new QGridLayout;
    places->addWidget(grindx_, 0, 0);
    places->addWidget(param1_, 0, 1);
    places->addWidget(areaindx_, 1, 0);
    places->addWidget(param2_, 1, 1);
    left->addLayout(places);
    left->addWidget(namedLabel(this, QStringLiteral("contlstmsg"),
                               QStringLiteral("List of Specimens selected to ADD to a Container")));
    left->addWidget(smns_, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(removeButton);
    listButtons->addWidget(profileWaiting);
    listButtons->addStretch(1);
    left->addLayout(listButtons);
    // Down and up start a move between the lists; the arrow that finishes it
    // stands beside the quantity it moves, so no down arrow ever takes the
    // up arrow's place.
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(select_);
    arrows->addWidget(remove_);
    arrows->addWidget(
        namedLabel(this, QStringLiteral("Label1"),
                   QStringLiteral("<== Use this button to remove specimens from this container")));
    arrows->addStretch(1);
    left->addLayout(arrows);
    auto* compose = new QGridLayout;
    compose->addWidget(plname_, 0, 0, 1, 5);
    compose->addWidget(gardref_, 1, 0, 1, 5);
    compose->addWidget(lblQty_, 2, 0);
    compose->addWidget(qty_, 2, 1);
    compose->addWidget(all_, 2, 2);
    compose->addWidget(smnsmsg_, 2, 3);
    auto* moves = new QHBoxLayout;
    moves->addWidget(addThis_);
    moves->addWidget(addCont_);
    compose->addLayout(moves, 2, 4);
    compose->addWidget(lbOut_, 3, 0);
    compose->addWidget(outList_, 3, 1);
    compose->addWidget(lbIn_, 4, 0);
    compose->addWidget(inList_, 4, 1);
    compose->addWidget(lblDate_, 3, 2);
    compose->addWidget(date_, 3, 3);
    compose->addWidget(lblDate2_, 4, 2);
    compose->addWidget(date2_, 4, 3);
    // What composing shows and hides keeps its room: the lists, the buttons
    // and the window stay as they are when a move starts or ends.
    for (QPushButton* b : {select_, remove_, addThis_, addCont_})
        narrowToCaption(*b);
    keepRoomWhenHidden({select_, remove_, addThis_, addCont_, plname_, gardref_, lblQty_, qty_, all_,
                        smnsmsg_, lbOut_, outList_, lbIn_, inList_, lblDate_, date_, lblDate2_, date2_});
    left->addLayout(compose);
    left->addWidget(potListMsg_);
    left->addWidget(potlist_, 1);
    auto* contentButtons = new QHBoxLayout;
    contentButtons->addWidget(profileContent);
    contentButtons->addWidget(plantno_);
    contentButtons->addWidget(specimenno_);
    contentButtons->addWidget(specname_, 1);
    left->addLayout(contentButtons);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(flag());
    right->addLayout(top);
    auto* potGrid = new QGridLayout;
    potGrid->addWidget(lblPots_, 0, 0);
    potGrid->addWidget(potsx_, 0, 1);
    potGrid->addWidget(namedLabel(this, QStringLiteral("lblPotno"), QStringLiteral("Container Item No ")), 1,
                       0);
    potGrid->addWidget(potno_, 1, 1);
    potGrid->addWidget(namedLabel(this, QStringLiteral("lblFillno"), QStringLiteral("Fill No")), 2, 0);
    potGrid->addWidget(fillno_, 2, 1);
    potGrid->addWidget(namedLabel(this, QStringLiteral("lblFillDe"), QStringLiteral("Fill Description")), 3,
                       0);
    potGrid->addWidget(fillde_, 3, 1);
    right->addLayout(potGrid);
    right->addWidget(showPH_);
    right->addWidget(free_);
    right->addWidget(photo_.image(), 1);
    right->addWidget(photo_.name());
    right->addWidget(multi_);
    right->addWidget(multiPart_);
    for (QPushButton* b : {add_, change_, empty_, emptyMulti_, photos_, clearButton})
        right->addWidget(b);
    right->addStretch(1);
    const ScreenHelp guide = wireScreenHelp(
        *this, QStringLiteral("UG100S9001"), QStringLiteral("UG100S9001"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        true);
    guide.balloons->hide();
    // The right click is taken as a signal, so no standard menu opens and the gardener's notes
    // come up instead.
    grindx_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grindx_, &QWidget::customContextMenuRequested, this, [this] { editGardenerSite(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(guide.uglink);
    bottom->addWidget(browCont);
    bottom->addWidget(browWf);
    bottom->addWidget(browMulti);
    bottom->addWidget(help);
    bottom->addStretch(1);
    bottom->addWidget(close);
    right->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    // activated reports only a user's own choice, so code that sets the index has to call
    // chooseGardener() itself, as startUp() does. The combo box counts from 0 and the pick lists
    // from 1.
    connect(grindx_, &QComboBox::activated, this, [this](int row) { chooseGardener(row + 1); });
    connect(potsx_, &QComboBox::activated, this, [this] { choosePot(); });
    connect(smns_, &QListWidget::itemClicked, this, [this] {
        const int row = chosenWaiting();
        if (row < 0) {
            prompter().notice(QStringLiteral("Select a Specimen and try again"), QStringLiteral("WARNING"),
                              Icon::Exclamation, 1000);
        } else if (waiting_[row].isEnd()) {
            prompter().message(
                QStringLiteral("To add a specimen to this list:\nUse the \"ADD TO LIST\" button in the "
                               "initial screen\nof this program"),
                QStringLiteral("Tip"), Icon::Information);
        } else {
            // The three labels show the chosen specimen for reading only; the commands look up the
            // current line again.
            specname_->setText(waiting_[row].text);
            plantno_->setText(QString::number(waiting_[row].plantno));
            specimenno_->setText(QString::number(waiting_[row].specimenno));
        }
    });
    connect(potlist_, &QListWidget::itemClicked, this, [this] {
        const int row = chosenContent();
        if (row < 0) {
            prompter().message(QStringLiteral("Select a Container Specimen and try again"),
                               QStringLiteral("WARNING"), Icon::Exclamation);
            return;
        }
        plantno_->setText(QString::number(rows_[row].plantno));
        specimenno_->setText(QString::number(rows_[row].specimenno));
    });
    connect(select_, &QPushButton::clicked, this, [this] { startFromList(); });
    connect(addThis_, &QPushButton::clicked, this, [this] { moveIn(); });
    connect(remove_, &QPushButton::clicked, this, [this] { startFromFilling(); });
    connect(addCont_, &QPushButton::clicked, this, [this] { moveOut(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { removeWaiting(); });
    // textEdited follows typing but not setText(), so code that fills the box refreshes the
    // message itself where needed.
    connect(qty_, &QLineEdit::textEdited, this, [this] { refreshAvailable(); });
    // allQty_ was set when the move started: the waiting quantity on the way in, the row's
    // quantity on the way out.
    connect(all_, &QPushButton::clicked, this, [this] { qty_->setText(QString::number(allQty_)); });
    // toggled also fires when code changes the tick, but not when it sets the state the box
    // already has. That is why startUp() and moveIn() also call multipleChanged() directly.
    connect(multi_, &QCheckBox::toggled, this, [this] { multipleChanged(); });
    connect(perPot_, &QLineEdit::textEdited, this, [this] { perPotChanged(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
    connect(add_, &QPushButton::clicked, this, [this] { add(); });
    connect(change_, &QPushButton::clicked, this, [this] { saveChanges(); });
    connect(free_, &QPushButton::clicked, this, [this] { findEmpty(); });
    connect(showPH_, &QPushButton::clicked, this, [this] { showContents(); });
    connect(empty_, &QPushButton::clicked, this, [this] { emptyFilling(); });
    connect(photos_, &QPushButton::clicked, this, [this] {
        // With no container chosen there is nothing to show photos of, so the click does nothing.
        // The photo screen is modeless and this one stays usable beside it.
        if (filling_.potcd != 0)
            openModeless<ContainerPhotosContract>(QStringLiteral("XXXX"),
                                                  {filling_.potcd, filling_.potno, filling_.fillno});
    });
    connect(emptyMulti_, &QPushButton::clicked, this, [this] { emptyPots(chosenContent()); });
    connect(profileWaiting, &QPushButton::clicked, this, [this] {
        const int row = chosenWaiting();
        if (row < 0 || waiting_[row].isEnd()) {
            prompter().message(QStringLiteral("Select a Specimen and try again"), QStringLiteral("WARNING"),
                               Icon::Exclamation);
            return;
        }
        // If the specimen can't be found, the default row supplies its recno, and the profile is
        // opened with that.
        const qint64 recno = specimenRow(session().data(), waiting_[row].plantno, waiting_[row].specimenno)
                                 .value_or(SpecimenRow{})
                                 .recno;
        profileOf(recno, waiting_[row].plantno, true);
    });
    connect(profileContent, &QPushButton::clicked, this, [this] {
        const int row = chosenContent();
        if (rows_.isEmpty() || row < 0) {
            prompter().message(QStringLiteral("Select a Specimen and try again"), QStringLiteral("WARNING"),
                               Icon::Exclamation);
            return;
        }
        // Content rows carry their specimen's record number already, so no lookup is needed as for
        // the waiting list.
        profileOf(rows_[row].oSMNrecno, rows_[row].plantno, false);
    });
}

// Fills the screen once, after build(). The order counts: the stored rows are read and, if needed,
// repaired before they are shown, and the gardener's areas are loaded before the caller's area is
// looked up. Repairs collect their notices and show them here.
void ContainerScreen::startUp()
{
    Session& s = session();
    const db::Database& db = s.data();
    pots_ = events::containerChoices(db, true, adding_);
    for (const events::ContainerChoice& c : pots_)
        potsx_->addItem(c.text);
    // A combo box selects its first item by itself as soon as it is filled. Without this a
    // container would seem to be chosen before the user picked one.
    potsx_->setCurrentIndex(-1);
    emptyMulti_->hide();
    if (adding_) {
        for (QWidget* w :
             {static_cast<QWidget*>(change_), static_cast<QWidget*>(photos_), static_cast<QWidget*>(empty_)})
            w->hide();
        potListMsg_->setText(QStringLiteral("Specimens to ADD to this Container (Click the ADD button)"));
    } else {
        add_->hide();
        multi_->hide();
        // Several pots can only be chosen for a new filling, so moveIn() must not deal with the
        // tick when editing.
        multiFit_ = false;
        for (int i = 0; i < pots_.size(); ++i)
            if (pots_[i].potcd == filling_.potcd)
                potsx_->setCurrentIndex(i);
        potListMsg_->setText(
            QStringLiteral("Specimens IN or to ADD to this Container (Click the CHANGE button)"));
        rows_ = fillingContents(db, filling_);
        // Item number 0 marks a filling that needs repair. The keys of the rows just read tell
        // fixEmpty() which specimens belong to it; only a Fixed outcome changes filling_ and reads
        // the rows again.
        if (filling_.potno == 0) {
            QVector<SpecimenKey> keys;
            for (const ContentRow& r : rows_)
                keys << SpecimenKey{r.plantno, r.specimenno};
            const EmptyFix fix = fixEmpty(s, filling_.potcd, keys);
            fix.told.show(prompter());
            if (fix.outcome == EmptyFix::Fixed) {
                // The screen goes on with the repaired item, so its saves and emptying find the rows.
                filling_.potno = fix.potno;
                filling_.fillno = fix.fillno;
                rows_ = fillingContents(db, filling_);
            }
        }
        // Set after the repair so that the boxes show the repaired numbers, not the 0 the screen
        // was opened with.
        potno_->setText(QString::number(filling_.potno));
        fillno_->setText(QString::number(filling_.fillno));
        // One row with a placing number means several pots hold the same specimen, so the button
        // for emptying them replaces the one for a single container.
        if (rows_.size() == 1 && rows_.first().multino > 0) {
            empty_->hide();
            emptyMulti_->show();
        }
        photo_.show(s, filling_.potcd, prompter());
        lblPots_->setText(QStringLiteral("Container"));
        // An existing filling stays in its container, so the choice is locked and the search for
        // an empty one hidden.
        potsx_->setEnabled(false);
        // The event for moving in is hidden only for now: startFromList() brings it back for each
        // move and clear() hides it again. date2_ serves adding alone.
        for (QWidget* w : {static_cast<QWidget*>(free_), static_cast<QWidget*>(showPH_),
                           static_cast<QWidget*>(lbIn_), static_cast<QWidget*>(inList_),
                           static_cast<QWidget*>(date2_), static_cast<QWidget*>(lblDate2_)})
            w->hide();
        fillde_->setText(fillDescription(db, filling_.potcd, filling_.potno, filling_.fillno));
    }
    fillContents();
    clear();
    for (const PickRow& r : s.gr)
        grindx_->addItem(r.text);
    // The caller's gardener and area, found in the lists as this screen fills them.
    if (const int gr = args_.grno == 0 ? 0 : rowOf(s.gr, args_.grno); gr > 0) {
        grindx_->setCurrentIndex(gr - 1);
        chooseGardener(gr);
        if (const int area = args_.gnareacd == 0 ? 0 : rowOf(areas_, args_.gnareacd); area > 0)
            areaindx_->setCurrentIndex(area - 1);
    }
    fillWaiting(true);
    Told told;
    fixClosedEmpty(s, told);
    told.show(prompter());
    // The direct call is needed because setChecked(false) gives no signal on a box that is already
    // unticked. When adding, it hides the fields for several pots and redraws the contents.
    multi_->setChecked(false);
    multipleChanged();
}

// accept() and reject() both end here, so the list is tidied however the screen closes. A refused
// screen skips it, since the container list isn't open then.
void ContainerScreen::done(int result)
{
    if (!refused_)
        dropPutBack(session());
    Screen::done(result);
}

void ContainerScreen::fillWaiting(bool starting)
{
    const int row = smns_->currentRow();
    waiting_ = waitingList(session(), starting);
    smns_->clear();
    for (const WaitingLine& l : waiting_)
        smns_->addItem(l.text);
    smns_->setCurrentRow(starting || row < 0 ? 0 : qMin(row, smns_->count() - 1));
}

// lines_ is made anew from rows_ and holds the index of the row behind each line. After a row is
// added or removed the old indexes are wrong, so this must run before chosenContent() is used
// again. The selection goes back to the first line.
void ContainerScreen::fillContents()
{
    lines_ = contentLines(session(), rows_, true);
    potlist_->clear();
    for (const ContentLine& l : lines_)
        potlist_->addItem(l.text);
    potlist_->setCurrentRow(0);
}

// Ends a move, finished or not, and returns to the two starting arrows. It changes neither rows_
// nor the waiting list: a move that was only started has written nothing, and a finished one has
// been applied before this call.
void ContainerScreen::clear()
{
    composing_ = Composing::Rest;
    for (QWidget* w :
         {static_cast<QWidget*>(plname_), static_cast<QWidget*>(gardref_), static_cast<QWidget*>(all_),
          static_cast<QWidget*>(smnsmsg_), static_cast<QWidget*>(lblQty_), static_cast<QWidget*>(qty_),
          static_cast<QWidget*>(lblDate_), static_cast<QWidget*>(date_), static_cast<QWidget*>(lbOut_),
          static_cast<QWidget*>(outList_), static_cast<QWidget*>(addThis_), static_cast<QWidget*>(addCont_)})
        w->hide();
    // When adding, the event box belongs to the whole filling and has to stay visible for add().
    if (!adding_) {
        lbIn_->hide();
        inList_->hide();
    }
    select_->show();
    remove_->show();
}

// row counts from 1; 0 means nothing chosen and leaves the areas alone. The areas of the chosen
// gardener replace the old ones in areas_ and in the box together, so that a box position still
// finds its key.
void ContainerScreen::chooseGardener(int row)
{
    const Session& s = session();
    if (row <= 0)
        return;
    const qint64 grno = keyAt(s.gr, row).value_or(0);
    int first = 1;
    // first comes back as the row to preselect, counted from 1: 1 selects index 0. qMax() keeps a
    // 0 from turning into -1, which would select nothing.
    areas_ = plantdata::gardenerAreas(s, grno, QStringLiteral("None"), &first);
    areaindx_->clear();
    for (const PickRow& r : areas_)
        areaindx_->addItem(r.text);
    areaindx_->setCurrentIndex(qMax(0, first - 1));
    // The gardener with key 3 gets two fixed captions in place of the session's own.
    param1_->setText(grno == 3 ? QStringLiteral("SPECIAL") : s.param1());
    param2_->setText(grno == 3 ? QStringLiteral("Plant/Seed Suppliers") : s.param2());
}

// Takes the chosen container over into filling_ and counts its empty items. fromTick is true when
// multipleChanged() is the caller and stops this method from calling it back; otherwise the two
// would call each other without end.
void ContainerScreen::choosePot(bool fromTick)
{
    const int row = potsx_->currentIndex();
    if (row < 0 || row >= pots_.size()) {
        potno_->setText(QStringLiteral("0"));
        fillno_->setText(QStringLiteral("0"));
        return;
    }
    // filling_ goes back to zeros together with the selection. If the earlier container stayed in
    // it, add() would see a potcd and could place the specimens there.
    if (!pots_[row].free) {
        prompter().message(QStringLiteral("Cannot use - no free containers"), QString(), Icon::None);
        potno_->setText(QStringLiteral("0"));
        fillno_->setText(QStringLiteral("0"));
        potsx_->setCurrentIndex(-1);
        filling_ = {};
        return;
    }
    filling_ = {pots_[row].potcd, pots_[row].potno, pots_[row].fillno};
    potno_->setText(QString::number(filling_.potno));
    fillno_->setText(QString::number(filling_.fillno));
    freePots_ = events::emptyItems(session().data(), filling_.potcd);
    if (freePots_.problem == events::EmptyItems::QuantityZero)
        prompter().message(QStringLiteral("Quantity is Zero. Edit and fix in the program Setup>ZK628"),
                           QStringLiteral("Warning"), Icon::Question);
    // add() reads this box to decide whether there are enough pots, so it has to follow each
    // change of container.
    emptyPots_->setText(QString::number(freePots_.items.size()));
    if (!fromTick)
        multipleChanged(true);
}

// Brings the pending rows in line with the tick and the pot numbers on screen. It runs after a
// change of tick, container, quantity per pot or contents. A filling being edited keeps its stored
// numbers, so the method returns at once then.
void ContainerScreen::multipleChanged(bool fromChoice)
{
    if (!adding_)
        return;
    const bool on = multi_->isChecked();
    // Asked for anew on each call; all rows get the same number. Without the tick it is 0, which
    // elsewhere means no placing in several pots.
    multino_ = on ? nextPlacingNo(session().data()) : 0;
    const int perPot = perPot_->text().toInt();
    for (ContentRow& r : rows_) {
        r.multino = multino_;
        r.qtyperpot = on ? perPot : 0;
        r.potsused = on ? potsUsed_->text().toInt() : 0;
    }
    multiPart_->setVisible(on);
    // The container is read again so that the count of empty pots is current when the fields
    // appear. It is skipped when choosePot() made the call, as it has just done that.
    if (on && !fromChoice && potsx_->currentIndex() >= 0)
        choosePot(true);
    fillContents();
}

// The pots needed are worked out from the first row, since several pots hold one specimen alone. A
// quantity per pot of 0, or no row, leaves the old number standing. potsUsed_ must be set before
// multipleChanged(), which copies it into the rows.
void ContainerScreen::perPotChanged()
{
    const int perPot = perPot_->text().toInt();
    if (perPot > 0 && !rows_.isEmpty())
        potsUsed_->setText(QString::number(potsNeeded(rows_.first().wfQty, perPot)));
    multipleChanged();
}

// With 5 at hand and 2 typed the message ends in "5 - 2 = 3". Nothing is refused here: typing 7
// shows -2, and moveIn() or moveOut() turns it down.
void ContainerScreen::refreshAvailable()
{
    if (!adding_)
        change_->show();
    const int q = qty_->text().toInt();
    smnsmsg_->setText(availableText(smnsCount_, q, smnsCount_ - q));
}

// The list has one line for each entry of waiting_, in the same order, so the line number is the
// index. -1 means no selection; the end line is a valid index, and callers test for it themselves.
int ContainerScreen::chosenWaiting() const
{
    const int row = smns_->currentRow();
    return row >= 0 && row < waiting_.size() ? row : -1;
}

// Returns an index into rows_, not the line number, as the list can hold lines that stand for no
// row. Those carry a negative row, so callers treat them like no selection by testing for less
// than 0.
int ContainerScreen::chosenContent() const
{
    const int line = potlist_->currentRow();
    return line >= 0 && line < lines_.size() ? lines_[line].row : -1;
}

} // namespace mb::containers
