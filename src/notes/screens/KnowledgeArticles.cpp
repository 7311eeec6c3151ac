// The articles page of ZK604S23: the articles linked to the plant and to its
// genus, and the notes of the one chosen.

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "notes/screens/KnowledgeNotesScreen.h"
#include "notes/screens/NotesBox.h"
#include "platform/prompter/Prompter.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mb {

// Needs pages_ to exist already, and runs after the record page was added so that the articles
// become the second tab.
void KnowledgeNotesScreen::buildArticlesPage()
{
    auto* page = new QWidget(pages_);
    arts_list_ = new QListWidget(page);
    arts_list_->setObjectName(QStringLiteral("ARTSx"));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    arts_list_->setFont(fixed);
    artnotes_ = new NotesBox(page);
    artnotes_->setObjectName(QStringLiteral("artnotes"));
    artnotes_->setLinkOpener(links_);
    changeArt_ = pushButton(page, QStringLiteral("cmdChangeART"), QStringLiteral("Save Changes"));
    connect(arts_list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseArticle(arts_list_->row(item)); });
    // An edit counts only when an article is loaded and the text is not being filled by code. This
    // keeps articleChanged_ from being true while artRecno_ is 0.
    connect(artnotes_, &NotesBox::edited, this, [this] {
        if (fillingArticle_ || artRecno_ == 0)
            return;
        articleChanged_ = true;
        changeArt_->setEnabled(true);
    });
    connect(changeArt_, &QPushButton::clicked, this, &KnowledgeNotesScreen::saveArticle);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Related articles"), page));
    layout->addWidget(arts_list_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Click on a line to show article"), page));
    layout->addWidget(new QLabel(QStringLiteral("Notes in this article"), page));
    layout->addWidget(artnotes_, 1);
    layout->addWidget(changeArt_, 0, Qt::AlignRight);
    pages_->addTab(page, QStringLiteral("Articles related to this plant and Genus"));
}

// Returns the page to having no article: the number is 0, the box empty and both controls
// disabled. fillingArticle_ is raised around the clearing so that it is not taken for a user's
// edit.
void KnowledgeNotesScreen::resetArticle()
{
    artRecno_ = 0;
    articleChanged_ = false;
    fillingArticle_ = true;
    artnotes_->setStoredText({});
    fillingArticle_ = false;
    artnotes_->setEnabled(false);
    changeArt_->setEnabled(false);
}

void KnowledgeNotesScreen::fillArticles()
{
    Session& s = session();
    // The constructor calls this before it shows a plant; while shown_ has no plant number, the
    // plant the screen was opened on is used instead. A failed read is reported only once a plant
    // is shown.
    const auto plant = notes::readShownPlant(s.data(), shown_.plantno == 0 ? oPlantno_ : shown_.plantno);
    arts_list_->clear();
    if (!plant) {
        if (shown_.plantno != 0)
            prompter().message(QStringLiteral("ERROR:- Plant not found in PLANTS"), QStringLiteral("Warning"),
                               Icon::Question);
        // The placeholder has record number 0, which chooseArticle() treats as no article.
        arts_ = {{QStringLiteral("None"), 0}};
    } else {
        arts_ = notes::articleLines(s.data(), plant->plantno, plant->genus);
    }
    for (const notes::ArticleLine& l : arts_)
        arts_list_->addItem(l.text);
    // Only highlights the first line. Articles load on itemClicked, which setCurrentRow() does not
    // emit, so the notes stay empty until the user clicks.
    arts_list_->setCurrentRow(0);
    resetArticle();
}

void KnowledgeNotesScreen::chooseArticle(int row)
{
    // Edits of the article shown are not dropped without a question.
    if (articleChanged_ && !prompter().askYesNo(QStringLiteral("Your changes have not been saved\n\n"
                                                               "Do you wish to continue (changes will not be "
                                                               "saved)"))) {
        // The click has already moved the highlight, so it is put back on the article whose edits
        // are being kept. artRecno_ still names that article because resetArticle() has not run
        // yet.
        for (int i = 0; i < arts_.size(); ++i)
            if (arts_[i].recno == artRecno_)
                arts_list_->setCurrentRow(i);
        return;
    }
    // The old article is dropped before the new number is tested, so clicking the "None" line
    // leaves an empty, disabled box.
    resetArticle();
    const qint64 recno = arts_.value(row).recno;
    if (recno == 0) {
        prompter().notice(QStringLiteral("Click on an Article and try again"), QStringLiteral("Warning"),
                          Icon::Question, 1000);
        return;
    }
    artRecno_ = recno;
    fillingArticle_ = true;
    artnotes_->setStoredText(notes::articleNotes(session().data(), recno));
    fillingArticle_ = false;
    artnotes_->setEnabled(true);
}

void KnowledgeNotesScreen::saveArticle()
{
    if (artRecno_ == 0)
        return;
    const Session& s = session();
    const notes::ArticleSaved r =
        notes::saveArticleNotes(s.data(), s.VQreadonly, artRecno_, artnotes_->storedText());
    // On a refusal articleChanged_ stays set, so choosing another article or leaving the plant
    // still asks about the unsaved text.
    if (!r.saved) {
        prompter().message(r.message, QStringLiteral("Warning"), Icon::Question);
        return;
    }
    articleChanged_ = false;
    prompter().notice(r.message, QStringLiteral("Information"), Icon::Information, 1000);
}

} // namespace mb
