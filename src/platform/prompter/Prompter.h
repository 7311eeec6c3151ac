#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace mb {

// The system's message-box icons, by their numbers.
enum class Icon : int { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// A passing notice held by the work it tells of: destroying it removes the notice.
class PassingNotice {
public:
    virtual ~PassingNotice() = default;
};

// A progress window held by the work it shows: destroying it closes the window.
class Progress {
public:
    virtual ~Progress() = default;
    // Shows that `done` of `total` are done; false once the user has cancelled.
    virtual bool step(int done, int total) = 0;
};

// How long a passing notice that no work holds stays when nobody touches anything.
inline constexpr int kPassingMs = 2000;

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
    // A passing notice over work that runs now: it shows at once, has no
    // button, is never modal (the window beneath keeps the keyboard and the
    // mouse) and goes when the returned holder is destroyed, or sooner at the
    // user's next key press or click. A new passing notice replaces the last.
    [[nodiscard]] virtual std::unique_ptr<PassingNotice> showWhile(const QString& text, const QString& title,
                                                                   Icon icon) = 0;
    // A passing notice that no work holds: it goes at the user's next key
    // press or click, or by itself after `ms` milliseconds.
    virtual void passing(const QString& text, const QString& title, Icon icon, int ms = kPassingMs) = 0;
    // A question; `defaultAnswer` is the button Enter presses. Closing the box
    // answers Cancel, or No when there is no Cancel button.
    virtual Answer ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
                       Answer defaultAnswer) = 0;

    // Dialogs give nothing when the user cancels.
    virtual std::optional<QString> openFile(const QString& caption, const QString& folder,
                                            const QString& filter) = 0;
    virtual std::optional<QStringList> openFiles(const QString& caption, const QString& folder,
                                                 const QString& filter) = 0;
    // A bare file name starts in the folder of the last save, at first the
    // user's documents folder.
    virtual std::optional<QString> saveFile(const QString& caption, const QString& file,
                                            const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(const QString& caption, const QString& folder) = 0;
    virtual std::optional<QString> inputText(const QString& title, const QString& label,
                                             const QString& text) = 0;
    // The print dialog over `printer`; true when the user chose to print.
    virtual bool choosePrinter(QPrinter& printer, const QString& title) = 0;

    // A progress window with a Cancel button over work the window's thread
    // does a batch at a time: it shows at once, is never modal (the window
    // beneath answers between batches) and goes when the holder is
    // destroyed. A prompter that answers by itself shows nothing, and
    // nobody cancels.
    [[nodiscard]] virtual std::unique_ptr<Progress> showProgress(const QString& text, const QString& title);

    // The system's usual box: exclamation icon, OK, title "Warning".
    void warn(const QString& text) { message(text, QStringLiteral("Warning"), Icon::Exclamation); }
    // Yes or No with No as the default; true for Yes.
    bool askYesNo(const QString& text, const QString& title = QStringLiteral("Warning"),
                  Icon icon = Icon::Question)
    {
        return ask(text, title, icon, Buttons::YesNo, Answer::No) == Answer::Yes;
    }
};

inline std::unique_ptr<Progress> Prompter::showProgress(const QString&, const QString&)
{
    struct Unwatched : Progress {
        bool step(int, int) override { return true; }
    };
    return std::make_unique<Unwatched>();
}

} // namespace mb
