/*
 * Holds the looks of the four kinds of weather and lets content adjust them. The constructor fills
 * kinds with built-in looks, Read changes them in place by name, and Find serves them by the same
 * name. skyPaths runs parallel to kinds and remembers where the file named a sky, so that Validate
 * can point at the right entry when no material library has it.
 */
#include "game/scenes/WeatherLayout.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "engine/render/MaterialLibrary.h"
#include "game/scenes/LayoutReading.h"

namespace {

// World units over the sea's rest level: under the fields' revealed tiles.
constexpr float kCrestLimit = 0.22f;

// Sets only the crest limit; all else, the name included, comes from WeatherLook's own defaults,
// and Find depends on that name being "Clear".
WeatherLook Clear() {
  WeatherLook look;
  look.sea.crestLimit = kCrestLimit;
  return look;
}

WeatherLook Overcast() {
  WeatherLook look;
  look.name = "Overcast";
  look.sky = "SkyOvercast";
  look.light = {0.86f, 0.88f, 0.92f};
  // The list replaces the whole sea state, so the crest limit has to be given again or the waves
  // could rise over the tiles.
  look.sea = {1.2f, 1.15f, 1.1f, kCrestLimit};
  look.rain.drops = 20;
  look.rain.fallSpeed = 9.0f;
  look.rain.wind = {0.6f, 0.3f};
  look.rain.streak = {0.03f, 0.5f};
  look.rain.color = {0.86f, 0.9f, 0.95f};
  return look;
}

WeatherLook Rain() {
  WeatherLook look;
  look.name = "Rain";
  look.sky = "SkyRain";
  look.light = {0.78f, 0.8f, 0.86f};
  look.sea = {1.45f, 1.25f, 1.25f, kCrestLimit};
  look.rain.drops = 60;
  look.rain.fallSpeed = 14.0f;
  look.rain.wind = {2.5f, 0.8f};
  look.rain.streak = {0.04f, 0.8f};
  look.rain.color = {0.86f, 0.9f, 0.95f};
  return look;
}

WeatherLook Storm() {
  WeatherLook look;
  look.name = "Storm";
  look.sky = "SkyStorm";
  look.light = {0.64f, 0.66f, 0.74f};
  look.sea = {1.8f, 1.4f, 1.5f, kCrestLimit};
  look.rain.drops = 90;
  look.rain.fallSpeed = 18.0f;
  look.rain.wind = {5.0f, 1.5f};
  look.rain.streak = {0.045f, 1.0f};
  look.rain.color = {0.9f, 0.93f, 0.98f};
  // Of the four kinds only this one sets a lightning interval.
  look.lightning.interval = {4.0f, 11.0f};
  return look;
}

void ReadSea(engine::ContentReader& reader, engine::SeaState& sea) {
  reader.ReadObject("sea", [&sea](engine::ContentReader& r) {
    r.Read("amplitude", sea.amplitude, 0.0f, 4.0f);
    r.Read("steepness", sea.steepness, 0.0f, 4.0f);
    r.Read("speed", sea.speed, 0.1f, 4.0f);
    r.Read("crestLimit", sea.crestLimit, 0.0f, 10.0f);
    r.Finish();
  });
}

void ReadRain(engine::ContentReader& reader, RainLook& rain) {
  reader.ReadObject("rain", [&rain](engine::ContentReader& r) {
    r.Read("drops", rain.drops, 0, 200);
    r.Read("fallSpeed", rain.fallSpeed, 0.5f, 60.0f);
    r.Read("wind", rain.wind, -30.0f, 30.0f);
    LayoutReading::ReadPositiveSize(r, "area", rain.area);
    LayoutReading::ReadSize(r, "streak", rain.streak);
    LayoutReading::ReadColor(r, "color", rain.color);
    r.Finish();
  });
}

void ReadLightning(engine::ContentReader& reader, LightningLook& lightning) {
  reader.ReadObject("lightning", [&lightning](engine::ContentReader& r) {
    r.Read("interval", lightning.interval, 0.0f, 600.0f);
    if (lightning.interval.x > lightning.interval.y) {
      r.Problem("interval", "the least interval is above the most");
      // After a reversed range is reported, both ends take the smaller value, so the pair stays
      // ordered: 11 and 4 become 4 and 4.
      lightning.interval = {lightning.interval.y, lightning.interval.y};
    }
    r.Read("duration", lightning.duration, 0.15f, 3.0f);
    r.Read("brightness", lightning.brightness, 1.0f, 4.0f);
    r.Finish();
  });
}

// Materials may be spread over several libraries, so each is asked until one knows the name.
bool IsMaterial(const std::string& name) {
  for (const engine::MaterialLibrary* library : engine::AssetDatabase::LoadAll<engine::MaterialLibrary>()) {
    if (library->Find(name)) return true;
  }
  return false;
}

std::string KindList() {
  std::string list;
  // The separator goes before each name but the first, giving "Clear, Overcast, Rain, Storm".
  for (std::string_view name : WeatherLayout::KindNames()) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

}  // namespace

// Built on the first call and kept for the run, so the reference stays valid. The names must match
// those of the looks the constructor creates.
const std::vector<std::string_view>& WeatherLayout::KindNames() {
  static const std::vector<std::string_view> names = {"Clear", "Overcast", "Rain", "Storm"};
  return names;
}

// skyPaths takes its size from kinds, so kinds must be declared before it in the class: members
// are initialised in the order of declaration.
WeatherLayout::WeatherLayout() : kinds{Clear(), Overcast(), Rain(), Storm()}, skyPaths(kinds.size()) {}

// Null for an unknown name. The pointer leads into kinds and lasts no longer than this layout.
const WeatherLook* WeatherLayout::Find(std::string_view kind) const {
  auto at = std::find_if(kinds.begin(), kinds.end(), [kind](const WeatherLook& look) { return look.name == kind; });
  return at == kinds.end() ? nullptr : &*at;
}

void WeatherLayout::Read(engine::ContentReader& reader) {
  std::vector<std::string> seen;
  reader.ReadObjects("kinds", [this, &seen](engine::ContentReader& r, std::size_t i) { ReadKind(r, i, seen); });
  reader.Read("changeable", changeable);
  for (const std::string& kind : changeable) {
    if (!Find(kind)) reader.Problem("changeable", "unknown weather \"" + kind + "\" (expected one of: " + KindList() + ")");
  }
  // Only a list that is present and empty is reported here; an absent one leaves the built-in
  // choice.
  if (reader.Has("changeable") && changeable.empty()) reader.Problem("changeable", "a changeable weather needs a kind to draw");
}

// An entry never adds a kind: it finds the built-in look of its name and overrides the values it
// gives. An unknown name ends the read before any look is touched.
void WeatherLayout::ReadKind(engine::ContentReader& r, std::size_t index, std::vector<std::string>& seen) {
  std::string name;
  r.Read("name", name);
  auto at = std::find_if(kinds.begin(), kinds.end(), [&name](const WeatherLook& look) { return look.name == name; });
  if (at == kinds.end()) {
    r.Problem("name", "unknown weather \"" + name + "\" (expected one of: " + KindList() + ")");
    return;
  }
  // A repeated name is reported but still read, so its values land on top of the earlier entry's.
  if (std::find(seen.begin(), seen.end(), name) != seen.end()) r.Problem("name", "the weather \"" + name + "\" is given twice");
  seen.push_back(name);
  WeatherLook* look = &*at;
  // The slot follows the look's place in kinds, the path its place in the file: a file that lists
  // only Storm writes "/kinds/0/sky" into slot 3.
  if (r.Has("sky")) skyPaths[static_cast<std::size_t>(at - kinds.begin())] = "/kinds/" + std::to_string(index) + "/sky";
  r.Read("sky", look->sky);
  LayoutReading::ReadColor(r, "light", look->light);
  ReadSea(r, look->sea);
  ReadRain(r, look->rain);
  ReadLightning(r, look->lightning);
  r.Finish();
}

void WeatherLayout::Validate(engine::ContentProblems& problems) const {
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string& sky = kinds[i].sky;
    // An empty sky names no material, so there is nothing to look up.
    if (sky.empty() || IsMaterial(sky)) continue;
    // A sky the file never gave has no entry to point at, so the problem is placed on the whole
    // list.
    const std::string path = skyPaths[i].empty() ? "/kinds" : skyPaths[i];
    problems.Add(SourcePath(), path, "unknown sky material \"" + sky + "\" for the " + kinds[i].name + " weather");
  }
}
