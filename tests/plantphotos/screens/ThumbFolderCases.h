#pragma once

#include "photostore/DriveList.h"
#include "photostore/screens/PhotoScreenFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QVector>

#include <functional>

namespace mb::test {

// The thumbnail folder a photo screen starts with, over two drives: P: of
// serial 0000BEEF, which row 0 names with \Thumbs\, and Q: of another serial;
// the folder on either, on both or on neither, or no row 0 at all.
struct ThumbFolderCases {
    struct Case {
        const char* what;
        bool recorded, onP, onQ;
        QString told;  // the status message
        QString where; // where the thumbnail is made
        int asked;     // times the location screen opened
    };

    PhotoScreenTest& t;
    TestPrompter& prompter; // the fixture's, which it keeps to itself
    QString onP, onQ;       // the folder on each drive
    std::shared_ptr<const volumes::DriveTable> drives;
    QString fallback = QDir(t.f.folder).filePath("VQ_thumbnails");
    // The status message of the plant photo screens when P: lacks the folder.
    QString notReady =
        "Drive is NOT ready\n\nCould not find Thumbnails Folder: P:\\Thumbs\\\n\nSuggestions:\n1. "
        "Connect the device you have defined for Thumbnails\n2. Select another location for "
        "Thumbnails";

    ThumbFolderCases(PhotoScreenTest& test, TestPrompter& told, const QString& pMount, const QString& qMount)
        : t(test), prompter(told), onP(pMount + "/Thumbs"), onQ(qMount + "/Thumbs"),
          drives(table({volume("/", "11112222")}, {{'P', "0000BEEF", pMount}, {'Q', "0000CAFE", qMount}}))
    {
        photostore::fillDRVS(t.f.s, *drives);
    }

    // Each case in turn, set up afresh: `open` opens the screen over
    // `drives` and closes it once photo 1's thumbnail is in c.where.
    void run(const QVector<Case>& cases, const std::function<void(const Case&)>& open)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            for (const QString& d : {onP, onQ, fallback})
                QDir(d).removeRecursively();
            if (c.onP)
                QDir().mkpath(onP);
            if (c.onQ)
                QDir().mkpath(onQ);
            t.db().exec("DELETE FROM wpfoldrs WHERE projno = 0");
            if (c.recorded)
                t.f.add("wpfoldrs", {{"projno", 0},
                                     {"drvletter", "P"},
                                     {"vserialno", "0000BEEF"},
                                     {"nodrvpath", "\\Thumbs\\"}});
            if (!c.told.isEmpty())
                prompter.expectMessage(c.told);
            const qsizetype asked = t.opener.openedNames().count("ZK100S75");
            open(c);
            EXPECT_EQ(t.opener.openedNames().count("ZK100S75") - asked, c.asked);
        }
    }
    static bool made(const Case& c) { return QFileInfo::exists(c.where + "/1-100.jpg"); }
};

} // namespace mb::test
