/*
 * Tests two small screens, a shop and a coin toss, which both hide themselves when created. The
 * shop turns a global fight event into its own callback, but only between Show and Hide. The coin
 * draws a random side, then reports through two callbacks after a real-time delay.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/meta/UICoinLogic.h"
#include "game/meta/UIShopLogic.h"
#include "tests/support/EngineTest.h"

namespace {

class ShopAndCoinTest : public salvo_test::EngineTest {};

struct Sender : engine::Component {};

TEST_F(ShopAndCoinTest, TheShopStartsHiddenAndPassesOnFightPressesOnlyWhileShown) {
  UIShopLogic* shop = engine::SceneObject::Create("Shop")->AddComponent<UIShopLogic>();
  Sender* sender = engine::SceneObject::Create("Button")->AddComponent<Sender>();
  EXPECT_FALSE(shop->GetSceneObject().ActiveSelf());
  int presses = 0;
  shop->onFightPressed.Add([&presses] { ++presses; });
  EventisOrrinExtension::OnEvent(sender, EventsGame::OnFightPressed);
  EXPECT_EQ(presses, 0);
  shop->Show();
  EventisOrrinExtension::OnEvent(sender, EventsGame::OnFightPressed);
  EXPECT_EQ(presses, 1);
  shop->Hide();
  EventisOrrinExtension::OnEvent(sender, EventsGame::OnFightPressed);
  EXPECT_EQ(presses, 1);
}

TEST_F(ShopAndCoinTest, ACoinTossReportsAfterItsDelayAndIgnoresCallsMeanwhile) {
  engine::SceneObject* screen = engine::SceneObject::Create("Coin", nullptr, false);
  UICoinLogic* coin = screen->AddComponent<UICoinLogic>();
  coin->resultDelay = 0.5f;
  screen->SetActive(true);  // created now, and hidden by its own set-up
  EXPECT_FALSE(screen->ActiveSelf());
  coin->Show();
  std::vector<bool> results;
  int actions = 0;
  coin->onResult.Add([&results](bool right) { results.push_back(right); });
  coin->resultAction.Add([&actions] { ++actions; });
  // The seed is set twice: the first run reveals the draw the toss will make, the second rewinds
  // the generator so that the toss makes the same one.
  engine::Random::Seed(3);
  bool firstDraw = engine::Random::Range(0, 2) == 1;
  engine::Random::Seed(3);
  engine::Time::SetTimeScale(0.0f);  // the delay is real time
  coin->Call(true);
  coin->Call(false);  // ignored: a toss is under way
  EXPECT_TRUE(coin->IsDroped());
  // The delay is 0.5 s, so nothing may arrive by 0.4 s and the result must be there by 0.6 s.
  Seconds(0.4);
  EXPECT_TRUE(results.empty());
  Seconds(0.2);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], firstDraw);  // called head: right exactly when head came up
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(coin->IsDroped());
}

}  // namespace
