#include "frame/screens/ElidedLabel.h"
#include "support/screen/CutTexts.h"
#include "support/screen/ScreenTest.h"

#include <QHBoxLayout>
#include <QWidget>

using namespace mb;
using namespace mb::test;

// A label for values of any length keeps its window's width and shows what
// fits, the whole text still its own; the check of texts shown whole lets it
// cut only in a window as narrow as it goes.
TEST(ElidedLabel, ALongValueIsCutToTheLabelAndNeverWidensItsWindow)
{
    const struct {
        const char* what;
        QString text;
        bool cut;
    } cases[] = {
        {"short", QStringLiteral("Click or Right Click"), false},
        {"a long file name", QStringLiteral("C:\\Photos\\") + QString(300, QLatin1Char('x')), true},
        {"empty", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* label = new ElidedLabel(&window);
        auto* l = new QHBoxLayout(&window);
        l->addWidget(label, 1);
        window.resize(300, 40);
        window.show();
        const int width = window.width();
        label->setText(c.text);
        processEvents();
        EXPECT_EQ(window.width(), width);
        EXPECT_LE(window.minimumSizeHint().width(), 300);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->shownText() != c.text, c.cut) << label->shownText().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->shownText()), label->contentsRect().width());
        EXPECT_EQ(cutTexts(window).size(), c.cut ? 1 : 0) << cutTexts(window).join('\n').toStdString();
        window.resize(window.minimumSizeHint());
        processEvents();
        EXPECT_EQ(cutTexts(window), QStringList()) << "at its narrowest";
    }
}
