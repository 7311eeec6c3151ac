/*
 * Provides a small real screen and a fixture for testing how screens open, close and report to
 * each other. The fixture's factories build and initialise a probe, its session starts with the
 * main form listed, and the probe keeps the codes it receives from closed children, so a test can
 * compare both lists with what it expects.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "support/screen/ScreenTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::test {

// A plain screen with a Close button, a caption and a balloons box; it
// records the codes it acts on when a child has closed.
class ProbeScreen : public Screen {
public:
    ProbeScreen(ScreenContext& context, const QString& name, QWidget* parent = nullptr)
        : Screen(context, name, parent)
    {
        setWindowTitle(name);
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        // Tests find the widgets by these object names, so a renamed one is no longer found.
        close->setObjectName(QStringLiteral("cmdClose"));
        auto* name_ = new QLabel(QStringLiteral("Name"), this);
        name_->setObjectName(QStringLiteral("lblName"));
        auto* balloons = new QCheckBox(QStringLiteral("Balloons"), this);
        balloons->setObjectName(QStringLiteral("chkBalloons"));
        balloons->setChecked(true);
        auto* l = new QVBoxLayout(this);
        l->addWidget(name_);
        l->addWidget(balloons);
        l->addWidget(close);
        wireCloseButton(close);
        resize(300, 200);
    }
    // Kept apart from the constructor, so whoever builds a probe must call it afterwards, as the
    // factory below does.
    void init() { finishInit(); }

    QStringList acted;

protected:
    void onChildClosed(const QString& code) override { acted << code; }
};

// Session, prompter and a scripted opener of probe screens.
class ProtocolTest : public SessionTest {
protected:
    ProtocolTest()
    {
        // The main form is already open, so listed() begins with MAINFORM before a test opens
        // anything.
        session.pfrms = {{QStringLiteral("MAINFORM"), false, nullptr}};
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }
    QStringList listed() const
    {
        QStringList out;
        for (const OpenForm& f : session.pfrms)
            out << f.name;
        return out;
    }
    static ScreenFactory probe(const QString& name)
    {
        // The name is captured by value, because the factory is called after probe() has returned.
        // The parameters passed to it are ignored.
        return [name](ScreenContext& c, const QVariantMap&, QWidget* parent) {
            auto s = std::make_unique<ProbeScreen>(c, name, parent);
            s->init();
            return s;
        };
    }

    ScriptedOpener opener;
    // Built from `opener`, so it must stay declared after it.
    ScreenContext context{session, prompter, opener};
};

} // namespace mb::test
