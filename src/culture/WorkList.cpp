#include "culture/WorkList.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace mb::culture {

namespace {

constexpr int kIxnameWidth = 109;
constexpr int kColourWidth = 30;

QString padded(const QString& s, int width)
{
    return s.size() >= width ? s.left(width) : s + QString(width - s.size(), QLatin1Char(' '));
}

QString seqText(int n)
{
    return QStringLiteral("%1").arg(n, 3);
}

struct GenstruRow {
    qint64 soncd = 0;
    qint64 dadcd = 0;
    QString divdesc;
    QString abrdesc;
};

} // namespace

// ------------------------------------------------------------ division tree

DivisionTree DivisionTree::load(const db::Database& db, qint64 genuscd)
{
    DivisionTree tree;
    QHash<qint64, QVector<GenstruRow>> children; // by parent, in seq order
    db::Statement st = db.prepare(
        QStringLiteral("SELECT soncd, dadcd, divdesc, abrdesc FROM genstru WHERE genuscd = ? AND deleted = 0 "
                       "ORDER BY dadcd, seq, recno"));
    st.bind(1, genuscd);
    while (st.next()) {
        tree.anyRow_ = true;
        children[st.integer(1)].append({st.integer(0), st.integer(1), st.text(2), st.text(3)});
    }

    auto node = [](const GenstruRow& r, int level, int s1, int s2, int s3) {
        Division d;
        d.divcd = r.soncd;
        d.level = level;
        d.seq1 = s1;
        d.seq2 = s2;
        d.seq3 = s3;
        d.divdesc = r.divdesc;
        d.abrdesc = r.abrdesc.left(4);
        d.divbits = {r.soncd};
        d.dadcd = r.dadcd;
        return d;
    };

    QVector<Division> top;
    QVector<Division> second;
    QVector<Division> third;
    int s1 = 0;
    for (const GenstruRow& r : children.value(0))
        top.append(node(r, 1, ++s1, 0, 0));
    for (Division& parent : top) {
        int s2 = 0;
        for (const GenstruRow& r : children.value(parent.divcd)) {
            second.append(node(r, 2, parent.seq1, ++s2, 0));
            parent.divbits.append(r.soncd);
        }
    }
    for (Division& parent : second) {
        int s3 = 0;
        for (const GenstruRow& r : children.value(parent.divcd)) {
            third.append(node(r, 3, parent.seq1, parent.seq2, ++s3));
            parent.divbits.append(r.soncd);
            for (Division& grand : top)
                if (grand.divcd == parent.dadcd && grand.seq1 == parent.seq1)
                    grand.divbits.append(r.soncd);
        }
    }
    tree.divisions_ = top + second + third;
    std::stable_sort(tree.divisions_.begin(), tree.divisions_.end(),
                     [](const Division& a, const Division& b) {
                         return std::tie(a.seq1, a.seq2, a.seq3) < std::tie(b.seq1, b.seq2, b.seq3);
                     });
    return tree;
}

const Division* DivisionTree::find(qint64 divcd) const
{
    for (const Division& d : divisions_)
        if (d.divcd == divcd)
            return &d;
    return nullptr;
}

std::optional<QVector<qint64>> DivisionTree::divbits(qint64 divcd) const
{
    if (const Division* d = find(divcd))
        return d->divbits;
    return std::nullopt;
}

PickList DivisionTree::picker(qint64 noRecord) const
{
    if (!anyRow_)
        return {PickRow{QStringLiteral("No Divisions"), noRecord, {}}};
    if (divisions_.isEmpty())
        return {PickRow{QStringLiteral("None"), noRecord, {}}};
    PickList out;
    for (const Division& d : divisions_)
        out.append(PickRow{QString((d.level - 1) * 4, QLatin1Char(' ')) + d.divdesc.trimmed(), d.divcd, {}});
    out.append(PickRow{QStringLiteral("ALL"), noRecord, {}});
    return out;
}

// ---------------------------------------------------------------- names

QString workListCultivar(const plantdata::PlantNameParts& p, const plantdata::SubspeciesTypes& types)
{
    const plantdata::SubspeciesType* type = types.find(p.sspcode);
    if (type && type->sspcode == QLatin1String("T") && !p.subspecies.trimmed().isEmpty())
        return {};
    return p.cultivar;
}

QString workListName(const plantdata::PlantNameParts& p, const QString& hybridg, bool genusHasDivisions,
                     const QString& divisionAbr, const plantdata::SubspeciesTypes& types)
{
    const QString colour = p.colour.trimmed();
    const QString colourPart =
        colour.isEmpty() ? QString() : QStringLiteral(" ( ") % colour % QStringLiteral(" )");
    const QString genus = p.genus.trimmed();
    if (genus.isEmpty())
        return p.comname.trimmed() + colourPart;

    QString out;
    if (genusHasDivisions)
        out += padded(divisionAbr, 4) % QLatin1String("| ");
    out += hybridg.trimmed() % genus.left(1) % QLatin1Char('.');
    const QString odd = p.oddname.trimmed();
    if (odd.isEmpty()) {
        if (!p.hybridsp.trimmed().isEmpty())
            out += QLatin1Char(' ') % p.hybridsp.trimmed();
        if (const QString species = p.species.trimmed(); !species.isEmpty())
            out += QLatin1Char(' ') % species;
        const plantdata::SubspeciesType* type = types.find(p.sspcode);
        if (type && type->partofname)
            out += QLatin1Char(' ') % type->ssptype.trimmed() %
                   (type->addadot ? QStringLiteral(".") : QString());
        if (const QString subspecies = p.subspecies.trimmed(); !subspecies.isEmpty())
            out += QLatin1Char(' ') % subspecies;
        if (const QString cultivar = workListCultivar(p, types).trimmed(); !cultivar.isEmpty())
            out += QStringLiteral(" '") % cultivar % QLatin1Char('\'');
        if (const QString collector = p.collector.trimmed(); !collector.isEmpty())
            out += QLatin1Char(' ') % collector;
    } else {
        const qsizetype stars = odd.indexOf(QLatin1String("***"));
        out += QLatin1Char(' ') % (stars >= 0 ? odd.mid(stars + 3).trimmed() : odd);
    }
    return out + colourPart;
}

QString workListKey(const plantdata::PlantNameParts& p)
{
    QString key;
    if (!p.species.trimmed().isEmpty())
        key += padded(p.species, 30);
    if (!p.subspecies.trimmed().isEmpty())
        key += padded(p.subspecies, 30);
    key += padded(p.cultivar, 40);
    key = key.toUpper();
    if (const QString collector = p.collector.trimmed(); !collector.isEmpty())
        key += collector;
    return padded(key, kIxnameWidth);
}

// ------------------------------------------------------------- work list

WorkList WorkList::build(const db::Database& db, qint64 genuscd, const QString& hybridg,
                         const DivisionTree& tree)
{
    WorkList list;
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);

    QHash<qint64, QString> speciesMarks;
    {
        db::Statement sp = db.prepare(QStringLiteral(
            "SELECT speciescd, hybridsp FROM specdata WHERE genuscd = ? AND deleted = 0 ORDER BY recno"));
        sp.bind(1, genuscd);
        while (sp.next())
            if (!speciesMarks.contains(sp.integer(0)))
                speciesMarks.insert(sp.integer(0), sp.text(1));
    }

    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1 FROM plants p WHERE p.genuscd = ? AND p.deleted = 0 "
                                  "ORDER BY p.speciescd, p.recno")
                       .arg(plantdata::plantNameBaseColumns()));
    st.bind(1, genuscd);
    const bool divisions = tree.hasDivisions();
    while (st.next()) {
        plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
        p.hybridsp = speciesMarks.value(p.speciescd);
        const Division* d = tree.find(p.divcd);
        WorkRow r;
        r.seq123 = d ? seqText(d->seq1) % seqText(d->seq2) % seqText(d->seq3) : QString(9, QLatin1Char(' '));
        r.ixname = workListKey(p);
        r.plantno = p.plantno;
        r.plname = workListName(p, hybridg, divisions, d ? d->abrdesc : QString(), types);
        r.cultivar = workListCultivar(p, types);
        r.species = p.species;
        r.colour = p.colour.toUpper();
        r.genuscd = p.genuscd;
        r.speciescd = p.speciescd;
        r.divcd = p.divcd;
        list.rows_.append(r);
    }

    QVector<QString> alpha;
    QVector<QString> div;
    alpha.reserve(list.rows_.size());
    div.reserve(list.rows_.size());
    for (const WorkRow& r : list.rows_) {
        alpha.append(r.ixname % padded(r.colour, kColourWidth));
        div.append(r.seq123 % alpha.last());
    }
    auto order = [&](const QVector<QString>& keys) {
        QVector<int> idx(keys.size());
        for (int i = 0; i < idx.size(); ++i)
            idx[i] = i;
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return keys[a] < keys[b]; });
        return idx;
    };
    list.byName_ = order(alpha);
    list.byDivision_ = order(div);
    return list;
}

QVector<const WorkRow*> WorkList::visible(DisplayOrder order) const
{
    const QVector<int>& idx = order == DisplayOrder::ByDivision ? byDivision_ : byName_;
    QVector<const WorkRow*> out;
    out.reserve(idx.size());
    for (int i : idx)
        if (!rows_[i].hidden)
            out.append(&rows_[i]);
    return out;
}

const WorkRow* WorkList::find(qint64 plantno) const
{
    for (const WorkRow& r : rows_)
        if (r.plantno == plantno)
            return &r;
    return nullptr;
}

void WorkList::showAll()
{
    for (WorkRow& r : rows_)
        r.hidden = false;
}

void WorkList::hideAll()
{
    for (WorkRow& r : rows_)
        r.hidden = true;
}

void WorkList::filterCultivar(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    for (WorkRow& r : rows_)
        r.hidden = !text::keyStartsWith(r.cultivar, t);
}

void WorkList::filterSpecies(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    for (WorkRow& r : rows_)
        r.hidden = !text::keyStartsWith(r.species, t);
}

void WorkList::filterDivisions(const QVector<qint64>& divcds)
{
    const QSet<qint64> keep(divcds.begin(), divcds.end());
    for (WorkRow& r : rows_)
        r.hidden = !keep.contains(r.divcd);
}

} // namespace mb::culture
