/*
 * Builds the launcher's window and turns a click on a menu line into an action. showMenu makes the
 * Qt menus from a HostMenu and keeps that menu in menu_. A click on a program line goes to chosen,
 * which asks choice what the line means and then shows a message, closes the window or starts a
 * program; a line of the edit pad goes to editAction and works on the widget with the focus. Menus
 * and actions are found again by object name, so the code that names them and the code that
 * searches must build the names alike.
 */
#include "LauncherWindow.h"

#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

namespace {

// A literal & in a prompt, not an access key.
QString escaped(QString prompt)
{
    // Qt reads a single & in menu text as the mark of an access key and shows && as one &, so
    // "Seeds & Bulbs" goes in as "Seeds && Bulbs".
    return prompt.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The access key marked the way menus show it.
QString withAccessKey(const QString& prompt, QChar key)
{
    QString out = escaped(prompt);
    // The mark goes before the first place the key occurs, and case counts: "Cut" with the key t
    // becomes "Cu&t". A null key, or one the prompt lacks, leaves the prompt unmarked.
    const int at = key.isNull() ? -1 : out.indexOf(key);
    if (at >= 0)
        out.insert(at, QLatin1Char('&'));
    return out;
}

} // namespace

// The window keeps references to the prompter and the launcher, so both must outlive it. The menu
// bar and status_ stay empty until buildMenu or showMenu has run.
LauncherWindow::LauncherWindow(Prompter& prompter, Launcher& launcher, StartSettings settings,
                               QWidget* parent)
    : QMainWindow(parent), prompter_(prompter), launcher_(launcher), settings_(std::move(settings))
{
    setObjectName(QStringLiteral("MAINFORM"));
    setWindowTitle(QStringLiteral("Marrowby"));
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    // The menu stays in the window, also on desktops with a global menu bar.
    menuBar()->setNativeMenuBar(false);
    statusBar()->setObjectName(QStringLiteral("statusBar"));

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* heading = new QLabel(QStringLiteral("Marrowby"), body);
    QFont f = heading->font();
    // Scales with the default font: 10 points become 16.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    heading->setFont(f);
    status_ = new QLabel(body);
    status_->setObjectName(QStringLiteral("lblMenuState"));
    status_->setWordWrap(true);
    auto* folders = new QLabel(QStringLiteral("Program folder: %1\nDatabase: %2")
                                   .arg(settings_.programFolder, settings_.databaseFolder),
                               body);
    folders->setObjectName(QStringLiteral("lblFolders"));
    folders->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(heading);
    layout->addWidget(status_);
    layout->addWidget(folders);
    layout->addStretch();
    setCentralWidget(body);
    resize(520, 240);
}

bool LauncherWindow::buildMenu(const db::Database* system)
{
    // The built-in rows serve only when there is no database. A database that yields no menu does
    // not fall back to them: the result is false and showMenu's message stays on show.
    showMenu(system ? DoOtherMenu(*system) : buildHostMenu(defaultNodefileRows()));
    return menu_.has_value();
}

void LauncherWindow::showMenu(const std::optional<HostMenu>& menu)
{
    menu_ = menu;
    menuBar()->clear();
    // clear() takes the actions off the bar but leaves the menus alive as its children, so they
    // would pile up with each rebuild. deleteLater waits for the event loop, so a menu still
    // handling a click is not destroyed under it.
    for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    if (!menu_) {
        status_->setText(QStringLiteral("The menu table nodefile holds no menu."));
        return;
    }
    status_->setText(QStringLiteral("Choose a program from the menu."));
    const QVector<EditLine> edits = editPopup();
    for (const MenuPad& pad : menu_->pads) {
        auto* popup = new QMenu(escaped(pad.prompt), menuBar());
        popup->setObjectName(pad.popup);
        popup->setToolTipsVisible(true);
        menuBar()->addMenu(popup);
        for (const MenuLine& l : pad.lines) {
            if (l.separator) {
                popup->addSeparator();
                continue;
            }
            QAction* a = nullptr;
            if (pad.edit) {
                const auto it = std::find_if(edits.begin(), edits.end(),
                                             [&](const EditLine& e) { return e.prompt == l.prompt; });
                // In the edit pad the prompt is the link to editPopup, which holds the action, key
                // and shortcut. A line without a match there has nothing to run and is left out.
                if (it == edits.end())
                    continue;
                a = popup->addAction(withAccessKey(it->prompt, it->accessKey));
                a->setShortcut(QKeySequence(it->shortcut));
                a->setStatusTip(it->statusTip);
                const QString action = it->action;
                // No built-in find or replace works on another window's text.
                a->setEnabled(action != QLatin1String("find") && action != QLatin1String("replace"));
                connect(a, &QAction::triggered, this, [this, action] { editAction(action); });
            } else {
                a = popup->addAction(escaped(l.prompt));
                // The lambda runs long after this loop has ended, so it captures copies, not
                // references to pad and l.
                const QString name = pad.popup;
                const int bar = l.barno;
                const QString prompt = l.prompt;
                connect(a, &QAction::triggered, this,
                        [this, name, bar, prompt] { chosen(name, bar, prompt); });
            }
            a->setObjectName(pad.popup + QLatin1Char('_') + QString::number(l.barno));
        }
    }
}

QMenu* LauncherWindow::popup(const QString& name) const
{
    return menuBar()->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

QAction* LauncherWindow::line(const QString& popupName, int barno) const
{
    QMenu* m = popup(popupName);
    // Null for an unknown popup, and also for the position of a separator or of an edit line that
    // was left out, as neither gets a named action.
    return m ? m->findChild<QAction*>(popupName + QLatin1Char('_') + QString::number(barno)) : nullptr;
}

void LauncherWindow::chosen(const QString& popupName, int barno, const QString& prompt)
{
    // menu_ is empty when the table held no menu, and choice below needs one to look the line up
    // in.
    if (!menu_)
        return;
    const MenuChoice c = choice(*menu_, popupName, barno, prompt, settings_.vendrelcode);
    switch (c.kind) {
    case MenuChoice::Kind::Nothing:
        return;
    case MenuChoice::Kind::ShowVersion:
        prompter_.message(c.text, c.title, Icon::Exclamation);
        return;
    case MenuChoice::Kind::Quit:
        close();
        return;
    case MenuChoice::Kind::Start:
        doProgramfromMenu(c.program, settings_, launcher_, prompter_);
        return;
    }
}

void LauncherWindow::editAction(const QString& action)
{
    // Null when no widget of this application has the focus; the command then does nothing.
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return;
    // Maps action names to Qt slot names, which differ in case for selectAll. An action that is
    // not listed gives null and ends without a call.
    static const QHash<QString, const char*> editSlots{{QStringLiteral("undo"), "undo"},
                                                       {QStringLiteral("cut"), "cut"},
                                                       {QStringLiteral("copy"), "copy"},
                                                       {QStringLiteral("paste"), "paste"},
                                                       {QStringLiteral("selectall"), "selectAll"}};
    // The method table is searched by full signature, such as "copy()", while invokeMethod takes
    // the bare name. Asking first means that a focused widget without the slot, such as a push
    // button, is passed over quietly.
    if (const char* slot = editSlots.value(action, nullptr);
        slot && w->metaObject()->indexOfMethod(QByteArray(slot).append("()").constData()) >= 0)
        QMetaObject::invokeMethod(w, slot);
}

} // namespace mb
