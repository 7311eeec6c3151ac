#pragma once

#include "platform/prompter/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace mb::test {

// The scripted prompter of the core tests: a question or dialog nothing was
// scripted for fails the running test; messages are recorded.
class TestPrompter : public ScriptedPrompter {
public:
    TestPrompter()
    {
        setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }
    // "title: text" of every prompt of one kind, in order.
    QStringList titled(Kind kind) const
    {
        QStringList out;
        for (const Shown& p : shown())
            if (p.kind == kind)
                out << p.title + QStringLiteral(": ") + p.text;
        return out;
    }
};

} // namespace mb::test
