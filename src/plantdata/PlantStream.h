#pragma once

#include "frame/Session.h"
#include "plantdata/PlantLists.h"

#include <QHash>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

// A whole-database, letter or genus list of the Plants page read in
// "disporder" order a part at a time, so that its first screen does not wait
// for the rest of a long list. Its rows, their order and their texts are
// those buildPlantList makes for the same query with FoldedName ties and the
// same test.
namespace mb::plantdata {

// Photo kinds of these plants (1 disc, 2 web, 3 both): their live links to
// live photo records, a plant's kinds together, read through the plant index.
QHash<qint64, quint8> photoKindsOf(const db::Database& db, const std::vector<qint64>& plantnos);

class PlantStream {
public:
    // A stream of an All, Letter or Genus query. It reads the session's
    // database as it stands now: once that database is closed or another is
    // opened, the rows not yet read are left empty. With `test.accept`, each
    // read's rows are asked about in reading order (after `beforeAccept` was
    // told their plant numbers, and with their photo kinds when
    // `acceptKinds`), and only the rows it passes are ordered.
    static std::unique_ptr<PlantStream> open(const Session& s, const PlantListQuery& query,
                                             const NamePreferences& prefs, const SubspeciesTypes& types,
                                             const PlantListBuild& test = {});
    ~PlantStream();
    PlantStream(const PlantStream&) = delete;
    PlantStream& operator=(const PlantStream&) = delete;

    // The rows of the list as far as they are known: the rows placed so far,
    // or, once the first orderSome() call has counted a list without a test,
    // that count; the rows read once the order is complete (another program
    // may have written meanwhile).
    int size() const;
    // Rows whose place in the order is known, from the first.
    int ordered() const;
    bool complete() const;

    // Reads on until row `row` (0-based) has its place or the list ends.
    void orderTo(int row);
    // Reads the next part of the order (the first call of a list without a
    // test counts it); false once the order is complete. Work for idle
    // moments: each call is short.
    bool orderSome();
    // Work that orderSome() does a part at a time before it reads on, and
    // orderAll() first, until `work` gives false (e.g. what the test reads
    // once for the whole list in place of a look-up per read); reads up to a
    // row do not wait for it. Called only while the database is open.
    void setIdleWork(std::function<bool()> work);
    void orderAll();

    // The plant and plants record of a row, reading on as needed; 0 past the end.
    qint64 plantnoAt(int row);
    qint64 recnoAt(int row);
    // Rows first .. first + count - 1 (clamped to the list) as buildPlantList
    // makes them: display name, sort key, collector, colour, record and photo kinds.
    QVector<PlantOrderRow> rowsAt(int first, int count);
    // The first row of plant `plantno`; -1 when it is not listed.
    int rowOfPlant(qint64 plantno);

private:
    friend struct PlantStreamTesting;
    // Rows of the first read along the name index, and at most of any read.
    void setBatchSizes(int first, int most);
    // Those of the streams opened from now on; 0 for the usual ones.
    static void setNewBatchSizes(int first, int most);

    struct Impl;
    explicit PlantStream(std::unique_ptr<Impl> d);
    std::unique_ptr<Impl> d_;
};

} // namespace mb::plantdata
