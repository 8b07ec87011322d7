#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/ShopUI/ItemStatSheet.h"
#include "Representation/UI/Common/ShopUI/ShopIcons.h"
#include "Representation/UI/Common/ShopUI/TransactionButtons.h"
#include "Representation/UI/Services.h"

namespace Engine {
class TextLabel;
}

namespace Representation::UI::Common::ShopUI {

/// Shows the selected item of a shop page large, with the button that buys it. The icon, the stat
/// sheet and the button are the first ones on or below its object.
class ItemPreview : public Engine::Component {
 public:
  /// Throws when its shop does not sell the item.
  void UpdateItem();
  void InvokeOnTransaction() const { OnTransaction.Raise(); }

  void Describe(Engine::MemberTable& members) override;

  std::string ShopId = "Weapons";
  std::string ShopEntryName;
  Engine::Event<> OnTransaction;

 protected:
  Engine::Ref<Engine::TextLabel> nameLabel;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override { bought.Clear(); }

  Engine::Injected<Configs> configs;
  Engine::Injected<Localization> localization;

  Engine::Ref<ItemViews::ShopIcon> icon;
  Engine::Ref<Stats::ItemStatSheet> statSheet;
  Engine::Ref<TransactionViews::TransactionButton> buyButton;
  Engine::Subscription bought;
};

/// The preview of a weapon.
class ShopPreviewItem final : public ItemPreview {
 public:
  void Describe(Engine::MemberTable& members) override;
};

/// The preview of a tool.
class ToolPreviewItem final : public ItemPreview {
 public:
  int ItemCount() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Injected<Player> player;
};

}  // namespace Representation::UI::Common::ShopUI
