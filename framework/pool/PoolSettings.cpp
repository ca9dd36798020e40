/*
 * Fills one entry's limits from content, bounding both counts below by 0.
 */
#include "framework/pool/PoolSettings.h"

#include <limits>

#include "engine/assets/ContentReader.h"

namespace Core::Pool {

void PoolSettings::Read(engine::ContentReader& reader) {
  // The upper bound is merely what an int can hold.
  constexpr int most = std::numeric_limits<int>::max();
  reader.Read("preparedInstances", preparedInstances, 0, most);
  reader.Read("maxInstances", maxInstances, 0, most);
  reader.Read("runtimeInstantiante", runtimeInstantiante);
}

}  // namespace Core::Pool
