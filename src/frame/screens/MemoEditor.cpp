/*
 * Lays out a caption, a large text box and three buttons. The arguments fill the caption and the
 * text once, in the constructor; from then on the text box holds the working copy. OK copies that
 * into a result and accepts the screen, while Google opens the photo search as a child with the
 * plant number kept from the arguments.
 */
#include "frame/screens/MemoEditor.h"

#include "frame/screens/Controls.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/ScreenOpener.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

MemoEditor::MemoEditor(ScreenContext& context, const MemoEditorContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), plantno_(args.plantno)
{
    setWindowTitle(QStringLiteral("ZK100S54- Memo field edit Screen"));

    label_ = shownBox(this, QStringLiteral("txtLabel"), args.label);

    edit_ = new MemoText(this);
    edit_->setObjectName(QStringLiteral("edtFText"));
    edit_->setPlainText(args.text);

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    connect(okButton, &QPushButton::clicked, this, &MemoEditor::ok);

    auto* googleButton = pushButton(this, QStringLiteral("cmdGoogle"), QStringLiteral("Google"));
    googleButton->setToolTip(QStringLiteral("Search Google for info on this plant"));
    connect(googleButton, &QPushButton::clicked, this, &MemoEditor::google);

    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(googleButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    // The stretch of 1 gives the extra height to the text box; the caption and the button row keep
    // theirs.
    layout->addWidget(edit_, 1);
    layout->addLayout(buttons);
    resize(560, 320);

    setShade(false);
    finishInit();
}

ScreenFactory MemoEditor::factory()
{
    // Arguments reach a factory as a map; fromMap turns them into the typed form the constructor
    // takes.
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<MemoEditor>(context, MemoEditorContract::Args::fromMap(args), parent);
    };
}

void MemoEditor::ok()
{
    MemoEditorContract::Result r;
    r.text = edit_->toPlainText();
    // The result has to be in place before accept() ends the screen.
    setResults(r);
    accept();
}

void MemoEditor::google()
{
    // The search works on the plant the caller names; when it ends with the
    // quit or home button this editor goes too (openChild closes it).
    openChild<WebPhotoSearchContract>(QStringLiteral("XXXX"), {QStringLiteral("MY"), plantno_});
}

} // namespace mb
