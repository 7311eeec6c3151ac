/*
 * Shows photo files one at a time at a large size, either stepping through the caller's lines or
 * showing a single path. In list mode the step buttons go through showRow, which updates the
 * picture, the boxes and the result together, so the line shown last is handed back however the
 * screen is closed. Turns are kept per line in lines_ while the screen is open. Hovering over the
 * position box brings up the path and the link counts.
 */
#include "plantphotos/screens/LargeViewerScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "photostore/PhotoUsage.h"
#include "plantphotos/PhotoPaging.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/prompter/Prompter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {

// Counts quarter turns to the right: R is 1, and L is 3 because three turns right end where one
// turn left does. X and any other text mean no turn.
int quarterTurnsOf(const QString& flag)
{
    if (flag == u"R")
        return 1;
    if (flag == u"L")
        return 3;
    return 0;
}

} // namespace

QString largeViewerUses(const QString& filename, qint64 picno, const db::Database& db)
{
    QStringList lines{QStringLiteral("File name: ") + filename.trimmed()};
    // A picno of 0 means the file has no photo record in this folder, so the database is not asked
    // and an empty usage is taken.
    const photostore::PhotoUsage u =
        picno > 0 ? photostore::testPHDSusage(db, picno) : photostore::PhotoUsage{};
    const std::pair<int, const char*> counts[] = {
        {u.countplpics, " plant(s)"},
        {u.countgapics, " garden area(s)"},
        {u.countwpdets, " web project(s)"},
        {u.countwpgga, " Garden Photos in WPG1 project(s)"},
        {u.countwpgpl, " Plant Photos in WPG1 project(s)"},
    };
    bool any = false;
    // Zero counts are left out: 2 plants, 0 garden areas and 1 web project give "Linked to 2
    // plant(s)" and "Linked to 1 web project(s)". The sentence below stands in when no count is
    // above 0.
    for (const auto& [count, what] : counts)
        if (count > 0) {
            lines << QStringLiteral("Linked to ") + QString::number(count) + QLatin1String(what);
            any = true;
        }
    if (!any)
        lines << QStringLiteral("This photo has not yet been linked to any plants or garden areas");
    return lines.join(QLatin1Char('\r'));
}

LargeViewerScreen::LargeViewerScreen(ScreenContext& context, const LargeViewerContract::Args& args,
                                     QWidget* parent)
    : Screen(context, kName, parent), lines_(args.lines)
{
    setWindowTitle(QStringLiteral("Plant Photos- ZK100S27"));
    picture_ = new ViewerPicture(QStringLiteral("Image1"), this);
    picture_->clicked = [this] { close(); };
    picid_ = shownBox(this, QStringLiteral("PICID"), {});
    widenFor(*picid_, plantphotos::widestPositionText());
    // A line edit has no hover signal, so its enter and leave events are caught in eventFilter.
    picid_->installEventFilter(this);
    status_ = shownBox(this, QStringLiteral("picstatus"), {});
    details_ = new QPlainTextEdit(this);
    details_->setObjectName(QStringLiteral("showdets"));
    details_->setReadOnly(true);
    details_->hide();
    path_ = shownBox(this, QStringLiteral("pathxname"), {});
    path_->hide();

    auto* first = pushButton(this, QStringLiteral("FirstPic"), QStringLiteral("|<"));
    auto* prev = pushButton(this, QStringLiteral("PrevPic"), QStringLiteral("<"));
    auto* next = pushButton(this, QStringLiteral("NextPic"), QStringLiteral(">"));
    auto* last = pushButton(this, QStringLiteral("LastPic"), QStringLiteral(">|"));
    auto* right = pushButton(this, QStringLiteral("cmdRotateR"), QStringLiteral("\u21bb"),
                             QStringLiteral("Rotate Right"));
    auto* left = pushButton(this, QStringLiteral("cmdRotateL"), QStringLiteral("\u21ba"),
                            QStringLiteral("Rotate left"));
    auto* reset =
        pushButton(this, QStringLiteral("cmdReset"), QStringLiteral("R"), QStringLiteral("Undo rotation"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    closeButton->setShortcut(Qt::Key_Escape);
    wireCloseButton(closeButton);

    // lines_ keeps its length after construction, so the handlers can hold this count by value.
    const int rows = int(lines_.size());
    connect(first, &QPushButton::clicked, this, [this] { showRow(1); });
    connect(last, &QPushButton::clicked, this, [this, rows] { showRow(rows); });
    connect(prev, &QPushButton::clicked, this, [this] {
        if (nowshowing_ <= 1)
            prompter().notice(QStringLiteral("First photo is displayed"), QStringLiteral("Info"),
                              Icon::Question, 1000);
        else
            showRow(nowshowing_ - 1);
    });
    connect(next, &QPushButton::clicked, this, [this, rows] {
        if (nowshowing_ >= rows)
            prompter().notice(QStringLiteral("LAST photo is displayed"), QStringLiteral("Info"),
                              Icon::Question, 1000);
        else
            showRow(nowshowing_ + 1);
    });
    connect(right, &QPushButton::clicked, this, [this] { turn(QStringLiteral("R")); });
    connect(left, &QPushButton::clicked, this, [this] { turn(QStringLiteral("L")); });
    connect(reset, &QPushButton::clicked, this, [this] { turn(QStringLiteral("X")); });

    auto* steps = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{first, prev, picid_, next, last, status_, right, left, reset})
        steps->addWidget(w);
    steps->addStretch();
    steps->addWidget(closeButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(picture_, 1);
    box->addWidget(details_);
    box->addWidget(path_);
    box->addLayout(steps);
    resize(900, 700);

    // In single mode showRow does not run, so the result's current stays at its default 0. The
    // position box is hidden too, which leaves nothing to hover over for the details.
    if (lines_.isEmpty()) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{picid_, first, prev, next, last, right, left, reset, status_})
            w->hide();
        const QString file = args.pathxname.trimmed();
        picture_->showFile(file);
        path_->setText(file);
    } else {
        showRow(std::clamp(args.current, 1, rows));
    }
    finishInit();
}

void LargeViewerScreen::showRow(int row)
{
    if (row < 1 || row > lines_.size())
        return;
    const LargeViewerContract::Line& line = lines_.at(row - 1);
    nowshowing_ = row;
    setResult(QStringLiteral("current"), row);
    const QString file = line.callpath.trimmed() + line.filename.trimmed();
    picid_->setText(plantphotos::positionText(row, int(lines_.size())));
    path_->setText(file);
    status_->setText(line.itsUsed ? QStringLiteral("Has been linked") : QStringLiteral("Not linked yet"));
    picture_->showFile(file);
    // The line's stored turn is applied after the file is loaded, so a photo that was turned,
    // passed by and visited again appears turned as before.
    picture_->setQuarterTurns(quarterTurnsOf(line.rotateFlag));
}

void LargeViewerScreen::turn(const QString& flag)
{
    if (nowshowing_ < 1)
        return;
    // The new flag replaces the earlier one instead of adding to it: Rotate Right twice is still
    // one quarter turn, and Rotate Left after it gives 3, not 0.
    lines_[nowshowing_ - 1].rotateFlag = flag;
    picture_->setQuarterTurns(quarterTurnsOf(flag));
}

void LargeViewerScreen::showDetails(bool on)
{
    // The text is built on entry, so the counts are read again for each hover; leaving just hides
    // the two boxes.
    if (on && nowshowing_ > 0) {
        const LargeViewerContract::Line& line = lines_.at(nowshowing_ - 1);
        details_->setPlainText(largeViewerUses(line.filename, line.phPicno, session().data()));
    }
    details_->setVisible(on && nowshowing_ > 0);
    path_->setVisible(on && nowshowing_ > 0);
}

bool LargeViewerScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == picid_ && (e->type() == QEvent::Enter || e->type() == QEvent::Leave))
        showDetails(e->type() == QEvent::Enter);
    // The event is passed on, so the box still gets its own handling of it.
    return Screen::eventFilter(watched, e);
}

ScreenFactory LargeViewerScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        const auto a = LargeViewerContract::Args::fromMap(args);
        return std::make_unique<LargeViewerScreen>(context, a, parent);
    };
}

} // namespace mb
