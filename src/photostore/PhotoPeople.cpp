/*
 * Adds, changes, finds and deletes photographers and locations with one set of functions for both
 * kinds. names() supplies the table, field names and messages of a kind, and the SQL is built from
 * them. Photos in picheads hold the key of a photographer or location, while callers work with the
 * recno, so the photo lookups join the two tables. Deleting needs the photo list that
 * collectPeoplePhotos gives, and clears those photos in the same transaction as the row.
 */
#include "photostore/PhotoPeople.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <algorithm>

namespace mb::photostore {

namespace {

// The first five are table and field names put into SQL text, with photoField the picheads field
// that holds the key. The rest is wording shown to the user.
struct Names {
    QString table, key, name, text, photoField;
    QString blankAdd, blankChange, blankText, same, limit, question;
};

const Names& names(PeopleKind kind)
{
    // Values are given by position and all are QString, so two swapped lines would still compile.
    // Being static, each set is built once and the returned reference stays valid.
    static const Names photographer{
        QStringLiteral("photogrs"),
        QStringLiteral("picowner"),
        QStringLiteral("picownerna"),
        QStringLiteral("piccredits"),
        QStringLiteral("picowner"),
        QStringLiteral("Owner name cannot be blank"),
        QStringLiteral("Photographer name cannot be blank"),
        QStringLiteral("Enter text in the Photo credits field\n\nExample:\nPhotographer: Anne Gardener\n"
                       "Website: https://www.example.org"),
        QStringLiteral("A photographer with this name already exists"),
        QStringLiteral("Cannot add any more photographers (max 9999 have already been added)"),
        QStringLiteral(" photos linked to this photographer"),
    };
    static const Names location{
        QStringLiteral("locatns"),
        QStringLiteral("locationno"),
        QStringLiteral("locationna"),
        QStringLiteral("loctext"),
        QStringLiteral("locationno"),
        QStringLiteral("Location cannot be blank"),
        QStringLiteral("Location cannot be blank"),
        QStringLiteral("Enter text in the Location text field\n\nExample:\nLocation: The Walled Garden\n"
                       "Website: https://www.example.org"),
        QStringLiteral("A Location with this description already exists"),
        QStringLiteral("Cannot add any more Locations (max 9999 have already been added)"),
        QStringLiteral(" photos linked to this Location"),
    };
    return kind == PeopleKind::Photographer ? photographer : location;
}

const QString kWarning = QStringLiteral("Warning");

// Another live row of the same name, case and outer blanks aside.
bool nameTaken(const db::Database& db, const Names& n, const QString& name, qint64 exceptRecno)
{
    // The comparison is made here, row by row: anne gardener with blanks around it is taken when
    // Anne Gardener exists.
    const QString key = name.trimmed().toUpper();
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, %1 FROM %2 WHERE deleted = 0").arg(n.name, n.table));
    while (st.next())
        if (st.integer(0) != exceptRecno && st.text(1).trimmed().toUpper() == key)
            return true;
    return false;
}

bool blank(const QString& t)
{
    return t.trimmed().isEmpty();
}

// The key is not included: addPeople puts it in itself, and a change therefore cannot renumber a
// row that photos point to. A grno given for a photographer is ignored.
QVariantMap values(PeopleKind kind, const Names& n, const PeopleEntry& e)
{
    QVariantMap v{{n.name, e.name}, {n.text, e.text}};
    if (kind == PeopleKind::Location)
        v.insert(QStringLiteral("locatgrno"), e.grno);
    return v;
}

// Trailing blanks do not count, capitals do.
bool sameBox(const QString& a, const QString& b)
{
    // Only spaces at the end are cut: Oak followed by blanks equals Oak, while OAK or a leading
    // blank makes a difference.
    auto rtrim = [](QString t) {
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    };
    return rtrim(a) == rtrim(b);
}

} // namespace

QString offeredText(PeopleKind kind, const QString& name)
{
    return (kind == PeopleKind::Photographer ? QStringLiteral("Photographer:- ")
                                             : QStringLiteral("Location:- ")) +
           name.trimmed();
}

PeopleRow readPeopleRow(const db::Database& db, PeopleKind kind, qint64 recno)
{
    const Names& n = names(kind);
    // A literal 0 stands in for the column that is read only for locations, which keeps five
    // columns for both kinds. Deleted rows are read too, as only recno is tested.
    const QString grno = kind == PeopleKind::Location ? QStringLiteral("locatgrno") : QStringLiteral("0");
    db::Statement st = db.prepare(QStringLiteral("SELECT recno, %1, %2, %3, %4 FROM %5 WHERE recno = ?")
                                      .arg(n.key, n.name, n.text, grno, n.table));
    st.bind(1, recno);
    if (!st.next())
        return {};
    return {st.integer(0), st.integer(1), {st.text(2), st.text(3), st.integer(4)}};
}

qint64 nextPeopleKey(const db::Database& db, PeopleKind kind)
{
    // addPeople does not take this number over but asks again inside its transaction, so the key
    // stored may differ from the one given here.
    const Names& n = names(kind);
    return db.nextKey(n.table, n.key, true);
}

qint64 addPeople(const Session& s, Prompter& prompter, PeopleKind kind, const PeopleEntry& entry)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return 0;
    const Names& n = names(kind);
    if (blank(entry.name)) {
        prompter.message(n.blankAdd, kWarning, Icon::Exclamation);
        return 0;
    }
    if (blank(entry.text)) {
        prompter.message(n.blankText, kWarning, Icon::Exclamation);
        return 0;
    }
    if (nameTaken(db, n, entry.name, 0)) {
        prompter.message(n.same, QStringLiteral("Warning:- Cannot Add"), Icon::Exclamation);
        return 0;
    }
    db::Transaction tx(db);
    // Key and insert share one transaction, and a key past the limit is rolled back before
    // anything is inserted. A key equal to kMaxPeopleKey is still used. The caller gets the new
    // recno, not this key.
    const qint64 key = db.nextKey(n.table, n.key, true);
    if (key > kMaxPeopleKey) {
        tx.rollback();
        prompter.message(n.limit, kWarning, Icon::Question);
        return 0;
    }
    QVariantMap v = values(kind, n, entry);
    v.insert(n.key, key);
    const qint64 recno = db.insert(n.table, v);
    tx.commit();
    return recno;
}

qint64 changePeople(const Session& s, Prompter& prompter, PeopleKind kind, qint64 recno,
                    const QString& nameAtOpening, const PeopleEntry& entry)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return 0;
    const Names& n = names(kind);
    if (blank(entry.name)) {
        prompter.message(n.blankChange, kWarning, Icon::Exclamation);
        return 0;
    }
    // An unchanged name is not checked, so the text can be edited even where two rows already
    // share a name. Changing only the capitals does lead to the check, where passing recno stops
    // the row from clashing with itself.
    if (!sameBox(entry.name, nameAtOpening) && nameTaken(db, n, entry.name, recno)) {
        prompter.message(n.same, QStringLiteral("Change cancelled"), Icon::Exclamation);
        return 0;
    }
    if (blank(entry.text)) {
        prompter.message(n.blankText, kWarning, Icon::Exclamation);
        return 0;
    }
    db.update(n.table, recno, values(kind, n, entry));
    return recno;
}

QVector<qint64> collectPeoplePhotos(const db::Database& db, PeopleKind kind, qint64 recno)
{
    const Names& n = names(kind);
    QVector<qint64> out;
    // The first join condition picks the one row by recno, and the second matches its key with the
    // photos. A photo with 0 in the field is linked to nobody, which is also what deletePeople
    // writes.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT h.recno FROM picheads h JOIN %1 r ON r.recno = ? AND h.%2 = r.%3 "
                                  "WHERE h.deleted = 0 AND h.%2 <> 0 ORDER BY h.recno")
                       .arg(n.table, n.photoField, n.key));
    st.bind(1, recno);
    while (st.next())
        out << st.integer(0);
    return out;
}

QStringList peoplePhotoNames(const db::Database& db, PeopleKind kind, qint64 recno)
{
    const Names& n = names(kind);
    QStringList out;
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT h.picfname, h.picftype FROM picheads h JOIN %1 r ON r.recno = ? AND h.%2 = r.%3 "
            "WHERE h.deleted = 0 AND h.%2 <> 0 ORDER BY upper(h.picfname), h.recno")
            .arg(n.table, n.photoField, n.key));
    st.bind(1, recno);
    // The dot is added only with a type: img1 and jpg give img1.jpg, while img1 with a blank type
    // stays img1.
    while (st.next())
        out << st.text(0).trimmed() +
                   (st.text(1).trimmed().isEmpty() ? QString() : QLatin1Char('.') + st.text(1).trimmed());
    return out;
}

QVector<Match> peopleMatches(const db::Database& db, PeopleKind kind, const QString& typed)
{
    const Names& n = names(kind);
    // The typed text may stand anywhere in the name, case aside: gar finds Anne Gardener. Blank
    // input finds every live row, since every string contains the empty one.
    const QString t = typed.trimmed().toUpper();
    QVector<Match> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1, recno FROM %2 WHERE deleted = 0").arg(n.name, n.table));
    while (st.next()) {
        const QString name = st.text(0).trimmed();
        if (name.toUpper().contains(t))
            out.push_back({name, st.integer(1)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Match& a, const Match& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return out;
}

bool deletePeople(const Session& s, Prompter& prompter, PeopleKind kind, qint64 recno,
                  const PeopleEntry& opening, const PeopleEntry& now, const QVector<qint64>* collected)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const Names& n = names(kind);
    if (!sameBox(opening.name, now.name) || !sameBox(opening.text, now.text)) {
        prompter.message(
            QStringLiteral("Do NOT change a profile before attempting to delete a record\n\n"
                           "You cannot be sure what you are going to delete\n\n"
                           "If you wish to delete this record, Press click Close button and try again"),
            kWarning, Icon::Exclamation);
        return false;
    }
    // Null means the photos have not been collected yet. An empty list is different: it says there
    // are none, and the delete goes ahead without a question.
    if (!collected) {
        prompter.message(QStringLiteral("Press the Calculate button, then try Delete again"),
                         QStringLiteral("Information"), Icon::Question);
        return false;
    }
    if (!collected->isEmpty() &&
        !prompter.askYesNo(QStringLiteral("There are %1%2\n\nIf you delete this record, these links will be "
                                          "deleted\n\nDo you wish to continue delete?")
                               .arg(collected->size())
                               .arg(n.question)))
        return false;
    db::Transaction tx(db);
    // Only the photos in the list are cleared, so it must have been collected for this same recno.
    for (qint64 photo : *collected)
        db.update(QStringLiteral("picheads"), photo, {{n.photoField, 0}});
    db.markDeleted(n.table, recno);
    tx.commit();
    return true;
}

} // namespace mb::photostore
