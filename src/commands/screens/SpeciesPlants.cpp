/*
 * Lists the candidate plants in display order and returns the chosen one as its place in the
 * caller's own order. The constructor sorts positions rather than plants and stores each position
 * in its row, so useThis() can answer from the row alone. An empty result is set at the start and
 * replaced when a plant is confirmed.
 */
#include "commands/screens/SpeciesPlants.h"

#include "frame/screens/Controls.h"
#include "plantdata/PlantLists.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace mb::commands {

namespace {

constexpr int kRecnoRole = Qt::UserRole;
constexpr int kPlantnoRole = Qt::UserRole + 1;

} // namespace

SpeciesPlants::SpeciesPlants(ScreenContext& context, const SpeciesPlantsContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(kCaption);
    // Set before anything can close the dialog, so that Cancel leaves selRecno at 0.
    setResults(SpeciesPlantsContract::Result{});

    auto* prompt = new QLabel(QStringLiteral("Select ONE plant from this list"), this);
    prompt->setObjectName(QStringLiteral("lb_Select"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("PLTSx"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    // The mode changes the button's caption and nothing else; the result has the same form either
    // way.
    const bool garden = args.mode == QLatin1String("GARDEN");
    useThis_ = pushButton(this, QStringLiteral("cmdUseThis"),
                          garden ? QStringLiteral("Add to Garden") : QStringLiteral("Add to Spree"));
    connect(useThis_, &QPushButton::clicked, this, &SpeciesPlants::useThis);
    auto* cancel = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Shown in display order; each row keeps its position in the caller's list.
    const QVector<plantdata::PlantOrderRow>& rows = args.plorder;
    // Sorts indexes and leaves the caller's rows untouched. If the plants at 0, 1, 2 sort as
    // third, first, second, order becomes 1, 2, 0. Equal plants keep the caller's order because
    // the sort is stable.
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&rows](int a, int b) { return plantdata::disporderLess(rows[a], rows[b]); });
    for (int i : std::as_const(order)) {
        auto* item = new QListWidgetItem(rows[i].plname.trimmed(), list_);
        // Counted from 1 because 0 means nothing chosen: with order 1, 2, 0 the top row holds 2.
        item->setData(kRecnoRole, i + 1);
        item->setData(kPlantnoRole, rows[i].plantno);
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);

    auto* top = new QHBoxLayout;
    top->addWidget(prompt, 1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(useThis_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(420, 260);
    finishInit();
}

ScreenFactory SpeciesPlants::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpeciesPlants>(context, SpeciesPlantsContract::Args::fromMap(args), parent);
    };
}

void SpeciesPlants::useThis()
{
    // Qt lets Ctrl+click clear a single selection, so nothing may be selected although the first
    // row was preselected. The dialog then stays open for another try.
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    if (chosen.isEmpty()) {
        prompter().message(QStringLiteral("Invalid selection"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    SpeciesPlantsContract::Result r;
    r.selRecno = chosen.first()->data(kRecnoRole).toInt();
    setResults(r);
    accept();
}

} // namespace mb::commands
