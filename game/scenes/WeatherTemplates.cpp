/*
 * Registers one template builder per weather kind plus a changeable one, and checks that levels
 * name a weather which can really be built. A builder turns kind names into looks through the
 * layout, then attaches the pool object, the weather and whatever rain or lightning parts those
 * looks call for. The level check follows each level's weather id to its pool entry, and from
 * there to the template name that entry is made from.
 */
#include "game/scenes/WeatherTemplates.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ContentProblems.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshPart.h"
#include "framework/pool/PoolObject.h"
#include "game/presentation/Weather.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/PoolIDCollection.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/WeatherLayout.h"

namespace {

const WeatherLayout& Layout() { return AuthoredLayout<WeatherLayout>::Find(WeatherLayout::AssetName); }

// Names the layout doesn't know are skipped, and a name listed twice gives two looks. The result
// is never empty: with nothing found, the built-in clear look stands in.
std::vector<WeatherLook> LooksOf(const WeatherLayout& layout, const std::vector<std::string>& kinds) {
  std::vector<WeatherLook> looks;
  for (const std::string& kind : kinds) {
    if (const WeatherLook* look = layout.Find(kind)) looks.push_back(*look);
  }
  if (looks.empty()) looks.push_back(Weather::Clear());
  return looks;
}

void AddRain(engine::SceneObject& root, Weather& weather, int drops) {
  auto* shower = root.AddComponent<RainShower>();
  std::vector<engine::Ref<engine::Renderer>> streaks;
  streaks.reserve(static_cast<std::size_t>(drops));
  for (int i = 0; i < drops; ++i) streaks.emplace_back(engine::AddMeshPart(root, "Rain", {0, 0, 0}, {1, 1, 1}, "", "Plane"));
  shower->SetDrops(std::move(streaks));
  weather.rain = shower;
}

// The parts are sized for all looks together, because the look is chosen from them later. Looks
// with 0, 60 and 90 drops give one shower of 90 streaks, and a single look with lightning is
// enough to add the flash. The looks are moved into the weather last, after the loop has read
// them.
void BuildWeather(engine::SceneObject& root, std::vector<WeatherLook> looks) {
  root.AddComponent<Core::Pool::PoolObject>();
  auto* weather = root.AddComponent<Weather>();
  int drops = 0;
  bool lightning = false;
  for (const WeatherLook& look : looks) {
    drops = std::max(drops, look.rain.drops);
    lightning = lightning || look.lightning.Enabled();
  }
  if (drops > 0) AddRain(root, *weather, drops);
  if (lightning) weather->lightning = root.AddComponent<LightningFlash>();
  weather->choices = std::move(looks);
}

bool IsWeatherTemplate(const std::string& name) {
  const auto& kinds = WeatherLayout::KindNames();
  return name == WeatherTemplates::Changeable || std::find(kinds.begin(), kinds.end(), name) != kinds.end();
}

const PoolIDCollection* GameWeatherIds() {
  std::vector<GameSettings*> settings = engine::AssetDatabase::LoadAll<GameSettings>();
  return settings.empty() ? nullptr : settings.front()->WheatherIds();
}

// Returns the first problem found, or an empty string when the level is fine. The pool entry must
// be found before its template can be looked at; without an id collection the last test is
// skipped.
std::string CheckLevel(const LevelSettings& level, const std::vector<Core::Pool::PoolData>& pool, const PoolIDCollection* ids) {
  const std::string& id = level.WeatherID();
  auto entry = std::find_if(pool.begin(), pool.end(), [&id](const Core::Pool::PoolData& d) { return d.Id() == id; });
  if (entry == pool.end()) return "\"" + id + "\" is no entry of the level scene's pool";
  if (!IsWeatherTemplate(entry->Root().templateName)) return "\"" + id + "\" is not made from a weather template";
  if (ids && std::find(ids->IDs().begin(), ids->IDs().end(), id) == ids->IDs().end()) {
    return "\"" + id + "\" is not one of the weather ids of " + ids->Name();
  }
  return {};
}

}  // namespace

void WeatherTemplates::Register() {
  engine::AssetTypes::Register<WeatherLayout>();
  for (std::string_view kind : WeatherLayout::KindNames()) {
    const std::string name(kind);
    // The name is captured by value because the loop's string is gone when the builder runs. The
    // layout is looked up inside the builder, so each build reads it afresh.
    engine::Templates::Register(name, [name](engine::SceneObject& root) { BuildWeather(root, LooksOf(Layout(), {name})); });
  }
  engine::Templates::Register(Changeable, [](engine::SceneObject& root) { BuildWeather(root, LooksOf(Layout(), Layout().changeable)); });
}

void WeatherTemplates::CheckLevels(const std::vector<Core::Pool::PoolData>& pool, engine::ContentProblems& problems) {
  const PoolIDCollection* ids = GameWeatherIds();
  for (const LevelSettings* level : engine::AssetDatabase::LoadAll<LevelSettings>()) {
    // A level without a weather id is not a problem.
    if (level->WeatherID().empty()) continue;
    std::string problem = CheckLevel(*level, pool, ids);
    if (!problem.empty()) problems.Add(level->SourcePath(), "/weatherID", problem);
  }
}
