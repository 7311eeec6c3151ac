#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace mb {

namespace db {
class Database;
}

// The 63-character key of a control: screen (8), parent path (right-most 40),
// control name (15), upper case.
QString captionKey(const QString& screen, const QString& parentPath, const QString& control);

// The captions of the running program kept at each screen's first switch to
// the alternative language (`wfcaptions`), keyed by screen name, so a screen
// opened again reuses them.
struct KeptCaption {
    QString oecaption;
    bool gotcaption = false;
    bool canvary = false;
};
struct CaptionMemory {
    QHash<QString, KeptCaption> rows; // by captionKey
};

// One row of the captions table.
struct CaptionRow {
    QString ecaption;
    QString ocaption;
    bool canvary = false;
};
std::optional<CaptionRow> findCaption(const db::Database& system, const QString& key);

// The two per-control steps of the switch. They return the caption the
// control shows afterwards (unchanged when nothing applies).
QString readCaption(const db::Database& system, CaptionMemory& memory, const QString& key,
                    const QString& current);
QString resetCaption(const CaptionMemory& memory, const QString& key, const QString& current);

// The picture of a flag (`flags` row), empty when there is none.
QByteArray flagPicture(const db::Database& system, int flagno);

// The alternative language's row.
struct LanguageRow {
    int altlangno = 0;
    QString olangname;
    QString pendingmsg;
};
std::optional<LanguageRow> findLanguage(const db::Database& system, int altlangno);

} // namespace mb
