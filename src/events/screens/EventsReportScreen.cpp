/*
 * Runs a dialog in which the user marks plant and event rows as excluded or included and then
 * prints them, or opens a plant's photos. rows_ holds every row with its mark, and shown_ maps
 * each list line to an index in rows_ under the chosen view. Marks are changed in rows_ alone, and
 * fillShown then rebuilds shown_ and the list together, which keeps the two aligned. The report
 * options are loaded at the start and saved whenever one changes and again on closing.
 */
#include "events/screens/EventsReportScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/CurrentPlant.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPrinting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::events {

// The order matters: controls take their remembered values first, the rows are read and listed
// next, and the handlers that save options or refill the list are connected last. Setting the
// initial state therefore neither writes the options back nor fills the list before there are
// rows.
EventsReportScreen::EventsReportScreen(ScreenContext& context, const EventsReportContract::Args& args,
                                       QWidget* parent)
    : Screen(context, kName, parent), grno_(args.grno), gnareacd_(args.gnareacd)
{
    setWindowTitle(QStringLiteral("ZK629S02 - Specimen Events Report"));
    // No close box: the screen closes through Done.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const ReportOptions remembered = loadReportOptions(session());

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstPlants"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFont(QFont(QStringLiteral("Monospace")));
    // Makes a right click emit customContextMenuRequested, which is connected below to the main
    // photo instead of a menu.
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    QPushButton* exclIncl = pushButton(this, QStringLiteral("cmdExclIncl"), QStringLiteral("Excl/Incl"),
                                       QStringLiteral("Apply to SELECTED plants ONLY"));
    QPushButton* invert = pushButton(this, QStringLiteral("cmdInvert"), QStringLiteral("Invert"),
                                     QStringLiteral("Invert Excluded/Included"));
    auto* view = new QGroupBox(this);
    view->setObjectName(QStringLiteral("OGview"));
    viewAll_ = optionButton(view, QStringLiteral("optAll"), QStringLiteral("All"));
    viewIncluded_ = optionButton(view, QStringLiteral("optIncluded"), QStringLiteral("Included ONLY"));
    // Not kept as a member, because fillShown takes this view as the case left when neither of the
    // other two is checked.
    QRadioButton* viewExcluded =
        optionButton(view, QStringLiteral("optExcluded"), QStringLiteral("Excluded ONLY"));
    viewAll_->setChecked(true);
    auto* viewRow = new QHBoxLayout(view);
    for (QRadioButton* b : {viewAll_, viewIncluded_, viewExcluded})
        viewRow->addWidget(b);
    allEvents_ = tickBox(this, QStringLiteral("chkAllEvents"), QStringLiteral("All Events"));
    allEvents_->setChecked(remembered.allEvents);
    cutoffLabel_ = new QLabel(QStringLiteral("Events from this date"), this);
    cutoff_ = new DateBox(this, QStringLiteral("EventsFrom"), session().datefmt);
    // With no valid remembered date the report starts at 1 January of the session's year, so a
    // session day of 15 June 2024 gives 1 January 2024.
    cutoffKept_ = remembered.cutoff.isValid() ? remembered.cutoff : QDate(session().today.year(), 1, 1);
    cutoff_->setDate(cutoffKept_);
    // A half-typed date never replaces the one remembered.
    connect(cutoff_, &DateBox::dateChanged, this, [this](const QDate& d) {
        if (d.isValid())
            cutoffKept_ = d;
    });
    showTasks_ = tickBox(this, QStringLiteral("chkShowTasks"), QStringLiteral("Show Tasks"));
    showTasks_->setChecked(remembered.showTasks);
    newLine_ = tickBox(this, QStringLiteral("chkNewLine"), QStringLiteral("On New Line"));
    newLine_->setChecked(remembered.onNewLine);
    preview_ = tickBox(this, QStringLiteral("chkPreview"), QStringLiteral("Print Preview"));
    QPushButton* printButton = pushButton(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    QPushButton* photosButton = pushButton(this, QStringLiteral("cmdPhotos"), QStringLiteral("Photos"));
    QPushButton* mainButton =
        pushButton(this, QStringLiteral("cmdMainPhoto"), QStringLiteral("Show MAIN Photo"));
    QPushButton* doneButton = pushButton(this, QStringLiteral("cmdDone"), QStringLiteral("Done"));
    QPushButton* tut = tutorialButton(*this, AfterTutorial::ClosesOnQuit);
    QPushButton* help = helpButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(
        new QLabel(QStringLiteral("Double click to toggle between Excluded/Included in your Print"), this),
        1);
    top->addWidget(flag());
    auto* marks = new QHBoxLayout;
    marks->addWidget(exclIncl);
    marks->addWidget(invert);
    marks->addWidget(view);
    marks->addStretch(1);
    auto* events = new QHBoxLayout;
    events->addWidget(new QLabel(QStringLiteral("EVENTS"), this));
    events->addWidget(allEvents_);
    events->addWidget(cutoffLabel_);
    events->addWidget(cutoff_);
    events->addWidget(new QLabel(QStringLiteral("TASKS"), this));
    events->addWidget(showTasks_);
    events->addWidget(newLine_);
    events->addStretch(1);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{preview_, printButton, photosButton, mainButton, tut, help})
        buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(doneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(marks);
    layout->addLayout(events);
    layout->addLayout(buttons);

    rows_ = reportRows(session(), args.plants);
    fillShown();
    // Set by hand, since the handler that shows and hides the date is not connected yet.
    cutoff_->setVisible(!remembered.allEvents);
    cutoffLabel_->setVisible(!remembered.allEvents);

    connect(exclIncl, &QPushButton::clicked, this, [this] {
        toggleMarks(rows_, selectedRows());
        fillShown();
    });
    // Works on the whole selection and not on the item passed by the signal; a plain double click
    // has already reduced the selection to the line under it.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        toggleMarks(rows_, selectedRows());
        fillShown();
    });
    // Only the rows in view are toggled. Under "Included ONLY" the excluded rows, which are
    // hidden, keep their marks.
    connect(invert, &QPushButton::clicked, this, [this] {
        toggleMarks(rows_, shown_);
        fillShown();
    });
    for (QRadioButton* b : {viewAll_, viewIncluded_, viewExcluded})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the view makes one button go off and another go on, and each emits toggled;
            // acting on the second alone refills the list once.
            if (on)
                fillShown();
        });
    connect(allEvents_, &QCheckBox::toggled, this, [this](bool on) {
        cutoff_->setVisible(!on);
        cutoffLabel_->setVisible(!on);
        saveReportOptions(session(), options());
    });
    connect(showTasks_, &QCheckBox::toggled, this, [this] { saveReportOptions(session(), options()); });
    connect(newLine_, &QCheckBox::toggled, this, [this] { saveReportOptions(session(), options()); });
    // Saves when editing ends and not at each keystroke. If the box then holds an incomplete date,
    // options() still gives the last valid one.
    connect(cutoff_, &QLineEdit::editingFinished, this, [this] { saveReportOptions(session(), options()); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(photosButton, &QPushButton::clicked, this, [this] { photos(); });
    connect(mainButton, &QPushButton::clicked, this, [this] { showMainPhoto(); });
    connect(list_, &QListWidget::customContextMenuRequested, this, [this] { showMainPhoto(); });
    wireCloseButton(doneButton);
    resize(900, 620);
    finishInit();
    helpDrop_ = new HelpDrop(*this, help,
                             {{QStringLiteral("lstPlants"), QStringLiteral("ZK015S0409")},
                              {QStringLiteral("optIncluded"), QStringLiteral("ZK015S0410")},
                              {QStringLiteral("cmdExclIncl"), QStringLiteral("ZK015S0413")}});
}

// Child widgets are deleted by the QWidget destructor, which runs after this body, so the help
// button still exists here.
EventsReportScreen::~EventsReportScreen()
{
    // The help drop watches the help button: it goes before the button does.
    delete helpDrop_;
}

ScreenFactory EventsReportScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<EventsReportScreen>(context, EventsReportContract::Args::fromMap(args),
                                                    parent);
    };
}

// Saves before the base class closes the screen, which also catches a date that changed without
// editingFinished having been emitted.
void EventsReportScreen::done(int r)
{
    saveReportOptions(session(), options());
    Screen::done(r);
}

// The date comes from cutoffKept_ and not from the box. It is included even when All Events is
// ticked, so the date is still remembered when the tick is taken off later.
ReportOptions EventsReportScreen::options() const
{
    return {allEvents_->isChecked(), showTasks_->isChecked(), newLine_->isChecked(), cutoffKept_};
}

// Clearing the list also drops the selection and the current line, so after each change of marks
// or view the user has to pick a line again before asking for photos.
void EventsReportScreen::fillShown()
{
    const ReportView view = viewAll_->isChecked()        ? ReportView::All
                            : viewIncluded_->isChecked() ? ReportView::IncludedOnly
                                                         : ReportView::ExcludedOnly;
    shown_ = shownRows(rows_, view);
    list_->clear();
    for (const int i : shown_)
        list_->addItem(shownText(rows_[i]));
    // This line has no entry in shown_, so the list is then one longer than shown_. selectedRows
    // and currentRow check against the size of shown_ for that reason.
    if (shown_.isEmpty())
        list_->addItem(QStringLiteral("None"));
}

// Translates list lines into indexes of rows_, the form toggleMarks takes. With shown_ holding 0,
// 2 and 5, selecting the second line gives 2.
QVector<int> EventsReportScreen::selectedRows() const
{
    QVector<int> out;
    for (int i = 0; i < list_->count() && i < shown_.size(); ++i)
        if (list_->item(i)->isSelected())
            out << shown_[i];
    return out;
}

// Gives -1 when there is no current line or it is the "None" line, and callers must test for that
// before indexing rows_.
int EventsReportScreen::currentRow() const
{
    const int i = list_->currentRow();
    return i >= 0 && i < shown_.size() ? shown_[i] : -1;
}

void EventsReportScreen::print()
{
    // The date is checked only when it limits the report; with All Events ticked an incomplete
    // date does not stop the printing.
    if (!allEvents_->isChecked() && !cutoff_->check(prompter()))
        return;
    QVector<QString> entries;
    {
        // The block ends the life of the progress window, so it is gone before the preview or the
        // print dialog opens, and also on the early return.
        ReportProgressWindow progress(this, QStringLiteral("Specimen Events Report"));
        const ReportProgress step = progress.progress();
        entries = reportEntries(session(), rows_, options(), step);
        // An empty result has two meanings. If at least one row below a plant line is marked "I"
        // there was something to print, so the run was stopped and nothing follows. If no such row
        // is included, the empty result is genuine and the report goes ahead without entries.
        if (entries.isEmpty() && std::any_of(rows_.begin(), rows_.end(), [](const ReportRow& r) {
                return !r.plantLine() && r.mark == QLatin1Char('I');
            }))
            return; // stopped
    }
    const Report report = eventsReport(entries);
    if (preview_->isChecked())
        preview(report, this);
    else
        printWithDialog(report, prompter(), this);
}

// Does nothing, without a message, when no row is current or the plant's record cannot be read.
// The caller's gardener and area are handed on unchanged.
void EventsReportScreen::photos()
{
    const int row = currentRow();
    if (row < 0 || !plantdata::plantRecord(session().data(), rows_[row].plantno))
        return;
    openChild<PlantPhotosContract>(QStringLiteral("XXXX"), {0, rows_[row].plantno, grno_, gnareacd_});
}

void EventsReportScreen::showMainPhoto()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const MainPhoto m = mainPhoto(session(), rows_[row].plantno);
    const QString warning = QStringLiteral("Warning");
    // This message does not end the method: the checks after it still run, so a second message may
    // follow.
    if (m.plantMissing)
        prompter().message(QStringLiteral("Record not found in PLANTS"), warning, Icon::Question);
    if (m.noPhotos) {
        prompter().message(QStringLiteral("No photos found for this PLANT"), warning, Icon::Question);
        return;
    }
    // Only informs, and the photo is still shown unless a later check stops it. If the newly
    // marked photo is also of a legacy type, the user sees both messages and no viewer opens.
    if (m.markedFirst)
        prompter().message(QStringLiteral("MAIN photo set to first photo for this PLANT"), warning,
                           Icon::Question);
    if (m.photoMissing) {
        prompter().message(QStringLiteral("Record not found in PICHEADS"), warning, Icon::Question);
        return;
    }
    if (m.legacy) {
        prompter().message(QStringLiteral("This photo type is no longer supported"), warning, Icon::Question);
        return;
    }
    // Opened modeless, so the list stays usable while the photo is on screen.
    openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {m.picno});
}

} // namespace mb::events
