#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "webprojects/screens/ComposeContract.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace mb {

class LinkOpener;

// ZK642S08 "Editing text for web pages" (a plant photo) and ZK642S09
// "Composing text for web pages" (a garden-area photo): the web title and
// description of one placed photo, with the sources to take text from.
// "Save Changes" stores them on the placement and hands them back.
class ComposeTextScreen : public Screen {
    Q_OBJECT
public:
    enum class Kind { Plant, Area };
    enum class Source { Specimen, PhotoDesc, Gardener, GardenArea, PlantsList };

    ComposeTextScreen(ScreenContext& context, Kind kind, LinkOpener* links, const ComposeArgs& args,
                      QWidget* parent = nullptr);
    static ScreenFactory factory(Kind kind, LinkOpener* links);

    Source source() const { return source_; }
    QString description() const { return description_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPushButton* sourceButton(Source s, const QString& name, const QString& caption);
    void setSource(Source s);
    void setDescription(const QString& text);
    void showDescription();
    void changed();
    void pick(bool colour);
    void plantData();
    void search();
    void edit();
    void editGardenPhoto(int startpage, int plantoption, qint64 plantno);
    void save();
    bool askClose(const QString& question);
    void pictureClicked();

    Kind kind_;
    LinkOpener* links_;
    ComposeArgs args_;
    QString description_;
    Source source_ = Source::PhotoDesc;
    QLabel* picture_ = nullptr;
    QLineEdit* title_ = nullptr;
    QTextBrowser* desc_ = nullptr;
    QCheckBox* linksOn_ = nullptr;
    QPlainTextEdit* copy_ = nullptr;
    QPlainTextEdit* fullName_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* close_ = nullptr;
    QVector<std::pair<Source, QPushButton*>> sources_;
    bool filling_ = false;
};

} // namespace mb
