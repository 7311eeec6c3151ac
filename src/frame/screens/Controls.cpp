/*
 * Makes and sizes small controls so that captions, values and rows neither show wrongly nor
 * stretch their window. The makers hand each widget to its parent and build on one another: a step
 * button is a push button without a caption, and a pick box takes its width rule from
 * sizeAsPickBox. The sizing functions measure with the font, style and contents of the moment, so
 * they belong after those are set.
 */
#include "frame/screens/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace mb {

// Apply it once per caption: "R&D" becomes "R&&D", and a second pass would make that "R&&&&D",
// shown as "R&&D".
QString captionText(const QString& caption)
{
    QString shown = caption;
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Expects a caption as captionText leaves it, with no mark yet. "Save && Exit" with key x is first
// undone to "Save & Exit", split before the x at 8 and joined as "Save && E&xit". If the key does
// not occur, caption and property stay as they were.
void giveAccessKey(QAbstractButton& button, QChar key)
{
    QString caption = button.text();
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    const qsizetype at = caption.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    button.setText(captionText(caption.left(at)) + QLatin1Char('&') + captionText(caption.mid(at)));
    button.setProperty(kAccessKey, QString(key));
}

QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(captionText(caption), parent);
    b->setObjectName(name);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

void narrowToCaption(QPushButton& button)
{
    const QFontMetrics fm = button.fontMetrics();
    // An explicit minimum overrides the style's own, and Preferred lets the layout go below the
    // size hint. A caption 8 wide with an average character of 7 gives 8 + 28 = 36.
    button.setMinimumWidth(fm.horizontalAdvance(button.text()) + 4 * fm.averageCharWidth());
    button.setSizePolicy(QSizePolicy::Preferred, button.sizePolicy().verticalPolicy());
}

void keepRoomWhenHidden(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

namespace {

QIcon stepPicture(const QColor& colour, bool plus)
{
    // Drawn large and scaled down by the style, so it stays sharp at any scale.
    constexpr int kSide = 32;
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const int bar = kSide / 6;
    const int inset = kSide / 6;
    p.fillRect(inset, (kSide - bar) / 2, kSide - 2 * inset, bar, colour);
    if (plus)
        p.fillRect((kSide - bar) / 2, inset, bar, kSide - 2 * inset, colour);
    return QIcon(picture);
}

} // namespace

QPushButton* stepButton(QWidget* parent, const QString& name, int by)
{
    QPushButton* b = pushButton(parent, name, QString());
    b->setIcon(stepPicture(b->palette().color(QPalette::ButtonText), by > 0));
    return b;
}

QComboBox* pickBox(QWidget* parent, const QString& name, int chars)
{
    auto* b = new QComboBox(parent);
    b->setObjectName(name);
    sizeAsPickBox(*b, chars);
    return b;
}

void sizeAsPickBox(QComboBox& box, int chars)
{
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(chars);
}

QLineEdit* shownBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    // Setting a text leaves the cursor at its end and scrolls a long value there. The
    // constructor's text came before this connection, hence the separate call below.
    QObject::connect(b, &QLineEdit::textChanged, b, [b] { b->setCursorPosition(0); });
    b->setCursorPosition(0);
    return b;
}

void dropListUnder(QAbstractItemView& list, const QWidget& box, int height)
{
    QWidget* parent = list.parentWidget();
    if (!parent)
        return;
    list.ensurePolished();
    const int frame = 2 * list.frameWidth();
    const int rows = list.model() ? list.model()->rowCount(list.rootIndex()) : 0;
    // Takes every row to be as tall as the first. With 10 rows of 20, a frame of 2 and a height of
    // 120, 200 exceeds 118: the list stays 120 high and gets a scroll bar. With 3 rows it shrinks
    // to 62.
    const int lines = rows * std::max(list.sizeHintForRow(0), 1);
    int width = std::max(list.sizeHintForColumn(0), 0) + frame;
    // Lines that run past the height bring a scroll bar beside them.
    if (rows > 0 && lines > height - frame)
        width += list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // No taller than its lines: no empty room hides the boxes beneath, which
    // a click then reaches.
    if (rows > 0)
        height = std::min(height, lines + frame);
    // Capping to the parent comes last and before the clamps below, whose upper bounds would
    // otherwise fall under 0, which std::clamp does not allow.
    width = std::min(std::max(width, box.width()), parent->width());
    height = std::min(height, parent->height());
    const QPoint under = box.mapTo(parent, QPoint(0, box.height()));
    const int x = std::clamp(under.x(), 0, parent->width() - width);
    // Where it does not fit below the box it goes above it, never over it.
    int y = under.y();
    // In a parent 300 high, a box at 250 that is 24 high puts a list of 100 at 274, past the end;
    // it goes to 274 - 24 - 100 = 150 and ends at the box's top.
    if (y + height > parent->height() && under.y() - box.height() - height >= 0)
        y = under.y() - box.height() - height;
    y = std::clamp(y, 0, parent->height() - height);
    list.setGeometry(x, y, width, height);
    list.show();
    list.raise();
}

void widenFor(QLineEdit& box, const QString& text)
{
    const QFontMetrics metrics(box.font());
    const QMargins margins = box.textMargins() + box.contentsMargins();
    // The line edit keeps two pixels of its own on each side of the text.
    const QSize content(metrics.horizontalAdvance(text) + margins.left() + margins.right() + 4 + 1,
                        metrics.height());
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const int width = box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &box).width();
    // Only raises the minimum, so calls with several texts leave room for the widest.
    if (width > box.minimumWidth())
        box.setMinimumWidth(width);
}

QString widestDate(const QString& dateFormat)
{
    // The 30th of September 2026 is a Wednesday: the longest names of both.
    return QDate(2026, 9, 30).toString(dateFormat);
}

} // namespace mb
