/*
 * Offers the plants of a genus or species in a list and hands the chosen plant's number to the
 * caller. The constructor loads plants_ and fills list_ from it in the same order, so a row of the
 * list is an index into plants_, and select() relies on that. The Select button and a double click
 * both end in select(); Back and Escape reject the dialog with no result set.
 */
#include "photolink/screens/SelectPlantScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/screens/GardensWidgets.h"
#include "platform/prompter/Prompter.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

SelectPlantScreen::SelectPlantScreen(ScreenContext& context, const SelectPlantContract::Args& args,
                                     QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("Select a Plant - ZK630S04"));
    Session& s = session();
    plants_ = photolink::plantsOfTaxon(s, args.genuscd, args.speciescd, args.mode == QLatin1String("G"));
    // An empty taxon still gets one row. Choosing "None" returns the session's initno just as a
    // plant would return its number, so a caller has to tell the two apart.
    if (plants_.isEmpty())
        plants_ << photolink::TaxonPlant{QStringLiteral("None"), s.initno};
    QStringList lines;
    for (const photolink::TaxonPlant& p : plants_)
        lines << p.text;
    list_ = namedList(this, QStringLiteral("List1"));
    gardens::fillLines(list_, lines, 1);
    auto* selectButton = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    auto* back = pushButton(this, QStringLiteral("cmdBack"), QStringLiteral("Back"));
    back->setShortcut(Qt::Key_Escape);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(selectButton, &QPushButton::clicked, this, &SelectPlantScreen::select);
    connect(list_, &QListWidget::itemDoubleClicked, this, &SelectPlantScreen::select);

    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("Select a plant from this list"), this));
    box->addWidget(list_);
    box->addLayout(footRow({selectButton}, {back}));
    resize(480, 360);
    finishInit();
}

void SelectPlantScreen::select()
{
    const int row = list_->currentRow();
    // The current row is -1 while nothing is chosen; the screen then stays open after the message.
    if (row < 0 || row >= plants_.size()) {
        prompter().message(QStringLiteral("Select a plant"), QStringLiteral("Help message"), Icon::Question);
        return;
    }
    SelectPlantContract::Result chosen;
    chosen.plantno = plants_[row].plantno;
    // The result is set before accept() ends the dialog, so it is in place when the caller goes
    // on.
    setResults(chosen);
    accept();
}

ScreenFactory SelectPlantScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SelectPlantScreen>(context, SelectPlantContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
