/*
 * Reads timed values from data and interpolates between them. Parse checks what Evaluate relies
 * on: keys in order of time, which the binary search needs.
 */
#include "Engine/Animation/Keyframes.h"

#include <algorithm>
#include <utility>

#include "Engine/Data/Read.h"

namespace Engine {
namespace {

Vec4 ReadKeyValue(const Data& data) {
  if (!data.IsList()) return Read<Vec4>(data);
  const auto numbers = data.Items();
  if (numbers.empty() || numbers.size() > 4) data.Fail("expected one to four numbers");
  Vec4 value(0, 0, 0, 1);
  for (int axis = 0; const Data& number : numbers) value[axis++] = number.Float();
  return value;
}

}  // namespace

Keyframes::Keyframes(std::vector<Key> keys) : keys(std::move(keys)) {}

Keyframes Keyframes::Parse(const Data& list, Ease ease) {
  std::vector<Key> keys;
  for (const Data& item : list.Items()) {
    const auto parts = item.Items();
    if (parts.size() != 2 && parts.size() != 3) {
      item.Fail("a key is [time, value] or [time, value, ease]");
    }
    const float time = parts[0].Float();
    // Equal times pass, which makes a jump: Evaluate takes the later key from that time on.
    if (!keys.empty() && time < keys.back().Time) item.Fail("keys must be in order of time");
    keys.push_back({time, ReadKeyValue(parts[1]), parts.size() == 3 ? Read<Ease>(parts[2]) : ease});
  }
  if (keys.empty()) list.Fail("expected at least one key");
  return Keyframes(std::move(keys));
}

Vec4 Keyframes::Evaluate(float time) const {
  if (keys.empty()) return Vec4(0);
  // Finds the first key strictly after the time, so next->Time exceeds last.Time and the division
  // below is never by zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
  if (next == keys.begin()) return keys.front().Value;
  if (next == keys.end()) return keys.back().Value;
  const Key& last = *(next - 1);
  // From 0 at time 0 to 10 at time 2 by OutQuad, time 1 gives a share of 0.75 and a value of 7.5.
  const float share = Eased(next->Arrival, (time - last.Time) / (next->Time - last.Time));
  return last.Value + (next->Value - last.Value) * share;
}

}  // namespace Engine
