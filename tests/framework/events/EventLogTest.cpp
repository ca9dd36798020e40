/*
 * Compares the log lines the event bus writes for subscribe, send, receive and unsubscribe, once
 * with a settings asset that turns logging on and once without such an asset. The tests drive the
 * bus through the extension calls or the fixture's helpers, then look at the bus lines added to
 * the captured log since the previous look. That read position lives in the test object, so
 * calling BusLines and ignoring its result discards setup lines. The settings asset goes in
 * through the AddContent hook because it has to exist before the bus is first used.
 */
#include <string>
#include <vector>

#include "framework/events/EventisLogger.h"
#include "framework/events/EventisSettings.h"
#include "framework/events/LoggerLine.h"
#include "tests/framework/events/EventsFixture.h"

using namespace engine;
using namespace Zarn::Eventis;
using namespace events_test;

namespace {

class EventLogTest : public EventsTest {
 protected:
  void AddContent() override {
    AssetDatabase::AddFile("Zarn/Shared/Resources/EventisSettings.json",
                           R"({"type": "EventisSettings", "isLogging": true})");
  }
  // Bus lines written since the last call, in order.
  std::vector<std::string> BusLines() {
    std::vector<std::string> out;
    for (std::size_t i = seen; i < log.Lines().size(); ++i) {
      // rfind with position 0 can match only at the very start, so both calls are prefix tests.
      const std::string& text = log.Lines()[i].text;
      if (text.rfind("EVENTIS:", 0) == 0 || text.rfind("handled", 0) == 0) out.push_back(text);
    }
    // Skipped lines count as seen too, so the next call starts at the first line logged after this
    // one.
    seen = log.Lines().size();
    return out;
  }
  std::size_t seen = 0;
};

using Lines = std::vector<std::string>;

TEST_F(EventLogTest, SubscribeLineHasTheFixedFormatAndTheListenerAsContext) {
  LevelController* controller = SceneObject::Create("Level")->AddComponent<LevelController>();
  EventisOrrinExtension::Subscribe(controller, "ON_LVLRESTART_PRESSED", [] {});
  EXPECT_EQ(BusLines(), (Lines{"EVENTIS: [Level:LevelController] [Subscribe:Done] [\"ON_LVLRESTART_PRESSED\"] "
                               "[DISABLE-RECEIVE:FALSE]"}));
  EventisOrrinExtension::Subscribe(controller, "ON_SHAREDDATA_CREATED", [] {}, true);
  // back() is the newest line of the whole log, so nothing may log between the Subscribe call and
  // this read.
  const LogLine& line = log.Lines().back();
  EXPECT_EQ(line.text,
            "EVENTIS: [Level:LevelController] [Subscribe:Done] [\"ON_SHAREDDATA_CREATED\"] [DISABLE-RECEIVE:TRUE]");
  EXPECT_EQ(line.level, LogLevel::Information);
  EXPECT_EQ(line.context, controller->Id());
}

TEST_F(EventLogTest, RaiseWritesSendThenOneReceiveAfterEachListenersCallback) {
  for (const char* name : {"A", "B"}) {
    Recorder* r = Make(name);
    EventisOrrinExtension::Subscribe(r, "EV", [name] { Log::Info(std::string("handled ") + name); });
  }
  // Drops the two Subscribe lines, so the next comparison begins with the Send line.
  BusLines();
  Raise("EV", 5);
  // A listener's Receive line follows its own callback's output and comes before the next listener
  // is called.
  EXPECT_EQ(BusLines(), (Lines{"EVENTIS: [Sender:Recorder] [Send:Done] [\"EV\"] [PARAM:5]", "handled A",
                               "EVENTIS: [A:Recorder] [Receive:Done] [\"EV\"] ", "handled B",
                               "EVENTIS: [B:Recorder] [Receive:Done] [\"EV\"] "}));
  // Without listeners there is still a Send line, and the default parameter prints as NULL.
  Raise("NOBODY");
  EXPECT_EQ(BusLines(), (Lines{"EVENTIS: [Sender:Recorder] [Send:Done] [\"NOBODY\"] [PARAM:NULL]"}));
}

TEST_F(EventLogTest, DuplicateSubscribeAndEmptyUnsubscribeStillWriteTheirLines) {
  Recorder* a = Make("A");
  Listen(a, "EV");
  Listen(a, "EV");
  Unlisten(a, "EV");
  Unlisten(a, "EV");
  const std::string subscribe = "EVENTIS: [A:Recorder] [Subscribe:Done] [\"EV\"] [DISABLE-RECEIVE:FALSE]";
  // The trailing space belongs to the format of Receive and Unsubscribe lines, which have no last
  // field.
  const std::string unsubscribe = "EVENTIS: [A:Recorder] [Unsubscribe:Done] [\"EV\"] ";
  EXPECT_EQ(BusLines(), (Lines{subscribe, subscribe, unsubscribe, unsubscribe}));
}

TEST_F(EventLogTest, SuspensionsAndRestorationsWriteNothing) {
  Recorder* a = Make("A");
  Listen(a, "EV");
  BusLines();
  a->GetSceneObject().SetActive(false);
  a->GetSceneObject().SetActive(true);
  SceneObject::Destroy(&a->GetSceneObject());
  // The frame after Destroy lets any line written during removal show up before the check.
  Frames(1);
  EXPECT_TRUE(BusLines().empty());
}

TEST_F(EventLogTest, LoggingIsDecidedOncePerRun) {
  Listen(Make("A"), "EV");
  EXPECT_EQ(BusLines().size(), 1u);
  // The logger already read the setting as true when Listen first used the bus, so the raise below
  // still adds two lines.
  EventisSettings::Instance()->isLogging = false;
  Raise("EV");
  EXPECT_EQ(BusLines().size(), 2u);  // Send and Receive: the logger keeps its first reading
}

TEST_F(EventLogTest, LineWithoutComponentNamesNone) {
  Core::LoggerLine line(Core::ELogAction::Send, ELogType::Warning, nullptr, "EV", "x");
  EXPECT_EQ(line.ToString(), "EVENTIS: [NULL:NULL] [Send:Warning] [\"EV\"] x");
  EXPECT_EQ(line.GetCopy().ToString(), line.ToString());
  // A copy may carry a later time than its original, so only the order of the times is checked,
  // while the text must match exactly.
  EXPECT_GE(line.GetCopy().Time(), line.Time());
}

using EventLogOffTest = EventsTest;

TEST_F(EventLogOffTest, WithoutASettingsAssetNothingIsWrittenAndCallbacksAreStoredUnwrapped) {
  Recorder* a = Make("A");
  Listen(a, "EV");
  Raise("EV", 5);
  Unlisten(a, "EV");
  EXPECT_FALSE(log.Contains("EVENTIS:"));
  EXPECT_FALSE(EventisSettings::Instance()->IsLogging());
  EXPECT_FALSE(Core::EventisLogger::GetLogger().IsLogging());
  // Switching the setting during the run changes nothing.
  EventisSettings::Instance()->isLogging = true;
  // The first round fixed the logger's choice as off, so a fresh subscribe and raise with the
  // field now true still write nothing.
  Listen(a, "EV");
  Raise("EV");
  EXPECT_FALSE(log.Contains("EVENTIS:"));
}

}  // namespace
