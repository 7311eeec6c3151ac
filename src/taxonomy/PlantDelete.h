#pragma once

#include "frame/PlantTrace.h"
#include "taxonomy/Usage.h"

#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// Deleting a plant with everything that belongs to it alone; its genus and
// species go with their last plant. The question comes first, then the whole
// cascade is one transaction.
namespace mb::taxonomy {

// What the question tells before anything is deleted.
struct DeleteFacts {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    int plantcount = 0;    // plants of the genus, this one included
    bool oneOldSC = false; // no other plant of the genus has its species code
    bool hasdivs = false;
    bool hasPlantNotes = false;
    bool hasREVUS = false;
    bool hasEVENTS = false;
    bool hasTASKS = false;
    bool hasgendata = false; // the genus row has genus notes
    bool hasspdata = false;  // the species row has species notes
    bool haspecimen = false;
    bool isincatalogs = false;
};

// None when the plant is not there.
std::optional<DeleteFacts> deleteFacts(const db::Database& db, qint64 plantno);

// The question's text from the facts and what the usage lists found.
QString deleteQuestion(const DeleteFacts& facts, const UsageFlags& usage);

// The older web-site and catalogue tables a delete clears when the database has them.
const QStringList& optionalPlantTables();

// The whole cascade in one transaction, with no message; false when the plant
// was gone by then (nothing is written). `genusRowMissing` tells that the
// last plant's genus had no row to delete.
bool deleteCascade(const Session& s, const DeleteFacts& facts, bool* genusRowMissing = nullptr);

enum class DeleteEnd { Deleted, ReadOnly, NotFound, Cancelled, Vanished };

// The Delete button: the read-only refusal, the question, the cascade and
// its messages. `trace` is kept when the session's devmode is on.
DeleteEnd deletePlant(const Session& s, Prompter& prompter, qint64 plantno, const UsageFlags& usage,
                      PlantTrace* trace = nullptr);

} // namespace mb::taxonomy
