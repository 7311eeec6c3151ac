#include "mainwindow/MainWindowStart.h"

#include "frame/Session.h"
#include "frame/UserPref.h"
#include "frame/VersionCheck.h"
#include "photostore/DriveList.h"
#include "plantdata/DemoDatabase.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace mb {

namespace {
const QString kCaption = QString::fromLatin1(mainwindow::kZK604Caption);
}

bool applyUpdates(Session& s)
{
    if (!s.hasSystem())
        return false;
    const db::Database& sys = s.system();
    if (sys.isReadOnly() || !sys.hasField(QStringLiteral("userpref"), QStringLiteral("og2setting")) ||
        !sys.hasField(QStringLiteral("userpref"), QStringLiteral("dttakentxt")))
        return false;
    // The table layer adds the fields themselves when it opens the program
    // folder, with blank values; a row from before them is told by its blank
    // photo-date text and by og2setting, which is 1 on every row that has had
    // the switches.
    const std::optional<QVariantMap> row =
        userprefRow(sys, s.puUsercd, {QStringLiteral("dttakentxt"), QStringLiteral("og2setting")});
    if (!row)
        return false;
    QVariantMap changes;
    if (row->value(QStringLiteral("dttakentxt")).toString().trimmed().isEmpty())
        changes.insert(QStringLiteral("dttakentxt"), QStringLiteral("Date taken:-"));
    if (row->value(QStringLiteral("og2setting")).toLongLong() == 0) {
        changes.insert(QStringLiteral("allowcolor"), false);
        changes.insert(QStringLiteral("allowpltyp"), false);
        changes.insert(QStringLiteral("allowdiv"), s.ShowDIV);
        changes.insert(QStringLiteral("allowagm"), s.ShowAGM);
        changes.insert(QStringLiteral("allowpbr"), s.ShowPBR);
        changes.insert(QStringLiteral("allowsymb"), s.ShowSYMBOL);
        changes.insert(QStringLiteral("allowequal"), s.ShowEQUAL);
        changes.insert(QStringLiteral("shopicinfo"), true);
        changes.insert(QStringLiteral("og2setting"), 1);
    }
    if (changes.isEmpty())
        return false;
    db::Transaction tx(sys);
    sys.update(QStringLiteral("userpref"), row->value(QStringLiteral("recno")).toLongLong(), changes);
    tx.commit();
    return true;
}

ZK604Opened openZK604(Session& s, Prompter& prompter, const ZK604Start& start)
{
    ZK604Opened out;
    out.caption = kCaption;
    out.progname = QStringLiteral("ZK604");
    s.puUsercd = start.user;
    try {
        const QString dataFile = QDir(start.databaseFolder).filePath(QString::fromLatin1(kDataFileName));
        QDir().mkpath(start.programFolder);
        if (start.makeDemo && !QFileInfo::exists(dataFile)) {
            QDir().mkpath(start.databaseFolder);
            plantdata::makeDemoDatabase(start.programFolder, start.databaseFolder);
        }
        // The data-format check comes before the user's database opens: an
        // out-of-date program is told not to change anything, so it opens
        // that database read-only and nothing of it is written, not even a
        // layout update. A program folder made now gets the shipped versions.
        const QString systemFile = QDir(start.programFolder).filePath(QString::fromLatin1(kSystemFileName));
        std::optional<VersionCheck> vc;
        if (QFileInfo::exists(systemFile)) {
            db::Database::Options ro;
            ro.readOnly = true;
            const auto sys = db::Database::open(systemFile, db::Location::Program, ro);
            vc = checkDataFormat(*sys, out.progname, kCaption, mainwindow::kZK604DataFormat,
                                 mainwindow::kZK604Release);
        }

        // Load: the tables the session variables are made from.
        plantdata::FolderOptions fo;
        fo.createProgramDatabase = true;
        fo.readOnly = vc && !vc->compatible;
        plantdata::openDatabaseFolder(s, start.databaseFolder, start.programFolder, fo);
        s.progspath = start.programFolder;
        s.stpath = start.programFolder;
        loadUserPreferences(s);
        plantdata::loadSessionVariables(s);
        s.DEFDIR43 = start.programFolder;

        // Init: the version warning, and the caption and program name it gives.
        if (!vc)
            vc = checkDataFormat(s.system(), out.progname, kCaption, mainwindow::kZK604DataFormat,
                                 mainwindow::kZK604Release);
        out.caption = vc->caption;
        out.compatible = vc->compatible;
        if (!vc->compatible)
            prompter.message(vc->warningText, vc->warningTitle, Icon::Question);
        out.progname = vc->progname;

        applyUpdates(s);

        out.drives = start.drives;
        if (out.drives)
            photostore::fillDRVS(s, *out.drives);
        else
            out.drives = photostore::fillDRVS(s);
        plantdata::fillMDBS(s);
        plantdata::openMaster(s, out.master, *out.drives, {}, nullptr);

        plantdata::Q6openfiles(s);
        plantdata::Q6FillPTHS(s);
        for (const Notice& n : s.notices)
            prompter.message(n.text, n.title, static_cast<Icon>(n.icon));
        s.notices.clear();
        out.ok = true;
    } catch (const db::DbError& e) {
        prompter.message(e.message(), QStringLiteral("Warning"), Icon::Exclamation);
    }
    return out;
}

} // namespace mb
