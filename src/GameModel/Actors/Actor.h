#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Component.h"
#include "GameModel/Actors/BehaviourRegistry.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/Input/InputData.h"
#include "Utils/PatternInterfaces/IId.h"

namespace GameModel::Actors {

/// The id of an effect class, which may be incomplete.
template <class Effect>
inline constexpr Engine::HashedText EffectId{Engine::TypeName<Effect>()};

/// Anything in a level that lives or reacts: the player, a guard, a bullet, a pickup. It has no
/// behaviour of its own; all that it does comes from the effects that it runs.
class Actor final : public Engine::Component,
                    public Engine::ContactListener,
                    public Utils::PatternInterfaces::IId {
 public:
  using Sheet = GameModel::Attributes::Sheet;

  /// The actor on a component's object, such as the collider that a query found; or null.
  static Actor* Of(const Engine::Component& component);

  /// The name of its object.
  const std::string& Id() const override { return Name(); }
  /// Its kind in the configuration: "Bullet", "PistolGunner".
  const std::string& ActorTypeId() const { return actorTypeId; }

  /// Starts afresh: a new input record and this very sheet, no effects but the sheet's abilities.
  /// One of those may dispose of the actor, and then the rest are left out.
  Actor& Init(std::string actorId, std::string typeId, Sheet sheet);
  /// Removes all effects, stops following any input and drops the sheet.
  void Dispose();

  /// Starts the effect unless it is running already, and raises `OnEffect` either way. An unknown
  /// id throws. So does a failing `OnApply`, after which the effect counts as running.
  void ApplyEffect(Engine::HashedText id, Sheet customAttributes = nullptr);
  /// Removes this one key; the effect's aliases stay.
  void RemoveEffect(Engine::HashedText id);
  /// Calls `OnRemove` once for each key, with all of them still in place. A failure is logged and
  /// does not spare the rest.
  void RemoveAllEffects();
  bool EffectExists(Engine::HashedText id) const { return RunningEffects.Contains(id); }
  /// Empty when nothing runs under that id.
  Engine::Ref<EffectBehaviour> GetEffectById(Engine::HashedText id) const { return Find(id); }

  template <class Effect>
  void ApplyEffect(Sheet customAttributes = nullptr) {
    ApplyEffect(EffectId<Effect>, std::move(customAttributes));
  }
  template <class Effect>
  void RemoveEffect() {
    RemoveEffect(EffectId<Effect>);
  }
  template <class Effect>
  bool EffectExists() const {
    return EffectExists(EffectId<Effect>);
  }
  template <class Effect>
  Engine::Ref<Effect> GetEffect() const {
    return dynamic_cast<Effect*>(Find(EffectId<Effect>));
  }

  /// It runs "Death".
  bool IsDead() const;

  /// The child of that name, which carries the model; effects aim and place things by it.
  Engine::Ref<Engine::Transform> Representation;
  /// The child of that name, from which shots start.
  Engine::Ref<Engine::Transform> ShootPoint;
  /// Null before `Init` and after `Dispose`.
  Sheet Attributes;
  /// Never null, but replaced by every `Init`.
  std::shared_ptr<InputData> Input = InputData::Default();
  /// By id and by alias.
  Engine::OrderedMap<std::string, std::shared_ptr<EffectBehaviour>> RunningEffects;

  /// After every `ApplyEffect`. An instant effect is gone by then.
  Engine::Event<std::string_view> OnEffect;
  /// A solid collision counts as a trigger entry.
  Engine::Event<Engine::Collider&> OnTrigger;
  Engine::Event<Engine::Collider&> OnStayTrigger;
  Engine::Event<Engine::Collider&> OnExitTrigger;
  Engine::Event<> OnUpdate;
  Engine::Event<> OnFixedUpdate;
  Engine::Event<> OnInit;
  Engine::Event<std::string_view> OnAnimationEvent;

  void OnTriggerEnter(Engine::Collider& other) override { OnTrigger.Raise(other); }
  void OnTriggerStay(Engine::Collider& other) override { OnStayTrigger.Raise(other); }
  void OnTriggerExit(Engine::Collider& other) override { OnExitTrigger.Raise(other); }
  void OnCollisionEnter(Engine::Collider& other) override { OnTrigger.Raise(other); }

 private:
  void OnLink() override;
  void OnStep() override { OnFixedUpdate.Raise(); }
  void OnFrame() override { OnUpdate.Raise(); }
  void OnDestroy() override { Dispose(); }

  void StartEffect(const std::string& id, Sheet customAttributes);
  EffectBehaviour* Find(Engine::HashedText id) const {
    const auto* effect = RunningEffects.Find(id);
    return effect ? effect->get() : nullptr;
  }

  std::string actorTypeId;
  BehaviourRegistry behaviourRegistry;
  /// Counts `Init` and `Dispose`, so that a call can tell that the life it began in is over.
  std::uint64_t incarnation = 0;
  /// What the `RemoveAllEffects` under way has yet to tell, the next one last.
  std::vector<std::shared_ptr<EffectBehaviour>> leaving;
  bool removingAll = false;
};

}  // namespace GameModel::Actors
