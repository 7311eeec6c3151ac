/*
 * Shows the registered databases and lets the user rename one, mark it as a master, register
 * another folder or pick a master for the calling screen. Most paths lead through clickRow, which
 * empties the form, reloads the selected register row and tests its drive and folder. odbno2_
 * holds the number that saving and "Use This" act on, and is set by clickRow and by the folder
 * search. An edit locks "Use This" until the row is saved or reloaded, because the choice is made
 * from the stored row and not from the form.
 */
#include "plantdata/screens/MasterChooser.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantdata/screens/MasterOption.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace mb::plantdata {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kNotFound = QStringLiteral("ERROR: Not found in DBLISTS");
const QString kBlankName = QStringLiteral("Short name cannot be blank");

// The name is kept on the label as its messageStyle property, beside the style sheet that draws
// it. Plain leaves the switch and shares the final return.
QString styleName(MessageStyle s)
{
    switch (s) {
    case MessageStyle::Warning:
        return QStringLiteral("warning");
    case MessageStyle::Red:
        return QStringLiteral("red");
    case MessageStyle::Green:
        return QStringLiteral("green");
    case MessageStyle::Plain:
        break;
    }
    return QStringLiteral("plain");
}

QString messageSheet(MessageStyle s)
{
    switch (s) {
    case MessageStyle::Warning:
        return QStringLiteral("QLabel { color: #c00000; font-weight: bold; background: #ffffc0; }");
    case MessageStyle::Red:
        return QStringLiteral("QLabel { color: #c00000; }");
    case MessageStyle::Green:
        return QStringLiteral("QLabel { color: #008000; }");
    case MessageStyle::Plain:
        break;
    }
    return QStringLiteral("QLabel { color: black; background: #d4d0c8; }");
}

} // namespace

// All widgets are made before the list is filled and clickRow runs at the end, because clickRow
// writes to the path box, the message labels, the throbber and the buttons. A new control that
// clickRow touches must be created above that point.
MasterChooser::MasterChooser(ScreenContext& context, DriveSource drives, LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent), drivesGuide_(std::move(drives), links)
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S77 - Choosing a Master Dataabse"));

    auto* formDesc = namedLabel(this, QStringLiteral("lb_Formdesc"),
                                QStringLiteral("Working with Master Database status settings"));
    QFont bold = formDesc->font();
    bold.setBold(true);
    formDesc->setFont(bold);
    auto* head = namedLabel(this, QStringLiteral("lblFormHead4"),
                            QStringLiteral("Known Databases (Click to select for editing)"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("KDBSindx"));
    QFont fixed(QStringLiteral("Monospace"));
    // The hint makes Qt look for another typewriter font where no family called Monospace is
    // installed.
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    // The item itself is not passed on: clickRow reads the list's current row, so it can also be
    // called without a click.
    connect(list_, &QListWidget::itemClicked, this, [this] { clickRow(); });
    connect(list_, &QListWidget::itemActivated, this, [this] { clickRow(); });

    path_ = shownBox(this, QStringLiteral("bupathmsg"), QString());
    driveMsg_ = namedLabel(this, QStringLiteral("Drivemsg"), QStringLiteral("Drive is ready/Not ready"));
    folderMsg_ =
        namedLabel(this, QStringLiteral("foldermsg"), QStringLiteral("Folder exists/does not exist"));

    auto* nameLabel = namedLabel(this, QStringLiteral("lb_shortname"), QStringLiteral("Short name"));
    shortname_ = new QLineEdit(this);
    shortname_->setObjectName(QStringLiteral("shortname"));
    bindToField(shortname_, QStringLiteral("dblist"), QStringLiteral("shortname"));
    // textEdited fires for typing but not for setText, so filling the box in clickRow does not
    // count as an edit. The check boxes use clicked for the same reason, since setChecked does not
    // emit it.
    connect(shortname_, &QLineEdit::textEdited, this, [this] { edited(); });
    master_ = new QCheckBox(QStringLiteral("This is a MASTER database"), this);
    master_->setObjectName(QStringLiteral("chkmaster"));
    connect(master_, &QCheckBox::clicked, this, [this] { edited(); });
    main_ = new QCheckBox(QStringLiteral("This is the MAIN MASTER database"), this);
    main_->setObjectName(QStringLiteral("chkMainMaster"));
    connect(main_, &QCheckBox::clicked, this, [this] { edited(); });

    save_ = pushButton(this, QStringLiteral("cmdSaveChanges"), QStringLiteral("Save Changes"));
    connect(save_, &QPushButton::clicked, this, &MasterChooser::saveChanges);
    clear_ = pushButton(this, QStringLiteral("cmdClear"), QString());
    clear_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Clearing is a reload: clickRow reads the stored row again and so drops the pending edits.
    connect(clear_, &QPushButton::clicked, this, [this] { clickRow(); });
    useThis_ = pushButton(this, QStringLiteral("cmdUseThis"), QStringLiteral("Use This"));
    connect(useThis_, &QPushButton::clicked, this, &MasterChooser::useThis);
    auto* searchButton =
        pushButton(this, QStringLiteral("cmdNew"), QStringLiteral("Search for ANOTHER database"));
    connect(searchButton, &QPushButton::clicked, this, &MasterChooser::search);
    auto* helpButton = pushButton(this, QStringLiteral("cmdHelpMeths"), QStringLiteral("Help"));
    connect(helpButton, &QPushButton::clicked, this, &MasterChooser::help);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);

    help_ = wireScreenHelp(
        *this, kGuideCode, kGuideMenuCode,
        [this](const QString& code, const QString& where) {
            drivesGuide_.showGuide(session(), prompter(), code, where);
        },
        false);
    throbber_ = namedLabel(this, QStringLiteral("Ssthrobber1"), QStringLiteral("Please wait... testing"));
    throbber_->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(formDesc, 0, 0, 1, 4);
    grid->addWidget(head, 1, 0, 1, 4);
    grid->addWidget(list_, 2, 0, 1, 4);
    grid->addWidget(path_, 3, 0, 1, 4);
    grid->addWidget(driveMsg_, 4, 0, 1, 2);
    grid->addWidget(folderMsg_, 4, 2, 1, 2);
    grid->addWidget(nameLabel, 5, 0);
    grid->addWidget(shortname_, 5, 1, 1, 2);
    grid->addWidget(master_, 6, 1, 1, 2);
    grid->addWidget(main_, 7, 1, 1, 2);
    auto* edits = new QHBoxLayout;
    edits->addWidget(save_);
    edits->addWidget(clear_);
    grid->addLayout(edits, 5, 3);
    grid->addWidget(useThis_, 6, 3);
    grid->addWidget(searchButton, 8, 0, 1, 2);
    grid->addWidget(throbber_, 8, 2);
    grid->addLayout(screenHelpRow(help_, helpButton, closeButton), 9, 0, 1, 4);

    buildList();
    list_->setCurrentRow(0);
    // Selecting the row in code emits no click, so the form has to be filled here. The session's
    // own database is not editable and clickRow would answer it with a message box, so its
    // controls are locked directly instead. value(0) gives a default entry when the list is empty,
    // where indexing would fail.
    if (kdbs_.value(0).dbno == session().initno) {
        setEditing(false);
        useThis_->setEnabled(false);
        shortname_->setEnabled(false);
        master_->setEnabled(false);
        main_->setEnabled(false);
    } else {
        clickRow();
    }
    finishInit();
}

MasterChooser::~MasterChooser() = default;

// The returned function holds its own copy of `drives` and can make several screens. `links` is a
// bare pointer, so its target must outlive the factory and the screens made from it.
ScreenFactory MasterChooser::factory(DriveSource drives, LinkOpener* links)
{
    return [drives, links](ScreenContext& context, const QVariantMap&,
                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<MasterChooser>(context, drives, links, parent);
    };
}

// Row i of the list widget is entry i of kdbs_, and clickRow relies on that, so both are rebuilt
// together. Clearing the widget also loses the selection, so callers select a row afterwards.
void MasterChooser::buildList()
{
    kdbs_ = knownDatabases(session().system(), session().initno);
    list_->clear();
    for (const KnownDatabase& k : std::as_const(kdbs_))
        list_->addItem(k.text);
}

// A number that is not in the list leaves the selection and the form as they are.
void MasterChooser::selectDbno(qint64 dbno)
{
    for (int i = 0; i < kdbs_.size(); ++i)
        if (kdbs_[i].dbno == dbno) {
            list_->setCurrentRow(i);
            clickRow();
            return;
        }
}

// An empty text also removes the style sheet, so no coloured strip stays behind where a message
// was.
void MasterChooser::setMessage(QLabel* l, const StyledText& m)
{
    l->setText(m.text);
    l->setProperty("messageStyle", styleName(m.style));
    l->setStyleSheet(m.text.isEmpty() ? QString() : messageSheet(m.style));
}

void MasterChooser::setEditing(bool pending)
{
    save_->setVisible(pending);
    clear_->setVisible(pending);
}

bool MasterChooser::registerWritable()
{
    if (session().system().isReadOnly()) {
        tellReadOnly(prompter());
        return false;
    }
    return true;
}

// Everything is emptied and locked first, so each early return below leaves a form that cannot be
// saved or used. The controls are then opened step by step: the name and flags once the register
// row is read, "Use This" only after the drive and the folder are both found.
void MasterChooser::clickRow()
{
    for (QWidget* w :
         {static_cast<QWidget*>(shortname_), static_cast<QWidget*>(master_), static_cast<QWidget*>(main_)})
        w->setEnabled(false);
    shortname_->clear();
    master_->setChecked(false);
    main_->setChecked(false);
    setEditing(false);
    useThis_->setEnabled(false);
    path_->clear();
    setMessage(driveMsg_, {});
    folderMsg_->hide();

    // The current row is -1 when nothing is selected.
    const int row = list_->currentRow();
    if (row < 0 || row >= kdbs_.size()) {
        prompter().message(QStringLiteral("Select a Folder"), kWarning, Icon::Question);
        return;
    }
    if (kdbs_[row].dbno == session().initno) {
        prompter().message(
            QStringLiteral("Click the SELECT A FOLDER button to select a folder to receive your backup"),
            kWarning, Icon::Question);
        return;
    }

    // The row is read afresh, because kdbs_ holds the register as it was when the list was built.
    const auto reg = registerRow(session().system(), kdbs_[row].dbno);
    if (!reg)
        return;
    // The drives are listed again before checkRegistered gets them, so the check does not work
    // from an older list.
    drivesGuide_.rescan();
    // Set before the drive is tested, so the name and flags of a database can be changed while its
    // drive is not ready.
    odbno2_ = reg->dbno;
    shortname_->setText(reg->shortname.trimmed());
    master_->setChecked(reg->masterdb);
    main_->setChecked(reg->mainmaster);
    for (QWidget* w :
         {static_cast<QWidget*>(shortname_), static_cast<QWidget*>(master_), static_cast<QWidget*>(main_)})
        w->setEnabled(true);

    // The literal is two backslashes, the start of a network path, where the check can take long.
    // repaint draws the notice at once; a normal update would wait for the event loop, which does
    // not run during the check.
    const bool network = reg->folderpath.trimmed().startsWith(QStringLiteral("\\\\"));
    if (network) {
        throbber_->show();
        throbber_->repaint();
    }
    const RegisterCheck check = checkRegistered(session().system(), drivesGuide_.drives(), *reg);
    throbber_->hide();
    if (check.typeMismatch)
        prompter().message(driveTypeMismatchMessage(check.letter, *check.typeMismatch), kWarning,
                           Icon::Question);
    if (!check.found) {
        setMessage(driveMsg_, {QStringLiteral("Drive is NOT READY or INVALID"), MessageStyle::Warning});
        return;
    }
    setMessage(driveMsg_, {QStringLiteral("Drive is ready"), MessageStyle::Plain});
    path_->setText(check.fullPath);
    folderMsg_->show();
    if (!check.folderExists) {
        setMessage(folderMsg_, {QStringLiteral("Folder does not exist"), MessageStyle::Warning});
        return;
    }
    useThis_->setEnabled(true);
    setMessage(folderMsg_, {QStringLiteral("Folder Exists"), MessageStyle::Plain});
    // Drops the result of an earlier folder search, now that a listed database is selected.
    search_ = FolderSearch();
}

// useThis reads the register and not the form, so it stays locked while the two may differ.
void MasterChooser::edited()
{
    setEditing(true);
    useThis_->setEnabled(false);
}

// Each refusal returns before the list is rebuilt, so what the user typed stays on screen with the
// Save button still showing and can be corrected.
void MasterChooser::saveChanges()
{
    if (!registerWritable())
        return;
    switch (saveKnownDatabase(session().system(), odbno2_, shortname_->text(), master_->isChecked(),
                              main_->isChecked())) {
    case RegisterSave::NotFound:
        prompter().message(kNotFound, kWarning, Icon::Question);
        return;
    case RegisterSave::BlankName:
        prompter().message(kBlankName, kWarning, Icon::Question);
        return;
    case RegisterSave::MainKept:
        prompter().message(QStringLiteral("Assign Main status to another database before taking this action"),
                           QStringLiteral("Information"), Icon::Information);
        return;
    case RegisterSave::Saved:
        break;
    }
    // The rebuild brings a changed name into the list but loses the selection. Selecting by number
    // finds the row again even if it has moved, and clickRow then shows the stored values and
    // tests the folder anew.
    buildList();
    selectDbno(odbno2_);
    setEditing(false);
}

// Takes the database by odbno2_ and not by the selected row, since after a folder search the
// number can come from the search. The name and master flag are checked on the stored row.
void MasterChooser::useThis()
{
    const auto reg = registerRow(session().system(), odbno2_);
    if (!reg) {
        prompter().message(kNotFound, kWarning, Icon::Question);
        return;
    }
    if (reg->shortname.trimmed().isEmpty()) {
        prompter().message(kBlankName, kWarning, Icon::Question);
        return;
    }
    if (!reg->masterdb) {
        prompter().message(QStringLiteral("Select a Master database and try again"), QStringLiteral("Tip"),
                           Icon::Information);
        return;
    }
    MasterChooserContract::Result chosen;
    chosen.vsno = reg->vserialno;
    chosen.shortname = reg->shortname;
    // The result is set before accept, which closes the dialog, so it is in place when the caller
    // looks for it.
    setResults(chosen);
    accept();
}

// Cancelling the folder dialog changes nothing. After a choice the folder is examined, and one
// that is already registered is ready for "Use This" without any write. A folder on a new disk or
// without an entry goes through the option screen and is registered only when one of the two
// master options is picked.
void MasterChooser::search()
{
    const auto chosen =
        prompter().chooseFolder(QStringLiteral("Locate a Database Folder for Marrowby"), QDir::rootPath());
    if (!chosen)
        return;
    setEditing(false);
    useThis_->setEnabled(false);
    path_->setText(*chosen);
    setMessage(driveMsg_, {});
    setMessage(folderMsg_, {});
    folderMsg_->show();

    throbber_->show();
    // The examination runs before control returns to the event loop, so the notice has to be drawn
    // now to be seen at all.
    throbber_->repaint();
    drivesGuide_.rescan();
    // The result is kept in the member because registerFolder below needs it together with the
    // picked option.
    search_ = examineFolder(session().system(), drivesGuide_.drives(), *chosen);
    throbber_->hide();
    path_->setText(search_.path);
    setMessage(driveMsg_, search_.driveMessage);
    setMessage(folderMsg_, search_.folderMessage);
    // Shown whether or not the folder was accepted; the reply is not read, and `accepted` alone
    // decides whether to go on.
    if (!search_.question.isEmpty())
        prompter().message(search_.question, kWarning, Icon::Question);
    if (!search_.accepted)
        return;

    useThis_->setEnabled(true);
    if (!search_.newDisk && !search_.newEntry) {
        // Registered already: "Use This" takes that database.
        odbno2_ = search_.dbno;
        return;
    }
    odbno2_ = session().initno;
    const MasterOptionContract::Result picked =
        openChild<MasterOptionContract>(QStringLiteral("PICKOPTION"), {search_.path});
    if (picked.quitting)
        return;
    const int option = picked.optPicked;
    if (option != MasterOptionContract::Result::Master && option != MasterOptionContract::Result::MainMaster)
        return;
    // The register is tested for writing only here, so a read-only one still allows searching and
    // using a folder that is already listed.
    if (!registerWritable())
        return;
    const Registration r = registerFolder(session().system(), search_, option);
    if (!r.refusal.isEmpty()) {
        odbno2_ = 0;
        prompter().message(r.refusal, kWarning, Icon::Question);
        return;
    }
    // The new entry gets its number from the registration. The list must be rebuilt before
    // selectDbno can find that number; clickRow then fills the form and decides again whether "Use
    // This" is open.
    odbno2_ = r.dbno;
    buildList();
    selectDbno(odbno2_);
}

void MasterChooser::help()
{
    openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = kHelpCode});
}

} // namespace mb::plantdata
