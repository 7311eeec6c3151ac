#pragma once

#include "plantdata/Settings.h"

#include <QString>

// How the garden photo browser starts and what it keeps for its next
// opening, in the settings table.
namespace mb::gardenphotos {

inline const QString kFromPlantsKey = QStringLiteral("ZK604S0102");
inline const QString kFromSpecimensKey = QStringLiteral("ZK629S0102");
inline const QString kOwnViewKey = QStringLiteral("ZK605S0101");
inline const QString kProjectKey = QStringLiteral("ZK605S0102");

inline constexpr int kDataFormat = 6;
inline constexpr int kRelease = 18;

struct BrowserEntry {
    bool called = false; // a main window opened the browser
    bool fromSpecimens = false;
    plantdata::GardenView view; // the gardener and area to start on; 0 0 the main gardener
};

// The caller comes from the contract ("ZK604", "ZK629", empty on its own).
// A waiting hand-off row is cleared as it is read (ZK629S0102 only when its
// settingC1 is "ZK629", then ZK604S0102). On a read-only database nothing
// is read or cleared and the browser starts as on its own, whoever called.
// The view is the hand-off row's, else the caller's arguments, else (on its
// own) the row the browser kept.
BrowserEntry enterBrowser(const Session& s, const QString& caller, qint64 grno, qint64 gnareacd);

// The project remembered in ZK605S0102 when it still exists, else 0.
qint64 rememberedProject(const db::Database& db);

// What the browser keeps at its close (and when the photos-only box is
// ticked): the gardener and area into ZK605S0101 when `keepView`, the row
// exists and both are real (the row is never made here); ZK605S0102 made
// blank when missing, the project written when above 0. Nothing on a
// read-only database.
void keepChoice(const Session& s, bool keepView, const plantdata::GardenView& view, qint64 projno);

} // namespace mb::gardenphotos
