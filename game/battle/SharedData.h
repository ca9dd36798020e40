#pragma once
// SharedData: the per-level battle record: one sea field per side, the sides (index 0 the
// human side, 1..N the enemy fleets of the level's N stages in stage order), the rules, the
// level's settings and environment, and the current stage (0 until the battle starts).
//
// Ownership: the record owns the sides and the rules (plain objects made by battle setup for
// this level); fields and environment are scene objects of the level scene, held weakly.
// The newest record is SharedData::Instance() until the next level's record replaces it;
// the level controller keeps it alive (LevelController::Data).

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class BaseFieldController;
class BaseRules;
class EnvironmentController;
class LevelSettings;
class PlayerEntity;

class SharedData {
 public:
  SharedData(std::vector<std::unique_ptr<PlayerEntity>> players, std::vector<BaseFieldController*> fields,
             const LevelSettings* settings, EnvironmentController* environment, std::unique_ptr<BaseRules> rules);
  ~SharedData();
  SharedData(const SharedData&) = delete;
  SharedData& operator=(const SharedData&) = delete;

  // The record of the current level (null before the first level).
  static SharedData* Instance();

  // Field i is the one on which side i was created; null once its object is gone.
  BaseFieldController* Field(std::size_t i) const;
  std::size_t FieldCount() const { return fields.size(); }
  std::vector<BaseFieldController*> Fields() const;

  PlayerEntity* Player(std::size_t i) const { return i < players.size() ? players[i].get() : nullptr; }
  std::size_t PlayerCount() const { return players.size(); }
  std::vector<PlayerEntity*> Players() const;

  BaseRules* Rules() const { return rules.get(); }
  const LevelSettings* Settings() const { return settings; }
  EnvironmentController* Environment() const { return environment.Get(); }
  int Stage() const { return stage; }

  PlayerEntity* HumanPlayer() const { return Player(0); }
  // The enemy side of the current stage (the human side before the battle starts).
  PlayerEntity* AIPlayer() const { return Player(static_cast<std::size_t>(stage)); }
  // The human side for an enemy side; the current enemy for the human side.
  PlayerEntity* GetOpositePlayer(const PlayerEntity* to) const;

  // Battle setup fills the sides and fields after making the record (the rules and the
  // placers need the record while the sides are being made). Indices past the end grow the lists.
  void SetField(std::size_t i, BaseFieldController* field);
  void SetPlayer(std::size_t i, std::unique_ptr<PlayerEntity> player);

  // Stage + 1, then onStageUpdated.
  void UpdateStage();
  engine::Event<> onStageUpdated;

 private:
  std::vector<std::unique_ptr<PlayerEntity>> players;
  std::vector<engine::Ref<BaseFieldController>> fields;
  const LevelSettings* settings;
  engine::Ref<EnvironmentController> environment;
  std::unique_ptr<BaseRules> rules;
  int stage = 0;
};
