#pragma once
// CoinTossScreen: the coin toss (UICoinLogic, hidden at creation): the coin, whose animator
// takes the toss's "Head" and "Tail" triggers (its state is then the side that came up), and
// the head and tail buttons. Nothing in the game shows it; the rules hide it when the turns start.

class LevelScreensLayout;

namespace engine {
class SceneObject;
}

class CoinTossScreen {
 public:
  static void Build(engine::SceneObject& canvas, const LevelScreensLayout& layout);
};
