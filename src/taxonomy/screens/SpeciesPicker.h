#pragma once

#include "frame/screens/Screen.h"
#include "taxonomy/Species.h"
#include "taxonomy/screens/SpeciesEditorContract.h"
#include "taxonomy/screens/SpeciesPickerContract.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace mb::taxonomy {

// ZK100S05 "Work with Species": the species of the genus handed over; a
// double click or Select hands one back, Add and Edit go through the editor.
class SpeciesPicker : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpeciesPickerContract::name);
    static inline const QString kCaption = QStringLiteral("Work with Species");

    SpeciesPicker(ScreenContext& context, const SpeciesPickerContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

    // Close: the caller's species of the moment of opening, as it stands now.
    void reject() override;

private:
    void fillSpeciesList();
    // Hands the highlighted species back and closes; `doubleClick` picks the message for no line.
    void choose(bool doubleClick);
    void addSpecies();
    void editSpecies();
    void handBack(qint64 speciescd, const QString& species, const QString& hybridSP);

    qint64 genuscd_ = 0;
    QString genus_;
    qint64 ospeciescd_ = 0;
    QString ospecies_;
    qint64 plantno_ = 0; // whose sizes a species added here starts with; 0 the current plant's
    QVector<SpeciesLine> lines_;
    QListWidget* list_ = nullptr;
};

// ZK100S06 "Define Species within a Genus": adds a species, or changes or
// deletes the one the picker hands over.
class SpeciesEditor : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpeciesEditorContract::name);
    static inline const QString kCaption = QStringLiteral("Define Species within a Genus");

    SpeciesEditor(ScreenContext& context, const SpeciesEditorContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void showMark();
    void typed(const QString& text);
    QString chosenGroup() const;
    bool refused(SpeciesEdit outcome, bool change);
    void add();
    void change();
    void remove();

    bool adding_ = false;
    qint64 genuscd_ = 0;
    qint64 ospeciescd_ = 0;
    qint64 orecno_ = 0;
    qint64 plantno_ = 0; // whose sizes a new species starts with; 0 the current plant's
    QString hybridSP_;
    QLineEdit* species_ = nullptr;
    QLineEdit* mark_ = nullptr;
    QCheckBox* hybrid_ = nullptr;
    QComboBox* groups_ = nullptr;
};

} // namespace mb::taxonomy
