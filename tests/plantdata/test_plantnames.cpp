/*
 * Tests the building of a plant's printed name and of its sort key. Table cases start from one
 * fixed plant with permissive preferences, let a setup function change both, and compare the name
 * or key with a literal text, once returned and once appended to a string that already has
 * content. A database fixture then checks that names and keys read through lookup tables, through
 * a list query and from an attached master database follow the same rules. Cases share only
 * constants, so their order within a table does not matter.
 */
#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::plantdata;

namespace {

const QString kTimes = QString(QChar(0x00D7));

// The type table of the examples: S prints "subsp.", T and G print no word.
SubspeciesTypes exampleTypes()
{
    // Columns are code, word, whether the word is part of the name, and whether a dot follows it.
    // V and F are deliberate opposites: V prints "var" without a dot, while F has the dot flag but
    // prints nothing, because the dot counts only for a word that is printed.
    return SubspeciesTypes({{"S", "subsp", true, true},
                            {"T", "trade", false, false},
                            {"G", "group", false, false},
                            {"V", "var", true, false},
                            {"F", "forma", false, true}});
}

// Every preference on, the equals option on.
NamePreferences allOn()
{
    // The switches are not set here, so this relies on a default-constructed NamePreferences
    // having them on. Were a default to change, the cases that switch a single preference off
    // would no longer isolate it.
    NamePreferences p;
    // The leading blank belongs to the text: nothing else separates the trade name from the
    // bracket, as in "SUNSET DREAM" + " (='" + "Exsun" + "')".
    p.tradebit1 = " (='";
    p.tradebit2 = "')";
    return p;
}

PlantNameParts rubra()
{
    PlantNameParts p;
    p.genus = "Exemplia";
    p.species = "rubra";
    return p;
}

// Pads on the right and does not truncate: text longer than the width comes back whole. The
// expected keys therefore assume field texts of at most 30 characters.
QString pad(const QString& s, int width)
{
    return s.leftJustified(width, QLatin1Char(' '));
}

// Gives UTF-8, so that results compare with the narrow literals and failures print as readable
// text.
std::string str(const QString& s)
{
    return s.toStdString();
}

constexpr NameSwitches kNone{};
constexpr NameSwitches kColourType{.colour = true, .group = true};
constexpr NameSwitches kFull{.full = true};
constexpr NameSwitches kAll = NameSwitches::all();

using Setup = void (*)(PlantNameParts&, NamePreferences&);

struct NameCase {
    const char* what;
    // A plain function pointer, so a lambda used in a table must not capture anything.
    // Namespace-scope constants such as kTimes can still be used inside one.
    Setup setup;
    NameSwitches switches;
    const char* expected;
};

void morningGlow(PlantNameParts& p, NamePreferences&)
{
    p.cultivar = "Morning Glow";
    p.colour = "deep red";
    p.group = "SHRUB";
}

// Builds on morningGlow() and sets everything a division needs: a nonzero code, hasDivision and
// the abbreviation. Male and female stay off, which is why the symbols read (d/v/F).
void decorated(PlantNameParts& p, NamePreferences& prefs)
{
    morningGlow(p, prefs);
    p.pbr = p.agm = p.doublefl = p.variegated = p.fruit = true;
    p.divcd = 4;
    p.hasDivision = true;
    p.abrdesc = "Dwf";
}

// The trade rule needs both the T code and a nonblank subspecies, which here carries the trade
// name. The cultivar is then secondary and appears only in the full form.
void sunsetDream(PlantNameParts& p, NamePreferences&)
{
    p.sspcode = "T";
    p.subspecies = "SUNSET DREAM";
    p.cultivar = "Exsun";
}

void dwarfGroup(PlantNameParts& p, NamePreferences&)
{
    p.sspcode = "G";
    p.subspecies = "Dwarf Group";
    p.cultivar = "Tiny";
}

// The stars divide the long form on the left from the short form on the right. Both stand after
// the genus, in place of the species: full gives "Exemplia cross of rubra and alba", otherwise
// "Exemplia rubra cross".
void crossOdd(PlantNameParts& p, NamePreferences&)
{
    p.oddname = "cross of rubra and alba***rubra cross";
}

// Clearing the genus is what makes the common name take over. The aas code "G" prints as "AAS Gold
// Medal", whereas "A" prints as plain "AAS".
void meadowMix(PlantNameParts& p, NamePreferences&)
{
    p.genus.clear();
    p.species.clear();
    p.comname = "Meadow mix";
    p.colour = "mixed";
    p.aas = "G";
}

// Lacks the plant parameter, so it is not a Setup itself and has to be called from one. The first
// text keeps its leading blank, as the separator before the quoted cultivar.
void equalsOff(NamePreferences& prefs)
{
    prefs.tradebit1 = " '";
    prefs.tradebit2 = "'";
}

const NameCase kWorkedExamples[] = {
    {"plain name", morningGlow, kNone, "Exemplia rubra 'Morning Glow'"},
    {"colour and type", morningGlow, kColourType, "Exemplia rubra 'Morning Glow' (deep red) [SHRUB]"},
    {"fully decorated", decorated, kAll,
     "Exemplia rubra 'Morning Glow' PBR <Dwf> (d/v/F) AGM (deep red) [SHRUB]"},
    {"subspecies type word with a dot",
     [](PlantNameParts& p, NamePreferences&) {
         p.sspcode = "S";
         p.subspecies = "minor";
     },
     kNone, "Exemplia rubra subsp. minor"},
    {"group in brackets before the cultivar", dwarfGroup, kNone, "Exemplia rubra (Dwarf Group) 'Tiny'"},
    {"trade name full, equals on", sunsetDream, kFull, "Exemplia rubra SUNSET DREAM (='Exsun')"},
    {"trade name full, equals off",
     [](PlantNameParts& p, NamePreferences& prefs) {
         sunsetDream(p, prefs);
         equalsOff(prefs);
     },
     kFull, "Exemplia rubra SUNSET DREAM 'Exsun'"},
    {"trade name short", sunsetDream, kNone, "Exemplia rubra SUNSET DREAM"},
    {"odd name long form", crossOdd, kFull, "Exemplia cross of rubra and alba"},
    {"odd name short form", crossOdd, kNone, "Exemplia rubra cross"},
    {"species hybrid mark and collector",
     [](PlantNameParts& p, NamePreferences&) {
         p.hybridsp = kTimes;
         p.collector = "AB 12";
     },
     kNone, "Exemplia \u00D7 rubra AB 12"},
    {"common name with awards and colour",
     meadowMix,
     {.colour = true, .awards = true},
     "Meadow mix AAS Gold Medal (mixed)"},
};

const NameCase kEdgeCases[] = {
    {"trade name with a blank cultivar, full",
     [](PlantNameParts& p, NamePreferences& prefs) {
         sunsetDream(p, prefs);
         // The full form still writes both trade texts around the empty cultivar, so " (='" + "')"
         // leaves (='') in the name.
         p.cultivar.clear();
     },
     kFull, "Exemplia rubra SUNSET DREAM (='')"},
    {"trade name full needs the session's full names too",
     [](PlantNameParts& p, NamePreferences& prefs) {
         sunsetDream(p, prefs);
         // The full trade name needs two consents, the caller's full switch and pufullname. With
         // either one off, the cultivar is left out.
         prefs.pufullname = false;
     },
     kFull, "Exemplia rubra SUNSET DREAM"},
    {"trade code with a blank subspecies is an ordinary cultivar",
     [](PlantNameParts& p, NamePreferences&) {
         // The subspecies stays blank, so the T code alone does not start the trade rule and the
         // cultivar gets its ordinary quotes, not the trade texts.
         p.sspcode = "T";
         p.cultivar = "Exsun";
     },
     kFull, "Exemplia rubra 'Exsun'"},
    {"group without cultivar has no brackets",
     [](PlantNameParts& p, NamePreferences& prefs) {
         dwarfGroup(p, prefs);
         // The brackets only set a group apart from a cultivar that follows. With none following,
         // the group prints like an ordinary subspecies.
         p.cultivar.clear();
     },
     kNone, "Exemplia rubra Dwarf Group"},
    {"a type code without a row prints no word",
     [](PlantNameParts& p, NamePreferences&) {
         // exampleTypes() has no row Q. An unknown code is no error: the subspecies prints, just
         // without a word before it.
         p.sspcode = "Q";
         p.subspecies = "minor";
     },
     kNone, "Exemplia rubra minor"},
    {"type word without a dot",
     [](PlantNameParts& p, NamePreferences&) {
         p.sspcode = "V";
         p.subspecies = "alba";
     },
     kNone, "Exemplia rubra var alba"},
    {"a type that is not part of the name prints no word, dot or not",
     [](PlantNameParts& p, NamePreferences&) {
         p.sspcode = "F";
         p.subspecies = "alba";
         p.cultivar = "Snow";
     },
     kNone, "Exemplia rubra alba 'Snow'"},
    {"odd name starting with stars, full: genus and one blank, then decorations",
     [](PlantNameParts& p, NamePreferences&) {
         // The long form, left of the stars, is empty. The name is then "Exemplia" plus its
         // separating blank, and the PBR decoration brings a blank of its own, hence two blanks in
         // a row. The result is not tidied up.
         p.oddname = "***short form";
         p.pbr = true;
     },
     kAll, "Exemplia  PBR"},
    {"odd name starting with stars, short",
     [](PlantNameParts& p, NamePreferences&) { p.oddname = "***short form"; }, kNone, "Exemplia short form"},
    {"odd name without stars serves both forms",
     [](PlantNameParts& p, NamePreferences&) { p.oddname = "rubra hort. non L.   "; }, kFull,
     "Exemplia rubra hort. non L."},
    {"odd name hides species, subspecies, cultivar, collector and species mark but keeps the genus mark",
     [](PlantNameParts& p, NamePreferences&) {
         // Fills nearly every field the odd name replaces, so one that leaked through would show
         // in the result. Only the genus mark and the short form remain.
         p.oddname = "long***short";
         p.hybridg = "+";
         p.hybridsp = kTimes;
         p.sspcode = "S";
         p.subspecies = "minor";
         p.cultivar = "Tiny";
         p.collector = "AB 12";
     },
     kNone, "+Exemplia short"},
    {"genus hybrid mark stands right before the genus",
     [](PlantNameParts& p, NamePreferences&) { p.hybridg = kTimes; }, kNone, "\u00D7Exemplia rubra"},
    {"collector after the cultivar",
     [](PlantNameParts& p, NamePreferences&) {
         p.cultivar = "Tiny";
         // The outer blanks are there to be trimmed; the one inside "BSWJ 1234" must survive.
         p.collector = "  BSWJ 1234 ";
     },
     kNone, "Exemplia rubra 'Tiny' BSWJ 1234"},
    {"genus alone", [](PlantNameParts& p, NamePreferences&) { p.species.clear(); }, kAll, "Exemplia"},
    {"colour of 40 characters is shown whole",
     [](PlantNameParts& p, NamePreferences&) { p.colour = QString(40, QLatin1Char('c')); },
     {.colour = true},
     "Exemplia rubra (cccccccccccccccccccccccccccccccccccccccc)"},
    {"colour of 41 characters is cut at 40",
     [](PlantNameParts& p, NamePreferences&) { p.colour = QString(40, QLatin1Char('c')) + "d"; },
     {.colour = true},
     "Exemplia rubra (cccccccccccccccccccccccccccccccccccccccc...)"},
    {"AGM then AAS gold medal",
     [](PlantNameParts& p, NamePreferences&) {
         p.agm = true;
         p.aas = "G";
     },
     {.awards = true},
     "Exemplia rubra AGM AAS Gold Medal"},
    {"AAS award",
     [](PlantNameParts& p, NamePreferences&) { p.aas = "A"; },
     {.awards = true},
     "Exemplia rubra AAS"},
    {"every symbol in order",
     [](PlantNameParts& p, NamePreferences&) {
         // The order is fixed as double, variegated, male, female, fruit. Letter case matters: f
         // is female and F is fruit.
         p.doublefl = p.variegated = p.male = p.female = p.fruit = true;
     },
     {.symbols = true},
     "Exemplia rubra (d/v/m/f/F)"},
    {"one symbol",
     [](PlantNameParts& p, NamePreferences&) { p.female = true; },
     {.symbols = true},
     "Exemplia rubra (f)"},
    {"decorations need the caller's switches", decorated, kNone, "Exemplia rubra 'Morning Glow'"},
    {"division needs showDIV",
     [](PlantNameParts& p, NamePreferences& prefs) {
         // The plant has all a division needs and the caller asks for it, so showDIV alone
         // suppresses it. The next three cases do the same for PBR, symbols and awards.
         decorated(p, prefs);
         prefs.showDIV = false;
     },
     {.division = true},
     "Exemplia rubra 'Morning Glow'"},
    {"PBR needs showPBR",
     [](PlantNameParts& p, NamePreferences& prefs) {
         decorated(p, prefs);
         prefs.showPBR = false;
     },
     {.pbr = true},
     "Exemplia rubra 'Morning Glow'"},
    {"symbols need showSYMBOL",
     [](PlantNameParts& p, NamePreferences& prefs) {
         decorated(p, prefs);
         prefs.showSYMBOL = false;
     },
     {.symbols = true},
     "Exemplia rubra 'Morning Glow'"},
    {"awards need showAGM",
     [](PlantNameParts& p, NamePreferences& prefs) {
         decorated(p, prefs);
         prefs.showAGM = false;
     },
     {.awards = true},
     "Exemplia rubra 'Morning Glow'"},
    {"no division without a division row of the genus",
     [](PlantNameParts& p, NamePreferences& prefs) {
         decorated(p, prefs);
         // The abbreviation "Dwf" is still set, which shows that hasDivision decides and not
         // whether there is text to print.
         p.hasDivision = false;
     },
     {.division = true},
     "Exemplia rubra 'Morning Glow'"},
    {"no division for division code 0",
     [](PlantNameParts& p, NamePreferences& prefs) {
         decorated(p, prefs);
         p.divcd = 0;
     },
     {.division = true},
     "Exemplia rubra 'Morning Glow'"},
    {"a plant without genus gets every decoration but the division",
     [](PlantNameParts& p, NamePreferences& prefs) {
         meadowMix(p, prefs);
         p.pbr = p.agm = p.male = true;
         p.group = "ANNUAL";
         // The division data is complete on purpose: only the missing genus keeps <Dwf> out of a
         // name that otherwise shows PBR, symbol, awards, colour and type.
         p.divcd = 4;
         p.hasDivision = true;
         p.abrdesc = "Dwf";
     },
     kAll, "Meadow mix PBR (m) AGM AAS Gold Medal (mixed) [ANNUAL]"},
    {"a plant without genus shows no species or cultivar",
     [](PlantNameParts& p, NamePreferences& prefs) {
         meadowMix(p, prefs);
         p.species = "rubra";
         p.cultivar = "Tiny";
         p.comname = "  Meadow mix  ";
     },
     kNone, "Meadow mix"},
};

// Takes a begin and end pointer, so that tables of different lengths can share the loop. The type
// table is built once and only read.
void checkNames(const NameCase* begin, const NameCase* end)
{
    const SubspeciesTypes types = exampleTypes();
    for (const NameCase* c = begin; c != end; ++c) {
        // Plant and preferences are made anew for each case, because setups change both and a
        // leftover would reach the next case.
        PlantNameParts p = rubra();
        NamePreferences prefs = allOn();
        c->setup(p, prefs);
        EXPECT_EQ(str(getPlname(p, c->switches, prefs, types)), c->expected) << c->what;
        // A list names into a string that already holds its line's beginning.
        QString line = QString::fromUtf8("\xC3\xA9t\xC3\xA9 : ");
        appendPlname(line, p, c->switches, prefs, types);
        // The prefix has two-byte letters, so mixing up byte and character positions would show.
        // When editing such literals, note that a \x escape takes in every hex digit after it;
        // here a "t" or a blank ends it.
        EXPECT_EQ(str(line), "\xC3\xA9t\xC3\xA9 : " + std::string(c->expected)) << c->what;
    }
}

} // namespace

TEST(PlantName, WorkedExamples)
{
    checkNames(std::begin(kWorkedExamples), std::end(kWorkedExamples));
}

TEST(PlantName, EdgeCases)
{
    checkNames(std::begin(kEdgeCases), std::end(kEdgeCases));
}

TEST(PlantName, TradeAndGroupRulesNeedTheirTypeRows)
{
    // With no rows, T and G are unknown codes: the trade name becomes a subspecies followed by a
    // quoted cultivar, even with full on, and the group loses its brackets.
    const SubspeciesTypes none;
    PlantNameParts p = rubra();
    NamePreferences prefs = allOn();
    sunsetDream(p, prefs);
    EXPECT_EQ(str(getPlname(p, kFull, prefs, none)), "Exemplia rubra SUNSET DREAM 'Exsun'");
    // The plant can be reused because dwarfGroup() overwrites the same three fields that
    // sunsetDream() set.
    dwarfGroup(p, prefs);
    EXPECT_EQ(str(getPlname(p, kNone, prefs, none)), "Exemplia rubra Dwarf Group 'Tiny'");
}

TEST(PlantName, TypeLookupTakesTheFirstRowOfACode)
{
    const SubspeciesTypes types({{"S", "subsp", true, true}, {"S", "ssp", true, false}});
    // Two rows share the code S; the earlier one wins, so the word is "subsp" and not "ssp".
    EXPECT_EQ(types.find(u"S")->ssptype, "subsp");
    EXPECT_EQ(types.find(u""), nullptr);
    EXPECT_EQ(types.find(u" "), nullptr);
    EXPECT_EQ(types.find(u"s"), nullptr) << "type codes are case-sensitive";
}

TEST(PlantName, PreferencesComeFromTheSession)
{
    Session s;
    // The switches are set to false, the opposite of the defaults allOn() relies on, so one that
    // was not taken over from the session would be noticed.
    s.ShowDIV = false;
    s.ShowPBR = false;
    s.ShowSYMBOL = false;
    s.ShowAGM = false;
    s.pufullname = false;
    s.tradebit1 = " (='";
    s.tradebit2 = "')";
    const NamePreferences p = NamePreferences::from(s);
    EXPECT_FALSE(p.showDIV || p.showPBR || p.showSYMBOL || p.showAGM || p.pufullname);
    EXPECT_EQ(p.tradebit1, " (='");
    EXPECT_EQ(p.tradebit2, "')");
}

// ------------------------------------------------------------------ keys

namespace {

// Reuses Setup so the same plants serve names and keys. It has no switches, since getPlxname()
// takes none: what a key contains depends on the plant, the preferences and the type table.
struct KeyCase {
    const char* what;
    Setup setup;
    QString expected;
};

// Keys are made of upper-case fields 30 characters wide, so that later parts line up when sorted.
// These constants must stay above kKeys, whose initializer uses them: within one source file, such
// objects are initialized in order of definition.
const QString kExemplia = pad("EXEMPLIA", 30);
const QString kRubra = pad("RUBRA", 30);

const KeyCase kKeys[] = {
    {"species and cultivar", morningGlow, kExemplia + kRubra + "MORNINGGLOW"},
    {"no species: the cultivar follows the genus",
     [](PlantNameParts& p, NamePreferences&) {
         // A blank species is skipped, not padded: REDLADY starts at position 30 and not at 60.
         p.species.clear();
         p.cultivar = "Red-Lady";
     },
     kExemplia + "REDLADY"},
    {"trade name full with PBR",
     [](PlantNameParts& p, NamePreferences& prefs) {
         // A trade name is not padded to a field but joined with the cultivar and squeezed:
         // "SUNSET DREAM (='Exsun')" loses blanks and apostrophes, is upper-cased, and PBR follows
         // directly.
         sunsetDream(p, prefs);
         p.pbr = true;
     },
     kExemplia + kRubra + "SUNSETDREAM(=EXSUN)PBR"},
    {"trade name short",
     [](PlantNameParts& p, NamePreferences& prefs) {
         sunsetDream(p, prefs);
         p.pbr = true;
         // Switching off the full name drops PBR along with the cultivar, although the plant has
         // the flag and showPBR is on.
         prefs.pufullname = false;
     },
     kExemplia + kRubra + "SUNSETDREAM"},
    {"common name at its full width", meadowMix, pad("MEADOW MIX", 30)},
    {"trade name full without PBR when showPBR is off",
     [](PlantNameParts& p, NamePreferences& prefs) {
         sunsetDream(p, prefs);
         p.pbr = true;
         prefs.showPBR = false;
     },
     kExemplia + kRubra + "SUNSETDREAM(=EXSUN)"},
    {"trade name full, equals off",
     [](PlantNameParts& p, NamePreferences& prefs) {
         sunsetDream(p, prefs);
         // The trade texts are now only blanks and apostrophes, which squeezing removes, so the
         // two names run together.
         equalsOff(prefs);
     },
     kExemplia + kRubra + "SUNSETDREAMEXSUN"},
    {"subspecies at its full width before the cultivar",
     [](PlantNameParts& p, NamePreferences&) {
         // An S subspecies fills a field of its own, so TINY starts at position 90. The type word
         // "subsp" does not enter the key.
         p.sspcode = "S";
         p.subspecies = "minor";
         p.cultivar = "Tiny";
     },
     kExemplia + kRubra + pad("MINOR", 30) + "TINY"},
    {"group subspecies is an ordinary subspecies in the key", dwarfGroup,
     kExemplia + kRubra + pad("DWARF GROUP", 30) + "TINY"},
    {"marks, type word, collector, odd name, division and decorations stay out",
     [](PlantNameParts& p, NamePreferences& prefs) {
         // decorated() also sets pbr, yet the key ends at MORNINGGLOW: PBR enters a key only with
         // a full trade name.
         decorated(p, prefs);
         p.hybridg = kTimes;
         p.hybridsp = kTimes;
         p.collector = "AB 12";
         p.oddname = "long***short";
     },
     kExemplia + kRubra + "MORNINGGLOW"},
    {"genus alone", [](PlantNameParts& p, NamePreferences&) { p.species.clear(); }, kExemplia},
    {"capital O circumflex sorts as O",
     [](PlantNameParts& p, NamePreferences&) { p.cultivar = QString::fromUtf8("\xC3\x94range d'Or"); },
     kExemplia + kRubra + "ORANGEDOR"},
    {"other letters take the Unicode upper case",
     [](PlantNameParts& p, NamePreferences&) { p.cultivar = QString::fromUtf8("\xC3\xA9t\xC3\xA9"); },
     kExemplia + kRubra + QString::fromUtf8("\xC3\x89T\xC3\x89")},
};

} // namespace

TEST(PlantKey, Cases)
{
    const SubspeciesTypes types = exampleTypes();
    for (const KeyCase& c : kKeys) {
        PlantNameParts p = rubra();
        NamePreferences prefs = allOn();
        c.setup(p, prefs);
        // The expected text includes the trailing blanks of padded fields, so a key that was
        // trimmed at the end would fail.
        EXPECT_EQ(str(getPlxname(p, prefs, types)), str(c.expected)) << c.what;
        // Appended, the key leaves what stands before it as it was.
        const QString before = QString::fromUtf8("a\xC3\xA9 ");
        QString key = before;
        appendPlxname(key, p, prefs, types);
        EXPECT_EQ(str(key), str(before + c.expected)) << c.what;
    }
}

TEST(PlantKey, TradeRuleNeedsTheTypeRow)
{
    PlantNameParts p = rubra();
    NamePreferences prefs = allOn();
    sunsetDream(p, prefs);
    // Without a T row the trade name is an ordinary subspecies: it keeps its inner blank, is
    // padded to 30, and the cultivar follows without brackets.
    EXPECT_EQ(str(getPlxname(p, prefs, SubspeciesTypes())),
              str(kExemplia + kRubra + pad("SUNSET DREAM", 30) + "EXSUN"));
}

TEST(PlantKey, BlankKeyIsTheBlankCommonNameField)
{
    EXPECT_EQ(str(blankPlantKey()), std::string(30, ' '));
}

// Squeezing drops blanks, hyphens and apostrophes but keeps brackets, the equals sign and the
// letter case. Upper-casing is a separate step of the key, which is how a capital O circumflex,
// turned into a small o here, ends up as O there.
TEST(PlantKey, Squeeze)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"'Morning Glow'  ", "MorningGlow"},
        {"Red-Lady", "RedLady"},
        {"SUNSET DREAM (='Exsun')", "SUNSETDREAM(=Exsun)"},
        {"   ", ""},
        {"", ""},
        {"\xC3\x94tto \xC3\xB4", "otto\xC3\xB4"}, // only the capital turns
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(squeezedCultivarName(QString::fromUtf8(c.in))), c.out) << c.in;
}

// ------------------------------------------------------- from the database

namespace {

using db::Database;
using db::Location;

// The word for S is a parameter so that the user's and the master's type tables can be told apart
// in a name. Species 3 gets no specdata row and genus 2 no hybrid mark.
void addLookups(const Database& d, const QString& sspWord)
{
    d.insert("gendata", {{"genuscd", 1}, {"genus", "Exemplia"}, {"hybridg", kTimes}});
    d.insert("gendata", {{"genuscd", 2}, {"genus", "Otheria"}});
    d.insert("specdata", {{"genuscd", 1}, {"speciescd", 2}, {"species", "rubra"}, {"hybridsp", kTimes}});
    d.insert("genstru", {{"genuscd", 1}, {"soncd", 5}, {"abrdesc", "Dwf"}});
    // Rows next to division 7 of genus 1 in key order, neither of which is it.
    d.insert("genstru", {{"genuscd", 1}, {"soncd", 8}, {"abrdesc", "Eight"}});
    d.insert("genstru", {{"genuscd", 2}, {"soncd", 7}, {"abrdesc", "Other"}});
    d.insert("ssptypes", {{"sspcode", "S"}, {"ssptype", sspWord}, {"partofname", true}, {"addadot", true}});
    d.insert("ssptypes", {{"sspcode", "T"}, {"ssptype", "trade"}, {"partofname", false}});
}

QVariantMap plantRow(qint64 plantno, qint64 speciescd, const QString& species, qint64 divcd,
                     const QVariantMap& more = {})
{
    QVariantMap row{{"plantno", plantno}, {"genuscd", 1},        {"speciescd", speciescd},
                    {"divcd", divcd},     {"genus", "Exemplia"}, {"species", species}};
    // Inserting a key that is already there replaces its value, so the extra fields can also
    // override the standard ones.
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

class NamesFromDatabase : public ::testing::Test {
protected:
    // Must be declared before the database, whose file path comes from it. Members are destroyed
    // in reverse order, so the database object goes before the folder object.
    mb::test::TempFolder tmp;
    std::unique_ptr<Database> d =
        Database::open(tmp.file("marrowby.sqlite"), Location::User, {.create = true});
    NamePreferences prefs = allOn();

    void SetUp() override
    {
        addLookups(*d, "subsp");
        // Plant 10 finds a row in every lookup table. Plant 11 has a species and a division
        // without rows, 12 is deleted, and 13 has no genus.
        d->insert("plants",
                  plantRow(10, 2, "rubra", 5,
                           {{"sspcode", "S"}, {"subspecies", "minor"}, {"cultivar", "Tiny"}, {"pbr", true}}));
        d->insert("plants", plantRow(11, 3, "alba", 7));
        // markDeleted() takes the record number returned by insert(), not the plantno.
        const qint64 recno = d->insert("plants", plantRow(12, 3, "alba", 0));
        d->markDeleted("plants", recno);
        d->insert("plants", {{"plantno", 13}, {"comname", "Meadow mix"}, {"colour", "mixed"}});
    }
};

} // namespace

TEST_F(NamesFromDatabase, ReadsThePlantAndItsLookupRows)
{
    const SubspeciesTypes types = SubspeciesTypes::load(*d);
    ASSERT_EQ(types.size(), 2);
    // The marks come from gendata and specdata, the word from ssptypes and <Dwf> from the genstru
    // row for genus 1, division 5.
    EXPECT_EQ(str(getPlname(*d, 10, kAll, prefs, types)),
              "\u00D7Exemplia \u00D7 rubra subsp. minor 'Tiny' PBR <Dwf>");
    EXPECT_EQ(str(getPlxname(*d, 10, prefs, types)), str(kExemplia + kRubra + pad("MINOR", 30) + "TINY"));
    EXPECT_EQ(str(getPlname(*d, 13, kAll, prefs, types)), "Meadow mix (mixed)");
    EXPECT_EQ(str(getPlxname(*d, 13, prefs, types)), str(pad("MEADOW MIX", 30)));
}

TEST_F(NamesFromDatabase, DivisionSeekMustMatchGenusAndDivision)
{
    const SubspeciesTypes types = SubspeciesTypes::load(*d);
    // Taking the nearest row would print <Eight> or <Other>. The species name still appears
    // without a specdata row, since it is stored with the plant; only its mark is absent.
    EXPECT_EQ(str(getPlname(*d, 11, kAll, prefs, types)), "\u00D7Exemplia alba");
}

TEST_F(NamesFromDatabase, MissingOrDeletedPlantHasNoNameAndTheBlankKey)
{
    const SubspeciesTypes types = SubspeciesTypes::load(*d);
    // 12 exists but is marked deleted, 999 was never inserted. Both give the same result, and
    // neither is an error.
    for (qint64 plantno : {12, 999}) {
        EXPECT_EQ(str(getPlname(*d, plantno, kAll, prefs, types)), "") << plantno;
        EXPECT_EQ(str(getPlxname(*d, plantno, prefs, types)), std::string(30, ' ')) << plantno;
    }
}

TEST_F(NamesFromDatabase, TheGenusHybridMarkIsThatOfThePlantsGenus)
{
    const struct {
        qint64 plantno;
        QString mark;
    } cases[] = {{10, kTimes}, {11, kTimes}, {13, ""}, {12, ""}, {999, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(str(genusHybridMark(*d, c.plantno)), str(c.mark)) << c.plantno;
}

TEST_F(NamesFromDatabase, ListQueryGivesTheSameNames)
{
    const SubspeciesTypes types = SubspeciesTypes::load(*d);
    // The query must exclude deleted plants itself; plant 12 would otherwise join the list. The
    // order by plantno matches the expected 10, 11, 13.
    db::Statement st = d->prepare("SELECT " + plantNameColumns(*d) +
                                  " FROM plants p WHERE p.deleted = 0 ORDER BY p.plantno");
    QStringList names;
    while (st.next())
        names << getPlname(plantNamePartsAt(st), kAll, prefs, types);
    EXPECT_EQ(names,
              QStringList({getPlname(*d, 10, kAll, prefs, types), getPlname(*d, 11, kAll, prefs, types),
                           getPlname(*d, 13, kAll, prefs, types)}));
}

TEST_F(NamesFromDatabase, DatabaseWithoutTypeTableNamesWithoutTypeWords)
{
    // A missing table loads as an empty type list and does not throw. The subspecies then prints
    // without its word, while the hybrid marks, which come from other tables, remain.
    d->exec("DROP TABLE ssptypes");
    const SubspeciesTypes types = SubspeciesTypes::load(*d);
    EXPECT_EQ(types.size(), 0);
    EXPECT_EQ(str(getPlname(*d, 10, kNone, prefs, types)), "\u00D7Exemplia \u00D7 rubra minor 'Tiny'");
}

TEST_F(NamesFromDatabase, MasterPlantsComeFromTheAttachedDatabase)
{
    const QString masterFile = tmp.file("master.sqlite");
    {
        // The inner block ends the life of this database object before its file is attached to the
        // user's database.
        auto m = Database::open(masterFile, Location::User, {.create = true});
        addLookups(*m, "ssp");
        // The master differs from the user's database in the genus mark, the type word and the
        // data of plant 10, so the result shows which database each part was read from.
        m->update("gendata", 1, {{"hybridg", "+"}});
        m->insert("plants", plantRow(10, 2, "rubra", 8, {{"sspcode", "S"}, {"subspecies", "major"}}));
        m->insert("plants", {{"plantno", 20}, {"comname", "Wild flowers"}});
    }
    d->attach("master", masterFile);
    const SubspeciesTypes mine = SubspeciesTypes::load(*d);
    // Type tables are loaded per database: plant 10 reads "ssp." with the master's table and
    // "subsp." with the user's own.
    const SubspeciesTypes master = SubspeciesTypes::load(*d, "master");
    EXPECT_EQ(str(getMPlname(*d, "master", 10, kAll, prefs, master)),
              "+Exemplia \u00D7 rubra ssp. major <Eight>");
    EXPECT_EQ(str(getMPlxname(*d, "master", 10, prefs, master)), str(kExemplia + kRubra + pad("MAJOR", 30)));
    EXPECT_EQ(str(getMPlxname(*d, "master", 20, prefs, master)), str(pad("WILD FLOWERS", 30)));
    EXPECT_EQ(str(getMPlname(*d, "master", 13, kAll, prefs, master)), "")
        << "the user's plant 13 is not the master's";
    // The user's own plant is untouched by the attachment.
    EXPECT_EQ(str(getPlname(*d, 10, kNone, prefs, mine)), "\u00D7Exemplia \u00D7 rubra subsp. minor 'Tiny'");
}

TEST_F(NamesFromDatabase, MasterThatIsNotAttachedIsAnError)
{
    // Unlike an unknown plant number, which yields an empty name, a database name that is not
    // attached throws.
    EXPECT_THROW(getMPlname(*d, "master", 10, kAll, prefs, SubspeciesTypes()), db::DbError);
}
