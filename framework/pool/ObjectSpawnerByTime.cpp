/*
 * Places copies through a chain of routines: each places one, waits, then starts its successor.
 * OnUpdate measures the wait so that a resume can finish it.
 */
#include "framework/pool/ObjectSpawnerByTime.h"

#include "engine/core/Time.h"

namespace Core::Pool {

void ObjectSpawnerByTime::BeforeFirstFrame() {
  if (startOnAwake) Spawn();
}

void ObjectSpawnerByTime::OnUpdate() {
  if (!isPaused && isSpawning) timePassed += engine::Time::DeltaTime();
}

void ObjectSpawnerByTime::Spawn() {
  if (isSpawning) return;
  isSpawning = true;
  spawnProcess = StartRoutine(Spawn(kUseDelay, false));
}

engine::Routine ObjectSpawnerByTime::Spawn(float customDelay, bool resume) {
  // Noted before placing, because a spawn listener may stop or pause the spawner during that call.
  const std::uint32_t run = run_;
  if (!resume) {
    timePassed = 0.0f;
    ObjectSpawner::Spawn();
  }
  co_await engine::WaitSeconds{customDelay == kUseDelay ? delay : customDelay};
  if (run != run_) co_return;
  if (isSpawning && !isPaused) spawnProcess = StartRoutine(Spawn(kUseDelay, false));
}

void ObjectSpawnerByTime::SetIsPaused(bool value) {
  if (value == isPaused) return;
  isPaused = value;
  if (!isSpawning) return;
  if (value) {
    ++run_;
    StopRoutine(spawnProcess);
    spawnProcess = {};
  } else {
    // With delay 5 and 2 seconds waited, this waits 3 and places nothing first; timePassed keeps
    // running from 2.
    spawnProcess = StartRoutine(Spawn(delay - timePassed, true));
  }
}

void ObjectSpawnerByTime::StopSpawning() {
  isSpawning = false;
  ++run_;
  StopRoutine(spawnProcess);
  spawnProcess = {};
}

}  // namespace Core::Pool
