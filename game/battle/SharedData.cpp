#include "game/battle/SharedData.h"

#include "game/battle/BaseRules.h"
#include "game/battle/EnvironmentController.h"
#include "game/battle/PlayerEntity.h"
#include "game/field/BaseFieldController.h"

namespace {
SharedData* current = nullptr;
}

SharedData::SharedData(std::vector<std::unique_ptr<PlayerEntity>> players, std::vector<BaseFieldController*> fields,
                       const LevelSettings* settings, EnvironmentController* environment,
                       std::unique_ptr<BaseRules> rules)
    : players(std::move(players)), settings(settings), environment(environment), rules(std::move(rules)) {
  this->fields.reserve(fields.size());
  for (BaseFieldController* field : fields) this->fields.emplace_back(field);
  current = this;
}

void SharedData::SetField(std::size_t i, BaseFieldController* field) {
  if (i >= fields.size()) fields.resize(i + 1);
  fields[i] = field;
}

void SharedData::SetPlayer(std::size_t i, std::unique_ptr<PlayerEntity> player) {
  if (i >= players.size()) players.resize(i + 1);
  players[i] = std::move(player);
}

SharedData::~SharedData() {
  if (current == this) current = nullptr;
}

SharedData* SharedData::Instance() { return current; }

BaseFieldController* SharedData::Field(std::size_t i) const { return i < fields.size() ? fields[i].Get() : nullptr; }

std::vector<BaseFieldController*> SharedData::Fields() const {
  std::vector<BaseFieldController*> out;
  out.reserve(fields.size());
  for (const auto& field : fields) out.push_back(field.Get());
  return out;
}

std::vector<PlayerEntity*> SharedData::Players() const {
  std::vector<PlayerEntity*> out;
  out.reserve(players.size());
  for (const auto& player : players) out.push_back(player.get());
  return out;
}

PlayerEntity* SharedData::GetOpositePlayer(const PlayerEntity* to) const {
  if (to && to->Type() != EPlayerType::Human) return HumanPlayer();
  return AIPlayer();
}

void SharedData::UpdateStage() {
  ++stage;
  onStageUpdated.Invoke();
}
