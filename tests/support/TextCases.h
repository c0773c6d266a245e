// A table of texts and what a text function must make of each.
#pragma once

#include <QString>

#include <gtest/gtest.h>
#include <initializer_list>

struct TextCase
{
    const char16_t* given;
    const char16_t* expected;
};

template <typename Function>
void ExpectEachBecomes(Function&& function, std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(function(QString::fromUtf16(c.given)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.given).toStdString();
}
