/*
 * Shows a plain window with the database folder, row counts and gardeners, and a button that
 * closes it. The text is read once, in the constructor, so the session's database must be open by
 * then and later changes do not appear.
 */
#include "common/StartWindow.h"

#include "frame/Session.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

QString StartWindow::summary(const Session& s)
{
    const db::Database& d = s.data();
    // A table name cannot be bound as an SQL parameter, so it is put into the text; pass only
    // literals, as below. Rows marked deleted are not counted.
    auto count = [&](const char* table) {
        return d.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted = 0").arg(QLatin1String(table)))
            .toLongLong();
    };
    // Both values go into one arg call, so a folder name that itself contains "%2" is not filled
    // in.
    QString text = QStringLiteral("Database: %1%2\n\n")
                       .arg(QDir::toNativeSeparators(QFileInfo(d.file()).absolutePath()),
                            s.VQreadonly ? QStringLiteral("  (READ ONLY)") : QString());
    text += QStringLiteral("Plants: %1\nGenera: %2\nSpecimens: %3\nPhotos: %4\n")
                .arg(count("plants"))
                .arg(count("gendata"))
                .arg(count("specimen"))
                .arg(count("picheads"));
    // The list may contain a no-record row, which is not a gardener and is skipped.
    QStringList gardeners;
    for (const PickRow& r : s.gr)
        if (!s.isNoRecord(r.key))
            gardeners << r.text.trimmed();
    // An empty param1 falls back to the heading "Gardeners", and an empty list reads "None".
    text += QStringLiteral("%1: %2\n")
                .arg(s.param1().isEmpty() ? QStringLiteral("Gardeners") : s.param1(),
                     gardeners.isEmpty() ? QStringLiteral("None") : gardeners.join(QStringLiteral("; ")));
    return text;
}

StartWindow::StartWindow(Session& s, const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StartWindow"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(summary(s), this);
    label->setObjectName(QStringLiteral("lblSummary"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close);
    resize(520, 260);
}

} // namespace mb
