#pragma once

#include <string_view>

namespace Engine {
class TextLabel;
}

namespace Representation {

/// Writes a number into the "{0}" of a label's format, allocating nothing.
void ShowNumber(Engine::TextLabel& label, int number, std::string_view format = "{0}");

}  // namespace Representation
