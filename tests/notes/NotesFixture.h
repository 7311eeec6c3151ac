/*
 * Gives tests of the notes code an opened database and short ways to put rows into it. Each adder
 * starts from the caller's extra columns, lays its own arguments over them and inserts the result,
 * handing back what the insert returns.
 */
#pragma once

#include "frame/Session.h"
#include "plantdata/Fixture.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <ostream>

// QString lives in the global namespace, so GoogleTest finds this by argument-dependent lookup
// only if it stands there too.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A database folder with the rows a test writes: a genus, its plants and
// their notes.
struct NotesData : OpenedFolders {
    NotesData()
    {
        open();
        s.initno = kInitNo;
        s.initchar = QString::fromLatin1(kInitChar);
    }

    qint64 genus(qint64 genuscd, const QString& name, const QVariantMap& more = {}) const
    {
        QVariantMap v = more;
        // Inserted after the copy, so the arguments win over the same keys in more.
        v.insert("genuscd", genuscd);
        v.insert("genus", name);
        return add("gendata", v);
    }
    qint64 species(qint64 genuscd, qint64 speciescd, const QString& name, const QVariantMap& more = {}) const
    {
        QVariantMap v = more;
        v.insert("genuscd", genuscd);
        v.insert("speciescd", speciescd);
        v.insert("species", name);
        return add("specdata", v);
    }
    qint64 plant(qint64 plantno, qint64 genuscd, const QString& genus, const QVariantMap& more = {}) const
    {
        QVariantMap v = more;
        v.insert("plantno", plantno);
        v.insert("genuscd", genuscd);
        v.insert("genus", genus);
        // A default only: unlike the other columns, a speciescd given in more is kept.
        if (!v.contains("speciescd"))
            v.insert("speciescd", 1);
        return add("plants", v);
    }
    // The short name is the first four characters: "Subsection Two" gives "Subs".
    qint64 division(qint64 genuscd, qint64 soncd, qint64 dadcd, const QString& name) const
    {
        return add("genstru", {{"genuscd", genuscd},
                               {"soncd", soncd},
                               {"dadcd", dadcd},
                               {"divdesc", name},
                               {"abrdesc", name.left(4)}});
    }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
};

// The same as a test fixture.
struct NotesTest : ::testing::Test, NotesData {};

} // namespace mb::test
