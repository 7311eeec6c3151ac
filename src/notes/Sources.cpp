/*
 * Reads sources from artsourc, leaving out rows marked deleted, and turns them into messages and
 * picker lines. Both queries start from one column list and go through one row reader, so the list
 * and the reader must change together. Showing a source runs from the selection through its first
 * digits to the lookup by number; each step that fails ends in a hint with an empty reference.
 */
#include "notes/Sources.h"

#include "frame/FieldWidths.h"
#include "notes/NoteTools.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::notes {

namespace {

// Ends in a blank so that a WHERE can follow directly. The column order is the one sourceAt reads
// by position.
constexpr char kSourceColumns[] = "SELECT bookmagno, bookormag, author, title, abrcode FROM artsourc ";

Source sourceAt(const db::Statement& st)
{
    return {st.integer(0), st.text(1), st.text(2), st.text(3), st.text(4)};
}

// A text padded to its field's width, as a fixed-width field holds it.
QString asStored(const QString& text, const char* field)
{
    const int width = fields::layout(QStringLiteral("artsourc"), QLatin1String(field)).width;
    // Pads but doesn't cut: a text longer than its field keeps its full length.
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

} // namespace

std::optional<Source> findSource(const db::Database& db, qint64 bookmagno)
{
    // Should several live rows share a number, the one with the lowest recno wins.
    db::Statement st =
        db.prepare(QLatin1String(kSourceColumns) %
                   QLatin1String("WHERE bookmagno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, bookmagno);
    if (!st.next())
        return std::nullopt;
    return sourceAt(st);
}

SourceShown showSource(const db::Database& db, const QString& selection)
{
    const QString again = QStringLiteral("Highlight Source reference in the notes above and try again");
    if (selection.isEmpty())
        return {QStringLiteral("No Text selected\n\n") % again, QStringLiteral("Hint"), {}};
    const QString digits = firstDigits(selection);
    if (digits.isEmpty())
        return {QStringLiteral("No numbers in selected text\n\n") % again, QStringLiteral("Hint"), {}};
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    // Digits too long for a 64-bit number fail to convert and get the same message as a number
    // without a record.
    const std::optional<Source> source = ok ? findSource(db, number) : std::nullopt;
    if (!source)
        return {QStringLiteral("Ref:- ") % digits %
                    QLatin1String("\n\nNo matching record found in SOURCE\n\nTry again"),
                QStringLiteral("Hint"),
                {}};
    // The reference is built from the digits as selected, not from the number: "[007]" looks up 7
    // but gives " [007]".
    return {QStringLiteral("Ref:- ") % digits % QLatin1String("\n\nAuthor:- ") % source->author %
                QLatin1String("\n\nTitle:-") % source->title,
            QStringLiteral("Source Details"), referenceText(digits)};
}

QVector<SourceLine> sourceLines(const db::Database& db, SourceOrder order, qint64 initno)
{
    struct Row {
        Source source;
        QString key;
    };
    QVector<Row> rows;
    db::Statement st = db.prepare(QLatin1String(kSourceColumns) % QLatin1String("WHERE deleted = 0"));
    while (st.next()) {
        Row r{sourceAt(st), {}};
        // Upper-case keys are made once per row rather than at each comparison. For the number
        // order the key stays empty and the comparison passes over it.
        if (order == SourceOrder::Title)
            r.key = r.source.title.toUpper();
        else if (order == SourceOrder::Author)
            r.key = r.source.author.toUpper();
        rows.append(std::move(r));
    }
    std::sort(rows.begin(), rows.end(), [order](const Row& a, const Row& b) {
        if (order != SourceOrder::Number && a.key != b.key)
            return a.key < b.key;
        // std::sort doesn't keep equal rows in place, so the number settles the order of equal
        // titles or authors.
        return a.source.bookmagno < b.source.bookmagno;
    });
    QVector<SourceLine> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out.append({QStringLiteral("%1").arg(r.source.bookmagno, 4) % QLatin1Char(' ') %
                        asStored(r.source.author, "author") % QLatin1Char(' ') %
                        asStored(r.source.title, "title"),
                    r.source.bookmagno});
    if (out.isEmpty())
        out.append({QStringLiteral("None"), initno});
    return out;
}

} // namespace mb::notes
