#pragma once

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace mb::test {

// The scripted prompter of a test: a question or dialog nothing was scripted
// for, a script step of another kind, or any prompt while the test's database
// holds its write lock, fails the running test; messages are recorded and
// allowed unless switched off.
class TestPrompter : public ScriptedPrompter {
public:
    TestPrompter()
    {
        setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }
};

} // namespace mb::test
