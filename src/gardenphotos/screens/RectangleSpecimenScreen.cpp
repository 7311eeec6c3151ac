/*
 * Shows the specimens of one plant in one garden area and ties the chosen one to a rectangle. The
 * constructor reads the specimens once into smns_ and fills the list widget in the same order, so
 * a row number in the widget is also an index into smns_. The Select button and the double click
 * check the selection separately, then both go through choose, which writes the tie and closes the
 * screen when that succeeds.
 */
#include "gardenphotos/screens/RectangleSpecimenScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "gardenphotos/RectangleEdits.h"
#include "platform/prompter/Prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");

} // namespace

RectangleSpecimenScreen::RectangleSpecimenScreen(ScreenContext& context,
                                                 const RectangleSpecimenContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    setWindowTitle(QStringLiteral("ZK100S88 - Linking a co-ordinate record to a specimen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const Session& s = session();
    // The area is named by the pair grno and gnareacd. The lines are read here once and are not
    // refreshed while the screen is open.
    smns_ = gardenphotos::areaSpecimens(s.data(), args.plantno, args.grno, args.gnareacd, s.today, s.datefmt);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Plant Name"), this), 0, 0);
    grid->addWidget(shownBox(this, QStringLiteral("txtPlname"), args.plantName), 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Garden Area"), this), 1, 0);
    grid->addWidget(shownBox(this, QStringLiteral("txtArea"), args.areaName), 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Specimens for this plant in THIS garden area"), this), 2, 0, 1,
                    3);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("SMNSindx"));
    // The placeholder line exists in the widget alone: smns_ stays empty, so row 0 is then no
    // valid index and both handlers test smns_ for it.
    if (smns_.isEmpty())
        list_->addItem(QStringLiteral("None Defined"));
    for (const gardenphotos::SpecimenLine& l : std::as_const(smns_))
        list_->addItem(l.text);
    list_->setCurrentRow(-1);
    grid->addWidget(list_, 3, 0, 1, 3);
    grid->addWidget(
        new QLabel(QStringLiteral("Double click on a line to select a Specimen (or Click Select)"), this), 4,
        0, 1, 3);
    auto* selectButton = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    grid->addWidget(selectButton, 5, 1);
    grid->addWidget(close, 5, 2);

    connect(selectButton, &QPushButton::clicked, this, &RectangleSpecimenScreen::select);
    connect(list_, &QListWidget::itemDoubleClicked, this, &RectangleSpecimenScreen::doubleClicked);
    resize(520, 360);
    finishInit();
}

void RectangleSpecimenScreen::select()
{
    // Tested before the selection, so that with no specimens the screen closes whether or not the
    // placeholder line is highlighted.
    if (smns_.isEmpty()) {
        prompter().message(
            QStringLiteral("NO specimens have been defined for this plant\nThis screen will now "
                           "close\n\nRight click on the name of a plant in the next screen to add "
                           "a specimen"),
            kWarning, Icon::Question);
        close();
        return;
    }
    const int row = list_->currentRow();
    // In Qt a row can be current without being selected, so a current row alone is not taken as
    // the user's choice.
    if (row < 0 || !list_->item(row)->isSelected()) {
        prompter().notice(QStringLiteral("Select a specimen from the list"), kWarning, Icon::Question, 1000);
        return;
    }
    choose(row);
}

void RectangleSpecimenScreen::doubleClicked()
{
    const int row = list_->currentRow();
    if (row < 0) {
        prompter().message(QStringLiteral("Highlight a line displaying the required Species "), kWarning,
                           Icon::Exclamation);
        list_->setFocus();
        return;
    }
    if (smns_.isEmpty())
        return; // "None Defined" names no specimen
    choose(row);
}

void RectangleSpecimenScreen::choose(int row)
{
    if (row < 0 || row >= smns_.size())
        return;
    // When the tie is not made the screen stays open, and another line can be chosen.
    if (gardenphotos::tieRectangle(session(), prompter(), args_.picdetsRecno, smns_[row].recno))
        close();
}

ScreenFactory RectangleSpecimenScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<RectangleSpecimenScreen>(
            context, RectangleSpecimenContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
