/*
 * Prepares an opened database for main window tests and writes the rows they list, from plants and
 * gardeners to specimens and photos. A test adds its rows first and then calls choose, which fills
 * the session's gardener and area lists. textsOfLines condenses a list into one string for
 * comparison.
 */
#pragma once

#include "frame/PickKeys.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/ScreenState.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"

#include <QDate>
#include <QStringList>

#include <string>

namespace mb::test {

// An opened database with the sentinels in force and helpers that write the
// few rows a list test needs.
struct MainFixture : OpenedFolders {
    mainwindow::ListOptions o;
    int nextPlant = 1;
    int nextSpecimen = 1;

    MainFixture()
    {
        s.initno = kInitNo;
        s.initchar = QString::fromLatin1(kInitChar);
        // A fixed day keeps results that depend on the date the same on any run.
        s.today = QDate(2024, 8, 15);
        o.prefs.showPicInfo = false;
    }

    // extra may set the plant number and both codes, but genus and species come from the
    // arguments. A given number does not move nextPlant, so it has to differ from the numbers
    // handed out from 1 upwards. Returns the plant number, not the result of add.
    qint64 plant(const QString& genus, const QString& species, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        const int no = v.contains("plantno") ? v.value("plantno").toInt() : nextPlant++;
        v.insert("plantno", no);
        v.insert("genus", genus);
        v.insert("species", species);
        if (!v.contains("genuscd"))
            v.insert("genuscd", genusCode(genus));
        if (!v.contains("speciescd"))
            v.insert("speciescd", 2);
        add("plants", v);
        return no;
    }

    // Names that differ just in case share a code, and the added 1 keeps the computed codes
    // between 1 and 90000.
    int genusCode(const QString& genus) const
    {
        // Codes that differ per genus name, the same for every plant of one genus.
        return genus.isEmpty() ? 999 : int(qHash(genus.toUpper()) % 90000) + 1;
    }

    void gardener(int grno, const QString& first, const QString& surname = {})
    {
        add("gardener", {{"grno", grno}, {"firstname", first}, {"surname", surname}, {"profilecd", "G"}});
    }

    // With seq 0 the area's code is stored as its seq.
    void area(int grno, int code, const QString& desc, int seq = 0, bool heading = false)
    {
        add("gnareas", {{"grno", grno},
                        {"gnareacd", code},
                        {"areadesc", desc},
                        {"seq", seq ? seq : code},
                        {"sectioner", heading}});
    }

    void place(int grno, int code, qint64 plantno, double qty = 1)
    {
        add("gardens",
            {{"grno", grno}, {"gnareacd", code}, {"plantno", plantno}, {"qty", qty}, {"active", true}});
    }

    // Unlike plant, this returns what add gives.
    qint64 specimen(qint64 plantno, const QString& gardref, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("plantno", plantno);
        v.insert("gardref", gardref);
        if (!v.contains("specimenno"))
            v.insert("specimenno", nextSpecimen++);
        if (!v.contains("smnsqty"))
            v.insert("smnsqty", 1);
        return add("specimen", v);
    }

    void photo(qint64 plantno, int picno, const QString& oleflag)
    {
        add("picheads", {{"picno", picno}, {"picfname", QString("p%1").arg(picno)}, {"oleflag", oleflag}});
        add("plantpic", {{"plantno", plantno}, {"picno", picno}});
    }

    // The gardener and area lists as the Gardens page has them, and the rows of grno and code.
    std::pair<int, int> choose(int grno, int code)
    {
        // The gardener list comes first, since fillarea takes a row of it, and the area's row can
        // be looked up once that has run.
        plantdata::fillGardenerList(s);
        const int gr = rowOf(s.gr, grno);
        plantdata::fillarea(s, gr);
        return {gr, rowOf(s.area, code)};
    }
};

// Works for containers whose elements have a text member; an empty one gives an empty string.
template <typename Lines>
std::string textsOfLines(const Lines& lines)
{
    QStringList out;
    for (const auto& l : lines)
        out << l.text;
    return out.join(QLatin1Char('|')).toStdString();
}

} // namespace mb::test
