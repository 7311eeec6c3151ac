/*
 * Shows one help text, found by its callcode, and lets a developer rewrite or translate it. The
 * constructor does most of the work: it settles whether editing is allowed, reads or creates the
 * message, and then lays the screen out for one language or for two. The editable_ and
 * showbothMsgs_ flags set there decide which buttons show and are checked again by the save
 * methods. Saving and printing take the text from the boxes, not from the row read at the start.
 */
#include "frame/screens/HelpScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/MemoEditorText.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

// The order matters: editable_ needs language_, creating a missing message needs editable_, and
// layBoxes needs showbothMsgs_. The text put in the left box first is for the single view and is
// replaced when both languages are shown.
HelpScreen::HelpScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    setModal(true);
    setWindowFlags(kCloseBoxOnly);
    setWindowTitle(kCaption);
    Session& s = session();
    const db::Database& sys = s.system();
    const HelpContract::Args given = HelpContract::Args::fromMap(args);
    oCallcode_ = given.callcode.trimmed();

    mesage_ = new MemoText(this);
    mesage_->setObjectName(QStringLiteral("Mesage"));
    oMesage_ = new MemoText(this);
    oMesage_->setObjectName(QStringLiteral("oMesage"));

    uglink_ = new QLabel(this);
    uglink_->setObjectName(QStringLiteral("uglink"));
    uglink_->setTextFormat(Qt::RichText);
    uglink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The opener is looked up through links_ at the moment of the click, so one set later by
    // setLinkOpener is used without connecting again.
    connect(uglink_, &QLabel::linkActivated, this, [this](const QString& link) { openLink(*links_, link); });

    auto* ok = pushButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    masterEdit_ = pushButton(this, QStringLiteral("masterEdit"), QStringLiteral("Save Changes"));
    connect(masterEdit_, &QPushButton::clicked, this, &HelpScreen::saveMaster);
    auto* printButton = pushButton(this, QStringLiteral("cmdPRINT"), QStringLiteral("Print"));
    connect(printButton, &QPushButton::clicked, this, &HelpScreen::print);
    change2_ = pushButton(this, QStringLiteral("cmdChange2"), QStringLiteral("Save Changes"));
    connect(change2_, &QPushButton::clicked, this, &HelpScreen::saveTranslation);
    cancel_ = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Which language the texts are in; without it nobody may write them.
    language_ = help::messagesLanguage(sys);
    // This warns only when messages exist but their language was not found; the screen still opens
    // afterwards.
    if (language_.hasMessages && !language_.language)
        prompter().message(QStringLiteral("Record not found in Language"), QStringLiteral("Warning"),
                           Icon::Question);
    editable_ = language_.editable(sys, s.hollisfernguy);

    QString english;
    QString other;
    if (const auto row = help::findMessage(sys, oCallcode_)) {
        english = row->mesage;
        other = row->omesage;
        mesage_->setPlainText(row->text(s.PA_altlang));
    } else if (editable_ && !oCallcode_.isEmpty()) {
        help::createMessage(sys, oCallcode_, language_.altlangno);
        // The notice goes into the box only, not through this call into the record; with the
        // alternate language on, the box starts empty.
        if (!s.PA_altlang)
            mesage_->setPlainText(help::developerNotice());
    }

    QString site = given.uglink.trimmed();
    // An address of nothing but spaces counts as not given. If the session has none either, the
    // label stays blank.
    if (site.isEmpty())
        site = s.ugrempath.trimmed();
    if (!site.isEmpty())
        uglink_->setText(
            QStringLiteral("<a href=\"%1\">%2</a>").arg(site.toHtmlEscaped(), site.toHtmlEscaped()));

    if (editable_) {
        mesage_->setReadOnly(false);
        mesage_->setFocusPolicy(Qt::StrongFocus);
        setWindowTitle(windowTitle() + QStringLiteral("    ") + oCallcode_);
    } else {
        masterEdit_->hide();
        mesage_->setReadOnly(true);
        // Tab passes over a text that is only read, but a click still gives it focus.
        mesage_->setFocusPolicy(Qt::ClickFocus);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(uglink_, 1);
    top->addWidget(flag());
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(mesage_, 1);
    boxes->addWidget(oMesage_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(masterEdit_);
    buttons->addWidget(change2_);
    buttons->addWidget(printButton);
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes, 1);
    layout->addLayout(buttons);
    resize(520, 360);

    finishInit();

    // An unset choice means one language.
    showbothMsgs_ = s.puShowBoth.value_or(false);
    if (showbothMsgs_) {
        // The left box now holds the English text whatever the session language is, since the
        // row's own choice of text was placed there above.
        mesage_->setPlainText(english);
        oMesage_->setPlainText(other);
        // Translating rewrites the shared text, so it is a developer's job too.
        oMesage_->setReadOnly(!editable_);
        change2_->setVisible(editable_);
    } else {
        // With one language there is no translation to save, and OK is left as the button that
        // closes the screen.
        change2_->hide();
        cancel_->hide();
    }
    layBoxes();
    ok->setDefault(true);
}

ScreenFactory HelpScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<HelpScreen>(context, args, parent);
    };
}

// Only the address is kept, here for uglink's clicks, and both text boxes are told as well so that
// every link on the screen goes the same way.
void HelpScreen::setLinkOpener(LinkOpener& opener)
{
    links_ = &opener;
    mesage_->setLinkOpener(opener);
    oMesage_->setLinkOpener(opener);
}

void HelpScreen::layBoxes()
{
    // Side by side the two boxes share the width; otherwise the left one has it all.
    oMesage_->setVisible(showbothMsgs_);
}

// Saves the left box and closes the screen whether or not the record was found; text typed for a
// missing record is gone after the message.
void HelpScreen::saveMaster()
{
    if (!editable_)
        return;
    const help::SaveResult r = help::saveText(session().system(), oCallcode_, mesage_->toPlainText(),
                                              altlang(), language_.pendingmsg());
    if (r == help::SaveResult::Saved)
        prompter().notice(QStringLiteral("Message Text has been saved"), QStringLiteral("Confirmation"),
                          Icon::Question, 400);
    else
        prompter().message(QStringLiteral("ERROR- Record not found. Press a key"), QStringLiteral("Warning"),
                           Icon::Exclamation);
    accept();
}

// Unlike saveMaster, this closes only after a successful save. On a missing record or an empty
// translation it returns early, so the screen stays open with what was typed.
void HelpScreen::saveTranslation()
{
    if (!editable_ || !showbothMsgs_)
        return;
    switch (help::saveTranslation(session().system(), oCallcode_, oMesage_->toPlainText())) {
    case help::SaveResult::NotFound:
        prompter().message(QStringLiteral("ERROR- NOT saved. Record not found."), QStringLiteral("Warning"),
                           Icon::Exclamation);
        return;
    case help::SaveResult::Empty:
        prompter().message(QStringLiteral("Enter your translation text and try again"),
                           QStringLiteral("Information"), Icon::Information);
        return;
    case help::SaveResult::Saved:
        prompter().notice(QStringLiteral("Message Text has been saved"), QStringLiteral("Confirmation"),
                          Icon::Question, 400);
        break;
    }
    accept();
}

// The single row holds the left box as it stands, including edits not yet saved, without blank
// space at either end.
Report HelpScreen::printReport() const
{
    Report r;
    r.layout = help::kHelpLayout;
    r.title = help::printHeading(oCallcode_);
    r.rows << QStringList{mesage_->toPlainText().trimmed()};
    return r;
}

void HelpScreen::print()
{
    QPrinter printer;
    // A cancelled printer choice ends here without a message.
    if (!prompter().choosePrinter(printer, QStringLiteral("Print")))
        return;
    // The namespace is spelled out because the member print hides the free function of that name.
    if (!mb::print(printReport(), printer))
        prompter().warn(QStringLiteral("The printer is not ready."));
}

} // namespace mb
