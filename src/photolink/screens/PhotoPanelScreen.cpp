/*
 * Shows the details of one photo record, lets its title and notes be edited and starts the repair
 * of its folder. The constructor reads the record into photo_ and builds the widgets; refresh then
 * derives the details text and the state of the Fix button from photo_, so it has to run after
 * photo_ changes. save writes the two fields, reads the record again and refreshes. fix works on
 * the folder code the last refresh left in details_, reports what changed through the result and
 * closes the screen.
 */
#include "photolink/screens/PhotoPanelScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoPickers.h"
#include "photostore/screens/PhotoFolderContract.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace mb {

namespace {

// The notes box selects its whole text when it is entered.
class SelectOnEntry : public QObject {
public:
    using QObject::QObject;
    // Returns false for each event, so the box still does its own focus handling.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The zero timer puts the selection off until the event loop runs again: the box goes on
        // handling the focus change, and a mouse click that caused it, after this filter returns,
        // and placing the cursor would undo a selection made here. With the box as its context,
        // the call is dropped if the box is destroyed first.
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QPlainTextEdit*>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};

} // namespace

// A null drive table is replaced by a default one, so drives_ can be used without a test.
PhotoPanelScreen::PhotoPanelScreen(ScreenContext& context, const PhotoPanelContract::Args& args,
                                   std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()), paPaxFna_(args.paPaxFna)
{
    setWindowTitle(QStringLiteral("ZK100S71- Photo Details"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // When no record is read, photo_ keeps its default value and the screen opens on that.
    if (const auto photo = photolink::readPanelPhoto(session().data(), args.picRecno))
        photo_ = *photo;

    details_box_ = new QPlainTextEdit(this);
    details_box_->setObjectName(QStringLiteral("picfdets"));
    details_box_->setReadOnly(true);
    details_box_->setFocusPolicy(Qt::NoFocus);
    auto* titleLabel = new QLabel(QStringLiteral("Title"), this);
    title_ = new QLineEdit(photo_.phototitle, this);
    title_->setObjectName(QStringLiteral("Phototitle"));
    bindToField(title_, QStringLiteral("picheads"), QStringLiteral("phototitle"));
    auto* notesLabel = new QLabel(QStringLiteral("Notes"), this);
    // The text is converted for display here and converted back by storedDescription in save; the
    // two must stay paired.
    notes_ = new QPlainTextEdit(photostore::shownDescription(photo_.photodesc), this);
    notes_->setObjectName(QStringLiteral("Photodesc"));
    // The box is the filter's parent, so Qt deletes the filter with it.
    notes_->installEventFilter(new SelectOnEntry(notes_));
    auto* edit = pushButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    auto* change = pushButton(this, QStringLiteral("cmdChange"), QStringLiteral("Save Changes"));
    auto* saveClose = pushButton(this, QStringLiteral("cmdSaveClose"), QStringLiteral("Save and Close"));
    fix_ = pushButton(this, QStringLiteral("cmdFix"), QStringLiteral("Fix"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // setEditMode shows and hides just these widgets. Fix is not among them because refresh
    // decides whether it shows.
    editControls_ = {titleLabel, title_, notesLabel, notes_, change, saveClose};

    auto* grid = new QGridLayout(this);
    grid->addWidget(details_box_, 0, 0, 1, 4);
    grid->addWidget(titleLabel, 1, 0);
    grid->addWidget(title_, 1, 1, 1, 3);
    grid->addWidget(notesLabel, 2, 0);
    grid->addWidget(notes_, 2, 1, 1, 3);
    grid->addWidget(edit, 3, 0);
    grid->addWidget(change, 3, 1);
    grid->addWidget(saveClose, 3, 2);
    grid->addWidget(fix_, 4, 0);
    grid->addWidget(closeButton, 4, 3);

    connect(edit, &QPushButton::clicked, this, [this] { setEditMode(true); });
    // A failed save leaves the screen in edit mode, with the typed text still in the boxes.
    connect(change, &QPushButton::clicked, this, [this] {
        if (save())
            setEditMode(false);
    });
    connect(saveClose, &QPushButton::clicked, this, [this] {
        if (save())
            close();
    });
    connect(fix_, &QPushButton::clicked, this, &PhotoPanelScreen::fix);
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    // Closing without a repair reports both flags false; fix replaces this result.
    setResults(PhotoPanelContract::Result{});
    setEditMode(false);
    refresh();
    resize(460, 420);
    finishInit();
}

void PhotoPanelScreen::refresh()
{
    const std::shared_ptr<photostore::PhotoFinder> finder =
        photostore::PhotoFinder::fromSession(session(), drives_);
    // A stored folder counts as present when it maps to a local folder that exists. The empty case
    // is tested first because QDir takes an empty path for the current directory, which would pass
    // as existing.
    details_ = photolink::panelDetails(session(), photo_, paPaxFna_, [&](const QString& stored) {
        const QString local = finder->localFolder(stored);
        return !local.isEmpty() && QDir(local).exists();
    });
    details_box_->setPlainText(photostore::shownDescription(details_.text));
    fix_->setVisible(details_.fix);
}

void PhotoPanelScreen::setEditMode(bool on)
{
    for (QWidget* w : editControls_)
        w->setVisible(on);
}

bool PhotoPanelScreen::save()
{
    const QString title = title_->text();
    const QString notes = photostore::storedDescription(notes_->toPlainText());
    if (!photolink::savePanel(session(), prompter(), photo_.recno, title, notes))
        return false;
    // The details text is built from photo_, so the record is read back before the refresh. If
    // nothing is read, the earlier photo_ stays. The title and notes boxes are not filled again
    // from it.
    if (const auto photo = photolink::readPanelPhoto(session().data(), photo_.recno))
        photo_ = *photo;
    refresh();
    return true;
}

void PhotoPanelScreen::fix()
{
    Session& s = session();
    prompter().message(
        QStringLiteral("In the next screen to appear:-\nClick the Get a folder button to find the new "
                       "location for this folder (if it was moved or renamed)\nWhen you make that "
                       "correction, the links to photos will be valid and should display properly"),
        QStringLiteral("Information"), Icon::Information);
    // A folder that is no longer live cannot be opened for repair; the screen then stays open with
    // its result unchanged.
    if (!photolink::folderLive(s.data(), details_.pcd)) {
        prompter().message(QStringLiteral("NOT FOUND in PATHS"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    const auto r = openChild<PhotoFolderContract>(QStringLiteral("XXXX"), {details_.pcd});
    if (r.quitting)
        return;
    // At most one flag is set: for FolderChange::Count the caller gets wasDeleted true and
    // wasChanged false, and for None both stay false. The screen closes in all three cases, so its
    // own details are not refreshed.
    PhotoPanelContract::Result result;
    switch (photolink::refreshFolders(s)) {
    case photolink::FolderChange::Count:
        result.wasDeleted = true;
        break;
    case photolink::FolderChange::Text:
        result.wasChanged = true;
        break;
    case photolink::FolderChange::None:
        break;
    }
    setResults(result);
    close();
}

// The returned function holds a shared reference to the drive table, which therefore lives at
// least as long as the factory.
ScreenFactory PhotoPanelScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoPanelScreen>(context, PhotoPanelContract::Args::fromMap(args), drives,
                                                  parent);
    };
}

} // namespace mb
