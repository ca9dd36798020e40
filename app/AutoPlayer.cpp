#include "app/AutoPlayer.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/LoaderSettings.h"
#include "game/records/EventsGame.h"
#include "game/battle/LevelController.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"

namespace salvo {

void AutoPlayer::OnCreate() {
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                     HandleLevelEnd(p.GetParamAs<bool>());
                                   }));
}

void AutoPlayer::OnUpdate() {
  if (pendingLeave != 0) {
    const char* press = pendingLeave == 1 ? EventsGame::OnNextLVLPressed : EventsGame::OnRestartPressed;
    pendingLeave = 0;
    level = nullptr;
    EventisOrrinExtension::OnEvent(this, press);
    return;
  }
  SharedData* current = LevelController::Data.get();
  if (!current || current == level) return;
  // A new level's battle has been announced: take the turns and start it.
  level = current;
  started = true;
  volleys = 0;
  startTime = engine::Time::GameTime();
  if (TurnManager* turns = TurnManager::Instance()) turns->onTurnStarted.Add(this, &AutoPlayer::HandleTurn);
  EventisOrrinExtension::OnEvent(this, EventsGame::OnStartLVLPressed);
}

void AutoPlayer::HandleTurn(TurnSystem::ITurnObject* side) {
  if (!level || side != level->HumanPlayer()) return;
  PlayerEntity* human = level->HumanPlayer();
  auto* field = dynamic_cast<GridFieldController*>(level->AIPlayer()->Field());
  if (!field) return;
  std::vector<CellNode*> covered;
  for (const auto& cell : field->Cells()) {
    if (cell && !cell->IsRevealed()) covered.push_back(cell.Get());
  }
  std::vector<engine::Vector3> targets;
  for (int shot = 0; shot < human->AmmoCount() && !covered.empty(); ++shot) {
    int pick = engine::Random::Range(0, static_cast<int>(covered.size()));
    targets.push_back(covered[static_cast<std::size_t>(pick)]->Position());
    covered.erase(covered.begin() + pick);
  }
  ++volleys;
  human->Launch(targets);
}

void AutoPlayer::HandleLevelEnd(bool won) {
  LevelResult result;
  if (auto* catalogue = Core::Data::Config::LoaderSettings::Instance()) result.levelNumber = catalogue->CurrentLevel();
  result.scene = engine::SceneManager::ActiveScene().Name();
  result.won = won;
  result.volleys = volleys;
  result.seconds = engine::Time::GameTime() - startTime;
  results.push_back(result);
  pendingLeave = won ? 1 : 2;
}

}  // namespace salvo
