#pragma once
// CalloutScreen: the battle's passing messages on the level screens' canvas, from the
// CalloutsLayout asset "Callouts" (or its built-in values): the floating words over the cells
// projectiles land on (UICallouts, object "Callouts") and the banner of turns and stages
// (UIBanner, object "Banner"). Neither takes a tap.

namespace engine {
class SceneObject;
}

class CalloutScreen {
 public:
  static constexpr int kWords = 8;  // floating words on screen at once

  // Under the standing displays: the words drift below the top bands.
  static void BuildCallouts(engine::SceneObject& canvas);
  // Over the standing displays.
  static void BuildBanner(engine::SceneObject& canvas);
};
