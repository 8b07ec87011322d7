#pragma once

#include <string>

#include "Engine/Canvas/Sprite.h"
#include "Representation/Gameplay/ActorView.h"
#include "Runtime/Services.h"

namespace Engine {
class Image;
class Slider;
class TextLabel;
}  // namespace Engine
namespace GameModel::Services {
class Localization;
}

namespace Representation::Gameplay {

namespace FOV {
class CircleRenderer;
}

/// The card that floats over a shop slot: what it sells next, the price, how many are left, and how
/// far the purchase has come.
class ItemView final : public ActorView {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  void ShowOffer(const std::string& transactionId);

  Engine::Ref<Engine::Slider> progressBar;
  Engine::Ref<Engine::Image> weapon;
  Engine::Ref<Engine::TextLabel> name;
  Engine::Ref<Engine::TextLabel> price;
  Engine::Ref<Engine::TextLabel> countur;
  Engine::Ref<FOV::CircleRenderer> circle;
  Engine::SpriteAtlas shopAtlass;
  std::string priceFormat = "{0}<sprite index=0>";

  Engine::Injected<Runtime::TransactionUtils> transactionUtils;
  Engine::Injected<GameModel::Services::Localization> localization;
};

}  // namespace Representation::Gameplay
