#include "frame/screens/ScreenOpener.h"

#include "platform/prompter/Prompter.h"

namespace mb {

ScreenOpener::~ScreenOpener() = default;

ChildResult runChild(Screen& child)
{
    ChildResult r;
    r.code = child.exec();
    r.values = child.results();
    return r;
}

void ScreenRegistry::add(const QString& name, ScreenFactory factory)
{
    factories_.insert(name, std::move(factory));
}

bool ScreenRegistry::has(const QString& name) const
{
    return factories_.contains(name);
}

QStringList ScreenRegistry::names() const
{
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
    auto screen = (*it)(context, args, parent);
    if (screen)
        screen->setArguments(args);
    return screen;
}

ChildResult ScreenRegistry::open(const QString& name, const QVariantMap& args, Screen& caller)
{
    auto child = create(name, caller.context(), args, &caller);
    if (!child) {
        caller.prompter().message(QStringLiteral("The screen %1 is not available yet.").arg(name),
                                  QStringLiteral("Information"), Icon::Information);
        return {QDialog::Rejected, {}, false};
    }
    return runChild(*child);
}

void ScriptedOpener::standIn(const QString& name, StandIn result)
{
    standIns_.insert(name, std::move(result));
}

void ScriptedOpener::standIn(const QString& name, ChildResult result)
{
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
    calls_.append({name, args, caller.formName()});
    if (const auto it = standIns_.constFind(name); it != standIns_.constEnd())
        return (*it)(args, caller);
    if (const auto it = factories_.constFind(name); it != factories_.constEnd()) {
        auto child = (*it)(caller.context(), args, &caller);
        if (child) {
            child->setArguments(args);
            if (hook_)
                hook_(*child);
            return runChild(*child);
        }
    }
    const QString what = QStringLiteral("unexpected screen %1 opened by %2").arg(name, caller.formName());
    failures_ << what;
    if (onFailure_)
        onFailure_(what);
    return {QDialog::Rejected, {}, false};
}

} // namespace mb
