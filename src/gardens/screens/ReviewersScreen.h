#pragma once

#include "frame/screens/Screen.h"
#include "gardens/ReviewTitles.h"
#include "gardens/screens/ReviewTitleContract.h"
#include "gardens/screens/ReviewersContract.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace mb {
class MemoText;
}

namespace mb::gardens {

// ZK100S37 "Reviewers and Review Descriptions": the reviewers of one kind
// and the chosen one's review titles in the order the user sets.
class ReviewersScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ReviewersContract::name);

    ReviewersScreen(ScreenContext& context, const ReviewersContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillReviewers(qint64 grno);
    void chooseReviewer(bool withHelp);
    void fillTitles(int row);
    void helpMessage();
    void nudge(bool up);
    void openTitle();
    void addTitle();
    void editReviewer();
    void newReviewer();
    qint64 reviewer() const; // 0 when none is chosen or there is none

    QString kind_;
    PickList revuers_;
    QVector<TitleLine> revus_;
    bool helped_ = false;

    QComboBox* revuersx_ = nullptr;
    QListWidget* revusx_ = nullptr;
};

// ZK100S38: one review title of a reviewer, added, changed or deleted with
// its reviews.
class ReviewTitleScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ReviewTitleContract::name);

    ReviewTitleScreen(ScreenContext& context, const ReviewTitleContract::Args& args,
                      QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    TitleFields fields() const;

    ReviewTitleContract::Args args_;
    bool hasFlag_ = false;
    QLineEdit* revude_ = nullptr;
    MemoText* remarks_ = nullptr;
    QComboBox* sorpx_ = nullptr;
};

} // namespace mb::gardens
