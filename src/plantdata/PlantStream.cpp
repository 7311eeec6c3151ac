#include "plantdata/PlantStream.h"

#include <algorithm>

namespace mb::plantdata {

// For now the whole order is made at open; the stream's callers already ask
// for rows only as they need them.
struct PlantStream::Impl {
    PlantOrder order;
};

PlantStream::PlantStream(std::unique_ptr<Impl> d) : d_(std::move(d)) {}

PlantStream::~PlantStream() = default;

std::unique_ptr<PlantStream> PlantStream::open(const Session& s, const PlantListQuery& query,
                                               const NamePreferences& prefs, const SubspeciesTypes& types)
{
    if (query.kind != PlantListQuery::Kind::All && query.kind != PlantListQuery::Kind::Letter)
        return nullptr;
    auto d = std::make_unique<Impl>();
    PlantListBuild build;
    build.ties = PlantTies::FoldedName;
    d->order = buildPlantList(s.data(), query, prefs, types, build);
    return std::unique_ptr<PlantStream>(new PlantStream(std::move(d)));
}

int PlantStream::size() const
{
    return d_->order.size();
}

int PlantStream::ordered() const
{
    return d_->order.size();
}

bool PlantStream::complete() const
{
    return true;
}

void PlantStream::orderTo(int) {}

bool PlantStream::orderSome()
{
    return false;
}

void PlantStream::orderAll() {}

qint64 PlantStream::plantnoAt(int row)
{
    if (row < 0 || row >= d_->order.size())
        return 0;
    return d_->order.rows().at(row).plantno;
}

qint64 PlantStream::recnoAt(int row)
{
    if (row < 0 || row >= d_->order.size())
        return 0;
    return d_->order.rows().at(row).recnum;
}

QVector<PlantOrderRow> PlantStream::rowsAt(int first, int count)
{
    const int begin = std::clamp(first, 0, d_->order.size());
    const int end = std::clamp(first + std::max(count, 0), begin, d_->order.size());
    return d_->order.rows().mid(begin, end - begin);
}

int PlantStream::rowOfPlant(qint64 plantno)
{
    const QVector<PlantOrderRow>& rows = d_->order.rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).plantno == plantno)
            return i;
    return -1;
}

} // namespace mb::plantdata
