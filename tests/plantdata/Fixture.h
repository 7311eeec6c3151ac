#pragma once

#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "support/TempFolder.h"

#include <QFile>

#include <string>

namespace mb::test {

// A new database folder and program folder in a temporary folder, opened into
// a session. Rows are written by the test itself through Database::insert.
struct OpenedFolders {
    TempFolder tmp;
    QString folder = tmp.mkdir(QStringLiteral("db"));
    QString program = tmp.mkdir(QStringLiteral("prog"));
    Session s;

    OpenedFolders()
    {
        plantdata::openDatabaseFolder(s, folder, program,
                                      {.createDatabase = true, .createProgramDatabase = true});
    }

    const db::Database& db() const { return s.data(); }
    qint64 add(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }

    // The session as the main window has it after start-up.
    void open()
    {
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
    }

    QString dataFile() const { return s.data().file(); }
};

inline QByteArray fileBytes(const QString& file)
{
    if (file.isEmpty())
        return {};
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "text=key|text=key" of a list, for readable failures.
inline std::string rowsOf(const PickList& list)
{
    QStringList out;
    for (const PickRow& r : list)
        out << r.text + QLatin1Char('=') + r.key.toString();
    return out.join(QLatin1Char('|')).toStdString();
}

inline std::string textsOf(const PickList& list)
{
    QStringList out;
    for (const PickRow& r : list)
        out << r.text;
    return out.join(QLatin1Char('|')).toStdString();
}

} // namespace mb::test
