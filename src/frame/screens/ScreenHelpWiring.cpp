/*
 * Gives a screen its help controls: a switch for balloons, a link to the user guide, and a
 * shortcut menu for each. wireScreenHelp makes them as children of the form and returns them in a
 * ScreenHelp, which addGuideLink and screenHelpRow then take as input. Requests for guide pages go
 * through the caller's ShowGuide function, which gets a page code and a place. A label has no
 * click signal, so the link's clicks are caught by an event filter.
 */
#include "frame/screens/ScreenHelpWiring.h"

#include "frame/Session.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/Screen.h"
#include "frame/screens/UserGuideOptionsContract.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace mb {

namespace {

// A left click on a label, which has no clicked signal of its own.
class LeftClick : public QObject {
public:
    // The filter is a child of the control it watches, so it is deleted with it and nobody else
    // needs to keep it.
    LeftClick(QWidget* control, std::function<void()> onClick)
        : QObject(control), onClick_(std::move(onClick))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Acts on the release of the left button and swallows that event; all else, the right
        // click that asks for the shortcut menu included, goes on to the label.
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            onClick_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> onClick_;
};

QAction* addAction(QMenu* menu, const QString& name, const QString& caption, bool menuKeys)
{
    // With menuKeys the caption "User Guide-Online" becomes "&User Guide-Online", which makes U
    // its menu key.
    QAction* a = menu->addAction(menuKeys ? QLatin1Char('&') + caption : caption);
    a->setObjectName(name);
    return a;
}

QLabel* guideLink(QWidget* parent, const std::function<void()>& onClick, QMenu* menu)
{
    auto* link = new QLabel(QStringLiteral("User Guide (for this screen)"), parent);
    link->setObjectName(QStringLiteral("UGlink"));
    link->setCursor(Qt::PointingHandCursor);
    QFont underline = link->font();
    underline.setUnderline(true);
    link->setFont(underline);
    // Under this policy Qt emits customContextMenuRequested for a right click; without it the
    // connection below would never fire.
    link->setContextMenuPolicy(Qt::CustomContextMenu);
    link->installEventFilter(new LeftClick(link, onClick));
    // The signal gives the point in the label's own coordinates, while popup wants screen
    // coordinates. The label is the receiver, so the connection ends with it.
    QObject::connect(link, &QWidget::customContextMenuRequested, link,
                     [link, menu](const QPoint& at) { menu->popup(link->mapToGlobal(at)); });
    return link;
}

} // namespace

QLabel* addGuideLink(const ScreenHelp& help, QWidget* parent)
{
    // Needs a ScreenHelp filled by wireScreenHelp: a default one has an empty click function and
    // no menu. The new link shares the first link's menu instead of getting its own.
    return guideLink(parent, help.openGuide, help.guideMenu);
}

ScreenHelp wireScreenHelp(Screen& form, const QString& guideCode, const QString& guideMenuCode,
                          ShowGuide show, bool menuKeys)
{
    ScreenHelp h;
    h.balloons = new QCheckBox(QStringLiteral("Show Help Balloons"), &form);
    h.balloons->setObjectName(QStringLiteral("chkBalloons"));
    h.balloons->setContextMenuPolicy(Qt::CustomContextMenu);
    Screen* f = &form;
    // The user's place for the guide is read at each click, so a change made while the screen is
    // open counts from the next click. The function holds a bare pointer to the form, so copies of
    // it must not be called once the form is gone.
    h.openGuide = [f, show, guideCode] { show(guideCode, f->session().puUserGuid); };
    h.guideMenu = new QMenu(&form);
    h.guideMenu->setObjectName(QStringLiteral("UGlinkMenu"));
    // The menu entries pass a fixed place, "R" here and "L" below, and so bypass the user's chosen
    // one.
    QObject::connect(addAction(h.guideMenu, QStringLiteral("actGuideOnline"),
                               QStringLiteral("User Guide-Online"), menuKeys),
                     &QAction::triggered, &form,
                     [show, guideMenuCode] { show(guideMenuCode, QStringLiteral("R")); });
    h.guideMenu->addSeparator();
    QObject::connect(
        addAction(h.guideMenu, QStringLiteral("actGuideLocal"), QStringLiteral("User Guide-Local"), menuKeys),
        &QAction::triggered, &form, [show, guideMenuCode] { show(guideMenuCode, QStringLiteral("L")); });
    h.guideMenu->addSeparator();
    QObject::connect(addAction(h.guideMenu, QStringLiteral("actGuideOptions"),
                               QStringLiteral("User Guide Options"), menuKeys),
                     &QAction::triggered, &form,
                     [f] { f->openChild<UserGuideOptionsContract>(QStringLiteral("UGOPTS")); });
    h.uglink = guideLink(&form, h.openGuide, h.guideMenu);

    h.balloonMenu = new QMenu(&form);
    h.balloonMenu->setObjectName(QStringLiteral("chkBalloonsMenu"));
    QObject::connect(addAction(h.balloonMenu, QStringLiteral("actBalloonOnline"),
                               QStringLiteral("User Guide-Online"), menuKeys),
                     &QAction::triggered, &form,
                     [show] { show(QStringLiteral("chkBALLOON"), QStringLiteral("R")); });
    QObject::connect(addAction(h.balloonMenu, QStringLiteral("actBalloonLocal"),
                               QStringLiteral("User Guide-Local"), menuKeys),
                     &QAction::triggered, &form,
                     [show] { show(QStringLiteral("chkBALLOON"), QStringLiteral("L")); });
    // The lambda copies the struct as it stands here, so the switch and its menu must both be set
    // before this line. The copied pointers stay good because both belong to the form, which is
    // also the receiver.
    QObject::connect(h.balloons, &QWidget::customContextMenuRequested, &form,
                     [h](const QPoint& at) { h.balloonMenu->popup(h.balloons->mapToGlobal(at)); });

    setupBalloonSwitch(form, h.balloons);
    watchBalloon(form, h.balloons, QStringLiteral("BLBALLOONS"), QStringLiteral("BL"));
    watchBalloon(form, h.uglink, QStringLiteral("BLOPTIONS"), QStringLiteral("BL"));
    return h;
}

QHBoxLayout* screenHelpRow(const ScreenHelp& help, QWidget* helpButton, QWidget* closeButton)
{
    // A screen without a help or close button of its own leaves them out.
    auto* row = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(help.balloons), static_cast<QWidget*>(help.uglink)})
        if (w)
            row->addWidget(w);
    // The stretch takes up the spare width, which keeps the two buttons at the right edge even
    // when the left controls are absent.
    row->addStretch();
    for (QWidget* w : {helpButton, closeButton})
        if (w)
            row->addWidget(w);
    return row;
}

} // namespace mb
