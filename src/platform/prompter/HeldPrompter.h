#pragma once

#include "platform/prompter/Prompter.h"

#include <QVector>

namespace mb {

// Keeps the messages and notices of a step that runs inside a transaction,
// so that no box shows while the transaction is open; replay() shows them
// once it is over. Questions and dialogs are not for such a step: they take
// their default or cancel.
class HeldPrompter : public Prompter {
public:
    void message(const QString& text, const QString& title, Icon icon) override
    {
        held_ << Held{text, title, icon, -1};
    }
    void notice(const QString& text, const QString& title, Icon icon, int ms) override
    {
        held_ << Held{text, title, icon, ms};
    }
    // The work a passing notice tells of is over by the time it could show.
    std::unique_ptr<PassingNotice> showWhile(const QString&, const QString&, Icon) override { return {}; }
    void passing(const QString& text, const QString& title, Icon icon, int ms) override
    {
        held_ << Held{text, title, icon, ms, true};
    }
    Answer ask(const QString&, const QString&, Icon, Buttons, Answer defaultAnswer) override
    {
        return defaultAnswer;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QStringList> openFiles(const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }

    // Shows what was held, in order, and forgets it.
    void replay(Prompter& to)
    {
        for (const Held& h : held_) {
            if (h.passing)
                to.passing(h.text, h.title, h.icon, h.ms);
            else if (h.ms < 0)
                to.message(h.text, h.title, h.icon);
            else
                to.notice(h.text, h.title, h.icon, h.ms);
        }
        held_.clear();
    }
    bool isEmpty() const { return held_.isEmpty(); }

private:
    struct Held {
        QString text;
        QString title;
        Icon icon;
        int ms; // a notice's time; -1 for a message box
        bool passing = false;
    };
    QVector<Held> held_;
};

} // namespace mb
