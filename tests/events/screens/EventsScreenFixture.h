/*
 * Gives screen tests a ready session and database in which the events screens can be opened and
 * driven. The constructor fills the session, registers the real screen factories with the opener,
 * inserts the culture, plant, specimen and pot rows, and then shows the host window. Tests add
 * further rows through the same session database the screens are given, open a screen with a
 * callback that acts on it, and read the outcome back with the query helpers.
 */
#pragma once

#include "events/screens/EventsScreens.h"
#include "events/screens/HistoryScreens.h"
#include "events/screens/OriginScreens.h"
#include "events/screens/PotUsageScreen.h"
#include "events/screens/SpecimenEventsScreen.h"
#include "frame/Session.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"
#include "support/screen/ChildScreenTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in QString's own
// namespace, the global one. Without it a failed comparison would not show the string as quoted
// text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A caller that opens the events screens through a scripted opener: every
// events screen real, the children of other subsystems stood in. Plant 5 has
// specimen 1 in area 20/1; containers 1 "Seed tray" (3 items) and 2
// "Bonsai pot" (1 item); codes "*" and "/" take a container. Today is 15
// August 2024.
struct EventsScreenTest : ChildScreenTest {
    // Handed to two factories in the constructor, before a test can fill it. ContainerPhotos sets
    // the drives first and then registers the pot usage factory again.
    ProgramServices services;
    qint64 sp = 0;

    EventsScreenTest()
    {
        plantdata::loadSessionVariables(session);
        plantdata::Q6openfiles(session);
        // Set after the two loads, so the fixed date and the pot logging stand whatever those put
        // in the session.
        session.today = QDate(2024, 8, 15);
        session.logpots = true;
        prompter.setMessagesAllowed(false);
        opener.runReal(events::SpecimenEventsScreen::kName, events::SpecimenEventsScreen::factory(services));
        opener.runReal(events::PotUsageScreen::kName, events::PotUsageScreen::factory(services));
        opener.runReal(events::ContainerUsageScreen::kName, events::ContainerUsageScreen::factory());
        opener.runReal(events::PotHistoryScreen::kName, events::PotHistoryScreen::factory());
        opener.runReal(events::OriginScreen::kName, events::OriginScreen::factory());
        opener.runReal(events::OriginUsageScreen::kName, events::OriginUsageScreen::factory());
        // The pound sign takes two bytes in UTF-8, so the texts are decoded with fromUtf8 to give
        // a one-character code.
        for (const auto& [code, todo, done, pot] :
             {std::tuple{"*", "*Add to container", "*Added to container", true},
              std::tuple{"/", "*Repot (NEW Pot)", "*Repotted (NEW pot)", true},
              std::tuple{"\u00a3", "*Plant Out", "*Planted Out", false},
              std::tuple{"_", "*Remove from container", "*Removed from container", false},
              std::tuple{"P", "Prune", "Pruned", false}})
            add("cultures", {{"culturecd", QString::fromUtf8(code)},
                             {"culturede", QString::fromUtf8(todo)},
                             {"culturedea", QString::fromUtf8(done)},
                             {"phtrigger", pot}});
        add("plants", {{"plantno", 5}, {"genuscd", 1}, {"genus", "Acer"}, {"species", "palmatum"}});
        sp = add("specimen", {{"plantno", 5},
                              {"specimenno", 1},
                              {"gardref", "A-1"},
                              {"smnsqty", 1},
                              {"grno", 20},
                              {"gnareacd", 1}});
        add("pots", {{"potcd", 1}, {"potde", "Seed tray"}, {"qty", 3}});
        add("pots", {{"potcd", 2}, {"potde", "Bonsai pot"}, {"qty", 1}});
        showHost(QStringLiteral("ZK604S01"), {900, 700});
    }

    const db::Database& db() const { return session.data(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
    // The parentheses keep an OR in the condition from escaping the deleted test: "potcd = 1 OR
    // potcd = 2" still counts undeleted rows only.
    int count(const QString& table, const QString& where = "1") const
    {
        return get(QString("SELECT count(*) FROM %1 WHERE deleted = 0 AND (%2)").arg(table, where)).toInt();
    }
    qint64 stay(const QDate& in, const QDate& out, qint64 potcd, qint64 potno, qint64 fillno,
                const QVariantMap& extra = {}) const
    {
        // The named arguments and fixed codes go in after extra and replace equal keys, so extra
        // can add columns but not change these.
        QVariantMap v = extra;
        v.insert("plantno", 5);
        v.insert("specimenno", 1);
        v.insert("culturecd", "*");
        v.insert("statuscd", "D");
        v.insert("eventdt", in);
        v.insert("potcd", potcd);
        v.insert("potno", potno);
        v.insert("fillno", fillno);
        // An invalid date leaves the column out, which makes the stay an open one.
        if (out.isValid())
            v.insert("outdate", out);
        return add("spevents", v);
    }

    SpecimenEventsContract::Result openEvents(bool adding, qint64 event, std::function<void(Screen&)> act)
    {
        return open<SpecimenEventsContract>({adding, sp, event}, std::move(act));
    }

    // Picks a row of a list box as a user does: with the arrow keys.
    static void choose(QWidget* root, const QString& name, int row)
    {
        auto* box = root->findChild<QComboBox*>(name);
        ASSERT_TRUE(box);
        box->setFocus();
        // Key presses make the box emit its user-activation signals, which setCurrentIndex would
        // not. The limit of 40 ends the loop when the row doesn't exist: in a box of three, asking
        // for row 5 sticks at 2 and fails below.
        for (int i = 0; i < 40 && box->currentIndex() != row; ++i)
            QTest::keyClick(box, box->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(box->currentIndex(), row);
    }
};

} // namespace mb::test
