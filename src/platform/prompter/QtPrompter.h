#pragma once

#include "platform/clock/Clock.h"
#include "platform/prompter/Prompter.h"

#include <QPointer>

class QWidget;

namespace mb {

// The prompter of the running program: Qt's message boxes and dialogs, over
// the window in front unless a parent is given. Timed notices close on `clock`.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr, Clock& clock = systemClock());

    void message(const QString& text, const QString& title, Icon icon) override;
    void notice(const QString& text, const QString& title, Icon icon, int ms) override;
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

private:
    QWidget* parent() const;
    QPointer<QWidget> parent_;
    Clock& clock_;
};

// Texts from the tables break lines with carriage returns; Qt's labels want
// line feeds.
QString displayText(const QString& text);

} // namespace mb
