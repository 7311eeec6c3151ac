/*
 * Builds the window's bottom row, with a tutorial button and a user guide button. A left click on
 * the guide button opens this window's page at the place set in the session, while a right click
 * is caught by the event filter and offers a menu instead. Both ways end in guide(), which differs
 * only in the place it is given.
 */
#include "specimenwindow/screens/SpecimenFoot.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ShortcutMenu.h"
#include "frame/screens/TutorialContract.h"
#include "frame/screens/UserGuideOptionsContract.h"
#include "plantdata/Media.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace mb::specimenwindow {

namespace {

constexpr char kGuidePage[] = "UG629S0101";

} // namespace

SpecimenFoot::SpecimenFoot(SpecimenWindowHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* tut = new QPushButton(QStringLiteral("Tutorial"), this);
    tut->setObjectName(QStringLiteral("TUT"));
    tut->setAutoDefault(false);
    // Read once, when the row is built; a later change in the session does not show or hide the
    // button.
    tut->setVisible(host_.hostScreen().session().tutison);
    auto* ug = new QPushButton(QStringLiteral("User Guide (for this screen)"), this);
    ug->setObjectName(QStringLiteral("UGlink"));
    ug->setAutoDefault(false);
    // A push button sends clicked for the left button, so the right one has to be caught in
    // eventFilter().
    ug->installEventFilter(this);
    connect(tut, &QPushButton::clicked, this, guarded([this] { tutorial(); }));
    connect(ug, &QPushButton::clicked, this,
            guarded([this] { guide(host_.hostScreen().session().puUserGuid); }));
    row->addWidget(tut);
    row->addWidget(ug);
    row->addStretch(1);
}

void SpecimenFoot::tutorial()
{
    Screen& w = host_.hostScreen();
    w.openPlain<TutorialContract>({w.formName()});
    // Called for its effect, not its answer: the tutorial was opened with openPlain, which leaves
    // the quit to be handled here.
    w.quitsWithProgram();
}

void SpecimenFoot::guide(const QString& where)
{
    Screen& w = host_.hostScreen();
    plantdata::showUGpage(w.session(), w.prompter(), host_.links(), QLatin1String(kGuidePage), where,
                          host_.drives().get());
}

void SpecimenFoot::guideMenu()
{
    // Separators count as lines, so the three choices come back as 1, 3 and 5. A new entry or
    // separator shifts the numbers tested below; other values do nothing.
    const int line = host_.shortMenu().showMenu({QStringLiteral("\\<User Guide-Online"), kMenuSeparator,
                                                 QStringLiteral("\\<User Guide-Local"), kMenuSeparator,
                                                 QStringLiteral("User Guide \\<Options")});
    if (line == 1)
        guide(QStringLiteral("R"));
    else if (line == 3)
        guide(QStringLiteral("L"));
    else if (line == 5)
        host_.hostScreen().openModeless<UserGuideOptionsContract>(QStringLiteral("UGOPTS"));
}

bool SpecimenFoot::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The wrapped call is made on the spot, so the menu runs under the same guard as the
        // button clicks.
        guarded([this] { guideMenu(); })();
        // The release ends here and does not reach the button.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace mb::specimenwindow
