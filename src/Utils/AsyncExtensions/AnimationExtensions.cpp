/*
 * Starts a clip by cross-fading and suspends until the player stops or is destroyed; plain playing
 * is a cross-fade of length 0.
 */
#include "Utils/AsyncExtensions/AnimationExtensions.h"

#include <utility>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Waits.h"

namespace Utils::AsyncExtensions::AnimationExtensions {

using namespace Engine;

Task<> PlayAsync(Ref<ClipPlayer> player, std::string clipName) {
  return CrossFadeAsync(std::move(player), std::move(clipName), 0);
}

Task<> CrossFadeAsync(Ref<ClipPlayer> player, std::string clipName, float fadeLength) {
  // Copied before the wait, because the player may be gone by the time the log message needs its
  // name.
  const std::string objectName = player->Name();
  player->CrossFade(clipName, fadeLength);
  const auto playing = [&player] { return player && player->IsPlaying(); };
  co_await WaitWhile(playing);
  if (!player) Log::Info(" Animation " + clipName + " on " + objectName + " was cancelled.");
}

}  // namespace Utils::AsyncExtensions::AnimationExtensions
