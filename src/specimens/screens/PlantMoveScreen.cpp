/*
 * Moves a quantity of one plant from a fixed garden area to another, picked by gardener and then
 * by area. The constructor shows the source place in disabled lists and selects the present
 * gardener, which fills the list of target areas. Picking an area looks up what the plant already
 * has there and is what enables Apply; changing the gardener or picking an unusable row disables
 * it again. The projected quantity is the quantity to move plus presentQty_, which belongs to the
 * area picked last. Apply checks the selections and the quantity again, hands the move to
 * movePlant and closes the screen on success.
 */
#include "specimens/screens/PlantMoveScreen.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"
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

// Holds one entry and cannot be opened, so a fixed value has the same form as the lists the user
// can choose from.
QComboBox* fixedList(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = pickBox(parent, name);
    b->addItem(text);
    b->setEnabled(false);
    return b;
}

} // namespace

// Widgets are built first and signals connected next; gardenerChosen comes after both because it
// writes to the area list, the quantity boxes and Apply.
PlantMoveScreen::PlantMoveScreen(ScreenContext& context, const MovePlantContract::Args& args, QWidget* parent)
    : Screen(context, kFormName, parent), args_(args), plantno_(args.plantno), fromGrno_(args.grno),
      fromArea_(args.gnareacd)
{
    Session& s = session();
    setWindowTitle(QStringLiteral("Moving a Plant - ZK004S09"));
    setWindowFlags(kCloseBoxOnly);
    // The present place is shown as a row of the gardeners and of the
    // present gardener's own areas.
    const int grRow = recordRowOf(s, s.gr, fromGrno_);
    const PickList fromAreas = plantdata::gardenerAreas(s, fromGrno_, QString());
    const int areaRow = recordRowOf(s, fromAreas, fromArea_);

    ngr_ = pickBox(this, QStringLiteral("Ngrindx"));
    for (const PickRow& r : s.gr)
        ngr_->addItem(r.text);
    narea_list_ = new QListWidget(this);
    narea_list_->setObjectName(QStringLiteral("nAreaindx"));
    in2_ = shownBox(this, QStringLiteral("cIN2"), QStringLiteral("No"));
    present_ = shownBox(this, QStringLiteral("PresentQty"), QStringLiteral("0"));
    moveQty_ = new QSpinBox(this);
    moveQty_->setObjectName(QStringLiteral("moveqty"));
    // A typed negative is kept so that Apply can refuse it.
    moveQty_->setRange(-1000000, 1000000);
    newQty_ = shownBox(this, QStringLiteral("newqty"), QStringLiteral("1"));
    apply_ = pushButton(this, QStringLiteral("Apply"), QStringLiteral("Apply"));
    QPushButton* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    QPushButton* tutorial = tutorialButton(*this);

    auto* g = new QGridLayout(this);
    // r walks down the grid. The call with r++ places the last widget of a row, so anything added
    // to that row must go before it.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Plant No."), this), r, 0);
    g->addWidget(shownBox(this, QStringLiteral("plantno"), QString::number(plantno_)), r, 1);
    g->addWidget(flag(), r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Plant name"), this), r, 0);
    g->addWidget(shownBox(this, QStringLiteral("PlantName"), args.plantName), r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Plant Type"), this), r, 0);
    g->addWidget(fixedList(this, QStringLiteral("cboGrpsindx"), args.plantType), r, 1);
    g->addWidget(new QLabel(QStringLiteral("Colour"), this), r, 2);
    g->addWidget(shownBox(this, QStringLiteral("colour"), args.colour), r++, 3);
    g->addWidget(new QLabel(QStringLiteral("1 - Present Area"), this), r++, 0);
    g->addWidget(shownBox(this, QStringLiteral("Param11"), s.param1()), r, 0);
    g->addWidget(fixedList(this, QStringLiteral("Grindx"), textAt(s.gr, grRow)), r++, 1, 1, 3);
    g->addWidget(shownBox(this, QStringLiteral("Param12"), s.param2()), r, 0);
    g->addWidget(fixedList(this, QStringLiteral("Areaindx"), textAt(fromAreas, areaRow)), r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Quantity"), this), r, 0);
    g->addWidget(shownBox(this, QStringLiteral("Qty"), QString::number(args.qty)), r, 1);
    g->addWidget(new QLabel(QStringLiteral("Included"), this), r, 2);
    g->addWidget(shownBox(this, QStringLiteral("cIN1"), QStringLiteral("Y")), r++, 3);
    g->addWidget(new QLabel(QStringLiteral("2 - New Area"), this), r++, 0);
    g->addWidget(shownBox(this, QStringLiteral("Param21"), s.param1()), r, 0);
    g->addWidget(ngr_, r++, 1, 1, 3);
    g->addWidget(shownBox(this, QStringLiteral("Param22"), s.param2()), r, 0);
    g->addWidget(new QLabel(QStringLiteral("Highlight an area below to move plants to"), this), r++, 1, 1, 3);
    g->addWidget(narea_list_, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Included"), this), r, 0);
    g->addWidget(in2_, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Present Quantity here"), this), r, 2);
    g->addWidget(present_, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Quantity ito move"), this), r, 0);
    g->addWidget(moveQty_, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Quantity if changes applied"), this), r, 2);
    g->addWidget(newQty_, r++, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {apply_, tutorial, closeButton})
        buttons->addWidget(b);
    g->addLayout(buttons, r, 0, 1, 4);

    // activated reports the user's choice with an index from 0; gardenerChosen expects a row
    // counted from 1.
    connect(ngr_, &QComboBox::activated, this, [this](int i) { gardenerChosen(i + 1); });
    connect(narea_list_, &QListWidget::itemClicked, this, &PlantMoveScreen::areaPicked);
    // valueChanged fires for setValue as well as for typing. quiet_ marks the screen's own writes;
    // without it, resetting the quantity while no area is highlighted would raise the prompt in
    // quantityChanged.
    connect(moveQty_, &QSpinBox::valueChanged, this, [this] {
        if (!quiet_)
            quantityChanged();
    });
    connect(apply_, &QPushButton::clicked, this, &PlantMoveScreen::apply);

    // Row 3 selects index 2, and row 0 gives -1, which leaves no gardener selected.
    // setCurrentIndex does not emit activated, so gardenerChosen has to be called by hand.
    ngr_->setCurrentIndex(grRow - 1);
    gardenerChosen(grRow);
    resize(520, 640);
    finishInit();
}

PlantMoveScreen::~PlantMoveScreen() = default;

// Returns a function that builds the screen from an untyped argument map; fromMap turns the map
// into the typed arguments the constructor needs.
ScreenFactory PlantMoveScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantMoveScreen>(context, MovePlantContract::Args::fromMap(args), parent);
    };
}

// Reads the areas of the gardener at row grRow and rebuilds the list from them. narea_ and
// narea_list_ must keep the same order and length, because a list row is used directly as an index
// into narea_.
void PlantMoveScreen::fillnarea(int grRow)
{
    Session& s = session();
    const qint64 grno = recordAt(s, s.gr, grRow).value_or(0);
    narea_ = plantdata::gardenerAreas(s, grno, QString());
    narea_list_->clear();
    for (const PickRow& r : narea_)
        narea_list_->addItem(r.text);
    // A refill leaves no area chosen, so Apply stays off until areaPicked accepts one.
    narea_list_->setCurrentRow(-1);
    apply_->setEnabled(false);
}

// Resets the target half of the screen, since the old highlight and present quantity belonged to
// the former gardener's area. With 1 to move and 0 present, the projected quantity starts at 1.
void PlantMoveScreen::gardenerChosen(int row)
{
    fillnarea(row);
    quiet_ = true;
    moveQty_->setValue(1);
    quiet_ = false;
    in2_->setText(QStringLiteral("No"));
    presentQty_ = 0;
    present_->setText(QStringLiteral("0"));
    newQty_->setText(QStringLiteral("1"));
}

void PlantMoveScreen::areaPicked()
{
    Session& s = session();
    const int row = narea_list_->currentRow();
    // currentRow is -1 when nothing is highlighted, and the row indexes narea_ below, so both ends
    // are checked.
    if (row < 0 || row >= narea_.size()) {
        prompter().message(QStringLiteral("Highlight a NEW Area"), QStringLiteral("Hint"), Icon::Exclamation);
        apply_->setEnabled(false);
        return;
    }
    // The second extra value marks a division. Its presence is tested first, so a row with fewer
    // values is treated as an ordinary area.
    if (narea_[row].more.size() > 1 && narea_[row].more[1].toBool()) {
        prompter().message(
            QStringLiteral(
                "You cannot add Plants to a Division\n\nSelect an AREA, not a Division, and try again"),
            QStringLiteral("Hint"), Icon::Exclamation);
        apply_->setEnabled(false);
        return;
    }
    const int gr = ngr_->currentIndex();
    const qint64 grno = keyAt(s.gr, gr + 1).value_or(0);
    // An empty result and a quantity of 0 differ: the first shows No, the second Yes, and both
    // show 0 as the present quantity.
    const auto here = gardenQuantity(s.data(), plantno_, grno, narea_[row].key.toLongLong());
    in2_->setText(here ? QStringLiteral("Yes") : QStringLiteral("No"));
    presentQty_ = here.value_or(0);
    present_->setText(QString::number(presentQty_));
    // Zero cannot be moved, so it becomes 1 before the projection is worked out.
    if (moveQty_->value() == 0) {
        quiet_ = true;
        moveQty_->setValue(1);
        quiet_ = false;
    }
    // Moving 3 plants to an area that holds 5 shows 8.
    newQty_->setText(QString::number(moveQty_->value() + presentQty_));
    apply_->setEnabled(true);
}

// Recalculates the projection after the user changes the quantity. It needs a highlighted area,
// because presentQty_ has no meaning without one.
void PlantMoveScreen::quantityChanged()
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
    // The source quantity is the upper limit: with 4 plants there, typing 9 puts 4 back. Zero is
    // left in the box here and refused by apply.
    if (moveQty_->value() > args_.qty) {
        quiet_ = true;
        moveQty_->setValue(int(args_.qty));
        quiet_ = false;
    }
    newQty_->setText(QString::number(moveQty_->value() + presentQty_));
}

void PlantMoveScreen::apply()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    const int gr = ngr_->currentIndex();
    const int row = narea_list_->currentRow();
    // With disable set, the user has to pick an area again, as areaPicked is what turns Apply back
    // on. Without it the button stays usable, which suits a quantity that can be corrected in
    // place.
    auto refuse = [this](const QString& text, const QString& title, QWidget* focus, bool disable) {
        prompter().message(text, title, Icon::Exclamation);
        focus->setFocus();
        if (disable)
            apply_->setEnabled(false);
    };
    const QString again = QStringLiteral(" is Invalid\n\nMake a selection and try again");
    if (gr < 0 || gr >= s.gr.size())
        return refuse(s.param1().trimmed() + again, QStringLiteral("WARNING"), ngr_, true);
    if (row < 0 || row >= narea_.size())
        return refuse(s.param2().trimmed() + again, QStringLiteral("WARNING"), narea_list_, true);
    const std::optional<qint64> toGrno = recordAt(s, s.gr, gr + 1);
    if (s.isNoRecord(narea_[row].key) || !toGrno)
        return refuse(QStringLiteral("Invalid Area"), QStringLiteral("Warning"), ngr_, false);
    // Both parts must match for a refusal: the same area number under another gardener is a
    // different place.
    if (*toGrno == fromGrno_ && narea_[row].key.toLongLong() == fromArea_)
        return refuse(
            QStringLiteral("Details 1 are the same as Details 2\n\nMake a valid selection and try again"),
            QStringLiteral("WARNING"), ngr_, true);
    // A negative quantity would take plants from the new area: never moved.
    if (moveQty_->value() < 0)
        return refuse(QStringLiteral("Quantity to move cannot be less than zero"), QStringLiteral("WARNING"),
                      moveQty_, false);
    // The sum can be zero with a quantity above zero only where the present quantity is negative:
    // 3 moved onto -3 would leave 0.
    if (moveQty_->value() + presentQty_ == 0 || moveQty_->value() == 0)
        return refuse(QStringLiteral("New Quantity cannot be zero"), QStringLiteral("WARNING"), moveQty_,
                      false);
    PlantMove move;
    move.plantno = plantno_;
    move.fromGrno = fromGrno_;
    move.fromArea = fromArea_;
    move.toGrno = *toGrno;
    move.toArea = narea_[row].key.toLongLong();
    move.qty = moveQty_->value();
    // A missing source keeps the screen open with Apply off. The two successful results differ
    // only in their message and both go on to accept.
    switch (movePlant(s, move)) {
    case MoveResult::SourceMissing:
        prompter().message(QStringLiteral("Record not found for area 1. Operation aborted. Press a key"),
                           QStringLiteral("Warning"), Icon::Exclamation);
        apply_->setEnabled(false);
        return;
    case MoveResult::AddedToExisting:
        prompter().message(QStringLiteral("Added to existing quantity in new area\n"),
                           QStringLiteral("Status message"), Icon::Exclamation);
        break;
    case MoveResult::Moved:
        prompter().message(QStringLiteral("Added.. Move operation completed succesfully"),
                           QStringLiteral("Status message"), Icon::Exclamation);
        break;
    }
    accept();
}

} // namespace mb::specimens
