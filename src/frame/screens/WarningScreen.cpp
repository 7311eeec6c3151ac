/*
 * Shows a warning text in one of two languages and hands back a yes or no. The constructor stores
 * a first answer, looks up the text, creating its record if editing is allowed and none exists,
 * and then sets language, editing and flag. From then on textAltlang_ is the state that the radio
 * buttons, the flag and the text must agree with, and switchText changes them together. Each
 * closing button stores its answer before it closes the dialog.
 */
#include "frame/screens/WarningScreen.h"

#include "frame/Messages.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenCaptions.h"
#include "frame/screens/ScreenStyle.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb {

// Needs a session that has a system, as s.system() is used without asking first.
WarningScreen::WarningScreen(ScreenContext& context, const WarningContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    setModal(true);
    setWindowFlags(kCloseBoxOnly);
    setWindowTitle(kCaption);
    Session& s = session();
    const db::Database& sys = s.system();
    oCallcode_ = args.callcode.trimmed();
    // Stored before any button exists, so a result is there however the dialog ends; the buttons
    // overwrite it.
    answer(args.goon);

    mesage_ = new QPlainTextEdit(this);
    mesage_->setObjectName(QStringLiteral("mesage"));
    mesage_->setTabChangesFocus(true);
    mesage_->installEventFilter(this);

    auto* yes = pushButton(this, QStringLiteral("continu"), QStringLiteral("Yes"));
    connect(yes, &QPushButton::clicked, this, [this] {
        // The answer must be in place before accept() ends the dialog, or the opener would find
        // the earlier one.
        answer(true);
        accept();
    });
    auto* no = pushButton(this, QStringLiteral("abort"), QStringLiteral("No"));
    connect(no, &QPushButton::clicked, this, [this] {
        answer(false);
        reject();
    });
    masterEdit_ = pushButton(this, QStringLiteral("masterEdit"), QStringLiteral("Change"));
    connect(masterEdit_, &QPushButton::clicked, this, &WarningScreen::saveMaster);

    auto* languages = new QGroupBox(this);
    languages->setObjectName(QStringLiteral("Languages"));
    english_ = new QRadioButton(QStringLiteral("English"), languages);
    english_->setObjectName(QStringLiteral("Option1"));
    other_ = new QRadioButton(QStringLiteral("Other"), languages);
    other_->setObjectName(QStringLiteral("Option2"));
    auto* optionRow = new QHBoxLayout(languages);
    optionRow->addWidget(english_);
    optionRow->addWidget(other_);
    // A choice of the other option switches the text, as the flag does.
    for (QRadioButton* b : {english_, other_})
        connect(b, &QRadioButton::clicked, this, [this, b] {
            // clicked also fires for the option already chosen, and the comparison keeps that from
            // switching. With textAltlang_ true, a click on Other compares true with true and does
            // nothing, while English compares false with true and switches. setChecked in
            // switchText emits no clicked, so there is no loop.
            if ((b == other_) != textAltlang_)
                switchText();
        });

    emesage_ = help::developerNotice();
    omesage_ = help::developerNotice();
    language_ = help::messagesLanguage(sys);
    // Without messages in another language the option keeps its plain "Other" caption. A missing
    // language record is reported, but the screen still opens.
    if (language_.hasMessages) {
        if (language_.language) {
            other_->setText(captionText(language_.language->olangname.trimmed()));
        } else {
            prompter().message(QStringLiteral("Record not found in Language"), QStringLiteral("Warning"),
                               Icon::Question);
            other_->setText(QStringLiteral("ERROR"));
        }
    }
    editable_ = language_.editable(sys, s.hollisfernguy);

    // The text set here is the English one or a placeholder; the language step below replaces it
    // when the alternative language is on. A missing record is created only if editing is allowed
    // and the code is not blank; otherwise the box stays empty for now and Change is hidden.
    if (const auto row = help::findMessage(sys, oCallcode_)) {
        emesage_ = row->mesage;
        omesage_ = row->omesage;
        mesage_->setPlainText(emesage_);
        masterEdit_->setVisible(editable_);
    } else if (editable_ && !oCallcode_.isEmpty()) {
        help::createMessage(sys, oCallcode_, language_.altlangno);
        mesage_->setPlainText(s.PA_altlang ? QString() : help::developerNotice());
        masterEdit_->show();
    } else {
        masterEdit_->hide();
    }

    // Works on a copy of the session's language, so switching the text here leaves PA_altlang
    // alone.
    textAltlang_ = s.PA_altlang;
    if (textAltlang_) {
        other_->setChecked(true);
        mesage_->setPlainText(getMESG(s, oCallcode_, true));
    } else {
        english_->setChecked(true);
    }

    if (editable_) {
        mesage_->setReadOnly(false);
        mesage_->setFocusPolicy(Qt::StrongFocus);
        setWindowTitle(windowTitle() + QStringLiteral("    ") + oCallcode_);
    } else {
        // ClickFocus takes the box out of the Tab order, while a click can still focus it to
        // select text.
        mesage_->setReadOnly(true);
        mesage_->setFocusPolicy(Qt::ClickFocus);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(languages);
    top->addStretch(1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(masterEdit_);
    buttons->addStretch(1);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mesage_, 1);
    layout->addLayout(buttons);
    resize(460, 280);

    // The screen's captions stay English: its flag switches the text only.
    rescale(*this, kName, s);
    resizform(*this, kName, QStringLiteral("I"), s, prompter());
    // The flag needs a picture for both languages, because a click swaps them: with oflag 3 and
    // eflag 0 it is hidden whichever text is shown. The radio buttons still switch the text then.
    QLabel* f = flag();
    if (!s.puShowflag || s.oflag == 0 || s.eflag == 0) {
        f->hide();
    } else {
        showflag(*f, s, textAltlang_ ? s.oflag : s.eflag);
        f->show();
    }
    // As the default button, No keeps a stray Enter from agreeing to the warning.
    no->setDefault(true);
}

ScreenFactory WarningScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<WarningScreen>(context, WarningContract::Args::fromMap(args), parent);
    };
}

// Replaces the whole result and does not close the screen, so the last call before closing
// decides.
void WarningScreen::answer(bool goon)
{
    WarningContract::Result r;
    r.goon = goon;
    setResults(r);
}

// The state is flipped first, since the flag, the text and the radio button are all chosen from
// the new value. Setting the button matters when the switch came from a click on the flag.
void WarningScreen::switchText()
{
    Session& s = session();
    textAltlang_ = !textAltlang_;
    showflag(*flag(), s, textAltlang_ ? s.oflag : s.eflag);
    mesage_->setPlainText(getMESG(s, oCallcode_, textAltlang_));
    (textAltlang_ ? other_ : english_)->setChecked(true);
}

// Saves into the language whose option is checked, which switchText keeps in step with the text
// shown. Saved or not, the screen then closes with No, so changing a warning never counts as
// agreeing to it.
void WarningScreen::saveMaster()
{
    if (!editable_)
        return;
    const help::SaveResult r = help::saveText(session().system(), oCallcode_, mesage_->toPlainText(),
                                              other_->isChecked(), language_.pendingmsg());
    if (r != help::SaveResult::Saved)
        prompter().message(QStringLiteral("ERROR- Record not found. Press a key"), QStringLiteral("Warning"),
                           Icon::Exclamation);
    answer(false);
    reject();
}

bool WarningScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == flag() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        switchText();
        return true;
    }
    // Focus selects the whole text. The event is not consumed but passed on below, so the box
    // still handles its own focus.
    if (watched == mesage_ && e->type() == QEvent::FocusIn)
        mesage_->selectAll();
    return Screen::eventFilter(watched, e);
}

} // namespace mb
