/*
 * Sends one list of names with control characters through the plain-name check, the photo fault
 * check, the rename on disk and the rename box. The first three must refuse the name and the box
 * must not take it in. Ordinary names with accents, quotes or brackets are tried beside them, so
 * that a rule grown too strict fails as well.
 */
#include "faults/Faults.h"

#include "photostore/DriveList.h"
#include "photostore/PhotoRename.h"
#include "photostore/screens/PhotoRenameContract.h"
#include "photostore/screens/PhotoRenameScreen.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "platform/paths/Confine.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mb::test {
namespace {

// Names that look like one name on the screen but are not one on disk.
const QString kControlNames[] = {
    QString::fromUtf8("x\0y", 3),
    QStringLiteral("tab\there"),
    QStringLiteral("new\nline"),
    QStringLiteral("back\rward"),
    QStringLiteral("bell\x07"),
    QStringLiteral("del\x7f"),
    QStringLiteral("ne") + QChar(0x85) + QStringLiteral("xt"),
    QStringLiteral("csi") + QChar(0x9b),
};

// Hidden files are listed too, so a stray file with a leading dot would spoil the comparison.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(PhotoNames, AControlCharacterIsNoPlainName)
{
    for (const QString& name : kControlNames) {
        // Traced as hex, since the characters that matter would not be readable in the test's
        // output.
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        EXPECT_FALSE(paths::isPlainName(name));
    }
    EXPECT_TRUE(paths::isPlainName(QStringLiteral("Rosa 'Peace' (2024)")));
    EXPECT_TRUE(paths::isPlainName(QString::fromUtf8("Érable du Japon")));
}

TEST(PhotoNames, AControlCharacterOrALongNameMakesAFileUnusableAsAPhoto)
{
    using photostore::PhotoNameFault;
    for (const QString& name : kControlNames) {
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        EXPECT_EQ(photostore::photoNameFault(name, "jpg"), PhotoNameFault::ControlCharacter);
        // The extension is held to the same rule as the name.
        EXPECT_EQ(photostore::photoNameFault("rose", name), PhotoNameFault::ControlCharacter);
        // The shortest listed name has 3 characters, so with 100 more it is over the length limit
        // as well; the control character is the fault reported.
        EXPECT_EQ(photostore::photoNameFault(name + QString(100, 'x'), "jpg"),
                  PhotoNameFault::ControlCharacter);
    }
    // The limit is 100 characters without the extension: 101 fail and 100 pass.
    EXPECT_EQ(photostore::photoNameFault(QString(101, 'x'), "jpg"), PhotoNameFault::TooLong);
    EXPECT_EQ(photostore::photoNameFault(QString(100, 'x'), "jpg"), PhotoNameFault::None);
    EXPECT_EQ(photostore::photoNameFault(QString::fromUtf8("Érable du Japon (2024)"), "jpeg"),
              PhotoNameFault::None);
}

TEST(PhotoNames, ARenameToANameWithAControlCharacterIsRefusedAndTheFileKeepsItsName)
{
    TempFolder tmp;
    const QString folder = tmp.mkdir("photos");
    tmp.write("photos/photo one.jpg", "jpeg");
    // One file serves the whole loop, so each round relies on the refusal before it having left
    // "photo one.jpg" in place.
    for (const QString& name : kControlNames) {
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        ScriptedPrompter p;
        p.expectMessage("A file name cannot contain / \\ : or ..\n\nRename operation has been cancelled");
        // An empty result stands for a rename that was not done.
        EXPECT_EQ(photostore::renamePhotoFile(p, folder, "photo one", "jpg", name), "");
        EXPECT_TRUE(p.failures().isEmpty()) << p.failures().join('\n').toStdString();
        EXPECT_EQ(filesIn(folder), QStringList{"photo one.jpg"});
        EXPECT_EQ(fileBytes(folder + "/photo one.jpg"), "jpeg");
    }
}

// The members are initialised in the order written, and each uses the one before: `mount` is a
// folder made in `disk`, and `drives` maps P: to `mount`.
struct PhotoNameBox : PhotoScreenTest {
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        table({volume("/", "11112222")}, {{'P', "0000BEEF", mount}});
    PhotoNameBox()
    {
        // The session's drive list and the screen's factory are given the same table, so both
        // resolve P: to the same folder.
        photostore::fillDRVS(f.s, *drives);
        opener.runReal(PhotoRenameScreen::kName, PhotoRenameScreen::factory(drives));
    }
};

TEST_F(PhotoNameBox, TheRenameBoxTakesNoControlCharacter)
{
    // `mount` is the "disk" folder, so the screen knows this file as P:\Photos\rose.jpg.
    disk.write("disk/Photos/rose.jpg", "jpeg");
    const auto r = run<PhotoRenameContract>({"P:\\Photos", "rose.jpg", 0}, [](Screen& s) {
        auto* box = find<QLineEdit>(s, "nuFileName");
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, "rose");
        for (const QString& name : kControlNames) {
            // With everything selected, an accepted paste or insert would replace "rose", so the
            // unchanged text shows that the whole input was turned away.
            box->selectAll();
            QGuiApplication::clipboard()->setText(name);
            box->paste();
            box->insert(name);
            EXPECT_EQ(box->text(), "rose") << name.toUtf8().toHex().toStdString();
        }
        // An ordinary name still goes in after the refusals; the extension is kept, which makes
        // tulip.jpg.
        box->setText(QStringLiteral("tulip"));
        click(&s, "cmdRename");
    });
    EXPECT_TRUE(r.wasChanged);
    EXPECT_EQ(filesIn(mount + "/Photos"), QStringList{"tulip.jpg"});
}

} // namespace mb::test
