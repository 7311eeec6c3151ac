/*
 * Drives modal child screens from a test: acts are kept by form name, and the opener's hook looks
 * one up as a child opens and queues it to run inside that child's event loop.
 */
#include "support/screen/ChildScreenTest.h"

#include <QTimer>

namespace mb::test {

ChildScreenTest::ChildScreenTest()
{
    opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    opener.onOpen([this](Screen& child) {
        const auto it = acts_.constFind(child.formName());
        if (it == acts_.constEnd())
            return;
        auto act = *it;
        // A zero timer waits until the child's own loop turns, since opening blocks the caller;
        // with the child as context, the call is dropped if the child is destroyed first.
        QTimer::singleShot(0, &child, [&child, act] {
            // Focus moves between boxes only in the active window.
            child.activateWindow();
            processEvents();
            act(child);
            if (child.isVisible()) {
                ADD_FAILURE() << "the screen " << child.formName().toStdString() << " stayed open";
                // Ends the modal loop, which would otherwise keep the test waiting.
                child.reject();
            }
        });
    });
}

void ChildScreenTest::TearDown()
{
    SessionTest::TearDown();
    host.reset();
    processEvents();
}

void ChildScreenTest::showHost(const QString& formName, QSize size)
{
    host = std::make_unique<Screen>(ctx, formName);
    host->resize(size);
    host->show();
    processEvents();
}

void ChildScreenTest::whenOpen(const QString& name, std::function<void(Screen&)> act)
{
    acts_.insert(name, std::move(act));
}

ChildResult ChildScreenTest::open(const QString& name, const QVariantMap& args,
                                  std::function<void(Screen&)> act)
{
    // showHost has to come first, as the host is dereferenced below.
    whenOpen(name, std::move(act));
    return OpenByName::child(*host, name, QStringLiteral("XXXX"), args);
}

} // namespace mb::test
