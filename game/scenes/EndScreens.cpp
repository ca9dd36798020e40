#include "game/scenes/EndScreens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/MonetizationSettings.h"
#include "game/meta/UIRulette.h"
#include "game/presentation/OnLevelEnd.h"
#include "game/presentation/UIFitScreen.h"
#include "game/presentation/UIWheelPointer.h"
#include "game/records/EventsGame.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

constexpr const char* kNoWheelSettings = "EndScreens: no MonetizationSettings; the reward wheel has no zones";

void ShowOnEvent(engine::CallbackList<>& list, engine::SceneObject& screen) {
  engine::Ref<engine::SceneObject> shown(&screen);
  list.Add([shown] {
    if (shown) shown->SetActive(true);
  });
}

// The label's text and the multiplier ("x3") at the middle angle of every zone, inside the
// pointer's circle.
void BuildZoneLabels(engine::SceneObject& dial, const EndScreensLayout& layout, const MonetizationSettings& coins) {
  for (const engine::Vector3& zone : coins.wheelZones) {
    WidgetLayout place = layout.zoneLabel;
    place.anchor = {0.5f, 0.5f};
    place.position = UIWheelPointer::PointAt((zone.x + zone.y) * 0.5f, layout.pointerRadius * 0.62f);
    place.text = layout.zoneLabel.text + std::to_string(static_cast<int>(zone.z));
    Label(*Widget(dial, "Zone", place), place);
  }
}

// The arrow UIRulette turns sits at the dial's centre; the pointer shows where it points.
engine::Transform* BuildDial(engine::SceneObject& panel, const EndScreensLayout& layout, const MonetizationSettings* coins) {
  engine::SceneObject* dial = &Decoration(panel, "Dial", layout.dial)->GetSceneObject();
  if (coins) BuildZoneLabels(*dial, layout, *coins);
  engine::SceneObject* arrow = Widget(*dial, "Arrow", WidgetLayout{});
  engine::Image* tip = Decoration(*dial, "Pointer", layout.pointer);
  auto* pointer = tip->GetSceneObject().AddComponent<UIWheelPointer>();
  pointer->dial = &arrow->GetTransform();
  pointer->radius = layout.pointerRadius;
  return &arrow->GetTransform();
}

void SetSwing(UIRulette& wheel, const MonetizationSettings& coins) {
  wheel.range = coins.wheelRange;
  wheel.zones = coins.wheelZones;
  wheel.curve = engine::Ease::InOutSine;
  wheel.duration = coins.wheelSwingSeconds;
  wheel.delay = coins.wheelBonusDelay;
}

// Without MonetizationSettings (content that lacks it does not pass the start-up check) the
// wheel has no zones and pays the plain reward.
void BuildWheel(engine::SceneObject& screen, engine::SceneObject& panel, const EndScreensLayout& layout) {
  const MonetizationSettings* coins = MonetizationSettings::Instance();
  engine::SceneObject* reward = ImageWidget(panel, "Reward", layout.reward);
  auto* wheel = screen.AddComponent<UIRulette>();
  wheel->currencyLabel = Label(*reward, layout.reward);
  wheel->arrow = BuildDial(panel, layout, coins);
  if (coins) {
    SetSwing(*wheel, *coins);
  } else {
    engine::Log::Warning(kNoWheelSettings);
  }
  wheel->getDefaultReward = ButtonWidget(panel, "Next", layout.nextButton);
  engine::Button* bonus = ButtonWidget(panel, "Bonus", layout.bonusButton);
  Decoration(bonus->GetSceneObject(), "BonusAdMark", layout.adMark);
  wheel->getBonusReward = bonus;
}

engine::SceneObject* BuildWin(engine::SceneObject& host, const EndScreensLayout& layout) {
  engine::SceneObject* screen = Stretch(host, "WinScreen");
  engine::SceneObject* panel = ImageWidget(*screen, "Panel", layout.winPanel);
  panel->AddComponent<UIFitScreen>();  // whole on a phone turned on its side
  Label(*Widget(*panel, "Title", layout.winTitle), layout.winTitle);
  BuildWheel(*screen, *panel, layout);
  screen->SetActive(false);
  return screen;
}

engine::SceneObject* BuildLose(engine::SceneObject& host, const EndScreensLayout& layout) {
  engine::SceneObject* screen = Stretch(host, "LoseScreen");
  engine::SceneObject* panel = ImageWidget(*screen, "Panel", layout.losePanel);
  panel->AddComponent<UIFitScreen>();  // whole on a phone turned on its side
  Label(*Widget(*panel, "Title", layout.loseTitle), layout.loseTitle);
  EventButton(*panel, "Retry", layout.retryButton, EventsGame::OnRestartPressed);
  screen->SetActive(false);
  return screen;
}

}  // namespace

void EndScreens::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* host = Stretch(canvas, "LevelEnd");
  engine::SceneObject* win = BuildWin(*host, layout.levelEnd);
  engine::SceneObject* lose = BuildLose(*host, layout.levelEnd);
  auto* trigger = host->AddComponent<OnLevelEnd>();
  trigger->delay = layout.levelEnd.delay;
  ShowOnEvent(trigger->winTrigger, *win);
  ShowOnEvent(trigger->loseTrigger, *lose);
}
