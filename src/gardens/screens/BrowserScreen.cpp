/*
 * Lays out a web page view with the optional parts a derived screen asks for in Parts. The
 * constructor makes the view, the address line and an empty row for the screen's own controls; the
 * derived screen fills that row and then calls finishBrowser(), which adds the buttons and starts
 * the screen. Addresses go to the view through go(), and two hooks keep the address box in step
 * with what the view reports. That box is also the source of the address put on the surfboard.
 */
#include "gardens/screens/BrowserScreen.h"

#include "frame/Session.h"
#include "frame/Surfboard.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/SurfboardContract.h"
#include "platform/browser/Browser.h"
#include "platform/db/DbError.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::gardens {

namespace {

// The addresses the screens build keep blanks and quotes as typed; the
// browser is given them as a browser's address bar takes them.
QUrl addressUrl(const QString& address)
{
    // Tolerant parsing accepts blanks that strict parsing would refuse. Text that yields no
    // scheme, such as a bare host name, is left to linkUrl().
    const QString a = address.trimmed();
    const QUrl tolerant(a, QUrl::TolerantMode);
    return tolerant.scheme().isEmpty() ? linkUrl(a) : tolerant;
}

} // namespace

BrowserScreen::BrowserScreen(ScreenContext& context, const QString& name, const ProgramServices& services,
                             const Parts& parts, QWidget* parent)
    : Screen(context, name, parent), services_(services), parts_(parts)
{
    Qt::WindowFlags flags = kCloseBoxOnly;
    if (parts.minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    // Without a browser service a NullBrowserView takes its place, so the code below has a view to
    // work with and need not test for one.
    view_ = services_.browser ? services_.browser(this) : std::make_unique<NullBrowserView>(this);
    view_->widget()->setObjectName(QStringLiteral("oWebBrowser"));

    auto* layout = new QVBoxLayout(this);
    if (parts.addressBox) {
        statLabel_ = namedLabel(this, QStringLiteral("lblStatmsg"), QStringLiteral("URL"));
        stat_ = new QLineEdit(this);
        stat_->setObjectName(QStringLiteral("statmsg"));
        auto* address = new QHBoxLayout;
        address->addWidget(statLabel_);
        address->addWidget(stat_, 1);
        layout->addLayout(address);
        // Set only with an address box, since both hooks write to stat_ and statLabel_, which are
        // null without it. This one answers true for every address and only shows it.
        view_->setNavigationHook([this](const QUrl& url) {
            statLabel_->setText(QStringLiteral("Loading"));
            stat_->setText(url.toString());
            return true;
        });
        view_->setLoadedHook([this](const QUrl& url) {
            // Reads the member parts_, because the hook can run long after the constructor's parts
            // argument has gone.
            statLabel_->setText(parts_.loadedLabel);
            stat_->setText(url.toString());
        });
    }
    controls_ = new QHBoxLayout;
    layout->addLayout(controls_);
    layout->addWidget(view_->widget(), 1);
    // Placed below the page now but left empty until finishBrowser().
    buttons_ = new QHBoxLayout;
    layout->addLayout(buttons_);
    if (parts.maximised)
        setWindowState(Qt::WindowMaximized);
    resize(900, 700);
}

// Defined here, where BrowserView is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the view.
BrowserScreen::~BrowserScreen() = default;

// Call it once, at the end of the derived constructor, because finishInit() comes last and expects
// the screen's widgets to be in place.
void BrowserScreen::finishBrowser()
{
    auto* back = pushButton(this, QStringLiteral("BAKbutton"), QStringLiteral("Back"));
    if (parts_.tooltips)
        back->setToolTip(QStringLiteral("Back to previous web page"));
    connect(back, &QPushButton::clicked, this, [this] { view_->back(); });
    buttons_->addWidget(back);
    if (parts_.startAgain) {
        auto* again = pushButton(this, QStringLiteral("startagain"), QStringLiteral("Start Again"));
        connect(again, &QPushButton::clicked, this, [this] {
            // Looked up at the click, so onStartAgain() may be called before or after the button
            // is made; with nothing set the click does nothing.
            if (startAgain_)
                startAgain_();
        });
        buttons_->addWidget(again);
    }
    if (parts_.surfboard) {
        auto* surf = pushButton(this, QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"));
        auto* plus = pushButton(this, QStringLiteral("AddURLtoSB"), QStringLiteral("+"));
        if (parts_.tooltips) {
            surf->setToolTip(QStringLiteral("View Surf Board"));
            plus->setToolTip(QStringLiteral("Add URL to Surf Board"));
        }
        connect(surf, &QPushButton::clicked, this,
                [this] { openChild<SurfboardContract>(QStringLiteral("XXXX")); });
        connect(plus, &QPushButton::clicked, this, &BrowserScreen::addToSurfboard);
        buttons_->addWidget(surf);
        buttons_->addWidget(plus);
    }
    buttons_->addStretch(1);
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuitOrHome);
    buttons_->addWidget(tutorial);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), parts_.closeCaption);
    wireCloseButton(close);
    buttons_->addWidget(close);
    buttons_->addWidget(flag());
    finishInit();
}

QString BrowserScreen::addressText() const
{
    return stat_ ? stat_->text() : QString();
}

bool BrowserScreen::go(const QString& address)
{
    // A failure that brings no error text gives false without a message.
    const BrowseResult r = browse(*view_, addressUrl(address));
    if (!r.loaded && !r.error.isEmpty())
        prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
    return r.loaded;
}

void BrowserScreen::addToSurfboard()
{
    try {
        // The mb:: is needed, as the member of the same name hides the free function. Without an
        // address box the text passed is empty.
        mb::addToSurfboard(session().system(), addressText());
    } catch (const db::DbError& e) {
        // Only a read-only database is told to the user, and the return then skips the success
        // notice; any other database error goes on to the caller.
        if (e.code() != db::code::ReadOnly)
            throw;
        prompter().message(e.message(), QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    prompter().notice(QStringLiteral("URL has been added to top of SURFBORD"), QStringLiteral("Information"),
                      Icon::Question, 750);
}

} // namespace mb::gardens
