/*
 * Holds one genus open for the grades, care and dimensions screens and keeps their views of it in
 * step. The constructor loads the name, hybrid mark, division tree and subspecies types, then
 * builds the work list from them. Filter and order calls act on that one list and pass through
 * markOthers(), which lowers the filled flags of the two screens that did not ask. A visit to the
 * plant profile is bracketed by snapshot() before and afterProfile() after, which decides whether
 * the set can go on and whether its undo logs still fit.
 */
#include "culture/CultureSet.h"

#include "frame/Session.h"
#include "plantdata/CurrentPlant.h"
#include "platform/db/Database.h"

namespace mb::culture {

std::optional<CultureScreen> cultureScreenOf(const QString& code)
{
    if (code == QLatin1String("CG"))
        return CultureScreen::Grades;
    if (code == QLatin1String("PC"))
        return CultureScreen::Care;
    if (code == QLatin1String("PD"))
        return CultureScreen::Dimensions;
    return std::nullopt;
}

QString cultureScreenCode(CultureScreen screen)
{
    switch (screen) {
    case CultureScreen::Grades:
        return QStringLiteral("CG");
    case CultureScreen::Care:
        return QStringLiteral("PC");
    case CultureScreen::Dimensions:
        return QStringLiteral("PD");
    }
    return {};
}

std::optional<QString> callerChoice(const QString& calledby)
{
    // The length test makes the last character the ninth: "ZK022S02B" gives "B", while the bare
    // eight-character code or a ten-character one gives nothing.
    if (calledby.size() != 9 || !calledby.startsWith(QLatin1String("ZK022S02")))
        return std::nullopt;
    return calledby.right(1);
}

DivisionPlace divisionPlace(const db::Database& db, qint64 genuscd, qint64 plantno)
{
    DivisionPlace place;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT divcd, speciescd FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return place;
    place.found = true;
    place.divcd = st.integer(0);
    // Code 0 means the plant is in no division, so the specdata lookup is skipped and both flags
    // stay false.
    if (place.divcd == 0)
        return place;
    place.inDivision =
        db.scalar(QStringLiteral("SELECT 1 FROM specdata WHERE genuscd = ? AND speciescd = ? AND "
                                 "deleted = 0 LIMIT 1"),
                  {genuscd, place.divcd})
            .isValid();
    // With division 12 in specdata, a plant whose species code is 12 sits at division level; one
    // with species code 40 is in the division but not directly at its level.
    place.divisionLevel = place.inDivision && st.integer(1) == place.divcd;
    return place;
}

int lineOfPlant(const QVector<qint64>& plantnos, qint64 plantno)
{
    const qsizetype i = plantnos.indexOf(plantno);
    return i < 0 ? 1 : int(i) + 1;
}

CultureSet::CultureSet(Session& s, const QString& caller, qint64 genuscd, qint64 plantno)
    : ogenuscd(genuscd), oplantno(plantno), calledby(caller), s_(s)
{
    const std::optional<QVariantMap> plant = plantdata::plantRecord(db(), plantno);
    ogenus = (plant ? plant->value(QStringLiteral("genus")) : genusOfPlants(genuscd)).toString().left(30);
    readHybridMark();
    tree = DivisionTree::load(db(), ogenuscd);
    divs = tree.picker(s.initno);
    types = plantdata::SubspeciesTypes::load(db());
    // Comes last, because the build takes hybGx, tree and types, which the steps above fill.
    rebuildWorkList();
}

const db::Database& CultureSet::db() const
{
    return s_.data();
}

QVariant CultureSet::genusOfPlants(qint64 genuscd) const
{
    return db().scalar(QStringLiteral("SELECT genus FROM plants WHERE genuscd = ? AND deleted = 0 "
                                      "ORDER BY speciescd, recno LIMIT 1"),
                       {genuscd});
}

void CultureSet::readHybridMark()
{
    const QVariant mark = db().scalar(
        QStringLiteral(
            "SELECT hybridg FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {ogenuscd});
    hybGx = mark.isValid() ? mark.toString().trimmed() : QString();
}

void CultureSet::rebuildWorkList()
{
    work = WorkList::build(db(), ogenuscd, hybGx, tree, types);
}

bool& CultureSet::filled(CultureScreen which)
{
    switch (which) {
    case CultureScreen::Care:
        return filledLins;
    case CultureScreen::Dimensions:
        return filledZlins;
    case CultureScreen::Grades:
        break;
    }
    return filledGlins;
}

// The calling screen's own flag is untouched, so that screen has to refresh its lines itself.
void CultureSet::markOthers(CultureScreen from)
{
    if (from != CultureScreen::Grades)
        filledGlins = false;
    if (from != CultureScreen::Care)
        filledLins = false;
    if (from != CultureScreen::Dimensions)
        filledZlins = false;
}

void CultureSet::filterCultivar(CultureScreen from, const QString& text)
{
    work.filterCultivar(text);
    markOthers(from);
}

void CultureSet::filterSpecies(CultureScreen from, const QString& text)
{
    work.filterSpecies(text);
    markOthers(from);
}

void CultureSet::showAll(CultureScreen from)
{
    work.showAll();
    markOthers(from);
}

bool CultureSet::filterByDivision(CultureScreen from, qint64 divcd)
{
    markOthers(from);
    if (s_.isNoRecord(divcd)) {
        work.showAll();
        return true;
    }
    const std::optional<QVector<qint64>> bits = tree.subtreeCodes(divcd);
    if (!bits) {
        work.hideAll();
        return false;
    }
    work.filterDivisions(*bits);
    return true;
}

void CultureSet::setOrder(CultureScreen from, DisplayOrder order)
{
    dispx = order;
    markOthers(from);
}

CultureSet::Snapshot CultureSet::snapshot() const
{
    Snapshot snap;
    snap.genuscd = ogenuscd;
    for (const WorkRow& r : work.rows())
        snap.plants.insert(r.plantno, {r.genuscd, r.speciescd});
    return snap;
}

bool CultureSet::afterProfile(CultureScreen from, const Snapshot& before, bool* logsCleared)
{
    if (logsCleared)
        *logsCleared = false;
    bool moved = false;
    db::Statement st = db().prepare(QStringLiteral(
        "SELECT genuscd, speciescd FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    // One moved plant is enough, so the loop stops at the first. A plant without a live row counts
    // as moved too, and the statement is reset before the next plant is bound.
    for (auto it = before.plants.constBegin(); it != before.plants.constEnd() && !moved; ++it) {
        st.bind(1, it.key());
        moved = !st.next() || std::pair(st.integer(0), st.integer(1)) != it.value();
        st.reset();
    }
    if (moved) {
        gradeLog.clear();
        careLog.clear();
        dimensionLog.clear();
        if (logsCleared)
            *logsCleared = true;
    }

    // Asks for the genus the snapshot was taken on. If a plant moved, the logs are already cleared
    // here, even when no genus is found and the set closes.
    const QVariant genus = genusOfPlants(before.genuscd);
    if (!genus.isValid())
        return false;
    ogenus = genus.toString().left(30);
    // The mark and the types are read before the rebuild, since the work list is made from them.
    readHybridMark();
    types = plantdata::SubspeciesTypes::load(db());
    rebuildWorkList();
    markOthers(from);
    return true;
}

} // namespace mb::culture
