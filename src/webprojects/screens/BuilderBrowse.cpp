// The builder's developer grids: plain editable tables over the web tables,
// the work copy of the default folder row and the last run's site pages.
#include "webprojects/screens/BuilderScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/PlainTable.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/TableGrids.h"

#include <QGridLayout>
#include <QPushButton>

namespace mb {

// A button with a table name opens that table. One without is told apart by its object name, and a
// name other than cmdBrowWORKfoldrs ends at browseSitePages, so a further work list needs a branch
// of its own.
QWidget* BuilderScreen::buildBrowseButtons()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("developerGrids"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* caption;
        const char* table; // empty: one of the builder's own work lists
    } buttons[] = {
        {"cmdBrowWPfoldrs", "Browse WPfoldrs", "wpfoldrs"},
        {"cmdBrowWORKfoldrs", "Browse WORKfoldrs", ""},
        {"cmdBrowWPdets", "Browse WPdets", "wpdets"},
        {"cmdBrowWPheds", "Browse WPheds", "wpheds"},
        {"cmdBrowWPAGdets", "Browse WPAGdets", "wpagdets"},
        {"cmdBrowWPicheds", "Browse WPicheds", "picheads"},
        {"cmdBrowPicDETS", "PicDETS", "picdets"},
        {"cmdBrowImagTabl", "Browse wfImagTabl", ""},
    };
    int at = 0;
    for (const auto& b : buttons) {
        QPushButton* button = pushButton(box, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        const QString table = QString::fromLatin1(b.table);
        const QString name = QString::fromLatin1(b.name);
        // The strings are captured by value because the array is gone by the time of a click. The
        // title is the last word of the caption: "Browse WPdets" gives "WPdets", and "PicDETS",
        // which has no blank, gives itself.
        connect(button, &QPushButton::clicked, this, [this, table, name, caption = button->text()] {
            if (!table.isEmpty())
                browseTable(caption.section(QLatin1Char(' '), -1), table);
            else if (name == QLatin1String("cmdBrowWORKfoldrs"))
                browseWorkFolder();
            else
                browseSitePages();
        });
        // Four buttons to a row: the sixth, with at = 5, lands in row 1, column 1.
        grid->addWidget(button, at / 4, at % 4);
        ++at;
    }
    // The flag is read once, while the screen is built; a later change of it does not show or hide
    // the box.
    box->setVisible(session().hollisfernguy);
    return box;
}

void BuilderScreen::browseTable(const QString& title, const QString& table)
{
    const db::Database& db = session().data();
    const webprojects::TableGrid grid = webprojects::readTableGrid(db, table);
    // The callback refers to the local grid, so showPlainTable must not return while cells can
    // still be edited. The same holds for the row in browseWorkFolder.
    showPlainTable(this, title, grid.columns, grid.rows, [&](int row, int column, const QVariant& value) {
        // Column 0 is tested first, so an edit there is turned down without the read-only message.
        if (column == 0 || refuseReadOnly(session(), prompter()))
            return false;
        try {
            return webprojects::writeTableCell(db, grid, row, column, value.toString());
        } catch (const db::DbError& e) {
            // A database error is shown and the edit refused, so it does not escape into the
            // table's event handling.
            prompter().message(e.message(), QStringLiteral("Warning"), Icon::Question);
            return false;
        }
    });
}

void BuilderScreen::browseWorkFolder()
{
    // The work copy always has its one row, empty when no default row was read.
    photostore::FolderRow row = workRow_.value_or(photostore::FolderRow{});
    const QStringList columns{QStringLiteral("drvletter"), QStringLiteral("vserialno"),
                              QStringLiteral("nodrvpath"), QStringLiteral("trypath"),
                              QStringLiteral("folderpath")};
    // The pointers stand in the order of the column names, since the column number picks the
    // field. A new column must go into both lists at the same place.
    QString* fields[] = {&row.drvletter, &row.serial, &row.noDrvPath, &row.trypath, &row.folderPath};
    QVariantList shown;
    for (const QString* f : fields)
        shown << *f;
    showPlainTable(this, QStringLiteral("WORKfoldrs"), columns, {shown},
                   [&](int, int column, const QVariant& value) {
                       // A letter and a serial keep their widths.
                       const int width = column == 0 ? 1 : column == 1 ? 8 : -1;
                       const QString text = value.toString();
                       // Only text that is too long is refused: "C:" does not fit the one place of
                       // drvletter, while shorter or empty text is taken.
                       if (width > 0 && text.size() > width)
                           return false;
                       *fields[column] = text;
                       // The whole row goes back, so its other fields are kept, and a missing work
                       // copy comes into being with the first accepted edit. No table is written
                       // here; savePrefix hands this copy on when it saves.
                       workRow_ = row;
                       return true;
                   });
}

void BuilderScreen::browseSitePages()
{
    const QStringList columns{QStringLiteral("PageSeq"),    QStringLiteral("PageNum"),
                              QStringLiteral("TnHTML"),     QStringLiteral("Pageimages"),
                              QStringLiteral("PageName21"), QStringLiteral("PageName1")};
    // The work list of the last run, empty before one: what is typed here
    // stays in it and changes no file and no table.
    showPlainTable(this, QStringLiteral("wfImagTabl"), columns, sitePages_,
                   [this](int row, int column, const QVariant& value) {
                       // The shown row and column index sitePages_ directly, so the table must
                       // pass them in the order of that list.
                       sitePages_[row][column] = value;
                       return true;
                   });
}

} // namespace mb
