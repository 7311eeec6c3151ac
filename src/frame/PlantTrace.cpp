/*
 * Collects in memory how a plant and its genus and species records look before and after a rename
 * or delete. A call with wipe starts the trace with the "before" row; a later call without it adds
 * the present state and two closing rows, then marks the trace ready. The first row is the link
 * between the two calls, because the closing call takes the old codes or the plant number from it.
 * Rename and Delete follow separate paths that differ in how they report missing records.
 */
#include "frame/PlantTrace.h"

#include "platform/db/Database.h"

#include <optional>

namespace mb {

namespace {

std::optional<PlantTraceRow> findPlant(const db::Database& data, qint64 plantno)
{
    // Records flagged as deleted are passed over, so a plant that was just marked deleted counts
    // as missing. Among duplicates the lowest recno wins. The reads below go by position and must
    // follow the order of the selected columns.
    auto st = data.prepare(QStringLiteral(
        "SELECT plantno, genuscd, speciescd, divcd, genus, species, subspecies, cultivar, colour "
        "FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return std::nullopt;
    PlantTraceRow r;
    r.plantno = st.integer(0);
    r.genuscd = st.integer(1);
    r.speciescd = st.integer(2);
    r.divcd = st.integer(3);
    r.genus = st.text(4);
    r.species = st.text(5);
    r.subspecies = st.text(6);
    r.cultivar = st.text(7);
    r.colour = st.text(8);
    return r;
}

struct NameAndNotes {
    QString name;
    QString notes;
};

std::optional<NameAndNotes> findGenus(const db::Database& data, qint64 genuscd)
{
    auto st = data.prepare(QStringLiteral(
        "SELECT genus, genusrem FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, genuscd);
    if (!st.next())
        return std::nullopt;
    return NameAndNotes{st.text(0), st.text(1)};
}

std::optional<NameAndNotes> findSpecies(const db::Database& data, qint64 genuscd, qint64 speciescd)
{
    // The species is looked up by genus and species code together, so the same species code under
    // another genus does not match.
    auto st = data.prepare(QStringLiteral(
        "SELECT species, spknowledg FROM specdata WHERE genuscd = ? AND speciescd = ? AND deleted = 0 "
        "ORDER BY recno LIMIT 1"));
    st.bind(1, genuscd).bind(2, speciescd);
    if (!st.next())
        return std::nullopt;
    return NameAndNotes{st.text(0), st.text(1)};
}

// The closing rows: what became of the plant's old genus and species.
void appendOrigins(QVector<PlantTraceRow>& rows, const db::Database& data, qint64 genuscd, qint64 speciescd,
                   const QString& fixcode)
{
    // Two rows are added in any case. A missing record puts its "NO Orig" text in the name column,
    // so the grid itself shows that the record is gone.
    PlantTraceRow genusRow;
    genusRow.fixcode = fixcode;
    genusRow.genuscd = genuscd;
    const auto g = findGenus(data, genuscd);
    genusRow.genusG = g ? g->name : QStringLiteral("NO Orig GENDATA Record");
    rows << genusRow;

    PlantTraceRow speciesRow;
    speciesRow.fixcode = fixcode;
    speciesRow.genuscd = genuscd;
    speciesRow.speciescd = speciescd;
    const auto s = findSpecies(data, genuscd, speciescd);
    speciesRow.speciesS = s ? s->name : QStringLiteral("NO Orig SPECDATA Record");
    rows << speciesRow;
}

} // namespace

void PlantTrace::tracePlant(const db::Database& data, qint64 plantno, bool wipe, const QString& fixcode)
{
    if (kind_ == Kind::Rename)
        renameCall(data, plantno, wipe, fixcode);
    else
        deleteCall(data, plantno, wipe, fixcode);
}

void PlantTrace::renameCall(const db::Database& data, qint64 plantno, bool wipe, const QString& fixcode)
{
    // Notices survive a wipe; they leave the object only through takeNotices.
    if (wipe) {
        rows_.clear();
        ready_ = false;
    }
    // A missing plant adds no row here, only a notice. In a closing call this also skips the
    // origin rows and leaves ready_ as it was.
    auto plant = findPlant(data, plantno);
    if (!plant) {
        notices_ << QStringLiteral("plants=fatal error");
        return;
    }
    PlantTraceRow row = *plant;
    row.fixcode = fixcode;
    if (auto g = findGenus(data, row.genuscd)) {
        row.genusG = g->name;
        row.genusrem = g->notes;
    } else {
        notices_ << QStringLiteral("gendata record not found");
    }
    if (auto s = findSpecies(data, row.genuscd, row.speciescd)) {
        row.speciesS = s->name;
        row.spknowledg = s->notes;
    } else {
        notices_ << QStringLiteral("species record not found");
    }
    // The first row is the plant before the operation; the closing rows show
    // what became of its old genus and species.
    const qint64 oldGenus = rows_.isEmpty() ? 0 : rows_.first().genuscd;
    // The old codes must be read before the new row is appended: on an empty trace that row would
    // become the first one and pass for the "before" state. For example, if the first row holds
    // genus 12 and the plant now has genus 15, the closing rows look up 12.
    const qint64 oldSpecies = rows_.isEmpty() ? 0 : rows_.first().speciescd;
    rows_ << row;
    if (wipe)
        return;
    // Rename leaves the stage code off its closing rows.
    appendOrigins(rows_, data, oldGenus, oldSpecies, {});
    ready_ = true;
}

void PlantTrace::deleteCall(const db::Database& data, qint64 plantno, bool wipe, const QString& fixcode)
{
    if (wipe) {
        rows_.clear();
        ready_ = false;
        // Unlike the rename path, missing records are written into the rows and raise no notice.
        // The row for a missing plant still carries its number, which the closing call reads back
        // from the first row.
        auto plant = findPlant(data, plantno);
        PlantTraceRow row;
        if (!plant) {
            row.fixcode = fixcode;
            row.plantno = plantno;
            row.genus = QStringLiteral("plant record notfound");
            rows_ << row;
            return;
        }
        row = *plant;
        // The delete grid has no division column, so the value is cleared.
        row.divcd = 0;
        row.fixcode = fixcode;
        if (auto g = findGenus(data, row.genuscd)) {
            row.genusG = g->name;
            row.genusrem = g->notes;
        } else {
            row.genus = QStringLiteral("genus record not found");
        }
        if (auto s = findSpecies(data, row.genuscd, row.speciescd)) {
            row.speciesS = s->name;
            row.spknowledg = s->notes;
        } else {
            row.speciesS = QStringLiteral("species record not found");
        }
        rows_ << row;
        return;
    }

    // Once the trace has a first row, its plant number replaces the argument; plantno counts only
    // when the trace is empty.
    qint64 number = rows_.isEmpty() ? plantno : rows_.first().plantno;
    qint64 genuscd = rows_.isEmpty() ? 0 : rows_.first().genuscd;
    qint64 speciescd = rows_.isEmpty() ? 0 : rows_.first().speciescd;
    if (auto plant = findPlant(data, number)) {
        PlantTraceRow row = *plant;
        row.divcd = 0;
        row.fixcode = fixcode;
        // A plant that is still there supplies its present codes for the closing rows. If it is
        // gone, those of the first row stay in force: plant 40 traced with genus 12 and species 3
        // and then deleted gives a "NO Orig PLANTS Record" row for 40, followed by look-ups of
        // genus 12 and of species 3 within it.
        genuscd = row.genuscd;
        speciescd = row.speciescd;
        rows_ << row;
    } else {
        PlantTraceRow row;
        row.fixcode = fixcode;
        row.plantno = number;
        row.genuscd = genuscd;
        row.genus = QStringLiteral("NO Orig PLANTS Record");
        rows_ << row;
    }
    appendOrigins(rows_, data, genuscd, speciescd, fixcode);
    // Stays true until the next call with wipe.
    ready_ = true;
}

QStringList PlantTrace::takeNotices()
{
    QStringList out;
    // Swapping with the empty list hands over the notices and clears them in one step, so no
    // notice is given twice.
    out.swap(notices_);
    return out;
}

QStringList PlantTrace::columns() const
{
    QStringList c{QStringLiteral("fixcode"), QStringLiteral("plantno"), QStringLiteral("genuscd"),
                  QStringLiteral("speciescd")};
    // table() makes the same test at the same place. The two must change together, or values would
    // slide under the wrong headings; Rename has 14 columns and Delete 13.
    if (kind_ == Kind::Rename)
        c << QStringLiteral("divcd");
    c << QStringLiteral("genus") << QStringLiteral("species") << QStringLiteral("subspecies")
      << QStringLiteral("cultivar") << QStringLiteral("colour") << QStringLiteral("genus_g")
      << QStringLiteral("genusrem") << QStringLiteral("species_s") << QStringLiteral("spknowledg");
    return c;
}

QVector<QVariantList> PlantTrace::table() const
{
    QVector<QVariantList> out;
    out.reserve(rows_.size());
    for (const auto& r : rows_) {
        QVariantList v{r.fixcode, r.plantno, r.genuscd, r.speciescd};
        if (kind_ == Kind::Rename)
            v << r.divcd;
        v << r.genus << r.species << r.subspecies << r.cultivar << r.colour << r.genusG << r.genusrem
          << r.speciesS << r.spknowledg;
        out << v;
    }
    return out;
}

QStringList stepTraceColumns()
{
    return {QStringLiteral("codeblock"), QStringLiteral("pointer"), QStringLiteral("remarks")};
}

QVector<QVariantList> stepTraceTable(const QVector<StepTraceRow>& rows)
{
    QVector<QVariantList> out;
    out.reserve(rows.size());
    // Values follow the order of the names in stepTraceColumns.
    for (const auto& r : rows)
        out << QVariantList{r.codeblock, r.pointer, r.remarks};
    return out;
}

} // namespace mb
