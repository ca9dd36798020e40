#pragma once
// PlayerTypeTurnOrder: the battle's turn order. Every cycle queues the participants sorted
// by their side type (EPlayerType): Human before AI when AscendingOrder is true, AI before
// Human when it is false (the default). The sort is stable, so participants of one type keep
// the order of the array. AscendingOrder is read when a cycle is created; changing it leaves
// the queued cycle as it is.
//
// The order is written over the participant class that carries the side type
// (PlayerTypeTurnOrderOf<Side>, Side deriving from TurnSystem::ITurnObject with a Type()
// reading an EPlayerType); PlayerTypeTurnOrder is the one over the battle's PlayerEntity,
// so code that creates one includes "game/battle/PlayerEntity.h". Participants of any other
// class have no side type: they are left out of the queue with an error line.

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/records/BattleEnums.h"
#include "game/battle/ITurnOrder.h"

template <class Side>
class PlayerTypeTurnOrderOf : public TurnSystem::ITurnOrder {
 public:
  static constexpr const char* kNotASide = "PlayerTypeTurnOrder: participant is not a side, left out of the queue";

  bool AscendingOrder() const override { return ascendingOrder; }
  void SetAscendingOrder(bool ascending) override { ascendingOrder = ascending; }

  bool IsNextExists() const override {
    return std::any_of(queue.begin(), queue.end(), [](const engine::Ref<TurnSystem::ITurnObject>& r) { return bool(r); });
  }

  void CreateQueue(const std::vector<TurnSystem::ITurnObject*>& objects) override {
    Typed(objects, sides);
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

  TurnSystem::ITurnObject* GetNext() override {
    while (!queue.empty()) {
      TurnSystem::ITurnObject* next = queue.front().Get();
      queue.pop_front();
      if (next) return next;
    }
    return nullptr;
  }

 private:
  using TypedSide = std::pair<EPlayerType, TurnSystem::ITurnObject*>;

  static void Typed(const std::vector<TurnSystem::ITurnObject*>& objects, std::vector<TypedSide>& sides) {
    sides.clear();
    for (TurnSystem::ITurnObject* object : objects) {
      if (!object) continue;
      auto* side = dynamic_cast<Side*>(object);
      if (!side) {
        engine::Log::Error(kNotASide);
        continue;
      }
      sides.emplace_back(side->Type(), object);
    }
  }

  std::deque<engine::Ref<TurnSystem::ITurnObject>> queue;
  std::vector<TypedSide> sides;  // CreateQueue's list, kept for its capacity
  bool ascendingOrder = false;
};

class PlayerEntity;
using PlayerTypeTurnOrder = PlayerTypeTurnOrderOf<PlayerEntity>;
