/*
 * Turns the raw text and caret of a name box into the text to show, the new caret and any hybrid
 * mark. The functions keep no state, so each call works from its arguments alone. While typing,
 * blanks are tidied before a mark or quote is looked for, and whatever is taken off the front
 * moves the caret back by as much. Leaving a box trims both ends and, for a cultivar, also applies
 * the length limit.
 */
#include "plantadd/NameEntry.h"

#include "plantdata/PlantIdentity.h"
#include "platform/db/TextRules.h"

namespace mb::plantadd {

using plantdata::kCultivarWidth;
using plantdata::kGraftMark;
using plantdata::kIntergenericMark;
using plantdata::properCase;

namespace {

QString leftTrimmed(const QString& s)
{
    int i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

bool startsWithCrossMark(const QString& t)
{
    // The blank is required, so that a name such as "Xanthium" is not read as a mark followed by
    // "anthium".
    return t.size() >= 2 &&
           (t.at(0) == QLatin1Char('x') || t.at(0) == QLatin1Char('X') || t.at(0) == kIntergenericMark) &&
           t.at(1) == QLatin1Char(' ');
}

// Trailing blanks cut to one, kept only while the caret is past the text.
QString oneTrailingBlank(const QString& s, int caret)
{
    const QString body = text::rtrim(s);
    if (body.size() == s.size())
        return s;
    // With "alba" and three blanks, a caret at 7 gives "alba " so that another word can follow; a
    // caret at 3 gives "alba".
    return caret > body.size() ? body + QLatin1Char(' ') : body;
}

// Drops leading blanks and moves the caret with the text.
void dropLeading(QString& t, int& caret)
{
    const QString rest = leftTrimmed(t);
    // A caret within the dropped blanks would go negative, so it stops at 0.
    caret = std::max(0, caret - int(t.size() - rest.size()));
    t = rest;
}

} // namespace

FinderGenus typeFinderGenus(const QString& text, int caret)
{
    // The clamp matters for a negative caret, since left() would then return the whole text.
    QString t = properCase(leftTrimmed(text.left(std::clamp(caret, 0, int(text.size())))));
    // A lone "x " must keep its blank, or the cross mark would no longer be recognised below.
    if (!startsWithCrossMark(t) && !t.startsWith(QStringLiteral("+ ")))
        t = text::rtrim(t);
    FinderGenus g;
    if (startsWithCrossMark(t)) {
        g.mark = QString(kIntergenericMark);
        g.searchText = properCase(t.mid(2).trimmed());
        g.text = QStringLiteral("x ") + g.searchText;
    } else if (t.startsWith(kGraftMark)) {
        g.mark = QString(kGraftMark);
        g.searchText = properCase(leftTrimmed(t.mid(1)));
        g.text = QStringLiteral("+ ") + g.searchText;
    } else {
        g.searchText = t;
        g.text = t;
    }
    return g;
}

QString finderGenusWithMark(const QString& text, const QString& mark)
{
    // Any old mark comes off first, so a changed check box replaces it rather than adding a
    // second; an empty mark leaves the bare name.
    QString t = leftTrimmed(text);
    if (startsWithCrossMark(t))
        t = t.mid(2);
    else if (t.startsWith(kGraftMark))
        t = leftTrimmed(t.mid(1));
    if (mark == QString(kIntergenericMark))
        return QStringLiteral("x ") + t;
    if (mark == QString(kGraftMark))
        return QString(kGraftMark) + t;
    return t;
}

// Text after the caret is discarded: "Rosa alba" with the caret at 4 gives "Rosa", and the caret
// ends up behind it.
Typed typeAddGenus(const QString& text, int caret)
{
    QString t = properCase(leftTrimmed(text.left(std::clamp(caret, 0, int(text.size())))));
    if (!t.startsWith(QStringLiteral("X ")) && !t.startsWith(QStringLiteral("+ "))) {
        const QString body = text::rtrim(t);
        if (body.size() < t.size())
            t = body + QLatin1Char(' ');
    }
    Typed r;
    if (startsWithCrossMark(t)) {
        r.mark = QString(kIntergenericMark);
        t = leftTrimmed(t.mid(2));
    } else if (t.startsWith(kGraftMark)) {
        r.mark = QString(kGraftMark);
        // A mark typed hard against the name left its first letter small.
        t = properCase(leftTrimmed(t.mid(1)));
    }
    r.markTyped = !r.mark.isEmpty();
    r.text = t;
    r.caret = int(t.size());
    return r;
}

Typed typeSpecies(const QString& text, int caret)
{
    Typed r;
    QString t = oneTrailingBlank(text, caret);
    // Trailing blanks may just have gone, so the caret is brought back inside the text before the
    // leading ones are counted.
    caret = std::min(caret, int(t.size()));
    dropLeading(t, caret);
    // Lower case comes before the mark test, so "X " counts too. For "  X alba" with the caret at
    // 8, the blanks leave 6 and the mark leaves "alba" with the caret at 4.
    t = t.toLower();
    if (t.startsWith(QStringLiteral("x "))) {
        t.remove(0, 2);
        caret = std::max(0, caret - 2);
        r.mark = QString(kIntergenericMark);
        r.markTyped = true;
    }
    r.text = t;
    r.caret = caret;
    return r;
}

Typed typeCultivar(const QString& text, int caret)
{
    Typed r;
    QString t = oneTrailingBlank(text, caret);
    caret = std::min(caret, int(t.size()));
    dropLeading(t, caret);
    // Only an opening quote goes here; a closing one stays in the box until leaveCultivar()
    // removes it.
    if (t.startsWith(QLatin1Char('\''))) {
        t.remove(0, 1);
        caret = std::max(0, caret - 1);
    }
    r.text = t;
    r.caret = caret;
    return r;
}

QString CultivarLeft::shown() const
{
    return name.isEmpty() ? QString() : QLatin1Char('\'') + name + QLatin1Char('\'');
}

CultivarLeft leaveCultivar(const QString& text, bool proper)
{
    QString t = text.trimmed();
    // Trimming in each round reaches quotes that stand behind blanks; text of nothing but quotes
    // ends up empty, which stops both loops.
    while (t.startsWith(QLatin1Char('\'')))
        t = t.mid(1).trimmed();
    while (t.endsWith(QLatin1Char('\'')))
        t = t.chopped(1).trimmed();
    CultivarLeft r;
    // Measured without the outer quotes, so 40 characters between quotes still fit. The cut can
    // fall just after a word, hence the second trim.
    if (t.size() > kCultivarWidth) {
        t = text::rtrim(t.left(kCultivarWidth));
        r.cut = true;
    }
    r.name = proper ? properCase(t) : t;
    return r;
}

QString cultivarTooLongMessage()
{
    return QStringLiteral("Cultivar Name is too long to fit\n\nMaximum characters allowed is %1\n"
                          "The Cultivar Name has been truncated to maximum length")
        .arg(kCultivarWidth);
}

QString leaveProper(const QString& text, bool proper)
{
    const QString t = text.trimmed();
    return proper ? properCase(t) : t;
}

} // namespace mb::plantadd
