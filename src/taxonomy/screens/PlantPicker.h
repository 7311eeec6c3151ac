#pragma once

#include "frame/screens/Screen.h"
#include "plantdata/PlantNames.h"
#include "platform/clock/Clock.h"
#include "taxonomy/TypeAhead.h"
#include "taxonomy/screens/PlantPickerContract.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

namespace mb::taxonomy {

// ZK100S59: a plant found by typing the start of its genus, species or
// cultivar; a genus or species chosen lists its plants to click, a cultivar
// picks its plant at once. The plant comes back in its result.
class PlantPicker : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantPickerContract::name);

    PlantPicker(ScreenContext& context, QWidget* parent = nullptr);
    static ScreenFactory factory();

    QListWidget* suggestions() const { return arx_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void typed(QLineEdit* box, QChar ctrl);
    void showSuggestions(QLineEdit* box);
    void hideSuggestions();
    void readMore();
    void suggestionChosen(int row);
    void buildPlants(qint64 genuscd, qint64 speciescd);
    void plantClicked(int row);
    void pick(qint64 plantno); // the plant chosen, handed back and closing

    QChar ctrlInUse_;
    QVector<Suggestion> entries_;
    QVector<PickLine> plants_;
    plantdata::NamePreferences prefs_;
    plantdata::SubspeciesTypes types_;
    std::unique_ptr<SuggestionPages> more_; // the suggestions still to read
    std::unique_ptr<Timer> moreTimer_;
    QLineEdit* genus_ = nullptr;
    QLineEdit* species_ = nullptr;
    QLineEdit* cultivar_ = nullptr;
    QListWidget* arx_ = nullptr;
    QListWidget* plantList_ = nullptr;
    QLabel* clickLabel_ = nullptr;
};

} // namespace mb::taxonomy
