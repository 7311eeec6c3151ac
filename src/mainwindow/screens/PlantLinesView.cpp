#include "mainwindow/screens/PlantLinesView.h"

#include "mainwindow/PlantsList.h"
#include "mainwindow/screens/ListModels.h"

#include <QStyleOptionViewItem>

#include <algorithm>

namespace mb {

PlantLinesView::PlantLinesView(mainwindow::WindowState& state, mainwindow::ListKind kind, const QString& name,
                               QWidget* parent)
    : QListView(parent), state_(state), kind_(kind)
{
    setObjectName(name);
    model_ = new ListLinesModel([this] { return state_.lines(kind_); }, this);
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&state, &mainwindow::WindowState::linesChanged, this, [this](mainwindow::ListKind changed) {
        if (changed != kind_)
            return;
        model_->setStreamedLineSize({});
        model_->reload();
        measureStreamedLines();
        armOrdering();
    });
}

PlantLinesView::~PlantLinesView() = default;

mainwindow::LinesView PlantLinesView::lines() const
{
    return state_.lines(kind_);
}

void PlantLinesView::measureStreamedLines()
{
    if (!lines().source())
        return;
    // The lines of the first block, made for the first screen anyway.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QSize size;
    const int rows = std::min(model_->rowCount(), int(mainwindow::StreamedPlantLines::kBlock));
    for (int r = 0; r < rows; ++r)
        size = size.expandedTo(itemDelegate()->sizeHint(option, model_->index(r, 0)));
    model_->setStreamedLineSize(size);
}

void PlantLinesView::readOrderWhenIdle(Clock& clock)
{
    ordering_ = clock.timer([this] { orderMore(); });
    armOrdering();
}

void PlantLinesView::armOrdering()
{
    if (!ordering_)
        return;
    const mainwindow::LineSource* source = lines().source();
    if (source && !source->complete())
        ordering_->start(0);
    else
        ordering_->stop();
}

void PlantLinesView::orderMore()
{
    mainwindow::LineSource* source = lines().source();
    if (!source)
        return;
    const int row = selectedRow();
    const std::optional<mainwindow::ListPick> pick = selectedLine();
    const bool more = source->orderSome();
    // Another program wrote while the order was read: the list is shown again
    // at its new count, the chosen plant still chosen.
    if (lines().size() != model_->rowCount()) {
        model_->reload();
        measureStreamedLines();
        int again = row;
        if (pick && pick->specimen == 0)
            again = mainwindow::rowOfPlant(lines(), pick->plantno, state_.session().initno);
        else if (row >= lines().size())
            again = int(lines().size()) - 1;
        selectRow(again);
        emit recounted();
    }
    if (more)
        ordering_->start(0);
}

int PlantLinesView::selectedRow() const
{
    return selectedListRow(*this);
}

void PlantLinesView::selectRow(int row)
{
    selectListRow(*this, row);
}

std::optional<mainwindow::ListPick> PlantLinesView::selectedLine() const
{
    return mainwindow::pickAt(lines(), selectedRow());
}

void PlantLinesView::reload()
{
    model_->reload();
}

int PlantLinesView::showSpecimens(int row)
{
    const int at = state_.showSpecimens(kind_, row);
    selectRow(at);
    return at;
}

int PlantLinesView::putUnder(int row, const mainwindow::ListLines& specimenLines)
{
    const int at = state_.putUnder(kind_, row, specimenLines);
    selectRow(at);
    return at;
}

} // namespace mb
