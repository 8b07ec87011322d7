#pragma once

#include <utility>

#include "Representation/UI/Common/Popups/Popup.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"

// The screens that do nothing themselves: all that happens on them is their buttons' doing.
namespace Representation::UI::Windows {

class LoseScreen final : public Common::Popup {};
class GameOverScreen final : public Common::Popup {};

namespace Main {
class MainScreen final : public Common::Popup {};
}  // namespace Main

namespace Skins {
class CharactersScreen final : public Common::Popup {};
}  // namespace Skins

namespace NoMoney {

class NoMoneyPopup final : public Common::Popup {};

class NoMoneyItemPopup final : public Common::Popup, public Runtime::Behaviours::IShopSlotPopup {
 public:
  void SetShopItemZone(Engine::Ref<Runtime::Behaviours::ShopItemZone> slot) override {
    ShopItemZone = std::move(slot);
  }

  /// The slot whose price could not be paid.
  Engine::Ref<Runtime::Behaviours::ShopItemZone> ShopItemZone;
};

}  // namespace NoMoney
}  // namespace Representation::UI::Windows
