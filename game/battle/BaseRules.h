#pragma once
// BaseRules: the abstract base of a level's rule set, with the win and lose notifications.
// DefaultRules (DefaultRules.h) is the game's only rule set. The rules are owned by the
// level's SharedData; they are an engine object, so handles to them read null once the
// level's record is gone.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class SharedData;

class BaseRules : public engine::Object {
 public:

  // Stores the record the first time only.
  virtual void Init(SharedData* sharedData);
  // Starts the level's battle.
  virtual void InvokeStart() = 0;

  void InvokeWin() { onWin.Invoke(); }
  void InvokeLose() { onLose.Invoke(); }

  engine::Event<> onWin;
  engine::Event<> onLose;

 protected:
  engine::Ref<SharedData> data;  // the record that owns this object
  bool isInited = false;
};
