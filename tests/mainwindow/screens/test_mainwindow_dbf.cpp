/*
 * Checks the dBase III file that DbfWriter builds and that the main window's MakeWeb button saves
 * as OUTFILE.DBF. Bytes go through two independent readers: readDbf, which parses the layout here
 * and reports the first length that does not add up, and readWithDbfLibrary, which runs a Python
 * library on the saved file. The DbfWriter tests need no window and pin down header, cutting,
 * padding, code page and refused fields. The window tests queue the folder answer in the prompter
 * first, then click and read the file back. Since both readers report trouble in an error string,
 * the tests assert that it is empty before they look at rows.
 */
#include "MainWindowFixture.h"

#include "mainwindow/DbfWriter.h"
#include "mainwindow/Outfile.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <stdexcept>

using namespace mb;
using namespace mb::test;

namespace {

// A dBase III reader of our own, as strict as the programs that import the file.
struct DbfTable {
    // One 32-byte descriptor of the field block: the name in bytes 0 to 10, the type letter in
    // byte 11 and the width in byte 16.
    struct Field {
        QString name;
        char type = 0;
        int width = 0;
    };
    int version = 0;
    int records = 0;
    int headerLength = 0;
    int recordLength = 0;
    QVector<Field> fields;
    QVector<QStringList> rows; // trimmed values
    QString error;
};

// Reads a little-endian 16-bit number; the caller makes sure that at + 1 is inside the array. The
// quint8 casts keep bytes above 0x7F from turning negative, which would set all the higher bits.
// Bytes 61 00 (hex) give 97, the header length of a table with two fields.
int u16(const QByteArray& b, int at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8;
}

// Parses in two stages: first the header and the field block, with every length checked against
// the others, then the records. The offsets of the second stage come from the numbers checked in
// the first, so a mismatch returns before a record is touched.
DbfTable readDbf(const QByteArray& b)
{
    DbfTable t;
    // 33 bytes is the 32-byte file header plus the 0x0D that ends the field block, so the fixed
    // offsets below are in range.
    if (b.size() < 33) {
        t.error = "too short";
        return t;
    }
    t.version = quint8(b[0]);
    // The top byte is widened to quint32 before the shift, because a byte of 0x80 or more shifted
    // by 24 does not fit a signed int.
    t.records = int(quint8(b[4]) | quint8(b[5]) << 8 | quint8(b[6]) << 16 | quint32(quint8(b[7])) << 24);
    t.headerLength = u16(b, 8);
    t.recordLength = u16(b, 10);
    int at = 32;
    // Starts at 1 for the deletion flag that stands before the fields in a record.
    int width = 1;
    while (at < b.size() && b[at] != char(0x0D)) {
        DbfTable::Field f;
        // Going through constData() ends the name at its first NUL, so the padding of the 11-byte
        // slot does not become part of it.
        f.name = QString::fromLatin1(b.mid(at, 11).constData());
        f.type = b[at + 11];
        f.width = quint8(b[at + 16]);
        width += f.width;
        t.fields << f;
        at += 32;
    }
    // Here at points to the 0x0D, so the header ends one byte later: two fields give 32 + 64 + 1 =
    // 97. The last check adds one byte for the 0x1A end mark, so a file with a record too many or
    // trailing bytes is an error as well.
    if (at + 1 != t.headerLength)
        t.error = QStringLiteral("header ends at %1, header length says %2").arg(at + 1).arg(t.headerLength);
    else if (width != t.recordLength)
        t.error = QStringLiteral("fields make %1, record length says %2").arg(width).arg(t.recordLength);
    else if (b.size() != t.headerLength + t.records * t.recordLength + 1 || b.back() != char(0x1A))
        t.error = QStringLiteral("%1 bytes for %2 records").arg(b.size()).arg(t.records);
    if (!t.error.isEmpty())
        return t;
    for (int r = 0; r < t.records; ++r) {
        const int start = t.headerLength + r * t.recordLength;
        // A space marks a live record. The row is still added when the flag is something else, so
        // callers learn of it from error and not from a missing row.
        if (b[start] != ' ')
            t.error = "a record is marked deleted";
        QStringList row;
        int p = start + 1;
        for (const auto& f : t.fields) {
            // Trimming makes a padded value and an all-blank one easy to compare. Latin-1 does not
            // map bytes 0x80 to 0x9F as Windows-1252 does, so the tests check characters such as €
            // on the raw bytes.
            row << QString::fromLatin1(b.mid(p, f.width)).trimmed();
            p += f.width;
        }
        t.rows << row;
    }
    return t;
}

QByteArray fileBytes(const QString& file)
{
    // A file that cannot be opened comes back as an empty array, which readDbf then reports as
    // "too short".
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same file as a reader that is not ours sees it: Debian's python3-dbf
// (scripts/common.sh installs it), which checks the header against the field
// block and decodes the text by the code page the file names.
struct LibraryRead {
    QString version;  // "dBase III Plus"
    QString codepage; // "cp1252"
    QStringList structure;
    QVector<QStringList> rows; // values without their padding
    int deleted = 0;
    QString error;
};

// Runs a short script in a separate Python process and takes the result back as JSON. The path
// travels as an argument of its own, sys.argv[1], and no shell is involved, so spaces or quotes in
// it need no escaping.
LibraryRead readWithDbfLibrary(const QString& file)
{
    static const char script[] = R"(
import dbf, json, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
print(json.dumps({"version": str(t.version), "codepage": t.codepage.name, "structure": t.structure(),
                  "rows": [[r[f].rstrip() for f in t.field_names] for r in t],
                  "deleted": sum(1 for r in t if dbf.is_deleted(r))}))
)";
    LibraryRead out;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), file});
    // waitForFinished is false both when the interpreter did not start and when it needs more than
    // 60 seconds; a crash and a Python exception are told apart from success by the exit status
    // and the exit code.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        // Standard error holds the Python traceback, but it is empty when the process never
        // started; errorString() covers that case.
        out.error = QStringLiteral("python3-dbf could not read the file (is python3-dbf installed?): ") +
                    QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return out;
    }
    const QJsonObject o = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    out.version = o.value("version").toString();
    out.codepage = o.value("codepage").toString();
    for (const QJsonValue& v : o.value("structure").toArray())
        out.structure << v.toString();
    for (const QJsonValue& row : o.value("rows").toArray()) {
        QStringList values;
        for (const QJsonValue& v : row.toArray())
            values << v.toString();
        out.rows << values;
    }
    out.deleted = o.value("deleted").toInt();
    return out;
}

} // namespace

TEST(DbfWriter, WritesAHeaderDescriptorsRecordsAndTheEndMark)
{
    mainwindow::DbfWriter dbf({{"name", 5}, {"Colour", 3}}, QDate(2026, 12, 27));
    dbf.append({"Rose", "Red"});
    dbf.append({"Sunflower", "Yellow"}); // cut to the widths
    dbf.append({"Ivy"});                 // a missing value is blank
    dbf.append({QString::fromUtf8("Œnoth"), QString::fromUtf8("€×☃")});
    const QByteArray b = dbf.bytes();
    const DbfTable t = readDbf(b);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    EXPECT_EQ(t.version, 3);
    // The year is stored as an offset from 1900: 2026 gives 126. Month and day follow as plain
    // numbers.
    EXPECT_EQ(quint8(b[1]), 126);
    EXPECT_EQ(quint8(b[2]), 12);
    EXPECT_EQ(quint8(b[3]), 27);
    EXPECT_EQ(t.headerLength, 32 + 2 * 32 + 1);
    EXPECT_EQ(t.recordLength, 1 + 5 + 3);
    ASSERT_EQ(t.fields.size(), 2);
    // The writer puts names in upper case whatever case it was given. The Python library reports
    // the same names in lower case, hence "colour" in the structure expected further down.
    EXPECT_EQ(t.fields[0].name, "NAME");
    EXPECT_EQ(t.fields[1].name, "COLOUR");
    EXPECT_EQ(t.fields[0].type, 'C');
    EXPECT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.rows[0], (QStringList{"Rose", "Red"}));
    EXPECT_EQ(t.rows[1], (QStringList{"Sunfl", "Yel"}));
    EXPECT_EQ(t.rows[2], (QStringList{"Ivy", ""}));
    // Windows ANSI: Œ is 0x8C, € 0x80, × 0xD7; a snowman has no place.
    const int rec = t.headerLength + 3 * t.recordLength;
    // rec is the start of the fourth record, 97 + 3 * 9 = 124. One byte of deletion flag puts the
    // first field at 125, and its width of 5 puts the second at 130.
    EXPECT_EQ(quint8(b[rec + 1]), 0x8C);
    EXPECT_EQ(b.mid(rec + 6, 3), QByteArray("\x80\xD7?"));

    test::TempFolder tmp;
    ASSERT_TRUE(dbf.save(tmp.file("T.DBF")));
    const LibraryRead lib = readWithDbfLibrary(tmp.file("T.DBF"));
    ASSERT_TRUE(lib.error.isEmpty()) << lib.error.toStdString();
    EXPECT_EQ(lib.version, "dBase III Plus");
    EXPECT_EQ(lib.codepage, "cp1252");
    EXPECT_EQ(lib.structure, (QStringList{"name C(5)", "colour C(3)"}));
    EXPECT_EQ(lib.rows, (QVector<QStringList>{{"Rose", "Red"},
                                              {"Sunfl", "Yel"},
                                              {"Ivy", ""},
                                              {QString::fromUtf8("Œnoth"), QString::fromUtf8("€×?")}}));
    EXPECT_EQ(lib.deleted, 0);
}

TEST(DbfWriter, LettersTheCodePageLacksKeepTheirBaseLetter)
{
    // Each case pairs UTF-8 text with the exact Windows-1252 bytes expected. The literal with \xF3
    // is split before "dz" because d is a hex digit and would otherwise be read as part of the
    // escape. In the last case the rose takes two UTF-16 units in a QString, yet must give a
    // single question mark.
    const struct {
        const char* text;
        QByteArray ansi;
    } cases[] = {
        {"\u014Csakazuki", "Osakazuki"}, // Ō
        {"Caf\u0065\u0301", "Caf\xE9"},  // e and a combining acute: é
        {"\u0141\u00F3d\u017A", "?\xF3"
                                "dz"},     // Ł has no base letter, ź has z
        {"Pi\u0146\u0137\u0113", "Pinke"}, // ņ ķ ē
        {"\uFB01eld", "field"},            // the ﬁ ligature
        {"Ko\u0304ra", "Kora"},            // o with a combining macron
        {"Snow\u2603?", "Snow??"},         // no letter at all
        {"\U0001D400 \U0001F339", "A ?"},  // a letter and a rose beyond the BMP
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainwindow::toAnsi(QString::fromUtf8(c.text)), c.ansi) << c.text;

    // The fallback is what the record holds, cut to the field after it.
    mainwindow::DbfWriter dbf({{"name", 6}});
    dbf.append({QString::fromUtf8("\u014Csakazuki")});
    const DbfTable t = readDbf(dbf.bytes());
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows[0], (QStringList{"Osakaz"}));
}

TEST(DbfWriter, RefusesFieldsNoReaderTakes)
{
    // In turn: no fields at all, an empty name, a name of 11 characters, which leaves no room for
    // the closing NUL in the 11-byte slot, widths of 0 and 255, and a name with letters outside
    // ASCII. The constructor must throw, so a writer with an unusable layout never exists.
    const QVector<mainwindow::DbfField> bad[] = {{},
                                                 {{"", 5}},
                                                 {{"elevenchars", 5}},
                                                 {{"name", 0}},
                                                 {{"name", 255}},
                                                 {{QString::fromUtf8("naïve☃"), 3}}};
    for (const auto& fields : bad)
        EXPECT_THROW(mainwindow::DbfWriter{fields}, std::invalid_argument);
}

TEST_F(MainWindowTest, TheDbfButtonWritesTheGardensListIntoTheFolderTheUserChooses)
{
    MainWindow& w = startAndOpen();
    const QString folder = tmp.mkdir(QStringLiteral("export"));
    // The plant's specimen lines are shown: the plant is still written once.
    add("specimen", {{"plantno", 101},
                     {"specimenno", 1},
                     {"gardref", "A1"},
                     {"smnsqty", 1},
                     {"grno", 22},
                     {"gnareacd", 2}});
    clickPlant("GPLTSx", "Acer palmatum");

    // Both the folder and the expected message are queued before the click, because the button's
    // handler asks for them while click() is still running.
    prompter.answerFolder(folder);
    prompter.expectMessage(QStringLiteral("The file name is OUTFILE.DBF"));
    click(&w, "MakeWeb");
    ASSERT_TRUE(prompter.verifyDone());
    const QString file = QDir(folder).filePath(QStringLiteral("OUTFILE.DBF"));
    const QByteArray first = fileBytes(file);
    const DbfTable t = readDbf(first);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    EXPECT_EQ(t.headerLength, 32 + 5 * 32 + 1);
    // The record is 216 bytes and the header 193, so the two records expected below make a file of
    // 193 + 432 + 1 = 626 bytes.
    EXPECT_EQ(t.recordLength, 1 + 100 + 30 + 20 + 50 + 15);
    QStringList names;
    QVector<int> widths;
    for (const auto& f : t.fields) {
        names << f.name;
        widths << f.width;
        EXPECT_EQ(f.type, 'C');
    }
    EXPECT_EQ(names, (QStringList{"PLANTNAME", "COMNAME", "GROUPNAME", "COLOUR", "PLANTTYPE"}));
    EXPECT_EQ(widths, (QVector<int>{100, 30, 20, 50, 15}));
    ASSERT_EQ(t.records, 2);
    // The row is looked up by its name, so the test does not depend on the order of the records.
    // The ASSERT after the loop keeps acer[1] and the rest from indexing an empty list.
    QStringList acer;
    for (const QStringList& r : t.rows)
        if (r[0].startsWith("Acer"))
            acer = r;
    ASSERT_FALSE(acer.isEmpty());
    EXPECT_EQ(acer[1], "Japanese maple");
    EXPECT_EQ(acer[2], "Shrub");
    EXPECT_EQ(acer[3], "Red");
    EXPECT_EQ(acer[4], "");
    const LibraryRead lib = readWithDbfLibrary(file);
    ASSERT_TRUE(lib.error.isEmpty()) << lib.error.toStdString();
    EXPECT_EQ(lib.structure, (QStringList{"plantname C(100)", "comname C(30)", "groupname C(20)",
                                          "colour C(50)", "planttype C(15)"}));
    EXPECT_EQ(lib.rows, t.rows) << "both readers see the same records";

    // Again: the file is replaced by the same one.
    prompter.answerFolder(folder);
    prompter.expectMessage(QStringLiteral("dfb file has been created"));
    click(&w, "MakeWeb");
    // Comparing whole files covers the date stamp in the header too, and a second run that
    // appended to the file would make it longer.
    EXPECT_EQ(fileBytes(file), first);

    // Cancelled: nothing is written.
    QFile::remove(file);
    prompter.answerFolder(std::nullopt);
    click(&w, "MakeWeb");
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(prompter.verifyDone());
}

TEST_F(MainWindowTest, AnEmptyAreaGivesAFileWithoutRecords)
{
    MainWindow& w = startAndOpen();
    auto* areas = widget<QComboBox>(&w, "Areaindx");
    areas->setFocus();
    // The key press makes the change of area come from the combo box as it does for a user, and
    // the pending events are handled before the button is clicked.
    QTest::keyClick(areas, Qt::Key_Up); // Bob's Allotment holds nothing
    processEvents();
    const QString folder = tmp.mkdir(QStringLiteral("empty"));
    prompter.answerFolder(folder);
    prompter.expectMessage(QStringLiteral("dfb file has been created"));
    click(&w, "MakeWeb");
    const QString file = QDir(folder).filePath(QStringLiteral("OUTFILE.DBF"));
    const DbfTable t = readDbf(fileBytes(file));
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    // No records is a valid table: the full header with its five fields, followed directly by the
    // end mark, 194 bytes in all.
    EXPECT_EQ(t.records, 0);
    EXPECT_EQ(t.fields.size(), 5);
    const LibraryRead lib = readWithDbfLibrary(file);
    ASSERT_TRUE(lib.error.isEmpty()) << lib.error.toStdString();
    EXPECT_TRUE(lib.rows.isEmpty());
    EXPECT_EQ(lib.structure.size(), 5);
}

TEST_F(MainWindowTest, TheDbfFolderDialogStartsInAFolderThatIsThere)
{
    MainWindow& w = startAndOpen();
    // A new home without a documents folder, then with one.
    const QString home = tmp.mkdir(QStringLiteral("home"));
    const QByteArray kept = qgetenv("HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // was set is kept apart to restore it exactly.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray keptConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.toLocal8Bit());
    // No user-dirs file names another documents folder.
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral(".config")).toLocal8Bit());
    // Opens the folder dialog, cancels it so that no file is written, and returns the text
    // recorded for the first folder question. The result is empty if no dialog came up.
    auto startFolder = [&] {
        prompter.answerFolder(std::nullopt);
        click(&w, "MakeWeb");
        return prompter.texts(ScriptedPrompter::Kind::Folder).value(0);
    };
    const QString bare = startFolder();
    QDir(home).mkdir(QStringLiteral("Documents"));
    // startFolder returns the first recorded question, so without this the second call would give
    // the answer of the first again.
    prompter.clearShown();
    const QString documents = startFolder();
    // The environment belongs to the whole process. It is put back before the comparisons, and no
    // ASSERT stands between the change and this point, since a failing ASSERT would leave the test
    // with HOME still changed for the tests after it.
    qputenv("HOME", kept);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", keptConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
    // Canonical paths make the comparison hold even if the temporary folder is reached through a
    // symbolic link.
    EXPECT_EQ(QDir(bare).canonicalPath(), QDir(home).canonicalPath());
    EXPECT_EQ(QDir(documents).canonicalPath(),
              QDir(QDir(home).filePath(QStringLiteral("Documents"))).canonicalPath());
    EXPECT_TRUE(prompter.verifyDone());
}
