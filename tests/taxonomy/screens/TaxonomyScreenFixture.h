#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "support/screen/ScreenTest.h"
#include "taxonomy/screens/TaxonomyScreens.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A caller screen that opens the taxonomy screens through a scripted opener,
// every taxonomy screen real, the children of other subsystems stood in.
struct TaxonomyScreenTest : SessionTest {
    ScriptedOpener opener;
    ScriptedShortcutMenu menu;
    RecordingLinkOpener links;
    ScreenContext ctx{session, prompter, opener};
    std::unique_ptr<Screen> host;

    TaxonomyScreenTest()
    {
        plantdata::setpubvars(session);
        plantdata::Q6openfiles(session);
        prompter.setMessagesAllowed(false);
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        ProgramServices services;
        services.menu = &menu;
        services.links = &links;
        for (const auto& [name, factory] : taxonomy::screens(services))
            opener.runReal(name, factory);
        host = std::make_unique<Screen>(ctx, QStringLiteral("ZK100S36"));
        host->resize(1000, 800);
        host->show();
        processEvents();
    }

    const db::Database& db() const { return session.data(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }

    // Drives the real screen `name` each time it opens: `act` runs once it is
    // up. A screen that `act` leaves open is a failure.
    void whenOpen(const QString& name, std::function<void(Screen&)> act)
    {
        acts_.insert(name, std::move(act));
        opener.onOpen([this](Screen& child) {
            const auto it = acts_.constFind(child.formName());
            if (it == acts_.constEnd())
                return;
            auto act = *it;
            QTimer::singleShot(0, &child, [&child, act] {
                // Focus moves between boxes only in the active window.
                child.activateWindow();
                processEvents();
                act(child);
                if (child.isVisible()) {
                    ADD_FAILURE() << "the screen " << child.formName().toStdString() << " stayed open";
                    child.reject();
                }
            });
        });
    }

    // Opens `name` over the host and drives it with `act`.
    ChildResult open(const QString& name, const QVariantMap& args, std::function<void(Screen&)> act)
    {
        whenOpen(name, std::move(act));
        return host->openChild(name, QStringLiteral("XXXX"), args);
    }

    QHash<QString, std::function<void(Screen&)>> acts_;
};

} // namespace mb::test
