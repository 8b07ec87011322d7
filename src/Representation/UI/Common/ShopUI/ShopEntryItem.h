#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameModel/ShopData/Transaction.h"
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
  void Describe(Engine::MemberTable& members) override;

  std::string ShopEntryName;
  std::optional<GameModel::ShopData::Transaction> Transaction;
  /// Optional, for a page that lets what is owned be put on; the entry only shows and hides them.
  Engine::Ref<Engine::SceneObject> ToggleIcon;
  Engine::Ref<Engine::Button> Button;
};

/// A selector for one kind of the player's belongings.
class BelongingSelector : public ShopEntrySelector {
 public:
  void Describe(Engine::MemberTable& members) override;

 protected:
  Engine::Injected<Player> player;
  Engine::Injected<GlobalCommands> globalCommands;
};

class CharacterSelector final : public BelongingSelector {};
class WeaponSelector final : public BelongingSelector {};
class ToolSelector final : public BelongingSelector {};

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
  /// Of the entry's own button, which only selects; the preview's button is the one that buys.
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
