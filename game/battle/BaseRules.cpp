/*
 * Keeps the first record passed, even a null one, and ignores later calls.
 */
#include "game/battle/BaseRules.h"

#include "game/battle/SharedData.h"

void BaseRules::Init(SharedData* sharedData) {
  if (isInited) return;
  data = sharedData;
  isInited = true;
}
