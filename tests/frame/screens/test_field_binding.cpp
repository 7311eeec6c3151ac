/*
 * Binding an input widget to a table field gives it the limits of that field, and these tests
 * check the widget and the table layer against each other: what the widget lets through can be
 * inserted, and the next larger value throws DbError. The session's data tables supply the field
 * widths, so a change to a field's width has to be matched in the numbers here.
 */
#include "frame/screens/FieldBinding.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/screen/ScreenTest.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace mb;
using namespace mb::test;

namespace {

using FieldBindingTest = SessionTest;

} // namespace

// What a user can type into a bound box the table layer stores; a character
// more would have been refused there.
TEST_F(FieldBindingTest, TypingStopsAtTheWidthTheTableLayerTakes)
{
    const struct {
        const char* table;
        const char* field;
        int width;
    } cases[] = {
        {"sprevens", "venue", 60},
        {"plants", "cultivar", 40},
        {"gnareas", "areadesc", 50},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        bindToField(&box, c.table, c.field);
        EXPECT_EQ(box.maxLength(), c.width) << c.field;
        EXPECT_EQ(boundField(&box), QStringLiteral("%1.%2").arg(c.table, c.field));
        // Ten characters too many are typed; the box drops the surplus, so for venue 60 of 70
        // remain.
        QTest::keyClicks(&box, QString(c.width + 10, QLatin1Char('w')));
        ASSERT_EQ(box.text().size(), c.width) << c.field;
        EXPECT_NO_THROW(session.data().insert(c.table, {{c.field, box.text()}})) << c.field;
        // One character past the limit: 61 for venue.
        EXPECT_THROW(session.data().insert(c.table, {{c.field, box.text() + 'w'}}), db::DbError) << c.field;
    }
}

TEST_F(FieldBindingTest, DropDownsNumbersAndMemosTakeTheirOwnLimits)
{
    QComboBox combo;
    // A combo box has a line edit only when it is editable, so this comes before binding, which
    // puts the limit on that line edit.
    combo.setEditable(true);
    bindToField(&combo, "gardener", "firstname");
    EXPECT_EQ(combo.lineEdit()->maxLength(), 40);

    QDoubleSpinBox amount;
    bindToField(&amount, "sprees", "totalspent");
    EXPECT_EQ(amount.decimals(), 2);
    EXPECT_DOUBLE_EQ(amount.maximum(), 9999999.99);
    EXPECT_DOUBLE_EQ(amount.minimum(), -9999999.99);
    amount.setValue(amount.maximum());
    EXPECT_NO_THROW(session.data().insert("sprees", {{"totalspent", amount.value()}}));
    // The maximum plus one cent, 9999999.99 + 0.01, is already refused.
    EXPECT_THROW(session.data().insert("sprees", {{"totalspent", 10000000.0}}), db::DbError);

    QSpinBox quantity;
    bindToField(&quantity, "gardens", "qty");
    EXPECT_EQ(quantity.maximum(), 99999999);

    QLineEdit notes;
    // Read before binding, to show that a memo field leaves the box's own limit as it was.
    const int unlimited = notes.maxLength();
    bindToField(&notes, "plants", "pknowledg");
    EXPECT_EQ(notes.maxLength(), unlimited);
    EXPECT_EQ(boundField(&notes), "plants.pknowledg");

    QLineEdit misspelt;
    // A field that the table lacks throws at binding, and the box is not left marked as bound.
    EXPECT_THROW(bindToField(&misspelt, "plants", "cultivr"), db::DbError);
    EXPECT_TRUE(boundField(&misspelt).isEmpty());
}
