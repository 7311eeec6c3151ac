/*
 * Shows a drop-down list of matches inside a window and turns a picked row into a plant number of
 * the user's database. Rows arrive whole through setRows or in pages through setFeed, where a
 * zero-delay timer appends later pages until the feed ends. A click or Enter emits the list's mode
 * with the row, so one list can serve several boxes. Hiding the list drops the unread rest of the
 * feed. The two functions at the end resolve a plant or species row, copying a master plant into
 * the user's data first.
 */
#include "mainwindow/screens/MatchList.h"

#include "commands/screens/SpeciesPlantsContract.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/screens/MainWindow.h"
#include "plantdata/AddFromMaster.h"
#include "plantdata/Masters.h"
#include "plantdata/PlantLists.h"
#include "plantdata/PlantNames.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace mb {

// Neither button is checked here and the group is in no layout yet, so the caller sets the
// starting choice and places the group. The shared parent makes the two buttons exclude each
// other.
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

// The list is flat: a row has no children, so a valid parent gives 0.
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

// An empty page returns early because Qt's insert range must not end before it starts. With 40
// rows held and 10 added, the range is 40 to 49.
void MatchRowsModel::append(const MatchRows& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
    rows_ += rows;
    endInsertRows();
}

MatchList::MatchList(QWidget* window, Clock& clock)
    : QListView(window), model_(new MatchRowsModel(this)), more_(clock.timer([this] { readMore(); }))
{
    setObjectName(QStringLiteral("arx"));
    setModel(model_);
    // Lets the view measure one row for all, which keeps long lists quick to lay out.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::Box);
    // An explicit hide keeps the list from appearing together with its window when that is first
    // shown.
    hide();
    connect(this, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pick(i.row());
    });
}

MatchList& MatchList::of(Screen* window)
{
    return of(window, window->context().clock);
}

// Gives one list per window: the object name set in the constructor is what the search finds. Only
// direct children count, so a list belonging to a nested widget is not taken. A new list is owned
// by the window as its parent.
MatchList& MatchList::of(QWidget* window, Clock& clock)
{
    if (auto* existing = window->findChild<MatchList*>(QStringLiteral("arx"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new MatchList(window, clock);
}

void MatchList::setRows(const QString& mode, MatchRows rows)
{
    // The old feed and its timer go first, or a page of the previous matches could be appended to
    // the new rows.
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
    // setRows clears feed_, so the new feed is stored only after the first page is in.
    setRows(mode, feed->next(kFirstPage));
    if (!feed->atEnd()) {
        feed_ = std::move(feed);
        // Each later page waits for its own timer round, so input and painting get a turn between
        // pages.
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

// For callers that need the complete list at once; the timer stops first because nothing is left
// for it to read. After the list was hidden the feed is gone, and this adds nothing.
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

// Coordinates are those of the list's parent, so the box must lie inside that window. The list
// goes directly above or below the box, then is moved to fit the window's height: in a window 600
// high, a list 200 high wanted at 574 lands at 400. A list taller than the window starts at 0.
void MatchList::showAt(QWidget* box, bool above, int width, int height)
{
    QWidget* window = parentWidget();
    resize(width, height);
    const QPoint topLeft = box->mapTo(window, QPoint(0, 0));
    int y = above ? topLeft.y() - height : topLeft.y() + box->height();
    y = std::clamp(y, 0, std::max(0, window->height() - height));
    move(topLeft.x(), y);
    // With the first row current, Enter picks it without an arrow key being pressed.
    if (model_->rowCount() > 0)
        setCurrentIndex(model_->index(0));
    raise();
    show();
}

void MatchList::pick(int row)
{
    // Also stops the -1 that chosenRow gives when no row is current, so Enter then does nothing.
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

// Taking the focus on hover sends keys to the list and lets the later loss of focus close it.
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

// ------------------------------------------------------ plant of a pick

std::optional<qint64> userPlantOfMatch(MainWindow& window, qint64 recno, MatchSource source)
{
    Session& s = window.session();
    const db::Database& db = s.data();
    auto plantnoAt = [&db](const QString& table, qint64 r) -> std::optional<qint64> {
        const QVariant no = db.scalar(
            QStringLiteral("SELECT plantno FROM %1 WHERE recno = ? AND deleted = 0").arg(table), {r});
        if (!no.isValid() || no.isNull())
            return std::nullopt;
        return no.toLongLong();
    };
    if (source == MatchSource::Mine)
        return plantnoAt(QStringLiteral("plants"), recno);
    // A recno counts only within its own table, so the way from a master row runs through plant
    // numbers: master recno to master plantno, then the copy's recno to the user's plantno.
    const std::optional<qint64> masterNo =
        plantnoAt(plantdata::kMasterSchema + QStringLiteral(".plants"), recno);
    if (!masterNo)
        return std::nullopt;
    const plantdata::NuPlant nu = plantdata::addFromMaster(s, window.prompter(), *masterNo, true);
    if (nu.cancelled || nu.myrecnum == 0)
        return std::nullopt;
    return plantnoAt(QStringLiteral("plants"), nu.myrecnum);
}

std::optional<qint64> plantOfSpeciesMatch(MainWindow& window, qint64 specRecno, MatchSource source,
                                          const QString& mode)
{
    Session& s = window.session();
    const db::Database& db = s.data();
    const QString schema = source == MatchSource::Master ? plantdata::kMasterSchema : QString();
    // Master tables need the schema name and a dot before them; the user's own tables take no
    // prefix.
    const QString prefix = schema.isEmpty() ? QString() : schema + QLatin1Char('.');
    const QVector<QVariantList> codes =
        db.rows(QStringLiteral("SELECT genuscd, speciescd FROM %1specdata WHERE recno = ? AND deleted = 0")
                    .arg(prefix),
                {specRecno});
    if (codes.isEmpty())
        return std::nullopt;
    const qint64 genuscd = codes[0][0].toLongLong();
    const qint64 speciescd = codes[0][1].toLongLong();
    // Only a genus from the user's own data is remembered in the session; a master genus code
    // leaves the last one unchanged.
    if (source == MatchSource::Mine)
        s.lstgenuscd = genuscd;

    // The candidates get a plant order of their own, apart from the lists'.
    plantdata::PlantOrder candidates = plantdata::mkPLORDERC();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db, schema);
    const plantdata::NameSwitches switches = mainwindow::listSwitches(s, window.listOptions.prefs);
    db::Statement st = db.prepare(QStringLiteral("SELECT %1, p.recno FROM %2plants p WHERE p.genuscd = ? "
                                                 "AND p.speciescd = ? AND p.deleted = 0 ORDER BY p.recno")
                                      .arg(plantdata::plantNameColumns(db, schema), prefix));
    st.bind(1, genuscd).bind(2, speciescd);
    // The recno is selected after the name columns, whose number this code does not fix, so it is
    // found as the last column: index 11 of 12.
    const int recnoColumn = st.columnCount() - 1;
    while (st.next()) {
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
        plantdata::PlantOrderRow row;
        row.plname = plantdata::getPlname(p, switches, prefs, types);
        row.plixname = plantdata::getPlxname(p, prefs, types);
        row.abrcollect = p.collector.left(plantdata::PlantOrderWidths::abrcollect);
        row.colour = plantdata::colourText(p.colour);
        row.plgroup = plantdata::typeText(p.group);
        row.plantno = p.plantno;
        row.recnum = st.integer(recnoColumn);
        candidates.append(std::move(row));
    }
    if (candidates.isEmpty())
        return std::nullopt;
    const QVector<plantdata::PlantOrderRow>& rows = candidates.rows();
    // The choice counts from 1, so a single candidate is taken without opening the screen, and an
    // answer of 3 means rows.at(2). An answer outside 1 to the number of rows counts as no choice.
    int chosen = 1;
    if (rows.size() > 1) {
        const SpeciesPlantsContract::Result r =
            window.openChild<SpeciesPlantsContract>(QStringLiteral("XXXX"), {mode, rows});
        if (r.quitting)
            return std::nullopt;
        chosen = r.selRecno;
        if (chosen < 1 || chosen > rows.size())
            return std::nullopt;
    }
    const plantdata::PlantOrderRow& pick = rows.at(chosen - 1);
    if (source == MatchSource::Mine)
        return pick.plantno;
    // The candidate came from the master, so its recno must still go through the copy step to
    // become a plant of the user.
    return userPlantOfMatch(window, pick.recnum, source);
}

} // namespace mb
