// The plant photo manager's controls and the commands that change the
// plant's photos or open another screen.
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/TutorialContract.h"
#include "photostore/ThumbPages.h"
#include "photostore/ThumbnailPool.h"
#include "plantdata/Media.h"
#include "plantphotos/PhotoOrder.h"
#include "plantphotos/PhotoPaging.h"
#include "plantphotos/PhotoPlantName.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PlantPhotosScreen.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "plantphotos/screens/WebPhotoContract.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace mb {

// Makes the controls, connects them, then lays them out. The constructor must have set plantno_
// and browser_ before this runs, because the plant boxes are read at the top and the browser's
// widget is placed near the end. Controls that other methods need are kept in members; the rest
// are locals owned by the screen through their Qt parent.
void PlantPhotosScreen::build()
{
    const plantphotos::PlantBoxes plant = plantphotos::managerPlantBoxes(session(), plantno_);
    auto* plname = shownBox(this, QStringLiteral("plname"), plant.name);
    auto* plantnoBox = shownBox(this, QStringLiteral("plantno"), QString::number(plantno_));
    auto* common = shownBox(this, QStringLiteral("commonname"), plant.commonName);
    auto* colour = shownBox(this, QStringLiteral("colour"), plant.colour);

    specimenBox_ = pickBox(this, QStringLiteral("SMNSx"));
    auto* prevSmn = pushButton(this, QStringLiteral("cmdPrevSMN"), QStringLiteral("<"));
    auto* nextSmn = pushButton(this, QStringLiteral("cmdNextSMN"), QStringLiteral(">"));
    auto* editSmn = pushButton(this, QStringLiteral("EDITspecimen"), QStringLiteral("\u270E"),
                               QStringLiteral("Edit this specimen"));
    auto* addSmn = pushButton(this, QStringLiteral("ADDspecimen"), QStringLiteral("+"),
                              QStringLiteral("Add a specimen"));
    locationLabel_ = new QLabel(QStringLiteral("Location"), this);
    locationLabel_->setObjectName(QStringLiteral("lblSmnLocn"));
    location_ = shownBox(this, QStringLiteral("SmnLocn"), {});

    lines_ = new QListWidget(this);
    lines_->setObjectName(QStringLiteral("Picsindx"));
    lines_->setFont(QFont(QStringLiteral("Monospace")));
    picture_ = new ViewerPicture(QStringLiteral("Image1"), this);
    picture_->setMinimumSize(320, 240);
    picture_->clicked = [this] { view(); };
    picture_->rightClicked = [this] { quickEdit(); };
    fileBox_ = new QPlainTextEdit(this);
    fileBox_->setObjectName(QStringLiteral("picfname"));
    fileBox_->setReadOnly(true);
    fileBox_->setMaximumHeight(64);
    desc_ = new QPlainTextEdit(this);
    desc_->setObjectName(QStringLiteral("PhotoDesc"));
    desc_->setMaximumHeight(80);
    picid_ = shownBox(this, QStringLiteral("PICID"), {});
    picid_->installEventFilter(this);
    // Sized for the widest text the box can be given, so a long position is not cut off.
    widenFor(*picid_, plantphotos::widestPositionText());
    picid15_ = shownBox(this, QStringLiteral("PicID15"), {});
    widenFor(*picid15_, photostore::widestPageText());
    owner_ = shownBox(this, QStringLiteral("owner"), {});
    // The box is still added to the layout below; Qt gives a hidden widget no room there, so it
    // costs nothing until it is shown.
    owner_->hide();
    help_ = new QLabel(this);
    help_->setObjectName(QStringLiteral("lblImageHelp"));

    auto* firstPic = pushButton(this, QStringLiteral("FIRSTpic"), QStringLiteral("|<"));
    auto* prevPic = pushButton(this, QStringLiteral("PREVpic"), QStringLiteral("<"));
    auto* nextPic = pushButton(this, QStringLiteral("NEXTpic"), QStringLiteral(">"));
    auto* lastPic = pushButton(this, QStringLiteral("LASTpic"), QStringLiteral(">|"));
    auto* first15 = pushButton(this, QStringLiteral("First15"), QStringLiteral("|<<"),
                               QStringLiteral("Go to first photo"));
    auto* prev15 = pushButton(this, QStringLiteral("Prev15"), QStringLiteral("<<"));
    auto* next15 = pushButton(this, QStringLiteral("Next15"), QStringLiteral(">>"));
    auto* last15 =
        pushButton(this, QStringLiteral("Last15"), QStringLiteral(">>|"), QStringLiteral("Go to last photo"));
    // The order is first, previous, next, last, the same as on the screen; code that picks a
    // button by its index depends on it.
    pageButtons_ = {first15, prev15, next15, last15};

    auto* up = pushButton(this, QStringLiteral("Shufleup"), QStringLiteral("\u2191"));
    auto* down = pushButton(this, QStringLiteral("Shufledown"), QStringLiteral("\u2193"));
    auto* setMain = pushButton(this, QStringLiteral("setMAINpic"), QStringLiteral("Set Main"));
    auto* setLabel = pushButton(this, QStringLiteral("setLABELpic"), QStringLiteral("Set Label"));
    edit_ = pushButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    edit_->setEnabled(false);
    vfs_ = pushButton(this, QStringLiteral("cmdVFS"), QStringLiteral("View full screen"));
    web_ = pushButton(this, QStringLiteral("cmdWeb"), QStringLiteral("Web Options"));
    auto* addButton = pushButton(this, QStringLiteral("AddPhoto"), QStringLiteral("Add a Photo"));
    auto* addWeb = pushButton(this, QStringLiteral("cmdAddWeb"), QStringLiteral("Add Internet Photo"));
    auto* refresh = pushButton(this, QStringLiteral("cmdMkThumbs"), QStringLiteral("Refresh Thumbnail"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                   QStringLiteral("Close this window"));
    wireCloseButton(closeButton);
    auto* home = homeButton(*this);
    auto* quit = menuButton(*this);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->setVisible(session().tutison);
    // The tutorial hands back no wish to quit, so leaving() is told false and only asks
    // quitsWithChild(). Its answer is not needed, as nothing follows.
    connect(tutorial, &QPushButton::clicked, this, [this] {
        openPlain<TutorialContract>({formName()});
        leaving(false);
    });
    // The returned guide holds two widgets, balloons and uglink, which are placed in the bottom
    // row further down.
    const ScreenHelp guide = wireScreenHelp(
        *this, QStringLiteral("UG604S1501"), QStringLiteral("UG604S1501"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);

    page_ = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbnail, *this, this);
    page_->setObjectName(QStringLiteral("thumbnails"));
    // The block has the same size as the pages the paging code counts in; with a different number
    // the thumbnails and the list would drift apart.
    page_->setBlockSize(plantphotos::kPageSize);
    // The index of the thumbnail is dropped: view() works from the line chosen in the list.
    connect(page_, &photostore::ThumbnailPage::rightClicked, this, [this](int) { view(); });

    // A mouse press on another row changes the row first and gives itemClicked at the release, so
    // one click would run listClick() twice. The flag notes that a button was down at the change,
    // and the click handler then skips its turn and clears the flag. Pressing row 4 while on row 2
    // runs it once, from here. Clicking row 4 again changes no row, so the click handler runs it.
    // An arrow key leaves the flag false and also runs it once.
    connect(lines_, &QListWidget::currentRowChanged, this, [this] {
        changedByPress_ = QGuiApplication::mouseButtons() != Qt::NoButton;
        listClick();
    });
    connect(lines_, &QListWidget::itemClicked, this, [this] {
        if (!std::exchange(changedByPress_, false))
            listClick();
    });
    connect(firstPic, &QPushButton::clicked, this, [this] { moveLine(plantphotos::LineButton::First); });
    connect(prevPic, &QPushButton::clicked, this, [this] { moveLine(plantphotos::LineButton::Prev); });
    connect(nextPic, &QPushButton::clicked, this, [this] { moveLine(plantphotos::LineButton::Next); });
    connect(lastPic, &QPushButton::clicked, this, [this] { moveLine(plantphotos::LineButton::Last); });
    connect(first15, &QPushButton::clicked, this, [this] { movePage(photostore::PageButton::First); });
    connect(prev15, &QPushButton::clicked, this, [this] { movePage(photostore::PageButton::Prev); });
    connect(next15, &QPushButton::clicked, this, [this] { movePage(photostore::PageButton::Next); });
    connect(last15, &QPushButton::clicked, this, [this] { movePage(photostore::PageButton::Last); });
    // The steps are relative: -1 goes to the row above, +1 to the row below. The two shuffle
    // buttons use the same signs for moving a photo up or down.
    connect(prevSmn, &QPushButton::clicked, this, [this] { stepSpecimen(-1); });
    connect(nextSmn, &QPushButton::clicked, this, [this] { stepSpecimen(+1); });
    connect(editSmn, &QPushButton::clicked, this, [this] { editSpecimen(); });
    connect(addSmn, &QPushButton::clicked, this, [this] { addSpecimen(); });
    connect(up, &QPushButton::clicked, this, [this] { nudge(-1); });
    connect(down, &QPushButton::clicked, this, [this] { nudge(+1); });
    connect(setMain, &QPushButton::clicked, this, [this] { mark(false); });
    connect(setLabel, &QPushButton::clicked, this, [this] { mark(true); });
    connect(vfs_, &QPushButton::clicked, this, [this] { editPhoto(); });
    connect(refresh, &QPushButton::clicked, this, [this] { refreshThumbnail(); });
    connect(web_, &QPushButton::clicked, this, [this] { webOptions(); });
    connect(addWeb, &QPushButton::clicked, this, [this] { addWebPhoto(); });
    connect(addButton, &QPushButton::clicked, this, [this] { addPhoto(); });
    connect(edit_, &QPushButton::clicked, this, [this] { editPhoto(); });
    connect(lines_, &QListWidget::itemDoubleClicked, this, [this] { editPhoto(); });
    // Qt sends textChanged for text set by code as well as for typing. Code that fills this box
    // must block its signals, or each fill would bring up the notice and the editor.
    connect(desc_, &QPlainTextEdit::textChanged, this, [this] {
        prompter().notice(QStringLiteral("You can edit the Photo Description in the next screen"),
                          QStringLiteral("Information"), Icon::Question, 2000);
        editPhoto(); // what was typed is not kept: the next list click shows the stored text
    });

    auto* plantRow = new QGridLayout;
    plantRow->addWidget(new QLabel(QStringLiteral("Plant Name"), this), 0, 0);
    plantRow->addWidget(plname, 0, 1);
    plantRow->addWidget(new QLabel(QStringLiteral("Plant No"), this), 0, 2);
    plantRow->addWidget(plantnoBox, 0, 3);
    plantRow->addWidget(new QLabel(QStringLiteral("Common Name"), this), 1, 0);
    plantRow->addWidget(common, 1, 1);
    plantRow->addWidget(new QLabel(QStringLiteral("Colour"), this), 1, 2);
    plantRow->addWidget(colour, 1, 3);
    auto* smnRow = new QHBoxLayout;
    smnRow->addWidget(new QLabel(QStringLiteral("Specimens"), this));
    smnRow->addWidget(specimenBox_, 1);
    smnRow->addWidget(prevSmn);
    smnRow->addWidget(nextSmn);
    smnRow->addWidget(editSmn);
    smnRow->addWidget(addSmn);
    smnRow->addWidget(locationLabel_);
    smnRow->addWidget(location_, 1);
    auto* orderRow = new QHBoxLayout;
    // The element type is spelled out because the list mixes buttons with a line edit, and the
    // compiler cannot deduce one common pointer type from them.
    for (QWidget* w : std::initializer_list<QWidget*>{up, down, setMain, setLabel, firstPic, prevPic, picid_,
                                                      nextPic, lastPic})
        orderRow->addWidget(w);
    orderRow->addStretch();
    auto* editHint = new QLabel(QStringLiteral("Double click to edit"), this);
    editHint->setObjectName(QStringLiteral("lblDblClick"));
    auto* thumbHint = new QLabel(QStringLiteral("Click for Thumbnail Photo"), this);
    thumbHint->setObjectName(QStringLiteral("lblClickTN"));
    auto* listHead = new QHBoxLayout;
    listHead->addWidget(new QLabel(QStringLiteral("Seq  Photo Title ( ** = Main Photo)"), this));
    listHead->addStretch();
    listHead->addWidget(editHint);
    auto* left = new QVBoxLayout;
    left->addLayout(listHead);
    left->addWidget(lines_, 1);
    left->addLayout(orderRow);
    left->addWidget(owner_);
    left->addWidget(fileBox_);
    left->addWidget(desc_);
    auto* right = new QVBoxLayout;
    right->addWidget(picture_, 1);
    // The browser shares the right column with the picture and starts hidden. Both have stretch 1,
    // so whichever is visible alone takes the whole height; with both visible they would split it.
    browser_->widget()->setObjectName(QStringLiteral("oleBrowser"));
    browser_->widget()->hide();
    right->addWidget(browser_->widget(), 1);
    right->addWidget(help_);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right, 1);
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(thumbHint);
    pageRow->addWidget(first15);
    pageRow->addWidget(prev15);
    pageRow->addWidget(picid15_);
    pageRow->addWidget(next15);
    pageRow->addWidget(last15);
    pageRow->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{addButton, addWeb, edit_, vfs_, web_, refresh})
        buttons->addWidget(w);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(guide.balloons);
    bottom->addWidget(guide.uglink);
    bottom->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{tutorial, home, quit, closeButton})
        bottom->addWidget(w);
    auto* box = new QVBoxLayout(this);
    box->addLayout(plantRow);
    box->addLayout(smnRow);
    // This is the row given the stretch, so extra window height goes to the list and the picture
    // and not to the rows of boxes and buttons.
    box->addLayout(top, 1);
    box->addWidget(page_);
    box->addLayout(pageRow);
    box->addLayout(buttons);
    box->addLayout(bottom);
    resize(1100, 900);
}

void PlantPhotosScreen::nudge(int direction)
{
    const int to = plantphotos::nudge(session(), prompter(), list_, lines_->currentRow() + 1, direction);
    if (to == 0)
        return;
    fillpics();
    chooseLine(to);
}

// One path serves both buttons, with `label` picking which mark is set. A false answer means
// nothing was changed, so the list is not refilled.
void PlantPhotosScreen::mark(bool label)
{
    if (!plantphotos::markLine(session(), prompter(), list_, lines_->currentRow() + 1,
                               label ? plantphotos::Mark::Label : plantphotos::Mark::Main,
                               plantphotos::enquiryAddress(session())))
        return;
    fillpics(); // the list keeps its line; the large picture stays
}

// Opens the chosen photo by its kind: a message for E, the web photo screen for W, the video
// player for M and the one-photo viewer for the rest. The record is read again first, because it
// may have gone since the list was filled. Without a chosen line nothing happens, unlike
// refreshThumbnail(), which then takes the first photo.
void PlantPhotosScreen::view()
{
    if (list_.lines.isEmpty() || line() < 1)
        return;
    // A reference into list_, good only until the list is refilled; the calls below take the picno
    // from it as a value.
    const plantphotos::PhotoLine& chosen = list_.lines.at(line() - 1);
    const std::optional<plantphotos::ShownPhoto> photo =
        plantphotos::shownPhoto(session().data(), chosen.picno);
    if (!photo) {
        prompter().message(QStringLiteral("Record not found in PICHEADS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (photo->kind == u"E") {
        prompter().message(QStringLiteral("Embedded photos are no longer supported"),
                           QStringLiteral("Warning"), Icon::Question);
    } else if (photo->kind == u"W") {
        // The leading false asks for an existing photo; addWebPhoto() passes true there, with
        // picno 0. The result is not read and the list is not refilled afterwards.
        openChild<WebPhotoContract>(QStringLiteral("XXXX"), {false, chosen.picno, plantno_});
    } else if (photo->kind == u"M") {
        playVideo(chosen.picno);
    } else {
        // Modeless, so this returns at once and the manager stays usable beside the viewer.
        openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {chosen.picno});
    }
    // Reached for every kind, the E message included, but not when there was no line or no record.
    endHomeChain();
}

// drives_ is dereferenced here, so it must not be null by the time a video can be chosen.
void PlantPhotosScreen::playVideo(qint64 picno)
{
    plantdata::playPhotoVideo(session(), prompter(), launcher_, *drives_, picno);
}

// Asks the thumbnail pool to make the chosen photo's thumbnail anew. It only places the request
// and does not wait for the picture; refreshing_ is what ties a later answer to this command.
void PlantPhotosScreen::refreshThumbnail()
{
    if (list_.lines.isEmpty()) {
        prompter().message(QStringLiteral("Add a Photo"), QStringLiteral("Tip"), Icon::Question);
        return;
    }
    const plantphotos::PhotoLine& chosen = list_.lines.at(std::max(line(), 1) - 1);
    const std::optional<photostore::PhotoRecord> photo = photostore::readPhoto(session(), chosen.picno);
    // These cases end without a word: the record is gone, the photo is an internet or embedded
    // one, or there is no pool to do the work.
    if (!photo || photo->kind() == photostore::PhotoKind::Internet || chosen.kind == u"E" || !pool_)
        return;
    // Photo 123 gives 123-100.jpg in thumbFolder_. The path serves only for the question below;
    // the pool is handed the record, not this name.
    const QString target =
        QDir(thumbFolder_).filePath(QString::number(chosen.picno) + QStringLiteral("-100.jpg"));
    // The question comes up only if the file is there already. Saying no ends the command before
    // refreshing_ or the pool is touched.
    if (QFileInfo::exists(target) &&
        !prompter().askYesNo(target +
                                 QStringLiteral("\n\nThumbnail photo with this name already exists\n\nDo you "
                                                "wish to overwrite this file?"),
                             QStringLiteral("Confirmation required"))) {
        prompter().notice(QStringLiteral("Web sized Photo was NOT created"), QStringLiteral("Warning"),
                          Icon::Information, 1000);
        return;
    }
    // Set before the request, so that the number is in place however soon the pool answers. The
    // pool is also pointed at the current session before it is given work.
    refreshing_ = chosen.picno;
    pool_->follow(session());
    pool_->request(*photo, true);
}

} // namespace mb
