#pragma once

#include "frame/Captions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mb {

class Session;
namespace db {
class Database;
}

// Tutorials: numbered steps, each belonging to one screen, in the program
// folder's `tutorial` table, in key order tutorial by tutorial, step by step.
namespace tutorial {

inline const QString kPendingTranslation = QStringLiteral("Pending Translation");

struct Step {
    qint64 recno = 0;
    int tutorno = 0;
    int stepno = 0;
    QString formcd;
    QString tutortext;  // English
    QString otutortext; // the alternative language
    bool donethis = false;
    bool clickdone = false;
    int altlangno = 0;
    int leftposn = 0;
    int topposn = 0;

    const QString& text(bool altlang) const { return altlang ? otutortext : tutortext; }
};

// Screen names in steps compare without surrounding blanks and in upper case.
bool sameScreen(const QString& a, const QString& b);

// What the language of the tutorials is known from: the first row's `altlangno`.
struct TutorialLanguage {
    enum class State { Found, NoRows, NoCode, NoLanguageRow };
    State state = State::NoRows;
    int altlangno = 0;
    std::optional<LanguageRow> language;

    // For the developer, when the language cannot be told; empty when found.
    QString notice() const;
    // What an unwritten translation is stored as: the language's pending text,
    // "Pending Translation" when it cannot be told, and nothing when the
    // tutorials name no language at all and `emptyWithoutCode` is asked for.
    QString pendingText(bool emptyWithoutCode) const;
};

// Where an opening of the tutorial window from `caller` lands.
struct Opening {
    std::optional<Step> step; // the current step; none when the tutorial has no such step
    QString notice;           // a warning for the user, empty when the user is on track
};

// One program folder's tutorials. Reads see live rows only (deleted steps stay
// in the table, marked).
class Tutorials {
public:
    explicit Tutorials(const db::Database& system) : db_(system) {}

    std::optional<Step> find(int tutorno, int stepno) const;
    std::optional<Step> at(qint64 recno) const;
    // The next or previous step of the same tutorial.
    std::optional<Step> next(const Step& s) const;
    std::optional<Step> previous(const Step& s) const;
    // The row after `s` in key order, whichever tutorial it belongs to.
    std::optional<Step> rowAfter(const Step& s) const;

    // Lines of the steps before `stepno`: number right-aligned in 3, a blank,
    // the first 50 characters of the text; "None" when there are none.
    QStringList stepsBefore(int tutorno, int stepno, bool altlang) const;
    // "None" after the last step, "Same" when the next step is on the calling
    // screen, otherwise the next step's screen.
    QString nextScreen(const Step& s, const QString& caller) const;

    TutorialLanguage language() const;

    // What a main window does when it starts with a tutorial running: the
    // first step's number (0 when the tutorial has none), the done flags of
    // the tutorial cleared, and the alternative language's name (empty when
    // its row is missing).
    struct Primed {
        int stepno = 0;
        QString olangname;
    };
    Primed prime(int tutorno) const;

    // Resolves the current step for a window opened from `caller`: a caller on
    // the next step's screen has done the current step and moves on.
    Opening open(int tutorno, int stepno, const QString& caller) const;

    // Done flags are progress of this run, not content: on a program folder
    // that cannot be written they are not stored (the session's step number
    // carries the progress).
    void markDone(const Step& s) const;

    // Developer edits. Each is one transaction.
    qint64 add(const Step& s) const;
    struct Change {
        QString formcd;
        bool clickdone = false;
        int leftposn = 0;
        int topposn = 0;
        QString text; // in the language below
        bool altlang = false;
    };
    // Writes the step's text in one language; a blank text of the other
    // language gets its pending text (`otherPending`, when given).
    void update(qint64 recno, const Change& c, const std::optional<QString>& otherPending) const;
    // Makes room after `s` and adds a copy of it reading "New"; false when no
    // step follows (nothing to insert before).
    bool insertAfter(const Step& s) const;
    enum class Deleted { Refused, Last, Middle };
    struct Deletion {
        Deleted result = Deleted::Refused;
        int stepno = 0; // the step to go on from
    };
    // Deletes `s` and closes the gap; the only step of a tutorial stays.
    Deletion remove(const Step& s) const;

private:
    std::optional<Step> one(const QString& where, const QVariantList& params, bool descending = false) const;
    const db::Database& db_;
};

// Primes the session's running tutorial (tutorno) in the program folder:
// stepno becomes its first step and olangname the alternative language's
// name, or initchar when that language's row is missing.
void prime(Session& s);

} // namespace tutorial
} // namespace mb
