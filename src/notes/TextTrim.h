#pragma once

#include <QString>

namespace mb::notes {

// Without leading and trailing spaces (blanks only: tabs and breaks stay).
QString trimSpaces(const QString& text);
// Without trailing spaces.
QString rtrimSpaces(const QString& text);

} // namespace mb::notes
