/*
 * Checks that adding a listener through the extension appends a fresh entry to the trigger instead
 * of joining an existing entry of the same event type, and that dispatching reaches the matching
 * entries in list order with the event data.
 */
#include "framework/util/EventTriggerExtension.h"

#include <vector>

#include "engine/ui/EventTrigger.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class EventTriggerExtensionTest : public salvo_test::EngineTest {};

TEST_F(EventTriggerExtensionTest, AppendsAnEntryWhoseCallbackReceivesTheEventData) {
  EventTrigger* trigger = SceneObject::Create("Widget")->AddComponent<EventTrigger>();
  std::vector<std::string> calls;
  trigger->AddEntry(EventTriggerType::PointerDown).callback.Add([&](const PointerEventData&) {
    calls.push_back("authored");
  });
  EventTriggerExtension::AddEventTriggerListener(*trigger, EventTriggerType::PointerDown,
                                                 [&](const PointerEventData& data) {
                                                   calls.push_back("added " + std::to_string(data.pointerId) + " " +
                                                                   std::to_string(static_cast<int>(data.position.x)));
                                                 });
  EventTriggerExtension::AddEventTriggerListener(*trigger, EventTriggerType::Drag,
                                                 [&](const PointerEventData&) { calls.push_back("drag"); });

  // One authored entry plus two added ones: the second PointerDown listener did not merge into the
  // first entry.
  ASSERT_EQ(trigger->triggers.size(), 3u);
  EXPECT_EQ(trigger->triggers[1].eventID, EventTriggerType::PointerDown);
  EXPECT_EQ(trigger->triggers[1].callback.Count(), 1u);
  EXPECT_EQ(trigger->triggers[2].eventID, EventTriggerType::Drag);

  PointerEventData data;
  data.pointerId = 3;
  data.position = {120, 40};
  // Only the two PointerDown entries may answer, authored first; the Drag entry stays silent. The
  // cast to int makes x print as 120 without decimals.
  trigger->Dispatch(EventTriggerType::PointerDown, data);
  EXPECT_EQ(calls, (std::vector<std::string>{"authored", "added 3 120"}));
}

}  // namespace
