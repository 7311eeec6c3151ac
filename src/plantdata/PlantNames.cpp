/*
 * Turns the parts of a plant record into two texts, a display name and an upper-case sort key, and
 * reads those parts from the database. The parts come from a row laid out by plantNameColumns or
 * plantNameBaseColumns and read by plantNamePartsAt; after the base columns, PlantNameLookups has
 * to fill the hybrid marks and the division before a display name is made. One template writes
 * each text for both QString parts and ASCII byte views, so the two kinds of input follow the same
 * rules. The getters that take a database and a plant number read one plant and pass its parts to
 * the same writers. Subspecies types decide how the subspecies and cultivar are written, in the
 * name and in the key alike.
 */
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

// Drops trailing white space without copying: the result points into the storage of `s` and lasts
// only as long as that does.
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
    return text::trimmedView(s).isEmpty();
}

// Widths of the key fields: keys compare names at their full stored width.
struct KeyWidths {
    // These defaults hold when the built-in schema has no plants table, lacks the field, or gives
    // it no positive width.
    int genus = 30;
    int species = 30;
    int subspecies = 30;
    int comname = 30;
};

// Read from the schema on first use and kept for the life of the program, so the keys made in one
// run share the same column positions and can be compared with each other.
const KeyWidths& keyWidths()
{
    static const KeyWidths widths = [] {
        KeyWidths w;
        if (const db::TableDef* t = db::SchemaRegistry::builtin().table(QStringLiteral("plants"))) {
            // A width of 0 or less counts as not given; padding to it would let names of different
            // lengths run into the next field of the key.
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

// Drops trailing blanks and then every space, apostrophe and hyphen, so that spelling variants
// meet: "Blue-Eyed Tom's" and "Blue Eyed Toms" both give "BlueEyedToms". Case is left as it is.
// KeyWriter::squeezed applies the same rule to keys, so a change to one has to be made in both, or
// texts squeezed here stop matching the keys.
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
    // `d` points into the key's own storage and is invalid after the replace below, which is why
    // that branch returns at once.
    QChar* d = key.data();
    const qsizetype n = key.size();
    for (qsizetype i = from; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c >= 0x80) {
            // The whole stretch from `from` is redone, including letters already raised, which a
            // second upper-casing leaves alone. The full Unicode rule can lengthen the text ("ß"
            // becomes "SS"), so the key may end up longer than it was written.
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

// An empty name and "main" in any case both stand for the database's own schema.
bool isMainSchema(const QString& schema)
{
    return schema.isEmpty() || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0;
}

// Makes an SQL identifier: quotes inside the name are doubled, so a"b becomes "a""b" and cannot
// end the identifier early.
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

// A schema without the table gives an empty list, with which every look-up of a type finds
// nothing. Rows are kept in record order, and since findType takes the first match, the lowest
// record wins when a code occurs twice.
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

// Compares trimmed codes, case included, and gives the first match. A blank code finds nothing,
// even if a row with a blank code exists. The pointer leads into `rows` and is good only while
// that list stays unchanged.
template <typename View>
const SubspeciesType* findType(const QVector<SubspeciesType>& rows, View sspcode)
{
    const View code = text::trimmedView(sspcode);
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

// Takes the session's settings as they stand at the call. The name and key functions read only
// this copy, so names and keys of one list should be made with the same one.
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

namespace {

// Copies no text: the views point into the strings of `p`, which must stay alive and unchanged
// while they are used. The hybrid marks and division are taken as they are, so any look-ups must
// be filled beforehand.
PlantNameViews<QStringView> viewsOf(const PlantNameParts& p)
{
    PlantNameViews<QStringView> v;
    v.plantno = p.plantno;
    v.genuscd = p.genuscd;
    v.speciescd = p.speciescd;
    v.divcd = p.divcd;
    v.genus = p.genus;
    v.species = p.species;
    v.subspecies = p.subspecies;
    v.sspcode = p.sspcode;
    v.cultivar = p.cultivar;
    v.comname = p.comname;
    v.colour = p.colour;
    v.group = p.group;
    v.oddname = p.oddname;
    v.collector = p.collector;
    v.aas = p.aas;
    v.agm = p.agm;
    v.pbr = p.pbr;
    v.doublefl = p.doublefl;
    v.variegated = p.variegated;
    v.male = p.male;
    v.female = p.female;
    v.fruit = p.fruit;
    v.hybridg = p.hybridg;
    v.hybridsp = p.hybridsp;
    v.abrdesc = p.abrdesc;
    v.hasDivision = p.hasDivision;
    return v;
}

// Appends the name part by part, each part bringing its own leading separator, so a missing part
// leaves no double blank. Genus "Rosa", species "rugosa" and cultivar "Alba" give "Rosa rugosa
// 'Alba'", and an AGM flag that is allowed adds " AGM" after it.
template <typename View>
void writePlname(QString& out, const PlantNameViews<View>& p, const NameSwitches& sw,
                 const NamePreferences& prefs, const SubspeciesTypes& types)
{
    // Text already in `out` is kept; the trimming in the trade branch counts from here so that it
    // cannot reach into it.
    const qsizetype start = out.size();
    // Only an estimate that saves reallocations, with 64 for separators and fixed marks; a longer
    // name still fits, as append grows the string.
    out.reserve(start + p.genus.size() + p.species.size() + p.subspecies.size() + p.cultivar.size() +
                p.collector.size() + p.colour.size() + p.group.size() + prefs.tradebit1.size() +
                prefs.tradebit2.size() + 64);
    const View genus = text::trimmedView(p.genus);
    // The full form needs both the user's preference and the caller's consent.
    const bool full = prefs.pufullname && sw.full;

    // Without a genus the common name stands alone: species, subspecies, cultivar, odd name and
    // collector are not looked at.
    if (genus.isEmpty()) {
        out.append(text::trimmedView(p.comname));
    } else {
        // The mark is tested trimmed but written as stored, and no separator is added, so any
        // blank between it and the genus has to be part of the mark.
        if (!text::trimmedView(p.hybridg).isEmpty())
            out.append(p.hybridg);
        out.append(genus);
        const View odd = rtrimmed(p.oddname);
        if (!text::trimmedView(odd).isEmpty()) {
            // An odd name replaces everything after the genus.
            const qsizetype stars = odd.indexOf(QLatin1String("***"));
            // The stars part a full form from a short one: "alba of gardens***alba" gives "alba of
            // gardens" when full names are on and "alba" otherwise. Without stars the whole text
            // serves both.
            View form = odd;
            if (stars >= 0)
                form = full ? odd.first(stars) : odd.sliced(stars + 3);
            out.append(kSpace);
            out.append(text::trimmedView(form));
        } else {
            // Null for a blank or unknown code; the subspecies and cultivar are then written
            // plainly, with no rank text, trade form or brackets.
            const SubspeciesType* type = types.find(p.sspcode);
            const View subspecies = text::trimmedView(p.subspecies);
            const View cultivar = text::trimmedView(p.cultivar);
            const bool trade = isTradeName(p.subspecies, type);
            // A group name is bracketed only in front of a cultivar: subspecies "Viticella" with
            // cultivar "Julia" gives "(Viticella) 'Julia'", while without a cultivar it is plain
            // "Viticella".
            const bool bracketGroup =
                type && type->sspcode == u"G" && !subspecies.isEmpty() && !cultivar.isEmpty();

            if (!text::trimmedView(p.hybridsp).isEmpty()) {
                out.append(kSpace);
                out.append(p.hybridsp);
            }
            const View species = text::trimmedView(p.species);
            if (!species.isEmpty()) {
                out.append(kSpace);
                out.append(species);
            }
            // The type's text goes between species and subspecies: "subsp" with addadot set gives
            // " subsp." ahead of the subspecies.
            if (type && type->partofname) {
                out.append(kSpace);
                out.append(QStringView(type->ssptype).trimmed());
                if (type->addadot)
                    out.append(QLatin1Char('.'));
            }
            // In the full form the trade bits enclose the cultivar and bring their own spacing:
            // subspecies "Gold Star", bits " (" and ")" and cultivar "Xyz1" give "Gold Star
            // (Xyz1)". The short form shows the trade name alone and drops the cultivar.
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
            // Written in this branch only, so neither an odd name nor a common name is followed by
            // the collector.
            const View collector = text::trimmedView(p.collector);
            if (!collector.isEmpty()) {
                out.append(kSpace);
                out.append(collector);
            }
        }
    }

    // From here on the parts follow a common name as well as a botanical one, except the division.
    // PBR, division, symbols and awards need both the user's preference and the caller's switch;
    // colour and type ask for the switch alone.
    if (p.pbr && prefs.showPBR && sw.pbr)
        out.append(QLatin1String(" PBR"));
    // A division code whose row was not found writes nothing, while a row found with a blank
    // description still writes " <>". This is why hasDivision is kept apart from the text.
    if (!genus.isEmpty() && p.divcd != 0 && sw.division && prefs.showDIV && p.hasDivision) {
        out.append(QLatin1String(" <"));
        out.append(text::trimmedView(p.abrdesc));
        out.append(QLatin1Char('>'));
    }
    // The flags are tested before the bracket is opened, so a plant without symbols gets no empty
    // "()".
    if (prefs.showSYMBOL && sw.symbols && (p.doublefl || p.variegated || p.male || p.female || p.fruit)) {
        out.append(QLatin1String(" ("));
        // A slash is put in only when something already follows the bracket: double and female
        // flowers give " (d/f)". Case matters, as 'f' stands for female and 'F' for fruit.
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
    // The two awards are independent, so a plant with both reads " AGM AAS". An aas code other
    // than "A" or "G" writes nothing.
    if (prefs.showAGM && sw.awards) {
        if (p.agm)
            out.append(QLatin1String(" AGM"));
        const View aas = text::trimmedView(p.aas);
        if (aas == QLatin1String("A"))
            out.append(QLatin1String(" AAS"));
        else if (aas == QLatin1String("G"))
            out.append(QLatin1String(" AAS Gold Medal"));
    }
    if (sw.colour) {
        const View colour = text::trimmedView(p.colour);
        if (!colour.isEmpty()) {
            out.append(QLatin1String(" ("));
            // Exactly 40 characters are still shown whole; 41 become the first 40 and "...".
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
        const View group = text::trimmedView(p.group);
        if (!group.isEmpty()) {
            out.append(QLatin1String(" ["));
            out.append(group);
            out.append(QLatin1Char(']'));
        }
    }
}

} // namespace

QString getPlname(const PlantNameParts& p, const NameSwitches& sw, const NamePreferences& prefs,
                  const SubspeciesTypes& types)
{
    QString out;
    appendPlname(out, p, sw, prefs, types);
    return out;
}

// The views made here last for this call only, and what is written to `out` is a copy of their
// text.
void appendPlname(QString& out, const PlantNameParts& p, const NameSwitches& sw, const NamePreferences& prefs,
                  const SubspeciesTypes& types)
{
    writePlname(out, viewsOf(p), sw, prefs, types);
}

// The same writer run on byte views, so an ASCII plant needs no QString for each part.
void appendPlname(QString& out, const AsciiNameParts& p, const NameSwitches& sw, const NamePreferences& prefs,
                  const SubspeciesTypes& types)
{
    writePlname(out, p, sw, prefs, types);
}

// ----------------------------------------------------------------- sort key

namespace {

// Writes a key's characters into storage sized beforehand: keys are built
// for every plant of a list, so the parts are copied without per-append checks.
template <typename Char>
class KeyWriter {
public:
    // `at` must have room for everything that will be written: no method here checks for the end
    // of the storage. keyCapacity gives that room.
    explicit KeyWriter(Char* at) : at_(at) {}

    // `s` followed by blanks up to `width` characters; a longer text is kept whole.
    template <typename View>
    void padded(View s, int width)
    {
        // Bytes into bytes can be copied as a block; any other pairing converts one character at a
        // time below, with the same result.
        if constexpr (std::is_same_v<Char, char> && std::is_same_v<View, QLatin1String>) {
            std::copy_n(s.data(), s.size(), at_); // an empty text may have no storage
            at_ += s.size();
            if (s.size() < width) {
                std::memset(at_, ' ', size_t(width - s.size()));
                at_ += width - s.size();
            }
            return;
        }
        // The end is fixed before copying. A text longer than `width` moves `at_` past it, the
        // fill loop then does not run, and the text stays whole.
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
        // Writes at most as many characters as `s` has, since each one is dropped or replaced by a
        // single one; keyCapacity relies on this.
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

    // One past the last character written; the callers cut their storage back to this point.
    Char* end() const { return at_; }

private:
    Char* at_;
};

// The most characters a plant's key can take.
template <typename View>
qsizetype keyCapacity(const PlantNameViews<View>& p, const NamePreferences& prefs)
{
    // An upper bound over every path of writePlxname. A part added there needs its room added here
    // too, or KeyWriter writes past the storage.
    const KeyWidths& w = keyWidths();
    if (blank(p.genus))
        return std::max<qsizetype>(p.comname.size(), w.comname);
    // Subspecies counts twice to cover both its padded and its squeezed form, and the 3 is for
    // "PBR". With widths of 30, no trade bits, genus "Rosa", species "rugosa", no subspecies and
    // cultivar "Alba", this gives 30 + 30 + 30 + 0 + 4 + 3 = 97, while the key takes 30 + 30 + 4 =
    // 64.
    return std::max<qsizetype>(p.genus.size(), w.genus) + std::max<qsizetype>(p.species.size(), w.species) +
           std::max<qsizetype>(p.subspecies.size(), w.subspecies) + p.subspecies.size() + p.cultivar.size() +
           prefs.tradebit1.size() + prefs.tradebit2.size() + 3;
}

// The key before it is upper-cased.
template <typename View, typename Char>
Char* writePlxname(Char* at, const PlantNameViews<View>& p, const NamePreferences& prefs,
                   const SubspeciesTypes& types)
{
    // Hybrid marks, odd name, collector and the type's rank text do not enter the key, so plants
    // that differ only in those have equal keys.
    const KeyWidths& w = keyWidths();
    KeyWriter<Char> key(at);
    // Padding gives even an empty common name a key of full width, equal to blankPlantKey.
    if (blank(p.genus)) {
        key.padded(p.comname, w.comname);
        return key.end();
    }
    // Padding lets a short name sort before a longer one that begins with it, and starts the next
    // field at a fixed position whatever the length of the genus.
    key.padded(p.genus, w.genus);
    // A blank species takes no room at all: with a genus width of 30, "Rosa" with cultivar "Peace"
    // has "PEACE" right after the 30 genus characters, so it sorts among the species beginning
    // with P.
    if (!blank(p.species))
        key.padded(p.species, w.species);

    if (isTradeName(p.subspecies, types.find(p.sspcode))) {
        // Only the preference counts here; the key functions take no name switches, so a caller
        // that asks for short display names still gets keys of the full form.
        if (prefs.pufullname) {
            key.squeezed(rtrimmed(p.subspecies));
            key.squeezed(QStringView(prefs.tradebit1));
            key.squeezed(text::trimmedView(p.cultivar));
            key.squeezed(QStringView(prefs.tradebit2));
            // Rights enter the key only in this full trade form; any other plant has the same key
            // with or without them.
            if (p.pbr && prefs.showPBR)
                key.append(QLatin1String("PBR"));
        } else {
            key.squeezed(p.subspecies);
        }
    } else {
        // As with the species, a blank subspecies leaves no gap, and the cultivar moves up into
        // its place.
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
    const PlantNameViews<QStringView> texts = viewsOf(p);
    const qsizetype from = out.size();
    // Sized to the upper bound first, because KeyWriter writes through a bare pointer, then cut
    // back to what was written. Upper-casing comes after the cut: the characters added by the
    // resize have no defined value until written, and upperKeyFrom reads up to the end of the
    // string.
    out.resize(from + keyCapacity(texts, prefs));
    out.truncate(writePlxname(out.data() + from, texts, prefs, types) - out.constData());
    upperKeyFrom(out, from);
}

// Makes the key as bytes, with ASCII upper-casing alone being enough. On false the caller needs
// the QString overload for this plant.
bool appendPlxname(QByteArray& out, const AsciiNameParts& texts, const NamePreferences& prefs,
                   const SubspeciesTypes& types)
{
    // The trade bits are the one input that may hold other characters. They are tested before
    // `out` is touched, so a refusal leaves it as it was, and for every plant, whether or not it
    // has a trade name.
    if (!text::isAscii(prefs.tradebit1) || !text::isAscii(prefs.tradebit2))
        return false;
    const qsizetype from = out.size();
    out.resize(from + keyCapacity(texts, prefs));
    char* const end = writePlxname(out.data() + from, texts, prefs, types);
    text::upperAscii(out.data() + from, end);
    out.truncate(end - out.constData());
    return true;
}

// The key given for a plant that cannot be found, the same as that of a plant with neither genus
// nor common name.
QString blankPlantKey()
{
    return QString(keyWidths().comname, kSpace);
}

// Keeps the letters' case, whereas the keys are upper-cased, so the result has to be upper-cased
// before it is compared with the cultivar part of a key.
QString squeezedCultivarName(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendSqueezed(out, text);
    return out;
}

// ------------------------------------------------------------ reading plants

QString plantNameColumns(const db::Database& db, const QString& schema, const QString& plantsAlias)
{
    // Gives 25 columns, 22 of the plant and then hybrid mark of the genus, hybrid mark of the
    // species, and division, in the order plantNamePartsAt reads them. `plantsAlias` must be the
    // name the caller's query gives the plants table, as the sub-selects refer to it.
    const QString p = quotedName(plantsAlias) % QLatin1Char('.');
    // An attached older database may lack a look-up table; its part is then left out.
    auto has = [&](const char* table) {
        return isMainSchema(schema) || db.tableExists(QLatin1String(table), schema);
    };
    // A table left out is replaced by NULL rather than skipped, so the columns after it keep their
    // positions.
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
    // Column order is shared with plantNameBaseColumns and plantNamePartsAt, so a change here has
    // to be made in all three. "group" is quoted because it is an SQL keyword. The sub-selects are
    // joined on after arg() has run, so a percent sign in a schema name is not taken for a place
    // marker.
    return QStringLiteral("%1plantno, %1genuscd, %1speciescd, %1divcd, %1genus, %1species, %1subspecies, "
                          "%1sspcode, %1cultivar, %1comname, %1colour, %1\"group\", %1oddname, %1collector, "
                          "%1aas, %1agm, %1pbr, %1doublefl, %1variegated, %1male, %1female, %1fruit, ")
               .arg(p) %
           hybridg % QLatin1String(", ") % hybridsp % QLatin1String(", ") % division;
}

// The same 25 positions with NULL for the three looked-up parts, so plantNamePartsAt reads these
// rows too. They come out with blank marks and no division until PlantNameLookups::fill is called,
// which spares a long list three sub-selects per plant.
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

// The first value for a key stays and later ones are ignored, so the order in which rows are read
// decides between duplicates.
template <typename Key, typename Value>
void keepFirst(QHash<Key, Value>& hash, const Key& key, Value value)
{
    if (!hash.contains(key))
        hash.insert(key, std::move(value));
}

} // namespace

struct PlantNameLookups::Data {
    // Held by reference, so the database must outlive the look-ups, whose statements and later
    // loads use it.
    const db::Database& db;
    bool whole = false;
    // Each key once looked up; a mark not found is blank, a division not found empty.
    QHash<qint64, QString> hybridg;
    // Keyed by genus code and species code together, as the queries match both.
    QHash<CodePair, QString> hybridsp;
    // Keyed by genus code and division code. The optional tells a division looked up and not there
    // from one with a blank description.
    QHash<CodePair, std::optional<QString>> divisions;
    // On demand: the sub-selects of plantNameColumns(), one prepared statement each.
    std::optional<db::Statement> genusSt;
    std::optional<db::Statement> speciesSt;
    std::optional<db::Statement> divisionSt;
    // Genera read whole by loadGenera: a code of theirs not found is not there.
    QSet<qint64> loadedGenera;
    // Kept with the three table flags below because loadGenera builds its queries long after the
    // constructor has run.
    QString schema;
    bool gendata = false;
    bool specdata = false;
    bool genstru = false;

    explicit Data(const db::Database& d) : db(d) {}
    // What a plant's codes find, as the texts kept here.
    struct Marks {
        // These point into the hashes or at a static empty text, and are not null. A later insert
        // may move a hash's values, so they are to be used before the next look-up.
        const QString* hybridg;
        const QString* hybridsp;
        const QString* abrdesc;
        bool hasDivision;
    };
    Marks marksOf(qint64 genuscd, qint64 speciescd, qint64 divcd);
    template <typename Parts>
    void fill(Parts& p)
    {
        // All four fields are overwritten, with blanks when nothing was found, so parts reused
        // from one plant to the next keep no marks of the earlier plant.
        const Marks m = marksOf(p.genuscd, p.speciescd, p.divcd);
        p.hybridg = *m.hybridg;
        p.hybridsp = *m.hybridsp;
        p.hasDivision = m.hasDivision;
        p.abrdesc = *m.abrdesc;
    }
};

// Whole mode reads the tables now and prepares no statements; otherwise nothing is read until
// codes are asked for. Either way an answer once kept is not read again, so later changes to the
// tables do not show in it.
PlantNameLookups::PlantNameLookups(const db::Database& db, Mode mode, const QString& schema)
    : d_(std::make_unique<Data>(db))
{
    d_->whole = mode == Mode::Whole;
    // An attached older database may lack a look-up table; its part then stays empty.
    auto has = [&](const char* table) {
        // The main schema is taken to have the tables without asking; only an attached one is
        // checked.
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
            // Division code 0 means no division and marksOf does not look it up, so such rows are
            // left out. A NULL description is read as a blank text, which still counts as a
            // division found.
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
    // A table that is not there leaves its statement empty, and lookUp then answers as if no row
    // had been found.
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

// Defined here because Data is complete only in this file, and unique_ptr needs the complete type
// to delete it.
PlantNameLookups::~PlantNameLookups() = default;

namespace {

// The first column of the statement's first row for `a` (and `b`); none without a row.
std::optional<QString> lookUp(std::optional<db::Statement>& st, qint64 a,
                              std::optional<qint64> b = std::nullopt)
{
    if (!st)
        return std::nullopt;
    // The statements are used again and again, so each look-up starts from a fresh state before
    // binding new codes.
    st->reset();
    st->bind(1, a);
    if (b)
        st->bind(2, *b);
    // The text is taken before the reset below, which gives up the row. The reset also ends the
    // read, so no query stays open between look-ups.
    std::optional<QString> value;
    if (st->next())
        value = st->text(0);
    st->reset();
    return value;
}

} // namespace

// Fetches the marks and divisions of many genera in a few queries, ahead of the fill calls that
// need them. Genera loaded earlier are skipped, and in Whole mode there is nothing to do. A code
// given twice is merely bound twice, as keepFirst ignores the repeated rows.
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
    // 1200 codes make lists of 500, 500 and 200. With no codes left to load, no query is run.
    for (qsizetype from = 0; from < codes.size(); from += kPerList) {
        const QVariantList list = codes.mid(from, kPerList);
        // One marker per code: three codes give "?,?,?". The loop guarantees a list of at least
        // one, so starting with a marker is right.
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
            // An answer already found by a single look-up stays, a blank one included.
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
        // Marked only after all three tables have been read for the list, because marksOf takes a
        // code missing from a loaded genus as final and does not query for it.
        for (const QVariant& g : list)
            d.loadedGenera.insert(g.toLongLong());
    }
}

PlantNameLookups::Data::Marks PlantNameLookups::Data::marksOf(qint64 genuscd, qint64 speciescd, qint64 divcd)
{
    // Gives every pointer a target from the start, so that fill can dereference them without a
    // test when nothing is found.
    static const QString none;
    Marks m{&none, &none, &none, false};
    const CodePair species{genuscd, speciescd};
    const CodePair division{genuscd, divcd};
    // A genus read whole, or every table read whole: a code not found has no
    // mark or division. Otherwise each code is asked for once.
    if (whole || loadedGenera.contains(genuscd)) {
        // Only finds and does not insert: a miss means there is no row, so there is nothing to
        // remember.
        if (const auto g = hybridg.constFind(genuscd); g != hybridg.constEnd())
            m.hybridg = &*g;
        if (const auto sp = hybridsp.constFind(species); sp != hybridsp.constEnd())
            m.hybridsp = &*sp;
        if (divcd != 0) {
            const auto it = divisions.constFind(division);
            m.hasDivision = it != divisions.constEnd() && it->has_value();
            if (m.hasDivision)
                m.abrdesc = &**it;
        }
        return m;
    }
    // A miss is stored as a blank text, so a genus without a mark is queried once and not again
    // for each of its plants. Ten plants of one genus and species, neither loaded before, cost one
    // genus query and one species query.
    auto g = hybridg.constFind(genuscd);
    if (g == hybridg.constEnd())
        g = hybridg.insert(genuscd, lookUp(genusSt, genuscd).value_or(QString()));
    m.hybridg = &*g;
    auto sp = hybridsp.constFind(species);
    if (sp == hybridsp.constEnd())
        sp = hybridsp.insert(species, lookUp(speciesSt, genuscd, speciescd).value_or(QString()));
    m.hybridsp = &*sp;
    // Code 0 is answered without a query and is not stored.
    if (divcd == 0)
        return m;
    // Stored even when no row was found, as an empty optional, so an unknown division code is also
    // asked for only once.
    auto v = divisions.constFind(division);
    if (v == divisions.constEnd())
        v = divisions.insert(division, lookUp(divisionSt, genuscd, divcd));
    m.hasDivision = v->has_value();
    if (m.hasDivision)
        m.abrdesc = &**v;
    return m;
}

// Needs the genus, species and division codes of `p` already set.
void PlantNameLookups::fill(PlantNameParts& p)
{
    d_->fill(p);
}

// The parts must not be used after this object is gone, as their marks point into texts it keeps.
void PlantNameLookups::fill(AsciiNameParts& p)
{
    // Views: another insert into a hash moves its values, not the texts they hold.
    d_->fill(p);
}

// `c` is the position of the first name column, so a query may put columns of its own before them;
// 25 columns from there on are read.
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
    // NULL is the only sign of a missing division, which is why the sub-select turns a NULL
    // description into a blank text.
    p.hasDivision = !st.isNull(c + 24);
    p.abrdesc = st.text(c + 24);
    return p;
}

// Rows marked deleted are passed over; if a plant number occurs more than once, the lowest record
// number is taken. Nothing is returned when no row is left.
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

// Blank both for a plant that is not found and for one whose genus has no mark; the two cannot be
// told apart here.
QString genusHybridMark(const db::Database& db, qint64 plantno)
{
    const auto parts = readPlantNameParts(db, plantno);
    return parts ? parts->hybridg : QString();
}

// Runs a query with sub-selects for a single plant and gives an empty text when it is not found.
// For many plants, reading the parts in one query and calling the overload that takes them avoids
// this cost per plant.
QString getPlname(const db::Database& db, qint64 plantno, const NameSwitches& switches,
                  const NamePreferences& prefs, const SubspeciesTypes& types)
{
    const auto parts = readPlantNameParts(db, plantno);
    return parts ? getPlname(*parts, switches, prefs, types) : QString();
}

// A plant not found gets the blank key instead of an empty text, so it still has a key of full
// common-name width.
QString getPlxname(const db::Database& db, qint64 plantno, const NamePreferences& prefs,
                   const SubspeciesTypes& types)
{
    const auto parts = readPlantNameParts(db, plantno);
    return parts ? getPlxname(*parts, prefs, types) : blankPlantKey();
}

// Reads the plant and its look-ups from the attached schema. Types are matched by code, so
// `masterTypes` must be those belonging to that schema's codes, as SubspeciesTypes::load reads
// them when given its name.
QString getMPlname(const db::Database& db, const QString& masterSchema, qint64 plantno,
                   const NameSwitches& switches, const NamePreferences& prefs,
                   const SubspeciesTypes& masterTypes)
{
    const auto parts = readPlantNameParts(db, plantno, masterSchema);
    return parts ? getPlname(*parts, switches, prefs, masterTypes) : QString();
}

// Uses the same key widths as for the main database, so keys from both can be compared and sorted
// together, provided the preferences are the same.
QString getMPlxname(const db::Database& db, const QString& masterSchema, qint64 plantno,
                    const NamePreferences& prefs, const SubspeciesTypes& masterTypes)
{
    const auto parts = readPlantNameParts(db, plantno, masterSchema);
    return parts ? getPlxname(*parts, prefs, masterTypes) : blankPlantKey();
}

} // namespace mb::plantdata
