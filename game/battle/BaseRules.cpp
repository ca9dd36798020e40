#include "game/battle/BaseRules.h"

void BaseRules::Init(SharedData* sharedData) {
  if (isInited) return;
  data = sharedData;
  isInited = true;
}
