#pragma once

#include "platform/prompter/Prompter.h"

#include <QVector>

#include <functional>
#include <memory>

namespace mb {

// A prompter for tests: records every prompt and answers questions and
// dialogs from a script, in order. A question or dialog with nothing scripted
// for it, a script step of another kind, or a message while messages are not
// allowed, is reported to the failure handler (the test harness turns it into
// a test failure) and answered as if the user had cancelled. Any prompt shown
// while a connection of this thread holds a database's write lock is
// reported too (and answered as scripted).
class ScriptedPrompter : public Prompter {
public:
    enum class Kind {
        Message,
        Notice,
        Passing,
        Question,
        OpenFile,
        OpenFiles,
        SaveFile,
        Folder,
        Input,
        Print,
        Progress
    };

    struct Shown {
        Kind kind = Kind::Message;
        Icon icon = Icon::None;
        QString title;
        QString text; // dialogs: what they were given (the print dialog: the document name)
        int ms = 0;   // notices: how long the box stays; passing notices held by work: 0
        int serial = 0;
        bool overPassing = false; // a held passing notice still showed when this came
        Buttons buttons = Buttons::Ok;
        Answer defaultAnswer = Answer::Ok;
    };

    ScriptedPrompter();

    // Script steps, taken in order. `containing`, when given, must occur in the
    // prompt's text (or caption, for dialogs).
    ScriptedPrompter& expectMessage(const QString& containing = {});
    ScriptedPrompter& expectNotice(const QString& containing = {});
    ScriptedPrompter& expectPassing(const QString& containing = {});
    ScriptedPrompter& answer(Answer a, const QString& containing = {});
    ScriptedPrompter& answerOpenFile(std::optional<QString> file, const QString& containing = {});
    ScriptedPrompter& answerOpenFiles(std::optional<QStringList> files, const QString& containing = {});
    ScriptedPrompter& answerSaveFile(std::optional<QString> file, const QString& containing = {});
    ScriptedPrompter& answerFolder(std::optional<QString> folder, const QString& containing = {});
    ScriptedPrompter& answerInput(std::optional<QString> text, const QString& containing = {});
    // Accepts or cancels the print dialog; an accepted dialog can send the
    // printer to a PDF file.
    ScriptedPrompter& answerPrint(bool accept, const QString& pdfFile = {});
    // The next progress window: its first `steps` steps go on, then the user
    // cancels it. A progress window nothing is scripted for is recorded, like
    // a message, and never cancelled.
    ScriptedPrompter& cancelProgressAfter(int steps, const QString& containing = {});

    // Messages and notices that are not scripted are recorded and allowed
    // unless this is switched off.
    void setMessagesAllowed(bool allowed) { messagesAllowed_ = allowed; }
    bool messagesAllowed() const { return messagesAllowed_; }

    // Called with a description of each unexpected prompt. Without a handler
    // the descriptions are kept in failures().
    void setFailureHandler(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
    const QStringList& failures() const { return failures_; }

    const QVector<Shown>& shown() const { return shown_; }
    // The texts of every message and notice, passing ones too, in order.
    QStringList messageTexts() const;
    // The texts of the passing notices showing now: those whose work still
    // holds them (the last one only, as a new one replaces the one before).
    QStringList passingUp() const;
    // The text of the progress window showing now: its work still holds it.
    // Empty when none shows.
    QString progressUp() const { return progressUp_->text; }
    // The texts of every prompt of one kind, in order.
    QStringList texts(Kind kind) const;
    // "title: text" of every prompt of one kind, in order.
    QStringList titled(Kind kind) const;
    const Shown* last() const { return shown_.isEmpty() ? nullptr : &shown_.last(); }
    int pending() const { return int(script_.size()); }

    // Reports every script step left unused; true when none was.
    bool verifyDone();
    // Forgets what was shown; the script stays.
    void clearShown() { shown_.clear(); }
    // Forgets the record and the script; messages allowed again.
    void reset();

    void message(const QString& text, const QString& title, Icon icon) override;
    void notice(const QString& text, const QString& title, Icon icon, int ms) override;
    std::unique_ptr<PassingNotice> showWhile(const QString& text, const QString& title, Icon icon) override;
    void passing(const QString& text, const QString& title, Icon icon, int ms = kPassingMs) override;
    Answer ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
               Answer defaultAnswer) override;
    std::optional<QString> openFile(const QString& caption, const QString& folder,
                                    const QString& filter) override;
    std::optional<QStringList> openFiles(const QString& caption, const QString& folder,
                                         const QString& filter) override;
    std::optional<QString> saveFile(const QString& caption, const QString& file,
                                    const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& caption, const QString& folder) override;
    std::optional<QString> inputText(const QString& title, const QString& label,
                                     const QString& text) override;
    bool choosePrinter(QPrinter& printer, const QString& title) override;
    std::unique_ptr<Progress> showProgress(const QString& text, const QString& title) override;

    static QString kindName(Kind k);

private:
    struct Step {
        Kind kind = Kind::Message;
        QString containing;
        Answer answer = Answer::Ok;
        std::optional<QStringList> texts; // file, folder or input answers
        bool accept = false;
        QString pdfFile;
        int goOnSteps = -1; // progress: the steps before the user cancels; -1 never
    };
    static Step step(Kind kind, const QString& containing)
    {
        Step s;
        s.kind = kind;
        s.containing = containing;
        return s;
    }
    ScriptedPrompter& push(Step s);
    // The step for a prompt of `kind`, or nothing (reported when not allowed).
    std::optional<Step> take(const Shown& shown, const QString& checked);
    void fail(const QString& what);

    QVector<Shown> shown_;
    QVector<Step> script_;
    QStringList failures_;
    std::function<void(const QString&)> onFailure_;
    bool messagesAllowed_ = true;
    int serial_ = 0;
    // The serial of the held passing notice showing now, 0 for none; its
    // holder may outlive the prompter.
    std::shared_ptr<int> passingUp_ = std::make_shared<int>(0);
    // The progress window showing now (serial 0 for none), shared with its holder.
    struct ProgressUp {
        int serial = 0;
        QString text;
    };
    std::shared_ptr<ProgressUp> progressUp_ = std::make_shared<ProgressUp>();
};

} // namespace mb
