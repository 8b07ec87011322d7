/*
 * Decides, when a clip starts, whether it or the copy already playing is stopped. Started looks up
 * the last heard copy by clip name, and Wins compares the two when they count as together; the
 * record then follows the copy that is kept.
 */
#include "GameModel/Services/SoundEffects/SoundCopies.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace GameModel::Services::SoundEffects {

using namespace Engine;

void SoundCopies::Started(AudioSource& source, float distance) {
  const Copy started{source, Time::UnscaledNow(), distance, source.Volume()};
  // A source that starts its own clip again does not count as a second copy, since stopping it
  // would silence both.
  Copy* sounding = heard.Find(source.Clip().Name());
  // A pooled source may play another clip by now.
  const bool together = sounding && sounding->source && sounding->source.Get() != &source &&
                        sounding->source->IsPlaying() &&
                        sounding->source->Clip() == source.Clip() &&
                        started.time - sounding->time < TogetherSeconds;
  if (!together) {
    heard.Set(source.Clip().Name(), started);
  } else if (Wins(started, *sounding)) {
    // The record takes the newer time as well, so the window starts again: after a start at 0 and
    // a win at 0.03, a start at 0.06 still merges.
    sounding->source->Stop();
    *sounding = started;
  } else {
    source.Stop();
  }
}

bool SoundCopies::Wins(const Copy& started, const Copy& sounding) {
  // A centimetre is no nearer, and a hundredth of the volume no louder.
  constexpr float SameDistance = 0.01F;
  constexpr float SameVolume = 0.01F;
  // At 5 and 5.005 metres the volume decides, and 0.805 does not beat 0.8.
  if (std::abs(started.distance - sounding.distance) > SameDistance) {
    return started.distance < sounding.distance;
  }
  return started.volume > sounding.volume + SameVolume;
}

}  // namespace GameModel::Services::SoundEffects
