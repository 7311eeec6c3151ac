#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace mb {

namespace db {
class Database;
}

namespace balloon {

// The balloon's object name on its window; a window has at most one.
inline const QString kObjectName = QStringLiteral("BGimg");
// The window property that names the balloon on it, empty when there is none.
inline constexpr char kObjBalloon[] = "objBalloon";

inline const QString kNotFound = QStringLiteral("Help message not found");

// The text of a "BL" code in the session language, without surrounding
// blanks. An empty translation stays empty: there is no fall-back to English.
QString balloonText(const db::Database& system, const QString& code, bool altlang);

// The corner of the bubble its pointer sits at.
enum class Pointer { TopLeft, TopRight, BottomLeft, BottomRight };

struct Placement {
    QPoint topLeft; // in the window's coordinates; may be negative
    Pointer pointer = Pointer::TopLeft;
    bool textLow = false; // pointer at the bottom: the text sits lower in the bubble
};

// Where a balloon of `size` goes beside a control whose rectangle is given in
// the window's coordinates. Position codes compare exactly: "BR", "BL", "BLL",
// "TR", "TRT", "TLL"; any other places it below and to the right.
Placement placeBalloon(const QRect& control, const QSize& size, const QString& code);

} // namespace balloon
} // namespace mb
