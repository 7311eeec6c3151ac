/*
 * Feeds the window's plant lists and drop-down pickers from data kept elsewhere, read through
 * callbacks, and stores just a row count here. That count moves only between the begin and end
 * calls of a reset or insert, so view and model agree on it even when the source has already
 * changed; the owner therefore has to report each change of the source. Two free functions read
 * and set the chosen row of a view.
 */
#include "mainwindow/screens/ListModels.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

namespace mb {

ListLinesModel::ListLinesModel(std::function<mainwindow::LinesView()> lines, QObject* parent)
    : QAbstractListModel(parent), lines_(std::move(lines)), rows_(int(lines_().size()))
{
}

int ListLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant ListLinesModel::data(const QModelIndex& index, int role) const
{
    const mainwindow::LinesView lines = lines_();
    // The source may have shrunk since the last reload, so the row is checked against the kept
    // count and the present size; a stale row gives an empty value.
    if (!index.isValid() || index.row() >= rows_ || index.row() >= lines.size())
        return {};
    if (role == Qt::SizeHintRole)
        return lines.source() && lineSize_.isValid() ? QVariant(lineSize_) : QVariant();
    const mainwindow::ListLine l = lines.at(index.row());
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

QModelIndexList ListLinesModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                      Qt::MatchFlags flags) const
{
    // The search by typing asks for one line starting with the keys typed.
    const bool typed = (flags & Qt::MatchTypeMask).toInt() == Qt::MatchStartsWith;
    // The stock search does everything else: lists that are not streamed, other roles, and
    // searches for more than one hit.
    if (!lines_().source() || role != Qt::DisplayRole || !start.isValid() || hits != 1 || !typed)
        return QAbstractListModel::match(start, role, value, hits, flags);
    const QString text = value.toString();
    const Qt::CaseSensitivity cs =
        flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int span = std::min(rows_, kStreamedSearchRows);
    for (int i = 0; i < span; ++i) {
        int row = start.row() + i;
        if (row >= rows_) {
            if (!flags.testFlag(Qt::MatchWrap))
                break;
            // With 10 rows and a start at row 8, the third step gives 10, which wraps to row 0.
            // One subtraction is enough, as the span never exceeds the row count.
            row -= rows_;
        }
        const QString shown = data(index(row, 0), Qt::DisplayRole).toString();
        if (shown.startsWith(text, cs))
            return {index(row, 0)};
    }
    return {};
}

void ListLinesModel::reload()
{
    beginResetModel();
    rows_ = int(lines_().size());
    endResetModel();
}

void ListLinesModel::insertLines(int row, int count)
{
    if (count <= 0)
        return;
    // Qt wants the last row inclusive: 3 lines at row 5 are rows 5 to 7.
    beginInsertRows({}, row, row + count - 1);
    rows_ += count;
    endInsertRows();
}

void ListLinesModel::linesChanged(int first, int last)
{
    if (first <= last && first < rows_)
        emit dataChanged(index(first, 0), index(std::min(last, rows_ - 1), 0));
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

int selectedListRow(const QAbstractItemView& view)
{
    const QModelIndex i = view.currentIndex();
    // A view can keep a current row that is no longer selected; that counts as no row.
    return i.isValid() && view.selectionModel()->isSelected(i) ? i.row() : -1;
}

void selectListRow(QAbstractItemView& view, int row)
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
