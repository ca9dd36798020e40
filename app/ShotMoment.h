#pragma once
// ShotMoment: the frame a window run ends on when its screenshot is to show a moment of the
// game rather than a frame count (salvo --screenshot-at). A moment is written
//   NAME[:ARG][+FRAMES]
// NAME is a bus event ("ON_AMMO_HIT", "ON_LEVEL_END", ...) or one of the battle's records
// ("turn_started", "turn_ended", "stage", "launch", "ship_damaged", "ship_destroyed",
// "level_loaded"), as the trace names them. ARG, when given, must match too: the side for
// turns, launches and ships, the stage's number, the level's number, true or false for an
// event raised with a flag ("ON_LEVEL_END:false", a lost level). "shown:OBJECT" is the first
// frame a widget on or under an object of that name draws at least half opaque
// ("shown:LoseScreen"; Poll looks once a frame).
// The run ends FRAMES frames
// (default 0) after the first time the moment happens, so an effect or a screen that follows
// it has time to show.

#include <optional>
#include <string>
#include <string_view>

#include "app/BattleListener.h"

namespace salvo {

class ShotMoment : public BattleListener {
 public:
  static constexpr float kShownAlpha = 0.5f;

  // Nothing when the text is no moment (an empty name, or FRAMES not a whole number).
  static std::optional<ShotMoment> Parse(std::string_view text);

  // Once a frame, for "shown:OBJECT".
  void Poll();
  // The frame the run ends on, once the moment has happened.
  std::optional<long long> EndFrame() const { return endFrame; }

  void OnBusEvent(const SharedData* data, std::string_view name, const Zarn::Eventis::EventisParam& param) override;
  void OnLevelLoaded(const SharedData& data, int level, std::string_view scene) override;
  void OnTurnStarted(const SharedData& data, int side) override;
  void OnTurnEnded(const SharedData& data, int side) override;
  void OnStage(const SharedData& data, int stage) override;
  void OnLaunch(const SharedData& data, int side, const std::vector<CellRef>& targets) override;
  void OnShipDamaged(const SharedData& data, int side, const ShipController& ship) override;
  void OnShipDestroyed(const SharedData& data, int side, const ShipController& ship) override;

 private:
  void Seen(std::string_view what, std::string_view arg);

  std::string name;
  std::string arg;  // empty: any
  int delay = 0;    // frames
  std::optional<long long> endFrame;
};

}  // namespace salvo
