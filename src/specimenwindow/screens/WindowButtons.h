#pragma once

#include <QPushButton>
#include <QString>

namespace mb::specimenwindow {

// A push button of the specimens window: its control name, its caption, and
// no default-button behaviour (Enter belongs to the list and the boxes).
inline QPushButton* windowButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace mb::specimenwindow
