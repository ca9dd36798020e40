#pragma once
// A player's journey through the shipped game: the real content, scenes and frame loop, and
// the real input path (pointer events at screen points of the main camera, and at the centre
// of a button's screen rectangle). The preference store outlives a run, as the disk does, so
// a second run continues where the first stopped; each run has its own headless ads service.

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/prefs/KeyValueStore.h"
#include "tests/support/EngineTest.h"

class CellNode;
class PlayerEntity;
class SharedData;
class ShipController;

namespace journey_test {

// The values a store holds, kept by the test across runs.
struct StoredValues {
  std::map<std::string, std::variant<std::int32_t, float, std::string>, std::less<>> values;
};

// A store over StoredValues: every run installs a new one on the same values.
class LastingStore final : public engine::KeyValueStore {
 public:
  explicit LastingStore(std::shared_ptr<StoredValues> kept) : kept_(std::move(kept)) {}
  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 private:
  std::shared_ptr<StoredValues> kept_;
};

// How the player picks the cells of a volley.
enum class Aim { AtShips, AtWater, FollowHand };

class JourneyFixture : public salvo_test::EngineTest {
 protected:
  void SetUp() override { StartRun(); }
  void TearDown() override { EndRun(); }

  // A run of the program: content checked, scenes registered, the first scene loaded and the
  // level's record made.
  void StartRun();
  void EndRun();

  engine::KeyValueStore& Store() const { return engine::PreferenceStore::Current(); }
  int StoredInt(const char* key) const { return Store().GetInt(key, -99); }
  bool StoredFlag(const char* key) const { return Store().GetInt(key, 0) == 1; }
  std::string StoredString(const char* key) const { return Store().GetString(key, "<none>"); }

  SharedData& Level() const;
  PlayerEntity& Human() const;
  PlayerEntity& Enemy() const;
  std::string SceneName() const;
  // Whether the scene has the object active, by name.
  static bool Shown(const char* name);
  static bool Interactable(const char* button);
  static std::string TextOf(const char* widget);

  // Waits for the main camera to finish blending to its live shot.
  void SettleCamera();
  engine::Vector2 ScreenOf(engine::Vector3 world) const;
  void Tap(engine::Vector2 screen);
  void Drag(engine::Vector2 from, engine::Vector2 to);
  // Taps the button where a finger would: the centre of its screen rectangle, which must be
  // on the top-most widget there.
  void Press(const char* button);

  // Plays the human side's turns until the level is decided; false when it was not within
  // the time limit.
  bool PlayBattle(Aim aim);
  // Waits for the player's next turn; false once the level is decided.
  bool NextHumanTurn();
  // Marks the turn's cells with taps where the camera shows them, and waits for the volley.
  void PlayVolley(Aim aim);
  // Whether the win (true) or the lose screen is shown after the end.
  bool WaitForEndScreen(bool won);
  // Waits for the next level's record after the current level was left.
  bool WaitForLevel(const std::string& scene);

  std::vector<CellNode*> EnemyShipCells() const;
  std::vector<std::string> AnalyticsEvents(const char* event) const;

  std::shared_ptr<StoredValues> kept = std::make_shared<StoredValues>();
  engine::HeadlessAdsSdk* ads = nullptr;

 private:
  bool WaitForHumanTurn();
  std::vector<CellNode*> Targets(Aim aim, int shots) const;
};

}  // namespace journey_test
