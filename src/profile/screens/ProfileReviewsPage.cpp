// The plant profile's Reviews page: the plant's reviews, one review's notes,
// and adding a review by a reviewer of a kind under one of its titles.

#include "profile/screens/PlantProfileScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "gardens/screens/ReviewersContract.h"
#include "platform/prompter/Prompter.h"
#include "profile/Reviews.h"
#include "profile/screens/ProfileLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::profile {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
// The position here is also the index into kinds_ and workWith_ and into the captions in
// buildReviewsPage(): 0 is G for gardeners, 1 is S for suppliers, 2 is O for other. kindIndex() is
// the way back and must keep the same order.
const QChar kKinds[3] = {QLatin1Char('G'), QLatin1Char('S'), QLatin1Char('O')};

// Any letter other than S or O gives 0, the place of G, which matches what tickedKind() answers
// when no box is ticked.
int kindIndex(QChar kind)
{
    return kind == QLatin1Char('S') ? 1 : kind == QLatin1Char('O') ? 2 : 0;
}

} // namespace

QWidget* PlantProfileScreen::buildReviewsPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("Reviews for this Plant"), page));
    revuList_ = namedList(page, QStringLiteral("REVULISTx"));
    connect(revuList_, &QListWidget::itemClicked, this, [this] { reviewClicked(); });
    v->addWidget(revuList_);
    auto* grid = new QGridLayout;
    const char* names[3] = {"CheckGR", "CheckSUPP", "CheckOTHER"};
    const char* captions[3] = {"Gardeners", "Suppliers", "Other"};
    const char* ww[3] = {"wwG", "wwS", "wwO"};
    for (int i = 0; i < 3; ++i) {
        kinds_[i] = tickBox(page, QLatin1String(names[i]), QLatin1String(captions[i]));
        workWith_[i] = pushButton(page, QLatin1String(ww[i]), QStringLiteral("ww"));
        // The lambdas capture this copy of the letter, because i has moved on by the time a button
        // is clicked.
        const QChar kind = kKinds[i];
        // clicked is sent for the user's clicks but not for setChecked(), so kindTicked() can set
        // all three boxes without calling itself again.
        connect(kinds_[i], &QCheckBox::clicked, this, [this, kind] { kindTicked(kind); });
        connect(workWith_[i], &QPushButton::clicked, this, [this, kind] { workWith(kind); });
        // Each kind takes two columns, so for i = 2 the box is in column 4 and its button in
        // column 5. The combo boxes below start in column 1 and span five, which brings them to
        // the same right edge.
        grid->addWidget(kinds_[i], 0, i * 2);
        grid->addWidget(workWith_[i], 0, i * 2 + 1);
    }
    reviewerLabel_ = namedLabel(page, QStringLiteral("lblReviewer"), QStringLiteral("Reviewer"));
    reviewers_ = pickBox(page, QStringLiteral("REVUERSx"));
    // activated is sent only when the user picks an entry. Code that sets the index itself has to
    // call reviewerChosen() or titleChosen() afterwards, as the methods below do.
    connect(reviewers_, &QComboBox::activated, this, [this] { reviewerChosen(); });
    titleLabel_ = namedLabel(page, QStringLiteral("lblReview"), QStringLiteral("Review"));
    titles_ = pickBox(page, QStringLiteral("REVUSx"));
    connect(titles_, &QComboBox::activated, this, [this] { titleChosen(); });
    grid->addWidget(reviewerLabel_, 1, 0);
    grid->addWidget(reviewers_, 1, 1, 1, 5);
    grid->addWidget(titleLabel_, 2, 0);
    grid->addWidget(titles_, 2, 1, 1, 5);
    v->addLayout(grid);
    // The supply flag of the chosen title, shown only.
    supplyFlag_ = new QGroupBox(page);
    supplyFlag_->setObjectName(QStringLiteral("OG1"));
    auto* flagRow = new QHBoxLayout(supplyFlag_);
    plantSupplier_ = new QRadioButton(QStringLiteral("Plant Supplier"), supplyFlag_);
    seedSupplier_ = new QRadioButton(QStringLiteral("Seed Supplier"), supplyFlag_);
    flagRow->addWidget(plantSupplier_);
    flagRow->addWidget(seedSupplier_);
    supplyFlag_->setEnabled(false);
    v->addWidget(supplyFlag_);
    v->addWidget(new QLabel(QStringLiteral("Review Notes"), page));
    revuNotes_ = textBox(page, QStringLiteral("REVUnotes"));
    // Save Changes appears only for edits to a review that exists. Text loaded by reviewClicked()
    // is kept out by loading_, and while Add Review is on show the notes belong to a review not
    // yet added.
    connect(revuNotes_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_ && addReview_->isHidden())
            changeReview_->show();
    });
    v->addWidget(revuNotes_);
    auto* buttons = new QHBoxLayout;
    newReview_ = pushButton(page, QStringLiteral("NEWreview"), QStringLiteral("New"));
    addReview_ = pushButton(page, QStringLiteral("AddReview"), QStringLiteral("Add Review"));
    abortAdd_ = pushButton(page, QStringLiteral("AbortADD"), QStringLiteral("Abort Add"));
    changeReview_ = pushButton(page, QStringLiteral("ChangeReview"), QStringLiteral("Save Changes"));
    auto* help = pushButton(page, QStringLiteral("cmdRevuHelp"), QStringLiteral("Help"));
    connect(newReview_, &QPushButton::clicked, this, [this] { newReview(); });
    connect(addReview_, &QPushButton::clicked, this, [this] { addReview(); });
    connect(abortAdd_, &QPushButton::clicked, this, [this] { abortAdd(); });
    connect(changeReview_, &QPushButton::clicked, this, [this] { changeReview(); });
    connect(help, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(kXXXX, {QStringLiteral("ZK100S3601")}); });
    for (QPushButton* b : {newReview_, addReview_, abortAdd_, changeReview_, help})
        buttons->addWidget(b);
    v->addLayout(buttons);
    // The hidden state of addReview_ doubles as the sign that no add is going on, which the notes
    // handler above relies on.
    for (QWidget* w : {static_cast<QWidget*>(addReview_), static_cast<QWidget*>(abortAdd_),
                       static_cast<QWidget*>(changeReview_)})
        w->hide();
    return page;
}

// A row of the list widget is used as an index into revulist_, so the two are always refilled
// together here.
void PlantProfileScreen::fillrevulist()
{
    revulist_ = reviewLines(session(), oplantno_);
    ui::fillList(revuList_, revulist_);
}

void PlantProfileScreen::prepareReviews()
{
    fillrevulist();
    plantSupplier_->setChecked(true);
    for (QCheckBox* k : kinds_)
        k->setChecked(false);
    // Loads gardeners, their first reviewer's titles and that title's supply flag, which may show
    // the flag box. Hiding the add fields therefore has to come after it.
    kindTicked(QLatin1Char('G'));
    setrevuviz(false);
    reviewClicked();
}

QChar PlantProfileScreen::tickedKind() const
{
    for (int i = 0; i < 3; ++i)
        if (kinds_[i]->isChecked())
            return kKinds[i];
    return QLatin1Char('G');
}

void PlantProfileScreen::kindTicked(QChar kind)
{
    // One choice: ticking one unticks the others; the only one ticked stays.
    for (int i = 0; i < 3; ++i)
        kinds_[i]->setChecked(i == kindIndex(kind));
    fillrevuers(kind);
}

// Refilling runs down a chain: the first reviewer is selected, then that reviewer's titles are
// loaded, then the first title's supply flag is shown. The kind must be ticked beforehand, since
// reviewerChosen() takes the default title text from tickedKind().
void PlantProfileScreen::fillrevuers(QChar kind)
{
    revuers_ = reviewersOf(session(), kind);
    ui::fillCombo(reviewers_, revuers_);
    reviewers_->setCurrentIndex(0);
    reviewerChosen();
}

void PlantProfileScreen::reviewerChosen()
{
    const int r = reviewers_->currentIndex();
    if (r < 0 || r >= revuers_.size())
        return;
    revus_ = reviewTitles(session(), revuers_.at(r).key.toLongLong(), defaultTitleText(tickedKind()));
    ui::fillCombo(titles_, revus_);
    titles_->setCurrentIndex(0);
    titleChosen();
}

void PlantProfileScreen::titleChosen()
{
    const int r = titles_->currentIndex();
    // Cleared first, so that both early returns leave no flag from the title chosen before.
    oSorPflag_.clear();
    if (r < 0 || r >= revus_.size() || session().isNoRecord(revus_.at(r).key)) {
        supplyFlag_->hide();
        return;
    }
    const QString flag = revus_.at(r).more.value(0).toString();
    if (flag.isEmpty()) {
        supplyFlag_->hide();
        plantSupplier_->setChecked(true);
        return;
    }
    oSorPflag_ = flag;
    // P selects Plant Supplier; any other non-empty flag selects Seed Supplier.
    supplyFlag_->show();
    (flag == QLatin1String("P") ? plantSupplier_ : seedSupplier_)->setChecked(true);
}

void PlantProfileScreen::reviewClicked()
{
    // Clicking a review ends an add in progress and hides Save Changes until the notes are edited
    // again.
    abortAdd();
    // clear() and setPlainText() both send textChanged. abortAdd() has just hidden Add Review, so
    // without this guard merely clicking a review would bring up Save Changes.
    loading_ = true;
    revuNotes_->clear();
    oSorPflag_.clear();
    const int r = revuList_->currentRow();
    if (r >= 0 && r < revulist_.size() && !session().isNoRecord(revulist_.at(r).key)) {
        revuNotes_->setPlainText(shownText(reviewNotes(session(), revulist_.at(r).key.toLongLong())));
        // For a line of the review list the supply flag is at index 2 of more, while for a title
        // it is at index 0.
        oSorPflag_ = revulist_.at(r).more.value(2).toString();
    }
    loading_ = false;
}

// Switching off also hides Abort Add and the supply flag, but switching on does not bring them
// back: newReview() shows the button itself and leaves the flag to titleChosen(). Add Review and
// Save Changes are left to the callers.
void PlantProfileScreen::setrevuviz(bool on)
{
    for (int i = 0; i < 3; ++i) {
        kinds_[i]->setVisible(on);
        workWith_[i]->setVisible(on);
    }
    for (QWidget* w : {static_cast<QWidget*>(reviewerLabel_), static_cast<QWidget*>(reviewers_),
                       static_cast<QWidget*>(titleLabel_), static_cast<QWidget*>(titles_)})
        w->setVisible(on);
    if (!on) {
        abortAdd_->hide();
        supplyFlag_->hide();
    }
}

void PlantProfileScreen::newReview()
{
    setrevuviz(true);
    titleChosen();
    addReview_->show();
    abortAdd_->show();
    // Saving would write to the review selected in the list, so it is not offered while a new one
    // is being entered.
    changeReview_->hide();
}

void PlantProfileScreen::addReview()
{
    const int who = reviewers_->currentIndex();
    const int what = titles_->currentIndex();
    // Stands for "nothing chosen": an index of -1 or one past the end becomes a row whose key is
    // initno, and profile::addReview() gets that instead of an invalid index.
    const PickRow none{QString(), session().initno, {}};
    const PickRow reviewer = who >= 0 && who < revuers_.size() ? revuers_.at(who) : none;
    const PickRow title = what >= 0 && what < revus_.size() ? revus_.at(what) : none;
    const QString notes = storedText(revuNotes_->toPlainText());
    // The profile:: prefix is needed to reach the free function; the bare name would find this
    // method.
    const ReviewAdded out = profile::addReview(session(), prompter(), oplantno_, reviewer, title, notes);
    // When nothing was added, the typed notes, the choices and the add buttons stay as they are,
    // so the user can carry on from there.
    if (!out.added())
        return;
    setrevuviz(false);
    addReview_->hide();
    fillrevulist();
    // The new line's place depends on the order reviewLines() gives, so it is looked up by record
    // number. Setting the row sends no itemClicked, hence the direct call of reviewClicked()
    // below.
    for (int i = 0; i < revulist_.size(); ++i)
        if (revulist_.at(i).key.toLongLong() == out.recno)
            revuList_->setCurrentRow(i);
    reviewClicked();
    if (notes.trimmed().isEmpty()) {
        // This has to follow reviewClicked(), which hides the button through abortAdd().
        changeReview_->show();
        prompter().message(
            QStringLiteral("Review has been added\n\nYou can now type (or copy and paste) data into the "
                           "REVIEW NOTES field\nThen click the Save Changes button"),
            QStringLiteral("HELP notes"), Icon::Question);
    } else {
        prompter().notice(QStringLiteral("Review has been added"), QStringLiteral("Information"),
                          Icon::Question, 2000);
    }
}

// Changes only what is visible: no record is touched and the notes box keeps its text. That is why
// reviewClicked() can call it on every click.
void PlantProfileScreen::abortAdd()
{
    setrevuviz(false);
    changeReview_->hide();
    addReview_->hide();
    abortAdd_->hide();
}

void PlantProfileScreen::changeReview()
{
    const int r = revuList_->currentRow();
    const PickRow line =
        r >= 0 && r < revulist_.size() ? revulist_.at(r) : PickRow{QString(), session().initno, {}};
    if (profile::changeReview(session(), prompter(), line, storedText(revuNotes_->toPlainText())) !=
        ReviewStop::None)
        return;
    fillrevulist();
    // The refilled list may be shorter, so the row is held to the last one: with r = 4 and four
    // lines left, row 3 is selected. The notes are not reloaded, as the box already holds what was
    // saved.
    revuList_->setCurrentRow(std::min(r, int(revuList_->count()) - 1));
    changeReview_->hide();
    prompter().notice(QStringLiteral("Review changes have been saved"), QStringLiteral("Confirmation"),
                      Icon::Question, 2000);
}

void PlantProfileScreen::workWith(QChar kind)
{
    Session& s = session();
    // Skipped when the kind is already ticked, because kindTicked() goes back to the first
    // reviewer and would lose the choice about to be remembered.
    if (!kinds_[kindIndex(kind)]->isChecked())
        kindTicked(kind);
    const int who = reviewers_->currentIndex();
    const int what = titles_->currentIndex();
    // The keys are remembered rather than the rows, since the lists are read anew after the
    // reviewers screen closes and a row may then hold another record.
    const qint64 reviewer = who >= 0 && who < revuers_.size() ? revuers_.at(who).key.toLongLong() : s.initno;
    const qint64 title = what >= 0 && what < revus_.size() ? revus_.at(what).key.toLongLong() : s.initno;
    setShade(true);
    setOffdoing(kXXXX);
    openPlain<ReviewersContract>({reviewersScreenKind(kind), reviewer});
    setShade(false);
    if (quitsWithProgram())
        return;
    fillrevuers(kind);
    // fillrevuers() has selected the first reviewer, and that stays if the remembered one is no
    // longer listed. When it is found, reviewerChosen() must load its titles before the title
    // search below can look through them.
    for (int i = 0; i < revuers_.size(); ++i)
        if (revuers_.at(i).key.toLongLong() == reviewer) {
            reviewers_->setCurrentIndex(i);
            reviewerChosen();
            break;
        }
    for (int i = 0; i < revus_.size(); ++i)
        if (revus_.at(i).key.toLongLong() == title) {
            titles_->setCurrentIndex(i);
            titleChosen();
            break;
        }
}

} // namespace mb::profile
