#pragma once

#include <QWidget>

namespace mb {
class Session;

// Stands for a program's main window until that window is built: shows what
// was opened, so a gardener can see the right database came up.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    StartWindow(Session& s, const QString& caption, QWidget* parent = nullptr);
    static QString summary(const Session& s);
};

} // namespace mb
