#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Runtime/GameEvents/DamageDisplayData.h"
#include "Runtime/Services.h"

namespace Runtime::GameUtilities::Functions {
class VFXUtils;
}

namespace Representation::Gameplay::FOV {

/// Floats a number over each actor that is hurt. Hits that follow closely on a number are summed
/// into the next one; those on an actor that is no longer in the level are dropped.
class DamageDisplayController final : public Engine::Component {
 public:
  void DamageCallback(const DamageDisplayData& data) {
    accumulatedDamage[data.ActorId] += data.Damage;
  }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override { hits.Clear(); }

  /// False when the damage has to wait.
  bool Settle(const std::string& actorId, float damage);
  void ShowOver(const GameModel::Actors::Actor& actor, float damage);

  float numbersInterval = 0;  ///< Seconds of game time between two numbers over one actor.
  float randomOffset = 0.5F;
  Engine::OrderedMap<std::string, float> accumulatedDamage;
  Engine::OrderedMap<std::string, float> triggerTimestamps;
  Engine::Subscription hits;

  Engine::Injected<Runtime::GlobalEvents> globalEvents;
  Engine::Injected<Runtime::GameUtilities::Functions::VFXUtils> vfxUtils;
  Engine::Injected<Runtime::Level> level;
};

}  // namespace Representation::Gameplay::FOV
