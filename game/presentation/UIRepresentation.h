#pragma once
// UIRepresentation: a ship kind's look for screens (a label and three sprites by asset
// name). Authored content only; no game code reads it.

#include <string>

#include "engine/core/Component.h"

class UIRepresentation : public engine::Component {
 public:
  const std::string& Label() const { return label; }
  const std::string& ShipVisual() const { return shipVisual; }
  const std::string& ShipBack() const { return shipBack; }
  const std::string& ShipOutline() const { return shipOutline; }

  // Set by the template.
  std::string label;
  std::string shipVisual;
  std::string shipBack;
  std::string shipOutline;
};
