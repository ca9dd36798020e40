#pragma once
// One place that picks the coroutine header: the standard library says whether it has
// <coroutine> (libstdc++, whichever compiler uses it: g++, or clang for the fuzz targets); the
// web toolchain's libc++ 14 has only <experimental/coroutine>.

#include <version>

#if defined(__cpp_lib_coroutine)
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
