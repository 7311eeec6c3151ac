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

namespace mb {

PhotoAreasScreen::PhotoAreasScreen(ScreenContext& context, QWidget* parent) : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK605S06"));
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();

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
        grxx_->setCurrentIndex(recordRowOf(s, s.gr, s.flow().grno) - 1);
    }
    if (grxx_->currentIndex() >= 0) {
        plantdata::fillarea(s, grxx_->currentIndex() + 1);
        showAreas(0);
    } else {
        plantdata::fillarea(s, 0);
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

void PhotoAreasScreen::showAreas(int selected)
{
    areaxx_->clear();
    for (const PickRow& r : std::as_const(session().area))
        areaxx_->addItem(r.text);
    areaxx_->setCurrentRow(selected);
}

void PhotoAreasScreen::showLinked()
{
    linked_ = gardenphotos::photoAreaLines(session().data(), session().flow().picno);
    linked_.removeIf(
        [](const gardenphotos::AreaLine& l) { return l.kind == gardenphotos::AreaLine::Closing; });
    ar1x_->clear();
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
    plantdata::fillarea(session(), row + 1);
    showAreas(0);
    areaxx_->setFocus();
}

void PhotoAreasScreen::add()
{
    Session& s = session();
    const int gr = grxx_->currentIndex();
    const int area = areaxx_->currentRow();
    if (gr < 0 || gr >= s.gr.size() || area < 0 || area >= s.area.size() || !recordAt(s, s.area, 1))
        return;
    s.flow().grno = keyAt(s.gr, gr + 1).value_or(0);
    s.flow().gnareacd = keyAt(s.area, area + 1).value_or(0);
    if (!gardenphotos::addAreaLink(s, prompter(), s.flow().picno, s.flow().grno, s.flow().gnareacd))
        return;
    showLinked();
    areaxx_->setFocus();
}

void PhotoAreasScreen::remove()
{
    Session& s = session();
    const int row = ar1x_->currentRow();
    // A photo without links shows one empty line, which is no area line.
    const QVector<gardenphotos::AreaLine> shown =
        linked_.isEmpty()
            ? QVector<gardenphotos::AreaLine>{{QString(), 0, 0, gardenphotos::AreaLine::Closing}}
            : linked_;
    if (row >= 0 && row < shown.size() && shown[row].kind == gardenphotos::AreaLine::Area) {
        s.flow().grno = shown[row].grno;
        s.flow().gnareacd = shown[row].gnareacd;
    }
    if (gardenphotos::removeAreaLink(s, prompter(), s.flow().picno, shown, row))
        showLinked();
}

void PhotoAreasScreen::editGardens()
{
    Session& s = session();
    const int area = areaxx_->currentRow();
    const qint64 kept = pickRowAt(s.area, area + 1) ? keyAt(s.area, area + 1).value_or(0) : s.initno;
    const int gr = grxx_->currentIndex();
    if (openChild<GardensAreasContract>(QStringLiteral("XXXX"), {keyAt(s.gr, gr + 1).value_or(0)}).quitting)
        return;
    plantdata::fillarea(s, gr >= 0 ? gr + 1 : 0);
    showAreas(recordRowOf(s, s.area, kept) - 1);
    areaxx_->setFocus();
}

ScreenFactory PhotoAreasScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoAreasScreen>(context, parent);
    };
}

} // namespace mb
