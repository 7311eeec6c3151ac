/*
 * Builds the page on which an activity and months are picked and applied to, or removed from,
 * plant lines. The current activity row indexes cnds_, and line numbers, counted from 1, index
 * clines_, so each vector must stay in step with its list widget. Clicking an activity refreshes
 * the summary, the status and then the lines. The six action buttons meet in runCareButton(),
 * which checks, gathers a CareAction and passes it with the set's care log to runCareOperation();
 * undo() works from the same log. Line selection, notes and the undo procedure are left to
 * CulturePage.
 */
#include "culture/screens/PlantCareScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "plantdata/Months.h"
#include "platform/prompter/Prompter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::culture {

PlantCareScreen::PlantCareScreen(ScreenContext& context, CultureSetHost& host)
    : CulturePage(context, host, CultureScreen::Care)
{
    Session& s = session();
    activities_ = new QListWidget(this);
    activities_->setObjectName(QStringLiteral("CNDSindx"));
    months_ = new QListWidget(this);
    months_->setObjectName(QStringLiteral("MTHSindx"));
    months_->setSelectionMode(QAbstractItemView::MultiSelection);
    months_->addItems(s.mths);
    summary_ = shownBox(this, QStringLiteral("NewParm1"), {});
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("LINSindx"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFont(QFont(QStringLiteral("Monospace")));
    setLines(list_);

    auto* mode = new QGroupBox(this);
    mode->setObjectName(QStringLiteral("wrmode"));
    keep_ = new QRadioButton(QStringLiteral("Keep Existing Settings"), mode);
    keep_->setObjectName(QStringLiteral("modekeep"));
    overwrite_ = new QRadioButton(QStringLiteral("Overwrite all"), mode);
    overwrite_->setObjectName(QStringLiteral("modeovr"));
    keep_->setChecked(true);
    auto* modeRow = new QVBoxLayout(mode);
    modeRow->addWidget(keep_);
    modeRow->addWidget(overwrite_);

    QPushButton* applyGenus = button(QStringLiteral("APPforGENUS"), QStringLiteral("Whole Genus"));
    applySpecies_ = button(QStringLiteral("appforspecies"), QStringLiteral("Selected Species"));
    QPushButton* applyPlants = button(QStringLiteral("APPforPlant"), QStringLiteral("Selected plants"));
    QPushButton* removeGenus = button(QStringLiteral("DELforGENUS"), QStringLiteral("Genus"));
    removeSpecies_ = button(QStringLiteral("DELforSPECIES"), QStringLiteral("Species"));
    QPushButton* removePlants = button(QStringLiteral("DELforPLANT"), QStringLiteral("Plants"));

    makeNotesButtons(QStringLiteral("Propog. Notes"));
    QPushButton* careNotes = button(QStringLiteral("EdCareNots"), QStringLiteral("Notes"));
    QPushButton* profile = button(QStringLiteral("profile"), QStringLiteral("Profile"));
    QPushButton* print = button(QStringLiteral("cmdPRINT"), QStringLiteral("Print"));
    QPushButton* surf = button(QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"));
    QPushButton* culture = button(QStringLiteral("Command5"), QString::fromUtf8("◀ Culture"));
    QPushButton* sizes = button(QStringLiteral("Command1"), QString::fromUtf8("Sizes ▶"));
    help_ = button(QStringLiteral("Command3"), QStringLiteral("?"), QStringLiteral("Help"));
    QPushButton* quit = button(QStringLiteral("QUIT"), QStringLiteral("Done"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Care Activity"), this));
    left->addWidget(activities_, 2);
    left->addWidget(careNotes);
    left->addWidget(new QLabel(QStringLiteral("Months"), this));
    left->addWidget(months_, 3);
    left->addWidget(mode);
    auto* right = new QVBoxLayout;
    right->addWidget(summary_);
    layOut(left, right,
           {{applyGenus, applySpecies_, applyPlants},
            {removeGenus, removeSpecies_, removePlants},
            QStringLiteral("<------ Filter Buttons ------>"),
            {profile, print, surf, tutorial_, culture, sizes, help_},
            quit});

    addHelp("CNDSindx=ZK100S3030 APPforGENUS=ZK100S3031 appforspecies=ZK100S3032 "
            "APPforPlant=ZK100S3033 MTHSindx=ZK100S3034 LINSindx=ZK100S3035 modekeep=ZK100S3036 "
            "modeovr=ZK100S3036 UNDO=ZK100S3037 DELforGENUS=ZK100S3039 DELforSPECIES=ZK004S3040 "
            "DELforPLANT=ZK004S3041");

    // Only a user's click raises itemClicked, so the setCurrentRow() calls in this class do not
    // run chooseActivity().
    connect(activities_, &QListWidget::itemClicked, this, [this] { chooseActivity(); });
    connect(months_, &QListWidget::itemSelectionChanged, this, &PlantCareScreen::showSummary);
    connect(list_, &QListWidget::itemClicked, this, [this] { lineClick(); });
    connect(applyGenus, &QPushButton::clicked, this, [this] { runCareButton(CareOp::ApplyGenus); });
    connect(applySpecies_, &QPushButton::clicked, this, [this] { runCareButton(CareOp::ApplySpecies); });
    connect(applyPlants, &QPushButton::clicked, this, [this] { runCareButton(CareOp::ApplyPlants); });
    connect(removeGenus, &QPushButton::clicked, this, [this] { runCareButton(CareOp::RemoveGenus); });
    connect(removeSpecies_, &QPushButton::clicked, this, [this] { runCareButton(CareOp::RemoveSpecies); });
    connect(removePlants, &QPushButton::clicked, this, [this] { runCareButton(CareOp::RemovePlants); });
    connect(undo_, &QPushButton::clicked, this, &PlantCareScreen::undo);
    connect(careNotes, &QPushButton::clicked, this, [this] {
        const QString code = culturecd();
        if (!code.isEmpty())
            editNotes(NoteKind::Care, 0, code, cnds_[activities_->currentRow()].culturede);
    });
    connect(profile, &QPushButton::clicked, this, [this] {
        openProfile();
        if (activities_->currentRow() < 0 && activities_->count() > 0)
            activities_->setCurrentRow(0);
    });
    connect(print, &QPushButton::clicked, this, &PlantCareScreen::openReport);
    connect(surf, &QPushButton::clicked, this, &PlantCareScreen::openSurfboard);
    // The constructor's parameter is also called host and the lambda does not capture it, so
    // this-> is needed to reach the member function.
    connect(culture, &QPushButton::clicked, this, [this] { this->host().showPage(CultureScreen::Grades); });
    connect(sizes, &QPushButton::clicked, this, [this] { this->host().showPage(CultureScreen::Dimensions); });

    cnds_ = careActivities(set().db());
    for (const CareActivity& a : cnds_)
        activities_->addItem(a.culturede);
    // With no activities the current row stays at -1, which culturecd() answers with an empty
    // code.
    activities_->setCurrentRow(0);
    // One None line goes into both clines_ and list_, so they match row for row until
    // rebuildLines() replaces them.
    clines_ = {CareLine{QStringLiteral("None"), {}, 0, {}, true}};
    list_->addItem(clines_.first().text);
    finishPage();
}

void PlantCareScreen::firstLines()
{
    // Without a caller's choice, or when no activity has its code, the row chosen before stays
    // current; the lines are rebuilt in either case.
    if (const std::optional<QString> code = callerChoice(set().calledby))
        for (int i = 0; i < cnds_.size(); ++i)
            if (cnds_[i].culturecd == *code) {
                activities_->setCurrentRow(i);
                break;
            }
    rebuildLines();
}

int PlantCareScreen::changeno() const
{
    return set().careLog.changeno();
}

CulturePage::NoteChecks PlantCareScreen::noteChecks(NoteKind kind) const
{
    return {nullptr, kind == NoteKind::Division ? "Not a Plant" : "Plant record is invalid"};
}

QString PlantCareScreen::culturecd() const
{
    // Empty covers three cases: no current row (-1), a row beyond cnds_, and an activity whose
    // code the session counts as no record. Callers may index cnds_ with the current row once the
    // code is not empty.
    const int row = activities_->currentRow();
    if (row < 0 || row >= cnds_.size() || session().isNoRecord(cnds_[row].culturecd))
        return {};
    return cnds_[row].culturecd;
}

qint64 PlantCareScreen::plantAt(int line) const
{
    return plantOf(clines_, line);
}

void PlantCareScreen::rebuildLines()
{
    // The selection is saved before clear() drops it and put back once the new rows exist. list_
    // must get exactly one row per entry of clines_, in the same order, since line numbers index
    // both.
    const Selection keep = selection();
    const Session& s = session();
    clines_ = culture::careLines(set().db(), set().ogenuscd, culturecd(), set().plants(),
                                 set().hasDivisions(), s.hemisphere, s.mths);
    list_->clear();
    for (const CareLine& l : clines_)
        list_->addItem(l.text);
    restore(keep);
}

void PlantCareScreen::lineClick()
{
    if (!beginLineClick())
        return;
    const CareLine& line = clines_[set().lineindx - 1];
    showDivisionPlace(line.plant.plantno);
    status_->setText(levelMessage(line.level));
}

void PlantCareScreen::chooseActivity()
{
    if (culturecd().isEmpty())
        return;
    // Zero means no current line; the first one is then picked so that lineClick() has a line to
    // work on.
    if (currentLine() == 0)
        selectLine(1);
    showSummary();
    lineClick();
    rebuildLines();
}

QVector<int> PlantCareScreen::userMonths() const
{
    // Row 0 is month 1, so rows 2 and 4 selected give {3, 5}, in ascending order whatever order
    // they were clicked in. An empty result means no month is selected.
    QVector<int> out;
    for (int i = 0; i < months_->count(); ++i)
        if (months_->item(i)->isSelected())
            out.append(i + 1);
    return out;
}

void PlantCareScreen::showSummary()
{
    const QString code = culturecd();
    // The months are passed here as the user picked them; the hemisphere shift is applied only
    // when runCareButton() builds its action.
    summary_->setText(code.isEmpty() ? QString()
                                     : careSummary(cnds_[activities_->currentRow()].culturede, userMonths(),
                                                   session().mths));
}

void PlantCareScreen::runCareButton(CareOp op)
{
    if (refuseReadOnly(session(), prompter()))
        return;
    const bool remove =
        op == CareOp::RemoveGenus || op == CareOp::RemoveSpecies || op == CareOp::RemovePlants;
    if (remove) {
        const char* question = op == CareOp::RemoveGenus ? "Do you wish to remove Genus definitions?"
                               : op == CareOp::RemoveSpecies
                                   ? "Do you wish to remove Species definitions?"
                                   : "Do you wish to remove definitions for this plant?";
        if (!confirmed(QString::fromLatin1(question), QStringLiteral("Remove operation cancelled")))
            return;
    }
    const bool bySpecies = op == CareOp::ApplySpecies || op == CareOp::RemoveSpecies;
    const bool byPlant = op == CareOp::ApplyPlants || op == CareOp::RemovePlants;
    // The two genus operations need no line; the other four stop here when none is current.
    if ((bySpecies || byPlant) && currentLine() == 0) {
        prompter().message(bySpecies ? QStringLiteral("Select a species (Click on a line)")
                                     : QStringLiteral("Select a plant (Click on a line)"),
                           QStringLiteral("Hint"), Icon::Exclamation);
        return;
    }
    // For the genus operations this is the first check of the lines: an empty list, or one that
    // starts with a placeholder, gives nothing to act on.
    if (clines_.isEmpty() || clines_.first().placeholder) {
        prompter().message(QStringLiteral("Invalid selection"), QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    const QString code = culturecd();
    if (code.isEmpty())
        return;
    CareAction a{set().ogenuscd, code, {}, overwrite_->isChecked(), {}};
    for (int m : userMonths())
        a.months.append(plantdata::shiftMonthForHemisphere(session(), m));
    // The genus operations leave a.lines empty. For the others, selected lines without a plant
    // number are skipped, and each line kept carries its text along with its plant.
    if (bySpecies || byPlant)
        for (int line : selectedLines())
            if (plantAt(line) != 0)
                a.lines.append({clines_[line - 1].plant, clines_[line - 1].text});
    const CareOutcome out = runCareOperation(set().db(), set().careLog, op, a);
    // A notice does not end the call: afterChange() still runs, and out.changed tells it whether
    // anything was altered.
    if (out.notice)
        prompter().message(*out.notice, out.noticeTitle, Icon::Exclamation);
    afterChange(out.changed);
}

void PlantCareScreen::undo()
{
    CareLog& log = set().careLog;
    // The change number is copied to n so that the test and the search use one value. The first
    // argument is true only when n is above 0 and some log row carries it; with n = 3 and rows
    // numbered 1 and 2 it is false.
    const int n = log.changeno();
    runUndo(n > 0 && std::any_of(log.rows().begin(), log.rows().end(),
                                 [n](const CareLogRow& r) { return r.changeno == n; }),
            [this, &log] { return undoCare(set().db(), log).notices; });
}

} // namespace mb::culture
