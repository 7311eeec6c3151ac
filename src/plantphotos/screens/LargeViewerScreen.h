#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantphotos/screens/LargeViewerContract.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mb {

class ViewerPicture;

// ZK100S27 "Plant Photos- ZK100S27": a folder's photo files one at a time,
// stepped through and turned for viewing, with where each is used; or one
// file alone.
class LargeViewerScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(LargeViewerContract::name);

    LargeViewerScreen(ScreenContext& context, const LargeViewerContract::Args& args,
                      QWidget* parent = nullptr);
    static ScreenFactory factory();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showRow(int row);
    void turn(const QString& flag);
    void showDetails(bool on);

    QVector<LargeViewerContract::Line> lines_;
    int nowshowing_ = 0;
    ViewerPicture* picture_ = nullptr;
    QLineEdit* picid_ = nullptr;
    QLineEdit* status_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    QLineEdit* path_ = nullptr;
};

// The use lines of a photo as the large viewer shows them.
QString largeViewerUses(const QString& filename, qint64 picno, const db::Database& db);

} // namespace mb
