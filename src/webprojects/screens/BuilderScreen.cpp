/*
 * Lays out the steps of building a web project as one grid and keeps the project's state behind
 * them. The constructor builds the widgets, then open fills them from the stored project; a new
 * one has recno_ 0 until savePrefix creates it. The shown Save Changes button beside the prefix is
 * itself the mark of an unsaved prefix: pending reads it, and gate and askClose act on it. The
 * site folder on display comes from webDir_ and the prefix box together. workRow_, read by open,
 * is the folder row handed over when a prefix is saved.
 */
#include "webprojects/screens/BuilderScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/UserGuideOptionsContract.h"
#include "photostore/DriveList.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/SiteGenerator.h"
#include "webprojects/WebFolders.h"
#include "webprojects/WebHeader.h"
#include "webprojects/screens/HelpPane.h"
#include "webprojects/screens/PageComposerContract.h"
#include "webprojects/screens/ProjectLinkContract.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace mb {

namespace {

const QString kInformation = QStringLiteral("Information");
const QString kWarning = QStringLiteral("Warning");

// The way Close was used decides how far askClose goes: Click passes QuitChain::none, Wheel
// QuitChain::home and RightClick QuitChain::program.
enum CloseHow { Click, Wheel, RightClick };

} // namespace

// guide_ is made from services_, not from the moved-from parameter, so services_ must be declared
// before guide_ in the class.
BuilderScreen::BuilderScreen(ScreenContext& context, BuilderServices services,
                             const BuilderContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), services_(std::move(services)),
      guide_(plantdata::startDrives(services_.drives), services_.links), place_{args.grno, args.gnareacd},
      finderPlantno_(args.finderPlantno)
{
    // open dereferences the drive table, so an empty one takes the place of a missing one before
    // it runs.
    if (!services_.drives)
        services_.drives = std::make_shared<const volumes::DriveTable>();
    setWindowTitle(QStringLiteral("ZK642S02 - Building your web project"));
    // The widgets must exist before open, which sets their texts and hides or shows them.
    build();
    open(args.projno);
    finishInit();
}

// The place and the finder plant go on to the composer as the screen was given them; only the
// project number can have changed since, when savePrefix made the project.
void BuilderScreen::openComposer()
{
    if (gate())
        openChild<PageComposerContract>(QStringLiteral("XXXX"),
                                        {projno_, place_.grno, place_.gnareacd, finderPlantno_});
}

// A run still going when the screen is destroyed is told to stop; without a generator there is
// nothing to cancel.
BuilderScreen::~BuilderScreen()
{
    if (generator_)
        generator_->cancel();
}

ScreenFactory BuilderScreen::factory(BuilderServices services)
{
    // The services are captured by value, so the factory may outlive its caller, and each screen
    // gets a copy of its own.
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<BuilderScreen>(context, services, BuilderContract::Args::fromMap(args),
                                               parent);
    };
}

void BuilderScreen::build()
{
    // Made before the fields and buttons, since the button helper below registers each one with
    // it.
    help_ = new HelpPane(*this, true);
    auto* steps = new QGridLayout;
    int row = 0;
    // Places its text in column 0 of the current row and does not move on; row is captured by
    // reference, and the last widget placed in a row advances it with row++.
    auto label = [&](const QString& text) { steps->addWidget(new QLabel(text, this), row, 0); };
    auto button = [&](const QString& name, const QString& caption, const QString& code) {
        QPushButton* b = pushButton(this, name, caption);
        help_->watch(b, code);
        return b;
    };
    steps->addWidget(new QLabel(QStringLiteral("Steps to building your Web Project"), this), row++, 0, 1, 3);

    label(QStringLiteral("Step 1. The Prefix to your Web Pages"));
    prefix_ = new QLineEdit(this);
    prefix_->setObjectName(QStringLiteral("websitecd"));
    prefix_->setPlaceholderText(QStringLiteral("Web Page Prefix"));
    widenFor(*prefix_, prefix_->placeholderText());
    bindToField(prefix_, QStringLiteral("wpheds"), QStringLiteral("websitecd"));
    help_->watch(prefix_, QStringLiteral("ZK642S0202"));
    savePrefix_ =
        button(QStringLiteral("cmdSavePrefix"), QStringLiteral("Save Changes"), QStringLiteral("ZK642S0202"));
    steps->addWidget(prefix_, row, 1);
    steps->addWidget(savePrefix_, row++, 2);
    toBegin_ = new QLabel(
        QStringLiteral("TO BEGIN:\n\nEnter a Web Page Prefix (above)\n\nHelp will appear (right) when "
                       "you run your mouse over the field"),
        this);
    toBegin_->setObjectName(QStringLiteral("lblToBegin"));
    steps->addWidget(toBegin_, row++, 0, 1, 3);

    label(QStringLiteral("Step 2. The Project Title (appears at TOP of each web page)"));
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("ProjTitle"));
    bindToField(title_, QStringLiteral("wpheds"), QStringLiteral("projtitle"));
    help_->watch(title_, QStringLiteral("ZK642S0201"));
    saveTitle_ =
        button(QStringLiteral("cmdSaveTitle"), QStringLiteral("Save Changes"), QStringLiteral("ZK642S0201"));
    steps->addWidget(title_, row, 1);
    steps->addWidget(saveTitle_, row++, 2);

    const struct {
        const char* label;
        const char* name;
        const char* caption;
        const char* code;
    } plain[] = {
        {"Step 3. Compose your web pages", "cmdWebPages", "Web Pages", "ZK642S0205"},
        {"Step 4. Compose global links to appear on every page (Optional)", "cmdGlobalLinks", "Global Links",
         "ZK642S0210"},
        {"Step 5. Compose a link to promote another Website (Optional)", "cmdWebsiteLink", "Website Link",
         "ZK642S0203"},
        {"Step 6. Compose a GO AFTER link to a Website (Optional)", "cmdGoAfterLink", "Go After Link",
         "ZK642S0204"},
    };
    // Filled in the order of the array above; the connections below pick the buttons by index, so
    // moving or adding an entry there means changing the indexes too.
    QVector<QPushButton*> stepButtons;
    for (const auto& p : plain) {
        label(QString::fromLatin1(p.label));
        QPushButton* b =
            button(QString::fromLatin1(p.name), QString::fromLatin1(p.caption), QString::fromLatin1(p.code));
        steps->addWidget(b, row++, 1);
        stepButtons << b;
    }
    connect(stepButtons[0], &QPushButton::clicked, this, [this] { openComposer(); });
    // gate comes first here as well, so with an unsaved prefix the user is told about that and not
    // about the feature.
    connect(stepButtons[1], &QPushButton::clicked, this, [this] {
        if (gate())
            prompter().message(QStringLiteral("This feature coming in an update soon"), kInformation,
                               Icon::Information);
    });
    connect(stepButtons[2], &QPushButton::clicked, this, [this] { openStep<MainSiteLinkContract>(); });
    connect(stepButtons[3], &QPushButton::clicked, this, [this] { openStep<GoAfterLinkContract>(); });

    label(QStringLiteral("Step 7. Generate your web pages"));
    generate_ =
        button(QStringLiteral("cmdGenerate"), QStringLiteral("Generate"), QStringLiteral("ZK642S0206"));
    refresh_ = new QCheckBox(QStringLiteral("Refresh all Thumbnails"), this);
    refresh_->setObjectName(QStringLiteral("chkRefresh"));
    showDates_ = new QCheckBox(QStringLiteral("Show Date Taken in Description"), this);
    showDates_->setObjectName(QStringLiteral("chkShowDates"));
    steps->addWidget(generate_, row, 1);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(refresh_);
    boxes->addWidget(showDates_);
    steps->addLayout(boxes, row++, 2);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("genProgress"));
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("genStatus"));
    cancel_ = pushButton(this, QStringLiteral("cmdCancelGenerate"), QStringLiteral("Cancel"));
    steps->addWidget(progressText_, row, 0);
    steps->addWidget(progress_, row, 1);
    steps->addWidget(cancel_, row++, 2);
    // The list needs one common element type, hence the casts to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(progressText_),
                       static_cast<QWidget*>(cancel_)})
        w->hide();

    label(QStringLiteral("Step 8 View your web pages (Locally)"));
    QPushButton* view =
        button(QStringLiteral("cmdView"), QStringLiteral("View"), QStringLiteral("ZK642S0207"));
    steps->addWidget(view, row++, 1);
    // The Help buttons of steps 9 and 10 get no click handler in this method; what they offer
    // comes through their help code, given to help_->watch.
    label(QStringLiteral("Step 9 Publishing your web pages"));
    steps->addWidget(button(QStringLiteral("cmdHelp9"), QStringLiteral("Help"), QStringLiteral("ZK642S0208")),
                     row++, 1);
    label(QStringLiteral("Step 10.Telling the world"));
    steps->addWidget(
        button(QStringLiteral("cmdHelp10"), QStringLiteral("Help"), QStringLiteral("ZK642S0209")), row++, 1);
    label(QStringLiteral("Step 11.Visit your website"));
    QPushButton* visit = button(QStringLiteral("cmdGoToWebsite"), QStringLiteral("Go To Website"),
                                QStringLiteral("ZK642S0211"));
    steps->addWidget(visit, row++, 1);

    label(QStringLiteral("Folders for my local Web Pages and Thumbnails"));
    // Nothing stands beside this label to advance the row, so it is done by hand; otherwise the
    // folder box, three columns wide, would land on the label.
    ++row;
    folder_ = new QPlainTextEdit(this);
    folder_->setObjectName(QStringLiteral("projFolder"));
    folder_->setReadOnly(true);
    folder_->setMaximumHeight(80);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    getFolder_ = button(QStringLiteral("cmdGetFolder"), QStringLiteral("Get another folder"),
                        QStringLiteral("ZK642S0212"));
    recommended_ = button(QStringLiteral("cmdRecommended"), QStringLiteral("Use Recommended Folder"),
                          QStringLiteral("ZK642S0213"));
    steps->addWidget(folder_, row++, 0, 1, 3);
    steps->addWidget(status_, row, 0);
    steps->addWidget(getFolder_, row, 1);
    steps->addWidget(recommended_, row++, 2);

    close_ = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    close_->installEventFilter(this);
    // Its mouse and keys are taken in eventFilter; a click comes only from Escape.
    connect(close_, &QPushButton::clicked, this, [this] { askClose(Click); });
    setEscapeButton(close_);
    auto* home = homeButton(*this);
    auto* menu = menuButton(*this);
    screenHelp_ = wireScreenHelp(
        *this, QStringLiteral("UG642S0201"), QStringLiteral("UG642S0201"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        true);

    auto* helpColumn = new QVBoxLayout;
    helpColumn->addWidget(new QLabel(QStringLiteral("HELP"), this));
    helpColumn->addWidget(help_->text());
    auto* helpButtons = new QHBoxLayout;
    helpButtons->addWidget(help_->printButton());
    helpButtons->addWidget(help_->saveButton());
    helpColumn->addLayout(helpButtons);
    auto* top = new QHBoxLayout;
    top->addLayout(steps, 3);
    top->addLayout(helpColumn, 2);
    auto* quit = new QHBoxLayout;
    quit->addWidget(home);
    quit->addWidget(menu);
    quit->addWidget(close_);
    auto* bottom = screenHelpRow(screenHelp_, nullptr, nullptr);
    bottom->addLayout(quit);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buildBrowseButtons());
    all->addLayout(bottom);

    // textEdited fires for typing only, not for setText, so filling the boxes in open or putting
    // back the cleaned prefix does not bring the Save buttons out.
    connect(prefix_, &QLineEdit::textEdited, this, [this] { savePrefix_->show(); });
    connect(savePrefix_, &QPushButton::clicked, this, &BuilderScreen::savePrefix);
    connect(title_, &QLineEdit::textEdited, this, [this] { saveTitle_->show(); });
    connect(saveTitle_, &QPushButton::clicked, this, &BuilderScreen::saveTitle);
    connect(generate_, &QPushButton::clicked, this, &BuilderScreen::generate);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (generator_)
            generator_->cancel();
    });
    connect(view, &QPushButton::clicked, this, &BuilderScreen::view);
    connect(visit, &QPushButton::clicked, this, &BuilderScreen::visit);
    connect(getFolder_, &QPushButton::clicked, this, &BuilderScreen::getFolder);
    connect(recommended_, &QPushButton::clicked, this, &BuilderScreen::useRecommended);
}

// Fills the screen for a stored project or a new one. It settles the folder row first, then
// webDir_ from that row, and then what depends on webDir_: the Recommended button and the folder
// shown.
void BuilderScreen::open(qint64 projno)
{
    Session& s = session();
    // Done before any folder is worked out, because webDirOf below resolves the row against
    // s.drvs.
    photostore::fillDRVS(s, *services_.drives);
    recommended_->hide();
    bool failed = false;
    workRow_ = webprojects::defaultFolderRow(s, *services_.drives, &failed);
    // A failed read is reported but does not stop the screen; workRow_ may then be empty, which
    // the code below allows for.
    if (failed)
        prompter().message(webprojects::kNoDefaultRow, kWarning, Icon::Question);
    refresh_->setChecked(false);
    std::optional<photostore::FolderRow> row;
    // A number of 0 or less, and one without a live project, both open the screen as for a new
    // project.
    const auto project = projno > 0 ? webprojects::readProjectNo(s.data(), projno) : std::nullopt;
    if (!project) {
        showDates_->setChecked(true);
        row = workRow_;
        // There is no project yet to keep another folder for; savePrefix shows both once it has
        // made one.
        getFolder_->hide();
        folder_->hide();
    } else {
        recno_ = project->recno;
        projno_ = project->projno;
        prefix_->setText(project->websitecd.trimmed());
        title_->setText(project->projtitle);
        // A stored title longer than its box shows from its start.
        prefix_->setCursorPosition(0);
        title_->setCursorPosition(0);
        showDates_->setChecked(project->showdates);
        savePrefix_->hide();
        saveTitle_->hide();
        row = photostore::readFolderRow(s.data(), projno_);
        if (!row) {
            // A project without a folder row gets the work copy, or an empty row when there is
            // none. It is recorded only when the session may write; a read-only one just uses it
            // for display.
            row = workRow_.value_or(photostore::FolderRow{});
            if (writable(s))
                photostore::recordFolderRow(s.data(), projno_, *row);
        }
    }
    // row can be empty only for a new project whose work copy is missing, since a stored project
    // was given one above.
    webDir_ = row ? webprojects::webDirOf(*row, s.drvs) : webprojects::kInvalidDir;
    recommended_->setVisible(webprojects::isInvalidDir(webDir_));
    if (project)
        showSiteFolder();
    status_->clear();
    toBegin_->setVisible(recno_ == 0);
}

bool BuilderScreen::event(QEvent* e)
{
    // Set again from recno_ whenever the window becomes active, so the hint stays down once the
    // project has been made.
    if (e->type() == QEvent::WindowActivate)
        toBegin_->setVisible(recno_ == 0);
    return Screen::event(e);
}

// Takes over the mouse and keys of the Close button so that each way of using it reaches askClose
// with its own code. Events it returns true for do not reach the button, which would otherwise
// send clicked as well and ask a second time.
bool BuilderScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == close_) {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
            // The left button counts on release and only inside the button, so dragging off before
            // letting go closes nothing. The press itself passes through, and the button is drawn
            // pressed as usual.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
                close_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                askClose(Click);
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                askClose(RightClick);
                return true;
            }
            break;
        // Swallowed so that the right click, already acted on at the press, brings up no menu.
        case QEvent::ContextMenu:
            return true;
        case QEvent::Wheel:
            askClose(Wheel);
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                askClose(Click);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return Screen::eventFilter(watched, e);
}

void BuilderScreen::askClose(int how)
{
    bool yes = true;
    // The question comes only with an unsaved prefix; otherwise the answer counts as Yes.
    if (pending())
        yes =
            prompter().ask(
                QStringLiteral("Changes have not been saved\n\nDo you wish to continue (Changes will NOT be "
                               "saved)"),
                QStringLiteral("WARNING"), Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes;
    if (how == Wheel) {
        quitChain(QuitChain::home);
        return;
    }
    // For a left or right click, No keeps the screen open and puts the focus on the button that
    // saves the prefix.
    if (!yes) {
        savePrefix_->setFocus();
        return;
    }
    quitChain(how == RightClick ? QuitChain::program : QuitChain::none);
}

bool BuilderScreen::pending() const
{
    // Asks isHidden and not isVisible, which would also be false while the window itself is not
    // shown. open hides the button only for a stored project, so a new one counts as pending until
    // its first save. An edited title does not count.
    return !savePrefix_->isHidden();
}

// Returns true when the step may go on. Steps behind it can rely on a saved prefix, and so on a
// project that exists.
bool BuilderScreen::gate()
{
    if (!pending())
        return true;
    prompter().message(
        QStringLiteral("Web Site Prefix changes have not been saved\n\nClick the Save Changes button and "
                       "try again\n\nClick the Close button if you do not wish to change the Web Page "
                       "Prefix"),
        kInformation, Icon::Question);
    return false;
}

void BuilderScreen::savePrefix()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    const webprojects::PrefixCheck check = webprojects::cleanPrefix(prefix_->text());
    // The notices come before the refusal is looked at, so the user learns of each change even
    // when the result is turned down.
    for (const QString& notice : check.notices)
        prompter().message(notice, kInformation, Icon::Question);
    // The cleaned text goes back into the box even when it is refused, so the user corrects what
    // was judged; the Save button stays out and the prefix stays pending.
    prefix_->setText(check.prefix);
    if (!check.refusal.isEmpty()) {
        prompter().message(check.refusal, kWarning, Icon::Question);
        return;
    }
    if (recno_ == 0) {
        // Reopened, the project shows the "Show Date Taken" shown now.
        const webprojects::ProjectMade made =
            webprojects::createProject(s.data(), check.prefix, workRow_, showDates_->isChecked());
        // Keeping both numbers turns the next save into a change of this project; with recno_
        // still 0 it would make a second one.
        recno_ = made.recno;
        projno_ = made.projno;
    } else {
        webprojects::savePrefix(s.data(), recno_, check.prefix, workRow_);
    }
    // Needs the cleaned prefix already in the box, as the folder is built from its text.
    showSiteFolder();
    status_->clear();
    getFolder_->show();
    toBegin_->hide();
    // Hiding the button is what ends the pending state and opens gate. It comes after the writes,
    // so an exception from one of them leaves the prefix marked as unsaved.
    savePrefix_->hide();
}

void BuilderScreen::saveTitle()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    // The title is stored on the project's existing row, so step 1 has to be saved first.
    if (recno_ == 0) {
        prompter().message(QStringLiteral("Web Page Prefix (Step 1) has not been saved"), kWarning,
                           Icon::Question);
        return;
    }
    if (title_->text().trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Project Title cannot be blank"), kWarning, Icon::Question);
        return;
    }
    // Trimming serves only the test for blank; the text is saved as typed, with its leading and
    // trailing blanks.
    webprojects::saveTitle(session().data(), recno_, title_->text());
    saveTitle_->hide();
}

void BuilderScreen::showSiteFolder()
{
    // An invalid webDir_ is shown as it stands, with no site folder built on it. Otherwise the
    // path uses the text now in the prefix box, so callers set both first, as open and savePrefix
    // do.
    folder_->setPlainText(
        webprojects::isInvalidDir(webDir_) ? webDir_ : webprojects::siteFolderOf(webDir_, prefix_->text()));
    folder_->show();
}

} // namespace mb
