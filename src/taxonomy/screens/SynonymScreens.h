#pragma once

#include "frame/screens/Screen.h"
#include "plantdata/PlantNames.h"
#include "taxonomy/Synonyms.h"
#include "taxonomy/screens/SynonymNameContract.h"
#include "taxonomy/screens/SynonymsContract.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class LinkOpener;
class ShortcutMenu;
} // namespace mb

namespace mb::taxonomy {

// ZK604S25 "Working with synonyms": the synonyms of the plant, or the
// accepted name it is a synonym of, with the buttons that add and remove
// links. Every change is written as it is made.
class SynonymsScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SynonymsContract::name);
    static inline const QString kCaption = QStringLiteral("ZK604S25- Working with synonyms");
    // The outside plant-name reference offered in the help box.
    static inline const QString kReferenceSite = QStringLiteral("https://www.gbif.org/species/search");

    SynonymsScreen(ScreenContext& context, const SynonymsContract::Args& args, ShortcutMenu* menu,
                   LinkOpener* links, QWidget* parent = nullptr);
    ~SynonymsScreen() override;
    static ScreenFactory factory(ShortcutMenu* menu, LinkOpener* links);

    SynonymState::Kind state() const { return state_.kind; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fill();   // fillSYNS and setviz from the table
    void setviz(); // the controls of the stored state
    void hasClicked(bool ticked);
    void isClicked(bool ticked);
    void neitherClicked(bool ticked);
    void addSynonym();
    void addAcceptedName();
    void removeLink(bool synonym);
    void refused(LinkResult r);
    void info(const QString& text, const QString& title = QStringLiteral("Information"));

    qint64 plantno_ = 0;
    SynonymState state_;
    plantdata::NamePreferences prefs_;
    plantdata::SubspeciesTypes types_;
    ShortcutMenu* menu_;
    std::unique_ptr<ShortcutMenu> ownMenu_;
    LinkOpener* links_;

    QCheckBox* has_ = nullptr;
    QCheckBox* is_ = nullptr;
    QCheckBox* neither_ = nullptr;
    QLabel* accepted_ = nullptr;
    QLabel* listLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* addSyn_ = nullptr;
    QPushButton* addAcc_ = nullptr;
    QPushButton* remSyn_ = nullptr;
    QPushButton* remAcc_ = nullptr;
    QLabel* hint_ = nullptr;
};

// ZK604S26 "Adding a synonym": a synonym that is only a name, typed or put
// together from names picked in the type-ahead lists.
class SynonymNameScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SynonymNameContract::name);
    static inline const QString kCaption = QStringLiteral("ZK604S26 - Adding a synonym");

    SynonymNameScreen(ScreenContext& context, const SynonymNameContract::Args& args,
                      QWidget* parent = nullptr);
    static ScreenFactory factory();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void typed(QLineEdit* box, NameSource source);
    void showList(QLineEdit* box, NameSource source);
    void pick(int row);
    void use();
    // Closing other than by Done or a saved name asks first; false keeps the screen.
    bool mayClose();

    qint64 plantno_ = 0;
    bool leaving_ = false;
    NameSource source_ = NameSource::Genus;
    QString schema_;
    QVector<NameHit> hits_;
    QLineEdit* name_ = nullptr;
    QLineEdit* genus_ = nullptr;
    QLineEdit* species_ = nullptr;
    QLineEdit* subspecies_ = nullptr;
    QLineEdit* cultivar_ = nullptr;
    QLineEdit* markG_ = nullptr;
    QLineEdit* markSP_ = nullptr;
    QListWidget* arx_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace mb::taxonomy
