/*
 * Checks how singletons are found, created when missing, kept across scene loads and chosen when
 * several exist, for scene components and for settings assets. The small types below state their
 * policy in a static `singletonDeclaration`; a component without one follows the
 * OrrinSingletonSettings asset. Tests supply instances through registered scenes or added JSON
 * files, call Instance, and compare the result with the log. Components are destroyed only at the
 * end of a frame, so Frames must run before a test may expect them gone.
 */
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "framework/singletons/BehaviourSingleton.h"
#include "framework/singletons/OrrinSingletonSettings.h"
#include "framework/singletons/ScriptableSingleton.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Zarn::OrrinSingleton;

namespace {

class AutoService : public BehaviourSingleton<AutoService> {
 public:
  // The first flag lets Instance create a missing object, the second keeps it across scene loads.
  static constexpr BehaviourSingletonAttribute singletonDeclaration{true, true};
  bool setUp = false;

 protected:
  void OnCreate() override {
    // An override has to call the base version, or the singleton's own set-up would be skipped.
    BehaviourSingleton<AutoService>::OnCreate();
    setUp = true;
  }
};

class SceneService : public BehaviourSingleton<SceneService> {
 public:
  static constexpr BehaviourSingletonAttribute singletonDeclaration{false, false};
};

class KeptService : public BehaviourSingleton<KeptService> {
 public:
  static constexpr BehaviourSingletonAttribute singletonDeclaration{false, true};
};

// Declares nothing, so both of its flags come from the settings asset.
class UndeclaredService : public BehaviourSingleton<UndeclaredService> {};

// The declaration sits on an intermediate base; the concrete class inherits it.
template <class T>
class DeclaredBase : public BehaviourSingleton<T> {
 public:
  static constexpr BehaviourSingletonAttribute singletonDeclaration{true, false};
};
class DerivedFromDeclared : public DeclaredBase<DerivedFromDeclared> {};

// Also without a declaration. For an asset this means that it is not created in memory: without a
// file there is no instance.
class TuningSettings : public ScriptableSingleton<TuningSettings> {
 public:
  int speed = 3;
  void Read(ContentReader& r) override { r.Read("speed", speed); }
};

class AutoSettings : public ScriptableSingleton<AutoSettings> {
 public:
  // The path is what DefaultPath reports; a type that declares none gets "Resources/".
  static constexpr ScriptableSingletonAttribute singletonDeclaration{true, "Zarn/Shared/Resources/"};
  bool flag = false;
  void Read(ContentReader& r) override { r.Read("flag", flag); }
};

class SingletonTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With an empty root, the only assets are those a test adds itself.
    AssetDatabase::SetContentRoot("/nonexistent-content-root");
  }
};

// Compared as exact text, so its spelling must stay in step with the message that the singleton
// code logs.
const char* kAutoCreated = "Orrin Singleton: Instance of AutoService didnt found, instance created automatically!";

TEST_F(SingletonTest, AutoCreatedInstanceIsFullySetUpPersistentAndLoggedOnce) {
  AutoService* s = AutoService::Instance();
  ASSERT_NE(s, nullptr);
  // OnCreate has run by the time Instance returns, so callers do not see a half-built object.
  EXPECT_TRUE(s->setUp);
  EXPECT_EQ(s->GetSceneObject().Name(), "AutoService");
  EXPECT_EQ(s->GetSceneObject().GetScene(), &SceneManager::PersistentScene());
  EXPECT_EQ(AutoService::Instance(), s);
  EXPECT_EQ(log.Count(LogLevel::Warning, kAutoCreated), 1);
  // Counts all lines, so creation may not bring an error or a second warning with it.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SingletonTest, MissingInstanceWithoutAutoCreationLogsOnEveryRead) {
  EXPECT_EQ(SceneService::Instance(), nullptr);
  // A miss is not remembered. The second read searches and logs again, so code that polls for a
  // missing instance fills the log.
  EXPECT_EQ(SceneService::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Orrin Singleton: Instance of SceneService didnt found!"), 2);
}

TEST_F(SingletonTest, TwoInstancesInFirstSceneKeepTheFirstAndDestroyTheOtherAtFrameEnd) {
  SceneManager::Register("first", [] {
    SceneObject::Create("A")->AddComponent<SceneService>();
    SceneObject::Create("B")->AddComponent<SceneService>();
  });
  SceneManager::LoadScene("first");
  // A was created first, so it is the one that stays.
  SceneService* main = SceneService::Instance();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetSceneObject().Name(), "A");
  SceneObject* b = FindObject("B");
  // The Ref reports the destruction by turning false; the raw pointer from GetComponent would
  // dangle after the frame.
  Ref<SceneService> other(b->GetComponent<SceneService>());
  EXPECT_TRUE(other);  // destruction waits for the frame's end
  Frames(1);
  EXPECT_FALSE(other);
  // Only the surplus component is destroyed. Its scene object stays, with anything else attached
  // to it.
  EXPECT_NE(FindObject("B"), nullptr);
  const char* text =
      "Orrin Singleton: More then 1 instance of SceneService found! A will be using as main instance, other are "
      "destroyed.";
  EXPECT_EQ(log.Count(LogLevel::Warning, text), 2);  // once per instance's discovery
}

TEST_F(SingletonTest, PersistentInstanceSurvivesLoadAndTheNextSceneCopyIsDestroyed) {
  SceneManager::Register("one", [] { SceneObject::Create("Keeper")->AddComponent<KeptService>(); });
  SceneManager::Register("two", [] { SceneObject::Create("Copy")->AddComponent<KeptService>(); });
  SceneManager::LoadScene("one");
  KeptService* kept = KeptService::Instance();
  // Lets the first scene settle before it is replaced.
  Frames(1);
  SceneManager::LoadScene("two");
  Frames(1);
  EXPECT_EQ(KeptService::Instance(), kept);
  ASSERT_NE(FindObject("Copy"), nullptr);
  // The instance that was kept wins over the newcomer, whose object stays in the scene without the
  // component.
  EXPECT_EQ(FindObject("Copy")->GetComponent<KeptService>(), nullptr);
}

TEST_F(SingletonTest, NonPersistentInstanceIsFoundAgainInTheNextScene) {
  SceneManager::Register("one", [] { SceneObject::Create("S1")->AddComponent<SceneService>(); });
  SceneManager::Register("two", [] { SceneObject::Create("S2")->AddComponent<SceneService>(); });
  SceneManager::LoadScene("one");
  Frames(1);
  SceneManager::LoadScene("two");
  // By now the deletion of the first scene's objects is complete, so S1 can no longer be found.
  Frames(1);
  ASSERT_NE(SceneService::Instance(), nullptr);
  EXPECT_EQ(SceneService::Instance()->GetSceneObject().Name(), "S2");
}

TEST_F(SingletonTest, UndeclaredTypesFollowTheDefaultSettingsAsset) {
  // Without a settings file, a type with no declaration is not created automatically.
  EXPECT_EQ(UndeclaredService::Instance(), nullptr);
  // Drops the settings and instances used so far. Without it the file added below would come too
  // late to change the policy.
  EngineRuntime::Reset();
  AssetDatabase::SetContentRoot("/nonexistent-content-root");
  AssetDatabase::AddFile("Zarn/OrrinSingletonSettings.json",
                         R"({"type": "OrrinSingletonSettings", "autoCreationBehaviour": true, "persistent": false})");
  ASSERT_NE(UndeclaredService::Instance(), nullptr);
  // Both flags are checked against the file, which sets them to different values, so swapping them
  // would show.
  EXPECT_FALSE(UndeclaredService::IsPersistent());
  EXPECT_TRUE(UndeclaredService::IsAutoCreate());
}

TEST_F(SingletonTest, DeclarationIsInheritedByDerivedClasses) {
  ASSERT_NE(DerivedFromDeclared::Instance(), nullptr);
  // The instance above proves the first inherited flag, this line the second.
  EXPECT_FALSE(DerivedFromDeclared::IsPersistent());
}

TEST_F(SingletonTest, SettingsAssetWithoutAuthoredFileOrDeclarationIsAbsent) {
  EXPECT_EQ(TuningSettings::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Orrin Singleton: Instance of TuningSettings didnt found!"), 1);
  EXPECT_EQ(TuningSettings::DefaultPath(), "Resources/");
}

TEST_F(SingletonTest, DeclaredSettingsAssetIsCreatedInMemoryWithDefaults) {
  // The declaration allows creation, so the missing file leads to an object with the fields'
  // initial values and a warning in place of an error.
  AutoSettings* s = AutoSettings::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->flag);
  EXPECT_EQ(AutoSettings::DefaultPath(), "Zarn/Shared/Resources/");
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Orrin Singleton: Instance of AutoSettings didnt found, instance created automatically!"),
            1);
}

TEST_F(SingletonTest, AuthoredSettingsAssetsAreLoadedAndTheFirstIsMain) {
  AssetDatabase::AddFile("a/Tuning.json", R"({"type": "TuningSettings", "speed": 7})");
  AssetDatabase::AddFile("b/TuningCopy.json", R"({"type": "TuningSettings", "speed": 9})");
  TuningSettings* s = TuningSettings::Instance();
  ASSERT_NE(s, nullptr);
  // The assets are not merged: the 7 comes from the first file and the 9 of the second is ignored.
  EXPECT_EQ(s->speed, 7);
  // The text names the asset after its file without the extension. Unlike the one for components,
  // it does not speak of destroying the others.
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Orrin Singleton: More then 1 instance of TuningSettings found! Tuning will be using as main "
                      "instance."),
            1);
}

}  // namespace

namespace {

TEST_F(SingletonTest, AMainInstanceOnItsWayOutGivesWayToTheNextScenesInstance) {
  SceneManager::Register("one", [] { SceneObject::Create("Old")->AddComponent<SceneService>(); });
  SceneManager::Register("two", [] { SceneObject::Create("New")->AddComponent<SceneService>(); });
  SceneManager::LoadScene("one");
  ASSERT_EQ(SceneService::Instance()->GetSceneObject().Name(), "Old");
  SceneManager::LoadScene("two");  // the old scene is deleted only at the frame's end
  // No frame has run, so the old component still exists next to the new one. Instance has to pass
  // over the one that is about to go; returning it would leave callers with an object that is gone
  // after this frame.
  ASSERT_NE(SceneService::Instance(), nullptr);
  EXPECT_EQ(SceneService::Instance()->GetSceneObject().Name(), "New");
}

}  // namespace
