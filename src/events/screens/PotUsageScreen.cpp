/*
 * Shows the container items with their occupancy in a list and hands a free one back to the
 * caller. fill() rebuilds both the usage lines in list_ and the visible rows in hst_, and the
 * other methods rely on the two having the same order, so a row number of the widget indexes
 * straight into list_.lines. A click or the step buttons lead to clicked(), which shows the photo.
 * A double click or Select leads to choose(), which sets the result and accepts. Done rejects
 * without setting a container.
 */
#include "events/screens/PotUsageScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenFoot.h"
#include "photostore/PhotoFinder.h"
#include "platform/prompter/Prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::events {

namespace {

// The order matches the buttons in modes_: the constructor and fill() use one index for both
// arrays, so button 1, "IN USE", asks for "INUSE". Reordering one array alone would make a button
// show the wrong selection.
const char* const kModes[] = {"ALL", "INUSE", "FREE"};

void markButton(QPushButton* b, bool on)
{
    QFont f = b->font();
    f.setBold(on);
    f.setPointSize(8);
    b->setFont(f);
    b->setStyleSheet(on ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
}

} // namespace

PotUsageScreen::PotUsageScreen(ScreenContext& context, std::shared_ptr<const photostore::PhotoFinder> finder,
                               const PotUsageContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), photo_(this, std::move(finder))
{
    setWindowTitle(QStringLiteral("ZK100S45 - Pot Usage"));
    setWindowFlags(kCloseBoxOnly);
    auto* header = new QLabel(QStringLiteral("Find empty containers"), this);
    header->setObjectName(QStringLiteral("lb_header"));
    hst_ = new QListWidget(this);
    hst_->setObjectName(QStringLiteral("HSTx"));
    hst_->setFont(QFont(QStringLiteral("Monospace")));
    auto* hint = new QLabel(QStringLiteral("Double click to select"), this);
    hint->setObjectName(QStringLiteral("Label3"));
    nop_ = new QLineEdit(this);
    nop_->setObjectName(QStringLiteral("NOP"));
    nop_->setReadOnly(true);
    modes_[0] = pushButton(this, QStringLiteral("cmdALL"), QStringLiteral("ALL"));
    modes_[1] = pushButton(this, QStringLiteral("cmdInUse"), QStringLiteral("IN USE"));
    modes_[2] = pushButton(this, QStringLiteral("cmdFREE"), QStringLiteral("FREE"));
    QPushButton* select = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    QPushButton* next = pushButton(this, QStringLiteral("NextPlant"), QStringLiteral(">"));
    QPushButton* prev = pushButton(this, QStringLiteral("PrevPlant"), QStringLiteral("<"));
    QPushButton* done = pushButton(this, QStringLiteral("ESC"), QStringLiteral("Done"));
    QPushButton* tutorial = tutorialButton(*this, AfterTutorial::ClosesOnQuit);

    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(flag());
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Number of Pots this selection"), this));
    count->addWidget(nop_);
    count->addStretch(1);
    for (QPushButton* b : modes_)
        count->addWidget(b);
    auto* side = new QVBoxLayout;
    side->addWidget(photo_.image(), 1);
    side->addWidget(photo_.name());
    auto* steps = new QHBoxLayout;
    steps->addWidget(prev);
    steps->addWidget(next);
    side->addLayout(steps);
    auto* middle = new QHBoxLayout;
    middle->addWidget(hst_, 3);
    middle->addLayout(side, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint);
    buttons->addStretch(1);
    for (QPushButton* b : {select, tutorial, done})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(count);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // The index is captured by value, so each button keeps its own mode after the loop has ended.
    for (int i = 0; i < 3; ++i)
        connect(modes_[i], &QPushButton::clicked, this, [this, i] { fill(QString::fromLatin1(kModes[i])); });
    connect(hst_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    connect(hst_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { clicked(hst_->row(item)); });
    connect(select, &QPushButton::clicked, this, [this] { choose(); });
    connect(next, &QPushButton::clicked, this, [this] { step(1); });
    connect(prev, &QPushButton::clicked, this, [this] { step(-1); });
    connect(done, &QPushButton::clicked, this, [this] { reject(); });

    // The first fill needs the list, the count box and the mode buttons to exist already, so it
    // comes after all of them are created.
    fill(args.mode);
    resize(900, 520);
    finishInit();
}

// The returned function keeps its own copy of the drives value rather than a reference to the
// services, since it runs later, once for each screen opened. The photo finder is made anew from
// the session at each opening.
ScreenFactory PotUsageScreen::factory(const ProgramServices& services)
{
    auto drives = services.drives;
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        auto finder = photostore::PhotoFinder::fromSession(context.session, drives);
        return std::make_unique<PotUsageScreen>(context, std::move(finder),
                                                PotUsageContract::Args::fromMap(args), parent);
    };
}

// Reads the occupancy again on each call, so pressing the current mode's button also refreshes the
// list. Exactly one row is added for each usage line, headings included, which keeps widget rows
// and list_.lines in step.
void PotUsageScreen::fill(const QString& mode)
{
    nowshowing_ = mode;
    list_ = usageList(occupancy(session().data()), mode);
    hst_->clear();
    for (const UsageLine& l : list_.lines)
        hst_->addItem(l.text);
    nop_->setText(QString::number(list_.items));
    // Selecting a row in code does not emit itemClicked, so no photo is loaded until the user
    // clicks or steps.
    hst_->setCurrentRow(0);
    // The button of the current mode turns bold and blue. A mode that equals none of the three
    // strings leaves them all plain black.
    for (int i = 0; i < 3; ++i)
        markButton(modes_[i], mode == QLatin1String(kModes[i]));
}

// Lines that are not items have no photo of their own, so they are ignored and the picture stays
// as it was.
void PotUsageScreen::clicked(int row)
{
    if (row < 0 || row >= list_.lines.size() || !list_.lines[row].isItem())
        return;
    photo_.show(session(), list_.lines[row].potcd, prompter());
}

void PotUsageScreen::choose()
{
    const int row = hst_->currentRow();
    if (row < 0 || row >= list_.lines.size())
        return;
    const UsageLine& l = list_.lines[row];
    if (!l.isItem()) {
        prompter().message(QStringLiteral("Select a valid Container"), QStringLiteral("Hint"),
                           Icon::Information);
        return;
    }
    // With the mode "ALL" or "INUSE" the list also offers occupied items. A count of 1 is already
    // enough to refuse the choice, and the screen stays open for another.
    if (l.count > 0) {
        prompter().message(QStringLiteral("This container item is currently in use\nMake another selection"),
                           QStringLiteral("Info"), Icon::Information);
        return;
    }
    // The result has to be in place before accept() ends the screen.
    PotUsageContract::Result chosen;
    chosen.potcd = l.potcd;
    chosen.potno = l.potno;
    setResults(chosen);
    accept();
}

// Moves the selection one line, by being 1 or -1, and shows the photo of the line reached. The
// line left must be an item.
void PotUsageScreen::step(int by)
{
    int row = hst_->currentRow();
    if (row < 0) {
        row = 0;
        hst_->setCurrentRow(row);
    } else if (row >= hst_->count()) {
        row = hst_->count() - 1;
        hst_->setCurrentRow(row);
    }
    if (row < 0 || !list_.lines[row].isItem()) {
        prompter().notice(QStringLiteral("Invalid selection"), QStringLiteral("Warning"), Icon::Question,
                          1000);
        return;
    }
    const int to = row + by;
    // With 5 rows the last is row 4; stepping on gives 5, which is not below the count, so the
    // notice appears and the selection stays put.
    if (to >= hst_->count()) {
        prompter().notice(QStringLiteral("Last POT has been displayed"), QStringLiteral("Warning"),
                          Icon::Question, 1000);
        return;
    }
    if (to < 0) {
        prompter().notice(QStringLiteral("First POT has been displayed"), QStringLiteral("Warning"),
                          Icon::Question, 1000);
        return;
    }
    // itemClicked fires for mouse clicks only, so the photo has to be asked for here.
    hst_->setCurrentRow(to);
    clicked(to);
}

} // namespace mb::events
