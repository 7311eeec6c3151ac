#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// Profiles (table gardener): gardeners, plant and seed suppliers and other
// reviewers; their key rule, the profile screen's Add, Save Changes and
// Delete with everything that hangs on a profile, and the seasons that
// follow from a gardener's spring date.
namespace mb::gardens {

// A new profile's grno is never below this: rows 1 to 19 come with the data.
inline constexpr qint64 kFirstUserProfile = 20;

// The values the profile screen edits.
struct ProfileFields {
    QString firstname;
    QString surname;
    QString addr1;
    QString addr2;
    QString addr3;
    QString addr4;
    QString postcode;
    QString phone;
    QString faxno;
    QString email;
    QString webaddr;
    QString website; // free notes
    QString grcodename;
    bool maingr = false;
    QDate springdate; // invalid: none
};

struct StoredProfile {
    qint64 recno = 0;
    qint64 grno = 0;
    QString profilecd;
    bool sysitem = false;
    ProfileFields fields;
};

// The live profile `grno`; nothing when it has gone.
std::optional<StoredProfile> readProfile(const db::Database& db, qint64 grno);

// A profile as pick lists show it: the trimmed first name, then the surname,
// ", " town and ", " country, each when filled.
QString profileListText(const QString& firstname, const QString& surname, const QString& addr3,
                        const QString& addr4);

// The next grno: the highest in the table, removed rows included, plus 1,
// never below 20. Take it inside the writing transaction.
qint64 nextGrno(const db::Database& db);

// "1st", "2nd", "3rd", "4th" ... "11th", "21st", "31st".
QString ordinalDay(int day);
// The four season starts of a spring date, one a line, joined by carriage
// returns: "1st September =Start of Spring" and so on three months apart,
// the same day in each; empty for no date. Month names from `months`.
QString seasonText(const QDate& spring, const QStringList& months);

// What the screen does after a button: close, or put the cursor in a box.
struct ProfileOutcome {
    enum class Focus { None, Firstname, Surname };
    bool done = false;
    Focus focus = Focus::None;
    qint64 grno = 0; // an add: the new profile's key
};

// Add: the blank-name checks by the screen's code, then the row with the
// next key, given back in the outcome; Main Garden set clears it on every
// other profile. One transaction.
ProfileOutcome addProfile(Session& s, Prompter& prompter, const QString& code, const ProfileFields& f);

// Save Changes of the profile `ocode`. A row stored as B keeps B whatever
// code the screen was opened with. A supplier (stored P or B) whose first
// name changes takes its buy list along, unless another supplier of the old
// name still uses it. `osuppname` is the first name at opening.
ProfileOutcome saveProfile(Session& s, Prompter& prompter, const QString& code, qint64 ocode,
                           const QString& osuppname, const ProfileFields& f);

// Delete, after the name check and the question: by the screen's code a
// gardener's areas and placements, or a supplier's buy list (kept while
// another supplier of that name uses it) and catalogue items; for every code
// its reviews and review titles and its rows of the older web-page tables;
// then the profile itself. One transaction. `oname` is the first name and
// surname at opening, trimmed and run together.
ProfileOutcome deleteProfile(Session& s, Prompter& prompter, const QString& code, qint64 ocode,
                             const QString& oname, const QString& osuppname, const ProfileFields& now);

} // namespace mb::gardens
