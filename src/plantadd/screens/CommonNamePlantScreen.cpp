/*
 * Builds the small ZK100S03 form and adds one plant through addCommonNamePlant(). The caller's
 * name is trimmed into comname_ and shown read-only, so the user can change just the colour and
 * the plant type. The Add button runs add(), which passes name, colour and type on and acts on the
 * outcome. A successful add fills the contract's result and closes the screen; the other outcomes
 * leave it open, two of them moving the focus to the field to correct.
 */
#include "plantadd/screens/CommonNamePlantScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenFoot.h"
#include "plantadd/CommonNamePlant.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb::plantadd {

CommonNamePlantScreen::CommonNamePlantScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent)
    : Screen(context, kName, parent), comname_(CommonNamePlantContract::Args::fromMap(args).comname.trimmed())
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S03"));
    const Session& s = session();

    auto* opmode = new QLineEdit(QStringLiteral("Adding a plant with a COMMON NAME"), this);
    opmode->setObjectName(QStringLiteral("opmode"));
    opmode->setReadOnly(true);
    opmode->setFocusPolicy(Qt::NoFocus);
    auto* comname = new QLineEdit(comname_, this);
    comname->setObjectName(QStringLiteral("Comname"));
    comname->setReadOnly(true);
    comname->setFocusPolicy(Qt::NoFocus);
    colour_ = new QLineEdit(this);
    colour_->setObjectName(QStringLiteral("Colour"));
    colour_->setMaxLength(30); // this screen takes 30 of the field's characters
    types_ = pickBox(this, QStringLiteral("Grpsindx"));
    for (const PickRow& r : std::as_const(s.grps))
        types_->addItem(r.text, r.key);
    // Starts on the first plant type; -1 leaves the box without a choice when the session lists no
    // types.
    types_->setCurrentIndex(types_->count() > 0 ? 0 : -1);

    auto* addButton = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    connect(addButton, &QPushButton::clicked, this, [this] { add(); });
    auto* tutorial = tutorialButton(*this, AfterTutorial::Stays, QStringLiteral("tut"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);

    auto* grid = new QGridLayout(this);
    grid->addWidget(opmode, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Common Name"), this), 1, 0);
    grid->addWidget(comname, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Colour"), this), 2, 0);
    grid->addWidget(colour_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Plant Type"), this), 3, 0);
    grid->addWidget(types_, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addStretch();
    buttons->addWidget(tutorial);
    buttons->addWidget(close);
    grid->addLayout(buttons, 4, 0, 1, 2);
    finishInit();
}

ScreenFactory CommonNamePlantScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<CommonNamePlantScreen>(context, args, parent);
    };
}

void CommonNamePlantScreen::add()
{
    // group stays without a value, which differs from an empty string, when no row is chosen.
    // Otherwise it is the trimmed key stored as the row's item data, not the caption shown.
    std::optional<QString> group;
    if (const int row = types_->currentIndex(); row >= 0)
        group = types_->itemData(row).toString().trimmed();
    const CommonNameOutcome r = addCommonNamePlant(session(), prompter(), comname_, colour_->text(), group);
    switch (r.result) {
    case CommonNameAdd::Added: {
        CommonNamePlantContract::Result added;
        added.pubvar1 = true;
        added.plantno = r.plantno;
        // The results are set before accept() ends the dialog. pubvar1 has to be true as well,
        // because Result::from() turns plantno back to 0 without it.
        setResults(added);
        accept();
        break;
    }
    case CommonNameAdd::NoPlantType:
        types_->setFocus();
        break;
    case CommonNameAdd::NameTaken:
        colour_->setFocus();
        break;
    case CommonNameAdd::ReadOnly:
        break;
    }
}

} // namespace mb::plantadd
