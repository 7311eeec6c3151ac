#pragma once

#include "culture/CultureLevels.h"
#include "frame/Session.h"
#include "plantdata/PlantNames.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

namespace mb::db {
class Database;
}

// The genus' plants that the three culture screens list, with the genus'
// division tree, its picker, the two orders and the filters.
namespace mb::culture {

// One division of the genus in tree order.
struct Division {
    qint64 divcd = 0;
    int level = 1; // 1 top, 2, 3
    int seq1 = 0;
    int seq2 = 0;
    int seq3 = 0;
    QString divdesc;
    QString abrdesc;              // the first 4 characters of the short name
    QVector<qint64> subtreeCodes; // itself, then every division below it (divbits)
    qint64 dadcd = 0;
};

// The divisions of a genus, three levels deep, numbered in tree order.
class DivisionTree {
public:
    static DivisionTree load(const db::Database& db, qint64 genuscd);

    bool hasDivisions() const { return anyRow_; } // the genus has genstru rows
    const QVector<Division>& divisions() const { return divisions_; }
    const Division* find(qint64 divcd) const;
    // `divcd` and the codes below it; nothing when it is not in the tree.
    std::optional<QVector<qint64>> subtreeCodes(qint64 divcd) const;

    // The picker: every division indented by its level, then "ALL"; "No
    // Divisions" for a genus without divisions, "None" when none is at the
    // top level. Those rows carry `noRecord`.
    PickList picker(qint64 noRecord) const;

private:
    QVector<Division> divisions_;
    bool anyRow_ = false;
};

// One plant of the genus.
struct WorkRow {
    qint64 plantno = 0;
    QString plname; // the name the three screens show
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
    bool hidden = false; // filtered out

    PlantCodes codes() const { return {plantno, speciescd, divcd}; }
};

enum class DisplayOrder { ByName = 1, ByDivision = 2 };

// What a list sorts its rows by, each row's name key and then its colour in
// capitals, and the species and cultivar its filters read, in UTF-8, kept in
// a few blocks rather than as strings a row. A NULL text stays apart from a
// blank one.
class SortTexts {
public:
    // Room for the next row's key (`keySize` bytes, the caller's to write),
    // followed by copies of its colour (which the caller may put in capitals
    // there), species and cultivar.
    char* add(qsizetype keySize, QByteArrayView colour, QByteArrayView species, QByteArrayView cultivar);
    qsizetype size() const { return qsizetype(texts_.size()); }
    // Row `row`'s key and colour as one text.
    QByteArrayView text(qsizetype row) const
    {
        const Text& t = texts_[size_t(row)];
        return QByteArrayView(t.at, t.keySize + sizeOf(t.colour));
    }
    // Row `row`'s key as text.
    QString key(qsizetype row) const;
    // Keeps the key of row `row` whole, where its bytes do not give it back.
    void keepKey(qsizetype row, const QString& key) { odd_.insert(int(row), key); }
    // Row `row`'s colour, species and cultivar; a null view for NULL.
    QByteArrayView colour(qsizetype row) const;
    QByteArrayView species(qsizetype row) const;
    QByteArrayView cultivar(qsizetype row) const;

private:
    static constexpr quint32 kNull = ~0u;
    static quint32 sizeOf(quint32 size) { return size == kNull ? 0 : size; }
    static QByteArrayView partAt(const char* at, quint32 size)
    {
        return size == kNull ? QByteArrayView() : QByteArrayView(at, size);
    }
    struct Text {
        const char* at;
        quint32 keySize;
        quint32 colour; // sizes, kNull for NULL
        quint32 species;
        quint32 cultivar;
    };
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    qsizetype left_ = 0;
    std::vector<Text> texts_;
    QHash<int, QString> odd_;
};

class WorkList {
public:
    // Every plant of the genus in gcxsc order. `hybridg` is the genus' mark,
    // `types` the database's subspecies types (the caller reads them once).
    static WorkList build(const db::Database& db, qint64 genuscd, const QString& hybridg,
                          const DivisionTree& tree, const plantdata::SubspeciesTypes& types);

    const QVector<WorkRow>& rows() const { return rows_; }
    // The name sort key of row `row` (109 characters).
    QString key(qsizetype row) const { return texts_.key(row); }
    // Row `row`'s place in the tree, 9 characters; blanks without a division.
    QString seq123(qsizetype row) const;
    // Row `row`'s colour in capitals, species and cultivar (null for NULL;
    // the cultivar null too where the subspecies holds a trade name).
    QString colour(qsizetype row) const;
    QString species(qsizetype row) const;
    QString cultivar(qsizetype row) const;
    bool isEmpty() const { return rows_.isEmpty(); }
    // The plants not filtered out, in the order asked.
    QVector<const WorkRow*> visible(DisplayOrder order) const;
    const WorkRow* find(qint64 plantno) const;

    // Filters: each starts again from the whole list.
    void showAll();
    // Keeps the rows whose field begins with `text` (trimmed, case ignored);
    // an empty text keeps every row.
    void filterCultivar(const QString& text);
    void filterSpecies(const QString& text);
    // Keeps the plants of these divisions; plants without one go.
    void filterDivisions(const QVector<qint64>& divcds);
    void hideAll();

private:
    void filterBy(const QString& text, QByteArrayView (SortTexts::*field)(qsizetype) const);

    QVector<WorkRow> rows_;
    SortTexts texts_;
    QStringList places_;         // the places in the tree, as they sort
    std::vector<int> placeRank_; // each row's place among them
    QVector<int> byName_;
    QVector<int> byDivision_;
};

// The name a plant is listed by: in a genus with divisions its division's
// short name in 4 characters (blanks without one) and "| "; the genus' mark,
// initial and a full stop; then the species with its mark, the subspecies with
// its type word, the cultivar in quotes (not for a trade name) and the
// collector, or the odd name (its short form after "***"); the colour last in
// " ( ... )". A plant without a genus is its common name and colour.
QString workListName(const plantdata::PlantNameParts& plant, const QString& hybridg, bool genusHasDivisions,
                     const QString& divisionAbr, const plantdata::SubspeciesTypes& types);
// Its sort key: species (30, when given), subspecies (30, when given) and
// cultivar (40) in capitals, then the collector as stored, in 109 characters.
QString workListKey(const plantdata::PlantNameParts& plant);
// The cultivar the filters see: blank for a trade name held in the subspecies.
QString workListCultivar(const plantdata::PlantNameParts& plant, const plantdata::SubspeciesTypes& types);

} // namespace mb::culture

Q_DECLARE_TYPEINFO(mb::culture::WorkRow, Q_RELOCATABLE_TYPE);
