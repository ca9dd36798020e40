#pragma once
// SharedBehaviour: base of the level scene's components that need the level's SharedData.
//
// Call order: the level controller calls Init() on every SharedBehaviour of the scene
// (inactive ones included) before it announces the record; Init subscribes, once per
// component, to "ON_SHAREDDATA_CREATED" with a subscription that keeps receiving while the
// component's object is inactive. The announcement delivers the record: HandleLevelData
// stores it, unsubscribes, marks the component inited and calls OnInit(). A component
// created after the announcement, or never given Init(), stays uninited.
//
// The record is owned by the level (LevelController::Data); sharedData is a weak handle to
// it and reads null once the record is gone.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/EventisParams.h"

class SharedData;

class SharedBehaviour : public engine::Component {
 public:
  // Subscribes to "ON_SHAREDDATA_CREATED"; a second call does nothing.
  void Init();
  // Handler of "ON_SHAREDDATA_CREATED": the parameter is the level's SharedData*.
  void HandleLevelData(Zarn::Eventis::EventisParams& param);

  // True once the record was delivered.
  bool IsInited() const { return isInited; }
  SharedData* GetSharedData() const { return sharedData.Get(); }

 protected:
  // The derived component's own set-up; sharedData is set when it runs.
  virtual void OnInit() {}

  engine::Ref<SharedData> sharedData;
  bool isInternalInited = false;

 private:
  bool isInited = false;
};
