// The garden photo browser's choice of gardener and garden area: the two
// pickers with their step buttons, the type-ahead, All, the gardens with
// photos only, the gardens screen and the notes reached by a right click.
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/PopupList.h"
#include "gardenphotos/GardenPhotoBrowserLookups.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "gardens/screens/GardensAreasContract.h"
#include "notes/screens/NotesEditorContract.h"
#include "photostore/GardenPictures.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

// Creates the pickers, the type-ahead and the two result labels that setvizsesns hides, so it has
// to run before buildSeasons. top must already have a QVBoxLayout.
void GardenPhotoBrowserScreen::buildSelection(QWidget* top)
{
    auto* rows = new QGridLayout;
    grindx_ = pickBox(top, QStringLiteral("Grindx"));
    grindx_->setMaxVisibleItems(25);
    grindx_->setMinimumWidth(260);
    grindx_->installEventFilter(this);
    // activated is sent for the user's picks only, so the methods here set the current index in
    // code and then call gardenerChanged or areaChanged themselves. Box index 0 is row 1.
    connect(grindx_, &QComboBox::activated, this, [this](int i) { gardenerChanged(i + 1); });
    QPushButton* prevGr = pushButton(top, QStringLiteral("PrevGR"), QStringLiteral("<"));
    QPushButton* nextGr = pushButton(top, QStringLiteral("NextGR"), QStringLiteral(">"));
    connect(prevGr, &QPushButton::clicked, this, [this] { stepGardener(-1); });
    connect(nextGr, &QPushButton::clicked, this, [this] { stepGardener(1); });
    QPushButton* gardens = pushButton(top, QStringLiteral("wwGardener"), QStringLiteral("Add/Edit"),
                                      QStringLiteral("Add, Edit or Delete Gardens and Garden Areas"));
    connect(gardens, &QPushButton::clicked, this, [this] { editGardens(); });
    withPics_ = new QCheckBox(QStringLiteral("Show gardens with photos ONLY"), top);
    withPics_->setObjectName(QStringLiteral("chkWithPics"));
    connect(withPics_, &QCheckBox::clicked, this, [this](bool on) { photosOnly(on); });

    areaindx_ = pickBox(top, QStringLiteral("Areaindx"));
    areaindx_->setMaxVisibleItems(25);
    areaindx_->setMinimumWidth(260);
    areaindx_->installEventFilter(this);
    connect(areaindx_, &QComboBox::activated, this, [this] { areaChanged(); });
    QPushButton* prevArea = pushButton(top, QStringLiteral("PrevArea"), QStringLiteral("<"));
    QPushButton* nextArea = pushButton(top, QStringLiteral("NextArea"), QStringLiteral(">"));
    connect(prevArea, &QPushButton::clicked, this, [this] { stepArea(-1); });
    connect(nextArea, &QPushButton::clicked, this, [this] { stepArea(1); });
    selarname_ = shownBox(top, QStringLiteral("selarname"), {});
    selarname_->setFocusPolicy(Qt::NoFocus);
    typeText_ = new QLineEdit(QStringLiteral("Type"), top);
    typeText_->setObjectName(QStringLiteral("TypeText"));
    typeText_->setMaxLength(30);
    typeText_->setToolTip(QStringLiteral("Type any part of a Garden Area name"));
    typeText_->installEventFilter(this);
    connect(typeText_, &QLineEdit::textEdited, this, [this](const QString& t) { typed(t); });
    allGnas_ = new QCheckBox(QStringLiteral("All"), top);
    allGnas_->setObjectName(QStringLiteral("chkAllGNAS"));
    // clicked, unlike toggled, is not sent when code changes the tick, so allAreas runs for the
    // user's own clicks.
    connect(allGnas_, &QCheckBox::clicked, this, [this](bool on) { allAreas(on); });
    noMatches_ = new QLabel(QStringLiteral("No Matches"), top);
    noMatches_->setObjectName(QStringLiteral("lblNoMatches"));
    found_ = new QLabel(QStringLiteral("  Found "), top);
    found_->setObjectName(QStringLiteral("lblFound"));
    for (QLabel* l : {noMatches_, found_}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->hide();
    }
    // A child of the whole screen rather than of top, so the list of matches can lie over the
    // widgets below the pickers. typed() works out its position in screen coordinates for the same
    // reason.
    arx_ = new QListWidget(this);
    arx_->setObjectName(QStringLiteral("arx"));
    arx_->setFixedHeight(170);
    arx_->hide();
    arx_->installEventFilter(this);
    actAsPopup(*arx_);
    connect(arx_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseMatch(arx_->row(item)); });

    rows->addWidget(grindx_, 0, 0);
    rows->addWidget(prevGr, 0, 1);
    rows->addWidget(nextGr, 0, 2);
    rows->addWidget(gardens, 0, 3);
    rows->addWidget(withPics_, 0, 4, 1, 2);
    rows->addWidget(areaindx_, 1, 0);
    rows->addWidget(prevArea, 1, 1);
    rows->addWidget(nextArea, 1, 2);
    rows->addWidget(allGnas_, 1, 3);
    rows->addWidget(selarname_, 1, 4);
    rows->addWidget(typeText_, 1, 5);
    rows->addWidget(noMatches_, 2, 5);
    rows->addWidget(found_, 2, 4);
    static_cast<QVBoxLayout*>(top->layout())->addLayout(rows);
    areaOnlyControls_ << areaindx_ << prevArea << nextArea << typeText_;
}

// Keeps gardeners_ and the box in step, so that box index n is gardeners_[n]. Signals are blocked
// during the refill. The caller chooses the row afterwards and calls gardenerChanged or fills the
// areas itself.
void GardenPhotoBrowserScreen::fillGardeners(bool withPhotosOnly)
{
    gardeners_ = withPhotosOnly ? gardenphotos::gardensWithPhotos(session()) : session().gr;
    withPhotosListed_ = withPhotosOnly;
    const QSignalBlocker block(grindx_);
    grindx_->clear();
    for (const PickRow& r : std::as_const(gardeners_))
        grindx_->addItem(r.text);
}

// Gives the garden keys in list order while only gardens with photos are listed, for instance 4
// and 9, and an empty list while all gardens are shown.
QList<qint64> GardenPhotoBrowserScreen::listedOnly() const
{
    QList<qint64> keys;
    if (withPhotosListed_)
        for (const PickRow& r : gardeners_)
            keys << r.key.toLongLong();
    return keys;
}

// Refills the areas for the gardener in row grRow and returns the row to start on, counted from 1.
// It does not select that row, which is left to the caller. A row without a key is looked up as
// gardener 0.
int GardenPhotoBrowserScreen::fillAreas(int grRow)
{
    int first = 1;
    areas_ = plantdata::gardenerAreas(session(), keyAt(gardeners_, grRow).value_or(0), QStringLiteral("None"),
                                      &first);
    const QSignalBlocker block(areaindx_);
    areaindx_->clear();
    for (const PickRow& r : std::as_const(areas_))
        areaindx_->addItem(r.text);
    return first;
}

// Brings the spring date, areas, view, seasons and photos into line with the gardener in the given
// row, counted from 1. A row below 1, or a gardener without a stored record, empties the pictures.
// A row that recordAt refuses leaves the screen as it is.
void GardenPhotoBrowserScreen::gardenerChanged(int row)
{
    const Session& s = session();
    if (row < 1) {
        initpics();
        firstPic();
        return;
    }
    if (!recordAt(s, gardeners_, row))
        return;
    const std::optional<QDate> spring = gardenphotos::springDateOf(s.data(), grnoAt(row));
    if (!spring) {
        initpics();
        firstPic();
        return;
    }
    setSpringField(*spring);
    const int filledFirst = fillAreas(row);
    // The suggested row is kept inside the list: row 5 of three areas becomes row 3. areas_ must
    // not be empty, because the clamp needs an upper bound of at least 1.
    const int first = std::clamp(filledFirst, 1, int(areas_.size()));
    areaindx_->setCurrentIndex(first - 1);
    // The view goes back to All Photos, and the area's photos are listed once.
    setView(gardenphotos::SeasonView::AllPhotos);
    // setView does not trigger viewChanged, so the season list is reset by hand here. setvizsesns
    // has to come after setView because it asks view() whether the spring date belongs on the
    // screen.
    seasons_ = {gardenphotos::allPhotosRow()};
    showSeasons();
    setvizsesns(false);
    areaChanged();
}

// Callers set the current area first and then call this. It also hides the Found label, so a
// caller that wants the label visible has to show it again afterwards.
void GardenPhotoBrowserScreen::areaChanged()
{
    fillpics();
    noMatches_->hide();
    found_->hide();
    setdivider();
}

// Fills the box beside the area picker. The All tick wins over any area; without a gardener or a
// valid area record the box is cleared.
void GardenPhotoBrowserScreen::setdivider()
{
    const Session& s = session();
    if (allGnas_->isChecked()) {
        selarname_->setText(QStringLiteral("Showing ALL photos for this garden"));
        return;
    }
    const int row = areaRow();
    if (grnoAt(gardenerRow()) == 0 || !recordAt(s, areas_, row)) {
        selarname_->clear();
        return;
    }
    const PickRow& r = *pickRowAt(areas_, row);
    // The heading is the third of the row's extra values, so a row with two or fewer has none. A
    // heading equal to the session's initchar counts as blank.
    const QString heading = r.more.size() > 2 ? r.more.at(2).toString() : QString();
    selarname_->setText(heading == s.initchar ? QString() : heading.trimmed());
}

void GardenPhotoBrowserScreen::stepGardener(int by)
{
    const int row = gardenerRow();
    // Rows count from 1 and box indexes from 0, so the present row number is also the index of the
    // next garden: from row 3, index 3 selects row 4. With nothing chosen the first garden is
    // taken.
    if (by > 0) {
        if (row >= gardeners_.size()) {
            prompter().notice(QStringLiteral("Last Garden is displayed"), QStringLiteral("Information"),
                              Icon::Question, 500);
            return;
        }
        grindx_->setCurrentIndex(std::max(row, 0));
        gardenerChanged(gardenerRow());
        return;
    }
    // With no garden chosen the first one is shown, and since row keeps its old value the next
    // test also tells the user that it is the first.
    if (row < 1) {
        grindx_->setCurrentIndex(0);
        gardenerChanged(1);
    }
    if (row <= 1) {
        prompter().notice(QStringLiteral("First Garden is displayed"), QStringLiteral("Information"),
                          Icon::Question, 500);
        return;
    }
    // Going back from row 4 selects index 2, which is row 3.
    grindx_->setCurrentIndex(row - 2);
    gardenerChanged(row - 1);
}

// Steps one area forward or back and passes over heading lines. At either end, and when stepping
// back with no area chosen, a notice is given.
void GardenPhotoBrowserScreen::stepArea(int by)
{
    if (grnoAt(gardenerRow()) == 0)
        return;
    int row = areaRow();
    if (row < 1) {
        areaindx_->setCurrentIndex(0);
        row = 1;
        if (by < 0) {
            areaChanged();
            prompter().notice(QStringLiteral("First Area in Garden is displayed"),
                              QStringLiteral("Information"), Icon::Question, 500);
            return;
        }
    }
    if (by > 0 && row >= areas_.size()) {
        prompter().notice(QStringLiteral("Last Area in Garden is displayed"), QStringLiteral("Information"),
                          Icon::Question, 500);
        return;
    }
    if (by < 0 && row == 1) {
        prompter().notice(QStringLiteral("First Area in Garden is displayed"), QStringLiteral("Information"),
                          Icon::Question, 500);
        return;
    }
    // If row 4 is a heading, a step forward from row 3 lands on row 5. When only headings remain
    // in that direction the loop runs out and the selection stays where it was.
    for (int r = row + by; r >= 1 && r <= areas_.size(); r += by)
        if (!gardenphotos::isHeading(areas_, r)) {
            areaindx_->setCurrentIndex(r - 1);
            areaChanged();
            return;
        }
}

// Runs on each edit of the type-ahead. Fewer than two characters close the list, no match shows a
// label, a single match is chosen at once and several are offered in arx_.
void GardenPhotoBrowserScreen::typed(const QString& text)
{
    noMatches_->hide();
    found_->hide();
    const QString search = text.trimmed();
    if (search.size() < 2) {
        arx_->hide();
        return;
    }
    const QVector<photostore::Match> matches = photostore::areaMatches(areas_, search);
    if (matches.isEmpty()) {
        arx_->hide();
        noMatches_->show();
        return;
    }
    if (matches.size() == 1) {
        found_->show();
        // A match's key is its row in areas_ counted from 1, so key 6 selects index 5.
        areaindx_->setCurrentIndex(int(matches.first().key) - 1);
        areaChanged();
        // Shown a second time because areaChanged has just hidden it.
        found_->show();
        // setText does not send textEdited, so putting the prompt word back does not start another
        // search.
        typeText_->setText(QStringLiteral("Type"));
        arx_->hide();
        picsindx_->setFocus();
        return;
    }
    arx_->clear();
    for (const photostore::Match& m : matches) {
        auto* item = new QListWidgetItem(m.text, arx_);
        item->setData(Qt::UserRole, m.key);
    }
    // The lower left corner of the type-ahead field, expressed in the screen's coordinates because
    // arx_ is the screen's own child.
    const QPoint at = typeText_->mapTo(this, QPoint(0, typeText_->height()));
    arx_->setGeometry(at.x(), at.y(), areaindx_->width(), 170);
    arx_->raise();
    arx_->show();
}

void GardenPhotoBrowserScreen::chooseMatch(int row)
{
    QListWidgetItem* item = arx_->item(row);
    if (!item)
        return;
    // The row that typed() stored with the item, counted from 1. Inside this method the name hides
    // the areaRow() method.
    const int areaRow = item->data(Qt::UserRole).toInt();
    areaindx_->setCurrentIndex(areaRow - 1);
    areaChanged();
    typeText_->setText(QStringLiteral("Type"));
    arx_->hide();
    picsindx_->setFocus();
}

void GardenPhotoBrowserScreen::allAreas(bool on)
{
    // Stands in the box while fillpics runs. The setdivider call at the end replaces it, either
    // with the text for all photos or, when All is cleared, with the area's heading.
    if (on)
        selarname_->setText(QString(10, u' ') + QStringLiteral("PLEASE WAIT..."));
    setvizallpics();
    fillpics();
    noMatches_->hide();
    found_->hide();
    setdivider();
}

void GardenPhotoBrowserScreen::photosOnly(bool on)
{
    Session& s = session();
    if (on) {
        // The choice is kept before the list is replaced, because it is read through the current
        // rows, and those rows stand for other gardens once the shorter list is in.
        gardenphotos::keepChoice(s, true, {grnoAt(gardenerRow()), areaAt(areaRow())}, oProjNo_);
        fillGardeners(true);
        grindx_->setCurrentIndex(0);
        gardenerChanged(1);
        return;
    }
    plantdata::fillGardenerList(s);
    fillGardeners();
    // The remembered gardener n1 and area n2 are used only when both are above 0. rowOf gives 0
    // for a key that is not listed, and the first row is then used.
    const auto kept = plantdata::readSetting(s.data(), gardenphotos::kOwnViewKey);
    int row = 1;
    if (kept && kept->n1 > 0 && kept->n2 > 0)
        if (const int r = rowOf(gardeners_, kept->n1))
            row = r;
    grindx_->setCurrentIndex(row - 1);
    gardenerChanged(row);
    // The area is looked up only if the remembered gardener really is the one selected. After a
    // fall back to row 1, n2 would be sought among another garden's areas. gardenerChanged has
    // already chosen a starting area, so the photos are listed again for this one.
    if (kept && grnoAt(gardenerRow()) == kept->n1)
        if (const int a = rowOf(areas_, kept->n2)) {
            areaindx_->setCurrentIndex(a - 1);
            areaChanged();
        }
}

void GardenPhotoBrowserScreen::editGardens()
{
    Session& s = session();
    // Keys are held rather than rows, because adding or deleting gardens and areas can move the
    // rows while the other screen is open.
    const qint64 grno = grnoAt(gardenerRow());
    const qint64 gnareacd = areaAt(areaRow());
    if (leaving(openChild<GardensAreasContract>(QStringLiteral("XXXX"), {grno, listedOnly()}).quitting))
        return;
    // The session's list has to be refreshed first, since the full garden list is copied from it.
    plantdata::fillGardenerList(s);
    fillGardeners();
    // Goes back to the same garden if it is still listed, else to the session's maingrx, kept
    // within the list. The clamp needs at least one garden. An area that is gone is replaced by
    // the first.
    int row = grno > 0 ? rowOf(gardeners_, grno) : 0;
    if (row == 0)
        row = s.maingrx;
    row = std::clamp(row, 1, int(gardeners_.size()));
    grindx_->setCurrentIndex(row - 1);
    fillAreas(row);
    int area = gnareacd > 0 ? rowOf(areas_, gnareacd) : 0;
    if (area == 0)
        area = 1;
    areaindx_->setCurrentIndex(area - 1);
    areaChanged();
}

void GardenPhotoBrowserScreen::gardenerNotes()
{
    const qint64 grno = grnoAt(gardenerRow());
    if (grno == 0)
        return;
    // The two functions capture local variables by reference. That holds because editNotes calls
    // them before it returns and does not keep them.
    editNotes(
        [&](QString* missing) { return gardenphotos::gardenerNotes(session().data(), grno, missing); },
        [&](const QString& text) { gardenphotos::storeGardenerNotes(session(), prompter(), grno, text); });
}

void GardenPhotoBrowserScreen::areaNotes()
{
    const qint64 grno = grnoAt(gardenerRow());
    const qint64 gnareacd = areaAt(areaRow());
    if (grno == 0 || gnareacd == 0)
        return;
    editNotes(
        [&](QString* missing) { return gardenphotos::areaNotes(session().data(), grno, gnareacd, missing); },
        [&](const QString& text) {
            gardenphotos::storeAreaNotes(session(), prompter(), grno, gnareacd, text);
        });
}

// Shared path for gardener and area notes: read the record, refuse a read-only session, open the
// editor, then store. The text reaches store only if the user accepted it and the program is not
// closing.
void GardenPhotoBrowserScreen::editNotes(
    const std::function<std::optional<gardenphotos::NotesSubject>(QString*)>& read,
    const std::function<void(const QString&)>& store)
{
    QString missing;
    const std::optional<gardenphotos::NotesSubject> n = read(&missing);
    if (!n) {
        prompter().message(QStringLiteral("Record not found in ") + missing, QStringLiteral("WARNING"),
                           Icon::Question);
        return;
    }
    // Refused before the editor opens, so nothing typed is lost.
    if (refuseReadOnly(session(), prompter()))
        return;
    const NotesEditorContract::Result r =
        openChild<NotesEditorContract>(QStringLiteral("XXXX"), {.mode = QStringLiteral("G_AREA_NOTES"),
                                                                .grname = n->grname,
                                                                .datamode = n->datamode,
                                                                .info = n->info});
    if (leaving(r.quitting))
        return;
    if (r.acceptchg)
        store(r.info);
}

} // namespace mb
