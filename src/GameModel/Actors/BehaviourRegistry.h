#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/TypeName.h"
#include "GameModel/Actors/EffectBehaviour.h"

namespace GameModel::Actors {

class IBehaviourFactory {
 public:
  virtual ~IBehaviourFactory() = default;
  virtual std::shared_ptr<EffectBehaviour> Create() const = 0;
};

template <std::derived_from<EffectBehaviour> T>
class BehaviourFactory final : public IBehaviourFactory {
 public:
  std::shared_ptr<EffectBehaviour> Create() const override { return std::make_shared<T>(); }
};

/// Makes effects by id. All registries of a world share one list, which `Entry::RegisterEffects`
/// fills, so that every bullet can afford a registry of its own.
class BehaviourRegistry {
 public:
  using Factories = Engine::OrderedMap<std::string, std::unique_ptr<IBehaviourFactory>>;

  BehaviourRegistry();

  /// Lists each class under its name. A name that is taken throws.
  template <std::derived_from<EffectBehaviour>... T>
  static void Add() {
    (Add(Engine::TypeName<T>(), std::make_unique<BehaviourFactory<T>>()), ...);
  }

  /// A new effect with no actor and no services. An unknown id throws a `MissingError`.
  std::shared_ptr<EffectBehaviour> Create(Engine::HashedText id) const;

  bool Contains(Engine::HashedText id) const { return factories->Contains(id); }
  /// In the order of listing.
  std::vector<std::string> Ids() const;

 private:
  static void Add(std::string_view id, std::unique_ptr<IBehaviourFactory> factory);

  const Factories* factories;
};

}  // namespace GameModel::Actors
