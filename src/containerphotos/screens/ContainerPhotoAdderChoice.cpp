// Page 3 of the container photo adder: choosing another fill to link to.
#include "containerphotos/screens/ContainerPhotoAdderScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace mb::containerphotos {

namespace {

// Refills the box from the lines in their order, so a box index is also an index into them; each
// line's key goes along as item data. Row -1 leaves nothing chosen.
void fillCombo(QComboBox* box, const QVector<PickLine>& lines, int row)
{
    // Holds back the index-change signals that clear, addItem and setCurrentIndex would emit
    // during the refill.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PickLine& l : lines)
        box->addItem(l.text, l.key);
    box->setCurrentIndex(row);
}

} // namespace

// Only creates, places and connects the controls. The lists stay empty until showChoice, which
// uses these pointers unchecked, so this has to run first.
void ContainerPhotoAdderScreen::buildChoicePage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    types_ = pickBox(page, QStringLiteral("pottypesx"));
    containers_ = new QListWidget(page);
    containers_->setObjectName(QStringLiteral("potcdsx"));
    items_ = pickBox(page, QStringLiteral("potItemsx"));
    fills_ = pickBox(page, QStringLiteral("potfillsx"));
    choiceFill_ = shownBox(page, QStringLiteral("fillde"), {});
    specimens_ = new QListWidget(page);
    specimens_->setObjectName(QStringLiteral("splistx"));
    choicePot_ = shownBox(page, QStringLiteral("potde"), {});
    // Shown for information: what is typed here is not kept.
    buyDate_ = new QLineEdit(page);
    buyDate_->setObjectName(QStringLiteral("buyDT"));
    qty_ = new QLineEdit(page);
    qty_->setObjectName(QStringLiteral("qty"));
    auto* select = pushButton(page, QStringLiteral("cmdselect"), QStringLiteral("Select this item"));
    auto* done1 = pushButton(page, QStringLiteral("Command1"), QStringLiteral("Done"));
    auto* done2 = pushButton(page, QStringLiteral("Command2"), QStringLiteral("Done"));
    wireCloseButton(done1);
    wireCloseButton(done2);

    grid->addWidget(new QLabel(QStringLiteral("Container Type"), page), 0, 0);
    grid->addWidget(types_, 0, 1, 1, 2);
    grid->addWidget(done1, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Container Names"), page), 1, 0);
    grid->addWidget(containers_, 2, 0, 3, 3);
    grid->addWidget(choicePot_, 5, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Buy Date"), page), 6, 0);
    grid->addWidget(buyDate_, 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Quantity"), page), 6, 2);
    grid->addWidget(qty_, 6, 3);
    grid->addWidget(new QLabel(QStringLiteral("Select a Container Item"), page), 7, 0);
    grid->addWidget(items_, 7, 1);
    grid->addWidget(new QLabel(QStringLiteral("Select a Fill No."), page), 7, 2);
    grid->addWidget(fills_, 7, 3);
    grid->addWidget(new QLabel(QStringLiteral("Fill Description"), page), 8, 0);
    grid->addWidget(choiceFill_, 8, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Specimens in this Item and this Fill"), page), 9, 0);
    grid->addWidget(specimens_, 10, 0, 1, 4);
    grid->addWidget(select, 11, 0);
    grid->addWidget(done2, 11, 3);

    // These signals come from the user's own act, not from rows set by code, so showChoice can
    // refill the lists without running the choose steps again.
    connect(types_, &QComboBox::activated, this, &ContainerPhotoAdderScreen::typeChosen);
    connect(containers_, &QListWidget::itemClicked, this, &ContainerPhotoAdderScreen::containerChosen);
    connect(items_, &QComboBox::activated, this, &ContainerPhotoAdderScreen::itemChosen);
    connect(fills_, &QComboBox::activated, this, &ContainerPhotoAdderScreen::fillChosen);
    connect(select, &QPushButton::clicked, this, &ContainerPhotoAdderScreen::selectItem);
}

// Redraws the whole page from choice_, since one choice can change the lists and boxes that follow
// from it. The constructor calls it once, and each choose step again.
void ContainerPhotoAdderScreen::showChoice()
{
    // The type row is taken from the box itself, as the other rows are from choice_. It is read
    // before fillCombo clears the box, and the -1 of a box not yet filled becomes 0.
    fillCombo(types_, choice_.types, std::max(types_->currentIndex(), 0));
    {
        // The blocker lives only in this block, so the list signals again once it is refilled.
        const QSignalBlocker quiet(containers_);
        containers_->clear();
        for (const PickLine& l : choice_.containers)
            containers_->addItem(l.text);
        containers_->setCurrentRow(choice_.containerRow);
    }
    fillCombo(items_, choice_.items, choice_.itemRow);
    fillCombo(fills_, choice_.fills, choice_.fillRow);
    choicePot_->setText(choice_.potde);
    buyDate_->setText(choice_.buyDate);
    qty_->setText(choice_.qty);
    choiceFill_->setText(choice_.fillBox);
    // Clearing first drops the specimens of the fill shown before, also when the new one has none.
    specimens_->clear();
    for (const ContentLine& l : choice_.specimens)
        specimens_->addItem(l.text);
    if (specimens_->count() > 0)
        specimens_->setCurrentRow(0);
}

// Like the three handlers below, passes the picked row with choice_ to its choose function and
// then redraws. None of them touches target_, so picking here does not yet change where add links.
void ContainerPhotoAdderScreen::typeChosen()
{
    chooseType(session(), prompter(), choice_, types_->currentIndex());
    showChoice();
}

void ContainerPhotoAdderScreen::containerChosen()
{
    // The row counts as a position in choice_.containers, because showChoice adds the lines in
    // that order.
    chooseContainer(session(), prompter(), choice_, containers_->currentRow());
    showChoice();
}

void ContainerPhotoAdderScreen::itemChosen()
{
    chooseItem(session(), prompter(), choice_, items_->currentIndex());
    showChoice();
}

void ContainerPhotoAdderScreen::fillChosen()
{
    chooseFill(session(), prompter(), choice_, fills_->currentIndex());
    showChoice();
}

void ContainerPhotoAdderScreen::selectItem()
{
    // Here the choice becomes the fill that add links to. Leaving the page any other way keeps the
    // earlier target.
    target_ = selectThisItem(choice_);
    showTarget();
    // Page 0 is the pick page, where showTarget has just put the new container, item and fill.
    pages_->setCurrentIndex(0);
}

} // namespace mb::containerphotos
