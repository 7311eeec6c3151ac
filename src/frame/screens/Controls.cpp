#include "frame/screens/Controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace mb {

QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* shownBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace mb
