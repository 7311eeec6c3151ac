#pragma once

#include "frame/screens/Screen.h"
#include "plantdata/PlantNames.h"
#include "taxonomy/Divisions.h"
#include "taxonomy/screens/GenusDivisionsContract.h"

#include <QVector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mb::taxonomy {

// ZK604S03 "Working with Divisions of a Genus": the division tree beside the
// plants in no division; arrows put a plant (or its whole species) into a
// division or take it out; a double-click opens the plant in another screen.
class GenusDivisions : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GenusDivisionsContract::name);
    static inline const QString kCaption = QStringLiteral("Working with Divisions of a Genus");

    GenusDivisions(ScreenContext& context, const GenusDivisionsContract::Args& args,
                   QWidget* parent = nullptr);
    static ScreenFactory factory();

    enum class View { Divisions, AllPlants, Plants };
    View view() const { return view_; }

private:
    void showGenus();
    void setView(View view);
    void reread(); // the genus' plants, named once for both lists
    void fillLeft(int keepRow = 0);
    void fillRight();
    void plantsInDivision();
    void leftDoubleClicked();
    void rightDoubleClicked();
    void takeOut(MoveScope scope);
    void putIn(MoveScope scope);
    // Opens the plant in the screen the option group names; false when the quit chain closed this screen.
    bool openPlant(qint64 plantno);
    void hint(const QString& text);
    const DivisionLine* leftLine() const;
    const DivisionLine* rightLine() const;

    QString genus_;
    qint64 genuscd_ = 0;
    qint64 grno_ = 0, gnareacd_ = 0; // the caller's place, where the screens opened here open
    View view_ = View::Divisions;
    qint64 divcd_ = 0;
    plantdata::NamePreferences prefs_;
    plantdata::SubspeciesTypes types_;
    GenusPlants plants_;
    QVector<DivisionLine> left_;
    QVector<DivisionLine> right_;

    QLineEdit* genusBox_ = nullptr;
    QLineEdit* divBox_ = nullptr;
    QListWidget* divs_ = nullptr;
    QListWidget* plts_ = nullptr;
    QPushButton* viewButtons_[3] = {};
    QRadioButton* goTo_[5] = {};
};

} // namespace mb::taxonomy
