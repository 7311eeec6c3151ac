#pragma once

#include "frame/Session.h"

#include <optional>

// Reading the session's pick lists by row and by key. Rows count from 1, as
// the session's chosen rows (grindx, areaindx, ...) do; 0 stands for none.
namespace mb {

// The row `row` of `list`; nullptr past either end.
const PickRow* pickRowAt(const PickList& list, int row);

// The shown text of row `row`; empty past either end.
QString textAt(const PickList& list, int row);

// The key of row `row` as a number; nothing past either end or when the key
// is no number (a text key). The bare placeholder a fresh session starts
// with (key false) reads 0.
std::optional<qint64> keyAt(const PickList& list, int row);

// The record number of row `row`: as keyAt, and nothing for the session's
// no-record key either (the placeholder of a filled list).
std::optional<qint64> recordAt(const Session& s, const PickList& list, int row);

// The row holding the number `key`; 0 when no row does. A true/false key
// (the fresh placeholder) is no number here.
int rowOf(const PickList& list, qint64 key);
// The row of the record number `key`; 0 when no row holds it and for the
// session's no-record key.
int recordRowOf(const Session& s, const PickList& list, qint64 key);
// The row whose key equals `key` (text keys, or a key as stored); 0 when none.
int rowOf(const PickList& list, const QVariant& key);

// Which row a look-up gives when several rows hold the key.
enum class Ties { First, Last };
// The row whose key, read as text without its outer blanks, equals `code`
// (a code as the tables store it); 0 when none does and when `code` is
// empty. `ties` says which row wins when several hold the code.
int rowOfCode(const PickList& list, const QString& code, Ties ties = Ties::First);

// The gardener and area of the main windows' chosen rows (grindx of gr,
// areaindx of area) as numbers, for a screen that takes them as keys; 0 for
// none.
qint64 chosenGardener(const Session& s);
qint64 chosenArea(const Session& s);

// True when the list is its lone no-record row: a list filled from the
// database that found nothing. Not for an empty list, nor for the bare
// placeholder a fresh session starts with.
bool holdsOnlyPlaceholder(const Session& s, const PickList& list);

} // namespace mb
