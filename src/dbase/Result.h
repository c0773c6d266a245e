// A value or the error that prevented it: what engine operations return when they produce
// something.
#pragma once

#include "dbase/Error.h"

#include <utility>
#include <variant>

namespace dbase {

template <typename T>
class Result
{
public:
    Result(T value)
        : m_state(std::move(value))
    {}
    Result(Error error)
        : m_state(std::move(error))
    {}

    bool Ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& operator*() { return std::get<0>(m_state); }
    const T& operator*() const { return std::get<0>(m_state); }
    T* operator->() { return &std::get<0>(m_state); }
    const T* operator->() const { return &std::get<0>(m_state); }

    // The error; an empty one when the result holds a value.
    const Error& GetError() const
    {
        static const Error none;
        return Ok() ? none : std::get<1>(m_state);
    }

private:
    std::variant<T, Error> m_state;
};

} // namespace dbase
