#pragma once

#include <type_traits>

namespace Utils::EngineUtils::Saves {

struct SerializerSettings {
  /// Deeper texts are refused, so that no stored text can exhaust the stack.
  int MaxDepth = 64;
};

/// What every save and every load agree on.
struct CustomContractResolver {
  static constexpr SerializerSettings Settings{};

  /// A constant or a computed value could never be read back, so it is not stored either.
  template <class Member>
  static constexpr bool ShouldSerialize =
      std::is_lvalue_reference_v<Member> && !std::is_const_v<std::remove_reference_t<Member>>;
};

}  // namespace Utils::EngineUtils::Saves
