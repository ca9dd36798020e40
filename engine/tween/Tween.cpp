// The Tween handle's options and controls; each resolves the id first and does nothing
// once the tween has ended.
#include "engine/tween/Tween.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Options write fields of the entry that are read when the tween starts or steps, while kills,
// target binding and the default ease are passed on to TweenManager. The handle holds only an id
// and looks the entry up anew in each call, so no pointer to an ended tween is kept. Copies of a
// handle therefore act on the same tween.
TweenEntry* Tween::Entry() const { return TweenManager::Find(id_); }

Tween& Tween::SetEase(Easing easing) {
  // Rotation tweens and sequences read the easing at every Render, so a change midway applies from
  // the next step and can make the value jump.
  if (TweenEntry* e = Entry()) e->easing = std::move(easing);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenEntry* e = Entry();
  if (e && !e->started) {
    // The comparison also turns NaN into 0. Both fields are set together so that a second SetDelay
    // replaces the first instead of adding to it.
    e->delay = seconds > 0.0f ? seconds : 0.0f;
    e->delayLeft = e->delay;
  }
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenEntry* e = Entry()) {
    // InfiniteLoops and the loop count need one clean form: -5 becomes -1, 0 becomes 1, and 3
    // stays 3.
    e->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    e->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenEntry* e = Entry()) e->relative = relative;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (TweenEntry* e = Entry()) e->unscaledTime = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const Object& target, TweenLink link) {
  if (TweenEntry* e = Entry()) {
    TweenManager::BindTarget(*e, target);
    // Each call overwrites the link, so a later SetTarget without a link argument goes back to
    // ending on destruction only.
    e->killOnDeactivate = link == TweenLink::KillOnDeactivate;
  }
  return *this;
}

Tween& Tween::SetTarget(const Transform& target, TweenLink link) { return SetTarget(target.OwnerObject(), link); }

Tween& Tween::OnStart(Function<void()> callback) {
  if (TweenEntry* e = Entry()) e->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Function<void()> callback) {
  if (TweenEntry* e = Entry()) e->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Function<void()> callback) {
  if (TweenEntry* e = Entry()) e->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Function<void()> callback) {
  if (TweenEntry* e = Entry()) e->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Function<void()> callback) {
  if (TweenEntry* e = Entry()) e->onKill = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (TweenEntry* e = Entry()) e->playing = false;
}

void Tween::Play() {
  if (TweenEntry* e = Entry()) e->playing = true;
}

void Tween::Kill(bool complete) {
  TweenEntry* e = Entry();
  if (!e) return;
  if (complete) {
    TweenManager::Complete(*e);
  } else {
    TweenManager::Kill(*e);
  }
}

bool Tween::IsActive() const { return Entry() != nullptr; }

bool Tween::IsPlaying() const {
  // Climbs from a member through nested sequences and stops at the first paused one; a parent that
  // is no longer found leaves e null, which reads as not playing.
  TweenEntry* e = Entry();
  while (e && e->playing && e->parent != 0) e = TweenManager::Find(e->parent);
  return e && e->playing;
}

float Tween::Duration() const {
  TweenEntry* e = Entry();
  return e ? e->Duration() : 0.0f;
}

float Tween::Elapsed() const {
  TweenEntry* e = Entry();
  return e ? static_cast<float>(e->elapsed) : 0.0f;
}

int Tween::CompletedLoops() const {
  TweenEntry* e = Entry();
  // The index of the current loop equals the number of loops passed; it goes down again when a
  // sequence moves a member backwards.
  return e ? e->loop : 0;
}

int Tween::KillTweensOf(const Object& target, bool complete) {
  return TweenManager::KillTweensOf(target.Id(), complete);
}

int Tween::KillTweensOf(const Transform& target, bool complete) {
  return KillTweensOf(target.OwnerObject(), complete);
}

int Tween::CountTweensOf(const Object& target) { return TweenManager::CountTweensOf(target.Id()); }

void Tween::KillAll(bool complete) { TweenManager::KillAll(complete); }

int Tween::ActiveCount() { return TweenManager::ActiveCount(); }

void Tween::SetDefaultEase(Easing easing) { TweenManager::SetDefaultEasing(std::move(easing)); }

}  // namespace engine
