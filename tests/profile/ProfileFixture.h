#pragma once

#include "culture/CultureFixture.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "support/TestPrompter.h"

#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A small database for the profile's rules, written row by row: the genus
// Acer (10, family Sapindaceae) with the blank species 1, palmatum 2 and
// rubrum 3; plants 101 Acer palmatum 'Bloodgood' and 102 'Osakazuki', 103
// Acer rubrum, 104 Acer with no species; the plant types SHRUB and TREE; a
// gardener 21 with two areas and a heading. Tests add what else they need.
struct ProfileFixture {
    OpenedFolders f;
    TestPrompter prompter;

    static constexpr qint64 kAcer = 10;

    ProfileFixture()
    {
        add("families", {{"family", "Sapindaceae"}, {"famno", 7}, {"ucode", "I"}});
        add("gendata", {{"genuscd", kAcer}, {"genus", "Acer"}, {"familycd", "I  7"}, {"comname", "Maple"}});
        species(kAcer, 1, "");
        species(kAcer, 2, "palmatum", {{"spknowledg", "Japanese maples"}});
        species(kAcer, 3, "rubrum");
        plant(101, kAcer, 2, "Acer", "palmatum", "Bloodgood", {{"group", "TREE"}, {"colour", "Red"}});
        plant(102, kAcer, 2, "Acer", "palmatum", "Osakazuki", {{"group", "TREE"}});
        plant(103, kAcer, 3, "Acer", "rubrum", "");
        plant(104, kAcer, 1, "Acer", "", "");
        add("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrub"}});
        add("plantgrp", {{"group", "TREE"}, {"groupname", "Tree"}});
        add("gardener", {{"grno", 21}, {"firstname", "Ann"}, {"surname", "Gray"}, {"profilecd", "G"}});
        area(21, 1, "Front border", 1);
        area(21, 2, "-----Back-----", 2, true);
        area(21, 3, "Orchard", 3);
        f.open();
    }

    Session& s() { return f.s; }
    const db::Database& db() const { return f.db(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return f.add(table, values); }

    qint64 species(qint64 genuscd, qint64 code, const QString& name, const QVariantMap& more = {}) const
    {
        QVariantMap v{{"genuscd", genuscd}, {"speciescd", code}, {"species", name}};
        v.insert(more);
        return add("specdata", v);
    }
    qint64 plant(qint64 plantno, qint64 genuscd, qint64 speciescd, const QString& genus,
                 const QString& species, const QString& cultivar, const QVariantMap& more = {}) const
    {
        QVariantMap v{{"plantno", plantno}, {"genuscd", genuscd}, {"speciescd", speciescd},
                      {"genus", genus},     {"species", species}, {"cultivar", cultivar}};
        v.insert(more);
        return add("plants", v);
    }
    qint64 area(qint64 grno, qint64 code, const QString& name, int seq, bool heading = false) const
    {
        return add(
            "gnareas",
            {{"grno", grno}, {"gnareacd", code}, {"areadesc", name}, {"seq", seq}, {"sectioner", heading}});
    }
    qint64 specimen(qint64 plantno, qint64 no, qint64 grno, qint64 gnareacd, int qty,
                    const QVariantMap& more = {}) const
    {
        QVariantMap v{{"plantno", plantno},
                      {"specimenno", no},
                      {"grno", grno},
                      {"gnareacd", gnareacd},
                      {"smnsqty", qty}};
        v.insert(more);
        return add("specimen", v);
    }
    // The gardener pick list and the areas of row `grRow`.
    int gardenerRow(qint64 grno)
    {
        plantdata::fillGardenerList(s());
        for (int i = 0; i < s().gr.size(); ++i)
            if (s().gr.at(i).key.toLongLong() == grno) {
                plantdata::fillarea(s(), i + 1);
                return i + 1;
            }
        return 0;
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
    QString field(qint64 plantno, const QString& name) const
    {
        return value(QStringLiteral("SELECT \"%1\" FROM plants WHERE plantno = ? AND deleted = 0").arg(name),
                     {plantno})
            .toString();
    }
    plantdata::SubspeciesTypes types() const { return plantdata::SubspeciesTypes::load(db()); }

    // Every row of the tables a write touches, for all-or-nothing checks.
    QString snapshot() const
    {
        QStringList out;
        for (const char* t :
             {"plants", "gendata", "specdata", "gardens", "reviews", "conddata", "cultdata"}) {
            db::Statement st = db().prepare(QStringLiteral("SELECT * FROM %1 ORDER BY recno").arg(t));
            while (st.next()) {
                QStringList row{t};
                for (int c = 0; c < st.columnCount(); ++c)
                    row << st.text(c);
                out << row.join('|');
            }
        }
        return out.join('\n');
    }
    // Makes the database read-only as the opening does for a file it cannot write.
    void readOnly() { s().VQreadonly = true; }
};

inline QStringList linesOf(const PickList& list)
{
    QStringList out;
    for (const PickRow& r : list)
        out << r.text;
    return out;
}

} // namespace mb::test
