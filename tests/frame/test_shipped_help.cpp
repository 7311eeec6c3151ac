/*
 * Scans the screen sources for quoted help and balloon codes and checks that a database filled
 * from the system seed holds a non-blank text for each one in both message columns. The scan reads
 * the source tree when the test runs, so a code newly typed into a screen is covered without being
 * listed here.
 */
#include "frame/HelpTexts.h"

#include "platform/db/Database.h"
#include "platform/db/Seed.h"
#include "support/TempFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace mb;

namespace {

// Every help and balloon code written in the screens' sources: help buttons,
// help-drop tables, balloons.
QMap<QString, QString> screenHelpCodes()
{
    // The quotes are part of the pattern, so a code must fill its whole string literal:
    // "ZK604S0105" matches, while the screen name "ZK604S01" has too few digits after the S.
    static const QRegularExpression code(QStringLiteral("\"((?:ZK|BL)[0-9]{3}S[0-9]{4}|BL[A-Z]{4,})\""));
    QMap<QString, QString> out; // code: the first file that uses it
    QDirIterator it(QStringLiteral(MB_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.contains(QStringLiteral("/screens/")))
            continue;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = code.globalMatch(text); m.hasNext();) {
            const QString c = m.next().captured(1);
            if (!out.contains(c))
                out.insert(c, file.mid(int(qstrlen(MB_SOURCE_DIR)) + 1));
        }
    }
    return out;
}

} // namespace

TEST(ShippedHelp, EveryCodeABuiltScreenUsesHasItsTextInBothLanguages)
{
    test::TempFolder tmp;
    auto system = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true});
    db::loadSeedFolder(*system, db::kSystemSeed);

    // An empty map would let the loop further down pass without checking anything; the known codes
    // rule that out.
    const QMap<QString, QString> codes = screenHelpCodes();
    // The walk finds the codes of screens of several subsystems.
    for (const char* known : {"ZK604S0105", "ZK604S2801", "ZK604S3001", "ZK100S7701", "BLBALLOONS"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(known))) << known;
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        const auto row = help::findMessage(*system, it.key());
        if (!row) {
            ADD_FAILURE() << it.key().toStdString() << " (" << it.value().toStdString()
                          << ") has no shipped text";
            // The missing row is already reported, and going on lets one run list every code
            // without a text.
            continue;
        }
        EXPECT_FALSE(row->mesage.trimmed().isEmpty()) << it.key().toStdString();
        EXPECT_FALSE(row->omesage.trimmed().isEmpty()) << it.key().toStdString();
    }
}
