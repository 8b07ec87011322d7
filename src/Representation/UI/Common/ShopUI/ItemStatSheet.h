#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Engine {
class TextLabel;
}

namespace Representation::UI::Common::ShopUI::Stats {

/// One line of an item's figures.
class ItemStatUI final : public Engine::Component {
 public:
  void Set(std::string_view name, float value);

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Ref<Engine::TextLabel> statName;
  Engine::Ref<Engine::TextLabel> statValue;
};

/// Describes an item, and lists the figures that the tables choose for it.
class ItemStatSheet final : public Engine::Component {
 public:
  /// A gap in the tables is only a warning: the item can be bought all the same.
  void UpdateSheet();

  void Describe(Engine::MemberTable& members) override;

  std::string ItemId;

 private:
  void OnLink() override;
  void Fill();

  Engine::Ref<Engine::TextLabel> descriptionLabel;
  Engine::Injected<Configs> configs;
  Engine::Injected<Localization> localization;
  std::vector<Engine::Ref<ItemStatUI>> stats;
};

}  // namespace Representation::UI::Common::ShopUI::Stats
