#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>

// Remembered screen state in the database folder's settings table: one record
// per key (a screen name and two digits), per user for the per-user keys.
namespace mb::plantdata {

// One settings record.
struct SettingRecord {
    qint64 recno = 0;
    QString settingcd;
    qint64 usercd = 0;
    qint64 n1 = 0;
    qint64 n2 = 0;
    qint64 n3 = 0;
    qint64 n4 = 0;
    qint64 valuen1 = 0;
    QString c1;
    QString c2;
    bool l1 = false;
    bool l2 = false;
    bool l3 = false;
    QDate dt1;
};

// The live record of `key` (and `usercd`; 0 for the shared keys); nullopt when missing.
std::optional<SettingRecord> readSetting(const db::Database& db, const QString& key, qint64 usercd = 0);
// Writes `fields` (settings field names, e.g. "settingn1") into the record of
// `key`, inserting it with every other field blank when it is missing and
// `create` is set. Gives false, writing nothing, when the record is missing
// and not to be made. Throws DbError on a read-only database.
bool writeSetting(const db::Database& db, const QString& key, const QVariantMap& fields, bool create,
                  qint64 usercd = 0);

// A gardener and garden area, as remembered or handed over.
struct GardenView {
    qint64 grno = 0;
    qint64 gnareacd = 0;
};

// Before the garden photo browser opens: settingL1 true, settingN1 grno,
// settingN2 gnareacd and settingC1 `caller` in the caller's record `key`
// (ZK604S0102, ZK629S0102); the record is made when missing. Does nothing on a
// read-only database; gives whether it wrote.
bool handOverToPhotoBrowser(const Session& s, const QString& key, const GardenView& view,
                            const QString& caller = QString());
// The browser's side: when the hand-over of `key` is waiting (settingL1 true)
// clears it at once and gives the view; nothing otherwise. On a read-only
// database the flag cannot be cleared and nothing is taken.
std::optional<GardenView> takePhotoBrowserHandOver(const Session& s, const QString& key);

} // namespace mb::plantdata
