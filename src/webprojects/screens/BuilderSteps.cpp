/*
 * Runs the builder's generate, view, visit and folder steps on the project the screen holds. A run
 * starts with a request gathered from the widgets, goes through prepareGeneration into a
 * SiteGenerator, and comes back through that object's signals; generator_ is non-null for exactly
 * that span and keeps a second run from starting. The two folder steps share one precondition
 * check, then record a folder row and bring webDir_ and the shown folder into line with it.
 * Viewing works from the folder box and visiting from the web settings, so neither needs a run in
 * this session.
 */
#include "webprojects/screens/BuilderScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "gardens/LocalDocument.h"
#include "platform/links/Links.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/PageFormat.h"
#include "webprojects/SiteGenerator.h"
#include "webprojects/SiteRun.h"
#include "webprojects/SiteView.h"
#include "webprojects/WebFolders.h"
#include "webprojects/WebSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

// Steps 7, 8 and 11 and the folder buttons of the builder.
namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kOkToGenerate = QStringLiteral("OK to generate");

} // namespace

void BuilderScreen::generate()
{
    // A non-null generator_ means a run is still going, so a second call ends here whatever state
    // the button is in.
    if (!gate() || generator_)
        return;
    Session& s = session();
    webprojects::GenerateRequest r;
    r.projno = projno_;
    r.prefix = prefix_->text();
    r.webDir = webDir_;
    r.refresh = refresh_->isChecked();
    r.showDates = showDates_->isChecked();
    // The folder that holds the system file; without a system database it stays empty.
    r.programFolder = s.hasSystem() ? QFileInfo(s.system().file()).absolutePath() : QString();
    auto run = webprojects::prepareGeneration(s, prompter(), *services_.drives, r);
    if (!run)
        return;
    // Kept for generated(), because the checkbox can be changed while the run goes on and the
    // finish must use the choice the run began with.
    runShowDates_ = r.showDates;
    generator_ = new webprojects::SiteGenerator(std::move(run->plan), std::move(run->setup), this);
    connect(generator_, &webprojects::SiteGenerator::progress, this,
            [this](const QString& text, int done, int total) {
                progressText_->setText(text);
                // The maximum goes first because QProgressBar ignores a value outside its range:
                // with the maximum still at 100, progress 120 of 250 would be dropped if the value
                // were set before it.
                progress_->setMaximum(total);
                progress_->setValue(done);
            });
    connect(generator_, &webprojects::SiteGenerator::finished, this, &BuilderScreen::generated);
    generate_->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(progressText_),
                       static_cast<QWidget*>(cancel_)})
        w->show();
    generator_->start();
}

void BuilderScreen::generated(const webprojects::SiteReport& report)
{
    // The generator is still emitting its finished signal here, so it is deleted later, from the
    // event loop. Clearing the pointer straight away is what lets generate() start another run.
    generator_->deleteLater();
    generator_ = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(progressText_),
                       static_cast<QWidget*>(cancel_)})
        w->hide();
    generate_->setEnabled(true);
    sitePages_.clear();
    for (const webprojects::SitePageRow& p : report.pageRows)
        sitePages_ << QVariantList{p.pageSeq, p.pageNum, p.grid, p.images, p.lastFile, p.firstFile};
    webprojects::finishGeneration(session(), prompter(), projno_, runShowDates_, report);
}

// A hidden folder box, an empty or invalid folder and one that cannot be mapped all end as an
// empty local path, so a single test covers them. The message then depends on the prefix box:
// empty sends the user to step 1, filled to generating.
void BuilderScreen::view()
{
    if (!gate())
        return;
    const QString folder = folder_->isHidden() ? QString() : folder_->toPlainText().trimmed();
    const QString local = folder.isEmpty() || webprojects::isInvalidDir(folder)
                              ? QString()
                              : paths::toLocal(*services_.drives, folder);
    if (local.isEmpty() || !QFileInfo(local).isDir()) {
        prompter().message(
            QStringLiteral("The required folder does not (yet) exist:\n\n") +
                (prefix_->text().trimmed().isEmpty()
                     ? QStringLiteral("Step 1 has not been completed\nEnter a name in the Web Page "
                                      "Prefix field and try again")
                     : QStringLiteral("Generate your web pages and try again")),
            kWarning, Icon::Question);
        return;
    }
    if (!services_.launcher)
        return;
    webprojects::viewSitePage(prompter(), *services_.launcher, this,
                              QDir(local).filePath(webprojects::kIndexPage));
}

void BuilderScreen::visit()
{
    const webprojects::WebSettings settings =
        webprojects::readWebSettings(session().hasSystem() ? &session().system() : nullptr);
    QString base = settings.publishBase;
    // Strips all trailing slashes, so a base ending in two still gives an address with one slash
    // before the prefix.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString address =
        base + QLatin1Char('/') + prefix_->text().trimmed() + QStringLiteral("/index.html");
    if (!services_.links)
        return;
    const LinkResult r = openLink(*services_.links, address);
    if (!r.opened)
        prompter().message(r.error, kWarning, Icon::Exclamation);
}

// Both folder buttons pass through here before they write. Text in the prefix box is not enough,
// since recno_ must be non-zero too, and the project must already have its folder row.
bool BuilderScreen::folderStepAllowed()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return false;
    if (prefix_->text().trimmed().isEmpty() || recno_ == 0) {
        prompter().message(
            QStringLiteral("Step 1 is incomplete\n\nEnter a Web Page Prefix, Save changes and then try "
                           "again"),
            QStringLiteral("Information"), Icon::Information);
        return false;
    }
    if (!photostore::readFolderRow(s.data(), projno_)) {
        prompter().message(QStringLiteral("Record not found in WPFOLDRS"), QStringLiteral("Information"),
                           Icon::Information);
        return false;
    }
    return true;
}

void BuilderScreen::getFolder()
{
    if (!folderStepAllowed())
        return;
    // The picker starts in the web folder when it is there, else in the home folder.
    const QString current =
        webprojects::isInvalidDir(webDir_) ? QString() : paths::toLocal(*services_.drives, webDir_);
    const QString start = !current.isEmpty() && QFileInfo(current).isDir() ? current : QDir::homePath();
    const auto picked =
        prompter().chooseFolder(QStringLiteral("Select a Folder for your Web Project"), start);
    if (!picked) {
        status_->clear();
        return;
    }
    // Generating is off while the picked folder is checked and comes back on below only once its
    // row is recorded, so a refused folder leaves it off.
    generate_->setEnabled(false);
    const webprojects::PickedFolder p = webprojects::pickedFolderRow(session(), *services_.drives, *picked);
    if (!p.refusal.isEmpty()) {
        prompter().message(p.refusal, kWarning, Icon::Question);
        return;
    }
    if (!p.row)
        return;
    photostore::recordFolderRow(session().data(), projno_, *p.row);
    webDir_ = p.webDir;
    showSiteFolder();
    status_->setText(kOkToGenerate);
    generate_->setEnabled(true);
}

void BuilderScreen::useRecommended()
{
    if (!folderStepAllowed())
        return;
    const auto row = webprojects::recommendedFolderRow(session(), *services_.drives);
    if (!row) {
        prompter().message(QStringLiteral("ERROR: Default Web Folder record not updated in WPFOLDRS"),
                           kWarning, Icon::Question);
        // With no recommended row the web folder is marked invalid and the recommended button
        // stays on show.
        webDir_ = webprojects::kInvalidDir;
        return;
    }
    photostore::recordFolderRow(session().data(), projno_, *row);
    webDir_ = webprojects::webDirOf(*row, session().drvs);
    recommended_->hide();
    showSiteFolder();
    status_->setText(kOkToGenerate);
}

} // namespace mb
