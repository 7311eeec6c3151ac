#pragma once

#include "frame/screens/Screen.h"
#include "notes/KnowledgeNotes.h"
#include "notes/screens/KnowledgeNotesContract.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace mb {

class GuardedClose;
class LinkOpener;
class NoteTools;
class NotesBox;

// ZK604S23: the knowledge notes of one plant, one record at a time: its
// genus, division, species and own notes, the genus' cultivation,
// propagation and pest notes and its notes per culture requirement and care
// activity; stepping through the plants of the genus; the plant's profile,
// culture screens and photos; the read-all view; the articles page.
class KnowledgeNotesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(KnowledgeNotesContract::name);
    // What it calls itself towards the screens it opens.
    static inline const QString kCallCode = QStringLiteral("ZK022S02");

    KnowledgeNotesScreen(ScreenContext& context, const KnowledgeNotesContract::Args& args, LinkOpener& links,
                         QWidget* parent = nullptr);
    static ScreenFactory factory(LinkOpener* links);

    NotesBox* notesBox() const { return info_; }
    NoteTools* tools() const { return tools_; }
    const notes::RecordList& records() const { return records_; }
    const QVector<notes::GenusPlant>& genusPlants() const { return plants_; }
    int plantRow() const { return plantRow_; }
    qint64 shownPlantno() const { return shown_.plantno; }
    bool changed() const { return changed_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Records.
    void chooseRow(int row);
    bool loadRow(int row); // false when refused
    void selectRow(int row);
    void save();
    void setChanged();
    void clearChanged();
    bool askUnsaved();    // the question, when there are unsaved changes on page 1
    bool mayLeavePlant(); // page 1 and the articles page
    void showPlant(int row);
    void step(int by);

    // Buttons that open other screens.
    bool plantStands() const; // false when the plant shown is gone
    void openProfile();
    void openCulture(const QString& screen, notes::RecordKind kind);
    void openPhotos();
    void bestPic();
    void readAll();
    void rightClickRecords();

    // Articles page (KnowledgeArticles.cpp).
    void buildArticlesPage();
    void fillArticles();
    void chooseArticle(int row);
    void saveArticle();
    void resetArticle();

    notes::DisplayFlags flags_;
    notes::NameRules names_;
    QString ogenus_;
    qint64 oPlantno_ = 0;
    qint64 grno_ = 0, gnareacd_ = 0; // the caller's place in hand, where its photos and profile open
    QVector<notes::GenusPlant> plants_;
    int plantRow_ = 0;
    notes::RecordList records_;
    int shownRow_ = 3;
    notes::ShownPlant shown_;
    bool missing_ = false;
    bool changed_ = false;
    bool selecting_ = false;

    QVector<notes::ArticleLine> arts_;
    qint64 artRecno_ = 0;
    bool articleChanged_ = false;
    bool fillingArticle_ = false;

    QLineEdit* plname_ = nullptr;
    QLineEdit* datamode_ = nullptr;
    QListWidget* srcs_ = nullptr;
    QTabWidget* pages_ = nullptr;
    NotesBox* info_ = nullptr;
    NoteTools* tools_ = nullptr;
    QPushButton* change_ = nullptr;
    GuardedClose* close_ = nullptr;
    QListWidget* arts_list_ = nullptr;
    NotesBox* artnotes_ = nullptr;
    QPushButton* changeArt_ = nullptr;
    LinkOpener& links_;
};

} // namespace mb
