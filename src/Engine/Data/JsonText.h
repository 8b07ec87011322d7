#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON text made fit for a strict reader, and what had to be mended to get there.
struct MendedJson {
  std::string Text;
  /// One line for each kind of damage, for a warning: "bytes that are no UTF-8 read as U+FFFD".
  std::vector<std::string> Mends;
};

/// Saved texts outlive crashes and hand edits: a stray byte inside a text, or an escape of half a
/// surrogate pair, should cost that text only, and whatever follows the first document is left out
/// rather than failing all of it.
MendedJson MendJson(std::string_view bytes);

}  // namespace Engine
