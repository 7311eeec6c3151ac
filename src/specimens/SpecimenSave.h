#pragma once

#include "specimens/Accession.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mb {
class Session;
class Prompter;
} // namespace mb
namespace mb::db {
class Database;
}

// Add, Apply Changes and Delete Specimen of the specimen profile. Each runs
// its checks in a fixed order (the first failure shows its message and
// names the control to put the focus on), asks its questions, and then
// writes in one transaction: the specimen, its batch, its history row and
// the garden quantities, with its numbers taken and the accession, name and
// batch tests made again inside it.
namespace mb::specimens {

// What the profile's pages hold when a save runs.
struct SpecimenForm {
    qint64 plantno = 0;
    QString gardref;
    QString specimende;
    QDate purchasedt;
    QDate planteddt;
    int smnsqty = 1;
    double cost = 0;
    int costqty = 1;
    double sellprice = 0;
    int sellqty = 1;
    int seedsown = 0;
    QString ordercd;
    QString smnheight;
    QString smnspread;
    QString remarks;
    std::optional<int> origincd; // nothing: no origin row chosen
    int stylecd = 0;             // the chosen style, 0 for none
    bool stylesOffered = false;  // container logging on and styles there
    qint64 grno = 0;             // the chosen location (0, 0: none)
    qint64 gnareacd = 0;
    qint64 suppliercd = 0;
    AccessionFields accession; // the year, acquisition, letter and sequence fields
    int showfrom = 0;
    int showto = 0;
    bool perished = false;
    bool removed = false;
    bool didnotgerm = false;
    bool lasts1year = false;
    QString batchref; // the details page's batch reference
    int batchQty = 0; // the batch page's quantity box
    int histFrom = 0; // the history row's seasons on the page
    int histTo = 0;
};

// What the profile loaded before the save.
struct SpecimenLoaded {
    qint64 recno = 0;
    qint64 ogrno = 0;
    qint64 ognareacd = 0;
    int oqty = 0;
    QString name;          // the stored specimen name
    qint64 batchno = 0;    // 0: none
    qint64 batchRecno = 0; // its batches row; 0 when there is none (or it is missing)
    qint64 histRecno = 0;  // the history row on show, 0 when none
};

struct SaveOutcome {
    bool saved = false;
    QString focus;    // the control to put the cursor in after a refusal
    qint64 recno = 0; // the specimen written
    bool historyAdded = false;
    int batchQty = -1; // the batch quantity raised to, -1 when untouched
};

// The number fields a style stores (the table of the accession Part).
AccessionFields storedAccession(const AccessionStyle& style, const AccessionFields& fields);

// Add. `form` takes what the save corrects (the last season, quantities).
SaveOutcome addSpecimen(const Session& s, Prompter& prompter, SpecimenForm& form);
// Apply Changes for the specimen `loaded` describes; the questions about the
// batch quantity and the history row come before anything is written.
SaveOutcome changeSpecimen(const Session& s, Prompter& prompter, SpecimenForm& form,
                           const SpecimenLoaded& loaded);
// What Apply Changes tells once the profile has loaded the specimen again:
// the first season still to give, and the history row to finish.
void changedMessages(Prompter& prompter, const SaveOutcome& outcome, int showfrom);
// Delete Specimen after its question, with everything that hangs on it.
SaveOutcome deleteSpecimen(const Session& s, Prompter& prompter, const SpecimenLoaded& loaded);
// The cascade alone (the transaction is the caller's): the specimen, its
// garden quantity, a batch left empty with its task links, its events with
// their multiple pots and the fills and fill photos no other live event
// uses, and its to-do items.
void deleteSpecimenRows(const db::Database& db, qint64 recno);

} // namespace mb::specimens
