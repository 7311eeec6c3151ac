/*
 * Asks on which side of a given page a new empty page should go, and inserts it there. The
 * constructor looks the page up by project and wsPageNo, and the outcome decides whether the two
 * insert buttons work at all. Both buttons end in insert, which writes the page, hands back its
 * number and closes the dialog as accepted; Cancel closes it without setting a result.
 */
#include "webprojects/screens/PageInsertScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "webprojects/PageComposer.h"
#include "webprojects/WebTables.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb {

PageInsertScreen::PageInsertScreen(ScreenContext& context, const PageInsertContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    setWindowTitle(QStringLiteral("Insert a new page ZK642S07"));
    auto* position = new QLineEdit(QString::number(args.position), this);
    position->setObjectName(QStringLiteral("txtCurrentPage"));
    position->setReadOnly(true);
    position->setEnabled(false);
    auto* title = new QLineEdit(this);
    title->setObjectName(QStringLiteral("txtPageTitle"));
    title->setReadOnly(true);
    title->setEnabled(false);
    auto* before = pushButton(this, QStringLiteral("cmdBefore"), QStringLiteral("Before"));
    auto* after = pushButton(this, QStringLiteral("cmdAfter"), QStringLiteral("After"));
    auto* cancel = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Current Page"), this), 0, 0);
    g->addWidget(position, 0, 1);
    g->addWidget(title, 1, 0, 1, 2);
    g->addWidget(before, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Add a new page BEFORE this page"), this), 2, 1);
    g->addWidget(after, 3, 0);
    g->addWidget(new QLabel(QStringLiteral("Add a new page AFTER this page"), this), 3, 1);
    g->addWidget(cancel, 4, 1, Qt::AlignRight);

    // The test is whether the page was found, not whether its title has text: a page with a blank
    // title can still be inserted beside, while a missing one shows the error and leaves only
    // Cancel.
    const auto current = webprojects::pageTitleOf(session().data(), args.projno, args.wsPageNo);
    title->setText(current ? current->trimmed() : QStringLiteral("ERROR: Not found in WPAGDETS"));
    before->setEnabled(current.has_value());
    after->setEnabled(current.has_value());
    connect(before, &QPushButton::clicked, this, [this] { insert(true); });
    connect(after, &QPushButton::clicked, this, [this] { insert(false); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    finishInit();
}

ScreenFactory PageInsertScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PageInsertScreen>(context, PageInsertContract::Args::fromMap(args), parent);
    };
}

void PageInsertScreen::insert(bool before)
{
    // A refusal comes before any write and leaves the dialog open with no result.
    if (refuseReadOnly(session(), prompter()))
        return;
    // The place is fixed by wsPageNo alone; args_.position is only for display and plays no part
    // in the insert.
    const webprojects::PageMade made = webprojects::insertPage(
        session().data(), args_.projno, args_.wsPageNo,
        before ? webprojects::Side::Before : webprojects::Side::After, webprojects::kNewPageTitle);
    PageInsertContract::Result r;
    r.wasChanged = true;
    r.wsPageNo = made.wsPageNo;
    // The results are stored before accept, because accept ends the dialog and the opener may read
    // them from then on.
    setResults(r);
    accept();
}

} // namespace mb
