/*
 * Runs the life of an actor: `Init` gives it a sheet and starts the abilities listed there, and
 * `Dispose` ends them. Effects may call back into the actor at any point, so the code counts
 * lives, takes effects off its lists before calling them, and hands what it drops to a system that
 * holds it until the frame ends.
 */
#include "GameModel/Actors/Actor.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/System.h"
#include "Engine/Scene/Scene.h"
#include "Utils/LightweightDI/Injection.h"

namespace GameModel::Actors {

using namespace GameModel::Attributes;

namespace {

/// Keeps what an actor has let go of until the end of the frame, when none of it can be running.
class Retirement final : public Engine::System {
 public:
  static void Take(std::shared_ptr<void> retiree) {
    Engine::GetSystem<Retirement>().retirees.push_back(std::move(retiree));
  }

 private:
  void OnEndFrame() override { retirees.clear(); }

  std::vector<std::shared_ptr<void>> retirees;
};

}  // namespace

Actor* Actor::Of(const Engine::Component& component) {
  return component.Object().GetComponent<Actor>();
}

void Actor::OnLink() {
  // With two children of one name the later wins; with none the reference stays empty.
  for (const auto& child : Object().Children()) {
    if (child->Name() == "Representation") Representation = child->GetTransform();
    if (child->Name() == "ShootPoint") ShootPoint = child->GetTransform();
  }
}

Actor& Actor::Init(std::string actorId, std::string typeId, Sheet sheet) {
  // If this life is 3 and an ability disposes of the actor, the count becomes 4; the loop stops
  // and `OnInit` is not raised.
  const auto life = ++incarnation;
  Input->Dispose();
  Retirement::Take(std::exchange(Input, InputData::Default()));
  Object().SetName(actorId);
  actorTypeId = std::move(typeId);
  Attributes = sheet ? std::move(sheet) : std::make_shared<AttributeSheet>();
  Attributes->Owner = std::move(actorId);
  const SetHandle abilities = ActorInfo_Abilities(Attributes);

  // The old effects leave with the new sheet and input already in place.
  RemoveAllEffects();
  if (abilities) {
    for (const std::string& ability : abilities->Values) {
      if (life != incarnation) break;
      ApplyEffect(ability);
    }
  }
  if (life == incarnation) OnInit.Raise();
  return *this;
}

void Actor::Dispose() {
  ++incarnation;
  // Ahead of the next two lines, so that `OnRemove` can still read the sheet.
  RemoveAllEffects();
  Input->Dispose();
  Attributes = nullptr;
}

void Actor::ApplyEffect(Engine::HashedText id, Sheet customAttributes) {
  // The caller's text may belong to a sheet that the effect replaces.
  const std::string ownId(id.text);
  if (!EffectExists(id)) StartEffect(ownId, std::move(customAttributes));
  OnEffect.Raise(ownId);
}

void Actor::StartEffect(const std::string& id, Sheet customAttributes) {
  // An unknown id throws here, before anything is stored.
  const auto effect = behaviourRegistry.Create(id);
  RunningEffects.Set(id, effect);
  // An alias that another effect already holds stays with that effect.
  for (const std::string_view alias : effect->InheritIds()) RunningEffects.TryAdd(alias, effect);
  effect->Actor = this;
  effect->CustomAttributes = std::move(customAttributes);
  Utils::LightweightDI::Resolve(*effect);
  effect->OnApply();
}

void Actor::RemoveEffect(Engine::HashedText id) {
  const auto effect = RunningEffects.ValueOr(id);
  if (!effect) return;
  // Erased before `OnRemove`, so a nested removal of the same id finds nothing.
  RunningEffects.Remove(id);
  Retirement::Take(effect);
  effect->OnRemove();
}

void Actor::RemoveAllEffects() {
  // An effect that disposes of its actor in OnRemove gets here again, and finishes the same round.
  if (!std::exchange(removingAll, true)) {
    for (const auto& [id, effect] : RunningEffects) leaving.push_back(effect);
    // Taken from the back, so effects stored as A, B, C are told in that order.
    std::ranges::reverse(leaving);
  }
  while (!leaving.empty()) {
    const auto effect = std::move(leaving.back());
    leaving.pop_back();
    try {
      effect->OnRemove();
    } catch (const std::exception&) {
      Engine::Log::Exception(std::current_exception(), Id());
    }
  }
  // A nested call has already finished the round; clearing again could drop effects started since.
  if (!std::exchange(removingAll, false)) return;
  for (auto& [id, effect] : RunningEffects) Retirement::Take(std::move(effect));
  RunningEffects.Clear();
}

bool Actor::IsDead() const {
  static constexpr Engine::HashedText Death{"Death"};
  return EffectExists(Death);
}

}  // namespace GameModel::Actors
