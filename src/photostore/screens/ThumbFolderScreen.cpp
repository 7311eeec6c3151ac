/*
 * Lets the user create the recommended thumbnail folder, accept it if it exists, or pick another.
 * The constructor builds the controls and shows the recommendation, and showFolderState() then
 * chooses between the create and use buttons, again whenever the window is activated. Picking
 * another folder switches for good to a second arrangement, marked by otherLayout_, in which those
 * refreshes stop. Both ways end in useThis(), which relies on check_ being the verdict on the
 * folder shown.
 */
#include "photostore/screens/ThumbFolderScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "photostore/DriveList.h"
#include "photostore/ThumbFolder.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb {

ThumbFolderScreen::ThumbFolderScreen(ScreenContext& context,
                                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>())
{
    setWindowTitle(QStringLiteral("Working with drives and Thumbnail Locations  - ZK100S75"));
    // The title bar is kept without a system close button, which leaves closing to the screen's
    // own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* begin = new QLabel(QStringLiteral("To Begin: You must create a folder for Thumbnails"), this);
    recommended_ = new QLabel(QStringLiteral("Recommended folder"), this);
    put_ = new QLabel(QStringLiteral("Put my thumbnails in this folder"), this);
    put_->setObjectName(QStringLiteral("lblPutHere"));
    folder_ = shownBox(this, QStringLiteral("TNfolder"), QString());
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("foldermsg"));
    makeThis_ = pushButton(this, QStringLiteral("cmdMakeThis"), QStringLiteral("Create this folder"));
    auto* advanced = new QLabel(QStringLiteral("Advanced"), this);
    advanced->setObjectName(QStringLiteral("lblAdvanced"));
    another_ = pushButton(this, QStringLiteral("GetBUdir"), QStringLiteral("Get another folder"));
    useThis_ = pushButton(this, QStringLiteral("cmdUseThis"), QStringLiteral("Use this folder"));
    closeButton_ = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* help1 = pushButton(this, QStringLiteral("cmdHelp1"), QStringLiteral("Help"));
    auto* help2 = pushButton(this, QStringLiteral("cmdHelp2"), QStringLiteral("Help"));
    wireCloseButton(closeButton_);

    grid_ = new QGridLayout(this);
    auto* grid = grid_;
    grid->addWidget(begin, 0, 0, 1, 3);
    grid->addWidget(recommended_, 1, 0);
    grid->addWidget(help1, 1, 2);
    grid->addWidget(put_, 2, 0, 1, 3);
    grid->addWidget(folder_, 3, 0, 1, 3);
    grid->addWidget(message_, 4, 0, 1, 3);
    grid->addWidget(makeThis_, 5, 0);
    grid->addWidget(useThis_, 5, 1);
    grid->addWidget(advanced, 6, 0);
    grid->addWidget(help2, 6, 2);
    grid->addWidget(another_, 7, 0);
    grid->addWidget(closeButton_, 7, 2);

    connect(makeThis_, &QPushButton::clicked, this, &ThumbFolderScreen::makeThis);
    connect(another_, &QPushButton::clicked, this, &ThumbFolderScreen::getAnother);
    connect(useThis_, &QPushButton::clicked, this, &ThumbFolderScreen::useThis);
    connect(help1, &QPushButton::clicked, this, [this] {
        // The two help buttons differ only in the call code that selects their text.
        openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = QStringLiteral("ZK100S7501")});
    });
    connect(help2, &QPushButton::clicked, this, [this] {
        openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = QStringLiteral("ZK100S7502")});
    });

    photostore::fillDRVS(session(), *drives_);
    // Must precede showFolderState(), which validates thumbPath_ when the folder exists.
    thumbPath_ = photostore::recommendedThumbFolder(session(), *drives_);
    folder_->setText(thumbPath_);
    showFolderState();
    finishInit();
}

ScreenFactory ThumbFolderScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    // The lambda holds its own share of the table, so the table lives as long as the factory does.
    // The argument map is ignored because the contract takes no arguments.
    return [drives](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ThumbFolderScreen>(context, drives, parent);
    };
}

bool ThumbFolderScreen::event(QEvent* e)
{
    // The user may have created or removed the folder in another program meanwhile, so its state
    // is read again on return. After another folder has been picked this would overwrite the
    // status of that choice.
    if (e->type() == QEvent::WindowActivate && !otherLayout_)
        showFolderState();
    return Screen::event(e);
}

void ThumbFolderScreen::showFolderState()
{
    if (otherLayout_)
        return;
    // Existence is asked of the default folder on disk, while the check below is made on
    // thumbPath_, the form shown in the box.
    const bool exists = QDir(photostore::defaultThumbnailFolder(session())).exists();
    makeThis_->setVisible(!exists);
    useThis_->setVisible(exists);
    useThis_->setEnabled(exists);
    message_->setText(exists ? QStringLiteral("Folder already exists")
                             : QStringLiteral("Folder does not exist"));
    message_->setVisible(true);
    if (exists)
        check_ = photostore::validateThumbFolder(*drives_, thumbPath_);
}

void ThumbFolderScreen::makeThis()
{
    photostore::createThumbFolder(session(), prompter(), *drives_);
    // The screen closes whatever came of the creation; nothing here looks at an outcome.
    close();
}

void ThumbFolderScreen::getAnother()
{
    const auto picked = prompter().chooseFolder(QStringLiteral("Select a folder"), QStringLiteral("/"));
    // The widgets are moved once only; a second pick finds them in place. The text and status go
    // down to rows 7 to 9, so the three buttons that stay in use make way to row 10.
    if (!otherLayout_) {
        // The folder and its status now belong to the advanced choice.
        const auto move = [this](QWidget* w, int row, int column, int columns) {
            grid_->removeWidget(w);
            grid_->addWidget(w, row, column, 1, columns);
        };
        move(put_, 7, 0, 3);
        move(folder_, 8, 0, 3);
        move(message_, 9, 0, 3);
        move(another_, 10, 0, 1);
        move(useThis_, 10, 1, 1);
        move(closeButton_, 10, 2, 1);
    }
    otherLayout_ = true;
    recommended_->hide();
    makeThis_->hide();
    useThis_->show();
    message_->hide();
    // The old verdict belonged to the recommended folder and must not be carried over to a new
    // choice.
    check_ = {};
    // Cancelling still leaves the second arrangement in place, with the earlier folder text but no
    // way to use it until a folder is picked.
    if (!picked) {
        useThis_->setEnabled(false);
        return;
    }
    // The picker gives a local folder; the record keeps its stored form.
    QString local = *picked;
    // "/data/thumbs" becomes "/data/thumbs/", while a root "/" is left alone instead of being
    // doubled.
    if (!local.endsWith(QLatin1Char('/')))
        local += QLatin1Char('/');
    const QString stored = paths::toStored(*drives_, local);
    folder_->setText(stored);
    // The stored form is what gets checked, because useThis() later hands over exactly that text
    // together with this verdict.
    check_ = photostore::validateThumbFolder(*drives_, stored);
    message_->setText(check_.message);
    message_->setVisible(!check_.message.isEmpty());
    useThis_->setEnabled(check_.accepted);
}

void ThumbFolderScreen::useThis()
{
    // On a false return the screen stays open, so the user can choose again.
    if (photostore::useThumbFolder(session(), prompter(), folder_->text(), check_))
        close();
}

} // namespace mb
