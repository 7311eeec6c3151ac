/*
 * Runs the type-ahead look-up: a typed key becomes a feed of matches, and one pop-up list per
 * window shows them beside the box. showMatches() picks the feed, setFeed() shows its first page,
 * and a zero-delay timer appends later pages through readMore() until the feed ends. The feed,
 * timer and mode belong to the latest look-up, so new rows or hiding the list end the reading.
 * Keys reach the list in two ways: through its own keyPressEvent() when it has the focus, and
 * through an event filter while the box keeps it.
 */
#include "plantdata/screens/MatchList.h"

#include "frame/Session.h"
#include "frame/screens/PopupList.h"
#include "frame/screens/Screen.h"
#include "plantdata/Masters.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace mb {

// The two buttons exclude each other because they share the group as parent. Neither is checked
// here, and while that is so PlantFinderBoxes::source() answers Mine.
DataSourceChoice makeDataSourceChoice(QWidget* parent)
{
    DataSourceChoice c;
    c.group = new QGroupBox(parent);
    c.group->setObjectName(QStringLiteral("OG2"));
    c.myData = new QRadioButton(QStringLiteral("My data"), c.group);
    c.myData->setObjectName(QStringLiteral("Option1"));
    c.masterData = new QRadioButton(QStringLiteral("Master Data"), c.group);
    c.masterData->setObjectName(QStringLiteral("Option2"));
    auto* layout = new QHBoxLayout(c.group);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(c.myData);
    layout->addWidget(c.masterData);
    return c;
}

PlantFinderBoxes makePlantFinderBoxes(QWidget* parent)
{
    PlantFinderBoxes f;
    f.species = new QLineEdit(parent);
    f.species->setObjectName(QStringLiteral("TS"));
    f.cultivar = new QLineEdit(parent);
    f.cultivar->setObjectName(QStringLiteral("TC"));
    f.og2 = makeDataSourceChoice(parent);
    return f;
}

MatchSource PlantFinderBoxes::source(const Session& s) const
{
    return og2.masterData->isChecked() && s.puMasterOpen && plantdata::masterAttached(s.data())
               ? MatchSource::Master
               : MatchSource::Mine;
}

void PlantFinderBoxes::showMatches(MatchList& arx, const QString& mode, QLineEdit* box, const Session& s,
                                   CultivarForm form) const
{
    // The length test applies to the key that matchKey() makes, not to the raw text. A box other
    // than the species one is treated as the cultivar box.
    const QString key = matchKey(box->text());
    if (key.size() < kMatchMinLength) {
        arx.hide();
        return;
    }
    const db::Database& db = s.data();
    if (box == species)
        arx.setFeed(mode, std::make_unique<SpeciesMatches>(db, key, source(s)));
    else
        arx.setFeed(mode, std::make_unique<CultivarMatches>(db, key, source(s), s.hasSSPindx, form));
    // An empty first page needs no action here, since setRows() has already hidden the list.
    if (!arx.rows().isEmpty())
        arx.showAt(box, true, 300, 170);
}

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
    // The reset makes the view drop its current index, so showAt() has to choose a row again
    // afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void MatchRowsModel::append(const MatchRows& rows)
{
    if (rows.isEmpty())
        return;
    // Qt wants the first and last new row, both inclusive: with 100 rows held and 500 coming, that
    // is 100 to 599. An empty page would give a last row before the first, hence the early return.
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
    rows_ += rows;
    endInsertRows();
}

MatchList::MatchList(QWidget* window, Clock& clock)
    : QListView(window), model_(new MatchRowsModel(this)), more_(clock.timer([this] { readMore(); }))
{
    setObjectName(QStringLiteral("arx"));
    setModel(model_);
    // Lets the view take one row's size for all of them, which keeps long lists quick to lay out.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::Box);
    hide();
    actAsPopup(*this);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pick(i.row());
    });
}

MatchList& MatchList::of(Screen* window)
{
    return of(window, window->context().clock);
}

MatchList& MatchList::of(QWidget* window, Clock& clock)
{
    // The search relies on the object name set in the constructor and on the list being a direct
    // child of the window. The window owns the list, so callers must not delete it.
    if (auto* existing = window->findChild<MatchList*>(QStringLiteral("arx"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new MatchList(window, clock);
}

void MatchList::setRows(const QString& mode, MatchRows rows)
{
    // The old feed and its timer go first; otherwise a page of the previous look-up could be
    // appended to the new rows.
    feed_.reset();
    more_->stop();
    mode_ = mode;
    // Noted before the move, after which `rows` can no longer be asked.
    const bool any = !rows.isEmpty();
    model_->setRows(std::move(rows));
    if (!any)
        hide();
}

void MatchList::setFeed(const QString& mode, std::unique_ptr<MatchFeed> feed)
{
    setRows(mode, feed->next(kFirstPage));
    if (!feed->atEnd()) {
        // Kept only after setRows(), which clears feed_ itself. A feed that ended with its first
        // page is dropped at once, so complete() is true straight away.
        feed_ = std::move(feed);
        more_->start(0);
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
        more_->start(0);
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
    // The filter sits on one box at a time. Without its removal, the box left behind would go on
    // sending its keys here.
    if (box_ != box) {
        if (box_)
            box_->removeEventFilter(this);
        box_ = box;
        box->installEventFilter(this);
    }
    QWidget* window = parentWidget();
    resize(width, height);
    const QPoint topLeft = box->mapTo(window, QPoint(0, 0));
    // The list is kept inside the window: a box at y = 100 with a 170 pixel list above it gives
    // -70, which becomes 0. The inner max keeps the upper bound from falling below 0 when the
    // window is lower than the list, as std::clamp needs ordered bounds.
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
    // Also catches the -1 that chosenRow() gives when nothing is chosen, so Enter then emits
    // nothing.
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

// Qt sends a ShortcutOverride before the key press; accepting it makes Enter or Escape arrive as
// an ordinary key and not fire a shortcut. The press that follows is then handled here and
// swallowed. Other keys go on to the box, so typing continues, and Tab closes the list but still
// moves the focus.
bool MatchList::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != box_ || !isVisible() ||
        (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride))
        return QListView::eventFilter(watched, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (e->type() == QEvent::ShortcutOverride) {
        // The window's own Enter and Escape wait while the list is open.
        if (enter || key == Qt::Key_Escape)
            e->accept();
        return false;
    }
    if (enter) {
        pick(chosenRow());
        return true;
    }
    if (key == Qt::Key_Escape) {
        hide();
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        hide();
    return QListView::eventFilter(watched, e);
}

} // namespace mb
