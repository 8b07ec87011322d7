#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/ShopUI/ShopIcons.h"
#include "Representation/UI/Services.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Representation::UI::Common::ShopUI {

namespace Selectors {

/// Marks the part of a shop entry that shows only while its item is owned.
class ShopEntrySelector : public Engine::Component {
 public:
  std::string ShopEntryName;
};

class CharacterSelector final : public ShopEntrySelector {};
class WeaponSelector final : public ShopEntrySelector {};
class ToolSelector final : public ShopEntrySelector {};

}  // namespace Selectors

/// One item in a shop page's list. A button and a shop icon are on the same object.
class ShopEntryItem final : public Engine::Component {
 public:
  bool HasItem() const;
  void UpdateView();
  void Select(bool selected);
  void SetLocked(bool locked);
  void Click() { Clicked.Raise(*this); }

  void Describe(Engine::MemberTable& members) override;

  std::string ShopEntryName;
  Engine::Event<ShopEntryItem&> Clicked;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnFrame() override { PassNameOn(); }
  void OnDestroy() override { buttonClicked.Clear(); }
  void PassNameOn();

  /// It counts as owned whatever the player holds.
  bool noLock = false;
  Engine::Ref<Engine::Image> frame;
  Engine::Injected<Player> player;

  Engine::Ref<Engine::Button> button;
  Engine::Ref<ItemViews::ShopIcon> icon;
  Engine::Ref<Selectors::ShopEntrySelector> selector;
  Engine::Subscription buttonClicked;
};

}  // namespace Representation::UI::Common::ShopUI
