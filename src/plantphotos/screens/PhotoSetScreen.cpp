/*
 * Shows one set's name and lets its notes be edited, with a question before unsaved text is
 * dropped. The constructor reads the set once and fills the boxes, and the first edit brings up
 * the Save button. That button's visibility is also the mark of unsaved notes that mayLeave()
 * tests. Saving writes the notes, sets saved_ and closes, so closeEvent() then passes without
 * asking.
 */
#include "plantphotos/screens/PhotoSetScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/ScreenFoot.h"
#include "platform/prompter/Prompter.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

// The set is read in the initializer list, before any widget is built. When no set has that
// number, set_ stays empty and both the name and the notes start blank.
PhotoSetScreen::PhotoSetScreen(ScreenContext& context, const PhotoSetContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), set_(plantphotos::readPhotoSet(context.session.data(), args.photosetno))
{
    setWindowTitle(QStringLiteral("ZK100S24 -Details of a Photo Set or TALK set"));
    auto* id = shownBox(this, QStringLiteral("photosetID"), set_ ? set_->id : QString());
    notes_ = new MemoText(this);
    notes_->setObjectName(QStringLiteral("photosetDE"));
    // Lets Tab be typed into the notes instead of moving to the next control.
    notes_->setTabChangesFocus(false);
    notes_->setPlainText(set_ ? set_->notes : QString());
    save_ = pushButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save Changes"));
    save_->hide();
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->setVisible(session().tutison);
    auto* help = helpButton(this, QStringLiteral("HELP30PD"));

    // Connected after setPlainText above, so loading the stored notes does not count as an edit
    // and the Save button stays hidden until the user types.
    connect(notes_, &QPlainTextEdit::textChanged, save_, &QWidget::show);
    connect(save_, &QPushButton::clicked, this, [this] {
        // A failed save returns here with the screen open and the button still showing, so the
        // typed text is kept and can be saved again.
        if (set_ &&
            !plantphotos::savePhotoSetNotes(session(), prompter(), set_->recno, notes_->toPlainText()))
            return;
        // Must be set before close(), which runs closeEvent() and mayLeave() while the Save button
        // is still visible.
        saved_ = true;
        close();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addWidget(tutorial);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(closeButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(id);
    box->addWidget(new QLabel(QStringLiteral("Notes on contents of Selected Photoset"), this));
    box->addWidget(notes_, 1);
    box->addLayout(buttons);
    new HelpDrop(*this, help, {{QStringLiteral("photosetDE"), QStringLiteral("ZK100S0904")}});
    resize(520, 360);
    finishInit();
}

bool PhotoSetScreen::mayLeave()
{
    if (saved_ || !save_->isVisible() || inQuitChain())
        return true;
    // Only an explicit Yes gives up the changes; any other answer keeps the screen open.
    return prompter().ask(
               QStringLiteral("Your changes have not been saved\n\nDo you wish to continue (changes will "
                              "not be saved)"),
               QStringLiteral("Warning"), Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes;
}

void PhotoSetScreen::closeEvent(QCloseEvent* e)
{
    if (!mayLeave()) {
        // A quit chain in progress stops here.
        cancelQuitChain();
        e->ignore();
        return;
    }
    Screen::closeEvent(e);
}

ScreenFactory PhotoSetScreen::factory()
{
    // The opener hands over arguments as a map, and fromMap() turns them back into the typed Args
    // the constructor takes.
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoSetScreen>(context, PhotoSetContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
