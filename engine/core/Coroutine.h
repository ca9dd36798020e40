#pragma once
// One place that picks the coroutine header: g++ has <coroutine>, the web toolchain's
// libc++ 14 only <experimental/coroutine>.

#if __has_include(<coroutine>) && (!defined(__clang__) || __clang_major__ >= 15)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
