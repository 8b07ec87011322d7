#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Utils/PatternInterfaces/IId.h"

namespace Engine {
class Transform;
}

namespace GameModel {
class InputData;
}

namespace GameModel::Actors {

class Actor;

/// One thing that an actor can do or suffer. It subscribes to what it needs in `OnApply` and undoes
/// all of it in `OnRemove`, which must bear being called twice.
///
/// A removed effect stays in memory until the end of the frame, so it may remove itself, or return
/// its actor to the pool, from any callback. After the latter the actor has no sheet: stop there.
class EffectBehaviour : public Engine::Tracked, public Utils::PatternInterfaces::IId {
 public:
  /// The name of its class.
  const std::string& Id() const override;
  /// Further keys under which the actor stores it.
  virtual std::span<const std::string_view> InheritIds() const { return {}; }
  virtual std::string ToString() const { return Id(); }

  /// Lists its services, which are injected just before `OnApply`.
  virtual void Describe(Engine::MemberTable& /*members*/) {}
  virtual void OnApply() = 0;
  virtual void OnRemove() = 0;

  // The owning actor's.
  Engine::Transform& Transform() const;
  Engine::Transform& Representation() const;
  const GameModel::Attributes::Sheet& Attributes() const;

  Engine::Ref<Actors::Actor> Actor;
  /// The sheet that it was applied with: a damage packet, an upgrade's level. May be null.
  GameModel::Attributes::Sheet CustomAttributes;

 protected:
  InputData& Input() const;
  /// False once it has been removed, even if another of its class has taken its place.
  bool IsApplied() const;
  void RemoveSelf() const;

 private:
  mutable std::string className;
};

}  // namespace GameModel::Actors
