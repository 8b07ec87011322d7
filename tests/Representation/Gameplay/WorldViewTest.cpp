/*
 * Runs small scenes for a set number of frames or seconds and checks what they show: cone colours,
 * marks, damage numbers, camera position, shake and shop labels. The fixture spawns the Cameras
 * template before each test body, and the helpers read the views by name or by what is active
 * under the persistent scene. A test changes the game through actors, services or the level, lets
 * time pass so that the views catch up, and then compares them with the model or with an earlier
 * reading.
 */
#include <string>
#include <vector>

#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Representation/Gameplay/Cameras/ShakeCameraSystem.h"
#include "Representation/Gameplay/FOV/Cones/OptimizedFov.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"
#include "Runtime/GameUtilities/DamageNumber.h"
#include "Support/GameplayTest.h"

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Representation::Gameplay::FOV;
using Representation::Gameplay::Cameras::ShakeCameraSystem::ShakeService;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class WorldViewTest : public GameplayTest {
 protected:
  WorldViewTest() { Spawn("template: Cameras"); }

  /// The pooled effects of a kind that are out.
  template <class T>
  static std::vector<Ref<T>> InUse() {
    return Scenes::Persistent().GetComponentsInChildren<T>(Among::Active);
  }

  static std::vector<std::string> Numbers() {
    std::vector<std::string> texts;
    for (const auto& label : InUse<TextLabel>()) texts.push_back(label->Text());
    return texts;
  }

  static bool Shows(std::string_view mark) { return Get<ParticleSystem>(mark).IsPlaying(); }
  static float Shake() { return Get<CameraNoise>("PlayerCamera").AmplitudeGain; }
};

TEST_F(WorldViewTest, AGuardsConeMarksAndSoundsFollowItsMindUntilItDies) {
  LoadArena();
  Actor& guard = SpawnActor("PistolGunner", {});
  const auto ai = guard.GetEffect<Runtime::Behaviours::EnemyAI>();
  const auto& cone = Get<OptimizedFov>("Cone");
  RunFrames(2);
  EXPECT_EQ(cone.Radius, AI_VisionDistance(ai->CustomAttributes)->Value());
  EXPECT_EQ(cone.ViewAngle, AI_VisionAngle(ai->CustomAttributes)->Value());
  // Taken as a copy, since cone is a reference whose colour will have changed by the time the two
  // are compared.
  const Color calm = cone.VertexColor;
  EXPECT_FALSE(Shows("QuestionMark") || Shows("AlertMark"));

  SpawnDummy({0, 0, 4},
             {{"ActorInfo-Abilities", "[ActorInfo]"}, {"ActorInfo-Affiliation", "Player"}});
  // The two waits prove the order: a guard that went straight to the alert would never satisfy the
  // first one, and the test would stop there.
  ASSERT_TRUE(RunUntil([] { return Shows("QuestionMark"); }, 5));
  EXPECT_FALSE(Shows("AlertMark"));
  ASSERT_TRUE(RunUntil([] { return Shows("AlertMark"); }, 5));
  EXPECT_FALSE(Shows("QuestionMark"));
  EXPECT_LT(cone.VertexColor.g, calm.g - 0.5F);

  RunFrames(5);
  int alerts = 0;
  // Five frames have passed since the alert, so a sound started anew in each of them would be
  // counted here more than once.
  for (const auto& sound : InUse<Runtime::Audio::SoundEffect>()) {
    alerts += sound->Name() == "EnemyAlert";
  }
  EXPECT_EQ(alerts, 1);

  Hit(guard, 1e6F);
  RunFrames(1);
  // The cone has to be off one frame after the death, while the marks get a further second to
  // leave.
  EXPECT_FALSE(cone.renderer->Enabled());
  Run(1);
  EXPECT_FALSE(Shows("QuestionMark") || Shows("AlertMark"));
}

TEST_F(WorldViewTest, HitsThatFollowANumberAreSummedIntoTheNext) {
  Actor& first = SpawnDummy({});
  Actor& second = SpawnDummy({3, 0, 0});
  // Both amounts end in a half and show that halves go to the even number: 12.5 reads 12 and 13.5
  // reads 14.
  Hit(first, 12.5F);
  Hit(second, 13.5F);
  RunFrames(1);
  EXPECT_THAT(Numbers(), UnorderedElementsAre("12", "14"));

  // These hits land while the first numbers are still out, so they are held back and added up: 10
  // + 10 + 10 gives a single 30.
  for (int hit = 0; hit < 3; ++hit) {
    Hit(first, 10);
    Hit(second, 10);
    RunFrames(2);
  }
  // The second target goes while its own sum is still waiting. Just one 30 is expected below, so
  // that sum must be dropped without harm.
  second.Object().Destroy();
  Run(0.3F);
  EXPECT_THAT(Numbers(), UnorderedElementsAre("12", "14", "30"));
  Run(1);
  EXPECT_THAT(Numbers(), ElementsAre());
}

TEST_F(WorldViewTest, AReusedDamageNumberIsScaledByItsOwnDamage) {
  const auto scaleOf = [&](float damage) {
    // The wait lets the previous number go back to the pool, so that the first active label is the
    // one shown next.
    Run(1);
    utils.VFXUtils.ShowDamageNumber({}, damage);
    return InUse<TextLabel>().at(0)->GetTransform().LocalScale().x;
  };
  const float small = scaleOf(1);
  // Repeated use brings pooled labels round again. A scale multiplied onto the one left by the
  // last use would drift, and the exact comparison after the loop would fail.
  for (int use = 0; use < 6; ++use) EXPECT_GT(scaleOf(100), small);
  EXPECT_EQ(scaleOf(1), small);
}

TEST_F(WorldViewTest, TheCameraTakesUpEachLevelsPlayerAndBounds) {
  const auto load = [&](const std::string& x) {
    return Ref<SceneObject>(
        LoadScene("objects:\n"
                  "- {at: [" +
                      x +
                      ", 0, 0], InjectComponent: {}, CameraRegistryComponent: {},\n"
                      "   BoxCollider: {size: [8, 1, 60], trigger: true}}\n"
                      "- {template: Player, at: [" +
                      x + ", 0, 20]}",
                  "Level" + x));
  };
  for (const int x : {0, 50}) {
    const auto scene = load(std::to_string(x));
    // The player stands 3 to the side of the level's centre, inside bounds 8 wide. The camera is
    // still expected at the centre in x, while in height it keeps the player near the middle of
    // the view.
    level.Player()->GetTransform().SetPosition(Vec3(x + 3, 0, 20));
    RunFrames(1);
    const Camera& view = Get<Camera>("MainCamera");
    EXPECT_NEAR(view.GetTransform().Position().x, x, 0.01F);
    EXPECT_NEAR(view.WorldToViewportPoint(Vec3(x + 3, 0, 20)).y, 0.5F, 0.1F);
    Scenes::UnloadAsync(scene->Name()).Forget();
    // Unloading is asynchronous and its task is dropped, so frames must pass before the bounds can
    // be expected to be gone.
    RunFrames(2);
    EXPECT_FALSE(level.CameraBounds);
  }
}

TEST_F(WorldViewTest, AShakeLastsItsGameTimeUnlessAnotherReplacesIt) {
  EXPECT_EQ(Shake(), 0);
  Spawn("ShakeEmitVolume: {playOrEnable: true, shakeData: {volume: 2, duration: 1}}");
  Run(0.9F);
  // A shake of volume 0 does not replace the running one, however long it is. The gain stays at 1,
  // half the volume of 2.
  ShakeService::Instance().EmitShake({.Volume = 0, .Duration = 9});
  RunFrames(1);
  EXPECT_EQ(Shake(), 1);

  ShakeService::Instance().EmitShake({.Volume = 1, .Duration = 0.5F});
  // Sixty frames at time scale 0 must use up none of the 0.5 seconds. After another 0.4 the gain
  // is still 0.5, and at 0.55 it is 0.
  Time::SetScale(0);
  RunFrames(60);
  Time::SetScale(1);
  Run(0.4F);
  EXPECT_EQ(Shake(), 0.5F);
  Run(0.15F);
  EXPECT_EQ(Shake(), 0);

  actorPool.CreateActor("BarrelExplosion", {}, configs.CloneSheet("BarrelExplosion"));
  RunFrames(2);
  EXPECT_GT(Shake(), 0);
}

TEST_F(WorldViewTest, AShopSlotShowsItsOfferAndBearsSellingOut) {
  LoadArena("- {template: Player, at: [9, 0, 9]}\n- {template: ToolShop}");
  RunFrames(2);
  SceneObject& view = Object("ShopSlotView");
  const auto slot =
      view.GetComponentInParent<Actor>()->GetEffect<Runtime::Behaviours::ShopItemZone>();
  const auto text = [&](const char* label) {
    return view.Find(label)->RequireComponent<TextLabel>().Text();
  };
  const std::string offer = slot->TransactionId();
  const std::string price =
      std::to_string(utils.TransactionUtils.CoinPrice(offer)) + " <sprite index=0>";
  EXPECT_EQ(text("Name"), localization.GetTranslation(Runtime::TransactionUtils::GetItemId(offer)));
  EXPECT_EQ(text("Price"), price);
  // The next step leaves one unit for sale, which shows a change in the count label only if there
  // were at least two.
  ASSERT_GE(slot->TotalCount(), 2);
  EXPECT_EQ(text("Count"), std::to_string(slot->TotalCount()));

  slot->PurchaseCount = slot->TotalCount() - 1;
  RunFrames(1);
  EXPECT_EQ(text("Count"), "");
  const std::string lastPrice = text("Price");
  // With the actor disabled and the last unit bought, the view still runs a frame and must leave
  // the price text as it was.
  slot->Actor->SetEnabled(false);
  ++slot->PurchaseCount;
  RunFrames(1);
  EXPECT_EQ(text("Price"), lastPrice);
}

}  // namespace
