/*
 * Matches the program's messages, as they come through the message hook, against a queue the test
 * filled beforehand: each takes the front entry and gets its answer, and entries left at
 * destruction fail the test. g_current is the script installed last.
 */
#include "support/MessageScript.h"

#include <gtest/gtest.h>

namespace {

MessageScript* g_current = nullptr;

} // namespace

MessageScript::MessageScript()
{
    Install();
}

MessageScript* MessageScript::Current()
{
    return g_current;
}

void MessageScript::Install()
{
    g_current = this;
    SetMessageHook([this](const Message& message) { return Receive(message); });
}

MessageScript::~MessageScript()
{
    if (g_current == this)
        g_current = nullptr;
    SetMessageHook({});
    EXPECT_TRUE(m_expected.empty())
        << "an expected message did not come: " << m_expected.front().text.toStdString();
}

MessageScript& MessageScript::Expect(const Text& text, Answer answer)
{
    m_expected.push_back({text.id, text.Str(), false, answer, {}});
    return *this;
}

MessageScript& MessageScript::ExpectContaining(const QString& part, Answer answer)
{
    m_expected.push_back({0, part, true, answer, {}});
    return *this;
}

MessageScript& MessageScript::WhileShown(std::function<void()> look)
{
    // Belongs to the entry added last, so an expectation has to come before it.
    m_expected.back().look = std::move(look);
    return *this;
}

Answer MessageScript::Receive(const Message& message)
{
    m_shown.push_back(message);
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
        // ADD_FAILURE does not end the test, so the waiting code still needs an answer its box
        // could give.
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    // Copied and taken off before look runs, so a message that look brings up meets the next
    // entry.
    const Expected expected = m_expected.front();
    m_expected.pop_front();
    const bool matches =
        expected.partial ? message.text.contains(expected.text) : message.text == expected.text;
    EXPECT_TRUE(matches) << "expected message: " << expected.text.toStdString()
                         << "\nshown: " << message.text.toStdString();
    if (expected.look)
        expected.look();
    return expected.answer;
}
