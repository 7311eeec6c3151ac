#include "taxonomy/TypeAhead.h"

#include "TaxonomyFixture.h"
#include "plantdata/PlantNames.h"

namespace mb::taxonomy {
namespace {

class TypeAheadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.genus(10, "Acer");
        g.genus(11, "ACER"); // a second row of the name
        g.genus(20, "Acanthus");
        g.genus(900, "Common Name Plants");
        g.species(10, 2, "palmatum");
        g.species(20, 2, "palmatus");
        g.species(10, 3, "pseudoplatanus");
        g.plant(1, 10, "Acer", 2, "palmatum", {{"cultivar", "Bloodgood"}, {"colour", "red"}});
        g.plant(2, 10, "Acer", 2, "palmatum", {{"cultivar", "Bloodgood"}});
        g.plant(3, 20, "Acanthus", 2, "palmatus", {{"cultivar", "Blue Heaven"}});
        g.plant(4, 900, "", 1, "", {{"comname", "Lavender"}});
    }

    template <class T>
    QStringList texts(const QVector<T>& v) const
    {
        QStringList out;
        for (const T& s : v)
            out << s.text;
        return out;
    }

    test::Garden g;
};

TEST_F(TypeAheadTest, TwoLettersOfAPrefixNeverAPattern)
{
    EXPECT_TRUE(genusSuggestions(g.db(), " a ").isEmpty());
    EXPECT_EQ(texts(genusSuggestions(g.db(), "ac")), (QStringList{"Acanthus", "Acer", "ACER"}));
    EXPECT_TRUE(genusSuggestions(g.db(), "A_er").isEmpty());
    EXPECT_TRUE(genusSuggestions(g.db(), "a%").isEmpty());
    EXPECT_EQ(texts(speciesSuggestions(g.db(), "PALM")), (QStringList{"Acer palmatum", "Acanthus palmatus"}));
    const auto cultivars = cultivarSuggestions(g.db(), "bl");
    EXPECT_EQ(texts(cultivars), (QStringList{"'Bloodgood' in Acer", "'Blue Heaven' in Acanthus"}));
    EXPECT_EQ(cultivars[0].plantno, 1); // the first of the two in cultivar order
}

TEST_F(TypeAheadTest, ThePlantsOfAGenusOrSpeciesWithTheirColour)
{
    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    EXPECT_EQ(texts(pickerPlants(g.db(), 10, 0, prefs, types, g.s().initno)),
              (QStringList{"Acer palmatum 'Bloodgood'", "Acer palmatum 'Bloodgood'(red)"}));
    const auto none = pickerPlants(g.db(), 10, 3, prefs, types, g.s().initno);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "None");
    EXPECT_EQ(none[0].plantno, g.s().initno);
    EXPECT_EQ(texts(pickerPlants(g.db(), 900, 0, prefs, types, g.s().initno)), QStringList{"Lavender"});
}

} // namespace
} // namespace mb::taxonomy
