/*
 * Builds the page on which a specimen of a plant is chosen, and fills it for a given plant.
 * build() makes the widgets as children of the page and returns pointers to them; the page owns
 * them, so the struct may be copied but is good only while the page lives. The Select button is
 * left unconnected for the caller to wire, and show() can be called again whenever the plant
 * changes.
 */
#include "photolink/screens/SpecimenChoicePage.h"

#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "gardens/screens/GardensWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace mb {

// The caller sets the object name of the plant name box; the names of the list, the count and the
// button are fixed.
SpecimenChoicePage SpecimenChoicePage::build(QWidget* page, const QString& nameObject, const QString& hint)
{
    SpecimenChoicePage p;
    auto* grid = new QGridLayout(page);
    p.plantName = readOnlyBox(page, nameObject);
    p.lines = namedList(page, QStringLiteral("SMNSindx"));
    p.count = new QLabel(page);
    p.count->setObjectName(QStringLiteral("lblSpecCount"));
    p.select = pushButton(page, QStringLiteral("applySO"), QStringLiteral("Select"));
    grid->addWidget(new QLabel(QStringLiteral("Plant Name"), page), 0, 0);
    grid->addWidget(p.plantName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Specimens for this plant."), page), 1, 0, 1, 2);
    grid->addWidget(
        new QLabel(QStringLiteral("Select a Specimen from this list if applicable to Photo"), page), 2, 0, 1,
        2);
    grid->addWidget(p.lines, 3, 0, 1, 2);
    grid->addWidget(p.count, 4, 0, 1, 2);
    grid->addWidget(new QLabel(hint, page), 5, 0);
    grid->addWidget(p.select, 5, 1);
    return p;
}

void SpecimenChoicePage::show(const QString& name, const photolink::SpecimenList& smns) const
{
    plantName->setText(name);
    QStringList texts;
    for (const photolink::SpecimenLine& l : smns.lines)
        texts << l.text;
    gardens::fillLines(lines, texts, 1);
    if (!smns.empty())
        count->setText(QStringLiteral("No of specimens definitions= %1 Specimen count= %2")
                           .arg(smns.definitions)
                           .arg(smns.count));
}

} // namespace mb
