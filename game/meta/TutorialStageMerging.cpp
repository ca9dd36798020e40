/*
 * Runs the merge lesson as a chain of callbacks. HandleLevelStart prepares the fleet and locks
 * touches and buttons, StartDemonstration plays a scripted drag, StartPlayerTurn gives control
 * back, and OnFleetChanged ends the stage. The steps follow one another through delays and tween
 * callbacks, which test the captured stage before using it. ComputeEnds has to succeed before
 * RunHandMotion, which moves between the points it stores. When no pair is found after the locks
 * are set, they are released again.
 */
#include "game/meta/TutorialStageMerging.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/InputData.h"
#include "framework/input/TouchInputHandler.h"
#include "framework/pool/PoolObject.h"
#include "framework/util/DelayAction.h"
#include "game/battle/DefaultRules.h"
#include "game/records/EventsGame.h"
#include "game/records/GameSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/ships/PlayerData.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/UIFightButton.h"
#include "game/meta/UIShipBuyButton.h"
#include "game/meta/UIShopLogic.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsManager.h"

namespace {

// Null when the settings or the named record is missing; callers test this before they touch the
// fleet.
PlayerData* Fleet() {
  GameSettings* settings = GameSettings::Instance();
  return settings ? engine::AssetDatabase::Find<PlayerData>(settings->PlayerDataName()) : nullptr;
}

}  // namespace

void TutorialStageMerging::OnStageInit() {
  // Set at the start, not at the end, so a level left halfway does not bring the lesson back.
  if (passed) passed->SetValue(true);
  input = engine::FindComponent<TouchInputHandler>(true);
  canvasSize = CanvasSize();
  engine::Ref<TutorialStageMerging> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelStart, Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (self) self->HandleLevelStart();
                                   }));
}

void TutorialStageMerging::HandleLevelStart() {
  // A level whose fight began without the fleet phase (the rules press Fight while the
  // shooting lesson is not passed) has no time for this lesson: its steps would change the
  // fleet in the battle.
  UIShopLogic* shop = UIShopLogic::Instance();
  if (!shop || !shop->GetSceneObject().ActiveInHierarchy()) {
    engine::Log::Warning(kNoFleetPhase, this);
    GetSceneObject().SetActive(false);
    return;
  }
  // The pair waits for the demonstration untouched: a drag of the player's own in the delay
  // would merge it away before it is shown.
  if (TouchInputHandler* handler = input.Get()) handler->SetReceiveUserControll(false);
  GiveMergePair();
  // Both held until the player's own merge: the demonstrated merge and the fleet it leaves
  // would otherwise open them, and a fight begun in the pause would run the lesson's next
  // steps in the battle.
  HoldButtons(true, true);
  engine::Ref<TutorialStageMerging> self(this);
  DelayAction::Call([self] {
    if (self) self->StartDemonstration();
  }, tutorDelay);
}

// Compares each ship with those after it, so deck counts 3, 1, 2, 1 give the indices 1 and 3. On
// false, first has run to the size of the list, so the indices must not be used.
bool TutorialStageMerging::FindMergePair(const std::vector<ShipController*>& ships, std::size_t& first, std::size_t& second) {
  for (first = 0; first < ships.size(); ++first) {
    for (second = first + 1; second < ships.size(); ++second) {
      if (MergeHandles::DecksOf(*ships[first]) == MergeHandles::DecksOf(*ships[second])) return true;
    }
  }
  return false;
}

void TutorialStageMerging::GiveMergePair() {
  PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr;
  if (!human) return;
  std::size_t first = 0;
  std::size_t second = 0;
  const std::vector<ShipController*> ships = human->Ships();
  if (FindMergePair(ships, first, second)) return;
  // A one-deck ship already there needs one partner; otherwise two new ones make the pair.
  const bool hasOneDeck = std::any_of(ships.begin(), ships.end(), [](ShipController* ship) { return MergeHandles::DecksOf(*ship) == 1; });
  engine::Log::Warning(kGivenShips, this);
  // No two ships match at this point, so at most one has a single deck. A fleet of 1 and 3 decks
  // gets one ship, a fleet of 2 and 3 gets two, and the old ships stay.
  AddOneDeckShips(hasOneDeck ? 1 : 2, false);
}

void TutorialStageMerging::AddOneDeckShips(int count, bool replace) {
  PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr;
  PlayerData* fleet = Fleet();
  ShipsManager* catalogue = ShipsManager::Instance();
  DefaultRules* rules = sharedData ? sharedData->GameRules() : nullptr;
  // Checked before anything is stored, so that a missing part cannot leave ships in the record
  // that were never placed on the field.
  if (!human || !fleet || !catalogue || !rules) {
    engine::Log::Error("TutorialStageMerging: the fleet cannot be replaced", this);
    return;
  }
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) {
    std::string id = catalogue->GetRandomShip(1);
    // An empty id is dropped, so fewer than count ships may be added; ComputeEnds then finds out
    // whether a pair exists.
    if (!id.empty()) ids.push_back(id);
  }
  std::vector<std::string> stored = replace ? std::vector<std::string>{} : fleet->Ships();
  stored.insert(stored.end(), ids.begin(), ids.end());
  fleet->StoreShips(stored);
  placer = std::make_unique<RandomShipPlacer>(rules->SpotValidator());
  // Only the new ids are placed. Ships kept from before already stand on the field, though the
  // stored list names them as well.
  human->AddShips(placer->PlaceShips(human->Field(), ids));
}

// Called anew for each turn, because the fleet is replaced between the demonstration and the
// player's turn and the old points no longer fit.
bool TutorialStageMerging::ComputeEnds() {
  PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr;
  std::vector<ShipController*> ships = human ? human->Ships() : std::vector<ShipController*>{};
  std::size_t a = 0;
  std::size_t b = 0;
  if (!FindMergePair(ships, a, b)) {
    engine::Log::Error(kTooFewShips, this);
    return false;
  }
  const engine::Vector3 first = ships[a]->GetTransform().Position();
  const engine::Vector3 second = ships[b]->GetTransform().Position();
  from = CanvasPosition(first, canvasSize) + handleOffset;
  to = CanvasPosition(second, canvasSize) + handleOffset;
  // The offset above shifts only the drawn hand. The screen points stay on the ships, which the
  // simulated drag has to hit.
  screenFrom = ScreenPosition(first);
  screenTo = ScreenPosition(second);
  return true;
}

void TutorialStageMerging::StartDemonstration() {
  if (TouchInputHandler* handler = input.Get()) handler->SetReceiveUserControll(false);
  if (!ComputeEnds()) {
    // With no drag there is no later step to give control back, so touches and buttons are
    // released here.
    if (TouchInputHandler* handler = input.Get()) handler->SetReceiveUserControll(true);
    HoldButtons(false, false);
    return;
  }
  PlaceHand(from);
  ShowHand(true);
  // The drag starts while the hand is still shrinking on the first ship; the Continue steps follow
  // once the move plays.
  SendInput(static_cast<int>(EInputState::Start), screenFrom);
  RunHandMotion(false, true);
}

void TutorialStageMerging::SendInput(int state, engine::Vector3 end) {
  // The start point stays on the first ship for all three states and only the end point travels.
  // For Start the two are the same.
  InputData::ProcessInput(static_cast<EInputState>(state), screenFrom, end, this, EInputSource::Lesson);
}

// One cycle shrinks the hand to scaleFactor, as if pressing, and then moves it from the first ship
// to the second. With simulate the move also sends the drag and leads on to the player's turn;
// with repeat another cycle is scheduled.
void TutorialStageMerging::RunHandMotion(bool repeat, bool simulate) {
  engine::RectTransform* hand = handle.Get();
  // Clears what an earlier cycle left on the hand, which would otherwise compete with the new
  // tweens for its scale and position.
  StopHandTweens();
  engine::Ref<TutorialStageMerging> self(this);
  engine::Ref<engine::RectTransform> handRef(hand);
  // The held move: a fraction 0..1 of the way from `from` to `to`.
  engine::Tween move = engine::Tween::Value<float>(0.0f, 1.0f, handleDuration, [self, handRef](float t) {
    TutorialStageMerging* stage = self.Get();
    if (!stage) return;
    if (engine::RectTransform* h = handRef.Get()) h->anchoredPosition = stage->from + (stage->to - stage->from) * t;
  });
  // Sharing the hand's transform as target lets StopHandTweens end the move together with the
  // scaling.
  if (hand) move.SetTarget(hand->GetTransform());
  // Held until the shrinking completes, so the hand does not slide away while it is still
  // pressing.
  move.Pause();
  if (simulate) {
    move.OnUpdate([self, move]() mutable {
      TutorialStageMerging* stage = self.Get();
      if (!stage) return;
      // A duration of 0 counts as finished, which avoids dividing by it. The clamp keeps the drag
      // from passing the second ship.
      float t = move.Duration() > 0.0f ? move.Elapsed() / move.Duration() : 1.0f;
      if (t > 1.0f) t = 1.0f;
      stage->SendInput(static_cast<int>(EInputState::Continue), stage->screenFrom + (stage->screenTo - stage->screenFrom) * t);
    });
    move.OnComplete([self] {
      TutorialStageMerging* stage = self.Get();
      if (!stage) return;
      // Sent with the exact target, since the last Continue need not have landed on it. The delay
      // that follows leaves the merged fleet on view before it is replaced.
      stage->SendInput(static_cast<int>(EInputState::End), stage->screenTo);
      stage->ShowHand(false);
      DelayAction::Call([self] {
        if (self) self->StartPlayerTurn();
      }, stage->tutorDelay);
    });
  }
  if (hand) {
    // The previous cycle leaves the hand shrunk and at the second ship, so both are set back
    // before the next one.
    hand->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    hand->anchoredPosition = from;
  }
  if (repeat && GetSceneObject().ActiveInHierarchy()) {
    // With the default times a cycle lasts 1 + 0.25 = 1.25 seconds, so the next begins as the move
    // ends. The handle is kept for OnFleetChanged to abort.
    nextCycle = DelayAction::Call([self] {
      if (self && self->GetSceneObject().ActiveInHierarchy()) self->RunHandMotion(true, false);
    }, handleDuration + scaleDuration);
  }
  // Without a hand there is no scaling to wait for, so the move plays at once. The simulated drag
  // still runs and the lesson still reaches the player's turn.
  if (!hand) {
    move.Play();
    return;
  }
  engine::Tween::LocalScale(hand->GetTransform(), scaleFactor, scaleDuration)
      .SetEase(curve)
      .SetTarget(hand->GetTransform())
      .OnComplete([move]() mutable { move.Play(); });
}

void TutorialStageMerging::StartPlayerTurn() {
  if (TouchInputHandler* handler = input.Get()) handler->SetReceiveUserControll(true);
  // Must come before the subscription below: replacing the fleet stores it too, and the stage
  // would take its own write for the player's merge and end at once.
  ReplaceFleet();
  playerShips = Zarn::HandyPrefs::PrefsString::Create(PlayerData::Key);
  engine::Ref<TutorialStageMerging> self(this);
  if (Zarn::HandyPrefs::PrefsString* ships = playerShips.Get()) {
    fleetToken = ships->OnValueChanged.Add([self](const std::string&, const std::string&) {
      if (self) self->OnFleetChanged();
    });
  }
  // The player merges next; buying instead ends the lesson too.
  HoldButtons(true, false);
  if (!ComputeEnds()) {
    // Without a pair the stage ends as if the fleet had changed, which also drops the subscription
    // just made and releases the fight button.
    OnFleetChanged();
    return;
  }
  ShowHand(true);
  RunHandMotion(true, false);
}

void TutorialStageMerging::ReplaceFleet() {
  PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr;
  PlayerData* fleet = Fleet();
  if (!human || !fleet) {
    engine::Log::Error("TutorialStageMerging: the fleet cannot be replaced", this);
    return;
  }
  for (ShipController* ship : human->Ships()) {
    // Taken off the side before its object is destroyed, so the side does not keep a ship that is
    // going away.
    human->RemoveShip(ship);
    engine::SceneObject::Destroy(&ship->GetSceneObject());
  }
  // The record goes from the old fleet to the new pair in one write.
  AddOneDeckShips(2, true);
}

void TutorialStageMerging::OnFleetChanged() {
  // Unsubscribing comes first, so a further fleet change cannot end the stage twice.
  if (Zarn::HandyPrefs::PrefsString* ships = playerShips.Get()) ships->OnValueChanged.Remove(fleetToken);
  fleetToken = 0;
  // The waiting cycle is dropped before the tweens are stopped, so it cannot set the hand moving
  // again.
  DelayAction::Abort(nextCycle);
  StopHandTweens();
  ShowHand(false);
  HoldButtons(false, false);
  GetSceneObject().SetActive(false);
}

void TutorialStageMerging::HoldButtons(bool fight, bool buy) {
  if (UIFightButton* button = playButton.Get()) button->SetHeld(fight);
  if (UIShipBuyButton* button = buyButton.Get()) button->SetHeld(buy);
}

void TutorialStageMerging::OnDestroy() {
  // The token is non-zero only while subscribed, so this acts when the stage is destroyed during
  // the player's turn. The preference value is shared and can outlive the stage, and would
  // otherwise keep its callback.
  if (Zarn::HandyPrefs::PrefsString* ships = playerShips.Get(); ships && fleetToken) ships->OnValueChanged.Remove(fleetToken);
  fleetToken = 0;
}
