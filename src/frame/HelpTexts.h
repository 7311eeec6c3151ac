#pragma once

#include "frame/Captions.h"

#include <QString>

#include <optional>

namespace mb {

namespace db {
class Database;
}

// The help, warning and pane texts of `messages`, read and (in developer mode)
// written by the help and warning screens.
namespace help {

// Shown in a text box for a row a developer has just created.
QString developerNotice();

// Pending text of an English text not written yet.
inline const QString kTranslationPending = QStringLiteral("Translation pending");

struct MessageRow {
    qint64 recno = 0;
    QString callcode;
    QString mesage;  // English
    QString omesage; // the alternative language
    int altlangno = 0;

    const QString& text(bool altlang) const { return altlang ? omesage : mesage; }
};

// The row of a call code; codes compare whole, trailing blanks ignored.
std::optional<MessageRow> findMessage(const db::Database& system, const QString& callcode);

// The language the texts are written in: the `altlangno` of the first row of
// `messages` in key order, and that `language` row.
struct TextLanguage {
    bool hasMessages = false;
    int altlangno = 0;
    std::optional<LanguageRow> language;

    // The texts can be created and edited in place: a shared table, so only a
    // developer may, only when the language is known and the table writable.
    bool editable(const db::Database& system, bool developerMode) const;
    QString pendingmsg() const { return language ? language->pendingmsg : QString(); }
};
TextLanguage messagesLanguage(const db::Database& system);

// Adds the row of a missing code (developer mode); gives its record number.
qint64 createMessage(const db::Database& system, const QString& callcode, int altlangno);

enum class SaveResult { Saved, NotFound, Empty };

// Developer save of one language's text. The other language's text, when
// blank, gets its pending text so a translator sees it is owed.
SaveResult saveText(const db::Database& system, const QString& callcode, const QString& text, bool altlang,
                    const QString& pendingmsg);

// A translation: stored without surrounding blanks; a blank one is refused.
SaveResult saveTranslation(const db::Database& system, const QString& callcode, const QString& text);

// Heading of a printed help text: the screen part of the code.
QString printHeading(const QString& callcode);

// Report layout of a printed help text; its rows carry `helptopic` and `helpdets`.
inline const QString kHelpLayout = QStringLiteral("ZK000R01");

} // namespace help
} // namespace mb
