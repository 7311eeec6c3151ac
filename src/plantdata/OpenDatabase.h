#pragma once

#include "frame/Session.h"

namespace mb::plantdata {

struct FolderOptions {
    bool readOnly = false;                      // open the user's database for reading only
    bool createDatabase = false;                // make marrowby.sqlite when the folder has none
    bool createProgramDatabase = false;         // make system.sqlite when the program folder has none
    const db::SchemaRegistry* schema = nullptr; // the built-in layouts when null
};

// Opens the database folder's marrowby.sqlite and the program folder's
// system.sqlite into the session and sets fipath. A database that cannot be
// written opens read-only. Throws DbError, having written nothing, when a
// folder is missing, the folder holds no Marrowby database, or a file is
// damaged or not ours; the session keeps what it had.
void openDatabaseFolder(Session& s, const QString& folder, const QString& programFolder,
                        const FolderOptions& options = {});

// Puts the program's session variables to their start values and makes the
// session fields: every field of the first plants record (empty values for an
// empty table) and of the first grconfig record (memo fields stay false).
// Gives the six host defaults when the host has not defined logpots.
void loadSessionVariables(Session& s); // setpubvars

// Opening of the database for the session: the sentinels in force, the
// read-only flag, hasSSPindx and FieldPIC, the optional tables, the main
// grconfig record, and the lists ssp, picset, tlkset, gr, area, plts, grps and
// ftyp. What the opening of the database has to tell, and missing optional
// tables, leave notices in s.notices.
void Q6openfiles(Session& s);

// The notice shown when a database of an older generation lacks optional tables.
Notice missingFilesNotice();

} // namespace mb::plantdata
