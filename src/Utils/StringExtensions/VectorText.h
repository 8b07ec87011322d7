/*
 * Joins the components through fmt, reading them as a plain array that starts at x.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "Engine/Core/Math.h"

namespace Utils::StringExtensions {

/// For debug texts: "(1, 0, 2.5)".
template <glm::length_t Length>
std::string VectorText(const glm::vec<Length, float>& vector) {
  return fmt::format("({})", fmt::join(&vector.x, &vector.x + Length, ", "));
}

}  // namespace Utils::StringExtensions
