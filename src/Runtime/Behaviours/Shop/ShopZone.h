#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// Lists the slots of the shop on its object.
class ShopView final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

  std::vector<Engine::Ref<GameModel::Actors::Actor>> Items;
};

/// Stocks the slots of a shop in a level, never with a weapon that the player carries. The draw is
/// seeded, so restarting the level brings no new offers.
class ShopZone final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override { CreateShopItems(); }
  void OnRemove() override {}

  /// Slots for which nothing is left to offer are hidden.
  void CreateShopItems();

 private:
  int StockSeed() const;

  Engine::Injected<Configs> configs;
  Engine::Injected<Player> player;
  Engine::Injected<Equipment> equipment;
};

}  // namespace Runtime::Behaviours
