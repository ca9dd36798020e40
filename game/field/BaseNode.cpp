/*
 * Keeps the owning field as a weak handle and reads the position live.
 */
#include "game/field/BaseNode.h"

#include "engine/core/Transform.h"
#include "game/field/BaseFieldController.h"

void BaseNode::SetOwner(BaseFieldController* owner) { owner_ = owner; }

engine::Vector3 BaseNode::Position() const { return GetTransform().Position(); }
