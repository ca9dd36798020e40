#pragma once
// Shared fixture of the event bus tests: listener objects that record who was called, in
// order, and a sender component.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisManager.h"
#include "framework/events/EventisOrrinExtension.h"
#include "tests/support/EngineTest.h"

namespace events_test {

class Recorder : public engine::Component {};
class LevelController : public engine::Component {};

using Names = std::vector<std::string>;

class EventsTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
    AddContent();
    sender = engine::SceneObject::Create("Sender")->AddComponent<Recorder>();
    engine::SceneObject::KeepAcrossLoads(sender->GetSceneObject());
  }
  // Content files the case needs before the bus is first used.
  virtual void AddContent() {}

  static Recorder* Make(const std::string& name, bool active = true) {
    return engine::SceneObject::Create(name, nullptr, active)->AddComponent<Recorder>();
  }

  // Subscribes `c` with a callback that records the name of c's object (plus `suffix`).
  void Listen(engine::Component* c, std::string_view eventName, bool disableReceive = false,
              const std::string& suffix = "") {
    EventisOrrinExtension::Subscribe(
        c, eventName, [this, c, suffix] { calls.push_back(c->GetSceneObject().Name() + suffix); }, disableReceive);
  }
  static void Unlisten(engine::Component* c, std::string_view eventName) {
    EventisOrrinExtension::Unsubscribe(c, eventName, [] {});
  }

  Names Raise(std::string_view eventName, const Zarn::Eventis::EventisParam& param = {}) {
    calls.clear();
    EventisOrrinExtension::OnEvent(sender, eventName, param);
    return calls;
  }

  static const Zarn::Eventis::Core::EventController* Controller(std::string_view eventName) {
    return Zarn::Eventis::EventisManager::Instance()->Manager().Find(eventName);
  }

  Recorder* sender = nullptr;
  Names calls;
};

}  // namespace events_test
