#include "mainwindow/screens/ListModels.h"

#include <QItemSelectionModel>
#include <QListView>

namespace mb {

ListLinesModel::ListLinesModel(const mainwindow::ListLines& lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines), rows_(int(lines.size()))
{
}

int ListLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant ListLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= lines_.size())
        return {};
    const mainwindow::ListLine& l = lines_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return l.text;
    case PlantnoRole:
        return l.plantno;
    case RefRole:
        return l.ref;
    case QtyRole:
        return l.qty;
    case OrderRowRole:
        return l.orderRow;
    default:
        return {};
    }
}

void ListLinesModel::reload()
{
    beginResetModel();
    rows_ = int(lines_.size());
    endResetModel();
}

TextRowsModel::TextRowsModel(std::function<int()> count, std::function<QString(int)> text, QObject* parent)
    : QAbstractListModel(parent), count_(std::move(count)), text_(std::move(text)), rows_(count_())
{
}

int TextRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant TextRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_ || index.row() >= count_())
        return {};
    return text_(index.row());
}

void TextRowsModel::reload()
{
    beginResetModel();
    rows_ = count_();
    endResetModel();
}

int selectedListRow(const QListView& view)
{
    const QModelIndex i = view.currentIndex();
    return i.isValid() && view.selectionModel()->isSelected(i) ? i.row() : -1;
}

void selectListRow(QListView& view, int row)
{
    if (row < 0 || !view.model() || row >= view.model()->rowCount()) {
        view.selectionModel()->clear();
        return;
    }
    const QModelIndex i = view.model()->index(row, 0);
    view.selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    view.scrollTo(i);
}

} // namespace mb
