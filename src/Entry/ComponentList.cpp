#include "Entry/ComponentList.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/Advertisment/MediationAds.h"
#include "GameModel/Services/Analytics/AttributionAnalytics.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/Services/SoundEffects/ButtonSound.h"
#include "GameModel/Services/SoundEffects/DestroyAfterDelay.h"
#include "GameModel/Services/SoundEffects/SoundCue.h"
#include "GameModel/Services/SoundEffects/SoundEffect.h"
#include "GameModel/UIModel/LoadingScreen.h"
#include "Runtime/Perception/VisualCue.h"
#include "Utils/Debugging/TextDebug.h"
#include "Utils/EngineUtils/Components/LightComponents.h"
#include "Utils/EngineUtils/Components/ObjectComponents.h"
#include "Utils/LightweightDI/InjectComponent.h"

namespace Entry {

void RegisterComponents() {
  using Engine::ComponentRegistry::Add;
  using namespace Utils::EngineUtils::Components;

  Add<Utils::LightweightDI::InjectComponent, TextDebug>();
  Add<ActivationCallbackComponent, ClearTrailOnDisable, KeepAcrossScenes>();
  Add<AmbientLight, DayNightCycle, DictionaryInspectorComponent>();

  using namespace GameModel::Services;
  Add<GameModel::Actors::Actor, Runtime::SoundCue, Runtime::VisualCue>();
  Add<SoundEffects::AudioPlayer, SoundEffects::ButtonSound, SoundEffects::DestroyAfterDelay,
      Runtime::Audio::RandomSound>();
  Add<Services::Advertisement::MediationAds, Analytics::AttributionAnalytics,
      Representation::UI::Common::LoadingScreen>();
}

}  // namespace Entry
