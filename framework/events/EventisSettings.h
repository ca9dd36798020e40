#pragma once
// EventisSettings: the event bus's settings asset. Without an authored asset an in-memory
// one with every field false is used.

#include "framework/singletons/ScriptableSingleton.h"

namespace Zarn::Eventis {

class EventisSettings : public OrrinSingleton::ScriptableSingleton<EventisSettings> {
 public:
  static constexpr OrrinSingleton::ScriptableSingletonAttribute singletonDeclaration{true, "Zarn/Shared/Resources/"};

  // Whether the event log writes the bus's traffic (read once per run by EventisLogger).
  bool IsLogging() const { return isLogging; }
  // Editor visibility of the helpers the bus adds; no effect at run time.
  bool ShowHelper() const { return showHelper; }

  void Read(engine::ContentReader& reader) override;

  bool isLogging = false;
  bool showHelper = false;
};

}  // namespace Zarn::Eventis
