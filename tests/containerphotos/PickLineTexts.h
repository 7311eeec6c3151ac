#pragma once

#include "containerphotos/FillPickers.h"

#include <QStringList>

#include <string>

// The picker lines as one text, for comparing a list with its expected lines.
namespace mb::test {

inline std::string texts(const QVector<containerphotos::PickLine>& lines)
{
    QStringList out;
    for (const containerphotos::PickLine& l : lines)
        out << l.text + QLatin1Char('=') + QString::number(l.key);
    return out.join('|').toStdString();
}

inline std::string texts(const QVector<containerphotos::ContentLine>& lines)
{
    QStringList out;
    for (const containerphotos::ContentLine& l : lines)
        out << l.text;
    return out.join('|').toStdString();
}

} // namespace mb::test
