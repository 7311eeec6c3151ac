#pragma once

#include "photolink/PlantLink.h"

#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace mb {

// The page on which the photo linkers choose a specimen of the plant: its
// name, its specimen lines with their count, and a Select button.
struct SpecimenChoicePage {
    QLineEdit* plantName = nullptr;
    QListWidget* lines = nullptr;
    QLabel* count = nullptr;
    QPushButton* select = nullptr;

    static SpecimenChoicePage build(QWidget* page, const QString& nameObject, const QString& hint);
    // The plant's name and specimens; the count is told only when it has some.
    void show(const QString& name, const photolink::SpecimenList& smns) const;
};

} // namespace mb
