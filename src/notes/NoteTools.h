#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <optional>

// What the note tools do to a note, as plain functions over its text as
// stored: positions count characters from 0, and the insertion point of a
// selection is its start. The screens only carry the results to their boxes.
namespace mb::notes {

// A run of characters of the text.
struct Span {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
    bool operator==(const Span&) const = default;
};

// A selection freed of its line breaks, for the address and find boxes: the
// selection without leading and trailing spaces loses its breaks one at a
// time, carriage returns first and then line feeds; a break past half the
// text's length cuts the text before it, any other drops the text up to and
// including it. So a selection of several lines comes down to one of them.
QString withoutLineBreaks(const QString& selection);

// The first run of decimal digits in a text; empty when it has none.
QString firstDigits(const QString& text);
// The quote of a reference source in a note: a space and the number in
// square brackets, " [12]".
QString referenceText(const QString& digits);

// "Web Address": the last web address (http:// or https://) that lies wholly
// before the insertion point, or the last of the text when there is none,
// found backwards. An insertion point at the very start searches the whole
// text. The address ends before the first space or line break after it.
struct AddressFound {
    bool wrapped = false; // none before the insertion point: the search went on from the end
    std::optional<Span> span;
    QString address;
};
AddressFound findWebAddress(const QString& text, int insertion);

// The right-click pick-up: the word at the insertion point, from just after
// the nearest space or line break before it to just before the nearest one
// after it (to the end of the text, trailing spaces left out, when there is
// none). Nothing for an empty word.
std::optional<Span> wordAt(const QString& text, int insertion);

// ">Find " and "Find<", capital and small letters counting as equal. The
// find text is taken without leading and trailing spaces; an empty one is
// never found. Forwards: with nothing selected from the insertion point on;
// with a selection (the last find) from one character past its start, so
// the search moves on to the next. Backwards: the last occurrence that lies
// wholly before the insertion point; at the very start, before the length of
// the text without its leading and trailing spaces. Neither starts again at
// the other end.
std::optional<Span> findForward(const QString& text, Span selection, const QString& find);
std::optional<Span> findBackward(const QString& text, int insertion, const QString& find);

// "GET": a chosen file's path written into the note. After the start, at the
// insertion point followed by a carriage return, the text after it kept up to
// its last character that is not a space; at the very start, at the end of
// the note with nothing between. `cursor` is just after the path.
struct Inserted {
    QString text;
    int cursor = 0;
};
Inserted insertFileName(const QString& text, int insertion, const QString& path);

// The one row the notes are printed from, its texts cut to their widths.
struct NotesPrintRow {
    QString plname;   // 50: the name line
    QString datamode; // 60: the heading
    QString colour;   // 30
    QString artnotes; // the notes

    static NotesPrintRow of(const QString& plname, const QString& datamode, const QString& colour,
                            const QString& notes);
};
// The notes' report through `layout` (ZK004R04 from the notes editor,
// ZK022R01 from the knowledge-notes screens).
Report notesReport(const QString& layout, const NotesPrintRow& row);

// Cuts a text to a field's width.
QString cutTo(const QString& text, int width);

} // namespace mb::notes
