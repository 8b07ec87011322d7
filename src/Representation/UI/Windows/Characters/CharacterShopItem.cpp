/*
 * Draws a character's shop card and the stat labels that lie on it. ItemId is the shared key: it
 * picks the character's sprite, its attributes in the configs and its entry in the player's global
 * inventory. Pictures are set when the card is enabled, while the lock is worked out again each
 * frame. A StatView holds no id of its own and reads the one of the card above it.
 */
#include "Representation/UI/Windows/Characters/CharacterShopItem.h"

#include <fmt/format.h>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"

namespace Representation::UI::Windows::Characters {

using namespace Engine;
using namespace GameModel::Attributes;

void CharacterShopItem::Describe(MemberTable& members) {
  members.Field("itemId", ItemId);
  members.Field("image", image);
  members.Field("weaponImage", weaponImage);
  members.Field("lockImage", lockImage);
  members.Field("atlasCharacters", atlasCharacters);
  members.Field("atlasItems", atlasItems);
  members.Inject("player", player);
  members.Inject("configs", configs);
}

void CharacterShopItem::OnEnable() {
  image->SetSprite(atlasCharacters.GetSprite(ItemId));
  // The loadout's weapon value is itself the sprite name in the items atlas.
  weaponImage->SetSprite(
      atlasItems.GetSprite(Loadout_Weapon(configs->Attributes.At(ItemId))->Value));
}

// Polled, so a character bought while the card is showing unlocks without any event.
void CharacterShopItem::OnFrame() { Lock(!player->GlobalInventory.HasItem(ItemId)); }

void CharacterShopItem::Lock(bool setLock) {
  lockImage->SetActive(setLock);
  // Black with full alpha keeps the sprite's outline visible but hides its detail.
  image->Color = setLock ? Color(0, 0, 0, 1) : Color(1);
}

void StatView::Describe(MemberTable& members) {
  members.Field("isHP", isHP);
  members.Inject("configs", configs);
}

void StatView::OnLink() {
  characterShopItem = Object().GetComponentInParent<CharacterShopItem>();
  text = Object().GetComponentInChildren<TextLabel>();
}

// Written once, at start, from the configs; isHP is false by default, which shows speed.
void StatView::OnStart() { text->SetText(fmt::to_string(isHP ? Hp() : Speed())); }

float StatView::Hp() const {
  return Durability_Health(configs->Attributes.At(characterShopItem->ItemId))->Value();
}

float StatView::Speed() const {
  return Movement_Speed(configs->Attributes.At(characterShopItem->ItemId))->Value();
}

}  // namespace Representation::UI::Windows::Characters
