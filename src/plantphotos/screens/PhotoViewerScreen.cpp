/*
 * Shows one photo in either of two windows: a viewer that finds it by its record, and a frameless
 * zoom window that is handed a file path. The viewer reads the record at each showing, prefers the
 * picture stored in it, and looks for a file on the drives only when it has no stored picture to
 * use. A mouse release on the path box sets showtruepath_ and runs showPhoto() again. The zoom
 * window covers the screen, so it notes its normal place first and writes that under the viewer's
 * name when it closes.
 */
#include "plantphotos/screens/PhotoViewerScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/WindowMemory.h"
#include "frame/screens/Controls.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoSearch.h"
#include "photostore/StoredPicture.h"
#include "plantphotos/screens/ViewerPicture.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kTitle = QStringLiteral("Plant Photos  - ZK100S07");
const QString kEmbedded = QStringLiteral("Embedded  ");
const QSize kViewerSize(800, 640);

} // namespace

// A null drive table is replaced by an empty one, so drives_ can be handed on without a test.
// showPhoto() writes to picture_ and path_, so it must come after both are made.
PhotoViewerScreen::PhotoViewerScreen(ScreenContext& context, const OnePhotoArgs& args,
                                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()), picno_(args.picno)
{
    setWindowTitle(kTitle);
    picture_ = new ViewerPicture(QStringLiteral("Image1"), this);
    picture_->clicked = [this] { close(); };
    path_ = shownBox(this, QStringLiteral("pathxname"), {});
    path_->installEventFilter(this);
    auto* close1 = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* close2 = pushButton(this, QStringLiteral("cmdClose2"), QStringLiteral("Close"));
    wireCloseButton(close1);
    wireCloseButton(close2);

    auto* row = new QHBoxLayout;
    row->addWidget(close1);
    row->addWidget(path_, 1);
    row->addWidget(close2);
    auto* box = new QVBoxLayout(this);
    box->addWidget(picture_, 1);
    box->addLayout(row);
    resize(kViewerSize);
    showPhoto();
    finishInit();
}

// Runs from the constructor and again at each release over the path box, so it must bear repeated
// calls. A record that cannot be read leaves no picture and an empty path.
void PhotoViewerScreen::showPhoto()
{
    Session& s = session();
    const std::optional<photostore::PhotoRecord> photo = photostore::readPhoto(s, picno_);
    if (!photo) {
        picture_->showNothing();
        path_->clear();
        return;
    }
    if (s.FieldPIC && !photo->strpic.isEmpty()) {
        picture_->showImage(photostore::decodeStoredPicture(photo->strpic));
        QString text = kEmbedded;
        // The first showing gives only the word; a click on the box adds the place. A picfname of
        // "rose1 " with picftype "jpg" adds the folder's text and then ROSE1.jpg, with nothing put
        // between them. A folder that is not in pths gives row 0, and the word stands alone.
        if (const int folder = showtruepath_ ? rowOf(s.pths, photo->picpathcd) : 0)
            text += textAt(s.pths, folder).trimmed() + photo->picfname.trimmed().toUpper() +
                    QLatin1Char('.') + photo->picftype.trimmed();
        path_->setText(text);
        if (!storedShown_)
            setWindowTitle(kTitle + QStringLiteral("   (Embedded)"));
        storedShown_ = true;
        return;
    }
    if (showtruepath_)
        return; // a photo shown from its file shows its path already
    const auto finder = photostore::PhotoFinder::fromSession(s, drives_);
    // The box names the file in capitals, whatever case the disk holds it in.
    const photostore::PhotoFile file =
        photostore::findShowingDrives(*finder, prompter(), photo->picpathcd,
                                      photo->picfname.trimmed().toUpper(), photo->picftype.trimmed());
    if (file.found()) {
        picture_->showFile(file.local);
        path_->setText(file.stored);
    } else {
        picture_->showNothing();
        path_->setText(file.expected.isEmpty() ? QString()
                                               : QStringLiteral("Photo File NOT FOUND:- ") + file.expected);
    }
}

// The release is still passed on, so the box keeps its normal mouse handling.
bool PhotoViewerScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == path_ && e->type() == QEvent::MouseButtonRelease) {
        showtruepath_ = true;
        showPhoto();
    }
    return Screen::eventFilter(watched, e);
}

void PhotoViewerScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        close();
        return;
    }
    Screen::keyPressEvent(e);
}

ScreenFactory PhotoViewerScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    // The lambda holds its own share of the drive table, which therefore lives as long as the
    // factory does.
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoViewerScreen>(context, OnePhotoArgs::fromMap(args), drives, parent);
    };
}

PhotoZoomScreen::PhotoZoomScreen(ScreenContext& context, const PhotoZoomContract::Args& args, QWidget* parent)
    : Screen(context, PhotoViewerScreen::kName, parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* picture = new ViewerPicture(QStringLiteral("Image1"), this);
    picture->setCursor(Qt::ArrowCursor);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(picture, 1);
    box->addWidget(closeButton, 0, Qt::AlignRight);
    resize(kViewerSize); // the viewer's own size while it has no saved place
    picture->showFile(args.file.trimmed());
    finishInit();
    // Taken after finishInit() and before the full-screen state is set; any later it could hold
    // the screen's size in place of the window's own.
    normal_ = QRect(pos(), size());
    // Saved here at the close instead, from the normal place.
    setSavesPosition(false);
    setWindowState(windowState() | Qt::WindowFullScreen);
}

// The visibility test must come before Screen::done(), which ends the showing. saved_ keeps a
// second call from writing the place again.
void PhotoZoomScreen::done(int result)
{
    if (!saved_ && isVisible()) {
        saved_ = true;
        savePosition(session(), formName(), normal_, devicePixelRatioF());
    }
    Screen::done(result);
}

void PhotoZoomScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept(); // only Close closes it
        return;
    }
    Screen::keyPressEvent(e);
}

ScreenFactory PhotoZoomScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoZoomScreen>(context, PhotoZoomContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
