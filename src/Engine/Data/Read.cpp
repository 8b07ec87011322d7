/*
 * Converts one Data into each basic type that a field may have. The overloads of ReadValue share a
 * signature, though none here uses the linker, and several accept more than one notation, chosen
 * by the kind of the data. Anything that fits none fails with the file and line.
 */
#include "Engine/Data/Read.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace Engine::Detail {

namespace {

template <class Vector>
Vector ReadVector(const Data& data) {
  // A single number goes to the vector's one-number constructor.
  if (data.IsText()) return Vector(data.Float());
  const auto items = data.Items();
  if (std::ssize(items) != Vector::length()) {
    data.Fail(fmt::format("expected {} numbers", Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].Float();
  return vector;
}

Color ReadHexColor(const Data& data) {
  // Six digits get an opaque alpha: "#ff8000" is read as "#ff8000ff".
  const std::string text = data.Text().size() == 7 ? data.Text() + "ff" : data.Text();
  const char* const end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The size is tested first, so that skipping the "#" stays within the text. Eight hex digits
  // just fill the 32 bits.
  if (text.size() != 9 || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail(fmt::format("expected #rrggbb or #rrggbbaa, found '{}'", data.Text()));
  }
  // The shifts bind tighter than the masks. 0xff8000ff splits into 255, 128, 0 and 255, which
  // scale to about 1, 0.5, 0 and 1.
  return Color(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.F;
}

}  // namespace

void ReadValue(const Data& data, bool& value, const Linker*) { value = data.Bool(); }
void ReadValue(const Data& data, int& value, const Linker*) { value = data.Int(); }
void ReadValue(const Data& data, float& value, const Linker*) { value = data.Float(); }
void ReadValue(const Data& data, std::string& value, const Linker*) { value = data.Text(); }
void ReadValue(const Data& data, Vec2& value, const Linker*) { value = ReadVector<Vec2>(data); }
void ReadValue(const Data& data, Vec3& value, const Linker*) { value = ReadVector<Vec3>(data); }
void ReadValue(const Data& data, Data& value, const Linker*) { value = data; }

void ReadValue(const Data& data, Vec4& value, const Linker*) {
  if (data.IsText() && data.Text().starts_with('#')) {
    value = ReadHexColor(data);
  } else if (data.IsList() && data.Items().size() == 3) {
    // Three numbers are a colour without alpha, which becomes 1.
    value = Color(ReadVector<Vec3>(data), 1);
  } else {
    value = ReadVector<Vec4>(data);
  }
}

void ReadValue(const Data& data, Quat& value, const Linker*) {
  // One number is a turn about the up axis; otherwise three angles are expected.
  value = data.IsText() ? AngleAxis(data.Float(), Axis::Up) : Euler(ReadVector<Vec3>(data));
}

void FailChoice(const Data& data, std::span<const std::string_view> choices) {
  // Copied because a span cannot drop entries.
  std::vector<std::string_view> names(choices.begin(), choices.end());
  std::erase(names, "");
  data.Fail(fmt::format("'{}' is not one of {}", data.Text(), fmt::join(names, ", ")));
}

}  // namespace Engine::Detail
