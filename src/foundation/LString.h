// The program's string: a QString with the formatting and trimming rules that the program's
// texts and stored values rely on.
#pragma once

#include "resources/Text.h"

#include <QString>

#include <variant>
#include <vector>

class LString : public QString
{
public:
    using QString::QString;
    LString() = default;
    LString(const QString& text)
        : QString(text)
    {}
    LString(QString&& text)
        : QString(std::move(text))
    {}
    LString(const Text& text)
        : QString(text.Str())
    {}
    LString(const char16_t* text)
        : QString(QString::fromUtf16(text))
    {}

    // Fills a text of the program with values: the printf conversions %d, %i, %u, %ld, %s, %c,
    // %f, %x and %% (with flags, width and precision) and the numbered places %1 to %9. There is
    // no limit on the length of the result.
    template <typename... Args>
    static LString Format(QStringView format, const Args&... args)
    {
        return FormatList(format, {Argument(args)...});
    }
    template <typename... Args>
    static LString Format(const Text& format, const Args&... args)
    {
        return FormatList(format.Str(), {Argument(args)...});
    }

    // Trimming takes blanks only: control characters are data here (bytes 25 to 31 separate
    // lists, scrambled passwords may hold any byte).
    LString& TrimLeft();
    LString& TrimRight();
    LString& TrimRight(QChar c);
    LString& Trim() { return TrimRight().TrimLeft(); }
    LString Trimmed() const { return LString(*this).Trim(); }

    using Value = std::variant<qlonglong, qulonglong, double, QString>;

private:
    static Value Argument(const QString& value) { return value; }
    static Value Argument(const Text& value) { return value.Str(); }
    static Value Argument(const char16_t* value) { return QString::fromUtf16(value); }
    static Value Argument(QStringView value) { return value.toString(); }
    static Value Argument(QChar value) { return QString(value); }
    static Value Argument(double value) { return value; }
    static Value Argument(float value) { return double(value); }
    template <typename Integer>
    static Value Argument(Integer value) requires std::is_integral_v<Integer>
    {
        if constexpr (std::is_signed_v<Integer>)
            return qlonglong(value);
        else
            return qulonglong(value);
    }

    static LString FormatList(QStringView format, const std::vector<Value>& values);
};
