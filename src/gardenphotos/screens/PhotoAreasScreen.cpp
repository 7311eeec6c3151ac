/*
 * Links one photo to garden areas and takes wrong links away again. The upper half lists the areas
 * of the gardener in the combo box, the lower half the areas already linked. areas_ and linked_
 * hold the rows behind the two list widgets in the same order, so each list must be refilled
 * together with its widget. Adding and removing act at once and then reread the links, and the
 * gardener and area last used are kept ready as the screen's result.
 */
#include "gardenphotos/screens/PhotoAreasScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "gardenphotos/PhotoAreaLinks.h"
#include "gardens/screens/GardensAreasContract.h"
#include "plantdata/PickLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <stdexcept>

namespace mb {

PhotoAreasScreen::PhotoAreasScreen(ScreenContext& context, const PhotoAreasContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent), picno_(args.picno)
{
    setWindowTitle(QStringLiteral("ZK605S06"));
    setWindowFlags(kCloseBoxOnly);
    const Session& s = session();
    // Sets the caller's own pair first, so closing without touching anything hands it back
    // unchanged.
    holdArea(args.grno, args.gnareacd);

    grxx_ = pickBox(this, QStringLiteral("grxx"));
    auto* edit = pushButton(this, QStringLiteral("wwGardener"), QStringLiteral("Edit"));
    areaxx_ = new QListWidget(this);
    areaxx_->setObjectName(QStringLiteral("areaxx"));
    auto* addButton = pushButton(this, QStringLiteral("ADD"), QStringLiteral("v"));
    auto* heading =
        shownBox(this, QStringLiteral("GAheading"), QStringLiteral("Areas which can be seen in the Photo"));
    ar1x_ = new QListWidget(this);
    ar1x_->setObjectName(QStringLiteral("ar1x"));
    auto* removeButton = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("^"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);

    auto* grid = new QGridLayout(this);
    grid->addWidget(grxx_, 0, 0);
    grid->addWidget(edit, 0, 1);
    grid->addWidget(areaxx_, 1, 0, 1, 2);
    grid->addWidget(addButton, 2, 0);
    grid->addWidget(
        new QLabel(QStringLiteral("Select above then click this button\nto add areas which are in the photo"),
                   this),
        2, 1);
    grid->addWidget(heading, 3, 0, 1, 2);
    grid->addWidget(ar1x_, 4, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Select all Areas seen in the photo."), this), 5, 0, 1, 2);
    grid->addWidget(removeButton, 6, 0);
    grid->addWidget(
        new QLabel(QStringLiteral("Select below then click this \nbutton to remove areas which\nare NOT in "
                                  "the photo"),
                   this),
        6, 1);
    grid->addWidget(close, 7, 1);

    {
        const QSignalBlocker block(grxx_);
        for (const PickRow& r : std::as_const(s.gr))
            grxx_->addItem(r.text);
        // recordRowOf counts rows from 1 and the combo box from 0, so row 3 becomes index 2, and 0
        // becomes -1, which leaves no gardener chosen.
        grxx_->setCurrentIndex(recordRowOf(s, s.gr, args.grno) - 1);
    }
    if (grxx_->currentIndex() >= 0) {
        readAreas(grxx_->currentIndex() + 1);
        showAreas(0);
    } else {
        readAreas(0);
        showAreas(-1);
    }
    showLinked();

    connect(grxx_, &QComboBox::activated, this, &PhotoAreasScreen::chooseGardener);
    connect(addButton, &QPushButton::clicked, this, &PhotoAreasScreen::add);
    connect(removeButton, &QPushButton::clicked, this, &PhotoAreasScreen::remove);
    connect(edit, &QPushButton::clicked, this, &PhotoAreasScreen::editGardens);
    resize(380, 520);
    finishInit();
}

// The rows plantdata::fillarea would list for gardener row `grRow` (0 none).
void PhotoAreasScreen::readAreas(int grRow)
{
    const Session& s = session();
    // Row 3 reads s.gr.at(2), while row 0 asks for the areas of gardener 0. A row outside the list
    // is a caller's mistake and throws instead of reading past the end.
    if (grRow < 0 || grRow > s.gr.size())
        throw std::out_of_range("readAreas: gardener row beyond the list");
    areas_ = plantdata::gardenerAreas(s, grRow == 0 ? 0 : s.gr.at(grRow - 1).key.toLongLong(),
                                      QStringLiteral("None"));
}

// The caller gets back the gardener and area last chosen, however it closes.
void PhotoAreasScreen::holdArea(qint64 grno, qint64 gnareacd)
{
    PhotoAreasContract::Result r;
    r.grno = grno;
    r.gnareacd = gnareacd;
    setResults(r);
}

// Rebuilds the widget from areas_, so readAreas() must have run first. A `selected` of -1 leaves
// no row current.
void PhotoAreasScreen::showAreas(int selected)
{
    areaxx_->clear();
    for (const PickRow& r : std::as_const(areas_))
        areaxx_->addItem(r.text);
    areaxx_->setCurrentRow(selected);
}

// Rereads the links from the database instead of patching the list, so the rows shown are those
// stored.
void PhotoAreasScreen::showLinked()
{
    linked_ = gardenphotos::photoAreaLines(session().data(), picno_);
    // The closing line is dropped before the widget is filled, which keeps its row numbers equal
    // to the indexes of linked_.
    linked_.removeIf(
        [](const gardenphotos::AreaLine& l) { return l.kind == gardenphotos::AreaLine::Closing; });
    ar1x_->clear();
    // With no links the widget still gets one blank row while linked_ stays empty; remove() has to
    // allow for that difference.
    if (linked_.isEmpty())
        ar1x_->addItem(QString());
    for (const gardenphotos::AreaLine& l : std::as_const(linked_))
        ar1x_->addItem(l.text);
    ar1x_->setCurrentRow(0);
}

void PhotoAreasScreen::chooseGardener(int row)
{
    if (row < 0)
        return;
    // The combo box counts from 0 and readAreas() from 1, where 0 would mean no gardener.
    readAreas(row + 1);
    showAreas(0);
    areaxx_->setFocus();
}

void PhotoAreasScreen::add()
{
    const Session& s = session();
    const int gr = grxx_->currentIndex();
    const int area = areaxx_->currentRow();
    // The last test looks at the first row of the list, not the chosen one: if that is no record,
    // the list has no area to link and the click does nothing.
    if (gr < 0 || gr >= s.gr.size() || area < 0 || area >= areas_.size() || !recordAt(s, areas_, 1))
        return;
    const qint64 grno = keyAt(s.gr, gr + 1).value_or(0);
    const qint64 gnareacd = keyAt(areas_, area + 1).value_or(0);
    // Held before the link is attempted, so this pair goes back to the caller even if addAreaLink
    // declines.
    holdArea(grno, gnareacd);
    if (!gardenphotos::addAreaLink(s, prompter(), picno_, grno, gnareacd))
        return;
    showLinked();
    areaxx_->setFocus();
}

void PhotoAreasScreen::remove()
{
    const Session& s = session();
    const int row = ar1x_->currentRow();
    // A photo without links shows one empty line, which is no area line.
    const QVector<gardenphotos::AreaLine> shown =
        linked_.isEmpty()
            ? QVector<gardenphotos::AreaLine>{{QString(), 0, 0, gardenphotos::AreaLine::Closing}}
            : linked_;
    if (row >= 0 && row < shown.size() && shown[row].kind == gardenphotos::AreaLine::Area)
        holdArea(shown[row].grno, shown[row].gnareacd);
    // Reached for whatever row is current, area or not; the lists are reread only when a link was
    // really removed.
    if (gardenphotos::removeAreaLink(s, prompter(), picno_, shown, row))
        showLinked();
}

void PhotoAreasScreen::editGardens()
{
    const Session& s = session();
    const int area = areaxx_->currentRow();
    // The area's number is noted before the child screen opens, because its row may differ once
    // the list has been reread. Without a current row the session's initno is used.
    const qint64 kept = pickRowAt(areas_, area + 1) ? keyAt(areas_, area + 1).value_or(0) : s.initno;
    const int gr = grxx_->currentIndex();
    // If the program is quitting, the lists are left as they are.
    if (openChild<GardensAreasContract>(QStringLiteral("XXXX"), {keyAt(s.gr, gr + 1).value_or(0)}).quitting)
        return;
    readAreas(gr >= 0 ? gr + 1 : 0);
    showAreas(recordRowOf(s, areas_, kept) - 1);
    areaxx_->setFocus();
}

ScreenFactory PhotoAreasScreen::factory()
{
    // The arguments arrive as a plain map and are turned into typed ones here, for each screen
    // built.
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoAreasScreen>(context, PhotoAreasContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
