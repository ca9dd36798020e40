/*
 * Builds the captain: a pooled root with the animation components and a Figure child that carries
 * the mesh parts from the level layout. BuildCaptain, registered under the template's name, gives
 * each captain the one state graph that States() makes on its first call. In that graph turns
 * start from Idle, and turns, boredom and hit reactions lead back to it, while Win and Lose have
 * no transition to it.
 */
#include "game/scenes/CaptainTemplate.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/PoolObject.h"
#include "game/presentation/AnimatorController.h"
#include "game/presentation/CharacterPose.h"
#include "game/presentation/TriggerReseter.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/LevelLayout.h"

namespace {

using engine::AnimatorCondition;

// One list serves both the parameter declarations and the endings' behaviour, so a trigger added
// here reaches both.
const std::vector<std::string> kTriggers{"IsTurnStarted", "IsTurnEnded", "IsSelfShipHited", "IsOtherShipHited",
                                         "IsBored",       "IsWin",       "IsLose"};

void AddParameters(engine::AnimatorController& states) {
  states.AddBool("SelfTurn").AddInteger("SadType").AddInteger("JoyType");
  for (const std::string& trigger : kTriggers) states.AddTrigger(trigger);
}

// A reaction chosen by an integer: one state per value, played once, then back to Idle.
void AddReaction(engine::AnimatorController& states, const char* prefix, const char* trigger, const char* type) {
  for (int kind = 0; kind < 2; ++kind) {
    // With the prefix Sad this makes Sad0 with 1.0 and Sad1 with 1.25. A type value other than 0
    // or 1 matches neither, so no reaction state is entered.
    const std::string name = prefix + std::to_string(kind);
    states.AddState(name, 1.0f + 0.25f * static_cast<float>(kind));
    states.AddAnyStateTransition(name).When(AnimatorCondition::TriggerSet(trigger)).When(AnimatorCondition::IntEquals(type, kind));
    states.AddTransition(name, "Idle").WithExitTime(1.0f);
  }
}

void AddTurns(engine::AnimatorController& states) {
  // SelfTurn alone decides between Aiming and Watching, so it must hold the right value when
  // IsTurnStarted is taken.
  states.AddTransition("Idle", "Aiming").When(AnimatorCondition::TriggerSet("IsTurnStarted")).When(AnimatorCondition::BoolIs("SelfTurn", true));
  states.AddTransition("Idle", "Watching").When(AnimatorCondition::TriggerSet("IsTurnStarted")).When(AnimatorCondition::BoolIs("SelfTurn", false));
  for (const char* turn : {"Aiming", "Watching"}) states.AddTransition(turn, "Idle").When(AnimatorCondition::TriggerSet("IsTurnEnded"));
  // Aiming is left out, so the captain cannot become bored during his own turn. Bored returns to
  // Idle even when it was entered from Watching.
  for (const char* waiting : {"Idle", "Watching"}) states.AddTransition(waiting, "Bored").When(AnimatorCondition::TriggerSet("IsBored"));
  states.AddTransition("Bored", "Idle").WithExitTime(1.0f);
}

void AddEnding(engine::AnimatorController& states, const char* name, const char* trigger) {
  auto clear = std::make_shared<TriggerReseter>();
  clear->triggers = kTriggers;
  states.AddState(name, 1.0f, true).AddBehaviour(clear);
  states.AddAnyStateTransition(name).When(AnimatorCondition::TriggerSet(trigger));
}

void BuildCaptain(engine::SceneObject& root) {
  const LevelLayout& layout = AuthoredLayout<LevelLayout>::Find(LevelLayout::AssetName);
  root.AddComponent<Core::Pool::PoolObject>();
  engine::SceneObject* figure = engine::SceneObject::Create("Figure", &root.GetTransform());
  for (const MeshPartLayout& part : layout.captainParts) part.AddTo(*figure);
  root.AddComponent<engine::Animator>()->SetController(CaptainTemplate::States());
  // This is the game's own component of that name, not engine::AnimatorController, which is the
  // state graph set above.
  root.AddComponent<AnimatorController>()->getBoredDelay = layout.captainBoredDelay;
  root.AddComponent<CharacterPose>()->body = &figure->GetTransform();
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CaptainTemplate::States() {
  // The graph is const because all captains share it; a change for one would show in the others.
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto states = std::make_shared<engine::AnimatorController>(Name);
    AddParameters(*states);
    states->AddState("Idle", 2.0f, true);
    states->AddState("Aiming", 1.0f, true);
    states->AddState("Watching", 1.0f, true);
    states->AddState("Bored", 1.5f);
    AddEnding(*states, "Win", "IsWin");
    AddEnding(*states, "Lose", "IsLose");
    AddReaction(*states, "Sad", "IsSelfShipHited", "SadType");
    AddReaction(*states, "Joy", "IsOtherShipHited", "JoyType");
    // The turns come last, when all four states their transitions name have been added.
    AddTurns(*states);
    return std::shared_ptr<const engine::AnimatorController>(std::move(states));
  }();
  return shared;
}

void CaptainTemplate::Register() { engine::Templates::Register(Name, BuildCaptain); }
