/*
 * Turns typing in four boxes into matches in the window's one shared match list, and a picked
 * match into a call on the window state. Each box carries its search mode as a property; lookup()
 * stamps that mode on the list, and pick() uses it to find the box again. The list's signal
 * reaches this widget whatever mode it is in, so foreign modes are dropped there. Mouse movement
 * also steers the keyboard focus between box and list.
 */
#include "specimenwindow/screens/SearchBoxes.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Screen.h"
#include "plantdata/MatchLookup.h"
#include "plantdata/screens/MatchList.h"
#include "specimenwindow/TypeAhead.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace mb::specimenwindow {

namespace {

constexpr char kModeProperty[] = "matchMode";
constexpr int kListHeight = 170;

} // namespace

SearchBoxes::SearchBoxes(SpecimenWindowHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("Search"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Search"), this), 0, 0);
    struct Def {
        const char* name;
        const char* label;
        const char* mode;
        QLineEdit** box;
    };
    // The last column is the address of the member pointer that the loop below fills; boxOf() and
    // lookup() rely on all four being set.
    const Def defs[] = {
        {"Abrname", "Genus", kSearchGenus, &genus_},
        {"TS", "Species", kSearchSpecies, &species_},
        {"TC", "Cultivar", kSearchCultivar, &cultivar_},
        {"COMN", "Common", kSearchCommon, &common_},
    };
    // Column 0 holds the "Search" caption, so the boxes start at 1, each under its own label.
    int column = 1;
    for (const Def& d : defs) {
        grid->addWidget(new QLabel(QString::fromLatin1(d.label), this), 0, column);
        *d.box = addBox(d.name, d.mode);
        grid->addWidget(*d.box, 1, column++);
    }
    connect(&host_.matchList(), &MatchList::picked, this,
            guarded([this](const QString& mode, int row) { pick(mode, row); }));
}

QLineEdit* SearchBoxes::addBox(const char* name, const char* mode)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty(kModeProperty, QString::fromLatin1(mode));
    box->installEventFilter(this);
    // textEdited is not sent for changes made by code, so the clear() in pick() starts no new
    // lookup.
    connect(box, &QLineEdit::textEdited, this, guarded([this, box](const QString&) { lookup(box); }));
    return box;
}

QLineEdit* SearchBoxes::boxOf(const QString& mode) const
{
    for (QLineEdit* b : {genus_, species_, cultivar_, common_})
        if (b->property(kModeProperty).toString() == mode)
            return b;
    return nullptr;
}

void SearchBoxes::lookup(QLineEdit* box)
{
    Session& s = host_.hostScreen().session();
    MatchList& list = host_.matchList();
    const QString mode = box->property(kModeProperty).toString();

    // A blank typed after a name picks the first match.
    const QString upto = box->text().left(box->cursorPosition());
    // Only the text left of the cursor counts: "Acer " with the cursor at its end picks row 0. The
    // rows are still those of the previous keystroke, so the list must be visible and in this
    // box's mode; otherwise the blank is looked up like other text.
    if (upto.endsWith(QLatin1Char(' ')) && !upto.trimmed().isEmpty() && list.isVisible() &&
        list.mode() == mode && !list.rows().isEmpty()) {
        list.pick(0);
        return;
    }

    const QString key = matchKey(box->text());
    // The rows are emptied as well as hidden, so no match of a longer key is left behind.
    if (key.size() < kMatchMinLength) {
        list.setRows(mode, {});
        list.hide();
        return;
    }
    const db::Database& db = s.data();
    int width = 300;
    if (box == genus_) {
        list.setRows(mode, lookupGenera(db, key));
        width = 150;
    } else if (box == species_) {
        list.setFeed(mode,
                     std::make_unique<SpeciesMatches>(db, key, MatchSource::Mine, SpeciesOrder::BySpecies));
    } else if (box == cultivar_) {
        list.setFeed(mode, std::make_unique<CultivarMatches>(db, key, MatchSource::Mine, s.hasSSPindx,
                                                             CultivarForm::Specimens));
    } else {
        list.setFeed(mode, std::make_unique<CommonNameMatches>(db, key));
    }
    if (list.rows().isEmpty()) {
        list.hide();
        return;
    }
    // Under the box, or over it when the list would pass the window's foot.
    QWidget* window = list.parentWidget();
    // The foot is measured in the window's coordinates. With a foot at 400 and a window 500 high,
    // 400 + 170 = 570 passes 500 and the list goes over the box; at 300 it stays under it.
    const int foot = box->mapTo(window, QPoint(0, box->height())).y();
    list.showAt(box, foot + kListHeight > window->height(), width, kListHeight);
}

bool SearchBoxes::eventFilter(QObject* watched, QEvent* e)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box) {
        if (e->type() == QEvent::Enter) {
            box->setFocus(Qt::MouseFocusReason);
        } else if (e->type() == QEvent::Leave) {
            // Leaving a box hands the focus to an open list; with no list open, the focus stays in
            // the box.
            MatchList& list = host_.matchList();
            if (list.isVisible())
                list.setFocus(Qt::MouseFocusReason);
        } else if (box == genus_ && e->type() == QEvent::FocusIn) {
            // Selecting waits for the event loop, because the mouse press that brought the focus
            // would otherwise set the cursor and drop the selection.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return QWidget::eventFilter(watched, e);
}

void SearchBoxes::pick(const QString& mode, int row)
{
    QLineEdit* box = boxOf(mode);
    MatchList& list = host_.matchList();
    if (!box || row < 0 || row >= list.rows().size())
        return; // another part's mode, or no row of the matches
    // The match number is read before the box and list are reset, and the state gets it after both
    // are out of the way.
    const qint64 recno = list.rows().at(row).recno;
    box->clear();
    list.hide();
    host_.setPrintVisible(false);
    host_.state().pickMatch(mode, recno);
    host_.focusSearch();
}

} // namespace mb::specimenwindow
