/*
 * Feeds the grade matrix from the conds' classes, the prefs rows and the resolved grade levels.
 * The list from groupClasses sets the column numbering; its classes are counted for the page
 * functions, and list and page together tell gradeLines which classes to resolve for each plant.
 * Nothing is kept here between calls: the caller holds the ClassPage and passes it back to move
 * on. Empty results come back as one flagged placeholder row, so callers test the flag before they
 * use a row's codes.
 */
#include "culture/GradeLines.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace mb::culture {

QVector<ClassColumn> groupClasses(const db::Database& db, const QString& condcd)
{
    QVector<ClassColumn> out;
    // The position in this list is the column number a ClassPage refers to, so the order must come
    // out the same on each read; recno settles equal seq values.
    db::Statement st = db.prepare(QStringLiteral("SELECT condclabde, condclcd, condclde FROM condclas WHERE "
                                                 "condcd = ? AND deleted = 0 ORDER BY seq, recno"));
    st.bind(1, condcd);
    while (st.next())
        out.append({st.text(0), st.text(1), st.text(2), false});
    if (out.isEmpty())
        out.append({QStringLiteral("None"), {}, {}, true});
    return out;
}

ClassPage firstClassPage(int classes)
{
    ClassPage p;
    p.frcolumn = 1;
    // Exactly seven classes still fit one page, so the arrows stay off.
    if (classes <= kClassesPerPage) {
        p.tocolumn = classes;
        return p;
    }
    p.tocolumn = kClassesPerPage;
    p.arrows = true;
    p.nextEnabled = true;
    return p;
}

ClassPage nextClassPage(const ClassPage& page, int classes)
{
    ClassPage p = page;
    // When the rest fits in one more page, the page is aligned to the end instead of moved by
    // seven, so it may repeat columns. With 10 classes, 1-7 is followed by 4-10; with 20, the
    // pages are 1-7, 8-14 and 14-20.
    if (classes <= page.tocolumn + kClassesPerPage) {
        // The floor of 1 keeps the first column valid when there are fewer than seven classes.
        p.frcolumn = std::max(1, classes - (kClassesPerPage - 1));
        p.tocolumn = classes;
        p.previousEnabled = true;
        p.nextEnabled = false;
    } else {
        p.frcolumn += kClassesPerPage;
        p.tocolumn += kClassesPerPage;
        p.previousEnabled = true;
        p.nextEnabled = true;
    }
    return p;
}

ClassPage previousClassPage(const ClassPage& page, int classes)
{
    ClassPage p = page;
    // Going back steps by seven from wherever the page stands, so it need not retrace the way
    // forward: 14-20 goes to 7-13, and then, as 7 - 7 is below 1, to 1-7.
    if (page.frcolumn - kClassesPerPage <= 1) {
        p.frcolumn = 1;
        p.tocolumn = std::min(classes, kClassesPerPage);
        p.previousEnabled = false;
        p.nextEnabled = true;
    } else {
        p.frcolumn -= kClassesPerPage;
        p.tocolumn -= kClassesPerPage;
        p.previousEnabled = true;
        p.nextEnabled = true;
    }
    return p;
}

std::array<QString, kClassesPerPage> classHeadings(const QVector<ClassColumn>& classes, int first)
{
    std::array<QString, kClassesPerPage> out;
    for (int i = 0; i < kClassesPerPage; ++i) {
        const int row = first + i; // 1-based
        // Places past the last class keep their null string, which is how a short page gets blank
        // headings.
        if (row >= 1 && row <= classes.size())
            out[size_t(i)] = classes[row - 1].heading;
    }
    return out;
}

QVector<GradeChoice> classGrades(const db::Database& db, const QString& condcd, const QString& condclcd)
{
    QVector<GradeChoice> out;
    db::Statement st = db.prepare(QStringLiteral("SELECT prefdesc, condcd, condclcd, prefcd FROM prefs WHERE "
                                                 "condcd = ? AND condclcd = ? AND deleted = 0 "
                                                 "ORDER BY prefcd, recno"));
    st.bind(1, condcd).bind(2, condclcd);
    while (st.next())
        out.append({st.text(0), st.text(1), st.text(2), st.text(3), false});
    // The placeholder's class and grade codes are null, so it must not be applied as a grade.
    if (out.isEmpty())
        out.append({QStringLiteral("None defined"), {}, {}, {}, true});
    return out;
}

QVector<GradeLine> gradeLines(const db::Database& db, qint64 genuscd, const QString& condcd,
                              const QVector<ClassColumn>& classes, const ClassPage& page,
                              const QVector<const WorkRow*>& plants)
{
    QVector<GradeLine> out;
    if (plants.isEmpty()) {
        GradeLine none;
        none.name = QStringLiteral("None");
        none.placeholder = true;
        out.append(none);
        return out;
    }
    // The short forms of the group's grades, first row of each key (class
    // and grade codes are one character each).
    auto formKey = [](const QString& cls, const QString& grade) {
        // The class code fills the upper 16 bits and the grade code the lower, with 0 for an empty
        // code: class "A" with grade "3" gives 0x00410033. Further characters of a code would be
        // ignored.
        return (quint32(cls.isEmpty() ? 0 : cls.at(0).unicode()) << 16) |
               quint32(grade.isEmpty() ? 0 : grade.at(0).unicode());
    };
    QHash<quint32, QString> shortForms;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT condclcd, prefcd, prefabde FROM prefs WHERE condcd = ? AND deleted = 0 ORDER BY recno"));
    st.bind(1, condcd);
    while (st.next()) {
        const quint32 key = formKey(st.text(0), st.text(1));
        // QHash::insert replaces an existing value, so without this test the highest recno would
        // win instead of the lowest.
        if (!shortForms.contains(key))
            shortForms.insert(key, st.text(2));
    }
    // Loaded once for the genus and group, ahead of the loops that resolve each plant and class
    // against it.
    const GradeLevels levels = GradeLevels::load(db, genuscd, condcd);

    out.reserve(plants.size());
    for (const WorkRow* r : plants) {
        GradeLine line;
        line.name = text::rtrim(r->plname);
        line.plant = r->codes();
        // `col` counts classes from 1 and `x` counts cells from 0: on page 8-14, class 8 goes to
        // cell 0. The bound on `x` keeps a wider page from writing past the arrays.
        for (int col = page.frcolumn, x = 0; col <= page.tocolumn && x < kClassesPerPage; ++col, ++x) {
            if (col < 1 || col > classes.size() || classes[col - 1].placeholder)
                continue;
            const QString& cls = classes[col - 1].condclcd;
            const ResolvedGrade g = levels.resolve(line.plant, cls);
            // No grade applies at any level; the cell stays blank and its level 0.
            if (g.level == 0)
                continue;
            // A missing prefs row leaves the text empty, but the level is still set, so a blank
            // cell alone does not mean that no grade applies.
            line.cells[size_t(x)] = shortForms.value(formKey(cls, g.prefcd));
            line.levels[size_t(x)] = g.level;
        }
        out.append(line);
    }
    return out;
}

QString gradeQueryText(const QString& conddesc, const QString& prefdesc, const QString& classDescription)
{
    return conddesc.trimmed() % QLatin1String(":- ") % prefdesc.trimmed() % QLatin1Char(' ') %
           classDescription.trimmed();
}

} // namespace mb::culture
