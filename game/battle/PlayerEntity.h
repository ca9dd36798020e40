#pragma once
// PlayerEntity: one side of the battle (the human player or one enemy fleet), a turn
// participant of the turn loop (TurnManager). It keeps the side's ships and the field they stand on,
// places them through its placer, fires volleys by sharing targets out among its alive
// ships, counts the volley's projectiles until the last one is gone (then onReadyEnd), and
// reports damage and destruction of its ships.
//
// Ownership: a side owns its placer; it lives as long as the level (SharedData owns the
// sides). A side is an engine object: the turn manager, the handlers and the HUD hold it
// through a Ref. Ships, field, skin, record, hit resolver and projectiles are held weakly:
// a ship gone from the scene drops out of Ships(). The side unhooks itself from live ships
// and projectiles when it is destroyed.
//
// Call order: construct (the ships get the skin), StartPlacing (the placer later ends it in
// EndPlacing, which calls each placed ship's Init), then turns: the turn manager calls
// StartTurn() when the side's turn begins, waits for the side to raise onReadyEnd (once per
// turn, when its volley is over) and calls EndTurn() after its end delay; the events carry
// the side itself. A ship's events are hooked once, when it joins the side (at
// construction or AddShips), so its damage is reported whenever it happens, also while it
// sails to its spot. Placing moves the living ships only: a sunk ship stays where it sank.
//
// Volley: Ammoes counts the projectiles handed out and not yet gone. A volley that hands
// out nothing (no targets, no available ship) is over at once: the side raises its
// ready-end inside Launch, so the turn does not wait for projectiles that never come.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/RefRange.h"
#include "engine/core/Vector3.h"
#include "game/records/BattleEnums.h"
#include "game/ships/IHitResolver.h"

namespace Core::Pool {
class PoolObject;
}
class BaseAmmoController;
class BaseFieldController;
class IShipPlacer;
class PlayerSkinData;
class SharedData;
class ShipController;

class PlayerEntity : public engine::Object {
 public:
  PlayerEntity(BaseFieldController* field, EPlayerType type, const std::vector<ShipController*>& ships,
               std::unique_ptr<IShipPlacer> placer, const PlayerSkinData* skin);
  ~PlayerEntity() override;

  // Makes `field`, when given, the side's field; then places every living ship on it.
  void StartPlacing(BaseFieldController* field = nullptr);
  // Handler of the placer's onShipsPlaced.
  void EndPlacing(const std::vector<ShipController*>& ships);

  // True while its turn runs.
  bool IsTurnContinues() const { return isTurnContinues; }
  // True from its ready-end until its turn is ended.
  bool IsReadyEnd() const { return isReadyEnd; }
  void StartTurn();
  void EndTurn();
  // The side has finished its actions for this turn: onReadyEnd.
  void ReadyEnd();

  // Fires one projectile per target (world points), targets shared out in order among the
  // available ships, at most each ship's ammoCount; targets beyond that are not fired.
  void Launch(const std::vector<engine::Vector3>& targets);
  // Lands the volley's projectiles now, in the order they would have arrived, once every
  // one of them is in the air; while some are still with their launchers (or nothing has
  // been fired) it does nothing and returns false, to be asked again in a later frame. A
  // landing that stops the turn loop leaves the rest: a new stage waits for their flights,
  // a decided battle lands them (LandInFlight).
  bool LandVolley();
  // Lands every projectile of the side in the air now, in the order they would have
  // arrived (the battle is decided: nothing is left to wait for).
  void LandInFlight();

  void AddShips(const std::vector<ShipController*>& ships);
  void RemoveShip(ShipController* ship);
  bool IsShipOwned(const ShipController* ship) const;
  bool IsHasAliveShips() const;
  // Ships with Health above 0, in Ships() order.
  std::vector<ShipController*> LivingShips() const;
  // Alive ships that are not launching, in Ships() order.
  std::vector<ShipController*> GetAvailibleShips() const;

  void HandleDestroyed(ShipController* ship);
  void HandleLaunch(ShipController* ship, BaseAmmoController* ammo);
  void HandleAmmoDestroy(Core::Pool::PoolObject* obj);
  void HandleDamage(ShipController* ship);

  // Sum of ammoCount over alive ships: the targets the side can fire at in one turn.
  int AmmoCount() const;
  // Sum of the ships' data health.
  float StartHealth() const;
  // Sum of the ships' current health (sunk ones count with theirs, 0 or below).
  float TotalHealth() const;

  EPlayerType Type() const { return type; }
  void SetType(EPlayerType value) { type = value; }
  BaseFieldController* Field() const { return field.Get(); }
  void SetField(BaseFieldController* value);
  // The side's ships still in the scene, dead ones included, in creation order.
  std::vector<ShipController*> Ships() const;
  // The same ships without a copy, for loops that keep nothing (see RefRange).
  engine::RefRange<ShipController> EachShip() const { return engine::RefRange<ShipController>(ships); }
  void SetShips(const std::vector<ShipController*>& ships);
  SharedData* GetSharedData() const { return sharedData.Get(); }
  void SetSharedData(SharedData* data);
  IShipPlacer* Placer() const { return placer.get(); }
  // Installed on every projectile the side fires (the level's rules; see IHitResolver).
  void SetHitResolver(engine::Ref<IHitResolver> resolver) { hitResolver = resolver; }
  const PlayerSkinData* Skin() const { return skin.Get(); }
  // Dresses every ship of the side, and the ones that join it later, in `value`.
  void SetSkin(const PlayerSkinData* value);
  bool IsShipPlaced() const { return isShipPlaced; }

  // Projectiles of the current volley not gone yet.
  int Ammoes = 0;

  engine::Event<PlayerEntity*> onTurnStarted;
  engine::Event<PlayerEntity*> onTurnEnded;
  engine::Event<PlayerEntity*> onReadyEnd;
  engine::Event<PlayerEntity*> onShipsPlacing;
  engine::Event<PlayerEntity*> onShipsPlaced;
  engine::Event<PlayerEntity*> onLaunched;
  engine::Event<PlayerEntity*, ShipController*> onShipDamaged;
  engine::Event<PlayerEntity*, ShipController*> onShipsDestroyed;

 private:
  void Hook(ShipController& ship);
  void Unhook(ShipController& ship);
  // Whether every handed-out projectile is in the air; fills `landing` with them in the
  // order they would arrive.
  bool SortLanding(bool allInTheAir);

  std::unique_ptr<IShipPlacer> placer;
  std::vector<ShipController*> placing;  // StartPlacing's living ships; placers copy what they keep
  engine::Ref<const PlayerSkinData> skin;
  engine::Ref<SharedData> sharedData;  // the level's record, which owns this side
  engine::Ref<IHitResolver> hitResolver;
  EPlayerType type;
  engine::Ref<BaseFieldController> field;
  std::vector<engine::Ref<ShipController>> ships;
  std::vector<engine::Ref<Core::Pool::PoolObject>> inFlight;
  std::vector<engine::Vector3> volley;  // one ship's share of Launch's targets, kept for its capacity
  std::vector<engine::Ref<BaseAmmoController>> landing;  // SortLanding's
  bool isReadyEnd = false;
  bool isTurnContinues = false;
  bool isShipPlaced = false;
  bool isPlacing = false;
};
