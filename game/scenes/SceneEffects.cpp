/*
 * Builds the battle's effects from LevelLayout and ties them to what happens to projectiles and
 * ships. RegisterTemplates registers the hit, miss and sink effects under the same ids the
 * spawners carry, so a spawner's id and its template must stay in step. The other public methods
 * add trigger components and subscribe callbacks that spawn an effect, place a wreck or start a
 * fire. Those callbacks hold Refs and test them on every call, because the objects may be gone by
 * then.
 */
#include "game/scenes/SceneEffects.h"

#include "engine/assets/Templates.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "framework/pool/PoolObject.h"
#include "game/presentation/FXSpawnerController.h"
#include "game/presentation/OnAmmoHit.h"
#include "game/presentation/OnAmmoMiss.h"
#include "game/presentation/OnShipDamaged.h"
#include "game/presentation/ParticleEffect.h"
#include "game/presentation/WreckMarker.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/LevelLayout.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/ShipController.h"

namespace {

// Asked for at each use and not kept, so a template's builder reads the layout when it runs, not
// when it is registered.
const LevelLayout& Layout() { return AuthoredLayout<LevelLayout>::Find(LevelLayout::AssetName); }

// Puts the mesh parts, the particles and the component that runs them on one root. The component
// is returned so that the caller can still set how it loops or starts.
ParticleEffect* AddEffect(engine::SceneObject& root, const EffectLayout& look) {
  auto* effect = root.AddComponent<ParticleEffect>();
  effect->duration = look.duration;
  for (const MeshPartLayout& part : look.parts) part.AddTo(root);
  look.particles.AddTo(root, *effect);
  return effect;
}

// Only the spawned effects get a PoolObject; looping ones use AddEffect directly and stay with
// their owner.
void BuildEffect(engine::SceneObject& root, const EffectLayout& look) {
  root.AddComponent<Core::Pool::PoolObject>();
  AddEffect(root, look);
}

// A looping effect on a child of `parent`, placed at `at`, played by its owner.
ParticleEffect* AddLoopingEffect(engine::SceneObject& parent, const char* name, engine::Vector3 at, const EffectLayout& look) {
  engine::SceneObject* host = engine::SceneObject::Create(name, &parent.GetTransform());
  host->GetTransform().SetLocalPosition(at);
  ParticleEffect* effect = AddEffect(*host, look);
  effect->loop = true;
  return effect;
}

// A spawner of `id` at the object's own place, not parented: the effect stays where it was
// spawned while the object moves on (a projectile goes back to the pool at once).
FXSpawnerController* Spawner(engine::SceneObject& host, const char* id) {
  auto* spawner = host.AddComponent<FXSpawnerController>();
  spawner->Reset();
  spawner->id = id;
  return spawner;
}

// Works for any component with a `trigger` event. The Ref is captured by value, so a spawner that
// is gone turns the callback into nothing.
template <class Trigger>
void SpawnOn(Trigger& trigger, FXSpawnerController& spawner) {
  engine::Ref<FXSpawnerController> ref(&spawner);
  trigger.trigger.Add([ref] {
    if (ref) ref->Spawn();
  });
}

// The box of the ship's hull part (the visual's "Hull" child), in the ship's local units; a
// one-cell box when the ship has none.
engine::Vector3 HullSize(const ShipController& ship) {
  engine::SceneObject* visual = ship.visual.Get();
  // Looks at direct children only, and a null visual ends the loop at once. A "Hull" without a
  // renderer or bounds is passed over, which leads to the fallback size.
  for (std::size_t i = 0; visual && i < visual->ChildCount(); ++i) {
    engine::SceneObject* part = visual->Child(i);
    engine::Bounds box;
    auto* renderer = part->GetComponent<engine::Renderer>();
    if (part->Name() == "Hull" && renderer && renderer->LocalBounds(box)) return box.Size();
  }
  return {1, 0.6f, 0.5f};
}

}  // namespace

void SceneEffects::RegisterTemplates() {
  engine::Templates::Register(HitEffect, [](engine::SceneObject& root) { BuildEffect(root, Layout().hitEffect); });
  engine::Templates::Register(MissEffect, [](engine::SceneObject& root) { BuildEffect(root, Layout().missEffect); });
  engine::Templates::Register(SinkEffect, [](engine::SceneObject& root) { BuildEffect(root, Layout().sinkEffect); });
}

// The projectile carries two spawners, one for each id, so that a hit and a miss each spawn their
// own effect.
void SceneEffects::AddImpacts(engine::SceneObject& projectile, BaseAmmoController& ammo) {
  // With no trail particles the child object is not made at all. Nothing here plays the trail by
  // hand: playOnEnable does it.
  if (Layout().trailEffect.particles.settings.count > 0) {
    AddLoopingEffect(projectile, "Trail", {0, 0, 0}, Layout().trailEffect)->playOnEnable = true;
  }
  auto* hit = projectile.AddComponent<OnAmmoHit>();
  hit->target = &ammo;
  SpawnOn(*hit, *Spawner(projectile, HitEffect));
  auto* miss = projectile.AddComponent<OnAmmoMiss>();
  miss->target = &ammo;
  SpawnOn(*miss, *Spawner(projectile, MissEffect));
}

void SceneEffects::AddSinking(engine::SceneObject& shipRoot, ShipController& ship) {
  auto* damaged = shipRoot.AddComponent<OnShipDamaged>();
  damaged->target = &ship;
  engine::Ref<ShipController> hull(&ship);
  engine::Ref<FXSpawnerController> smoke(Spawner(shipRoot, SinkEffect));
  engine::Ref<WreckMarker> wreck(shipRoot.AddComponent<WreckMarker>());
  damaged->trigger.Add([hull, smoke, wreck] {
    // The trigger also fires for damage the ship survives: at health 0.5 the callback returns
    // here, at 0 it goes on to the smoke and the wreck.
    if (!hull || hull->Health() > 0.0f) return;
    if (smoke) smoke->Spawn();
    // The hull is measured at the sinking, not when the callback is added, so the visual may be
    // built after AddSinking.
    if (wreck) wreck->Place(*hull, HullSize(*hull));
  });
}

// The first damage starts the looping fire; later damage finds it playing and does not restart it.
// A particle count of 0 skips everything, the authored mesh parts included.
void SceneEffects::AddFire(engine::SceneObject& visual, ShipController& ship, engine::Vector3 at) {
  if (Layout().fireEffect.particles.settings.count == 0) return;
  engine::Ref<ParticleEffect> fire(AddLoopingEffect(visual, "Fire", at, Layout().fireEffect));
  auto* damaged = visual.AddComponent<OnShipDamaged>();
  damaged->target = &ship;
  damaged->trigger.Add([fire] {
    if (fire && !fire->IsPlaying()) fire->Play(false);
  });
}
