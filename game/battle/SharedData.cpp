/*
 * Keeps the state one battle shares and answers lookups on it. Sides and fields are matched by
 * index, and the stage number doubles as the index of the current enemy side, so advancing the
 * stage is what switches opponents. Slots may start empty and be filled later, so lookups by index
 * can return null.
 */
#include "game/battle/SharedData.h"

#include "game/battle/DefaultRules.h"
#include "game/field/EnvironmentController.h"
#include "game/battle/PlayerEntity.h"
#include "game/field/BaseFieldController.h"

SharedData::SharedData(std::vector<std::unique_ptr<PlayerEntity>> players, std::vector<BaseFieldController*> fields,
                       const LevelSettings* settings, EnvironmentController* environment,
                       std::unique_ptr<BaseRules> rules)
    : players(std::move(players)), settings(settings), environment(environment), rules(std::move(rules)) {
  this->fields.reserve(fields.size());
  for (BaseFieldController* field : fields) this->fields.emplace_back(field);
  // The parameter `players` has been moved from, so the loop must read the member, or no side
  // would get the record. Empty slots are skipped.
  for (const auto& player : this->players) {
    if (player) player->SetSharedData(this);
  }
}

SharedData::SharedData(std::vector<std::unique_ptr<PlayerEntity>> players, std::vector<BaseFieldController*> fields,
                       const LevelSettings* settings, EnvironmentController* environment,
                       std::unique_ptr<DefaultRules> rules)
    : SharedData(std::move(players), std::move(fields), settings, environment, std::unique_ptr<BaseRules>(rules.get())) {
  // The record's `rules` owns the object from here; this handle only types it.
  gameRules = rules.release();
}

float SharedData::GetWaterDisplacement(engine::Vector3 point) const {
  const EnvironmentController* environment = Environment();
  return environment ? environment->GetWaterDisplacement(point) : 0.0f;
}

void SharedData::SetField(std::size_t i, BaseFieldController* field) {
  // Setting index 3 in a list of two grows it to four and leaves index 2 null.
  if (i >= fields.size()) fields.resize(i + 1);
  fields[i] = field;
}

void SharedData::SetPlayer(std::size_t i, std::unique_ptr<PlayerEntity> player) {
  if (i >= players.size()) players.resize(i + 1);
  players[i] = std::move(player);
  if (players[i]) players[i]->SetSharedData(this);
}

SharedData::~SharedData() = default;

BaseFieldController* SharedData::Field(std::size_t i) const { return i < fields.size() ? fields[i].Get() : nullptr; }

std::vector<BaseFieldController*> SharedData::Fields() const {
  std::vector<BaseFieldController*> out;
  out.reserve(fields.size());
  // Fields that are gone stay in the list as null, so entry i still belongs to side i.
  for (const auto& field : fields) out.push_back(field.Get());
  return out;
}

// Fields are tried in index order and their edges count as inside, so a point on a shared edge
// goes to the lower index.
BaseFieldController* SharedData::GetFieldAt(engine::Vector3 point) const {
  for (const auto& ref : fields) {
    BaseFieldController* field = ref.Get();
    if (field && field->IsInnerSpot(point)) return field;
  }
  return nullptr;
}

std::vector<PlayerEntity*> SharedData::Players() const {
  std::vector<PlayerEntity*> out;
  out.reserve(players.size());
  for (const auto& player : players) out.push_back(player.get());
  return out;
}

// At stage 2, enemy sides 1 and 2 both get Player(0), while the human side, or null, gets
// Player(2).
PlayerEntity* SharedData::GetOpositePlayer(const PlayerEntity* to) const {
  if (to && to->Type() != EPlayerType::Human) return HumanPlayer();
  return AIPlayer();
}

void SharedData::UpdateStage() {
  ++stage;
  onStageUpdated.Invoke();
}
