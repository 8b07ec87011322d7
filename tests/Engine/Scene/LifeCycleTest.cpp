/*
 * Checks the order and timing of component callbacks, scene loads and unloads, fixed steps and
 * transform changes. Witness writes its callbacks to the log, the fixture collects them, and
 * TakeCalls hands them over and empties the list, so each check sees only what happened since the
 * last. Destruction and scene changes are requested first and take effect as frames run.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Logs each call as information, and acts on those that a test asks for.
struct Witness : Component {
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // Counted instead of logged, since one frame may hold several steps.
  void OnStep() override { ++Steps; }

  void Note(const std::string& call) {
    Log::Info(Name() + " " + call);
    // The call is logged before the hook runs, so it is on record even if the hook throws.
    if (call == "frame" && InFrame) InFrame();
  }

  std::function<void()> InFrame;
  int Steps = 0;
};

struct EarlyWitness final : Witness {
  int ExecutionOrder() const override { return -1; }
};

struct LifeCycleTest : EngineTest {
  // Scene files can name these components only once they are registered, so this comes before a
  // test loads anything.
  LifeCycleTest() { ComponentRegistry::Add<Witness, EarlyWitness>(); }
  std::vector<std::string> TakeCalls() { return std::exchange(infos, {}); }
};

TEST_F(LifeCycleTest, ComponentsAreCalledByExecutionOrderAndThenInFileOrder) {
  LoadScene(R"(objects:
    - {name: A, Witness: {}, children: [{name: Off, active: false, Witness: {}}]}
    - {name: B, Witness: {}}
    - {name: Early, EarlyWitness: {}})");
  // The early component stands last in the file, yet it is both woken and enabled before the
  // others wake. Among equals, all wake before the first is enabled. The inactive child gets no
  // call.
  EXPECT_THAT(TakeCalls(), ElementsAre("Early wake", "Early enable", "A wake", "B wake", "A enable",
                                       "B enable"));
  RunFrames();
  // Starting waits for the first frame, and all have started before any gets its frame call.
  EXPECT_THAT(TakeCalls(), ElementsAre("Early start", "A start", "B start", "Early frame",
                                       "A frame", "B frame"));
}

TEST_F(LifeCycleTest, ACallbackMayDestroyItselfSwitchOffOthersOrThrow) {
  LoadScene("objects: [{name: A, Witness: {}}, {name: B, Witness: {}}, {name: C, Witness: {}}]");
  RunFrames();
  const Ref<Witness> a = Get<Witness>("A");
  // The running function belongs to the component it destroys, so the destruction has to wait
  // until the frame's calls are over. Asking twice must still give a single disable and destroy.
  a->InFrame = [&] {
    a->Object().Destroy();
    a->Destroy();
    Object("B").SetActive(false);
    throw std::runtime_error("broken");
  };
  TakeCalls();

  RunFrames(2);
  // B is switched off before its turn and gets no frame call, while C gets its own in spite of the
  // exception. A goes at the end of the first frame.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A frame", "B disable", "C frame", "A disable", "A destroy", "C frame"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Witness on TestScene/A (TestScene.yaml:1, in TestScene.yaml): broken"));
  // A reference to a destroyed component turns false, and using it throws instead of reaching
  // freed memory.
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Name(), MissingError);
}

TEST_F(LifeCycleTest, AnUnloadRequestedFirstEndsBeforeTheSameSceneWakesAgain) {
  LoadScene("objects: [{name: A, Witness: {}}]");
  const auto objects = SceneObject::LiveCount();
  TakeCalls();
  // The load names a scene that is still there when both are requested. Handled in order within
  // one frame, the old copy is gone before the new one wakes.
  Scenes::UnloadAsync("TestScene").Forget();
  const Task<> load = Scenes::LoadAsync("TestScene");
  Scenes::LoadAsync("Nowhere").Forget();

  RunFrames();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A disable", "A destroy", "A wake", "A enable", "A start", "A frame"));
  EXPECT_EQ(load.Status(), TaskStatus::Succeeded);
  // An equal count shows that the old objects were released and not merely switched off.
  EXPECT_EQ(SceneObject::LiveCount(), objects);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(LifeCycleTest, StepsFollowGameTimeAndAStallCountsAsATenthOfASecond) {
  const auto& witness = SceneObject::Create("A").AddComponent<Witness>();
  world->RunFrame(30);
  // The frame of 30 seconds counts as 0.1, which holds five steps of 0.02.
  EXPECT_EQ(witness.Steps, 5);
  Time::SetScale(0.25F);
  // A quarter of 0.81 is 0.2025, enough for ten more steps and just clear of the boundary at 0.2.
  Run(0.81F);
  EXPECT_EQ(witness.Steps, 15);
}

TEST_F(LifeCycleTest, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
  SceneObject& parent = Spawn("{scale: 2, children: [{name: Child, at: [0, 0, 1]}]}");
  Transform& child = Object("Child").GetTransform();
  int moves = 0;
  const Subscription watching = child.Moved.Subscribe([&] { ++moves; });
  EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 2), 1e-5F));

  parent.GetTransform().SetPose({0, 1, 0}, LookRotation(Axis::Right));
  // Position and rotation change together, so the child hears of one move and not two.
  EXPECT_EQ(moves, 1);
  // The child's local values must be worked out anew here: its new parent has neither the turn nor
  // the scale, but its place in the world has to stay.
  child.Object().SetParent(Scenes::Persistent());
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 1, 0), 1e-5F));
  EXPECT_THAT(child.Forward(), IsNear(Axis::Right, 1e-5F));
  EXPECT_THAT(child.Scale(), IsNear(Vec3(2), 1e-5F));
}

}  // namespace
