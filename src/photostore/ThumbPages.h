#pragma once

#include <QString>

#include <optional>

// The pages of a list of thumbnails, whatever their size: runs of a page
// size from row 1, the page box's text and the four page buttons. Every
// photo screen that pages its thumbnails works them out here.
namespace mb::photostore {

struct PageBounds {
    int showfrom = 0; // rows from 1; 0 0 for an empty list
    int showto = 0;
    bool operator==(const PageBounds&) const = default;
};

// The first row of the block of `block` rows that holds `row`; a block of
// nothing counts as one row.
int blockStart(int row, int block);

// The page of `perPage` rows that holds row `row` of `count`. A row before
// the list stands on the first page and one past its end on the last, so a
// page is never inverted and never lies past the list.
PageBounds pageHolding(int row, int count, int perPage);

// "21 to 40 (of 45)".
QString pageText(const PageBounds& page, int count);
// The page text of four-digit rows and counts, the widest a box is sized for.
QString widestPageText();

enum class PageButton { First, Prev, Next, Last };

struct PageMove {
    std::optional<PageBounds> page; // none: nothing moves
    int select = 0;                 // the row chosen after the move: the page's first, its last after Prev
    QString refusal;                // told when set, closing by itself
};

// A page button pressed with the page `shown`: Prev is refused on the first
// page and Next on the last. `emptyListDoesNothing` (the plant photo
// manager's pages) leaves every button silent on an empty list.
PageMove movePage(PageButton button, const PageBounds& shown, int count, int perPage,
                  bool emptyListDoesNothing = false);

} // namespace mb::photostore
