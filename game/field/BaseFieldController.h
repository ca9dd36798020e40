#pragma once
// BaseFieldController: a sea field, a rectangle of water divided into nodes. Every lookup
// works in world axes: columns run along world x, rows along world z, heights are ignored.
// The field object therefore stands with unit scale and without rotation.
//
// Call order: Init(data) once, after the field has been placed; the lookups then see the
// nodes it built. Nodes returned are valid for the call; keep a Ref to hold one longer.
// "None" is a null pointer, in single results and as entries of lists.
//
// The typed forms (GetNodeAs<T> and the others) wrap the virtual operations: each entry is
// converted to T (a node that is not a T becomes null), and predicates and actions receive
// the converted node.

#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "game/records/BattleEnums.h"
#include "game/records/FieldData.h"
#include "game/field/BaseNode.h"

class BaseFieldController : public engine::Component {
 public:
  using NodePredicate = engine::Function<bool(BaseNode*)>;
  using NodeAction = engine::Function<void(BaseNode*)>;

  // The settings the field was initialised with; null before Init.
  const FieldData* Data() const { return data_.Get(); }
  void SetData(const FieldData* data) { data_ = data; }
  // x = number of columns, y = number of rows.
  engine::Vector2Int Size() const { return size_; }
  // The field's area in world units.
  const engine::Bounds& Bounds() const { return bounds_; }

  // The kind of field this class implements.
  virtual EFieldType Type() const = 0;
  // Builds the field's nodes from data; a data of another Type is only stored.
  virtual void Init(const FieldData& data) = 0;

  // The node containing the world point, or null.
  virtual BaseNode* GetNode(engine::Vector3 position) const = 0;
  // The node at a fraction (0..1, clamped) of the field's extent along x and z; an inverse
  // flag measures that fraction from the far edge.
  virtual BaseNode* GetNode(float normalizedX, float normalizedZ, bool inverseX = false,
                            bool inverseZ = false) const = 0;
  // The node at a column and row; an inverse flag mirrors that index across the field.
  virtual BaseNode* GetNode(int fieldX, int fieldZ, bool inverseX = false, bool inverseZ = false) const = 0;

  // The nodes for which the predicate holds, in node order.
  virtual std::vector<BaseNode*> GetNodes(const NodePredicate& predicate) const = 0;
  // One entry per grid sample of the box (GridScale::GetCellPositions), each the node
  // containing the sample or null.
  virtual std::vector<BaseNode*> GetNodes(const engine::Bounds& bounds) const = 0;
  // The same entries handed to the action one by one, in the same order, with no list made.
  virtual void ForEachNode(const engine::Bounds& bounds, const NodeAction& action) const = 0;

  // The nodes around a node within Chebyshev distance depth, without the node itself.
  virtual std::vector<BaseNode*> GetSurroundNodes(const BaseNode* node, int depth = 1) const = 0;
  // The nodes around a group, without the group's own nodes and without repeats, in the
  // order of first appearance. Null entries of the group are skipped.
  virtual std::vector<BaseNode*> GetSurroundNodes(const std::vector<BaseNode*>& nodes, int depth = 1) const = 0;
  // The same nodes written into `out` (cleared first), so that a caller may keep the list.
  virtual void GetSurroundNodes(const std::vector<BaseNode*>& nodes, int depth, std::vector<BaseNode*>& out) const = 0;

  virtual void ForEachNode(const NodeAction& action) const = 0;
  virtual int Count(const NodePredicate& predicate) const = 0;

  // Whether the node is one of this field's nodes.
  virtual bool IsInnerNode(const BaseNode* node) const = 0;
  // Whether the world point lies inside Bounds in x and z, edges included.
  virtual bool IsInnerSpot(engine::Vector3 position) const = 0;

  template <class T>
  T* GetNodeAs(engine::Vector3 position) const {
    return As<T>(GetNode(position));
  }
  template <class T>
  T* GetNodeAs(float normalizedX, float normalizedZ, bool inverseX = false, bool inverseZ = false) const {
    return As<T>(GetNode(normalizedX, normalizedZ, inverseX, inverseZ));
  }
  template <class T>
  T* GetNodeAs(int fieldX, int fieldZ, bool inverseX = false, bool inverseZ = false) const {
    return As<T>(GetNode(fieldX, fieldZ, inverseX, inverseZ));
  }

  template <class T, class Predicate>
    requires std::is_invocable_r_v<bool, Predicate&, T*>
  std::vector<T*> GetNodesAs(Predicate predicate) const {
    return AllAs<T>(GetNodes(NodePredicate([&predicate](BaseNode* n) { return predicate(As<T>(n)); })));
  }
  template <class T>
  std::vector<T*> GetNodesAs(const engine::Bounds& bounds) const {
    return AllAs<T>(GetNodes(bounds));
  }

  template <class T>
  std::vector<T*> GetSurroundNodesAs(const BaseNode* node, int depth = 1) const {
    return AllAs<T>(GetSurroundNodes(node, depth));
  }
  template <class T, class N>
    requires std::is_convertible_v<N*, BaseNode*>
  std::vector<T*> GetSurroundNodesAs(const std::vector<N*>& nodes, int depth = 1) const {
    std::vector<BaseNode*> group(nodes.begin(), nodes.end());
    return AllAs<T>(GetSurroundNodes(group, depth));
  }

  template <class T, class Action>
    requires std::is_invocable_v<Action&, T*>
  void ForEachNode(Action action) const {
    ForEachNode(NodeAction([&action](BaseNode* n) { action(As<T>(n)); }));
  }
  template <class T, class Action>
    requires std::is_invocable_v<Action&, T*>
  void ForEachNode(const engine::Bounds& bounds, Action action) const {
    ForEachNode(bounds, NodeAction([&action](BaseNode* n) { action(As<T>(n)); }));
  }
  template <class T, class Predicate>
    requires std::is_invocable_r_v<bool, Predicate&, T*>
  int Count(Predicate predicate) const {
    return Count(NodePredicate([&predicate](BaseNode* n) { return predicate(As<T>(n)); }));
  }

 protected:
  void SetSize(engine::Vector2Int size) { size_ = size; }
  void SetBounds(const engine::Bounds& bounds) { bounds_ = bounds; }

 private:
  template <class T>
  static T* As(BaseNode* node) {
    static_assert(std::is_base_of_v<BaseNode, T>, "field nodes derive from BaseNode");
    // One of the three casts of the game: a field keeps the nodes its subclass made as
    // BaseNode, and a caller names the kind it looks for; a node of another kind is skipped.
    return dynamic_cast<T*>(node);
  }
  template <class T>
  static std::vector<T*> AllAs(const std::vector<BaseNode*>& nodes) {
    std::vector<T*> out;
    out.reserve(nodes.size());
    for (BaseNode* n : nodes) out.push_back(As<T>(n));
    return out;
  }

  engine::Ref<const FieldData> data_;
  engine::Vector2Int size_{};
  engine::Bounds bounds_{};
};
