/*
 * Keeps one drive table for a screen and hands it to the user guide; the table stays as
 * default-constructed until the first rescan, so a caller that needs real drives rescans before
 * showing a guide.
 */
#include "plantdata/DrivesAndGuide.h"

#include "plantdata/Media.h"
#include "platform/links/Links.h"

namespace mb::plantdata {

DrivesAndGuide::DrivesAndGuide(DriveSource drives, LinkOpener* links)
    : source_(std::move(drives)), links_(links)
{
    if (!source_)
        source_ = [] { return volumes::DriveTable::scan(); };
    if (!links_) {
        ownLinks_ = std::make_unique<DesktopLinkOpener>();
        links_ = ownLinks_.get();
    }
}

DrivesAndGuide::~DrivesAndGuide() = default;

const volumes::DriveTable& DrivesAndGuide::rescan()
{
    drives_ = source_();
    return drives_;
}

void DrivesAndGuide::showGuide(Session& s, Prompter& prompter, const QString& code, const QString& where)
{
    showUGpage(s, prompter, *links_, code, where, &drives_);
}

DrivesAndGuide::DriveSource startDrives(std::shared_ptr<const volumes::DriveTable> drives)
{
    // The pointer is captured by value, so the table lives as long as the source.
    return [drives] { return drives ? *drives : volumes::DriveTable{}; };
}

} // namespace mb::plantdata
