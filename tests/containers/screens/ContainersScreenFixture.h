#pragma once

#include "containers/screens/ContainerScreen.h"
#include "containers/screens/ContainersScreens.h"
#include "containers/screens/EmptyFillingScreen.h"
#include "containers/screens/EmptyPotsScreen.h"
#include "events/screens/PotUsageScreen.h"
#include "events/screens/SpecimenEventsScreen.h"
#include "frame/Session.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "support/screen/ChildScreenTest.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <ostream>

// GoogleTest looks for PrintTo in the namespace of the type printed, and QString lives in the
// global one, so this has to stay outside mb::test. With it a failed comparison shows readable
// text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// The container screens opened by a plain caller through a scripted opener;
// the specimen profile and the events screen stood in unless a test runs the
// events screen. Plants 5 "Acer palmatum" and 6 "Buxus"; container 4
// "Trough" of 10 items; the reserved codes. Today is 15 August 2024.
struct ContainersScreenTest : ChildScreenTest {
    ProgramServices services;
    const QDate day{2024, 6, 3};

    ContainersScreenTest()
    {
        plantdata::loadSessionVariables(session);
        plantdata::Q6openfiles(session);
        // Set after the session is loaded, so this date stands whatever the loading put there and
        // the results do not depend on the day of the run.
        session.today = QDate(2024, 8, 15);
        session.logpots = true;
        // Tests queue the messages they expect. Two of them switch this on again and look through
        // the collected texts instead.
        prompter.setMessagesAllowed(false);
        opener.runReal(containers::ContainerScreen::kName, containers::ContainerScreen::factory(services));
        opener.runReal(containers::EmptyFillingScreen::kName, containers::EmptyFillingScreen::factory());
        opener.runReal(containers::EmptyPotsScreen::kName,
                       containers::EmptyPotsScreen::factory(services, true));
        // The last three flags are stored as phtrigger, zk629in and zk629out. "$" has both
        // directions set, and the tests pick it from EVCDSx when taking out and from EVCDS2x when
        // adding.
        struct Code {
            const char* code;
            const char* todo;
            const char* done;
            bool pot, in, out;
        };
        for (const Code& c :
             {Code{"*", "*Add to container", "*Added to container", true, true, false},
              Code{"_", "*Remove from container", "*Removed from container", false, false, true},
              Code{"\u00a3", "*Plant Out", "*Planted Out", false, false, true},
              Code{"-", "*Dead", "*Dead", false, false, true},
              Code{"$", "*Pot On", "*Potted On", true, true, true}})
            add("cultures", {{"culturecd", QString::fromUtf8(c.code)},
                             {"culturede", QString::fromUtf8(c.todo)},
                             {"culturedea", QString::fromUtf8(c.done)},
                             {"phtrigger", c.pot},
                             {"zk629in", c.in},
                             {"zk629out", c.out}});
        add("plants", {{"plantno", 5}, {"genuscd", 1}, {"genus", "Acer"}, {"species", "palmatum"}});
        add("plants", {{"plantno", 6}, {"genuscd", 2}, {"genus", "Buxus"}, {"comname", "Box"}});
        add("pots", {{"potcd", 4}, {"potde", "Trough"}, {"qty", 10}});
        add("gardener", {{"grno", 20}, {"firstname", "Ann"}, {"profilecd", "G"}});
        add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Front bed"}, {"seq", 1}});
        add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Back bed"}, {"seq", 2}});
        // Has to follow the gardener row, since the session's list is filled from what is stored
        // now. A test that adds another gardener must call it again.
        plantdata::fillGardenerList(session);
        showHost(QStringLiteral("ZK629S01"), {900, 700});
    }

    const db::Database& db() const { return session.data(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
    // The brackets keep a condition with OR inside the test for rows not deleted.
    int count(const QString& table, const QString& where = "1") const
    {
        return get(QString("SELECT count(*) FROM %1 WHERE deleted = 0 AND (%2)").arg(table, where)).toInt();
    }
    // The fixed values are put in after the extras and replace them, so an extra can add a column,
    // such as purchasedt, but cannot change the quantity, the gardener or the area.
    qint64 specimen(qint64 plantno, qint64 specimenno, const QString& gardref, int qty,
                    const QVariantMap& extra = {}) const
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("specimenno", specimenno);
        v.insert("gardref", gardref);
        v.insert("smnsqty", qty);
        v.insert("grno", 20);
        v.insert("gnareacd", 1);
        return add("specimen", v);
    }
    // Records a stay in container 4 that is still open, unless the extras give an outdate. Here
    // too the fixed values win over extras of the same name.
    qint64 stay(qint64 plantno, qint64 specimenno, qint64 potno, qint64 fillno,
                const QVariantMap& extra = {}) const
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("specimenno", specimenno);
        v.insert("culturecd", "*");
        v.insert("statuscd", "D");
        v.insert("eventdt", QDate(2024, 1, 10));
        v.insert("potcd", 4);
        v.insert("potno", potno);
        v.insert("fillno", fillno);
        v.insert("grno", 20);
        v.insert("gnareacd", 1);
        return add("spevents", v);
    }

    // Picks a row of a list box as a user does: with the arrow keys.
    static void choose(QWidget* root, const QString& name, int row)
    {
        auto* box = root->findChild<QComboBox*>(name);
        ASSERT_TRUE(box);
        box->setFocus();
        // With no row current the first Down brings the box to a row, from which the loop can
        // steer up or down.
        if (box->currentIndex() < 0)
            QTest::keyClick(box, Qt::Key_Down);
        // Forty presses at most, so a box that will not move ends in a failed check and not in an
        // endless loop. The rows in between are passed one by one, and the screen sees each
        // change.
        for (int i = 0; i < 40 && box->currentIndex() != row; ++i)
            QTest::keyClick(box, box->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(box->currentIndex(), row);
    }
    // A right click as the user makes it: press, release and the context menu event.
    static void rightClick(QWidget* w)
    {
        const QPoint at = w->rect().center();
        QTest::mouseClick(w, Qt::RightButton, {}, at);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &e);
    }
    // Matches the whole text and gives -1 if it is not listed; in a filled box choose cannot reach
    // that row and its closing check fails.
    static int eventRow(QWidget* root, const QString& done)
    {
        return root->findChild<QComboBox*>("EVCDSx")->findText(done);
    }
};

} // namespace mb::test
