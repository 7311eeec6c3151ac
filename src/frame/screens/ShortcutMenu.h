#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

namespace mb {

// A prompt that is a separator line.
inline const QString kMenuSeparator = QStringLiteral("\\-");

// The shortcut menu of the menu host (objmainform.shortMenu): the caller hands
// over its prompts in the order shown and acts on the number of the line
// chosen. Lines count from 1 and separators take a number too, so in "A",
// "\-", "B" the line "B" is 3. In a prompt "\<" marks the next letter as the
// line's access key, and a "\" in front of the whole prompt shows the line
// greyed: it keeps its number and cannot be chosen.
class ShortcutMenu {
public:
    virtual ~ShortcutMenu();
    // ShowMenu: shows the menu at the mouse pointer and waits; gives the
    // chosen line's number, 0 when the menu was closed without a choice.
    virtual int showMenu(const QStringList& prompts) = 0;
};

bool isMenuSeparator(const QString& prompt);
// The prompt shown greyed (without its access key), or as it is when
// `greyed` is false. A line whose text begins with a backslash cannot be
// greyed.
QString greyedPrompt(const QString& prompt, bool greyed = true);
bool isMenuGreyed(const QString& prompt);
// What the line shows: "\<" becomes Qt's access-key mark, a literal & is
// kept, the greyed mark goes.
QString menuCaption(const QString& prompt);
// The prompt without its access-key and greyed marks ("\<Print" gives "Print").
QString menuText(const QString& prompt);

// The menu drawn with a QMenu.
class PopupShortcutMenu : public ShortcutMenu {
public:
    // `parent` gives the menu its style and font; it may be null.
    explicit PopupShortcutMenu(QWidget* parent = nullptr) : parent_(parent) {}
    int showMenu(const QStringList& prompts) override;

private:
    QWidget* parent_;
};

// A menu for tests: records each menu shown and answers from a script, in
// order. A menu with nothing scripted, or a scripted line that is a
// separator, greyed or not in the menu, is reported to the failure handler
// and answered 0.
class ScriptedShortcutMenu : public ShortcutMenu {
public:
    // The next menu chooses line `line` (counted as showMenu counts).
    ScriptedShortcutMenu& choose(int line);
    // The next menu chooses the line whose prompt, without its access-key mark, is `text`.
    ScriptedShortcutMenu& choose(const QString& text);
    // The next menu is closed without a choice.
    ScriptedShortcutMenu& cancel();

    int showMenu(const QStringList& prompts) override;

    const QVector<QStringList>& shown() const { return shown_; }
    int pending() const { return int(script_.size()); }
    // Reports every scripted answer left unused; true when none was.
    bool verifyDone();

    void setFailureHandler(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
    const QStringList& failures() const { return failures_; }

private:
    struct Step {
        int line = 0;
        QString text; // chosen by text when not empty
    };
    void fail(const QString& what);

    QVector<Step> script_;
    QVector<QStringList> shown_;
    QStringList failures_;
    std::function<void(const QString&)> onFailure_;
};

} // namespace mb
