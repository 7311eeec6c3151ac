/*
 * Shows the installation's scratch text in an edit box, prints it, and writes it back when the
 * screen closes. The constructor reads the stored text into board_, and done() is the one place
 * that saves it. Printing takes the text as it stands in the box, saved or not. On a read-only
 * system nothing is written, and the user is told so if the text was changed.
 */
#include "frame/screens/SurfboardScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/MemoEditorText.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

SurfboardScreen::SurfboardScreen(ScreenContext& context, QWidget* parent) : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("SURFBOARD - Use this screen for Copy and Paste "));
    // The record is kept whole: done() compares its text with the box and passes it back to
    // saveSurfboard.
    board_ = openSurfboard(session().system());

    edit_ = new MemoText(this);
    edit_->setObjectName(QStringLiteral("edtSurfdata"));
    edit_->setPlainText(board_.text);

    links_ = new QCheckBox(QStringLiteral("Links Enabled"), this);
    links_->setObjectName(QStringLiteral("chkLinks"));
    links_->setToolTip(QStringLiteral("TIP: Uncheck if you wish to edit links in this document"));
    links_->setChecked(true);
    // Connected after the box is ticked, so only later changes reach the editor.
    connect(links_, &QCheckBox::toggled, edit_, &MemoText::setLinksLive);

    auto* printButton = pushButton(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    connect(printButton, &QPushButton::clicked, this, &SurfboardScreen::print);

    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);

    auto* note = new QLabel(QStringLiteral("Surfboard data is saved when you click the Close button"), this);
    note->setObjectName(QStringLiteral("lblSaved"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(links_);
    buttons->addWidget(note, 1);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    finishInit();
    // The scratch pad has no captions of its own to switch.
    flag()->hide();
}

// The argument map is ignored, as the screen's contract takes no arguments.
ScreenFactory SurfboardScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SurfboardScreen>(context, parent);
    };
}

void SurfboardScreen::print()
{
    Report report;
    report.layout = kLayout;
    report.title = QStringLiteral("SURFBOARD");
    report.columns = surfboardPrintColumns();
    // The report has one text per row; value(0) gives an empty text for a row without values.
    for (const QVariantList& row : surfboardPrintRows(edit_->toPlainText()))
        report.rows << QStringList{row.value(0).toString()};
    QPrinter printer;
    // Cancelling the printer choice ends here without a message.
    if (!prompter().choosePrinter(printer, QStringLiteral("Print")))
        return;
    // The mb:: is needed: inside the class, plain print means this method, which takes no
    // arguments.
    if (!mb::print(report, printer))
        prompter().warn(QStringLiteral("The printer is not ready."));
}

void SurfboardScreen::done(int result)
{
    // Escape, Close and the close box all keep the text.
    if (!saved_) {
        // Set before the work, so a second call, for example while the message below is open, does
        // not save again.
        saved_ = true;
        const QString text = edit_->toPlainText();
        if (session().system().isReadOnly()) {
            if (text != board_.text)
                tellReadOnly(prompter());
        } else {
            board_.text = text;
            saveSurfboard(session().system(), board_);
        }
    }
    Screen::done(result);
}

} // namespace mb
