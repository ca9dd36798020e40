#pragma once
// EndScreens: what the player sees when a level's battle is decided, shown `delay` real
// seconds after "ON_LEVEL_END" by a level-end trigger (OnLevelEnd) on the screens' "LevelEnd"
// object:
//   - a win: "WinScreen" with the reward wheel (UIRulette): the level's reward, the arc of
//     its zones (ring segments with their multipliers, the one under the needle lit) and the
//     swinging needle (UIWheelPointer), "Next" (the plain reward, then the next level) and
//     "Bonus" (a rewarded advertisement for the multiplied reward, with its icon);
//     In a challenge (Challenge) the wheel makes way for UIChallengeResult: "ChallengeFigures",
//     "ChallengeToBeat", "CopyLink" and "PlayOn" (ChallengeLayout), counted by the
//     ChallengeTally on the "LevelEnd" object;
//   - a loss: "LoseScreen" with a one-line hint and "Retry" ("ON_LVLRESTART_PRESSED").
// The wheel's swing and zones come from MonetizationSettings.

class LevelScreensLayout;

namespace engine {
class SceneObject;
}

class EndScreens {
 public:
  static void Build(engine::SceneObject& canvas, const LevelScreensLayout& layout);
};
