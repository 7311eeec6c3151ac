/*
 * Loads and saves a user's list settings in the userpref table and answers the questions the lists
 * ask of them: which name parts to show, which photos and colours pass, whether a filter is on and
 * which garden is chosen. Reading starts from the session's switches and lays the stored fields
 * over them; getPREFS() then carries the result back into the session. Saving goes through
 * writeUserRow(), with options and filter flags written by separate calls. The two field tables
 * serve both directions, so a setting is read and saved under the same name.
 */
#include "mainwindow/ListPreferences.h"

#include "frame/UserPref.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <array>
#include <utility>

namespace mb::mainwindow {

namespace {

constexpr char kTable[] = "userpref";

// userpref field of each filter flag.
using FlagField = std::pair<const char*, bool FilterFlags::*>;
// A new flag needs its line here to be read and saved at all, and the array's count must grow with
// it, since one initialiser too many does not compile.
constexpr std::array<FlagField, 14> kFlagFields{{
    {"alivep", &FilterFlags::aliveP},
    {"aliveg", &FilterFlags::aliveG},
    {"includep", &FilterFlags::includeP},
    {"includeg", &FilterFlags::includeG},
    {"deadp", &FilterFlags::deadP},
    {"deadg", &FilterFlags::deadG},
    {"removedp", &FilterFlags::removedP},
    {"removedg", &FilterFlags::removedG},
    {"nosmnsp", &FilterFlags::noSmnsP},
    {"nosmnsg", &FilterFlags::noSmnsG},
    {"pthisgp", &FilterFlags::pthisGP},
    {"sthisgp", &FilterFlags::sthisGP},
    {"sthisgg", &FilterFlags::sthisGG},
    {"sthisgag", &FilterFlags::sthisGAG},
}};

using OptionField = std::pair<const char*, bool ListPreferences::*>;
constexpr std::array<OptionField, 10> kOptionFields{{
    {"allowcolor", &ListPreferences::allowColor},
    {"allowpltyp", &ListPreferences::allowPltyp},
    {"allowdiv", &ListPreferences::allowDiv},
    {"allowagm", &ListPreferences::allowAgm},
    {"allowpbr", &ListPreferences::allowPbr},
    {"allowsymb", &ListPreferences::allowSymbol},
    {"allowequal", &ListPreferences::allowEqual},
    {"shopicinfo", &ListPreferences::showPicInfo},
    {"calccost", &ListPreferences::totalCost},
    {"calcsell", &ListPreferences::totalSell},
}};

// The record of the user in hand, never simply the table's first row: with
// several users in one program folder each keeps their own settings.
qint64 userRow(const db::Database& db, int usercd)
{
    const std::optional<QVariantMap> row = userprefRow(db, usercd);
    // 0 stands for no record, and writeUserRow() inserts one on seeing it.
    return row ? row->value(QStringLiteral("recno")).toLongLong() : 0;
}

void writeUserRow(const Session& s, const QVariantMap& values)
{
    const db::Database& db = s.system();
    db.requireWritable(QStringLiteral("userpref"));
    db::Transaction tx(db);
    // The record is looked up inside the same transaction that writes it. An existing record is
    // updated with just the fields in `values`; a new one also needs `usercd`, or userRow() would
    // not find it for this user next time.
    if (const qint64 recno = userRow(db, s.puUsercd)) {
        db.update(QLatin1String(kTable), recno, values);
    } else {
        QVariantMap row = values;
        row.insert(QStringLiteral("usercd"), s.puUsercd);
        db.insert(QLatin1String(kTable), row);
    }
    tx.commit();
}

ListPreferences sessionDefaults(const Session& s)
{
    // Five settings start from the session's switches; the others, filters included, keep the
    // initial values of ListPreferences.
    ListPreferences p;
    p.allowDiv = s.ShowDIV;
    p.allowAgm = s.ShowAGM;
    p.allowPbr = s.ShowPBR;
    p.allowSymbol = s.ShowSYMBOL;
    p.allowEqual = s.ShowEQUAL;
    return p;
}

} // namespace

FilterFlags FilterFlags::defaults()
{
    // Flags not named here keep their initial values. Since `aliveP` and `aliveG` are on,
    // plantsFilterOn() and gardensFilterOn() both give true with these defaults.
    FilterFlags f;
    f.aliveP = f.aliveG = true;
    f.includeP = f.includeG = true;
    f.pthisGP = true;
    f.sthisGP = f.sthisGG = f.sthisGAG = true;
    return f;
}

namespace {

// Gives nothing when there is no system database, no userpref table or no record for the user, so
// the caller can tell that from a record with every box unticked. `fullname` may be null; it is
// set only when the record holds that field, and is otherwise left as it was.
std::optional<ListPreferences> readRow(const Session& s, std::optional<bool>* fullname)
{
    if (!s.hasSystem())
        return std::nullopt;
    const db::Database& db = s.system();
    if (!db.tableExists(QLatin1String(kTable)))
        return std::nullopt;
    // A read-only program folder of an older release may lack fields; they
    // are not asked for and keep their defaults.
    QStringList fields;
    auto want = [&](const char* field) {
        if (db.hasField(QLatin1String(kTable), QLatin1String(field)))
            fields << QLatin1String(field);
    };
    for (const auto& f : kOptionFields)
        want(f.first);
    for (const auto& f : kFlagFields)
        want(f.first);
    want("fullname");
    const std::optional<QVariantMap> row = userprefRow(db, s.puUsercd, fields);
    if (!row)
        return std::nullopt;
    ListPreferences p = sessionDefaults(s);
    auto read = [&](const char* field, bool& into) {
        const auto it = row->constFind(QLatin1String(field));
        // A field that was not asked for is missing from the row, and `into` keeps its default.
        // Any number but 0 counts as ticked, while a null value converts to 0 and so unticks.
        if (it != row->cend())
            into = it->toLongLong() != 0;
    };
    for (const auto& [field, member] : kOptionFields)
        read(field, p.*member);
    for (const auto& [field, member] : kFlagFields)
        read(field, p.filters.*member);
    if (fullname && row->contains(QStringLiteral("fullname")))
        *fullname = row->value(QStringLiteral("fullname")).toLongLong() != 0;
    return p;
}

} // namespace

std::optional<ListPreferences> readListPreferences(const Session& s)
{
    return readRow(s, nullptr);
}

ListPreferences getPREFS(Session& s)
{
    std::optional<bool> fullname;
    const ListPreferences p = readRow(s, &fullname).value_or(sessionDefaults(s));
    // Without a stored value the session's own full-name switch stands.
    if (fullname)
        s.pufullname = *fullname;
    // Unlike the four switches below, this one is set both ways, so an unticked box turns it off.
    // When no record was read it gets its own value back through sessionDefaults().
    s.ShowEQUAL = p.allowEqual;
    // The two parts are an opening and a closing that must match: around a name X they give (='X')
    // with the box ticked and 'X' without, each after a blank.
    s.tradebit1 = p.allowEqual ? QStringLiteral(" (='") : QStringLiteral(" '");
    s.tradebit2 = p.allowEqual ? QStringLiteral("')") : QStringLiteral("'");
    // A ticked box turns the session's switch on; an unticked one leaves it.
    if (p.allowDiv)
        s.ShowDIV = true;
    if (p.allowAgm)
        s.ShowAGM = true;
    if (p.allowPbr)
        s.ShowPBR = true;
    if (p.allowSymbol)
        s.ShowSYMBOL = true;
    return p;
}

void saveListOptions(const Session& s, const ListPreferences& prefs)
{
    // These six come from the session, not from `prefs`, so the session must already hold the new
    // values. The filter flags are left out, and an existing record keeps its own.
    QVariantMap v{
        {QStringLiteral("clicktwice"), s.puClickTwice}, {QStringLiteral("showspmns"), s.puShowSpmns},
        {QStringLiteral("shows6970"), s.puShowS6970},   {QStringLiteral("addpref"), s.puAddPref},
        {QStringLiteral("fullname"), s.pufullname},     {QStringLiteral("shrinkdock"), s.puShrinkDock},
    };
    for (const auto& [field, member] : kOptionFields)
        v.insert(QLatin1String(field), prefs.*member);
    writeUserRow(s, v);
}

void saveFilterFlags(const Session& s, const FilterFlags& flags)
{
    QVariantMap v;
    for (const auto& [field, member] : kFlagFields)
        v.insert(QLatin1String(field), flags.*member);
    writeUserRow(s, v);
}

plantdata::NameSwitches listSwitches(const Session& s, const ListPreferences& p)
{
    plantdata::NameSwitches sw;
    sw.colour = p.allowColor;
    sw.group = p.allowPltyp;
    // Full names follow the session alone; the other switches come from `p`, even where getPREFS()
    // left a session switch on that `p` has off.
    sw.full = s.pufullname;
    sw.division = p.allowDiv;
    sw.pbr = p.allowPbr;
    sw.awards = p.allowAgm;
    sw.symbols = p.allowSymbol;
    return sw;
}

PhotoFilter photoFilterFromCode(const QString& code)
{
    // Blanks around the code are ignored but case is not. An empty or unknown code ends as All,
    // which photoFilterCode() writes as an empty string, so each filter survives being written and
    // read back.
    const QString c = code.trimmed();
    if (c == QLatin1String("ShowDiscWeb"))
        return PhotoFilter::DiscOrWeb;
    if (c == QLatin1String("ShowDISC"))
        return PhotoFilter::Disc;
    if (c == QLatin1String("ShowWEB"))
        return PhotoFilter::Web;
    if (c == QLatin1String("ShowNoDISC"))
        return PhotoFilter::NoDisc;
    if (c == QLatin1String("ShowNoWEB"))
        return PhotoFilter::NoWeb;
    return PhotoFilter::All;
}

QString photoFilterCode(PhotoFilter f)
{
    switch (f) {
    case PhotoFilter::All:
        return {};
    case PhotoFilter::DiscOrWeb:
        return QStringLiteral("ShowDiscWeb");
    case PhotoFilter::Disc:
        return QStringLiteral("ShowDISC");
    case PhotoFilter::Web:
        return QStringLiteral("ShowWEB");
    case PhotoFilter::NoDisc:
        return QStringLiteral("ShowNoDISC");
    case PhotoFilter::NoWeb:
        return QStringLiteral("ShowNoWEB");
    }
    // Reached only by a value outside the enumerators, treated like All.
    return {};
}

bool photoFilterPasses(PhotoFilter f, bool disc, bool web)
{
    switch (f) {
    case PhotoFilter::All:
        return true;
    case PhotoFilter::DiscOrWeb:
        return disc || web;
    case PhotoFilter::Disc:
        return disc;
    case PhotoFilter::Web:
        return web;
    case PhotoFilter::NoDisc:
        return !disc;
    case PhotoFilter::NoWeb:
        return !web;
    }
    return true;
}

QStringList colourWords(const QString& fColors)
{
    if (fColors.trimmed().isEmpty())
        return {};
    QStringList words;
    // Only commas separate, so "pale pink, red" gives two words, the first with its inner blank.
    // Empty pieces stay in the list, and colourPasses() skips words that are empty.
    for (const QString& piece : fColors.split(QLatin1Char(',')))
        words << text::foldKey(piece.trimmed());
    return words;
}

bool colourPasses(const QStringList& words, const QString& colour)
{
    if (words.isEmpty())
        return true;
    // The colour is folded in the same way as the words, or the comparison would miss. One word
    // found anywhere in it is enough: "pink" passes "pale pink". A plant without a colour fails as
    // soon as any word is asked for.
    const QString c = text::foldKey(colour.trimmed());
    if (c.isEmpty())
        return false;
    for (const QString& w : words)
        if (!w.isEmpty() && c.contains(w))
            return true;
    return false;
}

bool ListOptions::plantsFilterOn() const
{
    const FilterFlags& f = prefs.filters;
    // The alive flags of both pages count here, as they do in gardensFilterOn(); the remaining
    // flags tested belong to one page. The include, dead and removed flags do not switch a filter
    // on by themselves.
    return snapyear > 0 || f.aliveG || f.aliveP || f.noSmnsP || f.pthisGP || f.sthisGP ||
           photos != PhotoFilter::All;
}

bool ListOptions::gardensFilterOn() const
{
    const FilterFlags& f = prefs.filters;
    return snapyear > 0 || f.aliveG || f.aliveP || f.noSmnsG || f.sthisGG || f.sthisGAG ||
           photos != PhotoFilter::All;
}

bool ListOptions::showHistoric() const
{
    const FilterFlags& f = prefs.filters;
    // Earlier locations need a season year, and `deadG` rules them out whatever else is set. After
    // that `removedG` is enough; without it they show only while `noSmnsG` is off.
    if (snapyear <= 0 || f.deadG)
        return false;
    if (f.removedG)
        return true;
    return !f.noSmnsG;
}

GardenChoice chosenGarden(const Session& s, int grindx, int areaindx)
{
    // Rows count from 1, so row 0 means nothing chosen, and the bounds must be checked before the
    // `- 1` lookups below.
    if (grindx < 1 || grindx > s.gr.size() || areaindx < 1 || areaindx > s.area.size())
        return {};
    const PickRow& g = s.gr.at(grindx - 1);
    const PickRow& a = s.area.at(areaindx - 1);
    if (s.isNoRecord(g.key) || s.isNoRecord(a.key))
        return {};
    // more {seq, sectioner, heading}: a division heading is no area to list.
    if (a.more.size() > 1 && a.more.at(1).toBool())
        return {};
    const qint64 grno = g.key.toLongLong();
    const qint64 gnareacd = a.key.toLongLong();
    // A key that is no number converts to 0 and is turned away here, so a choice that is returned
    // has both numbers above 0.
    if (grno <= 0 || gnareacd <= 0)
        return {};
    return {grno, gnareacd};
}

} // namespace mb::mainwindow
