/*
 * Centres a row of widgets in two passes over one list: the first adds up widths and gaps, the
 * second moves a left edge along and places each widget.
 */
#include "game/presentation/UIRowLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

void Placed(engine::SceneObject& row, std::vector<engine::RectTransform*>& out) {
  for (std::size_t i = 0; i < row.ChildCount(); ++i) {
    engine::SceneObject* child = row.Child(i);
    if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
    if (auto* rect = child->GetComponent<engine::RectTransform>()) out.push_back(rect);
  }
}

}  // namespace

void UIRowLayout::Arrange() {
  items.clear();
  Placed(GetSceneObject(), items);
  // An empty row is handled apart because size() - 1 is unsigned and would wrap round.
  float width = items.empty() ? 0.0f : spacing * static_cast<float>(items.size() - 1);
  for (const engine::RectTransform* item : items) width += item->sizeDelta.x;
  // Widths 100 and 50 with spacing 10 make 160: the edge starts at -80 and the centres land at -30
  // and 55.
  float left = -width * 0.5f;
  for (engine::RectTransform* item : items) {
    item->anchorMin = item->anchorMax = {0.5f, 0.5f};
    item->pivot = {0.5f, 0.5f};
    item->anchoredPosition = {left + item->sizeDelta.x * 0.5f, 0.0f};
    left += item->sizeDelta.x + spacing;
  }
  items.clear();
}
