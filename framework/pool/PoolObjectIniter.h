#pragma once
// PoolObjectIniter: gives the PoolObject of its own scene object a pool id at creation, for
// objects that are placed in a scene rather than made by the pool. The scene object must
// carry a PoolObject; without one an error line is logged.

#include <string>

#include "engine/core/Component.h"

class PoolObjectIniter : public engine::Component {
 public:
  PoolObjectIniter() = default;
  explicit PoolObjectIniter(std::string poolId) : id(std::move(poolId)) {}

  // The editor's reset: the id becomes the scene object's name.
  void Reset();

  std::string id;

 protected:
  void OnCreate() override;
};
