/*
 * Shows the divisions of one genus on the left and its plants without a division on the right, and
 * moves plants between the two. The plants are read once into plants_, from which both lists take
 * theirs; left_ and right_ hold the lines in the order of the rows on screen. Moves and visits to
 * other screens work on the stored data, so plants_ is read again before the lists are refilled.
 * view_ decides what the left list holds: the divisions, the divisions with their plants, or the
 * plants of the one division in divcd_.
 */
#include "taxonomy/screens/GenusDivisions.h"

#include "culture/screens/CultureSetContract.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/CurrentPlant.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/PlantProfileContract.h"
#include "taxonomy/RenameSave.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::taxonomy {

namespace {

// Handed to the profile and culture screens as the caller.
const QString kCaller = QStringLiteral("ZK604S01");

// Refills the list and sets the highlight: row 7 of five lines becomes row 4, and -1 (no row)
// becomes 0. Expects at least one line, because clamp needs an upper bound that is not below 0.
void fillList(QListWidget* list, const QVector<DivisionLine>& lines, int row)
{
    list->clear();
    for (const DivisionLine& l : lines)
        list->addItem(l.text);
    // A highlighted line beyond the list moves to the last line.
    list->setCurrentRow(std::clamp(row, 0, int(lines.size()) - 1));
}

} // namespace

// The naming preferences and subspecies types are taken once here and serve every later reread.
GenusDivisions::GenusDivisions(ScreenContext& context, const GenusDivisionsContract::Args& args,
                               QWidget* parent)
    : Screen(context, kName, parent), genus_(args.genus.trimmed()), genuscd_(args.genuscd), grno_(args.grno),
      gnareacd_(args.gnareacd), prefs_(plantdata::NamePreferences::from(context.session)),
      types_(plantdata::SubspeciesTypes::load(context.session.data()))
{
    setWindowTitle(kCaption);

    genusBox_ = readOnlyBox(this, QStringLiteral("Genus"));
    divBox_ = readOnlyBox(this, QStringLiteral("DivDesc"));
    divs_ = new QListWidget(this);
    divs_->setObjectName(QStringLiteral("DIVSx"));
    plts_ = new QListWidget(this);
    plts_->setObjectName(QStringLiteral("PLTSx"));
    // Several lines can be highlighted, but the arrows and the double-click act on the current row
    // alone, through rightLine.
    plts_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // The order follows View, because setView finds the current button by comparing its index with
    // the value of the enum.
    const char* viewNames[] = {"cmdDivisions", "cmdPlantsAll", "cmdPlantsDiv"};
    const char* viewCaptions[] = {"Divisions", "Plants-All Divs", "Plants in Div."};
    for (int i = 0; i < 3; ++i)
        viewButtons_[i] =
            pushButton(this, QString::fromLatin1(viewNames[i]), QString::fromLatin1(viewCaptions[i]));
    connect(viewButtons_[0], &QPushButton::clicked, this, [this] { setView(View::Divisions); });
    connect(viewButtons_[1], &QPushButton::clicked, this, [this] { setView(View::AllPlants); });
    // This view needs a division first, so the button goes through plantsInDivision instead of
    // straight to setView.
    connect(viewButtons_[2], &QPushButton::clicked, this, &GenusDivisions::plantsInDivision);

    auto* speciesIn = pushButton(this, QStringLiteral("cmdSpeciesIn"), QStringLiteral("<"));
    auto* speciesOut = pushButton(this, QStringLiteral("cmdSpeciesOut"), QStringLiteral(">"));
    auto* plantIn = pushButton(this, QStringLiteral("cmdPlantIn"), QStringLiteral("<"));
    auto* plantOut = pushButton(this, QStringLiteral("cmdPlantOut"), QStringLiteral(">"));
    connect(speciesIn, &QPushButton::clicked, this, [this] { putIn(MoveScope::WholeSpecies); });
    connect(speciesOut, &QPushButton::clicked, this, [this] { takeOut(MoveScope::WholeSpecies); });
    connect(plantIn, &QPushButton::clicked, this, [this] { putIn(MoveScope::ThisPlantOnly); });
    connect(plantOut, &QPushButton::clicked, this, [this] { takeOut(MoveScope::ThisPlantOnly); });
    connect(divs_, &QListWidget::itemDoubleClicked, this, &GenusDivisions::leftDoubleClicked);
    connect(plts_, &QListWidget::itemDoubleClicked, this, &GenusDivisions::rightDoubleClicked);

    auto* goTo = new QGroupBox(QStringLiteral("GoTo on Dbl-Click"), this);
    goTo->setObjectName(QStringLiteral("GoTo"));
    auto* goToLayout = new QVBoxLayout(goTo);
    // openPlant tests the options by position, so the names, the captions and its branches must
    // keep the same order.
    const char* goNames[] = {"optProfiles", "optPhotos", "optGrades", "optCare", "optSizes"};
    const char* goCaptions[] = {"Plant Profiles", "Plant Photos", "Culture Grades", "Plant Care",
                                "Plant Sizes"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        goTo_[i] = new QRadioButton(QString::fromLatin1(goCaptions[i]), goTo);
        goTo_[i]->setObjectName(QString::fromLatin1(goNames[i]));
        group->addButton(goTo_[i], i);
        goToLayout->addWidget(goTo_[i]);
    }
    // The group is exclusive, so from here on one option is always checked, and openPlant can
    // leave the last one to its else branch.
    goTo_[0]->setChecked(true);

    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* help = helpButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    auto* tutorial = tutorialButton(*this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Genus"), this));
    top->addWidget(genusBox_, 1);
    top->addWidget(flag());
    auto* leftCol = new QVBoxLayout;
    leftCol->addWidget(
        new QLabel(QStringLiteral("Click on a line to select.          Double click to edit."), this));
    leftCol->addWidget(divs_, 1);
    leftCol->addWidget(divBox_);
    auto* views = new QHBoxLayout;
    for (QPushButton* b : viewButtons_)
        views->addWidget(b);
    leftCol->addLayout(views);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(new QLabel(QStringLiteral("This SPECIES"), this));
    arrows->addWidget(speciesIn);
    arrows->addWidget(speciesOut);
    arrows->addSpacing(20);
    arrows->addWidget(new QLabel(QStringLiteral("This Plant ONLY"), this));
    arrows->addWidget(plantIn);
    arrows->addWidget(plantOut);
    arrows->addStretch(1);
    auto* rightCol = new QVBoxLayout;
    rightCol->addWidget(new QLabel(QStringLiteral("Plants not in Divisions"), this));
    rightCol->addWidget(plts_, 1);
    rightCol->addWidget(
        new QLabel(QStringLiteral("Click on a line to select.          Double click to edit."), this));
    auto* lists = new QHBoxLayout;
    lists->addLayout(leftCol, 1);
    lists->addLayout(arrows);
    lists->addLayout(rightCol, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(goTo);
    bottom->addStretch(1);
    bottom->addWidget(help);
    bottom->addWidget(tutorial);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(900, 560);

    showGenus();
    // The plants are read before the lists that draw on them. setView fills the left list itself,
    // so only the right one needs a call of its own.
    reread();
    setView(View::Divisions);
    fillRight();
    finishInit();
    // The first of each pair repeats a widget name given above; renaming a widget means changing
    // it here too.
    new HelpDrop(*this, help,
                 {{QStringLiteral("PLTSx"), QStringLiteral("ZK006S0201")},
                  {QStringLiteral("cmdDivisions"), QStringLiteral("ZK006S0203")},
                  {QStringLiteral("DIVSx"), QStringLiteral("ZK604S0301")},
                  {QStringLiteral("cmdPlantsDiv"), QStringLiteral("ZK604S0302")},
                  {QStringLiteral("cmdPlantsAll"), QStringLiteral("ZK604S0303")}});
}

ScreenFactory GenusDivisions::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<GenusDivisions>(context, GenusDivisionsContract::Args::fromMap(args), parent);
    };
}

// Runs again after a visit to another screen, because genusWithMark builds the text from the
// stored data.
void GenusDivisions::showGenus()
{
    genusBox_->setText(genusWithMark(session().data(), genus_));
}

// Sets the button of the view in larger, bold, blue type and refills the left list from its first
// line. For the Plants view divcd_ must be set beforehand, since fillLeft lists the plants of that
// division.
void GenusDivisions::setView(View view)
{
    view_ = view;
    for (int i = 0; i < 3; ++i) {
        QFont f = viewButtons_[i]->font();
        const bool current = int(view) == i;
        f.setBold(current);
        f.setPointSize(current ? 10 : 8);
        viewButtons_[i]->setFont(f);
        viewButtons_[i]->setStyleSheet(current ? QStringLiteral("color: rgb(0, 0, 255)")
                                               : QStringLiteral("color: black"));
    }
    fillLeft(0);
}

// Changes nothing on screen: the lists show their old lines until fillLeft and fillRight run.
void GenusDivisions::reread()
{
    plants_ = readGenusPlants(session().data(), genus_, DivisionNaming{prefs_, types_});
}

// Replaces left_, so a pointer taken from leftLine is no longer valid afterwards.
void GenusDivisions::fillLeft(int keepRow)
{
    if (view_ == View::Plants) {
        left_ = plantsOfDivision(plants_, genus_, divcd_, session().initno);
    } else {
        // The tree is given the plants only in the all-plants view, and a null pointer in the
        // Divisions view. No single division is on show in either, so the description box is
        // emptied.
        left_ = divisionTree(session().data(), genuscd_, genus_,
                             view_ == View::AllPlants ? &plants_ : nullptr, session().initno);
        divBox_->clear();
    }
    fillList(divs_, left_, keepRow);
}

void GenusDivisions::fillRight()
{
    // Read before the refill, because clearing the list loses the current row. The row number is
    // kept, not the plant: when the plant at row 3 leaves the list, the one that followed it is
    // highlighted.
    const int row = std::max(0, plts_->currentRow());
    right_ = plantsOutsideDivisions(plants_, genus_, session().initno);
    fillList(plts_, right_, row);
}

// Null when no row is current. The pointer leads into left_, so it holds only until the next
// fillLeft.
const DivisionLine* GenusDivisions::leftLine() const
{
    const int row = divs_->currentRow();
    return row >= 0 && row < left_.size() ? &left_[row] : nullptr;
}

const DivisionLine* GenusDivisions::rightLine() const
{
    const int row = plts_->currentRow();
    return row >= 0 && row < right_.size() ? &right_[row] : nullptr;
}

void GenusDivisions::hint(const QString& text)
{
    prompter().message(text, QStringLiteral("Hint"), Icon::Exclamation);
}

// Switches to the plants of the highlighted division. The switch happens only once the division's
// record has been found; until then a hint leaves the view and divcd_ as they were.
void GenusDivisions::plantsInDivision()
{
    const DivisionLine* line = leftLine();
    if (!line) {
        hint(QStringLiteral("Select a Division"));
        return;
    }
    if (view_ == View::Plants) {
        // The lines hold plants here: the division on show stays.
        fillLeft(0);
        return;
    }
    if (session().isNoRecord(line->divRecno)) {
        hint(QStringLiteral("Not a Division"));
        return;
    }
    const auto division = divisionAt(session().data(), line->divRecno);
    if (!division) {
        hint(QStringLiteral("Not a Division"));
        return;
    }
    // Set before setView, whose fillLeft reads it.
    divcd_ = division->soncd;
    view_ = View::Plants;
    setView(View::Plants);
    // By now line points into lines that have been replaced, so the text comes from the record
    // read above. It is set last and stays, because fillLeft does not empty the box in the Plants
    // view.
    divBox_->setText(division->divdesc);
}

// In the Divisions view the line is a division and is opened. In the other views a line with
// plantno 0 is a division heading and is opened in the same way, while a plant line opens the
// plant.
void GenusDivisions::leftDoubleClicked()
{
    if (view_ == View::Divisions) {
        plantsInDivision();
        return;
    }
    const DivisionLine* line = leftLine();
    if (!line || session().isNoRecord(line->divRecno) || session().isNoRecord(line->plantno))
        return;
    if (line->plantno == 0) {
        plantsInDivision();
        return;
    }
    // False means that this screen is closing too, so its lists are not filled again.
    if (!openPlant(line->plantno))
        return;
    reread();
    // The argument is worked out before the call, so the current row is read before fillLeft
    // clears the list.
    fillLeft(divs_->currentRow());
    fillRight();
}

void GenusDivisions::rightDoubleClicked()
{
    const DivisionLine* line = rightLine();
    if (!line) {
        hint(QStringLiteral("Select a Plant"));
        return;
    }
    if (session().isNoRecord(line->plantno)) {
        hint(QStringLiteral("No plants in this list"));
        return;
    }
    if (openPlant(line->plantno)) {
        reread();
        fillRight();
    }
}

// Also returns true when the plant's record is not found: nothing was opened, but the caller then
// reads the plants again and refills.
bool GenusDivisions::openPlant(qint64 plantno)
{
    Session& s = session();
    const std::optional<QVariantMap> plant = plantdata::plantRecord(s.data(), plantno);
    if (!plant) {
        prompter().notice(QStringLiteral("ERROR:- Original record not found"), QStringLiteral("Warning"),
                          Icon::Exclamation, 1000);
        return true;
    }
    // The culture screens get the genus code held by the plant's own record, not genuscd_.
    const qint64 genuscd = plant->value(QStringLiteral("genuscd")).toLongLong();
    const QString xxxx = QStringLiteral("XXXX");
    bool quitting = false;
    // Grades, care and sizes share one contract and differ only in the screen code passed.
    const auto culture = [&](const QString& screen) {
        return openChild<CultureSetContract>(xxxx, {screen, kCaller, genuscd, plantno, grno_, gnareacd_})
            .quitting;
    };
    if (goTo_[0]->isChecked())
        quitting = openChild<PlantProfileContract>(xxxx, {kCaller, plantno, grno_, gnareacd_}).quitting;
    else if (goTo_[1]->isChecked())
        quitting = openChild<PlantPhotosContract>(xxxx, {0, plantno, grno_, gnareacd_}).quitting;
    else if (goTo_[2]->isChecked())
        quitting = culture(QStringLiteral("CG"));
    else if (goTo_[3]->isChecked())
        quitting = culture(QStringLiteral("PC"));
    else
        quitting = culture(QStringLiteral("PD"));
    if (quitting)
        return false;
    showGenus();
    return true;
}

// Takes the plant on the current left line, or its whole species, out of its division. A refused
// move returns before the reread, so both lists keep their lines and highlights.
void GenusDivisions::takeOut(MoveScope scope)
{
    if (view_ == View::Divisions) {
        hint(QStringLiteral("Click on Plants in Div. or Plants-All Divs. and then select a Plant"));
        return;
    }
    const DivisionLine* line = leftLine();
    if (!line) {
        hint(QStringLiteral("Click on a line (left listbox) to select a Plant"));
        return;
    }
    // Three kinds of line are not a plant: one without a division record, a division heading
    // (plantno 0) and one that carries the no-record number as its plant.
    if (session().isNoRecord(line->divRecno) || line->plantno == 0 || session().isNoRecord(line->plantno)) {
        hint(QStringLiteral("Not a Plant"));
        return;
    }
    // Copied now, because line points into left_, which fillLeft replaces before the value is
    // used.
    const qint64 leftDivision = line->divRecno;
    switch (takeOutOfDivision(session().data(), line->plantno, scope)) {
    case MoveResult::ReadOnly:
        tellReadOnly(prompter());
        return;
    case MoveResult::NoPlant:
        hint(QStringLiteral("Select a Plant"));
        return;
    case MoveResult::Moved:
        break;
    }
    reread();
    // Keeping the row number brings the next plant under the highlight, so plants can be taken out
    // one after another.
    if (view_ == View::Plants) {
        fillLeft(divs_->currentRow());
    } else {
        fillLeft(0);
        // The highlight goes to the division the plant has left.
        for (int i = 0; i < left_.size(); ++i)
            if (left_[i].plantno == 0 && left_[i].divRecno == leftDivision) {
                // With heading 5, a plant, heading 8 and the plant just taken out of 8, the search
                // stops at row 2. When no heading matches, the highlight stays on row 0.
                divs_->setCurrentRow(i);
                break;
            }
    }
    fillRight();
}

// In the Plants view the target is the division on show, whatever left line is highlighted; in the
// other views it is the division of the highlighted left line. The plant is checked first, so with
// neither chosen the hint asks for the plant.
void GenusDivisions::putIn(MoveScope scope)
{
    const DivisionLine* plant = rightLine();
    if (!plant) {
        hint(QStringLiteral("Select a Plant"));
        return;
    }
    if (session().isNoRecord(plant->plantno)) {
        hint(QStringLiteral("No plants in this list"));
        return;
    }
    if (view_ != View::Plants) {
        const DivisionLine* target = leftLine();
        if (!target) {
            hint(QStringLiteral("Select a Division"));
            return;
        }
        if (session().isNoRecord(target->divRecno)) {
            hint(QStringLiteral("Not a Division"));
            return;
        }
        // Stored in divcd_ so that the call below is the same for all views. plantsInDivision sets
        // it again before the Plants view is shown.
        divcd_ = target->divcd;
    }
    switch (putInDivision(session().data(), plant->plantno, divcd_, scope)) {
    case MoveResult::ReadOnly:
        tellReadOnly(prompter());
        return;
    case MoveResult::NoPlant:
        hint(QStringLiteral("Select a Plant"));
        return;
    case MoveResult::Moved:
        break;
    }
    // plant and target must not be used after the refills, which replace the lines they point
    // into.
    reread();
    fillLeft(divs_->currentRow());
    fillRight();
}

} // namespace mb::taxonomy
