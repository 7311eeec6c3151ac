#pragma once

#include "platform/volumes/DriveTable.h"

#include <QString>

#include <functional>
#include <memory>

namespace mb {
class LinkOpener;
class Prompter;
class Session;
} // namespace mb

namespace mb::plantdata {

// What a screen over the register of databases reaches outside: the drives,
// scanned when it asks (bounded by the scan's time-out), and the user guide,
// opened through a link opener. Tests hand in their own drive table and opener.
class DrivesAndGuide {
public:
    using DriveSource = std::function<volumes::DriveTable()>;

    // Empty ones stand for the real scan and the desktop's opener.
    DrivesAndGuide(DriveSource drives, LinkOpener* links);
    ~DrivesAndGuide();

    // Scans the drives again.
    const volumes::DriveTable& rescan();
    // The drives as last scanned.
    const volumes::DriveTable& drives() const { return drives_; }

    // Opens the guide page of `code` ("R" online, "L" local), the local
    // guide's disk looked for on the drives as last scanned.
    void showGuide(Session& s, Prompter& prompter, const QString& code, const QString& where);

private:
    DriveSource source_;
    std::unique_ptr<LinkOpener> ownLinks_;
    LinkOpener* links_ = nullptr;
    volumes::DriveTable drives_;
};

// The drive table found at start, as the source of the screens that examine
// folders; an empty table without one.
DrivesAndGuide::DriveSource startDrives(std::shared_ptr<const volumes::DriveTable> drives);

} // namespace mb::plantdata
