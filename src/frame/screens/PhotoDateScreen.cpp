/*
 * Shows one text of the user's preferences row for editing and writes it back on request. The
 * constructor reads the row and, without one, warns and turns Save off. Saving checks the input,
 * then the database, then its read-only state: blank text and a read-only database leave the
 * screen open, while a missing database or row closes it after a warning, and a successful save
 * closes it too.
 */
#include "frame/screens/PhotoDateScreen.h"

#include "frame/PhotoDate.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb {

namespace {

// One title and icon for the warnings worded here; no answer is returned.
void warnQuestion(Prompter& p, const QString& text)
{
    p.message(text, QStringLiteral("Warning"), Icon::Question);
}

} // namespace

PhotoDateScreen::PhotoDateScreen(ScreenContext& context, QWidget* parent) : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("Edit settings - ZK100S83"));

    auto* label = new QLabel(QStringLiteral("Text to appear before photo date "), this);
    label->setObjectName(QStringLiteral("lblDtTakenTxt"));
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("txtDtTakenTxt"));
    bindToField(text_, QStringLiteral("userpref"), QStringLiteral("dttakentxt"));

    save_ = pushButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save Changes"));
    connect(save_, &QPushButton::clicked, this, &PhotoDateScreen::save);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(text_, 1, 0, 1, 2);
    grid->addWidget(save_, 2, 0);
    grid->addWidget(closeButton, 2, 1);

    const Session& s = session();
    // system() is called only once hasSystem() holds; no system database and no row both end as
    // nullopt. An empty stored text still counts as found.
    const auto stored = s.hasSystem() ? readPhotoDateText(s.system(), s.puUsercd) : std::nullopt;
    if (stored) {
        text_->setText(*stored);
    } else {
        warnQuestion(prompter(), QStringLiteral("ERROR: Not found in USERPREF"));
        save_->setEnabled(false);
    }

    finishInit();
}

ScreenFactory PhotoDateScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoDateScreen>(context, parent);
    };
}

void PhotoDateScreen::save()
{
    // Only the test trims; the text is handed on as typed, so a space at its end, before the date,
    // is kept.
    if (text_->text().trimmed().isEmpty()) {
        warnQuestion(prompter(), QStringLiteral("Description cannot be blank"));
        return;
    }
    const Session& s = session();
    if (!s.hasSystem()) {
        warnQuestion(prompter(), QStringLiteral("No changes made. Not found in USERPREF"));
        close();
        return;
    }
    if (s.system().isReadOnly()) {
        tellReadOnly(prompter());
        return;
    }
    if (savePhotoDateText(s.system(), s.puUsercd, text_->text()) == PhotoDateSave::NotFound)
        warnQuestion(prompter(), QStringLiteral("No changes made. Not found in USERPREF"));
    close();
}

} // namespace mb
