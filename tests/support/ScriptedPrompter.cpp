/*
 * Answers the program's prompts from a script queued beforehand and records each one, so that a
 * test runs without windows. The expect and answer methods append steps; each prompt method
 * describes what it would show and hands that to take(), which records it, compares it with the
 * first step and uses that step up when the kind matches. What does not fit goes to fail(). The
 * serial numbers take() gives out tie passing notices and progress windows to the objects that
 * take them down. A test ends with verifyDone(), which reports the steps nobody asked for.
 */
#include "support/ScriptedPrompter.h"

#include "platform/db/Database.h"

#include <QPrinter>

namespace mb {

ScriptedPrompter::ScriptedPrompter() = default;

QString ScriptedPrompter::kindName(Kind k)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind that has no name here.
    switch (k) {
    case Kind::Message:
        return QStringLiteral("message");
    case Kind::Notice:
        return QStringLiteral("notice");
    case Kind::Passing:
        return QStringLiteral("passing notice");
    case Kind::Question:
        return QStringLiteral("question");
    case Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case Kind::OpenFiles:
        return QStringLiteral("open-files dialog");
    case Kind::SaveFile:
        return QStringLiteral("save-file dialog");
    case Kind::Folder:
        return QStringLiteral("folder dialog");
    case Kind::Input:
        return QStringLiteral("input dialog");
    case Kind::Print:
        return QStringLiteral("print dialog");
    case Kind::Progress:
        return QStringLiteral("progress window");
    }
    return {};
}

// Steps are met strictly in the order they were pushed, since take() looks at the first one alone.
// Returning the prompter lets a test chain its steps.
ScriptedPrompter& ScriptedPrompter::push(Step s)
{
    script_.append(std::move(s));
    return *this;
}

namespace {
ScriptedPrompter::Shown prompt(ScriptedPrompter::Kind kind, Icon icon, const QString& title,
                               const QString& text)
{
    ScriptedPrompter::Shown s;
    s.kind = kind;
    s.icon = icon;
    s.title = title;
    s.text = text;
    return s;
}
} // namespace

ScriptedPrompter& ScriptedPrompter::expectMessage(const QString& containing)
{
    return push(step(Kind::Message, containing));
}

ScriptedPrompter& ScriptedPrompter::expectNotice(const QString& containing)
{
    return push(step(Kind::Notice, containing));
}

ScriptedPrompter& ScriptedPrompter::expectPassing(const QString& containing)
{
    return push(step(Kind::Passing, containing));
}

// `steps` is the number of step() calls that may go on; 0 cancels at the first call.
ScriptedPrompter& ScriptedPrompter::cancelProgressAfter(int steps, const QString& containing)
{
    Step s = step(Kind::Progress, containing);
    s.goOnSteps = steps;
    return push(s);
}

// The answer is handed back as given, without a check that the question offers such a button.
ScriptedPrompter& ScriptedPrompter::answer(Answer a, const QString& containing)
{
    Step s = step(Kind::Question, containing);
    s.answer = a;
    return push(s);
}

namespace {
// An empty optional stays empty and means a cancelled dialog; a value becomes a list of one, so
// that dialogs for one file and for several share the same field of a step.
std::optional<QStringList> one(const std::optional<QString>& s)
{
    if (!s)
        return std::nullopt;
    return QStringList{*s};
}
} // namespace

// `containing` is looked for in the dialog's caption, not in its folder or filter. The same holds
// for the other file and folder dialogs.
ScriptedPrompter& ScriptedPrompter::answerOpenFile(std::optional<QString> file, const QString& containing)
{
    Step s = step(Kind::OpenFile, containing);
    s.texts = one(file);
    return push(s);
}

ScriptedPrompter& ScriptedPrompter::answerOpenFiles(std::optional<QStringList> files,
                                                    const QString& containing)
{
    Step s = step(Kind::OpenFiles, containing);
    s.texts = std::move(files);
    return push(s);
}

ScriptedPrompter& ScriptedPrompter::answerSaveFile(std::optional<QString> file, const QString& containing)
{
    Step s = step(Kind::SaveFile, containing);
    s.texts = one(file);
    return push(s);
}

ScriptedPrompter& ScriptedPrompter::answerFolder(std::optional<QString> folder, const QString& containing)
{
    Step s = step(Kind::Folder, containing);
    s.texts = one(folder);
    return push(s);
}

// Here `containing` is looked for in the label, not in the title or the text offered.
ScriptedPrompter& ScriptedPrompter::answerInput(std::optional<QString> text, const QString& containing)
{
    Step s = step(Kind::Input, containing);
    s.texts = one(text);
    return push(s);
}

ScriptedPrompter& ScriptedPrompter::answerPrint(bool accept, const QString& pdfFile)
{
    // No text is asked for, so a print dialog with any title uses this step.
    Step s = step(Kind::Print, {});
    s.accept = accept;
    s.pdfFile = pdfFile;
    return push(s);
}

// Progress windows are left out, though take() treats them as messages; texts(Kind::Progress)
// gives those.
QStringList ScriptedPrompter::messageTexts() const
{
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == Kind::Message || s.kind == Kind::Notice || s.kind == Kind::Passing)
            out << s.text;
    return out;
}

QStringList ScriptedPrompter::passingUp() const
{
    QStringList out;
    // 0 in passingUp_ means that no notice is up. Serials grow with each prompt, so at most one
    // notice matches.
    for (const Shown& s : shown_)
        if (s.kind == Kind::Passing && s.serial == *passingUp_)
            out << s.text;
    return out;
}

QStringList ScriptedPrompter::texts(Kind kind) const
{
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == kind)
            out << s.text;
    return out;
}

QStringList ScriptedPrompter::titled(Kind kind) const
{
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == kind)
            out << s.title + QStringLiteral(": ") + s.text;
    return out;
}

void ScriptedPrompter::fail(const QString& what)
{
    // With a handler set, failures go to it alone and failures_ does not grow.
    if (onFailure_)
        onFailure_(what);
    else
        failures_ << what;
}

// Gives the step that fits the prompt, or nothing, on which the callers fall back to a cancelled
// dialog or the like. `checked` is the text that the step's `containing` is compared with, which
// for file dialogs differs from the recorded text.
std::optional<ScriptedPrompter::Step> ScriptedPrompter::take(const Shown& shown, const QString& checked)
{
    // Recorded before any check, so that prompts which fail are listed too, and so that callers
    // can read the new serial from shown_.last() afterwards.
    shown_.append(shown);
    shown_.last().serial = ++serial_;
    // Callers change passingUp_ only after take() returns, so this tells of a notice that was up
    // before this prompt.
    shown_.last().overPassing = *passingUp_ != 0;
    const bool isMessage = shown.kind == Kind::Message || shown.kind == Kind::Notice ||
                           shown.kind == Kind::Passing || shown.kind == Kind::Progress;
    const QString what = QStringLiteral("%1 \"%2\": %3").arg(kindName(shown.kind), shown.title, checked);
    // The other program waits for the lock as long as the box is up.
    if (const QString locked = db::Database::writeLockedFile(); !locked.isEmpty())
        fail(QStringLiteral("%1 shown while the write lock of %2 is held").arg(what, locked));
    // The script comes before the general leave for messages: with expectMessage("saved") first, a
    // message box saying "deleted" uses up that step and fails, even while messages are allowed.
    if (!script_.isEmpty() && script_.first().kind == shown.kind) {
        Step s = script_.takeFirst();
        if (!s.containing.isEmpty() && !checked.contains(s.containing))
            fail(QStringLiteral("expected a %1 containing \"%2\", got %3")
                     .arg(kindName(s.kind), s.containing, what));
        // The step is returned even when its text did not fit, so the run goes on with the
        // scripted answer and verifyDone() does not report the same step again.
        return s;
    }
    // These kinds need no answer, so they may pass unscripted and leave the script as it is: a
    // question scripted next still waits for its question.
    if (isMessage && messagesAllowed_)
        return std::nullopt;
    // A prompt of the wrong kind leaves the first step in place for a later prompt.
    if (script_.isEmpty())
        fail(QStringLiteral("unexpected %1 (nothing scripted)").arg(what));
    else
        fail(QStringLiteral("unexpected %1 (the script expects a %2 next)")
                 .arg(what, kindName(script_.first().kind)));
    return std::nullopt;
}

bool ScriptedPrompter::verifyDone()
{
    for (const Step& s : script_)
        fail(QStringLiteral("scripted %1%2 was never shown")
                 .arg(kindName(s.kind), s.containing.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" containing \"%1\"").arg(s.containing)));
    // Taken before the script is cleared. It tells only of steps left over; failures reported
    // earlier do not make it false.
    const bool done = script_.isEmpty();
    script_.clear();
    return done;
}

void ScriptedPrompter::reset()
{
    // The failure handler stays, and serial_ goes on counting, so a notice or progress object from
    // before the reset cannot take down one shown after it.
    shown_.clear();
    script_.clear();
    failures_.clear();
    *passingUp_ = 0;
    *progressUp_ = {};
    messagesAllowed_ = true;
}

void ScriptedPrompter::message(const QString& text, const QString& title, Icon icon)
{
    take(prompt(Kind::Message, icon, title, text), text);
}

void ScriptedPrompter::notice(const QString& text, const QString& title, Icon icon, int ms)
{
    Shown s = prompt(Kind::Notice, icon, title, text);
    // The duration is only recorded; nothing waits for it.
    s.ms = ms;
    take(s, text);
}

namespace {
// Takes the notice down unless a newer one has replaced it.
class ScriptedPassing : public PassingNotice {
public:
    // The weak pointer lets the notice object outlive the prompter.
    ScriptedPassing(std::weak_ptr<int> up, int serial) : up_(std::move(up)), serial_(serial) {}
    ~ScriptedPassing() override
    {
        // With notice 5 replaced by notice 8, destroying the object of 5 finds 8 here and leaves
        // it up.
        if (const auto up = up_.lock(); up && *up == serial_)
            *up = 0;
    }

private:
    std::weak_ptr<int> up_;
    int serial_;
};
} // namespace

namespace {
// Goes on for its scripted steps, then cancelled; takes itself down unless a
// newer progress window has replaced it.
template <class Up>
class ScriptedProgress : public Progress {
public:
    ScriptedProgress(std::weak_ptr<Up> up, int serial, int goOnSteps)
        : up_(std::move(up)), serial_(serial), goOnSteps_(goOnSteps)
    {
    }
    ~ScriptedProgress() override
    {
        if (const auto up = up_.lock(); up && up->serial == serial_)
            *up = {};
    }
    // With goOnSteps_ at 2 the calls give true, true, then false from there on. A negative value
    // never cancels. The progress figures passed in are ignored.
    bool step(int, int) override { return goOnSteps_ < 0 || ++steps_ <= goOnSteps_; }

private:
    std::weak_ptr<Up> up_;
    int serial_;
    int goOnSteps_;
    int steps_ = 0;
};
} // namespace

std::unique_ptr<Progress> ScriptedPrompter::showProgress(const QString& text, const QString& title)
{
    const std::optional<Step> scripted = take(prompt(Kind::Progress, Icon::None, title, text), text);
    *progressUp_ = {shown_.last().serial, text};
    // Without a scripted step the window gets -1 and so runs to its end.
    return std::make_unique<ScriptedProgress<ProgressUp>>(progressUp_, progressUp_->serial,
                                                          scripted ? scripted->goOnSteps : -1);
}

// The notice counts as up for as long as the caller keeps the returned object; dropping the result
// takes it down at once.
std::unique_ptr<PassingNotice> ScriptedPrompter::showWhile(const QString& text, const QString& title,
                                                           Icon icon)
{
    take(prompt(Kind::Passing, icon, title, text), text);
    *passingUp_ = shown_.last().serial;
    return std::make_unique<ScriptedPassing>(passingUp_, *passingUp_);
}

// A timed notice is recorded but never counts as up afterwards, and it also ends one that
// showWhile() put up.
void ScriptedPrompter::passing(const QString& text, const QString& title, Icon icon, int ms)
{
    Shown s = prompt(Kind::Passing, icon, title, text);
    s.ms = ms;
    take(s, text);
    *passingUp_ = 0;
}

Answer ScriptedPrompter::ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
                             Answer defaultAnswer)
{
    // The default answer is recorded for tests to check but does not decide the result: an
    // unscripted Yes/No question gives No even when its default is Yes.
    Shown s = prompt(Kind::Question, icon, title, text);
    s.buttons = buttons;
    s.defaultAnswer = defaultAnswer;
    const auto step = take(s, text);
    if (step)
        return step->answer;
    // Unscripted: the safe way out, as the Escape key would give.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> ScriptedPrompter::openFile(const QString& caption, const QString& folder,
                                                  const QString& filter)
{
    // The folder and filter are recorded as one text with a bar between them, such as
    // "/photos|*.jpg", which texts(Kind::OpenFile) then gives.
    const auto step =
        take(prompt(Kind::OpenFile, Icon::None, caption, folder + QLatin1Char('|') + filter), caption);
    if (!step || !step->texts || step->texts->isEmpty())
        return std::nullopt;
    return step->texts->first();
}

std::optional<QStringList> ScriptedPrompter::openFiles(const QString& caption, const QString& folder,
                                                       const QString& filter)
{
    const auto step =
        take(prompt(Kind::OpenFiles, Icon::None, caption, folder + QLatin1Char('|') + filter), caption);
    // Unlike the dialogs for a single file, a scripted empty list comes back as an empty list and
    // not as a cancelled dialog.
    if (!step)
        return std::nullopt;
    return step->texts;
}

std::optional<QString> ScriptedPrompter::saveFile(const QString& caption, const QString& file,
                                                  const QString& filter)
{
    // The file name offered stands before the bar in the recorded text, so a test can check what
    // the program suggests.
    const auto step =
        take(prompt(Kind::SaveFile, Icon::None, caption, file + QLatin1Char('|') + filter), caption);
    if (!step || !step->texts || step->texts->isEmpty())
        return std::nullopt;
    return step->texts->first();
}

std::optional<QString> ScriptedPrompter::chooseFolder(const QString& caption, const QString& folder)
{
    const auto step = take(prompt(Kind::Folder, Icon::None, caption, folder), caption);
    if (!step || !step->texts || step->texts->isEmpty())
        return std::nullopt;
    return step->texts->first();
}

std::optional<QString> ScriptedPrompter::inputText(const QString& title, const QString& label,
                                                   const QString& text)
{
    const auto step = take(prompt(Kind::Input, Icon::None, title, label + QLatin1Char('|') + text), label);
    // This tests the list, not the string: a scripted empty string is returned as an empty text,
    // while a scripted empty optional cancels.
    if (!step || !step->texts || step->texts->isEmpty())
        return std::nullopt;
    return step->texts->first();
}

bool ScriptedPrompter::choosePrinter(QPrinter& printer, const QString& title)
{
    // The document name is what the dialog offers as a file name for printing to a file.
    const auto step = take(prompt(Kind::Print, Icon::None, title, printer.docName()), title);
    // A refused or unscripted dialog leaves the printer untouched.
    if (!step || !step->accept)
        return false;
    // The caller's printer is changed in place, so what it prints next goes to this PDF file. With
    // no file scripted, the dialog is accepted and the printer keeps its settings.
    if (!step->pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(step->pdfFile);
    }
    return true;
}

} // namespace mb
