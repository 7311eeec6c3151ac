/*
 * Shows help texts as the mouse moves over controls, and lets them be edited, saved and printed.
 * watch() ties a control to a code, eventFilter() turns a mouse entry into showCode(), and save()
 * writes the pane back under the code remembered there. The pane and its buttons are children of
 * the screen, which places them in its layout.
 */
#include "webprojects/screens/HelpPane.h"

#include "frame/HelpTexts.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPrinting.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace mb {

namespace {

const QString kPrintTopic = QStringLiteral("Help Content for Web Page Generation Feature - Program ZK032");

} // namespace

HelpPane::HelpPane(Screen& screen, bool saveAtOpening) : QObject(&screen), screen_(screen)
{
    text_ = new QPlainTextEdit(&screen);
    text_->setObjectName(QStringLiteral("HelpText"));
    save_ = pushButton(&screen, QStringLiteral("cmdSaveHelp"), QStringLiteral("Save HELP"));
    save_->setVisible(saveAtOpening || screen.session().hollisfernguy);
    connect(save_, &QPushButton::clicked, this, &HelpPane::save);
    // Only an edit by the user should bring the button back, so filling_ masks the change that
    // showCode() itself makes.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_ && screen_.session().hollisfernguy)
            save_->show();
    });
}

QPushButton* HelpPane::printButton()
{
    if (!print_) {
        print_ = pushButton(&screen_, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
        connect(print_, &QPushButton::clicked, this, &HelpPane::print);
    }
    return print_;
}

// A control has one code; watching it again replaces the earlier one.
void HelpPane::watch(QWidget* control, const QString& code)
{
    codes_.insert(control, code);
    control->setAttribute(Qt::WA_Hover);
    control->installEventFilter(this);
}

void HelpPane::showCode(const QString& code)
{
    const Session& s = screen_.session();
    shownCode_ = code;
    if (!s.hasSystem())
        return;
    if (const auto row = help::findMessage(s.system(), code)) {
        filling_ = true;
        text_->setPlainText(row->mesage);
        filling_ = false;
    }
}

// The event is passed on, so the control still reacts to the mouse as usual.
bool HelpPane::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        const auto it = codes_.constFind(watched);
        if (it != codes_.cend())
            showCode(it.value());
    }
    return QObject::eventFilter(watched, e);
}

// Needs a system database that can be written and a code already shown. Success hides the button
// until the next edit in developer mode.
void HelpPane::save()
{
    Session& s = screen_.session();
    Prompter& p = screen_.prompter();
    if (!s.hasSystem() || s.system().isReadOnly()) {
        tellReadOnly(p);
        return;
    }
    const QString code = shownCode_.trimmed();
    if (code.isEmpty() ||
        help::saveText(s.system(), code, text_->toPlainText(), false, {}) != help::SaveResult::Saved) {
        p.notice(QStringLiteral("Cannot Save. Help Record not found"), QStringLiteral("Info"), Icon::Question,
                 2000);
        return;
    }
    p.notice(QStringLiteral("Help text has been saved"), QStringLiteral("Info"), Icon::Question, 500);
    save_->hide();
}

void HelpPane::print()
{
    Report r;
    r.layout = help::kHelpLayout;
    r.title = kPrintTopic;
    r.rows << QStringList{text_->toPlainText().trimmed()};
    QPrinter printer;
    if (!screen_.prompter().choosePrinter(printer, QStringLiteral("Print")))
        return;
    // The mb:: prefix is needed because the member print() hides the free function of that name.
    if (!mb::print(r, printer))
        screen_.prompter().warn(QStringLiteral("The printer is not ready."));
}

} // namespace mb
