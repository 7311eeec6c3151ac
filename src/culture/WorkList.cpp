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

namespace {

// Upper case as the text rules give it; ASCII without a detour.
void appendUpper(QString& out, QStringView s)
{
    for (QChar c : s)
        if (c.unicode() >= 128) {
            out.append(s.toString().toUpper());
            return;
        }
    const qsizetype start = out.size();
    out.append(s);
    for (qsizetype i = start; i < out.size(); ++i) {
        const char16_t u = out.at(i).unicode();
        if (u >= u'a' && u <= u'z')
            out[i] = QChar(char16_t(u - 32));
    }
}

// Appends `s` in capitals, cut or padded to `width`.
void appendField(QString& out, QStringView s, qsizetype width)
{
    const qsizetype start = out.size();
    appendUpper(out, s);
    out.resize(start + width, QLatin1Char(' '));
}

void appendPart(QString& out, QStringView part)
{
    if (part.isEmpty())
        return;
    out.append(QLatin1Char(' '));
    out.append(part);
}

} // namespace

QString workListName(const plantdata::PlantNameParts& p, const QString& hybridg, bool genusHasDivisions,
                     const QString& divisionAbr, const plantdata::SubspeciesTypes& types)
{
    QString out;
    out.reserve(p.species.size() + p.subspecies.size() + p.cultivar.size() + p.collector.size() +
                p.colour.size() + p.oddname.size() + 32);
    const QStringView genus = QStringView(p.genus).trimmed();
    if (genus.isEmpty()) {
        out.append(QStringView(p.comname).trimmed());
    } else {
        if (genusHasDivisions) {
            out.append(QStringView(divisionAbr).left(4));
            out.resize(4, QLatin1Char(' '));
            out.append(QLatin1String("| "));
        }
        out.append(QStringView(hybridg).trimmed());
        out.append(genus.left(1));
        out.append(QLatin1Char('.'));
        const QStringView odd = QStringView(p.oddname).trimmed();
        if (odd.isEmpty()) {
            appendPart(out, QStringView(p.hybridsp).trimmed());
            appendPart(out, QStringView(p.species).trimmed());
            const plantdata::SubspeciesType* type = types.find(p.sspcode);
            if (type && type->partofname) {
                appendPart(out, QStringView(type->ssptype).trimmed());
                if (type->addadot)
                    out.append(QLatin1Char('.'));
            }
            appendPart(out, QStringView(p.subspecies).trimmed());
            const bool trade =
                type && type->sspcode == QLatin1String("T") && !p.subspecies.trimmed().isEmpty();
            if (const QStringView cultivar = QStringView(p.cultivar).trimmed();
                !trade && !cultivar.isEmpty()) {
                out.append(QLatin1String(" '"));
                out.append(cultivar);
                out.append(QLatin1Char('\''));
            }
            appendPart(out, QStringView(p.collector).trimmed());
        } else {
            const qsizetype stars = odd.indexOf(QLatin1String("***"));
            appendPart(out, stars >= 0 ? odd.sliced(stars + 3).trimmed() : odd);
        }
    }
    if (const QStringView colour = QStringView(p.colour).trimmed(); !colour.isEmpty()) {
        out.append(QLatin1String(" ( "));
        out.append(colour);
        out.append(QLatin1String(" )"));
    }
    return out;
}

QString workListKey(const plantdata::PlantNameParts& p)
{
    QString key;
    key.reserve(kIxnameWidth);
    if (!p.species.trimmed().isEmpty())
        appendField(key, p.species, 30);
    if (!p.subspecies.trimmed().isEmpty())
        appendField(key, p.subspecies, 30);
    appendField(key, p.cultivar, 40);
    key.append(QStringView(p.collector).trimmed());
    key.resize(kIxnameWidth, QLatin1Char(' '));
    return key;
}

// ------------------------------------------------------------- work list

WorkList WorkList::build(const db::Database& db, qint64 genuscd, const QString& hybridg,
                         const DivisionTree& tree, const plantdata::SubspeciesTypes& types)
{
    WorkList list;
    // The species' marks once, from the look-ups the plant lists share.
    plantdata::PlantNameLookups marks(db, plantdata::PlantNameLookups::Mode::OnDemand);
    marks.loadGenera({genuscd});

    db::Statement st = db.prepare(QStringLiteral(
        "SELECT plantno, speciescd, divcd, genus, species, subspecies, sspcode, cultivar, comname, "
        "colour, oddname, collector FROM plants WHERE genuscd = ? AND deleted = 0 "
        "ORDER BY speciescd, recno"));
    st.bind(1, genuscd);
    const bool divisions = tree.hasDivisions();
    const QString noDivision(9, QLatin1Char(' '));
    plantdata::PlantNameParts p;
    p.genuscd = genuscd;
    while (st.next()) {
        p.plantno = st.integer(0);
        p.speciescd = st.integer(1);
        p.divcd = st.integer(2);
        p.genus = st.text(3);
        p.species = st.text(4);
        p.subspecies = st.text(5);
        p.sspcode = st.text(6);
        p.cultivar = st.text(7);
        p.comname = p.genus.trimmed().isEmpty() ? st.text(8) : QString();
        p.colour = st.text(9);
        p.oddname = st.text(10);
        p.collector = st.text(11);
        marks.fill(p);
        const Division* d = p.divcd != 0 ? tree.find(p.divcd) : nullptr;
        WorkRow r;
        r.seq123 = d ? seqText(d->seq1) % seqText(d->seq2) % seqText(d->seq3) : noDivision;
        r.ixname = workListKey(p);
        r.plantno = p.plantno;
        r.plname = workListName(p, hybridg, divisions, d ? d->abrdesc : QString(), types);
        r.cultivar = workListCultivar(p, types);
        r.species = p.species;
        r.colour = p.colour.toUpper();
        r.genuscd = genuscd;
        r.speciescd = p.speciescd;
        r.divcd = p.divcd;
        list.rows_.append(std::move(r));
    }

    // By name: the key, the colour (as if padded: a shorter colour first),
    // then the list's own order. By division: the place in the tree, then as
    // by name.
    // UTF-8 keeps the order of the characters and compares as bytes.
    const QVector<WorkRow>& rows = list.rows_;
    std::vector<std::pair<QByteArray, QByteArray>> keys;
    keys.reserve(size_t(rows.size()));
    for (const WorkRow& r : rows)
        keys.emplace_back(r.ixname.toUtf8(), r.colour.toUtf8());
    QVector<int> idx(rows.size());
    for (int i = 0; i < idx.size(); ++i)
        idx[i] = i;
    std::sort(idx.begin(), idx.end(), [&](int a, int b) {
        const auto& ka = keys[size_t(a)];
        const auto& kb = keys[size_t(b)];
        int c = ka.first.compare(kb.first);
        if (c == 0)
            c = ka.second.compare(kb.second);
        return c != 0 ? c < 0 : a < b;
    });
    list.byName_ = idx;
    std::stable_sort(idx.begin(), idx.end(),
                     [&](int a, int b) { return list.rows_[a].seq123 < list.rows_[b].seq123; });
    list.byDivision_ = idx;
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
