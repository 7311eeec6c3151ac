#include "mainwindow/screens/PlantLinesView.h"

#include "mainwindow/PlantsList.h"
#include "mainwindow/screens/ListModels.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <limits>

namespace mb {

PlantLinesView::PlantLinesView(mainwindow::WindowState& state, mainwindow::ListKind kind, const QString& name,
                               QWidget* parent)
    : QAbstractItemView(parent), state_(state), kind_(kind)
{
    setObjectName(name);
    model_ = new ListLinesModel([this] { return state_.lines(kind_); }, this);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    const auto relayout = [this] {
        updateGeometries();
        viewport()->update();
    };
    connect(model_, &QAbstractItemModel::rowsInserted, this, relayout);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, relayout);
    connect(model_, &QAbstractItemModel::layoutChanged, this, relayout);
    connect(&state, &mainwindow::WindowState::linesChanged, this, [this](mainwindow::ListKind changed) {
        if (changed != kind_)
            return;
        const int before = shownSourceRows_;
        model_->reload();
        noteShown();
        armOrdering();
        // A streamed list read on meanwhile (a click, a step) counts its lines anew.
        if (lines().source() && shownSourceRows_ != before)
            emit recounted();
    });
}

PlantLinesView::~PlantLinesView() = default;

mainwindow::LinesView PlantLinesView::lines() const
{
    return state_.lines(kind_);
}

int PlantLinesView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

void PlantLinesView::measureLines()
{
    if (!model_)
        return;
    const bool streamed = lines().source() != nullptr;
    if (streamed)
        model_->setStreamedLineSize({});
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QSize size;
    const int rows = rowCount();
    const auto measure = [&](int r) {
        size = size.expandedTo(itemDelegate()->sizeHint(option, model_->index(r, 0)));
    };
    if (streamed) {
        // The lines of the first block, made for the first screen anyway.
        for (int r = 0; r < std::min(rows, int(mainwindow::StreamedPlantLines::kBlock)); ++r)
            measure(r);
        model_->setStreamedLineSize(size);
    } else if (rows > 0) {
        // A list made whole also shows the width of its last line, as it always has.
        measure(0);
        measure(rows - 1);
    }
    rowHeight_ = std::max(1, size.height() > 0 ? size.height() : option.fontMetrics.height());
    lineWidth_ = size.width();
}

void PlantLinesView::reset()
{
    QAbstractItemView::reset();
    measureLines();
    updateGeometries();
    viewport()->update();
}

void PlantLinesView::keyboardSearch(const QString& search)
{
    // A list still being read is read on as far as a search looks.
    if (lines().source()) {
        lines().reaches(std::max(0, currentIndex().row()) + ListLinesModel::kStreamedSearchRows);
        showRead(selectedRow(), selectedLine());
    }
    QAbstractItemView::keyboardSearch(search);
}

void PlantLinesView::doItemsLayout()
{
    // Also after a change of font or style, which changes the lines' size.
    measureLines();
    QAbstractItemView::doItemsLayout();
}

int PlantLinesView::rowsPerPage() const
{
    return std::max(1, viewport()->height() / rowHeight_);
}

int PlantLinesView::rowAtY(int y) const
{
    return y < 0 ? -1 : y / rowHeight_;
}

int PlantLinesView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PlantLinesView::verticalOffset() const
{
    const int value = verticalScrollBar()->value();
    return perItem() ? value * rowHeight_ : value;
}

bool PlantLinesView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

QRect PlantLinesView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    return {-horizontalOffset(), index.row() * rowHeight_ - verticalOffset(),
            std::max(lineWidth_, viewport()->width()), rowHeight_};
}

QModelIndex PlantLinesView::indexAt(const QPoint& point) const
{
    const int row = rowAtY(point.y() + verticalOffset());
    if (row < 0 || row >= rowCount())
        return {};
    return model()->index(row, 0, rootIndex());
}

void PlantLinesView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex())
        return;
    QScrollBar* bar = verticalScrollBar();
    const qint64 row = index.row();
    qint64 value = bar->value();
    if (perItem()) {
        const int page = rowsPerPage();
        switch (hint) {
        case EnsureVisible:
            if (row < value)
                value = row;
            else if (row >= value + page)
                value = row - page + 1;
            break;
        case PositionAtTop:
            value = row;
            break;
        case PositionAtBottom:
            value = row - page + 1;
            break;
        case PositionAtCenter:
            value = row - (page - 1) / 2;
            break;
        }
    } else {
        const qint64 top = row * rowHeight_;
        const qint64 height = viewport()->height();
        switch (hint) {
        case EnsureVisible:
            if (top < value)
                value = top;
            else if (top + rowHeight_ > value + height)
                value = top + rowHeight_ - height;
            break;
        case PositionAtTop:
            value = top;
            break;
        case PositionAtBottom:
            value = top + rowHeight_ - height;
            break;
        case PositionAtCenter:
            value = top + (rowHeight_ - height) / 2;
            break;
        }
    }
    bar->setValue(int(std::clamp<qint64>(value, bar->minimum(), bar->maximum())));
}

QModelIndex PlantLinesView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, 0, rootIndex());
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= rowsPerPage();
        break;
    case MovePageDown:
        row += rowsPerPage();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

void PlantLinesView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect r = rect.normalized();
    const int rows = rowCount();
    const int top = std::max(0, rowAtY(r.top() + verticalOffset()));
    const int bottom = std::min(rows - 1, rowAtY(r.bottom() + verticalOffset()));
    if (rows == 0 || top > bottom) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(
        QItemSelection(model()->index(top, 0, rootIndex()), model()->index(bottom, 0, rootIndex())), command);
}

QRegion PlantLinesView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QRect shown = viewport()->rect();
    const int width = std::max(lineWidth_, viewport()->width());
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        const qint64 top = qint64(range.top()) * rowHeight_ - verticalOffset();
        const qint64 bottom = qint64(range.bottom() + 1) * rowHeight_ - verticalOffset();
        if (bottom <= shown.top() || top > shown.bottom())
            continue;
        const int y = int(std::max<qint64>(top, shown.top() - 1));
        const int end = int(std::min<qint64>(bottom, shown.bottom() + 1));
        region += QRect(-horizontalOffset(), y, width, end - y);
    }
    return region;
}

void PlantLinesView::updateGeometries()
{
    const int rows = rowCount();
    const QSize shown = viewport()->size();
    QScrollBar* vertical = verticalScrollBar();
    if (perItem()) {
        const int page = rowsPerPage();
        vertical->setRange(0, std::max(0, rows - page));
        vertical->setPageStep(page);
        vertical->setSingleStep(1);
    } else {
        const qint64 height = qint64(rows) * rowHeight_;
        vertical->setRange(
            0, int(std::clamp<qint64>(height - shown.height(), 0, std::numeric_limits<int>::max())));
        vertical->setPageStep(std::max(1, shown.height()));
        vertical->setSingleStep(rowHeight_);
    }
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, lineWidth_ - shown.width()));
    horizontal->setPageStep(std::max(1, shown.width()));
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    QAbstractItemView::updateGeometries();
}

void PlantLinesView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, perItem() ? dy * rowHeight_ : dy);
}

void PlantLinesView::initViewItemOption(QStyleOptionViewItem* option) const
{
    QAbstractItemView::initViewItemOption(option);
    if (!iconSize().isValid()) {
        const int pm = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
        option->decorationSize = QSize(pm, pm);
    }
    option->decorationPosition = QStyleOptionViewItem::Left;
}

void PlantLinesView::paintEvent(QPaintEvent* e)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    const QRect area = e->rect();
    const int first = std::max(0, rowAtY(area.top() + verticalOffset()));
    const int last = std::min(rows - 1, rowAtY(area.bottom() + verticalOffset()));
    if (first > last)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State base = option.state;
    const bool enabled = base.testFlag(QStyle::State_Enabled);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel* selections = selectionModel();
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        option.state = base;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool on = model()->flags(index).testFlag(Qt::ItemIsEnabled);
            option.state.setFlag(QStyle::State_Enabled, on);
            option.palette.setCurrentColorGroup(on ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            if (state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && row % 2 == 1);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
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

void PlantLinesView::noteShown()
{
    const mainwindow::LineSource* source = lines().source();
    shownHead_ = source ? source->headLines() : 0;
    shownSourceRows_ = source ? source->size() : -1;
    shownSettled_ = !source || source->settled() >= source->size();
}

void PlantLinesView::orderMore()
{
    mainwindow::LineSource* source = lines().source();
    if (!source)
        return;
    const int row = selectedRow();
    const std::optional<mainwindow::ListPick> pick = selectedLine();
    const bool more = source->orderSome();
    showRead(row, pick);
    if (more)
        ordering_->start(0);
}

void PlantLinesView::showRead(int row, const std::optional<mainwindow::ListPick>& pick)
{
    const mainwindow::LineSource* source = lines().source();
    if (!source)
        return;
    const int head = source->headLines();
    const int rows = int(lines().size());
    const int shown = model_->rowCount();
    if (shownSettled_ && head >= shownHead_ && rows >= shown + head - shownHead_) {
        // Lines came only above the plants (header lines) and after them: the
        // lines shown stay, and so do the choice and the place in the list.
        if (head > shownHead_)
            model_->insertLines(0, head - shownHead_);
        if (rows > model_->rowCount())
            model_->insertLines(model_->rowCount(), rows - model_->rowCount());
        if (head > 0)
            model_->linesChanged(0, head - 1); // the count of plants left out
        if (rows != shown)
            emit recounted();
    } else if (rows != shown) {
        // Another program wrote while the order was read: the list is shown
        // again at its new count, the chosen plant still chosen.
        model_->reload();
        int again = row;
        if (pick && pick->specimen == 0)
            again = mainwindow::rowOfPlant(lines(), pick->plantno, state_.session().initno);
        else if (row >= lines().size())
            again = int(lines().size()) - 1;
        selectRow(again);
        emit recounted();
    }
    noteShown();
}

int PlantLinesView::selectedRow() const
{
    return selectedListRow(*this);
}

void PlantLinesView::selectRow(int row)
{
    // A line the list read on to since the model was told of its lines.
    if (row >= model_->rowCount() && lines().source())
        showRead(selectedRow(), selectedLine());
    selectListRow(*this, row);
}

std::optional<mainwindow::ListPick> PlantLinesView::selectedLine() const
{
    return mainwindow::pickAt(lines(), selectedRow());
}

void PlantLinesView::reload()
{
    model_->reload();
    noteShown();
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
