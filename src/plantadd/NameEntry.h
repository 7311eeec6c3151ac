#pragma once

#include <QString>

// How the name boxes of the finder and of the add screen treat what is typed:
// each keystroke gives the box's new text and caret, and leaving a box gives
// its final text. Pure text rules, kept apart from the widgets.
namespace mb::plantadd {

// A box's text after a keystroke, with its caret and the hybrid mark read.
struct Typed {
    QString text;
    int caret = 0;
    QString mark;           // empty, the multiplication sign or "+"
    bool markTyped = false; // the text carried a mark (the add screen's species box: "x ")
};

// The finder's genus box: cut at the caret, leading blanks dropped, proper
// case; trailing blanks dropped unless the text begins with a mark. A mark is
// shown as "x " or "+ " before the rest; `searchText` is the name without it.
struct FinderGenus {
    QString text;
    QString searchText;
    QString mark;
};
FinderGenus typeFinderGenus(const QString& text, int caret);
// The text the finder's genus box gets when a hybrid check box changes.
QString finderGenusWithMark(const QString& text, const QString& mark);

// The add screen's genus box: the text up to the caret, left-trimmed, proper
// case, at most one trailing blank; a leading mark is taken off the text.
Typed typeAddGenus(const QString& text, int caret);

// The add screen's species box: lower case, trailing blanks cut to one (kept
// only with the caret past the text); a leading "x " makes a hybrid species.
Typed typeSpecies(const QString& text, int caret);

// The add screen's cultivar box while typing: trailing blanks cut to one,
// left-trimmed, a leading single quote dropped.
Typed typeCultivar(const QString& text, int caret);

// Leaving the cultivar box: the name without its quotes (and the blanks next
// to them), cut to 40 characters, in proper case when asked. `cut` tells that
// it was longer.
struct CultivarLeft {
    QString name; // without quotes
    bool cut = false;
    QString shown() const; // between single quotes; empty for no name
};
CultivarLeft leaveCultivar(const QString& text, bool proper);

// The notice of a cultivar name cut to fit.
QString cultivarTooLongMessage();

// Leaving the common name and colour boxes: proper case when asked, trimmed.
QString leaveProper(const QString& text, bool proper);

} // namespace mb::plantadd
