/*
 * Reads a live plant by its number and carries its fields into the session's plant variables.
 * makePlantCurrent replaces the plant in hand with what plantRecord returns, while
 * keepPlantInHandTrue only refreshes that plant after a write.
 */
#include "plantdata/CurrentPlant.h"

#include "frame/Session.h"
#include "platform/db/Database.h"

namespace mb::plantdata {

std::optional<QVariantMap> plantRecord(const db::Database& db, qint64 plantno, qint64* recno)
{
    db::Statement st = db.prepare(
        QStringLiteral("SELECT * FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return std::nullopt;
    QVariantMap fields;
    for (int c = 0; c < st.columnCount(); ++c) {
        const QString name = st.columnName(c).toLower();
        // The record number goes out by pointer and the deleted mark is dropped, so
        // makePlantCurrent does not set either as a plant variable.
        if (name == QLatin1String("recno")) {
            if (recno)
                *recno = st.integer(c);
        } else if (name != QLatin1String("deleted")) {
            fields.insert(name, st.value(c));
        }
    }
    return fields;
}

qint64 makePlantCurrent(Session& s, qint64 plantno)
{
    qint64 recno = 0;
    const std::optional<QVariantMap> fields = plantRecord(s.data(), plantno, &recno);
    if (!fields)
        return 0;
    for (auto it = fields->cbegin(); it != fields->cend(); ++it)
        s.setPlant(it.key(), it.value());
    return recno;
}

void keepPlantInHandTrue(Session& s, qint64 plantno, const QVariantMap& written)
{
    if (s.plant(QStringLiteral("plantno")).toLongLong() != plantno)
        return;
    // The key is compared without regard to case, because the caller's names need not be lower
    // case as plantRecord's are.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (it.key().compare(QLatin1String("plantno"), Qt::CaseInsensitive) != 0)
            s.setPlant(it.key(), it.value());
}

} // namespace mb::plantdata
