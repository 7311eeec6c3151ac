/*
 * Splits a typed plant name into genus, species, subspecies, cultivar and their marks, and builds
 * the line back from those parts. splitNameLine takes the cultivar off the end first, then reads
 * words from the left and returns early when the line ends in the genus or species.
 * composeNameLine goes the other way. The box functions tidy one field and say where the caret
 * belongs, and the suggestion functions look up the first stored plant that continues what is
 * typed.
 */
#include "profile/NameParser.h"

#include "plantdata/PlantIdentity.h"
#include "platform/db/Database.h"

namespace mb::profile {

namespace {

const QChar kQuote = QLatin1Char('\'');
const QChar kBlank = QLatin1Char(' ');
const QString kTimes(plantdata::kIntergenericMark);
const QString kPlus(plantdata::kGraftMark);

QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

QString leftTrimmed(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

// The first word and what follows its blanks; no word when there is no blank.
bool splitWord(const QString& text, QString& word, QString& rest)
{
    // On failure word and rest stay untouched, and callers then use text itself as the last word.
    const qsizetype blank = text.indexOf(kBlank);
    if (blank < 0)
        return false;
    word = text.left(blank);
    rest = leftTrimmed(text.mid(blank + 1));
    return true;
}

bool isGenusMarkWord(const QString& w)
{
    return w == QLatin1String("x") || w == QLatin1String("X") || w == kPlus || w == kTimes;
}

bool isSpeciesMarkWord(const QString& w)
{
    return w == QLatin1String("x") || w == QLatin1String("X") || w == kTimes;
}

// The kinds whose word takes a dot on the line; the split knows them only so.
bool takesDot(const QString& word)
{
    static const QStringList dotted{QStringLiteral("ssp"), QStringLiteral("subsp"), QStringLiteral("var"),
                                    QStringLiteral("f")};
    return dotted.contains(word, Qt::CaseInsensitive);
}

// A kinds row's word without the dot the list puts after every word.
QString kindWord(const QString& rowText)
{
    QString w = rowText.trimmed();
    if (w.endsWith(QLatin1Char('.')))
        w.chop(1);
    return w;
}

// Whether `text` begins with `word` as a whole word.
bool beginsWithWord(const QString& text, const QString& word)
{
    if (word.isEmpty() || !text.startsWith(word, Qt::CaseInsensitive))
        return false;
    // A word that ends in a dot may run straight into the next: "var.alba" begins with "var.",
    // while "variegata" does not begin with the word "var".
    return text.size() == word.size() || text.at(word.size()) == kBlank || word.endsWith(QLatin1Char('.'));
}

// Gives the text both quotes. A lone quote becomes an empty pair, and a missing quote is added on
// its side with the letters left as typed. Text without quotes is also put in proper case, the one
// case that sets proper to true.
QString completeQuotes(const QString& trimmed, bool* proper = nullptr)
{
    if (proper)
        *proper = false;
    if (trimmed.isEmpty())
        return trimmed;
    const bool opens = trimmed.startsWith(kQuote);
    const bool closes = trimmed.size() > 1 && trimmed.endsWith(kQuote);
    if (opens && closes)
        return trimmed;
    if (opens)
        return trimmed + kQuote;
    if (trimmed.endsWith(kQuote))
        return kQuote + trimmed;
    if (proper)
        *proper = true;
    return kQuote + plantdata::properCase(trimmed) + kQuote;
}

} // namespace

QString sspTypeOf(const PickList& ssp, int row)
{
    if (row <= 0 || row >= ssp.size()) // the last row is "None of these"
        return {};
    const QString word = kindWord(ssp.at(row - 1).text);
    if (word.isEmpty())
        return {};
    // The trailing blank is part of the result, because composeNameLine appends the subspecies
    // directly to it: a row "var." gives "var. ".
    return (takesDot(word) ? word + QLatin1Char('.') : word) + kBlank;
}

Split splitNameLine(const QString& line, int caret, const NameParts& before, const PickList& ssp)
{
    Split out;
    out.line = line;
    out.caret = caret;
    NameParts& p = out.parts;
    // Starting from the earlier parts lets sspType carry over, and also the marks an early return
    // does not reach; the fields cleared below must come from the line afresh.
    p = before;
    p.species.clear();
    p.subspecies.clear();
    p.cultivar.clear();
    p.sspRow = 0;
    QString text = line.trimmed();

    // The cultivar between the first and the last quote; a lone quote after a
    // blank is closed on the line at once, the caret left between the two.
    const qsizetype first = text.indexOf(kQuote);
    const qsizetype last = text.lastIndexOf(kQuote);
    if (first >= 0 && last > first) {
        // The length last - first takes in the closing quote: in "Rosa 'Peace'" the quotes stand
        // at 5 and 11, so mid(6, 6) is "Peace'". Text after the last quote is dropped.
        p.cultivar = kQuote + plantdata::properCase(text.mid(first + 1, last - first));
        text = rightTrimmed(text.left(first));
    } else if (first > 0 && first == last && text.at(first - 1) == kBlank) {
        out.line = line + kQuote;
        out.lineChanged = true;
        p.cultivar = text.mid(first + 1) + kQuote;
        text = rightTrimmed(text.left(first));
    }
    if (p.cultivar.size() > kCultivarBoxWidth) {
        // The cut takes the closing quote off, so whether there was one is noted first.
        const bool closed = p.cultivar.size() > 1 && p.cultivar.endsWith(kQuote);
        p.cultivar = p.cultivar.left(kCultivarWidth + 1) + (closed ? QString(kQuote) : QString());
    }

    // A graft mark typed without its blank.
    if (text == kPlus) {
        // text can also be a bare plus because a cultivar was cut off above; then the line is left
        // as typed.
        if (line.trimmed() == kPlus) {
            out.line = kPlus + kBlank;
            out.lineChanged = out.line != line;
            out.caret = 2;
        }
        p.hybridG = kPlus;
        p.genus.clear();
        return out;
    }
    if (text.startsWith(kPlus) && text.size() > 1 && text.at(1) != kBlank)
        text = kPlus + kBlank + text.mid(1);

    // The genus, after its mark.
    QString word;
    QString rest;
    // No blank means the genus is still being typed. Blanks at the end were trimmed, so "Rosa "
    // stops here too.
    if (!splitWord(text, word, rest)) {
        p.genus = plantdata::properCase(text).left(kPartWidth);
        p.hybridG.clear();
        out.typing = Split::Typing::Genus;
        return out;
    }
    // x, X and the times sign are all stored as kTimes; the graft mark keeps its own sign.
    if (word.size() == 1 && isGenusMarkWord(word)) {
        p.hybridG = word == kPlus ? kPlus : kTimes;
        text = rest;
        if (!splitWord(text, word, rest)) {
            p.genus = plantdata::properCase(text).left(kPartWidth);
            out.typing = Split::Typing::Genus;
            return out;
        }
    } else {
        p.hybridG.clear();
    }
    p.genus = plantdata::properCase(word).left(kPartWidth);
    text = rest;

    // The species, after its mark.
    if (!splitWord(text, word, rest)) {
        p.species = text.toLower().left(kPartWidth);
        p.hybridSP.clear();
        out.typing = Split::Typing::Species;
        return out;
    }
    if (word.size() == 1 && isSpeciesMarkWord(word)) {
        p.hybridSP = kTimes;
        text = rest;
        // "Salvia x superba" ends here, with the mark set and "superba" as the species.
        if (!splitWord(text, word, rest)) {
            p.species = text.toLower().left(kPartWidth);
            out.typing = Split::Typing::Species;
            return out;
        }
    } else {
        p.hybridSP.clear();
    }
    p.species = word.toLower().left(kPartWidth);
    text = rest;

    // The subspecies kind: the kind picked last while the line still shows
    // its word, else an abbreviation with its dot.
    const QString picked = before.sspType.trimmed();
    bool kindFound = false;
    if (!picked.isEmpty() && beginsWithWord(text, picked)) {
        // The loop stops before the last row, "None of these". If no row fits the picked word,
        // kindFound stays false and the abbreviations below get their turn.
        for (int r = 1; r < ssp.size(); ++r)
            if (sspTypeOf(ssp, r).trimmed().compare(picked, Qt::CaseInsensitive) == 0) {
                p.sspRow = r;
                text = leftTrimmed(text.mid(picked.size()));
                kindFound = true;
                break;
            }
    }
    if (!kindFound) {
        // "var" and "f" count here only with their dot, so a word such as "fruticosa" is not taken
        // for a kind.
        static const struct {
            const char* typed;
            const char* abbreviation;
        } kinds[] = {{"ssp.", "ssp"},    {"ssp", "ssp"}, {"subsp.", "subsp"},
                     {"subsp", "subsp"}, {"f.", "f"},    {"var.", "var"}};
        for (const auto& k : kinds) {
            if (!text.startsWith(QLatin1String(k.typed), Qt::CaseInsensitive))
                continue;
            const QString abbreviation = QLatin1String(k.abbreviation);
            for (int r = 1; r < ssp.size(); ++r)
                if (ssp.at(r - 1).text.startsWith(abbreviation, Qt::CaseInsensitive)) {
                    p.sspRow = r;
                    // For "var. alba" three letters are cut, then the dot, which leaves "alba".
                    // Only sspRow is set; sspType keeps its earlier text.
                    text = leftTrimmed(text.mid(abbreviation.size()));
                    if (text.startsWith(QLatin1Char('.')))
                        text = leftTrimmed(text.mid(1));
                    break;
                }
            // The first entry that fits the text ends the search, even when the list has no row
            // for it; the typed word then stays in the subspecies.
            break;
        }
    }
    p.subspecies = text.toLower().left(kPartWidth);
    return out;
}

QString composeNameLine(const NameParts& p)
{
    const QString genus = p.genus.trimmed();
    if (genus.isEmpty())
        return {};
    QString line = (p.hybridG.isEmpty() ? QString() : p.hybridG + kBlank) + genus;
    if (!p.species.trimmed().isEmpty())
        line += kBlank + (p.hybridSP.isEmpty() ? QString() : p.hybridSP + kBlank) + p.species.trimmed();
    // sspType brings its own trailing blank, so none is added; a kind without a subspecies name is
    // left out.
    if (!p.subspecies.trimmed().isEmpty())
        line += kBlank + p.sspType + p.subspecies.trimmed();
    const QString cultivar = completeQuotes(p.cultivar.trimmed());
    if (!cultivar.isEmpty())
        line += kBlank + cultivar;
    return line.left(kLineWidth);
}

QString tidyGenus(const QString& genus)
{
    const QString g = genus.trimmed();
    // A leading "X " becomes "x ", and only the rest is put in proper case, so the mark stays
    // lower case.
    if (g.startsWith(QLatin1String("x "), Qt::CaseInsensitive))
        return (QStringLiteral("x ") + plantdata::properCase(g.mid(2))).left(kPartWidth);
    return plantdata::properCase(g).left(kPartWidth);
}

BoxText typeGenus(const QString& text, int caret)
{
    // The caret moves left by the blanks removed in front: two blanks before "rosa" with the caret
    // at 4 put it at 2.
    const qsizetype lead = text.size() - leftTrimmed(text).size();
    BoxText out;
    out.text = plantdata::properCase(text.trimmed()).left(kPartWidth);
    out.caret = std::clamp(caret - int(lead), 0, int(out.text.size()));
    return out;
}

BoxText typeLowerName(const QString& text, int caret)
{
    const qsizetype lead = text.size() - leftTrimmed(text).size();
    QString t = rightTrimmed(text);
    // One blank stays while the caret stands after it: the user is typing the next word.
    if (t.size() < text.size() && caret > t.size())
        t += kBlank;
    // Trimming the left side last also removes the kept blank when the box held nothing but
    // blanks.
    t = leftTrimmed(t).toLower().left(kPartWidth);
    BoxText out;
    out.text = t;
    out.caret = std::clamp(caret - int(lead), 0, int(t.size()));
    return out;
}

BoxText typeCultivar(const QString& text, int caret)
{
    const QString t = text.trimmed();
    BoxText out{text, caret};
    if (t.isEmpty() || (t.size() > 1 && t.startsWith(kQuote) && t.endsWith(kQuote)))
        return out;
    const bool opens = t.startsWith(kQuote);
    const bool closes = t.endsWith(kQuote);
    out.text = completeQuotes(t).left(kCultivarBoxWidth);
    // When only the closing quote was there, an opening one has been added in front, and the caret
    // goes behind the first letter. Otherwise it goes just before the closing quote, so typing
    // continues inside the pair.
    if (!opens && closes)
        out.caret = std::min(2, int(out.text.size()));
    else
        out.caret = std::max(0, int(out.text.size()) - 1);
    return out;
}

CultivarLeft leaveCultivar(const QString& text)
{
    CultivarLeft out;
    const QString t = completeQuotes(text.trimmed());
    if (t.isEmpty())
        return out;
    // completeQuotes has made sure of both quotes, so the name lies between them; a lone quote
    // gives an empty name.
    QString name = t.mid(1, t.size() - 2);
    if (name.size() > kCultivarWidth) {
        name = name.left(kCultivarWidth);
        out.cut = true;
    }
    out.text = kQuote + name + kQuote;
    return out;
}

QString cultivarTooLongMessage()
{
    return QStringLiteral("Cultivar Name is too long to fit\n\nMaximum characters allowed is 40\n"
                          "The Cultivar Name has been truncated to maximum length");
}

QString storedCultivar(const QString& cultivar)
{
    QString c = cultivar.trimmed();
    // Doubled quotes at either end go too, while an apostrophe inside the name stays.
    while (c.startsWith(kQuote))
        c.remove(0, 1);
    while (c.endsWith(kQuote))
        c.chop(1);
    return c.trimmed().left(kCultivarWidth);
}

std::optional<Suggestion> genusSuggestion(const db::Database& db, const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, genuscd, speciescd, genus, species FROM plants WHERE upper_genus >= ? AND deleted = "
        "0 "
        "ORDER BY upper_genus, upper_species, upper_subspecies, upper_cultivar, recno LIMIT 1"));
    st.bind(1, t.toUpper());
    // The query gives the first genus at or after the typed text in name order. If that one does
    // not begin with the text, nothing is suggested: "rot" may land on "Rubus".
    if (!st.next() || !st.text(3).trimmed().startsWith(t, Qt::CaseInsensitive))
        return std::nullopt;
    return Suggestion{st.integer(0), st.integer(1), st.integer(2), st.text(3).trimmed(),
                      st.text(4).trimmed()};
}

std::optional<Suggestion> speciesSuggestion(const db::Database& db, const QString& genus,
                                            const QString& typed)
{
    const QString t = typed.trimmed();
    if (genus.trimmed().isEmpty() || t.isEmpty())
        return std::nullopt;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, genuscd, speciescd, genus, species FROM plants WHERE upper_genus = ? AND "
        "upper_species >= ? AND deleted = 0 "
        "ORDER BY upper_genus, upper_species, upper_subspecies, upper_cultivar, recno LIMIT 1"));
    // The genus must match in full, apart from case, while the species need only begin with what
    // is typed.
    st.bind(1, genus.trimmed().toUpper());
    st.bind(2, t.toUpper());
    if (!st.next() || !st.text(4).trimmed().startsWith(t, Qt::CaseInsensitive))
        return std::nullopt;
    return Suggestion{st.integer(0), st.integer(1), st.integer(2), st.text(3).trimmed(),
                      st.text(4).trimmed()};
}

QString genusMarkOf(const db::Database& db, qint64 genuscd)
{
    const auto g = plantdata::genusByCode(db, {}, genuscd);
    // An unknown code gives an empty mark, the same as a genus without one.
    return g ? g->hybridg.trimmed() : QString();
}

QString speciesMarkOf(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    const auto sp = plantdata::speciesByCode(db, {}, genuscd, speciescd);
    return sp ? sp->hybridsp.trimmed() : QString();
}

} // namespace mb::profile
