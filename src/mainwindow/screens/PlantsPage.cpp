/*
 * Runs the plants list page and the row of index buttons that picks what it lists. A button click
 * becomes a listing code in the shared window state, the state fills its lines from it, and the
 * page then selects a row, shows the count and moves the highlight to the matching button.
 * Stepping past the end of a letter, or to another genus, goes through the same fill. The
 * highlight is looked up from the current code, so the old button is dimmed before the code
 * changes. A right click first makes the line's plant the current one, and the menu's actions then
 * work on it.
 */
#include "mainwindow/screens/PlantsPage.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ShortcutMenu.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "gardens/screens/GrowersContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "labels/screens/BrotherLabelContract.h"
#include "labels/screens/LabelSheetsContract.h"
#include "mainwindow/GardensList.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/SpecimenLines.h"
#include "mainwindow/screens/PageControls.h"
#include "mainwindow/screens/PlantLinesView.h"
#include "plantdata/CurrentPlant.h"
#include "platform/clock/Clock.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/OneLineEditContract.h"
#include "profile/screens/PlantProfileContract.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

using mainwindow::ListLine;
using mainwindow::ListLines;

namespace {

// Style sheet for one index button. The callers use two settings: normal 8pt with blue 0, which is
// black, for a button at rest, and bold 10pt with blue 255 for the listing on show.
QString letterStyle(bool bold, int pointSize, int blue)
{
    return QStringLiteral("QPushButton { font-weight: %1; font-size: %2pt; color: rgb(0, 0, %3); }")
        .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(pointSize)
        .arg(blue);
}

} // namespace

// ------------------------------------------------------------ letter index

LetterIndex::LetterIndex(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("letterIndex"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // Narrow buttons that may shrink: the style's minimum button width would
    // make the row wider than a laptop screen.
    auto narrow = [this, row](const QString& name, const QString& caption, int min, int max) {
        QPushButton* b = pushButton(this, name, caption);
        b->setMinimumWidth(min);
        b->setMaximumWidth(max);
        row->addWidget(b);
    };
    narrow(QStringLiteral("Command3"), QStringLiteral("<<"), 24, 40);
    narrow(QStringLiteral("Prev"), QStringLiteral("<"), 24, 40);
    // Each letter button is named by its own letter, so a letter code doubles as the object name
    // that buttonOf() and wire() search for. Renaming a button breaks both lookups.
    for (char c = 'A'; c <= 'Z'; ++c)
        narrow(QString(QLatin1Char(c)), QString(QLatin1Char(c)), 16, 26);
    narrow(QStringLiteral("cmdALLplants"), QStringLiteral("All"), 30, 50);
    narrow(QStringLiteral("Next"), QStringLiteral(">"), 24, 40);
    narrow(QStringLiteral("Command2"), QStringLiteral(">>"), 24, 40);
    row->addSpacing(8);
    row->addWidget(namedLabel(this, QStringLiteral("lblTotPlants"), QStringLiteral("Total Plants")));
    // Starts empty; countLivePlants() on the page writes the number through totalBox().
    total_ = shownBox(this, QStringLiteral("totPTScount"), {});
    total_->setMaximumWidth(70);
    total_->setToolTip(QStringLiteral("Total plants in this database"));
    row->addWidget(total_);
    row->addStretch(1);
}

// Maps a listing code to the button that stands for it. A listing without a button, such as a
// genus list, gives nullptr, so callers have to test the result.
QPushButton* LetterIndex::buttonOf(const QString& nowshowing) const
{
    if (nowshowing == QLatin1String(mainwindow::kShowAll))
        return findChild<QPushButton*>(QStringLiteral("cmdALLplants"));
    if (mainwindow::isLetterCode(nowshowing))
        return findChild<QPushButton*>(nowshowing);
    return nullptr;
}

// -------------------------------------------------------------- the page

PlantsPage::PlantsPage(WindowHost& host, QWidget* parent)
    : QWidget(parent), PlantLinesPage(host, mainwindow::ListKind::Plants), screen_(host.hostScreen())
{
    setObjectName(QStringLiteral("PgP"));
    // build() comes before wire(), which finds the buttons by object name, and before the
    // connections below, whose handlers write to the widgets made here.
    build();
    wire();

    mainwindow::WindowState& st = state();
    connect(&st, &mainwindow::WindowState::filteredChanged, this,
            [this](bool plants, bool) { setFiltered(plants); });
    // Two signals share one handler: whether the set of years or the chosen year changes, the
    // label is read afresh from the state instead of being taken from the signal.
    for (auto years : {&mainwindow::WindowState::yearsChanged, &mainwindow::WindowState::yearChosen})
        connect(&st, years, this, [this] { setYearText(state().chosenYearLabel()); });
    connect(&st, &mainwindow::WindowState::yearStepsChanged, this,
            [this](bool next, bool prev) { setYearButtons(next, prev); });

    specimens_->setChecked(session().puShowSpmns);
    setFiltered(false);
    alphasoff();
}

PlantsPage::~PlantsPage() = default;

void PlantsPage::build()
{
    // Above the page frame: the window places it in its own layout.
    index_ = new LetterIndex(&screen_);

    // The list reads its lines straight from the window state, so filling the state is enough to
    // change what is shown; the page copies no lines into the view.
    list_ = new PlantLinesView(state(), mainwindow::ListKind::Plants, QStringLiteral("mypltsx"), this);
    list_->readOrderWhenIdle(screen_.context().clock);

    count_ = shownBox(this, QStringLiteral("PTScount"), {});
    count_->setMaximumWidth(70);
    makeTicks(this);
    yearText_ = shownBox(this, QStringLiteral("YERStxt"), {});
    yearText_->setMaximumWidth(70);
    // Stands until the state first reports a year through yearsChanged or yearChosen.
    yearText_->setText(QStringLiteral("ALL"));
    nextYear_ = pushButton(this, QStringLiteral("NextYear"), QStringLiteral("\u25B2"),
                           QStringLiteral("A later season"));
    prevYear_ = pushButton(this, QStringLiteral("PrevYear"), QStringLiteral("\u25BC"),
                           QStringLiteral("An earlier season"));

    auto* top = new QHBoxLayout;
    top->addWidget(namedLabel(this, QStringLiteral("lblGenus"), QStringLiteral("Genus")));
    top->addWidget(
        pushButton(this, QStringLiteral("PrevGenus"), QStringLiteral("-"), QStringLiteral("Previous genus")));
    top->addWidget(
        pushButton(this, QStringLiteral("NextGenus"), QStringLiteral("+"), QStringLiteral("Next genus")));
    top->addSpacing(12);
    top->addWidget(namedLabel(this, QStringLiteral("lblPTScount"), QStringLiteral("Plants listed")));
    top->addWidget(count_);
    top->addStretch(1);
    top->addWidget(specimens_);
    top->addWidget(filtered_);

    auto* years = new QHBoxLayout;
    years->addWidget(namedLabel(this, QStringLiteral("lb_yers"), QStringLiteral("This Garden in:")));
    years->addWidget(yearText_);
    years->addWidget(nextYear_);
    years->addWidget(prevYear_);
    years->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    // The stretch of 1 gives the list the spare height; the rows above and below it keep their
    // own.
    page->addWidget(list_, 1);
    page->addLayout(years);
}

void PlantsPage::wire()
{
    // The root is passed each time because the letter row is a child of the screen, not of this
    // page: a search from the page would not find the index buttons.
    auto on = [this](QObject* root, const QString& name, auto fn) { onClick(root, name, this, fn); };
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString letter{QLatin1Char(c)};
        on(index_, letter, [this, letter] { letterClicked(letter); });
    }
    on(index_, QStringLiteral("cmdALLplants"), [this] { allClicked(); });
    on(index_, QStringLiteral("Next"), [this] { stepLetter(true); });
    on(index_, QStringLiteral("Prev"), [this] { stepLetter(false); });
    // The double arrows jump to the ends of the alphabet, while Next and Prev move one letter from
    // the listing on show.
    on(index_, QStringLiteral("Command2"), [this] { letterClicked(QStringLiteral("Z")); });
    on(index_, QStringLiteral("Command3"), [this] { letterClicked(QStringLiteral("A")); });
    on(this, QStringLiteral("NextGenus"), [this] { stepGenus(true); });
    on(this, QStringLiteral("PrevGenus"), [this] { stepGenus(false); });
    on(this, QStringLiteral("NextYear"), [this] { stepYear(true); });
    on(this, QStringLiteral("PrevYear"), [this] { stepYear(false); });

    // The clicked index is ignored: clickLine() takes no row and is also called after selectRow()
    // elsewhere, so a mouse click and a selection made by code take the same path.
    connect(list_, &QAbstractItemView::clicked, this, guarded([this](const QModelIndex&) { clickLine(); }));
    // A streamed list can find its true number of lines after the fill, so the count shown by
    // fillPlantsList() is written again whenever the view reports a change.
    connect(list_, &PlantLinesView::recounted, this, [this] { doptscount(); });
    connect(list_, &QAbstractItemView::customContextMenuRequested, this,
            guarded([this](const QPoint&) { rightClickLine(); }));
    // QCheckBox::clicked comes from the user's action and not from setChecked(), so setting the
    // tick from code does not clear the filters.
    connect(filtered_, &QCheckBox::clicked, this, guarded([this](bool ticked) {
                if (!ticked) // ticking by hand does nothing
                    host_.clearFilters();
            }));
}

void PlantsPage::setYearText(const QString& text)
{
    yearText_->setText(text);
}

void PlantsPage::setYearButtons(bool nextEnabled, bool prevEnabled)
{
    nextYear_->setEnabled(nextEnabled);
    prevYear_->setEnabled(prevEnabled);
}

// Without open data the box keeps the number it had.
void PlantsPage::countLivePlants()
{
    if (session().hasData())
        index_->totalBox()->setText(QString::number(mainwindow::countLivePlants(session().data())));
}

// --------------------------------------------------------------- listings

void PlantsPage::doptscount()
{
    count_->setText(QString::number(mainwindow::countListedPlants(state().myPLTS().lines, session().initno)));
}

// Shows lines that are already in the state, without filling them. With `unmark` the index
// highlights go out, for a result that belongs to no letter; with `click` the first line is also
// acted on as if clicked, which needs the row selected beforehand.
void PlantsPage::showFound(bool click, bool unmark)
{
    if (unmark)
        alphasoff();
    selectRow(0);
    if (click)
        clickLine();
    doptscount();
}

// The common end of the listing paths: fills the state's lines for the current listing code, then
// brings selection, focus, count and filter mark into step. Callers set the code first. Focus
// moves to the list only when something was listed, so an empty result leaves it where it was.
void PlantsPage::fillPlantsList()
{
    state().fillPlantsList();
    selectRow(0);
    if (state().myPLTS().listed > 0)
        list_->setFocus();
    doptscount();
    state().markPlantsFiltered(state().listOptions().plantsFilterOn());
}

void PlantsPage::listPlants(const QString& nowshowing)
{
    // setalpha() acts on the button of the code now in the state, so the order matters. Going from
    // B to C, this line dims B, the next stores C, and the one after highlights C. Storing first
    // would leave B highlighted.
    setalpha(false, 8, 0);
    state().setNowshowing(nowshowing);
    setalpha(true, 10, 255);
    fillPlantsList();
}

void PlantsPage::setalpha(bool bold, int pointSize, int blue)
{
    // A genus listing has no button, and then nothing is styled.
    if (QPushButton* b = index_->buttonOf(state().nowshowing()))
        b->setStyleSheet(letterStyle(bold, pointSize, blue));
}

void PlantsPage::alphasoff()
{
    // Resets the letters and All whatever the current code is. For a child named by a letter,
    // buttonOf() finds that button; the arrows give nullptr and keep their style. All is tested by
    // object name because buttonOf() knows it by its listing code.
    for (QPushButton* b : index_->findChildren<QPushButton*>())
        if (index_->buttonOf(b->objectName()) || b->objectName() == QLatin1String("cmdALLplants"))
            b->setStyleSheet(letterStyle(false, 8, 0));
}

// Lists a letter and lands on its first line as if the user had clicked it. The page is brought
// forward before that click. allClicked() differs in stopping short of the click.
void PlantsPage::letterClicked(const QString& letter)
{
    state().setPFactivepage(QStringLiteral("PLANTS"));
    listPlants(letter);
    host_.bringForward(WindowHost::PgP);
    selectRow(0);
    clickLine();
}

void PlantsPage::allClicked()
{
    state().setPFactivepage(QStringLiteral("PLANTS"));
    listPlants(QString::fromLatin1(mainwindow::kShowAll));
    host_.bringForward(WindowHost::PgP);
}

void PlantsPage::stepLetter(bool forward)
{
    // No value means there is no letter to step to, and the listing stays as it is. getnextalpha()
    // and getprevalpha() use wrapLetter() instead.
    if (const std::optional<QString> l = mainwindow::stepLetter(state().nowshowing(), forward ? 1 : -1))
        letterClicked(*l);
}

// Moves on to the following letter when stepPlant() runs off the end of the list; letterClicked()
// then lands on the first line. A listing that is not a letter is not replaced.
void PlantsPage::getnextalpha()
{
    setalpha(false, 8, 0);
    if (mainwindow::isLetterCode(state().nowshowing()))
        letterClicked(mainwindow::wrapLetter(state().nowshowing(), 1));
}

// The backward counterpart does not use letterClicked(), because that ends on the first line,
// while stepping back must arrive on the last line of the letter before.
void PlantsPage::getprevalpha()
{
    setalpha(false, 8, 0);
    if (mainwindow::isLetterCode(state().nowshowing()))
        state().setNowshowing(mainwindow::wrapLetter(state().nowshowing(), -1));
    setalpha(true, 10, 255);
    fillPlantsList();
    // The last row is the size less one: 40 lines give row 39, and an empty list gives -1, which
    // is no row.
    selectRow(int(state().myPLTS().lines.size()) - 1);
    clickLine();
}

// Repeats the last listing after the year has changed. All and letters go through their click
// handlers; a genus listing first gets its saved genus code put back, then fills without a letter
// highlight. Any other code falls back to A.
void PlantsPage::clickLastShowing()
{
    const QString last = state().LASTshowing();
    if (last == QLatin1String(mainwindow::kShowAll)) {
        allClicked();
    } else if (mainwindow::isLetterCode(last)) {
        letterClicked(last);
    } else if (last == QLatin1String(mainwindow::kShowGenus)) {
        state().setLstgenuscd(state().lstStarGenuscd());
        state().setNowshowing(last);
        fillPlantsList();
        host_.bringForward(WindowHost::PgP);
    } else {
        letterClicked(QStringLiteral("A"));
    }
}

// --------------------------------------------------------------- the list

void PlantsPage::clicked()
{
    list_->setFocus();
}

void PlantsPage::reshowSpecimens(int row)
{
    // The row may be -1 or left over from a longer list, so one outside the present lines is
    // ignored.
    if (row >= 0 && row < state().myPLTS().lines.size())
        state().showSpecimens(mainwindow::ListKind::Plants, row);
}

// Offers the command to the window first and opens screen C directly only when the window reports
// it did not run it. C cannot be deduced from `args`, so each call names it, which lets the
// arguments be a braced list. They are built before the command is tried, even if they end up
// unused.
template <ScreenContract C>
void PlantsPage::runCommand(const QString& command, const typename C::Args& args)
{
    if (host_.runCommand(command))
        return;
    screen_.openChild<C>(QStringLiteral("XXXX"), args);
}

void PlantsPage::rightClickLine()
{
    Session& s = session();
    const std::optional<ListPick> line = selectedLine();
    // Lines carrying the session's initno stand for no plant, so they get no menu.
    if (!line || line->plantno == s.initno)
        return;
    // This has to succeed before the menu opens: entries such as copy, duplicate and the web
    // address take no plant number and rely on the current plant. A result of 0 means the record
    // was not found.
    if (plantdata::makePlantCurrent(s, line->plantno) == 0) {
        screen_.prompter().message(QStringLiteral("Record not found in PLANTS"), QStringLiteral("Warning"),
                                   Icon::Question);
        return;
    }
    // The choice is the entry's position counted from 1, separators included: RHS is 4, the
    // separator 5, the main photo 6. Adding or moving an entry shifts the case numbers of those
    // after it.
    const int choice = host_.shortMenu().showMenu({QStringLiteral("\\<Edit Profile"),
                                                   QStringLiteral("\\<Edit (ZK100S40)"),
                                                   QStringLiteral("\\<Google"),
                                                   QStringLiteral("\\<RHS"),
                                                   kMenuSeparator,
                                                   QStringLiteral("Show \\<main photo"),
                                                   QStringLiteral("\\<Add to Garden"),
                                                   QStringLiteral("D\\<uplicate"),
                                                   QStringLiteral("\\<Copy to another database"),
                                                   kMenuSeparator,
                                                   QStringLiteral("Print \\<Labels (Brother Printer)"),
                                                   QStringLiteral("\\<Print sheets of Labels"),
                                                   kMenuSeparator,
                                                   QStringLiteral("\\<Who has this"),
                                                   QStringLiteral("\\<Who sells this"),
                                                   kMenuSeparator,
                                                   QStringLiteral("\\<Go to favourite Web Page"),
                                                   QStringLiteral("\\<Add a favourite Web Page"),
                                                   kMenuSeparator,
                                                   QStringLiteral("Send by \\<email")});
    switch (choice) {
    case 1:
        runCommand<PlantProfileContract>(QStringLiteral("mueditprofile ZK100S36"),
                                         PlantProfileContract::Args::onChosenPlace(
                                             session(), {QStringLiteral("ZK037S01"), line->plantno}));
        break;
    case 2:
        runCommand<OneLineEditContract>(
            QStringLiteral("mueditprofile ZK100S40"),
            OneLineEditContract::Args::onPlaceInHand(session(), {.plantno = line->plantno}));
        break;
    case 3:
        runCommand<WebPhotoSearchContract>(QStringLiteral("mugoogle"), {QStringLiteral("MY"), line->plantno});
        break;
    case 4:
        runCommand<RhsFinderContract>(QStringLiteral("murhs"), {line->plantno});
        break;
    case 6:
        host_.showMainPhoto();
        break;
    case 7:
        host_.muaddtogarden();
        break;
    case 8:
        host_.duplicatePlant();
        break;
    case 9:
        // The window's "Copy THIS plant" copies the plant in hand, which this line now is.
        host_.copyPlant();
        break;
    case 11:
        runCommand<BrotherLabelContract>(QStringLiteral("mubrother"), {line->plantno});
        break;
    case 12:
        // The command itself refuses a list without plant lines; without
        // it the sheets still open beside the window with the listed plants.
        if (!host_.runCommand(QStringLiteral("muprintlabels"))) {
            LabelSheetsContract::Args sheets;
            for (const mainwindow::ListLine& l : state().myPLTS().lines)
                if (l.plantno > 0 && mainwindow::isPlantLine(l, s.initno))
                    sheets.plants.append({l.text, l.plantno});
            screen_.openModeless<LabelSheetsContract>(QStringLiteral("XXXX"), sheets);
        }
        break;
    case 14:
        runCommand<GrowersContract>(QStringLiteral("muwhohas"), {QStringLiteral("G"), line->plantno});
        break;
    case 15:
        runCommand<GrowersContract>(QStringLiteral("muwhosells"), {{}, line->plantno});
        break;
    case 17: {
        // Read from the current plant, which makePlantCurrent() set to this line's plant above. A
        // blank address ends the choice without a message.
        const QString address = s.plant(QStringLiteral("webaddr")).toString().trimmed();
        if (address.isEmpty())
            break;
        // Declared outside the choice below because `links` may refer to it, so it has to live
        // until openLink() returns. It is used when the program services supply no opener.
        DesktopLinkOpener desktop;
        LinkOpener& links = host_.programServices().links ? *host_.programServices().links
                                                          : static_cast<LinkOpener&>(desktop);
        const LinkResult r = openLink(links, address);
        // A failure that carries no text passes without a message.
        if (!r.opened && !r.error.isEmpty())
            screen_.prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
        break;
    }
    case 18:
        host_.editWebAddress(false);
        break;
    case 20:
        host_.sendPlant();
        break;
    default:
        break;
    }
}

// Moves the choice to the neighbouring plant, passing over lines that are not plants, and goes on
// to the neighbouring letter when this list has no more in that direction.
void PlantsPage::stepPlant(bool forward)
{
    Session& s = session();
    const mainwindow::PlantLines& lines = state().myPLTS().lines;
    const int n = int(lines.size());
    if (n == 0)
        return;
    // With nothing selected, selectedRow() is -1 and the step starts from row 0; a row past the
    // end is pulled back to the last line.
    const int row = std::clamp(selectedRow(), 0, n - 1);
    // A chosen line that stands for no plant has no neighbour to look for, so the step goes
    // straight to the next or previous letter.
    if (lines.at(row).plantno == s.initno) {
        forward ? getnextalpha() : getprevalpha();
        return;
    }
    // A non-zero ref marks a line that is not a plant's own, so stepping does not stop there.
    auto plantLine = [&](int i) { return lines.at(i).ref == 0 && lines.at(i).plantno != s.initno; };
    if (forward) {
        if (!clickNext(row, true, plantLine))
            getnextalpha();
        return;
    }
    // Going back must also leave the current plant. With lines for plant 7, plant 12 and a chosen
    // line of 12 with a non-zero ref, plantLine alone would stop at 12's own line; the extra test
    // carries on to 7.
    const qint64 current = lines.at(row).plantno;
    if (!clickNext(row, false, [&](int i) { return plantLine(i) && lines.at(i).plantno != current; }))
        getprevalpha();
}

// ---------------------------------------------------------- genus stepping

void PlantsPage::stepGenus(bool next)
{
    Session& s = session();
    const db::Database& db = s.data();
    std::optional<mainwindow::GenusRow> current;
    mainwindow::WindowState& st = state();
    // A code of 0 means no genus has been listed yet. That case, and a code that no longer finds a
    // genus, start from an end of the genus list instead; with no genus at all the step does
    // nothing.
    if (st.lstgenuscd() != 0)
        current = mainwindow::genusOfCode(db, st.lstgenuscd());
    if (!current) {
        current = mainwindow::endGenus(db, next);
        if (!current)
            return;
        // Only a missing code is filled in; a non-zero code that found no genus stays in the state
        // until another is listed.
        if (st.lstgenuscd() == 0)
            st.setLstgenuscd(current->genuscd);
    }
    const std::optional<mainwindow::GenusRow> to = mainwindow::genusBeside(db, *current, next);
    if (!to) {
        screen_.prompter().message(next ? QStringLiteral("Last Genus is already displayed")
                                        : QStringLiteral("First Genus is already displayed"),
                                   QStringLiteral("Information.."), Icon::Question);
    } else {
        // The session's plant fields follow the genus as well, even when its name is blank; the
        // listing itself changes only for a genus with a name.
        state().listGenus(to->genuscd);
        s.setPlant(QStringLiteral("genuscd"), to->genuscd);
        s.setPlant(QStringLiteral("genus"), to->genus);
        if (!to->genus.trimmed().isEmpty()) {
            // A genus list is no letter: the letter shown so far loses its highlight.
            setalpha(false, 8, 0);
            state().setNowshowing(QString::fromLatin1(mainwindow::kShowGenus));
            fillPlantsList();
        }
    }
    // These also run when the last or first genus was already shown. reload() clears the choice,
    // so the row fillPlantsList() selected does not stay selected after a genus step.
    host_.setcolors();
    doptscount();
    list_->reload();
}

// ------------------------------------------------------------ season years

void PlantsPage::stepYear(bool newer)
{
    // The last listing follows the new year with its specimen lines.
    if (host_.stepYear(newer))
        clickLastShowing();
}

} // namespace mb
