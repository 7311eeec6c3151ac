/*
 * Drives the grade matrix of one genus, where the user picks a group, then a class, then a grade,
 * and applies or removes it. A choice runs down a chain: chooseGroup loads the classes,
 * showClassPage rebuilds the lines, and chooseClass loads the grades and ends in chooseGrade and
 * lineClick. The steps share the group row, page_.frcolumn, coclcx_ and glines_, so code that
 * changes one of them has to run the chain from that point on. The buttons read the same state
 * back in runGradeButton and hand the work to the grade log, after which the base class redraws
 * the lines.
 */
#include "culture/screens/CultureGradesScreen.h"

#include "culture/HiddenGroups.h"
#include "culture/screens/HideGroupsContract.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace mb::culture {

namespace {

QString configMessage(const char* what)
{
    return QStringLiteral("Invalid condition.\nUse program ZK003 to define ") + QString::fromLatin1(what);
}

} // namespace

// Builds widgets first, then the layout, the connections and the group list. No classes or lines
// are loaded here: classes_ stays empty until firstLines or refill calls chooseGroup.
CultureGradesScreen::CultureGradesScreen(ScreenContext& context, CultureSetHost& host)
    : CulturePage(context, host, CultureScreen::Grades)
{
    Session& s = session();
    groups_ = new QListWidget(this);
    groups_->setObjectName(QStringLiteral("GCNDSindx"));
    groups_->installEventFilter(this);
    // Mouse presses inside a list view arrive at its viewport, not at the view, so the right click
    // that opens hideGroups is caught through this second filter.
    groups_->viewport()->installEventFilter(this);
    QPushButton* nextGroup = button(QStringLiteral("cmdUPgcnds"), QString::fromUtf8("▼"));
    QPushButton* previousGroup = button(QStringLiteral("cmdDOWNgcnds"), QString::fromUtf8("▲"));
    QPushButton* groupNotes = button(QStringLiteral("EdCULTNots"), QStringLiteral("Notes"));

    for (int i = 0; i < kClassesPerPage; ++i) {
        // Object names count from 1 while the array counts from 0: parms_[0] is PARM1. The help
        // loop near the end of the constructor builds the same names.
        parms_[size_t(i)] = shownBox(this, QStringLiteral("PARM%1").arg(i + 1), {});
        // A QLineEdit has no clicked signal, so a click on a heading reaches chooseClass through
        // eventFilter.
        parms_[size_t(i)]->installEventFilter(this);
        paintHeading(parms_[size_t(i)], false);
    }
    previous_ = button(QStringLiteral("LSTparms"), QString::fromUtf8("◀"));
    next_ = button(QStringLiteral("NXTparms"), QString::fromUtf8("▶"));
    wwPARM_ = shownBox(this, QStringLiteral("wwPARM"), {});
    wwPARMful_ = shownBox(this, QStringLiteral("wwPARMful"), {});
    gradeList_ = new QListWidget(this);
    gradeList_->setObjectName(QStringLiteral("PRFSindx"));
    queryText_ = shownBox(this, QStringLiteral("queryText"), {});

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("DLINSindx"));
    // Column 0 holds the plant's name and the rest hold the classes of the current page, so
    // heading n stands over column n.
    list_->setColumnCount(1 + kClassesPerPage);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setColumnWidth(0, 452);
    for (int i = 1; i <= kClassesPerPage; ++i)
        list_->setColumnWidth(i, 40);
    // Has to come before layOut, which places lines_ in the right-hand column; the selection
    // helpers of the base class also work on this view.
    setLines(list_);

    const QString toGenus = QStringLiteral("Apply to ALL plants in this Genus");
    QPushButton* applyGenus = button(QStringLiteral("ApplyG"), QStringLiteral("Genus"), toGenus);
    // Kept as a member, like removeSpecies_, because showDivisionPlace switches the caption
    // between Species and Division as the current line changes.
    applySpecies_ = speciesButton(QStringLiteral("ApplySP"));
    QPushButton* applyPlants = plantsButton(QStringLiteral("ApplyPL"));
    QPushButton* removeGenus = button(QStringLiteral("DelG"), QStringLiteral("Genus"), toGenus);
    removeSpecies_ = speciesButton(QStringLiteral("DelSP"));
    QPushButton* removePlants = plantsButton(QStringLiteral("DelPL"));

    // Creates the notes buttons that layOut puts in a grid, so it has to run before it.
    makeNotesButtons(QStringLiteral("Propog. Notes"));
    QPushButton* profile = button(QStringLiteral("PROFILE"), QStringLiteral("Profile"));
    QPushButton* print = button(QStringLiteral("cmdPRINT"), QStringLiteral("Print"));
    QPushButton* surf = button(QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"));
    QPushButton* sizes = button(QStringLiteral("Command1"), QStringLiteral("Sizes"));
    QPushButton* care = button(QStringLiteral("Command5"), QStringLiteral("Care"));
    help_ = button(QStringLiteral("Command3"), QStringLiteral("?"), QStringLiteral("Help"));
    QPushButton* quit = button(QStringLiteral("Quit"), QStringLiteral("Done"));

    // Layout: groups and grades on the left, the matrix on the right.
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Culture/Property Group"), this));
    left->addWidget(groups_, 2);
    auto* groupButtons = new QHBoxLayout;
    groupButtons->addWidget(previousGroup);
    groupButtons->addWidget(nextGroup);
    groupButtons->addWidget(groupNotes);
    left->addLayout(groupButtons);
    left->addWidget(wwPARM_);
    left->addWidget(wwPARMful_);
    left->addWidget(gradeList_, 2);

    auto* right = new QVBoxLayout;
    auto* headings = new QHBoxLayout;
    headings->addWidget(previous_);
    for (QLineEdit* p : parms_)
        headings->addWidget(p);
    headings->addWidget(next_);
    right->addLayout(headings);
    right->addWidget(queryText_);
    // layOut inserts the genus row at the top of the right column and appends the lines below what
    // is there. The headings and the query text, added beforehand, therefore end up between the
    // two.
    layOut(left, right,
           {{applyGenus, applySpecies_, applyPlants},
            {removeGenus, removeSpecies_, removePlants},
            QStringLiteral("<----- Filter Buttons ---->"),
            {profile, print, surf, tutorial_, sizes, care, help_},
            quit});

    addHelp("GCNDSindx=ZK100S3001 PRFSindx=ZK100S3002 ApplyG=ZK100S3004 ApplySP=ZK100S3005 "
            "ApplyPL=ZK100S3006 DelG=ZK100S3007 DelSP=ZK100S3008 DelPL=ZK100S3009 "
            "DLINSindx=ZK100S3010 UNDO=ZK100S3011 linestatmsg=ZK100S3012");
    // The class headings share one help code, so they are added in a loop and not in the string
    // above.
    for (int i = 1; i <= kClassesPerPage; ++i)
        helpCodes_.append({QStringLiteral("PARM%1").arg(i), QStringLiteral("ZK100S3003")});

    // itemClicked comes from the mouse and not from setCurrentRow. Code that moves the row and
    // wants the classes reloaded has to call chooseGroup itself.
    connect(groups_, &QListWidget::itemClicked, this, [this] { chooseGroup(); });
    connect(nextGroup, &QPushButton::clicked, this, [this] { stepGroup(1); });
    connect(previousGroup, &QPushButton::clicked, this, [this] { stepGroup(-1); });
    connect(previous_, &QPushButton::clicked, this, [this] { movePage(false); });
    connect(next_, &QPushButton::clicked, this, [this] { movePage(true); });
    connect(gradeList_, &QListWidget::itemClicked, this, [this] { chooseGrade(); });
    connect(list_, &QTreeWidget::itemClicked, this, [this] { lineClick(); });
    connect(applyGenus, &QPushButton::clicked, this, [this] { runGradeButton(GradeOp::ApplyGenus); });
    connect(applySpecies_, &QPushButton::clicked, this, [this] { runGradeButton(GradeOp::ApplySpecies); });
    connect(applyPlants, &QPushButton::clicked, this, [this] { runGradeButton(GradeOp::ApplyPlants); });
    connect(removeGenus, &QPushButton::clicked, this, [this] { runGradeButton(GradeOp::RemoveGenus); });
    connect(removeSpecies_, &QPushButton::clicked, this, [this] { runGradeButton(GradeOp::RemoveSpecies); });
    connect(removePlants, &QPushButton::clicked, this, [this] { runGradeButton(GradeOp::RemovePlants); });
    connect(undo_, &QPushButton::clicked, this, &CultureGradesScreen::undo);
    // The group's notes belong to no plant, hence the 0. They are found by the group's code, and
    // its text goes along as the topic.
    connect(groupNotes, &QPushButton::clicked, this, [this] {
        const int row = groupRow();
        if (row < 0 || groupIsPlaceholder())
            return;
        editNotes(NoteKind::Requirement, 0, condcd(), textAt(gcnds_, row + 1));
    });
    connect(profile, &QPushButton::clicked, this, &CultureGradesScreen::openProfile);
    connect(print, &QPushButton::clicked, this, &CultureGradesScreen::openReport);
    connect(surf, &QPushButton::clicked, this, &CultureGradesScreen::openSurfboard);
    // The explicit this-> is needed because the constructor's parameter host hides the member
    // function of the same name.
    connect(sizes, &QPushButton::clicked, this, [this] { this->host().showPage(CultureScreen::Dimensions); });
    connect(care, &QPushButton::clicked, this, [this] { this->host().showPage(CultureScreen::Care); });

    // Opening, whatever screen the set shows first.
    gcnds_ = offeredGroups(set().db(), set().usehide, s.initchar);
    fillGroups();
    groups_->setCurrentRow(0);
    // A starting value so that page_ is usable before a group is chosen; chooseGroup replaces it
    // with one worked out from the real number of classes.
    page_ = firstClassPage(kClassesPerPage);
    // Comes last because it passes help_ and helpCodes_ to the help drop, and both must be
    // complete by then.
    finishPage();
}

// Called by startUp, which selects a line afterwards. rowOf counts from 1 and gives 0 for a code
// that is not offered: row 3 becomes list row 2, while 0 leaves the first group chosen by the
// constructor.
void CultureGradesScreen::firstLines()
{
    if (const std::optional<QString> code = callerChoice(set().calledby))
        if (const int row = rowOf(gcnds_, QVariant(*code)))
            groups_->setCurrentRow(row - 1);
    chooseGroup();
}

// Called by takeFocus when the page is not marked as filled. Unlike firstLines it ignores the
// caller's group and goes back to the first one.
void CultureGradesScreen::refill()
{
    groups_->setCurrentRow(0);
    chooseGroup();
}

// The base class shows or hides the Undo button by this number, so it has to come from the log
// that runGradeButton and undo write to.
int CultureGradesScreen::changeno() const
{
    return set().gradeLog.changeno();
}

// ------------------------------------------------------------- groups

void CultureGradesScreen::fillGroups()
{
    // Clearing leaves the list without a current row, so callers set one afterwards. Row i of the
    // list stands for gcnds_[i].
    groups_->clear();
    for (const PickRow& r : gcnds_)
        groups_->addItem(r.text);
}

// Gives a row that is valid in gcnds_, or -1 when nothing is current or the list widget has more
// rows than gcnds_. Callers add 1 for the pick list helpers, which count from 1.
int CultureGradesScreen::groupRow() const
{
    const int row = groups_->currentRow();
    return row >= 0 && row < gcnds_.size() ? row : -1;
}

// True both for the "no record" row and when there is no row to look at, so one test covers either
// case before condcd() is used as a real code.
bool CultureGradesScreen::groupIsPlaceholder() const
{
    const PickRow* group = pickRowAt(gcnds_, groupRow() + 1);
    return !group || session().isNoRecord(group->key);
}

// Empty when there is no group. A placeholder's key is returned as it stands, which is why callers
// pass an empty string themselves when groupIsPlaceholder() holds.
QString CultureGradesScreen::condcd() const
{
    const PickRow* group = pickRowAt(gcnds_, groupRow() + 1);
    return group ? group->key.toString() : QString();
}

// Starts the chain for a new group. The page goes back to the first one, since the old frcolumn
// could lie beyond the classes of a smaller group.
void CultureGradesScreen::chooseGroup()
{
    classes_ = groupClasses(set().db(), groupIsPlaceholder() ? QString() : condcd());
    page_ = firstClassPage(int(classes_.size()));
    previous_->setVisible(page_.arrows);
    next_->setVisible(page_.arrows);
    showClassPage();
}

void CultureGradesScreen::showClassPage()
{
    previous_->setEnabled(page_.previousEnabled);
    next_->setEnabled(page_.nextEnabled);
    const auto headings = classHeadings(classes_, page_.frcolumn);
    for (int i = 0; i < kClassesPerPage; ++i)
        parms_[size_t(i)]->setText(headings[size_t(i)]);
    // The lines are rebuilt before a class is chosen because chooseClass ends in lineClick, which
    // reads the levels in glines_. With the order reversed it would read the levels of the
    // previous page or group.
    rebuildLines();
    chooseClass(1);
}

// Moves one group up or down without wrapping. With 4 groups and row 3 current, a step of 1 gives
// 4, which is not below the count, so a notice appears and the choice stays as it was.
void CultureGradesScreen::stepGroup(int by)
{
    const int row = groups_->currentRow() + by;
    if (row < 0 || row >= groups_->count()) {
        prompter().notice(by > 0 ? QStringLiteral("End has been reached")
                                 : QStringLiteral("Top has been reached"),
                          QStringLiteral("Information"), Icon::Question, 500);
        return;
    }
    groups_->setCurrentRow(row);
    chooseGroup();
}

void CultureGradesScreen::hideGroups()
{
    const HideGroupsContract::Result r = openChild<HideGroupsContract>(QStringLiteral("XXXX"));
    // usehide is empty when no choice was made, and the hiding then stays as it is. The choice is
    // passed on before quitting is tested, so it takes effect even when the child ends in a quit.
    if (r.usehide)
        host().chooseHiding(*r.usehide ? useHide(session(), gcnds_) : useAll(session(), gcnds_));
    if (r.quitting)
        return;
    // The list is filled again from gcnds_ and the first group chosen, because a remembered row
    // could now stand for a different group.
    fillGroups();
    groups_->setCurrentRow(0);
    chooseGroup();
}

// ------------------------------------------------------- classes and grades

void CultureGradesScreen::chooseClass(int n)
{
    for (QLineEdit* p : parms_)
        paintHeading(p, false);
    // n is the heading's place on the page, from 1. On a page that starts at class 8, heading 3 is
    // class 8 - 1 + 3 = 10, which is classes_[9].
    const int index = page_.frcolumn - 1 + n; // 1-based into the classes
    // Heading 1 always has a class: the placeholder when the group has none.
    if (n >= 2 && index > classes_.size())
        return;
    if (index < 1 || index > classes_.size())
        return;
    paintHeading(parms_[size_t(n - 1)], true);
    const ClassColumn& c = classes_[index - 1];
    wwPARM_->setText(c.heading);
    wwPARMful_->setText(c.description);
    // A placeholder class stores the session's initchar in place of a code. runGradeButton refuses
    // such a class by its placeholder flag, so this value does not reach a grade operation.
    coclcd_ = c.placeholder ? session().initchar : c.condclcd;
    // This is the place on the page, not an index into classes_; other methods add page_.frcolumn
    // - 1 to it. It must be set before chooseGrade and lineClick below, which read it.
    coclcx_ = n;
    // grades_ and the rows of gradeList_ run in step, and runGradeButton uses the list's row as an
    // index into grades_.
    grades_ = classGrades(set().db(), condcd(), c.condclcd);
    gradeList_->clear();
    for (const GradeChoice& g : grades_)
        gradeList_->addItem(g.prefdesc);
    gradeList_->setCurrentRow(0);
    chooseGrade();
    lineClick();
}

// Replaces page_ and redraws. showClassPage then chooses heading 1 of the new page, so the class
// choice does not carry over.
void CultureGradesScreen::movePage(bool next)
{
    const int n = int(classes_.size());
    page_ = next ? nextClassPage(page_, n) : previousClassPage(page_, n);
    showClassPage();
}

// Puts the group, grade and class into one readable line. The chosen grade is not stored here:
// runGradeButton reads the row of gradeList_ again when it needs the code.
void CultureGradesScreen::chooseGrade()
{
    const int classIndex = page_.frcolumn - 1 + coclcx_;
    const int row = gradeList_->currentRow();
    if (groupRow() < 0 || classIndex < 1 || classIndex > classes_.size() ||
        classes_[classIndex - 1].placeholder || row < 0 || row >= grades_.size() || grades_[row].placeholder)
        return;
    queryText_->setText(gradeQueryText(textAt(gcnds_, groupRow() + 1), grades_[row].prefdesc,
                                       classes_[classIndex - 1].description));
}

// ---------------------------------------------------------------- lines

qint64 CultureGradesScreen::plantAt(int line) const
{
    // line counts from 1. Callers take a result of 0 to mean a line without a plant.
    return plantOf(glines_, line);
}

void CultureGradesScreen::rebuildLines()
{
    // Clearing the list drops its selection, so the line numbers are saved first and put back at
    // the end.
    const Selection keep = selection();
    // From here on row r of the list is glines_[r]. lineClick and runGradeButton index by line
    // number, so sorting or filtering the widget on its own would make them act on the wrong
    // plant.
    glines_ = culture::gradeLines(set().db(), set().ogenuscd, groupIsPlaceholder() ? QString() : condcd(),
                                  classes_, page_, set().plants());
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(glines_.size());
    for (const GradeLine& l : glines_) {
        QStringList cells{l.name};
        for (const QString& c : l.cells)
            cells << c;
        items.append(new QTreeWidgetItem(cells));
    }
    // The tree takes ownership of the items here; adding them in one call saves a view update for
    // every line.
    list_->addTopLevelItems(items);
    restore(keep);
}

// Refreshes what depends on the current line: the noted line number, the division controls and the
// status text. Besides the mouse, chooseClass, afterChange, startUp and takeFocus call it.
void CultureGradesScreen::lineClick()
{
    const bool plant = beginLineClick();
    if (groupIsPlaceholder())
        return;
    const qint64 plantno = plantAt(set().lineindx);
    showDivisionPlace(plantno);
    const int classIndex = page_.frcolumn - 1 + coclcx_;
    if (classIndex < 1 || classIndex > classes_.size() || classes_[classIndex - 1].placeholder) {
        status_->clear();
        return;
    }
    if (!plant) {
        status_->clear();
        return;
    }
    const GradeLine& line = glines_[set().lineindx - 1];
    // levels has one entry for each class on the page, so it is indexed by the heading's place:
    // heading 3 reads levels[2].
    char level = line.levels[size_t(coclcx_ - 1)];
    // A grade marked as species level is reported as division level when the plant's place in the
    // genus is at that level. level is a copy, so only the message changes and not the line.
    if (level == kSpecies && set().hasDivisions() &&
        divisionPlace(set().db(), set().ogenuscd, plantno).divisionLevel)
        level = kDivision;
    status_->setText(levelMessage(level));
}

// Returning true consumes the press, so a heading does not take the click as a text box would.
// Other events go on to CulturePage, whose filter clears the status text when the lines lose
// focus.
bool CultureGradesScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        for (int i = 0; i < kClassesPerPage; ++i)
            if (watched == parms_[size_t(i)] && me->button() == Qt::LeftButton) {
                chooseClass(i + 1);
                return true;
            }
        if ((watched == groups_ || watched == groups_->viewport()) && me->button() == Qt::RightButton) {
            hideGroups();
            return true;
        }
    }
    return CulturePage::eventFilter(watched, e);
}

// ------------------------------------------------------------- actions

void CultureGradesScreen::runGradeButton(GradeOp op)
{
    // The path shared by the six apply and remove buttons. The checks run from the general to the
    // particular, and nothing is written until they have passed.
    if (refuseReadOnly(session(), prompter()))
        return;
    const QString warning = QStringLiteral("Warning");
    const QString config = QStringLiteral("Configuration Message");
    const int classIndex = page_.frcolumn - 1 + coclcx_;
    const int gradeRow = gradeList_->currentRow();
    // coclcd_ is empty until chooseClass has accepted a class, so this also catches a button
    // pressed before there is a choice.
    if (gradeRow < 0 || gradeRow >= grades_.size() || coclcd_.isEmpty()) {
        prompter().message(QStringLiteral("Invalid selection."), warning, Icon::Exclamation);
        return;
    }
    if (groupIsPlaceholder()) {
        prompter().message(configMessage("Culture/Property Groups"), config, Icon::Exclamation);
        return;
    }
    if (classIndex < 1 || classIndex > classes_.size() || classes_[classIndex - 1].placeholder) {
        prompter().message(configMessage("Classification parameters"), config, Icon::Exclamation);
        return;
    }
    if (grades_[gradeRow].placeholder) {
        prompter().message(configMessage("Preferences"), config, Icon::Exclamation);
        return;
    }
    // Stays null for the apply operations, which therefore run without asking; the removals need a
    // Yes, and No is the default answer.
    const char* question = nullptr;
    if (op == GradeOp::RemoveGenus)
        question = "Do you wish to delete all of the GENUS with:-";
    else if (op == GradeOp::RemoveSpecies)
        question = "Do you wish to remove highlighted SPECIES with:-";
    else if (op == GradeOp::RemovePlants)
        question = "Do you wish to delete highlighted lines with:-";
    if (question) {
        const QString text = QString::fromLatin1(question) + QStringLiteral("\n\n") +
                             textAt(gcnds_, groupRow() + 1).trimmed() + QStringLiteral(":- ") +
                             wwPARMful_->text().trimmed();
        if (prompter().ask(text, QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                           Answer::No) != Answer::Yes)
            return;
    }
    // The list of plants starts empty and stays so for the genus operations, which go by the genus
    // code.
    GradeAction a{set().ogenuscd, condcd(), coclcd_, grades_[gradeRow].prefcd, {}};
    if (op != GradeOp::ApplyGenus && op != GradeOp::RemoveGenus)
        for (int line : selectedLines())
            if (plantAt(line) != 0)
                a.lines.append(glines_[line - 1].plant);
    afterChange(runGradeOperation(set().db(), set().gradeLog, op, a));
}

// Undoes the most recent action in the grade log, which may belong to a group other than the one
// on display.
void CultureGradesScreen::undo()
{
    GradeLog& log = set().gradeLog;
    const std::optional<QString> group = gradeUndoGroup(log);
    if (log.changeno() <= 0 || !group)
        return;
    if (refuseReadOnly(session(), prompter()))
        return;
    QString question = QStringLiteral("Do you wish to undo your last action?");
    // The screen moves to the action's group before the question, so the user sees the lines
    // concerned. It stays on that group even if the answer is No.
    if (*group != condcd()) {
        const int row = rowOf(gcnds_, QVariant(*group));
        if (row == 0)
            return; // hidden meanwhile
        groups_->setCurrentRow(row - 1);
        chooseGroup();
        question = QStringLiteral("Warning:- Culture setting changed to coincide with a recent Action\n\n"
                                  "Do you wish to undo this action?");
    }
    // undoGrades runs only after a Yes. Its notices are shown first, and then afterUndo rebuilds
    // the lines and the undo count.
    if (confirmUndo(question))
        afterUndo(undoGrades(set().db(), log).notices);
}

} // namespace mb::culture
