/*
 * Puts the label's text together in a local buffer and hands it over in one piece.
 */
#include "Representation/ShowNumber.h"

#include <fmt/format.h>

#include <iterator>

#include "Engine/Canvas/TextLabel.h"

namespace Representation {

void ShowNumber(Engine::TextLabel& label, int number, std::string_view format) {
  constexpr std::string_view Placeholder = "{0}";
  // Only the first placeholder is filled: "{0}/{0}" with 5 becomes "5/{0}".
  const auto at = format.find(Placeholder);
  if (at == std::string_view::npos) return label.SetText(format);
  fmt::memory_buffer text;
  text.append(format.substr(0, at));
  fmt::format_to(std::back_inserter(text), "{}", number);
  text.append(format.substr(at + Placeholder.size()));
  label.SetText({text.data(), text.size()});
}

}  // namespace Representation
