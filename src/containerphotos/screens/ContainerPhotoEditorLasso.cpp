// Page 1 of the container photo editor: the fill's specimens and the
// rectangles that mark them on the photo.
#include "containerphotos/screens/ContainerPhotoEditorScreen.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/screens/RectangleMarking.h"
#include "photostore/screens/RectanglePhoto.h"
#include "platform/prompter/Prompter.h"
#include "taxonomy/screens/PlantRenameContract.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::containerphotos {

namespace {

const QString kWarning = QStringLiteral("Warning");

} // namespace

// Fills page 1 with the specimen list and buttons it makes here, and with the labels, rectangle
// list, marking controls and photo that the frame already holds. Those frame members are used at
// once, so the frame's constructor has to have run first.
void ContainerPhotoEditorScreen::buildPage1(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    v->addLayout(grid);

    auto* title = new QLabel(QStringLiteral("Lasso Photo CoOrdinates"), page);
    title->setObjectName(QStringLiteral("lb_GOTOpage1"));
    auto* toPage2 = pushButton(page, QStringLiteral("GOTOpage2"), QStringLiteral("Photo Title and Notes"));
    auto* zoomButton = pushButton(page, QStringLiteral("ZOOM"), QStringLiteral("Photo - Zoom "));
    auto* editPlant = pushButton(page, QStringLiteral("EditPLANT"), QStringLiteral("Edit Plant Profile"));
    splistx_ = namedList(page, QStringLiteral("splistx"));
    // The filter of the garden photo editor; here choosing either changes nothing.
    const PlantFilter filter = addPlantFilter(page);
    // Both stay hidden until showSpecimen has a specimen's name and heading to put in them.
    lblCoOrd1_->hide();
    lblCoOrd2_->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addWidget(toPage2);
    top->addWidget(zoomButton);
    top->addWidget(editPlant);
    top->addStretch();
    grid->addLayout(top, 0, 0, 1, 2);
    auto* options = new QHBoxLayout;
    options->addWidget(filter.inArea);
    options->addWidget(filter.withRects);
    options->addStretch();
    grid->addLayout(options, 1, 0);
    // The list spans rows 2 to 4, so it stands beside the second label, the rectangle list and the
    // marking buttons in the right column.
    grid->addWidget(splistx_, 2, 0, 3, 1);
    grid->addWidget(lblCoOrd1_, 1, 1);
    grid->addWidget(lblCoOrd2_, 2, 1);
    grid->addWidget(onepx_, 3, 1);
    auto* coords = new QGridLayout;
    coords->addWidget(coordMsg1_, 0, 0, 1, 3);
    coords->addWidget(coordMsg2_, 1, 0, 1, 3);
    coords->addWidget(add_, 2, 0);
    coords->addWidget(change_, 2, 1);
    coords->addWidget(delete_, 2, 2);
    coords->addWidget(marking_->first(), 3, 0);
    coords->addWidget(marking_->second(), 3, 1);
    marking_->parkBeside(editPlant);
    grid->addLayout(coords, 4, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    v->addWidget(photo_, 1);

    connect(toPage2, &QPushButton::clicked, this, [this] { showPage(2); });
    connect(zoomButton, &QPushButton::clicked, this, [this] { zoom(); });
    connect(editPlant, &QPushButton::clicked, this, &ContainerPhotoEditorScreen::editPlant);
    // Listens to clicks, not to row changes: when fillsplist or afterLastDeleted sets the current
    // row from code, this slot does not run and the chosen specimen stays as those methods leave
    // it.
    connect(splistx_, &QListWidget::itemClicked, this, [this] { chooseSpecimen(); });
    // The list's mouse events arrive at its viewport, so a filter on the list itself would miss
    // the right clicks that eventFilter looks for.
    splistx_->viewport()->installEventFilter(this);
}

// Turns a right-button release over the specimen list into the shortcut menu and swallows it.
// Other events go on to the base class, which the rest of the screen needs.
bool ContainerPhotoEditorScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && watched == splistx_->viewport() &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        specimenMenu();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// Rebuilds splist_ and the widget together in the same order, so row i of the widget is
// splist_[i]; the menu, the click and the plant editor all rely on that. It highlights the first
// row but leaves plantno_ and specimenNo_ alone.
void ContainerPhotoEditorScreen::fillsplist()
{
    const Session& s = session();
    splist_ = editorSpecimenLines(s, picno_, {args_.potcd, args_.potno, args_.fillno});
    const QSignalBlocker block(splistx_);
    splistx_->clear();
    for (const EditorSpecimenLine& l : std::as_const(splist_))
        splistx_->addItem(l.text);
    splistx_->setCurrentRow(0);
}

// Puts the screen back to no specimen chosen: with specimenNo_ at 0, chosen() answers false.
void ContainerPhotoEditorScreen::initonep()
{
    plantno_ = 0;
    specimenNo_ = 0;
    resetRectangles();
}

// A click on the specimen list.
void ContainerPhotoEditorScreen::chooseSpecimen()
{
    const std::optional<ChosenSpecimen> chosen =
        chooseSpecimenLine(session(), prompter(), splist_, splistx_->currentRow());
    // Without an answer the specimen chosen before stays in force, along with its rectangles.
    if (!chosen)
        return;
    plantno_ = chosen->plantno;
    specimenNo_ = chosen->specimenno;
    showSpecimen();
}

// The chosen specimen's rectangles, the one just written selected.
void ContainerPhotoEditorScreen::showSpecimen()
{
    const gardenphotos::RectList list =
        gardenphotos::specimenRectangles(names_, picno_, plantno_, specimenNo_, callrecno_);
    lblCoOrd1_->setText(list.name);
    lblCoOrd2_->setText(list.heading);
    lblCoOrd1_->show();
    lblCoOrd2_->show();
    showRects(list);
    // A specimen without rectangles has no first one to show, so the marking is left as showRects
    // put it.
    if (list.count > 0)
        marking_->showStored(onep_.first().rect); // the first in record order
}

gardenphotos::RectangleAdd ContainerPhotoEditorScreen::adding(const photostore::StoredRect& drawn) const
{
    // No garden area: on a container photo it would mark one for the garden
    // photo screens.
    return {picno_, plantno_, specimenNo_, 0, 0, drawn};
}

// The specimen's line chosen again in the rebuilt list, or none.
void ContainerPhotoEditorScreen::afterLastDeleted()
{
    // The row may move when the list is rebuilt, so the specimen is found again by plant and
    // specimen number together. If the fill no longer lists it, the loop ends without a match and
    // initonep clears the choice.
    const qint64 plant = plantno_, specimen = specimenNo_;
    fillsplist();
    for (int i = 0; i < splist_.size(); ++i)
        if (splist_[i].plantno == plant && splist_[i].specimenno == specimen) {
            splistx_->setCurrentRow(i);
            showSpecimen();
            return;
        }
    initonep();
}

// The specimen list's shortcut menu.
void ContainerPhotoEditorScreen::specimenMenu()
{
    // Works on the highlighted row, not on plantno_, so the menu can act on a specimen whose
    // rectangles are not shown. An empty list gives row -1 and no menu.
    const int row = splistx_->currentRow();
    if (row < 0 || row >= splist_.size() || session().isNoRecord(splist_[row].plantno))
        return;
    if (!names_.parts(splist_[row].plantno)) {
        prompter().message(QStringLiteral("Record not found in PLANTS"), kWarning, Icon::Question);
        return;
    }
    if (menu_->showMenu({QStringLiteral("\\<Edit Plant Profile"), kMenuSeparator, QString()}) == 1)
        editPlant();
}

// Reached from the button as well as the menu, so it repeats the row and name checks; here a
// missing name ends it without a message.
void ContainerPhotoEditorScreen::editPlant()
{
    const int row = splistx_->currentRow();
    if (row < 0 || row >= splist_.size() || session().isNoRecord(splist_[row].plantno))
        return;
    const qint64 plantno = splist_[row].plantno;
    if (!names_.parts(plantno))
        return;
    if (openChild<PlantRenameContract>(QStringLiteral("XXXX"), {plantno}).quitting)
        return;
    // A new name shows at once.
    fillsplist();
    // fillsplist goes back to the first row, so the row edited is highlighted again afterwards.
    splistx_->setCurrentRow(row);
}

} // namespace mb::containerphotos
