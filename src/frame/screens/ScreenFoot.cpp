/*
 * Builds the buttons at the foot of a screen and runs the tutorial step behind one of them.
 * screenFoot makes the buttons its options ask for through the single-button helpers and hands
 * them back unplaced; footRow is a separate step that lays out whatever it is given. A click on
 * the tutorial button reaches runTutorial, which opens the step and then goes by the screen's quit
 * chain to decide whether the screen ends too.
 */
#include "frame/screens/ScreenFoot.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "frame/screens/TutorialContract.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace mb {

void runTutorial(Screen& screen, AfterTutorial after)
{
    screen.openPlain<TutorialContract>({screen.formName()});
    if (after == AfterTutorial::Stays)
        return;
    const QuitChain chain = screen.quitting();
    // A home chain under EndsOnQuit fails this test and goes on to endHomeChain, so the screen
    // stays; under EndsOnQuitOrHome the same chain rejects the screen and endHomeChain is not
    // reached.
    if (chain == QuitChain::program ||
        (after == AfterTutorial::EndsOnQuitOrHome && chain == QuitChain::home)) {
        if (after == AfterTutorial::ClosesOnQuit)
            screen.close();
        else
            screen.reject();
        return;
    }
    screen.endHomeChain();
}

QPushButton* tutorialButton(Screen& screen, AfterTutorial after, const QString& name)
{
    QPushButton* b = pushButton(&screen, name, QStringLiteral("Tutorial"));
    b->setVisible(screen.session().tutison);
    // The lambda keeps a reference to the screen; naming the screen as the receiver drops the
    // connection when it is destroyed, so the reference cannot outlive it.
    QObject::connect(b, &QPushButton::clicked, &screen, [&screen, after] { runTutorial(screen, after); });
    return b;
}

QPushButton* helpButton(QWidget* parent, const QString& name, const QString& tip)
{
    return pushButton(parent, name, QStringLiteral("?"), tip);
}

QPushButton* homeButton(Screen& screen)
{
    QPushButton* b = pushButton(&screen, QStringLiteral("cmdHome"), QStringLiteral("H"));
    screen.wireHomeButton(b);
    return b;
}

QPushButton* menuButton(Screen& screen)
{
    QPushButton* b = pushButton(&screen, QStringLiteral("cmdMenu"), QStringLiteral("M"));
    screen.wireQuitButton(b);
    return b;
}

Foot screenFoot(Screen& screen, const FootOptions& o)
{
    // Made in the order of the hand-built feet, so Tab goes through them as before.
    Foot foot;
    if (!o.closeName.isEmpty()) {
        foot.close = pushButton(&screen, o.closeName, o.closeCaption);
        if (o.escapeCloses)
            foot.close->setShortcut(Qt::Key_Escape);
        if (o.protocolClose)
            screen.wireCloseButton(foot.close);
    }
    if (o.homeAndMenu) {
        foot.home = homeButton(screen);
        foot.menu = menuButton(screen);
    }
    if (!o.tutorialName.isEmpty())
        foot.tutorial = tutorialButton(screen, o.afterTutorial, o.tutorialName);
    if (!o.helpName.isEmpty())
        foot.help = helpButton(&screen, o.helpName, o.helpTip);
    return foot;
}

QHBoxLayout* footRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right)
{
    // The row has no parent yet: the caller must put it into a layout or set it on a widget, which
    // then owns it.
    auto* row = new QHBoxLayout;
    for (QWidget* w : left)
        row->addWidget(w);
    row->addStretch(1);
    for (QWidget* w : right)
        row->addWidget(w);
    return row;
}

} // namespace mb
