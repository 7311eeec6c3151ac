#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/PhotoPeople.h"
#include "photostore/screens/PeopleContract.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace mb {

// ZK100S82 (a photographer) and ZK100S84 (a photo-shoot location): one
// screen over the two tables, which are kept alike.
class PeopleScreen : public Screen {
    Q_OBJECT
public:
    PeopleScreen(ScreenContext& context, photostore::PeopleKind kind, const PeopleArgs& args,
                 QWidget* parent = nullptr);
    static ScreenFactory factory(photostore::PeopleKind kind);

private:
    photostore::PeopleEntry entry() const;
    void offerText();
    void add();
    void change();
    void calculate();
    void remove();
    void showPhotos();

    photostore::PeopleKind kind_;
    PeopleArgs args_;
    photostore::PeopleEntry opening_;
    std::optional<QVector<qint64>> collected_;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QComboBox* garden_ = nullptr;
    QLineEdit* nop_ = nullptr;
};

} // namespace mb
