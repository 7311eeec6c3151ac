/*
 * Builds the lists from which a review, a reviewer and a title are picked, and adds or changes a
 * review from the picked lines. The lists carry codes in each row's more values, which the writing
 * functions read by position: addReview takes flag and revucd from a reviewTitles row,
 * changeReview takes the flag from a reviewLines row. Changing the order in a list therefore means
 * changing its reader. An empty list gets a placeholder row keyed initno, and the writing
 * functions turn such rows away through isNoRecord.
 */
#include "profile/Reviews.h"
#include "frame/ReadOnly.h"

#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "profile/ProfileSave.h"

#include <algorithm>

namespace mb::profile {

namespace {

// Gives the column name, or the SQL literal '' where revucds lacks that field. The queries then
// keep the same number of columns, and the positions read from them stay valid.
QString flagColumn(const db::Database& db)
{
    return db.hasField(QStringLiteral("revucds"), QStringLiteral("revucdflag")) ? QStringLiteral("revucdflag")
                                                                                : QStringLiteral("''");
}

// Unlike trimmed(), leaves leading spaces in place.
QString rightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

// Letters other than S and O get the gardeners' text.
QString defaultTitleText(QChar kind)
{
    if (kind == QLatin1Char('S'))
        return QStringLiteral("Reviews by this Supplier");
    if (kind == QLatin1Char('O'))
        return QStringLiteral("Reviews by this Reviewer");
    return QStringLiteral("Reviews by this Gardener");
}

// Suppliers may have profile P or B in reviewersOf, but the screen takes one letter, so S becomes
// P. The other kinds pass through unchanged.
QString reviewersScreenKind(QChar kind)
{
    return kind == QLatin1Char('S') ? QStringLiteral("P") : QString(kind);
}

// Names and titles come from subqueries rather than joins, so a review stays listed when its
// reviewer or title is gone; the missing parts are just blank. First name "Ann", surname "Lee" and
// title "Roses" give "Ann Lee ** Roses".
PickList reviewLines(const Session& s, qint64 plantno)
{
    const db::Database& db = s.data();
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT r.recno, r.revuer, r.revucd, "
            "(SELECT firstname FROM gardener WHERE grno = r.revuer AND deleted = 0 ORDER BY recno LIMIT 1), "
            "(SELECT surname FROM gardener WHERE grno = r.revuer AND deleted = 0 ORDER BY recno LIMIT 1), "
            "(SELECT revude FROM revucds WHERE revuer = r.revuer AND revucd = r.revucd AND deleted = 0 "
            "ORDER BY recno LIMIT 1), "
            "(SELECT %1 FROM revucds WHERE revuer = r.revuer AND revucd = r.revucd AND deleted = 0 "
            "ORDER BY recno LIMIT 1) "
            "FROM reviews r WHERE r.plantno = ? AND r.deleted = 0 ORDER BY r.recno")
            .arg(flagColumn(db)));
    st.bind(1, plantno);
    PickList out;
    while (st.next()) {
        QString text = rightTrimmed(st.text(3));
        const QString surname = st.text(4).trimmed();
        // Skipped when blank, so a reviewer with a single name gets no extra space before the
        // stars.
        if (!surname.isEmpty())
            text += QLatin1Char(' ') + surname;
        text += QStringLiteral(" ** ") + rightTrimmed(st.text(5));
        // The flag must stay at position 2, where changeReview reads it. It comes from the title's
        // record, not from the review's own sorpflag.
        out << PickRow{text, st.integer(0), {st.integer(1), st.integer(2), st.text(6).trimmed()}};
    }
    if (out.isEmpty())
        out << PickRow{QStringLiteral("None"), s.initno, {s.initno, s.initno, QString()}};
    return out;
}

// The profile code is compared here rather than in the SQL, after trimming, so a code stored with
// padding still matches. A letter other than G or S is treated as "other".
PickList reviewersOf(const Session& s, QChar kind)
{
    QStringList codes;
    if (kind == QLatin1Char('G'))
        codes = {QStringLiteral("G")};
    else if (kind == QLatin1Char('S'))
        codes = {QStringLiteral("P"), QStringLiteral("B")};
    else
        codes = {QStringLiteral("O")};
    // The recno subquery keeps one row per grno, the lowest live one, so a number stored twice
    // doesn't show up twice. EXISTS leaves out reviewers without a live title, as a review could
    // not be added for them.
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT g.grno, g.firstname, g.surname, g.profilecd FROM gardener g WHERE g.deleted = 0 AND "
        "g.recno = (SELECT recno FROM gardener WHERE grno = g.grno AND deleted = 0 ORDER BY recno LIMIT 1) "
        "AND "
        "EXISTS (SELECT 1 FROM revucds t WHERE t.revuer = g.grno AND t.deleted = 0)"));
    PickList out;
    while (st.next()) {
        const QString profile = st.text(3).trimmed();
        if (!codes.contains(profile))
            continue;
        out << PickRow{st.text(1).trimmed() + QLatin1Char(' ') + st.text(2), st.integer(0), {profile}};
    }
    // The query sets no order. Sorting by the whole line puts first names first, and QString's
    // comparison is case-sensitive, so "Zoe" comes before "adam". Equal lines keep the order in
    // which they were read.
    std::stable_sort(out.begin(), out.end(),
                     [](const PickRow& a, const PickRow& b) { return a.text < b.text; });
    // The "z" matches none of the profile codes G, P, B and O, so the placeholder can't pass for a
    // reviewer of some kind.
    if (out.isEmpty())
        out << PickRow{QStringLiteral("No Reviewers- Click the WW button"), s.initno, {QStringLiteral("z")}};
    return out;
}

// The key is the title's record number, while the title number that a review stores is at position
// 1 of more. The two are different numbers and must not be swapped.
PickList reviewTitles(const Session& s, qint64 revuer, const QString& defaultText)
{
    const db::Database& db = s.data();
    db::Statement st =
        db.prepare(QStringLiteral("SELECT revude, recno, %1, revucd FROM revucds WHERE revuer = ? AND "
                                  "deleted = 0 ORDER BY revucd, recno")
                       .arg(flagColumn(db)));
    st.bind(1, revuer);
    PickList out;
    while (st.next())
        out << PickRow{st.text(0), st.integer(1), {st.text(2).trimmed(), st.integer(3)}};
    if (out.isEmpty())
        out << PickRow{defaultText, s.initno, {s.initno, s.initno}};
    return out;
}

// A deleted or missing review gives an empty string, the same as a review without notes.
QString reviewNotes(const Session& s, qint64 recno)
{
    return s.data()
        .scalar(QStringLiteral("SELECT revunotes FROM reviews WHERE recno = ? AND deleted = 0"), {recno})
        .toString();
}

// Refuses in the order read-only, placeholder picked, review already there; only then is a record
// inserted and its recno handed back. In a refusal the recno is 0.
ReviewAdded addReview(const Session& s, Prompter& prompter, qint64 plantno, const PickRow& reviewer,
                      const PickRow& title, const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return {ReviewStop::ReadOnly, 0};
    // Both rows are tested, because a real reviewer without titles still comes with a placeholder
    // title from reviewTitles.
    if (s.isNoRecord(reviewer.key) || s.isNoRecord(title.key)) {
        prompter.message(
            QStringLiteral("Click on one of the ww (=work with) buttons and create a reviewer\n\n"
                           "A Reviewer can be a Gardener, a Supplier, or Other"),
            QStringLiteral("Warning"), Icon::Question);
        return {ReviewStop::NoReviewer, 0};
    }
    const db::Database& db = s.data();
    const qint64 revuer = reviewer.key.toLongLong();
    const qint64 revucd = title.more.value(1).toLongLong();
    // This query is what keeps a plant to one review per reviewer and title, so it has to run
    // before the insert. scalar gives a valid value only when a row was found. Deleted reviews
    // don't count, so a removed one can be added again.
    const bool exists = db.scalar(QStringLiteral("SELECT 1 FROM reviews WHERE revuer = ? AND revucd = ? AND "
                                                 "plantno = ? AND deleted = 0 LIMIT 1"),
                                  {revuer, revucd, plantno})
                            .isValid();
    if (exists) {
        prompter.message(
            QStringLiteral("Not added\n\nA Review record already exist for this Reviewer and Review\n\n"
                           "Click the ww button if you wish to add another review for this reviewer\n"
                           "You may add multiple reviews for each reviewer"),
            QStringLiteral("Information and tip"), Icon::Question);
        return {ReviewStop::Exists, 0};
    }
    // The title's flag is copied into the review, so later changes to the title don't reach it
    // until changeReview saves that review again.
    const qint64 recno =
        db.insert(QStringLiteral("reviews"), {{QStringLiteral("revuer"), revuer},
                                              {QStringLiteral("revucd"), revucd},
                                              {QStringLiteral("plantno"), plantno},
                                              {QStringLiteral("revunotes"), notes},
                                              {QStringLiteral("sorpflag"), title.more.value(0)}});
    return {ReviewStop::None, recno};
}

// Changes the notes and the flag only; reviewer, title and plant of a review stay as they were
// added.
ReviewStop changeReview(const Session& s, Prompter& prompter, const PickRow& line, const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return ReviewStop::ReadOnly;
    const qint64 recno = line.key.toLongLong();
    // Covers the placeholder line, a key that is no record number, and a review deleted since the
    // list was read. The tests run left to right, so the database is asked only about a usable
    // number.
    if (s.isNoRecord(line.key) || recno <= 0 ||
        !s.data()
             .scalar(QStringLiteral("SELECT 1 FROM reviews WHERE recno = ? AND deleted = 0"), {recno})
             .isValid()) {
        prompter.message(
            QStringLiteral("There is no review to save these notes to\n\nClick New to add a review"),
            QStringLiteral("Warning"), Icon::Exclamation);
        return ReviewStop::NoReview;
    }
    // The line's flag was read from the title when the list was built, so saving also brings the
    // review's copy up to that state.
    s.data().update(QStringLiteral("reviews"), recno,
                    {{QStringLiteral("revunotes"), notes}, {QStringLiteral("sorpflag"), line.more.value(2)}});
    return ReviewStop::None;
}

} // namespace mb::profile
