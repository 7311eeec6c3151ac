#pragma once

#include "frame/screens/ScreenOpener.h"
#include "photostore/Support.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "support/screen/ScreenTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace mb::test {

// A caller over an opened database folder that opens the photo screens
// through the opener, real, and drives each while it is up.
struct PhotoScreenTest : ScreenTest {
    OpenedFolders f;
    ScriptedOpener opener;
    ScreenContext ctx{f.s, prompter, opener};
    Screen caller{ctx, QStringLiteral("ZK605S01")};

    PhotoScreenTest()
    {
        f.open();
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        caller.resize(300, 200);
        caller.show();
        processEvents();
    }
    ~PhotoScreenTest() override { opener.onOpen({}); }

    const db::Database& db() const { return f.db(); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return f.db().scalar(sql, params);
    }

    // Opens the screen of contract C; `act` runs inside its event loop and
    // should end by closing it. One left open is a failure.
    template <class C>
    typename C::Result run(const typename C::Args& args, std::function<void(Screen&)> act)
    {
        opener.onOpen([act](Screen& child) {
            if (child.formName() != QString::fromLatin1(C::name))
                return;
            QPointer<Screen> screen(&child);
            QTimer::singleShot(0, &child, [screen, act] {
                act(*screen);
                if (screen && screen->isVisible()) {
                    ADD_FAILURE() << "the screen stayed open";
                    screen->close();
                }
            });
        });
        auto r = caller.openChild<C>(QStringLiteral("XXXX"), args);
        opener.onOpen({});
        return r;
    }
};

template <class T = QWidget>
T* find(Screen& s, const QString& name)
{
    return widget<T>(&s, name);
}

// The photo file list's words on a host: its three captions and the
// thumbnails button, which each host's own words may differ in.
inline void expectFileListWords(Screen& s, const QStringList& captions, const QString& thumbs)
{
    QStringList labels;
    for (const QLabel* l : s.findChildren<QLabel*>())
        labels << l->text();
    for (const QString& caption : captions)
        EXPECT_TRUE(labels.contains(caption)) << caption.toStdString();
    EXPECT_EQ(find<QPushButton>(s, "cmdThumbs")->text(), thumbs);
}

} // namespace mb::test
