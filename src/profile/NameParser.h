#pragma once

#include "frame/Session.h"

#include <QString>

#include <optional>

namespace mb::db {
class Database;
}

// The one-line plant name: a whole botanical name typed on one line is split,
// keystroke by keystroke, into its genus, species, subspecies with its kind,
// cultivar and hybrid marks, and composed again when a part is typed in its
// own box. Pure rules over text, apart from the look-ups of the suggestions.
namespace mb::profile {

// Widths of the boxes: the line, the three names, the cultivar as typed
// (its name and two quotes) and as stored.
inline constexpr int kLineWidth = 133;
inline constexpr int kPartWidth = 30;
inline constexpr int kCultivarBoxWidth = 42;
inline constexpr int kCultivarWidth = 40;

struct NameParts {
    QString genus;      // proper case
    QString species;    // lower case
    QString subspecies; // lower case, may be several words
    QString cultivar;   // as the box shows it, between single quotes
    QString hybridG;    // empty, the multiplication sign or "+"
    QString hybridSP;   // empty or the multiplication sign
    int sspRow = 0;     // row of the subspecies kinds list (from 1); 0 none
    // The kind's word and one blank that the composed line puts before the
    // subspecies; set only by the user's pick in the kinds list and by
    // loading a plant.
    QString sspType;

    bool operator==(const NameParts&) const = default;
};

// What the split leaves besides the parts.
struct Split {
    NameParts parts;
    QString line;             // the line, with a closing quote or the graft mark's blank added
    int caret = 0;            // where the caret goes in it
    bool lineChanged = false; // `line` differs from what was typed
    // The box whose change handler ran, so whose suggestion is computed now;
    // None keeps the suggestion shown.
    enum class Typing { None, Genus, Species } typing = Typing::None;
};

// Splits the line; `before` gives the kind last picked (sspType), which the
// line keeps while it shows its word. `ssp` is the session's kinds list.
Split splitNameLine(const QString& line, int caret, const NameParts& before, const PickList& ssp); // cvplname

// The line composed from the parts; empty without a genus.
QString composeNameLine(const NameParts& parts); // cvname

// The word a kinds row puts before a subspecies on the line and one blank:
// "var. " for the kinds whose word takes a dot (ssp, subsp, var and f),
// else the word itself ("Group "). Empty for the placeholder or the last
// row ("None of these").
QString sspTypeOf(const PickList& ssp, int row);

// The genus tidied on leaving its box: "x " and the rest in proper case, or
// the whole in proper case, cut to its width.
QString tidyGenus(const QString& genus); // valgenus

// A box's text after a keystroke and where its caret stands.
struct BoxText {
    QString text;
    int caret = 0;
};

// The genus box: trimmed at both ends, proper case.
BoxText typeGenus(const QString& text, int caret);
// The species and subspecies boxes: leading blanks dropped, trailing blanks
// cut to one kept only while the caret stands after it, lower case.
BoxText typeLowerName(const QString& text, int caret);
// The cultivar box: quotes completed at either end, proper case when it had none.
BoxText typeCultivar(const QString& text, int caret);

// Leaving the cultivar box: quotes completed, the name cut to 40 (`cut`
// tells that it was longer).
struct CultivarLeft {
    QString text;
    bool cut = false;
};
CultivarLeft leaveCultivar(const QString& text);
QString cultivarTooLongMessage();

// The cultivar without every leading and trailing quote, cut to 40.
QString storedCultivar(const QString& cultivar);

// ---- Suggestions from the user's plants

struct Suggestion {
    qint64 recno = 0; // the plants row
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    QString genus; // as stored
    QString species;
};

// The first plant at or after the typed genus in name order, when its genus
// begins with it (case ignored).
std::optional<Suggestion> genusSuggestion(const db::Database& db, const QString& typed);
// The first plant of the genus at or after the typed species in name order,
// when its species begins with it.
std::optional<Suggestion> speciesSuggestion(const db::Database& db, const QString& genus,
                                            const QString& typed);

// The marks the database holds for a genus and a species; empty when the row is missing.
QString genusMarkOf(const db::Database& db, qint64 genuscd);
QString speciesMarkOf(const db::Database& db, qint64 genuscd, qint64 speciescd);

} // namespace mb::profile
