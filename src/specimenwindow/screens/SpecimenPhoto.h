#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace mb::photostore {
class PhotoFinder;
}

namespace mb::specimenwindow {

class SpecimenWindowHost;

// The chosen plant's main photo (`Image1`) with "Show MAIN Photo" and "Plant
// Photos", the chosen area's photos, the gardens screen and Print.
class SpecimenPhoto : public QWidget {
    Q_OBJECT
public:
    SpecimenPhoto(SpecimenWindowHost& host, QWidget* parent);
    ~SpecimenPhoto() override;

    // A line click on a plant that exists: its main photo's file shown.
    void showPlant(qint64 plantno);
    void showMainPhoto();
    QPushButton* printButton() const { return print_; }

private:
    void plantPhotos();
    void gardenPhotos();
    void gardens();
    void printList();
    photostore::PhotoFinder& finder();

    SpecimenWindowHost& host_;
    QLabel* image_ = nullptr;
    QPushButton* print_ = nullptr;
    std::shared_ptr<photostore::PhotoFinder> finder_;
};

} // namespace mb::specimenwindow
