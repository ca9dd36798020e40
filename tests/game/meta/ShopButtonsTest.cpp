// The shop's buy and fight buttons on a small level: a 6 x 6 human field, one-deck kinds
// SmallA and SmallB and a two-deck Mid in the pool, the fleet and coins in a memory store,
// and a catalogue whose level position names the buy button's one-purchase flag.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/Function.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/DefaultRules.h"
#include "game/records/EventsGame.h"
#include "game/records/FieldData.h"
#include "game/battle/PlayerEntity.h"
#include "game/records/PoolIDCollection.h"
#include "game/battle/SharedData.h"
#include "game/records/ShipData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/meta/MonetizationSettings.h"
#include "game/ships/PlayerData.h"
#include "game/meta/UIFightButton.h"
#include "game/meta/UIShipBuyButton.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsManager.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;

namespace {

// World size of one cell. The grid scale, the field and the boat colliders all use it, so a boat
// of n decks matches n cells of the field.
constexpr float kCell = 2.0f;

// Places nothing, so any ship that turns up on the human side was put there by the buy button.
class IdlePlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController*, const std::vector<ShipController*>&) override {}
};

// Hears the rewarded-advertisement requests like the advertising hooks do.
struct AdHooks : engine::Component {
  std::vector<engine::Function<void(bool)>> requests;
  void OnCreate() override {
    EventisOrrinExtension::Subscribe(this, EventsGame::OnCallReward,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                       // Copies the callback, so a test can answer the request
                                       // long after the event has ended.
                                       if (auto* done = p.TryGetParamAs<engine::Function<void(bool)>>()) {
                                         requests.push_back(*done);
                                       }
                                     }));
  }
};

class ShopButtonsTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::Seed(5);
    auto memory = std::make_unique<engine::MemoryStore>();
    // Keeps a plain pointer for reading flags directly. Ownership moves to the preference store on
    // the next line, so it is valid only until TearDown installs null.
    store = memory.get();
    engine::PreferenceStore::Install(std::move(memory));
    // The content comes first, since the level's objects look up their assets by name, and the
    // templates come before the pool that names them.
    Content();
    Templates();
    Level();
  }
  void TearDown() override {
    // The record and its player point at the field, so they go while the scene still stands. The
    // store is removed last.
    record.reset();
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }

  void Content() {
    using engine::AssetDatabase;
    AssetDatabase::SetContentRoot("/nonexistent");
    AssetDatabase::AddFile("OrrinSingletonSettings.json",
                           R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    AssetDatabase::AddFile("PlayerData.json", R"({"type": "PlayerData", "name": "PlayerData"})");
    AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "playerData": "PlayerData"})");
    AssetDatabase::AddFile("MonetizationSettings.json", R"({"type": "MonetizationSettings", "name": "MonetizationSettings"})");
    AssetDatabase::AddFile("levels/SeaA.json", R"({"type": "ConfigSceneCollection", "name": "SeaA",
        "scenes": [{"sceneName": "A0"}, {"sceneName": "A1"}, {"sceneName": "A2"}]})");
    AssetDatabase::AddFile("LoaderSettings.json", R"({"type": "LoaderSettings", "settingUnlockBy": "Levels",
        "tutorial": {"setting": ""}, "sceneCollections": [{"setting": "SeaA", "cost": 0}]})");
    // Both boat sizes share this one data asset; they differ only in their collider length.
    AssetDatabase::AddFile("Boat.json", R"({"type": "ShipData", "health": 1, "ammoCount": 1})");
  }

  static void Templates() {
    // Set before any field or boat exists, so that both are measured on the same scale.
    GridScale::Init({kCell, kCell});
    engine::Templates::Register("ShopCell", [](SceneObject& root) {
      root.AddComponent<engine::BoxCollider>();
      root.AddComponent<CellNode>();
    });
    for (int cells : {1, 2}) {
      engine::Templates::Register("Boat" + std::to_string(cells), [cells](SceneObject& root) {
        root.AddComponent<Core::Pool::PoolObject>();
        // The collider is 0.1 smaller than the cells it covers: 1.9 x 1.9 for one deck and 3.9 x
        // 1.9 for two, so a centred boat does not touch the cells beside it.
        root.AddComponent<engine::BoxCollider>()->SetSize({kCell * static_cast<float>(cells) - 0.1f, 1.0f, kCell - 0.1f});
        // The asset is looked up when a boat is made, not when the template is registered.
        root.AddComponent<ShipController>()->data = engine::AssetDatabase::FindAs<ShipData>("Boat");
      });
    }
  }

  static Core::Pool::PoolData Entry(const std::string& id, const std::string& templ) {
    return Core::Pool::PoolData(id, Core::Pool::PoolRoot::Template(templ), Core::Pool::PoolSettings{4, 4, false});
  }

  void Level() {
    // The pool needs an entry for each id the ships manager lists below. SmallA and SmallB use the
    // same one-deck template, so a small purchase has two equal candidates.
    SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(
        std::vector<Core::Pool::PoolData>{Entry("SmallA", "Boat1"), Entry("SmallB", "Boat1"), Entry("Mid", "Boat2")});
    auto ids = std::make_unique<PoolIDCollection>();
    ids->ids = {"SmallA", "SmallB", "Mid"};
    auto* ships = SceneObject::Create("Ships")->AddComponent<ShipsManager>();
    // The asset database takes over the collection, so the manager can keep a pointer to it after
    // this function returns.
    ships->shipsCollection = engine::AssetDatabase::Adopt(std::move(ids));
    ships->Init();
    SceneObject* fieldObject = SceneObject::Create("Field 0");
    fieldObject->AddComponent<engine::BoxCollider>();
    field = fieldObject->AddComponent<GridFieldController>();
    // Has to be set before Init, which receives the 6 x 6 size and builds the field from this
    // template.
    field->cellTemplate = "ShopCell";
    fieldData = std::make_unique<FieldData>();
    fieldData->size = {6, 6};
    fieldData->cellSize = {kCell, kCell};
    field->Init(*fieldData);
    hooks = SceneObject::Create("Hooks")->AddComponent<AdHooks>();
  }

  // The level's record with a human side on the field (made when the buttons are announced).
  void Announce() {
    // The player starts with no ships even if the stored fleet has some. Human().Ships() therefore
    // counts only what was bought after the announcement.
    std::vector<std::unique_ptr<PlayerEntity>> players;
    players.push_back(std::make_unique<PlayerEntity>(field, EPlayerType::Human, std::vector<ShipController*>{},
                                                     std::make_unique<IdlePlacer>(), nullptr));
    // A second call replaces the record and destroys the former one, so buttons from an earlier
    // announcement should be gone by then.
    record = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{field}, nullptr,
                                          nullptr, std::make_unique<DefaultRules>());
    // The rules are tied to the record before the event, so listeners receive one that is ready to
    // use.
    record->Rules()->Init(record.get());
    EventisOrrinExtension::OnEvent(hooks, EventsGame::OnSharedDataCreated, record.get());
  }

  // A buy button with its widgets on one object, subscribed before the announcement.
  UIShipBuyButton* MakeBuyButton(int cost, bool disableOnPress) {
    SceneObject* object = SceneObject::Create("Buy");
    auto* buy = object->AddComponent<UIShipBuyButton>();
    // The price, the one-purchase option and the widgets are set before Init, and Init runs before
    // the announcement, from which the button gets its record.
    buy->cost = cost;
    buy->disableOnPress = disableOnPress;
    buy->button = object->AddComponent<engine::Button>();
    object->AddComponent<engine::CanvasGroup>();
    buy->costLabel = SceneObject::Create("Cost", &object->GetTransform())->AddComponent<engine::Text>();
    buy->adBtn = SceneObject::Create("Ad", &object->GetTransform());
    buy->Init();
    return buy;
  }

  static PlayerData& Fleet() { return *engine::AssetDatabase::Find<PlayerData>("PlayerData"); }
  static MonetizationSettings& Coins() { return *MonetizationSettings::Instance(); }
  // Reads the fade of the group on the component's own object: 1 when the button is shown, 0 when
  // it is closed.
  static float Alpha(engine::Component* c) { return c->GetSceneObject().GetComponent<engine::CanvasGroup>()->alpha; }
  PlayerEntity& Human() { return *record->HumanPlayer(); }

  engine::MemoryStore* store = nullptr;
  GridFieldController* field = nullptr;
  AdHooks* hooks = nullptr;
  std::unique_ptr<FieldData> fieldData;
  std::unique_ptr<SharedData> record;
};

TEST_F(ShopButtonsTest, EnoughCoinsPayAndPlaceOneSmallShipOnTheHumanField) {
  Fleet().StoreShips({"Mid"});
  // 120 coins cover the price of 100, so the button takes the paying path and shows no
  // advertisement marker.
  Coins().Transaction(120);
  UIShipBuyButton* buy = MakeBuyButton(100, false);
  Announce();
  EXPECT_EQ(buy->costLabel->text, "100");
  EXPECT_FALSE(buy->adBtn->ActiveSelf());
  std::vector<bool> clicks;
  buy->onClicked.Add([&clicks](bool paid) { clicks.push_back(paid); });
  Coins().Transaction(-100);  // the marker was decided at set-up and does not follow the balance
  Coins().Transaction(100);

  buy->button->Click();
  // 120 - 100 = 20. The charge, the callback, the new fleet entry and the ship on the field are
  // all done when the click returns.
  EXPECT_EQ(Coins().Currency(), 20);
  EXPECT_EQ(clicks, std::vector<bool>{true});
  EXPECT_TRUE(hooks->requests.empty());
  EXPECT_FALSE(buy->adBtn->ActiveSelf());
  std::vector<std::string> ships = Fleet().Ships();
  ASSERT_EQ(ships.size(), 2u);
  // The kind is drawn at random from the one-deck ships. Either is right, but the two-deck Mid
  // must never be sold.
  EXPECT_TRUE(ships[1] == "SmallA" || ships[1] == "SmallB") << ships[1];
  // Mid was only stored in the fleet and never placed, so the record holds just the bought ship.
  ASSERT_EQ(Human().Ships().size(), 1u);
  ShipController* bought = Human().Ships()[0];
  EXPECT_TRUE(bought->GetSceneObject().ActiveInHierarchy());
  EXPECT_NE(field->GetNode(bought->GetTransform().Position()), nullptr);  // stands on the field
  // With two ships, below the cap of four, and no one-purchase option, the button stays open for
  // another purchase.
  EXPECT_TRUE(buy->Interactable());
  EXPECT_EQ(Alpha(buy), 1.0f);
}

TEST_F(ShopButtonsTest, ShortCoinsAskForAnAdvertisementWhoseRewardBuysWithoutCharge) {
  Fleet().StoreShips({"Mid"});
  // 50 is less than 100, so the marker appears and a click asks for an advertisement instead of
  // charging.
  Coins().Transaction(50);
  UIShipBuyButton* buy = MakeBuyButton(100, false);
  Announce();
  EXPECT_TRUE(buy->adBtn->ActiveSelf());
  std::vector<bool> clicks;
  buy->onClicked.Add([&clicks](bool paid) { clicks.push_back(paid); });

  buy->button->Click();
  EXPECT_EQ(clicks, std::vector<bool>{false});  // raised before the advertisement ends
  ASSERT_EQ(hooks->requests.size(), 1u);
  // The request alone adds no ship; the purchase waits for the answer.
  EXPECT_EQ(Fleet().ShipsCount(), 1);
  // The advertisement stands in for the price: the balance stays at 50 while the fleet grows from
  // one to two and a ship is placed.
  hooks->requests[0](true);
  EXPECT_EQ(Coins().Currency(), 50);
  EXPECT_EQ(Fleet().ShipsCount(), 2);
  EXPECT_EQ(Human().Ships().size(), 1u);

  buy->button->Click();  // an advertisement without reward buys nothing
  ASSERT_EQ(hooks->requests.size(), 2u);
  hooks->requests[1](false);
  EXPECT_EQ(Coins().Currency(), 50);
  EXPECT_EQ(Fleet().ShipsCount(), 2);
}

TEST_F(ShopButtonsTest, OnePurchasePerLevelPositionHoldsAcrossARestartOfTheLevel) {
  // The position is set before the button is made, because the name of its flag is built from it:
  // 2 gives SHBLVL2.
  Core::Data::Config::LoaderSettings::Instance()->SetCurrentLevel(2);
  Fleet().StoreShips({"Mid"});
  Coins().Transaction(500);
  UIShipBuyButton* buy = MakeBuyButton(100, true);
  Announce();
  ASSERT_NE(buy->IsClicked(), nullptr);
  EXPECT_EQ(buy->IsClicked()->Name(), "SHBLVL2");
  EXPECT_TRUE(buy->Interactable());
  buy->button->Click();
  EXPECT_FALSE(buy->Interactable());
  EXPECT_EQ(Alpha(buy), 0.0f);
  // Read straight from the store, as this saved value is what a restarted level has to go by.
  EXPECT_EQ(store->GetInt("SHBLVL2", 0), 1);
  // Removing Mid leaves one ship, well below the cap, so only the saved flag can be holding the
  // button closed.
  Fleet().RemoveShip("Mid");  // a fleet change does not reopen it
  EXPECT_FALSE(buy->Interactable());
  buy->button->Click();  // a closed button neither charges nor buys
  // 500 - 100 = 400: one charge, although the button was clicked twice.
  EXPECT_EQ(Coins().Currency(), 400);

  // The level again: a new screen and record at the same position.
  SceneObject::Destroy(&buy->GetSceneObject());
  // Lets the old button's destruction complete before a new one is made and the record is
  // replaced.
  Frames(1);
  UIShipBuyButton* again = MakeBuyButton(100, true);
  Announce();
  // The new button was never pressed and there are enough coins, so it can only be closed because
  // it read the flag saved by the first one.
  EXPECT_FALSE(again->Interactable());
  EXPECT_EQ(Alpha(again), 0.0f);
}

// Runs the same steps with and without the one-purchase option. At the cap both buttons look
// alike; only when the fleet shrinks again does the option show.
TEST_F(ShopButtonsTest, TheFleetCapOfFourClosesTheButtonAndAMergeBackReopensIt) {
  for (bool disableOnPress : {false, true}) {
    SCOPED_TRACE(disableOnPress);
    // Replaces the stored fleet and does not add to it: the second round starts again from three
    // ships and reaches four with one purchase.
    Fleet().StoreShips({"SmallA", "SmallB", "Mid"});
    // A price of 0 is met by an empty balance, so the click buys at once without an advertisement.
    UIShipBuyButton* buy = MakeBuyButton(0, disableOnPress);
    Announce();
    EXPECT_TRUE(buy->Interactable());
    buy->button->Click();
    EXPECT_EQ(Fleet().ShipsCount(), 4);
    EXPECT_FALSE(buy->Interactable());
    EXPECT_EQ(Alpha(buy), 0.0f);
    // Two small ships merge into one: three again.
    Fleet().RemoveShip("SmallA");
    Fleet().RemoveShip("SmallB");
    Fleet().AddShip("Mid");
    EXPECT_EQ(Fleet().ShipsCount(), 3);
    // The merge leaves 4 - 2 + 1 = 3 ships. The cap no longer holds the button closed, but with
    // the option on the purchase flag still does.
    EXPECT_EQ(buy->Interactable(), !disableOnPress);
    // Both rounds share one level position and so one flag. It is cleared here, or a purchase
    // remembered from one round could close the next button before its test begins.
    buy->IsClicked()->SetValue(false);
    SceneObject::Destroy(&buy->GetSceneObject());
    Frames(1);
  }
}

TEST_F(ShopButtonsTest, AnAdvertisementPaidAfterTheButtonClosedBuysNothing) {
  Fleet().StoreShips({"SmallA", "SmallB"});
  UIShipBuyButton* buy = MakeBuyButton(100, false);
  Announce();
  // With no coins each click only files a request. The fleet stays at two and the button stays
  // open, so three advertisements are pending at once.
  buy->button->Click();
  buy->button->Click();
  buy->button->Click();
  ASSERT_EQ(hooks->requests.size(), 3u);
  // The first two answers raise the fleet from 2 to 3 and then 4. The third finds it full, so the
  // cap must be checked again when the reward arrives and not only at the click.
  for (auto& done : hooks->requests) done(true);
  EXPECT_EQ(Fleet().ShipsCount(), 4);
  // The two stored ships were never placed, so the record holds exactly the two purchases.
  EXPECT_EQ(Human().Ships().size(), 2u);
}

TEST_F(ShopButtonsTest, TheFightButtonFollowsTheFleetAndAnnouncesTheFight) {
  Fleet().StoreShips({});
  SceneObject* object = SceneObject::Create("Fight");
  auto* fight = object->AddComponent<UIFightButton>();
  fight->button = object->AddComponent<engine::Button>();
  auto* group = object->AddComponent<engine::CanvasGroup>();
  fight->Init();
  int fights = 0;
  // Listens to the global event, not the button's own callback, since that event is what the rest
  // of the game hears.
  EventisOrrinExtension::Subscribe(hooks, EventsGame::OnFightPressed,
                                   Zarn::Eventis::EventisEmptyCallback([&fights] { ++fights; }));
  Announce();
  EXPECT_FALSE(fight->Interactable());
  EXPECT_EQ(group->alpha, 0.0f);
  // With an empty fleet the button is closed, so this click must not raise the event.
  fight->button->Click();
  EXPECT_EQ(fights, 0);
  // Adding a ship is enough to open the button: it follows changes of the fleet without a new
  // announcement.
  Fleet().AddShip("Mid");
  EXPECT_TRUE(fight->Interactable());
  EXPECT_EQ(group->alpha, 1.0f);
  fight->button->Click();
  EXPECT_EQ(fights, 1);
}

TEST_F(ShopButtonsTest, ADisabledFightButtonKeepsItsAuthoredStateAndIsNotWired) {
  Fleet().StoreShips({});
  SceneObject* object = SceneObject::Create("Fight");
  auto* fight = object->AddComponent<UIFightButton>();
  // Switched off before Init, so neither the set-up nor the announcement may touch the widgets.
  fight->enabled = false;
  fight->button = object->AddComponent<engine::Button>();
  auto* group = object->AddComponent<engine::CanvasGroup>();
  fight->Init();
  Announce();
  // The fleet is empty, which would close an enabled button. That it stays open and fully visible
  // shows that the fleet rule was never applied.
  EXPECT_TRUE(fight->Interactable());
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(fight->button->onClick.Empty());
}

}  // namespace
