#pragma once

#include "platform/clock/Clock.h"
#include "platform/prompter/Prompter.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace mb {

class PassingBox;

// The prompter of the running program: Qt's message boxes and dialogs, over
// the window in front unless a parent is given. Timed and passing notices
// close on `clock`.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr, Clock& clock = systemClock());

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

    // Told of a box or dialog about to show while a connection of this
    // thread holds a database's write lock (its file, then the box's text):
    // the other program waits as long as the box is up. The box still shows.
    using LockReport = std::function<void(const QString& file, const QString& prompt)>;
    void setLockReport(LockReport report) { lockReport_ = std::move(report); }

private:
    QWidget* parent() const;
    void checkLock(const QString& prompt) const;
    PassingBox* openPassing(const QString& text, const QString& title, Icon icon);
    QPointer<QWidget> parent_;
    QPointer<QWidget> passing_; // the passing notice showing now
    QString lastSaveFolder_;    // where the last file was saved
    Clock& clock_;
    LockReport lockReport_;
};

// Where a save dialog starts for `file`: a file with a folder there; a bare
// name in `lastFolder`, or without one in the user's documents folder (their
// home when there is none).
QString saveStart(const QString& file, const QString& lastFolder);

// Texts from the tables break lines with carriage returns; Qt's labels want
// line feeds.
QString displayText(const QString& text);

} // namespace mb
