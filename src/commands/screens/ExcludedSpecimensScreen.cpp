#include "commands/screens/ExcludedSpecimensScreen.h"

#include "frame/screens/Controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::commands {

ExcludedSpecimensScreen::ExcludedSpecimensScreen(ScreenContext& context,
                                                 const ExcludedSpecimensContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    // A pop-up has no title bar and closes on a click elsewhere, which is how
    // a click on the main window takes this screen away.
    setWindowFlags(Qt::Popup);
    setWindowTitle(kCaption);

    auto* heading = new QLabel(QStringLiteral("Excluded specimens"), this);
    heading->setObjectName(QStringLiteral("lb_ShowMsg1"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("XSMNSx"));
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    QStringList lines = args.lines;
    // Every specimen shown already: the list still has its one (empty) row.
    if (lines.isEmpty())
        lines << QString();
    list_->addItems(lines);

    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);

    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(flag());
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
    resize(520, 300);
    finishInit();
}

ScreenFactory ExcludedSpecimensScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ExcludedSpecimensScreen>(
            context, ExcludedSpecimensContract::Args::fromMap(args), parent);
    };
}

} // namespace mb::commands
