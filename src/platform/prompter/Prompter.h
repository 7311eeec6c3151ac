#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;

namespace mb {

// The system's message-box icons, by their numbers.
enum class Icon : int { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Every message box, timed notice, question and file, folder, input or print
// dialog goes through this, so a test can script the answers. It holds no
// widget types: the cores that show messages link no Widgets.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A box with one OK button; returns when it is closed.
    virtual void message(const QString& text, const QString& title, Icon icon) = 0;
    // A box that closes itself after `ms` milliseconds, or sooner when the user closes it.
    virtual void notice(const QString& text, const QString& title, Icon icon, int ms) = 0;
    // A question; `defaultAnswer` is the button Enter presses. Closing the box
    // answers Cancel, or No when there is no Cancel button.
    virtual Answer ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
                       Answer defaultAnswer) = 0;

    // Dialogs give nothing when the user cancels.
    virtual std::optional<QString> openFile(const QString& caption, const QString& folder,
                                            const QString& filter) = 0;
    virtual std::optional<QStringList> openFiles(const QString& caption, const QString& folder,
                                                 const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& caption, const QString& file,
                                            const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(const QString& caption, const QString& folder) = 0;
    virtual std::optional<QString> inputText(const QString& title, const QString& label,
                                             const QString& text) = 0;
    // The print dialog over `printer`; true when the user chose to print.
    virtual bool choosePrinter(QPrinter& printer, const QString& title) = 0;

    // The system's usual box: exclamation icon, OK, title "Warning".
    void warn(const QString& text) { message(text, QStringLiteral("Warning"), Icon::Exclamation); }
    // Yes or No with No as the default; true for Yes.
    bool askYesNo(const QString& text, const QString& title = QStringLiteral("Warning"),
                  Icon icon = Icon::Question)
    {
        return ask(text, title, icon, Buttons::YesNo, Answer::No) == Answer::Yes;
    }
};

} // namespace mb
