/*
 * Checks the form of the key and passes calls on to `Reports` under the name "attribution". The
 * one piece of state is `connected`, which `Connect` sets and nothing here clears, so events
 * depend on the order of calls while the other reports do not.
 */
#include "Engine/Services/Attribution.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Engine/Services/Reports.h"

namespace Engine {
namespace {

void ReportAttribution(std::string_view text) { Reports::Get().Send("attribution", text); }

bool IsAttributionKey(std::string_view key) {
  return key.size() == 32 &&
         key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
}

}  // namespace

std::string_view AttributionSdk::BuildKey() { return ATTRIBUTION_API_KEY; }

AttributionSdk& AttributionSdk::GetInstance(std::string_view apiKey) {
  // An empty key passes; one of 31 characters or with a small letter throws before the system is
  // fetched.
  if (!apiKey.empty() && !IsAttributionKey(apiKey)) {
    throw std::invalid_argument("The attribution key must be 32 capital letters and digits");
  }
  return GetSystem<AttributionSdk>();
}

void AttributionSdk::OptIn() const { ReportAttribution("opt in"); }

void AttributionSdk::SetAppStoreType(AppStoreType type) const {
  ReportAttribution(type == AppStoreType::GooglePlay ? "store GooglePlay" : "store Unspecified");
}

void AttributionSdk::Connect() {
  connected = true;
  ReportAttribution("connect");
}

void AttributionSdk::SendEvent(std::string_view name, std::string_view value) const {
  // Events sent too early are lost, not queued for `Connect`.
  if (connected) ReportAttribution(fmt::format("event {}={}", name, value));
}

}  // namespace Engine
