#pragma once

#include <QString>
#include <QVector>

namespace mb {
class Session;
}

// The two read-only views of the container history: how one container was
// used (its placings with the specimen and where it is now) and where one
// specimen was potted.
namespace mb::events {

struct HistoryList {
    QVector<QString> lines;
    int placings = 0;
};

struct UsageChoice {
    bool nowOnly = false; // "NOW": placings with an empty OUT date
    bool oneItem = false;
    qint64 item = 1;
    bool datesOnly = false;
};
// ZK100S43: placings grouped by item, within an item in the order their rows
// were made; multiple-pot placings once, under the item their event names.
HistoryList containerUsage(const Session& s, qint64 potcd, const UsageChoice& choice);

// ZK100S44: the specimen's placings by date, each with its container.
HistoryList specimenPotHistory(const Session& s, qint64 plantno, qint64 specimenno, bool nowOnly,
                               bool datesOnly);
// The specimen line of ZK100S44: name, " : " and accession number.
QString specimenLine(const Session& s, qint64 plantno, qint64 specimenno);

} // namespace mb::events
