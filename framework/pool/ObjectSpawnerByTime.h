#pragma once
// ObjectSpawnerByTime: places one copy at once and then one more every `delay` game
// seconds, with pause and resume that keep the time already waited.
//
// Spawn() starts (a second call while spawning does nothing); StopSpawning() ends it.
// Pausing stops the running wait; resuming waits out the rest of the interval
// (delay - time already waited) and then goes on placing every `delay` seconds. With
// startOnAwake the placing starts before the spawner's first frame.
//
// The waits are routines hosted on this component: deactivating its object ends them, and
// placing does not restart by itself when the object is activated again.

#include <cstdint>
#include <limits>

#include "engine/core/Routine.h"
#include "framework/pool/ObjectSpawner.h"

namespace Core::Pool {

class ObjectSpawnerByTime : public ObjectSpawner {
 public:
  // Stands for "wait `delay`" in the timed routine's customDelay.
  static constexpr float kUseDelay = std::numeric_limits<float>::max();

  void Spawn() override;
  // The timed routine: unless resuming, resets the waited time and places one copy; then
  // waits customDelay seconds (`delay` for kUseDelay) and, if still spawning and not paused,
  // starts the next one.
  virtual engine::Routine Spawn(float customDelay, bool resume = false);
  void StopSpawning();

  bool IsPaused() const { return isPaused; }
  void SetIsPaused(bool value);
  float Delay() const { return delay; }
  void SetDelay(float seconds) { delay = seconds; }
  bool IsSpawning() const { return isSpawning; }
  // Game seconds waited since the last placement, paused time excluded.
  float TimePassed() const { return timePassed; }

  bool startOnAwake = false;

 protected:
  void BeforeFirstFrame() override;
  void OnUpdate() override;

  float delay = 0.0f;
  engine::RoutineHandle spawnProcess;
  float timePassed = 0.0f;
  bool isPaused = false;
  bool isSpawning = false;

 private:
  // Changes whenever the running routine is stopped, so that one started by a handler of
  // its own placement (before its handle is stored) ends instead of starting a second chain.
  std::uint32_t run_ = 0;
};

}  // namespace Core::Pool
