#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"
#include "webprojects/SiteGenerator.h"

#include <QString>

#include <optional>

namespace mb {
class Prompter;
}

// Step 7, Generate, around the generator: its checks and questions before
// anything is written, the folders and support files, the plan read from
// the tables; and, once the run has ended, its messages and the project's
// last "Show Date Taken" choice.
namespace mb::webprojects {

struct GenerateRequest {
    qint64 projno = 0;
    QString prefix; // the prefix box
    QString webDir; // the builder's web folder (stored form) or the invalid marker
    bool refresh = false;
    bool showDates = false;
    QString programFolder; // where support files of the user's own are looked for first
};

struct PreparedRun {
    SitePlan plan;
    SiteSetup setup;
};

// Nothing, after its message, when a check refuses, a question is not
// answered Yes, or a folder or support file cannot be made.
std::optional<PreparedRun> prepareGeneration(const Session& s, Prompter& prompter,
                                             const volumes::DriveTable& drives,
                                             const GenerateRequest& request);

// Another live project whose site folder is this one (case aside); 0 when none.
qint64 twinSiteProject(const Session& s, qint64 projno, const QString& siteFolder);

// Tells how the run ended, with the photos left out and the addresses
// written as text; writes ShowDates of a generated project unless the
// database cannot be written.
void finishGeneration(const Session& s, Prompter& prompter, qint64 projno, bool showDates,
                      const SiteReport& report);

} // namespace mb::webprojects
