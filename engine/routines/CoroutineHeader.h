// Picks the coroutine header: the standard one, or the experimental one of the web toolchain's
// clang 14 libc++. Everything else names engine::coro only.
#pragma once

#if defined(__clang__) && defined(_LIBCPP_VERSION) && __clang_major__ < 15 && __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#else
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#endif
