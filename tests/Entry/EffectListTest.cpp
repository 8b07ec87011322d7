/*
 * Checks that the default registry makes each listed effect under its own id.
 */
#include "GameModel/Actors/BehaviourRegistry.h"
#include "Support/GameplayTest.h"

namespace {

using EffectListTest = GameplayTest;

TEST_F(EffectListTest, EveryEffectIsMadeAfreshUnderTheNameOfItsClass) {
  const GameModel::Actors::BehaviourRegistry registry;
  EXPECT_EQ(registry.Ids().size(), 79U);
  for (const std::string& id : registry.Ids()) {
    const auto effect = registry.Create(id);
    EXPECT_EQ(effect->Id(), id);
    // The first effect is still held here, so the second cannot reuse its address and look equal
    // by chance.
    EXPECT_NE(effect, registry.Create(id));
  }
  for (const char* unlisted : {"AI", "UseSmokeGrenade", "playercontrol", ""}) {
    EXPECT_THROW(registry.Create(unlisted), Engine::MissingError) << unlisted;
  }
}

}  // namespace
