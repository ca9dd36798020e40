/*
 * Returns the version text fixed at compile time by SALVO_BUILD_VERSION.
 */
#include "app/BuildVersion.h"

#include "salvo_build_version.h"

namespace salvo {

const char* BuildVersion() { return SALVO_BUILD_VERSION; }

}  // namespace salvo
