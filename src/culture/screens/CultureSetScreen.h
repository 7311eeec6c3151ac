#pragma once

#include "culture/CultureSet.h"
#include "culture/screens/CultureSetContract.h"
#include "culture/screens/CultureSetHost.h"
#include "frame/screens/Screen.h"

#include <memory>

class QStackedLayout;

namespace mb::culture {

class CulturePage;
class CultureGradesScreen;
class PlantCareScreen;
class PlantDimensionsScreen;

// ZK100S30: the window of the culture set. It holds the set's shared state
// and its three screens (Culture Grades, Plant Care, Plant Dimensions) and
// shows one at a time on the same plant; they keep one saved position. The
// screens reach it as their CultureSetHost.
class CultureSetScreen : public Screen, public CultureSetHost {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(CultureSetContract::name);

    // `usehide` is the hiding choice kept over the set's openings.
    CultureSetScreen(ScreenContext& context, const CultureSetContract::Args& args,
                     std::shared_ptr<bool> usehide, QWidget* parent = nullptr);
    ~CultureSetScreen() override;
    // The set is opened from four folders, so the hiding choice, which holds
    // for the run, stays with the factory: one per program, and one per test
    // that registers the screens.
    static ScreenFactory factory();

    Screen& hostScreen() override { return *this; }
    CultureSet& set() const override { return *set_; }
    CulturePage& page(CultureScreen which) const;
    CultureGradesScreen& grades() const { return *grades_; }
    PlantCareScreen& care() const { return *care_; }
    PlantDimensionsScreen& dimensions() const { return *dimensions_; }
    CultureScreen shown() const { return shown_; }

    void showPage(CultureScreen which) override;
    void showOrder() override;
    void afterProfile() override;
    void keepPosition(CultureScreen from) override;
    void closeSet() override;
    void chooseHiding(bool usehide) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void start(CultureScreen first);
    void front(CultureScreen which);

    std::shared_ptr<bool> usehide_;
    std::unique_ptr<CultureSet> set_;
    QStackedLayout* stack_ = nullptr;
    CultureGradesScreen* grades_ = nullptr;
    PlantCareScreen* care_ = nullptr;
    PlantDimensionsScreen* dimensions_ = nullptr;
    CultureScreen shown_ = CultureScreen::Grades;
    bool closing_ = false;
};

} // namespace mb::culture
