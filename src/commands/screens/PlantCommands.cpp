#include "commands/screens/PlantCommands.h"

#include "commands/PlantAdding.h"
#include "culture/screens/CultureSetContract.h"
#include "events/screens/EventsReportContract.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "gardens/screens/CataloguesContract.h"
#include "gardens/screens/GrowersContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "labels/screens/BrotherLabelContract.h"
#include "labels/screens/DymoLabelContract.h"
#include "labels/screens/LabelSheetsContract.h"
#include "mainwindow/AreaPlants.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/ScreenState.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/PlantsPage.h"
#include "notes/screens/KnowledgeNotesContract.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "plantadd/screens/AddPlantContract.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/TaxonPlacement.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/OneLineEditContract.h"
#include "profile/screens/PlantProfileContract.h"
#include "profile/screens/ProfilePrintContract.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "taxonomy/screens/GenusDivisionsContract.h"

namespace mb::commands {

namespace {

using Page = MainWindow::Page;

const QString kWarning = QStringLiteral("Warning");
const QString kInformation = QStringLiteral("Information");
const QString kNotInPlants = QStringLiteral("Not found in PLANTS");
const QString kRecordNotFound = QStringLiteral("ERROR:- Original record not found");
const QString kXXXX = QStringLiteral("XXXX");
const QString kPlantToolbar = QStringLiteral("DoZK100S70");
// The holder of the suppliers' buy lists.
constexpr qint64 kBuyListGardener = 3;

void clickList(MainWindow& w, Page page)
{
    if (PlantListPage* list = w.listPage(page))
        list->clickLine();
}

bool isHeading(const Session& s, qint64 plantno)
{
    return s.isNoRecord(plantno) || plantno < 0;
}

// The channel names the plant just acted on, so the toolbar opens for it
// even when its line was never clicked.
void rearmPlantToolbar(MainWindow& w)
{
    w.state().nameForToolbar(w.state().editrecno());
    w.doagain(kPlantToolbar);
}

// The web-search commands' own checks: the plant of the active page's line
// (murhs falls back on the Gardens page); its record becomes editrecno.
// Gives the plant, 0 when refused.
qint64 takeSearchedPlant(MainWindow& w, bool gardensElsewhere)
{
    Session& s = w.session();
    Page page = w.activePage();
    if (!MainWindow::listsPlantLines(page)) {
        if (!gardensElsewhere) {
            w.prompter().message(QStringLiteral("Not coded yet"), kWarning, Icon::Question);
            return 0;
        }
        page = MainWindow::PgG;
    }
    const ListPick line = w.selectedLine(page);
    if (line.plantno == 0) {
        const QString text = page == MainWindow::PgP ? QStringLiteral("Click to select a Plant from the list")
                             : page == MainWindow::PgG ? QStringLiteral("Select a Plant from the list")
                                                       : QStringLiteral("Select a Plant");
        w.prompter().message(text, kWarning, Icon::Exclamation);
        return 0;
    }
    if (isHeading(s, line.plantno)) {
        w.prompter().message(QStringLiteral("Select a Plant"), kWarning, Icon::Exclamation);
        return 0;
    }
    const qint64 recno = plantdata::makePlantCurrent(s, line.plantno);
    if (recno == 0) {
        w.prompter().message(kNotInPlants, kWarning, Icon::Question);
        return 0;
    }
    w.state().setPlantInHand(recno);
    return line.plantno;
}

template <ScreenContract C>
void searchCommand(MainWindow& w, bool gardensElsewhere, typename C::Args args = {})
{
    if (w.quitting() == QuitChain::program) {
        w.close();
        return;
    }
    args.plantno = takeSearchedPlant(w, gardensElsewhere);
    if (args.plantno == 0)
        return;
    if (w.openChild<C>(kXXXX, args).quitting)
        return;
    rearmPlantToolbar(w);
}

// muwhohas and muwhosells: the selected plant, or 0 (silently when it is gone).
qint64 takeGrownPlant(MainWindow& w)
{
    const qint64 plantno = getplantno(w, w.activePage());
    if (plantno == 0)
        return 0;
    const qint64 recno = plantdata::makePlantCurrent(w.session(), plantno);
    if (recno == 0)
        return 0;
    w.state().setPlantInHand(recno);
    return plantno;
}

void growersCommand(MainWindow& w, const QString& page, qint64 plantno)
{
    if (w.openChild<GrowersContract>(kXXXX, {page, plantno}).quitting)
        return;
    rearmPlantToolbar(w);
}

// The plant lines of the Plants list, each one label.
QVector<LabelSheetsContract::Label> labelPlants(const MainWindow& w)
{
    const qint64 initno = w.session().initno;
    QVector<LabelSheetsContract::Label> out;
    for (const mainwindow::ListLine& l : w.state().myPLTS().lines)
        if (l.plantno > 0 && mainwindow::isPlantLine(l, initno))
            out.append({l.text, l.plantno});
    return out;
}

// The plants of the list the window shows now (the Gardens list while the
// Gardens page is the current listing, else the Plants list), in its order.
QList<qint64> listedPlants(const MainWindow& w)
{
    if (!w.state().showingGarden())
        return mainwindow::plantsInOrder(w.state().myPLTS());
    QList<qint64> out;
    for (const plantdata::PlantOrderRow& r : w.state().gPLTS().plorder().rows())
        out << r.plantno;
    return out;
}

// The Plants page shows plant `plantno`: its letter listed and marked (when
// it has one), its line chosen; the count of the database's plants renewed.
// Gives whether its line was found.
bool listOnPlantsPage(MainWindow& w, qint64 plantno)
{
    PlantsPage* page = w.plantsPage();
    page->alphasoff();
    const QString letter = letterOfPlantNo(w.session().data(), plantno);
    if (!letter.isEmpty()) {
        w.state().setNowshowing(letter);
        page->setalpha(true, 10, 255);
    }
    page->fillPlantsList();
    const int row = mainwindow::rowOfPlant(w.state().myPLTS().lines, plantno, w.session().initno);
    if (row >= 0)
        page->selectRow(row);
    page->countLivePlants();
    return row >= 0;
}

// Chooses and clicks the first Gardens line of the plant; false when it is not listed.
bool clickGardensPlant(MainWindow& w, qint64 plantno)
{
    const int row = mainwindow::rowOfPlant(w.state().gPLTS().lines, plantno, w.session().initno);
    if (row < 0)
        return false;
    w.gardensPage()->selectRow(row);
    clickList(w, MainWindow::PgG);
    return true;
}

// A new plant not listed in the area on show: offered once for that area.
void offerToArea(MainWindow& w, qint64 plantno)
{
    Session& s = w.session();
    const mainwindow::GardenChoice area = mainwindow::chosenGarden(s, s.grindx, s.areaindx);
    if (!area.chosen())
        return;
    // Left out of the list by a filter, but in the area already: nothing to add.
    if (areaHoldsPlant(s.data(), area, plantno)) {
        w.prompter().notice(QLatin1String(mainwindow::kAlreadyInArea), kInformation, Icon::Information, 2000);
        return;
    }
    const QString name = textAt(s.area, s.areaindx).trimmed();
    if (!w.prompter().askYesNo(
            QStringLiteral("Do you wish to add this plant to this garden area?\n\n%1\n").arg(name),
            QStringLiteral("Choose an option")))
        return;
    const Placement placed = placeInArea(s, area, plantno);
    if (placed == Placement::ReadOnly) {
        tellReadOnly(w.prompter());
        return;
    }
    if (placed != Placement::Added)
        return;
    w.gardensPage()->fillList();
    w.totgardplts();
    clickGardensPlant(w, plantno);
}

// The line adding starts from: the Gardens list's while it is the listing,
// else the Sprees list's on the Sprees page, else the Plants list's.
ListPick referenceLine(MainWindow& w)
{
    if (w.state().showingGarden())
        return w.selectedLine(MainWindow::PgG);
    if (w.activePage() == MainWindow::PGSpre)
        return w.selectedLine(MainWindow::PGSpre);
    return w.selectedLine(MainWindow::PgP);
}

} // namespace

// ------------------------------------------------------------ the plant

bool setpointer(MainWindow& window)
{
    Session& s = window.session();
    const Page page = window.activePage();
    if (!MainWindow::listsPlantLines(page)) {
        window.prompter().message(QStringLiteral("Not coded for this page"), kWarning, Icon::Question);
        return false;
    }
    const ListPick line = window.selectedLine(page);
    if (line.plantno == 0) {
        window.prompter().message(QStringLiteral("Click to select a Plant from the list"), kWarning,
                                  Icon::Exclamation);
        return false;
    }
    if (isHeading(s, line.plantno))
        return false;
    s.setPlant(QStringLiteral("plantno"), line.plantno);
    if (plantdata::makePlantCurrent(s, line.plantno) == 0) {
        window.prompter().message(kNotInPlants, kWarning, Icon::Question);
        return false;
    }
    return true;
}

qint64 getplantno(MainWindow& window, MainWindow::Page page)
{
    if (!MainWindow::listsPlantLines(page))
        return 0;
    const ListPick line = window.selectedLine(page);
    if (line.plantno == 0 || isHeading(window.session(), line.plantno)) {
        window.prompter().message(QStringLiteral("Click to select a Plant or Specimen and try again"),
                                  kWarning, Icon::Exclamation);
        return 0;
    }
    return line.plantno;
}

// ------------------------------------------------------- web and growers

void mugoogle(MainWindow& window)
{
    searchCommand<WebPhotoSearchContract>(window, false, {QStringLiteral("MY")});
}

void murhs(MainWindow& window)
{
    searchCommand<RhsFinderContract>(window, true);
}

void muwhohas(MainWindow& window)
{
    if (const qint64 plantno = takeGrownPlant(window))
        growersCommand(window, QStringLiteral("G"), plantno);
}

void muwhosells(MainWindow& window)
{
    if (const qint64 plantno = takeGrownPlant(window))
        growersCommand(window, sellersPage(window.session().data(), plantno), plantno);
}

// --------------------------------------------------------------- printing

void mubrother(MainWindow& window)
{
    if (setpointer(window))
        window.openChild<BrotherLabelContract>(
            kXXXX, {window.session().plant(QStringLiteral("plantno")).toLongLong()});
}

void mudymo(MainWindow& window)
{
    if (setpointer(window))
        window.openChild<DymoLabelContract>(kXXXX,
                                            {window.session().plant(QStringLiteral("plantno")).toLongLong()});
}

void muprintlabels(MainWindow& window)
{
    // Header and filter lines may stand above the plants: only plant lines count.
    if (!listsPlants(window.state().myPLTS().lines, window.session().initno)) {
        window.prompter().message(QStringLiteral("No Plants Selected"), QStringLiteral("Hint"),
                                  Icon::Exclamation);
        return;
    }
    window.openModeless<LabelSheetsContract>(kXXXX, {labelPlants(window)});
}

void muprint(MainWindow& window, const QString& screen)
{
    if (!setpointer(window))
        return;
    if (screen == QLatin1String(KnowledgeReportContract::name))
        window.openModeless<KnowledgeReportContract>(
            kXXXX, {MainWindow::kName, window.session().plant(QStringLiteral("plantno")).toLongLong()});
    else
        window.openModeless<ProfilePrintContract>(
            kXXXX, {window.session().plant(QStringLiteral("plantno")).toLongLong()});
}

void mutasksevents(MainWindow& window)
{
    // Neither shade nor offdoing: the report only reads the listed plants.
    // Its photo manager starts a garden link on the window's place in hand.
    const FlowState& flow = window.session().flow();
    window.openPlain<EventsReportContract>({listedPlants(window), flow.grno, flow.gnareacd});
    window.quitsWithProgram();
}

// ------------------------------------------------- names, notes, culture

void mudivs(MainWindow& window)
{
    Session& s = window.session();
    const Page page = window.activePage();
    const qint64 plantno = getplantno(window, page);
    if (plantno == 0)
        return;
    if (plantdata::makePlantCurrent(s, plantno) == 0) {
        window.prompter().message(kNotInPlants, kWarning, Icon::Question);
        return;
    }
    const qint64 genuscd = s.plant(QStringLiteral("genuscd")).toLongLong();
    if (!plantdata::genusHasDivisions(s.data(), genuscd)) {
        window.prompter().message(
            QStringLiteral("This Genus does not have Divisions defined yet\n\n"
                           "To add Plant Divisions (or Plant categories):\n"
                           "Use the program Setup> Genera with Divisions/Categories - ZK619\n\n"
                           "Then start this program again to add your plants to Divisions"),
            kInformation, Icon::Information);
        return;
    }
    if (window
            .openChild<GenusDivisionsContract>(kXXXX, {genuscd, s.plant(QStringLiteral("genus")).toString(),
                                                       s.flow().grno, s.flow().gnareacd})
            .quitting)
        return;
    if (page == MainWindow::PgP) {
        window.plantsPage()->fillPlantsList();
        window.setcolors();
        window.doptscount();
        window.totgardplts();
    } else if (page == MainWindow::PgG) {
        window.gardensPage()->fillList();
    }
}

void mualldata(MainWindow& window)
{
    Session& s = window.session();
    const qint64 plantno = getplantno(window, window.activePage());
    if (plantno == 0)
        return;
    if (plantdata::makePlantCurrent(s, plantno) == 0) {
        window.prompter().notice(kRecordNotFound, kWarning, Icon::Information, 1000);
        return;
    }
    const mainwindow::ListPreferences& p = window.state().listOptions().prefs;
    // Its photos open on the window's place in hand.
    window.openChild<KnowledgeNotesContract>(kXXXX,
                                             {p.allowColor, p.allowPltyp, p.allowDiv, p.allowPbr, p.allowAgm,
                                              p.allowSymbol, plantno, s.flow().grno, s.flow().gnareacd});
}

void muglobal(MainWindow& window)
{
    Session& s = window.session();
    const qint64 plantno = plantnoOfRecord(s.data(), window.state().wf604().wfPLTrecno);
    if (plantno == 0 || plantdata::makePlantCurrent(s, plantno) == 0)
        return;
    const QString code = window.state().wf604().PLToption.trimmed();
    QString screen;
    if (code == QLatin1String("GLOBCG"))
        screen = QStringLiteral("CG");
    else if (code == QLatin1String("GLOBPD"))
        screen = QStringLiteral("PD");
    else if (code == QLatin1String("GLOBPC"))
        screen = QStringLiteral("PC");
    else
        return;
    // Any caller but the profile, so the set's Profile buttons open a
    // profile, on the window's chosen gardener and area.
    const PlantProfileContract::Args place = PlantProfileContract::Args::onChosenPlace(s, {});
    window.openChild<CultureSetContract>(kXXXX, {screen, QStringLiteral("ZK641S01"),
                                                 s.plant(QStringLiteral("genuscd")).toLongLong(), plantno,
                                                 place.grno, place.gnareacd});
}

void musuppcats(MainWindow& window)
{
    Session& s = window.session();
    qint64 buyList = 0;
    if (recordAt(s, s.gr, s.grindx) == kBuyListGardener)
        if (const std::optional<qint64> area = recordAt(s, s.area, s.areaindx))
            buyList = *area;
    // Its plant finder starts on the window's plant in hand.
    const PlantFinderContract::Args finder = PlantFinderContract::Args::onCurrentGenus(s, {});
    const CataloguesContract::Result r =
        window.openChild<CataloguesContract>(kXXXX, {buyList, finder.genus, finder.sizesPlantno});
    if (r.quitting)
        return;
    const qint64 suppArea = r.suppno;
    if (suppArea <= 0)
        return;
    // The buy lists are areas of gardener 3: the page goes over to him first.
    GardensPage* g = window.gardensPage();
    if (!g->chooseGardenerOf(kBuyListGardener))
        return;
    // The buy list is listed below; his first area only when the list is not among his areas.
    g->gardenerChanged(false);
    if (!g->chooseAreaOf(suppArea)) {
        g->listArea();
        return;
    }
    g->areaChanged(false);
    window.totgardplts();
    g->selectRow(0);
    if (window.activePage() == MainWindow::PgG)
        clickList(window, MainWindow::PgG);
}

// ------------------------------------------------ adding and duplicating

void muaddplant(MainWindow& window)
{
    muaddplant(window, window.session().puAddPref);
}

void muaddplant(MainWindow& window, int method)
{
    Session& s = window.session();
    if (s.VQreadonly) {
        window.prompter().message(
            QStringLiteral("Use the \"COPY this plant\" button to ADD this plant to YOUR database"),
            kInformation, Icon::Question);
        return;
    }
    window.freshenBefore();
    const Page page = window.activePage();
    const int gardensRow = page == MainWindow::PgG ? window.gardensPage()->selectedRow() : -1;

    // The genus the adding screen starts from: that of the reference line's
    // plant, else of the plant in hand. A plant in hand that is gone is put
    // down, and adding starts from no genus.
    const ListPick line = referenceLine(window);
    const qint64 reference = line.plantno > 0 && !isHeading(s, line.plantno)
                                 ? line.plantno
                                 : s.plant(QStringLiteral("plantno")).toLongLong();
    if (reference <= 0 || plantdata::makePlantCurrent(s, reference) == 0) {
        s.setPlant(QStringLiteral("genus"), QString());
        s.setPlant(QStringLiteral("genuscd"), 0);
        s.setPlant(QStringLiteral("plantno"), 0);
    }
    const QString genus = s.plant(QStringLiteral("genus")).toString();

    bool quitting = false;
    qint64 added = 0;
    switch (method) {
    case 1: {
        const AddPlantContract::Result r = window.openAdding({genus, 0});
        quitting = r.quitting;
        added = r.added;
        break;
    }
    case 2: {
        const PlantFinderContract::Result r = window.openChild<PlantFinderContract>(
            kXXXX, PlantFinderContract::Args::onCurrentGenus(s, QStringLiteral("A")));
        quitting = r.quitting;
        added = r.newplantno;
        if (quitting || added <= 0)
            break;
        if (window.prompter().ask(
                QStringLiteral("Do you wish to add a specimen for this plant?\n"
                               "Adding a specimen will also add the plant to a garden area"),
                QStringLiteral("Make a choice"), Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes &&
            plantdata::makePlantCurrent(s, added) != 0) {
            SpecimenProfileContract::Args specimen;
            specimen.adding = true;
            specimen.grno = chosenGardener(s);
            specimen.gnareacd = chosenArea(s);
            specimen.plantno = added;
            quitting = window.openChild<SpecimenProfileContract>(kXXXX, specimen).quitting;
        }
        break;
    }
    default: {
        const OneLineEditContract::Result r = window.openChild<OneLineEditContract>(
            kXXXX, OneLineEditContract::Args::onPlaceInHand(s, {true, false}));
        quitting = r.quitting;
        added = r.added;
        // The plant it added is the window's plant in hand, whether or not a line of it is clicked.
        if (added > 0)
            plantdata::makePlantCurrent(s, added);
        break;
    }
    }
    if (quitting)
        return;

    if (added <= 0) {
        // Nothing added: the Gardens line the user was on, clicked again.
        if (page == MainWindow::PgG && gardensRow >= 0) {
            window.gardensPage()->selectRow(gardensRow < window.state().gPLTS().lines.size() ? gardensRow
                                                                                             : 0);
            clickList(window, MainWindow::PgG);
        }
        return;
    }
    // Total Plants counts the new plant at once, whatever page is in front.
    window.plantsAdded();
    window.restoreGarden();
    switch (window.activePage()) {
    case MainWindow::PgP:
        if (listOnPlantsPage(window, added))
            clickList(window, MainWindow::PgP);
        break;
    case MainWindow::PgG:
        if (!clickGardensPlant(window, added))
            offerToArea(window, added);
        break;
    default:
        break;
    }
}

void muduplicate(MainWindow& window)
{
    Session& s = window.session();
    if (s.VQreadonly) {
        window.prompter().notice(QStringLiteral("Not permitted. This database is read only"), kInformation,
                                 Icon::Question, 1000);
        return;
    }
    const Page active = window.activePage();
    const Page from = active == MainWindow::PgP || active == MainWindow::PGSpre ? active : MainWindow::PgG;
    const ListPick line = window.selectedLine(from);
    if (line.plantno == 0 || isHeading(s, line.plantno)) {
        if (from != MainWindow::PgP)
            window.prompter().notice(QStringLiteral("Select a plant and try again"), kInformation,
                                     Icon::Information, 2000);
        return;
    }
    if (plantdata::makePlantCurrent(s, line.plantno) == 0) {
        window.prompter().notice(kRecordNotFound, kWarning, Icon::Information, 1000);
        return;
    }
    const AddPlantContract::Result r =
        window.openAdding({s.plant(QStringLiteral("genus")).toString(), line.plantno});
    if (r.quitting)
        return;

    const qint64 added = r.added;
    if (added <= 0) {
        clickList(window, from);
        return;
    }
    if (window.activePage() != MainWindow::PgP) {
        if (!window.prompter().askYesNo(
                QStringLiteral("A new plant has been added\n\n"
                               "Do you wish to switch to PLANTS mode to select and use "
                               "the new plant?"),
                QStringLiteral("Decision required")))
            return;
        window.showPage(MainWindow::PgP);
    }
    listOnPlantsPage(window, added);
    clickList(window, MainWindow::PgP);
    window.doagain(kPlantToolbar);
}

} // namespace mb::commands
