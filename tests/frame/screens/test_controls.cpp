#include "frame/screens/Controls.h"
#include "support/screen/ScreenTest.h"

#include <QHBoxLayout>
#include <QLineEdit>

using namespace mb;
using namespace mb::test;

TEST(Controls, ABoxWidenedForAValueShowsItWholeAtEveryFontSize)
{
    for (const double points : {7.0, 9.0, 14.0, 20.0}) {
        SCOPED_TRACE(points);
        QWidget form;
        auto* row = new QHBoxLayout(&form);
        auto* date = new QLineEdit(&form);
        QFont f = date->font();
        f.setPointSizeF(points);
        date->setFont(f);
        row->addWidget(date);
        row->addWidget(new QLineEdit(&form), 1);
        const QString widest = widestDate(QStringLiteral("dd MMMM yyyy"));
        EXPECT_EQ(widest, QStringLiteral("30 September 2026"));
        date->setText(widest);
        widenFor(*date, widest);
        form.resize(form.minimumSizeHint());
        form.show();
        processEvents();
        EXPECT_GE(date->width(), date->fontMetrics().horizontalAdvance(widest) + 4);
        // Widening never narrows a box.
        const int wide = date->minimumWidth();
        widenFor(*date, QStringLiteral("1"));
        EXPECT_EQ(date->minimumWidth(), wide);
    }
}

TEST(Controls, AShownValueLongerThanItsBoxShowsFromItsStart)
{
    QWidget form;
    QLineEdit* box = shownBox(&form, QStringLiteral("grname"), {});
    box->setFixedWidth(60);
    form.show();
    box->setText(QStringLiteral("Margaret Thornton"));
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(widestDate(QStringLiteral("dd/MM/yyyy")), QStringLiteral("30/09/2026"));
}
