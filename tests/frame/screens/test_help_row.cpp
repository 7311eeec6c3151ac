/*
 * Calls `mb::screenHelpRow` with two null buttons and checks that the row holds just the two
 * widgets it was given plus a stretch, and that Qt logs no warning on the way.
 */
#include "frame/screens/ScreenHelpWiring.h"
#include "support/screen/ScreenTest.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

} // namespace

TEST(ScreenHelpRow, AScreenWithoutHelpOrCloseButtonsGetsARowOfWhatItHas)
{
    QWidget form;
    mb::ScreenHelp help;
    help.balloons = new QCheckBox(QStringLiteral("Show Help Balloons"), &form);
    help.uglink = new QLabel(QStringLiteral("User Guide (for this screen)"), &form);
    warnings.clear();
    // Swapped in around this one call and put back before the checks, so `warnings` holds only
    // what building the row logged.
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    QHBoxLayout* row = mb::screenHelpRow(help, nullptr, nullptr);
    qInstallMessageHandler(before);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    ASSERT_EQ(row->count(), 3) << "the balloons box, the guide link and the stretch";
    EXPECT_EQ(row->itemAt(0)->widget(), help.balloons);
    EXPECT_EQ(row->itemAt(1)->widget(), help.uglink);
    // The row has no parent to free it; the two widgets stay with `form`.
    delete row;
}
