// The garden photo browser's seasons and calendar years: the four views,
// the season list and its buttons, the spring date and the date scan that
// follows its editing.
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "gardenphotos/GardenPhotoBrowserLookups.h"
#include "gardenphotos/PhotoSeasonsDateScan.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "platform/clock/Clock.h"
#include "platform/prompter/Prompter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb {

using gardenphotos::SeasonView;

// Needs buildSelection to have run on the same screen: the closing setvizsesns call hides
// noMatches_ and found_, which are created there. top must already carry a QVBoxLayout, because
// the finished row is added through a static_cast to that type.
void GardenPhotoBrowserScreen::buildSeasons(QWidget* top)
{
    auto* row = new QHBoxLayout;
    og1_ = new QButtonGroup(top);
    auto* options = new QWidget(top);
    options->setObjectName(QStringLiteral("OG1"));
    auto* optionsBox = new QHBoxLayout(options);
    optionsBox->setContentsMargins(0, 0, 0, 0);
    const char* captions[] = {"All Photos", "Calendar Years", "Season Years", "Seasons"};
    // Button ids run from 1 to 4 and are cast straight to SeasonView by view() and back by
    // setView(), so the order of the captions has to match the enum's values. Inserting a caption
    // in the middle would shift each later view by one.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(captions[i]), options);
        b->setObjectName(QStringLiteral("OG1_%1").arg(i + 1));
        og1_->addButton(b, i + 1);
        optionsBox->addWidget(b);
    }
    og1_->button(1)->setChecked(true);
    // idClicked answers clicks only, so setView() can move the choice in code without running
    // viewChanged().
    connect(og1_, &QButtonGroup::idClicked, this, [this](int) { viewChanged(); });
    row->addWidget(options);

    seasonsx_ = pickBox(top, QStringLiteral("Seasonsx"));
    seasonsx_->setMaxVisibleItems(25);
    seasonsx_->setMinimumWidth(220);
    seasonsx_->setFont(QFont(QStringLiteral("Monospace")));
    seasonsx_->installEventFilter(this);
    // activated reports the user's picks and not setCurrentIndex, so chooseSeason can move the box
    // without calling itself. The box counts from 0 and the season rows from 1: index 0 is row 1.
    connect(seasonsx_, &QComboBox::activated, this, [this](int i) { chooseSeason(i + 1); });
    QPushButton* prevSeason = pushButton(top, QStringLiteral("PrevSeason"), QStringLiteral("^"),
                                         QStringLiteral("Go to PREVIOUS season or Year"));
    QPushButton* nextSeason = pushButton(top, QStringLiteral("NextSeason"), QStringLiteral("v"),
                                         QStringLiteral("Go to NEXT Season or Year"));
    auto* yearLabel = new QLabel(QStringLiteral("Year"), top);
    yearLabel->setObjectName(QStringLiteral("lblNavYear"));
    QPushButton* prevYear = pushButton(top, QStringLiteral("PrevYear"), QStringLiteral("^"),
                                       QStringLiteral("Go UP to next year "));
    QPushButton* nextYear = pushButton(top, QStringLiteral("NextYear"), QStringLiteral("v"),
                                       QStringLiteral("Go DOWN to next year"));
    QPushButton* showGoTo = pushButton(top, QStringLiteral("cmdShowGoTo"), QStringLiteral("GoTo"),
                                       QStringLiteral("Go to another Year "));
    goToYear_ = new QLineEdit(QStringLiteral("2000"), top);
    goToYear_->setObjectName(QStringLiteral("GoToYear"));
    goToYear_->setInputMask(QStringLiteral("9999"));
    goToYear_->setToolTip(QStringLiteral("Type a year (ccYY)"));
    goToYear_->setMaximumWidth(60);
    QPushButton* go = pushButton(top, QStringLiteral("cmdGoYear"), QStringLiteral("Go"));
    auto* springLabel = new QLabel(QStringLiteral("Spring Begins:-"), top);
    springLabel->setObjectName(QStringLiteral("lblSpringBegins"));
    springdate_ = new DateBox(top, QStringLiteral("springdate"), session().datefmt);
    QPushButton* editSpring = pushButton(top, QStringLiteral("cmdEditSprDT"), QStringLiteral("Edit"));

    // The four step buttons read seasons_ and the current row at the moment of the click, so they
    // follow the list after each refill without being connected again.
    connect(prevSeason, &QPushButton::clicked, this,
            [this] { moveSeason(gardenphotos::prevRow(seasons_, seasonsx_->currentIndex() + 1)); });
    connect(nextSeason, &QPushButton::clicked, this,
            [this] { moveSeason(gardenphotos::nextRow(seasons_, seasonsx_->currentIndex() + 1)); });
    connect(prevYear, &QPushButton::clicked, this,
            [this] { moveSeason(gardenphotos::prevYear(seasons_, seasonsx_->currentIndex() + 1)); });
    connect(nextYear, &QPushButton::clicked, this,
            [this] { moveSeason(gardenphotos::nextYear(seasons_, seasonsx_->currentIndex() + 1)); });
    // The Go button is not held in a member but found by its object name cmdGoYear. Its result is
    // used without a null check here and in the other methods, so the name must stay the same in
    // each place.
    connect(showGoTo, &QPushButton::clicked, this, [this] {
        goToYear_->show();
        findChild<QPushButton*>(QStringLiteral("cmdGoYear"))->show();
        goToYear_->setFocus();
        goToYear_->setCursorPosition(0);
    });
    // textEdited is sent for typing and not for setText, so chooseSeason can write the year into
    // the field without bringing up the Go button.
    connect(goToYear_, &QLineEdit::textEdited, this,
            [this] { findChild<QPushButton*>(QStringLiteral("cmdGoYear"))->show(); });
    connect(go, &QPushButton::clicked, this, [this] { goYear(); });
    connect(editSpring, &QPushButton::clicked, this, [this] { editSpringDate(); });

    for (QWidget* w :
         std::initializer_list<QWidget*>{seasonsx_, prevSeason, nextSeason, yearLabel, prevYear, nextYear,
                                         showGoTo, goToYear_, go, springLabel, springdate_, editSpring})
        row->addWidget(w);
    row->addStretch();
    static_cast<QVBoxLayout*>(top->layout())->addLayout(row);
    seasonControls_ << yearLabel << prevYear << nextYear << goToYear_ << go << seasonsx_ << prevSeason
                    << nextSeason << showGoTo;
    // The season controls keep their room while hidden, so a change of view
    // never widens the window.
    for (QPushButton* b : {prevSeason, nextSeason, prevYear, nextYear, showGoTo, go})
        narrowToCaption(*b);
    for (QWidget* w : std::as_const(seasonControls_))
        keepRoomWhenHidden({w});
    // showSeasons needs at least one row in seasons_, so the All Photos row goes in first.
    // setvizsesns comes last because it reads the checked view and touches the season controls
    // gathered above.
    seasons_ = {gardenphotos::allPhotosRow()};
    showSeasons();
    setvizsesns(false);
}

// With no button checked checkedId() is -1, which the clamp turns into 1, the All Photos button.
SeasonView GardenPhotoBrowserScreen::view() const
{
    return SeasonView(std::clamp(og1_->checkedId(), 1, 4));
}

// Only moves the radio button. The caller has to refill the season list and call setvizsesns
// itself, as gardenerChanged does.
void GardenPhotoBrowserScreen::setView(SeasonView v)
{
    og1_->button(int(v))->setChecked(true);
}

QDate GardenPhotoBrowserScreen::springField() const
{
    return springdate_->date();
}

void GardenPhotoBrowserScreen::setSpringField(const QDate& d)
{
    springdate_->setDate(d);
}

// Keeps the row number across a refill, not the season that stood there: with index 7 current and
// three new rows, index 2 becomes current. An empty box reports -1, which becomes 0. seasons_ must
// hold at least one row, or the clamp's upper bound would fall below its lower one.
void GardenPhotoBrowserScreen::showSeasons()
{
    const QSignalBlocker block(seasonsx_);
    const int row = seasonsx_->currentIndex();
    seasonsx_->clear();
    for (const gardenphotos::SeasonListRow& r : std::as_const(seasons_))
        seasonsx_->addItem(r.text);
    seasonsx_->setCurrentIndex(std::clamp(row, 0, int(seasons_.size()) - 1));
}

// Fills seasonTable_ for the view and returns false, with the old table kept, when a message was
// shown instead. springDateOf has two kinds of absence: no value means the gardener's record was
// not found, while an invalid date means the record has none, and then the date in the box is
// used. Calendar Years pass without any spring date.
bool GardenPhotoBrowserScreen::buildSeasonTable(SeasonView v)
{
    const Session& s = session();
    const bool seasons = v == SeasonView::Seasons || v == SeasonView::SeasonYears;
    if (seasons && !springField().isValid()) {
        prompter().message(gardenphotos::springDateRequired(), QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    const qint64 grno = grnoAt(gardenerRow());
    if (grno == 0) {
        prompter().message(QStringLiteral("Select a Gardener"), QStringLiteral("For your Information"),
                           Icon::Information);
        return false;
    }
    const std::optional<QDate> spring = gardenphotos::springDateOf(s.data(), grno);
    if (!spring) {
        prompter().message(QStringLiteral("Not found in GARDENER"), QStringLiteral("Warning"),
                           Icon::Question);
        return false;
    }
    // The seasons come from the gardener's record, the year rows from the box.
    seasonTable_ = seasons && spring->isValid() ? gardenphotos::buildSeasons(s.data(), grno, *spring)
                   : seasons                    ? gardenphotos::buildSeasons(s.data(), grno, springField())
                                                : gardenphotos::buildYears(s.data(), grno);
    return true;
}

// Turns seasonTable_ into list rows, so buildSeasonTable has to come first. A valid spring date is
// required here for Calendar Years too, although buildSeasonTable lets that view through without
// one. On refusal seasons_ and the box stay as they were.
bool GardenPhotoBrowserScreen::fillseasons(SeasonView v)
{
    if (!springField().isValid()) {
        prompter().message(gardenphotos::springDateRequired(), QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    seasons_ = gardenphotos::seasonList(seasonTable_, v, springField());
    showSeasons();
    return true;
}

void GardenPhotoBrowserScreen::viewChanged()
{
    const SeasonView v = view();
    // All Photos needs no season table: the single row is put in place, the season controls go,
    // and areaChanged lists the photos.
    if (v == SeasonView::AllPhotos) {
        seasons_ = {gardenphotos::allPhotosRow()};
        showSeasons();
        seasonsx_->setCurrentIndex(0);
        setvizsesns(false);
        areaChanged();
    } else {
        if (buildSeasonTable(v))
            fillseasons(v);
        else
            fillseasons(v); // tells of a missing spring date once more; the list stays
        // showSeasons has kept the old row number, so a new view is put on its first row
        // explicitly before that row's photos are listed.
        seasonsx_->setCurrentIndex(0);
        chooseSeason(1);
        setvizsesns(true);
    }
    // Must follow setvizsesns(true), which shows the year field and Go along with the other season
    // controls. These two appear only after GoTo is pressed.
    goToYear_->hide();
    findChild<QPushButton*>(QStringLiteral("cmdGoYear"))->hide();
}

// Takes a row counted from 1 and clamps it for the box, so row 0 selects the first line. The year
// is looked up with the unclamped row, so a row outside the list gives year 0.
void GardenPhotoBrowserScreen::chooseSeason(int row)
{
    seasonsx_->setCurrentIndex(std::clamp(row, 1, int(seasons_.size())) - 1);
    fillpics();
    setdivider();
    const int year = row >= 1 && row <= seasons_.size() ? seasons_.at(row - 1).year : 0;
    // Padded to the four digits of the field's input mask: 0 becomes 0000 and 850 becomes 0850.
    goToYear_->setText(QString::number(year).rightJustified(4, u'0'));
    goToYear_->hide();
    findChild<QPushButton*>(QStringLiteral("cmdGoYear"))->hide();
}

// A move carries either a notice, which is shown while the list stays put, or a target row counted
// from 1. With no notice and a target of 0 nothing happens.
void GardenPhotoBrowserScreen::moveSeason(const gardenphotos::SeasonMove& m)
{
    if (!m.notice.isEmpty()) {
        prompter().notice(m.notice, QStringLiteral("Information"), Icon::Question, 500);
        return;
    }
    if (m.to > 0)
        chooseSeason(m.to);
}

// The season controls follow the argument, but the spring date controls follow view(). The radio
// button therefore has to be set before this is called, or the spring date shows for the wrong
// view.
void GardenPhotoBrowserScreen::setvizsesns(bool on)
{
    for (QWidget* w : std::as_const(seasonControls_))
        w->setVisible(on);
    const bool seasons = view() == SeasonView::Seasons || view() == SeasonView::SeasonYears;
    for (const char* name : {"lblSpringBegins", "springdate", "cmdEditSprDT"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(seasons);
    noMatches_->hide();
    found_->hide();
}

void GardenPhotoBrowserScreen::goYear()
{
    // Text that is not a number becomes 0 in toInt, and goToYear receives that like any other
    // year.
    const gardenphotos::SeasonMove m =
        gardenphotos::goToYear(seasons_, goToYear_->text().trimmed().toInt(), session().today);
    if (!m.notice.isEmpty()) {
        prompter().notice(m.notice, QStringLiteral("Tip"), Icon::Question, 2000);
        return;
    }
    chooseSeason(m.to);
}

void GardenPhotoBrowserScreen::editSpringDate()
{
    Session& s = session();
    // Tested before the editor opens, so it is not started for gardener 0 or for a gardener whose
    // record cannot be found.
    const qint64 grno = grnoAt(gardenerRow());
    if (grno == 0 || !gardenphotos::springDateOf(s.data(), grno))
        return;
    const ProfileEditorContract::Result r =
        openChild<ProfileEditorContract>(QStringLiteral("XXXX"), {false, QStringLiteral("G"), grno});
    if (leaving(r.quitting))
        return;
    // The date is read afresh from the record once the editor closes, whatever was done in it. The
    // box is set before viewChanged, which builds the seasons from it, and the scan is offered
    // last.
    const std::optional<QDate> spring = gardenphotos::springDateOf(s.data(), grno);
    if (!spring)
        return;
    setSpringField(*spring);
    viewChanged();
    scanDates();
}

void GardenPhotoBrowserScreen::scanDates()
{
    const Session& s = session();
    // Refused before the question: nothing could be written.
    if (refuseReadOnly(s, prompter()))
        return;
    if (prompter().ask(gardenphotos::dateScanQuestion(), QStringLiteral("Confirmation required"),
                       Icon::Information, Buttons::OkCancel, Answer::Cancel) != Answer::Ok)
        return;
    followFolders();
    scan_ = std::make_unique<gardenphotos::PhotoDateScan>(s, finder_);
    scanProgress_ = prompter().showProgress(QStringLiteral("Finding the dates your photos were taken"), {});
    // One batch per turn of the event loop: the window answers, and Cancel
    // is heard between batches.
    scanTimer_->start(0);
}

// Handles one timer turn: it reports progress, runs one batch and starts the timer again until the
// scan is finished or cancelled. Without scan_ a late turn does nothing.
void GardenPhotoBrowserScreen::scanStep()
{
    if (!scan_)
        return;
    // The progress window's step returning false means Cancel. The total is raised to at least 1,
    // so an empty scan reports 0 of 1 rather than 0 of 0.
    const bool cancelled = scanProgress_ && !scanProgress_->step(scan_->done(), std::max(scan_->total(), 1));
    if (!cancelled)
        scan_->step();
    if (!cancelled && !scan_->finished()) {
        scanTimer_->start(0);
        return;
    }
    // The counts are copied out before scan_ is destroyed, since the report needs them. A
    // cancelled scan ends here as well and reports what it had counted so far.
    const gardenphotos::DateScanCounts counts = scan_->counts();
    scan_.reset();
    scanProgress_.reset();
    prompter().message(gardenphotos::dateScanReport(counts), QStringLiteral("Information"),
                       Icon::Information);
}

} // namespace mb
