#pragma once

#include "platform/db/Schema.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <memory>

namespace mb::test {

// The built-in layouts without one field, as older databases have them (the
// pest notes of gendata came with a later generation).
inline const db::SchemaRegistry& layoutsWithout(const QString& field)
{
    static QHash<QString, std::shared_ptr<db::SchemaRegistry>> made;
    auto& reg = made[field];
    if (!reg) {
        db::SchemaRegistry::builtin(); // registers the compiled-in layouts
        reg = std::make_shared<db::SchemaRegistry>();
        const QDir dir(QStringLiteral(":/schema"));
        // In name order, as the built-in registry reads them: the first file of a table owns it.
        for (const QString& name : dir.entryList({QStringLiteral("*.schema")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QStringList lines;
            for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
                if (!line.trimmed().startsWith(field + QLatin1Char(' ')))
                    lines << line;
            reg->parse(lines.join('\n'), name);
        }
    }
    return *reg;
}

} // namespace mb::test
