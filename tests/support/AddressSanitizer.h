#pragma once

// TOLVARIN_ASAN is set where the address sanitizer is built in: it bounds allocations itself and
// reserves its shadow memory as data, so tests that refuse memory on purpose stand aside there.
#if defined(__SANITIZE_ADDRESS__)
#define TOLVARIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVARIN_ASAN 1
#endif
#endif

// Whether a test program may put its own operator new or thread start in place of the system's
// to make them fail on purpose: not where the sanitizer keeps its own.
#ifdef TOLVARIN_ASAN
inline constexpr bool kSystemCallsReplaceable = false;
#else
inline constexpr bool kSystemCallsReplaceable = true;
#endif
