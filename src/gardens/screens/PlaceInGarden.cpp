/*
 * Links a plant to an area of a garden, lists where it already stands in that garden, and removes
 * it from a place. Choosing a gardener reloads the areas and then the plant's locations, so the
 * three lists must be refreshed in that order. `grRow_` and `areaRow_` count from 1 and are what
 * the link, remove and notes actions pass on, rather than the boxes' own indexes. The chosen pair
 * is saved when the screen closes and used again when it opens without a garden.
 */
#include "gardens/screens/PlaceInGarden.h"

#include "frame/PickKeys.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/GardenAreas.h"
#include "gardens/screens/GardensWidgets.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/PlantNames.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::gardens {

PlaceInGarden::PlaceInGarden(ScreenContext& context, const PlaceInGardenContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    Session& s = session();
    setWindowTitle(kName);
    plantno_ = args.plantno;
    const db::Database& db = s.data();
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    // A plant that can't be read puts an error text where its name would be; the screen still
    // opens.
    const QString name =
        plantdata::readPlantNameParts(db, plantno_)
            ? plantdata::getPlname(db, plantno_, {}, plantdata::NamePreferences::from(s), types)
            : QStringLiteral("ERROR: Not found in PLANTS");

    grIndx_ = dropDown(this, QStringLiteral("Grindx"), 25);
    areaIndx_ = dropDown(this, QStringLiteral("Areaindx"), 25);
    areaIndx_->installEventFilter(this);
    locsx_ = namedList(this, QStringLiteral("LOCSx"));
    auto* linkClose = pushButton(this, QStringLiteral("AddtoGarden"), QStringLiteral("LINK (and close)"));
    auto* linkStay = pushButton(this, QStringLiteral("ADDandSTAY"), QStringLiteral("LINK (dont close)"));
    auto* takeOut = pushButton(this, QStringLiteral("TakeOut"), QStringLiteral("<"));
    auto* done = pushButton(this, QStringLiteral("QUIT"), QStringLiteral("Done"));
    // activated comes from a user's pick, so the setCurrentIndex() call in setAreaRow does not
    // call back into these handlers.
    connect(grIndx_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            chooseGardener(index + 1);
    });
    connect(areaIndx_, &QComboBox::activated, this, [this](int index) { setAreaRow(index + 1); });
    connect(linkClose, &QPushButton::clicked, this, [this] { link(false); });
    connect(linkStay, &QPushButton::clicked, this, [this] { link(true); });
    connect(takeOut, &QPushButton::clicked, this, &PlaceInGarden::takeOut);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    setEscapeButton(done);

    auto* form = new QVBoxLayout;
    form->addWidget(new QLabel(QStringLiteral("Linking a plant to a garden area"), this));
    form->addWidget(namedLabel(this, QStringLiteral("PLname"), name));
    form->addWidget(new QLabel(QStringLiteral("Step 1:     Select a Garden and a Garden Area"), this));
    form->addWidget(new QLabel(QStringLiteral("Garden"), this));
    form->addWidget(grIndx_);
    form->addWidget(new QLabel(QStringLiteral("Garden Area"), this));
    form->addWidget(areaIndx_);
    form->addWidget(new QLabel(QStringLiteral("Step 2:     Click a LINK button"), this));
    auto* links = new QHBoxLayout;
    links->addWidget(linkClose);
    links->addWidget(linkStay);
    form->addLayout(links);
    form->addWidget(new QLabel(QStringLiteral("Locations in this garden for this plant"), this));
    auto* places = new QHBoxLayout;
    places->addWidget(locsx_, 1);
    auto* remove = new QVBoxLayout;
    remove->addWidget(new QLabel(QStringLiteral("Remove"), this));
    remove->addWidget(takeOut);
    remove->addStretch(1);
    places->addLayout(remove);
    form->addLayout(places, 1);
    auto* bottom = footRow({}, {done, flag()});
    form->addLayout(bottom);
    setLayout(form);
    resize(520, 520);

    // The gardener list must be set before a row is chosen, since chooseGardener and areaList look
    // the row up in it.
    gr_ = s.gr;
    // No garden was asked for, so the last saved place is used, or the main gardener if none was
    // saved.
    if (args.grno == 0) {
        const std::optional<LinkPlace> kept = readLinkPlace(db);
        if (kept) {
            chooseGardener(kept->grRow);
            // Checks that at least one area row is selectable, that is, has false as the second
            // value in `more`. If none is, the saved area row is ignored and row 1 is used.
            bool anArea = false;
            for (const PickRow& r : area_)
                anArea = anArea || !r.more.value(1).toBool();
            // Has to follow chooseGardener, which sets its own default area.
            setAreaRow(anArea ? kept->areaRow : 1);
        } else {
            chooseGardener(s.maingrx);
        }
    } else if (const int grRow = rowOf(gr_, args.grno); grRow == 0) {
        chooseGardener(0);
    } else {
        // chooseGardener is bypassed because it would pick the first selectable area instead of
        // the one requested. An area that isn't found falls back to row 1.
        grRow_ = grRow;
        fillDropDown(grIndx_, gr_, grRow_);
        area_ = areaList(s, gr_, grRow_);
        const int areaRow = rowOf(area_, args.gnareacd);
        areaRow_ = areaRow > 0 ? areaRow : 1;
        fillDropDown(areaIndx_, area_, areaRow_);
        fillLocs();
    }
    finishInit();
}

ScreenFactory PlaceInGarden::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlaceInGarden>(context, PlaceInGardenContract::Args::fromMap(args), parent);
    };
}

// Both accept() and reject() end in done(), so the place is kept however the dialog is finished;
// closed_ limits the save to the first call.
void PlaceInGarden::done(int result)
{
    if (!closed_) {
        closed_ = true;
        saveLinkPlace(session(), {grRow_, areaRow_});
    }
    Screen::done(result);
}

bool PlaceInGarden::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == areaIndx_ && e->type() == QEvent::ContextMenu) {
        areaNotes();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// Makes `row` the current gardener and rebuilds what depends on it. Row 0, a row past the end or a
// row without a record leaves a single "None" area.
void PlaceInGarden::chooseGardener(int row)
{
    Session& s = session();
    grRow_ = row;
    fillDropDown(grIndx_, gr_, row);
    area_ = {PickRow{QStringLiteral("None"), s.initno, {s.initno, false, s.initchar}}};
    if (row < 1 || row > gr_.size() || s.isNoRecord(gr_.at(row - 1).key)) {
        fillDropDown(areaIndx_, area_, 1);
        areaRow_ = 1;
        fillLocs();
        return;
    }
    area_ = areaList(s, gr_, row);
    // Finds the first selectable area. With flags true, true, false the loop stops at index 2 and
    // `first` is 3; if no row qualifies it stays 1.
    int first = 1;
    for (int i = 0; i < area_.size(); ++i)
        if (!area_.at(i).more.value(1).toBool()) {
            first = i + 1;
            break;
        }
    fillDropDown(areaIndx_, area_, first);
    areaRow_ = first;
    fillLocs();
}

// The locations are not reloaded here because they depend on the gardener and the plant, not on
// the area.
void PlaceInGarden::setAreaRow(int row)
{
    areaRow_ = row;
    if (row >= 1 && row <= area_.size())
        areaIndx_->setCurrentIndex(row - 1);
}

void PlaceInGarden::fillLocs()
{
    const Session& s = session();
    const qint64 grno = grRow_ >= 1 && grRow_ <= gr_.size() ? gr_.at(grRow_ - 1).key.toLongLong() : s.initno;
    locs_ = placesOfPlant(s.data(), grno, plantno_, s.initno);
    QStringList texts;
    for (const PlaceLine& l : locs_)
        texts << l.text;
    // Row 0 leaves no location selected, so after each refill the user has to pick one again
    // before removing.
    fillLines(locsx_, texts, 0);
}

void PlaceInGarden::focusOn(ListFocus focus)
{
    if (focus == ListFocus::Gardener)
        grIndx_->setFocus();
    else if (focus == ListFocus::Area)
        areaIndx_->setFocus();
}

void PlaceInGarden::link(bool stay)
{
    const LinkOutcome r = linkPlant(session(), prompter(), gr_, grRow_, area_, areaRow_, plantno_);
    // The focus moves even when the link was refused, which takes the user to the list that
    // linkPlant names.
    focusOn(r.focus);
    if (!r.linked)
        return;
    if (stay)
        fillLocs();
    else
        accept();
}

// `locs_` and the list are filled together in fillLocs, so the chosen row from 1 matches its place
// in `locs_`.
void PlaceInGarden::takeOut()
{
    const RemoveOutcome r =
        removePlant(session(), prompter(), gr_, grRow_, locs_, chosenRow(locsx_), plantno_);
    focusOn(r.focus);
    if (r.removed)
        fillLocs();
}

void PlaceInGarden::areaNotes()
{
    const std::optional<AreaNotes> target = areaNotesOf(session(), prompter(), gr_, grRow_, area_, areaRow_);
    if (!target)
        return;
    const NotesEditorContract::Result r =
        openChild<NotesEditorContract>(QStringLiteral("XXXX"), {.mode = QStringLiteral("G_AREA_NOTES"),
                                                                .grname = target->grname,
                                                                .datamode = target->datamode,
                                                                .info = target->info});
    // Notes are saved only if the editor was accepted and the program is not quitting.
    if (r.quitting || !r.acceptchg)
        return;
    // Uses the garden and area found before the editor opened, so the notes go back to the area
    // they were read from.
    saveAreaNotes(session(), prompter(), target->grno, target->gnareacd, r.info);
}

} // namespace mb::gardens
