#pragma once

#include "frame/Session.h"
#include "plantdata/Settings.h"

#include <optional>

// The Gardens page's remembered view and its hand-over to the garden photo browser.
namespace mb::mainwindow {

inline constexpr char kLastGardenViewKey[] = "ZK604S0101";       // the Gardens page's last gardener and area
inline constexpr char kPhotoBrowserHandOverKey[] = "ZK604S0102"; // hand-over to the garden photo browser

using plantdata::GardenView;

// restsettings' read: the remembered view, only when both numbers are above 0.
// Nothing on a read-only database or without the record.
std::optional<GardenView> readLastGardenView(const Session& s);
// The window's close: saves the view when the database is writable and both
// numbers are real entries (above 0, not the no-record number), creating the
// record on a new database. Gives whether it was saved.
bool saveLastGardenView(const Session& s, const GardenView& view);

} // namespace mb::mainwindow
