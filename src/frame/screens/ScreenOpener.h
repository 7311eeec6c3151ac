#pragma once

#include "frame/screens/Screen.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

namespace mb {

// Opens child screens by name. Screens never construct each other directly,
// so a test can run a real child or stand in a result.
class ScreenOpener {
public:
    virtual ~ScreenOpener();

protected:
    // Only a screen opens a child, through its contract (Screen::openChild<C>).
    friend class Screen;
    // Opens `name` modally over `caller` with `args` and waits until it closes.
    virtual ChildResult open(const QString& name, const QVariantMap& args, Screen& caller) = 0;
    // Opens `name` modeless over `caller` and returns at once; `closed` runs
    // when it closes, unless the caller has gone first. Gives the child, null
    // when none was made (then `closed` hears a cancel). Use
    // Screen::openModeless, which adds the protocol around it.
    virtual Screen* openModeless(const QString& name, const QVariantMap& args, Screen& caller,
                                 std::function<void(const ChildResult&)> closed) = 0;
};

// The program's opener: a registry of factories by screen name. A name
// without a factory is a screen that is not part of the program yet; the
// user is told so and the caller goes on as after a cancel.
class ScreenRegistry : public ScreenOpener {
public:
    void add(const QString& name, ScreenFactory factory);
    bool has(const QString& name) const;
    QStringList names() const;
    // Makes a screen (a main window, shown modeless by the program).
    std::unique_ptr<Screen> create(const QString& name, ScreenContext& context, const QVariantMap& args = {},
                                   QWidget* parent = nullptr) const;

protected:
    ChildResult open(const QString& name, const QVariantMap& args, Screen& caller) override;
    Screen* openModeless(const QString& name, const QVariantMap& args, Screen& caller,
                         std::function<void(const ChildResult&)> closed) override;

private:
    QHash<QString, ScreenFactory> factories_;
};

// Runs a child that has been made: exec() and collect its results.
ChildResult runChild(Screen& child);
// Shows a child that has been made modeless. The child belongs to its
// parent, the caller; it deletes itself once closed, after `closed` has had
// its result.
Screen* showModeless(std::unique_ptr<Screen> child, Screen& caller,
                     std::function<void(const ChildResult&)> closed);

// Opener for tests: a name either stands in a scripted result or runs a real
// screen from a factory; every call is recorded. A name with neither is
// reported to the failure handler (the harness makes it a test failure) and
// answered as a cancel.
class ScriptedOpener : public ScreenOpener {
public:
    struct Call {
        QString name;
        QVariantMap args;
        QString caller;
        bool modeless = false;
    };
    using StandIn = std::function<ChildResult(const QVariantMap& args, Screen& caller)>;

    void standIn(const QString& name, StandIn result);
    void standIn(const QString& name, ChildResult result);
    void runReal(const QString& name, ScreenFactory factory);
    // Called with each real child just before it runs (to drive it, e.g. with
    // a queued click); the hook stays until replaced.
    void onOpen(std::function<void(Screen& child)> hook) { hook_ = std::move(hook); }

    void setFailureHandler(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
    const QStringList& failures() const { return failures_; }

    const QVector<Call>& calls() const { return calls_; }
    QStringList openedNames() const;

protected:
    ChildResult open(const QString& name, const QVariantMap& args, Screen& caller) override;
    // A stand-in's result is heard from the event loop, as a real child's
    // would be once it closed; a real child runs modeless.
    Screen* openModeless(const QString& name, const QVariantMap& args, Screen& caller,
                         std::function<void(const ChildResult&)> closed) override;

private:
    // A real child of `name`, its hook run; null when `name` has no factory.
    std::unique_ptr<Screen> makeReal(const QString& name, const QVariantMap& args, Screen& caller);
    // The scripted answer of a name that is neither stood in nor real.
    ChildResult unexpected(const QString& name, const Screen& caller);

    QHash<QString, StandIn> standIns_;
    QHash<QString, ScreenFactory> factories_;
    std::function<void(Screen&)> hook_;
    QVector<Call> calls_;
    QStringList failures_;
    std::function<void(const QString&)> onFailure_;
};

} // namespace mb
