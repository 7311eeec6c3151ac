#include "mainwindow/screens/PlantLinesView.h"

#include "mainwindow/screens/ListModels.h"

namespace mb {

PlantLinesView::PlantLinesView(mainwindow::WindowState& state, mainwindow::ListKind kind, const QString& name,
                               QWidget* parent)
    : QListView(parent), state_(state), kind_(kind)
{
    setObjectName(name);
    model_ = new ListLinesModel(state.lines(kind), this);
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&state, &mainwindow::WindowState::linesChanged, this, [this](mainwindow::ListKind changed) {
        if (changed == kind_)
            model_->reload();
    });
}

const mainwindow::ListLines& PlantLinesView::lines() const
{
    return state_.lines(kind_);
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
