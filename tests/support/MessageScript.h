// Answers the program's message boxes in a test: each expected message is given with its answer,
// in order; a message nobody expected fails the test instead of waiting for a user.
#pragma once

#include "foundation/Messages.h"

#include <deque>
#include <functional>
#include <vector>

class MessageScript
{
public:
    MessageScript();
    ~MessageScript();

    // Takes the program's messages again after a test answered them another way for a while.
    void Install();

    // The next message must be this text; it is answered with answer.
    MessageScript& Expect(const Text& text, Answer answer = Answer::Ok);
    // The next message must contain this part of a composed text.
    MessageScript& ExpectContaining(const QString& part, Answer answer = Answer::Ok);
    // Runs look while the message expected last is shown, before it is answered.
    MessageScript& WhileShown(std::function<void()> look);

    // Every message shown so far.
    const std::vector<Message>& Shown() const { return m_shown; }
    // True when every expected message has come.
    bool Done() const { return m_expected.empty(); }

    // The script that takes the program's messages now, if any; a helper that answers some
    // messages itself for a while hands it the others.
    static MessageScript* Current();
    Answer Receive(const Message& message);

private:
    struct Expected
    {
        int id;
        QString text;
        bool partial;
        Answer answer;
        std::function<void()> look;
    };

    std::deque<Expected> m_expected;
    std::vector<Message> m_shown;
};
