/*
 * Waits for the level's record and hands over to OnInit once it arrives; repeated Init calls
 * subscribe only once.
 */
#include "game/battle/SharedBehaviour.h"

#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/SharedData.h"
#include "game/records/EventsGame.h"

void SharedBehaviour::Init() {
  if (isInternalInited) return;
  isInternalInited = true;
  EventisOrrinExtension::Subscribe(
      this, EventsGame::OnSharedDataCreated,
      Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& param) { HandleLevelData(param); }),
      true);
}

void SharedBehaviour::HandleLevelData(Zarn::Eventis::EventisParams& param) {
  sharedData = param.GetParamAs<SharedData*>();
  // One record is enough, so the subscription ends before OnInit runs, with sharedData already
  // set.
  EventisOrrinExtension::Unsubscribe(this, EventsGame::OnSharedDataCreated, Zarn::Eventis::EventisFullCallback{});
  isInited = true;
  OnInit();
}
