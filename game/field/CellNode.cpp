#include "game/field/CellNode.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

void CellNode::Initialize(BaseFieldController* owner, engine::Vector3 position, engine::Vector2 size,
                          engine::Vector2Int fieldPosition, float pad) {
  if (isInited_) return;
  SetOwner(owner);
  SetFieldPosition(fieldPosition);
  SetState(ECellState::None);
  SetIsRevealed(false);
  PlaceAndTurn(position, size);
  pad_ = pad;
  NarrowVisual();
  onInitialzed.Invoke(this);
  isInited_ = true;
}

// k is drawn from {0, ..., 4}: 4 gives a full turn, so the unturned heading comes up twice as
// often as each other one.
void CellNode::PlaceAndTurn(engine::Vector3 position, engine::Vector2 size) {
  engine::Transform& transform = GetTransform();
  int quarterTurns = engine::Random::Range(0, 5);
  transform.SetPosition(position);
  transform.SetRotation(engine::Quaternion::Euler(0.0f, 90.0f * static_cast<float>(quarterTurns), 0.0f));
  transform.SetLocalScale({size.x, size.x, size.y});
}

// The same fraction of the cell's width comes off both axes of the visual, also when the
// cell is not square.
void CellNode::NarrowVisual() {
  float width = GetTransform().LocalScale().x;
  float fraction = width == 0.0f ? 0.0f : engine::Mathf::Clamp01(pad_ / width);
  engine::Transform* visualTransform = visual.Get();
  if (!visualTransform) return;
  engine::Vector3 scale = visualTransform->LocalScale();
  visualTransform->SetLocalScale({scale.x - fraction, scale.y, scale.z - fraction});
}

bool CellNode::IsInnerSpot(engine::Vector2 spot) const {
  engine::Vector3 centre = Position();
  engine::Vector3 half = GetTransform().LocalScale() * 0.5f;
  return centre.x - half.x <= spot.x && spot.x <= centre.x + half.x && centre.z - half.z <= spot.y &&
         spot.y <= centre.z + half.z;
}

namespace {

// A uniform draw from [centre - half + pad, centre + half - pad]; the centre when the pad
// leaves no room.
float DrawAcross(float centre, float half, float pad) {
  float low = centre - half + pad;
  float high = centre + half - pad;
  return low <= high ? engine::Random::Range(low, high) : centre;
}

}  // namespace

engine::Vector3 CellNode::GetRandomInnerSpot() const {
  engine::Vector3 centre = Position();
  engine::Vector3 half = GetTransform().LocalScale() * 0.5f;
  float x = DrawAcross(centre.x, half.x, pad_);
  float z = DrawAcross(centre.z, half.z, pad_);
  return {x, centre.y, z};
}

void CellNode::SetState(ECellState state) {
  ECellState stored = isRevealed_ ? state : ECellState::None;
  if (stored == state_) return;
  state_ = stored;
  onStateUpdate.Invoke(this);
}

void CellNode::SetIsTargeted(bool targeted) {
  if (targeted == isTargeted_) return;
  isTargeted_ = targeted;
  onTargetedUpdate.Invoke(this);
}

void CellNode::SetIsRevealed(bool revealed) {
  if (revealed == isRevealed_) return;
  isRevealed_ = revealed;
  onRevealedUpdate.Invoke(this);
}
