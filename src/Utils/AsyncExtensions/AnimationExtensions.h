#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace Engine {
class ClipPlayer;
}

/// Clips that can be awaited. Each task completes when the player no longer plays, as tested once a
/// frame from the next on. If the player is destroyed first, that is logged and is no failure.
namespace Utils::AsyncExtensions::AnimationExtensions {

/// No name means the default clip.
Engine::Task<> PlayAsync(Engine::Ref<Engine::ClipPlayer> player, std::string clipName = {});
Engine::Task<> CrossFadeAsync(Engine::Ref<Engine::ClipPlayer> player, std::string clipName,
                              float fadeLength);

}  // namespace Utils::AsyncExtensions::AnimationExtensions
