#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::photostore {
class PhotoFinder;
}

namespace mb::events {

// A container's photo (Image1) and its file name (picname). The file is found
// through the photo finder: its own folder, the photo drive, then the other
// drives, each drive searched told by a passing notice, and its name without
// regard to case, since the stored name's case need not be the file's. The
// finder follows the session's folders, so a folder added while the screen
// is open is looked in at once.
class ContainerPhoto {
public:
    ContainerPhoto(QWidget* parent, std::shared_ptr<const photostore::PhotoFinder> finder);

    QLabel* image() const { return image_; }
    QLabel* name() const { return name_; }
    // Shows the container's photo; false (and "Photo Not found") when there is none.
    bool show(const Session& s, qint64 potcd, Prompter& prompter);
    void clear(const QString& text = {});

private:
    std::shared_ptr<const photostore::PhotoFinder> finder_;
    QLabel* image_ = nullptr;
    QLabel* name_ = nullptr;
};

} // namespace mb::events
