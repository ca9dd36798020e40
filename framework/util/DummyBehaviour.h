#pragma once
// DummyBehaviour: an empty component. Code that needs somewhere to run timed routines adds
// one to a scene object of its own; the routines end when that object goes (with its scene,
// for an object of a level scene).
//
//   auto* service = engine::SceneObject::Create("RULES_SERVICE")->AddComponent<DummyBehaviour>();
//   service->StartRoutine(Resolve());

#include "engine/core/Component.h"

class DummyBehaviour : public engine::Component {};
