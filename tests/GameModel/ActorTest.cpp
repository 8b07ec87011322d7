/*
 * Drives actors through applying, announcing, initialising and removing effects, and compares the
 * order of the callbacks with a diary. The effects share one Script, which the container injects:
 * each callback writes its moment there and then runs the action, if any, that the test has
 * planned for it. That lets a test remove effects or return the actor in the middle of a callback.
 * Mind does the same for an AI whose states are themselves scripted effects.
 */
#include "GameModel/Actors/Actor.h"

#include "GameModel/Actors/AI.h"
#include "Support/GameplayTest.h"
#include "Utils/LightweightDI/DI.h"

namespace GameModel::Actors {
namespace {

using namespace Engine;
using namespace testing;

/// What the effects below have been through, and what they do at each of their callbacks.
struct Script {
  // Moments are named by effect id and callback, such as "First apply". The entry is written
  // before the action runs, so it stays in the diary even if the action throws.
  void Reach(const std::string& moment, Actor& actor) {
    Diary.push_back(moment);
    // The action is copied out of the map, and a moment without one yields an empty function,
    // which is skipped.
    if (const auto action = Actions.ValueOr(moment)) action(actor);
  }

  std::vector<std::string> Diary;
  OrderedMap<std::string, std::function<void(Actor&)>> Actions;
};

template <class Base>
class Scripted : public Base {
 public:
  void Describe(MemberTable& members) override { members.Inject("script", script); }
  void OnApply() override {
    // All subscriptions are made before "apply" is reached. An action there may remove this
    // effect, and a subscription made after that would outlive OnRemove.
    subscriptions += this->Actor->OnUpdate.Subscribe([this] { Reach("update"); });
    subscriptions += this->Actor->OnFixedUpdate.Subscribe([this] { Reach("step"); });
    subscriptions += this->Actor->OnInit.Subscribe([this] { Reach("init"); });
    subscriptions += this->Actor->OnEffect.Subscribe([this](auto) { Reach("effect"); });
    Reach("apply");
  }
  void OnRemove() override {
    // Clearing comes first, so an action run at "remove" cannot bring further callbacks to this
    // effect.
    subscriptions.Clear();
    Reach("remove");
  }

  Injected<Script> script;

 private:
  void Reach(const std::string& callback) {
    script->Reach(this->Id() + " " + callback, *this->Actor);
    ++callbacks;  // The sanitizers would see this if the effect had been freed by now.
  }

  Subscriptions subscriptions;
  int callbacks = 0;
};

class First final : public Scripted<EffectBehaviour> {};
class Second final : public Scripted<EffectBehaviour> {};
// The using declaration makes ChangeState public, so that a test can ask for a change from the
// state's side.
class Calm final : public Scripted<StateEffectBehaviour> {
 public:
  using StateEffectBehaviour::ChangeState;
};
class Angry final : public Scripted<StateEffectBehaviour> {};

class Mind final : public AI {
 public:
  // The effect is entered under these ids as well as its own, so one Mind is found both as "Mind"
  // and as "AI".
  std::span<const std::string_view> InheritIds() const override { return Aliases; }
  void Describe(MemberTable& members) override { members.Inject("script", script); }
  void OnApply() override {
    AddState<Calm>();
    AddState<Angry>();
    Start("Calm");
  }
  void OnRemove() override {
    script->Reach("Mind remove", *Actor);
    // No state has an empty name, so this ends the running state without starting another.
    ChangeState("");
  }

 private:
  static constexpr std::string_view Aliases[] = {"AI"};

  // States are made here directly and not by the registry, so the actor and the script have to be
  // handed over before the state can start.
  template <class State>
  void AddState() {
    const auto state = std::make_shared<State>();
    state->Actor = Actor;
    state->script = script;
    States.Set(state->Id(), state);
  }

  Injected<Script> script;
};

class ActorTest : public GameplayTest {
 protected:
  // Behaviours, script and template must all be in place before the first Create, which looks them
  // up.
  ActorTest() {
    BehaviourRegistry::Add<First, Second, Mind>();
    Utils::LightweightDI::DI::Default().RegisterService(script);
    WriteAsset("templates/Puppet.yaml", "Actor: {}");
  }

  Actor& Create(const std::string& abilities) {
    return actorPool.CreateActor("Puppet", {}, MakeSheet({{"ActorInfo-Abilities", abilities}}));
  }
  // Emptying the diary lets the next expectation cover only what happened since.
  std::vector<std::string> TakeDiary() { return std::exchange(script.Diary, {}); }

  Script script;
};

TEST_F(ActorTest, InitRemovesTheOldEffectsAndAppliesTheAbilitiesInOrder) {
  Actor& actor = Create("[Second]");
  TakeDiary();
  actor.Init("Hero", "Commando", MakeSheet({{"ActorInfo-Abilities", "[First|Second]"}}));
  // An applied effect is announced to all that run by then, itself included: First hears of both,
  // Second only of itself. Init comes after the whole list is applied.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("Second remove", "First apply", "First effect", "Second apply",
                          "First effect", "Second effect", "First init", "Second init"));
  EXPECT_EQ(actor.Name(), "Hero");
}

TEST_F(ActorTest, ApplyingARunningEffectOnlyAnnouncesItAndAnUnknownOneNotEvenThat) {
  Actor& actor = Create("[First]");
  TakeDiary();
  actor.ApplyEffect<First>(MakeSheet({}));
  // The sheet passed for an effect that already runs is not taken over.
  EXPECT_EQ(actor.GetEffect<First>()->CustomAttributes, nullptr);
  EXPECT_THROW(actor.ApplyEffect("first"), MissingError);
  EXPECT_THAT(TakeDiary(), ElementsAre("First effect"));
  EXPECT_EQ(actor.RunningEffects.size(), 1U);
}

TEST_F(ActorTest, AnEffectMayRemoveItselfAnotherOrItsWholeActorFromAnyCallback) {
  const std::vector<std::pair<const char*, std::function<void(Actor&)>>> deeds{
      {"itself", [](Actor& actor) { actor.RemoveEffect<First>(); }},
      {"another", [](Actor& actor) { actor.RemoveEffect<Second>(); }},
      {"its actor", [this](Actor& actor) { actorPool.ReturnActor(actor); }}};

  for (const std::string callback : {"apply", "effect", "init", "step", "update", "remove"}) {
    for (const auto& [victim, deed] : deeds) {
      SCOPED_TRACE(fmt::format("{} in {}", victim, callback));
      // The assignment clears diary and actions in place, so the effects go on using this same
      // object.
      script = {.Actions = {{"First " + callback, deed}}};
      Actor& actor = Create("[First|Second]");
      RunFrames(3);
      // In the "its actor" cases the actor has usually gone back already; a second return must do
      // no harm.
      actorPool.ReturnActor(actor);
      RunFrames();

      const auto times = [&](const char* moment) {
        return std::ranges::count(script.Diary, moment);
      };
      EXPECT_GE(times("First remove"), 1);
      // Second may never have been applied, as when First returns the actor in its own "apply";
      // then both counts are zero.
      EXPECT_GE(times("Second remove"), times("Second apply"));
      EXPECT_THAT(script.Diary.back(), EndsWith("remove"));
      EXPECT_TRUE(actor.RunningEffects.empty());
      // An actor that was put into the pool twice would be handed out for both calls.
      EXPECT_NE(&Create("[]"), &Create("[]")) << "it went back only once";
    }
  }
}

TEST_F(ActorTest, AnActorThatIsReturnedDuringInitGetsNoFurtherAbilities) {
  script.Actions["First apply"] = [this](Actor& actor) { actorPool.ReturnActor(actor); };
  EXPECT_FALSE(Create("[First|Second]").Object().ActiveSelf());
  // There is no "First effect" either: the announcement is dropped along with the rest of the
  // list.
  EXPECT_THAT(TakeDiary(), ElementsAre("First apply", "First remove"));
}

TEST_F(ActorTest, AFailingRemovalIsLoggedAndSparesNoOtherEffect) {
  script.Actions["First remove"] = [](Actor&) { throw std::runtime_error("stuck"); };
  Create("[First|Second]").RemoveAllEffects();
  EXPECT_EQ(TakeDiary().back(), "Second remove");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stuck")));
}

TEST_F(ActorTest, AnAliasIsAKeyOfItsOwn) {
  Actor& actor = Create("[Mind]");
  EXPECT_EQ(actor.GetEffect<AI>().Get(), actor.GetEffect<Mind>().Get());
  actor.RemoveAllEffects();
  // The one object is listed under two keys, and OnRemove runs once for each.
  EXPECT_THAT(TakeDiary(), Contains("Mind remove").Times(2));

  actor.ApplyEffect<Mind>();
  actor.RemoveEffect<Mind>();
  // Removing by one key leaves the entry under the other.
  EXPECT_TRUE(actor.EffectExists("AI"));
}

TEST_F(ActorTest, AnAIRunsOneStateAtATimeAndOnceStoppedStaysStopped) {
  Actor& actor = Create("[Mind]");
  const auto mind = actor.GetEffect<Mind>();
  const auto& calm = dynamic_cast<Calm&>(*mind->RunningState());
  TakeDiary();

  calm.ChangeState("Angry");
  calm.ChangeState("Calm");  // It is no longer listened to.
  EXPECT_THAT(TakeDiary(), ElementsAre("Calm remove", "Angry apply"));

  // An unknown name ends the running state but not the AI, which can still change to "Angry"
  // afterwards.
  mind->ChangeState("Asleep");
  EXPECT_FALSE(mind->RunningState());
  mind->ChangeState("Angry");
  TakeDiary();

  mind->ChangeState(" ");
  // After the blank name this starts nothing: no "Calm apply" follows, not even after two frames.
  // Only a new OnApply sets the AI going again.
  mind->ChangeState("Calm");
  RunFrames(2);
  EXPECT_THAT(TakeDiary(), ElementsAre("Angry remove", "Calm remove", "Angry remove"));

  mind->OnApply();
  EXPECT_THAT(TakeDiary(), Contains("Calm apply"));
}

TEST_F(ActorTest, TheLevelCountsOnlyLivingEnemies) {
  EXPECT_TRUE(level.IsAllEnemiesDead());
  // With no player in the level the question throws, whereas an absence of enemies counts as all
  // dead.
  EXPECT_THROW(level.IsPlayerDead(), MissingError);

  Actor& first = SpawnDummy({});
  Actor& second = SpawnDummy({});
  // The neutral actor stays alive throughout, yet it neither appears among the enemies nor keeps
  // them from being all dead.
  SpawnDummy({}, {{"ActorInfo-Affiliation", "Neutral"}});
  Hit(first, 100);
  EXPECT_THAT(level.Enemies(), ElementsAre(Engine::Ref<Actor>(second)));
  EXPECT_FALSE(level.IsAllEnemiesDead());
  Hit(second, 100);
  EXPECT_TRUE(level.IsAllEnemiesDead());
}

}  // namespace
}  // namespace GameModel::Actors
