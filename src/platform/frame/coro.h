// The few coroutine names the routines use, from <coroutine> where the standard library has it and
// from <experimental/coroutine> where it does not yet (libc++ 14 of the web build).
//
// clang 14 (the web build) crashes at -O3 splitting a routine in which a loop that awaits is
// followed by another await: write such a loop as `do { co_await ...; } while (...)`.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace qs::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace qs::coro
#else
#include <experimental/coroutine>
namespace qs::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace qs::coro
#endif
