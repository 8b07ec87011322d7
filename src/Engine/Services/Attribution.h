#pragma once

#include <string_view>

#include "Engine/Core/System.h"

namespace Engine {

enum class AppStoreType { Unspecified, GooglePlay };

/// The install-attribution service, as a local one: see `Reports`. Each call reports one line:
/// "attribution: opt in", "attribution: store GooglePlay", "attribution: connect" and
/// "attribution: event name=value". The key is never written anywhere.
class AttributionSdk final : public System {
 public:
  /// The build setting `ATTRIBUTION_API_KEY`; empty by default.
  static std::string_view BuildKey();

  /// Throws unless the key is empty or 32 capital letters and digits.
  static AttributionSdk& GetInstance(std::string_view apiKey);

  void OptIn() const;
  void SetAppStoreType(AppStoreType type) const;
  void Connect();
  /// Dropped until the first `Connect`.
  void SendEvent(std::string_view name, std::string_view value) const;

 private:
  bool connected = false;
};

}  // namespace Engine
