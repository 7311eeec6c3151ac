/*
 * Lists what stands in one filling and takes it all out with one event and date. The constructor
 * reads the contents once into rows_ and lines_; emptyAll later names the specimens of its plan
 * from those same lines, not from the list widget or a new query. The control flow is confirm,
 * check event and date, build the plan, run emptyFilling, then show its messages and follow its
 * hand-over. Cancelling the question or lacking an event or date returns before anything is
 * written and leaves the screen open.
 */
#include "containers/screens/EmptyFillingScreen.h"

#include "containers/screens/ScreenParts.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::containers {

EmptyFillingScreen::EmptyFillingScreen(ScreenContext& context, const EmptyFillingContract::Args& args,
                                       QWidget* parent)
    : Screen(context, kName, parent), filling_{args.potcd, args.potno, args.fillno}
{
    setWindowTitle(QStringLiteral("ZK629S06  -  Working with Container Types"));
    setWindowFlags(kCloseBoxOnly);
    const db::Database& db = session().data();
    rows_ = fillingContents(db, filling_);
    // Builds the display text from rows_. Lines and list items are added in the same order, so a
    // list row is also an index into lines_.
    lines_ = contentLines(session(), rows_, false);
    events_ = eventChoices(db, true);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("potlistx"));
    list_->setFont(QFont(QStringLiteral("Monospace")));
    for (const ContentLine& l : lines_)
        list_->addItem(l.text);
    list_->setCurrentRow(0);
    event_ = eventBox(this, events_);
    // eventBox returns with nothing chosen; this screen preselects the first event instead. With
    // no events the index stays -1, which chosenEvent answers with its message.
    event_->setCurrentIndex(events_.isEmpty() ? -1 : 0);
    date_ = dateBox(this, session().datefmt);
    QPushButton* empty = pushButton(this, QStringLiteral("cmdEmpty"), QStringLiteral("Empty this container"));
    QPushButton* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    QPushButton* help = helpButton(*this);
    wireCloseButton(close);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Container Name"), this), 0, 0);
    grid->addWidget(shownBox(this, QStringLiteral("potde"), containerName(db, filling_.potcd)), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Container Type"), this), 1, 0);
    grid->addWidget(shownBox(this, QStringLiteral("pottypede"), containerType(db, filling_.potcd)), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Select an Event"), this), 2, 0);
    grid->addWidget(event_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Event Date"), this), 3, 0);
    grid->addWidget(date_, 3, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Remove ALL Specimens from a container"), this), 1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(empty);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // A click does nothing but warn when it lands on a line without a specimen, marked by a
    // negative row. QVector::value gives a default ContentLine for an index outside lines_, so the
    // lookup cannot run past the end.
    connect(list_, &QListWidget::itemClicked, this, [this] {
        if (list_->currentRow() < 0 || lines_.value(list_->currentRow()).row < 0)
            prompter().message(QStringLiteral("Select a Container Specimen and try again"),
                               QStringLiteral("WARNING"), Icon::Exclamation);
    });
    connect(empty, &QPushButton::clicked, this, [this] { emptyAll(); });
    resize(760, 520);
    finishInit();
}

ScreenFactory EmptyFillingScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<EmptyFillingScreen>(context, EmptyFillingContract::Args::fromMap(args),
                                                    parent);
    };
}

void EmptyFillingScreen::emptyAll()
{
    if (!prompter().askYesNo(
            QStringLiteral("Are you sure you wish to remove ALL specimens from this container?"),
            QStringLiteral("Confirmation required")))
        return;
    const std::optional<EventAndDate> chosen = chosenEvent(prompter(), event_, events_, date_);
    if (!chosen)
        return;
    // The empty braces are the specimens, filled in by the loop below from the lines that stand
    // for a content row. Lines with a negative row are text and carry no specimen key.
    EmptyFillingPlan plan{filling_, chosen->code, chosen->date, {}, session().datefmt};
    for (const ContentLine& l : lines_)
        if (l.row >= 0)
            plan.specimens << SpecimenKey{l.plantno, l.specimenno};
    // The notice is for events that oneAtATime singles out. The size counts text lines too, so two
    // lines give no notice and three may. The isEmpty test must come before the message, which
    // reads plan.specimens[0] for the plant's details.
    if (lines_.size() > 2 && oneAtATime(plan.code) && !plan.specimens.isEmpty())
        prompter().message(
            oneAtATimeNotice(
                plan.code,
                plantDetails(session().data(), session(), plan.specimens[0].plantno,
                             plan.specimens[0].specimenno),
                QStringLiteral("If necessary, Do again to process other items in this container")),
            QStringLiteral("Information"), Icon::Information);
    // The plan is complete here and both questions are behind the user; what emptyFilling has to
    // tell is shown before the next screen opens, and the count of emptied items comes last.
    const EmptyFillingDone done = emptyFilling(session(), plan);
    done.told.show(prompter());
    handOn(done.next);
    prompter().message(emptiedNotice(done.emptied), QStringLiteral("Results"), Icon::Information);
    accept();
}

void EmptyFillingScreen::handOn(const Handover& next)
{
    openHandover(*this, next);
}

} // namespace mb::containers
