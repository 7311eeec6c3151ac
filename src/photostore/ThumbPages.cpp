/*
 * Cuts a list into fixed blocks counted from row 1 and moves between them. movePage turns a button
 * into a row and lets pageHolding find that row's page, so each page starts on a block boundary.
 */
#include "photostore/ThumbPages.h"

#include <algorithm>

namespace mb::photostore {

int blockStart(int row, int block)
{
    block = std::max(block, 1);
    // Integer division drops the place within the block: row 45 in blocks of 20 gives 44 / 20 * 20
    // + 1 = 41.
    return row < 1 ? 1 : ((row - 1) / block) * block + 1;
}

PageBounds pageHolding(int row, int count, int perPage)
{
    if (count <= 0)
        return {};
    perPage = std::max(perPage, 1);
    const int from = blockStart(std::clamp(row, 1, count), perPage);
    // Counted from the list's end, so a page of "all of them" cannot overflow.
    return {from, from + std::min(count - from, perPage - 1)};
}

QString pageText(const PageBounds& page, int count)
{
    return QStringLiteral("%1 to %2 (of %3)").arg(page.showfrom).arg(page.showto).arg(count);
}

QString widestPageText()
{
    return pageText({9999, 9999}, 9999);
}

PageMove movePage(PageButton button, const PageBounds& shown, int count, int perPage,
                  bool emptyListDoesNothing)
{
    if (count <= 0 && emptyListDoesNothing)
        return {};
    PageMove m;
    switch (button) {
    case PageButton::First:
        m.page = pageHolding(1, count, perPage);
        break;
    case PageButton::Prev:
        // The 0 0 page of an empty list is refused here too.
        if (shown.showfrom <= 1) {
            m.refusal = QStringLiteral("Already at first images");
            return m;
        }
        // With 41 to 45 shown and 20 a page, row 21 gives 21 to 40, and row 40 is selected.
        m.page = pageHolding(shown.showfrom - std::max(perPage, 1), count, perPage);
        m.select = m.page->showto;
        return m;
    case PageButton::Next:
        if (shown.showto >= count) {
            m.refusal = QStringLiteral("Already at LAST images");
            return m;
        }
        m.page = pageHolding(shown.showto + 1, count, perPage);
        break;
    case PageButton::Last:
        m.page = pageHolding(count, count, perPage);
        break;
    }
    if (m.page)
        m.select = m.page->showfrom;
    return m;
}

} // namespace mb::photostore
