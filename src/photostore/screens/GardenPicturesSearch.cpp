#include "photostore/screens/GardenPicturesScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "photostore/PhotoPeople.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The three type-ahead boxes of ZK605S02's page 1 and the one list they share.
namespace mb {

namespace {

const QString kType = QStringLiteral("Type");

// A click on the area box while it shows "Type" empties it.
class ClearOnClick : public QObject {
public:
    using QObject::QObject;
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
    lokupTxt_ = new QLineEdit(page);
    lokupTxt_->setObjectName(QStringLiteral("LokupTxt"));
    lokupLoc_ = new QLineEdit(page);
    lokupLoc_->setObjectName(QStringLiteral("lokupLoc"));
    arx_ = new QListWidget(this);
    arx_->setObjectName(QStringLiteral("arx"));
    arx_->hide();
    grid->addWidget(typeText_, 14, 4);
    grid->addWidget(noMatches_, 13, 4);
    grid->addWidget(found_, 13, 3);
    grid->addWidget(clear_, 13, 3);
    grid->addWidget(lokupTxt_, 15, 4);
    grid->addWidget(lokupLoc_, 16, 4);
    resetAreaSearch();

    connect(typeText_, &QLineEdit::textEdited, this, [this] { areaSearch(); });
    connect(lokupTxt_, &QLineEdit::textEdited, this, [this] { peopleSearch(true); });
    connect(lokupLoc_, &QLineEdit::textEdited, this, [this] { peopleSearch(false); });
    connect(clear_, &QPushButton::clicked, this, [this] {
        typeText_->setText(kType);
        noMatches_->hide();
        clear_->hide();
    });
    connect(arx_, &QListWidget::itemClicked, this, [this] { matchChosen(); });
    typeText_->installEventFilter(new ClearOnClick(typeText_));
}

void GardenPicturesScreen::resetAreaSearch()
{
    arx_->hide();
    noMatches_->hide();
    found_->hide();
    clear_->hide();
    typeText_->setText(kType);
}

void GardenPicturesScreen::showMatches(QWidget* box, int width)
{
    arx_->clear();
    for (const photostore::Match& m : matches_)
        arx_->addItem(m.text);
    const QPoint below = box->mapTo(this, QPoint(0, box->height()));
    QPoint at = below;
    if (below.y() + 170 > height())
        at = box->mapTo(this, QPoint(0, -170));
    arx_->setGeometry(at.x(), at.y(), width, 170);
    arx_->show();
    arx_->raise();
}

void GardenPicturesScreen::areaSearch()
{
    noMatches_->hide();
    found_->hide();
    clear_->hide();
    inUse_ = Search::Area;
    const QString typed = typeText_->text().trimmed();
    if (typed.size() < 2) {
        arx_->hide();
        return;
    }
    matches_ = photostore::areaMatches(session().area, typed);
    if (matches_.isEmpty()) {
        arx_->hide();
        noMatches_->show();
        clear_->show();
        return;
    }
    if (matches_.size() == 1) {
        arx_->hide();
        found_->show();
        chooseArea(int(matches_.first().key));
        typeText_->setText(kType);
        return;
    }
    showMatches(typeText_, areaindx_->width());
}

void GardenPicturesScreen::peopleSearch(bool photographer)
{
    QLineEdit* box = photographer ? lokupTxt_ : lokupLoc_;
    inUse_ = photographer ? Search::Photographer : Search::Location;
    const QString typed = box->text().trimmed();
    if (typed.size() < 2) {
        arx_->hide();
        return;
    }
    matches_ = photostore::peopleMatches(
        session().data(),
        photographer ? photostore::PeopleKind::Photographer : photostore::PeopleKind::Location, typed);
    if (matches_.isEmpty()) {
        arx_->hide();
        return;
    }
    showMatches(box, 150);
}

void GardenPicturesScreen::chooseArea(int row)
{
    if (row < 1 || row > areaindx_->count())
        return;
    areaindx_->setCurrentIndex(row - 1);
    session().areaindx = row;
}

void GardenPicturesScreen::matchChosen()
{
    const int i = arx_->currentRow();
    if (i < 0 || i >= matches_.size())
        return;
    const qint64 key = matches_[i].key;
    if (inUse_ == Search::Area) {
        chooseArea(int(key));
    } else {
        const bool photographer = inUse_ == Search::Photographer;
        (photographer ? lokupTxt_ : lokupLoc_)->clear();
        QComboBox* picker = photographer ? photogsx_ : locnsx_;
        const PickList& rows = photographer ? photogs_ : locns_;
        picker->setCurrentIndex(-1);
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].more.value(0).toLongLong() == key)
                picker->setCurrentIndex(r);
    }
    inUse_ = Search::None;
    typeText_->setText(kType);
    arx_->hide();
}

} // namespace mb
