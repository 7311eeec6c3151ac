/*
 * Narrows container photos through four linked pickers and shows the matches as a list, pages of
 * thumbnails and one large picture. Control runs down from type to container to item to fill: a
 * choice refills the pickers below it and then reads the photo list through fillpics. Each picker
 * is paired with a vector, where the row in the widget is the index of its key and key 0 stands
 * for ALL. While deferred_ is set, the choices leave the photo list alone, so that startView can
 * make several and read it once. The flags restored_ and focusDone_ pass word between the
 * activation and child-closing handlers that the start view is already in place.
 */
#include "containerphotos/screens/ContainerPhotosScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/ThumbPages.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/ThumbFolderStart.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/clock/Clock.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace mb::containerphotos {

namespace {

const QString kInformation = QStringLiteral("Information");

// A fixed-width font lets text that is padded with spaces into columns line up from row to row.
QListWidget* pickerList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(QFont(QStringLiteral("Monospace")));
    return list;
}

// A picker with its label above and its two stepping buttons beside it.
QVBoxLayout* pickerBox(QWidget* parent, const QString& label, const QString& labelName, QWidget* list,
                       QPushButton* prev, QPushButton* next, QVector<QWidget*>& hidden)
{
    auto* caption = new QLabel(label, parent);
    caption->setObjectName(labelName);
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    auto* steps = new QVBoxLayout;
    steps->addWidget(next);
    steps->addWidget(prev);
    steps->addStretch(1);
    row->addLayout(steps);
    auto* box = new QVBoxLayout;
    box->addWidget(caption);
    box->addLayout(row, 1);
    // A layout cannot be hidden as a widget can, so the four widgets are handed back one by one
    // for the caller to hide together.
    hidden << caption << list << prev << next;
    return box;
}

} // namespace

// A default drive table stands in when the services bring none, so drives_ can be dereferenced
// below without a test. guide_ is made from drives_, and members are initialised in the order the
// class declares them, so drives_ has to stay declared above guide_.
ContainerPhotosScreen::ContainerPhotosScreen(ScreenContext& context,
                                             const ContainerPhotosContract::Args& args,
                                             const ProgramServices& services, QWidget* parent)
    : Screen(context, kName, parent), services_(services),
      drives_(services.drives ? services.drives : std::make_shared<volumes::DriveTable>()),
      menu_(services.menu), guide_(plantdata::startDrives(drives_), services.links), go_(args)
{
    // menu_ is the pointer to use in either case. ownMenu_ is filled only when the services bring
    // no menu, and then it owns the one made here.
    if (!menu_) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        menu_ = ownMenu_.get();
    }
    setWindowTitle(QStringLiteral("Container Photos - ZK629S03"));
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    timer_ = context.clock.timer([this] { refreshJob(); });
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    // The widgets must exist before the steps that follow: the pool is given to page_, and the
    // type lines go into types_box_.
    build();
    thumbFolder_ = photostore::startThumbFolder(*this, *drives_).folder;
    // With no thumbnail folder pool_ stays null and page_ gets no pool, while the rest of the
    // screen is still set up. Code that uses pool_ has to allow for that.
    if (!thumbFolder_.isEmpty()) {
        photostore::ThumbnailSetup setup;
        setup.folder = thumbFolder_;
        setup.finder = finder_;
        setup.types = photostore::ImageTypes::fromDatabase(s.data());
        pool_ = std::make_unique<photostore::ThumbnailPool>(setup);
        page_->setPool(pool_.get(), &s);
        // Only the result for the photo noted in refreshing_ matters here. A cancelled result
        // leaves refreshing_ as it was. Any other result for that photo clears it and clicks the
        // chosen line again, so that the line is shown anew; with no line chosen nothing more
        // happens.
        pool_->onReady(this, [this](const photostore::ThumbResult& r) {
            if (r.picno != refreshing_ || r.status == photostore::ThumbStatus::Cancelled)
                return;
            refreshing_ = 0;
            if (const int line = chosenLine())
                listClick(line);
        });
    }
    // types_ has to be filled before startView runs, because chooseType looks up the key of the
    // chosen row in it.
    types_ = typeLines(s.data());
    {
        // The first entry added to an empty combo box becomes the current one, and the blocker
        // keeps that change from being signalled.
        const QSignalBlocker block(types_box_);
        for (const PickLine& l : std::as_const(types_))
            types_box_->addItem(l.text);
    }
    finishInit();
    regrid();
    startView();
    restored_ = true; // the first activation finds the start view made
}

// Defined here and not in the header, which only forward-declares types held by unique_ptr.
// Deleting them needs their full definitions.
ContainerPhotosScreen::~ContainerPhotosScreen() = default;

// Meant to run once, from the constructor: it installs the window's layout and appends to
// whenNormal_.
void ContainerPhotosScreen::build()
{
    QVector<QWidget*> pickers;
    types_box_ = pickBox(this, QStringLiteral("pottypesx"));
    pots_list_ = pickerList(this, QStringLiteral("potcdsx"));
    items_list_ = pickerList(this, QStringLiteral("potitemsx"));
    fills_list_ = pickerList(this, QStringLiteral("potfillsx"));
    contents_ = pickerList(this, QStringLiteral("splistx"));
    auto* left = new QVBoxLayout;
    // The click handler keeps a copy of the list pointer, so a picker must be created before its
    // steppers are made.
    const auto stepper = [this](const QString& name, QWidget* list, int by) {
        QPushButton* b = stepButton(this, name, by);
        connect(b, &QPushButton::clicked, this, [this, list, by] { stepList(list, by); });
        return b;
    };
    left->addLayout(pickerBox(this, QStringLiteral("Container Types"), QStringLiteral("lb_types"), types_box_,
                              stepper(QStringLiteral("PrevType"), types_box_, -1),
                              stepper(QStringLiteral("NextType"), types_box_, +1), pickers));
    left->addLayout(pickerBox(this, QStringLiteral("Containers"), QStringLiteral("lb_pots"), pots_list_,
                              stepper(QStringLiteral("PrevPot"), pots_list_, -1),
                              stepper(QStringLiteral("NextPot"), pots_list_, +1), pickers),
                    2);
    left->addLayout(pickerBox(this, QStringLiteral("Items list - this container"),
                              QStringLiteral("lb_potNos"), items_list_,
                              stepper(QStringLiteral("PrevItem"), items_list_, -1),
                              stepper(QStringLiteral("NextItem"), items_list_, +1), pickers),
                    1);
    left->addLayout(pickerBox(this, QStringLiteral("Fills made to this container"),
                              QStringLiteral("lb_fills"), fills_list_,
                              stepper(QStringLiteral("PrevFill"), fills_list_, -1),
                              stepper(QStringLiteral("NextFill"), fills_list_, +1), pickers),
                    1);
    auto* splistLabel = new QLabel(QStringLiteral("Contents: This Fill"), this);
    splistLabel->setObjectName(QStringLiteral("lb_splist"));
    left->addWidget(splistLabel);
    left->addWidget(contents_, 1);
    auto* picsLabel = new QLabel(QStringLiteral("Photos for this selection"), this);
    picsLabel->setObjectName(QStringLiteral("lb_Pics"));
    pics_ = pickerList(this, QStringLiteral("PICSindx"));
    left->addWidget(picsLabel);
    left->addWidget(pics_, 2);
    // The contents and the photo list join the pickers, so the whole left column is hidden as one
    // when the photo is enlarged.
    pickers << splistLabel << contents_ << picsLabel << pics_;

    image_ = new ViewerPicture(QStringLiteral("Image1"), this);
    image_->setMinimumSize(320, 240);
    image_->clicked = [this] { imageClicked(); };
    image_->rightClicked = [this] { webOptions(); };
    page_ = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbs05, *this, this);
    // With Ignored both ways the layout disregards the page's size hints, so its tiles cannot
    // force the window to grow. The page takes what the stretch factors give it.
    page_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    spaceMsg_ = new QLabel(QStringLiteral("Thumbnails of your photos will be shown in this space"), this);
    spaceMsg_->setObjectName(QStringLiteral("lblSpaceMsg"));
    spaceMsg_->setAlignment(Qt::AlignCenter);
    spaceMsg_->setFrameShape(QFrame::Box);

    first_ = pushButton(this, QStringLiteral("FIRSTpic"), QStringLiteral("|<"),
                        QStringLiteral("Go to first photo"));
    auto* prevPage = pushButton(this, QStringLiteral("PREVpic"), QStringLiteral("<<"),
                                QStringLiteral("Previous 20 photos"));
    auto* nextPage =
        pushButton(this, QStringLiteral("NEXTpic"), QStringLiteral(">>"), QStringLiteral("Next 20 photos"));
    auto* lastPage =
        pushButton(this, QStringLiteral("LASTpic"), QStringLiteral(">|"), QStringLiteral("Go to last photo"));
    picid_ = shownBox(this, QStringLiteral("PICID"), {});
    widenFor(*picid_, photostore::widestPageText());
    auto* prevPhoto =
        pushButton(this, QStringLiteral("cmdPrev"), QStringLiteral("<"), QStringLiteral("Previous"));
    auto* nextPhoto =
        pushButton(this, QStringLiteral("cmdNext"), QStringLiteral(">"), QStringLiteral("Next"));
    maximise_ = pushButton(this, QStringLiteral("cmdMaximise"), QStringLiteral("+"),
                           QStringLiteral("Maximise the image "));
    minimise_ = pushButton(this, QStringLiteral("cmdMinimise"), QStringLiteral("-"),
                           QStringLiteral("Minimise the image and show thumbnails"));
    auto* rotateL = pushButton(this, QStringLiteral("cmdRotateL"), QStringLiteral("\u21b6"),
                               QStringLiteral("Rotate left"));
    auto* rotateR = pushButton(this, QStringLiteral("cmdRotateR"), QStringLiteral("\u21b7"),
                               QStringLiteral("Rotate Right"));
    auto* reset =
        pushButton(this, QStringLiteral("cmdReset"), QStringLiteral("R"), QStringLiteral("Undo rotation"));
    navigation_ = {first_,    prevPage,  nextPage,  lastPage, picid_,  maximise_,
                   minimise_, prevPhoto, nextPhoto, rotateL,  rotateR, reset};
    page_->setButtons({prevPhoto, nextPhoto, first_, prevPage, nextPage, lastPage});
    connect(first_, &QPushButton::clicked, this, [this] { pageButton(photostore::PageButton::First); });
    connect(prevPage, &QPushButton::clicked, this, [this] { pageButton(photostore::PageButton::Prev); });
    connect(nextPage, &QPushButton::clicked, this, [this] { pageButton(photostore::PageButton::Next); });
    connect(lastPage, &QPushButton::clicked, this, [this] { pageButton(photostore::PageButton::Last); });
    connect(prevPhoto, &QPushButton::clicked, this, [this] { stepPhoto(false); });
    connect(nextPhoto, &QPushButton::clicked, this, [this] { stepPhoto(true); });
    connect(maximise_, &QPushButton::clicked, this, [this] { setMaximised(true); });
    connect(minimise_, &QPushButton::clicked, this, [this] { setMaximised(false); });
    // The turns are passed as constants, not counted up from click to click: 1 for right, 3 for
    // left, since three quarter turns one way end where a single one the other way does, and 0 to
    // undo.
    connect(rotateR, &QPushButton::clicked, this, [this] { image_->setQuarterTurns(1); });
    connect(rotateL, &QPushButton::clicked, this, [this] { image_->setQuarterTurns(3); });
    connect(reset, &QPushButton::clicked, this, [this] { image_->setQuarterTurns(0); });
    // Queued: the editor's return rebuilds the page, tile and all, under the click.
    connect(
        page_, &photostore::ThumbnailPage::rightClicked, this, [this](int) { editPhoto(); },
        Qt::QueuedConnection);

    // activated comes only from the user's own choice. Code that moves the box with
    // setCurrentIndex, as preselect and stepList do, must call chooseType itself.
    connect(types_box_, &QComboBox::activated, this, [this] { chooseType(); });
    // A line is chosen by a click, or by the keys (a click's own change of
    // line waits for the click).
    const auto chosenBy = [this](QListWidget* list, std::function<void()> choose) {
        connect(list, &QListWidget::itemClicked, this, choose);
        // On a mouse press the row changes while the button is still down, so this handler stays
        // out and itemClicked runs the choice on release. With the keys no button is down and the
        // choice runs at once. Dropping the test would run it twice for one click.
        connect(list, &QListWidget::currentRowChanged, this, [choose] {
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                choose();
        });
    };
    chosenBy(pots_list_, [this] { chooseContainer(); });
    chosenBy(items_list_, [this] { chooseItem(); });
    chosenBy(fills_list_, [this] { chooseFill(); });
    chosenBy(pics_, [this] { listClick(pics_->currentRow() + 1); });

    auto* pageRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{first_, prevPage, picid_, nextPage, lastPage})
        pageRow->addWidget(w);
    pageRow->addStretch(1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{prevPhoto, nextPhoto, maximise_, minimise_, rotateL, rotateR, reset})
        pageRow->addWidget(w);
    auto* commands = new QHBoxLayout;
    // Must come before the loop, which looks the command buttons up by object name; findChild
    // returns null for a name that does not exist yet.
    buildCommands(this);
    for (const char* name : {"AddPhoto", "cmdEdit", "cmdEdit2", "cmdView", "cmdShowDets", "cmdWeb"})
        commands->addWidget(findChild<QPushButton*>(QString::fromLatin1(name)));
    commands->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(image_, 3);
    right->addWidget(page_, 2);
    right->addWidget(spaceMsg_, 2);
    right->addLayout(pageRow);
    right->addLayout(commands);

    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                   QStringLiteral("Go back to select another folder"));
    wireCloseButton(closeButton);
    // The direct link to close is taken off because the handler below decides: the first click on
    // an enlarged photo only brings back the normal view, and the next one closes the window. With
    // both links in place one click would do both.
    disconnect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(closeButton, &QAbstractButton::clicked, this, [this] {
        if (maximised_)
            setMaximised(false);
        else
            close();
    });
    auto* home = homeButton(*this);
    auto* quit = menuButton(*this);
    const ScreenHelp help = wireScreenHelp(
        *this, QStringLiteral("UG629S0301"), QStringLiteral("UG629S0301"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help.balloons);
    bottom->addWidget(help.uglink);
    bottom->addStretch(1);
    bottom->addWidget(home);
    bottom->addWidget(quit);
    bottom->addWidget(closeButton);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto* box = new QVBoxLayout(this);
    box->addLayout(columns, 1);
    box->addLayout(bottom);
    // cmdEdit2 is not among these names, so it does not follow whenNormal_ as the other commands
    // do.
    for (const char* name : {"cmdWeb", "AddPhoto", "cmdEdit", "cmdShowDets", "cmdView"})
        whenNormal_ << findChild<QWidget*>(QString::fromLatin1(name));
    // The page buttons and picid_ are in navigation_ as well, so whether they show depends on two
    // things: that there is a photo, and that it is not enlarged.
    whenNormal_ << first_ << prevPage << nextPage << lastPage << picid_ << pickers;
    resize(1100, 820);
}

bool ContainerPhotosScreen::event(QEvent* e)
{
    // The exchange uses restored_ up, so it spares one activation only. The constructor leaves it
    // true, so the first activation changes nothing; going to another window and back then finds
    // it false and rebuilds the start view. Deactivation clears it too, so a mark that was never
    // used cannot hold back a later rebuild.
    if (e->type() == QEvent::WindowActivate && !std::exchange(restored_, false))
        startView();
    else if (e->type() == QEvent::WindowDeactivate)
        restored_ = false;
    return Screen::event(e);
}

void ContainerPhotosScreen::keyPressEvent(QKeyEvent* e)
{
    // Escape does the same as a right click on the large picture. The early return keeps the key
    // from the base class.
    if (e->key() == Qt::Key_Escape) {
        webOptions();
        return;
    }
    Screen::keyPressEvent(e);
}

void ContainerPhotosScreen::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    regrid();
}

void ContainerPhotosScreen::onChildClosed(const QString&)
{
    // Back from a screen opened here: the start view, rebuilt from the tables.
    if (!std::exchange(focusDone_, false))
        startView();
    // Set whether or not the view was rebuilt just now, since it is fresh in both cases and the
    // activation that follows should not build it again.
    restored_ = true;
}

// Leaves a mark for each of the two handlers that may follow: event uses up restored_, and
// onChildClosed uses up focusDone_.
void ContainerPhotosScreen::returned()
{
    startView();
    restored_ = true;
    focusDone_ = true;
}

void ContainerPhotosScreen::startView()
{
    // The photo list is read once, for the level the choices end on.
    deferred_ = true;
    preselect();
    // Cleared here and not in preselect, which can return early at several points. Left set, it
    // would stop later choices from reading their photos.
    deferred_ = false;
    fillpics();
}

// Goes down as far as the opening keys can be found and stops at the first one missing. With potcd
// 12 and potno 3 listed but fillno 9 not, the view stays on item 3 with its fills at their first
// line.
void ContainerPhotosScreen::preselect()
{
    // Starting from the row for all types lets the container be looked up without knowing its
    // type.
    types_box_->setCurrentIndex(0);
    chooseType();
    if (go_.potcd <= 0)
        return;
    const auto find = [](const QVector<PickLine>& lines, qint64 key) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).key == key)
                return i;
        return -1;
    };
    const int pot = find(pots_, go_.potcd);
    if (pot < 0)
        return;
    setRow(pots_list_, pot);
    chooseContainer();
    // Each lookup reads the vector that the choice just before it refilled, so the order of
    // lookup, setRow and choice cannot be changed.
    const int item = find(items_, go_.potno);
    if (item < 0)
        return;
    setRow(items_list_, item);
    chooseItem();
    const int fill = find(fills_, go_.fillno);
    if (fill < 0)
        return;
    setRow(fills_list_, fill);
    chooseFill();
}

void ContainerPhotosScreen::setRow(QListWidget* list, int row)
{
    // Unblocked, the change of row would run the list's choice through currentRowChanged, and the
    // caller would then run it a second time.
    const QSignalBlocker block(list);
    list->setCurrentRow(row);
}

void ContainerPhotosScreen::setPicker(QListWidget* list, const QVector<PickLine>& lines)
{
    // The blocker is vital here. Clearing the container list or setting its row would otherwise
    // run chooseContainer, which goes back to chooseType for row 0 or none, and that fills the
    // same list again without end.
    const QSignalBlocker block(list);
    list->clear();
    for (const PickLine& l : lines)
        list->addItem(l.text);
    list->setCurrentRow(0);
}

// No blocker is needed, as build ties no choice to contents_.
void ContainerPhotosScreen::setContents(const QVector<ContentLine>& lines)
{
    contents_->clear();
    for (const ContentLine& l : lines)
        contents_->addItem(l.text);
    contents_->setCurrentRow(0);
}

// Puts all lower levels back to ALL. Items and fills stay disabled with that single line until the
// level above them is chosen.
void ContainerPhotosScreen::chooseType()
{
    const db::Database& db = session().data();
    const int row = types_box_->currentIndex();
    // A row outside types_ gives key 0, so an empty type list does no harm.
    const qint64 type = row >= 0 && row < types_.size() ? types_.at(row).key : 0;
    items_ = {{QStringLiteral("ALL"), 0}};
    fills_ = items_;
    setPicker(items_list_, items_);
    setPicker(fills_list_, fills_);
    items_list_->setEnabled(false);
    fills_list_->setEnabled(false);
    setContents(hintLines(session()));
    used_ = fillsInUse(db);
    // Row 0, and -1 for nothing chosen, both go in as the flag for all types.
    pots_ = containerLines(db, used_, row <= 0, type);
    setPicker(pots_list_, pots_);
    if (!deferred_)
        fillpics();
}

void ContainerPhotosScreen::chooseContainer()
{
    const int row = pots_list_->currentRow();
    // On the ALL line the choice belongs to the level above, so chooseType takes over and also
    // reads the photos; the return avoids a second reading. The same step up is made in chooseItem
    // and chooseFill, and it ends at chooseType at the latest.
    if (row <= 0 || row >= pots_.size() || pots_.at(row).key == 0) {
        chooseType();
        return;
    }
    setContents(hintLines(session()));
    // While the start view is being made, chooseType has just read used_, so that reading serves
    // again. A user's choice may come much later and reads it afresh.
    if (!deferred_)
        used_ = fillsInUse(session().data());
    items_ = itemLines(used_, pots_.at(row).key);
    setPicker(items_list_, items_);
    items_list_->setEnabled(true);
    // Fills belong to one item, so with only a container chosen the list goes back to ALL and is
    // disabled.
    fills_ = {{QStringLiteral("ALL"), 0}};
    setPicker(fills_list_, fills_);
    fills_list_->setEnabled(false);
    if (!deferred_)
        fillpics();
}

void ContainerPhotosScreen::chooseItem()
{
    const int row = items_list_->currentRow();
    const qint64 potno = row >= 0 && row < items_.size() ? items_.at(row).key : 0;
    if (potno == 0) {
        chooseContainer();
        return;
    }
    setContents(hintLines(session()));
    // used_ is taken as it was last read, so the fills come from the same reading as the items
    // above them. The container key is taken from the current row of pots_list_.
    fills_ = fillLines(session().data(), used_, chosenFill().potcd, potno);
    setPicker(fills_list_, fills_);
    fills_list_->setEnabled(true);
    if (!deferred_)
        fillpics();
}

void ContainerPhotosScreen::chooseFill()
{
    const int row = fills_list_->currentRow();
    // An empty list has no current row, and then the view is left as it stands.
    if (row < 0)
        return;
    const qint64 fillno = row < fills_.size() ? fills_.at(row).key : 0;
    if (fillno == 0) {
        chooseItem();
        return;
    }
    if (!deferred_)
        fillpics();
    // Replaces the hint lines put there by the steps above. This is done even while deferred_ is
    // set, when only the photo list has to wait.
    setContents(fillContents(session(), chosenFill()));
}

// Reads the three keys from the current rows, giving 0 for a level on ALL or without a valid row.
// With container 12 chosen and the other lists on ALL the result is {12, 0, 0}.
FillKey ContainerPhotosScreen::chosenFill() const
{
    const auto key = [](const QListWidget* list, const QVector<PickLine>& lines) {
        const int row = list->currentRow();
        return row >= 0 && row < lines.size() ? lines.at(row).key : 0;
    };
    return {key(pots_list_, pots_), key(items_list_, items_), key(fills_list_, fills_)};
}

// Takes one of the four pickers and moves it by one row. The type picker is a combo box and the
// others are lists, so exactly one of the two casts below gives a pointer, and the rest of the
// method branches on combo.
void ContainerPhotosScreen::stepList(QWidget* list, int by)
{
    struct Ends {
        const char* last;
        const char* first;
        const char* none;
    };
    auto* combo = qobject_cast<QComboBox*>(list);
    auto* listBox = qobject_cast<QListWidget*>(list);
    const int count = combo ? combo->count() : listBox->count();
    const int row = combo ? combo->currentIndex() : listBox->currentRow();
    const Ends ends =
        list == types_box_    ? Ends{"Last Container type is displayed", "First Container type is displayed",
                                  "First Container Type items are displayed"}
        : list == pots_list_  ? Ends{"Last Container is displayed", "First Container is displayed",
                                    "First Container items are displayed"}
        : list == items_list_ ? Ends{"Last Container No. is displayed", "First Container No. is displayed",
                                     "First Container No. is displayed"}
                              : Ends{"Last Fill No. is displayed", "First Fill No. is displayed",
                                     "First Fill No. is displayed"};
    // Moving the row from code does not run the picker's choice, so it is called by hand. Inside
    // this method the name hides the member choose(int).
    const auto choose = [&](int to) {
        if (combo) {
            combo->setCurrentIndex(to);
            chooseType();
        } else {
            setRow(listBox, to);
            if (list == pots_list_)
                chooseContainer();
            else if (list == items_list_)
                chooseItem();
            else
                chooseFill();
        }
    };
    const auto tell = [this](const char* text) {
        prompter().notice(QString::fromLatin1(text), kInformation, Icon::Question, 500);
    };
    if (row < 0) {
        // With nothing chosen, a step forward takes the first row. A step back does so for the
        // types only and is ignored in the lists.
        if (by > 0 || list == types_box_) {
            choose(0);
            tell(ends.none);
        }
        return;
    }
    // The row moves only if the target exists. In a list of 5, row 4 plus 1 gives 5, which is not
    // below the count, so the notice for the last line appears and the row stays. A picker holding
    // just ALL gives a notice in both directions.
    const int to = row + by;
    if (to < 0) {
        tell(ends.first);
        return;
    }
    if (to >= count) {
        tell(ends.last);
        return;
    }
    choose(to);
}

ScreenFactory ContainerPhotosScreen::factory(const ProgramServices& services)
{
    // services is copied into the function, which may be called long after the reference passed to
    // factory has gone. The arguments are read from the map anew at each opening.
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ContainerPhotosScreen>(context, ContainerPhotosContract::Args::fromMap(args),
                                                       services, parent);
    };
}

} // namespace mb::containerphotos
