#include "frame/screens/ScreenOpener.h"

#include "platform/prompter/Prompter.h"

#include <QTimer>

namespace mb {

ScreenOpener::~ScreenOpener() = default;

ChildResult runChild(Screen& child)
{
    // The results are read after exec() has returned, so the caller must keep the child alive
    // until then. The quitting flag is left false here; only the chain the child ended with is
    // filled in.
    ChildResult r;
    r.code = child.exec();
    r.values = child.results();
    r.chain = child.quitting();
    return r;
}

Screen* showModeless(std::unique_ptr<Screen> child, Screen& caller,
                     std::function<void(const ChildResult&)> closed)
{
    Screen* shown = child.release(); // its parent, the caller, owns it from here
    // Reparenting a widget without passing its flags would clear the window flags and embed the
    // dialog in the caller. It also hides the widget, so this has to come before show().
    if (shown->parent() != &caller)
        shown->setParent(&caller, shown->windowFlags());
    shown->setModal(false);
    // The caller is the receiver, so nothing is reported once it has been destroyed. The results
    // are copied before closed runs, and the child goes by deleteLater because it is still
    // emitting this very signal.
    QObject::connect(shown, &QDialog::finished, &caller, [shown, closed](int code) {
        const ChildResult r{code, shown->results(), false, shown->quitting()};
        shown->deleteLater();
        if (closed)
            closed(r);
    });
    shown->show();
    return shown;
}

namespace {

// A child that never showed is heard as a cancel, from the event loop.
void hearLater(Screen& caller, const ChildResult& r, const std::function<void(const ChildResult&)>& closed)
{
    // The zero timer lets openModeless return its null before closed runs, so the caller meets the
    // same order as with a real child. If the caller is destroyed first, the timer's function is
    // dropped.
    if (closed)
        QTimer::singleShot(0, &caller, [r, closed] { closed(r); });
}

} // namespace

void ScreenRegistry::add(const QString& name, ScreenFactory factory)
{
    // Adding a name a second time replaces its earlier factory.
    factories_.insert(name, std::move(factory));
}

bool ScreenRegistry::has(const QString& name) const
{
    return factories_.contains(name);
}

QStringList ScreenRegistry::names() const
{
    // A QHash gives its keys in no fixed order; sorting makes the list the same on each run.
    QStringList out = factories_.keys();
    out.sort();
    return out;
}

std::unique_ptr<Screen> ScreenRegistry::create(const QString& name, ScreenContext& context,
                                               const QVariantMap& args, QWidget* parent) const
{
    const auto it = factories_.constFind(name);
    if (it == factories_.constEnd())
        return nullptr;
    // The factory may itself give null; that is passed on, and the open methods treat it like an
    // unknown name.
    auto screen = (*it)(context, args, parent);
    if (screen)
        screen->setArguments(args);
    return screen;
}

ChildResult ScreenRegistry::open(const QString& name, const QVariantMap& args, Screen& caller)
{
    // The child has the caller as its parent but is owned by this pointer. It is destroyed when
    // open returns and then leaves its parent's list, so the parent does not delete it again.
    auto child = create(name, caller.context(), args, &caller);
    if (!child) {
        caller.prompter().message(QStringLiteral("The screen %1 is not available yet.").arg(name),
                                  QStringLiteral("Information"), Icon::Information);
        return {QDialog::Rejected, {}, false};
    }
    return runChild(*child);
}

Screen* ScreenRegistry::openModeless(const QString& name, const QVariantMap& args, Screen& caller,
                                     std::function<void(const ChildResult&)> closed)
{
    auto child = create(name, caller.context(), args, &caller);
    if (!child) {
        caller.prompter().message(QStringLiteral("The screen %1 is not available yet.").arg(name),
                                  QStringLiteral("Information"), Icon::Information);
        hearLater(caller, {QDialog::Rejected, {}, false}, closed);
        return nullptr;
    }
    return showModeless(std::move(child), caller, std::move(closed));
}

void ScriptedOpener::standIn(const QString& name, StandIn result)
{
    standIns_.insert(name, std::move(result));
}

void ScriptedOpener::standIn(const QString& name, ChildResult result)
{
    // Wraps the fixed result in a function that ignores its arguments, so each open of this name
    // gets the same answer.
    standIns_.insert(name, [result](const QVariantMap&, Screen&) { return result; });
}

void ScriptedOpener::runReal(const QString& name, ScreenFactory factory)
{
    factories_.insert(name, std::move(factory));
}

QStringList ScriptedOpener::openedNames() const
{
    QStringList out;
    for (const Call& c : calls_)
        out << c.name;
    return out;
}

ChildResult ScriptedOpener::open(const QString& name, const QVariantMap& args, Screen& caller)
{
    // Recorded before the name is looked up, so calls that end as unexpected are listed too.
    calls_.append({name, args, caller.formName()});
    if (const auto it = standIns_.constFind(name); it != standIns_.constEnd())
        return (*it)(args, caller);
    if (auto child = makeReal(name, args, caller))
        return runChild(*child);
    return unexpected(name, caller);
}

Screen* ScriptedOpener::openModeless(const QString& name, const QVariantMap& args, Screen& caller,
                                     std::function<void(const ChildResult&)> closed)
{
    calls_.append({name, args, caller.formName(), true});
    if (const auto it = standIns_.constFind(name); it != standIns_.constEnd()) {
        hearLater(caller, (*it)(args, caller), closed);
        return nullptr;
    }
    if (auto child = makeReal(name, args, caller))
        return showModeless(std::move(child), caller, std::move(closed));
    hearLater(caller, unexpected(name, caller), closed);
    return nullptr;
}

std::unique_ptr<Screen> ScriptedOpener::makeReal(const QString& name, const QVariantMap& args, Screen& caller)
{
    const auto it = factories_.constFind(name);
    if (it == factories_.constEnd())
        return nullptr;
    auto child = (*it)(caller.context(), args, &caller);
    if (child) {
        child->setArguments(args);
        // The hook runs with the arguments already set but before exec() or show(), so whatever it
        // queues is handled once the child's event loop runs.
        if (hook_)
            hook_(*child);
    }
    return child;
}

ChildResult ScriptedOpener::unexpected(const QString& name, const Screen& caller)
{
    const QString what = QStringLiteral("unexpected screen %1 opened by %2").arg(name, caller.formName());
    // The failure is kept in the list even when no handler has been set.
    failures_ << what;
    if (onFailure_)
        onFailure_(what);
    return {QDialog::Rejected, {}, false};
}

} // namespace mb
