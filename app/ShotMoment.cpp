/*
 * Turns the text of a moment into a name, an argument and a delay, then waits for that moment. The
 * bus and battle callbacks, and Poll for widgets, reduce what happened to a name and a text value
 * and hand both to Seen. Seen fixes endFrame at the first match, and later matches leave it alone.
 */
#include "app/ShotMoment.h"

#include <charconv>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Time.h"

namespace salvo {

// The delay is cut off before the argument: "stage:2+30" gives delay 30, then arg "2", then name
// "stage". The first plus splits, so an argument cannot contain one.
std::optional<ShotMoment> ShotMoment::Parse(std::string_view text) {
  ShotMoment moment;
  if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
    const std::string_view frames = text.substr(plus + 1);
    auto [end, problem] = std::from_chars(frames.data(), frames.data() + frames.size(), moment.delay);
    // from_chars stops quietly at the first character that is no digit, so the end test is what
    // rejects "30x". It also accepts a minus sign, hence the range test.
    if (frames.empty() || problem != std::errc() || end != frames.data() + frames.size() || moment.delay < 0) {
      return std::nullopt;
    }
    text = text.substr(0, plus);
  }
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    moment.arg = text.substr(colon + 1);
    text = text.substr(0, colon);
  }
  if (text.empty()) return std::nullopt;
  moment.name = text;
  return moment;
}

void ShotMoment::Poll() {
  if (endFrame || name != "shown" || arg.empty()) return;
  for (const engine::Graphic* graphic : engine::FindComponents<engine::Graphic>()) {
    if (!graphic->Enabled() || graphic->EffectiveColor().a < kShownAlpha) continue;
    // The name may belong to the widget's own object or to any ancestor.
    for (const engine::SceneObject* o = &graphic->GetSceneObject(); o; o = o->Parent()) {
      if (o->Name() == arg) {
        Seen("shown", arg);
        return;
      }
    }
  }
}

void ShotMoment::Seen(std::string_view what, std::string_view value) {
  if (endFrame || what != name || (!arg.empty() && value != arg)) return;
  // Seen at frame 100 with delay 30, the run ends on 130.
  endFrame = static_cast<long long>(engine::Time::FrameCount()) + delay;
}

void ShotMoment::OnBusEvent(const SharedData*, std::string_view event, const Zarn::Eventis::EventisParam& param) {
  // An event without a flag passes an empty value, so it matches only a moment written without an
  // argument.
  const bool* flag = param.TryGet<bool>();
  Seen(event, flag ? (*flag ? "true" : "false") : "");
}

// Numbers are compared as text: "2" matches level 2, "02" does not.
void ShotMoment::OnLevelLoaded(const SharedData&, int level, std::string_view) { Seen("level_loaded", std::to_string(level)); }
void ShotMoment::OnTurnStarted(const SharedData&, int side) { Seen("turn_started", std::to_string(side)); }
void ShotMoment::OnTurnEnded(const SharedData&, int side) { Seen("turn_ended", std::to_string(side)); }
void ShotMoment::OnStage(const SharedData&, int stage) { Seen("stage", std::to_string(stage)); }
void ShotMoment::OnLaunch(const SharedData&, int side, const std::vector<CellRef>&) { Seen("launch", std::to_string(side)); }
void ShotMoment::OnShipDamaged(const SharedData&, int side, const ShipController&) {
  Seen("ship_damaged", std::to_string(side));
}
void ShotMoment::OnShipDestroyed(const SharedData&, int side, const ShipController&) {
  Seen("ship_destroyed", std::to_string(side));
}

}  // namespace salvo
