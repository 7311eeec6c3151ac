/*
 * Holds one run's shared state, resets it when a database is opened and fills the user's
 * preferences from the program folder's database. Plant fields go to the flow state bound last, so
 * the same call can reach another window's plant after a bind or unbind. Field names are lowered
 * on both writing and reading, which keeps one entry per name. The databases must be set before
 * data() and system() are used, since both throw otherwise.
 */
#include "frame/Session.h"

#include "frame/UserPref.h"
#include "platform/db/TextRules.h"

#include <algorithm>
#include <iterator>

namespace mb {

Session::Session()
{
    // The name is taken once, here; setting sysissue later does not by itself rename this row.
    pfrms.append(OpenForm{hostWindowName(), false, nullptr});
}

Session::~Session() = default;

void Session::resetForOpening()
{
    static_cast<DatabaseContext&>(*this) = DatabaseContext{};
    PickLists lists;
    // The host's two lists move into the fresh set first, because the assignment below overwrites
    // every list.
    lists.drvs = std::move(drvs);
    lists.mdbs = std::move(mdbs);
    static_cast<PickLists&>(*this) = std::move(lists);
    // Only the contents of the flow state in hand are reset; the bindings stay, and flow states
    // bound beneath it keep their values.
    flow() = FlowState{};
}

void Session::bindFlow(FlowState* flow)
{
    flows_.push_back(flow);
}

void Session::unbindFlow(FlowState* flow)
{
    const auto it = std::find(flows_.rbegin(), flows_.rend(), flow);
    // base() of a reverse iterator points one past its element, so stepping on once first gives
    // the match itself. The search runs from the newest binding, and a pointer that was not bound
    // changes nothing.
    if (it != flows_.rend())
        flows_.erase(std::next(it).base());
}

const db::Database& Session::data() const
{
    if (!data_)
        throw db::DbError(db::code::FileNotFound, QStringLiteral("No database folder is open."),
                          QStringLiteral("Session::data"));
    return *data_;
}

const db::Database& Session::system() const
{
    if (!system_)
        throw db::DbError(db::code::FileNotFound,
                          QStringLiteral("The program folder's database is not open."),
                          QStringLiteral("Session::system"));
    return *system_;
}

void Session::closeDatabases()
{
    data_.reset();
    system_.reset();
}

QVariant Session::plant(const QString& field) const
{
    return flow().plantFields.value(field.toLower());
}

void Session::setPlant(const QString& field, const QVariant& value)
{
    flow().plantFields.insert(field.toLower(), value);
}

QVariant Session::configValue(const QString& field) const
{
    return config.value(field.toLower());
}

void Session::setConfigValue(const QString& field, const QVariant& value)
{
    config.insert(field.toLower(), value);
}

bool Session::isNoRecord(const QVariant& key) const
{
    if (!key.isValid() || key.isNull())
        return false;
    if (key.typeId() == QMetaType::QString)
        return key.toString() == initchar;
    // A key that does not convert to a number leaves ok false and so counts as a real record.
    bool ok = false;
    const qint64 n = key.toLongLong(&ok);
    return ok && n == initno;
}

QString Session::hostWindowName() const
{
    return text::startsWith(sysissue, QStringLiteral("KQ")) ? QStringLiteral("MAINFRM4")
                                                            : QStringLiteral("MAINFORM");
}

bool loadUserPreferences(Session& s)
{
    // Set before the early returns, so developer mode follows the machine even when no preferences
    // can be read.
    s.hollisfernguy = qEnvironmentVariable(kDeveloperVariable).trimmed() == QLatin1String("1");
    if (!s.hasSystem())
        return false;
    const db::Database& db = s.system();
    // Older program folders may lack some fields when read-only; read what is there.
    const QStringList wanted = {"fullname", "clicktwice", "showspmns", "shows6970",
                                "addpref",  "shrinkdock", "userguid"};
    QStringList have;
    for (const QString& f : wanted)
        if (db.hasField(QStringLiteral("userpref"), f))
            have << f;
    if (have.isEmpty())
        return false;
    const std::optional<QVariantMap> row = userprefRow(db, s.puUsercd, have);
    if (!row)
        return false;
    auto has = [&](const char* f) { return row->contains(QString::fromLatin1(f)); };
    // A field that is present but null reads as 0 and turns its switch off; only an absent field
    // keeps the earlier value.
    auto flag = [&](const char* f) { return row->value(QString::fromLatin1(f)).toLongLong() != 0; };
    if (has("fullname"))
        s.pufullname = flag("fullname");
    if (has("clicktwice"))
        s.puClickTwice = flag("clicktwice");
    if (has("showspmns"))
        s.puShowSpmns = flag("showspmns");
    if (has("shows6970"))
        s.puShowS6970 = flag("shows6970");
    if (has("shrinkdock"))
        s.puShrinkDock = flag("shrinkdock");
    if (has("addpref")) {
        // A blank method would leave "Add a plant" doing nothing; keep the default then.
        const int pref = int(row->value(QStringLiteral("addpref")).toLongLong());
        if (pref >= 1 && pref <= 3)
            s.puAddPref = pref;
    }
    if (has("userguid")) {
        const QString g = row->value(QStringLiteral("userguid")).toString().trimmed().toUpper();
        // Case and outer blanks do not matter, so " l" selects L; other text leaves the present
        // choice.
        if (g == QLatin1String("R") || g == QLatin1String("L"))
            s.puUserGuid = g;
    }
    return true;
}

} // namespace mb
