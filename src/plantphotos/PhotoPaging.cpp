#include "plantphotos/PhotoPaging.h"

#include <algorithm>

namespace mb::plantphotos {

Page pageHolding(int k, int noOfPics)
{
    if (k < 1 || noOfPics < 1)
        return {};
    const int from = kPageSize * ((k - 1) / kPageSize) + 1;
    return {from, std::min(from + kPageSize - 1, noOfPics)};
}

int slotOf(int k)
{
    return k < 1 ? 0 : k - kPageSize * ((k - 1) / kPageSize);
}

int positionOfSlot(const Page& page, int slot)
{
    if (page.showfrom < 1 || slot < 1)
        return 0;
    const int pos = slot + kPageSize * ((page.showfrom - 1) / kPageSize);
    return pos <= page.showto ? pos : 0;
}

QString pageText(const Page& page, int noOfPics)
{
    return QStringLiteral("%1 to %2 (of %3)").arg(page.showfrom).arg(page.showto).arg(noOfPics);
}

QString positionText(int line, int lines)
{
    return QStringLiteral("%1 of %2").arg(line).arg(lines);
}

PageMove movePage(PageButton button, const Page& current, int noOfPics)
{
    if (noOfPics <= 0)
        return {};
    switch (button) {
    case PageButton::First:
        return {Page{1, std::min(noOfPics, kPageSize)}, {}};
    case PageButton::Prev: {
        if (current.showfrom <= 1)
            return {std::nullopt, QStringLiteral("Already at first images")};
        const int from = current.showfrom - kPageSize;
        return {Page{from, std::min(noOfPics, from + kPageSize - 1)}, {}};
    }
    case PageButton::Next:
        if (current.showto >= noOfPics)
            return {std::nullopt, QStringLiteral("Already at LAST images")};
        return {Page{current.showfrom + kPageSize, std::min(noOfPics, current.showto + kPageSize)}, {}};
    case PageButton::Last:
        return {Page{kPageSize * ((noOfPics - 1) / kPageSize) + 1, noOfPics}, {}};
    }
    return {};
}

LineMove moveLine(LineButton button, int line, int lines)
{
    const bool atFirst = line <= 1;
    const bool atLast = line >= lines;
    switch (button) {
    case LineButton::First:
        return atFirst ? LineMove{0, QStringLiteral("First Photo is already shown")} : LineMove{1, {}};
    case LineButton::Prev:
        return atFirst ? LineMove{0, QStringLiteral("First Photo is now showing")} : LineMove{line - 1, {}};
    case LineButton::Next:
        return atLast ? LineMove{0, QStringLiteral("Last Photo is already shown")} : LineMove{line + 1, {}};
    case LineButton::Last:
        return atLast ? LineMove{0, QStringLiteral("Last Photo is already shown")} : LineMove{lines, {}};
    }
    return {};
}

} // namespace mb::plantphotos
