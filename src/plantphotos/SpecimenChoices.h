#pragma once

#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}

// The specimen chooser of the plant photo manager: a first row for all the
// plant's photos, then one row per specimen, in text order.
namespace mb::plantphotos {

struct SpecimenChoice {
    QString text;
    qint64 specimenNo = 0; // 0 on the first row
    qint64 recno = 0;
    QString accession;
    QString location;
};

inline const QString kAllSpecimens = QStringLiteral(" Show photos for All specimens");

// `grno` is the caller's gardener: its areas show without its name.
QVector<SpecimenChoice> specimenChoices(const db::Database& db, qint64 plantno, qint64 grno,
                                        const QString& datefmt);

} // namespace mb::plantphotos
