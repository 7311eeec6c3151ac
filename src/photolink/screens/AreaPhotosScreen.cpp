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

bool realRow(const Session& s, const PickList& rows, int row)
{
    const PickRow* r = pickRowAt(rows, row);
    return r && !s.isNoRecord(r->key);
}

} // namespace

AreaPhotosScreen::AreaPhotosScreen(ScreenContext& context, const AreaPhotosContract::Args&, QWidget* parent)
    : Screen(context, kName, parent)
{
    Session& s = session();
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

    gardens::fillDropDown(grindx_, s.gr, s.grindx);
    gardens::fillDropDown(areaindx_, s.area, s.areaindx);
    s.pics = {PickRow{QStringLiteral("None"), s.initchar, {s.initno, s.initno, s.initchar}}};
    if (realRow(s, s.gr, s.grindx) && realRow(s, s.area, s.areaindx))
        plantdata::fillAreaPhotos(s, prompter(), s.grindx, s.areaindx);
    showPhotos();

    connect(grindx_, &QComboBox::activated, this, [this](int i) { gardenerChosen(i + 1); });
    connect(areaindx_, &QComboBox::currentIndexChanged, this, [this](int i) { areaChosen(i + 1); });
    connect(pics_, &QListWidget::itemDoubleClicked, this, [this] { openPhoto(); });
    resize(560, 420);
    finishInit();
    areaindx_->setFocus();
}

void AreaPhotosScreen::showPhotos()
{
    QStringList lines;
    for (const PickRow& r : session().pics)
        lines << r.text;
    gardens::fillLines(pics_, lines, 1);
}

void AreaPhotosScreen::gardenerChosen(int row)
{
    Session& s = session();
    if (row < 1)
        return;
    s.grindx = row;
    plantdata::fillarea(s, row);
    s.areaindx = 1;
    {
        const QSignalBlocker quiet(areaindx_);
        gardens::fillDropDown(areaindx_, s.area, 1);
    }
    if (realRow(s, s.area, 1))
        plantdata::fillAreaPhotos(s, prompter(), s.grindx, 1);
    else
        s.pics = {PickRow{QStringLiteral("None"), s.initchar, {s.initno, s.initno, s.initchar}}};
    showPhotos();
    pics_->setFocus();
}

void AreaPhotosScreen::areaChosen(int row)
{
    Session& s = session();
    if (grindx_->currentIndex() < 0 || row < 1)
        return;
    s.areaindx = row;
    if (!realRow(s, s.area, 1))
        return;
    plantdata::fillAreaPhotos(s, prompter(), s.grindx, row);
    showPhotos();
    areaindx_->setFocus();
}

void AreaPhotosScreen::openPhoto()
{
    Session& s = session();
    const PickRow* line = pickRowAt(s.pics, pics_->currentRow() + 1);
    if (!line || s.isNoRecord(line->key) || line->key.toString() == s.initchar)
        return;
    s.flow().picno = line->more.value(1).toLongLong();
    openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {s.flow().picno});
}

ScreenFactory AreaPhotosScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<AreaPhotosScreen>(context, AreaPhotosContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
