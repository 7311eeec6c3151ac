/*
 * Finds, shows and saves the notes that belong to one plant, and builds the lists and texts around
 * them. dataRecords gives the rows to choose from; the chosen RecordRow goes to loadRecord, and
 * the plant codes in the view that comes back go with the row to saveRecord. Both find the
 * database row through rowOf, with the same keys and the same order, so a text is written back
 * where it was read. Division and species notes share the specdata table, and the genus' memos are
 * columns of gendata. The article, photo and "Read all" functions stand apart and keep no state
 * between calls.
 */
#include "notes/KnowledgeNotes.h"

#include "notes/TextTrim.h"
#include "plantdata/MainPhoto.h"
#include "plantdata/PlantNotes.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRules.h"

#include <QStringBuilder>

namespace mb::notes {

namespace {

const QString kSeparator = QString(16, QLatin1Char('-'));
const QString kWarning = QStringLiteral("Warning");

// The live row of a table by a key, 0 when there is none.
qint64 rowOf(const db::Database& db, const char* table, const char* where, const QVariantList& keys)
{
    // Table and condition are pasted into the SQL as text and just the keys are bound, so pass
    // fixed strings for the first two and keep user input in keys. Where several live rows match,
    // the lowest recno wins; loading and saving both depend on that to settle on one row.
    return db
        .scalar(QStringLiteral("SELECT recno FROM %1 WHERE %2 AND deleted = 0 ORDER BY recno LIMIT 1")
                    .arg(QLatin1String(table), QLatin1String(where)),
                keys)
        .toLongLong();
}

// Reads one field by recno and does not look at the deleted flag, so the caller must have found a
// live row first. Table and field names go into the SQL as text and must be fixed strings.
QString textOf(const db::Database& db, const char* table, const char* field, qint64 recno)
{
    return db
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?")
                    .arg(QLatin1String(field), QLatin1String(table)),
                {recno})
        .toString();
}

// The gendata column for a kind. Every kind without a case of its own gets genusrem, so callers
// first make sure that the kind is a genus record; otherwise a species or plant text would end up
// in the genus notes.
const char* genusField(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Cultivation:
        return "culture";
    case RecordKind::Propagation:
        return "proponotes";
    case RecordKind::Pests:
        return "pestdiseas";
    default:
        return "genusrem";
    }
}

// The kinds stored in gendata. Keep this in step with genusField: a kind added here without a case
// there would be saved into genusrem.
bool isGenusRecord(RecordKind kind)
{
    return kind == RecordKind::Genus || kind == RecordKind::Cultivation || kind == RecordKind::Propagation ||
           kind == RecordKind::Pests;
}

QString genusLine(const ShownPlant& p)
{
    return QStringLiteral("Notes in edit are applicable to all plants in Genus:- ") % p.genus.trimmed();
}

QString plantLine(const db::Database& db, const NameRules& names, qint64 plantno)
{
    // No name parts for the plant gives an empty line, not an error.
    const auto parts = plantdata::readPlantNameParts(db, plantno);
    if (!parts)
        return {};
    // Colour is not among the switches turned on, because it is added below in a form of its own.
    plantdata::NameSwitches sw;
    sw.full = sw.division = sw.pbr = sw.awards = sw.symbols = true;
    QString line = plantdata::getPlname(*parts, sw, names.prefs, names.types);
    // A colour of "Red" adds " ( Colour:- Red )"; a blank one adds nothing.
    if (!parts->colour.trimmed().isEmpty())
        line += QStringLiteral(" ( Colour:- ") % parts->colour.trimmed() % QLatin1String(" )");
    return line;
}

// The heading of each kind of row.
QString headingOf(const RecordRow& row)
{
    // Division has no case because its heading needs the division's description, which loadRecord
    // reads and fills in later. Separators also end up with an empty heading.
    switch (row.kind) {
    case RecordKind::Genus:
        return QStringLiteral("GENUS DATA");
    case RecordKind::Species:
        return QStringLiteral("SPECIES DATA");
    case RecordKind::Plant:
        return QStringLiteral("SPECIFIC PLANT DATA");
    case RecordKind::Cultivation:
        return QStringLiteral("CULTIVATION DATA FOR GENUS");
    case RecordKind::Requirement:
        return QStringLiteral("Culture data:- ") % row.topic.trimmed();
    case RecordKind::Care:
        return QStringLiteral("Care data:- ") % row.topic.trimmed();
    case RecordKind::Propagation:
        return QStringLiteral("PROPAGATION DATA FOR GENUS");
    case RecordKind::Pests:
        return QStringLiteral("PEST & DISEASES DATA FOR GENUS");
    default:
        return {};
    }
}

RecordView refused(const QString& message, const QString& title = kWarning, Icon icon = Icon::Exclamation)
{
    // Starts from a fresh view, so a heading, name line or plant set before the refusal is
    // dropped. The plant codes in a refused view are all 0 and must not replace those of the plant
    // on show.
    RecordView v;
    v.refused = true;
    v.message = message;
    v.title = title;
    v.icon = icon;
    return v;
}

QString pestsFieldMessage(const QString& supportAddress)
{
    return QStringLiteral("Your data file does not have a field for Pests & Diseases\n\n"
                          "Please contact the makers of this program at ") %
           supportAddress;
}

} // namespace

QVector<GenusPlant> genusPlants(const db::Database& db, const QString& genus, const DisplayFlags& f,
                                const plantdata::NamePreferences& prefs,
                                const plantdata::SubspeciesTypes& types)
{
    // The six display flags map one to one onto name switches; the full name is asked for whatever
    // the flags say.
    plantdata::NameSwitches sw;
    sw.colour = f.colour;
    sw.group = f.pltyp;
    sw.full = true;
    sw.division = f.divs;
    sw.pbr = f.pbr;
    sw.awards = f.agm;
    sw.symbols = f.symbol;
    // The name tag's order over the genus' range of it.
    db::Statement st = db.prepare(
        QStringLiteral("SELECT %1 FROM plants p WHERE p.upper_genus = ? AND p.deleted = 0 "
                       "ORDER BY p.upper_genus, p.upper_species, p.upper_subspecies, p.upper_cultivar, "
                       "p.recno")
            .arg(plantdata::plantNameColumns(db)));
    // upper_genus is compared as stored, so the key has to be folded here in the same way or
    // nothing would match.
    st.bind(1, text::foldKey(genus));
    QVector<GenusPlant> out;
    while (st.next()) {
        const plantdata::PlantNameParts parts = plantdata::plantNamePartsAt(st);
        // The plant number comes from the parts, so name and number are of the same row.
        out.append({plantdata::getPlname(parts, sw, prefs, types), parts.plantno});
    }
    return out;
}

// The rows go in strictly in display order, since the two row numbers recorded on the way are just
// the list's size at that moment. Inserting a row before either point shifts them along with the
// list.
RecordList dataRecords(const db::Database& db, const QString& initchar)
{
    RecordList l;
    auto add = [&l](const QString& text, const QString& code, RecordKind kind, const QString& topic = {}) {
        l.rows.append({text, code, kind, topic});
    };
    add(QStringLiteral("Genus Data"), QStringLiteral("GENUS"), RecordKind::Genus);
    add(QStringLiteral("Division Data"), QStringLiteral("DIV"), RecordKind::Division);
    add(QStringLiteral("Species Data"), QStringLiteral("SPECIES"), RecordKind::Species);
    add(QStringLiteral("Plant Data"), QStringLiteral("PLANT"), RecordKind::Plant);
    add(QStringLiteral("CULTIVATION DATA"), QStringLiteral("CULT"), RecordKind::Cultivation);
    // Separators carry initchar as their code, and their kind makes loadRecord refuse them.
    add(kSeparator, initchar, RecordKind::Separator);
    db::Statement conds = db.prepare(QStringLiteral(
        "SELECT condcd, conddesc FROM conds WHERE deleted = 0 ORDER BY mupper(conddesc), recno"));
    // The dash is for display only: the plain description is kept as the topic, from which
    // headingOf builds "Culture data:- ...". Care rows do the same with an asterisk.
    while (conds.next())
        add(QStringLiteral("-") % conds.text(1), conds.text(0), RecordKind::Requirement, conds.text(1));
    // Row numbers count from 1, so the size is the number of the last requirement row. With three
    // requirements it is 5 + 1 + 3 = 9; two care activities then make lastcareno 9 + 1 + 2 = 12.
    // With both tables empty the values are 6 and 7, the defaults of RecordList.
    l.lastcondno = int(l.rows.size());
    add(kSeparator, initchar, RecordKind::Separator);
    db::Statement cultures = db.prepare(QStringLiteral(
        "SELECT culturecd, culturede FROM cultures WHERE deleted = 0 ORDER BY mupper(culturede), recno"));
    while (cultures.next())
        add(QStringLiteral("*") % cultures.text(1), cultures.text(0), RecordKind::Care, cultures.text(1));
    l.lastcareno = int(l.rows.size());
    add(kSeparator, initchar, RecordKind::Separator);
    add(QStringLiteral("PROPAGATION DATA"), QStringLiteral("PROP"), RecordKind::Propagation);
    add(QStringLiteral("Pests&Diseases"), QStringLiteral("PEST"), RecordKind::Pests);
    return l;
}

std::optional<ShownPlant> readShownPlant(const db::Database& db, qint64 plantno)
{
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT plantno, genuscd, speciescd, divcd, genus, species FROM plants "
                               "WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {plantno});
    if (rows.isEmpty())
        return std::nullopt;
    // The indexes follow the column order of the SELECT and the field order of ShownPlant, so all
    // three change together. A null code becomes 0, which for divcd means that the plant has no
    // division.
    const QVariantList& r = rows.first();
    return ShownPlant{r[0].toLongLong(), r[1].toLongLong(), r[2].toLongLong(),
                      r[3].toLongLong(), r[4].toString(),   r[5].toString()};
}

// Each kind with a lookup of its own returns from inside the switch; Genus, Cultivation,
// Propagation and Pests break out of it and share the gendata part at the end. A problem is
// reported in one of two ways: refused sends the list back to the row before, while missing keeps
// the row chosen with an empty text.
RecordView loadRecord(const db::Database& db, const NameRules& names, const RecordRow& row,
                      const ShownPlant& shown)
{
    RecordView v;
    v.plant = shown;
    v.heading = headingOf(row);
    switch (row.kind) {
    case RecordKind::Separator:
        // Refused without a message: there is nothing to tell, the choice just does not stand.
        return refused({});
    case RecordKind::Division: {
        // The codes are read again here instead of taken from the shown plant, and the fresh ones
        // are returned in the view for the save that may follow.
        const auto plant = readShownPlant(db, shown.plantno);
        if (!plant)
            return refused(QStringLiteral("Record not found in PLANTS"));
        ShownPlant p = *plant;
        if (p.divcd == 0)
            return refused(QStringLiteral("Division not defined for this Plant"));
        const QVector<QVariantList> div = db.rows(
            QStringLiteral("SELECT divdesc FROM genstru WHERE genuscd = ? AND soncd = ? AND deleted = 0 "
                           "ORDER BY upper_divdesc, recno LIMIT 1"),
            {p.genuscd, p.divcd});
        if (div.isEmpty())
            return refused(QStringLiteral("Division data record not found in GENSTRU"));
        // Division notes are kept in specdata with the division's code in the speciescd column.
        // For genus 12 and division 305 that is the row with genuscd 12 and speciescd 305.
        const qint64 recno = rowOf(db, "specdata", "genuscd = ? AND speciescd = ?", {p.genuscd, p.divcd});
        if (recno == 0)
            return refused(QStringLiteral("Division data record not found in SPECDATA"));
        v.plant = p;
        v.text = textOf(db, "specdata", "spknowledg", recno);
        v.heading = QStringLiteral("DIVISION DATA FOR:-") % div[0][0].toString();
        v.nameLine = plantLine(db, names, p.plantno);
        return v;
    }
    case RecordKind::Species: {
        // When the species code equals a division code other than 0, the specdata row found by it
        // holds the division's notes, and showing it as species notes would mislead. Without the
        // test for 0, a plant with neither code would be refused as well.
        if (shown.divcd != 0 && shown.divcd == shown.speciescd)
            return refused(QStringLiteral("Division data applies for this Plant"));
        v.nameLine = QStringLiteral("Notes applicable to all plants in SPECIES:- ") % shown.genus.trimmed() %
                     QLatin1Char(' ') % shown.species.trimmed();
        const qint64 recno =
            rowOf(db, "specdata", "genuscd = ? AND speciescd = ?", {shown.genuscd, shown.speciescd});
        // A missing species record is no refusal: the name line is already set, and the view
        // carries the notice and an empty text.
        if (recno == 0) {
            v.missing = true;
            v.notice = QStringLiteral("Record not found in SPECDATA");
        } else {
            v.text = textOf(db, "specdata", "spknowledg", recno);
        }
        return v;
    }
    case RecordKind::Plant: {
        const auto plant = readShownPlant(db, shown.plantno);
        if (!plant) {
            v.missing = true;
            v.notice = QStringLiteral("Record not found in PLANTS");
            return v;
        }
        v.plant = *plant;
        // Looks the row up by the same key and order as readShownPlant, so the notes come from the
        // row whose codes were just put in the view.
        v.text = textOf(db, "plants", "pknowledg", rowOf(db, "plants", "plantno = ?", {shown.plantno}));
        v.nameLine = plantLine(db, names, shown.plantno);
        return v;
    }
    case RecordKind::Requirement:
    case RecordKind::Care:
        v.nameLine = genusLine(shown);
        // The row's code is the key of the requirement or activity. This branch sets neither
        // missing nor a notice.
        v.text = plantdata::genusTopicNotes(db,
                                            row.kind == RecordKind::Care ? plantdata::GenusTopic::Care
                                                                         : plantdata::GenusTopic::Requirement,
                                            shown.genuscd, row.code);
        return v;
    default:
        break;
    }
    // The genus' own memos.
    if (row.kind == RecordKind::Pests &&
        !db.hasField(QStringLiteral("gendata"), QStringLiteral("pestdiseas")))
        return refused(pestsFieldMessage(names.supportAddress), QStringLiteral("WARNING"), Icon::Question);
    const qint64 recno = rowOf(db, "gendata", "genuscd = ?", {shown.genuscd});
    // Without a gendata row, Pests is refused, while the other three kinds stay chosen with a
    // notice and an empty text.
    if (recno == 0) {
        if (row.kind == RecordKind::Pests)
            return refused(QStringLiteral("Record not found in GENDATA"), QStringLiteral("WARNING"),
                           Icon::Question);
        v.missing = true;
        v.notice = QStringLiteral("Record not found in GENDATA");
    } else {
        v.text = textOf(db, "gendata", genusField(row.kind), recno);
    }
    v.nameLine = genusLine(shown);
    return v;
}

// Finds the record again by the codes in p, so p should be the plant from the view that loadRecord
// returned for this row. A record that is not found is reported, never created, except that
// requirement and care notes are left entirely to saveGenusTopicNotes.
SaveOutcome saveRecord(const db::Database& db, bool readOnly, const RecordRow& row, const ShownPlant& p,
                       const QString& text)
{
    // Either the caller's flag or the database's own state is enough to refuse, and this comes
    // before any lookup.
    if (readOnly || db.isReadOnly())
        return {false, db::kReadOnlyRefusal, kWarning, Icon::Question};
    auto missing = [](const char* table) {
        return SaveOutcome{false,
                           QStringLiteral("Record not found in %1\n\nThe changes have not been saved")
                               .arg(QLatin1String(table)),
                           kWarning, Icon::Exclamation};
    };
    // Updates one field of one row in a transaction of its own; the other fields are not touched.
    auto write = [&db](const char* table, qint64 recno, const char* field, const QString& value) {
        db::Transaction tx(db);
        db.update(QLatin1String(table), recno, {{QLatin1String(field), value}});
        tx.commit();
    };
    if (row.kind == RecordKind::Requirement || row.kind == RecordKind::Care) {
        plantdata::saveGenusTopicNotes(db,
                                       row.kind == RecordKind::Care ? plantdata::GenusTopic::Care
                                                                    : plantdata::GenusTopic::Requirement,
                                       p.genuscd, row.code, text);
        return {true, {}, {}, Icon::None};
    }
    // Tested after the requirement and care kinds have returned, and it guards genusField, whose
    // default would otherwise send another kind's text to genusrem.
    if (isGenusRecord(row.kind)) {
        if (row.kind == RecordKind::Pests &&
            !db.hasField(QStringLiteral("gendata"), QStringLiteral("pestdiseas")))
            return missing("GENDATA");
        const qint64 recno = rowOf(db, "gendata", "genuscd = ?", {p.genuscd});
        if (recno == 0)
            return missing("GENDATA");
        write("gendata", recno, genusField(row.kind), text);
        return {true, {}, {}, Icon::None};
    }
    if (row.kind == RecordKind::Division || row.kind == RecordKind::Species) {
        // Both kinds write to the same table and column; the code alone decides whether the
        // division's or the species' notes are replaced.
        const qint64 code = row.kind == RecordKind::Division ? p.divcd : p.speciescd;
        const qint64 recno = rowOf(db, "specdata", "genuscd = ? AND speciescd = ?", {p.genuscd, code});
        if (recno == 0)
            return missing("SPECDATA");
        write("specdata", recno, "spknowledg", text);
        return {true, {}, {}, Icon::None};
    }
    if (row.kind == RecordKind::Plant) {
        const qint64 recno = rowOf(db, "plants", "plantno = ?", {p.plantno});
        if (recno == 0)
            return missing("PLANTS");
        write("plants", recno, "pknowledg", text);
        return {true, {}, {}, Icon::None};
    }
    // Reached by a separator: nothing is written, and saved stays false with an empty message.
    return {false, {}, {}, Icon::None};
}

// Collects messages as it goes, and picno stays 0 until every check on the photo has passed. A
// caller may therefore get messages together with a photo, or messages alone.
BestPicture bestPicture(const db::Database& db, bool readOnly, qint64 plantno)
{
    BestPicture out;
    // A plant without a live row adds a message but does not stop the search, as the photo link is
    // looked up by plant number.
    if (rowOf(db, "plants", "plantno = ?", {plantno}) == 0)
        out.messages << QStringLiteral("Record not found in PLANTS");
    const std::optional<plantdata::MainLink> link = plantdata::mainLink(db, plantno);
    if (!link) {
        out.messages << QStringLiteral("No photos found for this PLANT");
        return out;
    }
    const qint64 picno = link->picno;
    // Skipped when writing is not allowed; the first photo is then still returned, without a
    // message about it. The marking comes before the checks on picheads, so it stays even if one
    // of them ends the function with picno 0.
    if (!link->marked && !readOnly && !db.isReadOnly()) {
        plantdata::markMain(db, *link);
        out.messages << QStringLiteral("MAIN photo set to first photo for this PLANT");
    }
    const QVector<QVariantList> head = db.rows(
        QStringLiteral("SELECT oleflag FROM picheads WHERE picno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {picno});
    if (head.isEmpty()) {
        out.messages << QStringLiteral("Record not found in PICHEADS");
        return out;
    }
    // The link exists but the picture cannot be shown, so picno stays 0 and the message says why.
    if (head[0][0].toString() == QLatin1String("E")) {
        out.messages << QStringLiteral("Embedded images are no longer supported in Marrowby 6");
        return out;
    }
    out.picno = picno;
    return out;
}

namespace {

QString articleLine(const db::Statement& st)
{
    // Columns: recno, artde, pageno, issueyy, issuemm, bookormag, abrcode.
    QString line = st.text(1);
    // Pads the title to 60 characters so that the source lines up: 45 characters get 15 blanks. A
    // title of 70 gets none and is not cut; the max keeps the count from going below 0.
    line += QString(std::max(0, 60 - int(line.size())), QLatin1Char(' '));
    const QString kind = st.text(5);
    if (kind == QLatin1String("B"))
        line += QStringLiteral(" (Book) Page:- ") % QString::number(st.integer(2));
    else if (kind == QLatin1String("M"))
        line += QStringLiteral(" (Magazine) Issue:-%1/%2  Page %3")
                    .arg(st.integer(3), 4)
                    .arg(st.integer(4), 2)
                    .arg(st.integer(2), 4);
    else
        line += QStringLiteral(" (Other)");
    return line % QLatin1Char(' ') % st.text(6);
}

} // namespace

QVector<ArticleLine> articleLines(const db::Database& db, qint64 plantno, const QString& genus)
{
    QVector<ArticleLine> out;
    // The subqueries pick the lowest live recno, so duplicate articles or sources cannot multiply
    // a link's line. A link whose article is gone drops out through the inner join, while an
    // article without a source stays through the LEFT JOIN. Condition and order are filled in as
    // text, the key is bound.
    const QString select = QStringLiteral(
        "SELECT a.recno, a.artde, a.pageno, a.issueyy, a.issuemm, s.bookormag, s.abrcode FROM artap1 l "
        "JOIN articles a ON a.recno = (SELECT a2.recno FROM articles a2 WHERE a2.artno = l.artno AND "
        "a2.deleted = 0 ORDER BY a2.recno LIMIT 1) "
        "LEFT JOIN artsourc s ON s.recno = (SELECT s2.recno FROM artsourc s2 WHERE s2.bookmagno = "
        "a.bookmagno AND s2.deleted = 0 ORDER BY s2.recno LIMIT 1) "
        "WHERE l.deleted = 0 AND %1 ORDER BY %2, l.recno");
    auto section = [&](const QString& heading, const QString& where, const QString& order,
                       const QVariant& key, const QString& none) {
        out.append({QString(100, QLatin1Char('-')), 0});
        out.append({heading, 0});
        out.append({QString(30, QLatin1Char('-')), 0});
        db::Statement st = db.prepare(select.arg(where, order));
        st.bind(1, key);
        // Counted after the three heading lines, so an unchanged size at the end means that no
        // article was found.
        const int before = int(out.size());
        while (st.next())
            out.append({articleLine(st), st.integer(0)});
        if (out.size() == before)
            out.append({none, 0});
    };
    section(QStringLiteral("Articles linked to this Plant"), QStringLiteral("l.plantno = ?"),
            QStringLiteral("l.plantno"), plantno, QStringLiteral("There are no articles for this plant"));
    // The genus is compared trimmed and in upper case on both sides, as the links hold it as text
    // and not as a code.
    section(QStringLiteral("Articles linked to this Genus"), QStringLiteral("mupper(trim(l.genus)) = ?"),
            QStringLiteral("mupper(l.genus)"), text::foldKey(genus.trimmed()),
            QStringLiteral("There are no articles linked to this Genus"));
    return out;
}

QString articleNotes(const db::Database& db, qint64 recno)
{
    return textOf(db, "articles", "artnotes", recno);
}

// The row is addressed by recno alone, so pass the recno of an article line and not the 0 of a
// heading or dash line. Unlike saveRecord, this gives a message on success too.
ArticleSaved saveArticleNotes(const db::Database& db, bool readOnly, qint64 recno, const QString& notes)
{
    if (readOnly || db.isReadOnly())
        return {false, db::kReadOnlyRefusal};
    db::Transaction tx(db);
    db.update(QStringLiteral("articles"), recno, {{QStringLiteral("artnotes"), notes}});
    tx.commit();
    return {true, QStringLiteral("Changes have been saved")};
}

// Genus, species and plant blocks are left out with their headings when the row is not there; the
// cultivation and propagation headings are written in any case, even over empty text. Without a
// gendata row the result therefore begins with two carriage returns.
QString readAllText(const db::Database& db, qint64 genuscd, qint64 speciescd, qint64 plantno)
{
    const QChar cr(u'\r');
    QString out;
    QString culture;
    QString propagation;
    const QVector<QVariantList> genus = db.rows(
        QStringLiteral("SELECT genusrem, culture, proponotes FROM gendata WHERE genuscd = ? AND deleted = 0 "
                       "ORDER BY recno LIMIT 1"),
        {genuscd});
    if (!genus.isEmpty()) {
        out = QStringLiteral("GENUS DATA") % cr % trimSpaces(genus[0][0].toString());
        // Held back because these two belong further down, after the plant's notes and after the
        // care notes.
        culture = genus[0][1].toString();
        propagation = genus[0][2].toString();
    }
    const QVector<QVariantList> species = db.rows(
        QStringLiteral("SELECT spknowledg FROM specdata WHERE genuscd = ? AND speciescd = ? AND deleted = 0 "
                       "ORDER BY recno LIMIT 1"),
        {genuscd, speciescd});
    if (!species.isEmpty())
        out += cr % cr % QLatin1String("SPECIES DATA") % cr % trimSpaces(species[0][0].toString());
    const QVector<QVariantList> plant =
        db.rows(QStringLiteral(
                    "SELECT pknowledg FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {plantno});
    if (!plant.isEmpty())
        out += cr % cr % QLatin1String("PLANT DATA") % cr % trimSpaces(plant[0][0].toString());
    out += cr % cr % QLatin1String("CULTIVATION") % cr % trimSpaces(culture);

    // Walks the topics, not the notes, so the blocks follow the order of the descriptions. The
    // subquery gives the genus' first live note on the topic, and null when there is none.
    auto blocks = [&](const char* heading, const char* topics, const char* notesTable, const char* code,
                      const char* desc) {
        db::Statement st = db.prepare(
            QStringLiteral(
                "SELECT t.%4, (SELECT n.cultnotes FROM %2 n WHERE n.%3 = t.%3 AND n.genuscd = ? AND "
                "n.deleted = 0 ORDER BY n.recno LIMIT 1) FROM %1 t WHERE t.deleted = 0 "
                "ORDER BY mupper(t.%4), t.recno")
                .arg(QLatin1String(topics), QLatin1String(notesTable), QLatin1String(code),
                     QLatin1String(desc)));
        st.bind(1, genuscd);
        // A topic without a note row is skipped, but a note row with an empty text still prints
        // its heading. A description "Full sun" gives "CULTURE DATA:- FULL SUN".
        while (st.next())
            if (!st.isNull(1))
                out += cr % QLatin1String(heading) % text::rtrim(st.text(0)).toUpper() % cr %
                       trimSpaces(st.text(1));
    };
    blocks("CULTURE DATA:- ", "conds", "conddata", "condcd", "conddesc");
    // A line of 90 dots parts the requirement notes from the care notes, and is written even when
    // both are empty.
    out += cr % QString(90, QLatin1Char('.'));
    blocks("CARE DATA:- ", "cultures", "cultdata", "culturecd", "culturede");
    out += cr % cr % QLatin1String("PROPAGATION") % cr % trimSpaces(propagation);
    return out;
}

} // namespace mb::notes
