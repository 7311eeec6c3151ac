/*
 * Edits one specimen origin and lists the specimens that use an origin. In the editing screen
 * origin_ sets the mode: empty means adding, filled means changing or deleting that row. An action
 * first passes the read-only check, then reports any refusal through refused(), and on success
 * ends in finish(), which stores the result and closes the screen. A refusal leaves the screen
 * open with the input intact. The usage screen reads everything once in its constructor and is not
 * refreshed afterwards.
 */
#include "events/screens/OriginScreens.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/SpecimenRecord.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::events {

OriginScreen::OriginScreen(ScreenContext& context, const OriginsContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK641S02  -  Working with Specimen Origins"));
    setWindowFlags(kCloseBoxOnly);
    if (!args.adding)
        origin_ = originByCode(session().data(), args.origincd);
    // The mode follows the row found and not args.adding. If a change is asked for code 7 and no
    // such origin exists, origin_ stays empty and the screen opens for adding.
    const bool adding = !origin_;
    QLineEdit* mode = readOnlyBox(this, QStringLiteral("modemsg"),
                                  adding ? QStringLiteral("Adding a Specimen Origin")
                                         : QStringLiteral("Changing a Specimen Origin"));
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("originde"));
    bindToField(description_, QStringLiteral("origins"), QStringLiteral("originde"));
    seed_ = new QCheckBox(QStringLiteral("Supplied in a packet (Seed ONLY)"), this);
    seed_->setObjectName(QStringLiteral("seeditem"));
    QPushButton* addButton = pushButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    QPushButton* changeButton = pushButton(this, QStringLiteral("cmdChange"), QStringLiteral("Change"));
    QPushButton* deleteButton = pushButton(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    QPushButton* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("countpanel"));
    count_ = readOnlyBox(panel, QStringLiteral("NOP"));
    // Hidden until calculate() has a number to show. Qt keeps a child that was hidden explicitly
    // out of sight even when its panel is shown.
    count_->hide();
    QPushButton* calc = pushButton(panel, QStringLiteral("cmdcalc"), QStringLiteral("Calculate"));
    QPushButton* showButton = pushButton(panel, QStringLiteral("NOPshow"), QStringLiteral("Show"));
    auto* panelLayout = new QGridLayout(panel);
    panelLayout->addWidget(new QLabel(QStringLiteral("For your information. In THIS database"), panel), 0, 0,
                           1, 3);
    panelLayout->addWidget(new QLabel(QStringLiteral("Number of Specimens using this Origin"), panel), 1, 0);
    panelLayout->addWidget(count_, 1, 1);
    panelLayout->addWidget(calc, 1, 2);
    panelLayout->addWidget(showButton, 1, 3);

    auto* top = new QHBoxLayout;
    top->addWidget(mode, 1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {addButton, changeButton, deleteButton, closeButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Origin Description (Max. 20 characters)"), this));
    layout->addWidget(description_);
    layout->addWidget(seed_);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    // Add and the Change and Delete pair are never enabled together. The usage panel goes with the
    // latter, as a new origin has no code to count by.
    addButton->setEnabled(adding);
    changeButton->setEnabled(!adding);
    deleteButton->setEnabled(!adding);
    panel->setVisible(!adding);
    if (origin_) {
        description_->setText(origin_->description);
        seed_->setChecked(origin_->seeditem);
    }
    connect(addButton, &QPushButton::clicked, this, [this] { add(); });
    connect(changeButton, &QPushButton::clicked, this, [this] { change(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { remove(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(calc, &QPushButton::clicked, this, [this] { calculate(); });
    connect(showButton, &QPushButton::clicked, this, [this] {
        // The child screen needs the code of a stored row, so the pointer-like access is guarded
        // even though the panel is hidden while adding.
        if (origin_)
            openChild<OriginUsageContract>(QStringLiteral("XXXX"), {origin_->code});
    });
    // Sets the default result, Nothing with code 0, before any action. Closing by reject() leaves
    // it in place, so the caller can tell a plain close from an add, change or delete.
    setResults(OriginsContract::Result{});
    resize(460, 260);
    finishInit();
}

ScreenFactory OriginScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<OriginScreen>(context, OriginsContract::Args::fromMap(args), parent);
    };
}

// Returns true when the caller must stop, after telling the user why; None returns false without a
// message. This lets callers write the check and the return as one step. A blank description also
// gets the focus back, ready for typing.
bool OriginScreen::refused(OriginRefusal r)
{
    if (r == OriginRefusal::None)
        return false;
    const Icon icon = r == OriginRefusal::Full ? Icon::Question : Icon::Exclamation;
    prompter().message(originRefusalText(r), originRefusalTitle(r), icon);
    if (r == OriginRefusal::Blank)
        description_->setFocus();
    return true;
}

// The result is stored before accept() ends the screen, replacing the Nothing set at opening. Only
// add() passes a code; after a change or delete newOrigcd is 0.
void OriginScreen::finish(OriginsContract::Result::Picked picked, int code)
{
    OriginsContract::Result r;
    r.optPicked = picked;
    r.newOrigcd = code;
    setResults(r);
    accept();
}

void OriginScreen::add()
{
    // The order matters: on a read-only session the first test ends the condition, so the
    // description is not checked and only one message can appear.
    if (refuseReadOnly(session(), prompter()) ||
        refused(checkNewOrigin(session().data(), description_->text())))
        return;
    // The write can refuse too, even after the check above passed, so its own refusal is tested
    // before the code is used. An origin added with code 7 hands back Added and 7.
    const AddedOrigin a = addOrigin(session(), description_->text(), seed_->isChecked());
    if (refused(a.refusal))
        return;
    finish(OriginsContract::Result::Added, a.code);
}

void OriginScreen::change()
{
    if (!origin_ || refuseReadOnly(session(), prompter()))
        return;
    // Receives both the description loaded at opening and the one now typed, with recno naming the
    // row to write. A refusal returns before finish(), so the user can correct the text and try
    // again.
    if (refused(changeOrigin(session(), origin_->recno, origin_->description, description_->text(),
                             seed_->isChecked())))
        return;
    finish(OriginsContract::Result::Changed);
}

// Serves both the Calculate button and remove(), so the number on screen is the same one the
// delete question quotes. Without an origin it returns 0 and leaves the box hidden.
int OriginScreen::calculate()
{
    if (!origin_)
        return 0;
    const int n = specimensUsing(session().data(), origin_->code);
    count_->setText(QString::number(n));
    count_->show();
    return n;
}

void OriginScreen::remove()
{
    if (!origin_ || refuseReadOnly(session(), prompter()))
        return;
    // Deleting is refused while the typed description differs from the loaded one, so an edit must
    // be undone first. Outer blanks do not count: "Nursery " matches "Nursery", but "Nursery 2"
    // does not. The return value of refused() is not needed, as the method stops here anyway.
    if (description_->text().trimmed() != origin_->description.trimmed()) {
        refused(OriginRefusal::ChangedBeforeDelete);
        return;
    }
    // Counted afresh on each delete, not taken from an earlier press of Calculate. With 3
    // specimens the question is asked and anything but yes stops the delete; with 0 the row is
    // deleted without a question.
    const int n = calculate();
    if (n > 0 && !prompter().askYesNo(
                     QStringLiteral("There are ") + QString::number(n) +
                         QStringLiteral(" Specimens using this Origin\n\nIf you delete this record, these "
                                        "Specimens will lose their Origin definitions\nOrigin dates for "
                                        "these Specimens will also be removed\n\nAre you sure you wish to "
                                        "delete this record ?"),
                     QStringLiteral("Warning"), Icon::Question))
        return;
    deleteOrigin(session(), origin_->recno);
    finish(OriginsContract::Result::Deleted);
}

OriginUsageScreen::OriginUsageScreen(ScreenContext& context, const OriginUsageContract::Args& args,
                                     QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK041S03  -  Specimens usage for an Origin"));
    setWindowFlags(kCloseBoxOnly);
    // A code that matches no origin gives an empty description instead of an error; the list below
    // is still asked for by the code itself.
    const std::optional<Origin> o = originByCode(session().data(), args.origincd);
    QLineEdit* description = readOnlyBox(this, QStringLiteral("originde"), o ? o->description : QString());
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("SPECSx"));
    list->setFont(QFont(QStringLiteral("Monospace")));
    const QVector<QString> lines = originUsage(session(), args.origincd);
    for (const QString& l : lines)
        list->addItem(l);
    // A single line reading "None" stands for an empty list and counts as 0. One other line counts
    // as 1, and three lines count as 3. The comparison is exact, so this text must stay the same
    // as the one originUsage() returns.
    const int n = lines.size() == 1 && lines[0] == QLatin1String("None") ? 0 : int(lines.size());
    QLineEdit* count = readOnlyBox(this, QStringLiteral("NOP"), QString::number(n));
    QPushButton* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Origin"), this));
    top->addWidget(description, 1);
    top->addWidget(flag());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Number of Specimens using this Origin"), this));
    bottom->addWidget(count);
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("List of specimens using this Origin"), this));
    layout->addWidget(list, 1);
    layout->addLayout(bottom);
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });
    resize(560, 420);
    finishInit();
}

// Converts the loose argument map into typed arguments when the screen is opened, not when the
// factory is registered.
ScreenFactory OriginUsageScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<OriginUsageScreen>(context, OriginUsageContract::Args::fromMap(args), parent);
    };
}

} // namespace mb::events
