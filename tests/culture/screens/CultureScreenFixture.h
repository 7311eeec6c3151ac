#pragma once

#include "culture/CultureFixture.h"
#include "culture/screens/CultureGradesScreen.h"
#include "culture/screens/CultureSetScreen.h"
#include "culture/screens/HideGroupsScreen.h"
#include "culture/screens/PlantCareScreen.h"
#include "culture/screens/PlantDimensionsScreen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/CurrentPlant.h"
#include "support/screen/ScreenTest.h"

#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A caller that opens the culture set through the opener over the fixture's
// genus, as the toolbar does, and drives it while it is up.
struct CultureScreenTest : ScreenTest {
    CultureFixture fx;
    ScriptedOpener opener;
    ScreenContext ctx{fx.s(), prompter, opener};
    Screen caller{ctx, QStringLiteral("ZK604S01")};

    CultureScreenTest()
    {
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(culture::CultureSetScreen::kName, culture::CultureSetScreen::factory());
        opener.runReal(culture::HideGroupsScreen::kName, culture::HideGroupsScreen::factory());
        caller.setMainWindow(true);
        caller.resize(400, 300);
        caller.show();
        processEvents();
    }

    Session& s() { return fx.s(); }

    // Opens the set on `screen` for plant `plantno` and its genus; `act` runs
    // inside its event loop and should close it (Done); one left open is a
    // failure.
    // `grno` and `gnareacd`: the caller's place, 0 none.
    void openSet(const char* screen, qint64 plantno, const QString& calledby,
                 std::function<void(culture::CultureSetScreen&)> act, qint64 grno = 0, qint64 gnareacd = 0)
    {
        const QVariant genuscd = fx.db().scalar("SELECT genuscd FROM plants WHERE plantno = ?", {plantno});
        ASSERT_TRUE(genuscd.isValid()) << "plant " << plantno << " is not in plants";
        opener.onOpen([act](Screen& child) {
            auto* set = qobject_cast<culture::CultureSetScreen*>(&child);
            if (!set)
                return;
            QTimer::singleShot(0, &child, [set, act] {
                act(*set);
                if (set->isVisible()) {
                    ADD_FAILURE() << "the set stayed open";
                    set->closeSet();
                }
            });
        });
        caller.openChild<CultureSetContract>(
            QStringLiteral("XXXX"),
            {QString::fromLatin1(screen), calledby, genuscd.toLongLong(), plantno, grno, gnareacd});
        opener.onOpen({});
    }

    // The plant numbers of a screen's lines, top down; 0 for "None".
    static std::vector<qint64> plantsOf(culture::CultureSetScreen& set, culture::CultureScreen which)
    {
        std::vector<qint64> out;
        switch (which) {
        case culture::CultureScreen::Grades:
            for (const auto& l : set.grades().gradeLines())
                out.push_back(l.placeholder ? 0 : l.plant.plantno);
            break;
        case culture::CultureScreen::Care:
            for (const auto& l : set.care().careLines())
                out.push_back(l.placeholder ? 0 : l.plant.plantno);
            break;
        case culture::CultureScreen::Dimensions:
            for (const auto& l : set.dimensions().sizeLines())
                out.push_back(l.placeholder ? 0 : l.plant.plantno);
            break;
        }
        return out;
    }

    // The current line's plant of a screen.
    static qint64 currentPlant(culture::CultureSetScreen& set, culture::CultureScreen which)
    {
        const auto* view = set.page(which).findChild<QAbstractItemView*>(
            which == culture::CultureScreen::Grades ? "DLINSindx"
            : which == culture::CultureScreen::Care ? "LINSindx"
                                                    : "xLINSindx");
        const int row = view ? view->currentIndex().row() : -1;
        const auto plants = plantsOf(set, which);
        return row >= 0 && row < int(plants.size()) ? plants[size_t(row)] : -1;
    }

    // Clicks a line of a list, with modifiers (Ctrl adds to the selection).
    static void clickLine(QAbstractItemView* view, int row, Qt::KeyboardModifiers mods = {})
    {
        const QModelIndex i = view->model()->index(row, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, view->visualRect(i).center());
    }
    static void clickLineOf(QWidget* root, const char* name, int row, Qt::KeyboardModifiers mods = {})
    {
        if (auto* view = widget<QAbstractItemView>(root, name))
            clickLine(view, row, mods);
    }
    // Types a size as a user does, and leaves the box with Enter.
    static void typeSize(QWidget* root, const char* box, const QString& value)
    {
        auto* spin = widget<QDoubleSpinBox>(root, box);
        if (!spin)
            return;
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, value);
        QTest::keyClick(spin, Qt::Key_Return);
    }
};

} // namespace mb::test
