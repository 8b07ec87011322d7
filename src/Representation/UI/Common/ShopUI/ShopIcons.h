#pragma once

#include <string>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/UIGradients/ColorManagerUI.h"
#include "Representation/UI/Services.h"

namespace Engine {
class Image;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Common::ShopUI::ItemViews {

/// The picture of one item in a shop.
class ShopIcon : public Engine::Component {
 public:
  virtual void UpdateView() = 0;
  virtual void SetLocked(bool locked) = 0;

  void Describe(Engine::MemberTable& members) override;

  std::string ShopEntryName;

 protected:
  void OnEnable() override { UpdateView(); }
  void ShowPicture();

  Engine::Ref<Engine::Image> image;
  Engine::Injected<Player> player;

 private:
  /// Without one, the picture stays as it is.
  Engine::SpriteAtlas atlas;
};

/// A silhouette under a lock until the item is owned; then its picture, on the colours of its tier.
class ShopEntryIcon final : public ShopIcon {
 public:
  void UpdateView() override;
  void SetLocked(bool locked) override;
  bool HasItem() const;
  /// How often the item has been upgraded.
  int ItemLevel() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override;

  /// The tier whose colours it has until it is first shown.
  int previewLevel = 0;
  /// Optional.
  Engine::Ref<Engine::SceneObject> lockIcon;
  Engine::Ref<UIGradients::ColorManagerUI> colorManagerUI;
};

/// Never locked; it counts how many the player carries.
class ToolShopIcon final : public ShopIcon {
 public:
  void UpdateView() override;
  void SetLocked(bool /*locked*/) override {}
  int ItemCount() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override { UpdateView(); }

  /// Optional.
  Engine::Ref<Engine::TextLabel> countLabel;
};

}  // namespace Representation::UI::Common::ShopUI::ItemViews
