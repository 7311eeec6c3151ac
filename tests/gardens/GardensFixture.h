#pragma once

#include "GardensRows.h"
#include "plantdata/Fixture.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "support/FailingWrite.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

namespace mb::test {

// A database opened as the programs open it, with the gardeners, areas,
// plants and placements each test writes.
struct Gardens : GardensRows<Gardens> {
    OpenedFolders f;
    TestPrompter prompter;

    Gardens()
    {
        f.open();
        prompter.setMessagesAllowed(false);
    }

    const db::Database& db() const { return f.db(); }
    Session& s() { return f.s; }

    // The gardener's list as the pick list `area` is built.
    PickList lines(qint64 grno) { return plantdata::gardenerAreas(s(), grno, "None"); }

    // The session's gr and area lists for the gardener, with `line` chosen.
    void pick(qint64 grno, int line = 1)
    {
        plantdata::fillGardenerList(s());
        int row = 0;
        for (int i = 0; i < s().gr.size(); ++i)
            if (s().gr[i].key.toLongLong() == grno)
                row = i + 1;
        ASSERT_GT(row, 0) << "gardener " << grno << " is not in gr";
        s().grindx = row;
        plantdata::fillarea(s(), row);
        s().areaindx = line;
    }

    // Opens the same folders again, read-only.
    void reopenReadOnly()
    {
        s().closeDatabases();
        plantdata::openDatabaseFolder(s(), f.folder, f.program, {.readOnly = true});
        plantdata::Q6openfiles(s());
        ASSERT_TRUE(s().VQreadonly);
    }
};

} // namespace mb::test
