// The seasons rows of the specimen profile's first page: the first and
// last season in this place, the flags that end it and the row kept from
// the place before.

#include "frame/ReadOnly.h"
#include "specimens/screens/SpecimenProfileScreen.h"

#include "frame/Session.h"
#include "frame/screens/NamedWidgets.h"
#include "plantdata/Months.h"
#include "platform/prompter/Prompter.h"
#include "specimens/Seasons.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/SpecimenProfileWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb::specimens {

// Creates the controls first, then places them in the grid, then connects them. Row r moves on by
// six: heading, first season, last season, previous-place heading, previous seasons, and the line
// with the buttons and message. A start at row 10 therefore returns 16, where the caller goes on.
// A control added on a new line needs its own r++, or the rows that follow land on top of it.
int SpecimenProfileScreen::buildSeasons(QWidget* p, QGridLayout* g, int r)
{
    showFrom_ = entryBox(p, QStringLiteral("showFrom"));
    QWidget* spinner1 = ui::arrows(p, QStringLiteral("Spinner1"));
    auto* fixFrom = ui::pictureButton(p, QStringLiteral("FixShowFrom"),
                                      QStringLiteral("Auto Fix First Show Season"), QStringLiteral("Fix"));
    showFromSH_ = shownBox(p, QStringLiteral("showFromSH"), {});
    lblShowTo_ = namedLabel(p, QStringLiteral("lblShowTo"), QStringLiteral("Last season"));
    showTo_ = entryBox(p, QStringLiteral("showTo"));
    spinner2_ = ui::arrows(p, QStringLiteral("Spinner2"));
    fixShowTo_ = ui::pictureButton(p, QStringLiteral("FixShowTo"),
                                   QStringLiteral("Auto Fix First Show Season"), QStringLiteral("Fix"));
    showToSH_ = shownBox(p, QStringLiteral("showToSH"), {});
    perished_ = tickBox(p, QStringLiteral("chkPerished"), QStringLiteral("Perished"));
    removed_ = tickBox(p, QStringLiteral("chkRemoved"), QStringLiteral("Removed"));
    lasts1year_ = tickBox(p, QStringLiteral("chkLasts1year"), QStringLiteral("Lasted one year"));
    didnotgerm_ = tickBox(p, QStringLiteral("didnotgerm"), QStringLiteral("Did not Germinate (Seed)"));
    transplanted_ = tickBox(p, QStringLiteral("chkTransPLTD"), QStringLiteral("Was Transplanted"));
    showMsg_ =
        namedLabel(p, QStringLiteral("showMsg"),
                   QStringLiteral("Enter the growing seasons that this specimen existed IN THIS LOCATION\n"
                                  "Seasons are inclusive"));
    showMsg_->hide();
    auto* lblPrev = namedLabel(p, QStringLiteral("lblPrevLocn"), QStringLiteral("In previous location"));
    auto* lblHFrom = namedLabel(p, QStringLiteral("lblHshowfrom"), QStringLiteral("First Season"));
    hShowFrom_ = entryBox(p, QStringLiteral("Hshowfrom"));
    QWidget* hSpinner1 = ui::arrows(p, QStringLiteral("HSpinner1"));
    hShowFromSH_ = shownBox(p, QStringLiteral("HshowFromSH"), {});
    auto* lblHTo = namedLabel(p, QStringLiteral("lblHshowTO"), QStringLiteral("Last season"));
    hShowTo_ = entryBox(p, QStringLiteral("HshowTO"));
    QWidget* hSpinner2 = ui::arrows(p, QStringLiteral("HSpinner2"));
    hShowToSH_ = shownBox(p, QStringLiteral("HshowtoSH"), {});
    auto* showHist = pushButton(p, QStringLiteral("cmdshowHist"), QStringLiteral("Show"));
    auto* delHist = pushButton(p, QStringLiteral("cmdDelHist"), QStringLiteral("Discard History"));
    // Holds what setvizhist shows and hides as one group. The two next-year boxes are left out
    // because they also depend on the hemisphere.
    history_ = {lblPrev, lblHFrom, hShowFrom_, hSpinner1, lblHTo, hShowTo_, hSpinner2, showHist, delHist};
    for (QLineEdit* b : {showFrom_, showTo_, hShowFrom_, hShowTo_}) {
        // The validator limits typing to digits up to 9999, but an empty box can still occur,
        // which season() reads as 0. The box is the validator's parent and deletes it.
        b->setValidator(new QIntValidator(0, 9999, b));
        b->setMaxLength(4);
    }
    for (QLineEdit* b :
         {showFrom_, showTo_, hShowFrom_, hShowTo_, showFromSH_, showToSH_, hShowFromSH_, hShowToSH_})
        b->installEventFilter(this);

    g->addWidget(namedLabel(p, QStringLiteral("Label4"), QStringLiteral("In this location")), r++, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("First Season"), p), r, 0);
    g->addWidget(showFrom_, r, 1);
    g->addWidget(spinner1, r, 2);
    g->addWidget(fixFrom, r, 3);
    g->addWidget(showFromSH_, r, 4);
    g->addWidget(perished_, r, 5);
    g->addWidget(removed_, r, 6);
    g->addWidget(lasts1year_, r++, 7);
    g->addWidget(lblShowTo_, r, 0);
    g->addWidget(showTo_, r, 1);
    g->addWidget(spinner2_, r, 2);
    g->addWidget(fixShowTo_, r, 3);
    g->addWidget(showToSH_, r, 4);
    g->addWidget(didnotgerm_, r, 5);
    g->addWidget(transplanted_, r++, 6);
    g->addWidget(lblPrev, r++, 0, 1, 2);
    g->addWidget(lblHFrom, r, 0);
    g->addWidget(hShowFrom_, r, 1);
    g->addWidget(hSpinner1, r, 2);
    g->addWidget(hShowFromSH_, r, 3);
    g->addWidget(lblHTo, r, 4);
    g->addWidget(hShowTo_, r, 5);
    g->addWidget(hSpinner2, r, 6);
    g->addWidget(hShowToSH_, r++, 7);
    g->addWidget(showHist, r, 0);
    g->addWidget(delHist, r, 1);
    g->addWidget(showMsg_, r++, 2, 1, 6);

    connect(showFrom_, &QLineEdit::textChanged, this, &SpecimenProfileScreen::firstSeasonChanged);
    connect(showTo_, &QLineEdit::textChanged, this, [this] {
        if (southern())
            showToSH_->setText(nextYearText(season(showTo_)));
        signalChange();
    });
    // The other hemisphere's year beside each season of the place before.
    for (auto [b, other] : {std::pair{hShowFrom_, hShowFromSH_}, std::pair{hShowTo_, hShowToSH_}})
        connect(b, &QLineEdit::textChanged, this, [this, b, other] {
            other->setText(nextYearText(season(b)));
            signalChange();
        });
    const struct {
        QWidget* arrows;
        QLineEdit* box;
        bool first;
    } spinners[] = {{spinner1, showFrom_, true},
                    {spinner2_, showTo_, false},
                    {hSpinner1, hShowFrom_, true},
                    {hSpinner2, hShowTo_, false}};
    // The handlers copy b and first, because the spinners array is gone by the time an arrow is
    // clicked.
    for (const auto& sp : spinners) {
        QLineEdit* b = sp.box;
        const bool first = sp.first;
        connect(ui::arrowButton(sp.arrows, "up"), &QToolButton::clicked, this,
                [=, this] { seasonArrow(b, 1, first); });
        connect(ui::arrowButton(sp.arrows, "down"), &QToolButton::clicked, this,
                [=, this] { seasonArrow(b, -1, first); });
    }
    // The planted date goes before the obtained date. Unlike firstSeasonFrom, this button replaces
    // a season already entered.
    connect(fixFrom, &QToolButton::clicked, this, [this] {
        const QDate planted = dateIn(plantedDT_);
        const QDate d = planted.isValid() ? planted : dateIn(purchaseDT_);
        // Without either date the season stays as it is.
        if (d.isValid())
            setSeason(showFrom_, plantdata::seasonOfDate(session(), d));
    });
    connect(fixShowTo_, &QToolButton::clicked, this, [this] { setSeason(showTo_, season(showFrom_)); });
    // The signal is clicked, not toggled, so the setChecked calls made in flagClicked and
    // setviz1year do not start flagClicked again for the other boxes.
    for (QCheckBox* b : {perished_, removed_, lasts1year_, didnotgerm_, transplanted_})
        connect(b, &QCheckBox::clicked, this, [this, b] { flagClicked(b); });
    connect(delHist, &QPushButton::clicked, this, &SpecimenProfileScreen::discardHistory);
    return r;
}

// A season other than 0 is kept, so a date entered later does not overwrite it. An invalid date
// changes nothing.
void SpecimenProfileScreen::firstSeasonFrom(const QDate& d)
{
    if (d.isValid() && season(showFrom_) == 0)
        setSeason(showFrom_, plantdata::seasonOfDate(session(), d));
}

// Gives 0 for an empty box or text that is no number, so 0 stands for "no season" throughout these
// rows.
int SpecimenProfileScreen::season(QLineEdit* b) const
{
    return b->text().trimmed().toInt();
}

// QLineEdit::setText emits textChanged only when the text differs, so an equal value needs the
// signal sent by hand. Setting 2019 over 2019 thus still refreshes the dependent boxes and reports
// a change. A value of 0 is written as "0", not as an empty box.
void SpecimenProfileScreen::setSeason(QLineEdit* b, int value)
{
    const QString text = QString::number(value);
    if (b->text() == text)
        Q_EMIT b->textChanged(text); // the change handling runs on every set
    else
        b->setText(text);
}

// Runs at every keystroke as well as on setSeason. While "Lasted one year" is ticked the last
// season follows along: typing 2019 sets it to 2, 20, 201 and then 2019.
void SpecimenProfileScreen::firstSeasonChanged()
{
    const int first = season(showFrom_);
    if (southern())
        showFromSH_->setText(nextYearText(first));
    // A first season of 0 is not copied, so clearing the box leaves the last season as it was.
    if (lasts1year_->isChecked() && first > 0) {
        setvizshowto(true);
        setSeason(showTo_, first);
    }
    signalChange();
}

// On a box without a season the first click, up or down, only puts in a starting year; later
// clicks step from it. With a planted date in 2021, an empty first season becomes 2021, then 2022
// on the next click up.
void SpecimenProfileScreen::seasonArrow(QLineEdit* b, int step, bool first)
{
    Session& s = session();
    int v = season(b);
    if (v == 0) {
        if (first) {
            const QDate planted = dateIn(plantedDT_);
            // With no planted date the value stays 0 and the box shows "0".
            v = planted.isValid() ? planted.year() : 0;
        } else {
            v = s.today.year();
        }
    } else {
        // The limits match the four-digit box: 9999 stays 9999 on a click up. Stepping 1 down
        // gives 0, which the next click treats as no season.
        v = qBound(0, v + step, 9999);
    }
    setSeason(b, v);
}

// Changes visibility only; a hidden last season keeps its text.
void SpecimenProfileScreen::setvizshowto(bool on)
{
    ui::setShown({lblShowTo_, showTo_, spinner2_, fixShowTo_}, on);
    showToSH_->setVisible(on && southern());
}

// One season makes the other two endings pointless, so they are hidden while the flag is on.
// Turning it off brings them back unticked and hides the last season.
void SpecimenProfileScreen::setviz1year(bool on)
{
    perished_->setVisible(!on);
    removed_->setVisible(!on);
    // Unticked as well as hidden, so that no flag stays set where the user cannot see it.
    if (on) {
        perished_->setChecked(false);
        removed_->setChecked(false);
    }
    setvizshowto(on);
}

void SpecimenProfileScreen::setvizhist(bool on)
{
    for (QWidget* w : history_)
        w->setVisible(on);
    const bool south = southern();
    // Must follow the same on value as the group, or a next-year box would remain beside a hidden
    // season.
    hShowFromSH_->setVisible(on && south);
    hShowToSH_->setVisible(on && south);
}

// Keeps the flags consistent after a user's click; the box already has its new state here.
// Perished and Removed exclude each other, and the last season is shown when an ending is ticked.
void SpecimenProfileScreen::flagClicked(QCheckBox* b)
{
    signalChange();
    const bool on = b->isChecked();
    if (b == perished_) {
        if (on)
            removed_->setChecked(false);
        setvizshowto(on);
        lasts1year_->show();
    } else if (b == removed_) {
        if (on) {
            perished_->setChecked(false);
            didnotgerm_->setChecked(false);
        }
        setvizshowto(on);
    } else if (b == lasts1year_) {
        setviz1year(on);
        // Ticking with a first season of 2019 sets the last to 2019 too; firstSeasonChanged then
        // keeps the two equal.
        setSeason(showTo_, season(showFrom_));
    } else if (b == didnotgerm_) {
        // A seed that did not germinate counts as perished, so Perished is ticked and locked and
        // the competing endings are cleared and made unavailable.
        if (on) {
            perished_->setChecked(true);
            perished_->setEnabled(false);
            lasts1year_->setChecked(false);
            lasts1year_->hide();
            removed_->setChecked(false);
            removed_->setEnabled(false);
            setvizshowto(true);
        } else {
            // Perished stays ticked when this flag is taken off, and then the last season is still
            // needed. The user can untick Perished separately once it is enabled again.
            if (!perished_->isChecked())
                setvizshowto(false);
            perished_->setEnabled(true);
            removed_->setEnabled(true);
            lasts1year_->show();
        }
    } else if (b == transplanted_) {
        if (on)
            perished_->setChecked(false);
        setvizhist(on);
    }
}

// Every check comes before the delete, so refusing any of the questions leaves both the stored row
// and the page untouched. Without a history row it returns silently.
void SpecimenProfileScreen::discardHistory()
{
    if (oHistRecno_ == 0)
        return;
    if (refuseReadOnly(session(), prompter()))
        return;
    if (!prompter().askYesNo(QStringLiteral("Do you wish to delete this History record?"),
                             QStringLiteral("Confirmation required")))
        return;
    // The reload below puts the stored values back: unsaved edits are asked about first.
    if (!change_->isHidden() && !discardChanges())
        return;
    // The row is deleted at once, without waiting for Apply Changes; the profile is then loaded
    // again so the page matches what is stored.
    discardHistoryRow(session(), oHistRecno_);
    getprofile(hrecno_);
}

} // namespace mb::specimens
