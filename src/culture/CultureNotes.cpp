/*
 * Opens and saves the memo texts behind the kinds of notes. openNotes finds the row for a kind and
 * returns its text, heading and recno; saveNotes writes to that recno, so it needs the record
 * opened for the same kind. Requirement and Care notes keep no recno and go through plantdata by
 * genus and code both ways. A row that is not found is reported in refusal, and the record then
 * comes back before a recno is set.
 */
#include "culture/CultureNotes.h"

#include "plantdata/PlantNotes.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QStringBuilder>

namespace mb::culture {

namespace {

struct Plant {
    qint64 speciescd = 0;
    qint64 divcd = 0;
    QString species;
    // Tells a plant that is not there from one whose codes are simply 0.
    bool found = false;
};

Plant plantOf(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT speciescd, divcd, species FROM plants WHERE plantno "
                                                 "= ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return {};
    return {st.integer(0), st.integer(1), st.text(2), true};
}

struct MemoRow {
    qint64 recno = 0;
    QString text;
    QString extra;
};

// The SQL must select recno first and the text second; a third column is optional and lands in
// extra. A recno of 0 tells the caller that no row was found.
MemoRow memo(const db::Database& db, const QString& sql, const QVariantList& params)
{
    db::Statement st = db.prepare(sql);
    st.bindAll(params);
    if (!st.next())
        return {};
    return {st.integer(0), st.text(1), st.columnCount() > 2 ? st.text(2) : QString()};
}

// The name is put into the SQL text as a column, so it must stay one of these fixed words. Any
// kind other than Genus and Cultivation gets the propagation column, so callers pass only the
// three genus kinds.
QString genusField(NoteKind kind)
{
    switch (kind) {
    case NoteKind::Genus:
        return QStringLiteral("genusrem");
    case NoteKind::Cultivation:
        return QStringLiteral("culture");
    default:
        return QStringLiteral("proponotes");
    }
}

const QString kPlantMissing = QStringLiteral("Plant record not found in PLANTS");

} // namespace

NoteRecord openNotes(const db::Database& db, NoteKind kind, qint64 genuscd, qint64 plantno,
                     const QString& code, const QString& topicName)
{
    NoteRecord r;
    switch (kind) {
    case NoteKind::Species:
    case NoteKind::Plant:
    case NoteKind::Division: {
        // Species and division notes need the plant too, because the caller gives only its number
        // and the codes come from its row.
        const Plant p = plantOf(db, plantno);
        if (!p.found) {
            r.refusal = kPlantMissing;
            return r;
        }
        if (kind == NoteKind::Plant) {
            // Uses the same filter and order as plantOf, which has just found the row, so recno is
            // not tested again.
            const MemoRow m = memo(db,
                                   QStringLiteral("SELECT recno, pknowledg FROM plants WHERE plantno = ? AND "
                                                  "deleted = 0 ORDER BY recno LIMIT 1"),
                                   {plantno});
            r.recno = m.recno;
            r.text = m.text;
            r.heading = QStringLiteral("Specific Notes for this Plant/Cultivar");
            r.editMode = QStringLiteral("Cultivar");
            return r;
        }
        // Species and division texts both lie in specdata under speciescd. With species 30 in
        // division 12, Species opens row 30 and Division row 12; where both codes are equal, both
        // kinds open the same row.
        const qint64 code3 = kind == NoteKind::Species ? p.speciescd : p.divcd;
        const MemoRow m =
            memo(db,
                 QStringLiteral("SELECT recno, spknowledg, species FROM specdata WHERE genuscd = ? "
                                "AND speciescd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                 {genuscd, code3});
        if (kind == NoteKind::Species) {
            if (!m.recno) {
                r.refusal = QStringLiteral("Species data record not found in SPECDATA");
                return r;
            }
            // The name comes from the plants row, not from specdata; one of blanks alone gives the
            // plain heading.
            const QString species = text::rtrim(p.species);
            r.heading = species.trimmed().isEmpty() ? QStringLiteral("Species Notes")
                                                    : QStringLiteral("Notes for Species:- ") % species;
            r.editMode = QStringLiteral("Species");
        } else {
            // Done before the specdata check so that the warning survives a refusal. A division
            // without a genstru row does not stop the notes from opening: the error text takes the
            // place of the description.
            const QVariant divdesc =
                db.scalar(QStringLiteral("SELECT divdesc FROM genstru WHERE genuscd = ? AND "
                                         "soncd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                          {genuscd, p.divcd});
            if (divdesc.isValid()) {
                r.divdesc = divdesc.toString();
            } else {
                r.genstruWarning = QStringLiteral("Division data record not found in GENSTRU");
                r.divdesc = QStringLiteral("ERROR:- Record not found in GENSTRU");
            }
            if (!m.recno) {
                r.refusal = QStringLiteral("Division data record not found in SPECDATA");
                return r;
            }
            r.heading = text::rtrim(m.extra) % QStringLiteral(" - Category/Division Notes");
            r.editMode = QStringLiteral("Division");
        }
        r.recno = m.recno;
        r.text = m.text;
        return r;
    }
    case NoteKind::Genus:
    case NoteKind::Cultivation:
    case NoteKind::Propagation: {
        // The three genus kinds share one gendata row and differ only in the column. A column name
        // cannot be bound as a parameter, hence the arg: Cultivation selects recno and culture.
        const MemoRow m =
            memo(db,
                 QStringLiteral("SELECT recno, %1 FROM gendata WHERE genuscd = ? AND deleted = 0 "
                                "ORDER BY recno LIMIT 1")
                     .arg(genusField(kind)),
                 {genuscd});
        if (!m.recno) {
            r.refusal = QStringLiteral("GENDATA record not found");
            return r;
        }
        r.recno = m.recno;
        r.text = m.text;
        r.heading = kind == NoteKind::Genus         ? QStringLiteral("Genus Notes")
                    : kind == NoteKind::Cultivation ? QStringLiteral("Cultural Notes")
                                                    : QStringLiteral("Propogation Notes");
        r.editMode = QStringLiteral("Genus");
        return r;
    }
    case NoteKind::Requirement:
    case NoteKind::Care: {
        const auto topic =
            kind == NoteKind::Requirement ? plantdata::GenusTopic::Requirement : plantdata::GenusTopic::Care;
        // No refusal is set here and recno is left alone, since saving finds the text again by
        // genus and code.
        r.text = plantdata::genusTopicNotes(db, topic, genuscd, code);
        r.heading = (kind == NoteKind::Requirement
                         ? QStringLiteral("Cultural Requirements/Plant Property Notes for:- ")
                         : QStringLiteral("Culture Notes for:- ")) %
                    topicName;
        r.editMode = QStringLiteral("Genus");
        return r;
    }
    }
    return r;
}

void saveNotes(const db::Database& db, NoteKind kind, const NoteRecord& record, qint64 genuscd,
               const QString& code, const QString& text)
{
    switch (kind) {
    case NoteKind::Requirement:
        plantdata::saveGenusTopicNotes(db, plantdata::GenusTopic::Requirement, genuscd, code, text);
        return;
    case NoteKind::Care:
        plantdata::saveGenusTopicNotes(db, plantdata::GenusTopic::Care, genuscd, code, text);
        return;
    case NoteKind::Plant:
        // The row is addressed by recno alone, so a record that carries a refusal must not be
        // passed in.
        db.update(QStringLiteral("plants"), record.recno, {{QStringLiteral("pknowledg"), text}});
        return;
    case NoteKind::Species:
    case NoteKind::Division:
        // The text belongs to the species or division, so a change shows for every plant of the
        // genus with that code.
        db.update(QStringLiteral("specdata"), record.recno, {{QStringLiteral("spknowledg"), text}});
        return;
    case NoteKind::Genus:
    case NoteKind::Cultivation:
    case NoteKind::Propagation:
        // Taking the column from genusField, as openNotes does, makes the text go back to the
        // column it was read from.
        db.update(QStringLiteral("gendata"), record.recno, {{genusField(kind), text}});
        return;
    }
}

} // namespace mb::culture
