/*
 * Lists the web projects and opens the builder on them, shows a generated site, or hands the
 * chosen project back to the caller. fill loads projects_ and the list widget in the same order,
 * so a list row is also an index into projects_, and selected relies on that. openBuilder refills
 * both after the builder returns, because projects may have been added or changed there.
 */
#include "webprojects/screens/WebProjectListScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "gardens/LocalDocument.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/PageFormat.h"
#include "webprojects/SiteView.h"
#include "webprojects/WebFolders.h"
#include "webprojects/screens/BuilderContract.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace mb {

// A null drives is replaced by an empty table, so view can use drives_ without a test. The first
// row is made current after fill, which has no earlier row to restore on this first call.
WebProjectListScreen::WebProjectListScreen(ScreenContext& context, const WebProjectListContract::Args& args,
                                           std::shared_ptr<const volumes::DriveTable> drives,
                                           Launcher* launcher, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<const volumes::DriveTable>()),
      launcher_(launcher), grno_(args.grno), gnareacd_(args.gnareacd)
{
    setWindowTitle(QStringLiteral("ZK100S73 - Web Projects"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstProjects"));
    auto* add = pushButton(this, QStringLiteral("cmdAdd"), QStringLiteral("ADD a new Project"));
    auto* edit = pushButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    auto* viewButton = pushButton(this, QStringLiteral("cmdView"), QStringLiteral("View"));
    auto* selectButton = pushButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    close_ = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    close_->installEventFilter(this);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("My Web Projects"), this), 0, 0);
    g->addWidget(list_, 1, 0, 5, 1);
    g->addWidget(add, 1, 1);
    g->addWidget(edit, 2, 1);
    g->addWidget(viewButton, 3, 1);
    g->addWidget(selectButton, 4, 1);
    g->addWidget(close_, 5, 1);

    // Project number 0 opens the builder with no existing project.
    connect(add, &QPushButton::clicked, this, [this] { openBuilder(0, false); });
    connect(edit, &QPushButton::clicked, this, [this] {
        if (const auto* p = selected())
            openBuilder(p->projno, false);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (const auto* p = selected())
            openBuilder(p->projno, true);
    });
    connect(viewButton, &QPushButton::clicked, this, &WebProjectListScreen::view);
    connect(selectButton, &QPushButton::clicked, this, &WebProjectListScreen::select);

    fill();
    list_->setCurrentRow(0);
    finishInit();
}

ScreenFactory WebProjectListScreen::factory(std::shared_ptr<const volumes::DriveTable> drives,
                                            Launcher* launcher)
{
    // The lambda shares ownership of drives but holds launcher as a plain pointer, which must
    // outlive the screens.
    return [drives, launcher](ScreenContext& context, const QVariantMap& args,
                              QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<WebProjectListScreen>(context, WebProjectListContract::Args::fromMap(args),
                                                      drives, launcher, parent);
    };
}

bool WebProjectListScreen::eventFilter(QObject* watched, QEvent* e)
{
    // A right-click on Close closes as a click does.
    if (watched == close_ && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        close();
        // Returning true keeps the press from the button itself.
        return true;
    }
    return Screen::eventFilter(watched, e);
}

void WebProjectListScreen::fill()
{
    projects_ = webprojects::listProjects(session().data());
    // Read before clear, which drops the current row.
    const int row = list_->currentRow();
    list_->clear();
    // This line has no entry in projects_, so selected returns null on it and Edit, View and
    // Select do nothing.
    if (projects_.isEmpty())
        list_->addItem(QStringLiteral("None"));
    for (const webprojects::ListedProject& p : projects_)
        list_->addItem(p.websitecd);
    // The place is kept by row number, not by project. If row 4 was current and only four rows
    // come back, no row is set here.
    if (row >= 0 && row < list_->count())
        list_->setCurrentRow(row);
}

// The pointer goes into projects_ and is good only until the next fill. Callers pass projno on by
// value, so the refill in openBuilder does not harm them.
const webprojects::ListedProject* WebProjectListScreen::selected() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < projects_.size() ? &projects_[row] : nullptr;
}

void WebProjectListScreen::openBuilder(qint64 projno, bool keepPlace)
{
    // Opened without the quit chain: "H" in the builder leaves this list open.
    setShade(true);
    setOffdoing(QStringLiteral("XXXX"));
    openPlain<BuilderContract>({projno, grno_, gnareacd_});
    fill();
    // After Edit the first row is chosen if the old place is gone. Add, with projno 0, and a
    // double-click, with keepPlace true, leave the list without a current row in that case.
    if (!keepPlace && projno != 0 && list_->currentRow() < 0)
        list_->setCurrentRow(0);
    if (quitsWithProgram())
        return;
    gotFocus();
}

// Works out the local path of the project's index page and shows it. A project without a prefix
// gets its own message; an invalid folder, one that has no local path and a missing index page
// share the second.
void WebProjectListScreen::view()
{
    const webprojects::ListedProject* p = selected();
    if (!p)
        return;
    const QString prefix = p->websitecd.trimmed();
    if (prefix.isEmpty()) {
        prompter().message(QStringLiteral("This project has not been Generated yet"),
                           QStringLiteral("Information"), Icon::Information);
        return;
    }
    // The project's own folder row comes first, then the default row; with neither, the folder
    // counts as invalid.
    auto row = photostore::readFolderRow(session().data(), p->projno);
    if (!row)
        row = photostore::readFolderRow(session().data(), webprojects::kDefaultFolderRow);
    const QString webDir = row ? webprojects::webDirOf(*row, session().drvs) : webprojects::kInvalidDir;
    const QString local = webprojects::isInvalidDir(webDir)
                              ? QString()
                              : paths::toLocal(*drives_, webprojects::siteFolderOf(webDir, prefix));
    // An empty local path must not reach QDir, which would take it as the current directory and
    // look for the index page there.
    const QString index = local.isEmpty() ? QString() : QDir(local).filePath(webprojects::kIndexPage);
    if (index.isEmpty() || !QFileInfo(index).isFile()) {
        prompter().message(
            QStringLiteral("The required folder does not (yet) exist:\n\nGenerate your web pages and "
                           "try again"),
            QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (!launcher_)
        return;
    webprojects::viewSitePage(prompter(), *launcher_, this, index);
}

// The result is set before accept. Closing the screen another way sets none, so the caller is left
// with no chosen project.
void WebProjectListScreen::select()
{
    const webprojects::ListedProject* p = selected();
    if (!p)
        return;
    WebProjectListContract::Result r;
    r.projno = p->projno;
    setResults(r);
    accept();
}

} // namespace mb
