#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameModel/PlayerData/Inventory.h"
#include "Representation/UI/HUD/HudUtils.h"
#include "Utils/ReactiveProperty/ReactiveUtils.h"

namespace Representation::UI::HUD::TopPanelHUD {

/// Shows the amount of one currency. It also looks every frame, since a new session or a loaded
/// record replaces the item that it listens to.
class WalletCounter : public Engine::Component {
 public:
  virtual GameModel::PlayerData::Inventory::Item PlayerWallet() const = 0;
  void UpdateCounter(const Utils::ReactiveProperty::Delta<int>& change);

  void Describe(Engine::MemberTable& members) override;

 protected:
  Engine::Injected<GameModel::Game::GameData> gameData;

 private:
  void OnWake() override;
  void OnFrame() override { Redraw(); }
  void OnDestroy() override { amountChanged.Clear(); }
  void Redraw();

  Engine::Ref<Engine::TextLabel> text;
  std::string format = "{0} <sprite index=0>";
  Engine::Subscription amountChanged;
};

/// The coins of the session.
class CoinCounter final : public WalletCounter {
 public:
  GameModel::PlayerData::Inventory::Item PlayerWallet() const override;
};

/// The gems, which are kept for good.
class GemCounter final : public WalletCounter {
 public:
  GameModel::PlayerData::Inventory::Item PlayerWallet() const override;
};

}  // namespace Representation::UI::HUD::TopPanelHUD
