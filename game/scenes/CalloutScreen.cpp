/*
 * Turns the callouts layout into two displays on the canvas: a stretched layer with a fixed set of
 * word slots, and a banner holder with a panel inside it. Each builder creates its widgets first,
 * then adds the logic component and copies texts, colours and times into it, so no pointer to the
 * layout outlives the build.
 */
#include "game/scenes/CalloutScreen.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/UIBanner.h"
#include "game/presentation/UICallouts.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/CalloutsLayout.h"
#include "game/scenes/CaptionWidget.h"
#include "game/scenes/ScreenWidgets.h"

namespace {

const CalloutsLayout& Layout() { return AuthoredLayout<CalloutsLayout>::Find(CalloutsLayout::AssetName); }

UICallouts::Word WordOf(const WidgetLayout& layout) { return {layout.text, layout.textColor, layout.fontSize}; }

}  // namespace

void CalloutScreen::BuildCallouts(engine::SceneObject& canvas) {
  const CalloutLayout& layout = Layout().callout;
  engine::SceneObject* layer = screen_widgets::Stretch(canvas, "Callouts");
  // A slot can show any of the three words, so font and outline are set once for all of them, from
  // hit; WordOf passes on just the text, colour and size that differ per word.
  WidgetLayout slot = layout.label;
  slot.font = layout.hit.font;
  slot.textOutline = layout.hit.textOutline;
  slot.textOutlineColor = layout.hit.textOutlineColor;
  std::vector<engine::Ref<engine::Text>> slots;
  for (int i = 0; i < kWords; ++i) {
    slots.emplace_back(caption_widget::Caption(*layer, "Word" + std::to_string(i), slot));
  }
  auto* words = layer->AddComponent<UICallouts>();
  words->slots = std::move(slots);
  words->hit = WordOf(layout.hit);
  words->miss = WordOf(layout.miss);
  words->sunk = WordOf(layout.sunk);
  words->seconds = layout.seconds;
  words->rise = layout.rise;
  words->lift = layout.lift;
}

void CalloutScreen::BuildBanner(engine::SceneObject& canvas) {
  const BannerLayout& layout = Layout().banner;
  // The logic goes on the holder and the visuals on a child panel, so the panel can be switched
  // off while UIBanner stays active.
  engine::SceneObject* holder = screen_widgets::Widget(canvas, "Banner", layout.panel);
  engine::SceneObject* panel = screen_widgets::Stretch(*holder, "BannerPanel");
  auto* back = panel->AddComponent<engine::Image>();
  back->color = layout.panel.color;
  back->raycastTarget = false;
  screen_widgets::ApplyLook(*back, layout.panel.look);
  // The holder already carries the panel's anchor and position, so the label is centred inside it.
  // Kept as they are, the default values would hang the label 345 units below the panel's top
  // edge.
  WidgetLayout text = layout.panel;
  text.anchor = {0.5f, 0.5f};
  text.position = {0, 0};
  engine::Text* label = caption_widget::Caption(*panel, "Message", text);
  auto* banner = holder->AddComponent<UIBanner>();
  banner->panel = panel;
  banner->fade = panel->AddComponent<engine::CanvasGroup>();
  banner->label = label;
  banner->yourTurn = {layout.yourTurn, layout.yourTurnColor};
  banner->enemyTurn = {layout.enemyTurn, layout.enemyTurnColor};
  banner->stage = {layout.stage, layout.stageColor};
  banner->portrait = {layout.panel.anchor, layout.panel.position, layout.panel.size};
  banner->landscape = {layout.landscape.anchor, layout.landscape.position, layout.landscape.size};
  banner->seconds = layout.seconds;
  banner->fadeSeconds = layout.fadeSeconds;
  // Starts hidden, since there is no message to show until UIBanner gets one.
  panel->SetActive(false);
}
