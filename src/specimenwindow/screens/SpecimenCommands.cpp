/*
 * Runs the window's command buttons, most of which follow one path: take the chosen line from the
 * window state, let a helper check it or ask the user, open another screen, then bring the list up
 * to date. The opened screens work on the same session, so commands that refresh the list first
 * note the state's gardener and area and choose them again afterwards. When a child screen reports
 * that the program is quitting, the command returns at once and touches neither state nor host.
 */
#include "specimenwindow/screens/SpecimenCommands.h"

#include "containerphotos/screens/ContainerPhotosContract.h"
#include "containers/screens/ContainerScreenContract.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "gardens/screens/GrowersContract.h"
#include "photolink/screens/PlantUsageContract.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/PlantProfileContract.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "specimenwindow/Commands.h"
#include "specimenwindow/ListForContainers.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"
#include "specimenwindow/screens/WindowButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::specimenwindow {

namespace {

constexpr char kCaller[] = "ZK629S01";

} // namespace

SpecimenCommands::SpecimenCommands(SpecimenWindowHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("Commands"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    struct Def {
        const char* name;
        const char* caption;
        void (SpecimenCommands::*run)();
    };
    // Each row ties a button's object name and caption to the method it runs; the order of the
    // rows is the order in the grid.
    const Def defs[] = {
        {"ADDspecimen", "Add a Specimen", &SpecimenCommands::addSpecimen},
        {"addtogard", "--> to THIS G. Area", &SpecimenCommands::addToGardenArea},
        {"cmdEDIT", "Edit Plant Profile", &SpecimenCommands::editPlant},
        {"GetaPlant", "Add a plant", &SpecimenCommands::addPlant},
        {"whohasit", "Who has this", &SpecimenCommands::whoHasIt},
        {"whoSellsit", "Who sells this", &SpecimenCommands::whoSellsIt},
    };
    int at = 0;
    for (const Def& d : defs) {
        QPushButton* b = windowButton(this, d.name, QString::fromLatin1(d.caption));
        connect(b, &QPushButton::clicked, this, guarded([this, run = d.run] { (this->*run)(); }));
        // Two buttons to a row: the fourth has at = 3 and lands in row 1, column 1. After six
        // buttons at is 6, which puts the events and profile buttons in row 3.
        grid->addWidget(b, at / 2, at % 2);
        ++at;
        // setPlaceVisible() uses place_ without a null test, so this name must keep matching its
        // row in the table above.
        if (QLatin1String(d.name) == QLatin1String("addtogard")) {
            place_ = b;
            b->setToolTip(QStringLiteral("Move this plant to currently selected area"));
            // Shown by view: the buttons beside it stay where the mouse left them.
            keepRoomWhenHidden({b});
        }
    }
    auto* events = windowButton(this, "cmdGoToEV", QStringLiteral("Specimen Events"));
    auto* profile = windowButton(this, "cmdGoToProf", QStringLiteral("Specimen Profile"));
    // The number is the mode stored in the state before the specimen opens: 2 for its events, 1
    // for its profile.
    connect(events, &QPushButton::clicked, this, guarded([this] { openSpecimen(2); }));
    connect(profile, &QPushButton::clicked, this, guarded([this] { openSpecimen(1); }));
    grid->addWidget(events, at / 2, 0);
    grid->addWidget(profile, at / 2, 1);
    col->addLayout(grid);
    col->addWidget(buildContainers());
}

QWidget* SpecimenCommands::buildContainers()
{
    auto* box = new QGroupBox(QStringLiteral("List to add to Containers"), this);
    box->setObjectName(QStringLiteral("lb_Container"));
    auto* grid = new QGridLayout(box);
    const Session& s = host_.hostScreen().session();
    auto* add = windowButton(box, "cmdAddtoList", QStringLiteral("Add to List"));
    // This is read once, when the buttons are built; addToContainerList() still handles a
    // read-only answer of its own.
    add->setEnabled(writable(s));
    auto* fill = windowButton(box, "cmdFillCont", QStringLiteral("Fill New Container"));
    auto* edit = windowButton(box, "cmdEdiCont", QStringLiteral("Edit Container"));
    auto* photos = windowButton(box, "contnrpics", QStringLiteral("Container Photos"));
    connect(add, &QPushButton::clicked, this, guarded([this] { addToContainerList(); }));
    connect(fill, &QPushButton::clicked, this, guarded([this] { fillContainer(); }));
    connect(edit, &QPushButton::clicked, this, guarded([this] { editContainer(); }));
    connect(photos, &QPushButton::clicked, this, guarded([this] { containerPhotos(); }));
    grid->addWidget(add, 0, 0);
    grid->addWidget(fill, 0, 1);
    grid->addWidget(edit, 1, 0);
    grid->addWidget(photos, 1, 1);
    return box;
}

void SpecimenCommands::setPlaceVisible(bool shown)
{
    place_->setVisible(shown);
}

bool SpecimenCommands::quitting()
{
    return host_.hostScreen().quitsWithProgram();
}

void SpecimenCommands::addSpecimen()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    WindowState& st = host_.state();
    // The helper gets both the chosen line and the plant kept earlier. The pickers are refilled
    // before its answer is tested, so they are brought up to date even when 0 ends the command.
    const qint64 plantno = plantForNewSpecimen(s, w.prompter(), st.chosen(), st.keptPlant());
    host_.refillPickers();
    if (plantno == 0)
        return;
    st.holdPlant(plantno);
    SpecimenProfileContract::Args args;
    // Noted from the state before the screen opens and chosen again after it. The new specimen
    // itself gets the gardener and area chosen in the session.
    const qint64 grno = st.grno();
    const qint64 gnareacd = st.gnareacd();
    args.adding = true;
    args.grno = chosenGardener(s);
    args.gnareacd = chosenArea(s);
    args.page = 1;
    args.plantno = plantno;
    if (w.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args).quitting)
        return;
    host_.chooseGardenAgain(grno, gnareacd);
    st.rerun();
}

void SpecimenCommands::addToGardenArea()
{
    Screen& w = host_.hostScreen();
    // The namespace is spelled out because the method of the same name would hide the free
    // function. The result may name a picker that needs the user's attention, and the focus goes
    // there.
    const Placed placed = specimenwindow::addToGardenArea(w.session(), w.prompter(), host_.state().chosen());
    if (placed.focus != Focus::None)
        host_.focusPicker(placed.focus == Focus::Gardener);
}

void SpecimenCommands::editPlant()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    WindowState& st = host_.state();
    // An empty result ends the command, but only after the pickers are refilled.
    const std::optional<EditedPlant> edited = plantToEdit(s, w.prompter(), st.chosen());
    host_.refillPickers();
    if (!edited)
        return;
    const qint64 grno = st.grno();
    const qint64 gnareacd = st.gnareacd();
    const PlantProfileContract::Result profile = w.openChild<PlantProfileContract>(
        QStringLiteral("XXXX"),
        PlantProfileContract::Args::onChosenPlace(s, {QLatin1String(kCaller), edited->plantno}));
    if (profile.quitting)
        return;
    host_.chooseGardenAgain(grno, gnareacd);
    // plantGone() is asked only when the plant no longer stands in the data after the profile
    // closes. If it answers false, the focus and the plant count are updated and nothing else is
    // rerun; if true, the refresh goes on as after an ordinary edit.
    if (!plantStands(s.data(), edited->plantno) && !st.plantGone(edited->genuscd, edited->genus)) {
        host_.focusList();
        host_.countAllPlants();
        return;
    }
    // The two plant views are shown afresh and the plant is looked up in them; the other views are
    // rerun on the line they had.
    const View v = st.view();
    if (v == View::PLxGe || v == View::PLxGA) {
        st.showView(v);
        // The plant the profile showed last: the user may have stepped on.
        st.choosePlant(profile.plantno != 0 ? profile.plantno : edited->plantno);
    } else {
        st.rerunKeepingLine();
    }
    host_.countAllPlants();
    st.choosePlant(edited->plantno, false);
}

void SpecimenCommands::addPlant()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    WindowState& st = host_.state();
    if (!mayAddPlant(s, w.prompter()))
        return;
    const PlantFinderContract::Result found =
        w.openPlain<PlantFinderContract>(PlantFinderContract::Args::onCurrentGenus(s, QStringLiteral("A")));
    // This screen was opened with openPlain, so the quit is asked for separately, and before the
    // result is used. Plant number 0 means that none was added.
    if (quitting() || found.newplantno == 0)
        return;
    const qint64 plantno = found.newplantno;
    // The profile opens only if the new plant could be made the current one; with 0 the command
    // goes straight on to the genus.
    if (plantdata::makePlantCurrent(s, plantno) != 0) {
        w.openPlain<PlantProfileContract>(
            PlantProfileContract::Args::onChosenPlace(s, {QLatin1String(kCaller), plantno}));
        if (quitting())
            return;
    }
    // Looked up after the profile closes, so it is the genus the plant has by then.
    const std::optional<qint64> genuscd = genusOfPlant(s.data(), plantno);
    if (!genuscd)
        return; // deleted in the profile: the window stays as it was
    st.keepPlant(plantno);
    st.showView(View::PLxGA);
    st.setLstgenuscd(*genuscd);
    host_.countAllPlants();
}

void SpecimenCommands::openSpecimen(int vwmode)
{
    WindowState& st = host_.state();
    // The mode is stored before the line is checked, so it changes even when there is no specimen
    // to open.
    st.setVwmode(vwmode);
    const SpecimenLine* l = st.chosen();
    if (l && l->plantno != kInitNo)
        host_.openChosenSpecimen();
}

void SpecimenCommands::addToContainerList()
{
    const SpecimenLine* l = host_.state().chosen();
    if (!l)
        return;
    Prompter& p = host_.hostScreen().prompter();
    // Each outcome is listed and there is no default. Two of them say nothing to the user: nothing
    // to add, and a specimen that was listed already.
    switch (addToList(host_.hostScreen().session(), *l)) {
    case Listed::NotASpecimen:
        p.message(QStringLiteral("Select a specimen"), QStringLiteral("Tip"), Icon::Information);
        break;
    case Listed::InAContainer:
        p.message(QStringLiteral("This specimen is already in a container"), QStringLiteral("Warning"),
                  Icon::Question);
        break;
    case Listed::Added:
        p.notice(QStringLiteral("Specimen has been added to the Container list"),
                 QStringLiteral("Information"), Icon::Information, 1000);
        break;
    case Listed::ReadOnly:
        tellReadOnly(p);
        break;
    case Listed::Nothing:
    case Listed::ListedAgain:
        break;
    }
}

void SpecimenCommands::fillContainer()
{
    Screen& w = host_.hostScreen();
    // A new container has no filling yet, so an empty one is passed; editContainer() passes the
    // one its helper found.
    if (mayFillContainer(w.session(), w.prompter()))
        openContainerScreen(true, {});
}

void SpecimenCommands::editContainer()
{
    Screen& w = host_.hostScreen();
    WindowState& st = host_.state();
    // The view goes along with the line, since the helper decides from both which filling is
    // meant. An empty result opens no screen.
    const std::optional<Filling> f = containerToEdit(w.session(), w.prompter(), st.chosen(), st.view());
    host_.refillPickers();
    if (f)
        openContainerScreen(false, *f);
}

// Shared by filling and editing, which differ in the adding flag and the filling. Both come back
// to the gardener, area and line the user had before.
void SpecimenCommands::openContainerScreen(bool adding, const Filling& f)
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    WindowState& st = host_.state();
    const qint64 grno = st.grno();
    const qint64 gnareacd = st.gnareacd();
    // Gardener and area come from the session here, while the pair noted above comes from the
    // state and is used to go back.
    const ContainerScreenContract::Args args{adding,  chosenGardener(s), chosenArea(s),
                                             f.potcd, f.potno,           f.fillno};
    if (w.openChild<ContainerScreenContract>(QStringLiteral("XXXX"), args).quitting)
        return;
    host_.chooseGardenAgain(grno, gnareacd);
    st.rerunKeepingLine();
}

void SpecimenCommands::containerPhotos()
{
    const SpecimenLine* l = host_.state().chosen();
    if (!l || l->plantno == kInitNo)
        return;
    const Filling f = containerForPhotos(*l, host_.state().view());
    // A modeless screen returns at once, so there is no result to wait for and the list is not
    // rerun.
    host_.hostScreen().openModeless<ContainerPhotosContract>(QStringLiteral("XXXX"),
                                                             {f.potcd, f.potno, f.fillno});
}

void SpecimenCommands::whoHasIt()
{
    Screen& w = host_.hostScreen();
    const SpecimenLine* l = host_.state().chosen();
    Session& s = w.session();
    // The tests run left to right: the line must exist before its plant number is read, and making
    // the plant current comes last because it acts on the session. Each failure ends the command
    // without a message.
    if (!l || l->plantno == kInitNo || plantdata::makePlantCurrent(s, l->plantno) == 0)
        return;
    // A database with offers opens the growers screen on page "G"; one without them opens the
    // plant usage screen.
    if (reviewsHaveOffers(s.data()))
        w.openChild<GrowersContract>(QStringLiteral("XXXX"), {QStringLiteral("G"), l->plantno});
    else
        w.openChild<PlantUsageContract>(QStringLiteral("XXXX"), {l->plantno});
}

void SpecimenCommands::whoSellsIt()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    Prompter& p = w.prompter();
    // This is tested before the chosen line, so the user learns that the feature is missing
    // whatever is selected. whoHasIt() has another screen to fall back on and this command has
    // not.
    if (!reviewsHaveOffers(s.data())) {
        p.message(
            QStringLiteral("This database does not support this feature\n\nYou can download a program to "
                           "update your database\nGo to the Marrowby on the Web Product support Web "
                           "site\nGo to Program Updates\nClick on the link to SPECIAL UPDATES\nDownload "
                           "the SPECIAL program called ZK901S06-dl"),
            QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // No line and a line without a plant get different messages, unlike in whoHasIt(), which
    // returns silently for both.
    const SpecimenLine* l = host_.state().chosen();
    if (!l) {
        p.message(QStringLiteral("Click to select a Plant from the list"), QStringLiteral("Warning"),
                  Icon::Exclamation);
        return;
    }
    if (l->plantno == kInitNo) {
        p.message(QStringLiteral("Select a Plant"), QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    if (plantdata::makePlantCurrent(s, l->plantno) == 0)
        return;
    // The same growers screen as in whoHasIt(), but the page to open depends on the plant.
    w.openChild<GrowersContract>(QStringLiteral("XXXX"), {supplierPage(s.data(), l->plantno), l->plantno});
}

} // namespace mb::specimenwindow
