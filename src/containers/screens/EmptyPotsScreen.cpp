/*
 * Lets the user pick pots of one multiple-pot placing and empties them with one event. The picks
 * live in pots_, which is read once in the constructor; the list and the four count boxes are a
 * view that fillList rebuilds after a change. listed_ maps a list line back to its pot, so clicked
 * must go through it. emptyPicked hands the whole of pots_, marks included, to emptyPots, and
 * closes the screen once the emptying and any hand-over have gone through.
 */
#include "containers/screens/EmptyPotsScreen.h"

#include "containers/ContainerRows.h"
#include "containers/FillingContents.h"
#include "containers/screens/ScreenParts.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/SpecimenRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringBuilder>
#include <QVBoxLayout>

namespace mb::containers {

// A null drive table is replaced by a new default one, so startDrives gets an object in either
// case. drives is taken by value and moved on; it must not be read in the body.
EmptyPotsScreen::EmptyPotsScreen(ScreenContext& context, const EmptyPotsContract::Args& args, bool withGuide,
                                 std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links,
                                 QWidget* parent)
    : Screen(context, kName, parent), args_(args),
      guide_(plantdata::startDrives(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()),
             links)
{
    setWindowTitle(QStringLiteral("ZK629S07  -  Working with Specimens in Multiple Pots"));
    setWindowFlags(kCloseBoxOnly);
    const db::Database& db = session().data();
    // When the plant is not found plname_ stays empty, and both the Plant Name box and the plan
    // built in emptyPicked then carry an empty name.
    if (const std::optional<plantdata::PlantNameParts> plant =
            plantdata::readPlantNameParts(db, args.plantno)) {
        const QString comname = plantComname(db, args.plantno);
        plname_ = plantdata::getPlname(*plant, plantdata::NameSwitches{},
                                       plantdata::NamePreferences::from(session()),
                                       plantdata::SubspeciesTypes::load(db)) %
                  QStringLiteral("  (") % comname % QLatin1Char(')');
    }
    // A missing specimen row leaves the Specimen Name box blank and the screen still opens.
    const std::optional<SpecimenRow> sp = specimenRow(db, args.plantno, args.specimenno);
    const QString spname =
        sp ? sp->gardref.trimmed() % QStringLiteral(" Desc:") % sp->specimende.trimmed() : QString();
    pots_ = placingPots(db, args.multino);
    events_ = eventChoices(db, true);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("potlistx"));
    list_->setFont(QFont(QStringLiteral("Monospace")));
    showEmpty_ = new QCheckBox(QStringLiteral("Show empty pots"), this);
    showEmpty_->setObjectName(QStringLiteral("chkshowEmpty"));
    // Checked before the toggled signal is connected further down, so fillList is not run while
    // the count boxes are still null.
    showEmpty_->setChecked(true);
    QPushButton* all = pushButton(this, QStringLiteral("cmdSelAll"), QStringLiteral("Select ALL pots"));
    // The order of these names and labels is tied to the values array in fillList: picked,
    // quantity out, pots left, quantity left. Change one and the others must follow, or a number
    // appears under the wrong caption.
    const char* countNames[] = {"nPicked", "qtyOut", "nNotPicked", "leftinpots"};
    const char* countLabels[] = {"Pots to be emptied", "Qty to be removed from pots", "Pots left",
                                 "Qty left in pots"};
    event_ = eventBox(this, events_);
    date_ = dateBox(this, session().datefmt);
    QPushButton* empty = pushButton(this, QStringLiteral("cmdEmpty"), QStringLiteral("Empty selected Pots"));
    QPushButton* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    QPushButton* help = helpButton(*this);

    auto* grid = new QGridLayout;
    int row = 0;
    // Puts a caption and its control on the next grid row. row is captured by reference and raised
    // in the second addWidget, after the label has used it, so both land on the same row.
    auto addRow = [&](const QString& caption, QWidget* w) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(w, row++, 1);
    };
    addRow(QStringLiteral("Plant Name"), shownBox(this, QStringLiteral("plname"), plname_));
    addRow(QStringLiteral("Specimen Name"), shownBox(this, QStringLiteral("spname"), spname));
    addRow(QStringLiteral("Container Name"),
           shownBox(this, QStringLiteral("potde"), containerName(db, args.potcd)));
    addRow(QStringLiteral("Container Type"),
           shownBox(this, QStringLiteral("pottypede"), containerType(db, args.potcd)));
    // counts_ has to be filled here before the first fillList call, which writes to all four boxes
    // without a null check.
    for (int i = 0; i < 4; ++i) {
        counts_[i] = shownBox(this, QString::fromLatin1(countNames[i]), QString());
        addRow(QString::fromLatin1(countLabels[i]), counts_[i]);
    }
    addRow(QStringLiteral("Select an Event"), event_);
    addRow(QStringLiteral("Event Date"), date_);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Remove Specimens from Multiple Pots"), this), 1);
    top->addWidget(flag());
    auto* listTools = new QHBoxLayout;
    listTools->addWidget(new QLabel(QStringLiteral("Click to Toggle between Selected and De-selected"), this),
                         1);
    listTools->addWidget(showEmpty_);
    listTools->addWidget(all);
    auto* buttons = new QHBoxLayout;
    // Without the guide nothing is wired and guide_ goes unused. With it, just the link gets a
    // place in the button row; the balloons control is hidden.
    if (withGuide) {
        const ScreenHelp guide = wireScreenHelp(
            *this, QStringLiteral("UG629S0701"), QStringLiteral("UG629S0701"),
            [this](const QString& code, const QString& where) {
                guide_.showGuide(session(), prompter(), code, where);
            },
            true);
        guide.balloons->hide();
        buttons->addWidget(guide.uglink);
    }
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(empty);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(listTools);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { clicked(list_->row(item)); });
    connect(showEmpty_, &QCheckBox::toggled, this, [this] { fillList(); });
    // Sets the mark instead of toggling it, so pressing the button twice changes nothing more.
    // Pots already empty are passed over, as in clicked, which keeps them from being picked.
    connect(all, &QPushButton::clicked, this, [this] {
        for (PlacingPot& p : pots_)
            if (p.inUse())
                p.picked = true;
        fillList();
    });
    connect(empty, &QPushButton::clicked, this, [this] { emptyPicked(); });
    // The first fill starts with no current row and so leaves none selected; the next line then
    // selects the first.
    fillList();
    list_->setCurrentRow(0);
    resize(820, 600);
    finishInit();
}

ScreenFactory EmptyPotsScreen::factory(const ProgramServices& services, bool withGuide)
{
    // The lambda copies the drive table pointer and the link opener, so the factory does not
    // depend on the services reference after this call returns. links is a plain pointer, so its
    // target must outlive the screens made here.
    auto drives = services.drives;
    LinkOpener* links = services.links;
    return [drives, links, withGuide](ScreenContext& context, const QVariantMap& args,
                                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<EmptyPotsScreen>(context, EmptyPotsContract::Args::fromMap(args), withGuide,
                                                 drives, links, parent);
    };
}

// Rebuilds the list, listed_ and the counts from pots_. Call it after changing a pick or the
// filter, since nothing else refreshes them.
void EmptyPotsScreen::fillList()
{
    // Read before clear(), which drops the current row.
    const int current = list_->currentRow();
    listed_ = listedPots(pots_, showEmpty_->isChecked());
    list_->clear();
    for (const int i : listed_)
        list_->addItem(potLine(pots_[i], session().datefmt));
    // This line has no entry in listed_; clicked recognises it by its index being past the end of
    // listed_.
    if (listed_.isEmpty())
        list_->addItem(QStringLiteral("None"));
    // Keeps the user's place, held to the last line when the list has become shorter: with row 9
    // current and 4 lines left, row 3 is chosen.
    list_->setCurrentRow(qMin(current, list_->count() - 1));
    // Counted over pots_, not listed_, so hiding the empty pots does not alter the numbers.
    const PotCounts c = potCounts(pots_);
    const int values[] = {c.picked, c.qtyOut, c.left, c.qtyLeft};
    for (int i = 0; i < 4; ++i)
        counts_[i]->setText(QString::number(values[i]));
}

void EmptyPotsScreen::clicked(int line)
{
    if (line < 0) {
        prompter().message(QStringLiteral("Select a Pot and try again"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        return;
    }
    if (line >= listed_.size())
        return; // "None"
    // A reference, so that the toggle below changes the pot in pots_ and survives the rebuild of
    // the list.
    PlacingPot& p = pots_[listed_[line]];
    if (!p.inUse()) {
        prompter().message(QStringLiteral("This pot is already empty"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        return;
    }
    p.picked = !p.picked;
    fillList();
}

void EmptyPotsScreen::emptyPicked()
{
    // Reached from the events screen the database may be read only: refused before any question.
    if (refuseReadOnly(session(), prompter()))
        return;
    // The question is worded from the counts of the current picks. No and a missing event or date
    // both return with the picks kept, so the user can go on from there.
    if (!prompter().askYesNo(emptyPotsQuestion(potCounts(pots_)), QStringLiteral("Confirmation required")))
        return;
    const std::optional<EventAndDate> chosen = chosenEvent(prompter(), event_, events_, date_);
    if (!chosen)
        return;
    // Takes all pots, picked or not; the picked mark inside each PlacingPot tells them apart. The
    // braces in the middle form the filling from container, item and fill, in that order.
    const EmptyPotsPlan plan{args_.plantno,
                             args_.specimenno,
                             args_.multino,
                             {args_.potcd, args_.potno, args_.fillno},
                             pots_,
                             chosen->code,
                             chosen->date,
                             plname_.trimmed(),
                             session().datefmt};
    const EmptyPotsDone done = emptyPots(session(), plan);
    done.told.show(prompter());
    // Messages have been shown by now whatever the outcome. Any outcome but Emptied keeps the
    // screen open and skips the task notice and the hand-over.
    if (done.outcome != EmptyPotsDone::Emptied)
        return;
    if (done.task)
        plantdata::tellTaskDone(session(), prompter(), *done.task);
    // The profile is opened without the shade; for the events screen the flag makes no difference,
    // as openHandover reads it in the profile case alone. When the child reports quitting, accept
    // is skipped.
    if (!openHandover(*this, done.next, done.next.kind != Handover::Profile))
        return;
    accept();
}

} // namespace mb::containers
