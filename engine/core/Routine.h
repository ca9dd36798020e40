#pragma once
// Timed routines: C++20 coroutines hosted on a component.
//
//   Routine Ship::Sail() {
//     co_await WaitSeconds{1.5f};          // game seconds (at least one frame)
//     co_await WaitRealSeconds{0.5f};      // real seconds, not scaled by the time scale
//     co_await NextFrame{};
//     co_await WaitUntil{[this] { return arrived_; }};
//     co_await Turn();                     // another Routine: runs to its end first
//   }
//   RoutineHandle h = StartRoutine(Sail());
//
// Starting runs the routine at once up to its first wait. The waits are checked once
// per frame, after OnUpdate. A routine ends when it returns, when it is stopped, or when
// its host's scene object is deactivated or destroyed.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Function.h"
#include "engine/core/ObjectId.h"

namespace engine {

class Component;
struct RoutineEntry;

struct RoutineHandle {
  std::uint64_t id = 0;
  bool IsNull() const { return id == 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Condition };
  Kind kind = Kind::None;
  std::int64_t sinceFrame = 0;
  double until = 0.0;
  Function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    coro::coroutine_handle<promise_type> parent;
    RoutineEntry* entry = nullptr;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Finished routines stay suspended at their end; the scheduler then resumes the parent
    // (no symmetric transfer: the web target has no tail calls).
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from the BlockRecycler: a routine started every shot allocates nothing
    // once a frame of its size has ended before.
    static void* operator new(std::size_t size) { return BlockRecycler::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockRecycler::Release(frame, size); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine from another one runs it as a nested step of the same routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  Function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

struct RoutineEntry {
  static void* operator new(std::size_t size) { return BlockRecycler::Allocate(size); }
  static void operator delete(void* entry, std::size_t size) noexcept { BlockRecycler::Release(entry, size); }

  std::uint64_t id = 0;
  ObjectId host;
  Routine::Handle root;
  Routine::Handle current;  // innermost running routine of a nest
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// The frame loop's side of routines. Hosts reach it through Component.
class RoutineScheduler {
 public:
  static RoutineHandle Start(const Component& host, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAllOn(ObjectId host);
  static bool IsRunning(RoutineHandle handle);
  static std::size_t RunningCount();
  // Resumes every routine whose wait is over; called once per frame by the frame loop.
  static void ResumeDue();
  // Ends every routine (scene reset in tests, program end).
  static void StopAll();
};

}  // namespace engine
