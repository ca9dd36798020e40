/*
 * Plays battles by stepping frames and sending pointer events. PlayBattle loops over volleys: it
 * waits for the human side's turn, lets the camera settle, has Targets choose cells, and taps each
 * at its screen point. Waits end when a condition holds or a frame limit runs out, so a stalled
 * game gives a failure and not a hang. StartRun must have succeeded before a helper that reaches
 * the level's record is called, and EndRun drops that record. Only the stored values, which
 * LastingStore shares with the fixture, pass from one run to the next.
 */
#include "tests/content/JourneyFixture.h"

#include <algorithm>
#include <sstream>

#include "app/StartupCheck.h"
#include "engine/ads/Ads.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/LevelController.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/meta/TutorialStageShooting.h"
#include "game/scenes/LevelScene.h"
#include "game/ships/ShipController.h"

namespace journey_test {

namespace {

constexpr int kFingerId = 0;
constexpr int kBattleFrames = 60 * 60 * 10;  // ten minutes of game at 60 frames a second

// Gives null both for a missing key and for a value of another type, so after SetFloat on a key,
// HasKey is true while GetInt returns its fallback. The pointer leads into the map, so callers
// copy the value at once.
template <class T>
const T* Held(const StoredValues& kept, std::string_view key) {
  auto found = kept.values.find(key);
  return found == kept.values.end() ? nullptr : std::get_if<T>(&found->second);
}

// A cell can be shot at if it is not marked yet and is either covered or revealed with state None.
// A null cell is not open.
bool IsOpen(const CellNode* cell) { return cell && !cell->IsTargeted() && (!cell->IsRevealed() || cell->State() == ECellState::None); }

bool Contains(const std::vector<CellNode*>& cells, const CellNode* cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

bool LastingStore::HasKey(std::string_view key) const { return kept_->values.find(key) != kept_->values.end(); }

std::int32_t LastingStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const std::int32_t* v = Held<std::int32_t>(*kept_, key);
  return v ? *v : fallback;
}

float LastingStore::GetFloat(std::string_view key, float fallback) const {
  const float* v = Held<float>(*kept_, key);
  return v ? *v : fallback;
}

std::string LastingStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* v = Held<std::string>(*kept_, key);
  return v ? *v : std::string(fallback);
}

// Replaces the old value together with its type, as the other setters do: an int written over a
// string makes GetString return its fallback.
bool LastingStore::SetInt(std::string_view key, std::int32_t value) {
  kept_->values.insert_or_assign(std::string(key), value);
  return true;
}

bool LastingStore::SetFloat(std::string_view key, float value) {
  kept_->values.insert_or_assign(std::string(key), value);
  return true;
}

bool LastingStore::SetString(std::string_view key, std::string_view value) {
  kept_->values.insert_or_assign(std::string(key), std::string(value));
  return true;
}

// A missing key is left alone without an error.
void LastingStore::DeleteKey(std::string_view key) {
  auto found = kept_->values.find(key);
  if (found != kept_->values.end()) kept_->values.erase(found);
}

void LastingStore::DeleteAll() { kept_->values.clear(); }

// A failed assertion here only returns to the caller. A test that starts a second run itself must
// check HasFatalFailure before it goes on.
void JourneyFixture::StartRun() {
  EngineTest::SetUp();
  // A fixed seed, set before any scene loads, starts every run from the same random sequence.
  engine::Random::Seed(7);
  engine::PreferenceStore::Install(std::make_unique<LastingStore>(kept));
  auto sdk = std::make_unique<engine::HeadlessAdsSdk>(engine::RewardedScript::Always);
  // The raw pointer is taken before ownership moves to Ads; it is only borrowed and holds until
  // EndRun.
  ads = sdk.get();
  engine::Ads::Install(std::move(sdk));
  engine::AssetDatabase::SetContentRoot(SALVO_TEST_CONTENT_DIR);
  std::ostringstream problems;
  ASSERT_TRUE(salvo::CheckContent(problems)) << problems.str();
  LevelScene::RegisterScenes();
  engine::SceneManager::LoadScene(LevelScene::BootScene);
  ASSERT_TRUE(engine::FrameLoop::RunUntil([] { return LevelController::Data != nullptr; }, 20));
}

// The borrowed ads pointer is cleared before the service is removed, and the store is uninstalled
// after the engine's teardown. The values stay, since the fixture holds its own share of them.
void JourneyFixture::EndRun() {
  LevelController::Data.reset();
  ads = nullptr;
  engine::Ads::Install(nullptr);
  engine::AssetTypes::Clear();
  EngineTest::TearDown();
  engine::PreferenceStore::Install(nullptr);
}

// Dereferences the record unchecked, as Human and Enemy do through it, so these are for use
// between a successful StartRun and EndRun.
SharedData& JourneyFixture::Level() const { return *LevelController::Data; }
PlayerEntity& JourneyFixture::Human() const { return *Level().HumanPlayer(); }
PlayerEntity& JourneyFixture::Enemy() const { return *Level().AIPlayer(); }
std::string JourneyFixture::SceneName() const { return engine::SceneManager::ActiveScene().Name(); }

// An absent object and an inactive one both give false, so expecting false also passes on a
// misspelt name.
bool JourneyFixture::Shown(const char* name) {
  engine::SceneObject* object = engine::FindObject(name, true);
  return object && object->ActiveInHierarchy();
}

bool JourneyFixture::Interactable(const char* button) {
  engine::SceneObject* object = engine::FindObject(button, true);
  engine::Button* b = object ? object->GetComponent<engine::Button>() : nullptr;
  return b && b->IsInteractable();
}

// The marker tells a widget without a text component from one whose text is empty.
std::string JourneyFixture::TextOf(const char* widget) {
  engine::SceneObject* object = engine::FindObject(widget, true);
  engine::Text* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
  return text ? text->text : "<no text>";
}

void JourneyFixture::SettleCamera() {
  auto* brain = engine::FindComponent<engine::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  // One frame runs first so that a camera change made just now can begin its blend; otherwise the
  // check could pass before the blend has started.
  Frames(1);
  ASSERT_TRUE(engine::FrameLoop::RunUntil([brain] { return !brain->IsBlending(); }, 60 * 5));
}

engine::Vector2 JourneyFixture::ScreenOf(engine::Vector3 world) const {
  engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

// A frame runs between press and release, so the game sees them in separate frames.
void JourneyFixture::Tap(engine::Vector2 screen) {
  engine::Input::PointerDown(kFingerId, screen);
  Frames(1);
  engine::Input::PointerUp(kFingerId, screen);
  Frames(1);
}

// Moves in twelve equal steps, one a frame: a drag of 120 pixels advances 10 at a time. The last
// step has t = 1, so the release comes where the pointer already is.
void JourneyFixture::Drag(engine::Vector2 from, engine::Vector2 to) {
  engine::Input::PointerDown(kFingerId, from);
  Frames(1);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    engine::Input::PointerMove(kFingerId, from + (to - from) * t);
    Frames(1);
  }
  engine::Input::PointerUp(kFingerId, to);
  Frames(2);
}

void JourneyFixture::Press(const char* button) {
  engine::SceneObject* object = engine::FindObject(button);
  ASSERT_NE(object, nullptr) << button << " is not shown";
  auto* b = object->GetComponent<engine::Button>();
  ASSERT_TRUE(b && b->IsInteractable()) << button << " cannot be pressed";
  const engine::Rect rect = object->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  // The top graphic at the centre must be the button or a descendant of it, such as its label. If
  // something else covers it, the assertion returns before the tap.
  engine::Graphic* top = engine::UIEventSystem::Raycast(centre);
  ASSERT_TRUE(top && (&top->GetSceneObject() == object || top->GetSceneObject().GetTransform().IsChildOf(object->GetTransform())))
      << button << " is covered by " << (top ? top->GetSceneObject().Name() : "nothing");
  Tap(centre);
}

// Also true when an end screen is up, which NextHumanTurn then sorts out. The end screens are
// checked first, so a decided battle ends the wait whatever the turn state is.
bool JourneyFixture::WaitForHumanTurn() {
  return engine::FrameLoop::RunUntil(
      [this] {
        if (Shown("WinScreen") || Shown("LoseScreen")) return true;
        auto* handler = engine::FindComponent<HumanPlayerHandler>();
        return TurnManager::Instance()->Current() == &Human() && Human().IsTurnContinues() && handler && handler->Current();
      },
      kBattleFrames);
}

// Collects the cells under the bounds of each ship with health left, including those already hit.
// A cell touched by two ships' bounds is listed once.
std::vector<CellNode*> JourneyFixture::EnemyShipCells() const {
  std::vector<CellNode*> cells;
  BaseFieldController* field = Enemy().Field();
  for (ShipController* ship : Enemy().Ships()) {
    if (ship->Health() <= 0.0f || !ship->Collider()) continue;
    for (CellNode* cell : field->GetNodesAs<CellNode>(ship->Collider()->WorldBounds())) {
      if (!Contains(cells, cell)) cells.push_back(cell);
    }
  }
  return cells;
}

// Fills the volley from the preferred list, then tops it up from the other. With 5 shots, AtShips
// and 3 open ship cells, it picks those 3 and then 2 of water. FollowHand puts the lesson's target
// first and goes on as AtShips does. The result is shorter than shots when open cells run out.
std::vector<CellNode*> JourneyFixture::Targets(Aim aim, int shots) const {
  std::vector<CellNode*> ships = EnemyShipCells();
  std::vector<CellNode*> water = Enemy().Field()->GetNodesAs<CellNode>([&ships](CellNode* c) { return IsOpen(c) && !Contains(ships, c); });
  std::vector<CellNode*> open;
  for (CellNode* c : ships) {
    if (IsOpen(c)) open.push_back(c);
  }
  std::vector<CellNode*> picked;
  if (aim == Aim::FollowHand) {
    auto* lesson = engine::FindComponent<TutorialStageShooting>();
    if (lesson && lesson->Target()) picked.push_back(lesson->Target());
  }
  const std::vector<CellNode*>& first = aim == Aim::AtWater ? water : open;
  const std::vector<CellNode*>& then = aim == Aim::AtWater ? open : water;
  for (const auto* list : {&first, &then}) {
    for (CellNode* c : *list) {
      if (static_cast<int>(picked.size()) < shots && !Contains(picked, c)) picked.push_back(c);
    }
  }
  return picked;
}

// Call it only once NextHumanTurn has returned true: the handler is used without a null check.
void JourneyFixture::PlayVolley(Aim aim) {
  SettleCamera();
  auto* handler = engine::FindComponent<HumanPlayerHandler>();
  for (CellNode* cell : Targets(aim, handler->MaxAmmo())) {
    // The turn can end before all the chosen cells are tapped, and further taps would then not
    // belong to this volley.
    if (!Human().IsTurnContinues() || !handler->Current()) break;
    Tap(ScreenOf(cell->Position()));
    // Revealed counts as well, because the last mark may fire the volley and the cell may be
    // uncovered by the time it is checked.
    EXPECT_TRUE(cell->IsTargeted() || cell->IsRevealed()) << "the tap missed its cell " << cell->GetSceneObject().Name();
  }
  // The end screens are part of the condition so that a deciding volley does not depend on the
  // turn being closed.
  engine::FrameLoop::RunUntil([this] { return !Human().IsTurnContinues() || Shown("WinScreen") || Shown("LoseScreen"); },
                              kBattleFrames);
}

bool JourneyFixture::NextHumanTurn() {
  return WaitForHumanTurn() && !Shown("WinScreen") && !Shown("LoseScreen");
}

bool JourneyFixture::PlayBattle(Aim aim) {
  // A fatal assertion in a helper leaves only that helper, so the loop checks for one itself.
  // After 200 volleys the battle counts as undecided.
  for (int volley = 0; volley < 200 && !HasFatalFailure(); ++volley) {
    // No next turn means an end screen or a timeout. Asking again tells them apart: with an end
    // screen up it returns true at once.
    if (!NextHumanTurn()) return WaitForHumanTurn();
    PlayVolley(aim);
  }
  return false;
}

bool JourneyFixture::WaitForEndScreen(bool won) {
  const char* screen = won ? "WinScreen" : "LoseScreen";
  return engine::FrameLoop::RunUntil([screen] { return Shown(screen); }, kBattleFrames);
}

// A new level is recognised by its record's address, so call this while the old record is still in
// place or already gone, not after the new one exists. The old pointer is only compared, never
// dereferenced.
bool JourneyFixture::WaitForLevel(const std::string& scene) {
  SharedData* previous = LevelController::Data.get();
  return engine::FrameLoop::RunUntil(
      [previous, &scene, this] { return LevelController::Data && LevelController::Data.get() != previous && SceneName() == scene; },
      60 * 10);
}

std::vector<std::string> JourneyFixture::AnalyticsEvents(const char* event) const {
  std::vector<std::string> lines;
  if (!ads) return lines;
  // The closing quote makes the name match whole: "level" does not find "level_start". The text
  // has no space after the colon, so the lines must be written that way too.
  const std::string tag = std::string("\"event\":\"") + event + "\"";
  for (const std::string& line : ads->Analytics().RecentLines()) {
    if (line.find(tag) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

}  // namespace journey_test
