#pragma once

#include "platform/prompter/Prompter.h"

#include <QString>
#include <QVector>

// What a container write has to tell the user. A write collects its notices
// (a garden quantity corrected, a specimen recorded dead) while it runs inside
// its transaction and they are shown once it has committed, so no box is up
// while the database is locked and nothing is told of a write that failed.
namespace mb::containers {

struct Told {
    struct Line {
        QString text;
        QString title;
        Icon icon = Icon::None;
    };
    QVector<Line> lines;

    void add(const QString& text, const QString& title, Icon icon) { lines << Line{text, title, icon}; }
    // A plain box: OK only, no icon and no title of its own.
    void plain(const QString& text) { add(text, QString(), Icon::None); }
    void warn(const QString& text) { add(text, QStringLiteral("Warning"), Icon::Question); }
    void append(const Told& other) { lines += other.lines; }
    void show(Prompter& prompter) const;
};

} // namespace mb::containers
