/*
 * Writes a currency amount into a label, both when the wallet item reports a change and on a
 * redraw each frame. Both routes end in the same formatting call, and the subclasses decide only
 * which wallet item is read.
 */
#include "Representation/UI/HUD/TopPanelHUD/Counters.h"

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Game/GameData.h"
#include "Representation/ShowNumber.h"

namespace Representation::UI::HUD::TopPanelHUD {

using GameModel::PlayerData::Inventory;

void WalletCounter::Describe(Engine::MemberTable& members) {
  members.Field("text", text);
  members.Field("format", format);
  members.Inject("gameData", gameData);
}

void WalletCounter::OnWake() {
  amountChanged = PlayerWallet()->AmountChanged.Subscribe(
      [this](const auto& change) { UpdateCounter(change); });
  Redraw();
}

void WalletCounter::Redraw() {
  const int amount = PlayerWallet()->Amount();
  // Nothing has changed here, so the amount fills both halves of the delta: 25 coins give {25,
  // 25}, and the label shows 25.
  UpdateCounter({amount, amount});
}

void WalletCounter::UpdateCounter(const Utils::ReactiveProperty::Delta<int>& change) {
  ShowNumber(*text, change.Next, format);
}

Inventory::Item CoinCounter::PlayerWallet() const { return gameData->Player.Coins(); }

Inventory::Item GemCounter::PlayerWallet() const { return gameData->Player.Gems(); }

}  // namespace Representation::UI::HUD::TopPanelHUD
