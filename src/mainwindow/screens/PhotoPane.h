#pragma once

#include <QString>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb {

class BrowserView;
class Screen;
class WindowHost;

namespace photostore {
class PhotoFinder;
}

// The photo pane beside the page frame: the current plant's photos one at a
// time, the step buttons and the position, the embedded browser for
// internet photos and the buttons that open the photo screens.
class PhotoPane : public QWidget {
    Q_OBJECT
public:
    // One row of pics01.
    struct Row {
        qint64 picno = 0;
        qint64 specimenno = 0;
    };

    PhotoPane(WindowHost& host, QWidget* parent = nullptr);
    ~PhotoPane() override;

    // Builds pics01 of the session's plantno (of one specimen when above 0),
    // picks the main photo (else the last) and leaves it in the session's picno
    // (unchanged when there is none); shows or hides the step buttons.
    void getmainphoto(qint64 specimenno);
    // Shows row pics01x; picno becomes its photo.
    void showphoto();
    // Empties the pane; pics01 stays.
    void shownophoto();
    // The click's photo step: getmainphoto, then showphoto or shownophoto.
    void showPlantPhotos(qint64 specimenno);

    const QVector<Row>& pics01() const { return pics01_; }
    int pics01x() const { return pics01x_; }
    void setPics01x(int row) { pics01x_ = row; }
    const QString& picOwnedBy() const { return picOwnedBy_; }

    // The file the picture shows now (empty: none); for tests and the viewer.
    const QString& shownFile() const { return shownFile_; }
    bool hasPicture() const;
    // The embedded browser (a null view unless the window was given one).
    BrowserView& browser() const { return *browser_; }

    // "Photos": pane on or off.
    void setShowImages(bool on);

    // Photo stepping of FIRSTpic, PREVpic, NEXTpic, LASTpic.
    void firstPic();
    void prevPic();
    void nextPic();
    void lastPic();

    // Drops the cached photo folders (after the folder list changed).
    void forgetFolders();

    // "Show MAIN": the plant's main photo in the viewer.
    void showMainPhoto();
    // "Plant Photos": the photos screen of the selected line's plant (or specimen).
    void openPlantPhotos();
    // The position "n of m" cleared.
    void clearPosition();

signals:
    // A web photo shows in the size line's room: the size line hides, and comes back after.
    void sizeLineWanted(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void build();
    void setStepVisible(bool on);
    void clearPicture();
    void setPicture(const QString& file);
    void setPicture(const QImage& image);
    void imageClicked();
    void imageRightClicked();
    void openWebPhotos();
    void playVideo(qint64 picno);
    photostore::PhotoFinder& finder();

    WindowHost& host_;
    Screen& screen_;
    QVector<Row> pics01_;
    int pics01x_ = 1;
    QString picOwnedBy_;
    QString shownFile_;
    QImage shown_;
    std::unique_ptr<BrowserView> browser_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    QLabel* image_ = nullptr;    // Image1
    QLabel* hint_ = nullptr;     // lblImageHelp
    QLineEdit* picid_ = nullptr; // PICID
    QLineEdit* owner_ = nullptr; // picowner
    QPushButton* first_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
    QPushButton* webpics_ = nullptr; // cmdWebpics
    QPushButton* plPhotos_ = nullptr;
    QPushButton* showMain_ = nullptr;
    QCheckBox* photos_ = nullptr; // chkShowPhotos
};

} // namespace mb
