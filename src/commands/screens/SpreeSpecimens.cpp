/*
 * Lists the existing specimens of one plant and closes with one of three outcomes: a specimen's
 * record number, 0 for going on to add a new one, or cancelled. The constructor loads the lines
 * once and shows them in the same order, so a row of the list box is also an index into smns_. The
 * buttons that accept end in finish, while Cancel and Escape end in reject; both store the result
 * before the dialog closes.
 */
#include "commands/screens/SpreeSpecimens.h"

#include "commands/SpreeRecords.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::commands {

namespace {
const QString kInformation = QStringLiteral("Information");
const QString kCreateNew = QStringLiteral("allowing you to create a new specimen");
} // namespace

SpreeSpecimens::SpreeSpecimens(ScreenContext& context, const SpreeSpecimensContract::Args& args,
                               QWidget* parent)
    : Screen(context, kName, parent)
{
    setModal(true);
    // A dialog without a title bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(kCaption);
    // These defaults, record 0 and not cancelled, read the same as "add a new one", so a way out
    // that means something else has to replace them.
    setResults(SpreeSpecimensContract::Result{});

    plantname_ = new QLineEdit(args.plname, this);
    plantname_->setObjectName(QStringLiteral("plantname"));
    plantname_->setReadOnly(true);
    plantname_->setFocusPolicy(Qt::NoFocus);
    auto* prompt = new QLabel(QStringLiteral("Select an existing specimen to add to this spree"), this);
    prompt->setObjectName(QStringLiteral("Label1"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("SMNSx"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    smns_ = existingSpecimenLines(session().data(), args.plantno, args.grno, session().initno);
    // Row n of the box must stay smns_ at n, because useThis looks the record up by row. Sorting
    // or filtering the box alone would pick the wrong specimen.
    for (const mainwindow::ListLine& l : std::as_const(smns_))
        new QListWidgetItem(l.text, list_);
    // Preselects the first line, so "Add to Spree" works without a click. On an empty list this
    // selects nothing and useThis warns.
    list_->setCurrentRow(0);

    auto* useThis = pushButton(this, QStringLiteral("cmdUseThis"), QStringLiteral("Add to Spree"));
    connect(useThis, &QPushButton::clicked, this, &SpreeSpecimens::useThis);
    auto* addNew = pushButton(this, QStringLiteral("cmdAddNew"), QStringLiteral("None of these-Add New"));
    connect(addNew, &QPushButton::clicked, this, &SpreeSpecimens::addNew);
    auto* cancel = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    // Goes through reject like Escape, so both leave the same result.
    connect(cancel, &QPushButton::clicked, this, &SpreeSpecimens::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(useThis);
    buttons->addWidget(addNew);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plantname_);
    layout->addWidget(prompt);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(520, 300);
    finishInit();
    // No language flag on this screen.
    flag()->hide();
}

ScreenFactory SpreeSpecimens::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpreeSpecimens>(context, SpreeSpecimensContract::Args::fromMap(args), parent);
    };
}

void SpreeSpecimens::useThis()
{
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    if (chosen.isEmpty()) {
        prompter().message(QStringLiteral("Invalid selection"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    const mainwindow::ListLine& line = smns_.at(list_->row(chosen.first()));
    // The line that stands for "no specimens" can be selected like the others. It is turned into
    // 0, which sends the caller on to add a new specimen.
    if (session().isNoRecord(line.ref)) {
        prompter().message(QStringLiteral("No specimens selected\n\nA new screen will appear (next)\n") +
                               kCreateNew,
                           kInformation, Icon::Information);
        finish(0, false);
        return;
    }
    finish(line.ref, false);
}

void SpreeSpecimens::addNew()
{
    prompter().message(QStringLiteral("A new screen will now appear\n") + kCreateNew, kInformation,
                       Icon::Information);
    finish(0, false);
}

void SpreeSpecimens::reject()
{
    // Escape is a cancel too: without it the caller would go on to add a specimen.
    SpreeSpecimensContract::Result cancelled;
    cancelled.cancelled = true;
    // The result has to be in place before the base class closes the dialog.
    setResults(cancelled);
    Screen::reject();
}

void SpreeSpecimens::finish(qint64 smnRecno, bool cancelled)
{
    SpreeSpecimensContract::Result r;
    r.smnRecno = smnRecno;
    r.cancelled = cancelled;
    setResults(r);
    accept();
}

} // namespace mb::commands
