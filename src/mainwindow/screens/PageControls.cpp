#include "mainwindow/screens/PageControls.h"

#include "frame/screens/Controls.h"

#include <QLabel>
#include <QLineEdit>

namespace mb {

QPushButton* pageButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    QPushButton* b = pushButton(parent, name, caption);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QLabel* pageLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name, int width)
{
    QLineEdit* b = shownBox(parent, name, QString());
    if (width > 0)
        b->setMaximumWidth(width);
    return b;
}

} // namespace mb
