#include "labels/PlantSend.h"

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

using test::OpenedFolders;

TEST(PlantSend, TheRecipientsAreGardenersWithAnAddressInNameOrder)
{
    OpenedFolders f;
    const auto add = [&](const char* first, const char* sur, const char* town, const char* country,
                         const char* email, const char* profile) {
        f.add("gardener", {{"firstname", first},
                           {"surname", sur},
                           {"addr3", town},
                           {"addr4", country},
                           {"email", email},
                           {"profilecd", profile}});
    };
    add("Zoe ", "Ash", "Leeds", "", "zoe@example.org", "G");
    add("anna", "", "", "Wales", "anna@example.org", "B");
    add("Bert", "Cole", "York", "England", "bert@example.org", "G");
    add("Seeds", "Ltd", "", "", "sales@example.org", "S");
    add("Pat", "Plants", "", "", "pat@example.org", "P");
    add("Olly", "Other", "", "", "olly@example.org", "O");
    add("Nomail", "Ned", "", "", "  ", "G");
    const QVector<Recipient> r = mailRecipients(f.db());
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].text, "anna, Wales");
    EXPECT_EQ(r[0].email, "anna@example.org");
    EXPECT_EQ(r[1].text, "Bert Cole, York, England");
    EXPECT_EQ(r[2].text, "Zoe Ash, Leeds");
}

TEST(PlantSend, TheFloweringTextNamesTheUsersMonths)
{
    OpenedFolders f;
    f.open();
    const struct {
        int from, to;
        const char* hemisphere;
        const char* text;
    } cases[] = {
        {0, 0, "N", ""},
        {5, 5, "N", "Flowers in May"},
        {5, 0, "N", "Flowers in May"},
        {0, 7, "N", "Flowers in July"},
        {5, 7, "N", "Flowers from May to July"},
        {5, 7, "S", "Flowers from November to January"},
    };
    for (const auto& c : cases) {
        f.s.hemisphere = QString::fromLatin1(c.hemisphere);
        EXPECT_EQ(floweringText(f.s, c.from, c.to).toStdString(), c.text)
            << c.from << "-" << c.to << c.hemisphere;
    }
}

TEST(PlantSend, ThePhotoShownFirstIsTheMainOneElseTheHighestNumbered)
{
    OpenedFolders f;
    EXPECT_EQ(mailPhoto(f.db(), 7), 0);
    f.add("plantpic", {{"plantno", 7}, {"picno", 30}});
    f.add("plantpic", {{"plantno", 7}, {"picno", 12}});
    f.add("plantpic", {{"plantno", 8}, {"picno", 99}});
    EXPECT_EQ(mailPhoto(f.db(), 7), 30);
    f.add("plantpic", {{"plantno", 7}, {"picno", 20}, {"mainpic", true}});
    EXPECT_EQ(mailPhoto(f.db(), 7), 20);
}

TEST(PlantSend, OnlyAPlainAddressIsHandedOver)
{
    const struct {
        const char* address;
        bool plain;
    } cases[] = {
        {"anna@example.org", true},    {"  anna@example.org ", true}, {"", false},
        {"a@b.org, c@d.org", false},   {"a@b.org c@d.org", false},    {"-x@example.org", false},
        {"a@b.org?cc=c@d.org", false}, {"a@b.org&x", false},          {"a%40b.org", false},
        {"a@b.org\nc@d.org", false},   {"a@b.org;c@d.org", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainAddress(QString::fromUtf8(c.address)), c.plain) << c.address;
}

TEST(PlantSend, TheMailProgramGetsTheMessageAsAnArgumentList)
{
    MailMessage m{" anna@example.org ", " Rosa canina ", "PLNM:Rosa:ENDPLNM\r", {}};
    EXPECT_EQ(mailArguments(m, {"/tmp/a/1/ROSE.jpg", "/tmp/a/2/rose.jpg"}),
              QStringList({"--utf8", "--subject", "Rosa canina", "--body", "PLNM:Rosa:ENDPLNM\r", "--attach",
                           "/tmp/a/1/ROSE.jpg", "--attach", "/tmp/a/2/rose.jpg", "anna@example.org"}));
    EXPECT_EQ(mailArguments(m, {}).size(), 6);
}

TEST(PlantSend, EachAttachmentIsCopiedIntoAPrivateFolderOfItsOwn)
{
    test::TempFolder tmp;
    const QString a = tmp.mkdir("a") + "/rose.jpg";
    const QString b = tmp.mkdir("b") + "/rose.jpg";
    for (const auto& [file, bytes] :
         {std::pair{a, QByteArray("first")}, std::pair{b, QByteArray("second")}}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QString folder;
    {
        MailCopies copies;
        const auto made = copies.copy({{"rose.jpg", a, 1, 1}, {"rose.jpg", b, 2, 2}});
        ASSERT_TRUE(made);
        ASSERT_EQ(made->size(), 2);
        EXPECT_NE(made->at(0), made->at(1));
        EXPECT_EQ(QFileInfo(made->at(0)).fileName(), "rose.jpg");
        EXPECT_EQ(test::fileBytes(made->at(0)), "first");
        EXPECT_EQ(test::fileBytes(made->at(1)), "second");
        folder = copies.folder();
        EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                  0);
        QString error;
        EXPECT_FALSE(copies.copy({{"gone.jpg", tmp.file("gone.jpg"), 3, 3}}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the copies go with their holder";
}

} // namespace
} // namespace mb::labels
