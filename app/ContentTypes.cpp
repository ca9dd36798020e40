/*
 * Hands the asset layer the C++ types that content may be loaded as, and keeps a separate list of
 * the few the game needs at start. The two are tied only by spelling: registration goes by C++
 * type, the list by plain strings, so the compiler does not notice when a class is renamed. Each
 * name on the list is also registered here, and a new required type needs an entry in both.
 */
#include "app/ContentTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/physics/LayerTable.h"
#include "engine/render/MaterialLibrary.h"
#include "framework/events/EventisSettings.h"
#include "framework/loader/BaseSceneCollection.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "framework/singletons/OrrinSingletonSettings.h"
#include "game/records/AmmoData.h"
#include "game/records/FieldData.h"
#include "game/records/GameSettings.h"
#include "game/scenes/CalloutsLayout.h"
#include "game/scenes/CellLayout.h"
#include "game/scenes/FleetShopLayout.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/LooksLayout.h"
#include "game/scenes/AnnouncementsLayout.h"
#include "game/scenes/SettingsPanelLayout.h"
#include "game/scenes/TitleScreenLayout.h"
#include "game/scenes/BattleSpeedButtonLayout.h"
#include "game/records/LevelSettings.h"
#include "game/records/PlayerSkinData.h"
#include "game/records/PoolIDCollection.h"
#include "game/records/ShipData.h"
#include "game/scenes/ShipTemplate.h"
#include "game/meta/ChallengeFleets.h"
#include "game/meta/MonetizationSettings.h"
#include "game/meta/SkinShop.h"
#include "game/ships/PlayerData.h"
#include "game/meta/VantixSettings.h"

namespace salvo {

// A type is passed only as a template argument, so a new asset class needs its header included
// above and a line here before content can name it.
void RegisterContentTypes() {
  using engine::AssetTypes;
  AssetTypes::Register<Zarn::OrrinSingleton::OrrinSingletonSettings>();
  AssetTypes::Register<Zarn::Eventis::EventisSettings>();
  AssetTypes::Register<Zarn::HandyPrefs::HandyPrefsSettings>();
  AssetTypes::Register<Core::Data::Config::LoaderSettings>();
  AssetTypes::Register<Core::Data::Config::DefaultSceneCollection>();
  AssetTypes::Register<ConfigSceneCollection>();
  AssetTypes::Register<engine::LayerTable>();
  AssetTypes::Register<engine::MaterialLibrary>();
  AssetTypes::Register<GameSettings>();
  AssetTypes::Register<LevelSettings>();
  AssetTypes::Register<FieldData>();
  AssetTypes::Register<ShipData>();
  AssetTypes::Register<AmmoData>();
  AssetTypes::Register<PlayerSkinData>();
  AssetTypes::Register<PoolIDCollection>();
  AssetTypes::Register<ShipTemplate>();
  AssetTypes::Register<LevelScene>();
  // Optional: the scene builders fall back to the layouts' built-in values.
  AssetTypes::Register<LevelLayout>();
  AssetTypes::Register<LevelScreensLayout>();
  AssetTypes::Register<LooksLayout>();
  AssetTypes::Register<SettingsPanelLayout>();
  AssetTypes::Register<TitleScreenLayout>();
  AssetTypes::Register<CalloutsLayout>();
  AssetTypes::Register<BattleSpeedButtonLayout>();
  AssetTypes::Register<AnnouncementsLayout>();
  AssetTypes::Register<CellLayout>();
  AssetTypes::Register<FleetShopLayout>();
  // The remark about built-in layout values ends here: these last five are not layouts. None of
  // them is in RequiredContentTypes either.
  AssetTypes::Register<PlayerData>();
  AssetTypes::Register<MonetizationSettings>();
  AssetTypes::Register<SkinShop>();
  AssetTypes::Register<ChallengeFleets>();
  AssetTypes::Register<VantixSettings>();
}

const std::vector<std::string>& RequiredContentTypes() {
  // Built on the first call and kept for the rest of the run, so callers may hold on to the
  // returned reference. Names stand without their namespace: Core::Data::Config::LoaderSettings is
  // listed as LoaderSettings.
  static const std::vector<std::string> required = {"OrrinSingletonSettings", "EventisSettings", "GameSettings", "LoaderSettings", "LevelScene",
                                                    "HandyPrefsSettings"};
  return required;
}

}  // namespace salvo
