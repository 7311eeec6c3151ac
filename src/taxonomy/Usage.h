#pragma once

#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}

// Where a plant is used: its garden areas, photos and article links, as the
// rename screen lists them, with the flags its Delete question reads.
namespace mb::taxonomy {

struct UsageRow {
    enum class Kind { None, Garden, Photo, Article }; // None: placeholder or separator
    QString text;
    qint64 key1 = 0; // gardener, photo or article number; initno for none
    qint64 key2 = 0; // garden area; initno for none
    Kind kind = Kind::None;
};

// Flags that only ever turn on while a screen is open.
struct UsageFlags {
    bool hasgard = false;  // a garden area was listed
    bool hasepics = false; // a stored (embedded) picture
    bool haslpics = false; // a photo file on disk
    bool hasarts = false;  // an article link
};

struct UsagePlant {
    qint64 plantno = 0;
    QString genus;
    QString comname;
};

class UsageList {
public:
    UsageList(const db::Database& db, qint64 initno) : db_(db), initno_(initno) { resetToNone(); }

    // The single "None" row.
    void resetToNone(); // initusag
    // Garden areas from row 1 on; the list is left alone when there are none.
    void addAreaRows(const UsagePlant& plant); // gardusag
    // Photos after row jx (0 writes over the placeholder).
    void addPhotoRows(const UsagePlant& plant, int jx); // photousag
    // A row of hyphens after a real row.
    void addSeparatorRow();                               // sepusag
    void addArticleRows(const UsagePlant& plant, int jx); // articleusag

    // "All": areas, photos and articles with separators between them.
    void fillAll(const UsagePlant& plant);
    // One kind only, starting from the "None" row.
    void fillGardens(const UsagePlant& plant);
    void fillPhotos(const UsagePlant& plant);
    void fillArticles(const UsagePlant& plant);

    const QVector<UsageRow>& rows() const { return rows_; }
    const UsageFlags& flags() const { return flags_; }

private:
    bool placeholderOnly() const { return rows_.size() == 1 && rows_[0].kind == UsageRow::Kind::None; }
    void write(int& jx, UsageRow row);

    const db::Database& db_;
    qint64 initno_;
    QVector<UsageRow> rows_;
    UsageFlags flags_;
};

} // namespace mb::taxonomy
