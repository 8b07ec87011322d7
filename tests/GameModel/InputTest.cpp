/*
 * Checks how input values pass along chains of connected channels, and how whole sets of channels
 * connect by matching names.
 */
#include <gmock/gmock.h>

#include "GameModel/Input/InputData.h"

namespace GameModel {
namespace {

using testing::ElementsAre;

TEST(InputChannelTest, AFollowerStartsSilentlyAndThenRepeatsEverySetAtOnce) {
  Input<float> source;
  Input<float> follower;
  Input<float> last;
  std::vector<Input<float>::Change> heard;
  const auto listening = last.InputChanged.Subscribe([&](auto change) { heard.push_back(change); });

  source.SetValue(1);
  // Connecting takes over the current value without an event. The first change heard is therefore
  // from 1 to 1, which also shows that setting an equal value is still reported.
  follower.ConnectTo(source);
  last.ConnectTo(follower);
  source.SetValue(1);
  source.SetValue(2);
  follower.DisconnectFrom(source);
  source.SetValue(3);
  EXPECT_THAT(heard, ElementsAre(Input<float>::Change{1, 1}, Input<float>::Change{1, 2}));
}

TEST(InputDataTest, RecordsFollowByNamesakeAsOftenAsTheyAreConnected) {
  InputData actor;
  InputData pad({.Ids1d = {"Throttle"}, .TriggerIds = {"AttackTrigger"}});
  EXPECT_THROW(pad.Input2D(InputModel::Movement2D), Engine::MissingError);

  int sets = 0;
  const auto listening =
      actor.Trigger(InputModel::AttackTrigger).InputChanged.Subscribe([&](auto) { ++sets; });
  const auto setsPerPress = [&] {
    sets = 0;
    pad.Trigger(InputModel::AttackTrigger).SetValue(true);
    return sets;
  };
  // Connections add up, and one DisconnectFrom undoes just one of them: three sets per press
  // become two.
  for (int i = 0; i < 3; ++i) actor.ConnectTo(pad);
  EXPECT_EQ(setsPerPress(), 3);
  actor.DisconnectFrom(pad);
  EXPECT_EQ(setsPerPress(), 2);

  // The temporary is destroyed at the end of this statement, so Dispose has to cope with a source
  // that no longer exists.
  actor.ConnectTo(*InputData::Default());  // One that is gone at once.
  actor.Dispose();
  EXPECT_EQ(setsPerPress(), 0);
}

}  // namespace
}  // namespace GameModel
