/*
 * Carries out the main window's plant and specimen commands, and the jobs that come back to it as
 * timer codes. A timer code either opens a toolbar, which leaves an option in the window state, or
 * acts on such an option. Most edits then follow one path: take the selected line, make its plant
 * current, open a child screen, rebuild the page in front and choose the line again. The window
 * state carries the remembered plant, the options and the list lines between these steps, so the
 * order in which it is written and read matters.
 */
#include "commands/screens/WindowCommands.h"

#include "commands/ProfileRefresh.h"
#include "commands/screens/CopyPlant.h"
#include "commands/screens/ExcludedSpecimensScreen.h"
#include "commands/screens/PlantCommands.h"
#include "commands/screens/PlantToolbar.h"
#include "commands/screens/SpeciesPlants.h"
#include "commands/screens/SpecimenToolbar.h"
#include "commands/screens/SpreeSpecimens.h"
#include "commands/screens/SpreesPage.h"
#include "commands/screens/SpreesScreen.h"
#include "commands/screens/TargetDatabase.h"
#include "commands/screens/VenuesScreen.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/screens/MemoEditorContract.h"
#include "frame/screens/ScreenOpener.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/PhotoPane.h"
#include "mainwindow/screens/PlantDetails.h"
#include "mainwindow/screens/PlantsPage.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantphotos/screens/ListThumbnailsContract.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"
#include "profile/screens/OneLineEditContract.h"
#include "profile/screens/PlantProfileContract.h"

#include <QHash>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace mb {

using mainwindow::ListLines;

namespace {

const QString kWarning = QStringLiteral("Warning");

// The lookup also returns records flagged as deleted, so both a missing row and a deleted one
// count as not standing.
bool plantStands(const Session& s, qint64 recno)
{
    const std::optional<commands::PlantRecord> p = commands::plantByRecno(s.data(), recno);
    return p && !p->deleted;
}

bool readOnly(const Session& s)
{
    return !writable(s);
}

// The Gardens and Sprees pages are stepped alike; `click` is the page's line click.
// The plant's line chosen and, when it is listed, clicked.
template <class Page, class Click>
void choosePlantLine(Page& page, const mainwindow::LinesView& lines, Click click, qint64 plantno,
                     qint64 initno)
{
    const int row = mainwindow::rowOfPlant(lines, plantno, initno);
    // A plant that is not listed gives -1, which is passed on as the selection, and no click
    // follows.
    page.selectRow(row);
    if (row >= 0)
        click();
}

// The plant's line chosen and clicked (which lists its specimens), then the
// line of `specimen` below it chosen; that line's row, -1 when either is not listed.
template <class Page, class Click>
int chooseSpecimenLine(Page& page, const mainwindow::LinesView& lines, Click click, qint64 plantno,
                       qint64 specimen, qint64 initno)
{
    const int row = mainwindow::rowOfPlant(lines, plantno, initno);
    if (row < 0)
        return -1;
    page.selectRow(row);
    click();
    // The click has just inserted the specimen lines, so `lines` must refer to the live list and
    // not to a copy made earlier. The search starts at the selected row, or at 0 if the click left
    // none selected.
    const int at = commands::rowOfSpecimen(lines, specimen, initno, std::max(0, page.selectedRow()));
    if (at >= 0)
        page.selectRow(at);
    return at;
}

} // namespace

// The window is the QObject parent and so deletes this object. The object name is what
// commandsOf() searches for, and the two must stay the same.
WindowCommands::WindowCommands(MainWindow& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("windowCommands"));
    window.setCommandSet(this);
}

// Gives null when there is no Sprees page or the page is of another type, so callers test the
// result before using it.
SpreesPage* WindowCommands::sprees() const
{
    return qobject_cast<SpreesPage*>(window_.spreesPage());
}

void WindowCommands::message(const QString& text, Icon icon)
{
    window_.prompter().message(text, kWarning, icon);
}

// Besides returning the gardener and area now chosen, this stores them in the session's flow.
mainwindow::GardenChoice WindowCommands::takeGarden()
{
    Session& s = window_.session();
    const mainwindow::GardenChoice choice = mainwindow::chosenGarden(s, s.grindx, s.areaindx);
    s.flow().grno = choice.grno;
    s.flow().gnareacd = choice.gnareacd;
    return choice;
}

// ------------------------------------------------------------ timer jobs

void WindowCommands::timerCode(const QString& code)
{
    // Codes are compared whole, and one that is not listed is ignored. The "Do" codes open a
    // toolbar; the "BACKS" codes act on what a toolbar or a profile screen left behind.
    if (code == QLatin1String("DoZK100S69"))
        openSpecimenToolbar();
    else if (code == QLatin1String("DoZK100S70"))
        openPlantToolbar();
    else if (code == QLatin1String("BACKS23SMN"))
        specimenAdded();
    else if (code == QLatin1String("BACKS69SMN"))
        specimenDispatch();
    else if (code == QLatin1String("BACKS70PLT"))
        plantDispatch();
}

QPoint WindowCommands::plantToolbarDock() const
{
    MainWindow& w = window_;
    const QWidget* pf = w.pageFrame();
    // The toolbar goes just below the area picker when a garden is showing, otherwise below the
    // letter index. A picker ending at window height 60 gives 63, a letter index ending there
    // gives 70. If neither exists, the top stays 0.
    int top = 0;
    const QWidget* area = w.gardensPage() ? w.gardensPage()->areaPicker() : nullptr;
    if (w.state().nowshowing().startsWith(QLatin1String(mainwindow::kShowGarden)) && area)
        top = area->mapTo(&w, QPoint(0, area->height())).y() + 3;
    else if (const QWidget* index = w.plantsPage()->letterIndex())
        top = index->mapTo(&w, QPoint(0, index->height())).y() + 10;
    // Ten pixels inside the right edge of the page frame: a frame starting at 5 and 800 wide gives
    // 795.
    const int left = pf->mapTo(&w, QPoint(pf->width() - 10, 0)).x();
    return w.mapToGlobal(QPoint(left, top));
}

void WindowCommands::settleForToolbar()
{
    window_.setOffdoing(QString());
    window_.plantDetails().focusSizeLine();
}

void WindowCommands::openSpecimenToolbar()
{
    MainWindow& w = window_;
    mainwindow::WindowState& st = w.state();
    settleForToolbar();
    const qint64 recno = st.wf604().wfSMNrecno;
    if (recno <= 0)
        return;
    const mainwindow::GardenChoice choice = takeGarden();
    // Only what this toolbar leaves counts when the focus comes back.
    st.setPlantOption(QString());
    st.setSpecimenOption(QString());
    const SpecimenToolbarContract::Result r = w.openChild<SpecimenToolbarContract>(
        QStringLiteral("wf604SMN"), {recno, int(w.activePage()) + 1, choice.grno, choice.gnareacd});
    // When the program is quitting, nothing more is written to the window state.
    if (r.quitting)
        return;
    // Both results are optional. One that is not set leaves the state as it was, which for the
    // option means the empty string set above; specimenDispatch() reads it later.
    if (r.SMNoption)
        st.setSpecimenOption(*r.SMNoption);
    if (r.addtospree)
        st.setAddToSpree(*r.addtospree);
}

void WindowCommands::openPlantToolbar()
{
    MainWindow& w = window_;
    mainwindow::WindowState& st = w.state();
    Session& s = w.session();
    const QPoint dock = plantToolbarDock();
    settleForToolbar();
    const qint64 recno = st.wf604().wfPLTrecno;
    // A plant deleted meanwhile (or a line of no plant) has no toolbar.
    if (!plantStands(s, recno))
        return;
    st.setPlantOption(QString());
    st.setSpecimenOption(QString());
    // The dock is passed as y first, then x.
    const PlantToolbarContract::Result r =
        w.openChild<PlantToolbarContract>(QStringLiteral("wf604PLT"), {recno, dock.y(), dock.x()});
    if (r.quitting)
        return;
    if (r.PLToption)
        st.setPlantOption(*r.PLToption);
    // The photo in hand may have changed while the toolbar was open, so the pane is brought up to
    // date. A picno equal to initno clears it; any other is shown only while images are switched
    // on.
    if (s.flow().picno != s.initno) {
        if (st.showImages())
            w.photoPane().showphoto();
    } else {
        w.photoPane().shownophoto();
        w.photoPane().clearPosition();
    }
}

void WindowCommands::specimenDispatch()
{
    MainWindow& w = window_;
    // Done even when no code is waiting, so the flow has the current gardener and area in either
    // case.
    takeGarden();
    // Taken: a code is acted upon once.
    const QString code = w.state().takeSpecimenOption().trimmed();
    if (code.isEmpty())
        return;
    // The number is the page on which the specimen profile opens. A code that none of these tests
    // names opens page 1.
    if (code == QLatin1String("EVENTS"))
        muspecimens(6);
    else if (code == QLatin1String("NOTES"))
        muspecimens(5);
    else if (code == QLatin1String("PRINTE"))
        return;
    else if (code == QLatin1String("SPREE")) {
        if (SpreesPage* p = sprees())
            p->muspreeadd();
    } else
        muspecimens(1);
}

void WindowCommands::plantDispatch()
{
    MainWindow& w = window_;
    // Read here without being taken, since some commands below still need the window state as it
    // is; it is taken at the end.
    const QString option = w.state().wf604().PLToption.trimmed();
    if (option.isEmpty())
        return;
    // Codes match by their beginning, so the order of the tests counts. "PRINT" would also catch a
    // new code such as "PRINTX", which would have to be tested before it.
    auto is = [&option](const char* code) { return option.startsWith(QLatin1String(code)); };
    if (is("PROFIL"))
        mueditprofile(screenName<PlantProfileContract>());
    else if (is("EDIT40"))
        mueditprofile(screenName<OneLineEditContract>());
    else if (is("GOOGLE"))
        commands::mugoogle(w);
    else if (is("RHS"))
        commands::murhs(w);
    else if (is("WHOSEL"))
        commands::muwhosells(w);
    else if (is("WHOHAS"))
        commands::muwhohas(w);
    else if (is("ADDTOG"))
        w.muaddtogarden();
    else if (is("DUPLIC"))
        commands::muduplicate(w);
    else if (is("PHOTOS"))
        w.openPlantPhotos();
    else if (is("SELPIC"))
        photosOfSelection();
    else if (is("GENUS"))
        genusListing();
    else if (is("GLOB"))
        commands::muglobal(w);
    else if (is("WWDIVS"))
        commands::mudivs(w);
    else if (is("ALDATA"))
        commands::mualldata(w);
    else if (is("CATLOG"))
        commands::musuppcats(w);
    else if (is("PRINT"))
        commands::muprint(w, screenName<KnowledgeReportContract>());
    else if (is("PRTLBS"))
        commands::muprintlabels(w);
    else if (is("PRTBRO"))
        commands::mubrother(w);
    else if (is("GOWEB"))
        goWeb();
    else if (is("ADDWEB"))
        addWeb();
    // Once only: a toolbar re-armed by the command opens later with no code.
    w.state().takePlantOption();
}

void WindowCommands::specimenAdded()
{
    MainWindow& w = window_;
    mainwindow::WindowState& st = w.state();
    Session& s = w.session();
    // If the plant is not found, the stored profile result is left untaken.
    const std::optional<commands::PlantRecord> plant = commands::plantByRecno(s.data(), st.editrecno());
    if (!plant)
        return;
    // Must come before the switch below, because reshowPlantsSpecimen() finds its block through
    // the remembered plant.
    st.rememberPlant(plant->plantno);
    // Taken once: a later tick finds nothing added.
    const Wf100S23 result = w.takeLastSpecimenProfile();
    if (!result.wasadded)
        return;
    w.restoreGarden();
    const qint64 added = result.smnRecno;
    switch (w.activePage()) {
    case MainWindow::PgP:
        reshowPlantsSpecimen(added);
        break;
    case MainWindow::PgG: {
        GardensPage* g = w.gardensPage();
        const auto click = [g] { g->clickLine(); };
        // A specimen that is not listed ends the job here, without a toolbar.
        if (chooseSpecimenLine(*g, st.gPLTS().lines, click, plant->plantno, added, s.initno) < 0)
            return;
        st.setToolbarSpecimen(added);
        // Asks for the specimen toolbar; this is the code that timerCode() answers by opening it.
        w.doagain(QStringLiteral("DoZK100S69"));
        break;
    }
    default:
        break;
    }
}

// --------------------------------------------------- plant toolbar entries

void WindowCommands::photosOfSelection()
{
    MainWindow& w = window_;
    // Taken at the start, not left to plantDispatch(), because the toolbar is asked for again
    // below and must find no old code.
    w.state().takePlantOption();
    const MainWindow::Page page = w.activePage();
    ListThumbnailsContract::Args args;
    // The letter and the list kind chosen below must name the same page. Any page other than
    // Gardens and Sprees counts as Plants.
    args.list = page == MainWindow::PgG      ? QStringLiteral("G")
                : page == MainWindow::PGSpre ? QStringLiteral("S")
                                             : QStringLiteral("P");
    const mainwindow::ListKind kind = page == MainWindow::PgG      ? mainwindow::ListKind::Gardens
                                      : page == MainWindow::PGSpre ? mainwindow::ListKind::Sprees
                                                                   : mainwindow::ListKind::Plants;
    // Inserted lines are skipped for both lists alike, so that the text and the plant number at
    // one index always belong to the same line.
    for (const mainwindow::ListLine& l : w.state().lines(kind))
        if (!mainwindow::isInsertedLine(l)) {
            args.texts << l.text;
            args.plantnos << l.plantno;
        }
    if (w.openChild<ListThumbnailsContract>(QStringLiteral("XXXX"), args).quitting)
        return;
    w.doagain(QStringLiteral("DoZK100S70"));
}

void WindowCommands::genusListing()
{
    MainWindow& w = window_;
    mainwindow::WindowState& st = w.state();
    Session& s = w.session();
    const std::optional<commands::PlantRecord> plant =
        commands::plantByRecno(s.data(), st.wf604().wfPLTrecno);
    if (!plant || plant->deleted)
        return;
    st.listGenus(plant->genuscd);
    // Worked out before the page and the listing change below. Only a plant picked while a garden
    // was showing is looked for in the new list; 0 means that no line is chosen.
    const qint64 follow = st.showingGarden() ? plant->plantno : 0;
    // The genus is listed on the Plants page: it is brought to the front
    // (from the Sprees page too, where the listing would not be seen).
    if (w.activePage() != MainWindow::PgP) {
        st.setPFactivepage(QStringLiteral("PLANTS"));
        w.bringForward(MainWindow::PgP);
    }
    st.setNowshowing(QString::fromLatin1(mainwindow::kShowGenus));
    PlantsPage* p = w.plantsPage();
    // Filled only now, after the genus and what is showing have been set.
    p->fillPlantsList();
    if (follow == 0)
        return;
    const int row = mainwindow::rowOfPlant(st.myPLTS().lines, follow, s.initno);
    if (row < 0)
        return;
    p->selectRow(row);
    p->clickLine();
}

void WindowCommands::goWeb()
{
    MainWindow& w = window_;
    const std::optional<commands::PlantRecord> plant =
        commands::plantByRecno(w.session().data(), w.state().wf604().wfPLTrecno);
    // A missing or deleted plant, or one without an address, ends the command without a message.
    if (!plant || plant->deleted || plant->webaddr.isEmpty())
        return;
    DesktopLinkOpener desktop;
    // The cast gives both branches the same type, so the reference binds to an existing opener and
    // not to a copy. The local opener has to live until openLink() returns.
    LinkOpener& links = w.services().links ? *w.services().links : static_cast<LinkOpener&>(desktop);
    // Only web and mail addresses open; anything else is told, not run.
    const LinkResult r = openLink(links, plant->webaddr);
    // A failure that brings no error text is not reported.
    if (!r.opened && !r.error.isEmpty())
        message(r.error, Icon::Exclamation);
}

void WindowCommands::addWeb()
{
    MainWindow& w = window_;
    const std::optional<commands::PlantRecord> plant =
        commands::plantByRecno(w.session().data(), w.state().wf604().wfPLTrecno);
    // The edit tells of a read-only database whatever the plant.
    if (!readOnly(w.session()) && (!plant || plant->deleted))
        return;
    // A plant that was not found gets here only with a read-only database, and is passed as 0.
    w.plantDetails().editWebAddress(plant ? plant->recno : 0);
}

// ---------------------------------------------------------------- profiles

int WindowCommands::rebuildPlantsBlock(qint64 plantno)
{
    // Returns the plant's row after its lines have been rebuilt, or -1 if it is not listed. The
    // row is looked up a second time because rebuilding may change the list.
    MainWindow& w = window_;
    const qint64 initno = w.session().initno;
    const int row = mainwindow::rowOfPlant(w.state().myPLTS().lines, plantno, initno);
    if (row < 0)
        return -1;
    // The old block goes whole and the new one comes in its place, whatever
    // its size: the lines of the other plants stay, in their order.
    w.plantsPage()->reshowSpecimens(row);
    return mainwindow::rowOfPlant(w.state().myPLTS().lines, plantno, initno);
}

void WindowCommands::reshowPlantsSpecimen(qint64 specimen)
{
    MainWindow& w = window_;
    mainwindow::WindowState& st = w.state();
    // Depends on the caller having remembered the plant first; specimenAdded() and muspecimens()
    // both do so.
    const int row = rebuildPlantsBlock(st.remembered().hPlantno);
    if (row < 0)
        return;
    // Left out by the filters, the line is not there: nothing chosen, no toolbar.
    const int at = commands::rowOfSpecimen(st.myPLTS().lines, specimen, w.session().initno, row + 1);
    w.plantsPage()->selectRow(at);
    if (at < 0)
        return;
    st.nameForToolbar(st.editrecno(), specimen);
    w.doagain(QStringLiteral("DoZK100S69"));
}

// For a plant line, `screen` chooses between the full profile and the one-line editor. For a
// specimen line it is not looked at: the specimen profile opens whatever was asked for.
void WindowCommands::mueditprofile(const QString& screen)
{
    MainWindow& w = window_;
    Session& s = w.session();
    const MainWindow::Page page = w.activePage();
    if (!MainWindow::listsPlantLines(page)) {
        message(QStringLiteral("Not coded yet"), Icon::Question);
        return;
    }
    const ListPick line = w.selectedLine(page);
    if (line.plantno == 0 || s.isNoRecord(line.plantno))
        return;
    // Makes the plant current in the session, which the genus and common name read below rely on.
    // A result of 0 means that its record was not found.
    const qint64 recno = plantdata::makePlantCurrent(s, line.plantno);
    if (recno == 0) {
        w.prompter().notice(QStringLiteral("ERROR:- Original record not found"), kWarning, Icon::Information,
                            1000);
        return;
    }
    w.freshenBefore();
    // The letter is remembered as it was before the edit, so that getlastandclick() can tell
    // whether the plant has moved to another one.
    w.state().rememberProfile(line.plantno, recno,
                              mainwindow::letterOfPlant(s.plant(QStringLiteral("genus")).toString(),
                                                        s.plant(QStringLiteral("comname")).toString()));
    w.holdToolbars();
    bool quitting = false;
    // The specimen number tells the kinds of line apart: 0 is a plant line, initno is the line for
    // adding, any other value is a specimen's record.
    if (line.specimen == 0) {
        if (screen == QLatin1String(PlantProfileContract::name))
            quitting = w.openChild<PlantProfileContract>(
                            QStringLiteral("doZK100S36"),
                            PlantProfileContract::Args::onChosenPlace(s, {MainWindow::kName, line.plantno}))
                           .quitting;
        else
            quitting = w.openChild<OneLineEditContract>(
                            QStringLiteral("doZK100S36"),
                            OneLineEditContract::Args::onPlaceInHand(s, {false, false, line.plantno}))
                           .quitting;
    } else {
        SpecimenProfileContract::Args args;
        args.adding = line.specimen == s.initno;
        args.grno = chosenGardener(s);
        args.gnareacd = chosenArea(s);
        args.plantno = line.plantno;
        // When adding, the specimen argument stays unset instead of carrying initno.
        if (!args.adding)
            args.specimen = line.specimen;
        // The result is kept in the window, where specimenAdded() can take it later.
        w.setLastSpecimenProfile(w.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args));
        quitting = w.lastSpecimenProfile().quitting;
    }
    if (quitting)
        return;
    getlastandclick();
}

void WindowCommands::muspecimens(int page)
{
    MainWindow& w = window_;
    Session& s = w.session();
    const MainWindow::Page active = w.activePage();
    if (!MainWindow::listsPlantLines(active)) {
        message(QStringLiteral("NOT CODED YET"), Icon::Question);
        return;
    }
    const ListPick line = w.selectedLine(active);
    if (line.plantno == 0 || s.isNoRecord(line.plantno))
        return;
    mainwindow::WindowState& st = w.state();
    // Remembered before any list is rebuilt, because the Plants page finds the block to rebuild by
    // this number.
    st.rememberPlant(line.plantno);
    const qint64 recno = plantdata::makePlantCurrent(s, line.plantno);
    if (recno == 0) {
        message(QStringLiteral("Not found in PLANTS"), Icon::Question);
        return;
    }
    st.setPlantInHand(recno);
    const qint64 grno = chosenGardener(s);
    const qint64 gnareacd = chosenArea(s);
    w.freshenBefore();
    // The adding line adds through its own click; a plant line has no specimen.
    if (line.specimen == 0 || line.specimen == s.initno)
        return;
    const qint64 specimen = line.specimen;
    w.holdToolbars();
    SpecimenProfileContract::Args args;
    args.specimen = specimen;
    args.grno = grno;
    args.gnareacd = gnareacd;
    args.plantno = line.plantno;
    args.page = page;
    const Wf100S23 r = w.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args);
    // Done before the quitting test, so it applies however the profile was closed.
    w.setOffdoing(QString());
    if (r.quitting)
        return;
    // Copied before restoreGarden(), which may fill the Gardens list anew; the copy is what can be
    // put back when nothing was changed.
    const mainwindow::GardensList keptGardens = st.gPLTS();
    const int keptGardensRow = w.gardensPage() ? w.gardensPage()->selectedRow() : -1;
    w.restoreGarden();
    const Wf100S23& result = r;
    w.setLastSpecimenProfile(result);
    if (result.changedNothing()) {
        // Nothing changed: the Gardens list keeps its lines and the user's place,
        // as long as the same gardener and area are chosen again.
        const mainwindow::GardenChoice now = mainwindow::chosenGarden(s, s.grindx, s.areaindx);
        // The old lines are put back only for the same gardener and the same area. If either
        // differs, they would show the wrong garden.
        if (active == MainWindow::PgG && now.grno == keptGardens.choice.grno &&
            now.gnareacd == keptGardens.choice.gnareacd) {
            w.gardensPage()->showList(keptGardens);
            w.gardensPage()->selectRow(keptGardensRow);
        }
        return;
    }

    const qint64 initno = s.initno;
    if (result.wasdeleted) {
        switch (active) {
        case MainWindow::PgP: {
            PlantsPage* p = w.plantsPage();
            const int kept = p->selectedRow();
            if (rebuildPlantsBlock(line.plantno) < 0)
                return;
            // The place stays: the line below moves up into it.
            p->selectRow(std::min(kept, int(st.myPLTS().lines.size()) - 1));
            break;
        }
        case MainWindow::PgG: {
            GardensPage* g = w.gardensPage();
            // Gardens and Sprees are filled anew as a whole, whereas the Plants page replaces only
            // this plant's block.
            g->fillList();
            choosePlantLine(
                *g, st.gPLTS().lines, [g] { g->clickLine(); }, line.plantno, initno);
            break;
        }
        case MainWindow::PGSpre:
            if (SpreesPage* sp = sprees()) {
                sp->fillspre();
                choosePlantLine(
                    *sp, sp->lines(), [sp] { sp->clickLine(); }, line.plantno, initno);
            }
            break;
        default:
            break;
        }
        return;
    }
    if (!result.wasEdited)
        return;
    switch (active) {
    case MainWindow::PgP:
        // The number reported by the profile is preferred; if it reports none, the specimen opened
        // is looked for.
        reshowPlantsSpecimen(result.smnRecno > 0 ? result.smnRecno : specimen);
        break;
    case MainWindow::PgG: {
        GardensPage* g = w.gardensPage();
        g->fillList();
        const auto click = [g] { g->clickLine(); };
        // chooseSpecimenLine() clicks the plant line and only selects the specimen line, so the
        // specimen line gets its own click when it was found.
        if (chooseSpecimenLine(*g, st.gPLTS().lines, click, line.plantno, specimen, initno) >= 0)
            click();
        break;
    }
    case MainWindow::PGSpre:
        if (SpreesPage* sp = sprees()) {
            sp->fillspre();
            const auto click = [sp] { sp->clickLine(); };
            if (chooseSpecimenLine(*sp, sp->lines(), click, line.plantno, specimen, initno) >= 0)
                click();
        }
        break;
    default:
        break;
    }
}

void WindowCommands::getlastandclick()
{
    MainWindow& w = window_;
    mainwindow::WindowState& st = w.state();
    Session& s = w.session();
    // A read-only database holds no edit to follow, so the list stays as it is and the toolbar is
    // not asked for again.
    if (readOnly(s))
        return;
    const mainwindow::RememberedPlant remembered = st.remembered();
    const std::optional<commands::PlantRecord> plant = commands::plantByRecno(s.data(), remembered.hplrecno);
    // A plant deleted during the edit is no longer followed; the pages below then go by the row
    // that was selected.
    const bool there = plant && !plant->deleted;
    const qint64 initno = s.initno;
    switch (w.activePage()) {
    case MainWindow::PgP: {
        PlantsPage* p = w.plantsPage();
        if (there) {
            const QString initial = mainwindow::letterOfPlant(plant->genus, plant->comname);
            // Renamed to another initial: its letter is listed now.
            if (mainwindow::isLetterCode(initial) && initial != remembered.hPLinit) {
                p->alphasoff();
                st.setNowshowing(initial);
                p->setalpha(true, 10, 255);
            }
        }
        // Read before the list is filled again, which may lose the selection.
        const int kept = p->selectedRow();
        p->fillPlantsList();
        p->selectRow(commands::followRow(st.myPLTS().lines, remembered.hPlantno, there, kept, initno));
        p->countLivePlants();
        p->clickLine();
        w.freshenAfter();
        break;
    }
    case MainWindow::PgG: {
        GardensPage* g = w.gardensPage();
        const int kept = g->selectedRow();
        // Runs before the rows are looked up, while the other two pages call it last. The row
        // chosen here has to fit the list as it stands afterwards.
        w.freshenAfter();
        const mainwindow::PlantLines& lines = st.gPLTS().lines;
        // A plant still there gets its own row, or the first if it is not listed. For one that is
        // gone the old place is kept within the list: row 4 with 3 lines left becomes row 2.
        int row = 0;
        if (there)
            row = std::max(0, mainwindow::rowOfPlant(lines, remembered.hPlantno, initno));
        else if (kept > 0)
            row = std::min(kept, int(lines.size()) - 1);
        g->selectRow(row);
        g->clickLine();
        break;
    }
    case MainWindow::PGSpre:
        if (SpreesPage* sp = sprees()) {
            const int kept = sp->selectedRow();
            sp->fillspre();
            sp->selectRow(commands::followRow(sp->lines(), remembered.hPlantno, there, kept, initno));
            sp->clickLine();
            w.freshenAfter();
        }
        break;
    default:
        break;
    }
    // Asks for the plant toolbar again after the edit, whichever page is in front.
    w.doagain(QStringLiteral("DoZK100S70"));
}

// ---------------------------------------------------------------- commands

bool WindowCommands::command(const QString& command)
{
    // Returns true when the command was recognised and run, and false when no test below fits, so
    // that the caller can tell.
    MainWindow& w = window_;
    using Plain = void (*)(MainWindow&);
    static const QHash<QString, Plain> plain{
        {QStringLiteral("muaddplant"), &commands::muaddplant},
        {QStringLiteral("muduplicate"), &commands::muduplicate},
        {QStringLiteral("mucopyplant"), &commands::mucopyplant},
        {QStringLiteral("mubrother"), &commands::mubrother},
        {QStringLiteral("mudymo"), &commands::mudymo},
        {QStringLiteral("mutasksevents"), &commands::mutasksevents},
        {QStringLiteral("mugoogle"), &commands::mugoogle},
        {QStringLiteral("murhs"), &commands::murhs},
        {QStringLiteral("muprintlabels"), &commands::muprintlabels},
        {QStringLiteral("muwhohas"), &commands::muwhohas},
        {QStringLiteral("muwhosells"), &commands::muwhosells},
    };
    // Only a command without an argument can match here, as the whole string is the key. A missing
    // key gives a null function pointer.
    if (const Plain run = plain.value(command)) {
        run(w);
        return true;
    }
    // "muspecimens 6" splits into the name "muspecimens" and the argument "6"; without a space the
    // argument is empty.
    const QString name = command.section(QLatin1Char(' '), 0, 0);
    const QString arg = command.section(QLatin1Char(' '), 1).trimmed();
    if (name == QLatin1String("muprint") && !arg.isEmpty()) {
        commands::muprint(w, arg);
        return true;
    }
    if (name == QLatin1String("mueditprofile") && !arg.isEmpty()) {
        mueditprofile(arg);
        return true;
    }
    bool ok = false;
    // An empty or non-numeric argument leaves ok false, so neither numbered command runs. A bare
    // "muaddplant" never gets this far, because the table has already taken it.
    const int number = arg.toInt(&ok);
    if (name == QLatin1String("muaddplant") && ok) {
        commands::muaddplant(w, number);
        return true;
    }
    if (name == QLatin1String("muspecimens") && ok) {
        muspecimens(number);
        return true;
    }
    return false;
}

namespace commands {

void addTo(MainWindowServices& services)
{
    services.spreesPage = [](MainWindow& window, QWidget* parent) -> QWidget* {
        return new SpreesPage(window, parent);
    };
    // The pointer is not kept because the constructor makes the window the owner.
    services.attach = [](MainWindow& window) { new WindowCommands(window); };
}

WindowCommands* commandsOf(MainWindow& window)
{
    // Looks only at the window's direct children and gives null when no command object has been
    // attached.
    return window.findChild<WindowCommands*>(QStringLiteral("windowCommands"), Qt::FindDirectChildrenOnly);
}

} // namespace commands
} // namespace mb
