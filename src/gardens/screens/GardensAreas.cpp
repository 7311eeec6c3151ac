/*
 * Shows one gardener's areas and division headings in their order and lets the user move, add and
 * edit them, or edit and add gardeners. gr_ and grRow_ say which gardener is shown, and area_
 * holds that gardener's lines. Changes to lines follow one path: the handler checks that a
 * gardener is chosen, hands the work to a helper or child screen, reads area_ again and chooses a
 * suitable line. readAreas changes only the copy in memory, so showAreas has to follow before rows
 * are used again. Rows are counted from 1, with 0 for none.
 */
#include "gardens/screens/GardensAreas.h"

#include "frame/PickKeys.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/GardenAreas.h"
#include "gardens/Profiles.h"
#include "gardens/screens/AreaEditorContract.h"
#include "gardens/screens/DivisionEditorContract.h"
#include "gardens/screens/GardensWidgets.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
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

// Keeps the order, so a row on screen and its row in the PickList have the same number.
QStringList textsOf(const PickList& list)
{
    QStringList out;
    for (const PickRow& r : list)
        out << r.text;
    return out;
}

} // namespace

GardensAreas::GardensAreas(ScreenContext& context, const GardensAreasContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    Session& s = session();
    setWindowTitle(
        gardenCaption(s, QStringLiteral("Gardens and Garden Areas - ZK100S10"), QStringLiteral("zk100S10")));

    grIndx_ = dropDown(this, QStringLiteral("GrIndx"), 25);
    areaIndx_ = namedList(this, QStringLiteral("AreaIndx"));
    auto* up = pushButton(this, QStringLiteral("Shufleup"), QString());
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    auto* down = pushButton(this, QStringLiteral("Shufledown"), QString());
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* addArea = pushButton(this, QStringLiteral("AddArea"), QStringLiteral("Add a garden area"));
    auto* addSect = pushButton(this, QStringLiteral("ADDSECT"), QStringLiteral("Add a Garden Divider"));
    auto* edit = pushButton(this, QStringLiteral("EditGr"), QStringLiteral("Edit"));
    auto* add = pushButton(this, QStringLiteral("NewGr"), QStringLiteral("New"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuitOrHome);

    connect(grIndx_, &QComboBox::activated, this, &GardensAreas::gardenerChosen);
    connect(areaIndx_, &QListWidget::itemDoubleClicked, this, &GardensAreas::editLine);
    connect(up, &QPushButton::clicked, this, [this] { nudge(true); });
    connect(down, &QPushButton::clicked, this, [this] { nudge(false); });
    connect(addArea, &QPushButton::clicked, this, &GardensAreas::addArea);
    connect(addSect, &QPushButton::clicked, this, &GardensAreas::addDivider);
    connect(edit, &QPushButton::clicked, this, &GardensAreas::editGardener);
    connect(add, &QPushButton::clicked, this, &GardensAreas::newGardener);

    auto* words = new QHBoxLayout;
    words->addWidget(readOnlyBox(this, QStringLiteral("txtParam1"), s.param1()));
    words->addWidget(readOnlyBox(this, QStringLiteral("txtParam2"), s.param2()));
    words->addWidget(flag());
    auto* gardener = new QHBoxLayout;
    gardener->addWidget(grIndx_, 1);
    gardener->addWidget(edit);
    gardener->addWidget(add);
    auto* nudges = nudgeColumn(this, up, down);
    auto* lines = new QHBoxLayout;
    auto* listCol = new QVBoxLayout;
    listCol->addWidget(new QLabel(QStringLiteral("Listing Order"), this));
    listCol->addWidget(areaIndx_, 1);
    listCol->addWidget(new QLabel(QStringLiteral("Double click on  a line to edit"), this));
    lines->addLayout(listCol, 1);
    lines->addLayout(nudges);
    auto* buttons = footRow({addArea, addSect}, {tutorial, close});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(words);
    layout->addLayout(gardener);
    layout->addLayout(lines, 1);
    layout->addLayout(buttons);
    resize(560, 600);

    // The order matters: rowOf needs gr_ filled, and readAreas needs the grRow_ that showGardeners
    // sets. A gardener not in the list gives row 0, and row 1 is shown instead.
    gr_ = plantdata::listedGardeners(s, args.gardeners).rows;
    const int row = rowOf(gr_, args.grno);
    showGardeners(row > 0 ? row : 1);
    readAreas();
    showAreas(1);
    finishInit();
}

ScreenFactory GardensAreas::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<GardensAreas>(context, GardensAreasContract::Args::fromMap(args), parent);
    };
}

// The choices are read from the lists and set as the result before Screen::done runs. Each falls
// back to 0 when no real record is chosen.
void GardensAreas::done(int result)
{
    GardensAreasContract::Result shown;
    shown.grno = chosenGardener();
    shown.gnareacd = recordAt(session(), area_, chosenRow(areaIndx_)).value_or(0);
    setResults(shown);
    Screen::done(result);
}

// Filling the drop-down in code does not reach gardenerChosen, so grRow_ is set here. readAreas
// goes by grRow_ while chosenGardener reads the widget; if they differed, one gardener's lines
// would be changed under another's key.
void GardensAreas::showGardeners(int row)
{
    fillDropDown(grIndx_, gr_, row);
    grRow_ = row;
}

void GardensAreas::readAreas()
{
    area_ = areaList(session(), gr_, grRow_);
}

void GardensAreas::showAreas(int line)
{
    fillLines(areaIndx_, textsOf(area_), line);
}

// Supplies the position for a new line. With no line chosen it gives 0, which the division editor
// takes as adding after the last line.
qint64 GardensAreas::lineCode(int line) const
{
    return line >= 1 ? keyAt(area_, line).value_or(0) : 0;
}

qint64 GardensAreas::chosenGardener() const
{
    return recordAt(session(), gr_, chosenRow(grIndx_)).value_or(0);
}

// The list in memory may name a gardener whose profile is gone, so the record itself is read
// before editLine or addArea opens a child screen.
bool GardensAreas::gardenerOnFile(qint64 grno)
{
    if (readProfile(session().data(), grno))
        return true;
    prompter().message(QStringLiteral("ERROR: Not found in GARDENER"), QStringLiteral("Warning"),
                       Icon::Question);
    return false;
}

void GardensAreas::gardenerChosen(int index)
{
    // A negative index means that no entry is chosen. Otherwise index 2 becomes row 3.
    if (index < 0)
        return;
    grRow_ = index + 1;
    readAreas();
    showAreas(1);
}

void GardensAreas::nudge(bool up)
{
    const int row = chosenRow(areaIndx_);
    const qint64 grno = chosenGardener();
    if (row < 1 || grno == 0)
        return;
    // Returns the line's new row, or 0 when nothing moved. Choosing that row again lets repeated
    // clicks carry the same line along.
    const int moved = nudgeArea(session(), prompter(), grno, area_, row, up);
    if (moved == 0)
        return;
    readAreas();
    showAreas(moved);
}

void GardensAreas::editLine()
{
    Session& s = session();
    const int line = chosenRow(areaIndx_);
    // If the first row is not a real record, there is taken to be nothing to edit, whichever row
    // was clicked.
    if (line < 1 || !recordAt(s, area_, 1))
        return;
    const qint64 grno = chosenGardener();
    if (grno == 0 || !gardenerOnFile(grno))
        return;
    const PickRow* row = pickRowAt(area_, line);
    if (!row)
        return;
    // The code is copied out because row points into area_, which readAreas replaces.
    const qint64 code = row->key.toLongLong();
    const std::optional<AreaRow> area = findArea(s.data(), grno, code);
    if (!area) {
        prompter().notice(QStringLiteral("Record not found in GNAREAS"), QString(), Icon::None, 1000);
        return;
    }
    // A shorter list afterwards is the sign that the line was deleted: 7 lines before and 6 after
    // lead to renumbering, 7 and 7 do not.
    const int linesBefore = int(area_.size());
    const bool quitting = area->sectioner
                              ? openChild<DivisionEditorContract>(kXXXX, {false, grno, code}).quitting
                              : openChild<AreaEditorContract>(kXXXX, {false, grno, code}).quitting;
    if (quitting)
        return;
    readAreas();
    if (area_.size() < linesBefore) {
        // The line was deleted: the list is numbered again without the gap.
        renumberAreas(s, prompter(), grno, area_);
        readAreas();
    }
    const int again = rowOf(area_, code);
    showAreas(again > 0 ? again : 1);
}

void GardensAreas::addArea()
{
    const qint64 grno = chosenGardener();
    if (grno == 0 || !gardenerOnFile(grno))
        return;
    // The line number is taken before the child opens and used again afterwards, so the list stays
    // at the place where the area was asked for.
    const int line = chosenRow(areaIndx_);
    if (openChild<AreaEditorContract>(kXXXX, {true, grno, 0, lineCode(line)}).quitting)
        return;
    readAreas();
    showAreas(line);
    areaIndx_->setFocus();
}

void GardensAreas::addDivider()
{
    const qint64 grno = chosenGardener();
    if (grno == 0)
        return;
    const int n = int(area_.size());
    int line = chosenRow(areaIndx_);
    // With nothing chosen the last line is taken, and chosen on screen too, so that the question,
    // the editor and the list all go by the same line.
    if (line < 1) {
        line = n;
        areaIndx_->setCurrentRow(n - 1);
    }
    if (n >= 4 && line == n) {
        if (prompter().ask(
                QStringLiteral("The new Division will be placed at the end of the list\n\nIf you click "
                               "once to highlight the line where you wish the new\nsection to go, the "
                               "new section will be inserted at that point\n\nClick Yes to continue"),
                QStringLiteral("Time saving tip"), Icon::Information, Buttons::YesNo,
                Answer::No) != Answer::Yes)
            return;
    } else if (n >= 4 && line > 1) {
        const QString text = QStringLiteral("The new Section will be placed as follows:-\n\n") +
                             textAt(area_, line - 1) +
                             QStringLiteral("\n------New Division name will go here-----\n") +
                             textAt(area_, line) + QStringLiteral("\n\nClick Yes to continue.");
        if (!prompter().askYesNo(text, QStringLiteral("Please confirm (time saving only)")))
            return;
    }
    if (openChild<DivisionEditorContract>(kXXXX, {true, grno, 0, lineCode(line)}).quitting)
        return;
    readAreas();
    showAreas(line);
    areaIndx_->setFocus();
}

void GardensAreas::editGardener()
{
    Session& s = session();
    const qint64 grno = chosenGardener();
    if (grno == 0)
        return;
    if (!readProfile(s.data(), grno)) {
        prompter().notice(QStringLiteral("Original record not found"), QString(), Icon::None, 1000);
        return;
    }
    // The flag is the first extra value of the gardener's pick row. It is tested before the editor
    // opens, since the editor can delete as well as change.
    if (const PickRow* gardener = pickRowAt(gr_, grRow_); gardener && gardener->more.value(0).toBool()) {
        prompter().message(QStringLiteral("This record is required by the system. Edit/Delete not permitted"),
                           QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    if (openChild<ProfileEditorContract>(kXXXX, {false, QStringLiteral("G"), grno}).quitting)
        return;
    // gr_ is a copy, so it is taken again once the session's list is rebuilt; this also replaces a
    // caller's shorter list. The gardener is found by key, and row 1 stands in if it is gone.
    plantdata::fillGardenerList(s);
    gr_ = s.gr;
    const int row = rowOf(gr_, grno);
    showGardeners(row > 0 ? row : 1);
    readAreas();
    showAreas(1);
}

void GardensAreas::newGardener()
{
    Session& s = session();
    const ProfileEditorContract::Result r =
        openChild<ProfileEditorContract>(kXXXX, {true, QStringLiteral("G"), 0});
    // Unless a gardener was really added the screen is left as it was, with the same gardener and
    // line chosen.
    if (r.quitting || !r.added(s))
        return;
    plantdata::fillGardenerList(s);
    gr_ = s.gr;
    const int row = rowOf(gr_, r.newgr);
    showGardeners(row > 0 ? row : 1);
    readAreas();
    showAreas(1);
}

} // namespace mb::gardens
