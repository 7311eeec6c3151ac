/*
 * Reads and writes single records of the settings table, and builds on them a one-shot message to
 * the garden photo browser. The sender stores a view and raises settingl1 through writeSetting;
 * the receiver reads the record, lowers the flag and returns the view. Both sides use the default
 * usercd 0, so they meet in the same record.
 */
#include "plantdata/Settings.h"

#include "frame/ReadOnly.h"
#include "platform/db/Database.h"

namespace mb::plantdata {

namespace {

constexpr char kTable[] = "settings";

// Picks the lowest live recno, as readSetting does, so with duplicates a write lands in the record
// that is read back.
std::optional<qint64> recordOf(const db::Database& db, const QString& key, qint64 usercd)
{
    const QVariant r =
        db.scalar(QStringLiteral("SELECT recno FROM settings WHERE deleted = 0 AND settingcd = ? "
                                 "AND usercd = ? ORDER BY recno LIMIT 1"),
                  {key, usercd});
    if (!r.isValid() || r.isNull())
        return std::nullopt;
    return r.toLongLong();
}

} // namespace

std::optional<SettingRecord> readSetting(const db::Database& db, const QString& key, qint64 usercd)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, settingcd, usercd, settingn1, settingn2, settingn3, settingn4, valuen1, settingc1, "
        "settingc2, settingl1, settingl2, settingl3, settingdt1 FROM settings "
        "WHERE deleted = 0 AND settingcd = ? AND usercd = ? ORDER BY recno LIMIT 1"));
    // Parameters count from 1 but result columns from 0; the reads below depend on the SELECT's
    // column order.
    st.bind(1, key).bind(2, usercd);
    if (!st.next())
        return std::nullopt;
    SettingRecord r;
    r.recno = st.integer(0);
    r.settingcd = st.text(1);
    r.usercd = st.integer(2);
    r.n1 = st.integer(3);
    r.n2 = st.integer(4);
    r.n3 = st.integer(5);
    r.n4 = st.integer(6);
    r.valuen1 = st.integer(7);
    r.c1 = st.text(8);
    r.c2 = st.text(9);
    r.l1 = st.integer(10) != 0;
    r.l2 = st.integer(11) != 0;
    r.l3 = st.integer(12) != 0;
    // Empty or malformed text gives an invalid QDate.
    r.dt1 = QDate::fromString(st.text(13), Qt::ISODate);
    return r;
}

bool writeSetting(const db::Database& db, const QString& key, const QVariantMap& fields, bool create,
                  qint64 usercd)
{
    db.requireWritable(QLatin1String(kTable));
    db::Transaction tx(db);
    if (const auto recno = recordOf(db, key, usercd)) {
        db.update(QLatin1String(kTable), *recno, fields);
    } else {
        if (!create)
            return false;
        // Key and user go in after the copy, so they override entries of the same name in
        // `fields`.
        QVariantMap row = fields;
        row.insert(QStringLiteral("settingcd"), key);
        row.insert(QStringLiteral("usercd"), usercd);
        db.insert(QLatin1String(kTable), row);
    }
    tx.commit();
    return true;
}

bool handOverToPhotoBrowser(const Session& s, const QString& key, const GardenView& view,
                            const QString& caller)
{
    if (!writable(s))
        return false;
    QVariantMap fields{{QStringLiteral("settingl1"), true},
                       {QStringLiteral("settingn1"), view.grno},
                       {QStringLiteral("settingn2"), view.gnareacd}};
    // Without a caller, an existing record keeps its earlier settingc1.
    if (!caller.isEmpty())
        fields.insert(QStringLiteral("settingc1"), caller);
    return writeSetting(s.data(), key, fields, true);
}

std::optional<GardenView> takePhotoBrowserHandOver(const Session& s, const QString& key)
{
    if (!writable(s))
        return std::nullopt;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    const auto r = readSetting(db, key);
    if (!r || !r->l1)
        return std::nullopt;
    // Used once: cleared before anything acts on it.
    db.update(QLatin1String(kTable), r->recno, {{QStringLiteral("settingl1"), false}});
    tx.commit();
    // `r` was read before the update. Handing over grno 12, area 3 gives {12, 3} here; a second
    // take finds settingl1 false and gives nothing.
    return GardenView{r->n1, r->n2};
}

} // namespace mb::plantdata
