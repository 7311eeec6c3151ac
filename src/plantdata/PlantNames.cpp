#include "plantdata/PlantNames.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

namespace mb::plantdata {

namespace {

constexpr QChar kSpace = QLatin1Char(' ');

QStringView trimmed(const QString& s)
{
    return QStringView(s).trimmed();
}

bool isBlank(const QString& s)
{
    return trimmed(s).isEmpty();
}

template <typename View>
View rtrimmed(View s)
{
    qsizetype n = s.size();
    while (n > 0 && QChar(s[n - 1]).isSpace())
        --n;
    return s.first(n);
}

template <typename View>
bool blank(View s)
{
    return s.trimmed().isEmpty();
}

// Widths of the key fields: keys compare names at their full stored width.
struct KeyWidths {
    int genus = 30;
    int species = 30;
    int subspecies = 30;
    int comname = 30;
};

const KeyWidths& keyWidths()
{
    static const KeyWidths widths = [] {
        KeyWidths w;
        if (const db::TableDef* t = db::SchemaRegistry::builtin().table(QStringLiteral("plants"))) {
            auto width = [t](const char* name, int fallback) {
                const db::FieldDef* f = t->field(QLatin1String(name));
                return f && f->width > 0 ? f->width : fallback;
            };
            w.genus = width("genus", w.genus);
            w.species = width("species", w.species);
            w.subspecies = width("subspecies", w.subspecies);
            w.comname = width("comname", w.comname);
        }
        return w;
    }();
    return widths;
}

void appendSqueezed(QString& out, QStringView s)
{
    for (QChar c : text::rtrim(s)) {
        if (c == kSpace || c == u'\'' || c == u'-')
            continue;
        out.append(c == u'\u00D4' ? QChar(u'o') : c);
    }
}

// Upper-cases the key that `key` ends with from `from` on. Keys are nearly
// always ASCII, which is upper-cased in place; anything else takes Qt's full
// Unicode rule, as every other key of the system does.
void upperKeyFrom(QString& key, qsizetype from)
{
    QChar* d = key.data();
    const qsizetype n = key.size();
    for (qsizetype i = from; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c >= 0x80) {
            key.replace(from, n - from, QStringView(key).sliced(from).toString().toUpper());
            return;
        }
        if (c >= u'a' && c <= u'z')
            d[i] = QChar(char16_t(c - (u'a' - u'A')));
    }
}

// The trade rule applies only to a known "T" type with a trade name in hand.
template <typename View>
bool isTradeName(View subspecies, const SubspeciesType* type)
{
    return type && type->sspcode == u"T" && !blank(subspecies);
}

bool isMainSchema(const QString& schema)
{
    return schema.isEmpty() || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0;
}

QString quotedName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') % n % QLatin1Char('"');
}

// The database's own tables go unqualified, so that the stand-ins of a
// read-only older database answer as well.
QString tableIn(const QString& schema, const char* table)
{
    if (isMainSchema(schema))
        return QLatin1String(table);
    return quotedName(schema) % QLatin1Char('.') % QLatin1String(table);
}

} // namespace

// ------------------------------------------------------------ SubspeciesTypes

SubspeciesTypes::SubspeciesTypes(QVector<SubspeciesType> rows) : rows_(std::move(rows)) {}

SubspeciesTypes SubspeciesTypes::load(const db::Database& db, const QString& schema)
{
    QVector<SubspeciesType> rows;
    const QString schemaName = isMainSchema(schema) ? QStringLiteral("main") : schema;
    if (!db.tableExists(QStringLiteral("ssptypes"), schemaName))
        return SubspeciesTypes(rows);
    db::Statement st = db.prepare(QStringLiteral("SELECT sspcode, ssptype, partofname, addadot FROM %1 "
                                                 "WHERE deleted = 0 ORDER BY recno")
                                      .arg(tableIn(schema, "ssptypes")));
    while (st.next())
        rows.append(SubspeciesType{st.text(0), st.text(1), st.integer(2) != 0, st.integer(3) != 0});
    return SubspeciesTypes(rows);
}

namespace {

template <typename View>
const SubspeciesType* findType(const QVector<SubspeciesType>& rows, View sspcode)
{
    const View code = sspcode.trimmed();
    if (code.isEmpty())
        return nullptr;
    for (const SubspeciesType& t : rows)
        if (QStringView(t.sspcode).trimmed() == code)
            return &t;
    return nullptr;
}

} // namespace

const SubspeciesType* SubspeciesTypes::find(QStringView sspcode) const
{
    return findType(rows_, sspcode);
}

const SubspeciesType* SubspeciesTypes::find(QLatin1String sspcode) const
{
    return findType(rows_, sspcode);
}

NamePreferences NamePreferences::from(const Session& s)
{
    NamePreferences p;
    p.showDIV = s.ShowDIV;
    p.showPBR = s.ShowPBR;
    p.showSYMBOL = s.ShowSYMBOL;
    p.showAGM = s.ShowAGM;
    p.pufullname = s.pufullname;
    p.tradebit1 = s.tradebit1;
    p.tradebit2 = s.tradebit2;
    return p;
}

// ------------------------------------------------------------- display name

QString getPlname(const PlantNameParts& p, const NameSwitches& sw, const NamePreferences& prefs,
                  const SubspeciesTypes& types)
{
    QString out;
    appendPlname(out, p, sw, prefs, types);
    return out;
}

void appendPlname(QString& out, const PlantNameParts& p, const NameSwitches& sw, const NamePreferences& prefs,
                  const SubspeciesTypes& types)
{
    const qsizetype start = out.size();
    out.reserve(start + p.genus.size() + p.species.size() + p.subspecies.size() + p.cultivar.size() +
                p.collector.size() + p.colour.size() + p.group.size() + prefs.tradebit1.size() +
                prefs.tradebit2.size() + 64);
    const QStringView genus = trimmed(p.genus);
    const bool full = prefs.pufullname && sw.full;

    if (genus.isEmpty()) {
        out.append(trimmed(p.comname));
    } else {
        if (!isBlank(p.hybridg))
            out.append(p.hybridg);
        out.append(genus);
        const QStringView odd = text::rtrim(QStringView(p.oddname));
        if (!odd.trimmed().isEmpty()) {
            // An odd name replaces everything after the genus.
            const qsizetype stars = odd.indexOf(QLatin1String("***"));
            QStringView form = odd;
            if (stars >= 0)
                form = full ? odd.first(stars) : odd.sliced(stars + 3);
            out.append(kSpace);
            out.append(form.trimmed());
        } else {
            const SubspeciesType* type = types.find(p.sspcode);
            const QStringView subspecies = trimmed(p.subspecies);
            const QStringView cultivar = trimmed(p.cultivar);
            const bool trade = isTradeName(QStringView(p.subspecies), type);
            const bool bracketGroup =
                type && type->sspcode == u"G" && !subspecies.isEmpty() && !cultivar.isEmpty();

            if (!isBlank(p.hybridsp)) {
                out.append(kSpace);
                out.append(p.hybridsp);
            }
            const QStringView species = trimmed(p.species);
            if (!species.isEmpty()) {
                out.append(kSpace);
                out.append(species);
            }
            if (type && type->partofname) {
                out.append(kSpace);
                out.append(trimmed(type->ssptype));
                if (type->addadot)
                    out.append(QLatin1Char('.'));
            }
            if (trade) {
                out.append(kSpace);
                if (full) {
                    out.append(subspecies);
                    out.append(prefs.tradebit1);
                    out.append(cultivar);
                    out.append(prefs.tradebit2);
                    // The part is trimmed as a whole, so blanks a trade bit ends with go.
                    out.truncate(start + text::rtrim(QStringView(out).sliced(start)).size());
                } else {
                    out.append(subspecies);
                }
            } else {
                if (!subspecies.isEmpty()) {
                    out.append(kSpace);
                    if (bracketGroup) {
                        out.append(QLatin1Char('('));
                        out.append(subspecies);
                        out.append(QLatin1Char(')'));
                    } else {
                        out.append(subspecies);
                    }
                }
                if (!cultivar.isEmpty()) {
                    out.append(QLatin1String(" '"));
                    out.append(cultivar);
                    out.append(QLatin1Char('\''));
                }
            }
            const QStringView collector = trimmed(p.collector);
            if (!collector.isEmpty()) {
                out.append(kSpace);
                out.append(collector);
            }
        }
    }

    if (p.pbr && prefs.showPBR && sw.pbr)
        out.append(QLatin1String(" PBR"));
    if (!genus.isEmpty() && p.divcd != 0 && sw.division && prefs.showDIV && p.hasDivision) {
        out.append(QLatin1String(" <"));
        out.append(trimmed(p.abrdesc));
        out.append(QLatin1Char('>'));
    }
    if (prefs.showSYMBOL && sw.symbols && (p.doublefl || p.variegated || p.male || p.female || p.fruit)) {
        out.append(QLatin1String(" ("));
        const qsizetype symbolsFrom = out.size();
        auto symbol = [&](bool on, char letter) {
            if (!on)
                return;
            if (out.size() > symbolsFrom)
                out.append(QLatin1Char('/'));
            out.append(QLatin1Char(letter));
        };
        symbol(p.doublefl, 'd');
        symbol(p.variegated, 'v');
        symbol(p.male, 'm');
        symbol(p.female, 'f');
        symbol(p.fruit, 'F');
        out.append(QLatin1Char(')'));
    }
    if (prefs.showAGM && sw.awards) {
        if (p.agm)
            out.append(QLatin1String(" AGM"));
        const QStringView aas = trimmed(p.aas);
        if (aas == u"A")
            out.append(QLatin1String(" AAS"));
        else if (aas == u"G")
            out.append(QLatin1String(" AAS Gold Medal"));
    }
    if (sw.colour) {
        const QStringView colour = trimmed(p.colour);
        if (!colour.isEmpty()) {
            out.append(QLatin1String(" ("));
            if (colour.size() > 40) {
                out.append(colour.first(40));
                out.append(QLatin1String("..."));
            } else {
                out.append(colour);
            }
            out.append(QLatin1Char(')'));
        }
    }
    if (sw.group) {
        const QStringView group = trimmed(p.group);
        if (!group.isEmpty()) {
            out.append(QLatin1String(" ["));
            out.append(group);
            out.append(QLatin1Char(']'));
        }
    }
}

// ----------------------------------------------------------------- sort key

namespace {

// A plant's name texts as the sort key reads them: views of its QStrings, or
// of its stored bytes when they are all ASCII (each byte one character).
template <typename View>
struct KeyTexts {
    View genus, species, subspecies, sspcode, cultivar, comname;
    bool pbr = false;
};

// Writes a key's characters into storage sized beforehand: keys are built
// for every plant of a list, so the parts are copied without per-append checks.
template <typename Char>
class KeyWriter {
public:
    explicit KeyWriter(Char* at) : at_(at) {}

    // `s` followed by blanks up to `width` characters; a longer text is kept whole.
    template <typename View>
    void padded(View s, int width)
    {
        if constexpr (std::is_same_v<Char, char> && std::is_same_v<View, QLatin1String>) {
            std::memcpy(at_, s.data(), size_t(s.size()));
            at_ += s.size();
            if (s.size() < width) {
                std::memset(at_, ' ', size_t(width - s.size()));
                at_ += width - s.size();
            }
            return;
        }
        Char* const end = at_ + width;
        for (const auto c : s)
            *at_++ = Char(QChar(c).unicode());
        while (at_ < end)
            *at_++ = Char(u' ');
    }

    // As appendSqueezed.
    template <typename View>
    void squeezed(View s)
    {
        for (const auto c : rtrimmed(s)) {
            const char16_t u = QChar(c).unicode();
            if (u == u' ' || u == u'\'' || u == u'-')
                continue;
            *at_++ = Char(u == u'\u00D4' ? u'o' : u);
        }
    }

    void append(QLatin1String s)
    {
        for (char c : s)
            *at_++ = Char(c);
    }

    Char* end() const { return at_; }

private:
    Char* at_;
};

// The most characters a plant's key can take.
template <typename View>
qsizetype keyCapacity(const KeyTexts<View>& p, const NamePreferences& prefs)
{
    const KeyWidths& w = keyWidths();
    if (blank(p.genus))
        return std::max<qsizetype>(p.comname.size(), w.comname);
    return std::max<qsizetype>(p.genus.size(), w.genus) + std::max<qsizetype>(p.species.size(), w.species) +
           std::max<qsizetype>(p.subspecies.size(), w.subspecies) + p.subspecies.size() + p.cultivar.size() +
           prefs.tradebit1.size() + prefs.tradebit2.size() + 3;
}

// The key before it is upper-cased.
template <typename View, typename Char>
Char* writePlxname(Char* at, const KeyTexts<View>& p, const NamePreferences& prefs,
                   const SubspeciesTypes& types)
{
    const KeyWidths& w = keyWidths();
    KeyWriter<Char> key(at);
    if (blank(p.genus)) {
        key.padded(p.comname, w.comname);
        return key.end();
    }
    key.padded(p.genus, w.genus);
    if (!blank(p.species))
        key.padded(p.species, w.species);

    if (isTradeName(p.subspecies, types.find(p.sspcode))) {
        if (prefs.pufullname) {
            key.squeezed(rtrimmed(p.subspecies));
            key.squeezed(QStringView(prefs.tradebit1));
            key.squeezed(p.cultivar.trimmed());
            key.squeezed(QStringView(prefs.tradebit2));
            if (p.pbr && prefs.showPBR)
                key.append(QLatin1String("PBR"));
        } else {
            key.squeezed(p.subspecies);
        }
    } else {
        if (!blank(p.subspecies))
            key.padded(p.subspecies, w.subspecies);
        key.squeezed(p.cultivar);
    }
    return key.end();
}

} // namespace

QString getPlxname(const PlantNameParts& p, const NamePreferences& prefs, const SubspeciesTypes& types)
{
    QString key;
    appendPlxname(key, p, prefs, types);
    return key;
}

void appendPlxname(QString& out, const PlantNameParts& p, const NamePreferences& prefs,
                   const SubspeciesTypes& types)
{
    const KeyTexts<QStringView> texts{p.genus,    p.species, p.subspecies, p.sspcode,
                                      p.cultivar, p.comname, p.pbr};
    const qsizetype from = out.size();
    out.resize(from + keyCapacity(texts, prefs));
    out.truncate(writePlxname(out.data() + from, texts, prefs, types) - out.constData());
    upperKeyFrom(out, from);
}

bool appendPlxname(QByteArray& out, const AsciiNameTexts& p, const NamePreferences& prefs,
                   const SubspeciesTypes& types)
{
    if (!text::isAscii(prefs.tradebit1) || !text::isAscii(prefs.tradebit2))
        return false;
    const KeyTexts<QLatin1String> texts{p.genus,    p.species, p.subspecies, p.sspcode,
                                        p.cultivar, p.comname, p.pbr};
    const qsizetype from = out.size();
    out.resize(from + keyCapacity(texts, prefs));
    char* const end = writePlxname(out.data() + from, texts, prefs, types);
    for (char* c = out.data() + from; c != end; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = char(*c - ('a' - 'A'));
    out.truncate(end - out.constData());
    return true;
}

QString blankPlantKey()
{
    return QString(keyWidths().comname, kSpace);
}

QString xfrmcuname(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendSqueezed(out, text);
    return out;
}

// ------------------------------------------------------------ reading plants

QString plantNameColumns(const db::Database& db, const QString& schema, const QString& plantsAlias)
{
    const QString p = quotedName(plantsAlias) % QLatin1Char('.');
    // An attached older database may lack a look-up table; its part is then left out.
    auto has = [&](const char* table) {
        return isMainSchema(schema) || db.tableExists(QLatin1String(table), schema);
    };
    const QString hybridg =
        has("gendata") ? QStringLiteral("(SELECT g.hybridg FROM %1 g WHERE g.genuscd = %2genuscd AND "
                                        "g.deleted = 0 LIMIT 1)")
                             .arg(tableIn(schema, "gendata"), p)
                       : QStringLiteral("NULL");
    const QString hybridsp =
        has("specdata") ? QStringLiteral("(SELECT s.hybridsp FROM %1 s WHERE s.genuscd = %2genuscd AND "
                                         "s.speciescd = %2speciescd AND s.deleted = 0 LIMIT 1)")
                              .arg(tableIn(schema, "specdata"), p)
                        : QStringLiteral("NULL");
    // A division row found gives a text, blank or not; none gives NULL.
    const QString division =
        has("genstru") ? QStringLiteral("(SELECT coalesce(d.abrdesc, '') FROM %1 d WHERE d.genuscd = "
                                        "%2genuscd AND d.soncd = %2divcd AND %2divcd <> 0 AND d.deleted = 0 "
                                        "LIMIT 1)")
                             .arg(tableIn(schema, "genstru"), p)
                       : QStringLiteral("NULL");
    return QStringLiteral("%1plantno, %1genuscd, %1speciescd, %1divcd, %1genus, %1species, %1subspecies, "
                          "%1sspcode, %1cultivar, %1comname, %1colour, %1\"group\", %1oddname, %1collector, "
                          "%1aas, %1agm, %1pbr, %1doublefl, %1variegated, %1male, %1female, %1fruit, ")
               .arg(p) %
           hybridg % QLatin1String(", ") % hybridsp % QLatin1String(", ") % division;
}

QString plantNameBaseColumns(const QString& plantsAlias)
{
    const QString p = quotedName(plantsAlias) % QLatin1Char('.');
    return QStringLiteral("%1plantno, %1genuscd, %1speciescd, %1divcd, %1genus, %1species, %1subspecies, "
                          "%1sspcode, %1cultivar, %1comname, %1colour, %1\"group\", %1oddname, %1collector, "
                          "%1aas, %1agm, %1pbr, %1doublefl, %1variegated, %1male, %1female, %1fruit, "
                          "NULL, NULL, NULL")
        .arg(p);
}

// ----------------------------------------------------------- name look-ups

namespace {

using CodePair = std::pair<qint64, qint64>;

template <typename Key, typename Value>
void keepFirst(QHash<Key, Value>& hash, const Key& key, Value value)
{
    if (!hash.contains(key))
        hash.insert(key, std::move(value));
}

} // namespace

struct PlantNameLookups::Data {
    const db::Database& db;
    bool whole = false;
    // Each key once looked up; a mark not found is blank, a division not found empty.
    QHash<qint64, QString> hybridg;
    QHash<CodePair, QString> hybridsp;
    QHash<CodePair, std::optional<QString>> divisions;
    // On demand: the sub-selects of plantNameColumns(), one prepared statement each.
    std::optional<db::Statement> genusSt;
    std::optional<db::Statement> speciesSt;
    std::optional<db::Statement> divisionSt;
    // Genera read whole by loadGenera: a code of theirs not found is not there.
    QSet<qint64> loadedGenera;
    QString schema;
    bool gendata = false;
    bool specdata = false;
    bool genstru = false;

    explicit Data(const db::Database& d) : db(d) {}
};

PlantNameLookups::PlantNameLookups(const db::Database& db, Mode mode, const QString& schema)
    : d_(std::make_unique<Data>(db))
{
    d_->whole = mode == Mode::Whole;
    // An attached older database may lack a look-up table; its part then stays empty.
    auto has = [&](const char* table) {
        return isMainSchema(schema) || db.tableExists(QLatin1String(table), schema);
    };
    const bool gendata = has("gendata");
    const bool specdata = has("specdata");
    const bool genstru = has("genstru");
    d_->schema = schema;
    d_->gendata = gendata;
    d_->specdata = specdata;
    d_->genstru = genstru;
    if (d_->whole) {
        // Read in the order the sub-selects' tags give, keeping the first row
        // of a key, so a duplicated code answers as the sub-select would.
        if (gendata) {
            db::Statement st = db.prepare(QStringLiteral("SELECT genuscd, hybridg FROM %1 WHERE deleted = 0 "
                                                         "ORDER BY genuscd, recno")
                                              .arg(tableIn(schema, "gendata")));
            while (st.next())
                keepFirst(d_->hybridg, st.integer(0), st.text(1));
        }
        if (specdata) {
            db::Statement st =
                db.prepare(QStringLiteral("SELECT genuscd, speciescd, hybridsp FROM %1 WHERE deleted = 0 "
                                          "ORDER BY genuscd, speciescd, recno")
                               .arg(tableIn(schema, "specdata")));
            while (st.next())
                keepFirst(d_->hybridsp, CodePair{st.integer(0), st.integer(1)}, st.text(2));
        }
        if (genstru) {
            db::Statement st = db.prepare(
                QStringLiteral("SELECT genuscd, soncd, coalesce(abrdesc, '') FROM %1 WHERE deleted = 0 "
                               "AND soncd <> 0 ORDER BY genuscd, soncd, upper_divdesc, recno")
                    .arg(tableIn(schema, "genstru")));
            while (st.next())
                keepFirst(d_->divisions, CodePair{st.integer(0), st.integer(1)},
                          std::optional<QString>(st.text(2)));
        }
        return;
    }
    if (gendata)
        d_->genusSt.emplace(db.prepare(
            QStringLiteral("SELECT g.hybridg FROM %1 g WHERE g.genuscd = ? AND g.deleted = 0 LIMIT 1")
                .arg(tableIn(schema, "gendata"))));
    if (specdata)
        d_->speciesSt.emplace(db.prepare(QStringLiteral("SELECT s.hybridsp FROM %1 s WHERE s.genuscd = ? AND "
                                                        "s.speciescd = ? AND s.deleted = 0 LIMIT 1")
                                             .arg(tableIn(schema, "specdata"))));
    if (genstru)
        d_->divisionSt.emplace(
            db.prepare(QStringLiteral("SELECT coalesce(d.abrdesc, '') FROM %1 d WHERE d.genuscd = ? AND "
                                      "d.soncd = ? AND d.deleted = 0 LIMIT 1")
                           .arg(tableIn(schema, "genstru"))));
}

PlantNameLookups::~PlantNameLookups() = default;

namespace {

// The first column of the statement's first row for `a` (and `b`); none without a row.
std::optional<QString> lookUp(std::optional<db::Statement>& st, qint64 a,
                              std::optional<qint64> b = std::nullopt)
{
    if (!st)
        return std::nullopt;
    st->reset();
    st->bind(1, a);
    if (b)
        st->bind(2, *b);
    std::optional<QString> value;
    if (st->next())
        value = st->text(0);
    st->reset();
    return value;
}

} // namespace

void PlantNameLookups::loadGenera(const std::vector<qint64>& genuscds)
{
    Data& d = *d_;
    if (d.whole)
        return;
    QVariantList codes;
    for (const qint64 g : genuscds)
        if (!d.loadedGenera.contains(g))
            codes.append(g);
    // Bound codes in lists of a few hundred, one query per table and list,
    // read with the orders and first-row rule of the Whole mode.
    constexpr qsizetype kPerList = 500;
    for (qsizetype from = 0; from < codes.size(); from += kPerList) {
        const QVariantList list = codes.mid(from, kPerList);
        QString marks = QStringLiteral("?");
        marks.reserve(int(list.size()) * 2);
        for (qsizetype i = 1; i < list.size(); ++i)
            marks += QStringLiteral(",?");
        if (d.gendata) {
            db::Statement st =
                d.db.prepare(QStringLiteral("SELECT genuscd, hybridg FROM %1 WHERE genuscd IN (%2) "
                                            "AND deleted = 0 ORDER BY genuscd, recno")
                                 .arg(tableIn(d.schema, "gendata"), marks));
            st.bindAll(list);
            while (st.next())
                keepFirst(d.hybridg, st.integer(0), st.text(1));
        }
        if (d.specdata) {
            db::Statement st =
                d.db.prepare(QStringLiteral("SELECT genuscd, speciescd, hybridsp FROM %1 WHERE "
                                            "genuscd IN (%2) AND deleted = 0 "
                                            "ORDER BY genuscd, speciescd, recno")
                                 .arg(tableIn(d.schema, "specdata"), marks));
            st.bindAll(list);
            while (st.next())
                keepFirst(d.hybridsp, CodePair{st.integer(0), st.integer(1)}, st.text(2));
        }
        if (d.genstru) {
            db::Statement st =
                d.db.prepare(QStringLiteral("SELECT genuscd, soncd, coalesce(abrdesc, '') FROM %1 "
                                            "WHERE genuscd IN (%2) AND deleted = 0 AND soncd <> 0 "
                                            "ORDER BY genuscd, soncd, upper_divdesc, recno")
                                 .arg(tableIn(d.schema, "genstru"), marks));
            st.bindAll(list);
            while (st.next())
                keepFirst(d.divisions, CodePair{st.integer(0), st.integer(1)},
                          std::optional<QString>(st.text(2)));
        }
        for (const QVariant& g : list)
            d.loadedGenera.insert(g.toLongLong());
    }
}

void PlantNameLookups::fill(PlantNameParts& p)
{
    Data& d = *d_;
    if (!d.whole && d.loadedGenera.contains(p.genuscd)) {
        // Everything of the genus is known: a code not found has no mark or division.
        const CodePair species{p.genuscd, p.speciescd};
        p.hybridg = d.hybridg.value(p.genuscd);
        p.hybridsp = d.hybridsp.value(species);
        const auto it =
            p.divcd != 0 ? d.divisions.constFind(CodePair{p.genuscd, p.divcd}) : d.divisions.constEnd();
        p.hasDivision = it != d.divisions.constEnd() && it->has_value();
        p.abrdesc = p.hasDivision ? **it : QString();
        return;
    }
    const CodePair species{p.genuscd, p.speciescd};
    const CodePair division{p.genuscd, p.divcd};
    if (d.whole) {
        p.hybridg = d.hybridg.value(p.genuscd);
        p.hybridsp = d.hybridsp.value(species);
        const auto it = p.divcd != 0 ? d.divisions.constFind(division) : d.divisions.constEnd();
        p.hasDivision = it != d.divisions.constEnd();
        p.abrdesc = p.hasDivision ? **it : QString();
        return;
    }
    auto g = d.hybridg.constFind(p.genuscd);
    if (g == d.hybridg.constEnd())
        g = d.hybridg.insert(p.genuscd, lookUp(d.genusSt, p.genuscd).value_or(QString()));
    p.hybridg = *g;
    auto s = d.hybridsp.constFind(species);
    if (s == d.hybridsp.constEnd())
        s = d.hybridsp.insert(species, lookUp(d.speciesSt, p.genuscd, p.speciescd).value_or(QString()));
    p.hybridsp = *s;
    p.hasDivision = false;
    p.abrdesc.clear();
    if (p.divcd == 0)
        return;
    auto v = d.divisions.constFind(division);
    if (v == d.divisions.constEnd())
        v = d.divisions.insert(division, lookUp(d.divisionSt, p.genuscd, p.divcd));
    p.hasDivision = v->has_value();
    p.abrdesc = v->value_or(QString());
}

PlantNameParts plantNamePartsAt(const db::Statement& st, int c)
{
    PlantNameParts p;
    p.plantno = st.integer(c + 0);
    p.genuscd = st.integer(c + 1);
    p.speciescd = st.integer(c + 2);
    p.divcd = st.integer(c + 3);
    p.genus = st.text(c + 4);
    p.species = st.text(c + 5);
    p.subspecies = st.text(c + 6);
    p.sspcode = st.text(c + 7);
    p.cultivar = st.text(c + 8);
    p.comname = st.text(c + 9);
    p.colour = st.text(c + 10);
    p.group = st.text(c + 11);
    p.oddname = st.text(c + 12);
    p.collector = st.text(c + 13);
    p.aas = st.text(c + 14);
    p.agm = st.integer(c + 15) != 0;
    p.pbr = st.integer(c + 16) != 0;
    p.doublefl = st.integer(c + 17) != 0;
    p.variegated = st.integer(c + 18) != 0;
    p.male = st.integer(c + 19) != 0;
    p.female = st.integer(c + 20) != 0;
    p.fruit = st.integer(c + 21) != 0;
    p.hybridg = st.text(c + 22);
    p.hybridsp = st.text(c + 23);
    p.hasDivision = !st.isNull(c + 24);
    p.abrdesc = st.text(c + 24);
    return p;
}

std::optional<PlantNameParts> readPlantNameParts(const db::Database& db, qint64 plantno,
                                                 const QString& schema)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT %1 FROM %2 p WHERE p.plantno = ? AND p.deleted = 0 "
                                                 "ORDER BY p.recno LIMIT 1")
                                      .arg(plantNameColumns(db, schema), tableIn(schema, "plants")));
    st.bind(1, plantno);
    if (!st.next())
        return std::nullopt;
    return plantNamePartsAt(st);
}

QString getPlname(const db::Database& db, qint64 plantno, const NameSwitches& switches,
                  const NamePreferences& prefs, const SubspeciesTypes& types)
{
    const auto parts = readPlantNameParts(db, plantno);
    return parts ? getPlname(*parts, switches, prefs, types) : QString();
}

QString getPlxname(const db::Database& db, qint64 plantno, const NamePreferences& prefs,
                   const SubspeciesTypes& types)
{
    const auto parts = readPlantNameParts(db, plantno);
    return parts ? getPlxname(*parts, prefs, types) : blankPlantKey();
}

QString getMPlname(const db::Database& db, const QString& masterSchema, qint64 plantno,
                   const NameSwitches& switches, const NamePreferences& prefs,
                   const SubspeciesTypes& masterTypes)
{
    const auto parts = readPlantNameParts(db, plantno, masterSchema);
    return parts ? getPlname(*parts, switches, prefs, masterTypes) : QString();
}

QString getMPlxname(const db::Database& db, const QString& masterSchema, qint64 plantno,
                    const NamePreferences& prefs, const SubspeciesTypes& masterTypes)
{
    const auto parts = readPlantNameParts(db, plantno, masterSchema);
    return parts ? getPlxname(*parts, prefs, masterTypes) : blankPlantKey();
}

} // namespace mb::plantdata
