/*
 * Walks, plays and edits tutorials stored as numbered steps in one table. Lookups of a single step
 * go through one(), which takes the first live row by tutorno, stepno and recno, or the last when
 * descending. The record number breaks ties between equal step numbers, so moving forward or back
 * does not skip a row. prime() begins a run and open() decides which step a screen shows.
 * insertAfter() and remove() renumber later steps inside a transaction, after rereading the given
 * step by its record number because the caller's copy may be out of date.
 */
#include "frame/Tutorial.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb::tutorial {

namespace {

const QString kTable = QStringLiteral("tutorial");
// stepFrom() reads these columns by position, so this order and its indexes must change together.
const QString kColumns = QStringLiteral("recno, tutorno, stepno, formcd, tutortext, otutortext, donethis, "
                                        "clickdone, altlangno, leftposn, topposn");

Step stepFrom(const QVariantList& r)
{
    Step s;
    s.recno = r[0].toLongLong();
    s.tutorno = r[1].toInt();
    s.stepno = r[2].toInt();
    s.formcd = r[3].toString();
    s.tutortext = r[4].toString();
    s.otutortext = r[5].toString();
    s.donethis = r[6].toBool();
    s.clickdone = r[7].toBool();
    s.altlangno = r[8].toInt();
    s.leftposn = r[9].toInt();
    s.topposn = r[10].toInt();
    return s;
}

// recno is left out because insert() returns the new row's number; a copied step thus gets a row
// of its own.
QVariantMap valuesOf(const Step& s)
{
    return {{QStringLiteral("tutorno"), s.tutorno},         {QStringLiteral("stepno"), s.stepno},
            {QStringLiteral("formcd"), s.formcd.trimmed()}, {QStringLiteral("tutortext"), s.tutortext},
            {QStringLiteral("otutortext"), s.otutortext},   {QStringLiteral("donethis"), s.donethis},
            {QStringLiteral("clickdone"), s.clickdone},     {QStringLiteral("altlangno"), s.altlangno},
            {QStringLiteral("leftposn"), s.leftposn},       {QStringLiteral("topposn"), s.topposn}};
}

} // namespace

bool sameScreen(const QString& a, const QString& b)
{
    return text::keyEquals(a.trimmed(), b.trimmed());
}

QString TutorialLanguage::notice() const
{
    switch (state) {
    case State::Found:
        return {};
    case State::NoRows:
        return QStringLiteral("TUTORIAL file is empty. Cannot determine Language code");
    case State::NoCode:
        return QStringLiteral("Language code is not defined in TUTORIAL");
    case State::NoLanguageRow:
        return QStringLiteral("Record not found in LANGUAGE");
    }
    return {};
}

QString TutorialLanguage::pendingText(bool emptyWithoutCode) const
{
    // language() sets Found only together with a language record, so the record can be read here.
    if (state == State::Found)
        return language->pendingmsg;
    // emptyWithoutCode affects this one state; an empty table or a missing language row still
    // gives the general pending text.
    if (state == State::NoCode && emptyWithoutCode)
        return {};
    return kPendingTranslation;
}

std::optional<Step> Tutorials::one(const QString& where, const QVariantList& params, bool descending) const
{
    const QString order = descending ? QStringLiteral("tutorno DESC, stepno DESC, recno DESC")
                                     : QStringLiteral("tutorno, stepno, recno");
    // The parentheses around the condition keep an OR inside it from bypassing the test for
    // deleted rows. Values go through params, not into the SQL text.
    const auto rows =
        db_.rows(QStringLiteral("SELECT %1 FROM tutorial WHERE deleted = 0 AND (%2) ORDER BY %3 LIMIT 1")
                     .arg(kColumns, where, order),
                 params);
    if (rows.isEmpty())
        return std::nullopt;
    return stepFrom(rows[0]);
}

std::optional<Step> Tutorials::find(int tutorno, int stepno) const
{
    return one(QStringLiteral("tutorno = ? AND stepno = ?"), {tutorno, stepno});
}

std::optional<Step> Tutorials::at(qint64 recno) const
{
    if (recno <= 0)
        return std::nullopt;
    return one(QStringLiteral("recno = ?"), {recno});
}

std::optional<Step> Tutorials::next(const Step& s) const
{
    // Rows sharing a step number are visited by record number: after step 2 with recno 7 comes
    // step 2 with recno 9, and only then step 3.
    return one(QStringLiteral("tutorno = ? AND (stepno > ? OR (stepno = ? AND recno > ?))"),
               {s.tutorno, s.stepno, s.stepno, s.recno});
}

std::optional<Step> Tutorials::previous(const Step& s) const
{
    // The descending order makes the single row returned the nearest earlier one, not the
    // tutorial's first.
    return one(QStringLiteral("tutorno = ? AND (stepno < ? OR (stepno = ? AND recno < ?))"),
               {s.tutorno, s.stepno, s.stepno, s.recno}, true);
}

std::optional<Step> Tutorials::rowAfter(const Step& s) const
{
    // Unlike next(), this runs on into the following tutorial, which lets open() tell the end of a
    // tutorial from the end of the table.
    return one(QStringLiteral("tutorno > ? OR (tutorno = ? AND (stepno > ? OR (stepno = ? AND recno > ?)))"),
               {s.tutorno, s.tutorno, s.stepno, s.stepno, s.recno});
}

QStringList Tutorials::stepsBefore(int tutorno, int stepno, bool altlang) const
{
    QStringList lines;
    const auto rows = db_.rows(QStringLiteral("SELECT stepno, tutortext, otutortext FROM tutorial "
                                              "WHERE deleted = 0 AND tutorno = ? AND stepno < ? "
                                              "ORDER BY stepno, recno"),
                               {tutorno, stepno});
    for (const auto& r : rows) {
        QString text = r[altlang ? 2 : 1].toString().left(50);
        // Each line-break character becomes one blank, so a step stays on one line of the list and
        // within the 50 characters.
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The number is padded to width 3, so the texts of steps 7 and 12 line up.
        lines << QStringLiteral("%1 %2").arg(r[0].toInt(), 3).arg(text);
    }
    if (lines.isEmpty())
        lines << QStringLiteral("None");
    return lines;
}

QString Tutorials::nextScreen(const Step& s, const QString& caller) const
{
    const auto n = next(s);
    if (!n)
        return QStringLiteral("None");
    if (sameScreen(n->formcd, caller))
        return QStringLiteral("Same");
    return n->formcd.trimmed();
}

TutorialLanguage Tutorials::language() const
{
    TutorialLanguage l;
    // The first live row alone decides the language code; a different code in a later row has no
    // effect.
    const auto first = one(QStringLiteral("1"), {});
    if (!first)
        return l;
    l.altlangno = first->altlangno;
    if (l.altlangno == 0) {
        l.state = TutorialLanguage::State::NoCode;
        return l;
    }
    l.language = findLanguage(db_, l.altlangno);
    l.state = l.language ? TutorialLanguage::State::Found : TutorialLanguage::State::NoLanguageRow;
    return l;
}

Tutorials::Primed Tutorials::prime(int tutorno) const
{
    Primed p;
    if (const auto first = one(QStringLiteral("tutorno = ?"), {tutorno})) {
        p.stepno = first->stepno;
        // A new run starts with its done marks cleared. On a read-only database the old marks
        // stay, and the first step's number is still returned.
        if (!db_.isReadOnly())
            db_.exec(QStringLiteral("UPDATE tutorial SET donethis = 0 WHERE deleted = 0 AND tutorno = ?"),
                     {tutorno});
    }
    const TutorialLanguage l = language();
    if (l.language)
        p.olangname = l.language->olangname.trimmed();
    return p;
}

void prime(Session& s)
{
    // s.tutorno must be set beforehand and the program database open, or system() throws.
    const Tutorials::Primed p = Tutorials(s.system()).prime(s.tutorno);
    s.stepno = p.stepno;
    // Without a language name the session carries its "no record" text instead of an empty one.
    s.olangname = p.olangname.isEmpty() ? s.initchar : p.olangname;
}

Opening Tutorials::open(int tutorno, int stepno, const QString& caller) const
{
    Opening o;
    o.step = find(tutorno, stepno);
    if (!o.step || sameScreen(o.step->formcd, caller))
        return o;
    // The step found belongs to another screen, so the row after it is tried. If step 4 is for
    // screen A and step 5 for screen B, B opening at 4 marks step 4 done and receives step 5. In
    // the other cases the step found is returned with a notice.
    const auto after = rowAfter(*o.step);
    if (!after)
        o.notice = QStringLiteral("End of file. No more tutorial steps");
    else if (after->tutorno != o.step->tutorno)
        o.notice = QStringLiteral("No more tutorial steps");
    else if (sameScreen(after->formcd, caller)) {
        markDone(*o.step);
        o.step = after;
    } else
        o.notice = QStringLiteral("You have lost your way. Go Back to previous screen");
    return o;
}

void Tutorials::markDone(const Step& s) const
{
    // Returns quietly rather than throwing, so open() can still move on to the next step when the
    // database is read-only.
    if (db_.isReadOnly() || s.recno <= 0)
        return;
    db_.update(kTable, s.recno, {{QStringLiteral("donethis"), true}});
}

qint64 Tutorials::add(const Step& s) const
{
    db::Transaction tx(db_);
    const qint64 recno = db_.insert(kTable, valuesOf(s));
    tx.commit();
    return recno;
}

void Tutorials::update(qint64 recno, const Change& c, const std::optional<QString>& otherPending) const
{
    db::Transaction tx(db_);
    const auto s = at(recno);
    if (!s)
        return;
    // Only the edited fields are written; the step number, done mark and language code keep their
    // stored values.
    QVariantMap v{{QStringLiteral("formcd"), c.formcd.trimmed()},
                  {QStringLiteral("clickdone"), c.clickdone},
                  {QStringLiteral("leftposn"), c.leftposn},
                  {QStringLiteral("topposn"), c.topposn}};
    const QString field = c.altlang ? QStringLiteral("otutortext") : QStringLiteral("tutortext");
    const QString other = c.altlang ? QStringLiteral("tutortext") : QStringLiteral("otutortext");
    v.insert(field, c.text);
    // The pending text fills the other language only where its stored text is blank, so an
    // existing translation is not overwritten.
    if (otherPending && s->text(!c.altlang).trimmed().isEmpty())
        v.insert(other, *otherPending);
    db_.update(kTable, recno, v);
    tx.commit();
}

bool Tutorials::insertAfter(const Step& current) const
{
    db::Transaction tx(db_);
    const auto s = at(current.recno);
    // A new step goes only between two others: after the tutorial's last step nothing is inserted
    // and the result is false.
    if (!s || !next(*s))
        return false;
    // Working from the highest number down keeps a raised step from meeting one not yet moved.
    // Inserting after 2 turns 5 into 6, 4 into 5 and 3 into 4, which leaves 3 free.
    const auto following = db_.rows(QStringLiteral("SELECT recno, stepno FROM tutorial WHERE deleted = 0 "
                                                   "AND tutorno = ? AND stepno > ? ORDER BY stepno DESC"),
                                    {s->tutorno, s->stepno});
    for (const auto& r : following)
        db_.update(kTable, r[0].toLongLong(), {{QStringLiteral("stepno"), r[1].toInt() + 1}});
    // The copy keeps the current step's screen and position, so the new step begins in the same
    // place.
    Step copy = *s;
    copy.stepno = s->stepno + 1;
    copy.tutortext = QStringLiteral("New");
    db_.insert(kTable, valuesOf(copy));
    tx.commit();
    return true;
}

Tutorials::Deletion Tutorials::remove(const Step& current) const
{
    db::Transaction tx(db_);
    Deletion d;
    const auto s = at(current.recno);
    if (!s)
        return d;
    // The last step needs no renumbering, and the caller is given the number of the step before
    // it. A tutorial's only step is not deleted, as previous() finds nothing.
    if (!next(*s)) {
        const auto before = previous(*s);
        if (!before)
            return d;
        db_.markDeleted(kTable, s->recno);
        d.result = Deleted::Last;
        d.stepno = before->stepno;
        tx.commit();
        return d;
    }
    db_.markDeleted(kTable, s->recno);
    const auto following = db_.rows(QStringLiteral("SELECT recno, stepno FROM tutorial WHERE deleted = 0 "
                                                   "AND tutorno = ? AND stepno > ? ORDER BY stepno"),
                                    {s->tutorno, s->stepno});
    // Rising order moves each step into the number just freed: with 3 removed, 4 becomes 3 and
    // then 5 becomes 4.
    for (const auto& r : following)
        db_.update(kTable, r[0].toLongLong(), {{QStringLiteral("stepno"), r[1].toInt() - 1}});
    d.result = Deleted::Middle;
    // With the gap closed, this number now belongs to the step that followed the deleted one.
    d.stepno = s->stepno;
    tx.commit();
    return d;
}

} // namespace mb::tutorial
