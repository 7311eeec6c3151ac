#pragma once

#include "frame/screens/Application.h"

#include <QObject>
#include <QPushButton>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace mb {

// Runs `fn` on a click of the button named `name` below `root`, its errors
// caught; `context` ends the connection.
template <class F>
void onClick(QObject* root, const QString& name, QObject* context, F fn)
{
    auto* b = root->findChild<QPushButton*>(name);
    QObject::connect(b, &QPushButton::clicked, context, guarded([fn] { fn(); }));
}

} // namespace mb
