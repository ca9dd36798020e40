#pragma once
// SharedData: the per-level battle record: one sea field per side, the sides (index 0 the
// human side, 1..N the enemy fleets of the level's N stages in stage order), the rules, the
// level's settings and environment, and the current stage (0 until the battle starts).
//
// Ownership: the record owns the sides and the rules (engine objects made by battle setup
// for this level); fields and environment are scene objects of the level scene, held
// weakly. The level controller owns the record (LevelController::Data, its only owner) and
// hands it down: the scene's SharedBehaviours receive it when it is announced, each side is
// given it when it joins the record (PlayerEntity::GetSharedData). The record is an engine
// object, so components hold it through a Ref.
//
// It is also the ships' view of the running level (ShipsLevel): the environment's water and
// the fields. Each side installs its record on its ships.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/ships/ShipsLevel.h"

class BaseFieldController;
class BaseRules;
class DefaultRules;
class EnvironmentController;
class LevelSettings;
class PlayerEntity;

class SharedData : public engine::Object, public ShipsLevel {
 public:
  SharedData(std::vector<std::unique_ptr<PlayerEntity>> players, std::vector<BaseFieldController*> fields,
             const LevelSettings* settings, EnvironmentController* environment, std::unique_ptr<BaseRules> rules);
  // The same with the game's rule set, which also becomes GameRules().
  SharedData(std::vector<std::unique_ptr<PlayerEntity>> players, std::vector<BaseFieldController*> fields,
             const LevelSettings* settings, EnvironmentController* environment, std::unique_ptr<DefaultRules> rules);
  ~SharedData() override;

  // Field i is the one on which side i was created; null once its object is gone.
  BaseFieldController* Field(std::size_t i) const;
  std::size_t FieldCount() const { return fields.size(); }
  std::vector<BaseFieldController*> Fields() const;

  PlayerEntity* Player(std::size_t i) const { return i < players.size() ? players[i].get() : nullptr; }
  std::size_t PlayerCount() const { return players.size(); }
  std::vector<PlayerEntity*> Players() const;

  BaseRules* Rules() const { return rules.get(); }
  // The rules as the game's rule set, for the callers that need its checks (hit targets,
  // ship spots, the fleet phase); null for other rule sets.
  DefaultRules* GameRules() const { return gameRules; }
  const LevelSettings* Settings() const { return settings; }
  EnvironmentController* Environment() const { return environment.Get(); }
  int Stage() const { return stage; }

  PlayerEntity* HumanPlayer() const { return Player(0); }
  // The enemy side of the current stage (the human side before the battle starts).
  PlayerEntity* AIPlayer() const { return Player(static_cast<std::size_t>(stage)); }
  // The human side for an enemy side; the current enemy for the human side.
  PlayerEntity* GetOpositePlayer(const PlayerEntity* to) const;

  // Battle setup fills the sides and fields after making the record (the rules and the
  // placers need the record while the sides are being made). Indices past the end grow the
  // lists; a side set here (or given to the constructor) is given the record.
  void SetField(std::size_t i, BaseFieldController* field);
  void SetPlayer(std::size_t i, std::unique_ptr<PlayerEntity> player);

  // Stage + 1, then onStageUpdated.
  void UpdateStage();
  engine::Event<> onStageUpdated;

  const engine::Object& OwnerObject() const override { return *this; }
  float GetWaterDisplacement(engine::Vector3 point) const override;
  std::vector<BaseFieldController*> GetFields() const override { return Fields(); }
  BaseFieldController* GetFieldAt(engine::Vector3 point) const override;
  int CurrentStage() const override { return stage; }

 private:
  std::vector<std::unique_ptr<PlayerEntity>> players;
  std::vector<engine::Ref<BaseFieldController>> fields;
  const LevelSettings* settings;
  engine::Ref<EnvironmentController> environment;
  std::unique_ptr<BaseRules> rules;
  DefaultRules* gameRules = nullptr;  // the rules above, typed; owned by `rules`
  int stage = 0;
};
