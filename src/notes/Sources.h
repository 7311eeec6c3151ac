#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// The reference sources (artsourc) that notes quote as " [12]": looking one
// up from a selection, and the lines of the source picker.
namespace mb::notes {

struct Source {
    qint64 bookmagno = 0;
    QString bookormag; // B book, M magazine, O other document
    QString author;    // as stored
    QString title;     // as stored
    QString abrcode;
};

// The live source of a number; nothing when there is none.
std::optional<Source> findSource(const db::Database& db, qint64 bookmagno);

// What "Show" tells about a selection of the notes.
struct SourceShown {
    QString text;  // the message
    QString title; // "Hint" or "Source Details"
    // The reference text of the digits as selected, when the source is
    // there: the source box and the last reference take it.
    QString reference;
};
SourceShown showSource(const db::Database& db, const QString& selection);

// The picker's orders: by title (the order at opening), by number, by author.
enum class SourceOrder { Title, Number, Author };

struct SourceLine {
    QString text; // the number right-aligned in four, author and title as stored
    qint64 bookmagno = 0;
};
// One line per source in the order asked (equal keys by number, capital and
// small letters sorting together); the single line "None" with `initno` when
// there is no source.
QVector<SourceLine> sourceLines(const db::Database& db, SourceOrder order, qint64 initno);

} // namespace mb::notes
