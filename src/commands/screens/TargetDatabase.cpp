/*
 * Lets the user pick the database that will receive a plant copy, through a modal dialog with a
 * list of candidates. The constructor builds the widgets, scans the drives and fills the list from
 * entries_, whose positions match the list rows. A click or activation runs examine(), which wipes
 * what the previous entry left, tests the current one and enables the choose button only when it
 * gets to its end. useThis() then hands back what examine() left in path_ and local_, so those two
 * must belong to the same entry whenever the button is enabled.
 */
#include "commands/screens/TargetDatabase.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantdata/Masters.h"
#include "platform/prompter/Prompter.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace mb::commands {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kWarningSheet =
    QStringLiteral("QLabel { color: #c00000; font-weight: bold; background: #ffffc0; }");

// Room for the longest of a label's messages, bold as a warning shows them,
// kept while the label is hidden.
void keepRoomFor(QLabel& l, const QStringList& messages)
{
    // Measured in bold because the warning style sets bold text, which is usually wider than the
    // plain form of the same message.
    QFont bold = l.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QString& m : messages)
        widest = std::max(widest, metrics.boundingRect(QRect(), Qt::TextSingleLine, m).width());
    // The metrics cover the text alone, so the label's own margins are added on both sides. A
    // widest message of 150 pixels with no contents margins and a label margin of 2 gives 154.
    l.setMinimumWidth(widest + l.contentsMargins().left() + l.contentsMargins().right() + 2 * l.margin());
    keepRoomWhenHidden({&l});
}

} // namespace

// All widgets must exist before the last lines run, because the first examine() call already
// writes to the boxes, both message labels and the choose button.
TargetDatabase::TargetDatabase(ScreenContext& context, DriveSource drives, LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent), drivesGuide_(std::move(drives), links)
{
    setModal(true);
    // Closed by its own buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("ZK604S30 - Copying a plant to another database"));

    auto* formDesc = namedLabel(this, QStringLiteral("lb_Formdesc"),
                                QStringLiteral("Copying a plant to another database"));
    QFont bold = formDesc->font();
    bold.setBold(true);
    formDesc->setFont(bold);
    auto* head =
        namedLabel(this, QStringLiteral("lblFormHead4"), QStringLiteral("Known Databases (Click to select)"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("KDBSindx"));
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    connect(list_, &QListWidget::itemClicked, this, [this] { examine(); });
    // Activation covers the keyboard and, on many desktops, the double click. A second run for the
    // same row does no harm, since examine() starts by clearing.
    connect(list_, &QListWidget::itemActivated, this, [this] { examine(); });

    auto* pathLabel = namedLabel(this, QStringLiteral("Label1"), QStringLiteral("Database selected"));
    path_ = shownBox(this, QStringLiteral("copypath"), QString());
    auto* nameLabel = namedLabel(this, QStringLiteral("lb_shortname"), QStringLiteral("Short name"));
    shortname_ = new QLineEdit(this);
    shortname_->setObjectName(QStringLiteral("shortname"));
    bindToField(shortname_, QStringLiteral("dblist"), QStringLiteral("shortname"));
    // Nothing typed here is stored: typing only stops the choice until the entry is examined again.
    connect(shortname_, &QLineEdit::textEdited, this, [this] { useThis_->setEnabled(false); });
    driveMsg_ = namedLabel(this, QStringLiteral("Drivemsg"), QString());
    folderMsg_ = namedLabel(this, QStringLiteral("foldermsg"), QString());
    folderMsg_->hide();
    // Room for the longest message from the start: a chosen line never widens the window.
    keepRoomFor(*driveMsg_,
                {QStringLiteral("Drive is ready"), QStringLiteral("Drive is NOT READY or INVALID")});
    keepRoomFor(*folderMsg_, {QStringLiteral("Folder Exists"), QStringLiteral("Folder does not exist"),
                              QStringLiteral("Master database: cannot receive a copy")});

    useThis_ = pushButton(this, QStringLiteral("cmdUseThis"), QStringLiteral("Copy to this database"));
    connect(useThis_, &QPushButton::clicked, this, &TargetDatabase::useThis);
    auto* newButton =
        pushButton(this, QStringLiteral("cmdNew"), QStringLiteral("Search for ANOTHER database"));
    connect(newButton, &QPushButton::clicked, this, [this] {
        prompter().message(QStringLiteral("Not coded yet"), QStringLiteral("Info"), Icon::Information);
    });
    auto* helpButton = pushButton(this, QStringLiteral("cmdHelpMeths"), QStringLiteral("Help"));
    connect(helpButton, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = kHelpCode}); });
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);

    help_ = wireScreenHelp(
        *this, kGuideCode, kGuideMenuCode,
        [this](const QString& code, const QString& where) {
            drivesGuide_.showGuide(session(), prompter(), code, where);
        },
        true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(formDesc, 0, 0, 1, 4);
    grid->addWidget(head, 1, 0, 1, 4);
    grid->addWidget(list_, 2, 0, 1, 4);
    grid->addWidget(pathLabel, 3, 0);
    grid->addWidget(path_, 3, 1, 1, 3);
    grid->addWidget(nameLabel, 4, 0);
    grid->addWidget(shortname_, 4, 1, 1, 2);
    grid->addWidget(driveMsg_, 5, 1);
    grid->addWidget(folderMsg_, 5, 2);
    grid->addWidget(useThis_, 6, 3);
    grid->addWidget(newButton, 6, 0, 1, 2);
    grid->addLayout(screenHelpRow(help_, helpButton, closeButton), 7, 0, 1, 4);

    // The scan must come before targetDatabases(), which is handed the drives it found.
    drivesGuide_.rescan();
    // The program folder is taken as the folder holding the system database file: "C:/prog/sys.db"
    // would give "C:/prog".
    const QString programFolder = QFileInfo(session().system().file()).absolutePath();
    entries_ = targetDatabases(session(), drivesGuide_.drives(), programFolder);
    for (const TargetEntry& e : std::as_const(entries_))
        list_->addItem(e.text);
    list_->setCurrentRow(0);
    shortname_->setEnabled(false);
    useThis_->setEnabled(false);
    // The first row is examined at opening, except when the list holds one single entry whose
    // recno is initno. With no entries at all the current row stays -1, and examine() asks for a
    // selection.
    if (!(entries_.size() == 1 && entries_.first().recno == session().initno))
        examine();
    finishInit();
}

TargetDatabase::~TargetDatabase() = default;

// The lambda keeps its own copies of both arguments. The link opener is held as a bare pointer, so
// it must outlive the factory and the screens made by it. The argument map is ignored because this
// screen takes none.
ScreenFactory TargetDatabase::factory(DriveSource drives, LinkOpener* links)
{
    return [drives, links](ScreenContext& context, const QVariantMap&,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<TargetDatabase>(context, drives, links, parent);
    };
}

// Text and style are set together, so a red style from an earlier entry cannot stay on a plain
// message. An empty style sheet takes the warning look away again.
void TargetDatabase::setWarning(QLabel* l, const QString& text, bool warning)
{
    l->setText(text);
    l->setProperty("messageStyle", warning ? QStringLiteral("warning") : QStringLiteral("plain"));
    l->setStyleSheet(warning ? kWarningSheet : QString());
}

// Every early return below leaves the choose button disabled and local_ empty, so an entry that
// fails a test cannot be handed back. Keep the clearing ahead of the first test.
void TargetDatabase::examine()
{
    shortname_->clear();
    shortname_->setEnabled(false);
    useThis_->setEnabled(false);
    path_->clear();
    local_.clear();
    folderMsg_->hide();
    setWarning(driveMsg_, QString(), false);

    const int row = list_->currentRow();
    // The row is used as an index into entries_, so -1 (nothing selected) and rows past its end
    // are stopped here.
    if (row < 0 || row >= entries_.size()) {
        prompter().message(QStringLiteral("Select a Folder"), kWarning, Icon::Question);
        return;
    }
    const TargetEntry& entry = entries_[row];
    // A core entry carries its own location and folder, so no register row is looked up and the
    // short name stays blank and disabled.
    if (entry.core) {
        setWarning(driveMsg_, QStringLiteral("Drive is ready"), false);
        path_->setText(entry.location);
        local_ = entry.localPath;
    } else {
        if (entry.recno == session().initno)
            return;
        const auto reg = plantdata::registerRow(session().system(), entry.dbno);
        if (!reg)
            return;
        // Scanned again for each registered entry, as a disk may have been connected or removed
        // since the list was built.
        drivesGuide_.rescan();
        shortname_->setText(reg->shortname.trimmed());
        shortname_->setEnabled(true);
        const plantdata::RegisterCheck check =
            plantdata::checkRegistered(session().system(), drivesGuide_.drives(), *reg);
        // A changed drive type is only told to the user; the examination goes on.
        if (check.typeMismatch)
            prompter().message(
                plantdata::driveTypeMismatchMessage(QString(check.letter).toLower(), *check.typeMismatch),
                kWarning, Icon::Question);
        if (!check.found) {
            setWarning(driveMsg_, QStringLiteral("Drive is NOT READY or INVALID"), true);
            return;
        }
        setWarning(driveMsg_, QStringLiteral("Drive is ready"), false);
        // The path is shown before the folder test, so that the user can see which folder is
        // reported as missing.
        path_->setText(shownFolder(drivesGuide_.drives(), check.fullPath));
        folderMsg_->show();
        if (!check.folderExists) {
            setWarning(folderMsg_, QStringLiteral("Folder does not exist"), true);
            return;
        }
        // Tested after the folder, so a master whose folder is missing is reported as missing.
        if (reg->masterdb) {
            // A master is reference data for every database: it never receives copies.
            setWarning(folderMsg_, QStringLiteral("Master database: cannot receive a copy"), true);
            return;
        }
        // Set only after all the tests are passed.
        local_ = check.local;
    }
    folderMsg_->show();
    setWarning(folderMsg_, QStringLiteral("Folder Exists"), false);
    useThis_->setEnabled(true);
}

// The results are set before accept(), which ends the dialog and lets the opener read them.
void TargetDatabase::useThis()
{
    TargetDatabaseContract::Result chosen;
    chosen.copypath = path_->text();
    chosen.localpath = local_;
    setResults(chosen);
    accept();
}

} // namespace mb::commands
