#include "mainwindow/screens/MatchList.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace mb {

int MatchRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MatchRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_.size())
        return {};
    return rows_.at(index.row()).text;
}

void MatchRowsModel::setRows(MatchRows rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void MatchRowsModel::append(const MatchRows& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
    rows_ += rows;
    endInsertRows();
}

MatchList::MatchList(QWidget* window)
    : QListView(window), model_(new MatchRowsModel(this)), more_(new QTimer(this))
{
    more_->setSingleShot(true);
    more_->setInterval(0);
    connect(more_, &QTimer::timeout, this, [this] { readMore(); });
    setObjectName(QStringLiteral("arx"));
    setModel(model_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::Box);
    hide();
    connect(this, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pick(i.row());
    });
}

MatchList& MatchList::of(QWidget* window)
{
    if (auto* existing = window->findChild<MatchList*>(QStringLiteral("arx"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new MatchList(window);
}

void MatchList::setRows(const QString& mode, MatchRows rows)
{
    feed_.reset();
    more_->stop();
    mode_ = mode;
    const bool any = !rows.isEmpty();
    model_->setRows(std::move(rows));
    if (!any)
        hide();
}

void MatchList::setFeed(const QString& mode, std::unique_ptr<CultivarMatches> feed)
{
    setRows(mode, feed->next(kFirstPage));
    if (!feed->atEnd()) {
        feed_ = std::move(feed);
        more_->start();
    }
}

void MatchList::readMore()
{
    if (!feed_)
        return;
    model_->append(feed_->next(kLaterPage));
    if (feed_->atEnd())
        feed_.reset();
    else
        more_->start();
}

void MatchList::readAll()
{
    more_->stop();
    if (feed_)
        model_->append(feed_->all());
    feed_.reset();
}

void MatchList::hideEvent(QHideEvent* e)
{
    // Rows nobody will see are not read.
    more_->stop();
    feed_.reset();
    QListView::hideEvent(e);
}

void MatchList::showAt(QWidget* box, bool above, int width, int height)
{
    QWidget* window = parentWidget();
    resize(width, height);
    const QPoint topLeft = box->mapTo(window, QPoint(0, 0));
    int y = above ? topLeft.y() - height : topLeft.y() + box->height();
    y = std::clamp(y, 0, std::max(0, window->height() - height));
    move(topLeft.x(), y);
    if (model_->rowCount() > 0)
        setCurrentIndex(model_->index(0));
    raise();
    show();
}

void MatchList::pick(int row)
{
    if (row < 0 || row >= model_->rows().size())
        return;
    setCurrentIndex(model_->index(row));
    emit picked(mode_, row);
}

int MatchList::chosenRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void MatchList::enterEvent(QEnterEvent* e)
{
    QListView::enterEvent(e);
    setFocus(Qt::MouseFocusReason);
}

void MatchList::focusOutEvent(QFocusEvent* e)
{
    QListView::focusOutEvent(e);
    // A pop-up of the list's own (a scroll bar's menu) is not leaving it.
    if (e->reason() != Qt::PopupFocusReason)
        hide();
}

void MatchList::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        pick(chosenRow());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QListView::keyPressEvent(e);
}

} // namespace mb
