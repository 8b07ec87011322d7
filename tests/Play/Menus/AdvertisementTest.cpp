#include <functional>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Ads.h"
#include "GameModel/Services/Advertisment/MediationAds.h"
#include "Play/Menus/MenuTest.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace {

using namespace Playtest;

class AdvertisementTest : public MenuTest {
 protected:
  static Runtime::GameCommands::GlobalCommands& Commands() {
    return Service<Runtime::GameCommands::GlobalCommands>();
  }
};

TEST_F(AdvertisementTest, ARequestThatFailsOrIsCutOffLetsGoOfTheLevel) {
  UseLevels({TestLevels::LoneGuard});
  struct Case {
    const char* fault;
    std::function<void()> before, during;
    int errors;
  };
  const auto adapter = [] {
    return &Engine::Scenes::FindObject("Advertisement")
                ->RequireComponent<Services::Advertisement::MediationAds>();
  };
  const auto placeholder = [] {
    return &Engine::Scenes::FindObject("Advertisement")->RequireComponent<Engine::RewardedAd>();
  };
  for (const Case& c : {Case{"no placeholder", [&] { placeholder()->Destroy(); }, [] {}, 1},
                        Case{"the service is gone", [] {}, [&] { adapter()->Destroy(); }, 0}}) {
    SCOPED_TRACE(c.fault);
    StartRun();
    Commands().LoseLevel->Execute();
    driver->Until("LoseScreen", 2);
    c.before();
    driver->RunFrame();
    driver->Tap("RewardedRetryButton");
    c.during();
    driver->Wait(0.5F);

    EXPECT_FALSE(Engine::Time::Held());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(TakeErrors().size(), c.errors);
  }
}

}  // namespace
