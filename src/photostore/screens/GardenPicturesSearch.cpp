/*
 * Finds a garden area from part of its name while the user types. Each edit searches the areas of
 * the gardener shown: no match shows a message and the Clear button, a single match is chosen at
 * once, and several go into the pickers' match list. A match's key is its row in the area box,
 * counted from 1, and choosing it there lets the box's own handler write the result.
 */
#include "photostore/screens/GardenPicturesScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "photostore/GardenPictures.h"
#include "photostore/screens/PhotoPickersBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The area's type-ahead box of ZK605S02's page 1, over the match list of its pickers.
namespace mb {

namespace {

const QString kType = QStringLiteral("Type");

// A click on the area box while it shows "Type" empties it.
class ClearOnClick : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the box handle the click or focus as usual. Emptying it by clear()
    // starts no search, as textEdited reports only the user's typing.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->text() == kType)
                box->clear();
        return false;
    }
};

} // namespace

void GardenPicturesScreen::buildSearch(QWidget* page)
{
    // The cast is unchecked: the page's layout must already be a grid.
    auto* grid = static_cast<QGridLayout*>(page->layout());
    typeText_ = new QLineEdit(kType, page);
    typeText_->setObjectName(QStringLiteral("TypeText"));
    typeText_->setMaxLength(30);
    typeText_->setToolTip(QStringLiteral("Type any part of a Garden Area name"));
    noMatches_ = new QLabel(QStringLiteral("No Matches"), page);
    noMatches_->setObjectName(QStringLiteral("lblNoMatches"));
    found_ = new QLabel(QStringLiteral("  Found "), page);
    found_->setObjectName(QStringLiteral("lblFound"));
    QFont bold = noMatches_->font();
    bold.setBold(true);
    noMatches_->setFont(bold);
    found_->setFont(bold);
    clear_ = pushButton(page, QStringLiteral("cmdClear"), QStringLiteral("Clear -->"));
    grid->addWidget(typeText_, 14, 4);
    grid->addWidget(noMatches_, 13, 4);
    grid->addWidget(found_, 13, 3);
    // Shares its cell with found_; areaSearch shows one or the other, not both.
    grid->addWidget(clear_, 13, 3);
    resetAreaSearch();

    connect(typeText_, &QLineEdit::textEdited, this, [this] { areaSearch(); });
    connect(clear_, &QPushButton::clicked, this, [this] {
        typeText_->setText(kType);
        noMatches_->hide();
        clear_->hide();
    });
    // The box is the filter's parent and deletes it.
    typeText_->installEventFilter(new ClearOnClick(typeText_));
}

void GardenPicturesScreen::resetAreaSearch()
{
    pickers_->hideMatches();
    noMatches_->hide();
    found_->hide();
    clear_->hide();
    typeText_->setText(kType);
}

void GardenPicturesScreen::areaSearch()
{
    noMatches_->hide();
    found_->hide();
    clear_->hide();
    // Outer blanks do not count: " a " is one character, too short to search.
    const QString typed = typeText_->text().trimmed();
    if (typed.size() < 2) {
        pickers_->hideMatches();
        return;
    }
    const QVector<photostore::Match> matches = photostore::areaMatches(place_.areas, typed);
    if (matches.isEmpty()) {
        pickers_->hideMatches();
        noMatches_->show();
        clear_->show();
        return;
    }
    if (matches.size() == 1) {
        pickers_->hideMatches();
        found_->show();
        chooseArea(int(matches.first().key));
        typeText_->setText(kType);
        return;
    }
    QStringList texts;
    for (const photostore::Match& m : matches)
        texts << m.text;
    // The matches are copied into the handler because it runs after this method has returned. Its
    // row is a place in that list, not in the area box: with keys 4 and 9, row 1 chooses area row
    // 9, index 8.
    pickers_->showMatches(typeText_, texts, areaindx_->width(), [this, matches](int row) {
        if (row < matches.size())
            chooseArea(int(matches[row].key));
        typeText_->setText(kType);
    });
}

void GardenPicturesScreen::chooseArea(int row)
{
    // Row 0 and rows past the end leave the choice alone.
    if (row < 1 || row > areaindx_->count())
        return;
    areaindx_->setCurrentIndex(row - 1);
}

} // namespace mb
