/*
 * Pins down the text that plantMailBody writes for a plant: items of the form TAG:value:ENDTAG,
 * one after another in a fixed order. The tests start from named(), set the fields a case needs
 * and compare the whole body, so a changed order, tag or blank fails them. The options decide
 * which groups of items appear, and the photos come in as a separate list.
 */
#include "labels/PlantMail.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

// The body's items as lines, for readable failures.
QString lines(const QStringList& items)
{
    // join puts the return between items, and the added one ends the last item: one item gives
    // "item\r".
    return items.join(QLatin1Char('\r')) + QLatin1Char('\r');
}

PlantMail named()
{
    PlantMail p;
    // The outer blanks are there to be trimmed, as the expected PLNM item has none.
    p.displayName = QStringLiteral(" Acer palmatum 'Bloodgood' ");
    return p;
}

TEST(PlantMailBody, ItemsOfThePlant)
{
    const MailOptions data{.plantData = true};
    PlantMail full = named();
    full.comname = " Japanese maple ";
    full.group = "TREE";
    full.colour = "Red";
    // The break at the end is dropped from the INFO item, while the one inside the text stays as
    // it is.
    full.pknowledg = "Shade\r\nin summer\n";
    full.labeldata = "Acer\rRed";
    full.webaddr = "https://example.org/acer";
    // FLPD holds two month numbers, each two characters wide and filled with a blank: 10 and 12
    // give "1012", 5 and 7 give " 5 7".
    full.flowerfrom = 10;
    full.flowerto = 12;
    full.heighttxt = "3-4m";
    full.spreadtxt = "2m";
    full.flowertxt = "1cm";
    full.agm = full.fragrant = full.cutflower = full.dwarf = true;
    full.variegated = full.doublefl = full.fruit = full.female = full.male = true;
    full.aas = "A";
    PlantMail may = named();
    may.flowerfrom = 5;
    may.flowerto = 7;
    PlantMail mayAlone = named();
    mayAlone.flowerfrom = 5;
    // A missing end is written as 0 (" 5 0"), but a missing start leaves the whole item out.
    PlantMail noStart = named();
    noStart.flowerto = 7;
    PlantMail notes = named();
    notes.pknowledg = "Needs shade";
    const QString plnm = "PLNM:Acer palmatum 'Bloodgood':ENDPLNM";

    const struct {
        const char* what;
        PlantMail plant;
        MailOptions options;
        QString body;
    } cases[] = {
        {"the display name alone", named(), data, lines({plnm})},
        {"every item in order", full, data,
         lines({plnm,
                "COMN:Japanese maple:ENDCOMN",
                "GRP:TREE:ENDGRP",
                "COLR:Red:ENDCOLR",
                "INFO:Shade\r\nin summer:ENDINFO",
                "LABD:Acer\rRed:ENDLABD",
                "URL:https://example.org/acer:ENDURL",
                "FLPD:1012:ENDFLPD",
                "HT:3-4m:ENDHT",
                "SP:2m:ENDSP",
                "FLX:1cm:ENDFLX",
                "AGM:T:ENDAGM",
                "AAS:A:ENDAAS",
                "FRAG:T:ENDFRAG",
                "CUTF:T:ENDCUTF",
                "DWRF:T:ENDDWRF",
                "VARG:T:ENDVARG",
                "DOUB:T:ENDDOUB",
                "FRUT:T:ENDFRUT",
                "FEML:T:ENDFEML",
                "MALE:T:ENDMALE"})},
        {"notes only when plant data is ticked", notes, {}, lines({plnm})},
        {"notes when ticked", notes, data, lines({plnm, "INFO:Needs shade:ENDINFO"})},
        {"May to July", may, data, lines({plnm, "FLPD: 5 7:ENDFLPD"})},
        {"May with no end", mayAlone, data, lines({plnm, "FLPD: 5 0:ENDFLPD"})},
        {"an end with no start", noStart, data, lines({plnm})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plantMailBody(c.plant, c.options, {}), c.body);
    }
}

TEST(PlantMailBody, PhotoItemsNumberedInListOrder)
{
    QVector<MailPhoto> photos;
    for (int i = 1; i <= 10; ++i)
        photos.push_back({QStringLiteral("p%1.JPG").arg(i), {}, {}});
    photos[0].title = " In spring ";
    photos[0].description = "Leaves\rred";
    photos[1].description = "Autumn";
    const QString plnm = "PLNM:Acer palmatum 'Bloodgood':ENDPLNM";

    QStringList names;
    // Photo numbers have two digits. The literal 0 in the pattern holds up to 9, so the tenth is
    // written out below.
    for (int i = 1; i <= 9; ++i)
        names << QStringLiteral("PIC0%1:p%1.JPG:ENDPIC0%1").arg(i);
    names << "PIC10:p10.JPG:ENDPIC10";

    EXPECT_EQ(plantMailBody(named(), {.photos = true}, photos), lines(QStringList{plnm} + names))
        << "no details unless ticked";
    EXPECT_EQ(plantMailBody(named(), {.photoDetails = true}, photos), lines({plnm}))
        << "no photos unless ticked";

    // Title and description follow their own photo, and an empty one gives no item: the second
    // photo has a description but no title, hence no PICTITLE02.
    QStringList detailed{plnm,
                         names[0],
                         "PICTITLE01:In spring:ENDPICTITLE01",
                         "PICDESC01:Leaves\rred:ENDPICDESC01",
                         names[1],
                         "PICDESC02:Autumn:ENDPICDESC02"};
    detailed += names.mid(2);
    EXPECT_EQ(plantMailBody(named(), {.photos = true, .photoDetails = true}, photos), lines(detailed));
}

} // namespace
} // namespace mb::labels
