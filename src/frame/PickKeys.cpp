/*
 * Turns rows of a pick list into keys and keys into rows. The look-ups by row go through
 * pickRowAt, which alone checks the range, so a chosen row of 0 needs no test by the caller. The
 * record variants add the session's no-record test on top of the plain ones.
 */
#include "frame/PickKeys.h"

namespace mb {

const PickRow* pickRowAt(const PickList& list, int row)
{
    // Row 1 is index 0. The pointer leads into the list itself, so it must not outlive a change to
    // that list.
    return row >= 1 && row <= list.size() ? &list.at(row - 1) : nullptr;
}

QString textAt(const PickList& list, int row)
{
    const PickRow* r = pickRowAt(list, row);
    return r ? r->text : QString();
}

std::optional<qint64> keyAt(const PickList& list, int row)
{
    const PickRow* r = pickRowAt(list, row);
    if (!r)
        return std::nullopt;
    bool ok = false;
    const qint64 k = r->key.toLongLong(&ok);
    return ok ? std::optional<qint64>(k) : std::nullopt;
}

std::optional<qint64> recordAt(const Session& s, const PickList& list, int row)
{
    const PickRow* r = pickRowAt(list, row);
    if (!r || s.isNoRecord(r->key))
        return std::nullopt;
    return keyAt(list, row);
}

int rowOf(const PickList& list, qint64 key)
{
    for (int i = 0; i < list.size(); ++i) {
        const QVariant& k = list.at(i).key;
        bool ok = false;
        // A false key would convert to 0 and match a search for 0, hence the type test. A text key
        // such as "abc" also converts to 0, but leaves ok false.
        if (k.typeId() != QMetaType::Bool && k.toLongLong(&ok) == key && ok)
            return i + 1;
    }
    return 0;
}

int recordRowOf(const Session& s, const PickList& list, qint64 key)
{
    return s.isNoRecord(key) ? 0 : rowOf(list, key);
}

int rowOf(const PickList& list, const QVariant& key)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).key == key)
            return i + 1;
    return 0;
}

int rowOfCode(const PickList& list, const QString& code, Ties ties)
{
    if (code.isEmpty())
        return 0;
    int found = 0;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).key.toString().trimmed() == code) {
            // With Ties::Last the loop runs on, and a later match overwrites this one.
            found = i + 1;
            if (ties == Ties::First)
                break;
        }
    return found;
}

bool holdsOnlyPlaceholder(const Session& s, const PickList& list)
{
    return list.size() == 1 && s.isNoRecord(list.first().key);
}

qint64 chosenGardener(const Session& s)
{
    return keyAt(s.gr, s.grindx).value_or(0);
}

qint64 chosenArea(const Session& s)
{
    return keyAt(s.area, s.areaindx).value_or(0);
}

} // namespace mb
