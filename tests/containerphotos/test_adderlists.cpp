#include "PickLineTexts.h"
#include "containerphotos/AdderContainers.h"
#include "containerphotos/AdderLinks.h"
#include "events/EventsFixture.h"

using namespace mb;
using namespace mb::containerphotos;
using mb::test::EventsFixture;
using mb::test::texts;

namespace {

// Each line's text, kind and key: "+" a link row, "~" the session's initno.
std::string texts(const Session& s, const QVector<photostore::LinkLine>& lines)
{
    QStringList out;
    for (const photostore::LinkLine& l : lines)
        out << l.text + QLatin1Char('=') + QLatin1Char(l.kind) +
                   (l.recno == s.initno ? "~"
                    : l.recno > 0       ? "+"
                                        : "");
    return out.join('|').toStdString();
}

const std::string kInfo =
    "    ********** FOR YOUR INFORMATION: **************|All Specimens have been removed "
    "from this Container Item";

struct Adder : ::testing::Test, EventsFixture {
    Adder()
    {
        add("pottypes", {{"pottypeno", 1}, {"pottypede", "Trays"}});
        add("pottypes", {{"pottypeno", 2}, {"pottypede", "Bonsai pots"}});
        potRow = pot(7, "Blue glaze", 12, {{"pottypeno", 2}, {"buydt", QDate(2023, 4, 1)}});
        pot(12, "Seed tray", 4, {{"pottypeno", 1}});
        plant(5, "Acer", "palmatum", {}, {{"comname", "Japanese maple"}});
        buxusRow = plant(6, "Buxus");
        specimen(5, 1, "A-1", {{"smnsqty", 10}, {"batchref", "B7"}});
        specimen(5, 2, "A-2", {{"smnsqty", 2}, {"specimende", "tall"}});
        specimen(6, 1, "X-1", {{"smnsqty", 3}});
    }
    void fillde(qint64 potcd, qint64 potno, qint64 fillno, const QString& text)
    {
        add("potfills", {{"potcd", potcd}, {"potno", potno}, {"fillno", fillno}, {"fillde", text}});
    }
    qint64 buxusRow = 0;
    qint64 potRow = 0;
    qint64 link(qint64 potcd, qint64 potno, qint64 fillno, qint64 picno)
    {
        return add("potpics", {{"potcd", potcd}, {"potno", potno}, {"fillno", fillno}, {"picno", picno}});
    }
};

const std::string kA1 = "     Qty 10 x B7 SM: A-1             10  IN: 01/03/2024 ";
const std::string kB1Out =
    "     Qty 3 x                    SM: X-1             3  IN: 01/03/2024 OUT: 02/04/2024";

} // namespace

// Without a container in use every picker holds "None" and the fill picker
// stays empty; "Select this item" then gives container 0, which Add refuses.
TEST_F(Adder, NoContainerInUseLeavesNothingToLink)
{
    const ContainerChoice c = startChoice(s, prompter);
    EXPECT_EQ(texts(c.types), "All=0|Bonsai pots=2|Trays=1");
    EXPECT_EQ(texts(c.containers), "None=0");
    EXPECT_EQ(texts(c.items), "None=0");
    EXPECT_TRUE(c.fills.isEmpty());
    EXPECT_TRUE(c.specimens.isEmpty());
    const LinkTarget t = selectThisItem(c);
    EXPECT_FALSE(t.fill.complete());
    EXPECT_EQ(t.boxes.pot, "C# 0  Desc=: ");
}

// The cascade from the start: the first container, item and fill chosen in
// turn, items and fills in number order (2 before 10), the fills alone; each
// type lists only its containers, and a container without its row shows
// under every type as code 0.
TEST_F(Adder, TheCascadeChoosesTheFirstOfEachLevel)
{
    stay(5, 1, QDate(2024, 3, 1), {}, 7, 10, 1);
    stay(5, 2, QDate(2024, 3, 1), {}, 7, 2, 3);
    stay(6, 1, QDate(2024, 3, 1), QDate(2024, 4, 2), 7, 2, 1);
    stay(6, 1, QDate(2024, 3, 1), {}, 12, 1, 1);
    stay(6, 1, QDate(2024, 3, 1), {}, 41, 1, 1); // no pots row
    fillde(7, 2, 1, "Akadama");

    ContainerChoice c = startChoice(s, prompter);
    EXPECT_EQ(texts(c.containers),
              "C#    7  Qty=  12 Blue glaze=7|C#   12  Qty=   4 Seed tray=12|C#    0  Qty=   0 =0");
    EXPECT_EQ(texts(c.items), "Item No:    2=2|Item No:   10=10");
    EXPECT_EQ(texts(c.fills), "Fill No:    1=1|Fill No:    3=3");
    EXPECT_EQ(c.chosen, (FillKey{7, 2, 1}));
    EXPECT_EQ(c.potde, "Blue glaze");
    EXPECT_EQ(c.buyDate, "01/04/2023");
    EXPECT_EQ(c.qty, "12");
    EXPECT_EQ(c.fillBox, "Fill# 1 Akadama");
    EXPECT_EQ(texts(c.specimens), "Buxus |" + kB1Out + "||" + kInfo);

    chooseFill(s, prompter, c, 1);
    EXPECT_EQ(c.fillBox, "Fill# 3 No description for this Fill");
    EXPECT_EQ(texts(c.specimens),
              "Acer palmatum (Japanese maple)|     Qty 2 x                    SM: A-2             2 tall "
              "IN: 01/03/2024 ");

    struct Case {
        int typeRow;
        const char* containers;
        FillKey chosen;
    };
    const Case cases[] = {
        {0, "C#    7  Qty=  12 Blue glaze=7|C#   12  Qty=   4 Seed tray=12|C#    0  Qty=   0 =0", {7, 2, 1}},
        {2, "C#   12  Qty=   4 Seed tray=12", {12, 1, 1}},
        {1, "C#    7  Qty=  12 Blue glaze=7", {7, 2, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typeRow);
        chooseType(s, prompter, c, k.typeRow);
        EXPECT_EQ(texts(c.containers), k.containers);
        EXPECT_EQ(c.chosen, k.chosen);
    }
}

// The containers the cascade cannot go on from: a type that no container in
// use has, and a container without its row, each keep the fill, its
// description and its list as they were; a container whose row went after
// the list was made warns; a fill row of 0 is "Invalid".
TEST_F(Adder, ChoicesThatStopTheCascade)
{
    stay(5, 1, QDate(2024, 3, 1), {}, 7, 2, 1);
    stay(6, 1, QDate(2024, 3, 1), {}, 41, 1, 1); // no pots row
    const qint64 goneSoon = pot(13, "Gone soon", 2);
    stay(6, 1, QDate(2024, 3, 1), {}, 13, 1, 1);
    ContainerChoice c = startChoice(s, prompter);
    const QString box = c.fillBox;
    const std::string list = texts(c.specimens);
    ASSERT_EQ(c.chosen, (FillKey{7, 2, 1}));

    c.types << PickLine{"Unused type", 9};
    chooseType(s, prompter, c, int(c.types.size()) - 1);
    EXPECT_EQ(texts(c.containers), "None=0");
    EXPECT_EQ(texts(c.items), "None=0");
    EXPECT_EQ(c.chosen, (FillKey{0, 2, 1}));
    EXPECT_EQ(c.fillBox, box);
    EXPECT_EQ(texts(c.specimens), list);

    chooseType(s, prompter, c, 0);
    ASSERT_EQ(texts(c.containers),
              "C#    7  Qty=  12 Blue glaze=7|C#   13  Qty=   2 Gone soon=13|C#    0  Qty=   0 =0");
    chooseContainer(s, prompter, c, 2);
    EXPECT_EQ(texts(c.items), "None=0");
    EXPECT_EQ(c.chosen.potcd, 0);
    EXPECT_EQ(c.fillBox, box);

    db().markDeleted("pots", goneSoon);
    prompter.expectMessage("Error: Record Not found in POTS");
    chooseContainer(s, prompter, c, 1);
    EXPECT_EQ(prompter.last()->title, "Warning");
    EXPECT_EQ(prompter.last()->icon, Icon::Question);
    EXPECT_EQ(texts(c.items), "None=0");
    EXPECT_EQ(c.fillBox, box);

    stay(6, 1, QDate(2024, 3, 1), {}, 7, 2, 0); // a fill numbered 0 comes first and is not chosen
    chooseType(s, prompter, c, 0);
    ASSERT_EQ(texts(c.fills), "Fill No:    0=0|Fill No:    1=1");
    prompter.expectMessage("Invalid");
    chooseFill(s, prompter, c, 0);
    EXPECT_EQ(prompter.last()->icon, Icon::None);
    EXPECT_EQ(c.chosen, (FillKey{7, 2, 0}));
    EXPECT_EQ(c.fillBox, box);
}

// The fill's list: each plant's heading before its specimens, the removed
// one with its OUT date; the information lines only once nobody is left,
// after an empty line on the choice page and without it for the target the
// screen starts on; "Select this item" carries the choice page's lines.
TEST_F(Adder, TheSpecimenListsAndTheTargetBoxes)
{
    stay(6, 1, QDate(2024, 3, 1), QDate(2024, 4, 2), 12, 2, 3);
    stay(5, 1, QDate(2024, 3, 1), {}, 12, 2, 4);
    stay(6, 1, QDate(2024, 3, 1), QDate(2024, 4, 2), 12, 2, 4);
    fillde(12, 2, 3, "Grit");

    struct Case {
        FillKey fill;
        SpecimenListFor use;
        std::string lines;
    };
    const Case cases[] = {
        {{12, 2, 3}, SpecimenListFor::ChoicePage, "Buxus |" + kB1Out + "||" + kInfo},
        {{12, 2, 3}, SpecimenListFor::TargetAtStart, "Buxus |" + kB1Out + "|" + kInfo},
        {{12, 2, 4},
         SpecimenListFor::ChoicePage,
         "Acer palmatum (Japanese maple)|" + kA1 + "|Buxus |" + kB1Out},
        {{12, 2, 9}, SpecimenListFor::ChoicePage, "|" + kInfo},
        {{12, 2, 9}, SpecimenListFor::TargetAtStart, kInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill.fillno);
        EXPECT_EQ(texts(adderSpecimenLines(s, c.fill, c.use)), c.lines);
    }

    const LinkTarget start = startTarget(s, {12, 2, 3});
    EXPECT_EQ(start.boxes, (TargetBoxes{"C# 12 Seed tray", "Item# 2", "Fill# 3 Grit"}));
    EXPECT_EQ(texts(start.specimens), "Buxus |" + kB1Out + "|" + kInfo);
    for (const FillKey& k : {FillKey{12, 2, 4}, FillKey{99, 1, 1}, FillKey{0, 0, 0}}) {
        SCOPED_TRACE(k.potcd);
        const LinkTarget t = startTarget(s, k);
        EXPECT_EQ(t.fill, k) << "the numbers stand even when their rows are missing";
        EXPECT_EQ(t.boxes, TargetBoxes{});
        EXPECT_TRUE(t.specimens.isEmpty());
    }

    ContainerChoice c = startChoice(s, prompter);
    ASSERT_EQ(c.chosen, (FillKey{12, 2, 3}));
    const LinkTarget picked = selectThisItem(c);
    EXPECT_EQ(picked.fill, (FillKey{12, 2, 3}));
    EXPECT_EQ(picked.boxes, (TargetBoxes{"C# 12  Desc=: Seed tray", "Item# 2", "Fill# 3 Grit"}));
    EXPECT_EQ(texts(picked.specimens), "Buxus |" + kB1Out + "||" + kInfo);
}

// A picked photo's links: its fills in container, item and fill order, then
// its plants, garden areas and web pages; lines whose rows are missing say
// so and open nothing; Edit shows only for a line it can open.
TEST_F(Adder, TheLinksOfAPickedPhoto)
{
    fillde(7, 2, 1, "Akadama");
    gardener(20, "", "Smith");
    area(20, 4, "Border");
    gardener(21, "Ann", "Lee");
    link(7, 2, 3, 50);
    link(7, 2, 1, 50);
    add("plantpic", {{"picno", 50}, {"plantno", 6}});
    link(99, 1, 1, 51);
    add("plantpic", {{"picno", 51}, {"plantno", 77}});
    add("gardpics", {{"picno", 52}, {"grno", 20}, {"gnareacd", 4}});
    add("gardpics", {{"picno", 52}, {"grno", 21}, {"gnareacd", 9}});
    add("wpdets", {{"wspicno", 53}, {"projno", 1}});
    add("wpdets", {{"wspicno", 53}, {"projno", 2}});
    add("wsgapics", {{"wspicno", 53}});
    add("wsplpics", {{"wspicno", 53}});
    for (qint64 picno : {50, 51, 52, 53, 54})
        add("picheads", {{"picno", picno}, {"oleflag", "L"}, {"picfname", "p"}, {"picftype", "jpg"}});

    struct Case {
        qint64 picno;
        const char* lines;
        bool edit;
    };
    const Case cases[] = {
        {50,
         "CONTAINER:- Blue glaze C-ItemNo:2FillDesc: Akadama(7-2-1)=C+|CONTAINER:- Blue glaze "
         "C-ItemNo:2FillDesc: NOT FOUND(7-2-3)=C+|PLANT:- Buxus=P+",
         true},
        {51, "CONTAINER :- ERROR: Not found in POTS=C~|PLANT :- ERROR: Not found in PLANTS=P~", false},
        {52, "GDN:- Smith:Border=G+|GDN:- Ann Lee=G+", true},
        {53,
         "WEB:- Linked to 2 web project(s)=W~|WEB:- Linked to 1 Garden Photos in WPG1 project(s)=W~|WEB:- "
         "Linked to 1 Plant Photos in WPG1 project(s)=W~",
         false},
        {54, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picno);
        const AdderLinks l = adderLinkLines(s, c.picno);
        EXPECT_EQ(texts(s, l.lines), c.lines);
        EXPECT_EQ(l.edit, c.edit);
    }
    EXPECT_EQ(texts(s, restingLinkLines(s)), "= ~|   No Links to this photo= ~");
}

// Which editor Edit opens: the first line when none is selected; a garden
// line its area, a plant line its plant (marked when a rectangle names it
// on the photo); container, web and error lines and a line past the end
// nothing; a plant gone since the list was made only its removal.
TEST_F(Adder, EditOpensOnlyWhatHasAnEditor)
{
    gardener(20, "Ann", "Lee");
    area(20, 4, "Border");
    link(7, 2, 1, 60);
    add("plantpic", {{"picno", 60}, {"plantno", 6}});
    add("plantpic", {{"picno", 60}, {"plantno", 5}});
    add("gardpics", {{"picno", 60}, {"grno", 20}, {"gnareacd", 4}});
    add("picdets", {{"picno", 60}, {"plantno", 5}});
    add("wpdets", {{"wspicno", 60}, {"projno", 1}});
    add("picheads", {{"picno", 60}, {"oleflag", "L"}, {"picfname", "p"}, {"picftype", "jpg"}});
    const QVector<photostore::LinkLine> lines = adderLinkLines(s, 60).lines;
    ASSERT_EQ(texts(s, lines), "CONTAINER:- Blue glaze C-ItemNo:2FillDesc: NOT FOUND(7-2-1)=C+|PLANT:- Acer "
                               "palmatum=P+|PLANT:- Buxus=P+|GDN:- Ann Lee:Border=G+|WEB:- Linked to 1 web "
                               "project(s)=W~");

    using K = photostore::LinkOpening;
    struct Case {
        int selected;
        K::Kind kind;
        int line;
        qint64 plantno;
        bool marked;
    };
    const Case cases[] = {
        {-1, K::Nothing, 0, 0, false}, {0, K::Nothing, 0, 0, false},    {1, K::Plant, 1, 5, true},
        {2, K::Plant, 2, 6, false},    {3, K::GardenArea, 3, 0, false}, {4, K::Nothing, 4, 0, false},
        {9, K::Nothing, 9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        const LinkEdit e = linkEdit(s, 60, lines, c.selected);
        EXPECT_EQ(e.opening.kind, c.kind);
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.opening.plantno, c.plantno);
        EXPECT_EQ(e.opening.marked, c.marked);
    }
    const LinkEdit garden = linkEdit(s, 60, lines, 3);
    EXPECT_EQ(garden.opening.garden.grno, 20);
    EXPECT_EQ(garden.opening.garden.gnareacd, 4);
    EXPECT_EQ(garden.opening.garden.picno, 60);

    db().markDeleted("plants", buxusRow);
    EXPECT_EQ(linkEdit(s, 60, lines, 2).opening.kind, K::GonePlant);

    // Lines made while their rows were missing carry initno and open nothing,
    // not even the removal of a gone plant's link.
    const QVector<photostore::LinkLine> broken = adderLinkLines(s, 60).lines;
    ASSERT_EQ(broken.value(2).text, "PLANT :- ERROR: Not found in PLANTS");
    db().markDeleted("pots", potRow);
    const QVector<photostore::LinkLine> noPot = adderLinkLines(s, 60).lines;
    ASSERT_EQ(noPot.value(0).text, "CONTAINER :- ERROR: Not found in POTS");
    for (const auto& [list, line] : {std::pair{&broken, 2}, std::pair{&noPot, 0}, std::pair{&noPot, 4}}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(linkEdit(s, 60, *list, line).opening.kind, K::Nothing);
    }
    EXPECT_EQ(linkEdit(s, 60, restingLinkLines(s), 1).opening.kind, K::Nothing);
}
