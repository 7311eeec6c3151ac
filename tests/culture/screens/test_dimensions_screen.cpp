/*
 * Types sizes into the Dimensions page of the culture set and follows them into the database and
 * back out through undo. Typed values and a unit make up the summary line, an Apply button writes
 * them for the selected plants or a whole species, and the tests read the result with SQL as well
 * as from the page's lines. Heights and spreads share the same entry boxes, and the dimension log
 * of the set counts the actions that UNDO can take back.
 */
#include "CultureScreenFixture.h"

#include "profile/screens/PlantProfileContract.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace mb;
using namespace mb::culture;
using namespace mb::test;

namespace {

using Set = CultureSetScreen;
constexpr CultureScreen PD = CultureScreen::Dimensions;

struct DimensionsScreen : CultureScreenTest {
    QWidget* page(Set& set) { return &set.page(PD); }

    // The same box is the summary of typed sizes and the entry box for a free text, which is why a
    // later test also writes into it.
    QString summary(Set& set) { return widget<QLineEdit>(page(set), "flsize")->text(); }
    // Gives one entry for each plant that is not deleted, in plant number order, so a single
    // comparison also shows which plants were left alone. Sizes are whole millimetres followed by
    // the unit code, as in 101:1500-2000DM. A null column reads as 0 or as no unit, so a plant
    // without a height gives 103:0-0.
    std::string heights()
    {
        QStringList out;
        for (const QVariantList& r :
             fx.db().rows("SELECT plantno, height1, height2, heightuom FROM plants WHERE "
                          "deleted = 0 ORDER BY plantno"))
            out << QStringLiteral("%1:%2-%3%4")
                       .arg(r[0].toInt())
                       .arg(r[1].toInt())
                       .arg(r[2].toInt())
                       .arg(r[3].toString());
        return out.join(' ').toStdString();
    }
};

// The unit is chosen after the numbers, and the numbers stay as typed: 1.5 and 2 become metres,
// not converted centimetres. Stored in millimetres, they are 1500 and 2000.
TEST_F(DimensionsScreen, AMetricUserTypesARangeAndAppliesItToASpecies)
{
    openSet("PD", 101, "ZK641S01", [&](Set& set) {
        QWidget* pd = page(set);
        EXPECT_TRUE(widget<QRadioButton>(pd, "UOMMcentimetres")->isChecked());
        EXPECT_FALSE(widget<QWidget>(pd, "UOMI")->isVisible());
        EXPECT_FALSE(widget<QCheckBox>(pd, "FQ1")->isVisible());
        typeSize(page(set), "Size1", "1.5");
        typeSize(page(set), "Size2", "2");
        click(pd, "UOMMmetres");
        EXPECT_EQ(summary(set), "HEIGHT:- 1.5-2m");
        EXPECT_EQ(widget<QLineEdit>(pd, "csize")->text(), "DM");
        click(pd, "ApplySP");
        // 101 and 102 belong to the same species, so the species button writes both, and 103 and
        // 104 stay empty. The species row in specdata gets the size too.
        EXPECT_EQ(heights(), "101:1500-2000DM 102:1500-2000DM 103:0-0 104:0-0");
        EXPECT_EQ(
            fx.db().scalar("SELECT heightuom FROM specdata WHERE genuscd = 10 AND speciescd = 2").toString(),
            "DM");
        EXPECT_EQ(widget<QLineEdit>(pd, "linestatmsg")->text(), "SPECIES Height definitions apply");
        EXPECT_EQ(set.dimensions().sizeLines()[1].shown[0], "1.5-2m");

        // Lowering To below From brings From down with it.
        typeSize(page(set), "Size2", "1");
        EXPECT_EQ(widget<QDoubleSpinBox>(pd, "Size1")->value(), 1.0);
        // A spread of 100 metres does not fit.
        click(pd, "SPREAD");
        // The entered size survives the change from height to spread, and a range with equal ends
        // is shown as one size.
        EXPECT_EQ(summary(set), "SPREAD:- 1m");
        // To is raised first so that From can reach 100 without passing it. In stored units this
        // would be 100000.
        typeSize(page(set), "Size2", "100");
        typeSize(page(set), "Size1", "100");
        prompter.expectMessage("Size in the first field is out of range");
        click(pd, "ApplyPL");
        click(pd, "QUIT");
    });
}

// Inches are stored as rounded millimetres: 3½ in is 88.9 and becomes 89, 4 in is 101.6 and
// becomes 102. Two actions of different kinds, a height and a text for the spread, are then undone
// one after the other.
TEST_F(DimensionsScreen, AnImperialUserEntersQuartersAndTextAndUndoes)
{
    // The measuring system has to be in the session before the set opens, because the page comes
    // up with its unit controls already chosen.
    s().uomsystem = QStringLiteral("I");
    fx.db().exec("UPDATE plants SET spreadtxt = 'Wide' WHERE plantno = 102");
    openSet("PD", 101, "ZK641S01", [&](Set& set) {
        QWidget* pd = page(set);
        EXPECT_TRUE(widget<QRadioButton>(pd, "DorFfractions")->isChecked());
        EXPECT_FALSE(widget<QWidget>(pd, "UOMM")->isVisible());
        typeSize(page(set), "Size1", "3");
        // FQ2 adds two quarters to the whole inches of the first field, so 3 becomes 3½.
        click(pd, "FQ2");
        typeSize(page(set), "Size2", "4");
        EXPECT_EQ(summary(set), QString::fromUtf8("HEIGHT:- 3½-4in"));
        click(pd, "ApplyPL");
        // ApplyPL writes the selected plant and no other: 102 keeps 0-0 although it is of the same
        // species as 101.
        EXPECT_EQ(heights(), "101:89-102QI 102:0-0 103:0-0 104:0-0");
        EXPECT_EQ(widget<QLineEdit>(pd, "linestatmsg")->text(), "PLANT Height definitions apply");

        // A text for the spread of two plants.
        click(pd, "SPREAD");
        // 101 is selected alone first to show that text entry is off for a plant without a text.
        // Adding 102 to the selection then turns it on.
        clickLineOf(pd, "xLINSindx", 1);
        EXPECT_FALSE(widget<QCheckBox>(pd, "SizeText")->isChecked());
        clickLineOf(pd, "xLINSindx", 2,
                    Qt::ControlModifier); // 102 has a text: text entry, the text in the box
        EXPECT_TRUE(widget<QCheckBox>(pd, "SizeText")->isChecked());
        EXPECT_EQ(summary(set), "Wide");
        widget<QLineEdit>(pd, "flsize")->setText(QStringLiteral("Spreading"));
        click(pd, "ApplyPL");
        EXPECT_EQ(fx.db()
                      .scalar("SELECT group_concat(spreadtxt, '|') FROM plants WHERE plantno IN (101, 102)")
                      .toString(),
                  "Spreading|Spreading");
        EXPECT_EQ(set.set().dimensionLog.changeno(), 2);

        // Undo puts back the spreads, then the height.
        prompter.answer(Answer::Yes, "Do you wish to undo your last action?");
        // The first undo must leave the height of 101 alone, so heights are compared after each
        // step. The second one takes back the height even though the page is still on SPREAD.
        click(pd, "UNDO");
        EXPECT_EQ(fx.db().scalar("SELECT spreadtxt FROM plants WHERE plantno = 102").toString(), "Wide");
        EXPECT_EQ(heights(), "101:89-102QI 102:0-0 103:0-0 104:0-0");
        prompter.answer(Answer::Yes, "Do you wish to undo your last action?");
        click(pd, "UNDO");
        EXPECT_EQ(heights(), "101:0-0 102:0-0 103:0-0 104:0-0");
        EXPECT_FALSE(widget<QPushButton>(pd, "UNDO")->isVisible());
        click(pd, "QUIT");
    });
}

// Undo has to restore the height columns alone and not the plant's whole row. Otherwise the spread
// of 700, written by the profile after the action was logged, would be lost.
TEST_F(DimensionsScreen, AnUndoAfterTheProfileEditedAnotherSizePutsBackOnlyItsOwn)
{
    // Takes the place of the profile screen: the update is made as if the user had edited the
    // spread there, and control returns to the page at once.
    opener.standIn(QString::fromLatin1(PlantProfileContract::name), [&](const QVariantMap&, Screen&) {
        fx.db().exec("UPDATE plants SET spread1 = 700, spread2 = 700, spreaduom = 'DC' WHERE plantno = 101");
        return ChildResult{};
    });
    openSet("PD", 101, "ZK641S01", [&](Set& set) {
        QWidget* pd = page(set);
        // With From typed and To left alone, both ends are stored: 30 cm gives 300-300.
        typeSize(pd, "Size1", "30");
        click(pd, "ApplySP");
        EXPECT_EQ(heights(), "101:300-300DC 102:300-300DC 103:0-0 104:0-0");
        click(pd, "PROFILE");
        EXPECT_EQ(set.set().dimensionLog.changeno(), 1); // no plant left the set: the log stays
        // The page has read the plants again after the profile closed, and 700 millimetres show as
        // 70cm.
        EXPECT_EQ(set.dimensions().sizeLines()[1].shown[1], "70cm");
        prompter.answer(Answer::Yes, "Do you wish to undo your last action?");
        click(pd, "UNDO");
        EXPECT_EQ(heights(), "101:0-0 102:0-0 103:0-0 104:0-0");
        EXPECT_EQ(fx.db().scalar("SELECT spread1 FROM plants WHERE plantno = 101").toInt(), 700);
        click(pd, "QUIT");
    });
}

// Goes through the refusals in turn: no size, a removal answered with No, no plant in the list,
// and a read-only database. The heights and the log must be untouched after the first three.
TEST_F(DimensionsScreen, RefusalsComeBeforeAnythingIsWritten)
{
    openSet("PD", 101, "ZK641S01", [&](Set& set) {
        QWidget* pd = page(set);
        prompter.expectMessage("Enter a size in the first field.");
        click(pd, "ApplySP");
        prompter.answer(Answer::No, "Do you wish to remove dimensions for selected species?");
        prompter.expectMessage("Remove operation cancelled");
        click(pd, "RemSpecies");
        // A filter that leaves nothing: the species buttons find no plant.
        typeText(pd, "abrcult", "zz");
        click(pd, "FilterCULT");
        // A valid size is typed so that the refusal for an empty first field cannot come in place
        // of the one for the plant.
        typeSize(page(set), "Size1", "10");
        prompter.expectMessage("Invalid Plant");
        click(pd, "ApplySP");
        EXPECT_EQ(heights(), "101:0-0 102:0-0 103:0-0 104:0-0");
        EXPECT_EQ(set.set().dimensionLog.changeno(), 0);
        click(pd, "QUIT");
    });
    // Set between two openings, so the second set starts on a read-only database. The refusal is
    // the one prompt lined up, with no question about removing before it.
    s().VQreadonly = true;
    openSet("PD", 101, "ZK641S01", [&](Set& set) {
        prompter.expectMessage("This database is READ ONLY");
        click(page(set), "RemPLant");
        click(page(set), "QUIT");
    });
}

} // namespace
