#include "game/scenes/EndScreens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RingSegment.h"
#include "game/meta/Challenge.h"
#include "game/meta/ChallengeTally.h"
#include "game/meta/MonetizationSettings.h"
#include "game/meta/UIRulette.h"
#include "game/presentation/OnLevelEnd.h"
#include "game/presentation/UIChallengeResult.h"
#include "game/presentation/UIFitScreen.h"
#include "game/presentation/UIWheelPointer.h"
#include "game/records/EventsGame.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

constexpr const char* kNoWheelSettings = "EndScreens: no MonetizationSettings; the reward wheel has no zones";

// The callback keeps a Ref and tests it when the event comes, so a screen that is gone by then is
// skipped.
void ShowOnEvent(engine::CallbackList<>& list, engine::SceneObject& screen) {
  engine::Ref<engine::SceneObject> shown(&screen);
  list.Add([shown] {
    if (shown) shown->SetActive(true);
  });
}

// A ring segment filling its parent (the dial): outer radius half the dial's side.
engine::RingSegment* Segment(engine::SceneObject& dial, const char* name, engine::Color color, float inner) {
  auto* segment = Stretch(dial, name)->AddComponent<engine::RingSegment>();
  segment->color = color;
  segment->innerRadius = inner;
  segment->raycastTarget = false;
  return segment;
}

// A disc of the layout's size and colour at `position` from the dial's centre.
engine::RingSegment* Disc(engine::SceneObject& dial, const char* name, const WidgetLayout& layout) {
  WidgetLayout place = layout;
  place.anchor = {0.5f, 0.5f};
  auto* disc = Widget(dial, name, place)->AddComponent<engine::RingSegment>();
  disc->color = layout.color;
  disc->innerRadius = 0.0f;
  disc->raycastTarget = false;
  return disc;
}

// One coloured segment per zone, its label ("x3") in the middle of the segment. Zones are
// dial angles (counter-clockwise); segments count clockwise, so a zone (from, to) is the
// segment (-to, -from).
void BuildZones(engine::SceneObject& dial, const EndScreensLayout& layout, const MonetizationSettings& coins,
                UIWheelPointer& pointer) {
  const WheelZonesLayout& look = layout.zones;
  const float labelRadius = layout.dial.size.y * 0.25f * (1.0f + look.innerRadius);
  for (std::size_t i = 0; i < coins.wheelZones.size(); ++i) {
    const engine::Vector3& zone = coins.wheelZones[i];
    engine::RingSegment* segment = Segment(dial, "Zone", look.colors[i % look.colors.size()], look.innerRadius);
    segment->startDegrees = UIWheelPointer::SegmentDegrees(zone.y);
    segment->endDegrees = segment->startDegrees + (zone.y - zone.x);
    segment->outlineWidth = look.outlineWidth;
    segment->outlineColor = look.outlineColor;
    pointer.zones.emplace_back(segment);
    WidgetLayout place = layout.zoneLabel;
    place.anchor = {0.5f, 0.5f};
    place.position = UIWheelPointer::PointAt((zone.x + zone.y) * 0.5f, labelRadius);
    place.text = layout.zoneLabel.text + std::to_string(static_cast<int>(zone.z));
    Caption(segment->GetSceneObject(), "ZoneLabel", place)->raycastTarget = false;
  }
  pointer.zoneAngles = coins.wheelZones;
  pointer.litBrighten = look.litBrighten;
  pointer.litOutlineWidth = look.litOutlineWidth;
  pointer.litOutlineColor = look.litOutlineColor;
}

// The arrow UIRulette turns sits at the dial's centre; the needle, its hub and the pointer at
// its tip show where it points.
engine::Transform* BuildDial(engine::SceneObject& panel, const EndScreensLayout& layout, const MonetizationSettings* coins) {
  engine::SceneObject* dial = Widget(panel, "Dial", layout.dial);
  engine::SceneObject* arrow = Widget(*dial, "Arrow", WidgetLayout{});
  engine::RingSegment* tip = Disc(*dial, "Pointer", layout.pointer);
  auto* pointer = tip->GetSceneObject().AddComponent<UIWheelPointer>();
  if (coins) BuildZones(*dial, layout, *coins, *pointer);
  pointer->needle = Segment(*dial, "Needle", layout.needle.color, 0.0f);
  pointer->needleWidth = layout.needleWidth;
  Disc(*dial, "Hub", layout.hub);
  tip->GetSceneObject().SetSiblingIndex(dial->ChildCount() - 1);  // the tip over the needle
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

// The advertisement's icon, then the label beside it.
engine::Button* BonusButton(engine::SceneObject& panel, const EndScreensLayout& layout) {
  engine::SceneObject* bonus = ImageWidget(panel, "Bonus", layout.bonusButton);
  auto* button = bonus->AddComponent<engine::Button>();
  ApplyLook(*button, layout.bonusButton.look);
  Caption(*bonus, "BonusAdMark", layout.adIcon);
  WidgetLayout label = layout.bonusButton;
  label.anchor = layout.bonusLabel.anchor;
  label.position = layout.bonusLabel.position;
  label.size = layout.bonusLabel.size;
  Caption(*bonus, "Label", label);
  return button;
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
  wheel->getBonusReward = BonusButton(panel, layout);
}

// A challenge pays nothing (its profile is forgotten): its figures and the ways on from it
// take the wheel's place. The tally counts from the level's start, on the level's host.
void BuildChallengeResult(engine::SceneObject& host, engine::SceneObject& screen, engine::SceneObject& panel,
                          const ChallengeLayout& layout) {
  auto* result = screen.AddComponent<UIChallengeResult>();
  result->tally = host.AddComponent<ChallengeTally>();
  result->figuresLabel = Caption(panel, "ChallengeFigures", layout.figures);
  result->toBeatLabel = Caption(panel, "ChallengeToBeat", layout.toBeat);
  engine::SceneObject* copy = ImageWidget(panel, "CopyLink", layout.copyButton);
  auto* copyButton = copy->AddComponent<engine::Button>();
  ApplyLook(*copyButton, layout.copyButton.look);
  result->copyButton = copyButton;
  result->copyLabel = Label(*copy, layout.copyButton);
  result->playOnButton = ButtonWidget(panel, "PlayOn", layout.playOnButton);
  result->figuresText = layout.figures.text;
  result->toBeatText = layout.toBeat.text;
  result->beatenText = layout.beaten;
  result->copiedText = layout.copied;
}

engine::SceneObject* BuildWin(engine::SceneObject& host, const LevelScreensLayout& screens) {
  const EndScreensLayout& layout = screens.levelEnd;
  engine::SceneObject* screen = Stretch(host, "WinScreen");
  engine::SceneObject* panel = ImageWidget(*screen, "Panel", layout.winPanel);
  panel->AddComponent<UIFitScreen>();  // whole on a phone turned on its side
  Label(*Widget(*panel, "Title", layout.winTitle), layout.winTitle);
  if (Challenge::Active()) {
    BuildChallengeResult(host, *screen, *panel, screens.challenge);
  } else {
    BuildWheel(*screen, *panel, layout);
  }
  screen->SetActive(false);
  return screen;
}

engine::SceneObject* BuildLose(engine::SceneObject& host, const EndScreensLayout& layout) {
  engine::SceneObject* screen = Stretch(host, "LoseScreen");
  engine::SceneObject* panel = ImageWidget(*screen, "Panel", layout.losePanel);
  panel->AddComponent<UIFitScreen>();  // whole on a phone turned on its side
  Label(*Widget(*panel, "Title", layout.loseTitle), layout.loseTitle);
  Caption(*panel, "LoseHint", layout.loseHint);
  EventButton(*panel, "Retry", layout.retryButton, EventsGame::OnRestartPressed);
  screen->SetActive(false);
  return screen;
}

}  // namespace

void EndScreens::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* host = Stretch(canvas, "LevelEnd");
  engine::SceneObject* win = BuildWin(*host, layout);
  engine::SceneObject* lose = BuildLose(*host, layout.levelEnd);
  auto* trigger = host->AddComponent<OnLevelEnd>();
  trigger->delay = layout.levelEnd.delay;
  ShowOnEvent(trigger->winTrigger, *win);
  ShowOnEvent(trigger->loseTrigger, *lose);
}
