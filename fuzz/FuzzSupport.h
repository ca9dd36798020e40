#pragma once
// What every fuzz target shares: a quiet log, the text of an input, and a check that stops
// the run (libFuzzer keeps the input that made it stop).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace salvo_fuzz {

// A content root that does not exist: only the files a target adds are content.
inline constexpr const char* kNoContentFolder = "/nonexistent-salvo-fuzz-content";

// The targets log on purpose (every refused input says why); printing it would only slow
// the run down.
inline void SilenceLog() {
  engine::Log::SetSink([](const engine::LogLine&) {});
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A property the code promises; a broken one aborts like a crash would.
inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace salvo_fuzz
