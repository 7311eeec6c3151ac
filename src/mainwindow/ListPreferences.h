#pragma once

#include "frame/Session.h"
#include "plantdata/PlantNames.h"

#include <QString>
#include <QStringList>

#include <optional>

// The main window's listing options and filters: what userpref keeps for the
// user, and the choices of the Options and Filter pages that the list fills read.
namespace mb::mainwindow {

// The filter flags that userpref keeps (P the Plants list, G the Gardens list).
struct FilterFlags {
    bool aliveP = false;
    bool aliveG = false;
    bool includeP = false; // with alive: plants with no specimens count as alive
    bool includeG = false;
    bool deadP = false; // only plants with a perished specimen
    bool deadG = false;
    bool removedP = false; // only plants with a removed specimen
    bool removedG = false;
    bool noSmnsP = false; // only plants without specimens
    bool noSmnsG = false;
    bool pthisGP = false; // Plants list: only plants in the selected garden
    bool sthisGP = false; // specimen lines: only specimens in the selected garden
    bool sthisGG = false;
    bool sthisGAG = false; // Gardens specimen lines: only specimens in the selected area

    // The Filter page's "Reset to default".
    static FilterFlags defaults();
    bool operator==(const FilterFlags&) const = default;
};

// The listing options of the Options page as userpref keeps them. The session
// keeps clicktwice, showspmns, shows6970, addpref, shrinkdock and fullname
// (puClickTwice ... pufullname); these are the window's own.
struct ListPreferences {
    bool allowColor = false;
    bool allowPltyp = false;
    bool allowDiv = true;
    bool allowAgm = true;
    bool allowPbr = true;
    bool allowSymbol = true;
    bool allowEqual = false; // "Show = sign in Full Trade Names"
    bool showPicInfo = true; // "Show photo info"
    bool totalCost = false;  // "Show Total Cost Price"
    bool totalSell = false;  // "Show Total Sell Price"
    FilterFlags filters;
    bool operator==(const ListPreferences&) const = default;
};

// The user's userpref row (usercd = puUsercd) of the program folder; nullopt
// when there is no program database or the user has no row.
std::optional<ListPreferences> readListPreferences(const Session& s);

// getPREFS: reads the user's row (defaults when none) and puts into the session
// what the Options page's handlers set: pufullname, showEQUAL with tradebit1
// and tradebit2, and showDIV, showAGM, showPBR, showSYMBOL turned on for a
// ticked box (never off). A window that must put the session's switches back
// when it closes keeps them before calling this.
ListPreferences getPREFS(Session& s);

// The Options page's "Save Settings": the session's clicktwice, showspmns,
// shows6970, addpref, fullname, shrinkdock and the window's options into the
// user's row, made when the user has none. Throws DbError on a read-only program folder.
void saveListOptions(const Session& s, const ListPreferences& prefs);
// The Filter page's "Save these settings": the fourteen flags into the user's row.
void saveFilterFlags(const Session& s, const FilterFlags& flags);

// Name switches of the list lines: colour, type, full names (pufullname),
// division, PBR, awards, symbols as the options say.
plantdata::NameSwitches listSwitches(const Session& s, const ListPreferences& prefs);

// The photo filter of the Filter page (picfilter).
enum class PhotoFilter { All, DiscOrWeb, Disc, Web, NoDisc, NoWeb };
// "" "ShowDiscWeb" "ShowDISC" "ShowWEB" "ShowNoDISC" "ShowNoWEB"; any other code is All.
PhotoFilter photoFilterFromCode(const QString& code);
QString photoFilterCode(PhotoFilter f);
bool photoFilterPasses(PhotoFilter f, bool hasDisc, bool hasWeb);

// The colour words of the Filter page's colour box: cut at commas, trimmed and
// upper-cased; none for a blank box.
QStringList colourWords(const QString& fColors);
// True with no words; else when a word occurs in the trimmed, upper-cased
// colour. An empty word matches nothing; no colour never passes.
bool colourPasses(const QStringList& words, const QString& colour);

// Everything a list fill reads from the window besides the data.
struct ListOptions {
    ListPreferences prefs;
    int snapyear = 0; // snapyear_G: the chosen season year, 0 = all years
    PhotoFilter photos = PhotoFilter::All;
    QStringList colours; // colourWords of fColors
    QString plantType;   // the grps code chosen; empty (or initchar) = any type
    // The whole and letter lists with no filter test read their order a part
    // at a time and make their lines as they are shown; off builds them whole.
    bool streamLists = true;

    // checkforfilter: PfilterON and GfilterON.
    bool plantsFilterOn() const;
    bool gardensFilterOn() const;
    // showhistrecs: the Gardens list takes the area's earlier-location records.
    bool showHistoric() const;
};

// The gardener and area chosen on the Gardens page (getgrandga; oGrno, oGnareacd): both 0
// when the gardener row is 0, beyond gr or the placeholder, or the area row is
// 0, beyond area, the placeholder or a division heading. Rows count from 1.
struct GardenChoice {
    qint64 grno = 0;
    qint64 gnareacd = 0;
    bool chosen() const { return grno > 0 && gnareacd > 0; }
};
GardenChoice chosenGarden(const Session& s, int grindx, int areaindx);

} // namespace mb::mainwindow
