#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Cameras/CameraBrain.h"
#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/TwoBoneConstraint.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Services/Ads.h"

namespace Engine {

void ComponentRegistry::AddEngineComponents() {
  Add<Animator, ClipPlayer, TwoBoneConstraint>();
  Add<CameraBrain, VirtualCamera, PositionComposer, CameraConfiner, CameraNoise>();
  Add<AudioSource, AudioMixer>();
  Add<RewardedAd, BannerAd>();
}

}  // namespace Engine
