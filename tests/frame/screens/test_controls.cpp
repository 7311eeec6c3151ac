/*
 * These tests cover boxes sized to a value, boxes that show a long value from its start, and the
 * date box, which takes a date typed key by key or picked from a calendar. The date tests send key
 * and mouse events to a small form with a plain box on either side, so focus can arrive and leave
 * by Tab. Typed text that is no date stays in the box as it is; check() is the step that refuses
 * it, with a message and the focus put back.
 */
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "support/ScriptedPrompter.h"
#include "support/screen/ScreenTest.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

using namespace mb;
using namespace mb::test;

TEST(Controls, ABoxWidenedForAValueShowsItWholeAtEveryFontSize)
{
    for (const double points : {7.0, 9.0, 14.0, 20.0}) {
        SCOPED_TRACE(points);
        QWidget form;
        auto* row = new QHBoxLayout(&form);
        auto* date = new QLineEdit(&form);
        QFont f = date->font();
        f.setPointSizeF(points);
        // The font is set before widenFor, because the width a text needs depends on it.
        date->setFont(f);
        row->addWidget(date);
        // The second box takes all the spare width, so the date box gets no more than its minimum
        // asks for.
        row->addWidget(new QLineEdit(&form), 1);
        // The sample has a two-digit day and September, the English month name with the most
        // letters.
        const QString widest = widestDate(QStringLiteral("dd MMMM yyyy"));
        EXPECT_EQ(widest, QStringLiteral("30 September 2026"));
        date->setText(widest);
        widenFor(*date, widest);
        // At its smallest size the form has no slack to hand out, so a box that is wide enough
        // owes it to widenFor.
        form.resize(form.minimumSizeHint());
        form.show();
        processEvents();
        EXPECT_GE(date->width(), date->fontMetrics().horizontalAdvance(widest) + 4);
        // Widening never narrows a box.
        const int wide = date->minimumWidth();
        widenFor(*date, QStringLiteral("1"));
        EXPECT_EQ(date->minimumWidth(), wide);
    }
}

TEST(Controls, AShownValueLongerThanItsBoxShowsFromItsStart)
{
    QWidget form;
    QLineEdit* box = shownBox(&form, QStringLiteral("grname"), {});
    box->setFixedWidth(60);
    form.show();
    box->setText(QStringLiteral("Margaret Thornton"));
    // QLineEdit puts the cursor at the end on setText and scrolls to it, which would show the tail
    // of a long name; position 0 keeps the start in view.
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(widestDate(QStringLiteral("dd/MM/yyyy")), QStringLiteral("30/09/2026"));
}

namespace {

// A form of three boxes, the date box between two others, in an active window.
struct DateForm {
    QWidget form;
    QLineEdit* before = nullptr;
    DateBox* box = nullptr;
    QLineEdit* after = nullptr;

    explicit DateForm(const QString& format)
    {
        auto* row = new QHBoxLayout(&form);
        // Tab visits the boxes in the order they are created, so this order is what makes Tab go
        // from before to box to after.
        before = new QLineEdit(&form);
        box = new DateBox(&form, QStringLiteral("EventDt"), format);
        after = new QLineEdit(&form);
        row->addWidget(before);
        row->addWidget(box);
        row->addWidget(after);
        form.show();
        form.activateWindow();
        // A widget has keyboard focus only in the active window; without this and the event pass
        // the hasFocus checks would fail.
        QApplication::setActiveWindow(&form);
        processEvents();
    }
};

// How the user gets into the box before typing; the caret and selection differ between them, yet
// the typed date must come out the same.
enum class Reach { CtrlA, Home, Tab, ClickAtStart, ClickEmpty };

} // namespace

TEST(Controls, ADateBoxStoresTheDateTypedKeyByKeyAndLeavesByTab)
{
    // Expected date and expected text are kept apart because they can disagree. "10032025" gains
    // its separators and "1/3/2025" is padded to "01/03/2025". "10/03/25" leaves two places of the
    // year open, so the box shows "10/03/25__" and holds no date, and "31/02/2025" stays readable
    // although that day does not exist.
    const struct {
        const char* how;
        QString format;
        QDate shown; // what the box holds first; null: empty
        Reach reach;
        QString keys;
        QDate typed;  // null: no date
        QString text; // what the box then shows
    } cases[] = {
        {"after Ctrl+A",
         "dd/MM/yyyy",
         {2025, 3, 28},
         Reach::CtrlA,
         "10/03/2025",
         {2025, 3, 10},
         "10/03/2025"},
        {"without separators",
         "dd/MM/yyyy",
         {2025, 3, 28},
         Reach::CtrlA,
         "10032025",
         {2025, 3, 10},
         "10/03/2025"},
        {"from the start",
         "dd/MM/yyyy",
         {2025, 3, 28},
         Reach::Home,
         "10/03/2025",
         {2025, 3, 10},
         "10/03/2025"},
        {"from the start, bare",
         "dd/MM/yyyy",
         {2025, 3, 28},
         Reach::Home,
         "10032025",
         {2025, 3, 10},
         "10/03/2025"},
        {"by Tab", "dd/MM/yyyy", {2025, 3, 28}, Reach::Tab, "10/03/2025", {2025, 3, 10}, "10/03/2025"},
        {"clicked at its start",
         "dd/MM/yyyy",
         {2025, 3, 28},
         Reach::ClickAtStart,
         "10032025",
         {2025, 3, 10},
         "10/03/2025"},
        {"clicked when empty",
         "dd/MM/yyyy",
         {},
         Reach::ClickEmpty,
         "01/12/2024",
         {2024, 12, 1},
         "01/12/2024"},
        {"one-digit day and month",
         "dd/MM/yyyy",
         {2025, 3, 28},
         Reach::Home,
         "1/3/2025",
         {2025, 3, 1},
         "01/03/2025"},
        {"impossible day", "dd/MM/yyyy", {2025, 3, 28}, Reach::CtrlA, "31/02/2025", {}, "31/02/2025"},
        {"short year", "dd/MM/yyyy", {2025, 3, 28}, Reach::CtrlA, "10/03/25", {}, "10/03/25__"},
        {"month first", "MM/dd/yyyy", {2025, 3, 28}, Reach::CtrlA, "03102025", {2025, 3, 10}, "03/10/2025"},
        {"year first", "yyyy-MM-dd", {2025, 3, 28}, Reach::Home, "2025-03-10", {2025, 3, 10}, "2025-03-10"},
        {"dots", "dd.MM.yyyy", {2025, 3, 28}, Reach::CtrlA, "10.03.2025", {2025, 3, 10}, "10.03.2025"},
        {"month names",
         "d MMMM yyyy",
         {2025, 3, 28},
         Reach::CtrlA,
         "10 March 2025",
         {2025, 3, 10},
         "10 March 2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A new form for each case, so no text, caret or focus is carried over from the one
        // before.
        DateForm f(c.format);
        f.box->setDate(c.shown);
        switch (c.reach) {
        case Reach::CtrlA:
            f.box->setFocus();
            // End first puts the caret behind the text, so Ctrl+A has to select everything from
            // there.
            QTest::keyClick(f.box, Qt::Key_End);
            QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
            break;
        case Reach::Home:
            f.box->setFocus();
            // Nothing is selected here, so the keys have to replace the old date place by place:
            // 28/03/2025 typed over with 10032025 must not leave any old digit behind.
            QTest::keyClick(f.box, Qt::Key_Home);
            break;
        case Reach::Tab:
            f.before->setFocus();
            QTest::keyClick(f.before, Qt::Key_Tab);
            // Stops here if Tab did not arrive, since the keys below are sent to the box whether
            // it has the focus or not.
            ASSERT_TRUE(f.box->hasFocus());
            break;
        case Reach::ClickAtStart:
            // Two pixels from the left edge, ahead of the first digit.
            QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(2, f.box->height() / 2));
            break;
        case Reach::ClickEmpty:
            // A click in the middle of an empty box must still let typing begin at the first
            // place, or "01/12/2024" would come out shifted.
            QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(f.box->width() / 2, f.box->height() / 2));
            break;
        }
        QTest::keyClicks(f.box, c.keys);
        // Read before the box is left: the date is known while typing, not worked out on leaving.
        // Two null dates compare equal, which covers the cases without a date.
        EXPECT_EQ(f.box->date(), c.typed);
        EXPECT_EQ(f.box->displayText(), c.text);
        QTest::keyClick(f.box, Qt::Key_Tab);
        EXPECT_TRUE(f.after->hasFocus());
        // Leaving the box never mends what was typed.
        EXPECT_EQ(f.box->date(), c.typed);
        EXPECT_EQ(f.box->displayText(), c.text);
    }
}

TEST(Controls, ADateBoxRefusesWhatIsNoDateAndTakesEmptinessOnlyWhereAllowed)
{
    // Allowing a blank excuses an empty box, not an unfinished one: "10/03" is refused with
    // blankAllowed set. 29 February passes in 2024, a leap year, and is refused in 2025.
    const struct {
        const char* how;
        QString keys; // typed after Ctrl+A; empty: the box cleared
        bool blankAllowed;
        bool refused;
    } cases[] = {
        {"a real date", "29/02/2024", false, false},       {"no such day", "29/02/2025", false, true},
        {"no such month", "10/13/2025", false, true},      {"half a date", "10/03", true, true},
        {"empty where a date is needed", "", false, true}, {"empty where none is", "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        DateForm f(QStringLiteral("dd/MM/yyyy"));
        f.box->setBlankAllowed(c.blankAllowed);
        f.box->setDate(QDate(2025, 3, 28));
        f.box->setFocus();
        QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string sends no keys, so Backspace has to delete the selected date.
        if (c.keys.isEmpty())
            QTest::keyClick(f.box, Qt::Key_Backspace);
        QTest::keyClicks(f.box, c.keys);
        // Focus is moved away so that its return shows that a refusal puts the user back in the
        // box; an accepted date leaves it where it is.
        f.after->setFocus();
        ScriptedPrompter p;
        // The message is announced before check() runs; one that is not expected, or expected and
        // not shown, would be a failure.
        if (c.refused)
            p.expectMessage(QStringLiteral("Please enter a valid date"));
        EXPECT_EQ(f.box->check(p), !c.refused);
        EXPECT_TRUE(p.failures().isEmpty()) << p.failures().join('\n').toStdString();
        EXPECT_EQ(p.shown().size(), c.refused ? 1 : 0);
        EXPECT_EQ(f.box->hasFocus(), c.refused);
        EXPECT_EQ(f.box->isBlank(), c.keys.isEmpty());
    }
}

TEST(Controls, ADateBoxCalendarPutsThePickedDateInTheBox)
{
    DateForm f(QStringLiteral("dd/MM/yyyy"));
    f.box->setDate(QDate(2025, 3, 28));
    QDate told, picked;
    // dateChanged reports typed and picked dates alike, picked just the choice made in the
    // calendar.
    QObject::connect(f.box, &DateBox::dateChanged, [&](const QDate& d) { told = d; });
    QObject::connect(f.box, &DateBox::picked, [&](const QDate& d) { picked = d; });
    // Typing is no pick.
    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.box, "01032025");
    EXPECT_EQ(told, QDate(2025, 3, 1));
    EXPECT_FALSE(picked.isValid());
    QTest::keyClick(f.box, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* cal = f.box->calendar();
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->objectName(), "EventDtCalendar");
    // The calendar opens on the date just typed, not on the 28 March set at the start.
    EXPECT_EQ(cal->selectedDate(), QDate(2025, 3, 1));
    cal->setSelectedDate(QDate(2025, 3, 10));
    // Setting the selected date moves the mark without choosing it; Return is the pick. The key
    // goes to the calendar's inner view, the part that handles keys.
    QTest::keyClick(cal->findChild<QAbstractItemView*>(), Qt::Key_Return);
    processEvents();
    EXPECT_FALSE(f.box->calendar());
    EXPECT_EQ(f.box->displayText(), "10/03/2025");
    EXPECT_EQ(told, QDate(2025, 3, 10));
    EXPECT_EQ(picked, QDate(2025, 3, 10));
}
