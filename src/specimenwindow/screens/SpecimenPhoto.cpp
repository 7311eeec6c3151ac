/*
 * Shows the chosen plant's picture and opens the photo, garden and print screens around it.
 * showPlant() fills the small picture through a finder that is made on first use and kept. The
 * button commands read the chosen line or the gardener and area from the window state, pass them
 * on in the session's flow or the screen's arguments, and open the screen. Those that may have
 * moved the garden choice put it back and rerun the list, unless the program is quitting.
 */
#include "specimenwindow/screens/SpecimenPhoto.h"

#include "frame/ErrorHandler.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/screens/GardenPhotoBrowserContract.h"
#include "gardens/screens/GardensAreasContract.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Settings.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "plantphotos/screens/WebPhotoContract.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPrinting.h"
#include "platform/volumes/DriveTable.h"
#include "specimenwindow/WindowPhotos.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"
#include "specimenwindow/screens/WindowButtons.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>

namespace mb::specimenwindow {

namespace {

constexpr char kProgram[] = "ZK629";

// The picture: a click on it is "Show MAIN Photo".
class PictureLabel : public QLabel {
public:
    // May be left empty, in which case a click does nothing beyond the label's own handling.
    std::function<void()> onClick;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && onClick)
            onClick();
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace

SpecimenPhoto::SpecimenPhoto(SpecimenWindowHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("Photos"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* image = new PictureLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // The fixed size is also the frame that showPlant() fits pictures into, so it must be set
    // before a picture is read.
    image->setFixedSize(200, 150);
    image->setAlignment(Qt::AlignCenter);
    image->hide();
    image->onClick = guarded([this] { showMainPhoto(); });
    image_ = image;
    auto* main = windowButton(this, "showMAINpic", QStringLiteral("Show MAIN Photo"));
    auto* photos = windowButton(this, "PHOTOS", QStringLiteral("Plant Photos"));
    auto* garden = windowButton(this, "GardenPhotos", QStringLiteral("Garden Area Photos"));
    auto* addEdit = windowButton(this, "cmdww", QStringLiteral("Add/Edit"));
    print_ = windowButton(this, "PRINT2", QStringLiteral("Print"));
    connect(main, &QPushButton::clicked, this, guarded([this] { showMainPhoto(); }));
    connect(photos, &QPushButton::clicked, this, guarded([this] { plantPhotos(); }));
    connect(garden, &QPushButton::clicked, this, guarded([this] { gardenPhotos(); }));
    connect(addEdit, &QPushButton::clicked, this, guarded([this] { gardens(); }));
    connect(print_, &QPushButton::clicked, this, guarded([this] { printList(); }));
    // A plant without a picture, and a plant view without Print, leave the
    // buttons where they were.
    keepRoomWhenHidden({image_, print_});
    grid->addWidget(image_, 0, 0, 1, 2);
    grid->addWidget(main, 1, 0);
    grid->addWidget(photos, 1, 1);
    grid->addWidget(garden, 2, 0);
    grid->addWidget(addEdit, 2, 1);
    grid->addWidget(print_, 3, 0);
}

SpecimenPhoto::~SpecimenPhoto() = default;

photostore::PhotoFinder& SpecimenPhoto::finder()
{
    // The finder is built once. If the host has no drive table, an empty one stands in, so the
    // finder gets a table in either case.
    if (!finder_) {
        auto drives = host_.drives();
        if (!drives)
            drives = std::make_shared<const volumes::DriveTable>();
        finder_ = photostore::PhotoFinder::fromSession(host_.hostScreen().session(), drives);
    }
    photostore::followSession(finder_, host_.hostScreen().session()); // a folder added in another screen
    return *finder_;
}

void SpecimenPhoto::showPlant(qint64 plantno)
{
    // The old picture goes first, so no early return below can leave another plant's photo on
    // view.
    image_->hide();
    image_->clear();
    const std::optional<photostore::PhotoRecord> photo = windowPicture(host_.hostScreen().session(), plantno);
    if (!photo)
        return;
    // A plant with a photo record shows the label even if the file is not found or cannot be read;
    // it is then blank. A plant without a record keeps it hidden.
    image_->show();
    const photostore::PhotoFile file = finder().find(*photo);
    if (!file.found())
        return;
    const QImage img = imaging::readFitted(file.local, image_->size());
    if (!img.isNull())
        image_->setPixmap(QPixmap::fromImage(img));
}

void SpecimenPhoto::showMainPhoto()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    const SpecimenLine* l = host_.state().chosen();
    // No line, or a line without a plant, ends this silently, since a click on the picture comes
    // here too.
    if (!l || l->plantno == kInitNo)
        return;
    if (plantdata::makePlantCurrent(s, l->plantno) == 0) {
        w.prompter().message(QStringLiteral("Record not found in PLANTS"), QStringLiteral("Warning"),
                             Icon::Question);
        return;
    }
    // The helper gets the prompter and may give no photo; then nothing opens and the session keeps
    // its photo number.
    const std::optional<ShownPhoto> shown = mainPhotoToShow(s, w.prompter(), l->plantno);
    if (!shown)
        return;
    // Blanks and case are ignored, so " w" is taken as "W".
    const QString flag = shown->photo.oleflag.trimmed().toUpper();
    // Set before the flag is tested, so the session has the photo number on each of the three ways
    // out below.
    s.flow().picno = shown->photo.picno;
    if (flag == QLatin1String("E")) {
        w.prompter().message(QStringLiteral("oleflag= E"), QString(), Icon::None);
        return;
    }
    if (flag == QLatin1String("W")) {
        w.openChild<WebPhotoContract>(QStringLiteral("XXXX"), {false, shown->photo.picno, l->plantno});
        return;
    }
    // Photos with another flag, or none, open in a viewer that leaves this window usable; the web
    // photo above is opened as a child instead.
    w.openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {shown->photo.picno});
}

void SpecimenPhoto::plantPhotos()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    const SpecimenLine* l = host_.state().chosen();
    if (!l || l->plantno == kInitNo) {
        w.prompter().message(QStringLiteral("Select a plant or a specimen"), QStringLiteral("Tip"),
                             Icon::Question);
        return;
    }
    if (plantdata::makePlantCurrent(s, l->plantno) == 0)
        return;
    // The state's gardener is put into the flow first, because the arguments below read it back
    // from there. The area is taken as the flow already has it.
    s.flow().grno = host_.state().grno();
    w.openChild<PlantPhotosContract>(QStringLiteral("XXXX"),
                                     {0, l->plantno, s.flow().grno, s.flow().gnareacd});
}

void SpecimenPhoto::gardenPhotos()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    if (!writable(s)) {
        w.prompter().message(QStringLiteral("Not allowed when using a Read Only database on CD or DVD"),
                             QStringLiteral("Warning"), Icon::Question);
        return;
    }
    WindowState& st = host_.state();
    // One copy of the gardener and area serves the flow, the hand-over, the browser's arguments
    // and the way back, so all of them agree even if the state changes meanwhile.
    const plantdata::GardenView view{st.grno(), st.gnareacd()};
    s.flow().grno = view.grno;
    s.flow().gnareacd = view.gnareacd;
    plantdata::handOverToPhotoBrowser(s, QLatin1String(kPhotoBrowserHandOverKey), view,
                                      QLatin1String(kProgram));
    const int position = st.chosenLine();
    // Copied before the browser opens, so that the name can be restored when it closes.
    const QString progname = s.progname;
    if (w.openChild<GardenPhotoBrowserContract>(QStringLiteral("XXXX"),
                                                {QLatin1String(kProgram), view.grno, view.gnareacd})
            .quitting)
        return;
    // The browser reports errors under its own name while it runs.
    logErrorsAs(s, progname);
    // Written under the same key as the hand-over, and only once the browser has closed without
    // quitting.
    plantdata::writeSetting(s.data(), QLatin1String(kPhotoBrowserHandOverKey),
                            {{QStringLiteral("settingn1"), view.grno},
                             {QStringLiteral("settingn2"), view.gnareacd},
                             {QStringLiteral("settingc1"), QString()}},
                            false);
    host_.chooseGardenAgain(view.grno, view.gnareacd);
    st.rerun();
    st.readTo(position);
    const int lines = int(st.lines().size());
    // The list may have become shorter: position 9 with 6 lines left gives min(9, 5) = 5, the last
    // line. With no line chosen before, the first is clicked.
    st.clickLine(position < 0 ? 0 : std::min(position, lines - 1));
}

void SpecimenPhoto::gardens()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    WindowState& st = host_.state();
    const qint64 grno = st.grno();
    const qint64 gnareacd = st.gnareacd();
    // If the picker's index has no gardener behind it, 0 is passed.
    if (w.openChild<GardensAreasContract>(QStringLiteral("XXXX"), {keyAt(s.gr, s.grindx).value_or(0)})
            .quitting)
        return;
    // The gardens screen may leave the area list filled for another gardener.
    host_.chooseGardenAgain(grno, gnareacd);
    st.rerun();
}

void SpecimenPhoto::printList()
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    WindowState& st = host_.state();
    // The heading comes first, so a refusal ends the command before the menu appears.
    const std::optional<QString> heading = printHeading(s, w.prompter(), st);
    if (!heading)
        return;
    const int line = host_.shortMenu().showMenu(
        {QStringLiteral("Print Pre\\<view"), kMenuSeparator, QStringLiteral("\\<Print")});
    if (line != 1 && line != 3)
        return;
    Report rep;
    rep.layout = QStringLiteral("ZK629R02");
    rep.title = *heading;
    rep.columns = {QStringLiteral("eventnotes")};
    QStringList texts;
    // The state reads its lines as they are needed. Without this the report would stop at the last
    // line read so far.
    st.readWholeView();
    for (const SpecimenLine& l : st.lines())
        texts << l.text;
    // Each row holds one text, to match the single column declared above.
    for (const QString& t : printRows(texts))
        rep.rows << QStringList{t};
    if (line == 1) {
        preview(rep, &w);
        return;
    }
    printWithDialog(rep, w.prompter(), &w);
}

} // namespace mb::specimenwindow
