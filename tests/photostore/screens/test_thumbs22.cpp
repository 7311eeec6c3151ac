/*
 * Drives a Thumbs22 ThumbnailPage against a stub host and a small database, and checks what a
 * click leaves behind. The fixture puts three photos of one plant into the tables and into the
 * host's rows, then shows a block of two tiles. A test clicks or steps, the page asks the host for
 * the row and the file, and the texts it pushes back are compared. findPhoto counts its calls,
 * which tells a file search from a picture read out of the database.
 */
#include "photostore/screens/Thumbs22.h"

#include "photostore/Support.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "support/screen/ScreenTest.h"

#include <QBuffer>
#include <QPushButton>

using namespace mb;
using namespace mb::photostore;
using namespace mb::test;

namespace {

// A host of listed plants' thumbnails that records what a click shows.
struct StubHost22 : Thumbs22Host {
    OpenedFolders& f;
    Prompter& p;
    QVector<Thumbs22Row> rows;
    QSet<qint64> missing; // photos whose file is not found
    int now = 0;
    QString plantDets, picfDets, paxfna, large;
    int searches = 0;

    StubHost22(OpenedFolders& folders, Prompter& prompter) : f(folders), p(prompter) {}
    int nowShowing() const override { return now; }
    void setNowShowing(int row) override { now = row; }
    int noOfPics() const override { return int(rows.size()); }
    const Session& thumbSession() const override { return f.s; }
    Prompter& thumbPrompter() const override { return p; }
    // Rows count from 1 and the vector from 0, with no range check: row 0 would ask for index -1.
    Thumbs22Row entry(int row) const override { return rows.at(row - 1); }
    void showLarge(const QImage& image) override
    {
        // Keeps whether a picture came, not which one; a null image empties the text again.
        large = image.isNull() ? QString() : QStringLiteral("stored");
    }
    void showLargeFile(const QString& file) override { large = file; }
    void setPlantDets(const QString& text) override { plantDets = text; }
    void setPicfDets(const QString& text) override { picfDets = text; }
    void setPaxfna(const QString& file) override { paxfna = file; }
    PhotoFile findPhoto(const PhotoRecord& photo) override
    {
        // Counted before the missing check, so a search that finds nothing counts too.
        ++searches;
        PhotoFile file;
        if (missing.contains(photo.picno))
            return file;
        // The two paths differ on purpose: the tests expect the local one in paxfna and the P:
        // folder in the details text.
        file.where = PhotoFile::Where::Own;
        file.local = QStringLiteral("/mnt/p/Roses/") + photo.fileName();
        file.stored = QStringLiteral("P:\\Roses\\") + photo.fileName();
        return file;
    }
};

// Members are destroyed in reverse order, so the page and the buttons go before the window that is
// their parent, and the host before the folders it refers to.
struct Thumbs22Class : ScreenTest {
    OpenedFolders f;
    StubHost22 host{f, prompter};
    QWidget window;
    QPushButton prev{"<", &window}, next{">", &window}, first{"|<", &window}, prevBlock{"<<", &window},
        nextBlock{">>", &window}, last{">|", &window};
    std::unique_ptr<ThumbnailPage> page;

    Thumbs22Class()
    {
        f.open();
        f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Roses\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
        f.add("specimen", {{"plantno", 7}, {"specimenno", 3}, {"gardref", "2024-17"}});
        for (qint64 picno : {11, 12, 13}) {
            // Photo 13 points to path code 9, which has no row in paths, so its folder cannot be
            // named. Photo 12 is the one linked to specimen 3, which brings in accession 2024-17.
            const qint64 recno = f.add("picheads", {{"picno", picno},
                                                    {"picpathcd", picno == 13 ? 9 : 2},
                                                    {"picfname", QStringLiteral("rose%1").arg(picno)},
                                                    {"picftype", "jpg"},
                                                    {"oleflag", "L"},
                                                    {"phototitle", QStringLiteral("Title %1").arg(picno)},
                                                    {"photodesc", "Notes"}});
            f.add("plantpic", {{"plantno", 7}, {"picno", picno}, {"specimenno", picno == 12 ? 3 : 0}});
            host.rows << Thumbs22Row{picno, "Rosa 'Alba'", recno, 7};
        }
        page = std::make_unique<ThumbnailPage>(ThumbClass::Thumbs22, host, &window);
        // Two tiles for three photos: row 3 stays outside the first block.
        page->setBlockSize(2);
        page->setButtons({&prev, &next, &first, &prevBlock, &nextBlock, &last});
        window.show();
        page->showBlock(1, [](int r) { return QString("%1-100.jpg").arg(r); });
    }
};

TEST_F(Thumbs22Class, AClickShowsThePlantTheSpecimenAndTheFile)
{
    page->click(1);
    EXPECT_EQ(host.plantDets, "Rosa 'Alba'\n\nTitle 11\nNotes");
    // The details show the file name in capitals and the folder without its closing backslash,
    // while paxfna keeps the name as recorded.
    EXPECT_EQ(host.picfDets, "File name:- ROSE11.jpg\nIn folder:- P:\\Roses");
    EXPECT_EQ(host.paxfna, "/mnt/p/Roses/rose11.jpg");
    EXPECT_EQ(host.now, 1);
    EXPECT_EQ(page->tile(1)->back(), kThumbChosen);
    page->click(2);
    EXPECT_EQ(host.plantDets, "Rosa 'Alba'\n\nPhoto of Accession No:- 2024-17\n\nTitle 12\nNotes");
    EXPECT_EQ(page->tile(1)->back(), kThumbPlain);
    EXPECT_EQ(page->tile(2)->back(), kThumbChosen);
    // A block of two of three: the last block is still to come; the block
    // before stays on, to refuse.
    EXPECT_TRUE(first.isEnabled());
    EXPECT_TRUE(prevBlock.isEnabled());
    EXPECT_TRUE(nextBlock.isEnabled());
    EXPECT_TRUE(next.isEnabled());
}

TEST_F(Thumbs22Class, APhotoNotFoundIsToldAndLeavesTheSelectionAsItWas)
{
    // The argument is the first row to show, not a block number: with blocks of two, row 3 is
    // reached by showBlock(3).
    page->showBlock(2, [](int r) { return QString("%1-100.jpg").arg(r); });
    page->click(2);
    page->showBlock(3, [](int r) { return QString("%1-100.jpg").arg(r); });
    host.missing = {13};
    prompter.expectMessage("Unable to show this Image\nPath details not found in PATHS\nrose13Type: jpg");
    page->click(3);
    EXPECT_EQ(host.now, 2);
    EXPECT_EQ(page->tile(3)->back(), kThumbPlain);
    // The details already speak of photo 13 although the selection has stayed on row 2.
    EXPECT_EQ(host.picfDets, "File name:- ROSE13.jpg\nin Folder: -Path details not found in PATHS");
    EXPECT_TRUE(host.large.isEmpty());
    // The photo before it stays current: stepping on tries the same photo again.
    prompter.expectMessage("Unable to show this Image");
    page->step(true);
    // One search each for the click on 2, the click on 3 and the step from 2 to 3.
    EXPECT_EQ(host.searches, 3);
}

TEST_F(Thumbs22Class, AStoredPictureIsShownFromItsRowWithoutASearch)
{
    f.s.FieldPIC = true;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Written after the page was built and shown, so the click has to read the row afresh.
    f.db().exec("UPDATE picheads SET strpic = ? WHERE picno = 11", {bytes});
    page->click(1);
    EXPECT_EQ(host.searches, 0);
    EXPECT_EQ(host.large, "stored");
    // The folder is given by its path number, set right in ten places: nine spaces and a 2.
    EXPECT_EQ(host.picfDets, "File name:- ROSE11.jpg\nIn folder Path No:- " + QString("%1").arg(2, 10));
}

} // namespace
