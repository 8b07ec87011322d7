#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameModel/PlayerData/InventoryItem.h"
#include "Representation/UI/Common/Buttons/AdButtons.h"
#include "Representation/UI/Services.h"

namespace Engine {
class AudioSource;
class Button;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Common::ShopUI::TransactionViews {

/// Something to tap that makes one transaction.
class TransactionButton : public Engine::Component {
 public:
  virtual void ExecuteTransaction() = 0;

  void Describe(Engine::MemberTable& members) override;

  std::string TransactionId;
  /// After a transaction that went through.
  Engine::Event<> OnTransaction;

 protected:
  /// Pays, grants and announces it, unless the rules refuse.
  void Transact();
  void OnDestroy() override { trigger.Clear(); }

  Engine::Injected<TransactionUtils> transactionUtils;
  Engine::Injected<Configs> configs;
  Engine::Subscription trigger;

 private:
  /// Optional.
  Engine::Ref<Engine::AudioSource> sound;
};

/// Shows a price, and sells on a tap or says that the money is short. Its labels and its two state
/// objects are optional.
class PricedTransactionButton : public TransactionButton {
 public:
  void ExecuteTransaction() override;
  /// A locked button has nothing to sell, and ignores taps.
  void SetLocked(bool locked);

  void Describe(Engine::MemberTable& members) override;

 protected:
  void SetLabels(std::string_view verb, std::string_view price);
  /// Null for a free transaction. Throws when the price table does not know it.
  const GameModel::PlayerData::InventoryItem* FirstPriceItem() const;

 private:
  void OnLink() override;
  void OnWake() override;

  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::TextLabel> label;
  Engine::Ref<Engine::TextLabel> priceLabel;
  Engine::Ref<Engine::SceneObject> activeState;
  Engine::Ref<Engine::SceneObject> inactiveState;
  Engine::Injected<UINavigation> navigation;
};

/// Sells something that is owned only once: a character, or a weapon.
class InventoryTransactionButton final : public PricedTransactionButton {
 public:
  void SetButtonText();

 private:
  void OnFrame() override;
};

/// Sells a tool until the player can carry no more of it.
class ToolTransactionButton final : public PricedTransactionButton {
 public:
  void SetUnlock();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Injected<Player> player;
};

/// Makes its transaction when an advertisement has been watched. A price rations it: while that
/// cannot be paid, the advertisement is not to be had.
class AdsTransactionButton final : public TransactionButton {
 public:
  void ExecuteTransaction() override { Transact(); }
  bool TransactionIsValid() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnFrame() override;

  Engine::Ref<Engine::Button> button;
  /// By default the one on its own object.
  Engine::Ref<Buttons::PlayAdsButton> playAdsButton;
};

}  // namespace Representation::UI::Common::ShopUI::TransactionViews
