#pragma once

namespace Utils {

/// A countdown in seconds that its owner ticks by hand.
class Timer {
 public:
  explicit Timer(float duration = 0) : timerDuration(duration) {}

  /// Answers whether the timer had finished *before* this call, so the tick that reaches the
  /// duration still answers false. With `autoReset`, a true answer also starts the timer over.
  bool Tick(float time, bool autoReset = false) {
    const bool finished = Finished();
    if (!finished) {
      timePassed += time;
    } else if (autoReset) {
      Reset();
    }
    return finished;
  }

  void Reset() { timePassed = 0; }
  /// Finishes the timer at once.
  void Stop() { timePassed = timerDuration; }
  /// Keeps the time that has passed.
  void UpdateDuration(float duration) { timerDuration = duration; }

  bool Finished() const { return timePassed >= timerDuration; }
  bool Running() const { return timePassed < timerDuration; }
  /// Above 1 once overrun; not finite when the duration is 0.
  float Progress() const { return timePassed / timerDuration; }
  /// Negative once overrun.
  float Remaining() const { return timerDuration - timePassed; }

 private:
  float timerDuration;
  float timePassed = 0;
};

}  // namespace Utils
