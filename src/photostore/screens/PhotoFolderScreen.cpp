/*
 * Builds the form for one paths row and passes each button's work on to the photostore functions.
 * The constructor reads the row once into info_; save, remove and merge then act on that snapshot,
 * and the first two also take the text path_ holds at the click. The screen's result is set to
 * None while it is built, and is replaced just before close() when an action has succeeded. An
 * action that fails or is declined leaves the screen open and its result as it was.
 */
#include "photostore/screens/PhotoFolderScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "photolink/screens/FolderUsesContract.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mb {

namespace {

// The folder picker gives a local folder; a stored path ends with a backslash.
QString storedFolder(const QString& picked)
{
    // Example: "C:/Photos/Roses" becomes "C:\Photos\Roses\" with one backslash added, while a
    // drive root "C:/" becomes "C:\" and gains no second one.
    QString t = picked;
    t.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!t.endsWith(QLatin1Char('\\')))
        t += QLatin1Char('\\');
    return t;
}

} // namespace

PhotoFolderScreen::PhotoFolderScreen(ScreenContext& context, const PhotoFolderContract::Args& args,
                                     QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK100S62  -  Working with Paths to Photos "));
    // When the row can't be read, info_ stays as default-built and the screen still opens on it.
    if (const auto info = photostore::readFolder(session().data(), args.pathcd))
        info_ = *info;
    // Keeps the path as it was read. The box can be typed over or refilled by the folder picker,
    // and remove() hands both texts to deleteFolder.
    odesc_ = info_.picpath;

    auto* mode = new QLineEdit(QStringLiteral("Changing an EXISTING Path"), this);
    mode->setObjectName(QStringLiteral("modemsg"));
    mode->setReadOnly(true);
    path_ = new QLineEdit(info_.picpath, this);
    path_->setObjectName(QStringLiteral("picpath"));
    path_->setCursorPosition(0); // a long folder shows its drive
    auto* get = pushButton(this, QStringLiteral("Command1"), QStringLiteral("Get a folder"));
    auto* code = readOnlyBox(this, QStringLiteral("pathcd"), QString::number(info_.pathcd));
    code->setEnabled(false);
    // Makes a fresh read-only box on each call; the grid below calls it inline, once per kind of
    // photo.
    auto count = [this](const QString& name, int n) { return readOnlyBox(this, name, QString::number(n)); };
    auto* show = pushButton(this, QStringLiteral("ShowUsage"), QStringLiteral("Show"));
    auto* dup1 = namedLabel(this, QStringLiteral("LB_dupPath1"),
                            QStringLiteral(" A Duplicate path with same drive and folder name exists "));
    auto* dup2 = namedLabel(this, QStringLiteral("LB_dupPath2"),
                            QStringLiteral(" Click the Merge button to fix this problem (Click Help)      "));
    QFont bold = dup1->font();
    bold.setBold(true);
    dup1->setFont(bold);
    dup2->setFont(bold);
    auto* mergeButton = pushButton(this, QStringLiteral("cmdMerge"), QStringLiteral("MERGE"),
                                   QStringLiteral("Merge data in these two folders"));
    auto* add = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    // The screen works on a row that exists already, so this button is disabled and gets no
    // handler.
    add->setEnabled(false);
    auto* change = pushButton(this, QStringLiteral("CHANGE"), QStringLiteral("Save Changes"));
    auto* del = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    auto* cancel = pushButton(this, QStringLiteral("Cancel"), QStringLiteral("Close"));
    wireCloseButton(cancel);
    // These tick boxes are hidden and stay out of the grid. They carry the row's four flags from
    // loading to save(), which reads them back, so saving a new path passes the flags on as they
    // were read.
    auto flag = [this](const QString& name, const QString& caption, bool on) {
        QCheckBox* b = tickBox(this, name, caption);
        b->setChecked(on);
        b->hide();
        return b;
    };
    pathP_ = flag(QStringLiteral("PathP"), QStringLiteral("Path to Photos"), info_.flags.pathP);
    pathD_ = flag(QStringLiteral("PathD"), QStringLiteral("Path to Documents"), info_.flags.pathD);
    mainP_ = flag(QStringLiteral("MainPathP"),
                  QStringLiteral("Main Photos Path (Check here if this is your most used Photos Path )"),
                  info_.flags.mainP);
    mainD_ = flag(QStringLiteral("MainPathD"),
                  QStringLiteral("Main Documents Path (Check here if this your most used Documents Path )"),
                  info_.flags.mainD);

    auto* grid = new QGridLayout(this);
    grid->addWidget(mode, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Full path to Folder"), this), 1, 0);
    grid->addWidget(path_, 1, 1);
    grid->addWidget(get, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Path Code"), this), 2, 0);
    grid->addWidget(code, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number of plant photos linked to  this path"), this), 3, 0);
    grid->addWidget(count(QStringLiteral("totpicsPL"), info_.picsPL), 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number of garden photos linked to  this path"), this), 4, 0);
    grid->addWidget(count(QStringLiteral("totpicsGA"), info_.picsGA), 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number of web project photos linked to  this path"), this), 5,
                    0);
    grid->addWidget(count(QStringLiteral("totpicsWP"), info_.picsWP), 5, 1);
    grid->addWidget(show, 5, 2);
    grid->addWidget(dup1, 6, 0, 1, 3);
    grid->addWidget(dup2, 7, 0, 1, 2);
    grid->addWidget(mergeButton, 7, 2);
    grid->addWidget(add, 8, 0);
    grid->addWidget(change, 8, 1);
    grid->addWidget(del, 8, 2);
    grid->addWidget(cancel, 9, 2);
    // dupPathcd is 0 when no second row has this path. Otherwise it is the code merge() passes as
    // the other folder, so the two warnings and the Merge button show together or not at all.
    const bool dup = info_.dupPathcd != 0;
    dup1->setVisible(dup);
    dup2->setVisible(dup);
    mergeButton->setVisible(dup);

    connect(get, &QPushButton::clicked, this, [this] {
        // The picker fills the box and nothing else; the text reaches the store through Save
        // Changes. A cancelled picker leaves the box empty.
        const auto picked = prompter().chooseFolder(QStringLiteral("Select a Folder"), QStringLiteral("/"));
        path_->setText(picked ? storedFolder(*picked) : QString());
        path_->setCursorPosition(0);
    });
    // The code is read from info_ at the click, so the child screen lists the uses of the row this
    // screen was opened on.
    connect(show, &QPushButton::clicked, this,
            [this] { openChild<FolderUsesContract>(QStringLiteral("XXXX"), {info_.pathcd}); });
    connect(change, &QPushButton::clicked, this, &PhotoFolderScreen::save);
    connect(del, &QPushButton::clicked, this, &PhotoFolderScreen::remove);
    connect(mergeButton, &QPushButton::clicked, this, &PhotoFolderScreen::merge);
    // Sets the "nothing changed" result before the user can act, so closing with the Close button
    // needs no code of its own to report it.
    answer(photostore::FolderAnswer::None);
    finishInit();
}

ScreenFactory PhotoFolderScreen::factory()
{
    // Lets the screen be opened from a plain map of arguments; fromMap turns it into the typed
    // Args the constructor takes.
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoFolderScreen>(context, PhotoFolderContract::Args::fromMap(args), parent);
    };
}

// Sets the result but doesn't close. The callers close right after it, in that order, so the
// result is in place when the screen goes.
void PhotoFolderScreen::answer(photostore::FolderAnswer a)
{
    PhotoFolderContract::Result r;
    r.actioncode = photostore::answerCode(a);
    setResults(r);
}

void PhotoFolderScreen::save()
{
    // The flags are passed by position: photos path, documents path, main photos, main documents.
    // Swapping two of them would still compile and would store the wrong flags.
    const photostore::SaveOutcome out = photostore::saveFolder(
        session(), prompter(), info_.pathcd, path_->text(),
        {pathP_->isChecked(), pathD_->isChecked(), mainP_->isChecked(), mainD_->isChecked()});
    // The focus request is separate from the answer: the cursor can go back to the path box while
    // the screen stays open for another try. Changed is the one answer that closes it.
    if (out.focusPath)
        path_->setFocus();
    if (out.answer == photostore::FolderAnswer::Changed) {
        answer(out.answer);
        close();
    }
}

void PhotoFolderScreen::remove()
{
    // Gets the path as read and the path as it stands in the box, so an edit that was not saved
    // can be told apart from the stored one.
    const photostore::FolderAnswer a =
        photostore::deleteFolder(session(), prompter(), info_.pathcd, odesc_, path_->text());
    if (a == photostore::FolderAnswer::Deleted) {
        answer(a);
        close();
    }
}

void PhotoFolderScreen::merge()
{
    // The plan is built for display only. mergeFolders below gets the two path codes and not these
    // rows, so changing what review() shows does not change what is merged.
    review(photostore::planMerge(session().data(), info_.pathcd, info_.dupPathcd));
    if (!prompter().askYesNo(QStringLiteral("Do you wish to continue to Merge these Paths\n\n"))) {
        prompter().message(QStringLiteral("Paths were NOT Merged"), QStringLiteral("Warning"),
                           Icon::Information);
        return;
    }
    const photostore::FolderAnswer a =
        photostore::mergeFolders(session(), prompter(), info_.pathcd, info_.dupPathcd);
    // A merge reports Deleted, as remove() does, because this row's folder is gone afterwards; the
    // caller handles both in the same way.
    if (a == photostore::FolderAnswer::Deleted) {
        answer(a);
        close();
    }
}

// Shows the planned links in a modal table. exec() blocks until the dialog is closed, so merge()
// asks its question after the user has seen the rows. How the dialog was closed is not looked at;
// the decision belongs to that question.
void PhotoFolderScreen::review(const photostore::MergePlan& plan)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("wfLinks1"));
    dialog.setWindowTitle(QStringLiteral("wfLinks1"));
    auto* table = new QTableWidget(&dialog);
    table->setObjectName(QStringLiteral("links"));
    // Headings and the cells below are matched by position alone, 15 of each. A column added or
    // moved in one list must be added or moved in the other, and the column count is taken from
    // this one.
    const QStringList heads{"PicHdsRno", "scanflag",   "newpicno", "duplicate", "picpathcd",
                            "picno",     "linktype",   "picfname", "picftype",  "phototitle",
                            "plantno",   "specimenno", "grno",     "gnareacd",  "linkrecno"};
    // Only the copy for the table is put in review order; the plan's own rows keep theirs.
    const QVector<photostore::MergeLink> rows = photostore::reviewOrder(plan.rows);
    table->setColumnCount(int(heads.size()));
    table->setHorizontalHeaderLabels(heads);
    table->setRowCount(int(rows.size()));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < rows.size(); ++i) {
        const photostore::MergeLink& l = rows[i];
        const QStringList cells{QString::number(l.picHdsRno),
                                QString(QChar(l.scanflag)),
                                QString::number(l.newpicno),
                                l.duplicate,
                                QString::number(l.picpathcd),
                                QString::number(l.picno),
                                QString(QChar(l.linktype)),
                                l.picfname,
                                l.picftype,
                                l.phototitle,
                                QString::number(l.plantno),
                                QString::number(l.specimenno),
                                QString::number(l.grno),
                                QString::number(l.gnareacd),
                                QString::number(l.linkRecno)};
        // setItem hands each new item to the table, which deletes it. The table belongs to the
        // dialog, and the dialog is on the stack, so all of it goes when review() returns.
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    auto* closeButton = pushButton(&dialog, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* box = new QVBoxLayout(&dialog);
    box->addWidget(table);
    box->addWidget(closeButton);
    dialog.resize(900, 400);
    dialog.exec();
}

} // namespace mb
