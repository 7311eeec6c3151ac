#include "plantdata/AddFromMaster.h"

#include "plantdata/Masters.h"
#include "plantdata/RowMaps.h"
#include "plantdata/TaxonPlacement.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace mb::plantdata {

namespace {

const QString kConfirm = QStringLiteral("Confirmation required");
const QString kInformation = QStringLiteral("Information");

using Row = RowMap;

QString text(const Row& r, const QString& field)
{
    return r.value(field).toString().trimmed();
}

QString capitaliseWords(const QString& s)
{
    QStringList words = s.trimmed().toLower().split(QLatin1Char(' '));
    for (QString& w : words)
        if (!w.isEmpty())
            w[0] = w.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

struct Candidate {
    qint64 recno = 0;
    qint64 plantno = 0;
    QString colour;
};

// The user's plants that are the master plant by name and collector, in name order.
QVector<Candidate> samePlants(const db::Database& db, const Row& m)
{
    QVector<Candidate> out;
    auto st = db.prepare(QStringLiteral(
        "SELECT recno, plantno, collector, colour FROM plants WHERE deleted = 0 AND mupper(genus) = "
        "mupper(?) AND "
        "mupper(species) = mupper(?) AND mupper(subspecies) = mupper(?) AND mupper(cultivar) = mupper(?) "
        "ORDER BY mupper(genus), mupper(species), mupper(subspecies), mupper(cultivar), recno"));
    st.bindAll({text(m, QStringLiteral("genus")), text(m, QStringLiteral("species")),
                text(m, QStringLiteral("subspecies")), text(m, QStringLiteral("cultivar"))});
    const QString collector = text(m, QStringLiteral("collector"));
    while (st.next())
        if (text::keyStartsWith(st.text(2).trimmed(), collector))
            out << Candidate{st.integer(0), st.integer(1), st.text(3).trimmed()};
    return out;
}

NuPlant answer(const Candidate& c)
{
    NuPlant r;
    r.nuplantno = c.plantno;
    r.myrecnum = c.recno;
    r.myormaster = QStringLiteral("MY");
    return r;
}

bool writable(const Session& s)
{
    return !s.VQreadonly && !s.data().isReadOnly();
}

void warnReadOnly(Prompter& p)
{
    p.message(db::kReadOnlyMessage, QStringLiteral("Warning"), Icon::Exclamation);
}

void copyError(Prompter& p, const QString& what)
{
    p.message(what, QStringLiteral("Warning"), Icon::Question);
}

} // namespace

NuPlant addFromMaster(Session& s, Prompter& prompter, qint64 masterPlantno, bool showMessages)
{
    NuPlant result;
    if (!s.puMasterOpen || !s.hasData() || !masterAttached(s.data())) {
        prompter.message(QStringLiteral("Master database is not open\n\n"
                                        "If you have no Master database, please ask for one at the Marrowby "
                                        "support web site"),
                         kInformation, Icon::Question);
        return result;
    }
    const db::Database& db = s.data();
    const QString m = kMasterSchema + QLatin1Char('.');

    const auto plant = firstRow(
        db,
        QStringLiteral("SELECT * FROM %1plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1")
            .arg(m),
        {masterPlantno});
    if (!plant) {
        copyError(prompter, QStringLiteral("Error: MGENDATA record not found"));
        return result;
    }
    const QString masterColour = text(*plant, QStringLiteral("colour"));

    // The identity test over every plant of the same names and collector.
    const QVector<Candidate> same = samePlants(db, *plant);
    if (!same.isEmpty()) {
        auto sameColour = std::find_if(same.begin(), same.end(), [&](const Candidate& c) {
            return text::keyEquals(c.colour, masterColour);
        });
        if (masterColour.isEmpty() || sameColour != same.end()) {
            const Candidate& c = masterColour.isEmpty() ? same.first() : *sameColour;
            if (showMessages)
                prompter.message(QStringLiteral("Found in MY database"), kInformation, Icon::Information);
            return answer(c);
        }
        auto blank =
            std::find_if(same.begin(), same.end(), [](const Candidate& c) { return c.colour.isEmpty(); });
        if (blank != same.end()) {
            const Answer a = prompter.ask(
                QStringLiteral("Found in my database\n\nColour in MASTER database: ") + masterColour +
                    QStringLiteral("\nColour is blank in MY database: \n\n"
                                   "Change to this colour in MY database?"),
                kConfirm, Icon::Stop, Buttons::YesNo, Answer::No);
            if (a == Answer::Yes) {
                if (!writable(s)) {
                    warnReadOnly(prompter);
                } else {
                    db::Transaction tx(db);
                    db.update(QStringLiteral("plants"), blank->recno,
                              {{QStringLiteral("colour"), masterColour}});
                    tx.commit();
                }
            }
            return answer(*blank);
        }
        const Candidate& first = same.first();
        if (prompter.ask(QStringLiteral("Found in my database\n\nColour in MASTER database: ") +
                             masterColour + QStringLiteral("\nColour in MY database: ") + first.colour +
                             QStringLiteral("\n\nUse MY plant anyway?"),
                         kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) == Answer::Yes)
            return answer(first);
        if (prompter.ask(QStringLiteral("NEW Colour: ") + capitaliseWords(masterColour) +
                             QStringLiteral("\n\nAdd a NEW plant to MY database with this new colour?\n"
                                            "(and use the NEW plant when added)"),
                         kConfirm, Icon::Stop, Buttons::YesNo, Answer::No) != Answer::Yes) {
            result.cancelled = true;
            return result;
        }
    }

    // Everything the copy needs is read and checked before the first write.
    const qint64 mGenus = plant->value(QStringLiteral("genuscd")).toLongLong();
    const qint64 mSpecies = plant->value(QStringLiteral("speciescd")).toLongLong();
    const auto genus = firstRow(
        db,
        QStringLiteral("SELECT * FROM %1gendata WHERE deleted = 0 AND genuscd = ? ORDER BY recno LIMIT 1")
            .arg(m),
        {mGenus});
    if (!genus) {
        copyError(prompter, QStringLiteral("Error: GENDATA record not found"));
        return result;
    }
    const QString sspcode = text(*plant, QStringLiteral("sspcode"));
    if (!sspcode.isEmpty() &&
        !firstRow(
            db,
            QStringLiteral("SELECT recno FROM %1ssptypes WHERE deleted = 0 AND sspcode = ? LIMIT 1").arg(m),
            {sspcode})) {
        copyError(prompter, QStringLiteral("Error: SSPTYPES record not found"));
        return result;
    }
    const auto species =
        firstRow(db,
                 QStringLiteral("SELECT * FROM %1specdata WHERE deleted = 0 AND genuscd = ? AND "
                                "speciescd = ? ORDER BY recno LIMIT 1")
                     .arg(m),
                 {mGenus, mSpecies});
    if (!species) {
        copyError(prompter, QStringLiteral("Error: MSPECDATA record not found"));
        return result;
    }

    // The master family by its code ("I  7": origin letter, number in three).
    QString familyName;
    const QString mFamilycd = genus->value(QStringLiteral("familycd")).toString();
    if (!mFamilycd.trimmed().isEmpty()) {
        const bool hasLetter = !mFamilycd.at(0).isDigit() && !mFamilycd.at(0).isSpace();
        const QString ucode = hasLetter ? mFamilycd.left(1) : QString();
        const qint64 famno = (hasLetter ? mFamilycd.mid(1) : mFamilycd).trimmed().toLongLong();
        if (const auto fam =
                firstRow(db,
                         QStringLiteral("SELECT family FROM %1families WHERE deleted = 0 AND ucode = ? "
                                        "AND famno = ? ORDER BY recno LIMIT 1")
                             .arg(m),
                         {ucode, famno}))
            familyName = text(*fam, QStringLiteral("family"));
    }

    // The plant type: the species' default when it has one, else the plant's own.
    QString group = text(*species, QStringLiteral("group"));
    if (group.isEmpty())
        group = text(*plant, QStringLiteral("group"));
    if (!group.isEmpty() &&
        !firstRow(db,
                  QStringLiteral("SELECT recno FROM plantgrp WHERE deleted = 0 AND \"group\" = ? LIMIT 1"),
                  {group})) {
        prompter.message(
            QStringLiteral("Plant Type for NEW plant is: ") + group +
                QStringLiteral("\n\nThis Plant Type was not found in your database and was not used\n\n"
                               "Please Edit manually to apply this new Plant Type\n"
                               "Alternatively, Edit and use one of your own Plant Types for this plant"),
            kInformation, Icon::Question);
        group.clear();
    }

    if (!writable(s)) {
        warnReadOnly(prompter);
        return result;
    }

    const QString genusName = text(*genus, QStringLiteral("genus"));
    const QString plantGenus = text(*plant, QStringLiteral("genus"));
    const QString speciesName = text(*plant, QStringLiteral("species"));

    db::Transaction tx(db);
    // Another program may have added the plant while the questions were up.
    for (const Candidate& c : samePlants(db, *plant))
        if (text::keyEquals(c.colour, masterColour)) {
            tx.commit();
            return answer(c);
        }

    const QString familycd = placeFamily(db, familyName);

    qint64 genuscd = 0;
    QString userGenus = plantGenus;
    bool newGenus = false;
    if (const auto g = firstRow(db,
                                QStringLiteral("SELECT genuscd, genus FROM gendata WHERE deleted = 0 AND "
                                               "mupper(genus) = mupper(?) ORDER BY recno LIMIT 1"),
                                {genusName})) {
        genuscd = g->value(QStringLiteral("genuscd")).toLongLong();
        if (!plantGenus.isEmpty())
            userGenus = text(*g, QStringLiteral("genus"));
    } else if (const auto p = plantGenus.isEmpty() ? std::nullopt : genusOfPlants(db, plantGenus)) {
        // Plants of the genus without its gendata row: the row is made under their code.
        genuscd = p->code;
        userGenus = p->name;
        newGenus = true;
    } else {
        genuscd = newGenusCode(db);
        newGenus = true;
    }
    if (newGenus) {
        Row g = fieldsOf(db, QStringLiteral("gendata"), *genus);
        g.insert(QStringLiteral("genuscd"), genuscd);
        g.insert(QStringLiteral("familycd"), familycd);
        db.insert(QStringLiteral("gendata"), g);
    }

    // The species row takes the plant's fields, then the master species' own.
    Row speciesRow = fieldsOf(db, QStringLiteral("specdata"), *plant);
    const Row own = fieldsOf(db, QStringLiteral("specdata"), *species);
    for (auto it = own.begin(); it != own.end(); ++it)
        speciesRow.insert(it.key(), it.value());
    speciesRow.insert(QStringLiteral("group"), group);
    const SpeciesPlace sp = placeSpecies(db, genuscd, speciesName, speciesRow);
    const qint64 speciescd = sp.code;
    const QString userSpecies = sp.name;

    // The plant keeps its own names, sizes and common name.
    Row p = fieldsOf(db, QStringLiteral("plants"), *plant);
    const qint64 plantno = db.nextKey(QStringLiteral("plants"), QStringLiteral("plantno"));
    p.insert(QStringLiteral("plantno"), plantno);
    p.insert(QStringLiteral("genuscd"), genuscd);
    p.insert(QStringLiteral("speciescd"), speciescd);
    p.insert(QStringLiteral("divcd"), 0);
    p.insert(QStringLiteral("genus"), userGenus);
    p.insert(QStringLiteral("species"), userSpecies);
    p.insert(QStringLiteral("group"), group);
    const qint64 recno = db.insert(QStringLiteral("plants"), p);
    tx.commit();

    prompter.message(QStringLiteral("Plant has been added from Master database"), kInformation,
                     Icon::Question);
    result.nuplantno = plantno;
    result.myrecnum = recno;
    result.myormaster = QStringLiteral("MY");
    result.added = true;
    return result;
}

} // namespace mb::plantdata
