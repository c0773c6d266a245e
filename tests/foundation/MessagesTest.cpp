#include "foundation/Messages.h"

#include "resources/texts/Common.h"
#include "support/MessageScript.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Fails in the handling of its events as a command gone wrong would.
class FailingHandler : public QObject
{
public:
    static constexpr auto kFails = QEvent::Type(QEvent::User);
    static constexpr auto kRunsOutOfMemory = QEvent::Type(QEvent::User + 1);

    bool event(QEvent* event) override
    {
        if (event->type() == kFails)
            throw std::runtime_error("record vanished");
        if (event->type() == kRunsOutOfMemory)
            throw std::bad_alloc();
        return QObject::event(event);
    }
};

} // namespace

TEST(ReportException, AFailureInAnEventIsReportedAndTheProgramGoesOn)
{
    MessageScript script;
    script.Expect(text::UnexpectedError).Expect(text::OutOfMemory).Expect(text::UnexpectedError);
    FailingHandler handler;
    QEvent fails(FailingHandler::kFails);
    EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &fails));
    QEvent memory(FailingHandler::kRunsOutOfMemory);
    QCoreApplication::sendEvent(&handler, &memory);
    QCoreApplication::postEvent(&handler, new QEvent(FailingHandler::kFails));
    QCoreApplication::processEvents();

    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(script.Shown()[0].icon, Icon::Error);
    EXPECT_EQ(script.Shown()[1].icon, Icon::None);
    EXPECT_EQ(script.Shown()[1].buttons, Buttons::Ok);
}
