/*
 * Sets up a host screen from which a test opens the real taxonomy screens, with a scripted
 * shortcut menu and a recorder for links. The constructor first loads the session, then registers
 * the screens with the opener, and shows the host last; add() and get() write and read the user's
 * data directly.
 */
#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "support/screen/ChildScreenTest.h"
#include "taxonomy/screens/TaxonomyScreens.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A caller screen that opens the taxonomy screens through a scripted opener,
// every taxonomy screen real, the children of other subsystems stood in.
struct TaxonomyScreenTest : ChildScreenTest {
    ScriptedShortcutMenu menu;
    RecordingLinkOpener links;

    TaxonomyScreenTest()
    {
        // The session's variables and files are set up before a screen is registered or shown.
        plantdata::loadSessionVariables(session);
        plantdata::Q6openfiles(session);
        prompter.setMessagesAllowed(false);
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        ProgramServices services;
        // The services hold pointers to members of the fixture, not to locals, so they stay valid
        // after this constructor returns.
        services.menu = &menu;
        services.links = &links;
        for (const auto& [name, factory] : taxonomy::screens(services))
            opener.runReal(name, factory);
        showHost(QStringLiteral("ZK100S36"));
    }

    // The data database of the session, not its system database.
    const db::Database& db() const { return session.data(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
};

} // namespace mb::test
