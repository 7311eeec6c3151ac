#pragma once

#include "photolink/PlantLink.h"
#include "photolink/screens/SpecimenChoicePage.h"
#include "plantphotos/PhotoSpecimen.h"

#include <QObject>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace mb {
class DateBox;
class MemoText;
class Screen;

// The specimen pages of the plant photo screens: the notes and profile of
// the specimen the photo shows, each with its own Save Changes, and the list
// of the plant's specimens from which one is linked to the photo. The link
// is written at once; the host shows the specimen line on its own page.
class PhotoSpecimenPages : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString referenceCaption = QStringLiteral("Accession Number");
        bool perishedDate = false; // the perished date is shown and saved
        bool nameShown = false;    // the specimen's name on the profile page
        bool placeLevels = false;  // the user's words for the two place levels beside gardener and area
    };
    PhotoSpecimenPages(Screen& host, QTabWidget* pages, const Options& options);

    // Adds the three pages when the plant has specimens (false, and nothing
    // added, when it has none) and shows the link's specimen.
    bool prepare(qint64 plantno, const QString& plantName, qint64 linkRecno);
    bool hasPages() const { return hasPages_; }

    // The line of the host's page: "SPECIMEN:- ..", the missing or the
    // no-specimen text; `linked` is whether the link names a specimen.
    std::function<void(const QString& line, bool linked)> lineChanged;
    // After a specimen is chosen from the list and linked.
    std::function<void()> linkedFromList;

    // Ties the link to the specimen at `recno` and shows it; false when refused.
    bool link(qint64 recno);
    // Frees the link and shows no specimen; false when refused.
    bool unlink();
    qint64 shownRecno() const { return shown_ ? shown_->recno : 0; }
    bool written() const { return written_; }

    // The questions on unsaved notes and details, each on its page; false
    // when the user keeps the screen open.
    bool mayClose();

private:
    void buildNotes(QWidget* page);
    void buildProfile(QWidget* page);
    void show(const std::optional<plantphotos::PhotoSpecimen>& specimen);
    void showMissing();
    void chooseFromList();
    void saveNotes();
    void saveDates();
    bool askUnsaved(QPushButton* save, int page, const QString& what);

    Screen& host_;
    QTabWidget* pages_;
    Options options_;
    bool hasPages_ = false;
    bool written_ = false;
    bool filling_ = false;
    qint64 plantno_ = 0;
    qint64 linkRecno_ = 0;
    std::optional<plantphotos::PhotoSpecimen> shown_;
    photolink::SpecimenList smns_;
    SpecimenChoicePage list_;
    QLineEdit *name3_ = nullptr, *line3_ = nullptr;
    MemoText* remarks_ = nullptr;
    QPushButton *save3_ = nullptr, *save4_ = nullptr;
    DateBox *purchase_ = nullptr, *planted_ = nullptr, *died_ = nullptr;
    QLineEdit *name4_ = nullptr, *specimenDE_ = nullptr, *gardref_ = nullptr, *ordercd_ = nullptr,
              *qty_ = nullptr, *grname_ = nullptr, *areaname_ = nullptr, *supplier_ = nullptr,
              *origin_ = nullptr, *batchref_ = nullptr, *param1_ = nullptr, *param2_ = nullptr;
    QLabel *batchLabel_ = nullptr, *nameLabel_ = nullptr;
};

} // namespace mb
