/*
 * Lets the user edit one photo file's name apart from its extension, then has the file renamed on
 * disk. The constructor splits the name, builds the form and puts the current name in the edit
 * box; the tool buttons and the user's typing both change that one box, and the length display
 * follows its text. Only the Rename button passes the text on, to renamePhotoFile, and a
 * successful rename sets the results and closes the screen. Until then the results say that
 * nothing changed.
 */
#include "photostore/screens/PhotoRenameScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/ShortcutMenu.h"
#include "frame/screens/UserGuideOptionsContract.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRename.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace mb {

using photostore::NameTool;

// The links and menu pointers are borrowed, not owned, so what they point to must outlive the
// screen. The guide is built in the initialiser list, before the body has replaced a null drive
// table, and so carries its own fallback.
PhotoRenameScreen::PhotoRenameScreen(ScreenContext& context, const PhotoRenameContract::Args& args,
                                     std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links,
                                     ShortcutMenu* menu, QWidget* parent)
    : Screen(context, kName, parent), args_(args),
      guide_(plantdata::startDrives(drives ? drives : std::make_shared<volumes::DriveTable>()), links),
      menu_(menu)
{
    setWindowTitle(QStringLiteral("ZK100S87 - Rename a photo file name"));
    // Has to come before the local folder is worked out below. "C:\Pics" becomes "C:\Pics\", a
    // folder that already ends in a backslash stays as it is, and an empty one becomes a single
    // backslash.
    if (!args_.folder.endsWith(QLatin1Char('\\')))
        args_.folder += QLatin1Char('\\');
    // With no table given, the guide already has a default one and the finder gets another here;
    // the two share a table only when the caller passes one.
    if (!drives)
        drives = std::make_shared<volumes::DriveTable>();
    // menu_ is the pointer used everywhere else; ownMenu_ only keeps the fallback popup alive and
    // stays empty when the caller supplies a menu.
    if (!menu_) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        menu_ = ownMenu_.get();
    }
    localFolder_ = photostore::PhotoFinder::fromSession(session(), drives)->localFolder(args_.folder);
    // The extension is kept aside and never enters the edit box, so neither typing nor a tool can
    // alter it; it is handed back unchanged at the rename.
    const photostore::SplitName split = photostore::splitFileName(args_.fileName);
    stem_ = split.stem;
    ext_ = split.ext;
    plant_ = photostore::linkedPlantName(session(), args_.picno);

    auto* original = new QLineEdit(stem_, this);
    original->setObjectName(QStringLiteral("oFilename"));
    original->setReadOnly(true);
    original->setEnabled(false);
    newName_ = new QLineEdit(this);
    newName_->setObjectName(QStringLiteral("nuFileName"));
    // Control characters cannot be typed or pasted into a name.
    newName_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1f}\\x{7f}-\\x{9f}]*")), newName_));
    count_ = new QLineEdit(this);
    count_->setObjectName(QStringLiteral("charcount"));
    count_->setEnabled(false);
    auto* plname = new QLineEdit(plant_, this);
    plname->setObjectName(QStringLiteral("plname"));
    plname->setReadOnly(true);
    plname->setEnabled(false);
    auto* linked = new QLabel(QStringLiteral("Linked to:"), this);
    linked->setObjectName(QStringLiteral("lblPlName"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Original Name"), this), 0, 0);
    grid->addWidget(original, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("New name"), this), 2, 0);
    grid->addWidget(newName_, 2, 1, 1, 3);
    grid->addWidget(count_, 2, 4);
    grid->addWidget(linked, 3, 0);
    grid->addWidget(plname, 3, 1, 1, 3);

    // Builds one tool button and wires it. The outer lambda captures by reference because it runs
    // only inside this constructor; the click handler outlives it, so it holds the tool by value.
    // Each click works on the text now in the box, so tools add up: removing quotes and then
    // turning spaces into dashes applies both.
    auto tool = [&](const QString& name, const QString& caption, NameTool t, int row, int col) {
        auto* b = pushButton(this, name, caption);
        grid->addWidget(b, row, col);
        connect(b, &QPushButton::clicked, this, [this, t] {
            newName_->setText(photostore::applyNameTool(t, newName_->text(), stem_, plant_));
        });
        return b;
    };
    tool(QStringLiteral("cmdCopy"), QStringLiteral("\u2193"), NameTool::Original, 1, 1);
    // These two buttons are kept in variables because they need a plant name and are hidden
    // further down when there is none.
    auto* replace =
        tool(QStringLiteral("cmdCopyPlNa"), QStringLiteral("Replace"), NameTool::ReplaceWithPlant, 4, 1);
    auto* append = tool(QStringLiteral("cmdAppendNa"), QStringLiteral("Append"), NameTool::AppendPlant, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Remove"), this), 5, 0);
    tool(QStringLiteral("cmdRemQ"), QStringLiteral("Quotes"), NameTool::RemoveQuotes, 5, 1);
    tool(QStringLiteral("cmdRemDQ"), QStringLiteral("DblQuotes"), NameTool::RemoveDoubleQuotes, 5, 2);
    tool(QStringLiteral("cmdRemDashes"), QStringLiteral("Dashes"), NameTool::RemoveDashes, 5, 3);
    tool(QStringLiteral("cmdremSpaces"), QStringLiteral("Remove spaces"), NameTool::RemoveSpaces, 6, 0);
    tool(QStringLiteral("cmdReplace1"), QStringLiteral("Replace spaces with dashes"),
         NameTool::SpacesToDashes, 6, 1);
    tool(QStringLiteral("cmdReplace3"), QStringLiteral("Replace dashes with spaces"),
         NameTool::DashesToSpaces, 6, 2);
    tool(QStringLiteral("cmdReplace2"), QStringLiteral("Replace spaces with underscores"),
         NameTool::SpacesToUnderscores, 7, 1);
    tool(QStringLiteral("cmdReplace4"), QStringLiteral("Replace underscores with spaces"),
         NameTool::UnderscoresToSpaces, 7, 2);
    tool(QStringLiteral("cmdProper"), QStringLiteral("Proper"), NameTool::Proper, 6, 3);
    auto* renameButton = pushButton(this, QStringLiteral("cmdRename"), QStringLiteral("Rename"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* help = pushButton(this, QStringLiteral("cmdHelp"), QStringLiteral("?"));
    grid->addWidget(renameButton, 8, 1);
    grid->addWidget(closeButton, 8, 2);
    grid->addWidget(help, 8, 3);
    auto* uglink = new QLabel(QStringLiteral("User Guide (for this screen)"), this);
    uglink->setObjectName(QStringLiteral("UGlink"));
    uglink->setCursor(Qt::PointingHandCursor);
    QFont underline = uglink->font();
    underline.setUnderline(true);
    uglink->setFont(underline);
    uglink->setContextMenuPolicy(Qt::CustomContextMenu);
    uglink->installEventFilter(this);
    connect(uglink, &QWidget::customContextMenuRequested, this, &PhotoRenameScreen::guideMenu);
    grid->addWidget(uglink, 9, 0, 1, 3);
    wireCloseButton(closeButton);
    connect(renameButton, &QPushButton::clicked, this, &PhotoRenameScreen::rename);
    connect(help, &QPushButton::clicked, this, [this] {
        openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = QStringLiteral("ZK100S8702")});
    });
    // Connected to textChanged rather than textEdited, so that text set by a tool button updates
    // the count as well as typing does.
    connect(newName_, &QLineEdit::textChanged, this,
            [this](const QString& t) { count_->setText(photostore::nameCountText(t)); });

    // With no plant name, the label, its box and both plant buttons are hidden. The casts give the
    // list one element type, since the four pointers differ.
    if (plant_.isEmpty())
        for (QWidget* w : {static_cast<QWidget*>(linked), static_cast<QWidget*>(plname),
                           static_cast<QWidget*>(replace), static_cast<QWidget*>(append)})
            w->hide();
    newName_->setText(stem_);
    // Set directly as well, because putting an empty stem into an empty box emits no textChanged
    // and would leave the count blank.
    count_->setText(photostore::nameCountText(stem_));
    // The default result has wasChanged false, which is what stands if the user closes without
    // renaming.
    setResults(PhotoRenameContract::Result{});
    finishInit();
}

// Defined here, where ShortcutMenu is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PhotoRenameScreen::~PhotoRenameScreen() = default;

// The returned function holds a share of the drive table, but links and menu as bare pointers,
// which must stay valid for as long as screens can be opened through it.
ScreenFactory PhotoRenameScreen::factory(std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links,
                                         ShortcutMenu* menu)
{
    return [drives, links, menu](ScreenContext& context, const QVariantMap& args,
                                 QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoRenameScreen>(context, PhotoRenameContract::Args::fromMap(args), drives,
                                                   links, menu, parent);
    };
}

bool PhotoRenameScreen::eventFilter(QObject* watched, QEvent* e)
{
    // A label has no clicked signal: a left click on the link opens the guide
    // where the user keeps it.
    if (watched->objectName() == QLatin1String("UGlink") && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // The last argument picks which guide opens: here the user's stored preference, in
        // guideMenu() a fixed "R" or "L". Returning true ends the handling of this release; other
        // events go on to the base class.
        guide_.showGuide(session(), prompter(), QStringLiteral("UG100S8701"), session().puUserGuid);
        return true;
    }
    return Screen::eventFilter(watched, e);
}

void PhotoRenameScreen::guideMenu()
{
    // The returned line counts from 1 and includes the separators, so the three entries are 1, 3
    // and 5. Adding or moving an entry shifts the numbers tested below; any other value does
    // nothing.
    const int line = menu_->showMenu({QStringLiteral("\\<User Guide-Online"), kMenuSeparator,
                                      QStringLiteral("\\<User Guide-Local"), kMenuSeparator,
                                      QStringLiteral("\\<User Guide Options")});
    if (line == 1 || line == 3)
        guide_.showGuide(session(), prompter(), QStringLiteral("UG100S8701"),
                         line == 1 ? QStringLiteral("R") : QStringLiteral("L"));
    else if (line == 5)
        openChild<UserGuideOptionsContract>(QStringLiteral("XXXX"));
}

void PhotoRenameScreen::rename()
{
    // An empty stem means no rename took place: the screen stays open with the typed text and its
    // results untouched.
    const QString stem = photostore::renamePhotoFile(prompter(), localFolder_, stem_, ext_, newName_->text());
    if (stem.isEmpty())
        return;
    PhotoRenameContract::Result r;
    r.wasChanged = true;
    r.newStem = stem;
    // Set before close(), so the new stem is already in place when the screen ends.
    setResults(r);
    close();
}

} // namespace mb
