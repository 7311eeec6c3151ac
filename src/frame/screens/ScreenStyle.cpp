/*
 * Puts the user's font and colours on a screen's widgets, and saves or restores the window's
 * place. rescale walks the form's direct children, going one level further into tab pages and
 * button groups, and hands the controls to applyFont and applyColours. resizform deals with the
 * window itself: its size, its corner and its background. Controls are told apart by Qt class and
 * by the start of their object name, so renaming a widget can change how it is styled. Colours are
 * used only when the session asks for them and has a system.
 */
#include "frame/screens/ScreenStyle.h"

#include "frame/Session.h"
#include "frame/WindowMemory.h"
#include "frame/screens/ScreenFit.h"
#include "platform/db/TextRules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QColumnView>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace mb {

namespace {

// The controls with which the user picks a font are left as they are.
const QString kFontPickers = QStringLiteral("_CBOFONTNAME1 Fsizesx cmdFontBold");

QList<QWidget*> directControls(QWidget& parent)
{
    QList<QWidget*> out;
    for (QObject* o : parent.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // A dialog or menu parented to the screen is among its children too, but it is a window of
        // its own and is not styled with the screen.
        if (!w || w->isWindow())
            continue;
        // The frame's own shade and flag are not the screen's controls.
        if (w->objectName() == QStringLiteral("lbImage") || w->objectName() == QStringLiteral("FLAG"))
            continue;
        out << w;
    }
    return out;
}

void setBack(QWidget& w, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w.palette();
    // QPalette::All goes through the overload without a group, which sets the role for the active,
    // inactive and disabled states together.
    if (group == QPalette::All)
        p.setColor(role, c);
    else
        p.setColor(group, role, c);
    w.setPalette(p);
}

} // namespace

// The property decides at once when it is true. Otherwise only a QGroupBox can qualify, and one
// child widget that is not a button rules it out. Children that are not widgets, such as the
// layout, are passed over, and a box with no buttons at all gives false.
bool isButtonGroup(const QWidget* w)
{
    if (!w)
        return false;
    if (w->property("buttonGroup").toBool())
        return true;
    auto* box = qobject_cast<const QGroupBox*>(w);
    if (!box)
        return false;
    bool any = false;
    for (QObject* o : box->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c)
            continue;
        if (!qobject_cast<QAbstractButton*>(c))
            return false;
        any = true;
    }
    return any;
}

// QTabWidget and QGroupBox are absent on purpose of the order in rescale: it tests this first and
// treats those containers in its later branches.
bool hasOwnFont(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

void applyFont(QWidget& control, const UserFont& font, bool onPage)
{
    const QString name = control.objectName();
    QFont f = control.font();
    const bool keepsSize = name.startsWith(QStringLiteral("lb_")) ||
                           (!onPage && text::keyStartsWith(name, QStringLiteral("LBLFORMHEAD")));
    // Size and weight go together: a size of 0 leaves both as they were. A control named
    // "lb_total" keeps its size and weight too, yet still takes the user's font family below.
    if (font.size != 0 && !keepsSize) {
        f.setPointSize(font.size);
        f.setBold(font.bold);
    }
    // A control already in Courier New keeps its family, so text lined up by fixed-width
    // characters stays lined up.
    if (!font.name.isEmpty() && !f.family().startsWith(QStringLiteral("Courier New")))
        f.setFamily(font.name);
    control.setFont(f);
}

// The first branch that matches wins, and a control that matches none is left alone, so this can
// be called on any widget.
void applyColours(QWidget& control, const ColourScheme& scheme)
{
    const QString name = control.objectName();
    // Lists of lines (QListView's and the plant lists), not tables, trees or headers.
    if (qobject_cast<QAbstractItemView*>(&control) && !qobject_cast<QTableView*>(&control) &&
        !qobject_cast<QTreeView*>(&control) && !qobject_cast<QHeaderView*>(&control) &&
        !qobject_cast<QColumnView*>(&control)) {
        setBack(control, QPalette::All, QPalette::Base, scheme.listItems);
    } else if ((qobject_cast<QLineEdit*>(&control) || qobject_cast<QTextEdit*>(&control) ||
                qobject_cast<QPlainTextEdit*>(&control)) &&
               (text::keyStartsWith(name, QStringLiteral("LBLCOLHEAD")) ||
                text::keyStartsWith(name, QStringLiteral("TB_")))) {
        // Only the disabled state is coloured, so the heading colour shows while the box is
        // disabled and an enabled one looks as before.
        setBack(control, QPalette::Disabled, QPalette::Base, scheme.headings);
    } else if (qobject_cast<QLabel*>(&control) && text::keyStartsWith(name, QStringLiteral("LB_"))) {
        setBack(control, QPalette::All, QPalette::Window, scheme.headings);
        // A label does not paint its own background by default; without this the colour set above
        // would not show.
        control.setAutoFillBackground(true);
    }
}

void rescale(QWidget& form, const QString& formName, const Session& session)
{
    if (!session.pucanusefiles)
        return;
    const UserFont font = userFontFor(session, formName);
    // Returning here skips the colours below as well as the fonts.
    if (font.leavesAlone())
        return;
    // Stays empty when colours are off or there is no system; the fonts are then applied alone.
    std::optional<ColourScheme> scheme;
    if (session.pudocolors && session.hasSystem())
        scheme = colourScheme(session.system());

    auto fontStep = [&](QWidget& c, bool onPage) {
        // The picker names are one string searched by substring. An empty name is found in any
        // string, so without the first test every unnamed control would be taken for a font
        // picker.
        if (!c.objectName().isEmpty() && kFontPickers.contains(c.objectName()))
            return;
        if (hasOwnFont(&c))
            applyFont(c, font, onPage);
    };

    for (QWidget* c : directControls(form)) {
        if (c->objectName().isEmpty() || !kFontPickers.contains(c->objectName())) {
            if (hasOwnFont(c)) {
                applyFont(*c, font, false);
            } else if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
                // One font for all the tabs: each page's caption lives on the tab bar.
                if (tabs->count() > 0) {
                    QFont f = tabs->tabBar()->font();
                    if (font.size != 0)
                        f.setPointSize(font.size), f.setBold(font.bold);
                    if (!font.name.isEmpty() && !f.family().startsWith(QStringLiteral("Courier New")))
                        f.setFamily(font.name);
                    tabs->tabBar()->setFont(f);
                }
                for (int i = 0; i < tabs->count(); ++i) {
                    QWidget* page = tabs->widget(i);
                    if (scheme) {
                        setBack(*page, QPalette::All, QPalette::Window, scheme->pages);
                        page->setAutoFillBackground(true);
                    }
                    for (QWidget* pc : directControls(*page)) {
                        // The true tells applyFont that the control is on a page, where a name
                        // beginning with LBLFORMHEAD no longer protects the size. A font picker is
                        // skipped by this step but still gets its colours.
                        fontStep(*pc, true);
                        if (scheme)
                            applyColours(*pc, *scheme);
                    }
                }
            } else if (isButtonGroup(c)) {
                // Buttons in a group take the font only; applyColours is called for the group
                // itself, not for them.
                for (QWidget* b : directControls(*c))
                    fontStep(*b, true);
            }
        }
        if (scheme)
            applyColours(*c, *scheme);
    }
}

void resizform(QWidget& form, const QString& formName, const QString& mode, Session& session,
               Prompter& prompter)
{
    if (mode != QStringLiteral("I")) {
        // pos() is the corner of the outer frame while size() leaves the frame out; the restoring
        // half below relies on the same mix.
        savePosition(session, formName, QRect(form.pos(), form.size()), form.devicePixelRatioF());
        return;
    }
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A place is kept by the frame's corner: the title bar stays on screen.
    const QMargins m = frameMargins(form);
    // The limit handed over is the room inside the frame. With 1920 by 1040 available and margins
    // of 8 left, 8 right, 31 top and 8 bottom, it is 1904 by 1001.
    const auto place =
        restorePosition(session, prompter, formName,
                        QSize(avail.width() - m.left() - m.right(), avail.height() - m.top() - m.bottom()),
                        screen ? screen->devicePixelRatio() : 1);
    if (!place)
        return;
    // A place saved on a larger or a removed display is brought back on screen.
    QVector<QRect> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens << s->availableGeometry();
    // The kept size is grown by the margins because the corner is the frame's; the rectangle
    // tested against the displays then covers the title bar and borders. Only the corner of the
    // result is used, so the size stays as kept.
    const QRect frame(place->topLeft(), place->size().grownBy(m));
    const QRect onScreen = keepOnScreen(frame, screens);
    form.resize(place->size());
    placeFrame(form, onScreen.topLeft());
    if (session.pudocolors && session.hasSystem()) {
        if (const auto scheme = colourScheme(session.system())) {
            setBack(form, QPalette::All, QPalette::Window, scheme->screen);
            form.setAutoFillBackground(true);
        }
    }
}

} // namespace mb
