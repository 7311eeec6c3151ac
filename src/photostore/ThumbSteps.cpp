#include "photostore/ThumbSteps.h"

#include <algorithm>

namespace mb::photostore {

int thumbRow(const QString& objectName)
{
    if (!objectName.startsWith(QLatin1String("img")) || objectName.size() < 4)
        return 0;
    bool ok = false;
    const int row = objectName.mid(3).toInt(&ok);
    return ok && row > 0 ? row : 0;
}

QString thumbName(int row)
{
    return QStringLiteral("img") + QString::number(row);
}

StepButtons stepButtons(int nowShowing, int count, bool loneRowKeepsPrev)
{
    if (count < 1 || (count == 1 && !loneRowKeepsPrev))
        return {false, false};
    if (nowShowing >= count)
        return {true, false};
    if (nowShowing <= 1)
        return {false, true};
    return {true, true};
}

BlockButtons blockButtons(int nowShowing, int showfrom, int count, int block)
{
    // The page before and after stay on at the ends: pressed there, they say
    // "Already at first images" or "Already at LAST images".
    block = std::max(block, 1);
    if (count <= block)
        return {nowShowing != 1, true, true, nowShowing != count};
    if (count - showfrom < block)
        return {true, true, true, nowShowing != count};
    return {nowShowing != 1, true, true, true};
}

} // namespace mb::photostore
