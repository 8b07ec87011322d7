/*
 * Turns animation data into clips: each track's property text is split into component, property
 * and axes, and its keys are parsed with an ease. A clip loaded by name is cached and shared,
 * while one written in place is parsed anew on every call. The ease falls back from the track to
 * the clip, and from there to linear.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <string_view>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/System.h"
#include "Engine/Data/Read.h"
#include "Engine/Data/Resources.h"

namespace Engine {
namespace {

struct AnimationClipCache final : System {
  OrderedMap<std::string, std::shared_ptr<const AnimationClip>> Clips;
};

/// Splits "scale", "scale.x", "Image.color" or "Image.color.a".
void ParseTrackProperty(std::string_view text, AnimationClip::Track& track) {
  constexpr std::string_view AxisLetters = "xyzwrgba";
  if (text.size() > 2 && text[text.size() - 2] == '.') {
    // The letters repeat after four, so the remainder gives the axis. In "Image.color.a" the "a"
    // is at 7, which gives axis 3 and leaves "Image.color" to be split at its dot.
    if (const auto letter = AxisLetters.find(text.back()); letter != std::string_view::npos) {
      track.Axes = Vec4(0);
      track.Axes[static_cast<int>(letter % 4)] = 1;
      text.remove_suffix(2);
    }
  }
  if (const auto dot = text.find('.'); dot != std::string_view::npos) {
    track.Component = text.substr(0, dot);
    text.remove_prefix(dot + 1);
  }
  track.Property = text;
}

AnimationClip::Track ParseTrack(const Data& data, Ease clipEase) {
  data.AllowOnly({"path", "property", "relative", "ease", "keys"});
  AnimationClip::Track track;
  track.Path = ReadOr<std::string>(data["path"], "");
  ParseTrackProperty(data.Require("property").Text(), track);
  track.Relative = ReadOr(data["relative"], false);
  track.Keys = Keyframes::Parse(data.Require("keys"), ReadOr(data["ease"], clipEase));
  track.Source = data;
  return track;
}

std::shared_ptr<const AnimationClip> ParseClip(const Data& data, std::string name) {
  data.AllowOnly({"name", "length", "loop", "ease", "tracks"});
  auto clip = std::make_shared<AnimationClip>();
  clip->Name = ReadOr(data["name"], std::move(name));
  clip->Loop = ReadOr(data["loop"], false);
  for (const Data& item : data["tracks"].Items()) {
    clip->Tracks.push_back(ParseTrack(item, ReadOr(data["ease"], Ease::Linear)));
    clip->Length = std::max(clip->Length, clip->Tracks.back().Keys.EndTime());
  }
  // A written length replaces the end of the latest key, so a clip may last longer or shorter than
  // its tracks.
  clip->Length = ReadOr(data["length"], clip->Length);
  if (clip->Length < 0) data["length"].Fail("a length cannot be negative");
  return clip;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(const Data& nameOrClip) {
  if (!nameOrClip.IsText()) return ParseClip(nameOrClip, "");
  auto& clip = GetSystem<AnimationClipCache>().Clips[nameOrClip.Text()];
  // If parsing throws, the entry stays null, and the next call tries again.
  if (!clip) clip = ParseClip(Resources::LoadNamedBy("animations", nameOrClip), nameOrClip.Text());
  return clip;
}

}  // namespace Engine
