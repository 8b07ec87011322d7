/*
 * Builds a small game out of tables, levels and screens written by the fixture itself, and wires
 * the real commands, conditions and services over it. The constructor writes the assets first,
 * because Compose then loads the entry scene, fills the service container and reads the tables
 * into the configurations. After that a test calls Launch or StartRun to play, Kill to end an
 * actor, and Saved to see what was stored. The tables refer to each other by id, so a renamed
 * item, level or transaction has to change in each table that names it.
 */
#include "Support/RulesTest.h"

#include <fmt/format.h>

#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Reports.h"
#include "Entry/ComponentList.h"
#include "Entry/EffectList.h"
#include "GameModel/GameConfigs/Loaders/ResourceConfigsLoader.h"
#include "GameModel/Services/Analytics/AttributionAnalytics.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "Representation/UI/Common/Popups/UIRegistryComponent.h"
#include "Utils/LightweightDI/DI.h"
#include "Utils/LightweightDI/Injection.h"
#include "Utils/StringExtensions/StringUtils.h"

using namespace Engine;
using namespace Utils::LightweightDI;

namespace {

// Compose looks up the objects "Services" and "Screens" by these names, and the registry names its
// loading screen after the child "Loading".
constexpr std::string_view RulesEntryScene = R"(
objects:
  - name: Services
    Equipment: {}
    AudioSource: {}
    AudioPlayer: {}
    AttributionAnalytics: {}
  - name: Screens
    UIRegistryComponent: {loadingScreen: Loading}
    children:
      - {name: Loading, active: false, LoadingScreen: {}}
      - {name: MainScreen, template: PopupFrame, Popup: {}}
      - {name: WinScreen, template: PopupFrame, Popup: {}}
      - {name: SessionFinishScreen, template: PopupFrame, Popup: {}}
      - {name: LoseScreen, template: PopupFrame, Popup: {}}
      - {name: GameOverScreen, template: PopupFrame, Popup: {}}
      - {name: ReplaceToolPopup, template: PopupFrame, Popup: {overlay: true}}
      - {name: NoMoneyItemPopup, template: PopupFrame, NoMoneyItemPopup: {overlay: true}}
)";

// The player and the guard of each level share this template; WriteLevel tells them apart by name
// and place alone.
constexpr std::string_view RulesActor = R"(
layer: Actors
CharacterController: {radius: 0.3}
Actor: {}
ActorRegistryComponent: {}
InjectComponent: {}
children: [{name: Representation}, {name: ShootPoint}]
)";

/// A line for each sheet: its id, its entity type, and its attributes.
constexpr std::string_view RulesSheets[] = {
    "Hero Character ActorInfo-Abilities=[Loadout] Durability-Health=100 Durability-Hearts=1 "
    "Loadout-Weapon=None Loadout-Tool=Kit Loadout-Weapons=[] Loadout-Tools=[]",
    "Veteran Character ActorInfo-Abilities=[Loadout] Durability-Health=100 Durability-Hearts=2.5 "
    "Loadout-Weapon=Carbine Loadout-Tool=Kit Loadout-Weapons=[] Loadout-Tools=[] "
    "Loadout-Upgrades=[DamageUpgrade-2]",
    "Guard Character ActorInfo-Affiliation=Enemy",
    "Pistol Weapon WeaponInfo-Type=Handgun WeaponInfo-Abilities=[] Attacking-MinDamage=10 "
    "Attacking-MaxDamage=10",
    "Carbine Weapon WeaponInfo-Type=Rifle WeaponInfo-Abilities=[] Attacking-MinDamage=20 "
    "Attacking-MaxDamage=20",
    "Cannon Weapon WeaponInfo-Type=Heavy WeaponInfo-Abilities=[EmptyMag] Attacking-MinDamage=40 "
    "Attacking-MaxDamage=40",
    "Kit Tool ToolInfo-Abilities=[]",
    "Rope Tool ToolInfo-Abilities=[]",
    "Saw Tool ToolInfo-Abilities=[]",
    "Torch Tool ToolInfo-Abilities=[]",
    "Wire Tool ToolInfo-Abilities=[]",
    "DamageUpgrade-1 SessionUpgrade ActorInfo-Abilities=[DamageSession] "
    "DamageSession-Percent=0.125",
    "DamageUpgrade-2 SessionUpgrade ActorInfo-Abilities=[DamageSession] DamageSession-Percent=0.5",
    "ArmorUpgrade-1 SessionUpgrade ActorInfo-Abilities=[] ArmorSession-RatingBonus=2",
    "FastHands-1 SessionUpgrade ActorInfo-Abilities=[]",
    "HeartsMeta-1 Upgrade ActorInfo-Abilities=[HeartsMeta] HeartsMeta-Bonus=1",
    "Stall LevelElement ActorInfo-Abilities=[ShopZone] ShopZone-ShopId=Stall",
    "ShopItemZone LevelElement ActorInfo-Abilities=[ShopItemZone] ShopItemZone-ShopId=None "
    "ShopItemZone-ItemId=None ShopItemZone-Range=0.7 ShopItemZone-PickupDuration=1",
};

// Turns each sheet into one row per attribute, with the entity type moved to the end: "Guard
// Character ActorInfo-Affiliation=Enemy" becomes "Guard,ActorInfo-Affiliation,Enemy,Character".
// Words are split at spaces and the values are not quoted, so a value must hold no space, comma or
// equals sign. A sheet that runs over several literals needs the space before each closing quote,
// or two attributes would merge.
std::string RulesAttributeTable() {
  using Utils::StringExtensions::StringUtils::Split;
  std::string table = "id,attributeId,value,entityType\n";
  for (const std::string_view sheet : RulesSheets) {
    const auto words = Split(sheet, ' ');
    // The first two words are the id and the entity type, so the attributes start at the third.
    for (size_t i = 2; i < words.size(); ++i) {
      table += fmt::format("{},{},{}\n", words[0], fmt::join(Split(words[i], '='), ","), words[1]);
    }
  }
  return table;
}

}  // namespace

// The order matters: components and effects are registered before a scene can name them, and the
// assets are written before Compose reads them. The subscription comes before Compose too, so that
// what the services send while they start is also in `reports`.
RulesTest::RulesTest() {
  Entry::RegisterComponents();
  Entry::RegisterEffects();
  WriteTables();
  WriteAsset("templates/RulesActor.yaml", RulesActor);
  for (const char* id : {"Yard", "Gate", "Hall", "Keep"}) WriteLevel(id);
  reportSent = Reports::Get().Sent.Subscribe([this](auto line) { reports.emplace_back(line); });
  Compose();
}

void RulesTest::WriteTables() {
  WriteAsset("tables/EntityAttributes.csv", RulesAttributeTable());
  // Each id in the levelIds column needs a scene of that name, which the constructor writes. A bar
  // separates several ids within the brackets.
  WriteAsset("tables/LevelGeneration.csv",
             "stageType,levelNumber,levelIds,coinRewardAmount,gemRewardAmount\n"
             "1,1,[Yard],10,1\n1,2,[Yard|Gate|Hall],20,2\n1,3,[Keep],0,5\n"
             "2,1,[Yard],0,0\n2,2,[Yard],0,0\n");
  WriteAsset("tables/Inventories.csv",
             "inventoryId,itemId,itemAmount\nStart,Hero,1\nStart,Pistol,1\nStart,Gem,30\n");
  WriteAsset("tables/Players.csv",
             "playerId,inventoryId,characterId,currentLevel\nStarterPlayer,Start,Hero,1\n");
  // Wire is listed twice, with priorities 0 and 1, and both rows share one transaction.
  // Stall-Pistol has no row in the price and reward tables below, unlike the stall's other
  // transactions.
  WriteAsset("tables/Shops.csv",
             "shopId,shopItemName,itemPriority,transactionId\n"
             "Stall,Pistol,0,Stall-Pistol\nStall,Carbine,0,Stall-Carbine\n"
             "Stall,Wire,0,Stall-Wire\nStall,Wire,1,Stall-Wire\n"
             "Stall,DamageUpgrade,0,Stall-DamageUpgrade\n");
  // Two rows price Meta-HeartsMeta1 in gems, 20 and 10, which together are exactly the 30 gems of
  // the starting inventory.
  WriteAsset("tables/TransactionPrices.csv",
             "transactionId,itemId,amount,inventory\n"
             "Stall-Carbine,Coin,50,Session\nStall-Wire,Coin,10,Session\n"
             "Stall-DamageUpgrade,Coin,20,Session\n"
             "Meta-HeartsMeta1,Gem,20,Meta\nMeta-HeartsMeta1,Gem,10,Meta\n");
  WriteAsset("tables/TransactionRewards.csv",
             "transactionId,itemId,amount,inventory\n"
             "Stall-Carbine,Carbine,1,Session\nStall-Wire,Wire,2,Session\n"
             "Stall-DamageUpgrade,DamageUpgrade,1,Session\nMeta-HeartsMeta1,HeartsMeta,1,Meta\n");
}

// The extra objects are pasted in after the last list entry, so they must be list items written
// flush left. The doubled braces come out of the formatting as single ones.
void RulesTest::WriteLevel(std::string_view id, std::string_view objects) {
  WriteAsset(fmt::format("scenes/{}.yaml", id),
             fmt::format("objects:\n"
                         "- {{name: Player, template: RulesActor}}\n"
                         "- {{name: Guard 1, template: RulesActor, at: [0, 0, 20]}}\n"
                         "- {{template: LevelEndChecker}}\n{}",
                         objects));
}

void RulesTest::Compose() {
  LoadScene(RulesEntryScene, "RulesEntry");
  equipment = Get<Runtime::Equipment>("Services");

  // A fresh container replaces the default one, so services registered by an earlier test cannot
  // be found here.
  DI::SetDefault(std::make_shared<DI>());
  DI::Default().RegisterService(data);
  DI::Default().RegisterService(Get<Runtime::AudioPlayer>("Services"));
  DI::Default().RegisterService(Get<Runtime::AttributionAnalytics>("Services"));
  const auto forEachHolder = [this](auto action) {
    action(data);
    action(conditions);
    action(commands);
    action(utils);
    action(*this);
  };
  // Registering and resolving are two separate passes, since a member of one holder may need a
  // service that a later holder registers. The fixture is a holder itself and offers its services
  // through PublicMembers.
  forEachHolder([](auto& holder) { RegisterPublicMembers(DI::Default(), holder); });
  forEachHolder([](auto& holder) { ResolveMembers(holder); });

  // The loader fills the configurations from the tables, and the steps below run on the filled and
  // wired state, with the equipment started last.
  GameModel::GameConfigs::Loaders::ResourceConfigsLoader().Load(data.Configs);
  utils.ConfigUtils.PostProcess();
  Resolve(Get<Representation::UI::Common::UIRegistryComponent>("Screens")).RegisterPopups();
  Get<Runtime::AttributionAnalytics>("Services").Init();
  equipment->Init();
}

// Waits for the loading to finish before it asks for the main screen.
void RulesTest::Launch() {
  Finish(commands.LoadGame->Execute());
  Finish(commands.ToMainScreen->Execute());
}

void RulesTest::StartRun() {
  Launch();
  // This only issues the command: no frames are run after it, so a test that needs the effects of
  // later frames has to run them itself.
  commands.StartGame->Execute();
}

// When the task is not done within the limit, the assertion fails and returns, and Result is not
// called. For a finished task, Result brings out an exception that Done alone would not show.
void RulesTest::Finish(const Task<>& task) {
  ASSERT_TRUE(RunUntil([&] { return task.Done(); }, 2));
  task.Result();
}

// Needs a player in the level whose Loadout effect is running, so call it only after a run has
// started.
Runtime::Behaviours::Loadout& RulesTest::HeroLoadout() {
  return *Hero().GetEffect<Runtime::Behaviours::Loadout>();
}

void RulesTest::Kill(std::string_view actorId) {
  // Death is applied directly as an effect, with no damage dealt first. The id must be that of an
  // actor in the level.
  data.Level.Actors.At(actorId)->ApplyEffect("Death");
  Run(1.2F);
}

// Gives null when nothing has been saved under the key.
std::shared_ptr<GameModel::PlayerData::Player> RulesTest::Saved() {
  return saves.Read<std::shared_ptr<GameModel::PlayerData::Player>>("Player", nullptr).Result();
}
