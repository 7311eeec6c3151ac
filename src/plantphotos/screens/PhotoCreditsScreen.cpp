/*
 * Lets the user edit the default photographer credit. The constructor does all the work: it reads
 * the saved text into one box, and Save Changes writes it back and closes the window if that
 * succeeds.
 */
#include "plantphotos/screens/PhotoCreditsScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "plantphotos/PhotoCredits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mb {

namespace {

// Selects its whole text when it is entered.
class SelectingBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Selecting is put off until the event loop runs again, because a mouse press that gives
        // the focus goes on to place the cursor and would clear a selection made here. With this
        // as context, the call is dropped if the box is destroyed first.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
};

} // namespace

PhotoCreditsScreen::PhotoCreditsScreen(ScreenContext& context, QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("Photographer Credits - ZK100S63"));
    Session& s = session();
    auto* text = new SelectingBox(this);
    text->setObjectName(QStringLiteral("mesage"));
    bindToField(text, QStringLiteral("userpref"), QStringLiteral("pictaker"));
    // With no credit saved for the user the box starts empty.
    text->setText(plantphotos::readCredit(s.system(), s.puUsercd).value_or(QString()));
    auto* save = pushButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save Changes"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    connect(save, &QPushButton::clicked, this, [this, text] {
        // A failed save leaves the window open with the typed text still in the box.
        if (!plantphotos::saveCredit(session(), prompter(), text->text()))
            return;
        close();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(
        new QLabel(QStringLiteral("The text you enter and save here is used as Photographer Credits"), this));
    box->addWidget(new QLabel(QStringLiteral("when you link photos to plants and gardens."), this));
    box->addWidget(text);
    box->addLayout(buttons);
    resize(480, 160);
    finishInit();
}

ScreenFactory PhotoCreditsScreen::factory()
{
    // The argument map is ignored, as the screen takes no arguments.
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoCreditsScreen>(context, parent);
    };
}

} // namespace mb
