/*
 * Runs two screens: a list of reviewers with their review titles, and the dialog that edits one
 * title. In the first, the drop-down follows revuers_ and the list follows revus_, and rows are
 * counted from 1, so row n is entry n - 1. Control runs from fillReviewers() to chooseReviewer()
 * to fillTitles(), and helpMessage() comes last because it looks at the titles just read. Child
 * screens write to the records themselves, so after one returns the lists are read again and, when
 * the number of titles calls for it, renumbered. A child that reports quitting ends the handler at
 * once.
 */
#include "gardens/screens/ReviewersScreen.h"

#include "frame/PickKeys.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/Profiles.h"
#include "gardens/screens/GardensWidgets.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mb::gardens {

namespace {

const QString kXXXX = QStringLiteral("XXXX");

// The type of supply list: its texts and the codes they stand for.
const char* const kSupplyTexts[] = {"Plant Supplier Review ", "Seed Supplier Review",
                                    "Not a supplier review"};
// Runs parallel to the texts above and is indexed by the drop-down's current row. The constructor
// of ReviewTitleScreen maps stored flags back to the same positions, so a change of order has to
// be made in all three places.
const char* const kSupplyCodes[] = {"P", "S", ""};

} // namespace

ReviewersScreen::ReviewersScreen(ScreenContext& context, const ReviewersContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), kind_(args.kind)
{
    setWindowTitle(QStringLiteral("Reviewers and Review Descriptions - ZK100S37"));
    revuersx_ = dropDown(this, QStringLiteral("REVUERSx"), 20);
    revusx_ = namedList(this, QStringLiteral("REVUSx"));
    auto* edit = pushButton(this, QStringLiteral("EditGr"), QStringLiteral("Edit"));
    auto* add = pushButton(this, QStringLiteral("NewGr"), QStringLiteral("New"));
    auto* up = pushButton(this, QStringLiteral("Shufleup"), QString());
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    auto* down = pushButton(this, QStringLiteral("Shufledown"), QString());
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* addTitle = pushButton(this, QStringLiteral("ADDREVU"), QStringLiteral("Add New Review "));
    auto* deleteTitle = pushButton(this, QStringLiteral("Command1"), QStringLiteral("Delete this Review"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);

    // activated comes only from a choice by the user, not from filling the drop-down in code. That
    // is why each fillReviewers() is followed by its own call of chooseReviewer().
    connect(revuersx_, &QComboBox::activated, this, [this] { chooseReviewer(true); });
    connect(revusx_, &QListWidget::itemDoubleClicked, this, &ReviewersScreen::openTitle);
    // The delete button opens the same title screen as a double click; the deletion itself happens
    // there.
    connect(deleteTitle, &QPushButton::clicked, this, &ReviewersScreen::openTitle);
    connect(up, &QPushButton::clicked, this, [this] { nudge(true); });
    connect(down, &QPushButton::clicked, this, [this] { nudge(false); });
    connect(addTitle, &QPushButton::clicked, this, &ReviewersScreen::addTitle);
    connect(edit, &QPushButton::clicked, this, &ReviewersScreen::editReviewer);
    connect(add, &QPushButton::clicked, this, &ReviewersScreen::newReviewer);

    auto* who = new QHBoxLayout;
    who->addWidget(namedLabel(this, QStringLiteral("revuercaption"), reviewersCaption(kind_)));
    who->addWidget(revuersx_, 1);
    who->addWidget(edit);
    who->addWidget(add);
    who->addWidget(flag());
    auto* nudges = nudgeColumn(this, up, down);
    auto* titles = new QVBoxLayout;
    auto* heads = new QHBoxLayout;
    heads->addWidget(new QLabel(QStringLiteral("Review Descriptions"), this), 1);
    heads->addWidget(new QLabel(QStringLiteral("Listing Order"), this));
    titles->addLayout(heads);
    titles->addWidget(revusx_, 1);
    titles->addWidget(new QLabel(QStringLiteral("Double click on  a line to edit"), this));
    auto* middle = new QHBoxLayout;
    middle->addLayout(titles, 1);
    middle->addLayout(nudges);
    auto* bottom = footRow({addTitle, deleteTitle}, {close});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(who);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(620, 520);

    fillReviewers(args.grno);
    // No help yet, because the window is not visible while it is being built; showEvent() gives it
    // instead.
    chooseReviewer(false);
    finishInit();
}

ScreenFactory ReviewersScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ReviewersScreen>(context, ReviewersContract::Args::fromMap(args), parent);
    };
}

void ReviewersScreen::showEvent(QShowEvent* e)
{
    Screen::showEvent(e);
    // A window can be shown more than once, so the flag limits the help to the first time. It is
    // set before the message, so a show event arriving while the message is open does not start a
    // second one.
    if (!helped_) {
        helped_ = true;
        helpMessage();
    }
}

void ReviewersScreen::fillReviewers(qint64 grno)
{
    revuers_ = reviewersOf(session().data(), kind_, session().initno);
    // A number not in the list, such as that of a reviewer just deleted, gives no row, and the
    // first one is chosen instead.
    const int row = recordRowOf(session(), revuers_, grno);
    fillDropDown(revuersx_, revuers_, row > 0 ? row : 1);
}

qint64 ReviewersScreen::reviewer() const
{
    // Having no record at the chosen row becomes 0, the value the handlers test before they touch
    // a reviewer's titles.
    return recordAt(session(), revuers_, chosenRow(revuersx_)).value_or(0);
}

// Reads the titles again and chooses the given line, counted from 1. This replaces revus_, so a
// recno needed afterwards must be copied out first.
void ReviewersScreen::fillTitles(int row)
{
    // Without a reviewer the query runs on the session's initno, so revus_ is still filled anew
    // and does not keep the previous reviewer's titles.
    revus_ = titlesOf(session().data(), reviewer() != 0 ? reviewer() : session().initno, session().initno);
    QStringList texts;
    for (const TitleLine& t : revus_)
        texts << t.revude;
    fillLines(revusx_, texts, row);
}

void ReviewersScreen::chooseReviewer(bool withHelp)
{
    fillTitles(1);
    if (withHelp)
        helpMessage();
}

// Speaks only when something is lacking: first a reviewer, then a title. With both present it
// stays silent, so callers need not test beforehand.
void ReviewersScreen::helpMessage()
{
    if (reviewer() == 0)
        prompter().message(QStringLiteral("Click on the NEW button to add a Reviewer"),
                           QStringLiteral("HELP message"), Icon::Question);
    else if (session().isNoRecord(revus_.constFirst().recno))
        prompter().message(
            QStringLiteral("Click on the ADD NEW REVIEW button to add a review for this Reviewer"),
            QStringLiteral("HELP message"), Icon::Question);
}

void ReviewersScreen::nudge(bool up)
{
    const qint64 grno = reviewer();
    if (grno == 0)
        return;
    // The result is the title's new row; choosing it lets the user press the arrow again and carry
    // the same title further. With 0 or less, the list and the choice stay as they are.
    const int moved = nudgeTitle(session(), prompter(), grno, revus_, chosenRow(revusx_), up);
    if (moved > 0)
        fillTitles(moved);
}

void ReviewersScreen::openTitle()
{
    const qint64 grno = reviewer();
    const int row = chosenRow(revusx_);
    // The row is tested before it is used as an index, and the placeholder line has no title to
    // open.
    if (grno == 0 || row < 1 || session().isNoRecord(revus_.at(row - 1).recno))
        return;
    // Number and count are taken now because fillTitles() replaces revus_ below.
    const qint64 recno = revus_.at(row - 1).recno;
    const int before = int(revus_.size());
    if (openChild<ReviewTitleContract>(kXXXX, {false, grno, revuersx_->currentText(), recno}).quitting)
        return;
    fillTitles(1);
    // Detects a deletion. Three titles becoming two is seen by the count, but when the only title
    // goes, the placeholder takes its place and 1 < 1 is false, hence the second test.
    if (revus_.size() < before || session().isNoRecord(revus_.constFirst().recno)) {
        renumberTitles(session(), prompter(), grno);
        // Read once more, since the numbers in revus_ date from before the renumbering.
        fillTitles(1);
    }
    // Finds the same title again by recno, as its row may have changed: index 2 gives 3, and the
    // widget, which counts from 0, gets 2. If the title was deleted, the first line is chosen.
    int again = 1;
    for (int i = 0; i < revus_.size(); ++i)
        if (revus_.at(i).recno == recno)
            again = i + 1;
    revusx_->setCurrentRow(again - 1);
}

void ReviewersScreen::addTitle()
{
    const qint64 grno = reviewer();
    // Two different cases: here no row is chosen at all, while further down a row is chosen that
    // stands for no reviewer.
    if (chosenRow(revuersx_) < 1) {
        prompter().notice(QStringLiteral("Select a Reviewer"), QStringLiteral("Information"), Icon::Question,
                          2000);
        return;
    }
    if (grno == 0) {
        prompter().message(
            QStringLiteral("Click on the New button to add a Reviewer, then you can add reviews "),
            QStringLiteral("Information"), Icon::Question);
        return;
    }
    const int row = chosenRow(revusx_);
    // The placeholder "None" counts as a line: a first title is not numbered again.
    const int before = int(revus_.size());
    if (openChild<ReviewTitleContract>(kXXXX, {true, grno, revuersx_->currentText(), 0}).quitting)
        return;
    fillTitles(row);
    // From two titles to three, 3 > 2 renumbers. A first title only replaces the placeholder, so 1
    // > 1 is false, as it is when the user closes the child without adding.
    if (revus_.size() > before) {
        renumberTitles(session(), prompter(), grno);
        fillTitles(row);
    }
    // Reminds the user again if the reviewer still has no title.
    helpMessage();
}

void ReviewersScreen::editReviewer()
{
    const qint64 grno = reviewer();
    if (grno == 0)
        return;
    // Read from the records at this moment, because the drop-down may be older than the data and
    // the pick list is not asked for the sysitem mark.
    const std::optional<StoredProfile> p = readProfile(session().data(), grno);
    if (!p) {
        prompter().notice(QStringLiteral("Original record not found"), QString(), Icon::None, 1000);
        return;
    }
    if (p->sysitem) {
        prompter().message(QStringLiteral("This record is required by the system. Edit/Delete not permitted"),
                           QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    if (openChild<ProfileEditorContract>(kXXXX, {false, kind_, grno}).quitting)
        return;
    // The name may have changed or the profile may be gone, so the drop-down is rebuilt; a deleted
    // reviewer gives way to the first one.
    fillReviewers(grno);
    chooseReviewer(true);
}

void ReviewersScreen::newReviewer()
{
    const ProfileEditorContract::Result r = openChild<ProfileEditorContract>(kXXXX, {true, kind_, 0});
    if (r.quitting)
        return;
    // Only a profile really added is looked up and chosen. After a cancelled add the lists are
    // left alone, and the help appears again if a reviewer or title is lacking.
    if (r.added(session())) {
        fillReviewers(r.newgr);
        chooseReviewer(true);
        return;
    }
    helpMessage();
}

// ---------------------------------------------------------------- ZK100S38

ReviewTitleScreen::ReviewTitleScreen(ScreenContext& context, const ReviewTitleContract::Args& args,
                                     QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    setWindowTitle(kName);
    // Not every database need have the flag, so it is asked once here; the answer enables the
    // drop-down and decides whether fields() passes on a code.
    hasFlag_ = titlesHaveFlag(session().data());
    revude_ = new QLineEdit(this);
    revude_->setObjectName(QStringLiteral("revude"));
    bindToField(revude_, QStringLiteral("revucds"), QStringLiteral("revude"));
    remarks_ = new MemoText(this);
    remarks_->setObjectName(QStringLiteral("remarks"));
    sorpx_ = dropDown(this, QStringLiteral("SorPx"), 3);
    for (const char* t : kSupplyTexts)
        sorpx_->addItem(QString::fromLatin1(t));
    sorpx_->setEnabled(hasFlag_);
    // A new title starts as a plant supplier review until the user picks another type.
    sorpx_->setCurrentIndex(0);
    if (!args.adding) {
        const std::optional<TitleFields> t = readTitle(session().data(), args.recno);
        if (t) {
            revude_->setText(t->revude);
            remarks_->setPlainText(t->remarks);
            // Any flag other than "P" or "S", an empty one included, shows as the third text.
            // Saving that choice stores an empty code.
            sorpx_->setCurrentIndex(t->flag == QLatin1String("P")   ? 0
                                    : t->flag == QLatin1String("S") ? 1
                                                                    : 2);
        }
    }
    auto* add = pushButton(this, QStringLiteral("Add"), QStringLiteral("Add Review"));
    auto* change = pushButton(this, QStringLiteral("Change"), QStringLiteral("Change"));
    auto* remove = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    add->setEnabled(args.adding);
    change->setEnabled(!args.adding);
    remove->setEnabled(!args.adding);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    // The handlers use the member args_, because the constructor's args is a reference that need
    // not outlive the call. Each one closes the screen only on success; otherwise it stays open
    // with the text as typed.
    connect(add, &QPushButton::clicked, this, [this] {
        if (gardens::addTitle(session(), prompter(), args_.revuer, fields()) != 0)
            accept();
    });
    connect(change, &QPushButton::clicked, this, [this] {
        if (changeTitle(session(), prompter(), args_.recno, fields()))
            accept();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (deleteTitle(session(), prompter(), args_.recno))
            accept();
    });

    auto* form = new QFormLayout;
    form->addRow(readOnlyBox(this, QStringLiteral("revuername"), args.revuerText));
    form->addRow(
        readOnlyBox(this, QStringLiteral("modemsg"),
                    args.adding ? QStringLiteral("Adding a Review") : QStringLiteral("Changing a Review")));
    form->addRow(QStringLiteral("Title for this review"), revude_);
    form->addRow(QStringLiteral("Notes about this review"), remarks_);
    form->addRow(QStringLiteral("Type of supply"), sorpx_);
    auto* buttons = footRow({add, change, remove}, {close, flag()});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
    resize(560, 400);
    finishInit();
}

ScreenFactory ReviewTitleScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ReviewTitleScreen>(context, ReviewTitleContract::Args::fromMap(args), parent);
    };
}

TitleFields ReviewTitleScreen::fields() const
{
    const int i = sorpx_->currentIndex();
    // Index 1 gives "S" and index 2 an empty code. The test for -1, no current row, guards the
    // array access.
    return {revude_->text(), remarks_->toPlainText(),
            hasFlag_ && i >= 0 ? QString::fromLatin1(kSupplyCodes[i]) : QString()};
}

} // namespace mb::gardens
