#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/DemoDatabase.h"
#include "plantdata/Masters.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"
#include "platform/volumes/DriveTable.h"
#include "support/screen/ScreenTest.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <string>

namespace mb::test {

// The drives of the machine the tests run on: "/" is drive C.
inline volumes::DriveTable rootDrive()
{
    volumes::Volume root;
    root.mountPoint = QStringLiteral("/");
    root.serial = QStringLiteral("1234ABCD");
    return volumes::DriveTable({root});
}

// The demo database and its master, made once per test program; each test
// works on copies of both, the copied master registered as the main master.
class DemoScreenTest : public ScreenTest {
protected:
    static void SetUpTestSuite()
    {
        made_ = std::make_unique<TempFolder>();
        plantdata::DemoOptions options;
        static const volumes::DriveTable drives = rootDrive();
        options.drives = &drives;
        const plantdata::DemoDatabases demo = plantdata::makeDemoDatabase(
            made_->file(QStringLiteral("program")), made_->file(QStringLiteral("demo")), options);
        demoFile_ = demo.dataFile;
        masterFile_ = QDir(demo.masterFolder).filePath(QString::fromLatin1(kDataFileName));
        systemFile_ = demo.systemFile;
    }
    static void TearDownTestSuite() { made_.reset(); }

    DemoScreenTest()
    {
        const QString program = tmp.mkdir(QStringLiteral("program"));
        const QString data = tmp.mkdir(QStringLiteral("demo"));
        masterFolder = tmp.mkdir(QStringLiteral("master"));
        QFile::copy(systemFile_, QDir(program).filePath(QString::fromLatin1(kSystemFileName)));
        QFile::copy(demoFile_, QDir(data).filePath(QString::fromLatin1(kDataFileName)));
        QFile::copy(masterFile_, QDir(masterFolder).filePath(QString::fromLatin1(kDataFileName)));
        plantdata::openDatabaseFolder(session, data, program);
        plantdata::loadSessionVariables(session);
        plantdata::Q6openfiles(session);
        session.system().exec(QStringLiteral("DELETE FROM dblist"));
        plantdata::registerDatabase(session.system(), drives, masterFolder, QStringLiteral("Demo Master"),
                                    true);
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }

    std::function<volumes::DriveTable()> driveSource() const
    {
        return [] { return rootDrive(); };
    }
    QString masterFile() const { return QDir(masterFolder).filePath(QString::fromLatin1(kDataFileName)); }

    // The text of every line of a list.
    static QStringList lines(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; list && i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Clicks line `row` of a list as a user does.
    static void clickLine(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(list && list->item(row)) << "no line " << row;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
    }
    static void doubleClickLine(QListWidget* list, int row)
    {
        ASSERT_TRUE(list && list->item(row)) << "no line " << row;
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // A double click is a click, then the double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Clicks a radio button on its indicator, the part that takes clicks whatever its width.
    static void clickRadio(QWidget* radio)
    {
        ASSERT_TRUE(radio);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    std::string sql(const QString& query, const QVariantList& params = {}) const
    {
        return session.data().scalar(query, params).toString().toStdString();
    }

    TempFolder tmp;
    Session session;
    QString masterFolder;
    volumes::DriveTable drives = rootDrive();
    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener};

private:
    static inline std::unique_ptr<TempFolder> made_;
    static inline QString demoFile_;
    static inline QString masterFile_;
    static inline QString systemFile_;
};

} // namespace mb::test
