/*
 * Checks that a culture report asked for by genus code alone previews under the genus name found
 * in the plants table.
 */
#include "plantdata/screens/CulturePrint.h"

#include "platform/db/Database.h"
#include "support/screen/ScreenTest.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace mb;
using namespace mb::plantdata;

using CulturePrint = test::SessionTest;

TEST_F(CulturePrint, TheReportIsPreviewedUnderItsGenus)
{
    session.data().insert(
        "plants",
        {{"plantno", 1}, {"genuscd", 5}, {"genus", "Acer"}, {"speciescd", 2}, {"species", "palmatum"}});
    CultureRequest r;
    r.genuscd = 5;
    QWidget parent;
    QString title, docName;
    // Has to precede prtculture: title and name are read while the preview is up, then reject ends
    // it.
    test::whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        title = d->windowTitle();
        docName = d->printer()->docName();
        d->reject();
    });
    EXPECT_TRUE(prtculture(session, r, &parent));
    EXPECT_EQ(title, "Genus:- Acer");
    EXPECT_EQ(docName, "Genus-- Acer.pdf");
}
