/*
 * Shows container placings in two list screens, one for a single container and one for a single
 * specimen. Each constructor builds its widgets, connects them and then triggers the first fill().
 * A filter change follows one path: the ALL and NOW handlers set now_, then fill() reads now_ and
 * the widgets, fetches the history again and passes it to showList(). No result is kept, so now_
 * and the widgets hold the whole filter state. The widgets must exist before anything calls
 * fill(), which uses their pointers directly.
 */
#include "events/screens/HistoryScreens.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mb::events {

namespace {

// Text padded into columns lines up only in a fixed pitch font, hence the Monospace setting.
QListWidget* historyList(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QStringLiteral("HSTx"));
    l->setFont(QFont(QStringLiteral("Monospace")));
    return l;
}

// Replaces the whole list, so a refill leaves no lines of the earlier filter. The count is taken
// from h.placings and not from the number of lines, so the two may differ when a line is not a
// placing.
void showList(QListWidget* list, QLineEdit* count, const HistoryList& h)
{
    list->clear();
    for (const QString& line : h.lines)
        list->addItem(line);
    count->setText(QString::number(h.placings));
}

} // namespace

void markAllNow(QPushButton* all, QPushButton* now, bool nowOn)
{
    for (QPushButton* b : {all, now}) {
        // True for the one button that matches the state. With nowOn false, ALL gives (false ==
        // false) = true and NOW gives (true == false) = false, so ALL is marked; with nowOn true
        // the results swap.
        const bool on = (b == now) == nowOn;
        QFont f = b->font();
        f.setBold(on);
        f.setPointSize(8);
        b->setFont(f);
        b->setStyleSheet(on ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
    }
}

ContainerUsageScreen::ContainerUsageScreen(ScreenContext& context, const ContainerUsageContract::Args& args,
                                           QWidget* parent)
    : Screen(context, kName, parent), potcd_(args.potcd)
{
    setWindowTitle(QStringLiteral("ZK100S43 - Container usage history"));
    setWindowFlags(kCloseBoxOnly);
    // The code and the trimmed name share one box: 12 and "Clay  " show as "12 Clay".
    QLineEdit* potDe = readOnlyBox(this, QStringLiteral("potDe"),
                                   QString::number(args.potcd) + QLatin1Char(' ') + args.potde.trimmed());
    hst_ = historyList(this);
    nop_ = readOnlyBox(this, QStringLiteral("NOP"));
    // Each pair of options has a group box of its own, because Qt makes radio buttons exclusive
    // among those with the same parent. In one common parent, choosing Dates Only would clear All
    // Items.
    auto* og1 = new QGroupBox(this);
    og1->setObjectName(QStringLiteral("OG1"));
    allItems_ = optionButton(og1, QStringLiteral("OG1All"), QStringLiteral("All Items"));
    oneItem_ = optionButton(og1, QStringLiteral("OG1One"), QStringLiteral("ONE Item"));
    auto* og1Row = new QHBoxLayout(og1);
    og1Row->addWidget(allItems_);
    og1Row->addWidget(oneItem_);
    itemLabel_ = new QLabel(QStringLiteral("Item No"), this);
    itemno_ = new QSpinBox(this);
    itemno_->setObjectName(QStringLiteral("itemno"));
    // A spin box stops at 99 unless told otherwise, so the range is set before the value. Both are
    // set before valueChanged is connected, so neither causes a fill.
    itemno_->setRange(0, 9999);
    itemno_->setValue(1);
    auto* ogDates = new QGroupBox(this);
    ogDates->setObjectName(QStringLiteral("OGdates"));
    datesOnly_ = optionButton(ogDates, QStringLiteral("OGdatesOnly"), QStringLiteral("Dates Only"));
    QRadioButton* withSpecimens =
        optionButton(ogDates, QStringLiteral("OGdatesSpecimens"), QStringLiteral("Dates & Specimens"));
    withSpecimens->setChecked(true);
    auto* datesRow = new QHBoxLayout(ogDates);
    datesRow->addWidget(datesOnly_);
    datesRow->addWidget(withSpecimens);
    all_ = pushButton(this, QStringLiteral("cmdALL"), QStringLiteral("ALL"));
    nowButton_ = pushButton(this, QStringLiteral("cmdNOW"), QStringLiteral("NOW"));
    QPushButton* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    QPushButton* tut = tutorialButton(*this, AfterTutorial::ClosesOnQuit);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Container"), this));
    top->addWidget(potDe, 1);
    top->addWidget(flag());
    auto* choices = new QHBoxLayout;
    choices->addWidget(og1);
    choices->addWidget(itemLabel_);
    choices->addWidget(itemno_);
    choices->addWidget(ogDates);
    choices->addWidget(all_);
    choices->addWidget(nowButton_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Number of History records for this Container"), this));
    bottom->addWidget(nop_);
    bottom->addStretch(1);
    bottom->addWidget(tut);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(choices);
    layout->addWidget(new QLabel(QStringLiteral("Container History"), this));
    layout->addWidget(hst_, 1);
    layout->addLayout(bottom);

    // The item number and its label show only while ONE Item is chosen. The list is refilled here
    // as well, since the choice of items changes what it holds.
    auto items = [this] {
        const bool one = oneItem_->isChecked();
        itemno_->setVisible(one);
        itemLabel_->setVisible(one);
        fill();
    };
    // A switch makes both radio buttons emit toggled, one with false and one with true. Acting
    // only on true refills the list once per switch. Qt clears the old button before the new one
    // emits, so items() reads the settled state.
    connect(allItems_, &QRadioButton::toggled, this, [items](bool on) {
        if (on)
            items();
    });
    connect(oneItem_, &QRadioButton::toggled, this, [items](bool on) {
        if (on)
            items();
    });
    connect(itemno_, &QSpinBox::valueChanged, this, [this] { fill(); });
    // One connection covers both date options: this button also emits toggled when the other one
    // is chosen and clears it.
    connect(datesOnly_, &QRadioButton::toggled, this, [this] { fill(); });
    connect(all_, &QPushButton::clicked, this, [this] {
        // now_ has to be set before fill(), which reads it.
        now_ = false;
        fill();
        markAllNow(all_, nowButton_, false);
    });
    connect(nowButton_, &QPushButton::clicked, this, [this] {
        now_ = true;
        fill();
        markAllNow(all_, nowButton_, true);
    });
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });

    // Checking the option emits toggled only if its state changes, so items() is also called
    // outright. That way the item box is hidden and the list filled when the screen opens,
    // whatever state optionButton() left.
    allItems_->setChecked(true);
    items();
    resize(720, 520);
    finishInit();
}

// The opener knows screens only by name and a loose map, so the map is turned into typed arguments
// here, just before construction. The caller owns the screen returned.
ScreenFactory ContainerUsageScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ContainerUsageScreen>(context, ContainerUsageContract::Args::fromMap(args),
                                                      parent);
    };
}

void ContainerUsageScreen::fill()
{
    // The fields are filled by position, so their order must match UsageChoice. The item number is
    // passed even with All Items chosen; the flag before it tells whether one item is wanted.
    const UsageChoice choice{now_, oneItem_->isChecked(), itemno_->value(), datesOnly_->isChecked()};
    showList(hst_, nop_, containerUsage(session(), potcd_, choice));
}

// Keeps the whole argument set in args_, because each later fill() needs the plant and specimen
// numbers again. The plant name is shown as the caller gave it, while the specimen line is looked
// up through the session.
PotHistoryScreen::PotHistoryScreen(ScreenContext& context, const PotHistoryContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    setWindowTitle(QStringLiteral("ZK100S44 - Pot History for a Specimen"));
    setWindowFlags(kCloseBoxOnly);
    QLineEdit* plName = readOnlyBox(this, QStringLiteral("plName"), args.plname);
    QLineEdit* spName =
        readOnlyBox(this, QStringLiteral("spName"), specimenLine(session(), args.plantno, args.specimenno));
    hst_ = historyList(this);
    nop_ = readOnlyBox(this, QStringLiteral("NOP"));
    auto* ogDates = new QGroupBox(this);
    ogDates->setObjectName(QStringLiteral("OGdates"));
    datesOnly_ = optionButton(ogDates, QStringLiteral("OGdatesOnly"), QStringLiteral("Dates Only"));
    QRadioButton* withPots =
        optionButton(ogDates, QStringLiteral("OGdatesPots"), QStringLiteral("Dates & Pots"));
    // Checked before the toggled signal is connected below, so this default causes no fill of its
    // own.
    withPots->setChecked(true);
    auto* datesRow = new QHBoxLayout(ogDates);
    datesRow->addWidget(datesOnly_);
    datesRow->addWidget(withPots);
    all_ = pushButton(this, QStringLiteral("cmdALL"), QStringLiteral("ALL"));
    nowButton_ = pushButton(this, QStringLiteral("cmdNOW"), QStringLiteral("NOW"));
    QPushButton* done = pushButton(this, QStringLiteral("ESC"), QStringLiteral("Done"));
    QPushButton* tut = tutorialButton(*this, AfterTutorial::ClosesOnQuit);
    tut->setVisible(true); // this screen has always shown it outside the tutorial too

    auto* form = new QHBoxLayout;
    form->addWidget(new QLabel(QStringLiteral("Plant Name"), this));
    form->addWidget(plName, 1);
    form->addWidget(flag());
    auto* form2 = new QHBoxLayout;
    form2->addWidget(new QLabel(QStringLiteral("Specimen"), this));
    form2->addWidget(spName, 1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(ogDates);
    choices->addStretch(1);
    choices->addWidget(all_);
    choices->addWidget(nowButton_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("History records for this selection"), this));
    bottom->addWidget(nop_);
    bottom->addStretch(1);
    bottom->addWidget(tut);
    bottom->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(form2);
    layout->addLayout(choices);
    layout->addWidget(new QLabel(QStringLiteral("Repotting events for this specimen"), this));
    layout->addWidget(hst_, 1);
    layout->addLayout(bottom);

    connect(datesOnly_, &QRadioButton::toggled, this, [this] { fill(); });
    connect(all_, &QPushButton::clicked, this, [this] {
        now_ = false;
        fill();
        markAllNow(all_, nowButton_, false);
    });
    connect(nowButton_, &QPushButton::clicked, this, [this] {
        now_ = true;
        fill();
        markAllNow(all_, nowButton_, true);
    });
    connect(done, &QPushButton::clicked, this, [this] { reject(); });

    // The first fill goes through the ALL button's own handler, which sets now_, fills the list
    // and marks the pair in one go. It must come after the connections above, or the click would
    // do nothing and the screen would open with an empty list.
    all_->click();
    resize(620, 480);
    finishInit();
}

ScreenFactory PotHistoryScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PotHistoryScreen>(context, PotHistoryContract::Args::fromMap(args), parent);
    };
}

// Runs for the opening click, for each ALL or NOW click and for a change of the date option. It
// reads the option at that moment, so handlers need to pass nothing.
void PotHistoryScreen::fill()
{
    showList(hst_, nop_,
             specimenPotHistory(session(), args_.plantno, args_.specimenno, now_, datesOnly_->isChecked()));
}

} // namespace mb::events
