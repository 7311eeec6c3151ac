#include "ProbeScreen.h"

#include "frame/Session.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/HelpScreen.h"

#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QWindow>

using namespace mb;
using namespace mb::test;

namespace {

const HelpTargets kCodes{
    {"LINSindx", "ZK100S3035"}, {"UNDO", "ZK100S3037"},    {"abrcult", "ZK100S3038"},
    {"modekeep", "ZK100S3036"}, {"modeovr", "ZK100S3036"}, {"gone", "ZK100S3099"},
};

// A screen with a list, a text box, buttons, a label without help and a help button.
class DropScreen : public ProbeScreen {
public:
    explicit DropScreen(ScreenContext& c) : ProbeScreen(c, QStringLiteral("ZK100S30"))
    {
        auto* lines = new QListWidget(this);
        lines->setObjectName(QStringLiteral("LINSindx"));
        lines->addItems({"Acer palmatum", "Acer rubrum"});
        filter = new QLineEdit(this);
        filter->setObjectName(QStringLiteral("abrcult"));
        for (const char* name : {"UNDO", "modekeep", "modeovr", "Command3"}) {
            auto* b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            layout()->addWidget(b);
        }
        layout()->addWidget(lines);
        layout()->addWidget(filter);
        resize(400, 500);
        init();
        drop = new HelpDrop(*this, findChild<QPushButton*>(QStringLiteral("Command3")), kCodes);
    }
    QLineEdit* filter = nullptr;
    HelpDrop* drop = nullptr;
};

// The window system's part of a drag: events to the screen's window, which
// hands each to the control under the pointer, as in a real drag.
class Pointer {
public:
    Pointer(QWidget* screen, const QMimeData* data)
        : window_(screen->windowHandle()), screen_(screen), data_(data)
    {
    }
    ~Pointer()
    {
        if (entered_ && !dropped_) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(window_, &leave);
        }
    }
    // True when the control takes the drag: the bull's-eye.
    bool moveTo(QWidget* control)
    {
        const QPoint at = control->mapTo(screen_, control->rect().center());
        if (!entered_) {
            entered_ = true;
            QDragEnterEvent enter(at, Qt::CopyAction, data_, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window_, &enter);
        }
        QDragMoveEvent move(at, Qt::CopyAction, data_, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_, &move);
        return move.isAccepted() && move.dropAction() == Qt::CopyAction;
    }
    void dropOn(QWidget* control)
    {
        moveTo(control);
        dropped_ = true;
        QDropEvent drop(control->mapTo(screen_, control->rect().center()), Qt::CopyAction, data_,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_, &drop);
    }

private:
    QWindow* window_;
    QWidget* screen_;
    const QMimeData* data_;
    bool entered_ = false;
    bool dropped_ = false;
};

class HelpDropTest : public ProtocolTest {
protected:
    HelpDropTest()
    {
        session.windowshade = true;
        opener.standIn(HelpScreen::kName, [this](const QVariantMap& args, Screen& caller) {
            opened << HelpContract::Args::fromMap(args).callcode + '/' + caller.offdoing() + '/' +
                          (caller.shadeUp() ? "shade" : "bare");
            return ChildResult{QDialog::Accepted, {}, false};
        });
    }
    // Presses the help button and, while the drag runs, does `during` with its data.
    void dragHelp(DropScreen& s, const std::function<void(QDrag&)>& during)
    {
        s.drop->setDragRunner(during);
        QTest::mousePress(widget(&s, "Command3"), Qt::LeftButton);
        processEvents(); // the help opens
        processEvents(); // the screen has its focus back
    }

    QStringList opened;
};

TEST_F(HelpDropTest, PressingHelpDragsWithTheTwoPointers)
{
    DropScreen s(context);
    s.show();
    processEvents();
    bool ran = false;
    dragHelp(s, [&](QDrag& drag) {
        ran = true;
        ASSERT_TRUE(drag.mimeData()->hasFormat(HelpDrop::kMimeType));
        EXPECT_EQ(drag.dragCursor(Qt::IgnoreAction).toImage(), HelpDrop::noDropPointer().toImage());
        EXPECT_EQ(drag.dragCursor(Qt::CopyAction).toImage(), HelpDrop::bullseyePointer().toImage());
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(opened.isEmpty()); // let go nowhere

    // Two pictures of our own: a ring with a bar, and red rings about a red centre.
    const QImage noDrop = HelpDrop::noDropPointer().toImage();
    const QImage bullseye = HelpDrop::bullseyePointer().toImage();
    EXPECT_NE(noDrop, bullseye);
    EXPECT_EQ(qAlpha(noDrop.pixel(0, 0)), 0);
    EXPECT_EQ(QColor(bullseye.pixel(16, 16)), QColor(200, 0, 0));
}

TEST_F(HelpDropTest, OverAControlWithHelpTheDragIsTakenElsewhereNot)
{
    DropScreen s(context);
    s.show();
    processEvents();
    const struct {
        const char* control;
        bool bullseye;
    } cases[] = {
        {"LINSindx", true}, // a list: its viewport takes the drag
        {"UNDO", true},      {"abrcult", true},  {"modeovr", true},
        {"cmdClose", false}, {"lblName", false}, {"Command3", false},
    };
    dragHelp(s, [&](QDrag& drag) {
        Pointer pointer(&s, drag.mimeData());
        for (const auto& c : cases)
            EXPECT_EQ(pointer.moveTo(widget(&s, c.control)), c.bullseye) << c.control;
    });
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(s.drop->missing(), QStringList{"gone"});
}

TEST_F(HelpDropTest, ADropOnAControlOpensItsHelpUnderTheShade)
{
    DropScreen s(context);
    s.show();
    processEvents();
    const struct {
        const char* control;
        const char* opens; // empty: nothing opens
    } cases[] = {
        {"LINSindx", "ZK100S3035/XXXX/shade"},
        {"modekeep", "ZK100S3036/XXXX/shade"},
        {"abrcult", "ZK100S3038/XXXX/shade"},
        {"lblName", ""},
        {"cmdClose", ""},
    };
    for (const auto& c : cases) {
        opened.clear();
        session.callcode = "ZK604S0101";
        dragHelp(s, [&](QDrag& drag) {
            Pointer pointer(&s, drag.mimeData());
            pointer.moveTo(widget(&s, "UNDO")); // over another control on the way
            pointer.dropOn(widget(&s, c.control));
        });
        EXPECT_EQ(opened.join(',').toStdString(), c.opens) << c.control;
        if (!*c.opens) {
            EXPECT_EQ(session.callcode.toStdString(), "ZK604S0101") << c.control;
        }
        EXPECT_FALSE(s.shadeUp());
        EXPECT_TRUE(s.isVisible());
    }
    // The text box took the help drop, not its text.
    EXPECT_TRUE(s.filter->text().isEmpty());
}

TEST_F(HelpDropTest, ControlsKeepTheirOwnDrops)
{
    DropScreen s(context);
    s.show();
    processEvents();
    QMimeData text;
    text.setText("Acer");
    {
        Pointer pointer(&s, &text);
        EXPECT_TRUE(pointer.moveTo(s.filter));
        EXPECT_FALSE(pointer.moveTo(widget(&s, "LINSindx"))); // a list of help takes no text
        pointer.dropOn(s.filter);
    }
    EXPECT_EQ(s.filter->text().toStdString(), "Acer");
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
