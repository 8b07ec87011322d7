/*
 * Runs a guard's senses at intervals and feeds its blackboard, from which the states decide what
 * to do. Applying it loads the profile, injects the blackboard, copies the senses and then starts
 * the states. Damage raises the alert directly, outside the regular steps.
 */
#include "Runtime/Behaviours/AIStates/EnemyAI.h"

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/AIStates/Gunner/EnemyStates.h"
#include "Utils/Debugging/TextDebug.h"
#include "Utils/LightweightDI/Injection.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours {

using namespace Engine;

EnemyAI::EnemyAI() : updateRate(Random::Range(0.05F, 0.1F)) {}

void EnemyAI::OnApply() {
  // A start time in the future staggers the guards. With a rate of 0.1, the first step falls due
  // 0.1 to 0.3 seconds from now.
  lastUpdateTime = Time::UnscaledNow() + 2 * Random::Range(0.F, updateRate);
  LoadProfile(Blackboard);
  // The blackboard must be resolved before the states start, because the idle state asks the level
  // for a route as soon as it is applied.
  Utils::LightweightDI::Resolve(Blackboard).UpdatePerceptionModel();
  StartStates<AIStates::Gunner::BaseEnemyState>(Blackboard);
  subscriptions += Actor->OnEffect.Subscribe([this](std::string_view id) { OnEffect(id); });
  subscriptions += Actor->OnUpdate.Subscribe([this] { Update(); });
}

bool EnemyAI::Updated() const { return Time::UnscaledNow() < lastUpdateTime + updateRate; }

void EnemyAI::Update() {
  // The senses keep their real-time rate in slow motion, but a held level must not get the player
  // caught: nothing is seen or heard while the game stands still.
  if (Updated() || Actor->IsDead() || Time::Scale() == 0) return;
  lastUpdateTime = Time::UnscaledNow();
  // Each step counts as one period, however late it comes. At a rate of 0.05, a frame of 0.2
  // seconds still advances the senses by 0.05.
  Blackboard.Perception.Update(updateRate);

  if (!TextDebug::Instance()) return;
  TextDebug::DrawText(Representation().Position(), fmt::format("Alert: {}", Blackboard.Alert()),
                      Color(1, 0, 0, 1));
}

void EnemyAI::OnEffect(std::string_view effectId) {
  if (effectId != "Damage") return;
  const float shock = GameModel::Attributes::AI_HitAlert(CustomAttributes)->Value();
  Blackboard.Perception.SetAlert(Blackboard.Alert() + shock);
}

std::string EnemyAI::ToString() const {
  const std::string profile = CustomAttributes ? CustomAttributes->ToString() : "";
  return fmt::format("{}Attributes: {}\n", MindToString(Blackboard.ToString()),
                     Utils::StringExtensions::StringUtils::Tabulate(profile));
}

}  // namespace Runtime::Behaviours
