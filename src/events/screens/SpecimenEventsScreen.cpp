/*
 * Adds, changes or deletes one event of a specimen, together with the container stay that some
 * event types carry. The constructor loads the specimen and event, fills the controls and only
 * then connects the signals that react to edits. Choosing an event type runs codeChanged(), which
 * decides whether the container part applies and has setUpContainerPart() read the history;
 * containerChosen() then works out item, fill, photo and occupancy. add() and save() reuse what
 * those steps left in last_, contents_ and moves_, collect everything in a plan, and write only
 * after the checks and questions have passed. Small child screens supply a free item, empty
 * multiple pots or show history.
 */
#include "events/screens/SpecimenEventsScreen.h"

#include "containers/screens/EmptyPotsContract.h"
#include "events/screens/ContainerUsageContract.h"
#include "events/screens/PotHistoryContract.h"
#include "events/screens/PotUsageContract.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenFoot.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/PlantNames.h"
#include "plantdata/Tasks.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringBuilder>
#include <QVBoxLayout>

namespace mb::events {

namespace {

const QString kConfirm = QStringLiteral("Confirmation required");

// add() treats these two codes specially: a specimen in multiple pots is sent to another screen
// for them, and closing the previous stay is asked about beforehand and reported afterwards.
bool isRepot(const QString& code)
{
    return code == kPottedOn || code == kRepotNew;
}

} // namespace

// The order matters throughout: controls are built before they are filled, the code and container
// lists are loaded before codeChanged() looks into them, and signals are connected after the
// values are set. doingInit_ stays true during the main fill so that changed() and the multi-pot
// counting keep quiet.
SpecimenEventsScreen::SpecimenEventsScreen(ScreenContext& context,
                                           std::shared_ptr<const photostore::PhotoFinder> finder,
                                           const SpecimenEventsContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), photo_(this, std::move(finder))
{
    setWindowTitle(QStringLiteral("ZK100S26 - Working with an Event"));
    setWindowFlags(kCloseBoxOnly);
    const db::Database& db = session().data();
    adding_ = args.adding;
    // A session without this setting counts as one that logs containers.
    logpots_ = session().logpots.value_or(true);
    specimen_ = readEventSpecimen(db, args.specimen);
    if (!adding_) {
        event_ = readEvent(db, args.event);
        // When the specimen's record cannot be read from the arguments, the event's own plant and
        // specimen numbers lead to it.
        if (event_ && !specimen_) {
            if (const std::optional<qint64> sp = specimenRecord(db, event_->plantno, event_->specimenno))
                specimen_ = readEventSpecimen(db, *sp);
        }
    }
    buildControls();
    // An empty result is set at once, so leaving with Close reports event 0 and nothing changed.
    setResults(SpecimenEventsContract::Result{});

    if (specimen_) {
        findChild<QLineEdit*>(QStringLiteral("gardref"))->setText(accessionLine(*specimen_));
        const std::optional<plantdata::PlantNameParts> parts =
            plantdata::readPlantNameParts(db, specimen_->plantno);
        // The error text does double duty: it is shown as the plant name, and the button for
        // repotting events compares plname_ with it to refuse opening the history. Both places
        // must keep the same wording.
        plname_ = parts ? plantdata::getPlname(*parts, plantdata::NameSwitches{},
                                               plantdata::NamePreferences::from(session()),
                                               plantdata::SubspeciesTypes::load(db))
                        : QStringLiteral("ERROR: Not found in PLANTS");
    }
    // These parts start hidden, and the branches and handlers below show the ones that apply.
    multiPart_->hide();
    counts_->hide();
    change_->hide();

    if (adding_) {
        mode_->setText(QStringLiteral("Adding an Event for a Specimen"));
        // While adding, event_ is not the event being recorded but the specimen's open placing in
        // multiple pots, if there is one. That is why other methods test adding_ as well before
        // they treat event_ as the record being edited.
        if (specimen_)
            event_ = openPlacing(db, specimen_->plantno, specimen_->specimenno);
        if (event_) {
            multi_ = true;
            multiPart_->show();
            potsMsg_->setText(potCountLine(*event_));
            out_->setReadOnly(true);
            prompter().message(QStringLiteral("This specimen is currently in Multipots\n\n") %
                                   potCountLine(*event_),
                               QString(), Icon::None);
        }
        taskMsg_->hide();
        delete_->hide();
        change_->hide();
        date_->setDate(session().today);
    } else {
        mode_->setText(QStringLiteral("Changing an Event or Task"));
        add_->hide();
        if (event_) {
            remarks_->setPlainText(event_->remarks.trimmed());
            date_->setDate(event_->date);
            multi_ = event_->multino > 0;
            if (multi_) {
                multiPart_->show();
                potsMsg_->setText(potCountLine(*event_));
                out_->setReadOnly(true);
                contentsLine_->hide();
            }
            if (event_->taskno != 0) {
                taskMsg_->setText(QStringLiteral("This Event is tied to Task#: ") %
                                  QString::number(event_->taskno));
                // An event tied to a task keeps its type; date, notes and container can still be
                // edited.
                codeList_->setEnabled(false);
            } else {
                taskMsg_->hide();
            }
        }
    }

    codes_ = eventCodeList(db);
    // The blank first entry shifts the list by one: codes_[i] stands at list index i + 1. With
    // nothing matched, the blank entry stays current and chosenCode() returns null.
    codeList_->addItem(QString());
    for (const EventCode& c : codes_)
        codeList_->addItem(c.done);
    if (!adding_ && event_)
        for (int i = 0; i < codes_.size(); ++i)
            if (codes_[i].code == event_->code) {
                codeList_->setCurrentIndex(i + 1);
                break;
            }
    // Entries are added in the order of pots_ with no blank in front, so here, unlike the event
    // list, the list index is the index into pots_.
    pots_ = containerChoices(db, logpots_, true);
    for (const ContainerChoice& c : pots_)
        potList_->addItem(c.text);
    // Adding the first entry to an empty combo box selects it, so the selection is taken away
    // again.
    potList_->setCurrentIndex(-1);
    // The signals are not connected yet, so the dependent parts are set up by a direct call.
    codeChanged();
    if (!chosenCode())
        todo_->clear();
    doingInit_ = false;
    findChild<QLineEdit*>(QStringLiteral("PLname"))->setText(plname_);

    if (adding_) {
        // A pending event left in the session supplies the date and the event type. doingInit_ is
        // already false here, but the list's signal is still unconnected, so codeChanged() is
        // called by hand once more. The type is then locked, while the rest stays editable.
        if (const std::optional<PendingEvent> p = takePendingEvent(session())) {
            date_->setDate(p->date);
            for (int i = 0; i < codes_.size(); ++i)
                if (!p->code.isEmpty() && codes_[i].code == p->code) {
                    codeList_->setCurrentIndex(i + 1);
                    break;
                }
            codeChanged();
            codeList_->setEnabled(false);
        }
    }
    // Connected last, so that filling the controls above does not run these handlers. The
    // container list uses activated and the OUT date uses textEdited, which Qt emits for user
    // actions only; code that sets either one must call containerChosen() or changed() itself.
    connect(codeList_, &QComboBox::currentIndexChanged, this, [this] { codeChanged(); });
    connect(potList_, &QComboBox::activated, this, [this] { containerChosen(); });
    connect(date_, &DateBox::dateChanged, this, [this] { changed(); });
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] { changed(); });
    connect(out_, &QLineEdit::textEdited, this, [this] { changed(); });
    resize(820, 640);
    finishInit();
    helpDrop_ = new HelpDrop(*this, findChild<QPushButton*>(QStringLiteral("cmdHelp")),
                             {{QStringLiteral("remarks"), QStringLiteral("ZK100S2311")}});
}

SpecimenEventsScreen::~SpecimenEventsScreen()
{
    // The help drop watches the help button: it goes before the button does.
    delete helpDrop_;
}

// The drives value is copied into the returned function, which can therefore run after the
// services argument has gone out of use here.
ScreenFactory SpecimenEventsScreen::factory(const ProgramServices& services)
{
    auto drives = services.drives;
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpecimenEventsScreen>(
            context, photostore::PhotoFinder::fromSession(context.session, drives),
            SpecimenEventsContract::Args::fromMap(args), parent);
    };
}

// Creates the controls and lays them out, and connects the buttons. The signals of the lists,
// dates and notes are left to the constructor, which connects them after filling in the values.
// Some boxes are kept only under their object names, and the constructor finds them again by
// "gardref" and "PLname", so those names must not change alone.
void SpecimenEventsScreen::buildControls()
{
    mode_ = readOnlyBox(this, QStringLiteral("modemsg"));
    QLineEdit* plName = readOnlyBox(this, QStringLiteral("PLname"));
    QLineEdit* gardref = readOnlyBox(this, QStringLiteral("gardref"));
    codeList_ = pickBox(this, QStringLiteral("EVCDSx"));
    todo_ = readOnlyBox(this, QStringLiteral("culturede"));
    date_ = new DateBox(this, QStringLiteral("EventDt"), session().datefmt);
    remarks_ = new QPlainTextEdit(this);
    remarks_->setObjectName(QStringLiteral("remarks"));
    taskMsg_ = namedLabel(this, QStringLiteral("TaskMsg"), {});
    add_ = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    change_ = pushButton(this, QStringLiteral("cmdCHANGE"), QStringLiteral("Save Changes"));
    delete_ = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    QPushButton* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    QPushButton* help = helpButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));

    multiPart_ = new QWidget(this);
    multiPart_->setObjectName(QStringLiteral("multipart"));
    potsMsg_ = namedLabel(multiPart_, QStringLiteral("lblpotsmsg"), {});
    QPushButton* emptyMultiButton =
        pushButton(multiPart_, QStringLiteral("EmptyMulti"), QStringLiteral("Empty Multiple Pots"));
    auto* multiLayout = new QVBoxLayout(multiPart_);
    multiLayout->addWidget(
        new QLabel(QStringLiteral("This specimen was added to multiple pots"), multiPart_));
    multiLayout->addWidget(new QLabel(QStringLiteral("Added using the SPECIMENS-ZK629 program"), multiPart_));
    multiLayout->addWidget(potsMsg_);
    multiLayout->addWidget(emptyMultiButton);

    potPart_ = new QWidget(this);
    potPart_->setObjectName(QStringLiteral("potpart"));
    potList_ = pickBox(potPart_, QStringLiteral("POTSx"));
    clearPot_ = pushButton(potPart_, QStringLiteral("cmdXpots"), QStringLiteral("X"));
    potno_ = readOnlyBox(potPart_, QStringLiteral("potno"));
    fillno_ = readOnlyBox(potPart_, QStringLiteral("fillno"));
    fillde_ = new QLineEdit(potPart_);
    fillde_->setObjectName(QStringLiteral("FillDe"));
    bindToField(fillde_, QStringLiteral("potfills"), QStringLiteral("fillde"));
    out_ = new DateBox(potPart_, QStringLiteral("OUTdate2"), session().datefmt);
    // A blank OUT date is a valid entry: it stands for a stay that has not ended.
    out_->setBlankAllowed(true);
    QPushButton* clearOut = pushButton(potPart_, QStringLiteral("cmdXdate2"), QStringLiteral("X"));
    oPotde_ = readOnlyBox(potPart_, QStringLiteral("oPotde"));
    lblOpotDe_ = namedLabel(potPart_, QStringLiteral("lblOpotDe"), {});
    in1_ = readOnlyBox(potPart_, QStringLiteral("INdate1"));
    out1_ = readOnlyBox(potPart_, QStringLiteral("OUTdate1"));
    contentsLine_ = namedLabel(potPart_, QStringLiteral("lblContents"), {});
    QPushButton* showPH =
        pushButton(potPart_, QStringLiteral("cmdSHOWPH"), QStringLiteral("Show pot usage history"));
    QPushButton* showSH = pushButton(potPart_, QStringLiteral("cmdShowSH"),
                                     QStringLiteral("Show Repotting events - this specimen"));
    QPushButton* free = pushButton(potPart_, QStringLiteral("cmdFree"), QStringLiteral("Find an empty pot"));
    // The counting row belongs to specimens in multiple pots; containerChosen() shows it when such
    // a placing is pointed at another container.
    counts_ = new QWidget(potPart_);
    potsReqd_ = readOnlyBox(counts_, QStringLiteral("potsreqd"));
    emptyPots_ = readOnlyBox(counts_, QStringLiteral("emptyPots"));
    enough_ = namedLabel(counts_, QStringLiteral("lb_Enough"), QStringLiteral("Not enough empty pots"));
    auto* countRow = new QHBoxLayout(counts_);
    countRow->addWidget(new QLabel(QStringLiteral("Pots required"), counts_));
    countRow->addWidget(potsReqd_);
    countRow->addWidget(new QLabel(QStringLiteral("Pots available"), counts_));
    countRow->addWidget(emptyPots_);
    countRow->addWidget(enough_);

    auto* pot = new QGridLayout(potPart_);
    pot->addWidget(new QLabel(QStringLiteral("IN to this Container"), potPart_), 0, 0);
    pot->addWidget(potList_, 0, 1, 1, 3);
    pot->addWidget(clearPot_, 0, 4);
    pot->addWidget(new QLabel(QStringLiteral("Container Item No "), potPart_), 1, 0);
    pot->addWidget(potno_, 1, 1);
    pot->addWidget(new QLabel(QStringLiteral("Fill No"), potPart_), 1, 2);
    pot->addWidget(fillno_, 1, 3);
    pot->addWidget(new QLabel(QStringLiteral("Fill Description"), potPart_), 2, 0);
    pot->addWidget(fillde_, 2, 1, 1, 3);
    pot->addWidget(new QLabel(QStringLiteral("OUT Date"), potPart_), 3, 0);
    pot->addWidget(out_, 3, 1);
    pot->addWidget(clearOut, 3, 2);
    pot->addWidget(new QLabel(QStringLiteral("PREVIOUS Pot History for this specimen"), potPart_), 4, 0, 1,
                   2);
    pot->addWidget(new QLabel(QStringLiteral("THIS Event"), potPart_), 4, 2);
    pot->addWidget(lblOpotDe_, 5, 0);
    pot->addWidget(oPotde_, 5, 1, 1, 3);
    pot->addWidget(new QLabel(QStringLiteral("IN Date"), potPart_), 6, 0);
    pot->addWidget(in1_, 6, 1);
    pot->addWidget(new QLabel(QStringLiteral("OUT Date"), potPart_), 6, 2);
    pot->addWidget(out1_, 6, 3);
    pot->addWidget(contentsLine_, 7, 0, 1, 4);
    pot->addWidget(counts_, 8, 0, 1, 4);
    pot->addWidget(showPH, 9, 0);
    pot->addWidget(showSH, 9, 1, 1, 2);
    pot->addWidget(free, 9, 3);
    pot->addWidget(photo_.image(), 0, 5, 8, 1);
    pot->addWidget(photo_.name(), 8, 5);

    dateLabel_ = namedLabel(this, QStringLiteral("lblDate"), QStringLiteral("Event Date"));
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Plant"), this), 0, 0);
    form->addWidget(plName, 0, 1);
    form->addWidget(flag(), 0, 2);
    form->addWidget(new QLabel(QStringLiteral("Accession No"), this), 1, 0);
    form->addWidget(gardref, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Select an Event (the Done Description)"), this), 2, 0);
    form->addWidget(codeList_, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("The BEFORE description"), this), 3, 0);
    form->addWidget(todo_, 3, 1);
    form->addWidget(dateLabel_, 4, 0);
    form->addWidget(date_, 4, 1);
    form->addWidget(new QLabel(QStringLiteral("Notes about this Event"), this), 5, 0);
    form->addWidget(remarks_, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(taskMsg_, 1);
    for (QPushButton* b : {add_, change_, delete_, help, closeButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode_);
    layout->addLayout(form);
    layout->addWidget(multiPart_);
    layout->addWidget(potPart_);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, [this] { add(); });
    connect(change_, &QPushButton::clicked, this, [this] { save(); });
    connect(delete_, &QPushButton::clicked, this, [this] { remove(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(clearPot_, &QPushButton::clicked, this, [this] {
        // Setting the index in code does not emit activated, so the numbers, photo and counts of
        // the old container are reset through the direct call.
        potList_->setCurrentIndex(-1);
        containerChosen();
    });
    connect(clearOut, &QPushButton::clicked, this, [this] {
        // clear() does not emit textEdited, so the edit is reported by hand; otherwise Save
        // Changes might not appear.
        out_->clear();
        changed();
    });
    connect(free, &QPushButton::clicked, this, [this] { findFree(); });
    connect(emptyMultiButton, &QPushButton::clicked, this, [this] { emptyMulti(); });
    // Shows the history of the container selected in the list, which need not be the one stored
    // with the event.
    connect(showPH, &QPushButton::clicked, this, [this] {
        const int row = chosenRow();
        if (row < 0) {
            prompter().message(QStringLiteral("Select a Container"), QStringLiteral("Tip"),
                               Icon::Information);
            return;
        }
        const QString potde = potDescription(session().data(), pots_[row].potcd);
        openChild<ContainerUsageContract>(QStringLiteral("XXXX"), {pots_[row].potcd, potde});
    });
    connect(showSH, &QPushButton::clicked, this, [this] {
        if (!specimen_) {
            prompter().message(QStringLiteral("ERROR: Not found in SPECIMEN"), QStringLiteral("Warning"),
                               Icon::Question);
            return;
        }
        // Without a plant name the box holds the error text set in the constructor, and that text
        // is shown instead of opening the history.
        if (plname_ == QLatin1String("ERROR: Not found in PLANTS")) {
            prompter().message(plname_, QStringLiteral("Warning"), Icon::Question);
            return;
        }
        openChild<PotHistoryContract>(QStringLiteral("XXXX"),
                                      {specimen_->plantno, specimen_->specimenno, plname_});
    });
}

// Takes off the blank first entry: list index 0 gives -1 and null, index 3 gives codes_[2]. The
// pointer refers into codes_, which is filled once in the constructor, and refilling it would
// invalidate pointers still held.
const EventCode* SpecimenEventsScreen::chosenCode() const
{
    const int i = codeList_->currentIndex() - 1;
    return i >= 0 && i < codes_.size() ? &codes_[i] : nullptr;
}

// Returns an index into pots_, or -1 when nothing is selected. The entry whose code is kInitNo
// counts as nothing selected too, so callers need only test for a negative row.
int SpecimenEventsScreen::chosenRow() const
{
    const int row = potList_->currentIndex();
    if (row < 0 || row >= pots_.size() || pots_[row].potcd == kInitNo)
        return -1;
    return row;
}

// isHidden() reports only whether the part itself was hidden. isVisible() would also be false
// while the screen has not been shown yet.
bool SpecimenEventsScreen::containerShown() const
{
    return !potPart_->isHidden();
}

// Offers Save Changes after an edit. It does nothing while adding, where that button has no use,
// or during the initial fill.
void SpecimenEventsScreen::changed()
{
    if (!adding_ && !doingInit_)
        change_->show();
}

// Adapts the screen to the event type selected. The container part appears only if containers are
// logged and the type has its container flag set. add() and save() later use that visibility,
// through containerShown(), to decide whether container data is required and written.
void SpecimenEventsScreen::codeChanged()
{
    if (!adding_)
        change_->setVisible(chosenCode() != nullptr);
    const EventCode* code = chosenCode();
    todo_->setText(code ? code->todo : QString());
    // A container picked under the previous type is dropped. When an existing event is being
    // changed, setUpContainerPart() may select its stored container again.
    potList_->setCurrentIndex(-1);
    if (!logpots_ || !code || !code->container) {
        potPart_->hide();
        return;
    }
    potPart_->show();
    // A placing in multiple pots cannot be cleared from its container here, so the button that
    // clears the selection is withheld.
    clearPot_->setVisible(!multi_);
    setUpContainerPart();
}

// An invalid out date marks a stay still open and leaves the box empty.
void SpecimenEventsScreen::showLast(const QString& text, const HistoryRow& row)
{
    lblOpotDe_->setText(text);
    oPotde_->setText(row.potde);
    in1_->setText(row.in.toString(session().datefmt));
    out1_->setText(row.out.isValid() ? row.out.toString(session().datefmt) : QString());
}

// Reloads the specimen's container history and fills the boxes about earlier stays. last_ ends up
// as the latest stay when adding, as the event's own stay when changing, and empty if there is
// none. Every path finishes through containerChosen(), so the numbers, photo and counts always
// match the list's selection.
void SpecimenEventsScreen::setUpContainerPart()
{
    photo_.clear();
    oPotde_->setText(QStringLiteral("No current Container Record"));
    history_ = specimen_ ? containerHistory(session().data(), specimen_->plantno, specimen_->specimenno)
                         : QVector<HistoryRow>{};
    in1_->clear();
    out1_->clear();
    out_->clear();
    last_.reset();
    auto noHistory = [this] {
        lblOpotDe_->clear();
        oPotde_->setText(QStringLiteral("No Container History this specimen"));
    };
    // A new event has no stay of its own, so the latest one is shown. Its out date decides whether
    // the caption says the specimen is still there. add() uses last_ to decide whether that stay
    // must be closed.
    if (adding_) {
        if (history_.isEmpty()) {
            noHistory();
        } else {
            last_ = history_.last();
            showLast(last_->out.isValid() ? QStringLiteral("Last Container Used")
                                          : QStringLiteral("Now in this Container"),
                     *last_);
        }
        containerChosen();
        return;
    }
    if (history_.isEmpty()) {
        noHistory();
        containerChosen();
        return;
    }
    // Looks for the stay that belongs to the event being changed. A match requires event_, so the
    // code after the next test can use event_ without checking it again.
    int own = -1;
    for (int i = 0; i < history_.size(); ++i)
        if (event_ && history_[i].recno == event_->recno)
            own = i;
    // The event has no stay yet, for example when its type did not use a container until now.
    // last_ stays empty and the latest stay is shown for information only.
    if (own < 0) {
        showLast(QStringLiteral("Last Container Used"), history_.last());
        containerChosen();
        return;
    }
    last_ = history_[own];
    out_->setDate(event_->out);
    // If the stored container is not among the choices, the list stays without a selection.
    for (int i = 0; i < pots_.size(); ++i)
        if (pots_[i].potcd == event_->potcd) {
            potList_->setCurrentIndex(i);
            break;
        }
    // The previous stay is the one just before in the history: with the event at index 2, entry 1
    // is shown. At index 0 there is nothing before it.
    if (own > 0) {
        showLast(QStringLiteral("Previous Container Used"), history_[own - 1]);
    } else {
        lblOpotDe_->clear();
        oPotde_->setText(QStringLiteral("No Previous Pots"));
    }
    containerChosen();
    // Puts the stored numbers back after containerChosen(), which sets both to 0 when the event's
    // container is not in the list.
    if (event_->potno) {
        potno_->setText(QString::number(event_->potno));
        fillno_->setText(QString::number(event_->fillno));
    }
}

// Returns the part to the state without a container. The zeros matter, since add() and save()
// refuse an item or fill number of 0.
void SpecimenEventsScreen::clearContainer()
{
    potno_->setText(QStringLiteral("0"));
    fillno_->setText(QStringLiteral("0"));
    photo_.clear();
    out_->clear();
    dateLabel_->setText(QStringLiteral("Event Date"));
    contentsLine_->clear();
}

// Derives everything that depends on the selected container: item and fill number, description,
// photo, and either the number of plants in the item or, for multiple pots, the pairing with empty
// items. It runs after a user's choice and after changes made in code, so it must cope with no
// selection.
void SpecimenEventsScreen::containerChosen()
{
    changed();
    // Reset first, because several paths below return early, and add() and save() would otherwise
    // judge the new container by the old one's numbers.
    contents_ = 0;
    moves_.clear();
    const int row = chosenRow();
    if (row < 0) {
        clearContainer();
        return;
    }
    const ContainerChoice& c = pots_[row];
    // Going back to the container the event already has restores its stored item, fill and
    // description instead of proposing a new item.
    const bool own = !adding_ && event_ && event_->potcd == c.potcd;
    if (own) {
        potno_->setText(QString::number(event_->potno));
        fillno_->setText(QString::number(event_->fillno));
        fillde_->setText(event_->fillde);
    } else if (!c.free) {
        // The zeros left here block the container later: add() and save() stop on an item or fill
        // number of 0.
        prompter().message(QStringLiteral("Cannot use - no free containers"), QString(), Icon::None);
        potno_->setText(QStringLiteral("0"));
        fillno_->setText(QStringLiteral("0"));
    } else {
        potno_->setText(QString::number(c.potno));
        fillno_->setText(QString::number(c.fillno));
        fillde_->clear();
    }
    const bool shown = photo_.show(session(), c.potcd, prompter());
    // The caption changes only if a photo call reported success; the date itself is the same field
    // in both cases.
    dateLabel_->setText(shown ? QStringLiteral("Event Date and Container IN date")
                              : QStringLiteral("Event Date"));
    // Multiple pots need one empty item for each pot, so the single item's contents are not
    // counted. If the placing stays in its own container there is nothing to move and the counts
    // are hidden.
    if (multi_) {
        if (own || !event_) {
            counts_->hide();
            return;
        }
        counts_->show();
        enough_->hide();
        // While the screen is opening, the empty items are not read, so no message about them can
        // appear.
        if (doingInit_)
            return;
        const EmptyItems empty = emptyItems(session().data(), c.potcd);
        if (empty.problem == EmptyItems::NotFound)
            prompter().message(QStringLiteral("Record not found in POTS file"), QStringLiteral("Warning"),
                               Icon::Question);
        else if (empty.problem == EmptyItems::QuantityZero)
            prompter().message(QStringLiteral("Quantity is Zero. Edit and fix in the program Setup>ZK628"),
                               QStringLiteral("Warning"), Icon::Question);
        potsAvailable_ = int(empty.items.size());
        // Pairs the pots of this placing with items of the chosen container. The number of pairs
        // is shown as the pots required, and save() hands the same pairs on if the move is
        // complete.
        moves_ = pairPlacing(session().data(), event_->multino, c.potcd);
        potsReqd_->setText(QString::number(moves_.size()));
        emptyPots_->setText(QString::number(potsAvailable_));
        // With 6 pots required and 4 available the line appears; with 6 of each it stays hidden.
        enough_->setVisible(potsAvailable_ > 0 && moves_.size() > potsAvailable_);
        return;
    }
    // The numbers are read back from the boxes, so the count is for the item on display, whichever
    // branch above filled it in.
    const qint64 potno = potno_->text().toLongLong();
    const qint64 fillno = fillno_->text().toLongLong();
    contents_ = fillContents(session().data(), c.potcd, potno, fillno);
    contentsLine_->setText(contents_ == 0
                               ? QStringLiteral("NO Plants CURRENTLY in this Container Item")
                               : QStringLiteral("Plants in this Container= ") % QString::number(contents_));
}

// Lets the user pick a free item in the pot usage screen and carries it over into this form. The
// chosen item is then given its next fill number.
void SpecimenEventsScreen::findFree()
{
    const PotUsageContract::Result r =
        openChild<PotUsageContract>(QStringLiteral("FINDFREE"), {QStringLiteral("FREE")});
    // Container 0 means the other screen was closed without a choice, and the form stays as it
    // was.
    if (r.quitting || r.potcd == 0)
        return;
    // The free item may lie in a container this list does not offer. found then stays -1, which
    // clears the selection and sets both numbers to 0.
    int found = -1;
    for (int i = 0; i < pots_.size(); ++i)
        if (pots_[i].potcd == r.potcd)
            found = i;
    potList_->setCurrentIndex(found);
    // For a picked item containerChosen() is not run, as it would replace the item number with the
    // one the list proposes for that container.
    if (found < 0 || r.potno == 0)
        containerChosen();
    else
        potno_->setText(QString::number(r.potno));
    if (found >= 0 && r.potno > 0) {
        const NextFill f = nextFill(session().data(), r.potcd, r.potno);
        // The warning does not stop the choice: the fill number found is shown either way.
        if (f.warning != NextFill::None)
            prompter().message(nextFillWarning(f, r.potcd, r.potno), QStringLiteral("Warning"),
                               Icon::Question);
        fillno_->setText(QString::number(f.fillno));
        photo_.show(session(), r.potcd, prompter());
    } else if (found < 0) {
        fillno_->setText(QStringLiteral("0"));
    }
    counts_->hide();
}

// Opens the screen that empties pots of a multiple placing, then compares the number of pots used
// before and after. A difference means that screen has written something, so this one reports a
// change and closes too. Otherwise it stays open with the pot count refreshed.
void SpecimenEventsScreen::emptyMulti()
{
    if (!event_)
        return;
    // Kept aside because event_ is replaced by the record read again below.
    const qint64 before = event_->potsused;
    const auto r = openChild<EmptyPotsContract>(
        QStringLiteral("EMPTYMULTI"),
        {event_->plantno, event_->specimenno, event_->multino, event_->potcd, event_->potno, event_->fillno});
    if (r.quitting)
        return;
    if (const std::optional<StoredEvent> again = readEvent(session().data(), event_->recno)) {
        event_ = again;
        if (again->potsused != before) {
            setResult(QStringLiteral("changed"), true);
            accept();
            return;
        }
        potsMsg_->setText(potCountLine(*again));
    }
}

// The date is stored before it is checked, so *out is set even on failure and callers must go by
// the return value.
bool SpecimenEventsScreen::outDate(QDate* out)
{
    *out = out_->date();
    return out_->check(prompter(), QStringLiteral("OUT Date is not a valid date"));
}

// Gathers what the container date checks need. A container code of 0 means none is selected.
DateCheckInput SpecimenEventsScreen::dateInput(const QDate& date, const QDate& out) const
{
    DateCheckInput in;
    in.in = date;
    in.out = out;
    const int row = chosenRow();
    in.potcd = row >= 0 ? pots_[row].potcd : 0;
    in.adding = adding_;
    // While adding, event_ may hold the open multiple placing, so its number must not be passed on
    // as that of the event being edited.
    in.eventRecno = event_ && !adding_ ? event_->recno : 0;
    in.history = stays(history_);
    in.developer = session().hollisfernguy;
    in.dateFormat = session().datefmt;
    return in;
}

// Checks and asks first, writes last: each refusal before addEvent() leaves the screen open with
// the entries intact. The container data is required only while the container part is shown.
void SpecimenEventsScreen::add()
{
    if (refuseReadOnly(session(), prompter()) || !specimen_ || !date_->check(prompter()))
        return;
    const QDate date = date_->date();
    const EventCode* code = chosenCode();
    if (!code) {
        prompter().message(QStringLiteral("Select an EVENT from the Events pop-up"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // Repotting a specimen that sits in multiple pots is done on the screen for emptying pots, so
    // no event is added here. last_ is set only when the container part was set up and a history
    // exists.
    if (multi_ && isRepot(code->code) && last_) {
        prompter().message(
            QStringLiteral("Another screen will now appear\n\nUse that screen to apply this type of "
                           "event to this specimen which is in Multiple Pots"),
            QStringLiteral("Warning"), Icon::Question);
        emptyMulti();
        return;
    }
    // Only a stay that this event follows is closed at its date.
    const bool closes = closesLastStay(last_, date);
    // Only the two repotting types ask first, with No as the default answer. For other types with
    // a container the earlier stay can be closed as well, but without this question.
    if (isRepot(code->code) && closes &&
        prompter().ask(
            QStringLiteral("This specimen was already in a container\n\nThe Outdate for this previous "
                           "container record will be set to ") %
                date.toString(session().datefmt) % QStringLiteral("\n\nDo you wish to continue?"),
            kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) != Answer::Yes)
        return;
    AddPlan plan;
    plan.specimen = *specimen_;
    plan.hemisphere = session().hemisphere;
    plan.entry.code = code->code;
    plan.entry.date = date;
    plan.entry.remarks = remarks_->toPlainText();
    // The date checks below can turn this off; the earlier stay is then left as it is, even if the
    // date alone would close it.
    bool appending = true;
    if (containerShown()) {
        const int row = chosenRow();
        if (row < 0) {
            prompter().message(QStringLiteral("You must select a Pot or Container for this event type"),
                               QStringLiteral("Warning"), Icon::Question);
            return;
        }
        QDate out;
        if (!outDate(&out))
            return;
        plan.entry.potcd = pots_[row].potcd;
        plan.entry.potno = potno_->text().toLongLong();
        plan.entry.fillno = fillno_->text().toLongLong();
        plan.entry.out = out;
        plan.entry.fillde = fillde_->text();
        // Zeros come from a container without a free item or from a free item that was not found
        // in the list.
        if (plan.entry.potno == 0 || plan.entry.fillno == 0) {
            prompter().message(
                QStringLiteral("Potno or Fillno cannot be 0\n\nSelect a valid container or pot"),
                QStringLiteral("Info"), Icon::Information);
            return;
        }
        if (plan.entry.fillde.trimmed().isEmpty()) {
            prompter().message(QStringLiteral("Add a description for this Fill Number"),
                               QStringLiteral("Info"), Icon::Information);
            fillde_->setFocus();
            return;
        }
        // Asked only for a stay without an OUT date. With 2 specimens present and a blank date the
        // question appears; with a date given, the specimen is not going to share the item now.
        if (contents_ > 0 && !out.isValid() &&
            prompter().ask(
                QStringLiteral("There are already ") % QString::number(contents_) %
                    QStringLiteral(" specimens in this Container\n\nDo you wish to add this specimen to "
                                   "this Container?"),
                kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) != Answer::Yes)
            return;
        if (!runContainerDateChecks(dateInput(date, out), prompter(), &appending))
            return;
        if (closes && appending)
            plan.closeRecno = last_->recno;
    }
    // The matching open task is looked up before writing, because it travels in the plan with the
    // event. The user is told about it only after addEvent() has run.
    plan.task = plantdata::findTaskToDo(session(), specimen_->plantno, specimen_->specimenno, code->code,
                                        specimen_->grno, specimen_->gnareacd);
    const AddDone done = addEvent(session(), plan);
    // Set straight after the write, before more messages and the profile screen, so the caller
    // learns of the new event even if the program is quit from there.
    SpecimenEventsContract::Result result;
    result.eventRecno = done.recno;
    result.changed = true;
    setResults(result);
    // Told only if a stay was really put in the plan for closing, which may not be so even after
    // the earlier question was answered Yes.
    if (plan.closeRecno && isRepot(code->code))
        prompter().message(QStringLiteral("This specimen was already in a container\n\nThe Outdate for this "
                                          "previous container record has been set to ") %
                               date.toString(session().datefmt),
                           QStringLiteral("Information"), Icon::Information);
    if (plan.task)
        plantdata::tellTaskDone(session(), prompter(), *plan.task);
    // After a planting the specimen's existing profile is opened for changing. This screen accepts
    // once the user returns, unless the whole program is quitting.
    if (done.planting) {
        prompter().message(plantingMessage(done, code->code, session().datefmt),
                           QStringLiteral("For your information"), Icon::Information);
        SpecimenProfileContract::Args profile;
        profile.adding = false;
        profile.page = 1;
        profile.specimen = specimen_->recno;
        profile.plantno = specimen_->plantno;
        if (openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), profile).quitting)
            return;
    }
    accept();
}

// Works like add() in checking everything before the single write, but it compares with the stored
// event: questions about the container come up only where that event would lose its container or
// move to another.
void SpecimenEventsScreen::save()
{
    if (refuseReadOnly(session(), prompter()) || !event_ || !date_->check(prompter()))
        return;
    const EventCode* code = chosenCode();
    if (!code) {
        prompter().message(QStringLiteral("Select an EVENT from the Events pop-up"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    SavePlan plan;
    plan.recno = event_->recno;
    plan.logpots = logpots_;
    plan.placing = multi_;
    plan.entry.code = code->code;
    plan.entry.date = date_->date();
    plan.entry.remarks = remarks_->toPlainText().trimmed();
    if (containerShown()) {
        const int row = chosenRow();
        // The wording depends on what is stored: an event with a container is being stripped of
        // it, which this screen refuses, while one without simply still needs a choice.
        if (row < 0) {
            prompter().message(
                event_->potcd
                    ? QStringLiteral("Removing a specimen from a Container is not permitted in this "
                                     "screen\n\nInstead, Use the Specimens program - ZK629\nEdit the "
                                     "container\nRemove this specimen from the container or pot")
                    : QStringLiteral("You nust select a Pot or Container for this event type"),
                QStringLiteral("Warning"), Icon::Question);
            return;
        }
        if (fillde_->text().trimmed().isEmpty()) {
            prompter().message(QStringLiteral("Add a description for this Fill Number"),
                               QStringLiteral("Info"), Icon::Information);
            fillde_->setFocus();
            return;
        }
        QDate out;
        if (!outDate(&out))
            return;
        // Unlike add(), this passes no flag for appending, since saving an existing event does not
        // plan the closing of another stay.
        if (!runContainerDateChecks(dateInput(plan.entry.date, out), prompter()))
            return;
        plan.entry.potcd = pots_[row].potcd;
        plan.entry.out = out;
        plan.entry.potno = potno_->text().toLongLong();
        plan.entry.fillno = fillno_->text().toLongLong();
        plan.entry.fillde = fillde_->text();
        if (plan.entry.potno == 0 || plan.entry.fillno == 0) {
            prompter().message(
                QStringLiteral("Potno or Fillno cannot be 0\n\nSelect a valid container or pot"),
                QStringLiteral("Info"), Icon::Information);
            return;
        }
    }
    // The container part is also hidden when containers are not logged, so a code of 0 then says
    // nothing about losing history. These questions are therefore skipped, and the plan carries
    // the setting along.
    if (logpots_) {
        // Happens when the type was changed to one without a container: the part is hidden, so the
        // plan has container 0 while the stored event still has one.
        if (plan.entry.potcd == 0 && event_->potcd != 0 &&
            prompter().ask(
                QStringLiteral("This event had Container History\n\nIf you continue, Container history "
                               "details will be lost\n\nDo you wish to continue?"),
                kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) != Answer::Yes)
            return;
        // Keeping the container raises no question about its contents, since the event's own
        // specimen may be among those counted.
        if (plan.entry.potcd != 0 && plan.entry.potcd != event_->potcd) {
            if (multi_) {
                // Every pot of the placing needs an empty item of the new container.
                if (!moveComplete(moves_)) {
                    prompter().message(
                        QStringLiteral("Not enough empty pots\n\nSelect a valid container or pot"),
                        QStringLiteral("Info"), Icon::Information);
                    return;
                }
                plan.moves = moves_;
                // The event record takes the numbers of the first pair: if the pots go to items 4,
                // 5 and 7, it is stored with item 4 and that item's fill.
                if (!moves_.isEmpty()) {
                    plan.entry.potno = moves_.first().potno;
                    plan.entry.fillno = moves_.first().fillno;
                }
            } else if (contents_ > 0 && !plan.entry.out.isValid() &&
                       prompter().ask(
                           QStringLiteral("There are already ") % QString::number(contents_) %
                               QStringLiteral(" specimens in this Container\n\nDo you wish to add this "
                                              "specimen to this Container?"),
                           kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) != Answer::Yes) {
                return;
            }
        }
    }
    // The write can still be refused after the checks above. The form then stays open and no
    // change is reported.
    if (!saveEvent(session(), plan)) {
        prompter().message(QStringLiteral("Not enough empty pots\n\nSelect a valid container or pot"),
                           QStringLiteral("Info"), Icon::Information);
        return;
    }
    // Only this one value is replaced; the event number stays 0 from the empty result set at the
    // start, as nothing was added.
    setResult(QStringLiteral("changed"), true);
    accept();
}

// Deletes the event after confirmation, with No as the default answer.
void SpecimenEventsScreen::remove()
{
    if (refuseReadOnly(session(), prompter()) || !event_)
        return;
    // A text here means that a task protects the event. It is shown to everyone, but only a
    // session with the flag tested below may go on to the question.
    if (const std::optional<QString> text = taskProtection(session().data(), *event_)) {
        prompter().message(*text, QStringLiteral("Warning, and Information"), Icon::Question);
        if (!session().hollisfernguy)
            return;
    }
    QString question = QStringLiteral("Do you wish to delete this Event?");
    // The extra warning appears only for an event stored with a container, going by the record and
    // not by the list's current selection.
    if (event_->potcd != 0)
        question += QStringLiteral("\n\nContainer History for this event will be lost");
    if (prompter().ask(question, kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) != Answer::Yes)
        return;
    deleteEvent(session(), event_->recno);
    setResult(QStringLiteral("changed"), true);
    accept();
}

} // namespace mb::events
