#pragma once

#include <string>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Engine {
class Image;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows::Characters {

/// One card of the carousel: a character, as a silhouette until it is owned, and its weapon.
class CharacterShopItem final : public Engine::Component {
 public:
  void Lock(bool setLock);

  void Describe(Engine::MemberTable& members) override;

  std::string ItemId;

 private:
  void OnEnable() override;
  void OnFrame() override;

  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Image> weaponImage;
  Engine::Ref<Engine::SceneObject> lockImage;
  Engine::SpriteAtlas atlasCharacters;
  Engine::SpriteAtlas atlasItems;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
};

/// The health or the speed of the character whose card it lies on.
class StatView final : public Engine::Component {
 public:
  float Hp() const;
  float Speed() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnStart() override;

  bool isHP = false;
  Engine::Injected<Configs> configs;
  Engine::Ref<CharacterShopItem> characterShopItem;
  Engine::Ref<Engine::TextLabel> text;
};

}  // namespace Representation::UI::Windows::Characters
