#pragma once
// BaseNode: one node of a sea field. It knows the field it belongs to, its column and row
// on that field, and its world position (its object's). Subclasses say which world points
// lie on the node. Owner and field position are set by the field when it builds its nodes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"

class BaseFieldController;

class BaseNode : public engine::Component {
 public:
  // The field this node belongs to; null before the field set it or once it is destroyed.
  BaseFieldController* Owner() const { return owner_.Get(); }
  void SetOwner(BaseFieldController* owner);

  // x = column index, y = row index, both from 0.
  engine::Vector2Int FieldPosition() const { return fieldPosition_; }
  void SetFieldPosition(engine::Vector2Int fieldPosition) { fieldPosition_ = fieldPosition; }

  // The node object's world position.
  engine::Vector3 Position() const;

  // A random world point on the node (draws from engine::Random).
  virtual engine::Vector3 GetRandomInnerSpot() const = 0;
  // Whether the point (world x, world z) lies on the node; heights play no part.
  virtual bool IsInnerSpot(engine::Vector2 spot) const = 0;

 private:
  engine::Ref<BaseFieldController> owner_;
  engine::Vector2Int fieldPosition_{};
};
