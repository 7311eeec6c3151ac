/*
 * Tidies what is typed into the name boxes, composes full plant names from their parts, and looks
 * up which genus or family a typed text stands for. The text functions keep no state and work only
 * on their arguments. The look-ups only read the database: checkGenus returns its decision as a
 * GenusCheck and leaves any change of names or codes to its caller.
 */
#include "taxonomy/NameHelpers.h"

#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantNotes.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb::taxonomy {

namespace {

const QChar kTic = QLatin1Char('\'');
const QChar kBlank = QLatin1Char(' ');

// Steps shared by the genus and species boxes: the length kept, the cursor,
// leading blanks dropped with the cursor moved to match.
TypedName keepTyped(const QString& text, int cursor)
{
    const int len = int(text::rtrim(text).size());
    int keep = len;
    // A trailing blank survives only while the cursor stands beyond the last letter. "Acer  " with
    // the cursor at 6 becomes "Acer " with the cursor at 5; with the cursor at 2 it becomes
    // "Acer".
    if (cursor > len && text.size() > len) {
        keep = len + 1; // a second word may be started
        cursor = keep;
    }
    cursor = std::min(cursor, keep);
    QString s = text.left(keep);
    int lead = 0;
    while (lead < s.size() && s.at(lead) == kBlank)
        ++lead;
    s.remove(0, lead);
    TypedName t;
    t.text = s;
    // The cursor moves left with the text: "  Acer" at 3 becomes "Acer" at 1. It stops at 0 when
    // it stood among the dropped blanks.
    t.cursor = std::max(0, cursor - lead);
    return t;
}

void takeHybridPrefix(TypedName& t)
{
    // The blank is required, so a name that merely begins with x is left whole. It relies on
    // keepTyped having removed leading blanks and kept the one just typed: "x " with the cursor at
    // 2 is taken at once, leaving an empty text and the mark set.
    if (t.text.size() >= 2 && t.text.at(0).toLower() == QLatin1Char('x') && t.text.at(1) == kBlank) {
        t.text.remove(0, 2);
        t.hybrid = true;
        t.cursor = std::max(0, t.cursor - 2);
    }
}

QString padded(const QString& s, int width)
{
    // The last argument also cuts a longer text, so the result has exactly `width` characters.
    return s.leftJustified(width, kBlank, true);
}

} // namespace

TypedName tidyTypedGenus(const QString& text, int cursor)
{
    TypedName t = keepTyped(text, cursor);
    t.text = plantdata::properCase(t.text);
    takeHybridPrefix(t);
    return t;
}

TypedName tidyTypedSpecies(const QString& text, int cursor)
{
    TypedName t = keepTyped(text, cursor);
    t.text = t.text.toLower();
    takeHybridPrefix(t);
    return t;
}

namespace {

QString stripApostrophes(const QString& boxText)
{
    QString s = boxText.trimmed();
    // Trimming after each apostrophe lets mixed runs go completely: "' 'Red Sun' '" ends as "Red
    // Sun". Apostrophes inside the name, as in "King's Ransom", stay.
    while (s.startsWith(kTic))
        s = s.mid(1).trimmed();
    while (s.endsWith(kTic)) {
        s.chop(1);
        s = s.trimmed();
    }
    return s;
}

} // namespace

QString storedCultivar(const QString& boxText)
{
    return stripApostrophes(boxText).left(plantdata::kCultivarWidth);
}

CultivarBox tidyCultivarBox(const QString& boxText, bool proper)
{
    CultivarBox box;
    QString s = stripApostrophes(boxText);
    // An empty name leaves the box empty instead of showing a bare pair of apostrophes.
    if (s.isEmpty())
        return box;
    // The limit counts the name alone; the two apostrophes come on top, so the box may hold
    // kCultivarWidth + 2 characters. storedCultivar takes them off again.
    if (s.size() > plantdata::kCultivarWidth) {
        s = s.left(plantdata::kCultivarWidth);
        box.truncated = true;
    }
    if (proper)
        s = plantdata::properCase(s);
    box.text = QString(kTic) + s + kTic;
    return box;
}

QString cultivarTooLongMessage()
{
    // The 40 is written out in the text and must be changed together with kCultivarWidth.
    return QStringLiteral("Cultivar Name is too long to fit\n\nMaximum characters allowed is 40\n"
                          "The Cultivar Name has been truncated to maximum length\n\nPlease contact ") +
           QLatin1String(plantdata::kSupportWebAddress) + QStringLiteral(" if name is too short");
}

OddName splitOddName(const QString& oddname)
{
    const QString s = oddname.trimmed();
    // The first "***" divides the name: "Big Red***BR" gives "Big Red" and "BR". Without one, the
    // whole text is the full name and the short name is empty.
    const int stars = int(s.indexOf(QLatin1String("***")));
    if (stars < 0)
        return {s, {}};
    return {s.left(stars).trimmed(), s.mid(stars + 3).trimmed()};
}

QString joinOddName(const QString& full, const QString& shortName)
{
    const QString f = text::rtrim(full);
    const QString sh = shortName.trimmed();
    // No separator is written for an empty short name, so such a name splits back into the full
    // name alone.
    return sh.isEmpty() ? f : f + QStringLiteral("***") + sh;
}

QString coauMeaning(const QString& flag)
{
    // Flags are compared exactly, so a small letter or an added blank falls through to
    // "Coll/Auth". A new flag must be added to validCoauFlag as well.
    if (flag == QLatin1String("C"))
        return QStringLiteral("Collector");
    if (flag == QLatin1String("A"))
        return QStringLiteral("Author");
    if (flag == QLatin1String("B"))
        return QStringLiteral("Coll&Author");
    if (flag == QLatin1String("L"))
        return QStringLiteral("Colour");
    return QStringLiteral("Coll/Auth");
}

bool validCoauFlag(const QString& flag)
{
    return flag == QLatin1String("C") || flag == QLatin1String("A") || flag == QLatin1String("B") ||
           flag == QLatin1String("L");
}

namespace {

void appendPart(QString& out, const QString& part)
{
    const QString t = part.trimmed();
    if (!t.isEmpty())
        out += kBlank + t;
}

// Genus with its mark, then the species mark and the species: the one way
// every screen shows a hybrid ("Rosa × gallica").
QString genusAndSpecies(const NameParts& p)
{
    // The genus mark is joined without a blank, while the species mark below gets one on each
    // side.
    QString out = p.hybridG.trimmed() + p.genus.trimmed();
    if (!p.hybridSP.trimmed().isEmpty())
        out += kBlank + p.hybridSP.trimmed();
    appendPart(out, p.species);
    return out;
}

} // namespace

QString composeName(const NameParts& p)
{
    QString out = genusAndSpecies(p);
    appendPart(out, p.subspecies);
    // The cultivar must arrive with its apostrophes here, whereas originalName takes the stored
    // form and adds them; mixing up the two would lose or double them.
    appendPart(out, p.cultivar);
    appendPart(out, p.collector);
    if (!p.colour.trimmed().isEmpty())
        out += QStringLiteral(" (") + p.colour.trimmed() + QLatin1Char(')');
    return out;
}

QString originalName(const NameParts& p)
{
    QString out = genusAndSpecies(p);
    appendPart(out, p.subspecies);
    if (!p.cultivar.trimmed().isEmpty())
        out += QStringLiteral(" '") + p.cultivar.trimmed() + kTic;
    if (!p.collector.trimmed().isEmpty())
        out += QStringLiteral(" (") + p.collector.trimmed() + QLatin1Char(')');
    if (!p.colour.trimmed().isEmpty())
        out += QStringLiteral(" (") + p.colour.trimmed() + QLatin1Char(')');
    return QStringLiteral("Original Plant Name = ") + out;
}

std::optional<GenusSuggestion> suggestGenus(const db::Database& db, const QString& typed)
{
    const QString key = text::foldKey(typed);
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT genus, genuscd FROM plants WHERE upper_genus >= ? AND upper_genus < ? AND deleted = 0 "
        "ORDER BY upper_genus, upper_species, upper_subspecies, upper_cultivar, recno LIMIT 1"));
    // The prefix search is a range from the key up to, but not including, its upper bound, so a
    // typed % or _ has no wildcard meaning.
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    if (!st.next())
        return std::nullopt;
    return GenusSuggestion{st.text(0), st.integer(1)};
}

std::optional<QString> suggestFamily(const db::Database& db, const QString& typed)
{
    const QString key = text::foldKey(typed);
    db::Statement st =
        db.prepare(QStringLiteral("SELECT family FROM families WHERE upper_family >= ? AND upper_family < ? "
                                  "AND deleted = 0 ORDER BY upper_family, recno LIMIT 1"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    if (!st.next())
        return std::nullopt;
    return st.text(0);
}

std::optional<QString> genusHybridMark(const db::Database& db, qint64 genuscd)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT hybridg FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, genuscd);
    // No value means that the genus has no row; an empty text means a row without a mark.
    if (!st.next())
        return std::nullopt;
    return st.text(0).trimmed();
}

GenusCheck checkGenus(const db::Database& db, const GenusCheckInput& in)
{
    GenusCheck c;
    const QString typed = in.typedGenus.trimmed();
    // Starting values: the text as typed and the species box as it stands. The branches below
    // replace them where the decision calls for it.
    c.genus = padded(typed, 30);
    c.species = in.speciesBox;

    db::Statement st =
        db.prepare(QStringLiteral("SELECT genuscd, genus FROM plants WHERE upper_genus = ? AND deleted = 0 "
                                  "ORDER BY upper_species, upper_subspecies, upper_cultivar, recno LIMIT 1"));
    // The folded key finds a genus in whatever letter case it was typed; the stored spelling is
    // kept to tell a respelling from an unchanged name.
    st.bind(1, text::foldKey(typed));
    const bool found = st.next();
    const qint64 foundCode = found ? st.integer(0) : 0;
    const QString stored = found ? text::rtrim(st.text(1)) : QString();
    st.reset();

    // The species stays when the box still holds the plant's own species;
    // otherwise the user picks one, starting from the old one.
    auto settleSpecies = [&] {
        // Only trailing blanks are ignored in the comparison. Both branches keep the plant's old
        // species code; the second also puts the old species back in the box and asks for the
        // picker.
        if (text::rtrim(in.speciesBox) == text::rtrim(in.species)) {
            c.nspeciescd = in.speciescd;
        } else {
            c.tip = QStringLiteral("Select a Species from the next screen");
            c.nspeciescd = in.speciescd;
            c.species = in.species;
            c.openPicker = true;
        }
    };
    auto openCodes = [&](GenusCheck::Kind kind) {
        c.kind = kind;
        // initno stands for a code not yet settled, and the mark look-up at the end relies on it,
        // so it must differ from every real genus code.
        c.ngenuscd = in.initno;
        c.nspeciescd = in.initno;
        c.speciesTyped = true;
    };

    if (found && foundCode == in.genuscd) {
        // With "Acer" stored and "ACER" typed, a genus shared with other plants opens the codes,
        // while the only plant of its genus keeps its code and goes on as OwnGenus.
        if (typed != stored && !in.oneOldGC) {
            openCodes(GenusCheck::Kind::RespellAll);
        } else {
            c.kind = GenusCheck::Kind::OwnGenus;
            c.ngenuscd = in.genuscd;
            settleSpecies();
        }
    } else if (found) {
        // An existing name wins over oneOldGC: even the only plant of its genus joins the other
        // genus. It takes that genus's stored spelling and starts at species code 1, the blank
        // species.
        c.kind = GenusCheck::Kind::OtherGenus;
        c.ngenuscd = foundCode;
        c.genus = padded(stored, 30);
        c.tip = QStringLiteral("This NEW Genus already exists\n\nSelect a Species from the next screen");
        c.nspeciescd = 1;
        c.species = QString(30, kBlank);
        c.openPicker = true;
    } else if (in.oneOldGC) {
        // No plant has the new name and no other plant uses the old code, so the genus code can
        // stay.
        c.kind = GenusCheck::Kind::RenameAlone;
        c.ngenuscd = in.genuscd;
        settleSpecies();
    } else {
        openCodes(GenusCheck::Kind::NewName);
    }
    // A mark is looked up only for a settled genus code; while the codes are open, hybridG stays
    // without a value.
    if (c.ngenuscd != in.initno)
        c.hybridG = genusHybridMark(db, c.ngenuscd);
    return c;
}

} // namespace mb::taxonomy
