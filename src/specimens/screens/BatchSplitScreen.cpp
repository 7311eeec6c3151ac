/*
 * Splits a quantity off one batch specimen into a new specimen with its own accession number,
 * name, place and split event. The constructor shows the source and preselects its place; later
 * picks of gardener, area or quantity work out the quantity boxes again, and a gardener or area
 * pick also switches Apply. The area list and narea_ are filled together, as are the event list
 * and events_, so a widget row also indexes its data. The pick list helpers count rows from 1 and
 * the widgets from 0, hence the many steps of one. apply() tests the input in turn and leaves the
 * writing to splitBatch.
 */
#include "specimens/screens/BatchSplitScreen.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/Accession.h"
#include "specimens/PlantMove.h"
#include "specimens/SpecimenRecord.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace mb::specimens {

namespace {

// Tells a Division from an Area by the row's second extra value. The size is tested first, so a
// row with fewer extras counts as an ordinary area and nothing is read past the end.
bool isHeading(const PickRow& r)
{
    return r.more.size() > 1 && r.more[1].toBool();
}

} // namespace

BatchSplitScreen::BatchSplitScreen(ScreenContext& context, const BatchSplitContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent), args_(args), sourceGrno_(args.grno), sourceArea_(args.gnareacd)
{
    Session& s = session();
    setWindowTitle(QStringLiteral("ZK604S10 - Splitting a Batch of Specimens"));
    setWindowFlags(kCloseBoxOnly);
    const auto row = readSpecimen(s.data(), args.specimen);
    // A specimen that cannot be read gives plant number 0, and its old accession number and name
    // show blank further down.
    plantno_ = row ? row->plantno : 0;
    // The source place is shown as a row of the gardeners and of the source
    // gardener's own areas.
    const int grRow = recordRowOf(s, s.gr, sourceGrno_);
    // Kept apart from narea_, which is reloaded for each gardener chosen as the target, while the
    // source place on show stays the same.
    const PickList sourceAreas = plantdata::gardenerAreas(s, sourceGrno_, QString());
    const int areaRow = recordRowOf(s, sourceAreas, sourceArea_);

    ngr_ = pickBox(this, QStringLiteral("Ngrindx"));
    for (const PickRow& r : s.gr)
        ngr_->addItem(r.text);
    narea_list_ = new QListWidget(this);
    narea_list_->setObjectName(QStringLiteral("nAreaindx"));
    present_ = shownBox(this, QStringLiteral("PresentQty"), QStringLiteral("0"));
    newQty_ = shownBox(this, QStringLiteral("NewQty"), QStringLiteral("1"));
    splitQty_ = new QSpinBox(this);
    splitQty_->setObjectName(QStringLiteral("SplitQty"));
    // 9999 is only the bound of the box; quantityChanged applies the tighter limit that comes from
    // the specimen's quantity. A new spin box holds 0, so setting the range also moves it to 1,
    // the opening quantity.
    splitQty_->setRange(1, 9999);
    gardref_ = new QLineEdit(this);
    gardref_->setObjectName(QStringLiteral("NewGardref"));
    gardref_->setMaxLength(kAccessionWidth);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("NewName"));
    name_->setMaxLength(40);
    date_ = new DateBox(this, QStringLiteral("EventDt"), s.datefmt);
    date_->setDate(s.today);
    eventList_ = new QListWidget(this);
    eventList_->setObjectName(QStringLiteral("SplitEvent"));
    events_ = splitEvents(s.data());
    for (const EventCode& e : events_)
        eventList_->addItem(e.text);
    apply_ = pushButton(this, QStringLiteral("Apply"), QStringLiteral("Apply"));
    QPushButton* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    QPushButton* tutorial = tutorialButton(*this);

    auto* g = new QGridLayout(this);
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Plant No"), this), r, 0);
    g->addWidget(shownBox(this, QStringLiteral("plantno"), QString::number(plantno_)), r, 1);
    g->addWidget(flag(), r++, 3);
    g->addWidget(shownBox(this, QStringLiteral("PlantName"), args.plantName), r++, 0, 1, 4);
    g->addWidget(shownBox(this, QStringLiteral("BatchMsg"),
                          QStringLiteral("Splitting an Existing Batch. Batch Reference= ") + args.batchref),
                 r++, 0, 1, 4);
    auto* batchRef = shownBox(this, QStringLiteral("BatchRef"), args.batchref);
    batchRef->setEnabled(false);
    auto* batchQty = shownBox(this, QStringLiteral("BatchQty"), QString::number(args.batchQty));
    batchQty->setEnabled(false);
    g->addWidget(new QLabel(QStringLiteral("Batch Reference"), this), r, 0);
    g->addWidget(batchRef, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Batch Quantity"), this), r, 2);
    g->addWidget(batchQty, r++, 3);
    auto* sourceGr = shownBox(this, QStringLiteral("Grindx"), textAt(s.gr, grRow));
    auto* sourceArea = shownBox(this, QStringLiteral("Areaindx"), textAt(sourceAreas, areaRow));
    sourceGr->setEnabled(false);
    sourceArea->setEnabled(false);
    g->addWidget(new QLabel(s.param1(), this), r, 0);
    g->addWidget(sourceGr, r, 1);
    g->addWidget(new QLabel(s.param2(), this), r, 2);
    g->addWidget(sourceArea, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Qty this Specimen"), this), r, 0);
    g->addWidget(shownBox(this, QStringLiteral("SmnQty"), QString::number(args.qty)), r++, 1);
    auto* oldRef = shownBox(this, QStringLiteral("Gardref"), row ? row->gardref : QString());
    auto* oldName = shownBox(this, QStringLiteral("SpecimenDe"), row ? row->specimende : QString());
    oldRef->setEnabled(false);
    oldName->setEnabled(false);
    g->addWidget(new QLabel(QStringLiteral("Accession No."), this), r, 0);
    g->addWidget(oldRef, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Specimen Name"), this), r, 2);
    g->addWidget(oldName, r++, 3);
    g->addWidget(new QLabel(s.param1(), this), r, 0);
    g->addWidget(ngr_, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Highlight location for New Specimen"), this), r++, 0, 1, 4);
    g->addWidget(narea_list_, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Present Qty in this area"), this), r, 0);
    g->addWidget(present_, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Qty in this Area if changes applied"), this), r, 2);
    g->addWidget(newQty_, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Quantity to Split Out"), this), r, 0);
    g->addWidget(splitQty_, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("New Accession No."), this), r, 0);
    g->addWidget(gardref_, r, 1);
    g->addWidget(new QLabel(QStringLiteral("New Specimen Name"), this), r, 2);
    g->addWidget(name_, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Event Date"), this), r, 0);
    g->addWidget(date_, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Split Event"), this), r, 0);
    g->addWidget(eventList_, r++, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {apply_, tutorial, closeButton})
        buttons->addWidget(b);
    g->addLayout(buttons, r, 0, 1, 4);

    // activated and itemClicked answer to the user alone, so selecting rows in code below does not
    // run gardenerChosen, which would clear the area again. valueChanged also fires for setValue,
    // which is why its handler looks at quiet_.
    connect(ngr_, &QComboBox::activated, this, [this](int i) { gardenerChosen(i + 1); });
    connect(narea_list_, &QListWidget::itemClicked, this, [this] { areaPicked(true); });
    connect(splitQty_, &QSpinBox::valueChanged, this, [this] {
        if (!quiet_)
            quantityChanged();
    });
    connect(date_, &QLineEdit::editingFinished, this, &BatchSplitScreen::suggest);
    connect(apply_, &QPushButton::clicked, this, &BatchSplitScreen::apply);

    // Opening: the new specimen starts in the source area.
    ngr_->setCurrentIndex(grRow - 1);
    // The list must be filled before a row in it can be selected, and fillnarea leaves its own
    // first choice current and Apply off. areaRow was found in sourceAreas but fits here, because
    // the same gardener's areas are loaded. areaPicked then sets the quantities and Apply.
    fillnarea(grRow);
    narea_list_->setCurrentRow(areaRow - 1);
    areaPicked(true);
    suggest();
    resize(560, 700);
    finishInit();
}

BatchSplitScreen::~BatchSplitScreen() = default;

ScreenFactory BatchSplitScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<BatchSplitScreen>(context, BatchSplitContract::Args::fromMap(args), parent);
    };
}

// Loads the areas of the gardener in row grRow, counted from 1; a row that gives no record loads
// the list for number 0. `first` brings back the row to preselect, also counted from 1. Apply goes
// off because the quantities on show still belong to the former place, and areaPicked turns it on
// again.
void BatchSplitScreen::fillnarea(int grRow)
{
    Session& s = session();
    const qint64 grno = recordAt(s, s.gr, grRow).value_or(0);
    int first = 1;
    narea_ = plantdata::gardenerAreas(s, grno, QString(), &first);
    narea_list_->clear();
    for (const PickRow& r : narea_)
        narea_list_->addItem(r.text);
    narea_list_->setCurrentRow(first - 1);
    apply_->setEnabled(false);
}

// Both gardener and area must match. -1 stands for nothing chosen and is kept apart from 0, which
// a gardener row without a key gives. With source gardener 3 and area 12, picking area 12 of
// gardener 3 gives true, and area 14 or no area gives false.
bool BatchSplitScreen::samePlace() const
{
    const int row = narea_list_->currentRow();
    const qint64 area = row >= 0 && row < narea_.size() ? narea_[row].key.toLongLong() : -1;
    const int gr = ngr_->currentIndex();
    const qint64 grno = pickRowAt(session().gr, gr + 1) ? keyAt(session().gr, gr + 1).value_or(0) : -1;
    return grno == sourceGrno_ && area == sourceArea_;
}

// Accepts or rejects the current row as the new place. No row or a Division turns Apply off, and
// `tell` decides whether the user hears why; an Area loads its quantity and turns Apply on.
void BatchSplitScreen::areaPicked(bool tell)
{
    Session& s = session();
    const int row = narea_list_->currentRow();
    if (row < 0 || row >= narea_.size()) {
        if (tell)
            prompter().message(QStringLiteral("Highlight a NEW Area"), QStringLiteral("Hint"),
                               Icon::Exclamation);
        apply_->setEnabled(false);
        return;
    }
    if (isHeading(narea_[row])) {
        if (tell)
            prompter().message(
                QStringLiteral(
                    "You cannot add Plants to a Division\n\nSelect an AREA, not a Division, and try again"),
                QStringLiteral("Hint"), Icon::Exclamation);
        apply_->setEnabled(false);
        return;
    }
    const int gr = ngr_->currentIndex();
    const qint64 grno = keyAt(s.gr, gr + 1).value_or(0);
    // A place with no quantity on record for the plant counts as 0. The figure is kept in a member
    // so that quantityChanged can add to it without another query.
    presentQty_ = int(gardenQuantity(s.data(), plantno_, grno, narea_[row].key.toLongLong()).value_or(0));
    present_->setText(QString::number(presentQty_));
    quiet_ = true;
    if (splitQty_->value() == 0)
        splitQty_->setValue(1);
    quiet_ = false;
    // A split inside the source place leaves the number of plants there as it was, while another
    // place gains the split. With 5 present and 3 split out, another area shows 8 and the source
    // area still shows 5.
    newQty_->setText(QString::number(samePlace() ? presentQty_ : splitQty_->value() + presentQty_));
    apply_->setEnabled(true);
}

// Undoes the row that fillnarea preselects, so the user has to click an area of the new gardener
// before Apply comes back. Until then the boxes show 0 present and 1 afterwards, the split of 1 on
// its own.
void BatchSplitScreen::gardenerChosen(int row)
{
    fillnarea(row);
    narea_list_->setCurrentRow(-1);
    // Without quiet_, going from a split of 4 back to 1 would run quantityChanged while no row is
    // current, and the user would be told to highlight an area merely for changing the gardener.
    quiet_ = true;
    splitQty_->setValue(1);
    quiet_ = false;
    presentQty_ = 0;
    present_->setText(QStringLiteral("0"));
    newQty_->setText(QStringLiteral("1"));
    apply_->setEnabled(false);
}

// Needs a current area, because the resulting quantity depends on whether the split stays in the
// source place.
void BatchSplitScreen::quantityChanged()
{
    Session& s = session();
    const int row = narea_list_->currentRow();
    if (row < 0 || row >= narea_.size()) {
        prompter().message(QStringLiteral("Highlight an area for the move"),
                           QStringLiteral("Action required"), Icon::Exclamation);
        narea_list_->setFocus();
        return;
    }
    if (s.isNoRecord(narea_[row].key)) {
        prompter().message(QStringLiteral("Invalid Area"), QStringLiteral("Warning"), Icon::Exclamation);
        ngr_->setFocus();
        return;
    }
    // At least one plant stays in the specimen split.
    const int limit = qMax(1, args_.qty - 1);
    // With a specimen of 5 the limit is 4, so an entry of 7 becomes 4. qMax keeps the limit from
    // falling below 1, the lowest value of the box. quiet_ stops setValue from entering this
    // method again, and the total below is worked out from the reduced value.
    if (splitQty_->value() > limit) {
        quiet_ = true;
        splitQty_->setValue(limit);
        quiet_ = false;
    }
    newQty_->setText(QString::number(samePlace() ? presentQty_ : splitQty_->value() + presentQty_));
}

QDate BatchSplitScreen::eventDate() const
{
    return date_->date();
}

// The suggested number depends on the date and the plant, so it is worked out again whenever
// editing of the date ends, and it replaces what the box holds. An invalid date leaves the box as
// it is.
void BatchSplitScreen::suggest()
{
    const QDate d = eventDate();
    if (d.isValid())
        gardref_->setText(batchSplitAccession(session().data(), d, plantno_));
}

// A failed test returns with the screen open and the entries kept, so the user can correct one and
// press Apply again. A missing gardener or area also turns Apply off, and clicking an area turns
// it back on.
void BatchSplitScreen::apply()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    const QDate d = eventDate();
    if (!d.isValid()) {
        prompter().message(QStringLiteral("Date required"), QStringLiteral("WARNING"), Icon::Exclamation);
        date_->setFocus();
        return;
    }
    const int ev = eventList_->currentRow();
    // The list gives -1 when no event is selected; the test also guards the index into events_
    // below.
    if (ev < 0 || ev >= events_.size()) {
        prompter().message(QStringLiteral("Select an Event for the reason for the Split"),
                           QStringLiteral("WARNING"), Icon::Exclamation);
        eventList_->setFocus();
        return;
    }
    const int gr = ngr_->currentIndex();
    const std::optional<qint64> toGrno = recordAt(s, s.gr, gr + 1);
    if (!toGrno) {
        prompter().message(s.param1().trimmed() +
                               QStringLiteral(" is Invalid\n\nMake a selection and try again"),
                           QStringLiteral("WARNING"), Icon::Exclamation);
        ngr_->setFocus();
        apply_->setEnabled(false);
        return;
    }
    const int row = narea_list_->currentRow();
    if (row < 0 || row >= narea_.size()) {
        prompter().message(s.param2().trimmed() +
                               QStringLiteral(" is Invalid\n\nMake a selection and try again"),
                           QStringLiteral("WARNING"), Icon::Exclamation);
        narea_list_->setFocus();
        apply_->setEnabled(false);
        return;
    }
    if (s.isNoRecord(narea_[row].key)) {
        prompter().message(QStringLiteral("Invalid Area"), QStringLiteral("Warning"), Icon::Exclamation);
        ngr_->setFocus();
        return;
    }
    // For the source place this box holds the present quantity, so a plant with none there stops
    // here. For another place the split itself adds at least 1.
    if (newQty_->text().toInt() == 0) {
        prompter().message(QStringLiteral("New Quantity cannot be zero"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        splitQty_->setFocus();
        return;
    }
    // Filled before the test below, so that the test and the split both see the suggested number.
    // The date is known to be valid by now, so suggest() does write one.
    if (gardref_->text().trimmed().isEmpty())
        suggest();
    // The new number and name are tested as the profile tests its own.
    if (accessionInUse(s.data(), gardref_->text())) {
        prompter().warn(splitRefusalText(SplitRefusal::AccessionInUse));
        gardref_->setFocus();
        return;
    }
    // The name is tested together with the plant number, whereas the accession test above gets the
    // number alone.
    if (nameInUse(s.data(), plantno_, name_->text())) {
        prompter().warn(splitRefusalText(SplitRefusal::NameInUse));
        name_->setFocus();
        return;
    }
    // The source is identified by its record number and its place is not handed over; sourceGrno_
    // and sourceArea_ serve the display and samePlace().
    BatchSplit split;
    split.sourceRecno = args_.specimen;
    split.toGrno = *toGrno;
    split.toArea = narea_[row].key.toLongLong();
    split.qty = splitQty_->value();
    split.gardref = gardref_->text();
    split.name = name_->text();
    split.eventDate = d;
    split.culturecd = events_[ev].code;
    split.batchref = args_.batchref;
    const BatchSplitResult r = splitBatch(s, split);
    // splitBatch can still refuse after the tests above have passed, and the screen then stays
    // open. A missing source row is no refusal: the split stands, the user is told, and the screen
    // closes as usual.
    if (r.refused != SplitRefusal::None) {
        prompter().warn(splitRefusalText(r.refused));
        return;
    }
    if (r.sourceRowMissing)
        prompter().message(
            QStringLiteral("The split has been made.\n\nThe present area had no garden record, so "
                           "its garden quantity was not reduced."),
            QStringLiteral("Status message"), Icon::Exclamation);
    accept();
}

} // namespace mb::specimens
