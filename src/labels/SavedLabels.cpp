/*
 * Keeps a plant's label texts in the labldata table and offers the fixed catalogue of tapes and
 * designs. savedLabel and saveLabel look a key up with the same query and parameters, so a text is
 * read back from the row it was written to. previousLabels reads the same table for the whole
 * plant and takes the kind names from labelcds, which saveLabel fills for the tape kind. The tape
 * number of tapeSizes selects the rows in designsOf, and designAfterTapeChange chooses among those
 * by the length inside the design code.
 */
#include "labels/SavedLabels.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"

namespace mb::labels {
namespace {

// Pads to ten characters but never cuts: 16 becomes eight blanks and "16", and a number of more
// than ten digits keeps them all.
QString str10(qint64 n)
{
    return QString::number(n).rightJustified(10);
}

// The placeholders stand in the order keyParams fills them, so change both together. Of several
// live rows with one key the lowest recno is used, for reading and for writing.
const QString kFindSql = QStringLiteral(
    "SELECT recno, labeldata FROM labldata WHERE deleted = 0 AND plantno = ? AND specimenno = ? AND "
    "labelcd = ? AND prtoption = ? AND tapesize = ? AND designcd = ? ORDER BY recno LIMIT 1");

QVariantList keyParams(const LabelKey& key)
{
    return {key.plantno, key.specimenno, key.labelcd, key.prtoption, key.tapesize, key.designCd.trimmed()};
}

// The three texts are each 14 characters long, hence the blanks after "Data ONLY", so that the
// plant name following them in a list row does not shift with the option.
QString printOptionText(int option)
{
    if (option == 1)
        return QStringLiteral("Data and Photo");
    if (option == kDataOnly)
        return QStringLiteral("Data ONLY     ");
    return QStringLiteral("**DO NOT USE**");
}

// Tape 0 means no tape and adds nothing to the row. Tape 9 with design "9-40-A" gives "  9mm tape
// (9-40-A)", the number filled to two places.
QString tapeText(int tape, const QString& design)
{
    if (tape == 0)
        return {};
    QString out = QLatin1Char(' ') + QString::number(tape).rightJustified(2) + QStringLiteral("mm tape");
    if (!design.trimmed().isEmpty())
        out += QStringLiteral(" (") + design.trimmed() + QLatin1Char(')');
    return out;
}

// The label length of a design code: what stands between its first two hyphens.
QString labelLength(const QString& code)
{
    // "12-45-A" splits into three parts and gives "45". A code with fewer than two hyphens gives
    // an empty text, which designAfterTapeChange takes as no length to match.
    const QStringList parts = code.trimmed().split(QLatin1Char('-'));
    return parts.size() >= 3 ? parts.at(1) : QString();
}

} // namespace

// The text has 59 characters, five times ten and nine, as long as no part is longer than its
// width; longer parts are not cut.
QString labelKeyText(const LabelKey& key)
{
    return str10(key.plantno) + str10(key.specimenno) + str10(key.labelcd) + str10(key.prtoption) +
           str10(key.tapesize) + key.designCd.trimmed().leftJustified(9);
}

// An empty result can mean no row or a row with an empty text; the two are not told apart.
QString savedLabel(const db::Database& db, const LabelKey& key)
{
    const auto rows = db.rows(kFindSql, keyParams(key));
    return rows.isEmpty() ? QString() : rows.first().at(1).toString();
}

bool saveLabel(const Session& s, Prompter& prompter, const LabelKey& key, const QString& text,
               const QString& plName)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // previousLabels stops its list at a label whose kind is not in labelcds, so the tape kind
    // must exist before a label of that kind is saved. Other kinds are not added here.
    if (key.labelcd == kTapeLabelKind &&
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM labelcds WHERE deleted = 0 AND labelcd = ?"),
                  {kTapeLabelKind})
                .toLongLong() == 0)
        db.insert(QStringLiteral("labelcds"), {{QStringLiteral("labelcd"), kTapeLabelKind},
                                               {QStringLiteral("labeldesc"), QStringLiteral("Tape label")}});
    const auto found = db.rows(kFindSql, keyParams(key));
    // An update changes only the text and the name, as the key columns already match. An empty
    // text keeps its row, and previousLabels passes over it.
    if (!found.isEmpty()) {
        db.update(QStringLiteral("labldata"), found.first().at(0).toLongLong(),
                  {{QStringLiteral("labeldata"), text.trimmed()}, {QStringLiteral("plname"), plName}});
    } else {
        db.insert(QStringLiteral("labldata"), {{QStringLiteral("plantno"), key.plantno},
                                               {QStringLiteral("specimenno"), key.specimenno},
                                               {QStringLiteral("labelcd"), key.labelcd},
                                               {QStringLiteral("prtoption"), key.prtoption},
                                               {QStringLiteral("tapesize"), key.tapesize},
                                               {QStringLiteral("designcd"), key.designCd.trimmed()},
                                               {QStringLiteral("labeldata"), text.trimmed()},
                                               {QStringLiteral("plname"), plName}});
    }
    tx.commit();
    return true;
}

PreviousLabels previousLabels(const db::Database& db, qint64 plantno)
{
    PreviousLabels out;
    const auto rows =
        db.rows(QStringLiteral("SELECT recno, labelcd, prtoption, tapesize, designcd, labeldata, "
                               "plname FROM labldata WHERE deleted = 0 AND plantno = ? ORDER BY "
                               "specimenno, labelcd, prtoption, recno"),
                {plantno});
    for (const QVariantList& r : rows) {
        const QString text = r.at(5).toString();
        // Tested before the kind is looked up, so an empty label of an unknown kind does not end
        // the list.
        if (text.isEmpty())
            continue;
        const auto kind = db.rows(
            QStringLiteral(
                "SELECT labeldesc FROM labelcds WHERE deleted = 0 AND labelcd = ? ORDER BY recno LIMIT 1"),
            {r.at(1)});
        if (kind.isEmpty()) {
            // The rows gathered so far stay in the result; the caller learns from the flag that
            // the list is not complete.
            out.kindMissing = true;
            break;
        }
        // The kind is filled to 30 characters so that what follows starts in one column. The r.at
        // numbers follow the column order of the SELECT above.
        const QString desc = kind.first().at(0).toString().leftJustified(30);
        out.rows.push_back({desc + tapeText(r.at(3).toInt(), r.at(4).toString()) + QLatin1Char(' ') +
                                printOptionText(r.at(2).toInt()) + QLatin1Char(' ') +
                                r.at(6).toString().trimmed(),
                            r.at(0).toLongLong(), text});
    }
    return out;
}

const QVector<TapeSize>& tapeSizes()
{
    // Built once at the first call, so the returned reference stays valid while the program runs.
    static const QVector<TapeSize> sizes = {{QStringLiteral(" 9mm (0.36ins)"), 9},
                                            {QStringLiteral("12mm (0.48ins)"), 12},
                                            {QStringLiteral("18mm (0.72ins"), 18},
                                            {QStringLiteral("24mm (0.96ins"), 24}};
    return sizes;
}

QVector<TapeDesign> designsOf(int tape)
{
    struct Row {
        int tape;
        const char* length;
        char variant;
        const char* font;
    };
    // The order here is the list order, and the first row of each tape is what
    // designAfterTapeChange falls back on. The row 9, "40", 'A' gives the code "9-40-A" and the
    // caption "40mm (9-40-A) Helsinki 10pt Regular".
    static const Row rows[] = {
        {9, "40", 'A', "Helsinki 10pt Regular"},  {9, "45", 'A', "Helsinki 10pt Regular"},
        {9, "50", 'A', "Helsinki 10pt Regular"},  {9, "55", 'A', "Helsinki 10pt Regular"},
        {12, "40", 'A', "Helsinki 10pt Regular"}, {12, "45", 'A', "Helsinki 10pt Regular"},
        {12, "50", 'A', "Helsinki 10pt Regular"}, {12, "55", 'A', "Helsinki 10pt Regular"},
        {18, "50", 'A', "Helsinki 10pt Regular"}, {18, "50", 'B', "Arial 10pt Narrow"},
        {24, "50", 'A', "Arial 10pt Bold"},       {24, "50", 'B', "Arial 10pt Narrow"},
        {24, "55", 'A', "Arial 10pt Bold"},
    };
    QVector<TapeDesign> out;
    for (const Row& r : rows) {
        if (r.tape != tape)
            continue;
        const QString length = QString::fromLatin1(r.length);
        // labelLength reads the length from between the two hyphens, so the code must keep this
        // shape.
        const QString code =
            QString::number(r.tape) + QLatin1Char('-') + length + QLatin1Char('-') + QLatin1Char(r.variant);
        out.push_back(
            {length + QStringLiteral("mm (") + code + QStringLiteral(") ") + QString::fromLatin1(r.font),
             code});
    }
    return out;
}

// From "12-55-A" to tape 24 the length 55 is found and gives "24-55-A"; to tape 18 it is not,
// which gives "18-50-A". The variant letter is not carried over: "18-50-B" to tape 24 gives
// "24-50-A". A tape without designs gives an empty text.
QString designAfterTapeChange(const QString& previous, int tape)
{
    const QVector<TapeDesign> designs = designsOf(tape);
    if (designs.isEmpty())
        return {};
    const QString length = labelLength(previous);
    if (!length.isEmpty()) {
        for (const TapeDesign& d : designs) {
            if (labelLength(d.code) == length)
                return d.code;
        }
    }
    return designs.first().code;
}

} // namespace mb::labels
