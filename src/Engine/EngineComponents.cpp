/*
 * Enters the engine's own component types in the `ComponentRegistry`, all in one method, with the
 * types passed as template arguments.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Cameras/CameraBrain.h"
#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/TwoBoneConstraint.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/LayoutGroup.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/CharacterJoint.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/LineRenderer.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "Engine/Rendering/Drawables/Scatter.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/ScreenColumn.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Services/Ads.h"

namespace Engine {

// A component class that is missing from these lists is not registered here, however well its
// header is included. The types are named as template arguments, so each must be declared by one
// of the headers above: a new component needs its include as well as its entry. Not every type has
// a header of its own name; `Daylight` and `ToggleGroup`, for example, come in through one of the
// others, so an include that looks unused may still be needed.
void ComponentRegistry::AddEngineComponents() {
  Add<Animator, ClipPlayer, TwoBoneConstraint>();
  Add<CameraBrain, VirtualCamera, PositionComposer, CameraConfiner, CameraNoise>();
  Add<Camera, Daylight, ScreenColumn, MeshFilter, MeshRenderer, SkinnedMeshRenderer>();
  Add<LineRenderer, TrailRenderer, ParticleSystem>();
  Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController>();
  Add<RigidBody, CharacterJoint, NavMeshSurface, NavMeshObstacle>();
  Add<LineRenderer, TrailRenderer, ParticleSystem, Scatter>();
  Add<AudioSource, AudioMixer>();
  Add<Canvas, CanvasGroup, RectTransform, RectClip, StackLayout, Image, TextLabel>();
  Add<EventSystem, GraphicRaycaster, Button, Toggle, ToggleGroup, Slider, ScrollView>();
  Add<RewardedAd, BannerAd>();
}

}  // namespace Engine
