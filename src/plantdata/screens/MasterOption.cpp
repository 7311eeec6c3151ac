/*
 * Builds a modal dialog that shows a folder and three radio buttons, and closes as soon as one of
 * them is clicked. The constructor lays out the widgets and stores a result of None; a click goes
 * to pick(), which replaces that result with the option's number and accepts. reject() holds the
 * dialog open until a pick has been made or the program is closing, so the caller sees None only
 * when the screen went away without a choice.
 */
#include "plantdata/screens/MasterOption.h"

#include "frame/Session.h"
#include "frame/screens/HelpContract.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::plantdata {

MasterOption::MasterOption(ScreenContext& context, const QVariantMap& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    setModal(true);
    // No close box: an option must be chosen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Adding a  new Master database - ZK100S78"));

    auto* selected = new QLabel(QStringLiteral("You have selected the database in this folder:"), this);
    selected->setObjectName(QStringLiteral("lblSelected"));
    auto* folder = new QLineEdit(MasterOptionContract::Args::fromMap(args).foldername, this);
    folder->setObjectName(QStringLiteral("foldername"));
    folder->setReadOnly(true);
    folder->setEnabled(false);
    auto* choose = new QLabel(QStringLiteral("Now choose one of the following options"), this);
    choose->setObjectName(QStringLiteral("lblChoose"));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("optPicked"));
    group->setProperty("buttonGroup", true);
    auto* groupLayout = new QVBoxLayout(group);
    const QString captions[] = {QStringLiteral("Use this as a Master database"),
                                QStringLiteral("Make this my MAIN Master database"),
                                QStringLiteral("Cancel")};
    // The zero-based index becomes the contract's one-based option: i = 0 gives Option1 and Master
    // (1), i = 2 gives Option3 and Cancel (3). The order of the captions must therefore match the
    // enum. Each lambda copies i, because the click comes long after the loop has ended.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], group);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setAutoExclusive(false); // none is chosen until the user clicks one
        groupLayout->addWidget(option, 0, Qt::AlignLeft);
        connect(option, &QRadioButton::clicked, this, [this, i] { pick(i + 1); });
    }

    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = kHelpCode}); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selected);
    layout->addWidget(folder);
    layout->addWidget(choose);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    layout->addLayout(buttons);

    // Set before any click, so a close through the quit chain hands back None and not an option
    // nobody chose.
    setResults(MasterOptionContract::Result{});
    finishInit();
}

ScreenFactory MasterOption::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<MasterOption>(context, args, parent);
    };
}

void MasterOption::pick(int option)
{
    // From here on reject() lets a close through. The result has to be stored before accept(),
    // which ends the dialog.
    picked_ = true;
    MasterOptionContract::Result picked;
    picked.optPicked = option;
    setResults(picked);
    accept();
}

void MasterOption::reject()
{
    // Escape and the window's close do nothing; the quit chain still closes it.
    if (picked_ || inQuitChain() || context().memory.unwinding)
        Screen::reject();
}

} // namespace mb::plantdata
