/*
 * Keeps the links between accepted plants and their synonyms, and serves the screen on which a
 * synonym's name is put together. A link is a row of synonyms whose plantno is the accepted plant;
 * synplantno holds the synonym plant, or 0 when synplname holds a typed name instead. Adding or
 * removing a link between plants also maintains the synonym flag in plants, inside the same
 * transaction. For typing, tidySearchBox cleans the box text, synonymNameHits lists matching
 * names, and nameAfterPick works the picked row into the name.
 */
#include "taxonomy/Synonyms.h"

#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QSet>

namespace mb::taxonomy {

namespace {

bool plantExists(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM plants WHERE plantno = ? AND deleted = 0)"),
                {plantno})
        .toBool();
}

void setFlag(const db::Database& db, qint64 plantno, bool on)
{
    db.exec(QStringLiteral("UPDATE plants SET synonym = ? WHERE plantno = ? AND deleted = 0"),
            {on ? 1 : 0, plantno});
}

bool linked(const db::Database& db, qint64 accepted, qint64 synonym)
{
    return db
        .scalar(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM synonyms WHERE plantno = ? AND synplantno = ? AND "
                           "deleted = 0)"),
            {accepted, synonym})
        .toBool();
}

// Both ways of linking two plants end here. The refusals come before any write, and the new row
// and the flag are committed together, so neither is stored without the other.
LinkResult link(const db::Database& db, qint64 accepted, qint64 synonym, qint64 flagged)
{
    if (db.isReadOnly())
        return LinkResult::ReadOnly;
    if (accepted == synonym)
        return LinkResult::SelfLink;
    db::Transaction tx(db);
    if (linked(db, accepted, synonym))
        return LinkResult::AlreadyLinked;
    db.insert(QStringLiteral("synonyms"), {{QStringLiteral("plantno"), accepted},
                                           {QStringLiteral("synplantno"), synonym},
                                           {QStringLiteral("synplname"), QString()}});
    setFlag(db, flagged, true);
    tx.commit();
    return LinkResult::Added;
}

// An empty schema or "main" gives the bare table name; a schema called lib gives "lib".gendata.
QString table(const QString& schema, const char* name)
{
    return schema.isEmpty() || schema == QLatin1String("main")
               ? QString::fromLatin1(name)
               : QStringLiteral("\"%1\".%2").arg(schema, QString::fromLatin1(name));
}

} // namespace

SynonymState synonymState(const db::Database& db, qint64 plantno, const SynonymNaming& naming)
{
    SynonymState state;
    // With no live row the scalar holds no value, which reads as false.
    state.flag =
        db.scalar(QStringLiteral("SELECT synonym FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY "
                                 "recno LIMIT 1"),
                  {plantno})
            .toBool();
    auto nameOf = [&](qint64 number) {
        return plantdata::getPlname(db, number, {}, naming.prefs, naming.types).trimmed();
    };
    db::Statement st = db.prepare(QStringLiteral("SELECT recno, synplantno, synplname FROM synonyms WHERE "
                                                 "plantno = ? AND deleted = 0 ORDER BY recno"));
    st.bind(1, plantno);
    while (st.next()) {
        // Typed names are stored with synplantno 0, so they skip the plant lookup and show
        // synplname.
        const qint64 syn = st.integer(1);
        // A found plant that has gone is shown by the row's own (empty) name.
        state.lines.append(
            SynonymLine{syn > 0 && plantExists(db, syn) ? nameOf(syn) : st.text(2), st.integer(0)});
    }
    st.reset();
    // A plant's own synonyms take precedence: if it also stands as a synonym of another plant,
    // that link is not looked up.
    if (!state.lines.isEmpty()) {
        state.kind = SynonymState::Kind::HasSynonyms;
        return state;
    }
    const QVariantList row = [&] {
        const auto rows =
            db.rows(QStringLiteral("SELECT recno, plantno FROM synonyms WHERE synplantno = ? AND "
                                   "deleted = 0 ORDER BY recno LIMIT 1"),
                    {plantno});
        return rows.isEmpty() ? QVariantList() : rows.first();
    }();
    if (!row.isEmpty()) {
        state.kind = SynonymState::Kind::IsSynonym;
        // Only the link with the lowest recno is shown, even if several plants name this one. The
        // line carries that link's recno, not the accepted plant's number.
        const qint64 accepted = row[1].toLongLong();
        state.lines = {SynonymLine{accepted > 0 && plantExists(db, accepted)
                                       ? nameOf(accepted)
                                       : QStringLiteral("ERROR: Accepted name not found in PLANTS"),
                                   row[0].toLongLong()}};
        return state;
    }
    state.lines = {SynonymLine{QStringLiteral("No synonyms recorded for this plant"), 0}};
    // Reached only when no live link names the plant on either side, so a set flag has nothing to
    // back it.
    state.incomplete = state.flag;
    return state;
}

LinkResult addSynonymPlant(const db::Database& db, qint64 accepted, qint64 synonym)
{
    return link(db, accepted, synonym, synonym);
}

LinkResult addAcceptedName(const db::Database& db, qint64 plant, qint64 accepted)
{
    // The plant on screen is the synonym here, so it takes the second place and also gets the
    // flag.
    return link(db, accepted, plant, plant);
}

LinkResult addTypedSynonym(const db::Database& db, qint64 accepted, const QString& name)
{
    if (db.isReadOnly())
        return LinkResult::ReadOnly;
    if (name.trimmed().isEmpty())
        return LinkResult::BlankName;
    // synplantno 0 marks the name as typed. No plant stands behind it, so there is no flag to set
    // and a single insert is enough.
    db.insert(QStringLiteral("synonyms"), {{QStringLiteral("plantno"), accepted},
                                           {QStringLiteral("synplantno"), 0},
                                           {QStringLiteral("synplname"), name.trimmed()}});
    return LinkResult::Added;
}

bool removeSynonymLink(const db::Database& db, qint64 recno)
{
    db::Transaction tx(db);
    const QVariant syn =
        db.scalar(QStringLiteral("SELECT synplantno FROM synonyms WHERE recno = ? AND deleted = 0"), {recno});
    if (!syn.isValid())
        return false;
    // The row is marked before the check below, which must find only the links that remain. If
    // plant 7 is named by two links, removing the first keeps its flag and removing the second
    // clears it.
    db.markDeleted(QStringLiteral("synonyms"), recno);
    const qint64 named = syn.toLongLong();
    // The flag stays while another link still names the plant as a synonym.
    if (named > 0 &&
        !db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM synonyms WHERE synplantno = ? AND "
                                  "deleted = 0)"),
                   {named})
             .toBool())
        setFlag(db, named, false);
    tx.commit();
    return true;
}

QVector<NameHit> synonymNameHits(const db::Database& db, NameSource source, const QString& typed,
                                 const QString& schema)
{
    QVector<NameHit> out;
    const QString key = text::foldKey(typed.trimmed());
    if (key.size() < 2)
        return out;
    QString t;
    QString field;
    switch (source) {
    case NameSource::Genus:
        t = table(schema, "gendata");
        field = QStringLiteral("genus");
        break;
    case NameSource::Species:
        t = table(schema, "specdata");
        field = QStringLiteral("species");
        break;
    case NameSource::Subspecies:
        t = table(schema, "plants");
        field = QStringLiteral("subspecies");
        break;
    case NameSource::Cultivar:
        t = table(schema, "plants");
        field = QStringLiteral("cultivar");
        break;
    }
    // The half-open range from the key to its upper bound selects the names that begin with the
    // key. The field fills every %1, so species is read from species and compared through
    // upper_species.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1, recno FROM %2 WHERE upper_%1 >= ? AND upper_%1 < ? "
                                  "AND deleted = 0 ORDER BY upper_%1, recno")
                       .arg(field, t));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QSet<QString> seen;
    while (st.next()) {
        // Many plants can share a cultivar or subspecies, so each exact spelling is listed once,
        // with the recno of the first row read.
        const QString name = st.text(0);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        out.append(NameHit{name, st.integer(1)});
    }
    return out;
}

SearchTyping tidySearchBox(NameSource source, const QString& text, int cursor)
{
    SearchTyping t;
    if (source == NameSource::Genus) {
        // What follows the cursor goes; one trailing blank may stay; the cursor goes to the end.
        QString s = text.left(cursor);
        while (s.startsWith(QLatin1Char(' ')))
            s.remove(0, 1);
        // Noted before the trim, which would otherwise lose the blank between two words while the
        // user is still typing.
        const bool blank = s.endsWith(QLatin1Char(' '));
        s = text::rtrim(s);
        if (blank && !s.isEmpty())
            s += QLatin1Char(' ');
        s = plantdata::properCase(s);
        // The X counts as a hybrid mark only when a blank follows, so a genus that merely begins
        // with X keeps its letter.
        if (s.size() >= 2 && (s.at(0) == QLatin1Char('X') || s.at(0) == plantdata::kIntergenericMark) &&
            s.at(1) == QLatin1Char(' ')) {
            t.mark = QString(plantdata::kIntergenericMark);
            s.remove(0, 2);
        } else if (s.startsWith(plantdata::kGraftMark)) {
            t.mark = QString(plantdata::kGraftMark);
            s.remove(0, s.startsWith(QStringLiteral("+ ")) ? 2 : 1);
            // A mark typed hard against the name left its first letter small.
            s = plantdata::properCase(s);
        }
        t.text = s;
        t.cursor = int(s.size());
        return t;
    }
    // The others keep the cursor's place in what remains.
    QString s = text;
    // Each character removed from the front also moves the cursor back one place, but not below 0.
    int at = cursor;
    while (s.startsWith(QLatin1Char(' '))) {
        s.remove(0, 1);
        at = std::max(0, at - 1);
    }
    if (source != NameSource::Species && s.startsWith(QLatin1Char('\''))) {
        s.remove(0, 1);
        at = std::max(0, at - 1);
    }
    if (source == NameSource::Species) {
        // Lower case comes first, so a capital X is recognised too: "X alba" with the cursor at 6
        // becomes "alba" with the cursor at 4 and the mark set.
        s = s.toLower();
        if (s.startsWith(QLatin1String("x "))) {
            t.mark = QString(plantdata::kIntergenericMark);
            s.remove(0, 2);
            at = std::max(0, at - 2);
        }
    }
    // One trailing blank survives only if the cursor stands beyond the last word. "alba" with two
    // blanks and the cursor at 6 keeps one blank and the cursor moves to 5; with the cursor at 2
    // both blanks go.
    const int len = int(text::rtrim(s).size());
    s = s.left(at > len && s.size() > len ? len + 1 : len);
    t.text = s;
    t.cursor = std::min(at, int(s.size()));
    return t;
}

// The recno belongs to the table that synonymNameHits searched, so source and schema must be the
// same as in that search. A genus goes in front of the current text and the other parts go after
// it. If the row is not found, the current text comes back unchanged.
QString nameAfterPick(const db::Database& db, NameSource source, qint64 recno, const QString& current,
                      const QString& schema)
{
    const QString n = current.trimmed();
    // Adds the blank only after a part that has text, so empty parts leave no double blanks.
    auto withBlank = [](const QString& s) { return s.isEmpty() ? s : s + QLatin1Char(' '); };
    switch (source) {
    case NameSource::Genus: {
        const auto rows = db.rows(
            QStringLiteral("SELECT hybridg, genus FROM %1 WHERE recno = ?").arg(table(schema, "gendata")),
            {recno});
        if (rows.isEmpty())
            return current;
        return (withBlank(rows[0][0].toString().trimmed()) + rows[0][1].toString().trimmed() +
                QLatin1Char(' ') + n)
            .trimmed();
    }
    case NameSource::Species: {
        const auto rows = db.rows(
            QStringLiteral("SELECT hybridsp, species FROM %1 WHERE recno = ?").arg(table(schema, "specdata")),
            {recno});
        if (rows.isEmpty())
            return current;
        // "Rosa" in the box with hybridsp "x" and species "alba" gives "Rosa x alba".
        return (withBlank(n) + withBlank(rows[0][0].toString().trimmed()) + rows[0][1].toString().trimmed())
            .trimmed();
    }
    case NameSource::Subspecies: {
        const auto rows = db.rows(
            QStringLiteral("SELECT sspcode, subspecies FROM %1 WHERE recno = ?").arg(table(schema, "plants")),
            {recno});
        if (rows.isEmpty())
            return current;
        // Subspecies types are always the user's own.
        const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
        // The rank word stays empty unless the code is a known type that counts as part of the
        // name. A type "var" with addadot set gives "var." before the subspecies.
        QString word;
        if (const plantdata::SubspeciesType* type = types.find(rows[0][0].toString().trimmed());
            type && type->partofname) {
            word = type->ssptype.trimmed();
            if (type->addadot)
                word += QLatin1Char('.');
        }
        return (withBlank(n) + withBlank(word) + rows[0][1].toString().trimmed()).trimmed();
    }
    case NameSource::Cultivar: {
        const QVariant c = db.scalar(
            QStringLiteral("SELECT cultivar FROM %1 WHERE recno = ?").arg(table(schema, "plants")), {recno});
        if (!c.isValid())
            return current;
        // The quotes are added here: "Rosa" and a cultivar Peace give "Rosa 'Peace'".
        return (withBlank(n) + QLatin1Char('\'') + c.toString().trimmed() + QLatin1Char('\'')).trimmed();
    }
    }
    return current;
}

bool plantLive(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM plants WHERE plantno = ? AND deleted = 0)"),
                {plantno})
        .toBool();
}

// Takes the live row with the lowest recno, as synonymState does for the flag; without one the
// result is empty.
QString plantGenus(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT genus FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {plantno})
        .toString()
        .trimmed();
}

} // namespace mb::taxonomy
