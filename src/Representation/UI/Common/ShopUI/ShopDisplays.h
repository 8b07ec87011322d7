#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/ShopUI/ItemPreviews.h"
#include "Representation/UI/Common/ShopUI/ShopEntryItem.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common::ShopUI {

/// A shop page: the entries below its object, of which one is selected and previewed.
class ShopDisplay : public Engine::Component {
 public:
  void UpdateSelection(const ShopEntryItem& entry);
  /// Rebuilds the player from what they now own, and redraws the page.
  void UpdateSelection();
  void UpdateView();

  void Describe(Engine::MemberTable& members) override;

  /// All of them, and the first, on or below its object.
  std::vector<Engine::Ref<ShopEntryItem>> Entries;
  Engine::Ref<ShopPreviewItem> SelectedPreviewItem;

 protected:
  virtual void ShowPreview() = 0;

  void OnLink() override;
  void OnWake() override;
  /// What is owned changes while the page is closed.
  void OnEnable() override { UpdateView(); }
  void OnDestroy() override { subscriptions.Clear(); }

  /// By default the first entry.
  std::string selectedId;
  Engine::Subscriptions subscriptions;

 private:
  Engine::Injected<GlobalCommands> commands;
};

/// A page with one kind of item.
class ItemsShopDisplay final : public ShopDisplay {
 private:
  void OnWake() override;
  void ShowPreview() override;
};

/// A page of weapons and tools, with a preview for each kind.
class WeaponsShopDisplay final : public ShopDisplay {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void ShowPreview() override;
  void OnWeaponBought();

  Engine::Ref<ToolPreviewItem> toolPreviewItem;
  Engine::Injected<Configs> configs;
  Engine::Injected<Equipment> equipment;
};

}  // namespace Representation::UI::Common::ShopUI
