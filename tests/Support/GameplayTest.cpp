/*
 * Sets up the game's services and rules around a bare engine world, without booting the game
 * itself. The constructor registers components and effects, wires the services, loads the configs
 * and equips the starter player. Tests then load an arena and put actors into it, either from
 * templates or as dummies with attributes of their own. Sheets are written as rows of id and text
 * value, which MakeSheet turns into attributes.
 */
#include "Support/GameplayTest.h"

#include <fmt/format.h>

#include <memory>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Entry/ComponentList.h"
#include "Entry/EffectList.h"
#include "GameModel/GameConfigs/DTO/DtoExtensions.h"
#include "GameModel/GameConfigs/Loaders/ResourceConfigsLoader.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Utils/LightweightDI/DI.h"
#include "Utils/LightweightDI/Injection.h"
#include "Utils/StringExtensions/StringUtils.h"

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Utils::LightweightDI;

GameplayTest::GameplayTest() {
  // Registration comes first, because the objects spawned below are made of these components.
  Entry::RegisterComponents();
  Entry::RegisterEffects();
  WriteAsset("templates/TestWall.yaml", "{layer: Map, BoxCollider: {size: [1, 4, 1]}}");
  camera = Spawn("{at: [0, 14, -8], rotation: [60, 0, 0], Camera: {}}").GetComponent<Camera>();
  equipment = Spawn("{Equipment: {}}").GetComponent<Runtime::Equipment>();
  WireServices();

  // The order matters from here on: post-processing needs loaded configs, the starter player comes
  // out of them, and the equipment is set up from the copied inventory.
  GameModel::GameConfigs::Loaders::ResourceConfigsLoader().Load(configs);
  utils.ConfigUtils.PostProcess();
  player.CopyFrom(*configs.StarterPlayer());
  player.SessionInventory.CopyFrom(player.GlobalInventory);
  equipment->Init();
}

void GameplayTest::WireServices() {
  // A new container for each test, so that no service of an earlier one is found.
  DI::SetDefault(std::make_shared<DI>());
  const auto forEachHolder = [this](auto action) {
    std::apply([&](auto&... holder) { (action(holder), ...); },
               std::tie(gameData, conditions, commands, utils, *this));
  };
  // All members are registered before any is resolved, so holders may depend on each other in
  // either direction.
  forEachHolder([](auto& holder) { RegisterPublicMembers(DI::Default(), holder); });
  forEachHolder([](auto& holder) { ResolveMembers(holder); });
}

// The floor is 1 thick and centred at -0.5, so its top lies at height 0, and it reaches 20 units
// each way. The objects are added as further list items, so they must begin at the first column.
SceneObject& GameplayTest::LoadArena(std::string_view objects) {
  return LoadScene(fmt::format(R"(objects:
- {{name: Floor, layer: Map, at: [0, -0.5, 0], BoxCollider: {{size: [40, 1, 40]}}}}
- {{name: Navigation, NavMeshSurface: {{layers: [Map]}}}}
{})",
                               objects),
                   "Arena");
}

// The name without its numeric suffix picks the template, so several actors of one type can have
// names of their own. The arena must be loaded first.
GameplayTest::Actor& GameplayTest::SpawnActor(std::string_view name, Vec3 at, float heading) {
  const std::string type = Utils::StringExtensions::StringUtils::RemoveNumericSuffix(name);
  // Kept inactive until it has its name and pose, so that nothing wakes up at the template's
  // place.
  SceneObject& object = Template::Find(type).InstantiateInactive(Scenes::Find("Arena"));
  object.SetName(name);
  Transform& transform = object.GetTransform();
  // The template's own position is added, so an offset such as its height is kept.
  transform.SetPose(transform.Position() + at, AngleAxis(heading, Axis::Up));
  object.SetActive(true);
  return object.RequireComponent<Actor>();
}

// A standing target with 100 health and no armor, unless the rows say otherwise. The capsule's
// centre is at half its height, 0.85 of 1.7, so the given point is at its feet.
GameplayTest::Actor& GameplayTest::SpawnDummy(Vec3 at, Rows rows) {
  SceneObject& object = Spawn(fmt::format(R"(
at: [{}, {}, {}]
layer: Actors
Actor: {{}}
CharacterController: {{radius: 0.35, height: 1.7, center: [0, 0.85, 0]}}
children: [{{name: Representation, at: [0, 0.8, 0]}}, {{name: ShootPoint, at: [0, 0.8, 0.85]}}])",
                                          at.x, at.y, at.z),
                              Scenes::Find("Arena"));
  const Sheet usual = MakeSheet({{"ActorInfo-Abilities", "[Durability]"},
                                 {"ActorInfo-Affiliation", "Enemy"},
                                 {"ActorInfo-Visibility", "1"},
                                 {"Durability-Health", "100"},
                                 {"Durability-ArmorAmount", "0"},
                                 {"Durability-ArmorRating", "0"}});
  usual->SetId("Dummy");
  Actor& dummy = object.RequireComponent<Actor>();
  // The rows are laid over the usual sheet, and the counter gives each dummy its own id.
  dummy.Init(fmt::format("Dummy {}", ++dummies), "Dummy", MakeSheet(rows, usual));
  level.Actors.Add(dummy);
  return dummy;
}

// Changes the given sheet in place and returns it, or starts an empty one when there is none.
Sheet GameplayTest::MakeSheet(Rows rows, Sheet sheet) {
  if (!sheet) sheet = std::make_shared<AttributeSheet>();
  for (const auto& [id, value] : rows) {
    // The id is removed from all three tables, because a new value may be of another kind; the old
    // one would otherwise remain beside it.
    sheet->Floats.Remove(id);
    sheet->Strings.Remove(id);
    sheet->Sets.Remove(id);
    GameModel::GameConfigs::DTO::DtoConfigExtensions::AddToSheet(*sheet, id, value);
  }
  return sheet;
}

void GameplayTest::Configure(const std::string& id, Rows rows) {
  // An existing sheet keeps the attributes that the rows do not name, and an unknown id gets a new
  // sheet.
  configs.Attributes.Set(id, MakeSheet(rows, configs.Attributes.ValueOr(id)))->SetId(id);
}

void GameplayTest::Hit(Actor& target, float damage) {
  target.ApplyEffect("Damage", Runtime::Behaviours::MakeDamagePacket(configs, damage, damage));
}

float GameplayTest::Health(const Actor& actor) {
  return Durability_Health(actor.Attributes)->Value();
}
