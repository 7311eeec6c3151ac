#include "mainwindow/PlantsList.h"

#include "mainwindow/PlantFilters.h"
#include "mainwindow/SpecimenLines.h"
#include "plantdata/PlantStream.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace mb::mainwindow {

namespace {

using plantdata::PlantListQuery;

ListLine headerLine(qint64 initno, const QString& text)
{
    return ListLine{text, initno, 0, 0, 0, 0, false};
}

ListLine headerLine(const Session& s, const QString& text)
{
    return headerLine(s.initno, text);
}

ListLines startLines(const Session& s, bool filterOn)
{
    ListLines lines{headerLine(s, filterOn ? QStringLiteral("None") : QString())};
    if (filterOn)
        lines.append(headerLine(s, QLatin1String(kFilterNoMatch)));
    return lines;
}

qint64 keyOfRow(const Session& s, const PickList& list, int row)
{
    if (row < 1 || row > list.size())
        return s.initno;
    bool ok = false;
    const qint64 k = list.at(row - 1).key.toLongLong(&ok);
    return ok ? k : s.initno;
}

bool wantsSpecimens(const FilterFlags& f)
{
    return f.aliveP || f.deadP || f.removedP || f.noSmnsP;
}

// The lines above the plants: a rule, the title and a rule, once a plant was
// left out or with the perished or removed test.
ListLines headOf(qint64 initno, const FilterFlags& f, bool filterOn, int skipped)
{
    if (!((filterOn && skipped > 0) || f.deadP || f.removedP))
        return {};
    QString title;
    if (f.deadP)
        title = QString(10, QLatin1Char(' ')) % QLatin1String("Plants which Perished - ALL YEARS");
    else if (f.removedP)
        title = QString(10, QLatin1Char(' ')) % QLatin1String("Plants which were Removed - ALL YEARS");
    else
        title = filterExcludedTitle(skipped);
    return {headerLine(initno, ruleLine()), headerLine(initno, title), headerLine(initno, ruleLine())};
}

} // namespace

// Asked about each plant as the list reads it, with the specimens and
// placements of the plants read (all of them for the whole list built
// whole, each read's own otherwise); counts what it leaves out.
struct PlantsTests {
    ListOptions o;
    FilterFlags f;
    QString type;
    bool typeFilter = false;
    FilterScope scope;
    QString hemisphere;
    QSet<qint64> inGarden; // of the plants read, or every placement for the list built whole
    // A streamed list's placements of the gardener, read in idle slices; once
    // complete they answer in place of inGarden.
    std::optional<PlacementsWalk> walk;
    QHash<qint64, QVector<SpecimenRow>> specimens;
    // A streamed list's photo kinds, read for the plants that pass every other test.
    bool ownKinds = false;
    QHash<qint64, quint8> kinds;
    int skipped = 0;

    PlantsTests(const Session& s, const ListOptions& options)
        : o(options), f(options.prefs.filters), type(options.plantType.trimmed()),
          typeFilter(!type.isEmpty() && type != s.initchar), scope{Page::Plants, s.flow().grno,
                                                                   s.flow().gnareacd},
          hemisphere(s.hemisphere)
    {
    }

    // A test that can leave a plant out is on.
    bool any() const
    {
        return !o.colours.isEmpty() || typeFilter || f.pthisGP || f.aliveP || f.deadP || f.removedP ||
               f.noSmnsP || o.photos != PhotoFilter::All;
    }

    // What the tests need of these plants, each read only for the plants
    // the tests before it let through: a plant's placements, then its
    // specimens, then (a streamed list) its photo kinds.
    void readFor(const db::Database& db, const std::vector<qint64>& plantnos)
    {
        std::vector<qint64> left = plantnos;
        if (f.pthisGP) {
            if (!walked())
                inGarden = plantsPlacedBy(db, scope.grno, left);
            std::erase_if(left, [this](qint64 p) { return !placed(p); });
        }
        if (wantsSpecimens(f)) {
            specimens = readSpecimensOfPlants(db, left);
            std::erase_if(left, [this](qint64 p) { return !passesSpecimens(p); });
        }
        if (ownKinds)
            kinds = plantdata::photoKindsOf(db, left);
    }

    bool walked() const { return walk && walk->complete(); }
    bool placed(qint64 plantno) const
    {
        return walked() ? walk->contains(plantno) : inGarden.contains(plantno);
    }

    const QVector<SpecimenRow>& specimensOf(qint64 plantno) const
    {
        static const QVector<SpecimenRow> none;
        const auto it = specimens.constFind(plantno);
        return it == specimens.constEnd() ? none : *it;
    }

    // The tests on the plant's specimens; the counted ones first.
    bool failsCountedSpecimenTest(qint64 plantno) const
    {
        const QVector<SpecimenRow>& sp = specimensOf(plantno);
        return (f.aliveP && filter1(sp, scope, o, hemisphere).skip) ||
               ((f.deadP || f.removedP) && !filter2(sp, scope, o));
    }
    bool passesSpecimens(qint64 plantno) const
    {
        return !failsCountedSpecimenTest(plantno) &&
               !(f.noSmnsP && filter3(specimensOf(plantno), scope, o, 0));
    }

    bool passes(const plantdata::PlantNameParts& p, int builtKinds)
    {
        if (!colourPasses(o.colours, p.colour) || (typeFilter && p.group.trimmed() != type)) {
            ++skipped;
            return false;
        }
        if (f.pthisGP && !placed(p.plantno)) {
            ++skipped;
            return false;
        }
        if (failsCountedSpecimenTest(p.plantno)) {
            ++skipped;
            return false;
        }
        // Left out without being counted.
        if (f.noSmnsP && filter3(specimensOf(p.plantno), scope, o, 0))
            return false;
        const int kinds = ownKinds ? this->kinds.value(p.plantno) : builtKinds;
        if (!photoFilterPasses(o.photos, kinds & 1, kinds & 2)) {
            ++skipped;
            return false;
        }
        return true;
    }
};

QString ruleLine()
{
    return QString(10, QLatin1Char(' ')) % QString(50, QLatin1Char('-'));
}

QString filterExcludedTitle(int skipped)
{
    return QString(10, QLatin1Char(' ')) % QLatin1String("FILTER is ON. ") % QString::number(skipped) %
           QLatin1String(" plants have been excluded");
}

QString photoNote(bool disc, bool web)
{
    if (disc && web)
        return QStringLiteral(" (Disc+Web)");
    if (disc)
        return QStringLiteral(" (DiscPhoto)");
    if (web)
        return QStringLiteral(" (WebPhoto)");
    return {};
}

bool isLetterCode(const QString& code)
{
    return code.size() == 1 && code.at(0) >= QLatin1Char('A') && code.at(0) <= QLatin1Char('Z');
}

std::optional<PlantListQuery> plantsQueryOf(const QString& nowshowing, qint64 lstgenuscd)
{
    PlantListQuery q;
    if (isLetterCode(nowshowing)) {
        q.kind = PlantListQuery::Kind::Letter;
        q.letter = nowshowing.at(0);
    } else if (nowshowing == QLatin1String(kShowAll)) {
        q.kind = PlantListQuery::Kind::All;
    } else if (nowshowing == QLatin1String(kShowGenus) || nowshowing == QLatin1String(kShowCultivar) ||
               nowshowing == QLatin1String(kShowCommon)) {
        q.kind = PlantListQuery::Kind::Genus;
        q.genuscd = lstgenuscd;
    } else {
        return std::nullopt;
    }
    return q;
}

namespace {

QString lineText(const plantdata::PlantOrderRow& r, bool photoInfo)
{
    QString text = r.plname.trimmed();
    if (photoInfo)
        text += photoNote(r.lhaslpics, r.lhaswpics);
    return text;
}

} // namespace

ListLines linesOfOrder(const plantdata::PlantOrder& order, bool photoInfo)
{
    ListLines lines;
    const QVector<plantdata::PlantOrderRow>& rows = order.rows();
    lines.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        lines.append(ListLine{lineText(rows.at(i), photoInfo), rows.at(i).plantno, 0, 0, i + 1, 0, false});
    return lines;
}

StreamedPlantLines::StreamedPlantLines(std::unique_ptr<plantdata::PlantStream> stream, bool photoInfo,
                                       std::function<ListLines()> head)
    : stream_(std::move(stream)), photoInfo_(photoInfo), headOf_(std::move(head))
{
    readHead();
}

StreamedPlantLines::~StreamedPlantLines() = default;

void StreamedPlantLines::readHead()
{
    if (headOf_)
        head_ = headOf_();
}

int StreamedPlantLines::size() const
{
    return int(head_.size()) + stream_->size();
}

int StreamedPlantLines::headLines() const
{
    return int(head_.size());
}

int StreamedPlantLines::settled() const
{
    return int(head_.size()) + stream_->ordered();
}

const StreamedPlantLines::Block& StreamedPlantLines::blockOf(int block)
{
    // Once the order is complete its count may have changed (another program
    // wrote): the lines are made again from the stream as it stands. A list
    // that grows as it is read keeps its blocks, the last one made again.
    if (sizeMade_ != stream_->size()) {
        if (stream_->complete()) {
            blocks_.clear();
            madeOrder_.clear();
        } else if (const auto it = blocks_.constFind(sizeMade_ / kBlock); it != blocks_.constEnd()) {
            if (it->texts.size() < kBlock)
                blocks_.erase(it);
        }
        sizeMade_ = stream_->size();
    }
    if (const auto it = blocks_.constFind(block); it != blocks_.constEnd())
        return *it;
    const QVector<plantdata::PlantOrderRow> rows = stream_->rowsAt(block * kBlock, kBlock);
    readHead();
    Block b;
    b.texts.reserve(rows.size());
    b.plantnos.reserve(rows.size());
    for (const plantdata::PlantOrderRow& r : rows) {
        b.texts.append(lineText(r, photoInfo_));
        b.plantnos.append(r.plantno);
    }
    textsMade_ += rows.size();
    if (int(madeOrder_.size()) >= kKeptBlocks) {
        blocks_.remove(madeOrder_.front());
        madeOrder_.pop_front();
    }
    madeOrder_.push_back(block);
    return *blocks_.insert(block, std::move(b));
}

ListLine StreamedPlantLines::lineAt(int row)
{
    if (row >= 0 && row < head_.size())
        return head_.at(row);
    row -= int(head_.size());
    const Block& b = blockOf(row / kBlock);
    const int i = row % kBlock;
    // A row the stream no longer has (its database closed) is left empty.
    if (row < 0 || i >= b.texts.size())
        return ListLine{QString(), 0, 0, 0, row + 1, 0, false};
    return ListLine{b.texts.at(i), b.plantnos.at(i), 0, 0, row + 1, 0, false};
}

int StreamedPlantLines::rowOfPlant(qint64 plantno)
{
    const int row = stream_->rowOfPlant(plantno);
    readHead();
    return row < 0 ? -1 : row + int(head_.size());
}

QList<qint64> StreamedPlantLines::plantnos()
{
    readAll();
    QList<qint64> out;
    out.reserve(stream_->size());
    for (int i = 0; i < stream_->size(); ++i)
        out << stream_->plantnoAt(i);
    return out;
}

bool StreamedPlantLines::complete() const
{
    return stream_->complete();
}

bool StreamedPlantLines::orderSome()
{
    const bool more = stream_->orderSome();
    readHead();
    return more;
}

void StreamedPlantLines::readAll()
{
    stream_->orderAll();
    readHead();
}

int PlantsList::skipped() const
{
    if (streamed)
        streamed->readAll();
    return tests ? tests->skipped : 0;
}

QList<qint64> plantsInOrder(const PlantsList& list)
{
    if (list.streamed)
        return list.streamed->plantnos();
    QList<qint64> out;
    out.reserve(list.plorder.size());
    for (const plantdata::PlantOrderRow& r : list.plorder.rows())
        out << r.plantno;
    return out;
}

PlantsList emptyPlantsList(const Session& s)
{
    PlantsList l;
    l.lines = ListLines{ListLine{QStringLiteral("None"), s.initno, 0, 0, 0, 0, false}};
    return l;
}

PlantsList fillPlantsList(Session& s, const ListOptions& o, const QString& nowshowing, int grindx,
                          int areaindx, qint64 lstgenuscd)
{
    const bool filterOn = o.plantsFilterOn();
    const FilterFlags& f = o.prefs.filters;
    PlantsList out;
    out.showing = nowshowing;
    out.lines = startLines(s, filterOn);

    std::optional<PlantListQuery> query = plantsQueryOf(nowshowing, lstgenuscd);
    if (!query)
        return out;
    if (query->kind != PlantListQuery::Kind::Genus) {
        s.flow().grno = keyOfRow(s, s.gr, grindx);
        s.flow().gnareacd = keyOfRow(s, s.area, areaindx);
    }
    query->switches = listSwitches(s, o.prefs);
    query->photoKinds = true;

    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    auto tests = std::make_shared<PlantsTests>(s, o);
    // With no test that can leave a plant out, none is asked.
    const bool anyTest = tests->any();
    if (anyTest)
        out.tests = tests;
    const bool wholeList = query->kind == PlantListQuery::Kind::All;

    // Plants of equal keys fall to their folded names and their records.
    plantdata::PlantListBuild build;
    build.ties = plantdata::PlantTies::FoldedName;
    build.acceptWithLookups = false;
    if (anyTest) {
        build.accept = [tests](const plantdata::PlantNameParts& p, int kinds) {
            return tests->passes(p, kinds);
        };
        build.acceptKinds = false;
    }

    if (o.streamLists) {
        // Each read's plants have their specimens and placements read through their indexes.
        if (anyTest) {
            tests->ownKinds = o.photos != PhotoFilter::All;
            build.beforeAccept = [tests, session = &s](const std::vector<qint64>& plantnos) {
                tests->readFor(session->data(), plantnos);
            };
        }
        std::unique_ptr<plantdata::PlantStream> stream =
            plantdata::PlantStream::open(s, *query, prefs, types, build);
        // A long list reads the gardener's placements once, after its first
        // screen, not a look-up for each of its plants.
        if (anyTest && f.pthisGP && query->kind != PlantListQuery::Kind::Genus) {
            tests->walk.emplace(tests->scope.grno);
            stream->setIdleWork([tests, session = &s] { return tests->walk->readSome(session->data()); });
        }
        // The first block of lines, which the first screen shows: whether any plant passes.
        stream->orderTo(StreamedPlantLines::kBlock - 1);
        if (stream->size() == 0)
            return out;
        std::function<ListLines()> head;
        if (anyTest)
            head = [tests, initno = s.initno, f, filterOn] {
                return headOf(initno, f, filterOn, tests->skipped);
            };
        out.listed = stream->size();
        out.streamed = std::make_shared<StreamedPlantLines>(std::move(stream), o.prefs.showPicInfo, head);
        out.lines = PlantLines::streamed(out.streamed);
        return out;
    }

    // Built whole, the whole list reads the gardener's placements and every
    // specimen in one pass each (the gardener's placements alone take a
    // table row each: a streamed list's first screen would wait for them);
    // a letter or a genus reads those of its own plants through their
    // indexes once they are known (beforeAccept below).
    if (f.pthisGP && wholeList) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT DISTINCT plantno FROM gardens WHERE deleted = 0 AND grno = ?"));
        st.bind(1, s.flow().grno);
        while (st.next())
            tests->inGarden.insert(st.integer(0));
    }
    if (wantsSpecimens(f) && wholeList)
        tests->specimens = readAllSpecimens(db);
    if (!wholeList)
        build.beforeAccept = [&](const std::vector<qint64>& plantnos) { tests->readFor(db, plantnos); };
    out.plorder = plantdata::buildPlantList(db, *query, prefs, types, build);
    if (out.plorder.isEmpty())
        return out;

    ListLines lines = headOf(s.initno, f, filterOn, tests->skipped);
    ListLines body = linesOfOrder(out.plorder, o.prefs.showPicInfo);
    if (lines.isEmpty())
        lines = std::move(body);
    else
        lines += body;
    out.lines = std::move(lines);
    out.listed = out.plorder.size();
    return out;
}

std::optional<QString> stepLetter(const QString& nowshowing, int step)
{
    if (!isLetterCode(nowshowing))
        return std::nullopt;
    const int c = nowshowing.at(0).unicode() + step;
    if (c < 'A' || c > 'Z')
        return std::nullopt;
    return QString(QChar(c));
}

QString wrapLetter(const QString& nowshowing, int step)
{
    if (!isLetterCode(nowshowing))
        return nowshowing;
    const int c = ((nowshowing.at(0).unicode() - 'A' + step) % 26 + 26) % 26;
    return QString(QChar('A' + c));
}

int countListedPlants(const LinesView& lines, qint64 initno)
{
    // A streamed list counts its own lines, as the list built whole counts them when filled.
    if (LineSource* source = lines.source()) {
        int head = 0;
        for (int i = 0; i < std::min(10, source->size()); ++i)
            if (source->lineAt(i).plantno == initno)
                ++head;
        return head == source->size() ? 0 : source->size() - head;
    }
    int placeholders = 0;
    for (int i = 0; i < std::min<qsizetype>(10, lines.size()); ++i)
        if (lines[i].plantno == initno)
            ++placeholders;
    if (placeholders == lines.size())
        return 0;
    return int(lines.size()) - placeholders;
}

namespace {

std::optional<GenusRow> oneGenus(const db::Database& db, const QString& where, const QString& order,
                                 const QVariantList& params)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT recno, genuscd, genus FROM gendata WHERE deleted = 0 %1 ORDER BY %2 LIMIT 1")
            .arg(where, order),
        params);
    if (rows.isEmpty())
        return std::nullopt;
    return GenusRow{rows[0][0].toLongLong(), rows[0][1].toLongLong(), rows[0][2].toString()};
}

const QString kGenusAscending = QStringLiteral("upper_genus, recno");
const QString kGenusDescending = QStringLiteral("upper_genus DESC, recno DESC");

} // namespace

std::optional<GenusRow> genusOfCode(const db::Database& db, qint64 genuscd)
{
    return oneGenus(db, QStringLiteral("AND genuscd = ?"), kGenusAscending, {genuscd});
}

std::optional<GenusRow> endGenus(const db::Database& db, bool first)
{
    return oneGenus(db, QString(), first ? kGenusAscending : kGenusDescending, {});
}

std::optional<GenusRow> genusBeside(const db::Database& db, const GenusRow& from, bool next)
{
    const QString key = text::foldKey(from.genus);
    return next ? oneGenus(db, QStringLiteral("AND (upper_genus > ? OR (upper_genus = ? AND recno > ?))"),
                           kGenusAscending, {key, key, from.recno})
                : oneGenus(db, QStringLiteral("AND (upper_genus < ? OR (upper_genus = ? AND recno < ?))"),
                           kGenusDescending, {key, key, from.recno});
}

QString letterOfPlant(const QString& genus, const QString& comname)
{
    const QString g = genus.trimmed();
    const QString name = g.isEmpty() ? comname.trimmed() : g;
    return name.isEmpty() ? QString() : text::foldKey(name.left(1));
}

} // namespace mb::mainwindow
