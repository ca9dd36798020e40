// The battle's floating words in the shipped game: every landing of the shooting lesson shows
// its word at the moment it is raised, and the shot that sinks a ship reads "Sunk!" (the side
// reports the sinking before the hit is raised).
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/presentation/UICallouts.h"
#include "game/records/EventsGame.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

struct Listener : engine::Component {};

class CalloutsJourneyTest : public JourneyFixture {};

TEST_F(CalloutsJourneyTest, EveryLandingOfTheLessonShowsItsWordAndTheSinkingShotReadsSunk) {
  Press("StartButton");
  Frames(2);
  auto* words = engine::FindComponent<UICallouts>();
  ASSERT_NE(words, nullptr);
  std::vector<std::string> seen;
  auto* listener = engine::SceneObject::Create("Listener")->AddComponent<Listener>();
  // Subscribed after the words, so each word is up when its landing reaches this listener.
  auto newest = [words, &seen] { seen.push_back(words->Shown().empty() ? "" : words->Shown().back()); };
  EventisOrrinExtension::Subscribe(listener, EventsGame::OnAmmoHit, Zarn::Eventis::EventisEmptyCallback(newest));
  EventisOrrinExtension::Subscribe(listener, EventsGame::OnAmmoMiss, Zarn::Eventis::EventisEmptyCallback(newest));

  ASSERT_TRUE(PlayBattle(Aim::FollowHand));
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.front(), "Miss") << "the lesson's first shot is shown on open water";
  EXPECT_EQ(seen.back(), "Sunk!") << "the level ends on the shot that sinks the last enemy ship";
  for (const std::string& word : seen) EXPECT_TRUE(word == "Hit!" || word == "Miss" || word == "Sunk!") << word;
}

}  // namespace
}  // namespace journey_test
