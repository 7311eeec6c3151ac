/*
 * Tells list lines apart by their columns and manages the lines a click puts under one plant. A
 * made list holds those lines in its own vector; a streamed list leaves its source alone, keeps
 * them in `inserted_` and shifts row numbers around them. showUnder() begins with
 * removeInserted(), so the lines put under an earlier plant go first.
 */
#include "mainwindow/ListLines.h"

#include <algorithm>

namespace mb::mainwindow {

// The order of the tests matters: `ref` is compared with `initno` first, so an add line is
// recognised whatever its plantno. Only lines of plantno `initno` without a positive `ref` are
// told apart by `orderRow`.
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
            // Lines removed above `row` move it up: with plant, specimen, specimen, plant, row 3
            // becomes 1. Row 2, a specimen itself, also becomes 1, the plant that followed.
            if (i < row)
                --newRow;
            continue;
        }
        kept.append(lines.at(i));
    }
    lines = std::move(kept);
    if (row < 0)
        return -1;
    // When the removed lines ended the list, the row falls back to the last line left; an emptied
    // list gives -1.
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

PlantLines PlantLines::streamed(std::shared_ptr<LineSource> source)
{
    PlantLines l;
    l.source_ = std::move(source);
    return l;
}

qsizetype PlantLines::size() const
{
    return source_ ? source_->size() + inserted_.size() : eager_.size();
}

qsizetype PlantLines::wholeSize() const
{
    if (source_ && !source_->complete())
        source_->readAll();
    return size();
}

bool PlantLines::reaches(qsizetype row) const
{
    if (row < 0)
        return false;
    while (row >= size() && source_ && !source_->complete())
        if (!source_->orderSome())
            break;
    return row < size();
}

int PlantLines::under() const
{
    // A block put under source row 4 with no header stands under row 6 once two header lines have
    // come.
    return under_ < 0 ? -1 : under_ + source_->headLines() - underHead_;
}

ListLine PlantLines::at(qsizetype row) const
{
    if (!source_)
        return eager_.at(row);
    // With `under` 4 and three inserted lines, rows 5 to 7 come from `inserted_` and row 8 is
    // source row 5.
    if (const int under = this->under(); under >= 0 && row > under) {
        if (row <= under + inserted_.size())
            return inserted_.at(row - under - 1);
        row -= inserted_.size();
    }
    return source_->lineAt(int(row));
}

void PlantLines::clear()
{
    source_.reset();
    under_ = -1;
    inserted_.clear();
    eager_.clear();
}

void PlantLines::append(const ListLine& line)
{
    if (source_) {
        // Appending makes every line of a streamed list first.
        ListLines all;
        all.reserve(size() + 1);
        for (qsizetype i = 0; i < size(); ++i)
            all.append(at(i));
        *this = PlantLines(std::move(all));
    }
    eager_.append(line);
}

int PlantLines::rowOfPlant(qint64 plantno, qint64 initno) const
{
    if (!source_)
        return mainwindow::rowOfPlant(eager_, plantno, initno);
    // The source's lines below its header are plant lines, and no inserted line is one.
    if (plantno == initno)
        return -1;
    const int row = source_->rowOfPlant(plantno);
    if (row < 0)
        return -1;
    const int under = this->under();
    return under >= 0 && row > under ? row + int(inserted_.size()) : row;
}

std::pair<int, int> PlantLines::rowsBesidePlants() const
{
    if (!source_)
        return {0, int(eager_.size())};
    const int under = this->under();
    if (under < 0)
        return {0, 0};
    return {under + 1, under + 1 + int(inserted_.size())};
}

int removeInserted(PlantLines& lines, int row)
{
    if (!lines.source_)
        return removeInserted(lines.eager_, row);
    const int n = int(lines.inserted_.size());
    int newRow = row;
    // Worked out before `under_` is reset. With three lines under row 4, row 9 becomes 6, and row
    // 6, inside the block, becomes 5.
    if (const int under = lines.under(); under >= 0 && row > under)
        newRow = row - std::min(row - under - 1, n);
    lines.under_ = -1;
    lines.inserted_.clear();
    if (row < 0)
        return -1;
    return std::min(newRow, int(lines.size()) - 1);
}

int showUnder(PlantLines& lines, int row, const ListLines& inserted)
{
    if (!lines.source_)
        return showUnder(lines.eager_, row, inserted);
    const int at = removeInserted(lines, row);
    if (at < 0 || at >= lines.size())
        return at;
    // With the old block gone `at` is a source row; the header count kept with it lets under()
    // follow later header lines.
    lines.under_ = at;
    lines.underHead_ = lines.source_->headLines();
    lines.inserted_ = inserted;
    return at;
}

int rowOfPlant(const LinesView& lines, qint64 plantno, qint64 initno)
{
    if (const PlantLines* p = lines.plantLines())
        return p->rowOfPlant(plantno, initno);
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).plantno == plantno && isPlantLine(lines.at(i), initno))
            return i;
    return -1;
}

std::optional<ListPick> pickAt(const LinesView& lines, int row)
{
    // A row that a streamed list has not read yet counts as outside; reaches() reads on to it.
    if (row < 0 || row >= lines.size())
        return std::nullopt;
    const ListLine l = lines.at(row);
    return ListPick{l.plantno, l.ref};
}

} // namespace mb::mainwindow
