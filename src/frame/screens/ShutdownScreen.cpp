/*
 * Builds a modal dialog that shows a message above fixed instructions and an EXIT button. All the
 * work is done in the constructor: the message is escaped, its web and mail addresses are made
 * into links, and the result goes into a read-only text browser. A clicked link is passed to the
 * LinkOpener, if there is one, and EXIT accepts the dialog.
 */
#include "frame/screens/ShutdownScreen.h"

#include "frame/screens/Controls.h"
#include "platform/links/Links.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mb {

ShutdownScreen::ShutdownScreen(const QString& mesage, LinkOpener* links, QWidget* parent)
    : QDialog(parent), links_(links)
{
    setObjectName(QStringLiteral("ZK000S00"));
    setWindowTitle(kCaption);
    setModal(true);
    setWindowFlags(kCloseBoxOnly);

    mesage_ = new QTextBrowser(this);
    mesage_->setObjectName(QStringLiteral("mesage"));
    mesage_->setReadOnly(true);
    // Otherwise the browser would try to load a clicked address itself in place of the message;
    // anchorClicked is still sent.
    mesage_->setOpenLinks(false);
    mesage_->setPlainText(mesage);
    // Web addresses in the text become links the user can follow.
    if (!mesage.isEmpty()) {
        // Escaping must come before the link tags are added: markup in the message then shows as
        // plain text, while the tags added below still work.
        QString html = mesage.toHtmlEscaped();
        static const QRegularExpression address(QStringLiteral(R"((https?://[^\s<>"]+|mailto:[^\s<>"]+))"));
        html.replace(address, QStringLiteral("<a href=\"\\1\">\\1</a>"));
        html.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // HTML treats a bare line break as a space, so breaks have to become tags.
        html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        mesage_->setHtml(html);
    }
    connect(mesage_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (links_)
            openLink(*links_, url);
    });

    auto* label1 = new QLabel(QStringLiteral("Please click the EXIT button"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("(Data files are safe)"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* label3 = new QLabel(QStringLiteral("and start again"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    for (QLabel* l : {label1, label2, label3})
        l->setAlignment(Qt::AlignCenter);

    auto* exit = new QPushButton(QStringLiteral("EXIT"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mesage_, 1);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(label3);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
    resize(420, 300);
}

} // namespace mb
