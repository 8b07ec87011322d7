#pragma once

#include <string>

#include "Engine/Core/OrderedMap.h"
#include "Representation/Gameplay/ActorView.h"

namespace Representation::Gameplay {

class CharacterSkin;

/// Shows the one skin below it that "ActorInfo-Skin" names, and puts the actor's shoot point at the
/// muzzle of that skin's weapon. A name with no skin changes nothing.
class ActorRepresentation final : public ActorView {
 public:
  /// The skin on show has a weapon.
  bool IsArmed() const;

 private:
  void OnWake() override;
  void OnFrame() override;

  void ShowNamedSkin();

  Engine::OrderedMap<std::string, Engine::Ref<CharacterSkin>> skinSet;
  Engine::Ref<CharacterSkin> currentSkin;
};

/// Of its children, shows the one named after the weapon in the actor's hand; none in a skin that
/// holds no weapon.
class HeldWeaponView final : public ActorView {
 private:
  void OnLink() override;
  void OnLateFrame() override;

  Engine::Ref<ActorRepresentation> representation;
};

}  // namespace Representation::Gameplay
