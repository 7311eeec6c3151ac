/*
 * Edits two separate settings in one dialog: which guide the links open, and the folder of the
 * local copy. The constructor fills the widgets from the session; until a save button is pressed,
 * the radio buttons and the path box alone hold the user's choice, so closing without saving drops
 * it. Each save button stores just its own setting and then closes the screen, while a refused
 * save leaves it open. Two link labels open guide pages through a callback that the owner sets.
 */
#include "frame/screens/UserGuideOptions.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/UserGuide.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb {

namespace {

// Gives a label the look of a link only. QLabel has no clicked signal, so the click itself is
// caught in eventFilter, which the constructor installs on both labels.
QLabel* linkLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

} // namespace

UserGuideOptions::UserGuideOptions(ScreenContext& context, QWidget* parent) : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK100S68 - User Guide Options"));
    Session& s = session();

    auto* heading = new QLabel(QStringLiteral("Marrowby User Guide Options"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.3);
    heading->setFont(hf);

    auto* group =
        new QGroupBox(QStringLiteral("Always use this setting when I click User Guide links"), this);
    group->setObjectName(QStringLiteral("opgUserGuide"));
    // Both buttons have the group as parent, so Qt keeps them exclusive. A puUserGuid that trims
    // to "R" checks the on-line one; any other value, even an empty one, checks the local one. One
    // is thus checked from the start, and saveSetting needs to read online_ alone.
    online_ = new QRadioButton(QStringLiteral("Open the on-line User Guide"), group);
    online_->setObjectName(QStringLiteral("optOnline"));
    local_ = new QRadioButton(QStringLiteral("Open the User Guide on my computer"), group);
    local_->setObjectName(QStringLiteral("optLocal"));
    (s.puUserGuid.trimmed() == QStringLiteral("R") ? online_ : local_)->setChecked(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(online_);
    groupLayout->addWidget(local_);

    auto* saveSetting =
        pushButton(this, QStringLiteral("cmdSaveSetting"), QStringLiteral("Save this setting"));
    connect(saveSetting, &QPushButton::clicked, this, &UserGuideOptions::saveSetting);

    auto* pathLabel = new QLabel(QStringLiteral("User Guide location on my Computer"), this);
    pathLabel->setObjectName(QStringLiteral("lblUGlocpath"));
    path_ = readOnlyBox(this, QStringLiteral("txtUGlocpath"), userGuideFolderShown(s));

    auto* getFolder = pushButton(this, QStringLiteral("cmdGetFolder"), QStringLiteral("Get a folder"));
    connect(getFolder, &QPushButton::clicked, this, &UserGuideOptions::getFolder);
    saveLocation_ = pushButton(this, QStringLiteral("cmdSaveLocation"), QStringLiteral("Save this Location"));
    // Stays off until getFolder has run once, so an untouched path is not saved.
    saveLocation_->setEnabled(false);
    connect(saveLocation_, &QPushButton::clicked, this, &UserGuideOptions::saveLocation);

    aboutOnline_ = linkLabel(QStringLiteral("lblAboutOnline"),
                             QStringLiteral("User Guide - about User Guides (on-line)"), this);
    aboutLocal_ = linkLabel(QStringLiteral("lblAboutLocal"),
                            QStringLiteral("User Guide - about User Guides (on my computer)"), this);
    aboutOnline_->installEventFilter(this);
    aboutLocal_->installEventFilter(this);

    auto* helpButton = pushButton(this, QStringLiteral("cmdHelp"), QStringLiteral("HELP"));
    connect(helpButton, &QPushButton::clicked, this, &UserGuideOptions::help);
    auto* cancel = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    wireCloseButton(cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addWidget(group, 1, 0, 1, 2);
    grid->addWidget(saveSetting, 1, 2);
    grid->addWidget(pathLabel, 2, 0, 1, 3);
    grid->addWidget(path_, 3, 0, 1, 3);
    grid->addWidget(getFolder, 4, 1);
    grid->addWidget(saveLocation_, 4, 2);
    grid->addWidget(aboutOnline_, 5, 0, 1, 3);
    grid->addWidget(aboutLocal_, 6, 0, 1, 3);
    grid->addWidget(helpButton, 7, 0);
    grid->addWidget(cancel, 7, 2);

    finishInit();
}

ScreenFactory UserGuideOptions::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<UserGuideOptions>(context, parent);
    };
}

// Refuses only when a system is present and read-only; with no system at all the choice is still
// saved. hasSystem() is tested first so that system() is asked only when there is one.
void UserGuideOptions::saveSetting()
{
    Session& s = session();
    if (s.hasSystem() && s.system().isReadOnly()) {
        tellReadOnly(prompter());
        return;
    }
    saveUserGuideChoice(s, online_->isChecked());
    prompter().message(QStringLiteral("Your preferences have been saved"), QStringLiteral("Warning"),
                       Icon::Question);
    close();
}

// The dialog starts in the folder shown, or at the root when the box is blank: a text of two
// spaces trims to nothing and gives QDir::rootPath().
void UserGuideOptions::getFolder()
{
    const QString start = path_->text().trimmed().isEmpty() ? QDir::rootPath() : path_->text().trimmed();
    // A cancelled pick returns no value and leaves the box as it was. A chosen folder goes into
    // the box only; saveLocation is what stores it.
    if (auto folder = prompter().chooseFolder(QStringLiteral("Select a folder"), start))
        path_->setText(*folder);
    // Even a cancelled pick lets the folder already shown be saved.
    saveLocation_->setEnabled(true);
}

// The box can still be blank here, because a cancelled pick enables the button too. This test
// comes first, so a blank path gets its own message even when the system is read-only.
void UserGuideOptions::saveLocation()
{
    if (path_->text().trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Invalid Folder Name"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // Stricter than saveSetting: having no system counts as read-only here.
    if (!session().hasSystem() || session().system().isReadOnly()) {
        tellReadOnly(prompter());
        return;
    }
    saveUserGuideLocation(session(), path_->text());
    close();
}

void UserGuideOptions::help()
{
    openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = kHelpCode});
}

// The event type is tested before the cast, since only then is the event known to be a
// QMouseEvent. A left release on a link is consumed even when no opener is set; everything else
// goes on to Screen.
bool UserGuideOptions::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == aboutOnline_ || watched == aboutLocal_) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Calling an empty std::function would throw, so without an opener the click does nothing.
        // The label decides between "R" and "L", whatever the radio buttons or the saved setting
        // say.
        if (openGuidePage_)
            openGuidePage_(kAboutGuides, watched == aboutOnline_ ? QStringLiteral("R") : QStringLiteral("L"));
        return true;
    }
    return Screen::eventFilter(watched, e);
}

} // namespace mb
