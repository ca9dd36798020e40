/*
 * Runs particle effects frame by frame and checks where their particles are, how many live and
 * what they draw from the random source. The fixture makes an effect with a pool of renderers and
 * keeps plain pointers to them, so tests can read positions, sizes and colours directly. Bursts
 * are checked for their shape and for repeating under the same seed, rate emitters for world space
 * and for leaving the game's random draws alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshPart.h"
#include "game/presentation/ParticleEffect.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class ParticleEffectTest : public salvo_test::EngineTest {
 protected:
  // An effect at `at` with `count` particle renderers under it.
  ParticleEffect* MakeEffect(Vector3 at, int count, ParticleSettings settings) {
    engine::SceneObject* root = engine::SceneObject::Create("effect");
    root->GetTransform().SetPosition(at);
    auto* effect = root->AddComponent<ParticleEffect>();
    // The count follows the number of renderers made below, whatever the settings passed in say.
    settings.count = count;
    effect->settings = settings;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    for (int i = 0; i < count; ++i) {
      renderers.emplace_back(engine::AddMeshPart(*root, "p", {0, 0, 0}, {1, 1, 1}, "", "Box"));
      // The pointer is noted before the list is moved into the effect, which leaves the local list
      // unusable.
      particles.push_back(renderers.back().Get());
    }
    effect->SetParticles(std::move(renderers));
    return effect;
  }
  std::vector<Vector3> Positions() const {
    std::vector<Vector3> out;
    for (engine::Renderer* r : particles) out.push_back(r->GetTransform().Position());
    return out;
  }
  std::vector<engine::Renderer*> particles;
};

ParticleSettings Burst() {
  ParticleSettings s;
  s.lifetime = 0.5f;
  s.speed = {2, 4};
  s.spread = 40;
  s.gravity = 9.8f;
  s.size = {0.4f, 0.0f};
  s.startColor = {1, 0.5f, 0, 1};
  s.endColor = {0.2f, 0.2f, 0.2f, 1};
  return s;
}

TEST_F(ParticleEffectTest, ABurstFliesUpwardWithinItsSpreadAndIsGoneAfterItsLifetime) {
  ParticleEffect* effect = MakeEffect({5, 1, -3}, 8, Burst());
  for (engine::Renderer* r : particles) EXPECT_FALSE(r->Enabled());
  effect->Play();
  EXPECT_EQ(effect->LiveParticles(), 8);
  // Even the slowest, most tilted particle is still above the start: 2 x cos 40 x 0.1 s is about
  // 0.15 up, and gravity takes only about 0.05 off.
  Frames(6);  // 0.1 s
  for (engine::Renderer* r : particles) {
    ASSERT_TRUE(r->Enabled());
    Vector3 offset = r->GetTransform().Position() - Vector3{5, 1, -3};
    float horizontal = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    EXPECT_GT(offset.y, 0.0f);
    // 40 degrees off up at most: tan 40 ~ 0.84 (gravity only bends it further toward level).
    EXPECT_LT(horizontal, offset.y * 0.84f + 0.05f);
    EXPECT_LT(r->GetTransform().LocalScale().x, 0.4f);
    EXPECT_NE(r->InstanceColor(), Burst().startColor);
  }
  // 36 frames in all make 0.6 s, past the 0.5 s lifetime.
  Frames(30);
  EXPECT_EQ(effect->LiveParticles(), 0);
  for (engine::Renderer* r : particles) EXPECT_FALSE(r->Enabled());
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticles) {
  auto run = [this](std::uint64_t seed) {
    // Only the particles of the coming run may be compared, so those of the run before are
    // forgotten first.
    particles.clear();
    engine::Random::Seed(seed);
    MakeEffect({0, 0, 0}, 6, Burst())->Play();
    Frames(10);
    return Positions();
  };
  std::vector<Vector3> first = run(42);
  EXPECT_EQ(run(42), first);
  EXPECT_NE(run(43), first);
}

// A rate emitter on a moving object leaves its particles where they were emitted (world
// space); without world space they ride along with the object.
TEST_F(ParticleEffectTest, AWorldSpaceTrailStaysBehindItsMovingEmitter) {
  // At 60 per second about one particle leaves per frame, and without speed or gravity it moves
  // only if its emitter carries it.
  ParticleSettings trail;
  trail.rate = 60;
  trail.lifetime = 1.0f;
  trail.speed = {0, 0};
  trail.gravity = 0;
  for (bool worldSpace : {true, false}) {
    particles.clear();
    trail.worldSpace = worldSpace;
    ParticleEffect* effect = MakeEffect({0, 0, 0}, 30, trail);
    effect->loop = true;
    effect->Play();
    for (int i = 0; i < 20; ++i) {
      effect->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
      Frames(1);
    }
    // Twenty frames give about 20 particles. None has expired, as only a third of the 1 s lifetime
    // has passed, and the pool of 30 is not used up.
    EXPECT_GE(effect->LiveParticles(), 15);
    EXPECT_LE(effect->LiveParticles(), 21);
    float spanX = 0.0f;
    for (engine::Renderer* r : particles) {
      // The emitter ends at x = 19, so this is how far the farthest particle lies behind it: well
      // over 10 in world space, 0 when they ride along.
      if (r->Enabled()) spanX = std::max(spanX, 19.0f - r->GetTransform().Position().x);
    }
    if (worldSpace) {
      EXPECT_GT(spanX, 10.0f);
    } else {
      EXPECT_NEAR(spanX, 0.0f, 1e-4f);
    }
    effect->GetSceneObject().SetActive(false);
    EXPECT_EQ(effect->LiveParticles(), 0);
  }
}

}  // namespace

// A rate's emissions take nothing from the game's random source, however long the play
// runs: a volley that lands sooner (a skipped flight) leaves the battle's later draws as
// they were.
TEST_F(ParticleEffectTest, ARateTakesNoGameDrawHoweverLongItEmits) {
  ParticleSettings smoke;
  smoke.rate = 30;
  smoke.lifetime = 0.3f;
  auto drawsAfter = [this, &smoke](int frames) {
    particles.clear();
    engine::Random::Seed(7);
    ParticleEffect* effect = MakeEffect({0, 0, 0}, 12, smoke);
    effect->loop = true;
    effect->Play();
    Frames(frames);
    // The next draw after seed 7 shows whether anything was taken in between. Had emission used
    // this source, 90 frames would have shifted it further than 2.
    return engine::Random::NextUInt();
  };
  EXPECT_EQ(drawsAfter(2), drawsAfter(90));
}
