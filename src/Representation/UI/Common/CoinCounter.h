#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameModel/PlayerData/Inventory.h"
#include "Representation/UI/Services.h"
#include "Utils/ReactiveProperty/ReactiveUtils.h"

namespace Engine {
class TextLabel;
}

namespace Representation::UI::Common {

/// Shows the session's coins, and optionally their last change. In a file it is called
/// "CoinChangeCounter", since the top panel has a `CoinCounter` too.
class CoinCounter final : public Engine::Component {
 public:
  GameModel::PlayerData::Inventory::Item Coins() const;
  void UpdateCounter(const Utils::ReactiveProperty::Delta<int>& change);
  /// For trying a layout out.
  void Add10Coins() const { Coins()->Add(10); }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void FollowCoins();

  Engine::Ref<Engine::TextLabel> text;
  Engine::Ref<Engine::TextLabel> deltaText;
  std::string format = "{0} <sprite index=0>";
  Engine::Injected<Player> player;
  Engine::Subscription amountChanged;
  Engine::Subscription inventoryCleared;
};

}  // namespace Representation::UI::Common
