#pragma once
// ParticleEffect: the playing state of a particle effect on a scene object (nothing is
// drawn yet). Play() starts it, for `duration` seconds of game time or until Stop() when it
// loops; with children, every ParticleEffect under its object starts or stops too.
// Disabling the component (its object going back to a pool, say) stops it.

#include "engine/core/Component.h"

class ParticleEffect : public engine::Component {
 public:
  float duration = 1.0f;  // seconds of one play-through: the effect's main duration
  bool loop = false;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool IsPlaying() const;
  // Times Play() has started this effect.
  int PlayCount() const { return playCount; }

 protected:
  void OnDisable() override;

 private:
  void StartSelf();

  bool playing = false;
  float startTime = 0.0f;
  int playCount = 0;
};
