#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/AI.h"
#include "GameModel/Actors/BehaviourRegistry.h"
#include "Runtime/Behaviours/AIStates/BaseBlackboard.h"
#include "Runtime/Behaviours/AIStates/Steering.h"

namespace GameModel::Game {
class GameData;
}

namespace Runtime::Behaviours::AIStates {

/// A state that acts once in every frame for as long as it runs.
class FrameState : public GameModel::Actors::StateEffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override { update.Clear(); }

 protected:
  virtual void Update() = 0;
  Steering Steer() const { return Steering(*Actor); }

 private:
  Engine::Subscription update;
};

/// An AI whose senses and states come from the profile that its actor's "AI-Id" names. The profile
/// becomes its custom attributes, and is shared by all who have it.
class ProfiledAI : public GameModel::Actors::AI {
 public:
  std::span<const std::string_view> InheritIds() const override;
  void Describe(Engine::MemberTable& members) override;
  void OnRemove() override;

 protected:
  /// Also introduces the actor and the profile to the blackboard.
  void LoadProfile(BaseBlackboard& blackboard);

  /// Makes the profile's states, all of which must derive from `State`, and enters the first.
  template <class State, class Blackboard>
  void StartStates(Blackboard& blackboard) {
    StartStates([&](GameModel::Actors::EffectBehaviour& effect) {
      auto* state = dynamic_cast<State*>(&effect);
      if (state) state->Blackboard = &blackboard;
      return state != nullptr;
    });
  }

  /// The debug text.
  std::string MindToString(std::string_view blackboardText) const;

  Engine::Injected<GameModel::Game::GameData> GameData;
  Engine::Subscriptions subscriptions;

 private:
  void StartStates(const std::function<bool(GameModel::Actors::EffectBehaviour&)>& adopt);

  GameModel::Actors::BehaviourRegistry behaviourRegistry;
};

}  // namespace Runtime::Behaviours::AIStates
