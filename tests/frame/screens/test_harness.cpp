/*
 * The test support is itself tested here: prompts that no test announced, answers that were not
 * used and widgets that do not exist must each fail the running test. Since such a failure is the
 * wanted result, the calls run inside failuresOf, which catches the failures and returns their
 * texts for checking. The last test drives a modal dialog through the same helpers.
 */
#include "support/screen/ScreenTest.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using namespace mb;
using ::testing::HasSubstr;

namespace {

class HarnessTest : public test::ScreenTest {};

// Runs `act` with test failures caught instead of reported; gives them.
template <class F>
std::vector<std::string> failuresOf(F act)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Failures are caught only while the reporter lives; the inner block ends it before the
        // results are read, so the caller's own expectations report normally again.
        act();
    }
    std::vector<std::string> out;
    for (int i = 0; i < results.size(); ++i)
        out.push_back(results.GetTestPartResult(i).message());
    return out;
}

} // namespace

TEST_F(HarnessTest, UnexpectedPromptsFailTheRunningTest)
{
    // The unscripted question must also answer no: a yes would add a second failure and break the
    // count of one.
    const auto unexpectedQuestion =
        failuresOf([&] { EXPECT_FALSE(prompter.askYesNo("Delete this plant?")); });
    ASSERT_EQ(unexpectedQuestion.size(), 1u);
    EXPECT_THAT(unexpectedQuestion[0], HasSubstr("Delete this plant?"));

    prompter.setMessagesAllowed(false);
    const auto unexpectedMessage = failuresOf([&] { prompter.warn("Plant has been added"); });
    ASSERT_EQ(unexpectedMessage.size(), 1u);
    EXPECT_THAT(unexpectedMessage[0], HasSubstr("unexpected message \"Warning\": Plant has been added"));

    // This answer is queued and no question follows, so verifyDone has one to complain about.
    prompter.answer(Answer::Yes, "Discard");
    const auto unused = failuresOf([&] { prompter.verifyDone(); });
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_THAT(unused[0], HasSubstr("never shown"));

    // Part of the text is enough: "saved" matches "Record saved", even with other messages
    // forbidden.
    prompter.expectMessage("saved");
    EXPECT_TRUE(failuresOf([&] { prompter.warn("Record saved"); }).empty());
}

TEST_F(HarnessTest, ActsOnWidgetsByNameAndDrivesModalDialogs)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* name = new QLineEdit(&dialog);
    name->setObjectName("txtName");
    auto* ok = new QPushButton("OK", &dialog);
    ok->setObjectName("cmdOK");
    layout->addWidget(name);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    // Set up before exec(), which blocks; the steps run once the dialog is open. "Acer" less one
    // Backspace leaves "Ace".
    test::whenModal<QDialog>([](QDialog* d) {
        test::typeText(d, "txtName", "Acer");
        test::pressKey(d, "txtName", Qt::Key_Backspace);
        test::click(d, "cmdOK");
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(name->text(), "Ace");

    // A wrong name gives one failure that quotes it, and the test carries on.
    const auto missing = failuresOf([&] { test::click(&dialog, "cmdNoSuch"); });
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_THAT(missing[0], HasSubstr("cmdNoSuch"));
}
