/*
 * Reads the scene templates and tests that their layers, components and named ids fit the entity
 * sheets, the shops and one another. CheckTemplates goes through them one by one, choosing the
 * tests by name ending and by whether a sheet of the same name exists. After that come the tests
 * that span several files: the player's models against the goods on sale, and the screens with
 * their popups and shelves. Most tests search a whole object tree for a component or the text of
 * one of its fields, and report through a Suspect named after the file.
 */
#include <algorithm>
#include <array>
#include <set>

#include "Content/Rules/ContentRules.h"
#include "Engine/Data/Resources.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace ContentRules {
namespace {

using namespace Engine;

bool IsOnLayer(const Blueprint& object, std::string_view layer) {
  return object.Layer == Layers::Find(layer);
}

bool CarriesAnywhere(const Blueprint& root, std::string_view component) {
  return std::ranges::any_of(ObjectsOf(root),
                             [&](const auto* object) { return ComponentOf(*object, component); });
}

/// What that field says, in every such component of the object and below it.
std::set<std::string> FieldTexts(const Blueprint& root, std::string_view component,
                                 std::string_view field) {
  std::set<std::string> texts;
  for (const Blueprint* object : ObjectsOf(root)) {
    const auto* found = ComponentOf(*object, component);
    // A component without the field adds nothing, and equal texts are kept once, so callers learn
    // which values occur but not how often.
    if (found && found->Fields[field]) texts.insert(found->Fields[field].Text());
  }
  return texts;
}

bool BlocksTouches(const Blueprint& object) {
  const auto* image = ComponentOf(object, "Image");
  // The field is tested for presence before it is read as a bool, so an Image that does not
  // mention it counts as letting touches through. An Image with a RectTransform does not count
  // either.
  return image && image->Fields["blocksPointer"] && image->Fields["blocksPointer"].Bool() &&
         !ComponentOf(object, "RectTransform");
}

/// Its pools make it on first use, so nothing else would show a wrong field before a fight does.
void CheckPooled(const Blueprint& root, const Suspect& suspect) {
  suspect.Require(!CarriesAnywhere(root, "ActorRegistryComponent"),
                  "is pooled, and must not register");
  // Builds the object once and discards it, which makes its fields get read now. The copy stays
  // inactive, and an exception leaves by way of the Try in CheckTemplates.
  Template::Find(root.Name).InstantiateInactive().Destroy();
}

// The caller has looked up the template's name, but the sheet and type are fetched by the name of
// the root object, so the two must be the same.
void CheckActorTemplate(const Configs& configs, const Blueprint& root, const Suspect& suspect) {
  const Sheet sheet = configs.Attributes.At(root.Name);
  const std::string type = configs.EntityTypes.At(root.Name);
  const bool loot = Runs(sheet, "Coin") || Runs(sheet, "Gem");
  const bool drone = Runs(sheet, "DroneControl") || Runs(sheet, "SentryDroneControl");
  if (loot || drone || type == "Projectile" || type == "Effect") CheckPooled(root, suspect);

  // With Durability the root must be on Actors. Without it, the root must keep off Default, Map
  // and Actors, unless it is an Effect or runs ShopZone, which may be on any layer.
  if (Runs(sheet, "Durability")) {
    suspect.Require(IsOnLayer(root, "Actors"), "can be hurt, but is not on Actors");
  } else if (type != "Effect" && !Runs(sheet, "ShopZone")) {
    suspect.Require(
        !IsOnLayer(root, "Default") && !IsOnLayer(root, "Map") && !IsOnLayer(root, "Actors"),
        "is on a layer that stops eyes and bullets");
  }
  // Here and in the next two tests, the part after the first || matters only if the sheet is of
  // the kind in question. The layer is looked up and dereferenced only then.
  suspect.Require(!loot || !Physics::LayersCollide(root.Layer, *Layers::Find("Actors")),
                  "collides with the player");
  suspect.Require(!drone || !Physics::LayersCollide(root.Layer, *Layers::Find("Pickups")),
                  "would take pickups");
  suspect.Require(!Runs(sheet, "Aiming") || ComponentOf(root, "MovementComponent"),
                  "cannot turn without a MovementComponent");
}

void CheckNamedTemplates(const Blueprint& root, const Suspect& suspect) {
  // The fields hold ids without their ending: a destructionEffectId of Crate asks for the template
  // CrateVFX. The text None stands for no effect and needs no template.
  for (const auto& [component, field, ending] :
       {std::array{"Destruction", "destructionEffectId", "VFX"},
        {"AlertSounds", "questionSoundId", "SFX"},
        {"AlertSounds", "attackSoundId", "SFX"}}) {
    for (const std::string& id : FieldTexts(root, component, field)) {
      suspect.Require(id == "None" || HasTemplate(id + ending), "needs the template {}{}", id,
                      ending);
    }
  }
}

// Matches goods to models by object name anywhere in the Player template. A weapon or character
// with an ActorInfo-Skin needs a model of that name, and one without needs a model named like the
// item. Other goods are skipped before their sheet is fetched.
void CheckPlayerLooks(const Configs& configs, Faults& faults) {
  const Blueprint player = ReadTemplate("Player");
  std::set<std::string> parts;
  for (const Blueprint* object : ObjectsOf(player)) parts.insert(object->Name);

  for (const auto& [shopId, shop] : configs.Shops) {
    for (const auto& [item, entry] : shop.Entries) {
      const std::string type = configs.EntityTypes.ValueOr(item);
      if (type != "Weapon" && type != "Character") continue;
      const std::string look(
          GameModel::Attributes::ActorInfo_Skin(configs.Attributes.At(item)).ValueOr(item));
      Suspect(faults, "Player.yaml").Require(parts.contains(look), "has no model of {}", look);
    }
  }
}

void CheckPopup(const Configs& configs, const Blueprint& popup, const Suspect& suspect) {
  suspect.Require(!popup.Active, "must start inactive");
  // The last child counts as the one in front, so the popup must have at least one child.
  const Blueprint& front = popup.Children.back();
  suspect.Require(ComponentOf(front, "InteractionLocker") && BlocksTouches(front),
                  "needs a locker in front of all else");
  // Buttons are found by their object's name, so a name must not promise another one's flow.
  for (const Blueprint* object : ObjectsOf(popup)) {
    // Only names that are also registered components are held to this. If BackButton is
    // registered, an object of that name must carry it, while a name that is not registered may
    // end in Button freely.
    const bool namedAfterAButton =
        object->Name.ends_with("Button") && ComponentRegistry::Find(object->Name);
    suspect.Require(!namedAfterAButton || ComponentOf(*object, object->Name),
                    "names {} after what it does not carry", object->Name);
  }
  for (const std::string& id : FieldTexts(popup, "OpenPopupButton", "popupId")) {
    suspect.Require(HasTemplate(id), "opens {}, which is no popup", id);
  }
  for (const std::string& id : FieldTexts(popup, "AdsTransactionButton", "transactionId")) {
    suspect.Require(configs.TransactionRewards.Contains(id), "offers {}, which has no reward", id);
  }

  // Leaving one of these any other way would leave the level stopped, or play on with no heart.
  const std::set<std::string> levelEnds{"WinScreen", "LoseScreen", "SessionFinishScreen",
                                        "GameOverScreen"};
  if (!levelEnds.contains(popup.Name)) return;
  std::vector<std::string> forbidden{"BackButton", "RestartButton"};
  // This screen has the stricter list, with four forbidden buttons where the other three screens
  // have two.
  if (popup.Name == "GameOverScreen") {
    forbidden.insert(forbidden.end(), {"RestartPopupButton", "ContinuePopupButton"});
  }
  for (const std::string& button : forbidden) {
    suspect.Require(!CarriesAnywhere(popup, button), "must carry no {}", button);
  }
}

// Compares each shelf with its shop in both directions. Sold items are struck from the set of
// shown ones, and what is left is on show without being sold. If A and B are shown while B and C
// are sold, C is reported as not shown and A as not sold.
void CheckShelves(const Configs& configs, Faults& faults) {
  for (const auto& [screen, shop, component, field] :
       {std::array<std::string, 4>{"WeaponsScreen", "Weapons", "ShopEntryItem", "shopEntryName"},
        {"CharactersScreen", "Characters", "CharacterShopItem", "itemId"},
        {"CharactersScreen", "MetaUpgrades", "MetaUpgradeElement", "idUpgrade"}}) {
    const Suspect suspect(faults, screen + ".yaml");
    auto shown = FieldTexts(ReadTemplate(screen), component, field);
    for (const auto& [item, entry] : configs.Shops.At(shop).Entries) {
      suspect.Require(shown.erase(item) > 0, "does not show {} of the shop {}", item, shop);
    }
    for (const std::string& item : shown) {
      suspect.Require(false, "shows {}, which is not sold", item);
    }
  }
}

void CheckScreens(const Configs& configs, Faults& faults) {
  // The template is held in the loop's own declaration, because before C++23 a loop over a member
  // of a temporary would be left with a dangling reference.
  for (const Blueprint screens = ReadTemplate("Screens");
       const Blueprint& screen : screens.Children) {
    const Suspect suspect(faults, screen.Name + ".yaml");
    // A loading screen only has to stop touches; the demands on popups, such as starting inactive,
    // do not apply to it.
    if (ComponentOf(screen, "LoadingScreen")) {
      suspect.Require(BlocksTouches(screen), "lets touches through");
    } else {
      CheckPopup(configs, screen, suspect);
    }
  }
  Suspect(faults, "PlaceholderAd.yaml")
      .Require(BlocksTouches(ReadTemplate("PlaceholderAd").Children.front()),
               "lets touches through");
  CheckShelves(configs, faults);
}

}  // namespace

void CheckTemplates(const Configs& configs, Faults& faults) {
  for (const std::string& name : Resources::Names("templates")) {
    const Suspect suspect(faults, name + ".yaml");
    // Reading and testing share one Try for each template, so an exception is tied to the file
    // that caused it.
    suspect.Try([&] {
      const Blueprint root = ReadTemplate(name);
      CheckNamedTemplates(root, suspect);
      // Effects and sounds are tested as pooled by their name alone, since they need not have a
      // sheet. CheckActorTemplate does the same for pooled kinds that are known by their sheet.
      if (name.ends_with("VFX") || name.ends_with("SFX")) CheckPooled(root, suspect);
      if (configs.Attributes.Contains(name)) CheckActorTemplate(configs, root, suspect);
      suspect.Require(name != "SoundCue" || IsOnLayer(root, "TransparentFX"),
                      "must be on TransparentFX");
      suspect.Require(name != "ShopSlot" || !CarriesAnywhere(root, "ActorRegistryComponent"),
                      "is started by its shop, and must not register");
    });
  }
  CheckPlayerLooks(configs, faults);
  CheckScreens(configs, faults);
}

}  // namespace ContentRules
