/*
 * Builds an AI from data: the actor's id attribute picks a profile sheet, the sheet lists state
 * ids, and each id becomes a state object that shares that sheet. LoadProfile has to run before
 * StartStates, which reads the sheet that it stores. A FrameState is then driven by the actor's
 * update event from OnApply until its subscription is cleared.
 */
#include "Runtime/Behaviours/AIStates/ProfiledAI.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "Engine/Core/Errors.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/Game/GameData.h"
#include "Utils/LightweightDI/Injection.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours::AIStates {

using namespace GameModel::Attributes;
using Utils::StringExtensions::StringUtils::Tabulate;

void FrameState::OnApply() {
  update = Actor->OnUpdate.Subscribe([this] { Update(); });
}

std::span<const std::string_view> ProfiledAI::InheritIds() const {
  static constexpr std::array<std::string_view, 1> Aliases{"AI"};
  return Aliases;
}

void ProfiledAI::Describe(Engine::MemberTable& members) { members.Inject("GameData", GameData); }

void ProfiledAI::OnRemove() {
  // The subscriptions go first, so that none of their handlers runs while the state is being
  // changed.
  subscriptions.Clear();
  ChangeState("");
}

void ProfiledAI::LoadProfile(BaseBlackboard& blackboard) {
  CustomAttributes = GameData->Configs.Attributes.At(AI_Id(Attributes())->Value);
  blackboard.Actor = Actor;
  blackboard.AIAttributes = CustomAttributes;
}

void ProfiledAI::StartStates(const std::function<bool(EffectBehaviour&)>& adopt) {
  const SetHandle ids = AI_States(CustomAttributes);
  States.Clear();
  for (const std::string& id : ids->Values) {
    const auto effect = behaviourRegistry.Create(id);
    if (!adopt(*effect)) {
      throw Engine::DataError(fmt::format("The profile '{}' lists '{}', which is no state of {}",
                                          CustomAttributes->Id(), id, Id()));
    }
    effect->Actor = Actor;
    effect->CustomAttributes = CustomAttributes;
    // Injection needs the finished object, so it follows the actor and the sheet, and it comes
    // before any state can start.
    Utils::LightweightDI::Resolve(*effect);
    States.Set(id, std::static_pointer_cast<GameModel::Actors::StateEffectBehaviour>(effect));
  }
  // The first id listed is the initial state; a profile that lists none starts nothing.
  if (!ids->Values.empty()) Start(*ids->Values.begin());
}

std::string ProfiledAI::MindToString(std::string_view blackboardText) const {
  return fmt::format("RunningState: {}\n{:-<79}\nAIData: {}\n",
                     Tabulate(RunningState() ? RunningState()->ToString() : ""), "",
                     Tabulate(blackboardText));
}

}  // namespace Runtime::Behaviours::AIStates
