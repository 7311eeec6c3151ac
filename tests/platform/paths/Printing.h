#pragma once

#include <QString>

#include <ostream>

// Readable failures: gtest finds this by the argument's namespace.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
