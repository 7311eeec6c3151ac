#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <iterator>
#include <memory>
#include <optional>
#include <utility>

// The rows of the main window's Plants and Gardens lists, kept as plain
// structs so that a list model can show them without copying.
namespace mb::mainwindow {

// One line of myPLTS or gPLTS (and of smns, the specimen lines of a plant).
struct ListLine {
    QString text;       // column 1: the text shown
    qint64 plantno = 0; // column 2: the plant; initno on header and message lines
    // Column 3: 0 on plant and header lines; on lines inserted under a plant
    // the specimen's record number, initno on the add-a-specimen line, the
    // plant number on an excluded-count line.
    qint64 ref = 0;
    double qty = 0; // column 4 (Gardens): the plant's quantity in the area
    // Column 5 (Gardens): the 1-based row in the list's plant order on plant and
    // historic lines, the 1-based row of the excluded plants on the excluded
    // block's plant lines, 0 elsewhere.
    qint64 orderRow = 0;
    // smns column 4: the specimen number of a specimen line, initno on the
    // other inserted lines; 0 on the lines a list fill makes.
    qint64 specimenno = 0;
    bool historic = false; // Gardens: a line of an earlier location of the plant
};

using ListLines = QVector<ListLine>;

enum class LineKind {
    Plant,         // a plant (or historic) line
    Header,        // placeholder, message, rule and title lines
    ExcludedBlock, // a line of the Gardens page's block of plants excluded by the season year
    Specimen,      // a specimen line under a plant
    AddSpecimen,   // "Click to ADD a specimen"
    ExcludedCount, // "n non-matching specimen record(s) ..."
};

LineKind kindOf(const ListLine& line, qint64 initno);
inline bool isPlantLine(const ListLine& line, qint64 initno)
{
    return kindOf(line, initno) == LineKind::Plant;
}
// Lines a click inserted under a plant line (specimen, add and count lines).
inline bool isInsertedLine(const ListLine& line)
{
    return line.ref != 0;
}

// Lines made as they are first asked for (a long plant list read a part at
// a time): header lines first (a filtered list's, which may come and change
// as it is read), then plant lines, each knowing its place in the list's order.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The lines known so far (a list read with a test grows as it is read).
    virtual int size() const = 0;
    virtual ListLine lineAt(int row) = 0;
    // The first row of plant `plantno`; -1 when it is not listed.
    virtual int rowOfPlant(qint64 plantno) = 0;
    // The plant of every line, in order (no texts made).
    virtual QList<qint64> plantnos() = 0;
    // Whether the whole order is read; orderSome() reads a short part more
    // (work for idle moments) and gives false once it is.
    virtual bool complete() const = 0;
    virtual bool orderSome() = 0;
    // Reads the whole order.
    virtual void readAll()
    {
        while (orderSome()) {
        }
    }
    // The header lines above the plant lines.
    virtual int headLines() const { return 0; }
    // Lines that stand where they are for good, from the first: lines counted
    // ahead of the order may still move once it is read.
    virtual int settled() const { return complete() ? size() : 0; }
};

// Walks a list of lines by index, giving each line by value.
template <typename Lines>
class LineIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ListLine;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = ListLine;

    LineIterator(const Lines* lines, qsizetype i) : lines_(lines), i_(i) {}
    ListLine operator*() const { return lines_->at(i_); }
    LineIterator& operator++()
    {
        ++i_;
        return *this;
    }
    LineIterator operator++(int)
    {
        LineIterator before = *this;
        ++i_;
        return before;
    }
    bool operator==(const LineIterator& o) const { return i_ == o.i_; }
    bool operator!=(const LineIterator& o) const { return i_ != o.i_; }

private:
    const Lines* lines_;
    qsizetype i_;
};

// The lines of the Plants list: either every line made (a vector), or the
// lines of a LineSource made as they are asked for, with the lines a click
// put under one plant line kept beside them.
class PlantLines {
public:
    PlantLines() = default;
    // Implicit: most lists are made whole, as a vector.
    PlantLines(ListLines lines) : eager_(std::move(lines)) {}
    static PlantLines streamed(std::shared_ptr<LineSource> source);

    LineSource* source() const { return source_.get(); }

    // The lines known so far: a streamed list read with a test grows as it is read.
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    ListLine at(qsizetype row) const;
    ListLine operator[](qsizetype row) const { return at(row); }
    ListLine first() const { return at(0); }
    ListLine last() const { return at(size() - 1); }
    // Walking the lines reads a streamed list to its end first.
    LineIterator<PlantLines> begin() const { return {this, 0}; }
    LineIterator<PlantLines> end() const { return {this, wholeSize()}; }
    // Every line, a streamed list read to its end.
    qsizetype wholeSize() const;
    // Whether line `row` is in the list, reading a streamed list on as needed.
    bool reaches(qsizetype row) const;

    // Building a list of made lines (a streamed list becomes an empty one first).
    void clear();
    void append(const ListLine& line);

    friend int showUnder(PlantLines& lines, int row, const ListLines& inserted);
    friend int removeInserted(PlantLines& lines, int row);
    // The row of plant `plantno`'s line, as rowOfPlant below gives it.
    int rowOfPlant(qint64 plantno, qint64 initno) const;
    // Rows first .. end - 1 that can hold lines other than plant lines: all
    // of a list of made lines, the inserted ones of a streamed list.
    std::pair<int, int> rowsBesidePlants() const;

private:
    // Streamed: the source row the inserted lines stand under now (header
    // lines that came above it since move it down).
    int under() const;

    ListLines eager_;
    std::shared_ptr<LineSource> source_;
    int under_ = -1;     // streamed: the source row the inserted lines stood under, with
    int underHead_ = 0;  // the source's header lines then
    ListLines inserted_; // streamed: those lines
};

// A list's lines as they are read: the lines of any list (a vector or the
// Plants list), by value, without a copy of the list.
class LinesView {
public:
    // Implicit, so that any list is read through one type.
    LinesView(const ListLines& lines) : vector_(&lines) {}
    LinesView(const PlantLines& lines) : plants_(&lines) {}
    const PlantLines* plantLines() const { return plants_; }
    LineSource* source() const { return plants_ ? plants_->source() : nullptr; }

    qsizetype size() const { return plants_ ? plants_->size() : vector_->size(); }
    bool isEmpty() const { return size() == 0; }
    ListLine at(qsizetype row) const { return plants_ ? plants_->at(row) : vector_->at(row); }
    ListLine operator[](qsizetype row) const { return at(row); }
    ListLine first() const { return at(0); }
    ListLine last() const { return at(size() - 1); }
    LineIterator<LinesView> begin() const { return {this, 0}; }
    LineIterator<LinesView> end() const { return {this, plants_ ? plants_->wholeSize() : vector_->size()}; }
    bool reaches(qsizetype row) const { return plants_ ? plants_->reaches(row) : row < vector_->size(); }

private:
    const ListLines* vector_ = nullptr;
    const PlantLines* plants_ = nullptr;
};

// Removes every inserted line and puts `inserted` directly under the line at
// `row` (0-based), which must be a plant line. Gives the row of that plant
// line afterwards (it moves up when inserted lines above it were removed).
int showUnder(ListLines& lines, int row, const ListLines& inserted);
int showUnder(PlantLines& lines, int row, const ListLines& inserted);
// Removes every inserted line; gives the new row of the line that was at `row`
// (of the line that followed the removed ones when `row` itself was one), -1 for -1.
int removeInserted(ListLines& lines, int row = -1);
int removeInserted(PlantLines& lines, int row = -1);

// The first row (0-based) whose column 2 is `plantno` and that is a plant line; -1 when none.
int rowOfPlant(const LinesView& lines, qint64 plantno, qint64 initno);

// The line of a list that a command works on (columns 2 and 3): a plant line
// has specimen 0; heading and message lines have plantno initno.
struct ListPick {
    qint64 plantno = 0;
    qint64 specimen = 0; // column 3: 0 plant line, a specimen record number, initno the add line
};

// Line `row` (0-based) of a list as a pick; nothing when the row is outside it.
std::optional<ListPick> pickAt(const LinesView& lines, int row);

} // namespace mb::mainwindow
