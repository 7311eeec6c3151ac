/*
 * Drives a LinkTextBox with real mouse and key events and checks which addresses it underlines,
 * which it follows and when the pointer turns into a hand. The fixture converts a character
 * position into a point on the box, and the click and hover helpers build on that. Addresses that
 * are followed land in a recording opener, so nothing is opened outside the test. Text is set
 * before any position is used, because the points come from the current layout.
 */
#include "frame/screens/LinkTextBox.h"
#include "platform/links/Links.h"

#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace mb;

namespace {

// Owns the box and deletes it in the destructor body, while `links`, to which the box was given a
// pointer, still exists.
struct LinkBox : ::testing::Test {
    RecordingLinkOpener links;
    LinkTextBox* box = LinkTextBox::make(nullptr, QStringLiteral("edtText"), &links);

    LinkBox()
    {
        // Given a size and shown so that the positions clicked lie within a laid-out, visible
        // viewport.
        box->resize(400, 200);
        box->show();
    }
    ~LinkBox() override { delete box; }

    QPoint at(int position) const
    {
        QTextCursor c(box->document());
        c.setPosition(position);
        // The cursor stands on the edge before the character, so one pixel to the right puts the
        // point on the character itself.
        return box->cursorRect(c).center() + QPoint(1, 0);
    }
    void ctrlClick(int position)
    {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, at(position));
    }
    void hover(int position, Qt::KeyboardModifiers modifiers)
    {
        const QPointF p = at(position);
        // Built by hand because QTest::mouseMove takes no keyboard modifiers, and the hand depends
        // on Ctrl being part of the move.
        QMouseEvent move(QEvent::MouseMove, p, box->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         modifiers);
        QCoreApplication::sendEvent(box->viewport(), &move);
    }
    Qt::CursorShape pointer() const { return box->viewport()->cursor().shape(); }
    // The underlined stretches of the first line (start, length).
    QVector<std::pair<int, int>> underlined() const
    {
        QVector<std::pair<int, int>> out;
        // These are the formats laid over the block for display, not the document's own character
        // formats, so the underline is found although the text itself is plain.
        for (const QTextLayout::FormatRange& r : box->document()->firstBlock().layout()->formats())
            if (r.format.fontUnderline())
                out.append({r.start, r.length});
        return out;
    }
};

// Which texts become links: underlined, and followed by Ctrl+click.
TEST_F(LinkBox, OnlyWebAndMailAddressesAreUnderlinedAndFollowed)
{
    // Where there is no link, `start` only tells where to click. In the second row the full stop
    // is left out: the address runs from 4 for 25 characters and ends with "b=1".
    const struct {
        const char* text;
        int start, length; // the link, length 0 when there is none
        const char* url;
    } cases[] = {
        {"see http://rhs.example/roses today", 4, 24, "http://rhs.example/roses"},
        {"see https://rhs.example/a?b=1.", 4, 25, "https://rhs.example/a?b=1"},
        {"see www.rhs.example for more", 4, 15, "http://www.rhs.example"},
        {"write mailto:anne@example.org", 6, 23, "mailto:anne@example.org"},
        {"WWW.RHS.EXAMPLE/Find", 0, 20, "http://WWW.RHS.EXAMPLE/Find"},
        {"open file:///etc/passwd", 5, 0, ""},
        {"run javascript:alert(1)", 4, 0, ""},
        {"get ftp://files.example/x", 4, 0, ""},
        {"rhs.example without a www", 0, 0, ""},
        {"Pink, scented", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        links.opened.clear();
        box->setPlainText(QString::fromLatin1(c.text));
        if (c.length == 0) {
            EXPECT_TRUE(underlined().isEmpty());
        } else {
            ASSERT_EQ(underlined().size(), 1);
            EXPECT_EQ(underlined().first(), std::make_pair(c.start, c.length));
        }
        // Two characters past the start lies inside each address, and in the other rows on
        // ordinary text or a refused address.
        ctrlClick(c.start + 2);
        if (c.url[0]) {
            ASSERT_EQ(links.opened.size(), 1);
            EXPECT_EQ(links.opened.first(), QUrl(QString::fromLatin1(c.url)));
        } else {
            EXPECT_TRUE(links.opened.isEmpty());
        }
        // Following or refusing a link must leave the text as it was.
        EXPECT_EQ(box->toPlainText(), QString::fromLatin1(c.text));
    }
}

TEST_F(LinkBox, APlainClickEditsAndOnlyCtrlShowsTheHand)
{
    box->setPlainText(QStringLiteral("see www.rhs.example now"));
    // Character 8 is inside the address, so the click would open it if Ctrl were not required. It
    // places the cursor instead, and the X is typed there.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(8));
    EXPECT_TRUE(links.opened.isEmpty());
    QTest::keyClicks(box, QStringLiteral("X"));
    EXPECT_TRUE(box->toPlainText().contains(QLatin1Char('X')));
    EXPECT_TRUE(box->document()->isModified());

    // Sets the text again, since the X typed above may have changed the address.
    box->setPlainText(QStringLiteral("see www.rhs.example now"));
    hover(8, Qt::NoModifier);
    EXPECT_EQ(pointer(), Qt::IBeamCursor);
    hover(8, Qt::ControlModifier);
    EXPECT_EQ(pointer(), Qt::PointingHandCursor);
    hover(1, Qt::ControlModifier);
    EXPECT_EQ(pointer(), Qt::IBeamCursor);
    // Ctrl pressed and let go with the pointer resting on the address.
    hover(8, Qt::NoModifier);
    // No mouse move follows, so the box has to change the pointer on the key event alone, using
    // the place where it last was.
    QTest::keyPress(box, Qt::Key_Control);
    EXPECT_EQ(pointer(), Qt::PointingHandCursor);
    QTest::keyRelease(box, Qt::Key_Control);
    EXPECT_EQ(pointer(), Qt::IBeamCursor);
}

TEST_F(LinkBox, AReadOnlyBoxStillFollowsItsLinks)
{
    box->setReadOnly(true);
    box->setPlainText(QStringLiteral("https://rhs.example/x"));
    ctrlClick(3);
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened.first(), QUrl(QStringLiteral("https://rhs.example/x")));
}

} // namespace
