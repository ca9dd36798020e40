/*
 * Passes the fleet-building phase's calls on to the merging drag, the shop and the coin toss
 * screen, looking each up anew at every call. OnInit has to come before Open is of use, since it
 * hands the drag its record and makes this phase known to the rules.
 */
#include "game/meta/FleetPhase.h"

#include "framework/prefs/PrefsBool.h"
#include "game/battle/DefaultRules.h"
#include "game/battle/SharedData.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/TutorialStageShooting.h"
#include "game/meta/UICoinLogic.h"
#include "game/meta/UIShopLogic.h"

void FleetPhase::OnInit() {
  if (MergeHandles* merge = MergeHandles::Instance()) merge->Init(sharedData.Get());
  if (DefaultRules* rules = sharedData ? sharedData->GameRules() : nullptr) rules->SetFleetPhase(this);
}

void FleetPhase::Open() {
  if (MergeHandles* merge = MergeHandles::Instance()) merge->StartHandles();
  if (UIShopLogic* shop = UIShopLogic::Instance()) shop->Show();
}

void FleetPhase::Close() {
  if (MergeHandles* merge = MergeHandles::Instance()) merge->EndHandles();
  if (UIShopLogic* shop = UIShopLogic::Instance()) shop->Hide();
}

void FleetPhase::HideCoinToss() {
  if (UICoinLogic* coin = UICoinLogic::Instance()) coin->Hide();
}

engine::Event<>& FleetPhase::FightPressed() {
  UIShopLogic* shop = UIShopLogic::Instance();
  return shop ? shop->onFightPressed : noShop;
}

bool FleetPhase::ShootingLessonPassed() const {
  auto* passed = Zarn::HandyPrefs::PrefsBool::Create(TutorialStageShooting::PassedPrefsKey, false);
  // A flag not stored yet starts as false, so a new player still has the lesson ahead.
  return !passed || passed->Value();
}

engine::Component* FleetPhase::FightSender() { return UIShopLogic::Instance(); }
