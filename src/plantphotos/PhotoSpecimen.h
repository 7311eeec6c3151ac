#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The specimen that a plant photo shows, as the photo detail screens show
// it beside the photo, and the few of its fields they let the user change.
namespace mb::plantphotos {

struct PhotoSpecimen {
    qint64 recno = 0;
    qint64 specimenNo = 0;
    QString line; // "SPECIMEN:- " accession " : " name
    QString gardref, name, remarks, ordercd, batchref;
    QDate purchasedt, planteddt, dieddt;
    int qty = 0;
    QString gardener, area, source, origin; // or the texts of a missing row
};

inline const QString kNoSpecimenLinked = QStringLiteral("NO SPECIMENS LINKED TO THIS PHOTO");
inline const QString kSpecimenMissing = QStringLiteral("Record not found in SPECIMEN");

// The live specimen at `recno`; nothing when it is gone.
std::optional<PhotoSpecimen> photoSpecimen(const db::Database& db, qint64 recno);

// The record of the plant's live specimen of this number, 0 none.
qint64 specimenRecno(const db::Database& db, qint64 plantno, qint64 specimenNo);

// The page-3 and page-4 saves of the specimen shown; each refuses a
// read-only database (told) and a specimen that has gone.
bool saveSpecimenRemarks(const Session& s, Prompter& prompter, qint64 recno, const QString& remarks);

struct SpecimenDates {
    QDate purchasedt, planteddt;
    std::optional<QDate> dieddt; // nothing: the perished date is left as it is
    QString ordercd;
};
bool saveSpecimenDates(const Session& s, Prompter& prompter, qint64 recno, const SpecimenDates& d);

} // namespace mb::plantphotos
