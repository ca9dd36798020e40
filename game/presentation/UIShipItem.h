#pragma once
// UIShipItem: the icon of one ship in a ships bar. Init tints the image on its own object,
// hides the sunk image and follows the ship's onDestroyed, which shows the sunk image
// exactly when the ship's health is 0 or less. Only the first Init counts, until Release
// lets go of the ship (a bar reusing the icon for another ship). The icon lets go of the
// ship when it is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

class ShipController;

class UIShipItem : public engine::Component {
 public:
  void Init(ShipController* target, engine::Color color);
  void HandleDestroyed(ShipController* target);
  void Release();

  bool IsInited() const { return isInited; }
  ShipController* Ship() const { return ship.Get(); }
  // The sunk image's object is active.
  bool IsShownDestroyed() const;

  engine::Ref<engine::Image> destroyedImage;  // set by the template
  engine::Ref<ShipController> ship;
  bool isInited = false;

 protected:
  void OnDestroy() override;
};
