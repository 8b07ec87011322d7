/*
 * Keeps one label at the player's session coins and, when a second label is set, that one at the
 * last change. Waking subscribes to the inventory's clearing and then to the coin item, whose
 * changes reach UpdateCounter.
 */
#include "Representation/UI/Common/CoinCounter.h"

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "Representation/ShowNumber.h"

namespace Representation::UI::Common {

void CoinCounter::Describe(Engine::MemberTable& members) {
  members.Field("text", text);
  members.Field("deltaText", deltaText);
  members.Field("format", format);
  members.Inject("player", player);
}

GameModel::PlayerData::Inventory::Item CoinCounter::Coins() const { return player->Coins(); }

void CoinCounter::OnWake() {
  inventoryCleared = player->SessionInventory.OnCleared.Subscribe([this] { FollowCoins(); });
  FollowCoins();
}

void CoinCounter::OnDestroy() {
  inventoryCleared.Clear();
  amountChanged.Clear();
}

// Runs at wake and after each clearing: it fetches the coin item again and puts the new
// subscription in place of the old one.
void CoinCounter::FollowCoins() {
  const auto coins = Coins();
  amountChanged =
      coins->AmountChanged.Subscribe([this](const auto& change) { UpdateCounter(change); });
  // With the same amount on both sides, 50 coins show as 50 with a change of 0.
  UpdateCounter({coins->Amount(), coins->Amount()});
}

void CoinCounter::UpdateCounter(const Utils::ReactiveProperty::Delta<int>& change) {
  ShowNumber(*text, change.Next, format);
  if (deltaText) ShowNumber(*deltaText, change.Next - change.Prev);
}

}  // namespace Representation::UI::Common
