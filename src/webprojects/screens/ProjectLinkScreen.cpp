/*
 * Edits one link of a web project, an address and the text shown for it, with one class serving
 * two screens. faceOf picks the wording, field names and help code for the link being edited; the
 * constructor lays out the controls and loads the project's row. That load sets recno_, the row
 * save writes to, and target_, the address goToPage opens. save puts both values through checkLink
 * before it writes them and accepts.
 */
#include "webprojects/screens/ProjectLinkScreen.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/ScreenFoot.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/screens/HelpPane.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb {

using webprojects::ProjectLink;

namespace {

// The strings that differ between the two screens. addressField and textField name the wpheds
// fields whose widths limit the input, so they must match the fields the constructor loads from
// the row.
struct Face {
    const char* name;
    const char* mode;
    const char* heading;
    const char* addressField;
    const char* textField;
    const char* helpCode;
};

// The faces are function statics, so the returned reference stays good after the call. Any value
// but MainSite gets the second face.
const Face& faceOf(ProjectLink which)
{
    static const Face main{MainSiteLinkContract::name,
                           "You are composing:- Details of MY or OUR main website",
                           "",
                           "websiteurl",
                           "websitetxt",
                           "ZK642S0402"};
    static const Face after{GoAfterLinkContract::name,
                            "Composing:- The site to link back to when visitors have seen your webpages",
                            "2. The page to go to AFTER your site has been viewed",
                            "gobackurl",
                            "gobacktxt",
                            "ZK642S0502"};
    return which == ProjectLink::MainSite ? main : after;
}

} // namespace

// The signals are connected before the row is loaded, so a loaded address is fitted to its field
// just as a typed one is.
ProjectLinkScreen::ProjectLinkScreen(ScreenContext& context, ProjectLink which, const ProjectArgs& args,
                                     LinkOpener* links, QWidget* parent)
    : Screen(context, QString::fromLatin1(faceOf(which).name), parent), which_(which), links_(links)
{
    const Face& face = faceOf(which);
    setWindowTitle(QString::fromLatin1(face.name));

    auto* mode = new QLineEdit(QString::fromLatin1(face.mode), this);
    mode->setObjectName(QStringLiteral("modeLine"));
    mode->setReadOnly(true);
    mode->setFocusPolicy(Qt::NoFocus);
    auto* addressLabel =
        new QLabel(QStringLiteral("Web Address (URL)  This does NOT appear on the web page"), this);
    address_ = new QPlainTextEdit(this);
    address_->setObjectName(QStringLiteral("txtURL"));
    // Without this the Tab key would put a tab character into the address.
    address_->setTabChangesFocus(true);
    auto* textLabel =
        new QLabel(QStringLiteral("Link Text (the text to appear as a link on the web page)"), this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("txtLinkText"));
    bindToField(text_, QStringLiteral("wpheds"), QString::fromLatin1(face.textField));
    auto* example1 = new QLabel(QStringLiteral("e.g. https://www.mygarden.example"), this);
    auto* example2 = new QLabel(QStringLiteral("e.g. Visit our website"), this);
    auto* go = pushButton(this, QStringLiteral("cmdGoToPage"), QStringLiteral("Go to Web Page"));
    auto* saveButton = pushButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save changes"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    help_ = new HelpPane(*this, false);
    help_->watch(text_, QString::fromLatin1(face.helpCode));

    auto* g = new QGridLayout(this);
    g->addWidget(mode, 0, 0, 1, 3);
    int row = 1;
    // An empty heading takes no grid row, so the rows below move up by one.
    if (*face.heading) {
        auto* heading = new QLabel(QString::fromLatin1(face.heading), this);
        heading->setObjectName(QStringLiteral("lblHeading"));
        g->addWidget(heading, row++, 0, 1, 3);
    }
    g->addWidget(addressLabel, row, 0);
    g->addWidget(example1, row++, 1);
    g->addWidget(address_, row++, 0, 1, 2);
    g->addWidget(textLabel, row, 0);
    g->addWidget(example2, row++, 1);
    g->addWidget(text_, row++, 0, 1, 2);
    g->addWidget(go, row++, 0);
    // The help text stands beside the rows from 1 down to the Go button. Without a heading row is
    // 6 here, so it spans 5 rows and the buttons go in row 6; with a heading it spans 6 and they
    // go in row 7.
    g->addWidget(help_->text(), 1, 2, row - 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help_->saveButton());
    buttons->addStretch();
    if (which == ProjectLink::MainSite) {
        auto* home = homeButton(*this);
        auto* menu = menuButton(*this);
        buttons->addWidget(home);
        buttons->addWidget(menu);
    }
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    g->addLayout(buttons, row, 0, 1, 3);

    connect(text_, &QLineEdit::editingFinished, this, &ProjectLinkScreen::trimLinkText);
    connect(address_, &QPlainTextEdit::textChanged, this,
            [this, field = QString::fromLatin1(face.addressField)] {
                // QPlainTextEdit has no length limit of its own, so the cut is made here.
                // setPlainText fires textChanged again, and setting the text only after a cut is
                // what lets that nested call end.
                bool cut = false;
                const QString fitted =
                    fields::fitToField(QStringLiteral("wpheds"), field, address_->toPlainText(), &cut);
                if (cut)
                    address_->setPlainText(fitted);
            });
    connect(saveButton, &QPushButton::clicked, this, &ProjectLinkScreen::save);
    connect(go, &QPushButton::clicked, this, &ProjectLinkScreen::goToPage);

    // With no row for the project the fields stay empty and recno_ stays 0, which makes save do
    // nothing.
    if (const auto p = webprojects::readProjectNo(session().data(), args.projno)) {
        recno_ = p->recno;
        const bool main = which == ProjectLink::MainSite;
        address_->setPlainText(main ? p->websiteurl : p->gobackurl);
        text_->setText(main ? p->websitetxt : p->gobacktxt);
        target_ = address_->toPlainText().trimmed();
    }
    go->setVisible(!target_.isEmpty());
    finishInit();
}

ScreenFactory ProjectLinkScreen::factory(ProjectLink which, LinkOpener* links)
{
    // The lambda keeps a plain pointer to links, which must outlive the screens made from it.
    return [which, links](ScreenContext& context, const QVariantMap& args,
                          QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ProjectLinkScreen>(context, which, ProjectArgs::fromMap(args), links, parent);
    };
}

// Takes off leading spaces only: "  Our site " becomes "Our site ", and save trims the other end.
// Loading the text leaves it unmodified, so a stored value is not touched until the user edits it.
void ProjectLinkScreen::trimLinkText()
{
    if (!text_->isModified())
        return;
    const QString t = text_->text();
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    if (i > 0)
        text_->setText(t.mid(i));
    // Needed when there was nothing to trim, since only setText would have cleared the flag.
    text_->setModified(false);
}

void ProjectLinkScreen::save()
{
    if (refuseReadOnly(session(), prompter()) || recno_ == 0)
        return;
    const QString address = address_->toPlainText().trimmed();
    const QString text = text_->text().trimmed();
    const webprojects::LinkHalf half = webprojects::checkLink(address, text);
    // Anything but Both stops the save, with the focus already on the half to fill in when the
    // message shows.
    if (half != webprojects::LinkHalf::Both) {
        if (half == webprojects::LinkHalf::TextMissing)
            text_->setFocus();
        else
            address_->setFocus();
        prompter().message(webprojects::linkHalfMessage(half), QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    webprojects::saveLink(session().data(), recno_, which_, address, text);
    accept();
}

void ProjectLinkScreen::goToPage()
{
    // Opens the address as it was loaded; edits made since do not change target_.
    if (!links_ || target_.isEmpty())
        return;
    const LinkResult r = openLink(*links_, target_);
    if (!r.opened)
        prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
}

} // namespace mb
