/*
 * Makes a named push button and gives it a tooltip where there is one.
 */
#include "mainwindow/screens/PageControls.h"

#include "frame/screens/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb {

QPushButton* pageButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    QPushButton* b = pushButton(parent, name, caption);
    // An empty tip leaves the button as pushButton made it.
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

} // namespace mb
