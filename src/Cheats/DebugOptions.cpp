/*
 * Builds the list of named debug options, each of them either a value with a way to read and write
 * it or an action to run. Their functions capture the system and reach through its injected
 * services when used, so building the list touches none of those. The upgrade and weapon options
 * work in two steps: one option stores an id in the system, and the others then act on whatever id
 * is stored. Changes to an upgrade or a weapon end by running the command that updates the
 * player's equipment.
 */
#include "Cheats/DebugOptions.h"

#include <type_traits>

#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Game/GameData.h"
#include "Representation/Gameplay/Cameras/PlayerCamera.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"

namespace Cheats {
namespace {

using namespace Engine;

/// Edits the variable that `locate` gives a reference to.
template <class Locate>
auto Variable(Locate locate) {
  using T = std::remove_reference_t<std::invoke_result_t<Locate>>;
  // The lambda passed in has to spell out a reference as its return type, as in `-> std::string&`.
  // Without it a string would come back as a copy, and the assignment would compile but change
  // only that copy.
  return Option::Value<T>{locate, [locate](const T& value) { locate() = value; }};
}

/// The item is looked up on every use, since a reset replaces it.
template <class Locate>
Option::Integer AmountOf(Locate item) {
  return {{[item] { return item()->Amount(); }, [item](int amount) { item()->SetAmount(amount); }}};
}

Option::Integer AntiAliasingSamples() {
  return {{[] { return Renderer::Get().AntiAliasing(); },
           [](int samples) { Renderer::Get().SetAntiAliasing(samples); }},
          0,
          Renderer::MaxAntiAliasing};
}

void SetTargetFrameRate(int rate) { Application::Get().TargetFrameRate = rate; }

}  // namespace

std::vector<Option> DebugOptions::List() {
  // `PendingLevel` only stores a number in the session; restarting the level is left to
  // `ApplyPendingLevel`. The native refresh rate is read when its action runs, not when the list
  // is built.
  return {
      {"PendingLevel", "LevelCheats",
       Option::Integer{Variable([this]() -> int& { return Player->Session.PendingLevel; })}},
      {"Coins", "PlayerCheats", AmountOf([this] { return Player->Coins(); })},
      {"Gems", "PlayerCheats", AmountOf([this] { return Player->Gems(); })},
      {"UpgradeId", "UpgradeCheats", Variable([this]() -> std::string& { return upgradeId; })},
      {"UpgradeLevel", "UpgradeCheats",
       Option::Integer{
           {[this] { return UpgradeLevel(); }, [this](int level) { SetUpgradeLevel(level); }}}},
      {"WeaponId", "WeaponCheats", Variable([this]() -> std::string& { return weaponId; })},
      {"CameraDistance", "Representation",
       Variable([this]() -> float& { return Composer().CameraDistance; })},
      {"MSAA", "Quality", AntiAliasingSamples()},

      {"ApplyPendingLevel", "LevelCheats",
       [this] { GlobalCommands->RestartLevel->Execute().Forget(); }},
      {"EquipWeapon", "WeaponCheats", [this] { SetWeaponAmount(1); }},
      {"RemoveWeapon", "WeaponCheats", [this] { SetWeaponAmount(0); }},
      {"ResetPlayer", "PlayerCheats", [this] { Player->CopyFrom(*Configs->StarterPlayer()); }},
      {"Set60FPSTarget", "Quality", [] { SetTargetFrameRate(60); }},
      {"Set100FPSTarget", "Quality", [] { SetTargetFrameRate(100); }},
      {"Set120RefreshRate", "Quality", [] { SetTargetFrameRate(120); }},
      {"SetNativeRefreshRate", "Quality",
       [] { SetTargetFrameRate(Application::Get().RefreshRate); }},
  };
}

void DebugOptions::Describe(MemberTable& members) {
  members.Inject("GameData", GameData);
  members.Inject("GlobalCommands", GlobalCommands);
  members.Inject("PlayerCamera", PlayerCamera);
  members.Inject("Player", Player);
  members.Inject("Level", Level);
  members.Inject("Configs", Configs);
  members.Inject("UpgradeUtils", UpgradeUtils);
}

int DebugOptions::UpgradeLevel() const { return UpgradeUtils->GetUpgradeLvl(upgradeId); }

// The level is stored before the command runs, so that the update already finds the new one.
void DebugOptions::SetUpgradeLevel(int level) const {
  UpgradeUtils->SetUpgradeLvl(upgradeId, level);
  GlobalCommands->UpdatePlayerEquipment->Execute();
}

// Serves both weapon actions: 1 equips the weapon whose id is stored, 0 removes it.
void DebugOptions::SetWeaponAmount(int amount) const {
  Player->SessionInventory.SetItem(weaponId, amount);
  GlobalCommands->UpdatePlayerEquipment->Execute();
}

// Returns the live component, so an edited distance stays in it and is used the next time a
// virtual camera places itself by it.
PositionComposer& DebugOptions::Composer() const {
  return PlayerCamera->Object().RequireComponent<PositionComposer>();
}

}  // namespace Cheats
