/*
 * Lists the source references in one of three orders and hands back the number of the one
 * double-clicked. order() reads the lines and fills the list, keeping lines_ and the list rows in
 * the same sequence; pick() relies on that to turn the current row into a bookmagno. A pick is
 * checked against the data again before the dialog is accepted, and a failed check leaves the
 * picker open.
 */
#include "notes/screens/SourcePicker.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenFoot.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

SourcePicker::SourcePicker(ScreenContext& context, QWidget* parent) : Screen(context, kName, parent)
{
    setWindowTitle(kCaption);
    setWindowFlags(kCloseBoxOnly);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("BMindx"));
    QFont fixed(QStringLiteral("Courier New"));
    // The hint makes Qt choose another typewriter face where Courier New is not installed.
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    connect(list_, &QListWidget::itemDoubleClicked, this, &SourcePicker::pick);

    const std::pair<const char*, const char*> names[] = {
        {"BOOKordr", "Ref"}, {"AUTHORordr", "Author"}, {"TITLEordr", "Title"}};
    // Runs parallel to names, and order() uses the same positions for its bold button: 0 number, 1
    // author, 2 title. Change all three together.
    const notes::SourceOrder orders[] = {notes::SourceOrder::Number, notes::SourceOrder::Author,
                                         notes::SourceOrder::Title};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        orderButtons_[i] = pushButton(this, QLatin1String(names[i].first), QLatin1String(names[i].second));
        buttons->addWidget(orderButtons_[i]);
        // Copied for each pass and captured by value, since the click comes long after the loop
        // and its index are gone.
        const notes::SourceOrder o = orders[i];
        connect(orderButtons_[i], &QPushButton::clicked, this, [this, o] { order(o); });
    }
    buttons->addStretch(1);
    auto* tutorial = tutorialButton(*this);
    buttons->addWidget(tutorial);
    auto* quit = pushButton(this, QStringLiteral("Escape"), QStringLiteral("Quit"));
    wireCloseButton(quit);
    buttons->addWidget(quit);
    buttons->addWidget(flag());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Double click on a line to select"), this));
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(760, 480);
    // Comes after the loop above, because order() restyles all three buttons as well as filling
    // the list.
    order(notes::SourceOrder::Title);
    finishInit();
}

ScreenFactory SourcePicker::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SourcePicker>(context, parent);
    };
}

void SourcePicker::order(notes::SourceOrder order)
{
    const int active = order == notes::SourceOrder::Number ? 0 : order == notes::SourceOrder::Author ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        QFont f = orderButtons_[i]->font();
        f.setBold(i == active);
        orderButtons_[i]->setFont(f);
        orderButtons_[i]->setStyleSheet(i == active ? QStringLiteral("color: blue; font-size: 11pt;")
                                                    : QString());
    }
    // Read afresh on each change of order, and replaced together with the list; a row index would
    // otherwise point at a different source than the line shown.
    lines_ = notes::sourceLines(session().data(), order, session().initno);
    list_->clear();
    for (const notes::SourceLine& l : lines_)
        list_->addItem(l.text);
    // On an empty list this selects nothing and currentRow() stays -1, which pick() turns away.
    list_->setCurrentRow(0);
}

void SourcePicker::pick()
{
    const int row = list_->currentRow();
    // The range is tested before lines_ is indexed. A row whose number the session regards as no
    // record is passed over silently.
    if (row < 0 || row >= lines_.size() || session().isNoRecord(lines_[row].bookmagno))
        return;
    // The list is a copy from the last call of order(), so the record may have gone since; the
    // user is told and can choose another.
    if (!notes::findSource(session().data(), lines_[row].bookmagno)) {
        prompter().notice(QStringLiteral("ERROR:- Original record not found"), QStringLiteral("Warning"),
                          Icon::Exclamation, 1000);
        return;
    }
    SourcePickerContract::Result r;
    r.bookmagno = lines_[row].bookmagno;
    setResults(r);
    accept();
}

} // namespace mb
