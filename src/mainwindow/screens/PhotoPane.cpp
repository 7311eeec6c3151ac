/*
 * Shows the photos of the session's plant one at a time and opens the screens that view, play or
 * edit them. getmainphoto fills the list pics01_ and sets the position pics01x_, which counts from
 * 1; showphoto draws the photo at that position, in the image label or in the browser, and the
 * steppers just move the position and call it again. A row whose picno is the session's initno
 * stands for no photo, so a position is checked for range and for that value before its photo is
 * read. The session's flow().picno carries the photo in hand, and the plant must be in the session
 * before the list is loaded.
 */
#include "mainwindow/screens/PhotoPane.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ElidedLabel.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "mainwindow/PlantPhotos.h"
#include "mainwindow/screens/WindowHost.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoUsage.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Media.h"
#include "plantphotos/screens/PhotoDetailContract.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "plantphotos/screens/WebPhotoContract.h"
#include "platform/browser/Browser.h"
#include "platform/db/Database.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");

// What stands for a video in the pane.
QImage videoTile()
{
    // A dark 160 by 120 tile with a white triangle pointing right. Its corners run from 35 to 85
    // down the tile, so it is centred on 60, half the height.
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(40, 40, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    const QPointF tri[3] = {{65, 35}, {65, 85}, {105, 60}};
    p.drawPolygon(tri, 3);
    return img;
}

// A label that reports left and right clicks.
class ClickLabel : public QLabel {
public:
    // Either callback may be left empty; that button then gets just the label's normal handling.
    std::function<void()> onClick;
    std::function<void()> onRightClick;
    using QLabel::QLabel;

protected:
    // Acts when the button is released. The callback runs before the base class gets the event, so
    // it must not destroy this label.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && onClick)
            onClick();
        else if (e->button() == Qt::RightButton && onRightClick)
            onRightClick();
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace

PhotoPane::PhotoPane(WindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host), screen_(host.hostScreen())
{
    build();
    // The list starts with one placeholder row instead of being empty; initno in it marks that
    // there is no photo to read.
    pics01_ = {Row{screen_.session().initno, screen_.session().initno}};
}

PhotoPane::~PhotoPane() = default;

void PhotoPane::build()
{
    // The local pointer keeps the ClickLabel type, which is needed below to set the two callbacks.
    auto* image = new ClickLabel(this);
    image_ = image;
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setAlignment(Qt::AlignCenter);
    image_->setMinimumSize(200, 150);
    // With the Ignored policy the pixmap's own size does not drive the layout. The picture is
    // fitted to the label, and a large photo cannot push the window wider.
    image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    image_->setCursor(Qt::CrossCursor);
    image->onClick = guarded([this] { imageClicked(); });
    image->onRightClick = guarded([this] { imageRightClicked(); });

    // The host may offer no browser service, or the service may return nothing. NullBrowserView
    // then takes its place, so the rest of the class can use browser_ without testing for null.
    browser_ = host_.programServices().browser ? host_.programServices().browser(this) : nullptr;
    if (!browser_)
        browser_ = std::make_unique<NullBrowserView>(this);
    browser_->widget()->setObjectName(QStringLiteral("_WEBBROWSER41"));
    browser_->widget()->hide();

    hint_ = new ElidedLabel(this);
    hint_->setObjectName(QStringLiteral("lblImageHelp"));
    picid_ = new QLineEdit(this);
    picid_->setObjectName(QStringLiteral("PICID"));
    picid_->setReadOnly(true);
    picid_->setMaximumWidth(80);
    // Lets eventFilter see the mouse enter and leave the position box, which is what shows and
    // hides the owner's name.
    picid_->installEventFilter(this);
    owner_ = new QLineEdit(this);
    owner_->setObjectName(QStringLiteral("picowner"));
    owner_->setReadOnly(true);
    owner_->hide();

    auto mk = [this](const char* name, const char* caption) {
        return pushButton(this, QString::fromLatin1(name), QString::fromUtf8(caption));
    };
    first_ = mk("FIRSTpic", "<<");
    prev_ = mk("PREVpic", "<");
    next_ = mk("NEXTpic", ">");
    last_ = mk("LASTpic", ">>");
    webpics_ = mk("cmdWebpics", "Web Photos");
    webpics_->hide();
    plPhotos_ = mk("PlPhotos", "Plant Photos");
    showMain_ = mk("showMAINpic", "Show MAIN");
    photos_ = new QCheckBox(QStringLiteral("Photos"), this);
    photos_->setObjectName(QStringLiteral("chkShowPhotos"));
    photos_->setChecked(true);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The image and the browser have the same stretch and take turns: showphoto hides one when it
    // shows the other, and the visible one gets the space.
    l->addWidget(image_, 1);
    l->addWidget(browser_->widget(), 1);
    // A line of its own: the steppers that come for several photos leave it
    // its whole width.
    l->addWidget(hint_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{first_, prev_, picid_, next_, last_})
        row->addWidget(w);
    l->addLayout(row);
    auto* row2 = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{photos_, plPhotos_, showMain_, webpics_})
        row2->addWidget(w);
    row2->addStretch(1);
    row2->addWidget(owner_);
    l->addLayout(row2);
    // The steppers come only for several photos: they shrink to their
    // captions rather than widen the window when they come.
    for (QPushButton* b : {first_, prev_, next_, last_})
        narrowToCaption(*b);
    // Hidden until getmainphoto finds more than one photo.
    setStepVisible(false);

    connect(first_, &QPushButton::clicked, this, guarded([this] { firstPic(); }));
    connect(prev_, &QPushButton::clicked, this, guarded([this] { prevPic(); }));
    connect(next_, &QPushButton::clicked, this, guarded([this] { nextPic(); }));
    connect(last_, &QPushButton::clicked, this, guarded([this] { lastPic(); }));
    connect(webpics_, &QPushButton::clicked, this, guarded([this] { openWebPhotos(); }));
    connect(plPhotos_, &QPushButton::clicked, this, guarded([this] { openPlantPhotos(); }));
    connect(showMain_, &QPushButton::clicked, this, guarded([this] { showMainPhoto(); }));
    // toggled also fires when code calls setChecked, which is why setShowImages compares before
    // setting the box. Connecting it after the box's first tick keeps that tick from running the
    // handler while the pane is still being built.
    connect(photos_, &QCheckBox::toggled, this, guarded([this](bool on) { setShowImages(on); }));
}

// Builds the finder on first use and keeps it. The returned reference ends when forgetFolders
// drops the finder, so callers should not hold on to it.
photostore::PhotoFinder& PhotoPane::finder()
{
    if (!finder_) {
        auto drives = host_.programServices().drives;
        // Without a drive service the finder works with an empty table.
        if (!drives)
            drives = std::make_shared<const volumes::DriveTable>();
        finder_ = photostore::PhotoFinder::fromSession(screen_.session(), drives);
    }
    photostore::followSession(finder_, screen_.session()); // a folder added in another screen
    return *finder_;
}

// The next call of finder() builds a new one from the session as it is then.
void PhotoPane::forgetFolders()
{
    finder_.reset();
}

// The position box goes with the four buttons, so a single photo shows neither.
void PhotoPane::setStepVisible(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{first_, prev_, next_, last_, picid_})
        w->setVisible(on);
}

// ------------------------------------------------------------ the photo list

void PhotoPane::getmainphoto(qint64 specimenno)
{
    // A specimenno above 0 keeps just the links of that specimen; 0 or less takes the links of the
    // whole plant.
    Session& s = screen_.session();
    // Put back first, so a plant without links ends with the placeholder and not with the previous
    // plant's photos.
    pics01_ = {Row{s.initno, s.initno}};
    const qint64 plantno = s.plant(QStringLiteral("plantno")).toLongLong();
    QVector<Row> list;
    int shown = 0;
    bool mainMet = false;
    for (const mainwindow::PlantPhotoLink& r : mainwindow::plantPhotoLinks(s.data(), plantno)) {
        if (specimenno > 0 && r.specimenno != specimenno)
            continue;
        list.append(Row{r.picno, r.specimenno});
        // Picks the position to start on: the last link marked main, or the last link if none is.
        // For three links with only the second marked, `shown` goes 1, 2 and stays 2; with none
        // marked it goes 1, 2, 3.
        if (r.mainpic) {
            shown = int(list.size());
            mainMet = true;
        } else if (!mainMet) {
            shown = int(list.size());
        }
    }
    if (!list.isEmpty()) {
        pics01_ = list;
        pics01x_ = shown;
        // The position counts from 1 and the list from 0, hence the minus 1 wherever the two meet.
        // picno is written only when a photo was found, and showPlantPhotos depends on that.
        s.flow().picno = pics01_[pics01x_ - 1].picno;
    }
    setStepVisible(host_.state().showImages() && list.size() > 1);
}

void PhotoPane::showPlantPhotos(qint64 specimenno)
{
    // picno is set to initno as a marker before the search. If it still holds that afterwards,
    // getmainphoto found nothing; without this step the previous plant's number would look like a
    // result.
    Session& s = screen_.session();
    s.flow().picno = s.initno;
    getmainphoto(specimenno);
    if (s.flow().picno != s.initno && host_.state().showImages())
        showphoto();
    else
        shownophoto();
}

// ------------------------------------------------------------ drawing

bool PhotoPane::hasPicture() const
{
    // Also false while a web page is shown, because showphoto clears the drawn picture before it
    // browses.
    return !shown_.isNull();
}

// The three go together: if shown_ were kept, the next resize would draw the old picture again.
void PhotoPane::clearPicture()
{
    shown_ = QImage();
    shownFile_.clear();
    image_->clear();
}

// Keeps the image as given and puts a fitted copy on the label; a null image empties the label.
// shownFile_ is not touched here, so the callers set or clear it themselves.
void PhotoPane::setPicture(const QImage& image)
{
    shown_ = image;
    if (image.isNull()) {
        image_->clear();
        return;
    }
    image_->setPixmap(QPixmap::fromImage(imaging::fitted(image, image_->size())));
}

void PhotoPane::setPicture(const QString& file)
{
    // Decoded at the pane's size, kept so a resized pane draws it again.
    const QImage img = imaging::readPicture(file, image_->size().expandedTo(QSize(200, 150)));
    // Goes through the other overload first; the file name is then kept only if decoding worked,
    // so a file that cannot be read leaves shownFile_ empty.
    setPicture(img);
    shownFile_ = img.isNull() ? QString() : file;
}

// Fits again from the kept image and not from the pixmap on the label, so shrinking and widening
// the pane does not lose detail step by step.
void PhotoPane::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!shown_.isNull())
        image_->setPixmap(QPixmap::fromImage(imaging::fitted(shown_, image_->size())));
}

// Puts the pane in its state for no photo: picture, web page, web button and hint all go. The
// position text is left alone; clearPosition is there for that.
void PhotoPane::shownophoto()
{
    clearPicture();
    image_->setVisible(host_.state().showImages());
    browser_->clear();
    browser_->widget()->hide();
    webpics_->hide();
    emit sizeLineWanted(true);
    hint_->clear();
}

void PhotoPane::clearPosition()
{
    picid_->clear();
}

void PhotoPane::showphoto()
{
    // Starts by undoing what a web photo changed, so each early return below leaves the pane in
    // its image state. sizeLineWanted goes out as false only once a web page has loaded.
    Session& s = screen_.session();
    browser_->widget()->hide();
    webpics_->hide();
    emit sizeLineWanted(true);
    image_->setVisible(host_.state().showImages());
    // The position may lie outside the list, and this test must come before the list is indexed.
    if (pics01x_ < 1 || pics01x_ > pics01_.size()) {
        clearPicture();
        picid_->clear();
        return;
    }
    picOwnedBy_.clear();
    const qint64 picno = pics01_[pics01x_ - 1].picno;
    // The placeholder number is not looked up; it takes the same path as a record that is not
    // found.
    const std::optional<photostore::PhotoRecord> photo =
        picno == s.initno ? std::nullopt : photostore::readPhoto(s, picno);
    if (!photo) {
        clearPicture();
        picid_->clear();
        return;
    }
    // Done after the record has been read, so a missing record does not get a position text. The
    // third photo of five reads "3 of 5".
    s.flow().picno = picno;
    picid_->setText(QStringLiteral("%1 of %2").arg(pics01x_).arg(pics01_.size()));
    if (const std::optional<QString> owner = mainwindow::photoOwner(s.data(), photo->recno))
        picOwnedBy_ = QStringLiteral("Copyright: ") + *owner;

    const photostore::PhotoKind kind = photo->kind();
    if (kind == photostore::PhotoKind::Internet) {
        clearPicture();
        const BrowseResult r = browse(*browser_, photo->picfname.trimmed());
        // The hint has one line, so it takes the first line of the error and the notice gives the
        // whole text. The browser stays hidden and the steppers still work.
        if (!r.loaded) {
            // Told here, at the photo: the list goes on working.
            hint_->setText(r.error.section(QLatin1Char('\n'), 0, 0));
            screen_.prompter().notice(r.error, kWarning, Icon::Exclamation, 2000);
            return;
        }
        // The image is hidden only after the page has loaded; the "Web Photos" button comes with
        // it and leads to openWebPhotos.
        browser_->widget()->show();
        webpics_->show();
        emit sizeLineWanted(false);
        image_->hide();
        hint_->setText(QStringLiteral("Click the \"Web Photos\" button"));
        return;
    }
    // The tile is drawn first as a fallback. Stored bytes, if there are any, replace it below;
    // otherwise the return after them leaves it standing. No file lies behind the tile, so
    // shownFile_ is cleared.
    if (kind == photostore::PhotoKind::Video) {
        hint_->clear();
        setPicture(videoTile());
        shownFile_.clear();
    } else {
        hint_->setText(QStringLiteral("Click or Right Click"));
    }
    // Stored bytes are shown from memory: no temporary file is needed.
    if (s.FieldPIC && !photo->strpic.isEmpty()) {
        // Stored bytes come before the disk: when FieldPIC is on and the record holds some, the
        // finder is not asked.
        setPicture(imaging::readPicture(photo->strpic));
        shownFile_.clear();
        return;
    }
    if (kind == photostore::PhotoKind::Video)
        return;
    // Reached for photos that are neither web pages nor videos and had no stored bytes to use. If
    // no file is found the pane is emptied, so the previous photo does not stay under the new
    // position.
    const photostore::PhotoFile file = finder().find(*photo);
    if (file.found())
        setPicture(file.local);
    else
        clearPicture();
}

void PhotoPane::setShowImages(bool on)
{
    // The state is written first because showphoto and the nested call below read it.
    host_.state().setShowImages(on);
    // setChecked fires toggled, which calls this function again. In that inner call the box
    // already agrees, so the nesting stops at one level; a call that began at the box skips this
    // step.
    if (photos_->isChecked() != on)
        photos_->setChecked(on);
    image_->setVisible(on);
    hint_->setVisible(on);
    plPhotos_->setVisible(on);
    const bool steps = on && pics01_.size() > 1;
    setStepVisible(steps);
    if (on) {
        const Session& s = screen_.session();
        // Comes after image_ was made visible: for a web photo showphoto hides the label again in
        // favour of the browser.
        if (!pics01_.isEmpty() && pics01_.first().picno != s.initno)
            showphoto();
    } else {
        // Only the drawing goes. The list and the position are kept, so switching photos back on
        // returns to the same one.
        clearPicture();
        browser_->widget()->hide();
        webpics_->hide();
    }
}

// ------------------------------------------------------------ stepping

void PhotoPane::firstPic()
{
    // At the first photo the user is told and nothing is redrawn; the other steppers treat their
    // ends the same way.
    if (pics01x_ == 1) {
        screen_.prompter().notice(QStringLiteral("First Photo is already shown"), kWarning, Icon::Question,
                                  500);
        return;
    }
    pics01x_ = 1;
    showphoto();
}

void PhotoPane::prevPic()
{
    if (pics01x_ <= 1) {
        screen_.prompter().notice(QStringLiteral("First Photo is now showing"), kWarning, Icon::Question,
                                  500);
        return;
    }
    --pics01x_;
    showphoto();
}

void PhotoPane::nextPic()
{
    // The last valid position equals the size: with three photos, position 3 is refused here and
    // position 2 moves on to 3.
    if (pics01x_ >= pics01_.size()) {
        screen_.prompter().notice(QStringLiteral("Last Photo is already shown"), kWarning, Icon::Question,
                                  500);
        return;
    }
    ++pics01x_;
    showphoto();
}

void PhotoPane::lastPic()
{
    if (pics01x_ >= pics01_.size()) {
        screen_.prompter().notice(QStringLiteral("Last Photo is already shown"), kWarning, Icon::Question,
                                  500);
        return;
    }
    // Positions count from 1, so the size itself is the last one.
    pics01x_ = int(pics01_.size());
    showphoto();
}

bool PhotoPane::eventFilter(QObject* watched, QEvent* e)
{
    // Only watches: the base class's result lets the event go on to the position box. Entering
    // shows the owner when there is a text to show, and leaving hides it.
    if (watched == picid_) {
        if (e->type() == QEvent::Enter && !picOwnedBy_.isEmpty()) {
            owner_->setText(picOwnedBy_);
            owner_->show();
        } else if (e->type() == QEvent::Leave) {
            owner_->hide();
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ------------------------------------------------------------ the clicks

void PhotoPane::imageClicked()
{
    Session& s = screen_.session();
    // The range tests stand before the lookup because that indexes the list with the position. The
    // placeholder row makes a click do nothing.
    if (pics01x_ < 1 || pics01x_ > pics01_.size() || pics01_[pics01x_ - 1].picno == s.initno)
        return;
    const qint64 picno = pics01_[pics01x_ - 1].picno;
    const auto photo = photostore::readPhoto(s, picno);
    if (!photo) {
        screen_.prompter().message(QStringLiteral("Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    // The kind of photo picks the action. Kinds not named here, such as Disk, open the viewer,
    // which is modeless, so the window stays usable behind it.
    switch (photo->kind()) {
    case photostore::PhotoKind::Stored:
        screen_.prompter().message(QStringLiteral("Embedded photos are no longer supported"), kWarning,
                                   Icon::Question);
        break;
    case photostore::PhotoKind::Video:
        playVideo(picno);
        break;
    case photostore::PhotoKind::Internet:
        openWebPhotos();
        break;
    default:
        screen_.openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {picno});
        break;
    }
}

void PhotoPane::playVideo(qint64 picno)
{
    // An empty table for a host without a drive service. Being static, it is built once and
    // outlives the call it is passed to.
    static const volumes::DriveTable none;
    const ProgramServices& services = host_.programServices();
    plantdata::playPhotoVideo(screen_.session(), screen_.prompter(), services.launcher,
                              services.drives ? *services.drives : none, picno);
}

void PhotoPane::imageRightClicked()
{
    Session& s = screen_.session();
    const qint64 plantno = s.plant(QStringLiteral("plantno")).toLongLong();
    if (plantno == s.initno || pics01x_ < 1 || pics01x_ > pics01_.size())
        return;
    // A result of 0 means the plant was not found. This comes before the photo is read, since the
    // screens opened below are given this plant.
    if (plantdata::makePlantCurrent(s, plantno) == 0) {
        screen_.prompter().message(QStringLiteral("Record not found in PLANTS"), kWarning, Icon::Question);
        return;
    }
    const qint64 picno = pics01_[pics01x_ - 1].picno;
    const auto photo = picno == s.initno ? std::nullopt : photostore::readPhoto(s, picno);
    if (!photo) {
        screen_.prompter().message(QStringLiteral("Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    // Only disk photos have an editor here; a right click on another kind does nothing and says
    // nothing.
    if (photo->kind() != photostore::PhotoKind::Disk)
        return;
    // Decides which screen opens further down: the garden photo editor when true, the photo detail
    // screen when not.
    const bool lasooed = photostore::getLasooed(s.data(), picno, plantno);
    if (!mainwindow::photoLinked(s.data(), plantno, picno)) {
        screen_.prompter().notice(QStringLiteral("Record not found in PLANTPIC"), kWarning, Icon::Information,
                                  1000);
        return;
    }
    // Set once the record and its link to the plant have both been confirmed, before either screen
    // opens.
    s.flow().picno = picno;
    bool quitting = false;
    if (lasooed) {
        // Its plant finders start on the window's plant.
        const GardenPhotoEditorContract::Result r = screen_.openChild<GardenPhotoEditorContract>(
            QStringLiteral("XXXX"), {picno, s.flow().grno, s.flow().gnareacd, 1, 2, plantno, plantno});
        quitting = r.quitting;
        // The area chosen there becomes the window's area in hand.
        if (r.grno != 0) {
            // The number and the area code are taken together. A grno of 0 skips both, so the area
            // in hand stays as it was.
            s.flow().grno = r.grno;
            s.flow().gnareacd = r.gnareacd;
        }
    } else {
        quitting = screen_.openChild<PhotoDetailContract>(QStringLiteral("XXXX"), {picno, plantno}).quitting;
    }
    // showphoto reads the record again, so changes made in the screen appear. When the program is
    // quitting nothing more is drawn.
    if (!quitting)
        showphoto();
}

void PhotoPane::showMainPhoto()
{
    // Works from the plant and not from the list: the pane's position and picture stay as they
    // are, and only flow().picno moves to the main photo.
    Session& s = screen_.session();
    const qint64 plantno = s.plant(QStringLiteral("plantno")).toLongLong();
    const std::optional<qint64> main = mainwindow::mainPhotoOf(s.data(), plantno);
    if (!main) {
        screen_.prompter().notice(QStringLiteral("No photos found for this PLANT"), kWarning, Icon::Question,
                                  500);
        return;
    }
    const qint64 picno = *main;
    const auto photo = photostore::readPhoto(s, picno);
    if (!photo) {
        screen_.prompter().message(QStringLiteral("Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    s.flow().picno = picno;
    if (photo->kind() == photostore::PhotoKind::Stored)
        screen_.prompter().message(QStringLiteral("Embedded photos are no longer supported"), kWarning,
                                   Icon::Question);
    else if (photo->kind() == photostore::PhotoKind::Internet)
        screen_.openChild<WebPhotoContract>(QStringLiteral("XXXX"), {false, picno, plantno});
    else
        screen_.openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {picno});
}

void PhotoPane::openPlantPhotos()
{
    Session& s = screen_.session();
    const WindowHost::Page page = host_.activePage();
    // Only these two pages are asked for a list. Another page gives null, which ends in the
    // message below.
    PlantListPage* list = page == WindowHost::PgP || page == WindowHost::PgG ? host_.listPage(page) : nullptr;
    if (!list) {
        screen_.prompter().message(QStringLiteral("Not coded yet"), kWarning, Icon::Question);
        return;
    }
    // With no line selected, a default ListPick takes its place and the tests below need no
    // separate case for it.
    const ListPick line = list->selectedLine().value_or(ListPick{});
    if (s.isNoRecord(line.plantno) || line.plantno <= 0) {
        screen_.prompter().message(QStringLiteral("Select a Plant before using this button"), kWarning,
                                   Icon::Question);
        return;
    }
    // Column 3 holds a specimen's record number on a specimen line.
    qint64 specimenno = 0;
    // The value counts as a specimen when it is above 0, is not initno and differs from the
    // plant's number. On a line for plant 12, a value of 57 is looked up, while 12 is not and
    // specimenno stays 0.
    if (line.specimen > 0 && line.specimen != s.initno && line.specimen != line.plantno)
        specimenno = mainwindow::specimenNumberOf(s.data(), line.specimen);
    if (plantdata::makePlantCurrent(s, line.plantno) == 0) {
        screen_.prompter().message(QStringLiteral("ERROR:- Not found in PLANTS"), kWarning, Icon::Question);
        return;
    }
    if (screen_
            .openChild<PlantPhotosContract>(QStringLiteral("XXXX"),
                                            {specimenno, line.plantno, s.flow().grno, s.flow().gnareacd})
            .quitting)
        return;
    // Clicks the line again after the photos screen closes, but not while quitting, because the
    // return above comes first.
    list->clickLine();
}

void PhotoPane::openWebPhotos()
{
    Session& s = screen_.session();
    if (pics01x_ < 1 || pics01x_ > pics01_.size() || pics01_[pics01x_ - 1].picno == s.initno)
        return;
    const qint64 picno = pics01_[pics01x_ - 1].picno;
    if (!photostore::readPhoto(s, picno)) {
        screen_.prompter().message(QStringLiteral("Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    // The list is chosen by whether the window shows a garden, not by the active page as in
    // openPlantPhotos, because the photo may be clicked from other pages too.
    PlantListPage* list = host_.listPage(host_.state().showingGarden() ? WindowHost::PgG : WindowHost::PgP);
    const ListPick line = list ? list->selectedLine().value_or(ListPick{}) : ListPick{};
    // The session's plant is the starting value; a selected line with a real plant number takes
    // its place.
    qint64 plantno = s.plant(QStringLiteral("plantno")).toLongLong();
    if (line.plantno != 0 && !s.isNoRecord(line.plantno))
        plantno = line.plantno;
    if (plantno > 0 && plantdata::makePlantCurrent(s, plantno) != 0) {
        // genus follows the plant with its other fields
    } else {
        // When no plant can be made current, the session's plant is blanked and plantno becomes 0,
        // so the link test below does not run with a number that was not found.
        s.setPlant(QStringLiteral("genus"), QString());
        s.setPlant(QStringLiteral("plantno"), 0);
        plantno = 0;
    }
    if (!mainwindow::photoLinked(s.data(), plantno, picno)) {
        screen_.prompter().notice(
            QStringLiteral("Web Record not found in PLANTPIC\n\nPlantno:- %1  Picno:- %2")
                .arg(plantno, 10)
                .arg(picno, 10),
            kWarning, Icon::Question, 2000);
        return;
    }
    // Reached only when the photo is linked to this plant; the web screen then gets the same photo
    // and plant numbers that were checked.
    s.flow().picno = picno;
    screen_.openChild<WebPhotoContract>(QStringLiteral("XXXX"), {false, picno, plantno});
}

} // namespace mb
