#pragma once

#include <string>
#include <string_view>

/// Dates are only ever stored, so the game keeps them as ISO 8601 texts.
namespace Utils::EngineUtils::Saves::DateTime {

inline constexpr std::string_view MinValue = "0001-01-01T00:00:00";

/// The local time with its offset: "2026-03-14T09:26:53.5897932+01:00".
std::string Now();

/// Whether the text is a date and time in the form that `Now` gives, with or without fractions of a
/// second and an offset.
bool IsDate(std::string_view text);

}  // namespace Utils::EngineUtils::Saves::DateTime
