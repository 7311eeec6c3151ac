/*
 * Reads the backslash marks in menu prompts and turns a choice into the prompt's number, which is
 * its place in the list plus one. The small functions at the top decode the marks; the popup menu
 * uses them to build a QMenu and the scripted menu uses the same ones to judge its answers, so
 * both agree on what is greyed or a separator. Answers are queued with choose or cancel, used up
 * by showMenu, and checked for leftovers by verifyDone.
 */
#include "frame/screens/ShortcutMenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace mb {

ShortcutMenu::~ShortcutMenu() = default;

bool isMenuSeparator(const QString& prompt)
{
    return prompt.trimmed() == kMenuSeparator;
}

// "\Print" is greyed; "\<Print" only has an access key, "\\server" is a path, and a lone "\" is
// too short to count.
bool isMenuGreyed(const QString& prompt)
{
    if (prompt.size() < 2 || prompt.at(0) != QLatin1Char('\\') || isMenuSeparator(prompt))
        return false;
    // Two backslashes begin a network path, which a line may show.
    const QChar next = prompt.at(1);
    return next != QLatin1Char('<') && next != QLatin1Char('-') && next != QLatin1Char('\\');
}

QString greyedPrompt(const QString& prompt, bool greyed)
{
    if (!greyed || isMenuGreyed(prompt))
        return prompt;
    // A greyed line has no access key.
    const QString text = menuText(prompt);
    // "\<Print" becomes "\Print". Text that itself begins with a backslash gets no mark, because
    // two in a row would read as a path.
    return text.startsWith(QLatin1Char('\\')) ? text : QStringLiteral("\\") + text;
}

namespace {

QString withoutGreyedMark(const QString& prompt)
{
    return isMenuGreyed(prompt) ? prompt.mid(1) : prompt;
}

} // namespace

// "\<Save & Exit" becomes "&Save && Exit": the mark turns into Qt's single &, and a real & is
// doubled so that Qt shows it.
QString menuCaption(const QString& shown)
{
    const QString prompt = withoutGreyedMark(shown);
    QString out;
    out.reserve(prompt.size() + 2);
    for (int i = 0; i < prompt.size(); ++i) {
        const QChar c = prompt.at(i);
        if (c == QLatin1Char('\\') && i + 1 < prompt.size() && prompt.at(i + 1) == QLatin1Char('<')) {
            out += QLatin1Char('&');
            ++i;
        } else if (c == QLatin1Char('&')) {
            out += QStringLiteral("&&");
        } else {
            out += c;
        }
    }
    return out;
}

QString menuText(const QString& prompt)
{
    return withoutGreyedMark(prompt).remove(QStringLiteral("\\<"));
}

int PopupShortcutMenu::showMenu(const QStringList& prompts)
{
    QMenu menu(parent_);
    menu.setObjectName(QStringLiteral("shortMenu"));
    for (int i = 0; i < prompts.size(); ++i) {
        if (isMenuSeparator(prompts.at(i))) {
            menu.addSeparator();
            continue;
        }
        // An empty prompt holds its place in the numbering and shows no line.
        if (prompts.at(i).trimmed().isEmpty())
            continue;
        QAction* a = menu.addAction(menuCaption(prompts.at(i)));
        // The number is taken from the list, not from the QMenu, so separators and empty prompts
        // still count.
        a->setData(i + 1);
        a->setEnabled(!isMenuGreyed(prompts.at(i)));
    }
    // exec waits for the user and gives null when the menu is dismissed. The action belongs to the
    // local menu, so its number is read before returning.
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

ScriptedShortcutMenu& ScriptedShortcutMenu::choose(int line)
{
    script_.append(Step{line, {}});
    return *this;
}

ScriptedShortcutMenu& ScriptedShortcutMenu::choose(const QString& text)
{
    script_.append(Step{0, text});
    return *this;
}

ScriptedShortcutMenu& ScriptedShortcutMenu::cancel()
{
    return choose(0);
}

int ScriptedShortcutMenu::showMenu(const QStringList& prompts)
{
    // Recorded before the script is consulted, so shown() also holds menus whose answer failed.
    shown_.append(prompts);
    if (script_.isEmpty()) {
        fail(QStringLiteral("a shortcut menu came up with nothing scripted: ") +
             prompts.join(QStringLiteral(" | ")));
        return 0;
    }
    // The step is used up even when it turns out to be impossible, so the next menu gets the next
    // answer.
    const Step step = script_.takeFirst();
    if (!step.text.isEmpty()) {
        for (int i = 0; i < prompts.size(); ++i) {
            if (isMenuSeparator(prompts.at(i)) || menuText(prompts.at(i)) != step.text)
                continue;
            if (isMenuGreyed(prompts.at(i))) {
                fail(QStringLiteral("the shortcut menu's line \"%1\" is greyed: %2")
                         .arg(step.text, prompts.join(QStringLiteral(" | "))));
                return 0;
            }
            return i + 1;
        }
        fail(QStringLiteral("the shortcut menu has no line \"%1\": %2")
                 .arg(step.text, prompts.join(QStringLiteral(" | "))));
        return 0;
    }
    if (step.line == 0)
        return 0;
    // The range is tested first, since at() must not be given an index outside the list.
    if (step.line < 0 || step.line > prompts.size() || isMenuSeparator(prompts.at(step.line - 1)) ||
        isMenuGreyed(prompts.at(step.line - 1))) {
        fail(QStringLiteral("line %1 cannot be chosen in the shortcut menu: %2")
                 .arg(step.line)
                 .arg(prompts.join(QStringLiteral(" | "))));
        return 0;
    }
    return step.line;
}

bool ScriptedShortcutMenu::verifyDone()
{
    const bool done = script_.isEmpty();
    for (const Step& s : script_)
        fail(s.text.isEmpty()
                 ? QStringLiteral("a scripted shortcut-menu choice (line %1) was not used").arg(s.line)
                 : QStringLiteral("a scripted shortcut-menu choice (\"%1\") was not used").arg(s.text));
    // Leftovers are reported once; a second call finds an empty script and gives true.
    script_.clear();
    return done;
}

void ScriptedShortcutMenu::fail(const QString& what)
{
    // failures() collects only what no handler received.
    if (onFailure_)
        onFailure_(what);
    else
        failures_ << what;
}

} // namespace mb
