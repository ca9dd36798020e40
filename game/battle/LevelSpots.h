#pragma once
// Empty marker components of a level scene that tell the battle builder where things go:
// the sea fields (parent and origin), the environment object, the weather object, and,
// inside the environment object, the opponent character.

#include "engine/core/Component.h"

class IDFieldsSpot : public engine::Component {};
class IDEnvironmentSpot : public engine::Component {};
class IDWheatherSpot : public engine::Component {};
class IDCharacterSpot : public engine::Component {};
