#pragma once

#include "frame/Session.h"

#include <QString>

#include <optional>

// The view the specimens window comes back on, in the settings record
// ZK629S0101 (one for the database), and the names of its seven views.
namespace mb::specimenwindow {

inline constexpr char kViewSettingKey[] = "ZK629S0101";
inline constexpr char kPhotoBrowserKey[] = "ZK629S0102"; // hand-over to the garden photo browser

// The views, numbered as they are remembered.
enum class View { PLxGe = 1, PLxGA = 2, SPxGe = 3, SPxSp = 4, SPxPl = 5, SPxGA = 6, SPxGRDN = 7 };

QString viewCode(View v);
// A remembered number's view; any number outside 1 to 7 is the area's plants.
View viewOfNumber(qint64 n);
bool isPlantView(View v);

// Event display options (OG2).
enum class ShowMode { LastDone = 1, NextTask = 2, OnlyWithTasks = 3 };

struct RememberedView {
    qint64 grno = 0;
    qint64 gnareacd = 0;
    View view = View::SPxGA;
    int eventRow = 0; // a position in the event-code list, not a code
    int showMode = 1;
    bool thisYear = false;
    bool common = false;
};

// What the start finds. On a read-only database nothing is read or written
// (`readOnly`); without a usable record (gardener, area and view all above 0)
// `created` asks for the "Creating a new settings record" message, and a
// record with the key alone is added, beside any unusable one of that key.
struct RestoredView {
    std::optional<RememberedView> view;
    bool created = false;
    bool readOnly = false;
};
RestoredView restoreView(const Session& s);

// The close: writes the view into the first record of the key when it exists
// and the database takes writes; gives whether it wrote. The caller passes
// only real gardeners and areas (never a placeholder row).
bool saveView(const Session& s, const RememberedView& v);

} // namespace mb::specimenwindow
