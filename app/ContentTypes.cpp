#include "app/ContentTypes.h"

#include "engine/assets/AssetTypes.h"
#include "framework/events/EventisSettings.h"
#include "framework/loader/BaseSceneCollection.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "framework/singletons/OrrinSingletonSettings.h"

namespace salvo {

void RegisterContentTypes() {
  using engine::AssetTypes;
  AssetTypes::Register<Zarn::OrrinSingleton::OrrinSingletonSettings>();
  AssetTypes::Register<Zarn::Eventis::EventisSettings>();
  AssetTypes::Register<Zarn::HandyPrefs::HandyPrefsSettings>();
  AssetTypes::Register<Core::Data::Config::LoaderSettings>();
  AssetTypes::Register<Core::Data::Config::DefaultSceneCollection>();
  AssetTypes::Register<ConfigSceneCollection>();
}

const std::vector<std::string>& RequiredContentTypes() {
  static const std::vector<std::string> required = {"OrrinSingletonSettings", "EventisSettings",
                                                    "HandyPrefsSettings"};
  return required;
}

}  // namespace salvo
