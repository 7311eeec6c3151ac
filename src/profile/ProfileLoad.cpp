/*
 * Gathers what a plant's profile shows and answers small questions about its neighbours in name
 * order, its photos and whether it still stands. loadProfilePlant does the main work: it reads the
 * plant's row first, then takes the genus, species and division codes from it for the lookups that
 * follow. A missing genus, family or division leaves a default or a fixed text, while a missing
 * plant gives none. The SQL here only reads.
 */
#include "profile/ProfileLoad.h"

#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantNames.h"
#include "plantdata/PlantNotes.h"
#include "platform/db/Database.h"

namespace mb::profile {

namespace {

// Serves neighbourInNameOrder both as the columns of the row comparison and as the ascending ORDER
// BY. The descending list there must name the same columns in the same order. recno comes last to
// give plants with equal names a fixed order.
const char* const kNameKey = "upper_genus, upper_species, upper_subspecies, upper_cultivar, recno";

// A division's notes are kept in specdata with the division's code in speciescd, so divisions are
// looked up here too. An empty text is still a value and counts as division notes when the page's
// mode is chosen.
std::optional<QString> notesRow(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT spknowledg FROM specdata WHERE genuscd = ? AND "
                                                "speciescd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                                 {genuscd, speciescd});
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

} // namespace

QString profileLineSeparator()
{
    return QStringLiteral("\r*") + QString(52, QLatin1Char('-')) + QStringLiteral("\r");
}

QString SpeciesPage::label() const
{
    switch (mode) {
    case SpeciesMode::Division:
        return QStringLiteral("Division Notes for this Plant");
    case SpeciesMode::SpeciesWithDivision:
        return speciesPageLabel(false);
    case SpeciesMode::Species:
        break;
    }
    return QStringLiteral("Species data");
}

QString speciesPageCaption(bool divisionShown)
{
    return divisionShown ? QStringLiteral("Div.") : QStringLiteral("Species.");
}

QString speciesPageLabel(bool divisionShown)
{
    return divisionShown ? QStringLiteral("Division Notes") : QStringLiteral("Species Notes");
}

// Positions count from 1, so that 0 can mean none. Both codes are trimmed: with keys "A" and "B",
// the group "B " gives 2. An empty group gives 0 even if a row has a blank key, and of equal keys
// the first wins.
int groupRowOf(const PickList& grps, const QString& group)
{
    const QString code = group.trimmed();
    for (int i = 0; i < grps.size(); ++i)
        if (grps.at(i).key.toString().trimmed() == code && !code.isEmpty())
            return i + 1;
    return 0;
}

SynonymMarks synonymMarks(const db::Database& db, qint64 plantno, bool flagged)
{
    SynonymMarks m;
    m.flagged = flagged;
    m.isSynonym = flagged;
    const auto any = [&](const char* field) {
        return db
            .scalar(QStringLiteral("SELECT 1 FROM synonyms WHERE %1 = ? AND deleted = 0 LIMIT 1")
                        .arg(QLatin1String(field)),
                    {plantno})
            .isValid();
    };
    // A plant found under plantno is marked as having synonyms, and synplantno is then not looked
    // at. An unflagged plant found in both columns thus gets hasSynonyms alone; a flagged one
    // keeps isSynonym as well.
    if (any("plantno"))
        m.hasSynonyms = true;
    else if (any("synplantno"))
        m.isSynonym = true;
    return m;
}

QString synonymMessage()
{
    return QStringLiteral(
        "Warning: This is a synonym\n\nFor Accepted name for this plant, click the Synonyms button");
}

std::optional<ProfilePlant> loadProfilePlant(const Session& s, qint64 plantno,
                                             const plantdata::SubspeciesTypes& types)
{
    const db::Database& db = s.data();
    std::optional<plantdata::RowMap> row = plantdata::plantRecord(db, plantno);
    if (!row)
        return std::nullopt;
    ProfilePlant p;
    p.plantno = plantno;
    // The row must be in place before the lines below, as number, text and flag read from it.
    p.row = std::move(*row);
    const qint64 genuscd = p.number("genuscd");
    const qint64 speciescd = p.number("speciescd");
    const qint64 divcd = p.number("divcd");

    p.name = plantdata::getPlname(db, plantno, plantdata::NameSwitches{.full = true},
                                  plantdata::NamePreferences::from(s), types);
    p.groupRow = groupRowOf(s.grps, p.text("group"));
    p.fromMonth = plantdata::shiftMonthForHemisphere(s, int(p.number("flowerfrom")));
    p.toMonth = plantdata::shiftMonthForHemisphere(s, int(p.number("flowerto")));
    plantdata::FloweringMonths stored{};
    const auto& fields = plantdata::floweringFields();
    for (int m = 0; m < 12; ++m)
        stored[m] = p.flag(fields[m]);
    p.months = plantdata::mthscvFlMo(stored, s.hemisphere);

    // Divisions and the species page.
    p.hasdivs = db.scalar(QStringLiteral("SELECT 1 FROM genstru WHERE genuscd = ? AND deleted = 0 LIMIT 1"),
                          {genuscd})
                    .isValid();
    p.divdesc = QStringLiteral("Not defined");
    bool divisionHasNotes = false;
    if (p.hasdivs && divcd != 0) {
        const QVariant name = db.scalar(QStringLiteral("SELECT divdesc FROM genstru WHERE genuscd = ? AND "
                                                       "soncd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                                        {genuscd, divcd});
        if (name.isValid())
            p.divdesc = name.toString().trimmed();
        if (const auto notes = notesRow(db, genuscd, divcd)) {
            divisionHasNotes = true;
            p.species.divisionNotes = *notes;
        }
    }
    p.species.speciesNotes = plantdata::readSpeciesNotes(db, genuscd, speciescd);
    // Equal codes mean that both notes come from the same specdata key, so there is no choice to
    // offer: species 40 with division 40 gives Division, species 7 with division 40 gives
    // SpeciesWithDivision. Without division notes the default Species stays.
    if (divisionHasNotes)
        p.species.mode = divcd == speciescd ? SpeciesMode::Division : SpeciesMode::SpeciesWithDivision;

    // The genus row, kept apart from the plant's own fields.
    p.genusdata = plantdata::readGenusNotes(db, genuscd, profileLineSeparator());
    p.genus = plantdata::firstRow(db,
                                  QStringLiteral("SELECT * FROM gendata WHERE genuscd = ? AND deleted = 0 "
                                                 "ORDER BY recno LIMIT 1"),
                                  {genuscd});
    p.pestField = db.hasField(QStringLiteral("gendata"), QStringLiteral("pestdiseas"));
    p.labelField = db.hasField(QStringLiteral("plants"), QStringLiteral("labeldata"));
    // Without a genus row genusText gives an empty text, so that case also ends as "Not defined".
    const QString familycd = p.genusText("familycd").trimmed();
    if (familycd.isEmpty()) {
        p.family = QStringLiteral("Not defined");
    } else {
        p.family = plantdata::familyNameOf(db, {}, familycd);
        if (p.family.isEmpty())
            p.family = QStringLiteral("Not found in FAMILIES");
    }
    p.synonyms = synonymMarks(db, plantno, p.flag("synonym"));
    return p;
}

std::optional<qint64> neighbourInNameOrder(const db::Database& db, qint64 plantno, bool next)
{
    db::Statement here = db.prepare(
        QStringLiteral("SELECT upper_genus, upper_species, upper_subspecies, upper_cultivar, recno "
                       "FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    here.bind(1, plantno);
    if (!here.next())
        return std::nullopt;
    QVariantList key;
    // An empty text replaces NULL, as a NULL inside the row comparison can leave it undecided and
    // so match no row.
    for (int c = 0; c < 4; ++c)
        key << (here.isNull(c) ? QStringLiteral("") : here.text(c));
    key << here.integer(4);
    const QString order = QString::fromLatin1(kNameKey);
    // The comparison is strict, so the plant itself is left out: after recno 7, a plant with the
    // same four names and recno 9 comes before any later name. Going back, DESC stands on each
    // column because it applies to a single ORDER BY term.
    const QString sql =
        // The bound on the genus alone lets the name index find the place.
        next ? QStringLiteral(
                   "SELECT plantno FROM plants WHERE upper_genus >= ?6 AND (%1) > (?1, ?2, ?3, ?4, ?5) "
                   "AND deleted = 0 ORDER BY %1 LIMIT 1")
                   .arg(order)
             : QStringLiteral(
                   "SELECT plantno FROM plants WHERE upper_genus <= ?6 AND (%1) < (?1, ?2, ?3, ?4, ?5) "
                   "AND deleted = 0 ORDER BY %2 LIMIT 1")
                   .arg(order, QStringLiteral("upper_genus DESC, upper_species DESC, upper_subspecies "
                                              "DESC, upper_cultivar DESC, recno DESC"));
    db::Statement st = db.prepare(sql);
    key << key.first();
    st.bindAll(key);
    if (!st.next())
        return std::nullopt;
    return st.integer(0);
}

bool plantStands(const db::Database& db, qint64 plantno)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM plants WHERE plantno = ? AND deleted = 0"), {plantno})
        .isValid();
}

// Walks the photos in ascending number, so last ends on the highest. Photos 3, 5 and 9 with 5
// marked give 5, and with none marked 9; if 3 and 5 are both marked, 5 replaces 3.
MainPhoto mainPhotoOf(const db::Database& db, qint64 plantno)
{
    MainPhoto out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT picno, mainpic FROM plantpic WHERE plantno = ? AND deleted = 0 ORDER BY picno, recno"));
    st.bind(1, plantno);
    qint64 last = 0;
    while (st.next()) {
        ++out.count;
        last = st.integer(0);
        if (st.value(1).toBool()) {
            out.picno = last;
            out.mainSet = true;
        }
    }
    if (!out.mainSet)
        out.picno = last;
    if (out.count == 0)
        return out;
    const QVariant kind = db.scalar(
        QStringLiteral("SELECT oleflag FROM picheads WHERE picno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {out.picno});
    out.headFound = kind.isValid();
    out.kind = kind.toString().trimmed();
    return out;
}

} // namespace mb::profile
