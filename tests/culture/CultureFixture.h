/*
 * Fills a test database with a small genus and its growing conditions, and gives tests a short
 * text form for grade and care rows. The constructor opens the folders and writes the starting
 * rows; further rows go in through the same helpers. gradeRow and careRow turn a text such as
 * "P101:F3" into a table row, and gradeRows and careRows turn the table back into such texts, so a
 * test can compare a whole table with one string. failAtEachStep lends the fixture's database to
 * the shared failing-write check.
 */
#pragma once

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"
#include "support/FailingWrite.h"

#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <string>

namespace mb::test {

// A small genus to work on: Acer (10) with the blank species 1, palmatum 2
// and rubrum 3; plants 101 and 102 of palmatum, 103 of rubrum, 104 without a
// species. Two groups: S "Soil" (classes A "pH" and B "Drainage") and L
// "Light" (class S "Sun"), and two care activities F "Feed" and P "Prune".
struct CultureFixture {
    OpenedFolders f;

    static constexpr qint64 kGenus = 10;

    CultureFixture()
    {
        // The folders are opened before the first row, since the helpers below write through f.
        f.open();
        genus(kGenus, "Acer");
        species(kGenus, 1, "");
        species(kGenus, 2, "palmatum");
        species(kGenus, 3, "rubrum");
        plant(101, kGenus, 2, "Acer", "palmatum", "Bloodgood");
        plant(102, kGenus, 2, "Acer", "palmatum", "Osakazuki");
        plant(103, kGenus, 3, "Acer", "rubrum", "");
        // Plant 104 carries species code 1, the blank species row, and not 0. In grade and care
        // rows a species code of 0 marks the genus level.
        plant(104, kGenus, 1, "Acer", "", "");

        group("S", "Soil", 1);
        group("L", "Light", 2);
        cls("S", "A", "pH", "Soil pH", 1);
        cls("S", "B", "Drain", "Drainage", 2);
        // Class S of group L shares its letter with group S. The two are kept apart by their
        // columns, condclcd and condcd.
        cls("L", "S", "Sun", "Sunlight", 1);
        grade("S", "A", "a", "Acid", "Acid");
        grade("S", "A", "n", "Neutral", "Neut");
        grade("S", "B", "w", "Wet", "Wet");
        grade("S", "B", "d", "Dry", "Dry");
        grade("L", "S", "f", "Full sun", "Full");
        grade("L", "S", "p", "Part shade", "Part");
        activity("F", "Feed");
        activity("P", "Prune");
    }

    Session& s() { return f.s; }
    const db::Database& db() const { return f.db(); }

    qint64 genus(qint64 code, const QString& name, const QString& hybridg = {})
    {
        // The value handed back is the new row's record number; careRow relies on the same result
        // to mark its row deleted.
        return f.add("gendata", {{"genuscd", code}, {"genus", name}, {"hybridg", hybridg}});
    }
    qint64 species(qint64 genuscd, qint64 code, const QString& name, const QVariantMap& more = {})
    {
        QVariantMap v{{"genuscd", genuscd}, {"speciescd", code}, {"species", name}};
        v.insert(more);
        return f.add("specdata", v);
    }
    // The names are stored as given and not looked up from the codes, so the caller has to keep
    // both in step.
    qint64 plant(qint64 plantno, qint64 genuscd, qint64 speciescd, const QString& genus,
                 const QString& species, const QString& cultivar, const QVariantMap& more = {})
    {
        QVariantMap v{{"plantno", plantno}, {"genuscd", genuscd}, {"speciescd", speciescd},
                      {"genus", genus},     {"species", species}, {"cultivar", cultivar}};
        // The extra columns are laid over the named ones and win where both have a key. A test
        // adds {"divcd", 7} this way to put a plant in a division.
        v.insert(more);
        return f.add("plants", v);
    }
    void group(const QString& code, const QString& desc, int seq, bool hidden = false)
    {
        f.add("conds", {{"condcd", code}, {"conddesc", desc}, {"seq", seq}, {"hideme", hidden}});
    }
    void cls(const QString& group, const QString& code, const QString& heading, const QString& desc, int seq)
    {
        f.add("condclas", {{"condcd", group},
                           {"condclcd", code},
                           {"condclabde", heading},
                           {"condclde", desc},
                           {"seq", seq}});
    }
    // A grade is found by group, class and code together. Inside this method cls is the class code
    // and hides the method of the same name.
    void grade(const QString& group, const QString& cls, const QString& code, const QString& desc,
               const QString& abbr)
    {
        f.add(
            "prefs",
            {{"condcd", group}, {"condclcd", cls}, {"prefcd", code}, {"prefdesc", desc}, {"prefabde", abbr}});
    }
    void activity(const QString& code, const QString& desc)
    {
        f.add("cultures", {{"culturecd", code}, {"culturede", desc}});
    }
    // Care set for a division is stored at species level: the care test pairs division 7 with a
    // species row 7, and its care row then reads "S7:F5".
    qint64 division(qint64 genuscd, qint64 code, qint64 parent, const QString& desc, const QString& abr,
                    int seq)
    {
        return f.add("genstru", {{"genuscd", genuscd},
                                 {"soncd", code},
                                 {"dadcd", parent},
                                 {"divdesc", desc},
                                 {"abrdesc", abr},
                                 {"seq", seq}});
    }

    // A grade row: "G:A=a", "S2:A=a", "P101:A=a" (species and plant codes from
    // the fixture: a plant row takes its plant's species).
    qint64 gradeRow(const QString& group, const QString& row)
    {
        // "P101:A=a" is cut into "P101" and "A=a", then into class A and grade a. The pieces are
        // taken by index without a check, so the text must have both the colon and the equals
        // sign.
        const QStringList parts = row.split(QLatin1Char(':'));
        const QString who = parts[0];
        const QStringList value = parts[1].split(QLatin1Char('='));
        // A "G" row leaves both codes at 0.
        qint64 speciescd = 0;
        qint64 plantno = 0;
        if (who.startsWith('S'))
            speciescd = who.mid(1).toLongLong();
        if (who.startsWith('P')) {
            plantno = who.mid(1).toLongLong();
            // The species comes from the plants table, so the plant must be added before its row.
            speciescd = db().scalar("SELECT speciescd FROM plants WHERE plantno = ?", {plantno}).toLongLong();
        }
        // The genus is set to kGenus, so this form serves only species and plants of genus 10. The
        // first letter becomes applicflag, the level of the row.
        return f.add("plprefs", {{"genuscd", kGenus},
                                 {"speciescd", speciescd},
                                 {"plantno", plantno},
                                 {"condcd", group},
                                 {"condclcd", value[0]},
                                 {"prefcd", value[1]},
                                 {"applicflag", who.left(1)}});
    }

    // The live grade rows of a group in that form, sorted.
    std::string gradeRows(const QString& group = QStringLiteral("S")) const
    {
        QStringList out;
        db::Statement st = db().prepare("SELECT applicflag, speciescd, plantno, condclcd, prefcd FROM "
                                        "plprefs WHERE deleted = 0 AND condcd = ?");
        st.bind(1, group);
        while (st.next()) {
            const QString level = st.text(0);
            QString who = level;
            if (level == "S")
                who += QString::number(st.integer(1));
            // A plant's text shows only its plant number. A wrong species code on such a row would
            // not show up here.
            if (level == "P")
                who += QString::number(st.integer(2));
            out << who + ':' + st.text(3) + '=' + st.text(4);
        }
        // The query sets no order, so sorting is what makes the joined text comparable.
        out.sort();
        return out.join(' ').toStdString();
    }

    // A care month: "G:F3", "S2:F3", "P101:F3".
    qint64 careRow(const QString& careMonth, bool removed = false)
    {
        const QStringList parts = careMonth.split(QLatin1Char(':'));
        const QString who = parts[0];
        qint64 speciescd = 0;
        qint64 plantno = 0;
        if (who.startsWith('S'))
            speciescd = who.mid(1).toLongLong();
        if (who.startsWith('P')) {
            plantno = who.mid(1).toLongLong();
            speciescd = db().scalar("SELECT speciescd FROM plants WHERE plantno = ?", {plantno}).toLongLong();
        }
        // In "P101:F12" the activity is the one letter F and the month is the rest, 12. An
        // activity code of two letters would not fit this form.
        const qint64 recno = f.add("careplan", {{"genuscd", kGenus},
                                                {"speciescd", speciescd},
                                                {"plantno", plantno},
                                                {"culturecd", parts[1].left(1)},
                                                {"monthno", parts[1].mid(1).toInt()},
                                                {"applicflag", who.left(1)}});
        // A removed row is written first and then marked, so it stays in the table and still
        // counts in a plain count of careplan.
        if (removed)
            db().markDeleted("careplan", recno);
        return recno;
    }

    // Live care rows in that form, sorted; every row (removed ones marked "-")
    // with `all`.
    std::string careRows(bool all = false) const
    {
        QStringList out;
        // The deleted column is read along and filtered in the loop, so one query serves both
        // uses.
        db::Statement st =
            db().prepare("SELECT applicflag, speciescd, plantno, culturecd, monthno, deleted FROM careplan");
        while (st.next()) {
            if (st.integer(5) && !all)
                continue;
            const QString level = st.text(0);
            QString who = level;
            if (level == "S")
                who += QString::number(st.integer(1));
            if (level == "P")
                who += QString::number(st.integer(2));
            out << (st.integer(5) ? "-" : "") + who + ':' + st.text(3) + QString::number(st.integer(4));
        }
        // The order is that of text, not of months: F10 comes before F3, and rows marked "-" come
        // before the others. Expected strings must be written in that order.
        out.sort();
        return out.join(' ').toStdString();
    }
};

// Runs `action` failing at each write to `tables` in turn until it goes
// through: after each failure no table an action may write has changed and
// `unchanged` (the caller's in-memory state) still holds.
template <typename Fixture, typename Action, typename Unchanged>
int failAtEachStep(Fixture& fx, const QStringList& tables, Action action, Unchanged unchanged)
{
    // This calls the shared function of the same name, which takes the list of watched tables as
    // an extra argument. A new action that writes to another table needs that table added here, or
    // a change left behind by a failed write goes unnoticed.
    return failAtEachStep(fx.db(), tables,
                          {"plprefs", "careplan", "plants", "specdata", "conddata", "cultdata", "conds"},
                          action, unchanged);
}

} // namespace mb::test
