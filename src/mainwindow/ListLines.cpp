#include "mainwindow/ListLines.h"

namespace mb::mainwindow {

LineKind kindOf(const ListLine& line, qint64 initno)
{
    if (line.ref == initno)
        return LineKind::AddSpecimen;
    if (line.plantno == initno) {
        if (line.ref > 0)
            return LineKind::ExcludedCount;
        return line.orderRow > 0 ? LineKind::ExcludedBlock : LineKind::Header;
    }
    return line.ref == 0 ? LineKind::Plant : LineKind::Specimen;
}

int removeInserted(ListLines& lines, int row)
{
    int newRow = row;
    ListLines kept;
    kept.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        if (isInsertedLine(lines.at(i))) {
            if (i < row)
                --newRow;
            continue;
        }
        kept.append(lines.at(i));
    }
    lines = std::move(kept);
    if (row < 0)
        return -1;
    return std::min(newRow, int(lines.size()) - 1);
}

int showUnder(ListLines& lines, int row, const ListLines& inserted)
{
    const int at = removeInserted(lines, row);
    if (at < 0 || at >= lines.size())
        return at;
    lines.insert(at + 1, inserted.size(), ListLine{});
    std::copy(inserted.begin(), inserted.end(), lines.begin() + at + 1);
    return at;
}

int rowOfPlant(const ListLines& lines, qint64 plantno, qint64 initno)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).plantno == plantno && isPlantLine(lines.at(i), initno))
            return i;
    return -1;
}

std::optional<ListPick> pickAt(const ListLines& lines, int row)
{
    if (row < 0 || row >= lines.size())
        return std::nullopt;
    return ListPick{lines.at(row).plantno, lines.at(row).ref};
}

} // namespace mb::mainwindow
