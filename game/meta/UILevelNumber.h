#pragma once
// UILevelNumber: at creation, writes "LEVEL " and the running level number of the catalogue
// into the text widget of the same object (nothing without either).

#include "engine/core/Component.h"

class UILevelNumber : public engine::Component {
 public:
  static constexpr const char* Prefix = "LEVEL ";

 protected:
  void OnCreate() override;
};
