#pragma once

#include <QString>

#include <optional>

// Pages of fifteen thumbnails over a photo list: which page holds a photo,
// which slot is framed, and where the page buttons go.
namespace mb::plantphotos {

inline constexpr int kPageSize = 15;

struct Page {
    int showfrom = 0; // positions from 1; 0 0 with no photo
    int showto = 0;
    bool operator==(const Page&) const = default;
};

// The page that holds position k (from 1) of `noOfPics`.
Page pageHolding(int k, int noOfPics);
// The slot (from 1) of position k on its page.
int slotOf(int k);
// The position (from 1) that slot n (from 1) of the page shows.
int positionOfSlot(const Page& page, int slot);
// "1 to 15 (of 30)".
QString pageText(const Page& page, int noOfPics);
// "17 of 40".
QString positionText(int line, int lines);

enum class PageButton { First, Prev, Next, Last };
struct PageMove {
    std::optional<Page> page; // none: nothing moves
    QString refusal;          // told when set
};
PageMove movePage(PageButton button, const Page& current, int noOfPics);

enum class LineButton { First, Prev, Next, Last };
struct LineMove {
    int line = 0; // the line to go to (from 1); 0 refused
    QString refusal;
};
LineMove moveLine(LineButton button, int line, int lines);

} // namespace mb::plantphotos
