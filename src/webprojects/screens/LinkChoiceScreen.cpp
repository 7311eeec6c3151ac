/*
 * Lets the user pick which plant or garden area linked to a photo the text is composed for. The
 * links from the arguments become list lines, and each line carries a link number of its own. Both
 * the button and the check box go through choose(), which asks chosen() for that number and
 * returns it together with whether the project link was wanted.
 */
#include "webprojects/screens/LinkChoiceScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/ComposeTexts.h"
#include "webprojects/screens/PhotoPicture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb {

LinkChoiceScreen::LinkChoiceScreen(ScreenContext& context, const LinkChoiceContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK642S10 - Selecting a Plant or Garden Area for Composing text"));
    Session& s = session();
    auto* picture = photoPicture(this, QStringLiteral("imgPhoto"), args.paxFna);
    auto* fileName = new QLineEdit(webprojects::photoFileName(s, args.picno), this);
    fileName->setObjectName(QStringLiteral("txtImageName"));
    fileName->setReadOnly(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstLinks"));
    QVector<webprojects::PhotoLink> links;
    // The links keep the order of the arguments, and each gets the number of the one photo they
    // share.
    for (const LinkChoiceContract::Link& l : args.links)
        links.push_back({args.picno, l.plantno, l.specimenno, l.grno, l.gnareacd});
    lines_ = webprojects::chooserLines(s, prompter(), links);
    for (const webprojects::ChooserLine& l : lines_)
        list_->addItem(l.text);
    // Setting the current row also selects it, so "Compose using this" can work without a click
    // first. An empty list has no current row, and chosen() then returns -1.
    list_->setCurrentRow(0);
    auto* compose = pushButton(this, QStringLiteral("cmdCompose"), QStringLiteral("Compose using this"));
    toProject_ = new QCheckBox(QStringLiteral("Link to project and compose"), this);
    toProject_->setObjectName(QStringLiteral("chkLinkProj"));
    auto* help = pushButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    auto* cancel = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    wireCloseButton(cancel);

    auto* g = new QGridLayout(this);
    g->addWidget(picture, 0, 0, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Image file name"), this), 0, 1);
    g->addWidget(fileName, 1, 1);
    g->addWidget(
        new QLabel(QStringLiteral("Links to this photo -  Can be used for Composing text for web page"),
                   this),
        3, 0, 1, 2);
    g->addWidget(list_, 4, 0, 1, 2);
    g->addWidget(
        new QLabel(QStringLiteral("Click to select ONE for Composing text, then click Use This button"),
                   this),
        5, 0, 1, 2);
    g->addWidget(compose, 6, 0);
    g->addWidget(toProject_, 6, 1);
    g->addWidget(help, 7, 0);
    g->addWidget(cancel, 7, 1, Qt::AlignRight);

    connect(compose, &QPushButton::clicked, this, [this] { choose(false); });
    // The check box acts like a button: ticking it chooses at once, and clearing it does nothing.
    connect(toProject_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            choose(true);
    });
    connect(help, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK642S1001")}); });
    finishInit();
}

ScreenFactory LinkChoiceScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<LinkChoiceScreen>(context, LinkChoiceContract::Args::fromMap(args), parent);
    };
}

// Returns the link number of the selected line, or -1 after a short notice. The list row is not
// the answer: if row 2 carries link 1, the result is 1, and a line with a negative link cannot be
// chosen.
int LinkChoiceScreen::chosen(const QString& notice)
{
    const int row = list_->currentRow();
    // A row can be current without being selected, for example after Ctrl+click clears it, so both
    // are tested. The row checks come first because currentItem() is null when there is no current
    // row.
    const int link =
        row >= 0 && row < lines_.size() && list_->currentItem()->isSelected() ? lines_[row].link : -1;
    if (link < 0)
        prompter().notice(notice, QStringLiteral("Help"), Icon::Information, 2000);
    return link;
}

// Without a usable line the dialog stays open and no result is set. Otherwise the result is stored
// before accept() closes it.
void LinkChoiceScreen::choose(bool toProject)
{
    const int link = chosen(toProject ? QStringLiteral("Select an item in the list")
                                      : QStringLiteral("Select an item for use in Composing text"));
    if (link < 0)
        return;
    LinkChoiceContract::Result r;
    r.picked = link;
    r.linktoproj = toProject;
    setResults(r);
    accept();
}

} // namespace mb
