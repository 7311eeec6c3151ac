/*
 * Tests the way from a composed plant message to the mail program. The first tests cover the
 * choices made beforehand: recipients, flowering text, photo and address. The later ones follow a
 * MailMessage: MailCopies copies its attachments, mailArguments turns the message and the copied
 * paths into an argument list, and throughXdgEmail runs the real script with that list and decodes
 * what comes out. The copies last as long as their MailCopies object, so it has to outlive the run
 * of the mail program.
 */
#include "labels/PlantSend.h"

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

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
    // The order goes by the shown name without regard to case: anna, Bert, Zoe. By surname, Ash
    // would come before Cole.
    add("anna", "", "", "Wales", "anna@example.org", "B");
    add("Bert", "Cole", "York", "England", "bert@example.org", "G");
    add("Seeds", "Ltd", "", "", "sales@example.org", "S");
    add("Pat", "Plants", "", "", "pat@example.org", "P");
    add("Olly", "Other", "", "", "olly@example.org", "O");
    // An address of blanks counts as none, though profile G is otherwise accepted.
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
    // For the southern hemisphere the months move by six and wrap after 12: 5 becomes 11 and 7
    // becomes 13 - 12 = 1, so May to July reads November to January. If one month is 0, the other
    // stands alone.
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
    // The higher number of another plant must not win.
    f.add("plantpic", {{"plantno", 8}, {"picno", 99}});
    EXPECT_EQ(mailPhoto(f.db(), 7), 30);
    f.add("plantpic", {{"plantno", 7}, {"picno", 20}, {"mainpic", true}});
    EXPECT_EQ(mailPhoto(f.db(), 7), 20);
}

TEST(PlantSend, OnlyAPlainAddressIsHandedOver)
{
    // Outer blanks are accepted. A second address, a leading dash, or characters such as ?, & and
    // % that carry a meaning in a mailto address are refused.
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

TEST(PlantSend, TheMailProgramGetsOneMailtoAddressAndTheCopies)
{
    MailMessage m{" anna@example.org ", " Rosa canina ", "PLNM:Rosa:ENDPLNM\r", {}};
    // Address and subject are trimmed, and the carriage return that ends the body is encoded as
    // %0D. Both files get their own --attach, although their names differ just in case.
    EXPECT_EQ(mailArguments(m, {"/tmp/a/1/ROSE.jpg", "/tmp/a/2/rose.jpg"}),
              QStringList({"--utf8", "--attach", "/tmp/a/1/ROSE.jpg", "--attach", "/tmp/a/2/rose.jpg",
                           "mailto:anna@example.org?subject=Rosa%20canina&body=PLNM%3ARosa%3AENDPLNM%0D"}));
    EXPECT_EQ(mailArguments(m, {}).size(), 2);
    EXPECT_TRUE(fitsTheMailProgram(m, {"/tmp/a/1/ROSE.jpg"}));
    // Encoded, a body of 50,000 blanks is three times as long as one argument may be.
    m.body = QString(50000, QLatin1Char(' '));
    EXPECT_FALSE(fitsTheMailProgram(m, {}));
}

// What the mail program is handed by the real xdg-email script: a recording
// xdg-email-hook.sh, first on the path, gets the address the script made.
struct Handed {
    // Stays false until a mailto address has been read back, so a failed run can be told from an
    // empty message.
    bool ran = false;
    QString address, subject, body;
    QStringList attached;
};

// Runs the mail program with the recording hook and splits the recorded address back into its
// fields. A hook that cannot be written, a run of more than 20 seconds, a non-zero exit code or a
// record without "mailto:" gives a Handed with ran still false.
Handed throughXdgEmail(const QStringList& arguments, const test::TempFolder& tmp)
{
    const QString hooks = tmp.mkdir("hooks");
    const QString record = tmp.file("handed.txt");
    // A record left from an earlier run would otherwise pass for this one's.
    QFile::remove(record);
    {
        // The block closes the file, which flushes it, before the script is run.
        QFile hook(hooks + "/xdg-email-hook.sh");
        if (!hook.open(QIODevice::WriteOnly))
            return {};
        // printf '%s' writes the argument unchanged, where echo could interpret backslashes or add
        // a line end.
        hook.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$MB_HANDED\"\n");
    }
    QFile::setPermissions(hooks + "/xdg-email-hook.sh",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", hooks + ":" + env.value("PATH"));
    env.insert("MB_HANDED", record);
    p.setProcessEnvironment(env);
    p.start(QString::fromLatin1(kMailProgram), arguments);
    Handed out;
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return out;
    const QByteArray got = test::fileBytes(record);
    if (!got.startsWith("mailto:"))
        return out;
    out.ran = true;
    const QByteArray rest = got.mid(7);
    const qsizetype q = rest.indexOf('?');
    // Decoding comes after splitting, because an encoded & inside a value would otherwise look
    // like a field border: with the name "a&b=c?d#e" the subject would end at "a".
    const auto decoded = [](const QByteArray& v) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(v));
    };
    out.address = decoded(rest.left(q));
    if (q < 0)
        return out;
    for (const QByteArray& field : rest.mid(q + 1).split('&')) {
        const qsizetype eq = field.indexOf('=');
        const QByteArray key = field.left(eq);
        const QString value = decoded(field.mid(eq + 1));
        if (key == "subject")
            out.subject = value;
        else if (key == "body")
            out.body = value;
        else if (key == "attach")
            out.attached << value;
    }
    return out;
}

TEST(PlantSend, TheMailProgramReceivesWhatTheScreenComposedWhateverThePlantHolds)
{
    if (QStandardPaths::findExecutable(QString::fromLatin1(kMailProgram)).isEmpty())
        GTEST_SKIP() << "xdg-email is not installed";
    // The cases aim at spots where text could change on its way: echo's escapes, option parsing,
    // shell expansion, percent encoding and characters outside ASCII.
    const struct {
        const char* what;
        QString name, notes, labeldata, file;
    } cases[] = {
        {"an echo stop in the notes", "Rosa canina", "Prune hard\\c then feed", "", "rose.jpg"},
        {"echo escapes", "Rosa", "a\\nb\\tc\\\\d\\0101\\x41", "\\b\\e\\f\\r\\v", "rose.jpg"},
        {"a name echo takes for its option", "-n", "notes", "", "rose.jpg"},
        {"a name the script takes for its help", "--help", "", "", "rose.jpg"},
        {"its version", "--version", "", "", "rose.jpg"},
        {"its manual", "--manual", "", "", "rose.jpg"},
        {"line breaks, tabs and blanks", "Rosa  'Peace'", "one\ntwo\r\nthree\tfour  ", "x\r", "rose.jpg"},
        {"mailto's own characters", "a&b=c?d#e", "to=x@y.org&cc=z@y.org%41%%+;,", "100% & more", "rose.jpg"},
        {"the shell's characters", "$(touch x) `id` $HOME", "\"'*?[a]|<>;", "~!", "rose.jpg"},
        {"other scripts", "\u00c9rable \u6a31", "\u00fc \U0001F339 \u200b", "\u00a0", "\u00e9t\u00e9.jpg"},
        {"a file name echo alters", "Rosa", "", "", "ro\\cse.jpg"},
        {"a file name with a line break", "Rosa", "", "", "ro\nse.jpg"},
        {"a file name like an option", "Rosa", "", "", "--help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder tmp;
        const QString photo = tmp.mkdir("photos") + "/" + c.file;
        {
            QFile out(photo);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("photo bytes of " + c.file.toUtf8());
        }
        PlantMail plant;
        plant.displayName = c.name;
        plant.pknowledg = c.notes;
        plant.labeldata = c.labeldata;
        const QVector<MailAttachment> attached{{c.file, photo, 1, 1}};
        const QString body = plantMailBody(plant, {true, true, false}, {MailPhoto{c.file, {}, {}}});
        const MailMessage m{"anna@example.org", c.name, body, attached};
        // Declared in the loop body so that the copies are still there when the handed path is
        // read below.
        MailCopies copies;
        const auto made = copies.copy(attached);
        ASSERT_TRUE(made);
        const Handed h = throughXdgEmail(mailArguments(m, *made), tmp);
        EXPECT_TRUE(h.ran) << "the script handed nothing on";
        if (!h.ran)
            continue;
        EXPECT_EQ(h.address, "anna@example.org");
        EXPECT_EQ(h.subject, c.name);
        EXPECT_EQ(h.body, body);
        // The script is expected to hand on the path with links resolved, so the copy's path is
        // resolved too.
        EXPECT_EQ(h.attached, QStringList{QFileInfo(made->at(0)).canonicalFilePath()});
        EXPECT_EQ(test::fileBytes(h.attached.value(0)), test::fileBytes(photo));
    }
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
    // Kept outside the block, to look for the folder after copies has been destroyed.
    QString folder;
    {
        MailCopies copies;
        // Same file name, different content: in one shared folder the second copy would collide
        // with the first.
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
        // A source that does not exist gives no result and fills the error text.
        EXPECT_FALSE(copies.copy({{"gone.jpg", tmp.file("gone.jpg"), 3, 3}}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the copies go with their holder";
}

} // namespace
} // namespace mb::labels
