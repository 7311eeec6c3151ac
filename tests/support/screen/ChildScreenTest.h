#pragma once

#include "frame/screens/ScreenOpener.h"
#include "support/screen/OpenByName.h"
#include "support/screen/ScreenTest.h"

#include <QHash>
#include <QSize>

#include <functional>
#include <memory>

namespace mb::test {

// A screen test whose host screen opens children through a scripted opener:
// the fixture runs the screens under test real (opener.runReal) and stands
// in the others, then shows the host. A real child is driven by the act
// given for its form name, which runs once the child is up, inside its
// event loop; a child that its act leaves open is closed, and that is a
// failure.
class ChildScreenTest : public SessionTest {
public:
    ChildScreenTest();
    // The host goes first, while the fixture's services still stand.
    void TearDown() override;

    // Makes and shows the host, a screen of form `formName`.
    void showHost(const QString& formName, QSize size = {1000, 800});

    // Drives the real screen `name` (its form name) with `act` each time it
    // opens, until another act is given for it.
    void whenOpen(const QString& name, std::function<void(Screen&)> act);
    // Opens `name` modally over the host and drives it with `act`.
    ChildResult open(const QString& name, const QVariantMap& args, std::function<void(Screen&)> act);
    // The same through the screen's contract.
    template <ScreenContract C>
    typename C::Result open(const typename C::Args& args, std::function<void(Screen&)> act)
    {
        whenOpen(screenName<C>(), std::move(act));
        return host->openChild<C>(QStringLiteral("XXXX"), args);
    }

    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener, clock};
    std::unique_ptr<Screen> host;

private:
    QHash<QString, std::function<void(Screen&)>> acts_;
};

} // namespace mb::test
