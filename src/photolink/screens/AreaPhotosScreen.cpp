/*
 * Lists the photos of one garden area and opens a viewer on a double-clicked line. Each change of
 * gardener or area runs the same chain: place_ is updated, fillPhotos reads the photos into
 * photos_, showPhotos copies their texts to the list, and writeResult stores the gardener and area
 * as the result. fillPhotos and showPhotos belong together, because openPhoto finds the photo by
 * the list's row number in photos_.
 */
#include "photolink/screens/AreaPhotosScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/screens/GardensWidgets.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantLists.h"
#include "plantphotos/screens/PhotoViewerContract.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb {

namespace {

// `row` counts from 1. A row outside the list and a row holding the no-record key both count as
// not real.
bool realRow(const Session& s, const PickList& rows, int row)
{
    const PickRow* r = pickRowAt(rows, row);
    return r && !s.isNoRecord(r->key);
}

} // namespace

AreaPhotosScreen::AreaPhotosScreen(ScreenContext& context, const AreaPhotosContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent)
{
    Session& s = session();
    // Without this setting the window shows only its code as title and the heading inside stays
    // hidden.
    const bool titled = s.configValue(QStringLiteral("defacnfg")).toBool();
    setWindowTitle(titled ? QStringLiteral("ZK604S13 - Photos of Garden Areas") : QStringLiteral("ZK004S13"));
    auto* title = new QLabel(QStringLiteral("Photos of Garden Areas"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setVisible(titled);
    grindx_ = dropDown(this, QStringLiteral("Grindx"), 20);
    areaindx_ = dropDown(this, QStringLiteral("Areaindx"), 20);
    pics_ = namedList(this, QStringLiteral("PICSindx"));
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuit);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    closeButton->setShortcut(Qt::Key_Escape);
    wireCloseButton(closeButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(readOnlyBox(this, QStringLiteral("txtParam1"), s.param1()), 1, 0);
    grid->addWidget(grindx_, 1, 1, 1, 2);
    grid->addWidget(readOnlyBox(this, QStringLiteral("txtParam2"), s.param2()), 2, 0);
    grid->addWidget(areaindx_, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Photo List"), this), 3, 0);
    grid->addWidget(pics_, 4, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Double click on a line to edit"), this), 5, 0, 1, 2);
    grid->addLayout(footRow({tutorial}, {closeButton}), 6, 0, 1, 3);

    place_ = photostore::gardenerChoice(s, args.grno, args.gnareacd);
    gardens::fillDropDown(grindx_, s.gr, place_.grRow);
    gardens::fillDropDown(areaindx_, place_.areas, place_.areaRow);
    fillPhotos(place_.areaRow);
    showPhotos();
    // The result is written at once, so closing without any choice still returns the area the
    // screen opened on.
    writeResult();

    connect(grindx_, &QComboBox::activated, this, [this](int i) { gardenerChosen(i + 1); });
    // `currentIndexChanged` also fires when the arrow keys step through the closed list. It fires
    // on changes made by code too, so it is connected after the first fill and blocked in
    // gardenerChosen.
    connect(areaindx_, &QComboBox::currentIndexChanged, this, [this](int i) { areaChosen(i + 1); });
    connect(pics_, &QListWidget::itemDoubleClicked, this, [this] { openPhoto(); });
    resize(560, 420);
    finishInit();
    areaindx_->setFocus();
}

// Reads only into photos_ and leaves the list widget alone. The gardener comes from place_.grRow,
// so place_ must be up to date before the call.
void AreaPhotosScreen::fillPhotos(int row)
{
    const Session& s = session();
    const std::optional<qint64> grno = recordAt(s, s.gr, place_.grRow);
    const std::optional<qint64> area = recordAt(s, place_.areas, row);
    // The placeholder carries initchar as its key, which is how openPhoto knows it from a photo
    // line.
    photos_ = grno && area
                  ? plantdata::areaPhotos(s, prompter(), *grno, *area)
                  : PickList{PickRow{QStringLiteral("None"), s.initchar, {s.initno, s.initno, s.initchar}}};
}

void AreaPhotosScreen::showPhotos()
{
    QStringList lines;
    for (const PickRow& r : std::as_const(photos_))
        lines << r.text;
    gardens::fillLines(pics_, lines, 1);
}

// Rows without a record give 0. It is called after every change, so the result is right however
// the screen is closed.
void AreaPhotosScreen::writeResult()
{
    const Session& s = session();
    AreaPhotosContract::Result r;
    r.grno = recordAt(s, s.gr, place_.grRow).value_or(0);
    r.gnareacd = recordAt(s, place_.areas, place_.areaRow).value_or(0);
    setResults(r);
}

void AreaPhotosScreen::gardenerChosen(int row)
{
    if (row < 1)
        return;
    place_ = photostore::gardenerChoiceOfRow(session(), row);
    {
        // Filling the area list changes its index, which would run areaChosen in the middle of
        // this method, read the photos twice and move the focus.
        const QSignalBlocker quiet(areaindx_);
        gardens::fillDropDown(areaindx_, place_.areas, place_.areaRow);
    }
    fillPhotos(place_.areaRow);
    showPhotos();
    writeResult();
    pics_->setFocus();
}

// Runs for each step in the area list. An index of -1, as when the list is emptied, arrives as row
// 0 and is ignored.
void AreaPhotosScreen::areaChosen(int row)
{
    if (grindx_->currentIndex() < 0 || row < 1)
        return;
    // Must come before writeResult, which takes the area from place_.areaRow.
    place_.areaRow = row;
    writeResult();
    // When the first row is no real area, there is nothing to read and photos_ stays as last
    // filled.
    if (!realRow(session(), place_.areas, 1))
        return;
    fillPhotos(row);
    showPhotos();
    // Keeps the focus in the area list, so the next arrow key steps on from here.
    areaindx_->setFocus();
}

void AreaPhotosScreen::openPhoto()
{
    const Session& s = session();
    const PickRow* line = pickRowAt(photos_, pics_->currentRow() + 1);
    // The placeholder "None" and any line without a record open nothing.
    if (!line || s.isNoRecord(line->key) || line->key.toString() == s.initchar)
        return;
    openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {line->more.value(1).toLongLong()});
}

ScreenFactory AreaPhotosScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<AreaPhotosScreen>(context, AreaPhotosContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
