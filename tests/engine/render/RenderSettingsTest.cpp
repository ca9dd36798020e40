#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::RenderSettings;

engine::DrawList AFrame() {
  engine::DrawList list;
  list.sky = {0.5f, 0.6f, 0.8f};
  list.meshes.push_back({});
  list.meshes.back().color = {1.0f, 0.5f, 0.2f, 0.55f};
  list.water.color = {0.1f, 0.3f, 0.5f};
  list.quads.push_back({});
  list.quads.back().color = {0.9f, 0.9f, 0.9f, 0.8f};
  return list;
}

class RenderSettingsTest : public salvo_test::EngineTest {};

// The light dims or brightens the world (sky, meshes, water; never their alpha) and leaves
// the interface as it is; an engine reset puts it back to white.
TEST_F(RenderSettingsTest, TheSceneLightTintsTheWorldAndLeavesTheInterface) {
  engine::DrawList untouched = AFrame();
  RenderSettings::ApplyLight(untouched);
  EXPECT_EQ(untouched.meshes[0].color, AFrame().meshes[0].color) << "white light";

  RenderSettings::SetLight({0.5f, 2.0f, 1.0f});
  engine::DrawList lit = AFrame();
  RenderSettings::ApplyLight(lit);
  EXPECT_EQ(lit.sky, (Color{0.25f, 1.2f, 0.8f}));
  EXPECT_EQ(lit.meshes[0].color, (Color{0.5f, 1.0f, 0.2f, 0.55f}));
  EXPECT_EQ(lit.water.color, (Color{0.05f, 0.6f, 0.5f}));
  EXPECT_EQ(lit.quads[0].color, AFrame().quads[0].color);

  engine::EngineRuntime::Reset();
  EXPECT_EQ(RenderSettings::Light(), Color::White());
}

}  // namespace
