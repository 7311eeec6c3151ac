/*
 * Builds the parts that record forms have in common: the modal window set-up, the venue caption,
 * the information panel and the button row. The widgets are children of the screen, directly or
 * through the panel, so a RecordForm is a set of plain pointers that owns nothing and must not be
 * used after the screen is gone. The panel and the buttons are created without a place in the
 * form's layout; the caller puts them there.
 */
#include "commands/screens/SpreeForms.h"

#include "commands/screens/VenuesContract.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/Screen.h"
#include "platform/prompter/Prompter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mb::commands {

void startRecordForm(Screen& screen, const QString& caption)
{
    screen.setModal(true);
    screen.setWindowFlags(kCloseBoxOnly);
    screen.setWindowTitle(caption);
    screen.setResults(RecordFormResult{});
}

QLabel* venueLabel(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("Venue (e.g. a Show, Nursery, Garden Centre etc)"), parent);
    label->setObjectName(QStringLiteral("Label1"));
    return label;
}

RecordForm recordForm(Screen& screen, const QString& fyiName, const QString& aboutName,
                      const QString& aboutText, const QString& helpCode)
{
    RecordForm f;
    f.info = new QFrame(&screen);
    f.info->setObjectName(QStringLiteral("Shape1"));
    f.info->setFrameShape(QFrame::StyledPanel);
    auto* fyi = new QLabel(QStringLiteral("For your information. "), f.info);
    fyi->setObjectName(fyiName);
    auto* about = new QLabel(aboutText, f.info);
    about->setObjectName(aboutName);
    f.nop = shownBox(f.info, QStringLiteral("NOP"), {});
    auto* infoLayout = new QVBoxLayout(f.info);
    auto* infoTop = new QHBoxLayout;
    infoTop->addWidget(fyi);
    infoTop->addWidget(about, 1);
    infoLayout->addLayout(infoTop);
    infoLayout->addWidget(f.nop);

    // The buttons hang on the screen and not on the panel, so they stay visible when setMode hides
    // the panel.
    f.add = pushButton(&screen, QStringLiteral("ADD"), QStringLiteral("Add"));
    f.change = pushButton(&screen, QStringLiteral("CHANGE"), QStringLiteral("Change"));
    f.remove = pushButton(&screen, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    f.close = pushButton(&screen, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    screen.wireCloseButton(f.close);
    f.help = pushButton(&screen, QStringLiteral("Command2"), QString());
    f.help->setIcon(screen.style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Screen* s = &screen;
    // The help code is captured by value, because the reference parameter is gone by the time of a
    // click.
    QObject::connect(f.help, &QPushButton::clicked, s, [s, helpCode] {
        s->openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = helpCode});
    });
    return f;
}

// Works in one direction: it hides and disables but shows nothing again, so a form cannot be
// switched back to the other mode with a second call.
void RecordForm::setMode(bool adding, QLineEdit* modemsg, const QString& caption) const
{
    modemsg->setText(caption);
    if (adding) {
        info->hide();
        disableChanges();
    } else {
        add->hide();
    }
}

void RecordForm::disableChanges() const
{
    change->setEnabled(false);
    remove->setEnabled(false);
}

QHBoxLayout* RecordForm::buttonRow() const
{
    // The row has no parent yet; the layout it is added to takes it over.
    auto* row = new QHBoxLayout;
    row->addWidget(help);
    row->addStretch(1);
    row->addWidget(add);
    row->addWidget(change);
    row->addWidget(remove);
    row->addWidget(close);
    return row;
}

} // namespace mb::commands
