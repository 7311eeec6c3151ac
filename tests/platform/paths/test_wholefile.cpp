#include "Printing.h"

#include "platform/paths/WholeFile.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace mb::paths;
using mb::test::TempFolder;

namespace {

QByteArray content(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(WholeFile, TemporaryNamesAreOnesNoPersonGives)
{
    const struct {
        const char* name;
        const char* owner;
    } cases[] = {
        {".index.html.mb-AbC123", "index.html"},
        {".marrowby.sqlite.mb-x9Y8z7", "marrowby.sqlite"},
        {".marrowby.sqlite.mb-x9Y8z7-journal", "marrowby.sqlite"},
        {"index.html.backup", ""},
        {"index.html.orig01", ""},
        {"index.html.AbC123", ""},
        {"index.html.mb-AbC123", ""},
        {".index.html.AbC123", ""},
        {".index.html.mb-AbC12", ""},
        {".index.html.mb-AbC1234", ""},
        {".index.html.mb-Ab-123", ""},
        {".index.html.mb-AbC123.bak", ""},
        {"..mb-AbC123", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(temporaryOwner(QString::fromUtf8(c.name)), QString::fromUtf8(c.owner)) << c.name;

    TempFolder tmp;
    const QString made = makeTemporaryBeside(tmp.file("index.html"));
    EXPECT_EQ(QFileInfo(made).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
    EXPECT_EQ(temporaryOwner(QFileInfo(made).fileName()), "index.html");
    EXPECT_EQ(content(made), "");
    QString why;
    EXPECT_EQ(makeTemporaryBeside(tmp.file("no/such/index.html"), &why), "");
    EXPECT_FALSE(why.isEmpty());
}
