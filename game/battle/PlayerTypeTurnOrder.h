#pragma once
// PlayerTypeTurnOrder: the battle's turn order. Every cycle queues the sides sorted by their
// type (EPlayerType): Human before AI when AscendingOrder is true, AI before Human when it is
// false (the default). The sort is stable, so sides of one type keep the order of the array.
// AscendingOrder is read when a cycle is created; changing it leaves the queued cycle as it is.

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/ITurnOrder.h"
#include "game/battle/PlayerEntity.h"
#include "game/records/BattleEnums.h"

class PlayerTypeTurnOrder : public TurnSystem::ITurnOrder {
 public:
  bool AscendingOrder() const override { return ascendingOrder; }
  void SetAscendingOrder(bool ascending) override { ascendingOrder = ascending; }

  bool IsNextExists() const override {
    return std::any_of(queue.begin(), queue.end(), [](const engine::Ref<PlayerEntity>& r) { return bool(r); });
  }

  void CreateQueue(const std::vector<PlayerEntity*>& objects) override {
    sides.clear();
    for (PlayerEntity* side : objects) {
      if (side) sides.emplace_back(side->Type(), side);
    }
    // A stable insertion sort: a queue holds a few sides, and std::stable_sort would take a
    // buffer from the heap at every cycle.
    const bool ascending = ascendingOrder;
    auto before = [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : b.first < a.first; };
    for (std::size_t i = 1; i < sides.size(); ++i) {
      for (std::size_t j = i; j > 0 && before(sides[j], sides[j - 1]); --j) std::swap(sides[j], sides[j - 1]);
    }
    queue.clear();
    for (const auto& side : sides) queue.emplace_back(side.second);
  }

  PlayerEntity* GetNext() override {
    while (!queue.empty()) {
      PlayerEntity* next = queue.front().Get();
      queue.pop_front();
      if (next) return next;
    }
    return nullptr;
  }

 private:
  std::deque<engine::Ref<PlayerEntity>> queue;
  std::vector<std::pair<EPlayerType, PlayerEntity*>> sides;  // CreateQueue's list, kept for its capacity
  bool ascendingOrder = false;
};
