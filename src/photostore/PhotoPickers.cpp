/*
 * Turns pick-list rows and typed text into what a photo row stores. A chosen row passes through
 * chosenPerson, which drops rows outside the list and the session's no-record placeholder, and
 * storedNumber reduces the rest to a number, 0 meaning nothing chosen. Nothing is kept between
 * calls.
 */
#include "photostore/PhotoPickers.h"

namespace mb::photostore {

QString withText(const QString& description, const QString& text, InsertAt at)
{
    if (at == InsertAt::Beginning)
        return text + kLineBreak + description + kLineBreak;
    return description + kLineBreak + text + kLineBreak;
}

QString withDateLine(const QString& description, const QString& dateLine, InsertAt at)
{
    if (at == InsertAt::Beginning)
        return dateLine + kLineBreak + description;
    return description + kLineBreak + dateLine;
}

QString shownDescription(const QString& stored)
{
    QString out = stored;
    // Pairs go first: replacing lone carriage returns first would turn one CR LF break into two
    // line feeds.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(kLineBreak, QLatin1Char('\n'));
    return out;
}

QString storedDescription(const QString& shown)
{
    QString out = shown;
    out.replace(QLatin1Char('\n'), kLineBreak);
    return out;
}

QVector<photostore::Match> lookUp(const db::Database& db, photostore::PeopleKind kind, const QString& typed)
{
    // Trimming serves the count only; the search gets the text with its blanks.
    if (typed.trimmed().size() < 2)
        return {};
    return photostore::peopleMatches(db, kind, typed);
}

int rowOfNumber(const PickList& rows, qint64 number)
{
    // A key that is not a number reads as 0, so refusing 0 here keeps it from matching.
    if (number <= 0)
        return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].key.toLongLong() == number)
            return i;
    return -1;
}

int rowOfRecord(const PickList& rows, qint64 recno)
{
    if (recno <= 0)
        return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].more.value(0).toLongLong() == recno)
            return i;
    return -1;
}

std::optional<ChosenPerson> chosenPerson(const Session& s, const PickList& rows, int row)
{
    if (row < 0 || row >= rows.size())
        return std::nullopt;
    const QVariant recno = rows[row].more.value(0);
    if (s.isNoRecord(rows[row].key) || s.isNoRecord(recno))
        return std::nullopt;
    return ChosenPerson{rows[row].key.toLongLong(), recno.toLongLong()};
}

qint64 storedNumber(const Session& s, const PickList& rows, int row)
{
    const std::optional<ChosenPerson> p = chosenPerson(s, rows, row);
    return p ? p->number : 0;
}

} // namespace mb::photostore
